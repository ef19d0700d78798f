#include "plant/charts/sheet_print.h"

#include <QDir>
#include <algorithm>
#include <memory>
#include <QFileInfo>

#include "plant/charts/chart_form.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace charts {

QString sheetLayoutName(Family family) {
  return family == Family::Xrs ? QStringLiteral("xrschart") : QStringLiteral("xrschart1");
}

namespace {

// The first header row of a document number, 0 when none.
int headerOf(xb::WorkArea& doc, const QString& docuno) {
  for (int r : doc.liveRecnos()) {
    doc.go(r);
    if (text::alltrim(doc.get("docuno").toString()) == text::alltrim(docuno)) return r;
  }
  return 0;
}

}  // namespace

int prt_xrsd(shell::Runtime& rt, ChartForm& form, const QStringList& documents, shell::PrintTarget target,
             const QString& pdf) {
  vars::Registry& g = rt.g();
  const QString name = sheetLayoutName(form.shownDoc().family);
  const QString installed = report::findLayout(shell::layoutsFolder(rt), 1, name);
  if (installed.isEmpty())
    throw shell::Failure({1, QStringLiteral("인쇄양식 %1 이 없습니다").arg(name),
                          QStringLiteral("COPY FILE PRINT\\%1").arg(name), QStringLiteral("prt_xrsd"), 1});
  // A fresh working copy each time, so the margin shifts never add up.
  const QString printDir = paths::lookup(shell::layoutsFolder(rt), {report::formatFolder(1)});
  QDir().mkpath(printDir);
  const QString working = QDir(printDir).filePath(QStringLiteral("PRT_DOCU.json"));
  report::Layout copy = report::makeWorkingCopy(installed, working);
  auto number = [&g](const char* n) {
    return g.exists(QString::fromUtf8(n)) ? int(g.number(QString::fromUtf8(n))) : 0;
  };
  if (number("빈양식인쇄매수") > 0) report::makeBlankForm(copy);
  report::shiftOffsets(copy, number("TOP_MARGIN"), number("HOR_MARGIN"));
  copy.save(working);

  xb::Session& s = rt.session();
  xb::WorkArea& doc = *s.area(1);
  xb::WorkArea& print = *s.area(kPrintArea);
  QList<QList<QVariant>> rows;
  report::CallbackSource source(print.fields(), int(documents.size()), [&rows](int) { return rows; });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  run.baseFolder = QFileInfo(installed).absolutePath();
  run.beforeDocument = [&](int k) {
    s.select(1);
    const int r = headerOf(doc, documents[k]);
    if (!r) return false;
    doc.go(r);
    form.화면계산표시();
    form.작업선택();
    form.데이타정리();
    rows.clear();
    fillPrintRows(print, *s.area(kCopyArea), form.shownDoc().docuno);
    const ChartDoc d = form.shownDoc();
    for (int p : sheetRows(print, d.from, d.to)) rows << print.rowAt(p).values;
    s.select(1);
    return true;
  };
  report::Outcome o;
  switch (target) {
    case shell::PrintTarget::Printer: o = report::printToPrinter(run); break;
    case shell::PrintTarget::Preview: o = report::preview(run); break;
    case shell::PrintTarget::Pdf: o = report::printToPdf(run, pdf); break;
  }
  report::clearResourceCache();
  return o.pages;
}

bool printSheetsHeadless(shell::Runtime& rt, Family family, const QString& from, const QString& to,
                         const QString& pdf) {
  std::unique_ptr<ChartForm> form = family == Family::Xrs ? std::unique_ptr<ChartForm>(new XrsChartForm(rt))
                                                          : std::unique_ptr<ChartForm>(new XrChartForm(rt));
  if (!form->openForm()) return false;
  xb::WorkArea& doc = *rt.session().area(1);
  QStringList documents;
  const QString a = text::alltrim(from), b = text::alltrim(to);
  for (int r : doc.liveRecnos()) {
    doc.go(r);
    const QString d = text::alltrim(doc.get("docuno").toString());
    if (d >= a && d <= b && !documents.contains(d)) documents << d;
  }
  std::sort(documents.begin(), documents.end());
  if (documents.isEmpty()) return false;
  return prt_xrsd(rt, *form, documents, shell::PrintTarget::Pdf, pdf) > 0;
}

}  // namespace charts
