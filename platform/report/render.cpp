/*
 * Turns a layout and its rows into painted pages, on a PDF, a printer or a preview. The entry
 * points set up the device and hand it to paint(), which first compiles the layout's expressions
 * and sorts its items into bands, then asks the source for each document's rows and draws them
 * band by band. Positions stay in 1/10000 inch until an item is drawn and are scaled to the device
 * only there. The current row, page number and variables reach the expressions through one shared
 * context, so it must be set before a band is drawn. Failures are thrown as errors, and the entry
 * points clean up their device or file before passing them on.
 */
#include "platform/report/render.h"

#include <QRegularExpression>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <chrono>
#include <exception>
#include <optional>

#include "platform/chart/chart.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"

namespace report {

// Row sources -------------------------------------------------------------

StoreSource::StoreSource(xb::Store& store, QList<QList<int>> documents)
    : store_(&store), documents_(std::move(documents)) {}

// Each record becomes a document of its own: records 4 and 9 give the documents {4} and {9}. The
// source keeps only the store's address, so the store must outlive it.
StoreSource StoreSource::perRecord(xb::Store& store, const QList<int>& records) {
  QList<QList<int>> docs;
  for (int r : records) docs.append(QList<int>{r});
  return StoreSource(store, docs);
}

// Records are read at this call, not when the source is made. paint() runs the document hook
// first, so changes the hook makes to the store can still reach the print.
QList<QList<QVariant>> StoreSource::rows(int document) {
  QList<QList<QVariant>> out;
  for (int recno : documents_.at(document)) out.append(store_->read(recno).values);
  return out;
}

namespace {

// `take` gets no argument: it looks at the area's current record, so it is called only while the
// walk stands on one. The order of the rows is the order in which the area skips.
QList<QList<QVariant>> visibleRows(xb::WorkArea& area, const std::function<bool()>& take) {
  // The walk moves the caller's area, so its place is noted first. An area that stood at the end
  // has no record to go back to, and the walk leaves it at the end anyway.
  const bool wasEof = area.eof();
  const int was = area.recno();
  QList<QList<QVariant>> out;
  for (area.goTop(); !area.eof(); area.skip()) {
    if (take()) out.append(area.currentRow().values);
  }
  if (!wasEof) area.go(was);
  return out;
}

}  // namespace

// Both sides are trimmed before comparing, so the padding of a fixed-width field does not matter:
// "A1   " matches "A1". Letter case does matter. An unknown field is an error, not an empty
// result.
QList<QList<QVariant>> rowsWhere(xb::WorkArea& area, const QString& field, const QString& value) {
  if (area.fieldPos(field) == 0) throw Error(QStringLiteral("%1: no field %2").arg(area.store().name(), field));
  const QString want = text::alltrim(value);
  return visibleRows(area, [&] { return text::alltrim(area.get(field).toString()) == want; });
}

QList<QList<QVariant>> allRows(xb::WorkArea& area) {
  return visibleRows(area, [] { return true; });
}

// Compiling ---------------------------------------------------------------

struct CompiledItem {
  // Not the same as the position in Impl::items, since bands, environment entries and fields
  // without an expression are left out there.
  int index = 0;  // into the layout's items
  // Set for fields and charts only; the other kinds are drawn straight from the layout's item.
  std::optional<Expr> expr;
  // Empty when the item prints unconditionally.
  std::optional<Expr> when;
  int band = 0;  // index into Impl::bands
};

struct BandInfo {
  int code = 0;
  // The sum of the heights of the bands before it; an item's place within its band is its vpos
  // less this.
  int top = 0;  // on the design surface
  int height = 0;
  std::optional<Expr> group;  // group bands: the expression that starts a new group
  QList<int> members;         // indexes into Impl::items
};

struct Compiled::Impl {
  QList<CompiledItem> items;
  QList<BandInfo> bands;
  QHash<int, QList<int>> bandsByCode;  // indexes into bands, in layout order

  // The bands of a kind; looked up once per row, so kept rather than searched.
  const QList<int>& bandsOf(int code) const {
    // Lets a kind the layout lacks return a reference that stays valid, so callers can loop
    // without a check.
    static const QList<int> none;
    const auto it = bandsByCode.constFind(code);
    return it == bandsByCode.constEnd() ? none : *it;
  }
};

namespace {

const QString kPageNumber = QStringLiteral("_PAGENO");

// The order decides between equal names: a field hides the page number, and both hide a variable.
// A field is resolved to its position, so rows must hold their values in the order of `fields`.
// The lambda holds references to both arguments and must not outlive them.
Resolver resolverFor(const QList<xb::Field>& fields, const vars::Registry& vars) {
  return [&fields, &vars](const QString& name) -> std::optional<NameRef> {
    for (int i = 0; i < fields.size(); ++i)
      if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return NameRef{NameRef::Field, i, name};
    if (name.compare(kPageNumber, Qt::CaseInsensitive) == 0) return NameRef{NameRef::PageNumber, -1, name};
    if (vars.exists(name)) return NameRef{NameRef::Variable, -1, name};
    return std::nullopt;
  };
}

// A field's printed text. A range whose two ends are both empty (two blank
// dates joined by " ~ ") prints nothing rather than its bare sign.
QString printedField(const Value& v, const QString& picture) {
  const QString s = display(v, picture);
  return s.trimmed() == QLatin1String("~") ? QString() : s;
}

// For these kinds `expr` is an expression; a text holds its literal words there and a picture its
// file name.
bool evaluated(int objtype) { return objtype == objtype::Field || objtype == objtype::Chart; }

}  // namespace

namespace {

// Parses every expression the printing reads: group bands' expressions, the
// expressions of fields and charts, and the print-when of every other item.
// Unknown names and syntax errors are collected, not thrown.
void compileInto(Compiled::Impl& impl, const Layout& layout, const Resolver& resolve, QStringList& unknown,
                 QStringList& syntax) {
  // A blank expression is no error and gives nothing. A syntax error is noted and the work goes
  // on, so that one pass reports the faults of the whole layout.
  auto compile = [&](const QString& text) -> std::optional<Expr> {
    if (text.trimmed().isEmpty()) return std::nullopt;
    try {
      return Expr::compile(text, resolve, &unknown);
    } catch (const Error& e) {
      syntax.append(e.message());
      return std::nullopt;
    }
  };

  // Bands come first in a pass of their own, because placing an item needs the extents of all of
  // them. They stack in layout order: heights of 3000 and 1000 give tops of 0 and 3000. A negative
  // height counts as 0.
  int top = 0;
  for (int i = 0; i < layout.items.size(); ++i) {
    const Item& it = layout.items[i];
    if (it.objtype != objtype::Band) continue;
    BandInfo b;
    b.code = it.objcode;
    b.top = top;
    b.height = std::max(0, it.height);
    if (it.objcode == band::GroupHeader || it.objcode == band::GroupFooter) b.group = compile(it.expr);
    top += b.height;
    impl.bands.append(b);
  }
  if (impl.bands.isEmpty()) {
    // A layout without bands prints its items once per row, as one detail band.
    BandInfo b;
    b.code = band::Detail;
    b.height = 0;
    // The band reaches down to the lowest edge of its items: one at 5000 with a height of 2000
    // makes it at least 7000 high.
    for (const Item& it : layout.items) b.height = std::max(b.height, it.vpos + it.height);
    impl.bands.append(b);
  }
  for (int b = 0; b < impl.bands.size(); ++b) impl.bandsByCode[impl.bands[b].code].append(b);

  for (int i = 0; i < layout.items.size(); ++i) {
    const Item& it = layout.items[i];
    if (it.objtype == objtype::Band || it.objtype == objtype::Environment) continue;
    CompiledItem ci;
    ci.index = i;
    if (evaluated(it.objtype)) {
      ci.expr = compile(it.expr);
      if (!ci.expr) continue;  // a field without an expression prints nothing
    }
    ci.when = compile(it.printWhen);
    // An item above the first band falls to the first, one below the last band to the last, so
    // none is lost for its position.
    int band = 0;
    const auto& bands = impl.bands;
    if (it.vpos >= bands.last().top + bands.last().height) band = int(bands.size()) - 1;
    // The lower edge belongs to the next band: with bands 0 to 3000 and 3000 to 4000, an item at
    // 3000 goes to the second. A band of height 0 matches nothing here.
    for (int b = 0; b < bands.size(); ++b)
      if (it.vpos >= bands[b].top && it.vpos < bands[b].top + bands[b].height) band = b;
    ci.band = band;
    // Must precede the append below: the size before it is the index the item is about to get.
    impl.bands[band].members.append(int(impl.items.size()));
    impl.items.append(std::move(ci));
  }
}

}  // namespace

// Either the whole layout compiles or nothing is constructed: syntax errors and unknown names are
// gathered into one message and thrown together.
Compiled::Compiled(const Layout& layout, const QList<xb::Field>& fields, const vars::Registry& vars)
    : layout_(layout), impl_(std::make_unique<Impl>()) {
  QStringList unknown;
  QStringList syntax;
  compileInto(*impl_, layout_, resolverFor(fields, vars), unknown, syntax);
  if (!syntax.isEmpty() || !unknown.isEmpty()) {
    QStringList parts = syntax;
    if (!unknown.isEmpty())
      parts.append(QStringLiteral("layout names unknown fields or variables: %1").arg(unknown.join(QStringLiteral(", "))));
    throw Error(parts.join(QStringLiteral("; ")));
  }
}

// Defined here, where Impl is complete, as the unique_ptr needs the full type to delete it.
Compiled::~Compiled() = default;
Compiled::Compiled(Compiled&&) noexcept = default;

// Uses the same pass as the printing, so both agree on what is unknown. Syntax errors are dropped
// here; only the names are returned.
QStringList unknownNames(const Layout& layout, const QList<xb::Field>& fields, const vars::Registry& vars) {
  Compiled::Impl scratch;
  QStringList unknown;
  QStringList syntax;
  compileInto(scratch, layout, resolverFor(fields, vars), unknown, syntax);
  return unknown;
}

// Painting ----------------------------------------------------------------

namespace {

// Shared by all runs and keyed by the resolved path. A picture changed on disk keeps printing as
// first read until clearResourceCache().
QHash<QString, QImage>& pictureCache() {
  static QHash<QString, QImage> cache;
  return cache;
}

using Clock = std::chrono::steady_clock;

// Lays out and draws documents on a device whose painter has already begun. It keeps references to
// the run, the compiled layout and the outcome, which must all outlive it.
class Painter {
 public:
  Painter(const Run& run, const Compiled& compiled, QPainter& p, QPagedPaintDevice& device, Outcome& out)
      : run_(run), c_(compiled.impl()), layout_(compiled.layout()), p_(p), device_(device), out_(out) {
    // Device pixels per unit: at 1200 dpi this is 0.12, so 5000 units, half an inch, are 600
    // pixels. The two directions may differ in resolution.
    scale_ = device.logicalDpiX() / 10000.0;
    scaleY_ = device.logicalDpiY() / 10000.0;
    paper_ = paperOf(layout_);
    const QList<int>& footers = c_.bandsOf(band::PageFooter);
    // Where the body ends: on Letter, 110000 high, a footer of 5000 leaves it 105000. Without a
    // footer band it runs to the paper's edge.
    footerTop_ = paper_.height - (footers.isEmpty() ? 0 : c_.bands[footers.first()].height);
    // One font per compiled item, rules and boxes included, so that drawAt() can use the same
    // index for both lists.
    for (const CompiledItem& ci : c_.items) {
      const Item& it = layout_.items[ci.index];
      QFont f(it.fontface);
      f.setPointSizeF(it.fontsize);
      f.setBold(it.bold);
      fonts_.append(f);
    }
    ctx_.vars = run.vars;
    ctx_.today = run.today;
  }

  void document(const QList<QList<QVariant>>& rows, const QList<xb::Field>& fields) {
    // A document without rows still prints its title, headers and footers; their expressions then
    // see blank values of the right types.
    blank_.clear();
    for (const xb::Field& f : fields) blank_.append(xb::blankValue(f));
    // Set before startPage(), since page header and title already evaluate expressions; they see
    // the first row.
    ctx_.row = rows.isEmpty() ? &blank_ : &rows.first();
    ctx_.pageNumber = 1;
    startPage();
    drawBands(band::Title);

    QList<QVariant> groupValues;
    const QList<int>& headers = c_.bandsOf(band::GroupHeader);
    const QList<int>& footers = c_.bandsOf(band::GroupFooter);
    for (int r = 0; r < rows.size(); ++r) {
      // Finding out whether the group changes needs the new row in the context, while the footers
      // of the old group need the previous one, so it is kept.
      const QList<QVariant>* prev = ctx_.row;
      ctx_.row = &rows[r];
      // Group footers of the ending group print with its last row.
      if (r > 0 && !headers.isEmpty() && groupChanged(headers, groupValues)) {
        // A change in any group value closes and reopens all groups. For rows of groups A, A, B
        // the order is header A, two details, footer with the second A, header B, detail, footer.
        ctx_.row = prev;
        for (int b : footers) drawBand(b);
        ctx_.row = &rows[r];
        for (int b : headers) drawBand(b);
      } else if (r == 0) {
        // Called only to store the first row's values; its answer is not needed, as the first row
        // always opens the groups.
        groupChanged(headers, groupValues);
        for (int b : headers) drawBand(b);
      }
      drawBands(band::Detail);
    }
    // The last group has no following row to close it, so its footers print here, with the last
    // row still in the context.
    for (int b : footers) drawBand(b);
    drawBands(band::Summary);
    endPage();
  }

 private:
  // Compares the row's group values with the stored ones and stores the new ones, so it may be
  // asked only once per row: a second call would answer no. A header without an expression gives
  // the same empty value each time and never starts a group.
  bool groupChanged(const QList<int>& headers, QList<QVariant>& values) {
    QList<QVariant> now;
    const auto t0 = Clock::now();
    for (int b : headers) now.append(c_.bands[b].group ? c_.bands[b].group->eval(ctx_) : QVariant());
    out_.evalNanos += (Clock::now() - t0).count();
    const bool changed = now != values;
    values = now;
    return changed;
  }

  void startPage() {
    y_ = 0;
    for (int b : c_.bandsOf(band::PageHeader)) {
      drawAt(b, y_);
      y_ += c_.bands[b].height;
    }
    // Marks where the page is still empty; drawBand() needs this to tell a fresh page from a used
    // one.
    bodyTop_ = y_;
  }

  // Footers go to their fixed place and leave `y_` alone.
  void endPage() {
    for (int b : c_.bandsOf(band::PageFooter)) drawAt(b, footerTop_);
    ++out_.pages;
  }

  void drawBands(int code) {
    for (int b : c_.bandsOf(code)) drawBand(b);
  }

  void drawBand(int b) {
    const int h = c_.bands[b].height;
    // A band that ends exactly at the footer still fits: from 104000, one of 1000 stays and one of
    // 2000 moves on when the footer starts at 105000. On a page with nothing below its header no
    // break is made, as a band too tall for any page would only leave a blank one behind.
    if (y_ + h > footerTop_ && y_ > bodyTop_) {
      // The footer is drawn before the number rises, so it shows the number of the page it closes,
      // and the new header shows the next.
      endPage();
      device_.newPage();
      ++ctx_.pageNumber;
      startPage();
    }
    drawAt(b, y_);
    y_ += h;
  }

  double px(double units) const { return units * scale_; }
  double py(double units) const { return units * scaleY_; }

  void drawAt(int b, int pageTop) {
    const BandInfo& band = c_.bands[b];
    for (int m : band.members) {
      const CompiledItem& ci = c_.items[m];
      const Item& it = layout_.items[ci.index];
      const auto t0 = Clock::now();
      // The condition comes first, so the expression of an item that does not print is never
      // evaluated.
      if (ci.when) {
        const Value w = ci.when->eval(ctx_);
        if (w.typeId() != QMetaType::Bool)
          throw Error(QStringLiteral("print-when \"%1\" is not a logical value").arg(it.printWhen));
        if (!w.toBool()) {
          out_.evalNanos += (Clock::now() - t0).count();
          continue;
        }
      }
      Value v;
      if (ci.expr) v = ci.expr->eval(ctx_);
      const auto t1 = Clock::now();
      out_.evalNanos += (t1 - t0).count();

      // The item moves with its band: one designed at 3200 in a band whose top is 3000 lands at
      // 40200 when the band is drawn at 40000.
      const QRectF r(px(it.hpos), py(pageTop + it.vpos - band.top), px(it.width), py(it.height));
      drawItem(it, fonts_[m], r, v);
      out_.renderNanos += (Clock::now() - t1).count();
    }
  }

  QPen pen(const Item& it) const {
    QPen pen(Qt::black);
    // No line is thinner than 60 units, 7.2 pixels at 1200 dpi, whatever width the layout gives.
    pen.setWidthF(std::max(px(it.penwidth), px(60)));
    pen.setStyle(it.penstyle == 2 ? Qt::DashLine : it.penstyle == 3 ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
  }

  // With TextDontClip a text larger than its item runs over the edge and is not cut off.
  static int flags(const Item& it) {
    const int h = it.align == Align::Center ? Qt::AlignHCenter : it.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignVCenter | Qt::TextDontClip;
  }

  // A single line with blanks is drawn word by word at the places the whole
  // line would give them: the Nanum fonts share their blank's glyph with
  // control characters, so PDF readers would read drawn blanks back as U+0001.
  void drawText(const Item& it, const QFont& font, const QRectF& r, QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // memo texts
    if (!s.contains(u' ') || s.contains(u'\n')) {
      p_.drawText(r, flags(it), s);
      return;
    }
    // Measured for the painter's device, since widths at screen resolution would not match its
    // pixels.
    const QFontMetricsF fm(font, p_.device());
    const double total = fm.horizontalAdvance(s);
    // The start is that of the whole line, blanks included, so the words keep the alignment the
    // line would have had.
    const double x0 = it.align == Align::Center ? r.center().x() - total / 2
                      : it.align == Align::Right ? r.right() - total
                                                 : r.left();
    // Centres the line's height in the item and goes down to the baseline: for an item of 200
    // pixels, a line of 120 and an ascent of 90 it lies 40 + 90 = 130 below the top.
    const double baseline = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
    for (int i = 0; i < s.size();) {
      if (s[i] == u' ') {
        ++i;
        continue;
      }
      int j = i;
      while (j < s.size() && s[j] != u' ') ++j;
      // The offset is the width of all that precedes the word, so leading and repeated blanks
      // still push it to the right.
      p_.drawText(QPointF(x0 + fm.horizontalAdvance(s.left(i)), baseline), s.mid(i, j - i));
      i = j;
    }
  }

  void drawItem(const Item& it, const QFont& font, const QRectF& r, const Value& v) {
    switch (it.objtype) {
      case objtype::Text:
      case objtype::Field: {
        const QString s = it.objtype == objtype::Text ? it.expr : printedField(v, it.picture);
        if (s.isEmpty()) return;
        QFont f = font;
        if (it.objtype == objtype::Field) {
          // Only a field's value is shrunk to its item; a fixed text prints at the size the layout
          // gives it.
          const double pt = valuePointSize(it, s, p_.device(), r.width());
          if (pt != it.fontsize) f.setPointSizeF(pt);
          // Wrapping is the last resort, once the smallest size is reached and the value is still
          // too wide. A number is left on one line even then.
          if (pt <= kSmallestValuePt && valueWraps(it, s, p_.device(), r.width())) {
            p_.setFont(f);
            p_.setPen(Qt::black);
            p_.drawText(r, wrappedFlags(it), s);
            return;
          }
        }
        p_.setFont(f);
        p_.setPen(Qt::black);
        drawText(it, f, r, s);
        return;
      }
      case objtype::Line:
        if (it.penstyle == 0) return;
        p_.setPen(pen(it));
        p_.drawLine(r.topLeft(), r.bottomRight());
        return;
      case objtype::Box:
        p_.setPen(it.penstyle == 0 ? QPen(Qt::NoPen) : pen(it));
        p_.setBrush(it.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(it.fill)));
        p_.drawRect(r);
        // Keeps the box's fill from carrying over into what is painted next.
        p_.setBrush(Qt::NoBrush);
        return;
      case objtype::Picture: {
        const QImage img = picture(it.expr);
        if (!img.isNull()) p_.drawImage(r, img);
        return;
      }
      case objtype::Chart: {
        // A null or blank chart value prints nothing; anything else must load as a chart or the
        // run fails.
        if (v.isNull()) return;
        const QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        if (bytes.trimmed().isEmpty()) return;
        chart::Chart c;
        try {
          c = chart::Chart::load(bytes);
        } catch (const std::exception& e) {
          throw Error(QStringLiteral("chart \"%1\": %2").arg(it.expr, QString::fromUtf8(e.what())));
        }
        // Whatever pen, font or transform the chart sets must not reach the items after it.
        p_.save();
        chart::paint(c, p_, r);
        p_.restore();
        return;
      }
      default: return;
    }
  }

  QImage picture(const QString& name) const {
    // Only a name below the layout's folder (found in any letter case): a
    // layout cannot reach other files.
    const paths::Result joined = paths::join(run_.baseFolder, name);
    if (!joined) throw Error(QStringLiteral("picture \"%1\" is not inside the layout's folder").arg(name));
    const QString path = *joined;
    auto& cache = pictureCache();
    auto found = cache.find(path);
    if (found != cache.end()) return *found;
    QImage img(path);
    // Thrown before the insert, so an unreadable picture is not cached and is tried again the next
    // time.
    if (img.isNull()) throw Error(QStringLiteral("picture \"%1\" cannot be read").arg(path));
    cache.insert(path, img);
    return img;
  }

  const Run& run_;
  const Compiled::Impl& c_;
  const Layout& layout_;
  QPainter& p_;
  QPagedPaintDevice& device_;
  Outcome& out_;
  double scale_ = 1, scaleY_ = 1;
  Paper paper_;
  // This and the two positions below are in 1/10000 inch from the top of the page, not in pixels.
  int footerTop_ = 0;
  int bodyTop_ = 0;
  int y_ = 0;
  QList<QFont> fonts_;
  // A member because the context points to it while a document without rows is drawn.
  QList<QVariant> blank_;
  Context ctx_;
};

// paperOf() has already swapped the sides for landscape. They are swapped back here, as the
// orientation is set separately: landscape Letter arrives as 110000 by 85000 and leaves as 8.5 by
// 11 inches.
QPageSize pageSizeOf(const Paper& paper) {
  return QPageSize(QSizeF(paper.landscape ? paper.height : paper.width, paper.landscape ? paper.width : paper.height) / 10000.0,
                   QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
}

}  // namespace

namespace {
// A run that printed no document fails rather than handing out an empty page.
const QString kNothing = QStringLiteral("no document to print");
}  // namespace

// Tries the item's own size and then half a point less each time: 10, 9.5, 9. A value with line
// breaks, or an item already at or below the smallest size, keeps its size.
double valuePointSize(const Item& it, const QString& value, const QPaintDevice* device, double widthPx) {
  if (value.contains(u'\n') || value.contains(u'\r') || it.fontsize <= kSmallestValuePt) return it.fontsize;
  QFont f(it.fontface);
  f.setBold(it.bold);
  double pt = it.fontsize;
  for (;; pt -= 0.5) {
    // The smallest size is returned unmeasured, so the value may still be too wide;
    // widerThanItemAtSmallest() tells.
    if (pt <= kSmallestValuePt) return kSmallestValuePt;
    f.setPointSizeF(pt);
    if (QFontMetricsF(f, device).horizontalAdvance(value) <= widthPx) return pt;
  }
}

// Accepts blanks around the figure, a sign, commas and a decimal point: " 1,250.5", "-.5" and
// "12." are numbers. An empty value, "12 kg" and "2024.01.05" are not, so these may wrap.
bool readsAsNumber(const QString& value) {
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d[\\d,]*(\\.\\d*)?|\\.\\d+)\\s*$"));
  return number.match(value).hasMatch();
}

bool valueWraps(const Item& it, const QString& value, const QPaintDevice* device, double widthPx) {
  return !readsAsNumber(value) && widerThanItemAtSmallest(it, value, device, widthPx);
}

// Its exceptions are those of valuePointSize() and must stay the same, or a value that was never
// shrunk could be taken for one that has to wrap.
bool widerThanItemAtSmallest(const Item& it, const QString& value, const QPaintDevice* device, double widthPx) {
  if (value.contains(u'\n') || value.contains(u'\r') || it.fontsize <= kSmallestValuePt) return false;
  QFont f(it.fontface);
  f.setBold(it.bold);
  f.setPointSizeF(kSmallestValuePt);
  return QFontMetricsF(f, device).horizontalAdvance(value) > widthPx;
}

// Breaks at any character, since a long name without blanks would offer no other place.
int wrappedFlags(const Item& it) {
  const int h = it.align == Align::Center ? Qt::AlignHCenter : it.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
  return h | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextWrapAnywhere;
}

// A missing or unreadable setting counts as 0, which means portrait and the default paper. The
// sizes below are upright, so the sides are swapped last.
Paper paperOf(const Layout& layout) {
  Paper p;
  p.landscape = layout.setting(QStringLiteral("ORIENTATION")).value_or(QString()).toInt() == 2;
  // The printer-driver paper numbers layouts carry.
  switch (layout.setting(QStringLiteral("PAPERSIZE")).value_or(QString()).toInt()) {
    case 1: p.width = 85000, p.height = 110000; break;   // Letter
    case 8: p.width = 116929, p.height = 165354; break;  // A3
    case 13: p.width = 71654, p.height = 101181; break;  // B5 (JIS)
    default: break;                                       // A4
  }
  if (p.landscape) std::swap(p.width, p.height);
  return p;
}

Outcome paint(const Run& run, QPainter& painter, QPagedPaintDevice& device) {
  if (!run.layout || !run.source) throw Error(QStringLiteral("print run without layout or rows"));
  const vars::Registry& reg = run.vars ? *run.vars : vars::global();
  // A copy, so that the registry can be filled in without changing the caller's run. The painter
  // state refers to it until the end.
  Run r = run;
  r.vars = &reg;
  // Compiled before the first document is asked for, so a faulty layout fails before the hook has
  // run.
  const Compiled compiled(*run.layout, run.source->fields(), reg);
  Outcome out;
  Painter painterState(r, compiled, painter, device, out);
  bool first = true;
  const int count = run.source->documentCount();
  for (int d = 0; d < count; ++d) {
    // A hook that returns false ends the run, not just this document; what is already painted
    // stays and is counted.
    if (run.beforeDocument && !run.beforeDocument(d)) break;
    const QList<QList<QVariant>> rows = run.source->rows(d);
    // A count below 1 still prints one copy. Copies share the rows read once above, and each
    // starts again at page 1.
    for (int copy = 0; copy < std::max(1, run.copies); ++copy) {
      // The device already stands on its first page, so only later documents and copies ask for a
      // new one.
      if (!first) device.newPage();
      first = false;
      painterState.document(rows, run.source->fields());
    }
    // Counts documents, not copies: three documents in two copies give 3 here, while the pages of
    // both copies are counted.
    ++out.documents;
  }
  return out;
}

Outcome printToPdf(const Run& run, const QString& file) {
  if (!run.layout) throw Error(QStringLiteral("print run without layout"));
  const Paper paper = paperOf(*run.layout);
  Outcome out;
  {
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("kvqc"));
    // No margins, as the layout measures from the edge of the paper.
    writer.setPageLayout(QPageLayout(pageSizeOf(paper), paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&writer)) throw Error(QStringLiteral("%1: cannot write PDF").arg(file));
    try {
      out = paint(run, p, writer);
      if (out.documents == 0) throw Error(kNothing);
    } catch (...) {
      // Painting is ended before the half-written file is removed; the caller gets the original
      // error and no file.
      p.end();
      QFile::remove(file);
      throw;
    }
    if (!p.end()) throw Error(QStringLiteral("%1: cannot write PDF").arg(file));
  }
  // Checked after the block above, when the writer is gone and has finished with the file.
  if (QFileInfo(file).size() == 0) throw Error(QStringLiteral("%1: cannot write PDF").arg(file));
  return out;
}

namespace {

// A failed job on a printer is aborted, so that no half document comes out. A
// preview's pages are only ended: aborting the printer under a preview leaves
// it broken, and the next run on it (a preview, a print) crashes.
Outcome printOn(const Run& run, QPrinter& printer, bool abortOnFailure) {
  if (!run.layout) throw Error(QStringLiteral("print run without layout"));
  const Paper paper = paperOf(*run.layout);
  // Puts the origin at the corner of the paper, not of the printable area, to match the layout's
  // coordinates.
  printer.setFullPage(true);
  // A layout that names no paper prints on whatever paper and orientation the printer is set to.
  if (run.layout->setting(QStringLiteral("PAPERSIZE"))) {
    printer.setPageSize(pageSizeOf(paper));
    printer.setPageOrientation(paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  printer.setCopyCount(1);  // copies are laid out by the run, one document after another
  QPainter p;
  if (!p.begin(&printer)) throw Error(QStringLiteral("printer \"%1\" is not available").arg(printer.printerName()));
  Outcome out;
  try {
    out = paint(run, p, printer);
    if (out.documents == 0) throw Error(kNothing);  // not a blank sheet
  } catch (...) {
    if (abortOnFailure) printer.abort();
    throw;
  }
  if (!p.end()) throw Error(QStringLiteral("printer \"%1\" did not take the print").arg(printer.printerName()));
  return out;
}

}  // namespace

Outcome printTo(const Run& run, QPrinter& printer) { return printOn(run, printer, true); }

// An empty name means the program's shared printer with its page setup. A name that is not found
// is an error and does not fall back to another printer.
Outcome printToPrinter(const Run& run, const QString& printerName) {
  if (printerName.isEmpty()) return printTo(run, programPrinter());
  const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
  if (info.isNull()) throw Error(QStringLiteral("printer \"%1\" not found").arg(printerName));
  QPrinter printer(info, QPrinter::HighResolution);
  return printTo(run, printer);
}

Outcome preview(const Run& run, QWidget* parent) {
  QPrintPreviewDialog dlg(&programPrinter(), parent);
  QString title = run.title;
  if (title.trimmed().isEmpty() && parent) title = parent->window()->windowTitle();
  if (title.trimmed().isEmpty() && QApplication::activeWindow()) title = QApplication::activeWindow()->windowTitle();
  dlg.setWindowTitle(title.trimmed().isEmpty() ? QStringLiteral("미리보기") : title);
  // Whatever the run throws (the document hook commits the form's rows) must
  // not cross the dialog's event loop; it is thrown as it came once the window has closed.
  std::exception_ptr failure;
  Outcome out;
  // The dialog may ask for its pages more than once, and each request repeats the whole run,
  // document hook included. `out` holds the last one; after a failure further requests are
  // ignored.
  QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter* printer) {
    if (failure) return;
    try {
      out = printOn(run, *printer, false);
    } catch (...) {
      failure = std::current_exception();
    }
  });
  dlg.exec();
  if (failure) std::rethrow_exception(failure);
  return out;
}

QStringList printerNames() { return QPrinterInfo::availablePrinterNames(); }
QString defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

// Made at the first call and kept until the process ends, so its destructor never runs after the
// application object is gone. Settings made on it carry over to later previews and prints.
QPrinter& programPrinter() {
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

// The dialog works on the shared printer, so what is chosen here holds for later runs, except
// where a layout names its own paper.
bool pageSetup(QWidget* parent) {
  QPageSetupDialog dlg(&programPrinter(), parent);
  return dlg.exec() == QDialog::Accepted;
}

void clearResourceCache() { pictureCache().clear(); }

}  // namespace report
