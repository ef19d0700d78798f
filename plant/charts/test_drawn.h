#pragma once
// For the chart windows' tests: the boxes of what a window draws on its
// surface, and the places where one lies under a control, leaves its area
// or where the row list cuts a text.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QWidget>
#include <vector>

#include "plant/charts/drawing.h"

namespace charts::testing {

struct Box {
  QString what;
  QRectF at;
  bool histogram = false;  // a bar or a class label
};

// Each text as the surfaces write it: 8 points, its foot 10 below its place.
inline QRectF textBox(const QFont& surface, const DrawnText& t) {
  QFont f = surface;
  f.setPointSize(8);
  const QFontMetricsF m(f);
  return QRectF(t.at.x(), t.at.y() + 10 - m.ascent(), m.horizontalAdvance(t.text), m.height());
}

inline QRectF lineBox(const QLineF& l) { return QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1); }

template <class D>
std::vector<Box> drawnBoxes(const D& d, const QFont& surface) {
  std::vector<Box> out;
  for (const DrawnLine& l : d.lines) out.push_back({QStringLiteral("line"), lineBox(l.line)});
  for (const QRectF& r : d.bars) out.push_back({QStringLiteral("bar"), r.adjusted(-0.5, -0.5, 0.5, 0.5), true});
  for (const DrawnText& t : d.labels)
    out.push_back({QStringLiteral("label \"%1\"").arg(t.text), textBox(surface, t), t.at.y() > 260});
  return out;
}

// The controls over the surface: every shown child of `content` but the surface itself.
inline std::vector<std::pair<QString, QRect>> controls(QWidget* content, const QWidget* surface) {
  std::vector<std::pair<QString, QRect>> out;
  for (QObject* o : content->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w != surface && !w->isWindow() && w->isVisibleTo(content))
      out.push_back({w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                     w->geometry()});
  return out;
}

// Nothing drawn under a control; the histogram inside its area.
inline void expectClear(const std::vector<Box>& drawn, const std::vector<std::pair<QString, QRect>>& over,
                        const QRectF& histogram) {
  for (const Box& b : drawn) {
    for (const auto& [name, at] : over)
      EXPECT_FALSE(QRectF(at).intersects(b.at))
          << b.what.toStdString() << " [" << b.at.x() << "," << b.at.y() << " " << b.at.width() << "x" << b.at.height()
          << "] under " << name.toStdString();
    if (b.histogram) {
      EXPECT_TRUE(histogram.contains(b.at)) << b.what.toStdString() << " [" << b.at.x() << "," << b.at.y() << " "
                                            << b.at.width() << "x" << b.at.height() << "] leaves the histogram's area";
    }
  }
}

// Every heading and cell of the row list whole, and every column in view.
inline void expectWholeColumns(const QTableWidget& grid) {
  const QFontMetrics cells(grid.font()), heads(grid.horizontalHeader()->font());
  int width = 0;
  for (int c = 0; c < grid.columnCount(); ++c) {
    width += grid.columnWidth(c);
    if (const QTableWidgetItem* h = grid.horizontalHeaderItem(c)) {
      EXPECT_LE(heads.horizontalAdvance(h->text()) + 8, grid.columnWidth(c)) << h->text().toStdString();
    }
    for (int r = 0; r < grid.rowCount(); ++r)
      if (const QTableWidgetItem* i = grid.item(r, c)) {
        EXPECT_LE(cells.horizontalAdvance(i->text()) + 6, grid.columnWidth(c))
            << "row " << r << " column " << c << " \"" << i->text().toStdString() << "\"";
      }
  }
  EXPECT_LE(width, grid.viewport()->width()) << "columns beyond the list's edge";
}

}  // namespace charts::testing
