#include "mix/basis/design_bar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "mix/basis/design_sheet.h"
#include "platform/xbase/writekinds.h"

namespace basis {

DesignBar::DesignBar(Design& design, Hooks hooks, QWidget* parent)
    : QWidget(parent), design_(design), hooks_(std::move(hooks)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  const char* captions[] = {"입력", "인쇄", "삭제", "종료"};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    buttons_[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
    row->addWidget(buttons_[i]);
  }
  connect(buttons_[0], &QPushButton::clicked, this, [this] {
    design_.db().newDocument();
    if (hooks_.focusList) hooks_.focusList();
  });
  connect(buttons_[1], &QPushButton::clicked, this, [this] {
    // The print runs the computations over the document as the screen's steps do.
    xb::StepWrites step;
    엑셀인쇄(design_, hooks_.page4 ? hooks_.page4() : Page4{});
  });
  // "삭제" has no action: a document is not deleted from this screen.
  connect(buttons_[3], &QPushButton::clicked, this, [this] {
    if (hooks_.close) hooks_.close();
  });
}

}  // namespace basis
