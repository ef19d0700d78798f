/*
 * Fills the chart tables of the work areas with chart objects and prints layouts that show them. A
 * print starts in prt_xgra, which makes a working copy of the layout. It then prints either one
 * run per page of points through 그래프인쇄 or a single histogram run. Data reaches the layout by two
 * ways: the publics in rt.g(), set before each run, and the rows that runRows hands over. runTo
 * sends the run to the printer, the preview or a PdfBook. The chart tables must be open, through
 * openChartAreas, and the row copy must stand in area 10 before a print.
 */
#include "plant/charts/chartprint.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "plant/charts/bench_calc.h"
#include "platform/chart/chart.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace charts {

QString workTable(Family family, const char* base) {
  return QString::fromLatin1(base) + (family == Family::Xr ? QStringLiteral("1") : QString());
}

Rules rulesOf(Family family) { return family == Family::Xr ? Rules::Xr : Rules::Xrs; }

QString graphLayoutName(Family family) { return workTable(family, "XRS_GRAPH"); }
QString histoLayoutName(Family family) { return workTable(family, "XRS_HISTO"); }

namespace {

// The field of the chart tables that holds the stored chart object.
const QString kGen = QStringLiteral("GEN1");

}  // namespace

// Finds the table by its definition and creates it when the file is missing. A name without a
// definition throws std::logic_error. A table already open in the area is closed first.
xb::WorkArea& openWorkTable(shell::Runtime& rt, const QString& name, int area, const QString& alias) {
  const schema::TableDef* def = schema::find(QString(), name);
  if (!def) throw std::logic_error("no definition of " + name.toStdString());
  const QString folder = rt.workstationFolder();
  QString path = paths::lookup(folder, {def->folder, def->name + QStringLiteral(".dbf")});
  if (!QFileInfo::exists(path)) {
    schema::create({def}, QString(), folder);
    path = schema::workstationTablePath(folder, *def);
  }
  xb::Session& s = rt.session();
  if (s.used(area)) s.close(area, true);
  const QString as = alias.isEmpty() ? name : alias;
  xb::WorkArea* wa = &s.use(path, as, area, true);
  // Fields are checked by name. The first one missing has the file closed, deleted and created
  // anew, so its rows are lost. The loop ends there, as the new table comes from the same
  // definition.
  for (const xb::Field& f : def->fields)
    if (!wa->fieldPos(f.name)) {
      s.close(area, true);
      QFile::remove(path);
      schema::create({def}, QString(), folder);
      path = schema::workstationTablePath(folder, *def);
      wa = &s.use(path, as, area, true);
      break;
    }
  return *wa;
}

chart::Chart installedChart(ChartObject which) {
  chart::Chart c;
  c.type = which == ChartObject::Histogram ? chart::Type::Histogram : chart::Type::ControlChart;
  c.format.title = which == ChartObject::X ? QStringLiteral("X 관리도")
                   : which == ChartObject::R ? QStringLiteral("R 관리도")
                                             : QStringLiteral("히스토그램");
  c.format.xTitle = which == ChartObject::Histogram ? QStringLiteral("계급") : QStringLiteral("번호");
  c.format.yTitle = which == ChartObject::Histogram ? QStringLiteral("도수") : QString();
  // A range is never below 0: the R axis starts there.
  if (which == ChartObject::R) c.format.yMin = 0;
  c.data = QStringLiteral("\r\n\r\n");
  return c;
}

QByteArray chartBytes(xb::WorkArea& table) {
  table.goTop();
  // A table without rows gives empty bytes; otherwise the record pointer is left on the first row.
  return table.eof() ? QByteArray() : table.get(kGen).toByteArray();
}

// Keeps the first row and deletes the others, then loads its chart object, swaps the data text and
// stores it again. Empty or unreadable bytes start from installedChart. For an R chart the negated
// test keeps a stored minimum of 0 or more and sets anything else to 0.
void storeChartText(xb::WorkArea& table, ChartObject which, const QString& text) {
  table.goTop();
  if (table.eof()) {
    table.appendBlank();
  } else {
    const int first = table.recno();
    bool removed = false;
    for (int r : table.liveRecnos())
      if (r != first) {
        table.go(r);
        table.deleteRecord();
        removed = true;
      }
    // Packing is left out when the table is not held exclusively; the other rows are then deleted
    // but not packed away. The pointer has moved in the loop, hence goTop() after it.
    if (removed && table.store().exclusive()) table.pack();
    table.goTop();
  }
  const QByteArray bytes = table.get(kGen).toByteArray();
  chart::Chart c = installedChart(which);
  if (!bytes.trimmed().isEmpty()) {
    try {
      c = chart::Chart::load(bytes);
    } catch (const std::exception&) {
      // Bytes that are no chart object give way to the installed one.
    }
  }
  // A stored R chart whose axis follows the data would run below 0 by its padding.
  if (which == ChartObject::R && !(c.format.yMin >= 0)) c.format.yMin = 0;
  c.data = text;
  table.replace(kGen, c.store());
}

void openChartAreas(shell::Runtime& rt, Family family) {
  const struct {
    const char* base;
    int area;
  } tables[] = {{"RAVE", kRaveArea},    {"GRAVE", kGraveArea},   {"GUBSU", kClassArea},
                {"XRGRAPH", kXChartArea}, {"HISTO", kHistoArea}, {"RGRAPH", kRChartArea}};
  for (const auto& t : tables) openWorkTable(rt, workTable(family, t.base), t.area);
  xb::Session& s = rt.session();
  const ChartObject objects[] = {ChartObject::X, ChartObject::Histogram, ChartObject::R};
  for (int i = 0; i < 3; ++i) {
    // Relies on areas 14, 15 and 16 following each other in the order of objects: i = 1 gives area
    // 15, the histogram.
    xb::WorkArea& a = *s.area(kXChartArea + i);
    a.goTop();
    // Only a chart without content gets the installed one; a chart stored earlier stays as it is.
    if (a.eof() || a.get(kGen).toByteArray().trimmed().isEmpty()) storeChartText(a, objects[i], installedChart(objects[i]).data);
  }
  xb::WorkArea& grave = *s.area(kGraveArea);
  grave.goTop();
  // The limits below are read from the current row, so an empty table gets a blank one first.
  if (grave.eof()) grave.appendBlank();
  rt.g().set("UUL", grave.get("G_UUU").toDouble());
  rt.g().set("LLL", grave.get("G_LLL").toDouble());
}

PdfBook::PdfBook(const QString& file) : file_(file) {}

// Ends a painter that finish() has not ended, while the writer it paints on still exists. After
// finish() it is no longer active and is left alone.
PdfBook::~PdfBook() {
  if (painter_ && painter_->isActive()) painter_->end();
}

report::Outcome PdfBook::add(const report::Run& run) {
  const report::Paper paper = report::paperOf(*run.layout);
  // Paper sizes count 10000 to the inch: a width of 85000 is 8.5 inches, 215.9 mm. The margins are
  // 0, so positions count from the paper's edge.
  const QPageLayout page(QPageSize(QSizeF(paper.width / 10000.0 * 25.4, paper.height / 10000.0 * 25.4),
                                   QPageSize::Millimeter),
                         paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  // The file is opened by the first run, not by the constructor. Resolution and page layout are
  // set before begin(), which starts the first page.
  if (!writer_) {
    writer_ = std::make_unique<QPdfWriter>(file_);
    writer_->setResolution(1200);
    writer_->setCreator(QStringLiteral("kvqc"));
    writer_->setPageLayout(page);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) throw report::Error(QStringLiteral("%1: cannot write PDF").arg(file_));
  } else {
    // The layout comes before newPage(), so that the new page takes this run's paper; runs of
    // different paper can share one book.
    writer_->setPageLayout(page);
    writer_->newPage();
  }
  report::Outcome o = report::paint(run, *painter_, *writer_);
  pages_ += o.pages;
  return o;
}

// False when no run was added or no page was painted. The size is read after end(), which
// completes the file.
bool PdfBook::finish() {
  if (!painter_) return false;
  const bool ok = painter_->end();
  return ok && pages_ > 0 && QFileInfo(file_).size() > 0;
}

namespace {
// The book that outputFor falls back on. It is not owned, so the book must outlive the IntoBook
// that set it.
PdfBook* redirect = nullptr;
}

IntoBook::IntoBook(PdfBook& book) { redirect = &book; }
// Clears the redirection instead of bringing back an earlier one, so IntoBook objects are not
// meant to be nested.
IntoBook::~IntoBook() { redirect = nullptr; }

// A book passed in goes first, then the redirected one; mode counts only without either. Mode 2 is
// the preview, any other value the printer.
Output outputFor(int mode, PdfBook* book) {
  if (!book) book = redirect;
  if (book) return {shell::PrintTarget::Pdf, book};
  return {mode == 2 ? shell::PrintTarget::Preview : shell::PrintTarget::Printer, nullptr};
}

report::Outcome runTo(const report::Run& run, const Output& out) {
  switch (out.target) {
    case shell::PrintTarget::Printer: return report::printToPrinter(run);
    case shell::PrintTarget::Preview: return report::preview(run);
    case shell::PrintTarget::Pdf:
      if (!out.book) throw report::Error(QStringLiteral("print run without a PDF"));
      return out.book->add(run);
  }
  // Reached only by a target outside the three cases, which yields an empty outcome.
  return {};
}

namespace {

// GEN_NOTICE at the top of the page header, so that it stands on every page.
void addGeneratedNotice(report::Layout& layout) {
  // start adds up the heights of the bands passed so far. With a title band of 5000 before the
  // page header, firstBand is first 0, then 5000, and the notice stands at 5080. Without a page
  // header the title's position holds; without both it is 80.
  int start = 0, firstBand = -1;
  for (const report::Item& i : layout.items) {
    if (i.objtype != report::objtype::Band) continue;
    if (i.objcode == report::band::PageHeader) {
      firstBand = start;
      break;
    }
    if (firstBand < 0 && i.objcode == report::band::Title) firstBand = start;
    start += i.height;
  }
  report::Item notice;
  notice.objtype = report::objtype::Field;
  notice.expr = QStringLiteral("GEN_NOTICE");
  notice.vpos = std::max(firstBand, 0) + 80;
  notice.hpos = 3000;
  notice.height = 1900;
  notice.width = 40000;
  notice.fontsize = 11;
  notice.bold = true;
  layout.items.push_back(notice);
}

}  // namespace

// A copy that is not open or has no GENERATED field counts as holding none. The search moves the
// copy's record pointer.
bool holdsGenerated(shell::Runtime& rt) {
  xb::WorkArea* copy = rt.session().area(kCopyArea);
  if (!copy || !copy->fieldPos(QStringLiteral("GENERATED"))) return false;
  for (int r : copy->liveRecnos()) {
    copy->go(r);
    if (copy->get("GENERATED").toBool()) return true;
  }
  return false;
}

void noteGenerated(shell::Runtime& rt) {
  // The text is set to empty too, so that the notice of an earlier print does not stay.
  const QString text = holdsGenerated(rt) ? kGeneratedNotice : QString();
  vars::Registry& g = rt.g();
  if (g.exists(QStringLiteral("GEN_NOTICE")))
    g.set(QStringLiteral("GEN_NOTICE"), text);
  else
    g.declare(QStringLiteral("GEN_NOTICE"), text);
}

report::Layout workingCopy(shell::Runtime& rt, const QString& name, const QString& routine, QString* folder) {
  report::Layout copy = shell::prepareWorkingCopy(rt, name, routine, folder);
  addGeneratedNotice(copy);
  noteGenerated(rt);
  copy.save(QDir(paths::lookup(shell::layoutsFolder(rt), {report::formatFolder(1)})).filePath(QStringLiteral("PRT_DOCU.json")));
  // Cleared after the save, so that nothing cached from the previous working copy is used.
  report::clearResourceCache();
  return copy;
}

int runRows(shell::Runtime& rt, const report::Layout& layout, const QString& folder, const QList<xb::Field>& fields,
            const QList<QList<QVariant>>& rows, const Output& out) {
  // The source refers to rows, and the run points to the layout, the source and the publics, so
  // all of them must live until runTo returns.
  report::CallbackSource source(fields, 1, [&rows](int) { return rows; });
  report::Run run;
  run.layout = &layout;
  run.source = &source;
  run.vars = &rt.g();
  run.baseFolder = folder;
  return runTo(run, out).pages;
}

std::optional<double> publicNumber(shell::Runtime& rt, const char* name) {
  vars::Registry& g = rt.g();
  const QString n = QString::fromUtf8(name);
  const QVariant v = g.exists(n) ? g.get(n) : QVariant();
  // Goes by the type, not the content: a text such as "12.5" gives no number either.
  if (!v.isValid() || v.typeId() == QMetaType::QString) return std::nullopt;
  return v.toDouble();
}

void setChartTexts(shell::Runtime& rt, int kind, std::optional<double> cl, std::optional<double> ucl,
                   std::optional<double> lcl, std::optional<double> rbar) {
  vars::Registry& g = rt.g();
  const int d = valueDecimals(kind);
  // An empty value becomes an empty text, not 0, so a missing limit prints blank.
  auto text = [d](std::optional<double> v) { return v ? num::str(*v, 8, d).trimmed() : QString(); };
  auto numberOf = [&rt](const char* n) { return publicNumber(rt, n); };
  g.declare(QStringLiteral("XG_CL"), text(cl));
  g.declare(QStringLiteral("XG_UCL"), text(ucl));
  g.declare(QStringLiteral("XG_LCL"), text(lcl));
  g.declare(QStringLiteral("XG_RBAR"), text(rbar));
  const auto g1 = numberOf("계수1"), g2 = numberOf("계수2");
  g.declare(QStringLiteral("XG_GESU1"), g1 ? num::str(*g1, 6, 3).trimmed() : QString());
  g.declare(QStringLiteral("XG_GESU2"), g2 ? num::str(*g2, 6, 3).trimmed() : QString());
  const auto cp = numberOf("CP");
  g.declare(QStringLiteral("XG_CP"), cp ? num::str(*cp, 6, 2).trimmed() : QString());
  // CCP is shown only beside a numeric CP; otherwise its text is blanked.
  g.declare(QStringLiteral("XG_CCP"), cp && g.exists("CCP") ? g.text("CCP") : QString());
}

namespace {

// Without the public NUM the run counts as kStrength.
int kindOfRun(shell::Runtime& rt) { return rt.g().exists("NUM") ? int(rt.g().number("NUM")) : kStrength; }

// The statistics a printed page shows, over the work copy's points and ranges.
PageStats copyPageStats(shell::Runtime& rt, Family family, std::vector<double>& means, std::vector<double>& ranges) {
  xb::WorkArea& copy = *rt.session().area(10);
  // Remembers the row so the caller finds the copy where it was; 0 stands for the end of the
  // table, which is not restored.
  const int at = copy.eof() ? 0 : copy.recno();
  // Both lists grow by one per row, so the same index in means and ranges is the same point.
  for (int r : copy.liveRecnos()) {
    copy.go(r);
    means.push_back(copy.get("XXAVE").toDouble());
    ranges.push_back(copy.get("RR").toDouble());
  }
  if (at > 0) copy.go(at);
  vars::Registry& g = rt.g();
  const double gesu1 = g.exists("계수1") ? g.number("계수1") : 0;
  return pageStats(rulesOf(family), kindOfRun(rt), means, ranges, gesu1);
}

}  // namespace

int 그래프인쇄(shell::Runtime& rt, Family family, const report::Layout& layout, const QString& folder,
            const Output& out) {
  vars::Registry& g = rt.g();
  xb::Session& s = rt.session();
  std::vector<double> means, ranges;
  const int kind = kindOfRun(rt);
  // Computed once over all points, so each page carries the same limits.
  const PageStats ps = copyPageStats(rt, family, means, ranges);
  g.set("STD_VAL", ps.std);
  g.set("SUM_VAL", ps.sum);
  g.set("RSUM_VAL", ps.rsum);
  // An empty average leaves the public as it was; the printed texts come from setChartTexts, which
  // blanks them.
  if (ps.avr) g.set("AVR_VAL", *ps.avr);
  if (ps.ravr) g.set("RAVR_VAL", *ps.ravr);
  setChartTexts(rt, kind, ps.avr, ps.ucl, ps.lcl, ps.ravr);

  xb::WorkArea& xTable = *s.area(kXChartArea);
  xb::WorkArea& rTable = *s.area(kRChartArea);
  int pages = 0;
  // 33 points take two passes, as a page holds 31. In each pass the texts are stored before
  // chartBytes reads them, and the publics are declared before the run that prints them.
  for (int p = 1; p <= pageCount(int(means.size())); ++p) {
    storeChartText(xTable, ChartObject::X, xChartText(ps, means, p, kind));
    storeChartText(rTable, ChartObject::R, rChartText(ps, ranges, p, kind));
    g.declare(QStringLiteral("X_CHART"), chartBytes(xTable));
    g.declare(QStringLiteral("R_CHART"), chartBytes(rTable));
    s.select(kRChartArea);
    rTable.goTop();
    // The run gets one row, the chart table's own, since the points are inside the chart objects.
    pages += runRows(rt, layout, folder, rTable.fields(), {rTable.rowAt(rTable.recno()).values}, out);
  }
  s.select(kRChartArea);
  return pages;
}

int prt_xgra(shell::Runtime& rt, Family family, const Output& out) {
  vars::Registry& g = rt.g();
  // A missing his_gra counts as 0 and prints the chart pages.
  const bool histogram = g.exists("his_gra") && int(g.number("his_gra")) != 0;
  QString folder;
  const QString routine = family == Family::Xr ? QStringLiteral("prt_xgra1") : QStringLiteral("prt_xgra");
  const report::Layout layout =
      workingCopy(rt, histogram ? histoLayoutName(family) : graphLayoutName(family), routine, &folder);
  xb::Session& s = rt.session();
  s.select(1);
  if (!histogram) return 그래프인쇄(rt, family, layout, folder, out);
  // Over the document shown, whatever document is stored first.
  xb::WorkArea& doc = *s.area(1);
  if (doc.eof()) return 0;
  // Printed as it is stored in area 15. Unlike the X and R charts it is not refilled here, so its
  // data must be stored beforehand.
  g.declare(QStringLiteral("H_CHART"), chartBytes(*s.area(kHistoArea)));
  // The limits of the chart's own pages, rounded as they print, not the
  // window's unrounded figures.
  std::vector<double> means, ranges;
  const PageStats ps = copyPageStats(rt, family, means, ranges);
  setChartTexts(rt, kindOfRun(rt), ps.avr, ps.ucl, ps.lcl, ps.ravr);
  const int pages = runRows(rt, layout, folder, doc.fields(), {doc.rowAt(doc.recno()).values}, out);
  s.select(1);
  return pages;
}

}  // namespace charts
