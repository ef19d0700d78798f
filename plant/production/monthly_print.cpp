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
  // Blank rows up to a full page; a longer month breaks where the layout does.
  const int pad = std::max(0, kMonthRowsPerPage - int(rows.size()));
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

bool refreshSettings(shell::Runtime& rt) {
  vars::Registry& g = rt.g();
  const QString root = g.exists("PATH2") ? g.text("PATH2").trimmed() : QString();
  if (root.isEmpty()) return false;
  const QString shared = paths::lookup(root, {QStringLiteral("TDBF"), QStringLiteral("seo.dbf")});
  // An installation without a shared settings table keeps its own.
  if (!QFileInfo::exists(shared)) return false;
  const QString folder = paths::lookup(rt.workstationFolder(), {QStringLiteral("IM_TDB")});
  QDir().mkpath(folder);
  const QString copy = paths::lookup(folder, {QStringLiteral("im_seo.dbf")});
  QFile::remove(copy);
  if (!QFile::copy(shared, copy)) return false;
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

  auto im = xb::DbfTable::open(copy, xb::OpenMode::Exclusive);
  const int key = im->fieldIndex(QStringLiteral("SEO"));
  QList<xb::Row> rows;
  QSet<QString> keys;
  for (int r = 1; r <= im->recordCount(); ++r) {
    xb::Row row = im->read(r);
    if (row.deleted) continue;
    keys.insert(row.values.value(key).toString().trimmed());
    rows << row;
  }
  xb::WorkArea& seo = shell::usedArea(rt, 40, QStringLiteral("인쇄대화상자1"));
  // The shared rows replace the workstation's of the same keys; rows of keys
  // the shared table lacks stay.
  const int pos = seo.fieldPos("seo") - 1;
  for (int r : seo.liveRecnos())
    if (keys.contains(seo.valueAt(r, pos).toString().trimmed())) {
      seo.go(r);
      seo.deleteRecord();
    }
  for (const xb::Row& row : rows) {
    seo.appendBlank();
    for (int c = 0; c < im->fields().size(); ++c)
      if (seo.fieldPos(im->fields()[c].name)) seo.replace(im->fields()[c].name, row.values[c]);
  }
  shell::reportCommit(rt, 40, seo.tableUpdateLocked(false));
  return true;
}

void openMonthlyPrintDialog(QWidget& form) {
  auto* f = qobject_cast<SengsanForm*>(&form);
  if (!f) return;
  shell::Runtime& rt = f->rt();
  refreshSettings(rt);
  {
    shell::PrintDialog dlg(rt, &form);
    dlg.setRun([](shell::Runtime& r, int mode) {
      const QString pdf = r.g().exists(QStringLiteral("prt_pdf")) ? r.g().text(QStringLiteral("prt_pdf")) : QString();
      if (!pdf.isEmpty())
        prt_seng(r, shell::PrintTarget::Pdf, pdf);
      else
        prt_seng(r, mode == 2 ? shell::PrintTarget::Preview : shell::PrintTarget::Printer);
    });
    dlg.exec();
  }
  rt.session().select(1);
}

}  // namespace production
