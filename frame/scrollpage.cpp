/*
 * Fills a window that has no layout with a scroll area and returns its inner page, owned through
 * the window.
 */
#include "frame/scrollpage.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace frame {

QWidget* scrolledPage(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* scroll = new QScrollArea(window);
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* page = new QWidget(scroll);
  scroll->setWidget(page);
  return page;
}

}  // namespace frame
