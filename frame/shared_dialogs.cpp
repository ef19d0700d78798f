#include "frame/shared_dialogs.h"

#include <QPointer>
#include <QTimer>

#include <QApplication>

#include "frame/baseform.h"
#include "frame/globals.h"
#include "frame/lotlists.h"
#include "platform/ui/messages.h"
#include "shell/formhost.h"
#include "shell/printdialog.h"
#include "shell/reference.h"
#include "shell/runtime.h"
#include "shell/shareddialogs.h"

namespace frame {

namespace {

BaseForm* openForm(shell::Runtime& rt) {
  return qobject_cast<BaseForm*>(shell::openForm(rt.g()));
}

}  // namespace

void registerSharedDialogs(shell::Runtime& rt) {
  registerDialog(QStringLiteral("인쇄대화상자"), [&rt](const QString&) {
    shell::PrintDialog d(rt, QApplication::activeWindow());
    ui::execOver(d);
  });
  registerDialog(QStringLiteral("삭제대화상자"), [&rt](const QString&) {
    // The form takes the keys again when the dialog closes, also where no
    // window manager hands the focus back: the next box typed into is stored.
    shell::DeleteDialog d(rt, QApplication::activeWindow());
    ui::execOver(d);
    BaseForm* f = openForm(rt);
    if (!f) return;
    // After a deletion the form stands on a live document of the file as it
    // stands now, the focus in its first box: the next keys are stored there.
    if (d.deletedRows() > 0) {
      f->documentGone();
      QTimer::singleShot(0, f, [f = QPointer<BaseForm>(f)] {
        if (f) f->focusFirstBox();
      });
      return;
    }
    // The record list's next row step makes a visible document current again.
    if (rt.g().text("finame") != "PYO1") f->focusRecordList();
  });
  for (bool receiving : {true, false})
    registerDialog(receiving ? QStringLiteral("수입로트리스트검사") : QStringLiteral("로트리스트_검사"),
                   [&rt, receiving](const QString&) {
                     LotList list(rt, receiving, QApplication::activeWindow());
                     if (list.openForm()) list.exec();
                   });
  registerDialog(QStringLiteral("관련규격1"), [](const QString&) { shell::open관련규격1(QApplication::activeWindow()); });
  registerDialog(QStringLiteral("intnet"), [](const QString& site) { shell::intnet(site); });
  registerDialog(QStringLiteral("결재난대화상자"), [&rt](const QString&) {
    shell::ApprovalDialog d(rt, QApplication::activeWindow());
    ui::execOver(d);
  });
}

}  // namespace frame
