#include "plant/production/monthly_print.h"

#include <QDir>
#include <QFileInfo>

#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "plant/production/sengsan_form.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/printdialog.h"
#include "shell/runtime.h"

namespace production {

shell::PrintOutcome prt_seng(shell::Runtime& rt, shell::PrintTarget target, const QString& pdfFile) {
  vars::Registry& g = rt.g();
  const QString fin = QStringLiteral("MSENGSAN");
  const QString installed = report::findLayout(shell::layoutsFolder(rt), 1, fin);
  if (installed.isEmpty())
    throw shell::Failure(
        {1, QStringLiteral("인쇄양식 %1 이 없습니다").arg(fin), QStringLiteral("COPY FILE %1").arg(fin), "prt_seng", 1});
  const QString printDir = paths::lookup(shell::layoutsFolder(rt), {report::formatFolder(1)});
  QDir().mkpath(printDir);
  report::Layout copy = report::makeWorkingCopy(installed, QDir(printDir).filePath("PRT_DOCU.json"));
  if (g.number(QStringLiteral("빈양식인쇄매수")) > 0) report::makeBlankForm(copy, report::blankFormKeepList());
  report::shiftOffsets(copy, int(g.number("TOP_MARGIN")), int(g.number("HOR_MARGIN")));
  copy.save(QDir(printDir).filePath("PRT_DOCU.json"));

  xb::WorkArea& totals = shell::usedArea(rt, kMonthTotalsArea, QStringLiteral("prt_seng"));
  QList<QList<QVariant>> rows;
  for (int r : totals.visibleRecnos()) rows << totals.rowAt(r).values;
  // Blank rows up to a full page, so the page's rules run to its foot.
  const int pad = shell::paddingRows(int(rows.size()), kMonthRowsPerPage);
  const xb::Row blank = totals.store().blankRow();
  for (int i = 0; i < pad; ++i) rows << blank.values;
  report::CallbackSource source(totals.fields(), 1, [&](int) { return rows; });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  run.copies = qMax(1, int(g.number("P_COPY")));
  run.baseFolder = QFileInfo(installed).absolutePath();
  report::Outcome out;
  switch (target) {
    case shell::PrintTarget::Printer: out = report::printToPrinter(run); break;
    case shell::PrintTarget::Preview: out = report::preview(run); break;
    case shell::PrintTarget::Pdf: out = report::printToPdf(run, pdfFile); break;
  }
  report::clearResourceCache();
  rt.session().select(1);
  return {out.documents, out.pages};
}

void openMonthlyPrintDialog(QWidget& form) {
  auto* f = qobject_cast<SengsanForm*>(&form);
  if (!f) return;
  vars::Registry& g = f->rt().g();
  // The dialog keeps its settings row and its printer under the report's name.
  g.set("finame", QStringLiteral("MSENGSAN"));
  {
    shell::PrintDialog dlg(f->rt(), &form);
    dlg.exec();
  }
  g.set("finame", QStringLiteral("SENGSAN"));
  f->rt().session().select(1);
}

void registerMonthlyPrinter() {
  shell::registerRunPrinter(QStringLiteral("MSENGSAN"), [](shell::Runtime& rt, int mode) {
    const QString pdf = rt.g().exists(QStringLiteral("prt_pdf")) ? rt.g().text(QStringLiteral("prt_pdf")) : QString();
    if (!pdf.isEmpty())
      prt_seng(rt, shell::PrintTarget::Pdf, pdf);
    else
      prt_seng(rt, mode == 2 ? shell::PrintTarget::Preview : shell::PrintTarget::Printer);
  });
}

}  // namespace production
