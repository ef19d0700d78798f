/*
 * Describes the print dialogs of the chart screens and runs the two workbench prints. Each dialog
 * function only fills a DialogSpec; the work happens later, when the shell calls the stored
 * program with the runtime and an output mode. The data sheet takes a detour through the sheet
 * program registered under XRSCHART, so registerSheetPrograms has to run before that dialog can
 * print. The workbench prints load a working copy of their layout, collect matching rows, hand
 * both to runRows and leave area 1 selected.
 */
#include "plant/charts/print_dialogs.h"

#include "plant/charts/chartrows.h"
#include "plant/charts/stats_form.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace charts {

namespace {

const QString kTenMillimetres = QStringLiteral("2000씩 증가 하면 10 미리씩 윗여백이 줄어듭니다!!!");

}  // namespace

shell::DialogSpec sheetDialog(Family family) {
  shell::DialogSpec spec;
  spec.objectName = family == Family::Xr ? QStringLiteral("인쇄_시방1") : QStringLiteral("인쇄_시방");
  // The X-R dialogs bear the X-Rs ones' title rather than "Form1".
  spec.title = QStringLiteral("관리도인쇄");
  spec.setupButtons = 2;
  spec.program = [](shell::Runtime& rt, int mode) { shell::runSheetProgram(rt, mode); };
  return spec;
}

// The lambdas capture the family by value because the spec carries them beyond this call.
shell::DialogSpec graphDialog(Family family) {
  shell::DialogSpec spec;
  spec.objectName = family == Family::Xr ? QStringLiteral("인쇄_XGRA1") : QStringLiteral("인쇄_xgra");
  spec.title = QStringLiteral("관리도인쇄");
  if (family == Family::Xrs) spec.footerTip = kTenMillimetres;
  spec.topTip1 = spec.topTip2 = kTenMillimetres;
  spec.saveAfterEdits = true;
  // The footer and printer of the layout it prints, not of the data sheet's.
  spec.layout = [family](shell::Runtime& rt) {
    // Looked up when the layout is asked for, not when the dialog is built, so one dialog serves
    // both the charts and the histogram. A his_gra that was not declared counts as 0, the charts.
    const bool histogram = rt.g().exists("his_gra") && int(rt.g().number("his_gra")) != 0;
    return histogram ? histoLayoutName(family) : graphLayoutName(family);
  };
  spec.program = [family](shell::Runtime& rt, int mode) { prt_xgra(rt, family, outputFor(mode, nullptr)); };
  return spec;
}

shell::DialogSpec gxrsDialog() {
  shell::DialogSpec spec;
  spec.objectName = QStringLiteral("인쇄_gxrs");
  spec.printerLabel = false;
  spec.startBlankAtPublic = true;
  spec.workbench = true;
  spec.saveAfterEdits = true;
  spec.topTip1 = spec.topTip2 = spec.footerTip = kTenMillimetres;
  spec.program = [](shell::Runtime& rt, int mode) { prt_gxrsd(rt, outputFor(mode, nullptr)); };
  return spec;
}

// Starts from gxrsDialog's spec and overrides a few settings, so a change to the tips or the
// saving there applies here as well.
shell::DialogSpec gxgrDialog() {
  shell::DialogSpec spec = gxrsDialog();
  spec.objectName = QStringLiteral("인쇄_gxgr");
  spec.printerLabel = true;
  spec.closeAfterPrint = false;
  spec.program = [](shell::Runtime& rt, int mode) { prt_gxgr(rt, outputFor(mode, nullptr)); };
  return spec;
}

void registerSheetPrograms() {
  // One program serves both families and tells them apart by finame: XRSCHART1 after trimming
  // means X-R, any other name X-Rs.
  shell::registerSheetProgram(QStringLiteral("XRSCHART"), [](shell::Runtime& rt, int mode) {
    const Family family = text::alltrim(rt.g().text("finame")) == QStringLiteral("XRSCHART1") ? Family::Xr : Family::Xrs;
    printFilledSheet(rt, family, outputFor(mode, nullptr));
  });
}

int prt_gxrsd(shell::Runtime& rt, const Output& out) {
  vars::Registry& g = rt.g();
  QString folder;
  // workingCopy also fills in the folder, which runRows needs along with the layout.
  const report::Layout layout = workingCopy(rt, QStringLiteral("ga_xrs"), QStringLiteral("prt_gxrsd"), &folder);
  xb::Session& s = rt.session();
  s.select(kPrintArea);
  xb::WorkArea& print = *s.area(kPrintArea);
  const QDate from = g.get("START_DATE").toDate(), to = g.get("END_DATE").toDate();
  QList<QList<QVariant>> rows;
  for (int r : print.liveRecnos()) {
    print.go(r);
    // inPeriod refuses an invalid date, so rows without a test date are dropped, and a missing
    // START_DATE or END_DATE leaves no rows at all. Both end days are included.
    if (inPeriod(print.get("TDATE").toDate(), from, to)) rows << print.rowAt(r).values;
  }
  const int pages = runRows(rt, layout, folder, print.fields(), rows, out);
  report::clearResourceCache();
  s.select(1);
  return pages;
}

int prt_gxgr(shell::Runtime& rt, const Output& out) {
  vars::Registry& g = rt.g();
  QString folder;
  const report::Layout layout = workingCopy(rt, QStringLiteral("XRS_GRAPH"), QStringLiteral("prt_gxgr"), &folder);
  xb::Session& s = rt.session();
  s.select(1);
  xb::WorkArea& doc = *s.area(1);
  // The chart objects as the workbench left them.
  g.declare(QStringLiteral("X_CHART"), chartBytes(*s.area(kXChartArea)));
  g.declare(QStringLiteral("R_CHART"), chartBytes(*s.area(kRChartArea)));
  // The pictures and these texts have to be in place before runRows prints the layout that shows
  // them. Without a NUM public the chart is treated as one of strength.
  setChartTexts(rt, g.exists("NUM") ? int(g.number("NUM")) : kStrength, publicNumber(rt, "AVR_VAL"),
                publicNumber(rt, "UCL"), publicNumber(rt, "LCL"), publicNumber(rt, "RAVR_VAL"));
  const QString docuno = text::alltrim(g.exists("ddocuno") ? g.text("ddocuno") : QString());
  QList<QList<QVariant>> rows;
  for (int r : doc.liveRecnos()) {
    doc.go(r);
    // Both sides are trimmed, so padding in the stored number does not prevent a match.
    if (text::alltrim(doc.get("DOCUNO").toString()) == docuno) rows << doc.rowAt(r).values;
  }
  // With no matching row nothing is run and the result is 0 pages, whereas prt_gxrsd calls runRows
  // even with an empty list.
  const int pages = rows.isEmpty() ? 0 : runRows(rt, layout, folder, doc.fields(), rows, out);
  report::clearResourceCache();
  s.select(1);
  return pages;
}

}  // namespace charts
