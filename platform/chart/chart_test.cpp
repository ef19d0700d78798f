/*
 * Follows a chart from data sheet text to drawn page: small sheets are parsed, wrapped in chart
 * objects, stored and loaded, built into Qt charts, then drawn into a PDF or a widget. The tests
 * inside namespace chart share the sheet constants at the top. The later ones, outside it, get
 * their charts from helper functions and measure the fitted texts and points. Those measurements
 * need a chart that was given its size before fit() runs. The PDF test runs pdftotext and pdftoppm
 * from /usr/bin and leaves a sample under KVQC_BINARY_DIR.
 */
#include "platform/chart/chart.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QXYSeries>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace chart {
namespace {

// The coarse grading sheet: log10 sieve sizes, upper and lower limits, passing.
const QString kGrading = QStringLiteral(
    "\t 1.6\t 1.4\t 1.1\t 0.7\t 0.4\r\n"
    "\t100.0\t100.0\t 60.0\t 10.0\t  5.0\r\n"
    "\t100.0\t 95.0\t 25.0\t  0.0\t  0.0\r\n"
    "\t100.0\t 96.2\t 34.6\t  2.3\t  0.8\r\n");
// An X chart page: row numbers, values, centre line, upper and lower limits.
const QString kControl = QStringLiteral(
    "\t  1\t  2\t  3\t  4\r\n"
    "\t 24.6\t 25.1\t 23.9\t 24.4\r\n"
    "\t 24.5\t 24.5\t 24.5\t 24.5\r\n"
    "\t 26.0\t 26.0\t 26.0\t 26.0\r\n"
    "\t 23.0\t 23.0\t 23.0\t 23.0\r\n");
// Classes on the first row, counts on the second. The third class, 25.0, has the count 11 that the
// histogram test looks up.
const QString kHistogram = QStringLiteral("\t 21.0\t 23.0\t 25.0\t 27.0\r\n\t  2\t  7\t 11\t  3\r\n");
// Both rows carry a name cell here, and the last value is blank, so x = 0.55 has no point and
// three of the four columns count.
const QString kScatter = QStringLiteral("x\t0.40\t0.45\t0.50\t0.55\r\n강도\t38.1\t33.0\t29.2\t\r\n");

TEST(ChartDatasheet, ParseAndWriteGiveBackTheSameText) {
  const QString cases[] = {
      kGrading, kControl, kHistogram, kScatter,
      QStringLiteral("\r\n\r\n\r\n\r\n"),        // a coarse kind without limits: four empty lines
      QStringLiteral("\t1\t2\r\n\t3\t4"),        // no break after the last row
      QStringLiteral("\t1\t\t3\r\n\t\t\t\r\n"),  // empty cells
      QStringLiteral("a\nb\t1\r\n"),             // a lone LF is cell text, not a row break
      QString(),
  };
  // The comparison is on the whole text, so a lost blank, an extra tab or a changed row end fails
  // the case that the trace names.
  for (const QString& t : cases) {
    SCOPED_TRACE(t.toStdString());
    EXPECT_EQ(Datasheet::parse(t).write(), t);
  }
}

// The sheets pad their numbers with blanks, so these checks also prove the trimming: the cell "
// 1.6" must come out as "1.6". Series numbers leave out the x row, so series 2 is the fourth row
// of the sheet.
TEST(ChartDatasheet, CellsSeriesAndValues) {
  const Datasheet g = Datasheet::parse(kGrading);
  EXPECT_EQ(g.xCells(), (QStringList{"1.6", "1.4", "1.1", "0.7", "0.4"}));
  EXPECT_EQ(g.seriesCount(), 3);
  EXPECT_EQ(g.values(2), (QList<double>{100.0, 96.2, 34.6, 2.3, 0.8}));
  EXPECT_EQ(g.seriesName(0), QString());

  const Datasheet s = Datasheet::parse(kScatter);
  EXPECT_EQ(s.seriesName(0), QStringLiteral("강도"));
  const QList<double> v = s.values(0);
  ASSERT_EQ(v.size(), 4);
  EXPECT_EQ(v[2], 29.2);
  EXPECT_TRUE(std::isnan(v[3]));  // a blank cell is no point, not zero
  // Four empty rows are one x row and three series without values. The series are still counted,
  // though each has an empty value list.
  EXPECT_EQ(Datasheet::parse(QStringLiteral("\r\n\r\n\r\n\r\n")).seriesCount(), 3);
  EXPECT_TRUE(Datasheet::parse(QStringLiteral("\r\n\r\n\r\n\r\n")).values(0).isEmpty());
}

// Fields are set away from their defaults before storing, since a field lost on the way would
// otherwise come back as its default and go unnoticed.
TEST(ChartObject, StoredBytesRoundTrip) {
  Chart c;
  c.type = Type::XyLines;
  c.format.title = QStringLiteral("입도분포곡선");
  c.format.xTitle = QStringLiteral("체 크기 (mm)");
  c.format.logX = true;
  c.format.xCellsAreLog10 = true;
  c.format.yMin = 0;
  c.format.yMax = 100;
  c.format.yMajor = 10;
  c.data = kGrading;
  const Chart back = Chart::load(c.store());
  EXPECT_EQ(back.data, kGrading);
  EXPECT_EQ(back.type, c.type);
  EXPECT_EQ(back.format.title, c.format.title);
  EXPECT_EQ(back.format.xTitle, c.format.xTitle);
  EXPECT_TRUE(back.format.logX && back.format.xCellsAreLog10);
  EXPECT_EQ(back.format.yMax, 100);
  EXPECT_EQ(back.format.yMajor, 10);
  // An unset limit must come back as NaN and not as 0, which would be a real limit. NaN differs
  // from itself, so EXPECT_EQ cannot be used for it.
  EXPECT_TRUE(std::isnan(back.format.xMin));
  // Storing a loaded object again gives the same bytes, so loading and saving alone does not alter
  // a record.
  EXPECT_EQ(back.store(), c.store());

  EXPECT_THROW(Chart::load("MSGraph binary"), std::runtime_error);
  // Well-formed text with an unknown chart kind is refused as well, not read as some default kind.
  EXPECT_THROW(Chart::load(R"({"chart":"pie","data":""})"), std::runtime_error);

  // Keys an object does not hold keep the format's defaults.
  const Chart bare = Chart::load(R"({"chart":"scatter","data":"x"})");
  EXPECT_EQ(bare.type, Type::ScatterTrend);
  EXPECT_TRUE(bare.format.joinPoints);
  EXPECT_FALSE(bare.format.logX || bare.format.legend);
  EXPECT_TRUE(std::isnan(bare.format.xMin) && std::isnan(bare.format.yMax));
  EXPECT_EQ(bare.format.xMajor, 0);
  EXPECT_EQ(bare.data, QStringLiteral("x"));
}

// The three full points lie on y = 2x + 1. The fourth has no x, so its y of 100 must be left out;
// counted in, it would spoil the slope. Two points at x = 2, or a single point, define no slope
// and give false.
TEST(ChartObject, LinearTrend) {
  double a = 0, b = 0;
  ASSERT_TRUE(linearTrend({1, 2, 3, qQNaN()}, {3, 5, 7, 100}, &a, &b));
  EXPECT_DOUBLE_EQ(a, 2);
  EXPECT_DOUBLE_EQ(b, 1);
  EXPECT_FALSE(linearTrend({2, 2}, {1, 5}, &a, &b));
  EXPECT_FALSE(linearTrend({1}, {1}, &a, &b));
}

TEST(ChartObject, BuildsTheSeriesOfEachKind) {
  {
    Chart c;
    c.format.logX = true;
    c.format.xCellsAreLog10 = true;
    c.data = kGrading;
    std::unique_ptr<QChart> q(build(c));
    ASSERT_EQ(q->series().size(), 3);
    auto* passing = qobject_cast<QLineSeries*>(q->series()[2]);
    ASSERT_TRUE(passing);
    // The cell 1.6 is a logarithm, and a QLogValueAxis wants the value itself, so build() has to
    // raise it: 10^1.6 is about 39.8.
    EXPECT_NEAR(passing->at(0).x(), std::pow(10.0, 1.6), 1e-9);  // back to sieve sizes on a log axis
    EXPECT_EQ(passing->at(1).y(), 96.2);
    EXPECT_TRUE(qobject_cast<QLogValueAxis*>(q->axes(Qt::Horizontal).value(0)));
  }
  {
    Chart c;
    c.type = Type::ControlChart;
    c.data = kControl;
    std::unique_ptr<QChart> q(build(c));
    ASSERT_EQ(q->series().size(), 4);
    QStringList names;
    for (auto* s : q->series()) names << s->name();
    // The control sheet has empty name cells, so these names come from the position of each row,
    // and the rows must stay in the order values, centre, upper, lower.
    EXPECT_EQ(names, (QStringList{"X", "CL", "UCL", "LCL"}));
    EXPECT_EQ(qobject_cast<QLineSeries*>(q->series()[2])->at(3).y(), 26.0);
  }
  {
    Chart c;
    c.type = Type::Histogram;
    c.data = kHistogram;
    std::unique_ptr<QChart> q(build(c));
    auto* bars = qobject_cast<QBarSeries*>(q->series().value(0));
    ASSERT_TRUE(bars);
    // Bars are looked up by class position, counted from 0.
    EXPECT_EQ(bars->barSets()[0]->at(2), 11);
  }
  {
    Chart c;
    c.type = Type::ScatterTrend;
    c.data = kScatter;
    std::unique_ptr<QChart> q(build(c));
    QLineSeries* trend = nullptr;
    int scatter = 0;
    for (auto* s : q->series()) {
      // The trend is found by its name, not by its class, because joinPoints is on by default and
      // the line joining the points may be a line series too.
      if (s->name() == u"trend") trend = qobject_cast<QLineSeries*>(s);
      if (qobject_cast<QScatterSeries*>(s)) ++scatter;
    }
    EXPECT_EQ(scatter, 1);
    ASSERT_TRUE(trend);
    // Least squares through (0.40, 38.1), (0.45, 33.0), (0.50, 29.2): slope -89.
    const double slope = (trend->at(1).y() - trend->at(0).y()) / (trend->at(1).x() - trend->at(0).x());
    // The means are 0.45 and 33.43; the products of the deviations sum to -0.445 and the squared x
    // deviations to 0.005, giving -89. A blank fourth cell read as 0 would change this slope.
    EXPECT_NEAR(slope, -89.0, 1e-6);
  }
}

// Pixels that are not paper white in a part of the page image.
int inked(const QImage& img, const QRect& r) {
  // The bounds are inclusive because QRect::bottom() and right() name the last row and column
  // inside the rectangle. The rectangle must lie within the image. Grey 230 of 255 is the cut, so
  // faint tints close to white do not count as ink.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(img.pixel(x, y)) < 230) ++n;
  return n;
}

TEST(ChartObject, RendersIntoAPdfPage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("charts.pdf"));
  const struct {
    Type type;
    const QString* data;
    const char* title;
  } kinds[] = {{Type::XyLines, &kGrading, "입도곡선"},
               {Type::ControlChart, &kControl, "X관리도"},
               {Type::Histogram, &kHistogram, "히스토그램"},
               {Type::ScatterTrend, &kScatter, "회귀분석"}};
  {
    // The inner block matters: at its end the painter is destroyed first and then the writer,
    // which completes the PDF before the copy and the tools below read it.
    QPdfWriter w(pdf);
    w.setResolution(300);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    const double cw = w.width() / 2.0, ch = w.height() / 2.0;
    // Chart i goes to column i % 2 and row i / 2, so chart 3 lands at the bottom right. Each is
    // inset by 5 percent of its quarter on every side, which keeps neighbours from inking each
    // other's area.
    for (int i = 0; i < 4; ++i) {
      Chart c;
      c.type = kinds[i].type;
      c.data = *kinds[i].data;
      c.format.title = QString::fromUtf8(kinds[i].title);
      c.format.logX = c.type == Type::XyLines;
      c.format.xCellsAreLog10 = c.type == Type::XyLines;
      paint(c, p, QRectF((i % 2) * cw + cw * 0.05, (i / 2) * ch + ch * 0.05, cw * 0.9, ch * 0.9));
    }
  }
  // QFile::copy() does not overwrite, so a sample from an earlier run has to be removed first.
  QFile::remove(QStringLiteral(KVQC_BINARY_DIR "/chart_sample.pdf"));
  QFile::copy(pdf, QStringLiteral(KVQC_BINARY_DIR "/chart_sample.pdf"));  // to look at

  QProcess text;
  // The "-" sends the extracted text to standard output. Finding the Korean titles there shows
  // that they were written as real text, not just as shapes.
  text.start(QStringLiteral("/usr/bin/pdftotext"), {pdf, QStringLiteral("-")});
  // waitForFinished() is also false when the program could not be started, so a machine without
  // the tool fails here.
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  for (const auto& k : kinds) EXPECT_TRUE(out.contains(QString::fromUtf8(k.title))) << out.toStdString();

  QProcess ppm;
  // With -singlefile the output is named page.png without a page number, the name opened below. At
  // 40 dpi an A4 page is about 331 by 468 pixels, so a quarter is roughly 165 by 234.
  ppm.start(QStringLiteral("/usr/bin/pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                                 QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
  ASSERT_TRUE(ppm.waitForFinished(30000));
  const QImage img(dir.filePath(QStringLiteral("page.png")));
  ASSERT_FALSE(img.isNull());
  const int w = img.width() / 2, h = img.height() / 2;
  // The top quarter of each cell is skipped, since that is where the title stands; a chart that
  // drew its title and nothing else would fail.
  for (int i = 0; i < 4; ++i) {
    // Axes, lines and bars ink each quarter well beyond its title.
    EXPECT_GT(inked(img, QRect((i % 2) * w, (i / 2) * h + h / 4, w - 1, h * 3 / 4 - 1)), 400) << i;
  }
}

TEST(ChartObject, ShowsOnScreen) {
  Chart c;
  c.type = Type::ControlChart;
  c.data = kControl;
  // Without a parent the view belongs to the caller, here the unique_ptr.
  std::unique_ptr<QWidget> view(makeView(c));
  auto* cv = qobject_cast<QChartView*>(view.get());
  ASSERT_TRUE(cv);
  EXPECT_EQ(cv->chart()->series().size(), 4);
  view->resize(400, 300);
  // grab() renders the widget into a pixmap, so the view need not be shown, but it must have its
  // size first.
  const QImage shot = view->grab().toImage();
  EXPECT_GT(inked(shot, shot.rect().adjusted(0, 0, -1, -1)), 1000);
}

TEST(ChartObject, MinorUnitsGridAndFirstPointLabel) {
  Chart c;
  c.type = Type::ScatterTrend;
  c.data = QStringLiteral(
      "\t45.00\t50.00\t55.00\t 50.0\t 50.0\t 50.0\t 40.0\r\n"
      "\t 35.0\t 30.0\t 25.0\t     \t     \t     \t     \r\n"
      "\t     \t     \t     \t30.0\t20.0\t30.0\t30.0\r\n");
  // A major step of 2 with a minor step of 1 leaves 2 / 1 - 1 = 1 minor tick between two major
  // ones, the count expected below.
  c.format.xMin = 40, c.format.xMax = 60, c.format.xMajor = 2, c.format.xMinor = 1;
  c.format.yMin = 20, c.format.yMax = 45, c.format.yMajor = 2, c.format.yMinor = 1;
  c.format.labelSeries = 1;
  // The chart is built from the loaded copy, so a setting dropped by store() or load() would show
  // up in the axis and label checks too.
  const Chart back = Chart::load(c.store());
  EXPECT_EQ(back.format.xMinor, 1);
  EXPECT_EQ(back.format.labelSeries, 1);
  EXPECT_TRUE(back.format.majorGrid);
  std::unique_ptr<QChart> q(build(back));
  auto* x = qobject_cast<QValueAxis*>(q->axes(Qt::Horizontal).value(0));
  ASSERT_TRUE(x);
  EXPECT_EQ(x->minorTickCount(), 1);
  EXPECT_TRUE(x->isGridLineVisible());
  QScatterSeries* label = nullptr;
  for (auto* s : q->series())
    if (s->name() == u"label") label = qobject_cast<QScatterSeries*>(s);
  ASSERT_TRUE(label);
  ASSERT_EQ(label->count(), 1);
  // Series 1 is blank in its first three columns. Its first point is therefore the fourth column,
  // x 50.0 and y 30.0, and the label must skip the blanks to find it.
  EXPECT_EQ(label->at(0), QPointF(50, 30));  // the target point
  EXPECT_TRUE(label->pointLabelsVisible());
  // objects without the new settings keep their bytes
  Chart plain;
  // The search is for part of a key, so it covers both xMinor and yMinor.
  EXPECT_FALSE(plain.store().contains("Minor"));
  EXPECT_FALSE(plain.store().contains("labelSeries"));
}

}  // namespace
}  // namespace chart

TEST(ChartObject, TheResultSeriesIsDrawnStrongWhereverTheSheetListsIt) {
  // A grading sheet: upper limit, lower limit, then the result.
  chart::Chart c;
  c.type = chart::Type::XyLines;
  c.format.logX = true;
  c.format.xCellsAreLog10 = true;
  // Counted from 0 without the x row, so 2 is the third row of values.
  c.format.mainSeries = 2;
  c.data = QStringLiteral("\t 1.6\t 1.1\t 0.7\r\n\t100.0\t 60.0\t 10.0\r\n\t100.0\t 25.0\t  0.0\r\n\t100.0\t 34.6\t  2.3\r\n");
  // The variable hides the namespace's name, yet chart::build still resolves: a name before :: is
  // looked up among namespaces and types, not variables.
  std::unique_ptr<QChart> chart(chart::build(c));
  const auto series = chart->series();
  ASSERT_EQ(series.size(), 3);
  // The cast is unchecked and relies on XyLines building a QLineSeries for each row, in sheet
  // order.
  auto pen = [&](int i) { return static_cast<QLineSeries*>(series[i])->pen(); };
  EXPECT_EQ(pen(2).color(), QColor(Qt::black));
  EXPECT_GT(pen(2).widthF(), pen(0).widthF());
  EXPECT_NE(pen(0).color(), QColor(Qt::black));
  // The two limits must also differ from each other, so that upper and lower can be told apart.
  EXPECT_NE(pen(1).color(), pen(0).color());
  // The choice is part of the stored object.
  EXPECT_EQ(chart::Chart::load(c.store()).format.mainSeries, 2);
}

TEST(ChartObject, LogAxisLabelledAtTheGivenSizes) {
  chart::Chart c;
  c.type = chart::Type::XyLines;
  c.format.logX = true;
  c.format.xCellsAreLog10 = true;
  // Limits and ticks are given as sizes even though the cells hold logarithms; build() has to
  // convert them to log10 for this axis.
  c.format.xMin = 1;
  c.format.xMax = 100;
  c.format.xTicks = {2.5, 5, 13, 25, 40};
  c.data = QStringLiteral("\t 1.6\t 1.4\t 1.1\r\n\t100.0\t 96.2\t 34.6\r\n");
  std::unique_ptr<QChart> chart(chart::build(c));
  auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->categoriesLabels(), (QStringList{"2.5", "5", "13", "25", "40"}));
  EXPECT_DOUBLE_EQ(axis->min(), 0.0);  // log10(1)
  EXPECT_DOUBLE_EQ(axis->max(), 2.0);
  // The points sit at the logarithms of their sizes.
  auto* line = static_cast<QLineSeries*>(chart->series().value(0));
  ASSERT_EQ(line->count(), 3);
  // With given ticks the axis is a linear one over logarithms, so the cell 1.6 is plotted as it
  // stands. On the QLogValueAxis of the earlier test the same cell becomes 39.8.
  EXPECT_NEAR(line->at(0).x(), 1.6, 1e-9);
  EXPECT_EQ(chart::Chart::load(c.store()).format.xTicks, c.format.xTicks);
}

// Charts at the sizes the prints and screens give them, texts fitted.
namespace {

// A grading chart as the aggregate forms install it.
chart::Chart grading(bool coarse) {
  // Both kinds span two decades, 1 to 100 or 0.1 to 10. The x cells are rounded logarithms, so 1.7
  // stands for about 50 and -0.8 for about 0.16. Ticks are listed in ascending order, and the
  // title test relies on the last being the largest.
  chart::Chart c;
  c.type = chart::Type::XyLines;
  c.format.title = coarse ? QStringLiteral("굵은골재 입도곡선") : QStringLiteral("잔골재 입도곡선");
  c.format.xTitle = QStringLiteral("체크기(mm)");
  c.format.yTitle = QStringLiteral("통과율(%)");
  c.format.logX = c.format.xCellsAreLog10 = true;
  c.format.xMin = coarse ? 1 : 0.1;
  c.format.xMax = coarse ? 100 : 10;
  c.format.yMin = 0, c.format.yMax = 100, c.format.yMajor = 20;
  c.format.mainSeries = 2;
  c.format.xTicks = coarse ? QList<double>{1.25, 2.5, 5, 10, 13, 20, 25, 40, 50}
                           : QList<double>{0.15, 0.3, 0.6, 1.25, 2.5, 5, 10};
  c.data = coarse ? QStringLiteral("\t 1.7\t 1.6\t 1.4\t 1.3\t 1.1\t 1.0\t 0.7\t 0.4\t 0.1\r\n"
                                   "\t100\t100\t100\t90\t60\t40\t10\t5\t0\r\n"
                                   "\t100\t100\t95\t60\t25\t10\t0\t0\t0\r\n"
                                   "\t100\t100\t98\t70\t56\t30\t7\t2\t0\r\n")
                  : QStringLiteral("\t 1.0\t 0.7\t 0.4\t 0.1\t-0.2\t-0.5\t-0.8\r\n"
                                   "\t100\t100\t100\t85\t60\t30\t10\r\n"
                                   "\t100\t95\t80\t50\t25\t10\t2\r\n"
                                   "\t100\t97\t85\t63\t33\t13\t4\r\n");
  return c;
}

// The trial strengths against C/W, as the series' basis report prints them.
chart::Chart trial() {
  // Type and axis limits keep their defaults, so this is a line chart whose ranges come from the
  // data, as the test of points inside the plot needs.
  chart::Chart c;
  c.format.title = QStringLiteral("20mm 시험배합 강도");
  c.format.xTitle = QStringLiteral("C/W");
  c.format.yTitle = QStringLiteral("28일강도(MPa)");
  c.data = QStringLiteral("\t1.50\t1.80\t2.20\t2.80\r\n\t13.0\t19.0\t24.0\t31.0\r\n");
  return c;
}

// W/C against strength of the production analysis, points only.
chart::Chart analysis() {
  chart::Chart c;
  c.type = chart::Type::ScatterTrend;
  c.format.title = QStringLiteral("시멘트-물비와 28일 압축강도");
  c.format.xTitle = QStringLiteral("C/W");
  c.format.yTitle = QStringLiteral("28일 강도(MPa)");
  // Without joining lines the chart is left with its points and the trend line.
  c.format.joinPoints = false;
  c.data = QStringLiteral("\t1.50\t1.67\t1.43\t2.00\r\n\t24.0\t27.0\t30.0\t33.0\r\n");
  return c;
}

chart::Chart control() {
  chart::Chart c;
  c.type = chart::Type::ControlChart;
  c.data = chart::kControl;
  return c;
}

// Lays a chart out in a scene at a fixed size so that its texts and points can be measured. The
// scene takes ownership of the chart in addItem() and deletes it with itself, so the raw pointer
// is valid as long as this object lives. The geometry is set before fit(), which works from the
// size the chart has. Text rectangles are in scene coordinates, which take in any rotation of an
// item, and the chart sits at the origin, so they compare directly with its size.
struct Laid {
  QGraphicsScene scene;
  QChart* chart;
  Laid(const chart::Chart& c, QSizeF size) : chart(chart::build(c)) {
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart::fit(chart);
  }
  // What the chart writes, the blank places of thinned labels left out.
  QList<QPair<QString, QRectF>> texts() const {
    QList<QPair<QString, QRectF>> out;
    for (QGraphicsItem* it : scene.items())
      if (auto* t = dynamic_cast<QGraphicsTextItem*>(it); t && t->isVisible() && !t->toPlainText().trimmed().isEmpty())
        out.append({t->toPlainText(), t->sceneBoundingRect()});
    return out;
  }
};

// Removes all white space, so a title broken over several lines still compares equal to the title
// as given.
QString squeezed(QString s) {
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s;
}

}  // namespace

// Narrow boxes force the fitting to shrink or thin texts, while the 320 wide case has room for all
// seven fine sizes. Every chart in the table sets all three titles; an empty one would fail, since
// texts() drops blank texts.
TEST(ChartFit, TitlesWholeAndNoTextOverAnother) {
  const struct {
    const char* name;
    chart::Chart chart;
    QSizeF size;
    int allLabels;  // the sized ticks that must all show; 0: they may be thinned
  } cases[] = {
      {"fine grading, one of three across a page", grading(false), {166, 240}, 0},
      {"coarse grading, one of three across a page", grading(true), {166, 240}, 0},
      {"fine grading with room", grading(false), {320, 240}, 7},
      {"trial chart of the basis report", trial(), {180, 144}, 0},
      {"analysis chart on its screen box", analysis(), {260, 200}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid(c.chart, c.size);
    const auto texts = laid.texts();
    ASSERT_FALSE(texts.isEmpty());
    QStringList shown;
    for (const auto& [text, at] : texts) {
      shown << squeezed(text);
      // Qt Charts shortens a text that does not fit with an ellipsis, so its presence means that
      // fit() left a title or label too large.
      EXPECT_FALSE(text.contains(u'…') || text.contains(QStringLiteral("..."))) << text.toStdString();
      EXPECT_TRUE(QRectF(QPointF(0, 0), c.size).contains(at)) << text.toStdString();
    }
    for (const QString& title : {c.chart.format.title, c.chart.format.xTitle, c.chart.format.yTitle})
      EXPECT_TRUE(shown.contains(squeezed(title))) << title.toStdString() << " in " << shown.join(u'|').toStdString();
    // Starting j at i + 1 compares each pair once and no text with itself. Rectangles that merely
    // share an edge do not intersect.
    for (int i = 0; i < texts.size(); ++i)
      for (int j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
            << texts[i].first.toStdString() << " over " << texts[j].first.toStdString();
    for (QAbstractAxis* a : laid.chart->axes()) {
      // Six points is the floor fit() may shrink to. A font sized in pixels reports -1 here and
      // would fail.
      EXPECT_GE(a->titleFont().pointSizeF(), 6);
      EXPECT_GE(a->labelsFont().pointSizeF(), 6);
    }
    // The sized ticks: the largest always, all of them where there is room.
    if (!c.chart.format.xTicks.isEmpty()) {
      int sizes = 0;
      // The 'g' format with four digits writes 1.25 as "1.25" and 40 as "40", the form the tick
      // labels take. At least three must remain even where thinning is allowed.
      for (double t : c.chart.format.xTicks) sizes += shown.contains(QString::number(t, 'g', 4));
      EXPECT_TRUE(shown.contains(QString::number(c.chart.format.xTicks.last(), 'g', 4)));
      EXPECT_GE(sizes, c.allLabels ? c.allLabels : 3);
    }
  }
}

// A view made smaller thins its labels, made larger again shows them all.
TEST(ChartFit, AViewFitsAgainAtEverySize) {
  std::unique_ptr<QWidget> view(chart::makeView(grading(true)));
  auto* cv = qobject_cast<QChartView*>(view.get());
  ASSERT_TRUE(cv);
  auto* axis = qobject_cast<QCategoryAxis*>(cv->chart()->axes(Qt::Horizontal).value(0));
  ASSERT_TRUE(axis);
  // A thinned label stays in the axis as blank text. Category labels must be unique in Qt, so
  // blanks can differ in length, and trimmed() catches them all.
  auto blanks = [&] {
    int n = 0;
    for (const QString& l : axis->categoriesLabels()) n += l.trimmed().isEmpty();
    return n;
  };
  view->resize(220, 300);
  view->show();
  // Show and resize events have to be delivered before the labels are read, since the view fits
  // its chart in response to them.
  QCoreApplication::processEvents();
  EXPECT_GT(blanks(), 0);
  view->resize(900, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(blanks(), 0);
  // Thinning must be reversible: the full texts have to survive the small size and return in their
  // order, not just as nine labels that are not blank.
  EXPECT_EQ(axis->categoriesLabels(), (QStringList{"1.25", "2.5", "5", "10", "13", "20", "25", "40", "50"}));
}

// Ranges taken from the data keep every point inside the plot, clear of its
// frame by more than a point's radius.
TEST(ChartFit, PointsStandInsideThePlotOffItsFrame) {
  const struct {
    const char* name;
    chart::Chart chart;
  } cases[] = {{"analysis points", analysis()}, {"trial strengths", trial()}, {"control chart", control()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Laid laid(c.chart, {300, 220});
    // Each side is moved in by 3.5 pixels, so a point sitting on the frame or touching it fails.
    const QRectF inside = laid.chart->plotArea().adjusted(3.5, 3.5, -3.5, -3.5);
    int points = 0;
    for (QAbstractSeries* s : laid.chart->series()) {
      auto* xy = qobject_cast<QXYSeries*>(s);
      ASSERT_TRUE(xy);
      for (const QPointF& p : xy->points()) {
        // The position depends on the axes of the series, so the series is passed along. The
        // result is in chart coordinates, as plotArea() is. Trend and limit lines are checked as
        // well, not just the measured points.
        const QPointF at = laid.chart->mapToPosition(p, s);
        EXPECT_TRUE(inside.contains(at)) << s->name().toStdString() << " (" << p.x() << ", " << p.y() << ") at "
                                         << at.x() << ", " << at.y();
        ++points;
      }
    }
    // Guards against passing on an empty chart, where the loops above would check nothing; the
    // smallest sheet has four points.
    EXPECT_GT(points, 3);
  }
}
