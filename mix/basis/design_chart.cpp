/*
 * Turns the strength results of a design document into a chart object and its tab-separated
 * datasheet, both kept in the first row of graphwc. 엑셀 reads the document's tables and builds a
 * fresh chart with its axes. 그래프데이타작성 reads only graphwc, whose fourth row must already hold the
 * target, and replaces the data of the stored chart while its format stays. Both leave graphwc on
 * its first row.
 */
#include "mix/basis/design_chart.h"

#include <algorithm>
#include <vector>

#include "mix/basis/design_db.h"
#include "platform/num/num.h"

namespace basis {

namespace {

const QString TAB(QLatin1Char('\t'));
const QString CRLF = QStringLiteral("\r\n");
const QString kGen1 = QStringLiteral("GEN1");

QString n(double v, int w, int d) { return num::str(v, w, d); }
double mod5(double v) { return num::mod(v, 5); }

// An empty field and one that cannot be loaded both give a default chart, so the caller has no
// failure to handle.
chart::Chart storedChart(xb::WorkArea& g) {
  g.go(1);
  const QByteArray bytes = g.get(kGen1).toByteArray();
  if (bytes.isEmpty()) return {};
  try {
    return chart::Chart::load(bytes);
  } catch (const std::exception&) {
    return {};  // what the field held was no chart: a new one
  }
}

void storeChart(xb::WorkArea& g, const chart::Chart& c) {
  g.go(1);
  g.replace(kGen1, c.store());
}

}  // namespace

chart::Chart 엑셀(DesignDb& db) {
  db.docuno();
  const std::vector<int> rows = db.rows(QStringLiteral("강도시험결과"));
  xb::WorkArea& s = db.table(QStringLiteral("강도시험결과"));
  // A document with fewer than three strength rows keeps 0 for the missing levels.
  double P[3] = {0, 0, 0}, WB[3] = {0, 0, 0};
  for (int i = 0; i < 3 && i < int(rows.size()); ++i) {
    s.go(rows[size_t(i)]);
    const double sum = s.get(QStringLiteral("강도1")).toDouble() + s.get(QStringLiteral("강도2")).toDouble() +
                       s.get(QStringLiteral("강도3")).toDouble();
    P[i] = num::round(sum / 3, 1);
    WB[i] = s.get(QStringLiteral("WB")).toDouble();
  }
  // When the document has no such row, first() leaves the table past its end, and the eof() tests
  // below turn the target into 0.
  db.first(QStringLiteral("배합강도결정"));
  xb::WorkArea& f = db.table(QStringLiteral("배합강도결정"));
  const double T = f.eof() ? 0 : f.get(QStringLiteral("목표강도")).toDouble();
  const double wt = f.eof() ? 0 : f.get(QStringLiteral("최종물비")).toDouble();
  // Takes the rows as rising in W/B and falling in strength: the first level sets the left and
  // upper limits, the third the right and lower ones.
  const double xMin = num::intPart(WB[0]) - 5, xMax = num::intPart(WB[2]) + 5;
  // Down to a multiple of 5: 38.1 becomes 38, less 3 is 35.
  const double top = num::intPart(P[0]) - mod5(num::intPart(P[0]));
  const double bot = num::intPart(P[2]) - mod5(num::intPart(P[2]));
  const QString five(5, QLatin1Char(' '));
  QString d;
  d += TAB + n(WB[0], 5, 2) + TAB + n(WB[1], 5, 2) + TAB + n(WB[2], 5, 2) + TAB + n(wt, 5, 1) + TAB + n(wt, 5, 1) + TAB +
       n(wt, 5, 1) + TAB + n(xMin, 5, 1) + CRLF;
  d += TAB + n(P[0], 5, 1) + TAB + n(P[1], 5, 1) + TAB + n(P[2], 5, 1) + TAB + five + TAB + five + TAB + five + TAB + five +
       CRLF;
  // Drawn against the repeated target ratio above, these points drop to the lower edge, return,
  // and run across to the left edge.
  d += TAB + five + TAB + five + TAB + five + TAB + n(T, 4, 1) + TAB + n(bot - 10, 4, 1) + TAB + n(T, 4, 1) + TAB +
       n(T, 4, 1) + CRLF;
  chart::Chart c;
  c.type = chart::Type::ScatterTrend;
  c.data = d;
  chart::Format& fm = c.format;
  fm.legend = false;
  fm.joinPoints = true;
  fm.xMin = xMin;
  fm.xMax = xMax;
  fm.yMin = bot - 10;
  fm.yMax = top + 10;
  fm.xMajor = fm.yMajor = 2;
  fm.xMinor = fm.yMinor = 1;
  fm.majorGrid = true;
  fm.labelSeries = 1;  // the first point of the target series
  storeChart(db.graph(), c);
  return c;
}

QString 그래프데이타작성(DesignDb& db) {
  xb::WorkArea& g = db.graph();
  g.go(4);
  const double T = g.get(QStringLiteral("RR")).toDouble();
  struct Point {
    double wc, cw, rr;
    bool trial, target, written;
  };
  std::vector<Point> pts;
  for (int rec = 1; rec <= g.reccount(); ++rec) {
    g.go(rec);
    if (g.deleted()) continue;
    Point p{g.get(QStringLiteral("WC")).toDouble(), g.get(QStringLiteral("CW")).toDouble(),
            g.get(QStringLiteral("RR")).toDouble(), g.get(QStringLiteral("GR_CHK")).toDouble() == 1,
            g.get(QString::fromUtf8("목표WC")).toDouble() == 1, false};
    // A row nothing wrote (rows 5 to 10) gives empty cells.
    p.written = p.wc != 0 || p.cw != 0 || p.rr != 0 || p.trial || p.target;
    pts.push_back(p);
  }
  // Rows nobody wrote have W/B 0 and go last; equal ratios keep their record order.
  std::stable_sort(pts.begin(), pts.end(), [](const Point& a, const Point& b) { return a.wc > b.wc; });
  int pos = 0;
  QStringList x, y;
  for (int i = 0; i < int(pts.size()); ++i) {
    const Point& p = pts[size_t(i)];
    // Counted from 1, and 0 if no row is marked as the target.
    if (p.target) pos = i + 1;
    x << (p.written ? n(p.cw, 5, 3) : QString());
    y << (p.trial ? n(p.rr, 5, 1) : QString());
  }
  while (x.size() < 10) x << QString();
  auto yAt = [&y](int i) { return i <= y.size() ? y[i - 1] : QString(); };
  QString d;
  d += TAB;
  for (int i = 0; i < 10; ++i) d += x[i] + TAB;
  d += CRLF;
  d += TAB;
  for (const QString& v : y) d += v + TAB;
  d += TAB + CRLF;
  // One value more than the target's position, so the line reaches from the left edge to the
  // target's column.
  for (int i = 0; i <= pos; ++i) d += n(T, 5, 1) + TAB;
  d += CRLF;
  d += TAB;
  for (int k = 1; k <= 8; ++k) d += (k == 2 || k == 5 || k == 6 ? yAt(k) : QString()) + TAB;
  d += TAB + CRLF;
  for (int k = 1; k <= 7; ++k) {
    // The last step subtracts the whole of T, and rounding could leave it just below 0.
    const double h = std::max(0.0, T - T / 6 * (k - 1));
    d += QString(pos, QLatin1Char('\t')) + n(h, 5, 1) + TAB + CRLF;
  }
  d += n(0, 5, 1) + TAB;
  chart::Chart c = storedChart(g);
  // Only a chart without data gets the scatter type; a stored one keeps its own.
  if (c.data.isEmpty() && c.type == chart::Type::XyLines) c.type = chart::Type::ScatterTrend;
  c.data = d;
  storeChart(g, c);
  return d;
}

}  // namespace basis
