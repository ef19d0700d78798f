/*
 * Prints the data sheets of chart documents, on their own or, in the window-less run, followed by
 * each document's charts and histogram in one PDF. The form does the calculating: before each
 * document the report run moves the header area to it, lets the form prepare it and collects its
 * print rows. Form, report and statistics window share the session's work areas and the public
 * variables, so the order of the steps matters.
 */
#include "plant/charts/sheet_print.h"

#include <QDir>
#include <algorithm>
#include <memory>
#include <QFileInfo>

#include "plant/charts/chart_form.h"
#include "plant/charts/stats_form.h"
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
  // The search moves the area's record pointer, so callers position it themselves afterwards.
  for (int r : doc.liveRecnos()) {
    doc.go(r);
    if (text::alltrim(doc.get("docuno").toString()) == text::alltrim(docuno)) return r;
  }
  return 0;
}

}  // namespace

int prt_xrsd(shell::Runtime& rt, ChartForm& form, const QStringList& documents, shell::PrintTarget target,
             const QString& pdf) {
  // Only a PDF needs a book to collect its pages; other targets go straight through with none.
  if (target != shell::PrintTarget::Pdf) return prt_xrsd(rt, form, documents, Output{target, nullptr});
  PdfBook book(pdf);
  const int pages = prt_xrsd(rt, form, documents, Output{target, &book});
  if (!book.finish()) throw report::Error(QStringLiteral("%1: nothing printed").arg(pdf));
  return pages;
}

int prt_xrsd(shell::Runtime& rt, ChartForm& form, const QStringList& documents, const Output& out) {
  vars::Registry& g = rt.g();
  const Family family = form.shownDoc().family;
  QString folder;
  const report::Layout copy =
      workingCopy(rt, sheetLayoutName(family), family == Family::Xr ? QStringLiteral("prt_xrsd1") : QStringLiteral("prt_xrsd"),
                  &folder);
  xb::Session& s = rt.session();
  xb::WorkArea& doc = *s.area(1);
  xb::WorkArea& print = *s.area(kPrintArea);
  QList<QList<QVariant>> rows;
  // The source reads rows by reference, so refilling the list before each document is enough, and
  // the list must outlive the run.
  report::CallbackSource source(print.fields(), int(documents.size()), [&rows](int) { return rows; });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  run.baseFolder = folder;
  run.beforeDocument = [&](int k) {
    s.select(1);
    const int r = headerOf(doc, documents[k]);
    // A number without a header record gives false before the form is touched.
    if (!r) return false;
    doc.go(r);
    // The form works on the current header record, so this must follow the positioning above.
    form.화면계산표시();
    form.작업선택();
    // The kind's characteristic and unit the choice wrote, into the publics.
    form.화면계산표시();
    form.데이타정리();
    // Drops the previous document's rows, which would otherwise be printed again here.
    rows.clear();
    fillPrintRows(print, *s.area(kCopyArea), form.shownDoc().docuno);
    noteGenerated(rt);
    const ChartDoc d = form.shownDoc();
    for (int p : sheetRows(print, d.from, d.to)) rows << print.rowAt(p).values;
    // Makes the header area current again after the row work.
    s.select(1);
    return true;
  };
  const report::Outcome o = runTo(run, out);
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
    // Numbers are compared as text, so "10" sorts before "9"; the range fits numbers of equal
    // length. Repeated header numbers are taken once.
    if (d >= a && d <= b && !documents.contains(d)) documents << d;
  }
  std::sort(documents.begin(), documents.end());
  // Leaves before the PDF book is created.
  if (documents.isEmpty()) return false;
  // One PDF: each document's data sheet, then its window's "그래프표시",
  // chart pages and histogram.
  PdfBook book(pdf);
  const Output out{shell::PrintTarget::Pdf, &book};
  for (const QString& d : documents) {
    // A document without sheet pages gets no charts either. The statistics window is passed no
    // document number, so it has to follow the sheet print that prepared this one.
    if (prt_xrsd(rt, *form, {d}, out) == 0) continue;
    StatsWindow w(rt, family);
    w.그래프표시();
    w.printCharts(out);
  }
  return book.finish();
}

}  // namespace charts
