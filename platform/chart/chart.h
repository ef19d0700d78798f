#pragma once
// The chart object kept in a row's general field: its data sheet text plus
// the chart's type and format. The program replaces only the data sheet;
// type and format are installed with the table.
//
// Data sheet text: cells separated by TAB, rows ended by CR LF. The first row
// holds the x values, each further row one series over them; the first cell
// of a row is its name (the program's own sheets leave it empty, so every
// row begins with a TAB).
#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QChart;
class QPainter;
class QWidget;

namespace chart {

class Datasheet {
 public:
  // Parsing keeps every cell as written, so write() gives back the same text.
  static Datasheet parse(const QString& text);
  QString write() const;

  QList<QStringList> rows;     // cells of each row, the name cell first
  bool endsWithBreak = false;  // the text's last row was ended by CR LF

  // Cells of the x row after the name cell, trimmed.
  QStringList xCells() const;
  int seriesCount() const { return rows.size() > 1 ? int(rows.size()) - 1 : 0; }
  QString seriesName(int series) const;  // trimmed name cell of series 0..n-1
  // Values of a series by x position; a blank cell is NaN (no point).
  QList<double> values(int series) const;
  QList<double> xValues() const;
};

enum class Type {
  XyLines,       // lines over numeric x; a log x axis when Format::logX
  ControlChart,  // first series the points, the others CL / UCL / LCL lines
  Histogram,     // bars of the first series over the x cells as classes
  ScatterTrend,  // points of every series, linear trend line of the first
};

struct Format {
  QString title;
  QString xTitle;
  QString yTitle;
  bool logX = false;         // log-scaled x axis
  bool xCellsAreLog10 = false;  // x cells hold log10 of the x values (grading sheets)
  bool joinPoints = true;    // ScatterTrend: draw lines between a series' points
  bool legend = false;
  double xMin = qQNaN(), xMax = qQNaN(), yMin = qQNaN(), yMax = qQNaN();  // NaN: from the data
  double xMajor = 0, yMajor = 0;  // tick step; 0: automatic
  double xMinor = 0, yMinor = 0;  // minor tick step inside each major step; 0: none
  bool majorGrid = true;          // gridlines at the major ticks
  // ScatterTrend: the series whose first point carries a data label; -1 none.
  int labelSeries = -1;
  // XyLines: the series that is the result, drawn strong and black; the others
  // (limit curves) are the reference. A grading sheet lists its limits first.
  int mainSeries = 0;
  // Log x axis labelled at these values (the sieve sizes of a grading chart)
  // instead of at whole decades.
  QList<double> xTicks;
};

class Chart {
 public:
  Type type = Type::XyLines;
  Format format;
  QString data;  // the data sheet text, kept byte for byte

  // The bytes stored in the general field, and back. load() throws
  // std::runtime_error for bytes that are not a chart object.
  QByteArray store() const;
  static Chart load(const QByteArray& bytes);

  Datasheet datasheet() const { return Datasheet::parse(data); }
};

// A new Qt chart of the object (the caller owns it).
QChart* build(const Chart& c);
// Fits the chart's texts to the size it has been given: titles set smaller
// (down to 6 points) until they fit their axis, the labels of sized ticks
// smaller or thinned until each stands apart. paint() and the views do it.
void fit(QChart* chart);
// Draws the chart into target on a painter (a printed page or an image).
void paint(const Chart& c, QPainter& painter, const QRectF& target);
// A view for a screen, showing the chart.
QWidget* makeView(const Chart& c, QWidget* parent = nullptr);
// The chart activated for editing: a window over parent with the chart at a
// larger size and its titles to edit, the view following each change. True
// when "확인" takes the edits into c; the data sheet is never changed here.
bool editFormat(Chart& c, QWidget* parent);

// Slope and intercept of the least-squares line through the points that have
// both coordinates; false when fewer than two distinct x values.
bool linearTrend(const QList<double>& x, const QList<double>& y, double* slope, double* intercept);

}  // namespace chart
