#pragma once
// What the chart statistics window draws on its surface, in pixels, without
// widgets: the X panel (frame, grid, centre and limit lines, the points), the
// R panel (frame, centre line, the ranges, each on its own row's position)
// and the histogram bars with their count and mid-value labels. Anything
// that needs a scale the rows do not give (equal values, fewer than two
// points, no classes) is left out.
#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "plant/charts/stats.h"

namespace charts {

struct DrawnLine {
  QLineF line;
  QColor colour;
};
struct DrawnText {
  QPointF at;
  QString text;
  QColor colour;
};
struct Drawing {
  std::vector<DrawnLine> lines;
  std::vector<QPolygonF> xPolyline, rPolyline;  // one polygon each, empty when not drawn
  std::vector<QRectF> bars;
  std::vector<DrawnText> labels;
};

namespace colours {
inline const QColor frame{255, 255, 255}, centre{255, 0, 0}, limit{128, 255, 255}, xLine{0, 0, 255},
    rLine{0, 64, 0}, bar{0, 255, 255}, count{255, 0, 0}, mid{0, 0, 255};
}

// The window's geometry.
namespace geometry {
inline constexpr double left = 10, right = 890;
inline constexpr double xTop = 10, xBottom = 150, xCentre = 80;
inline constexpr double rTop = 152, rBottom = 250, rCentre = 201;
inline constexpr double histoLeft = 570, histoTop = 325, histoHeight = 400, histoLength = 800;
inline constexpr double countX = 535, midX = 500;
// A row of the histogram: the height of its labels at 8 points.
inline constexpr double rowHeight = 14;
// Where the histogram may draw: right of the row list, left of the boxes and
// buttons, below the R panel. Its mid-value labels stand at the area's left.
inline const QRectF histoArea{midX, 262, right - midX, 628};
}  // namespace geometry

// The statistics of the run, the points and ranges just written, the X chart
// coefficient and the kind (for the mid-value labels). The histogram keeps
// the rows' spacing and the bars' lengths of the geometry where they fit in
// `histoArea`, and is drawn smaller where they do not: every row, label and
// bar stays inside it.
Drawing makeDrawing(const Stats& s, const std::vector<double>& points, const std::vector<double>& ranges,
                    double gesu1, int kind, const QRectF& histoArea = geometry::histoArea);

}  // namespace charts
