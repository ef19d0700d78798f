/*
 * Turns the design data of one series into a printed mix table. preparePrint copies rows of the
 * design tables into public variables, then rewrites the series' own rows in the mix area and
 * leaves that area filtered and ordered. prt_mdes prints whatever that filter shows and resolves
 * the layout's other names from the publics, so the preparation has to come first. SibangDialog
 * reaches prt_mdes through a callback given to its base class, and printSeriesHeadless drives the
 * same dialog without showing it. The public finame ties these together: it selects the settings
 * row and decides whether a click prints at all.
 */
#include "mix/mdesign_print.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "mix/design_tables.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace mix {

namespace {

// Pairs a public array with the column that fills it. The column can't be derived from the name:
// MMFM comes from MFM, but FLY1 comes from FLYC2.
struct ArrayOf {
  const char* name;
  const char* field;
};

// The unit water and S/A table: 15 entries, 1..5 filled.
const QList<ArrayOf>& mixdataArrays() {
  static const QList<ArrayOf> a{
      {"IIHGD", "IHGD"}, {"MMHGD", "MHGD"}, {"SSIZE", "SIZE"}, {"PPWC", "PWC"},  {"PPFM", "PFM"},  {"PPSL", "PSL"},
      {"SSSJ", "SSJ"},   {"SSS", "SS"},     {"MMFM", "MFM"},   {"AAIR1", "AIR1"}, {"AAIR", "AIR"},  {"MMUL", "MUL"},
      {"JJAN", "JAN"},   {"NNC1", "NC1"},   {"NNC", "NC"},     {"SSC1", "SC1"},  {"SSC", "SC"},    {"KKC1", "KC1"},
      {"KKC", "KC"},     {"PPSA", "PSA"},   {"PPWA", "PWA"}};
  return a;
}

struct TableArrays {
  int area;
  QList<ArrayOf> arrays;
};
// The other design tables, five entries each, in the preparation's order.
const QList<TableArrays>& otherArrays() {
  static const QList<TableArrays> t{
      {56, {{"FLY1", "FLYC2"}, {"FLY2", "FLYC3"}, {"FLY3", "FLYC4"}}},
      {51, {{"GUNWCK", "CC"}, {"GUNWCBMO", "AA"}, {"GUNWCBJA", "BB"}}},
      {52, {{"TOMWCBMO", "AA"}, {"TOMWCBJA", "BB"}}},
      {60, {{"SLUMP", "AA"}}},
      {58, {{"AIR", "AA"}, {"VOL", "BB"}}},
      {59, {{"ONDO", "AA"}}},
      {57, {{"G1PRO", "AA"}, {"G2PRO", "BB"}, {"G3PRO", "CC"}}},
  };
  return t;
}

// Setting a name that exists and declaring one that doesn't lets the preparation run again in the
// same session, each run replacing the previous series' values.
void put(vars::Registry& g, const QString& name, const QVariant& v) {
  if (g.exists(name))
    g.set(name, v);
  else
    g.declare(name, v);
}

// The series' rows of a design table in table order (the area's buffered
// view), without touching its filter or pointer.
std::vector<int> seriesRows(xb::WorkArea& wa, const QString& series) {
  std::vector<int> out;
  // fieldPos counts from 1 and gives 0 for a missing column, while valueAt counts from 0, hence
  // the m - 1. Without an MSX column the result is empty.
  const int m = wa.fieldPos(QStringLiteral("MSX"));
  for (int r : wa.liveRecnos())
    if (m && sameSeries(wa.valueAt(r, m - 1).toString(), series)) out.push_back(r);
  return out;
}

// A missing column reads as 0, so a table lacking one of the listed fields still yields a full
// array of numbers.
double at(xb::WorkArea& wa, int recno, const char* field) {
  const int p = wa.fieldPos(QString::fromLatin1(field));
  return p ? wa.valueAt(recno, p - 1).toDouble() : 0;
}

QString layoutName() { return QStringLiteral("MDESIGN"); }

}  // namespace

// Both numbers are padded to four characters, which keeps the designations of a list aligned:
// "25", 24 and 80 give "25-24.0-  80", with two blanks before the 80.
QString printDesignation(const QString& gmax, double hcgd, double slmp) {
  return gmax + u'-' + num::str(hcgd, 4, 1) + u'-' + num::str(slmp, 4, 0);
}

// The four names listed first are the ones preparePrint sets by hand; the rest come from the same
// tables its fill step walks. A public newly set by hand there must be added here too, or it isn't
// released with the others.
QStringList printPublics() {
  QStringList out{QStringLiteral("SSDATE"), QStringLiteral("GGUN"), QStringLiteral("TTOM"), QStringLiteral("G4PRO")};
  for (const ArrayOf& a : mixdataArrays()) out << QString::fromLatin1(a.name);
  for (const TableArrays& t : otherArrays())
    for (const ArrayOf& a : t.arrays) out << QString::fromLatin1(a.name);
  return out;
}

// The publics are written before the series is looked up in the mix area. A false result therefore
// still leaves them replaced and the area's filter and order changed.
bool preparePrint(shell::Runtime& rt, const QString& series) {
  // The rows the page prints from are prepared by the print itself.
  xb::SystemWrites print("print work table");
  vars::Registry& g = rt.g();
  xb::Session& s = rt.session();
  // 1-2. The publics; the design date.
  QDate sdate;
  if (xb::WorkArea* md = s.area(kMdataArea)) {
    const std::vector<int> rows = seriesRows(*md, series);
    if (!rows.empty()) sdate = md->valueAt(rows.front(), md->fieldPos(QStringLiteral("SDATE")) - 1).toDate();
  }
  // With no row for the series this stores a null date, so the date of an earlier series can't
  // stay on the page.
  put(g, QStringLiteral("SSDATE"), sdate);
  // 3. MIXDATA: 15 entries, the first five rows.
  auto fill = [&](int area, const QList<ArrayOf>& arrays, int size, std::vector<int>* rowsOut = nullptr) {
    // Each list starts at full length with zeros. A series with three rows fills entries 0 to 2
    // and the others read 0, not values left from the last print.
    QList<QVariantList> lists(arrays.size(), QVariantList(size, 0.0));
    xb::WorkArea* wa = s.area(area);
    std::vector<int> rows = wa ? seriesRows(*wa, series) : std::vector<int>{};
    // Also a bound for the writes below: the lists of the other tables have exactly five entries,
    // so a sixth row would index past their end.
    if (rows.size() > 5) rows.resize(5);
    for (size_t x = 0; x < rows.size(); ++x)
      for (int i = 0; i < arrays.size(); ++i) lists[i][int(x)] = at(*wa, rows[x], arrays[i].field);
    for (int i = 0; i < arrays.size(); ++i) put(g, QString::fromLatin1(arrays[i].name), lists[i]);
    if (rowsOut) *rowsOut = rows;
  };
  fill(55, mixdataArrays(), 15);
  // 4. The other tables, the switches from their first rows.
  for (const TableArrays& t : otherArrays()) {
    std::vector<int> rows;
    fill(t.area, t.arrays, 5, &rows);
    xb::WorkArea* wa = s.area(t.area);
    // rows can be non-empty only when the area exists, so testing it first also keeps wa from
    // being dereferenced when null.
    if (t.area == 51) put(g, QStringLiteral("GGUN"), rows.empty() ? 0.0 : at(*wa, rows.front(), "GUN"));
    if (t.area == 52) put(g, QStringLiteral("TTOM"), rows.empty() ? 0.0 : at(*wa, rows.front(), "TOM"));
    if (t.area == 57) {
      QVariantList g4(5, 0.0);
      // The fourth share is what the three stored ones leave of 100: 40, 30 and 20 give 10.
      // Entries without a row stay 0, because the loop covers existing rows only and never
      // computes 100 - 0.
      for (size_t x = 0; x < rows.size(); ++x)
        g4[int(x)] = 100 - (at(*wa, rows[x], "AA") + at(*wa, rows[x], "BB") + at(*wa, rows[x], "CC"));
      put(g, QStringLiteral("G4PRO"), g4);
    }
  }
  // 5-6. MDESIGN in the screen's order.
  xb::WorkArea& md = shell::usedArea(rt, kMixArea, QStringLiteral("시방배합인쇄"));
  s.select(kMixArea);
  // The series is captured by value because the filter stays on the area after this function
  // returns; prt_mdes relies on it to print this series alone.
  md.setFilter([series](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), series); });
  // The public and the index share the name 코드순. Code order applies when the public is missing or
  // 1, and any other number selects 규격순.
  const bool byCode = !g.exists(QStringLiteral("코드순")) || g.number(QStringLiteral("코드순")) == 1;
  md.setOrder(byCode ? QStringLiteral("코드순") : QStringLiteral("규격순"));
  md.goTop();
  if (md.eof()) {
    ui::message(QStringLiteral("해당 범위 데이타가 없습니다!"));
    return false;
  }
  // 7. Every row: the coarse aggregates by the column map, the slump in mm, the designation.
  int chg[4];
  static const char* const gravel[] = {"G25", "G40", "G19", "G13"};
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("chg%1").arg(i + 1);
    chg[i] = g.exists(name) ? int(g.number(name)) : 0;
    // chg1 to chg4 hold column numbers counted from 1. A missing, zero or too large number falls
    // back to the gravel column of the same position, so chg3 falls back to G19. If that column is
    // missing too, the entry becomes 0 and GOL3 is left as it is.
    if (chg[i] < 1 || chg[i] > md.fieldCount()) chg[i] = md.fieldPos(QString::fromLatin1(gravel[i]));
  }
  // The record numbers are collected before any row is rewritten, so the pass follows a fixed list
  // and doesn't depend on the pointer or the order while rows change.
  const std::vector<int> rows = md.visibleRecnos();
  for (int r : rows) {
    md.go(r);
    xb::Row row = md.currentRow();
    for (int i = 0; i < 4; ++i)
      if (int p = md.fieldPos(QStringLiteral("GOL%1").arg(i + 1)); p && chg[i]) row.values[p - 1] = row.values[chg[i] - 1];
    const int sl = md.fieldPos(QStringLiteral("SLMP"));
    double slmp = row.values[sl - 1].toDouble();
    // A slump below 25 is taken as centimetres: 8 becomes 80 and 21 becomes 210, while 180 is kept
    // as millimetres already.
    if (slmp < 25) slmp *= 10;
    row.values[sl - 1] = slmp;
    // Uses the converted slump, not the one still in the record, so the designation agrees with
    // the SLMP value stored beside it.
    const QString type = printDesignation(md.get("GMAX").toString(), md.get("HCGD").toDouble(), slmp);
    row.values[md.fieldPos(QStringLiteral("TYPE")) - 1] = type;
    md.replaceRow(row);
  }
  // Row buffering writes each row as the pass moves on; the last one here.
  if (md.buffering() != xb::Buffering::Table) shell::reportCommit(rt, kMixArea, md.tableUpdate(false));
  md.goTop();
  return true;
}

MdesPrint prt_mdes(shell::Runtime& rt, shell::PrintTarget target, const QString& pdf) {
  MdesPrint out;
  vars::Registry& g = rt.g();
  // 1-2. A fresh working copy each time: the shifts never add up.
  QString installedFolder;
  report::Layout copy = shell::prepareWorkingCopy(rt, layoutName(), QStringLiteral("prt_mdes"), &installedFolder);
  // Declared empty only when absent, so a value set elsewhere survives. The name isn't in
  // printPublics.
  if (!g.exists(QStringLiteral("GONG_PRT"))) g.declare(QStringLiteral("GONG_PRT"), QString());
  // 3-4. One run over the series in the preparation's order.
  xb::WorkArea& md = shell::usedArea(rt, kMixArea, QStringLiteral("prt_mdes"));
  rt.session().select(kMixArea);
  md.goTop();
  // The rows are read once into a local list that the source's callback refers to. The run in turn
  // holds plain pointers to the layout, the source and the publics, so all of these must live
  // until runReport returns.
  const QList<QList<QVariant>> rows = report::allRows(md);
  report::CallbackSource source(md.fields(), 1, [&rows](int) { return rows; });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  run.baseFolder = installedFolder;
  const report::Outcome o = shell::runReport(run, target, pdf);
  out.pages = o.pages;
  out.runs = 1;
  // 5. The pointer past the last row, the caches cleared.
  md.goBottom();
  // An empty area is at its end already after goBottom; only a real last row needs the step.
  if (!md.eof()) md.skip(1);
  report::clearResourceCache();
  return out;
}

namespace {

// The settings row of finame, made from the last row when there is none; a
// new row gets the approval boxes gul would give it, so its first print has them.
shell::DialogSpec sibangSpec(shell::Runtime& rt, const std::function<void(shell::Runtime&, int)>& program) {
  vars::Registry& g = rt.g();
  // Without the public, the key is an empty string. Both sides of the comparison below are
  // trimmed, so padding in the stored key doesn't matter.
  const QString fin = g.exists("finame") ? g.text("finame").trimmed() : QString();
  // When area 40 isn't open the settings row is skipped, but the dialog specification is still
  // built.
  if (xb::WorkArea* seo = rt.session().area(40)) {
    auto key = [](const xb::WorkArea& a) { return a.get("seo").toString().trimmed(); };
    if (!seo->locate([&](const xb::WorkArea& a) { return key(a) == fin; })) {
      // A new settings row, with the program's own approval boxes.
      xb::SystemWrites made("print settings row");
      const int row = shell::settingsRowOf(rt, fin);
      seo->go(row);
      seo->replace("no1", 3);
      const char* const titles[] = {"담  당", "대  리", "실  장"};
      // Fills man1 to man3, matching the 3 written to no1.
      for (int i = 0; i < 3; ++i) seo->replace(QStringLiteral("man%1").arg(i + 1), QString::fromUtf8(titles[i]));
      if (seo->buffering() != xb::Buffering::None) shell::reportCommit(rt, 40, seo->tableUpdate(false));
    }
  }
  shell::DialogSpec spec;
  spec.objectName = QStringLiteral("인쇄_시방");
  spec.title = QStringLiteral("관리도인쇄");
  spec.setupButtons = 2;
  spec.footerEveryClick = true;
  spec.program = program;
  return spec;
}

}  // namespace

// The state is created here because the callback handed to the base class needs it before the
// member state_ exists.
SibangDialog::SibangDialog(shell::Runtime& rt, QWidget* parent) : SibangDialog(rt, parent, std::make_shared<State>()) {}

// The base is initialised before state_, so the callback copies the pointer first and the move
// into state_ comes after. Both then share one State: setPdfTarget writes what the callback reads,
// and lastPages reads what it writes.
SibangDialog::SibangDialog(shell::Runtime& rt, QWidget* parent, std::shared_ptr<State> state)
    : shell::SettingsPrintDialog(rt, sibangSpec(rt,
                                                [state](shell::Runtime& r, int mode) {
                                                  // With another finame a click prints nothing here,
                                                  // and pages keeps its previous value.
                                                  if (r.g().text("finame").trimmed() != layoutName()) return;
                                                  // A PDF file name outranks the mode the button
                                                  // passes. Without one, mode 2 is the preview and
                                                  // every other mode the printer.
                                                  const shell::PrintTarget t =
                                                      !state->pdf.isEmpty() ? shell::PrintTarget::Pdf
                                                      : mode == 2           ? shell::PrintTarget::Preview
                                                                            : shell::PrintTarget::Printer;
                                                  state->pages = prt_mdes(r, t, state->pdf).pages;
                                                }),
                                 parent),
      state_(std::move(state)) {
  setModal(false);
}

bool printSeriesHeadless(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf) {
  vars::Registry& g = rt.g();
  // Must precede the dialog, whose constructor looks up the settings row by this name and whose
  // callback compares it.
  put(g, QStringLiteral("finame"), layoutName());
  // One series: the window-less run prints the first of the range.
  (void)to;
  const QString series = QString::number(int(num::val(from)));
  db_mix(rt, series);
  if (!preparePrint(rt, series)) return false;
  SibangDialog d(rt);
  // Has to be set before the click; with an empty name the callback would choose the preview or
  // the printer.
  d.setPdfTarget(pdf);
  d.인쇄->click();
  // click() runs its handlers before it returns, so the page count is already there. A run with no
  // pages counts as a failure.
  return d.lastPages() > 0;
}

}  // namespace mix
