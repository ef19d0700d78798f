/*
 * Shows a log file read-only: makeLogWindow builds the whole dialog or returns null before
 * creating anything, and showLogWindow runs it or turns the null into a warning.
 */
#include "mix/logwindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/text/text.h"
#include "platform/ui/messages.h"

namespace mix {

QDialog* makeLogWindow(const QString& path, QWidget* parent) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  // Lines end in LF CR; shown one a line.
  QString body = text::fromCp949(f.readAll());
  // The view would take the CR after each LF as a break of its own and show blank lines between.
  body.remove(QLatin1Char('\r'));
  auto* dlg = new QDialog(parent);
  dlg->setObjectName(QStringLiteral("gaesan_log"));
  dlg->setWindowTitle(QFileInfo(path).fileName());
  auto* lay = new QVBoxLayout(dlg);
  auto* view = new QPlainTextEdit(dlg);
  view->setObjectName(QStringLiteral("log"));
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setPlainText(body);
  lay->addWidget(view);
  dlg->resize(900, 500);
  return dlg;
}

void showLogWindow(const QString& path) {
  QDialog* dlg = makeLogWindow(path, QApplication::activeWindow());
  if (!dlg) {
    ui::message(path + QStringLiteral(" 파일을 열 수 없습니다"), QString(), ui::Icon::Warning);
    return;
  }
  dlg->exec();
  // The dialog may have no parent, so it is deleted here; its children go with it.
  delete dlg;
}

}  // namespace mix
