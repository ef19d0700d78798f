#include "plant/charts/drawing.h"

#include <algorithm>
#include <cmath>

namespace charts {

Drawing makeDrawing(const Stats& s, const std::vector<double>& points, const std::vector<double>& ranges,
                    double gesu1, int kind, const QRectF& histoArea) {
  using namespace geometry;
  Drawing d;
  auto line = [&d](double x1, double y1, double x2, double y2, const QColor& c) {
    d.lines.push_back({QLineF(x1, y1, x2, y2), c});
  };
  // Frames and centre lines stand whatever the rows are.
  line(left, xTop, right, xTop, colours::frame);
  line(left, xBottom, right, xBottom, colours::frame);
  line(left, rTop, right, rTop, colours::frame);
  line(left, rBottom, right, rBottom, colours::frame);
  line(left, xCentre, right, xCentre, colours::centre);
  line(left, rCentre, right, rCentre, colours::centre);

  const int n = int(std::min({points.size(), ranges.size(), size_t(std::max(s.counted, 0))}));
  const bool xScale = s.max != s.min && s.n > 0;
  // The range of the means fills half the panel, unless the limits reach
  // further: then the limits stand just inside the panel's frame and the means
  // closer in, so no limit line leaves its panel (nor runs across the R panel).
  const double reach = s.ravr ? std::abs(gesu1 * *s.ravr) : 0;
  const double half = xCentre - xTop;
  const double sx = !xScale ? 0 : reach > 0 ? std::min(half / (s.max - s.min), (half - 4) / reach) : half / (s.max - s.min);
  if (xScale && s.ravr) {
    const double off = gesu1 * *s.ravr * sx;
    line(left, xCentre - off, right, xCentre - off, colours::limit);
    line(left, xCentre + off, right, xCentre + off, colours::limit);
  }
  if (n >= 2) {
    const double dx = (right - left) / (n - 1);
    for (int p = 0; p < n; ++p) {
      const double x = left + p * dx;
      line(x, xTop, x, xBottom, colours::frame);
      line(x, rTop, x, rBottom, colours::frame);
    }
    if (xScale) {
      QPolygonF poly;
      for (int p = 0; p < n; ++p) poly << QPointF(left + p * dx, xCentre - (points[size_t(p)] - s.avr) * sx);
      d.xPolyline.push_back(poly);
    }
    if (s.rmax != s.rmin && s.ravr) {
      const double sr = 98 / (2 * (s.rmax - s.rmin));
      QPolygonF poly;
      for (int p = 0; p < n; ++p) poly << QPointF(left + p * dx, rCentre - (ranges[size_t(p)] - *s.ravr) * sr);
      d.rPolyline.push_back(poly);
    }
  }
  if (s.width && s.maxCount > 0 && s.classes > 0) {
    // The labels and bars keep their places from the area's left edge; the
    // rows start where the geometry puts them, or higher in a lower area.
    const double mid = histoArea.left(), count = mid + (countX - midX), barLeft = mid + (histoLeft - midX);
    const double top = std::max(histoArea.top(), std::min(histoTop, histoArea.bottom() - rowHeight * (s.classes + 1)));
    const double step = std::min(histoHeight / s.maxCount, (histoArea.bottom() - rowHeight - top) / s.classes);
    const double room = histoArea.right() - barLeft - 6;  // the outline's pen inside too
    const double unit = s.counted >= 2 ? std::min(histoLength / (s.counted - 1), room / s.maxCount) : 0;
    for (int q = 1; q <= s.classes; ++q) {
      const double y = top + step * q;
      const int c = s.counts[size_t(q - 1)];
      if (c > 0 && s.counted >= 2) d.bars.push_back(QRectF(barLeft, y, unit * c + 5, 10));
      d.labels.push_back({QPointF(count, y), QStringLiteral("(%1)").arg(c), colours::count});
      d.labels.push_back({QPointF(mid, y), midLabel(s, q, kind), colours::mid});
    }
  }
  return d;
}

}  // namespace charts
