#include "platform/report/overlap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <exception>

#include "platform/report/expr.h"
#include "platform/report/render.h"

namespace report {

namespace {

constexpr double kDpi = 1200;            // device the metrics are taken on
constexpr double kUnitsPerPx = 10000 / kDpi;
constexpr double kSlack = 10;            // layout units two texts' ink may touch by
constexpr double kFieldInset = 100;      // layout units of a field's sides its value never reaches
constexpr double kCaptionPad = 60;       // layout units a caption keeps from its place's sides
constexpr double kClear = 0;            // layout units a rule's stroke keeps clear of a text
constexpr double kSmallest = kSmallestValuePt;  // points: below, a figure is misread on paper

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

// The ink of a text as the renderer draws it in the item's rectangle:
// centred vertically (it never clips); a single line with blanks word by
// word at the places the whole line gives them, so leading and trailing
// blanks move the ink; other texts as Qt aligns each line of the block.
QRectF inkOfText(const Item& it, QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QFontMetricsF fm(fontOf(it, it.fontsize), &metricsDevice());
  const double cy = it.vpos + it.height / 2.0;
  if (text.contains(u' ') && !text.contains(u'\n')) {
    qsizetype first = 0, last = text.size() - 1;
    while (first < text.size() && text[first] == u' ') ++first;
    while (last >= first && text[last] == u' ') --last;
    if (first > last) return QRectF();
    const double total = fm.horizontalAdvance(text) * kUnitsPerPx;
    const double x0 = it.align == Align::Center  ? it.hpos + (it.width - total) / 2
                      : it.align == Align::Right ? it.hpos + it.width - total
                                                 : it.hpos;
    const double lead = fm.horizontalAdvance(text.left(first)) * kUnitsPerPx;
    const QRectF tight = fm.tightBoundingRect(text.mid(first, last - first + 1));
    const double baseline = cy - fm.height() * kUnitsPerPx / 2 + fm.ascent() * kUnitsPerPx;
    return QRectF(QPointF(x0 + lead + tight.left() * kUnitsPerPx, baseline + tight.top() * kUnitsPerPx),
                  QPointF(x0 + lead + tight.right() * kUnitsPerPx, baseline + tight.bottom() * kUnitsPerPx));
  }
  const QStringList lines = text.split(u'\n');
  // Lines are centred as a block, each on its own baseline, as Qt draws them.
  const double block = (lines.size() * fm.height() + (lines.size() - 1) * fm.leading()) * kUnitsPerPx;
  double top = 1e18, bottom = -1e18, left = 1e18, right = -1e18;
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty()) continue;
    const double baseline = cy - block / 2 + (fm.ascent() + i * fm.lineSpacing()) * kUnitsPerPx;
    const QRectF tight = fm.tightBoundingRect(line);
    const double w = fm.horizontalAdvance(line) * kUnitsPerPx;
    double x = it.hpos;
    if (it.align == Align::Center) x = it.hpos + (it.width - w) / 2;
    else if (it.align == Align::Right) x = it.hpos + it.width - w;
    top = std::min(top, baseline + tight.top() * kUnitsPerPx);
    bottom = std::max(bottom, baseline + tight.bottom() * kUnitsPerPx);
    left = std::min(left, x + tight.left() * kUnitsPerPx);
    right = std::max(right, x + tight.right() * kUnitsPerPx);
  }
  if (top > bottom) return QRectF();
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// A wrapped value: the block of lines Qt lays out in the item's width,
// centred on the item, as tall as its lines (it may reach past the item).
QRectF inkOfWrapped(const Item& it, const QString& text) {
  const QFontMetricsF fm(fontOf(it, it.fontsize), &metricsDevice());
  const QRectF px(it.hpos / kUnitsPerPx, it.vpos / kUnitsPerPx, it.width / kUnitsPerPx, it.height / kUnitsPerPx);
  const QRectF b = fm.boundingRect(px, wrappedFlags(it), text);
  return QRectF(b.left() * kUnitsPerPx, b.top() * kUnitsPerPx, b.width() * kUnitsPerPx, b.height() * kUnitsPerPx);
}

// A value nothing bounds (a public variable, a memo): taken as filling its
// item but for the item's sides, which may meet its cell's rules, at the
// height of a Hangul syllable and figures.
QRectF standIn(const Item& it) {
  const QRectF ink = inkOfText(it, QStringLiteral("합0.9"));
  if (ink.isNull()) return ink;
  return QRectF(QPointF(it.hpos + kFieldInset, ink.top()),
                QPointF(it.hpos + std::max<double>(kFieldInset, it.width - kFieldInset), ink.bottom()));
}

// Every field's widest values, in field order.
QList<QList<Value>> extremesOf(const QList<xb::Field>& fields) {
  QList<QList<Value>> out;
  for (const xb::Field& f : fields) out.append(extremes(f));
  return out;
}

// Where a field's widest values print: the ink of every value its expression
// can yield from the fields' extremes, together; a stand-in for a value
// nothing bounds.
QRectF inkOfField(const Item& it, const QList<xb::Field>& fields, const QList<QList<Value>>& widest) {
  const Resolver resolve = [&fields](const QString& name) -> std::optional<NameRef> {
    for (int i = 0; i < fields.size(); ++i)
      if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return NameRef{NameRef::Field, i, name};
    if (name.compare(QStringLiteral("_PAGENO"), Qt::CaseInsensitive) == 0) return NameRef{NameRef::PageNumber, -1, name};
    return NameRef{NameRef::Variable, -1, name};
  };
  Reach r;
  try {
    r = reach(Expr::compile(it.expr, resolve), widest);
  } catch (const Error&) {
    return standIn(it);
  }
  if (!r.bounded) return standIn(it);
  QRectF ink;
  for (const Value& v : r.values) {
    QString s;
    try {
      s = display(v, it.picture);
    } catch (const std::exception&) {
      return standIn(it);
    }
    // The renderer prints a value too wide for its item smaller, down to 6 pt,
    // and then wraps it within the item's width.
    Item sized = it;
    sized.fontsize = valuePointSize(it, s, &metricsDevice(), it.width / kUnitsPerPx);
    // A number prints on one line; a text field's stand-in of nines may
    // hold words as well, which wrap.
    const double widthPx = it.width / kUnitsPerPx;
    const bool standIn = v.typeId() == QMetaType::QString && !s.contains(u'.');
    const bool wraps = standIn ? widerThanItemAtSmallest(it, s, &metricsDevice(), widthPx)
                               : valueWraps(it, s, &metricsDevice(), widthPx);
    const QRectF one = wraps ? inkOfWrapped(sized, s) : inkOfText(sized, s);
    if (!one.isNull()) ink = ink.isNull() ? one : ink.united(one);
  }
  return ink;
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
  if (it.fontsize <= kSmallest) return it.fontsize;
  QString text = it.expr;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QStringList lines = text.split(u'\n');
  double pt = it.fontsize;
  for (; pt > kSmallest; pt -= 0.5) {
    const QFontMetricsF fm(fontOf(it, pt), &metricsDevice());
    double w = 0;
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line.trimmed()) * kUnitsPerPx);
    if (w <= it.width - 2 * kCaptionPad) break;
  }
  return std::max(pt, kSmallest);
}

QStringList printedOverlaps(const Layout& layout, const QList<xb::Field>& fields) {
  const QList<QList<Value>> widest = extremesOf(fields);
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
      const QRectF ink = it.objtype == objtype::Text ? inkOfText(it, it.expr) : inkOfField(it, fields, widest);
      if (ink.isNull()) continue;
      inks.append({i, ink, it.printWhen, b});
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
  for (const Ink& A : inks)
    if (layout.items[A.item].fontsize < kSmallest)
      faults << QStringLiteral("%1 prints at %2 pt, below %3 pt")
                    .arg(describe(layout, A.item))
                    .arg(layout.items[A.item].fontsize)
                    .arg(kSmallest);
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
