/*
 * Registers the production screens with the runtime: two that open as windows, one that needs a
 * host form, and a month report that is print-only. Each entry gives the shell callbacks that
 * build a form, open its tables and hand it over open, or give up when the tables do not open. The
 * print-only entry drives the daily form without showing it: find the document, recalculate, total
 * the month, print to PDF.
 */
#include "plant/production/screens.h"

#include <QMainWindow>
#include <memory>

#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "frame/formmenu.h"
#include "plant/production/batchimport_form.h"
#include "plant/production/gongjung_form.h"
#include "plant/production/gongjung_print.h"
#include "plant/production/monthly_print.h"
#include "plant/production/sengsan_form.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace production {

namespace {

// The month report without a window: the screen on document FROM, its month
// totalled and printed.
bool printMonth(shell::Runtime& rt, const QString& from, const QString& pdf) {
  SengsanForm form(rt);
  if (!form.openForm()) return false;
  xb::WorkArea& wa = form.table();
  const int doc = wa.fieldPos("docuno") - 1;
  bool found = false;
  for (int rec : wa.visibleRecnos())
    if (text::alltrim(wa.valueAt(rec, doc).toString()) == from.trimmed()) {
      // 생산월보 takes its month from the current row, so the record pointer must rest on the document
      // before the totals are made. Several rows may share one number; the first will do.
      wa.go(rec);
      found = true;
      break;
    }
  if (!found) return false;
  rt.g().set("ddocuno", from.trimmed());
  form.화면계산표시();
  form.생산월보();
  rt.g().set("P_COPY", 1);
  // The rows printed are those the form left in area 11, so the form must live until the print
  // returns.
  return prt_seng(rt, shell::PrintTarget::Pdf, pdf).pages > 0;
}

}  // namespace

void registerProductionScreens(shell::Runtime& rt) {
  frame::registerForm<GongjungForm>(rt, QStringLiteral("생산관리"), QStringLiteral("GONGJUNG"),
                                    QStringLiteral("공정관리"));
  registerProcessPrinter();
  // The callbacks can run after this function has returned; they hold the runtime's address, so
  // the runtime must outlive them.
  shell::Runtime* r = &rt;
  // Modeless and maximised: the plant office keeps it open beside the others.
  shell::registerScreen({QStringLiteral("생산관리"), QStringLiteral("SENGSAN"), QStringLiteral("생산일보/월보"),
                         [r](QMainWindow* main) {
                           auto* form = new SengsanForm(*r, main);
                           form->setAttribute(Qt::WA_DeleteOnClose);
                           if (!form->openForm()) {
                             // A form that did not open is never shown or closed, so
                             // WA_DeleteOnClose would not free it.
                             delete form;
                             return;
                           }
                           form->setModal(false);
                           form->showMaximized();
                         },
                         [r](QWidget* parent) -> QDialog* {
                           auto form = std::make_unique<SengsanForm>(*r, parent);
                           if (!form->openForm()) return nullptr;
                           return form.release();
                         }});
  // Opened from its host test forms only; without a host (a window-less run)
  // there is nothing to import into.
  shell::registerScreen({QStringLiteral("생산관리"), QString::fromUtf8(shell::kBatchImportScreen),
                         QStringLiteral("생산자료 입력"), nullptr, [r](QWidget* host) -> QDialog* {
                           if (!host) return nullptr;
                           return new BatchImportForm(*r, host);
                         }});
  shell::registerScreen({QStringLiteral("생산관리"), QStringLiteral("MSENGSAN"), QStringLiteral("생산월보"), nullptr,
                         nullptr, [r](const QString& from, const QString&, const QString& pdf) {
                           return printMonth(*r, from, pdf);
                         }});
}

}  // namespace production
