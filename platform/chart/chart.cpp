#include "platform/chart/chart.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QPainter>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/num/num.h"

namespace chart {

// Data sheet ----------------------------------------------------------------

Datasheet Datasheet::parse(const QString& text) {
  Datasheet d;
  QString body = text;
  if (body.endsWith(QStringLiteral("\r\n"))) {
    d.endsWithBreak = true;
    body.chop(2);
  }
  if (body.isEmpty() && !d.endsWithBreak) return d;
  for (const QString& line : body.split(QStringLiteral("\r\n"))) d.rows.append(line.split(u'\t'));
  return d;
}

QString Datasheet::write() const {
  QStringList lines;
  for (const QStringList& r : rows) lines.append(r.join(u'\t'));
  QString out = lines.join(QStringLiteral("\r\n"));
  if (endsWithBreak) out += QStringLiteral("\r\n");
  return out;
}

QStringList Datasheet::xCells() const {
  QStringList out;
  if (rows.isEmpty()) return out;
  for (int i = 1; i < rows[0].size(); ++i) out.append(rows[0][i].trimmed());
  return out;
}

QString Datasheet::seriesName(int series) const {
  const int r = series + 1;
  if (r >= rows.size() || rows[r].isEmpty()) return QString();
  return rows[r][0].trimmed();
}

namespace {
QList<double> numbers(const QStringList& cells, int from) {
  QList<double> out;
  for (int i = from; i < cells.size(); ++i) {
    const QString c = cells[i].trimmed();
    out.append(c.isEmpty() ? qQNaN() : num::val(c));
  }
  return out;
}
}  // namespace

QList<double> Datasheet::values(int series) const {
  const int r = series + 1;
  if (r >= rows.size()) return {};
  return numbers(rows[r], 1);
}

QList<double> Datasheet::xValues() const { return rows.isEmpty() ? QList<double>{} : numbers(rows[0], 1); }

bool linearTrend(const QList<double>& x, const QList<double>& y, double* slope, double* intercept) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i < std::min(x.size(), y.size()); ++i) {
    if (std::isnan(x[i]) || std::isnan(y[i])) continue;
    n += 1;
    sx += x[i];
    sy += y[i];
    sxx += x[i] * x[i];
    sxy += x[i] * y[i];
  }
  const double den = n * sxx - sx * sx;
  if (n < 2 || std::abs(den) < 1e-12 * std::max(1.0, n * sxx)) return false;
  *slope = (n * sxy - sx * sy) / den;
  *intercept = (sy - *slope * sx) / n;
  return true;
}

// Stored form ---------------------------------------------------------------

namespace {

struct TypeName {
  Type type;
  const char* name;
};
constexpr TypeName kTypes[] = {
    {Type::XyLines, "xy"},
    {Type::ControlChart, "control"},
    {Type::Histogram, "histogram"},
    {Type::ScatterTrend, "scatter"},
};

// The format's keys, stored and loaded from the same lists; a limit of NaN
// (from the data) is stored as null.
struct TextKey {
  const char* key;
  QString Format::*member;
};
constexpr TextKey kTextKeys[] = {{"title", &Format::title}, {"xTitle", &Format::xTitle}, {"yTitle", &Format::yTitle}};
struct FlagKey {
  const char* key;
  bool Format::*member;
};
constexpr FlagKey kFlagKeys[] = {{"logX", &Format::logX},
                                 {"xCellsAreLog10", &Format::xCellsAreLog10},
                                 {"joinPoints", &Format::joinPoints},
                                 {"legend", &Format::legend}};
struct NumberKey {
  const char* key;
  double Format::*member;
  bool nanIsNull;
};
constexpr NumberKey kNumberKeys[] = {{"xMin", &Format::xMin, true},     {"xMax", &Format::xMax, true},
                                     {"yMin", &Format::yMin, true},     {"yMax", &Format::yMax, true},
                                     {"xMajor", &Format::xMajor, false}, {"yMajor", &Format::yMajor, false}};

}  // namespace

QByteArray Chart::store() const {
  QJsonObject f;
  for (const TextKey& k : kTextKeys) f.insert(QLatin1String(k.key), format.*k.member);
  for (const FlagKey& k : kFlagKeys) f.insert(QLatin1String(k.key), format.*k.member);
  for (const NumberKey& k : kNumberKeys) {
    const double v = format.*k.member;
    f.insert(QLatin1String(k.key), k.nanIsNull && std::isnan(v) ? QJsonValue() : QJsonValue(v));
  }
  if (format.mainSeries != 0) f.insert(u"mainSeries", format.mainSeries);
  // Written only when set, so older objects keep their bytes.
  if (format.xMinor != 0) f.insert(u"xMinor", format.xMinor);
  if (format.yMinor != 0) f.insert(u"yMinor", format.yMinor);
  if (format.labelSeries >= 0) f.insert(u"labelSeries", format.labelSeries);
  if (!format.majorGrid) f.insert(u"majorGrid", false);
  if (!format.xTicks.isEmpty()) {
    QJsonArray ticks;
    for (double t : format.xTicks) ticks.append(t);
    f.insert(u"xTicks", ticks);
  }
  QJsonObject o;
  for (const TypeName& t : kTypes)
    if (t.type == type) o.insert(u"chart", QLatin1String(t.name));
  o.insert(u"format", f);
  o.insert(u"data", data);
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

Chart Chart::load(const QByteArray& bytes) {
  QJsonParseError pe{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
  if (pe.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value(u"chart").isString())
    throw std::runtime_error("not a chart object");
  const QJsonObject o = doc.object();
  Chart c;
  const QString t = o.value(u"chart").toString();
  const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                 [&](const TypeName& n) { return t == QLatin1String(n.name); });
  if (type == std::end(kTypes)) throw std::runtime_error("unknown chart type " + t.toStdString());
  c.type = type->type;
  const QJsonObject f = o.value(u"format").toObject();
  for (const TextKey& k : kTextKeys) c.format.*k.member = f.value(QLatin1String(k.key)).toString();
  for (const FlagKey& k : kFlagKeys) c.format.*k.member = f.value(QLatin1String(k.key)).toBool(c.format.*k.member);
  for (const NumberKey& k : kNumberKeys) {
    const QJsonValue v = f.value(QLatin1String(k.key));
    c.format.*k.member = v.isDouble() ? v.toDouble() : k.nanIsNull ? qQNaN() : 0.0;
  }
  c.format.mainSeries = f.value(u"mainSeries").toInt(0);
  c.format.xMinor = f.value(u"xMinor").toDouble(0);
  c.format.yMinor = f.value(u"yMinor").toDouble(0);
  c.format.labelSeries = f.value(u"labelSeries").toInt(-1);
  c.format.majorGrid = f.value(u"majorGrid").toBool(true);
  for (const QJsonValue& t : f.value(u"xTicks").toArray()) c.format.xTicks.append(t.toDouble());
  c.data = o.value(u"data").toString();
  return c;
}

// Drawing -------------------------------------------------------------------

namespace {

const QColor kColours[] = {QColor(0, 0, 0), QColor(200, 30, 30), QColor(30, 60, 200), QColor(0, 130, 60), QColor(150, 80, 0)};

constexpr double kTitlePt = 8, kLabelPt = 7, kChartTitlePt = 9;

QFont chartFont(double pt, bool bold = false) {
  QFont f(QStringLiteral("NanumGothic"));
  f.setPointSizeF(pt);
  f.setBold(bold);
  return f;
}

struct Range {
  double lo = qInf(), hi = -qInf();
  void add(double v) {
    if (std::isnan(v) || std::isinf(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool empty() const { return lo > hi; }
};

void applyMinor(QValueAxis* axis, double major, double minor, bool grid) {
  axis->setGridLineVisible(grid);
  if (major > 0 && minor > 0 && minor < major) {
    axis->setMinorTickCount(int(std::lround(major / minor)) - 1);
    axis->setMinorGridLineVisible(false);
  }
}

// Which ends of a range taken from the data stand off the points: a point on
// the plot's frame is half hidden by it. A given limit stays as given.
enum class Pad { None, High, Both };

// A round tick step giving about five steps over span; whole numbers only
// for counts.
double niceStep(double span, bool whole) {
  const double raw = span / 5;
  const double mag = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 10 * mag;
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (raw <= m * mag * (1 + 1e-9)) {
      step = m * mag;
      break;
    }
  if (whole) step = step < 1 ? 1 : step == 2.5 ? 2 : step;
  return step;
}

void applyRange(QValueAxis* axis, const Range& data, double fmin, double fmax, double major, Pad pad = Pad::None,
                bool whole = false) {
  double lo = std::isnan(fmin) ? data.lo : fmin;
  double hi = std::isnan(fmax) ? data.hi : fmax;
  if (data.empty() && (std::isnan(fmin) || std::isnan(fmax))) lo = 0, hi = 1;
  if (lo == hi) lo -= 1, hi += 1;
  const bool padded = !data.empty() && pad != Pad::None && (std::isnan(fmin) || std::isnan(fmax));
  if (padded) {
    const double room = (hi - lo) * 0.05;
    if (pad == Pad::Both && std::isnan(fmin)) lo -= room;
    if (std::isnan(fmax)) hi += room;
  }
  axis->setRange(lo, hi);
  // One end fixed, the other from the data: the ticks still on round values.
  const bool oneEndFixed = std::isnan(fmin) != std::isnan(fmax);
  if (major > 0 || padded || whole || oneEndFixed) {
    // The ticks on round values; a padded end falls between two of them.
    const double step = major > 0 ? major : niceStep(hi - lo, whole);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(padded || major <= 0 ? std::ceil(lo / step - 1e-9) * step : lo);
    axis->setTickInterval(step);
  } else if (std::isnan(fmin) && std::isnan(fmax)) {
    axis->applyNiceNumbers();  // a range from the data gets round ends
  }
}

// Title, fonts and grid of a numeric axis.
template <class Axis>
Axis* styled(Axis* a, const QString& title) {
  a->setTitleText(title);
  a->setTitleFont(chartFont(kTitlePt));
  a->setLabelsFont(chartFont(kLabelPt));
  // Short numbers: the page is the judge of their room, not the layout's guess.
  a->setTruncateLabels(false);
  a->setGridLinePen(QPen(QColor(200, 200, 200), 0.5));
  return a;
}

QValueAxis* valueAxis(const QString& title) {
  auto* a = styled(new QValueAxis, title);
  a->setLabelFormat(QStringLiteral("%g"));
  return a;
}

void attach(QChart* chart, QAbstractSeries* s, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(s);
  s->attachAxis(x);
  s->attachAxis(y);
}

QString nameOr(const Datasheet& d, int s, const QString& fallback) {
  const QString n = d.seriesName(s);
  return n.isEmpty() ? fallback : n;
}

void buildLines(QChart* chart, const Chart& c, const Datasheet& d) {
  QList<double> xs = d.xValues();
  if (c.format.xCellsAreLog10)
    for (double& x : xs) x = std::pow(10.0, x);
  QAbstractAxis* xAxis = nullptr;
  Range xr, yr;
  for (double x : xs) xr.add(x);
  // Labelled sizes: a linear axis over the logarithms, one label per size, and
  // the points placed by their logarithms too.
  const bool ticked = c.format.logX && !c.format.xTicks.isEmpty();
  if (ticked) {
    auto* a = styled(new QCategoryAxis, c.format.xTitle);
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QList<double> ticks = c.format.xTicks;
    std::sort(ticks.begin(), ticks.end());
    double lo = std::isnan(c.format.xMin) ? ticks.first() : c.format.xMin;
    double hi = std::isnan(c.format.xMax) ? ticks.last() : c.format.xMax;
    if (lo <= 0) lo = ticks.first() > 0 ? ticks.first() : 0.1;
    if (hi <= lo) hi = lo * 10;
    a->setStartValue(std::log10(lo));
    for (double t : ticks)
      if (t > 0) a->append(QString::number(t, 'g', 4), std::log10(t));
    a->setRange(std::log10(lo), std::log10(hi));
    for (double& x : xs) x = x > 0 ? std::log10(x) : qQNaN();
    xAxis = a;
  } else if (c.format.logX) {
    auto* a = styled(new QLogValueAxis, c.format.xTitle);
    a->setBase(10);
    a->setLabelFormat(QStringLiteral("%g"));
    a->setMinorTickCount(8);
    double lo = std::isnan(c.format.xMin) ? xr.lo : c.format.xMin;
    double hi = std::isnan(c.format.xMax) ? xr.hi : c.format.xMax;
    if (xr.empty() || lo <= 0) lo = 0.1;
    if (hi <= lo) hi = lo * 10;
    // A range from the data covers whole decades, so the axis has its labels.
    if (std::isnan(c.format.xMin)) lo = std::pow(10.0, std::floor(std::log10(lo) + 1e-9));
    if (std::isnan(c.format.xMax)) hi = std::pow(10.0, std::ceil(std::log10(hi) - 1e-9));
    a->setRange(lo, hi);
    xAxis = a;
  } else {
    auto* a = valueAxis(c.format.xTitle);
    // A control chart's points are numbered: its axis marks whole numbers.
    applyRange(a, xr, c.format.xMin, c.format.xMax, c.format.xMajor, Pad::Both, c.type == Type::ControlChart);
    xAxis = a;
  }
  auto* yAxis = valueAxis(c.format.yTitle);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  const bool control = c.type == Type::ControlChart;
  static const char* const controlNames[] = {"X", "CL", "UCL", "LCL"};
  const int main = (c.format.mainSeries >= 0 && c.format.mainSeries < d.seriesCount()) ? c.format.mainSeries : 0;
  for (int s = 0; s < d.seriesCount(); ++s) {
    const QList<double> ys = d.values(s);
    auto* line = new QLineSeries;
    line->setName(nameOr(d, s, control && s < 4 ? QLatin1String(controlNames[s]) : QStringLiteral("S%1").arg(s + 1)));
    // The result in black, the other series in the further colours, in order.
    const int colour = s == main ? 0 : (s < main ? s + 1 : s);
    QPen pen(kColours[colour % 5], s == main ? 1.6 : 1.0);
    // Limit lines of a control chart, and the limit curves of a grading
    // chart, are the reference; the data series is the solid one.
    if (control && s > 0) pen.setStyle(s == 1 ? Qt::SolidLine : Qt::DashLine);
    line->setPen(pen);
    line->setPointsVisible(s == main || !control);
    for (int i = 0; i < std::min(xs.size(), ys.size()); ++i) {
      if (std::isnan(xs[i]) || std::isnan(ys[i]) || (c.format.logX && !ticked && xs[i] <= 0)) continue;
      line->append(xs[i], ys[i]);
      yr.add(ys[i]);
    }
    attach(chart, line, xAxis, yAxis);
  }
  if (control && !yr.empty()) {
    // Keep the limit lines off the frame of the plot.
    const double pad = std::max((yr.hi - yr.lo) * 0.1, 0.1);
    yr.add(yr.lo - pad);
    yr.add(yr.hi + pad);
  }
  applyRange(yAxis, yr, c.format.yMin, c.format.yMax, c.format.yMajor, control ? Pad::None : Pad::Both);
}

void buildHistogram(QChart* chart, const Chart& c, const Datasheet& d) {
  auto* series = new QBarSeries;
  series->setBarWidth(1.0);
  auto* set = new QBarSet(nameOr(d, 0, QStringLiteral("N")));
  set->setColor(QColor(150, 170, 210));
  set->setBorderColor(Qt::black);
  Range yr;
  yr.add(0);
  for (double v : d.values(0)) {
    set->append(std::isnan(v) ? 0 : v);
    yr.add(v);
  }
  series->append(set);
  chart->addSeries(series);
  auto* xAxis = new QBarCategoryAxis;
  xAxis->append(d.xCells());
  xAxis->setLabelsFont(chartFont(kLabelPt));
  xAxis->setTitleText(c.format.xTitle);
  xAxis->setTitleFont(chartFont(kTitlePt));
  auto* yAxis = valueAxis(c.format.yTitle);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  series->attachAxis(xAxis);
  series->attachAxis(yAxis);
  applyRange(yAxis, yr, c.format.yMin, c.format.yMax, c.format.yMajor, Pad::High, true);  // the range holds 0
}

void buildScatter(QChart* chart, const Chart& c, const Datasheet& d) {
  const QList<double> xs = d.xValues();
  auto* xAxis = valueAxis(c.format.xTitle);
  auto* yAxis = valueAxis(c.format.yTitle);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  Range xr, yr;
  for (double x : xs) xr.add(x);
  for (int s = 0; s < d.seriesCount(); ++s) {
    const QList<double> ys = d.values(s);
    auto* pts = new QScatterSeries;
    pts->setName(nameOr(d, s, QStringLiteral("S%1").arg(s + 1)));
    pts->setMarkerSize(6);
    pts->setColor(kColours[s % 5]);
    pts->setBorderColor(kColours[s % 5]);
    QLineSeries* join = c.format.joinPoints ? new QLineSeries : nullptr;
    for (int i = 0; i < std::min(xs.size(), ys.size()); ++i) {
      if (std::isnan(xs[i]) || std::isnan(ys[i])) continue;
      pts->append(xs[i], ys[i]);
      if (join) join->append(xs[i], ys[i]);
      yr.add(ys[i]);
    }
    if (join) {
      join->setPen(QPen(kColours[s % 5], 0.8));
      attach(chart, join, xAxis, yAxis);
    }
    attach(chart, pts, xAxis, yAxis);
    double slope = 0, icpt = 0;
    if (s == 0 && linearTrend(xs, ys, &slope, &icpt) && !xr.empty()) {
      auto* trend = new QLineSeries;
      trend->setName(QStringLiteral("trend"));
      QPen pen(QColor(200, 30, 30), 1.0);
      pen.setStyle(Qt::DashLine);
      trend->setPen(pen);
      const double lo = std::isnan(c.format.xMin) ? xr.lo : c.format.xMin;
      const double hi = std::isnan(c.format.xMax) ? xr.hi : c.format.xMax;
      trend->append(lo, slope * lo + icpt);
      trend->append(hi, slope * hi + icpt);
      yr.add(slope * lo + icpt);
      yr.add(slope * hi + icpt);
      attach(chart, trend, xAxis, yAxis);
    }
    if (s == c.format.labelSeries && pts->count() > 0) {
      auto* label = new QScatterSeries;
      label->setName(QStringLiteral("label"));
      label->setMarkerSize(6);
      label->setColor(kColours[s % 5]);
      label->append(pts->at(0));
      label->setPointLabelsFormat(QStringLiteral("@yPoint"));
      label->setPointLabelsFont(chartFont(7));
      label->setPointLabelsVisible(true);
      attach(chart, label, xAxis, yAxis);
    }
  }
  applyRange(xAxis, xr, c.format.xMin, c.format.xMax, c.format.xMajor, Pad::Both);
  applyRange(yAxis, yr, c.format.yMin, c.format.yMax, c.format.yMajor, Pad::Both);
  applyMinor(xAxis, c.format.xMajor, c.format.xMinor, c.format.majorGrid);
  applyMinor(yAxis, c.format.yMajor, c.format.yMinor, c.format.majorGrid);
}

}  // namespace

QChart* build(const Chart& c) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setTitle(c.format.title);
  chart->setTitleFont(chartFont(kChartTitlePt, true));
  // The plot's frame closes it where a range stands off its points and
  // ends between two ticks.
  chart->setPlotAreaBackgroundBrush(Qt::NoBrush);
  chart->setPlotAreaBackgroundPen(QPen(QColor(200, 200, 200), 0.5));
  chart->setPlotAreaBackgroundVisible(true);
  chart->legend()->setVisible(c.format.legend);
  chart->legend()->setFont(chartFont(7));
  const Datasheet d = c.datasheet();
  switch (c.type) {
    case Type::XyLines:
    case Type::ControlChart: buildLines(chart, c, d); break;
    case Type::Histogram: buildHistogram(chart, c, d); break;
    case Type::ScatterTrend: buildScatter(chart, c, d); break;
  }
  return chart;
}

// Fitting the texts ------------------------------------------------------------

namespace {

// Below this a printed text is no longer read at a glance: a text that does
// not fit at this size is shortened by the chart, a row of labels thinned.
constexpr double kSmallestPt = 6;

void relayout(QChart* chart) {
  if (QGraphicsLayout* l = chart->layout()) {
    l->invalidate();
    l->activate();
  }
}

double advance(const QFont& f, const QString& text) { return QFontMetricsF(f).horizontalAdvance(text); }

// The room two labels keep between them, so that they read as two.
double labelGap(const QFont& f) { return QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')) * 0.6; }

// Steps a font down by half points while the text is longer than `room`.
QFont shrunk(QFont f, const QString& text, double room) {
  while (f.pointSizeF() > kSmallestPt && advance(f, text) > room) f.setPointSizeF(std::max(kSmallestPt, f.pointSizeF() - 0.5));
  return f;
}

// The title broken at the blank or before the bracket that gives the shorter
// longest line; empty when it has neither.
QStringList twoLines(const QString& title) {
  QStringList best;
  int longest = int(title.size());
  for (int i = 1; i < title.size(); ++i) {
    const bool blank = title[i] == u' ', bracket = title[i] == u'(';
    if (!blank && !bracket) continue;
    const QString first = title.left(i).trimmed(), second = title.mid(blank ? i + 1 : i).trimmed();
    if (first.isEmpty() || second.isEmpty()) continue;
    const int l = int(std::max(first.size(), second.size()));
    if (l < longest) longest = l, best = QStringList{first, second};
  }
  return best;
}

// A category label that shows nothing; labels must differ, so blanks differ in length.
QString blankLabel(int i) { return QString(i + 1, QLatin1Char(' ')); }

// The labels of a category axis on the values: each one its own place, all of
// them standing apart, clear of the other axis' labels left of the plot, at
// the first size from 7 down to 6 points where they can; else thinned at 7
// points, the largest size always kept.
void fitCategories(QChart* chart, QCategoryAxis* a) {
  QStringList labels = a->property("kvqcLabels").toStringList();
  if (labels.isEmpty()) {
    labels = a->categoriesLabels();
    a->setProperty("kvqcLabels", labels);
  }
  // Back to the full set first: a view grown again shows what it hid.
  const QStringList shown = a->categoriesLabels();
  for (int i = 0; i < shown.size() && i < labels.size(); ++i)
    if (shown[i] != labels[i]) a->replaceLabel(shown[i], labels[i]);
  const QRectF plot = chart->plotArea();
  const double span = a->max() - a->min();
  if (labels.isEmpty() || span <= 0 || plot.width() <= 0) return;
  std::vector<double> centre;
  for (const QString& l : labels) centre.push_back(plot.left() + (a->endValue(l) - a->min()) / span * plot.width());
  const double leftmost = plot.left() - 2, rightmost = chart->size().width() - 2;
  auto inside = [&](const QFont& f, int i) {
    const double half = advance(f, labels[i]) / 2;
    return centre[size_t(i)] - half >= leftmost && centre[size_t(i)] + half <= rightmost;
  };
  auto apart = [&](const QFont& f, int i, int j) {
    return std::abs(centre[size_t(j)] - centre[size_t(i)]) - (advance(f, labels[i]) + advance(f, labels[j])) / 2 >=
           labelGap(f);
  };
  const int last = int(labels.size()) - 1;
  QFont f = a->labelsFont();
  for (double pt = kLabelPt; pt >= kSmallestPt; pt -= 0.5) {
    f.setPointSizeF(pt);
    bool all = true;
    for (int i = 0; all && i <= last; ++i) all = inside(f, i) && (i == last || apart(f, i, i + 1));
    if (all) {
      a->setLabelsFont(f);
      return;
    }
  }
  f.setPointSizeF(kLabelPt);
  a->setLabelsFont(f);
  std::vector<bool> keep(labels.size(), false);
  keep[size_t(last)] = true;
  for (int i = 0, before = -1; i < last; ++i)
    if (inside(f, i) && (before < 0 || apart(f, before, i)) && apart(f, i, last)) keep[size_t(i)] = true, before = i;
  for (int i = 0; i <= last; ++i)
    if (!keep[size_t(i)]) a->replaceLabel(labels[i], blankLabel(i));
}

}  // namespace

void fit(QChart* chart) {
  if (!chart || chart->size().isEmpty()) return;
  // From the built sizes, so that a view made larger again gets them back.
  chart->setTitleFont(shrunk(chartFont(kChartTitlePt, true), chart->title(), chart->size().width() - 8));
  for (QAbstractAxis* a : chart->axes()) {
    if (!a->property("kvqcTitle").isValid()) a->setProperty("kvqcTitle", a->titleText());
    a->setTitleText(a->property("kvqcTitle").toString());
    QFont title = a->titleFont();
    title.setPointSizeF(kTitlePt);
    a->setTitleFont(title);
  }
  relayout(chart);
  // A shorter title gives the plot more room, and the other axis' title then
  // more length: two rounds settle it.
  for (int round = 0; round < 2; ++round) {
    for (QAbstractAxis* a : chart->axes()) {
      const QString title = a->property("kvqcTitle").toString();
      if (title.isEmpty()) continue;
      const double length = a->orientation() == Qt::Horizontal ? chart->plotArea().width() : chart->plotArea().height();
      // The chart keeps a few points of the axis' length for the title's padding.
      const double room = length - 8;
      QFont f = a->titleFont();
      f.setPointSizeF(kTitlePt);
      // One line down to 7 points, then two lines, then one line at the smallest size.
      const QFont one = shrunk(f, title, room);
      const QStringList two = twoLines(title);
      if (one.pointSizeF() >= 7 && advance(one, title) <= room) {
        a->setTitleText(title);
        a->setTitleFont(one);
      } else if (!two.isEmpty()) {
        const QString longer = advance(f, two[0]) >= advance(f, two[1]) ? two[0] : two[1];
        a->setTitleText(two[0].toHtmlEscaped() + QStringLiteral("<br>") + two[1].toHtmlEscaped());
        a->setTitleFont(shrunk(f, longer, room));
      } else {
        a->setTitleText(title);
        a->setTitleFont(one);
      }
    }
    relayout(chart);
  }
  for (QAbstractAxis* a : chart->axes(Qt::Horizontal))
    if (auto* cat = qobject_cast<QCategoryAxis*>(a)) fitCategories(chart, cat);
  relayout(chart);
}

void paint(const Chart& c, QPainter& painter, const QRectF& target) {
  if (target.width() <= 0 || target.height() <= 0) return;
  // Lay the chart out in points, so that its fonts keep their printed size,
  // and let the scene scale it onto the device.
  const double perPoint = painter.device() ? painter.device()->logicalDpiX() / 72.0 : 1.0;
  const QSizeF size(target.width() / perPoint, target.height() / perPoint);
  QGraphicsScene scene;
  QChart* chart = build(c);
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), size));
  fit(chart);
  scene.setSceneRect(QRectF(QPointF(0, 0), size));
  scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
}

namespace {

// A view whose chart fits its texts again at every size it is given.
class FittedView : public QChartView {
 public:
  FittedView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QChartView::resizeEvent(e);
    fit(chart());
  }
};

}  // namespace

QWidget* makeView(const Chart& c, QWidget* parent) {
  auto* view = new FittedView(build(c), parent);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

bool editFormat(Chart& c, QWidget* parent) {
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("chartEdit"));
  dlg.setWindowTitle(c.format.title.isEmpty() ? QStringLiteral("차트") : c.format.title);
  dlg.resize(900, 680);
  Chart edited = c;
  auto* layout = new QVBoxLayout(&dlg);
  QWidget* view = makeView(edited, &dlg);
  view->setObjectName(QStringLiteral("chartView"));
  layout->addWidget(view, 1);
  auto* form = new QFormLayout;
  auto box = [&](const char* name, const QString& caption, QString Format::*field) {
    auto* e = new QLineEdit(edited.format.*field, &dlg);
    e->setObjectName(QString::fromLatin1(name));
    form->addRow(caption, e);
    QObject::connect(e, &QLineEdit::textChanged, &dlg, [&, e, field, layout] {
      edited.format.*field = e->text();
      QWidget* old = dlg.findChild<QWidget*>(QStringLiteral("chartView"));
      QWidget* fresh = makeView(edited, &dlg);
      layout->replaceWidget(old, fresh);
      delete old;
      fresh->setObjectName(QStringLiteral("chartView"));
    });
  };
  box("title", QStringLiteral("제    목"), &Format::title);
  box("xTitle", QStringLiteral("X 축 제목"), &Format::xTitle);
  box("yTitle", QStringLiteral("Y 축 제목"), &Format::yTitle);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(&dlg);
  buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
  buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  layout->addWidget(buttons);
  if (dlg.exec() != QDialog::Accepted) return false;
  c.format = edited.format;
  return true;
}

}  // namespace chart
