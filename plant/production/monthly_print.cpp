/*
 * Prints the month's total rows as a single document and opens the dialog that starts it. The
 * dialog's buttons reach prt_seng through the program callback, which picks PDF, preview or
 * printer; prt_seng then gathers the rows, fills up the page and runs the report. Both functions
 * leave work area 1 selected.
 */
#include "plant/production/monthly_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "plant/production/sengsan_form.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/printsettings.h"
#include "shell/runtime.h"

namespace production {

shell::PrintOutcome prt_seng(shell::Runtime& rt, shell::PrintTarget target, const QString& pdfFile) {
  vars::Registry& g = rt.g();
  const QString fin = QStringLiteral("MSENGSAN");
  QString installedFolder;
  report::Layout copy = shell::prepareWorkingCopy(rt, fin, QStringLiteral("prt_seng"), &installedFolder, 1);

  xb::WorkArea& totals = shell::usedArea(rt, kMonthTotalsArea, QStringLiteral("prt_seng"));
  QList<QList<QVariant>> rows;
  for (int r : totals.visibleRecnos()) rows << totals.rowAt(r).values;
  // Blank rows up to a full page; a longer month breaks where the layout does.
  const int pad = std::max(0, kMonthRowsPerPage - int(rows.size()));
  // With ten rows to a page, seven totals get three blank ones; a month without totals still
  // prints one page of blanks.
  const xb::Row blank = totals.store().blankRow();
  for (int i = 0; i < pad; ++i) rows << blank.values;
  // The callback holds rows by reference and the run keeps pointers to copy and source, so these
  // locals must live until runReport returns.
  report::CallbackSource source(totals.fields(), 1, [&](int) { return rows; });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  // A P_COPY of zero or less still prints one copy.
  run.copies = qMax(1, int(g.number("P_COPY")));
  run.baseFolder = installedFolder;
  const report::Outcome out = shell::runReport(run, target, pdfFile);
  report::clearResourceCache();
  rt.session().select(1);
  return {out.documents, out.pages};
}

void openMonthlyPrintDialog(QWidget& form) {
  auto* f = qobject_cast<SengsanForm*>(&form);
  if (!f) return;
  shell::Runtime& rt = f->rt();
  // The family's third member: range and copies lists, the shared settings
  // refreshed, the form's row and layout SENGSAN; both buttons print the month.
  shell::DialogSpec spec;
  spec.objectName = QStringLiteral("인쇄대화상자1");
  spec.title = QStringLiteral("인쇄");
  spec.workbench = true;
  spec.topTip1 = QStringLiteral("2000씩 증가 하면 1Cm씩 윗여백이 줄어듭니다!!!");
  spec.program = [](shell::Runtime& r, int mode) {
    // A file name in prt_pdf overrides the button: mode is looked at only when that name is absent
    // or empty.
    const QString pdf = r.g().exists(QStringLiteral("prt_pdf")) ? r.g().text(QStringLiteral("prt_pdf")) : QString();
    if (!pdf.isEmpty())
      prt_seng(r, shell::PrintTarget::Pdf, pdf);
    else
      prt_seng(r, mode == 2 ? shell::PrintTarget::Preview : shell::PrintTarget::Printer);
  };
  {
    // The inner block destroys the dialog before area 1 is selected again.
    shell::SettingsPrintDialog dlg(rt, spec, &form);
    dlg.exec();
  }
  rt.session().select(1);
}

}  // namespace production
