/*
 * Builds report layouts by appending boxes, texts and fields to a report::Layout. Content runs
 * downwards along a y cursor: heading and testHeader return the next free top, while captionTable
 * and CellTable::row advance the y of the object they work on. A table's thicker outline comes
 * after its cells, once the final y is known. growPageHeader and toLandscape instead move items
 * that are already there, so whatever is appended after them needs the new coordinates.
 */
#include "platform/report/layout_parts.h"

#include <cstdlib>
#include <stdexcept>

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

const QString kShade = QStringLiteral("#eef2f7");

FramePage::FramePage(const QString& title, int detailHeight, int gap) {
  spec.title = title;
  spec.detailHeight = detailHeight;
  // documentFrame fills `geo`, from which left, width and y are then taken, so this call has to
  // come first.
  l = report::documentFrame(spec, &geo);
  left = geo.left;
  width = geo.right - geo.left;
  y = geo.detailTop + gap;
}

void growPageHeader(report::Layout& l, int from, int by) {
  for (report::Item& it : l.items) {
    if (it.objtype == report::objtype::Band) {
      if (it.objcode == report::band::PageHeader) it.height += by;
      continue;
    }
    // Positions run on through the stacked bands, so footer items shift too and stay in their
    // band. With `from` 12000 and `by` 3000, an item at 12000 goes to 15000 and one at 11999
    // stays.
    if (it.vpos >= from) it.vpos += by;
  }
}

void toLandscape(report::Layout& l, report::FrameGeometry& geo) {
  constexpr int kPortraitWidth = 82677, kLandscapeWidth = 116929;
  const int grow = kLandscapeWidth - kPortraitWidth, middle = kPortraitWidth / 2;
  l.setEnvironment(l.environment().replace(QStringLiteral("ORIENTATION=1"), QStringLiteral("ORIENTATION=2")));
  for (report::Item& it : l.items) {
    if (it.objtype == report::objtype::Environment) continue;
    // The footer's paper line names the page as it lies.
    if (it.expr.compare(QStringLiteral("TFORM8"), Qt::CaseInsensitive) == 0)
      it.expr = QStringLiteral("\"A4 (297 X 210)\"");
    if (it.objtype == report::objtype::Band) {
      it.width = kLandscapeWidth;
    } else if (it.width >= geo.right - geo.left) {
      // Tested before the centre case: an item spanning both margins may be centred as well, and
      // has to widen rather than shift.
      it.width += grow;
    } else if (std::abs(it.hpos + it.width / 2 - middle) < 100) {
      // An item 22677 wide at 30000 has its centre at 41338, the portrait middle. Half of the
      // 34252 growth takes that centre to 58464, the landscape middle.
      it.hpos += grow / 2;
    } else if (it.hpos > middle) {
      it.hpos += grow;
    }
  }
  // Done last, because the loop's full-width test needs the portrait margins.
  geo.right += grow;
}

report::Layout rowFrame(const QString& title, int rowHeight, const QString& docno, int headerTop, int grow,
                        report::FrameGeometry& geo) {
  report::FrameSpec spec;
  spec.title = title;
  spec.detailHeight = rowHeight;
  spec.docnoExpr = docno;
  report::Layout l = report::documentFrame(spec, &geo);
  // `geo` was filled before this growth and is not adjusted, so its detailTop does not include
  // `grow`.
  growPageHeader(l, headerTop, grow);
  return l;
}

// One ruled cell, shaded for captions.
void cell(report::Layout& l, int top, int x, int w, int h, bool shade) {
  l.items.append(boxItem(top, x, w, h, kThin, shade ? kShade : QString()));
}


int heading(report::Layout& l, int y, int x, const QString& text) {
  l.items.append(textItem(text, y, x, 30000, 1700, 10, Align::Left, true));
  // The line's height of 1700 and a gap of 200.
  return y + 1900;
}


void chart(report::Layout& l, int top, int x, int w, int h, const QString& expr) {
  l.items.append(boxItem(top, x, w, h, kThin));
  report::Item c;
  c.objtype = report::objtype::Chart;
  c.expr = expr;
  // The chart sits 300 inside its box on each side, hence 600 off the width and the height.
  c.vpos = top + 300;
  c.hpos = x + 300;
  c.width = w - 600;
  c.height = h - 600;
  l.items.append(c);
}


// Who, what, when. The names (supplier, kind, place, plant) take a row of
// their own each, wide enough for their fields' widest values; the short
// ones stand two a row. Returns the top of what follows.
int testHeader(report::Layout& l, int y, int left, int width, bool coarse) {
  const int h = 1700, capW = 9000, valW = width / 2 - capW;
  struct Pair {
    const char* caption;
    QString expr;
  };
  // The coarse forms' kind starts with `agg`: a blank form keeps it.
  const QList<Pair> wide{{"납  품  처", "ALLTRIM(NAP)"},
                         {"규      격", coarse ? "agg" : "ALLTRIM(AGG)"},
                         {"채취  장소", "ALLTRIM(SANJI)"},
                         {"생 산 공 장", "ALLTRIM(CHAE)"}};
  const QList<QPair<Pair, Pair>> rows{
      {{"로트  번호", "ALLTRIM(TNO)"}, {"로트  크기", "ALLTRIM(LOT)"}},
      {{"입고  일자", "DTOC(NDATE) + \" ~ \" + DTOC(NDATE1)"}, {"채취  일자", "DTOC(CDATE)"}},
      {{"시험  일자", "DTOC(TDATE)"}, {"시  험  자", "ALLTRIM(MAN)"}},
      {{"채  취  자", "ALLTRIM(CMAN)"}, {"확  인  자", "ALLTRIM(HMAN)"}},
  };
  const int top = y;
  // `y` is captured by reference, so a pair lands on the row the loops have reached; they advance
  // y only after the row is complete.
  auto pair = [&](int x, int w, const Pair& p) {
    cell(l, y, x, capW, h, true);
    l.items.append(textItem(QString::fromUtf8(p.caption), y + 250, x, capW, h - 500, 9, Align::Center, true));
    cell(l, y, x + capW, w - capW, h, false);
    l.items.append(fieldItem(p.expr, y + 250, x + capW + 500, w - capW - 700, h - 500, 9));
  };
  for (const Pair& p : wide) {
    pair(left, width, p);
    y += h;
  }
  for (const auto& r : rows) {
    pair(left, capW + valW, r.first);
    // The second pair takes what the first leaves, so halving an odd width loses nothing: 70001
    // splits into 35000 and 35001.
    pair(left + capW + valW, width - capW - valW, r.second);
    y += h;
  }
  // Eight rows of 1700 make the outline 13600 high, and the returned top lies 14600 below the
  // starting y.
  l.items.append(boxItem(top, left, width, y - top, kRule));
  return y + 1000;
}


// A trial or standard as wide as its field.
QString figure(const QList<xb::Field>& fields, const QString& name) {
  // Names match in any case, but the expression keeps the caller's spelling. For a field of width
  // 6 with 2 decimals, `Abc` gives STR(Abc, 6, 2).
  for (const xb::Field& f : fields)
    if (f.name.compare(name, Qt::CaseInsensitive) == 0)
      return QStringLiteral("STR(%1, %2, %3)").arg(name).arg(f.width).arg(f.decimals);
  throw std::logic_error(("no field " + name).toStdString());
}


void captionTable(FramePage& s, QList<int> widths, const QStringList& heads, const QList<CaptionRow>& rows, int bold,
                  int rh) {
  int rest = s.width;
  for (int i = 1; i < widths.size(); ++i) rest -= widths[i];
  // The caller's widths[0] is ignored. On a page 70000 wide, {0, 20000, 15000} becomes {35000,
  // 20000, 15000}. This must happen before the Grid takes the list.
  widths[0] = rest;
  report::Layout& l = s.l;
  Grid g{l, s.left, widths};
  const int hh = 2200, top = s.y;
  for (int c = 0; c < heads.size(); ++c) {
    cell(l, s.y, g.x(c), g.widths[c], hh, true);
    l.items.append(textItem(heads[c], s.y + 500, g.x(c), g.widths[c], hh - 1000, 9.5, Align::Center, true));
  }
  s.y += hh;
  for (const CaptionRow& r : rows) {
    cell(l, s.y, g.x(0), g.widths[0], rh, true);
    l.items.append(textItem(r.caption, s.y + 400, g.x(0) + 300, g.widths[0] - 300, rh - 800, 9, Align::Left, true));
    for (int c = 1; c < widths.size(); ++c) {
      cell(l, s.y, g.x(c), g.widths[c], rh, false);
      // value() yields an empty string past the end of the list, so a row with too few cells still
      // gets its ruled boxes.
      const QString e = r.cells.value(c - 1);
      if (e.isEmpty()) continue;
      // Inset from the rules, so that a value shrunk to its item stays clear of them.
      report::Item it = fieldItem(e, s.y + 400, g.x(c) + 200, g.widths[c] - 400, rh - 800, 9.5, Align::Center);
      // `bold` counts the caption column as 0, so 1 means the first value column.
      it.bold = c == bold;
      l.items.append(it);
    }
    s.y += rh;
  }
  l.items.append(boxItem(top, s.left, g.width(), s.y - top, kRule));
  s.y += 1000;
}

void CellTable::row(int h, const QList<TableCell>& cells) {
  for (const TableCell& c : cells) {
    // With h 2000 and insetDiv 4 the inset is 500, which leaves the text a height of 1000.
    const int x = g.x(c.col), w = g.span(c.col, c.span), inset = h / insetDiv;
    cell(g.l, y, x, w, h, c.kind == TableCell::Caption);
    if (c.kind == TableCell::Caption)
      g.l.items.append(textItem(c.text, y + inset, x + pad, w - 2 * pad, h - 2 * inset, pt, Align::Center, true));
    else {
      report::Item v = fieldItem(c.text, y + inset, x + pad, w - 2 * pad, h - 2 * inset, pt + 0.5, Align::Center);
      v.bold = c.kind == TableCell::Verdict;
      g.l.items.append(v);
    }
  }
  // Moved only after the whole row, whose cells share one top; close() takes this y as the table's
  // bottom.
  y += h;
}

}  // namespace layouts
