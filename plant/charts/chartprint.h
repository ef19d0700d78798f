#pragma once
// The chart prints: the chart tables of work areas 11 to 16, the output of a
// print run (printer, preview, or one PDF that several runs fill in turn),
// the working copy of a layout, the chart page printer 그래프인쇄 and the
// chart and histogram print prt_xgra (X-Rs) / prt_xgra1 (X-R).
#include <QString>
#include <memory>

#include "plant/charts/rows.h"
#include "plant/charts/stats.h"
#include "platform/chart/chart.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "shell/printer.h"

class QPdfWriter;
class QPainter;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
struct Field;
}

namespace charts {

inline constexpr int kRowArea = 7, kPrintArea = 8, kGeneratedArea = 9, kCopyArea = 10, kSourceArea = 17;
inline constexpr int kRaveArea = 11, kGraveArea = 12, kClassArea = 13, kXChartArea = 14, kHistoArea = 15,
                     kRChartArea = 16;

// "GUBSU" of the X-Rs chart, "GUBSU1" of the X-R chart.
QString workTable(Family family, const char* base);
Rules rulesOf(Family family);

// A workstation table of the chart screens, made when missing (and made
// again when an earlier version lacks a field), opened exclusively.
xb::WorkArea& openWorkTable(shell::Runtime& rt, const QString& name, int area, const QString& alias = QString());

// Opens areas 11 to 16 of the chart screens, exclusive, the chart tables with
// one row holding a chart object of their kind; UUL and LLL from GRAVE.
void openChartAreas(shell::Runtime& rt, Family family);

enum class ChartObject { X, R, Histogram };
// The chart object a table is installed with: its type and format.
chart::Chart installedChart(ChartObject which);
// The chart table reduced to its first row, and the text into that row's
// chart object (type and format kept).
void storeChartText(xb::WorkArea& table, ChartObject which, const QString& text);
QByteArray chartBytes(xb::WorkArea& table);

// Several runs into one PDF file, one page after another.
class PdfBook {
 public:
  explicit PdfBook(const QString& file);
  ~PdfBook();
  report::Outcome add(const report::Run& run);
  int pages() const { return pages_; }
  bool finish();

 private:
  QString file_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
};

struct Output {
  shell::PrintTarget target = shell::PrintTarget::Preview;
  PdfBook* book = nullptr;  // the Pdf target
};
Output outputFor(int mode, PdfBook* book);
// While one lives, the dialogs' prints go into its book (the window-less
// runs and the tests).
class IntoBook {
 public:
  explicit IntoBook(PdfBook& book);
  ~IntoBook();
};
report::Outcome runTo(const report::Run& run, const Output& out);

// A fresh working copy PRINT\PRT_DOCU of a layout of format 1, with the blank
// form (빈양식인쇄매수 above 0) and the TOP_MARGIN / HOR_MARGIN shift. The
// installed layout's folder into *folder.
report::Layout workingCopy(shell::Runtime& rt, const QString& name, const QString& routine, QString* folder);

// Whether the row copy of area 10 holds rows the chart workbench generated.
bool holdsGenerated(shell::Runtime& rt);
// GEN_NOTICE, which every chart print shows at the top of each page: the
// notice of generated rows for the row copy as it stands, else blank.
void noteGenerated(shell::Runtime& rt);

// One run of a layout over rows shaped by `fields`; its pages.
int runRows(shell::Runtime& rt, const report::Layout& layout, const QString& folder, const QList<xb::Field>& fields,
            const QList<QList<QVariant>>& rows, const Output& out);
// A public holding a number; empty when it holds a text (a blank statistic).
std::optional<double> publicNumber(shell::Runtime& rt, const char* name);

// The texts the chart layouts print beside their charts.
void setChartTexts(shell::Runtime& rt, int kind, std::optional<double> cl, std::optional<double> ucl,
                   std::optional<double> lcl, std::optional<double> rbar);

// 그래프인쇄: one run of `layout` per page of 31 points over area 10.
// Returns the pages printed.
int 그래프인쇄(shell::Runtime& rt, Family family, const report::Layout& layout, const QString& folder,
            const Output& out);
// prt_xgra / prt_xgra1: the chart pages (his_gra 0) or the histogram over the
// shown document.
int prt_xgra(shell::Runtime& rt, Family family, const Output& out);
QString graphLayoutName(Family family);
QString histoLayoutName(Family family);

}  // namespace charts
