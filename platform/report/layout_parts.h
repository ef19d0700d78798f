#pragma once
// The pieces every certificate layout is built from: ruled and shaded cells,
// headings, the chart box, the test-record header block and a field's figure
// as wide as its field. The families' layout builders share them.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/report/frame.h"
#include "platform/report/layout.h"
#include "platform/xbase/store.h"

namespace layouts {

// A layout and the file it is committed as, relative to resources/
// ("print/STREP.json"). Each family builds its own in its folder's
// layouts_*.cpp; tools/kvqc_make_layouts writes them all.
struct NamedLayout {
  QString file;
  report::Layout layout;
};

inline constexpr int kThin = 70, kRule = 160;
extern const QString kShade;

struct Grid {
  report::Layout& l;
  int left;
  QList<int> widths;
  int x(int col) const {
    int v = left;
    for (int i = 0; i < col; ++i) v += widths[i];
    return v;
  }
  int span(int col, int n) const { return x(col + n) - x(col); }
  int width() const { return x(int(widths.size())) - left; }
};

// One ruled cell, shaded for captions.
void cell(report::Layout& l, int top, int x, int w, int h, bool shade);
// A bold heading line; returns the top of what follows.
int heading(report::Layout& l, int y, int x, const QString& text);
// A ruled box holding the chart object of `expr` (the field or public `gen1`).
void chart(report::Layout& l, int top, int x, int w, int h, const QString& expr = QStringLiteral("gen1"));
// Who, what, when of a test record (supplier, kind, place, plant, lot, dates,
// people). The coarse forms print the kind `agg` untrimmed. Returns the top
// of what follows.
int testHeader(report::Layout& l, int y, int left, int width, bool coarse);
// STR(name, width, decimals) of a field of `fields`; an unknown name throws.
QString figure(const QList<xb::Field>& fields, const QString& name);


// A page of the document frame; `y` is where the detail band's content
// begins, `gap` under the band's top.
struct FramePage {
  report::FrameSpec spec;
  report::FrameGeometry geo;
  report::Layout l;
  int left = 0, width = 0, y = 0;
  FramePage(const QString& title, int detailHeight, int gap = 600);

  void section(const QString& text) { y = heading(l, y, left, text); }
  void note(const QString& text) {
    l.items.append(report::textItem(text, y, left, width, 1600, 8));
    y += 1800;
  }
  void frameAround(int top, int bottom) { l.items.append(report::boxItem(top, left, width, bottom - top, kRule)); }
};

// A ruled caption and value, two pairs a row, on a sheet that brings its own
// caption() and value() cells; framed. A pair without a partner (the second
// caption empty) takes the whole row: a name as wide as its field fits
// there. Returns the top of what follows.
struct CaptionPair {
  QString caption, expr;
};
template <class Sheet>
int pairRows(Sheet& s, const QList<QPair<CaptionPair, CaptionPair>>& rows, double captionPt) {
  const int h = 2000, capW = 9000, valW = s.width / 2 - capW;
  const int top = s.y;
  for (const auto& r : rows) {
    if (r.second.caption.isEmpty()) {
      s.caption(s.y, s.left, capW, h, r.first.caption, captionPt);
      s.value(s.y, s.left + capW, s.width - capW, h, r.first.expr, report::Align::Left);
      s.y += h;
      continue;
    }
    int x = s.left;
    for (const CaptionPair& p : {r.first, r.second}) {
      s.caption(s.y, x, capW, h, p.caption, captionPt);
      s.value(s.y, x + capW, valW, h, p.expr.isEmpty() ? QStringLiteral("\"\"") : p.expr, report::Align::Left);
      x += capW + valW;
    }
    s.y += h;
  }
  s.frameAround(top, s.y);
  return s.y += 1000;
}

// A printed row: its caption, then one expression per further column (empty:
// an empty cell).
struct CaptionRow {
  QString caption;
  QStringList cells;
};
// Headings over `widths` and the rows under them, framed; the first column is
// as wide as the others leave and the column `bold` (-1: none) prints bold.
void captionTable(FramePage& s, QList<int> widths, const QStringList& heads, const QList<CaptionRow>& rows, int bold,
                  int rh);

// The page header band grows by `by`; what stands from `from` down moves with it.
void growPageHeader(report::Layout& l, int from, int by);
// The frame turned to a landscape page of its paper, for forms of many
// columns: the bands and the full-width items grow with the page, the
// approval box keeps to the right margin, the title to the middle, the
// paper line reads landscape; `geo` follows.
void toLandscape(report::Layout& l, report::FrameGeometry& geo);

// The frame of a document of print rows, a detail band of `rowHeight` each,
// its page header grown by `grow` from `headerTop` for what every page repeats.
report::Layout rowFrame(const QString& title, int rowHeight, const QString& docno, int headerTop, int grow,
                        report::FrameGeometry& geo);

// A cell of a ruled table row over `span` columns from `col`: a caption
// (shaded, bold), a figure or a verdict (a bold figure).
struct TableCell {
  enum Kind { Caption, Figure, Verdict };
  int col, span;
  Kind kind;
  QString text;  // a caption, or the expression of a figure or verdict
};
// Rows of such cells, the texts h / insetDiv in from the top and bottom and
// `pad` from the sides, captions at `pt`, figures half a point larger.
struct CellTable {
  Grid g;
  int top, y;
  double pt = 8.5;
  int insetDiv = 4, pad = 100;
  void row(int h, const QList<TableCell>& cells);
  void close() { g.l.items.append(report::boxItem(top, g.left, g.width(), y - top, kRule)); }
};

}  // namespace layouts
