#include "platform/report/overlap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <algorithm>

namespace report {

namespace {

constexpr double kDpi = 1200;            // device the metrics are taken on
constexpr double kUnitsPerPx = 10000 / kDpi;
constexpr double kSlack = 10;            // layout units two texts' ink may touch by
constexpr double kFieldInset = 100;      // layout units of a field's sides its value never reaches
constexpr double kCaptionPad = 60;       // layout units a caption keeps from its place's sides
constexpr double kClear = 0;            // layout units a rule's stroke keeps clear of a text

struct Ink {
  int item;
  QRectF r;
  QString when;
  int band;
};

struct Rule {
  int item;
  QLineF l;
  QString when;
  int band;
};

QString describe(const Layout& l, int i) {
  const Item& it = l.items[i];
  QString s = it.expr.left(30);
  s.replace(u'\n', u' ');
  return QStringLiteral("#%1 \"%2\" (at %3,%4)").arg(i).arg(s).arg(it.hpos).arg(it.vpos);
}

bool exclusive(const QString& a, const QString& b) { return !a.isEmpty() && !b.isEmpty() && a != b; }

const QImage& metricsDevice() {
  static const QImage device = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    img.setDotsPerMeterX(int(kDpi / 0.0254));
    img.setDotsPerMeterY(int(kDpi / 0.0254));
    return img;
  }();
  return device;
}

QFont fontOf(const Item& it, double pt) {
  QFont f(it.fontface);
  f.setPointSizeF(pt);
  f.setBold(it.bold);
  return f;
}

// The part of the item's rectangle the renderer's ink fills: centred
// vertically (the renderer never clips), a fixed text as wide as it measures.
QRectF inkOf(const Item& it) {
  const QFontMetricsF fm(fontOf(it, it.fontsize), &metricsDevice());
  QString text = it.expr;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A field's value is unknown here: a Hangul syllable and figures stand in.
  const QStringList lines =
      it.objtype == objtype::Text ? text.split(u'\n') : QStringList{QStringLiteral("합0.9")};
  // Lines are centred as a block, each on its own baseline, as Qt draws them.
  const double block = (lines.size() * fm.height() + (lines.size() - 1) * fm.leading()) * kUnitsPerPx;
  const double cy = it.vpos + it.height / 2.0;
  double top = 1e18, bottom = -1e18, left = 1e18, right = -1e18;
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty()) continue;
    const double baseline = cy - block / 2 + (fm.ascent() + i * fm.lineSpacing()) * kUnitsPerPx;
    const QRectF tight = fm.tightBoundingRect(line);
    top = std::min(top, baseline + tight.top() * kUnitsPerPx);
    bottom = std::max(bottom, baseline + tight.bottom() * kUnitsPerPx);
    // A field's rectangle may meet its cell's rules: its value is drawn
    // inside, so only its inner part counts.
    const bool field = it.objtype != objtype::Text;
    const double w = field ? std::max(0.0, it.width - 2 * kFieldInset) : fm.horizontalAdvance(line) * kUnitsPerPx;
    double x = field ? it.hpos + kFieldInset : it.hpos;
    if (field) {
      left = std::min(left, x);
      right = std::max(right, x + w);
      continue;
    }
    if (it.align == Align::Center) x = it.hpos + (it.width - w) / 2;
    else if (it.align == Align::Right) x = it.hpos + it.width - w;
    left = std::min(left, x);
    right = std::max(right, x + w);
  }
  if (top > bottom) return QRectF();
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

bool prints(const Item& it) {
  if (it.objtype == objtype::Text) return !it.expr.trimmed().isEmpty();
  if (it.objtype == objtype::Field) {
    const QString e = it.expr.trimmed();
    return !e.isEmpty() && e != QStringLiteral("\"\"") && e != QStringLiteral("''");
  }
  return false;
}

}  // namespace

double fittingPointSize(const Item& it) {
  QString text = it.expr;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QStringList lines = text.split(u'\n');
  double pt = it.fontsize;
  for (; pt > 5; pt -= 0.5) {
    const QFontMetricsF fm(fontOf(it, pt), &metricsDevice());
    double w = 0;
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line.trimmed()) * kUnitsPerPx);
    if (w <= it.width - 2 * kCaptionPad) break;
  }
  return std::max(pt, 5.0);
}

QStringList printedOverlaps(const Layout& layout) {
  // Bands as the renderer stacks them; an item belongs to the band whose
  // stretch holds its top.
  struct Band {
    int code, top, height;
  };
  QList<Band> bands;
  int top = 0;
  for (const Item& it : layout.items)
    if (it.objtype == objtype::Band) {
      bands.append({it.objcode, top, std::max(0, it.height)});
      top += std::max(0, it.height);
    }
  auto bandOf = [&](const Item& it) {
    int b = -1;
    for (int i = 0; i < bands.size(); ++i)
      if (it.vpos >= bands[i].top && it.vpos < bands[i].top + bands[i].height) b = i;
    if (b < 0 && !bands.isEmpty() && it.vpos >= bands.last().top + bands.last().height) b = int(bands.size()) - 1;
    return b;
  };

  QList<Ink> inks;
  QList<Rule> rules;
  for (int i = 0; i < layout.items.size(); ++i) {
    const Item& it = layout.items[i];
    const int b = bandOf(it);
    if (prints(it)) {
      if (inkOf(it).isNull()) continue;
      inks.append({i, inkOf(it), it.printWhen, b});
    } else if (it.objtype == objtype::Line && it.penstyle != 0) {
      rules.append({i, QLineF(it.hpos, it.vpos, it.hpos + it.width, it.vpos + it.height), it.printWhen, b});
    } else if (it.objtype == objtype::Box && it.penstyle != 0) {
      const QRectF r(it.hpos, it.vpos, it.width, it.height);
      for (const QLineF& e : {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                              QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())})
        rules.append({i, e, it.printWhen, b});
    }
  }

  QStringList faults;
  for (int a = 0; a < inks.size(); ++a) {
    const Ink& A = inks[a];
    const QRectF in = A.r.adjusted(kSlack, kSlack, -kSlack, -kSlack);
    for (int b = a + 1; b < inks.size(); ++b) {
      const Ink& B = inks[b];
      if (exclusive(A.when, B.when) || A.band != B.band) continue;
      if (in.intersects(B.r.adjusted(kSlack, kSlack, -kSlack, -kSlack)))
        faults << QStringLiteral("%1 overlaps %2").arg(describe(layout, A.item), describe(layout, B.item));
    }
    for (const Rule& R : rules) {
      if (exclusive(A.when, R.when) || A.band != R.band) continue;
      const QLineF& l = R.l;
      const bool horizontal = l.y1() == l.y2(), vertical = l.x1() == l.x2();
      if (!horizontal && !vertical) continue;
      // The stroke as drawn (never thinner than the renderer's hairline),
      // widened by the clearance a reader needs to see the text whole.
      const double half = std::max(layout.items[R.item].penwidth, 60) / 2.0 + kClear;
      const QRectF stroke = horizontal ? QRectF(QPointF(std::min(l.x1(), l.x2()), l.y1() - half),
                                                QPointF(std::max(l.x1(), l.x2()), l.y1() + half))
                                       : QRectF(QPointF(l.x1() - half, std::min(l.y1(), l.y2())),
                                                QPointF(l.x1() + half, std::max(l.y1(), l.y2())));
      if (stroke.intersects(A.r))
        faults << QStringLiteral("%1 is struck through by the rule of #%2 (ink %3..%4 x %5..%6)")
                      .arg(describe(layout, A.item))
                      .arg(R.item)
                      .arg(int(A.r.left()))
                      .arg(int(A.r.right()))
                      .arg(int(A.r.top()))
                      .arg(int(A.r.bottom()));
    }
    // A row's text past its band would print over the next row's.
    if (A.band >= 0 && bands[A.band].code == band::Detail) {
      const Band& d = bands[A.band];
      if (in.top() < d.top || in.bottom() > d.top + d.height)
        faults << QStringLiteral("%1 reaches past its row (%2..%3)").arg(describe(layout, A.item)).arg(d.top).arg(d.top + d.height);
    }
  }
  return faults;
}

}  // namespace report
