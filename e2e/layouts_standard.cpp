/*
 * Builds the mix table by stretching the header of a standard page frame and placing a row of
 * captions in the space gained. The value cells sit at the top of the detail area, whose height
 * equals one row, so the same cells serve every mix. Existing items are shifted before the columns
 * are appended; the other way round, the new cells would be shifted as well.
 */
#include "e2e/layout_parts.h"
#include "e2e/layouts.h"

namespace e2e {

namespace {

// The mix table of a series of the standard-table design: the frame with the
// series, a caption row, and one line per mix of the series in 규격순.
report::Layout mdesig1Layout() {
  constexpr int kFrameHeader = 28500, kExtra = 4200, kRow = 1150;
  report::FrameSpec spec;
  spec.title = QStringLiteral("시 방 배 합 표");
  spec.docnoExpr = QStringLiteral("ALLTRIM(MMSX) + \" 번 배합\"");
  spec.detailHeight = kRow;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  // Moves whatever starts at or below the old header end: an item at 28500 goes to 32700, one at
  // 28499 stays. Band and environment records are left out, and the header band gets its new
  // height separately below.
  for (report::Item& it : l.items)
    if (it.objtype != report::objtype::Band && it.objtype != report::objtype::Environment && it.vpos >= kFrameHeader)
      it.vpos += kExtra;
  const int header = l.bandIndex(report::band::PageHeader);
  l.items[header].height = kFrameHeader + kExtra;

  struct Col {
    const char* caption;
    const char* expr;
    int weight;
  };
  // Masses in whole kilograms, admixtures with two decimals.
  const Col cols[] = {{"코드", "STR(CODE, 5, 0)", 9},     {"규 격", "TYPE", 20},
                      {"W/C", "STR(WC, 4, 1)", 8},       {"S/A", "STR(SA, 4, 1)", 8},
                      {"W1", "STR(WATER, 4, 0)", 7},     {"W2", "STR(WATER2, 4, 0)", 7},
                      {"C1", "STR(CEMENT, 4, 0)", 7},    {"C2", "STR(CEMENT2, 4, 0)", 7},
                      {"C3", "STR(CEMENT3, 4, 0)", 7},   {"S1", "STR(SAND, 4, 0)", 7},
                      {"S2", "STR(SAND2, 4, 0)", 7},     {"S3", "STR(SAND3, 4, 0)", 7},
                      {"G25", "STR(G25, 4, 0)", 7},      {"G20", "STR(G19, 4, 0)", 7},
                      {"G40", "STR(G40, 4, 0)", 7},      {"단위질량", "STR(UTW, 5, 0)", 10},
                      {"A1", "STR(ADM, 6, 2)", 8},       {"A2", "STR(ADM1, 6, 2)", 8},
                      {"A3", "STR(ADM2, 6, 2)", 8},      {"A4", "STR(ADM3, 6, 2)", 8}};
  int total = 0;
  for (const Col& c : cols) total += c.weight;
  const int left = geo.left, width = geo.right - geo.left;
  // The caption row runs from 29700 to 32300, which leaves 400 before the value row at 32700, the
  // end of the enlarged header.
  const int headTop = kFrameHeader + 1200, headH = 2600, rowTop = kFrameHeader + kExtra;
  int x = left;
  const int n = int(std::size(cols));
  for (int i = 0; i < n; ++i) {
    // Weights are shares of their sum, 164: with a width of 82000, a weight of 7 gives 3500 and 20
    // gives 10000. Multiplying before dividing keeps the rounding loss under one unit a column,
    // and the last column takes what is left up to the right edge.
    const int w = i == n - 1 ? geo.right - x : width * cols[i].weight / total;
    cell(l, headTop, x, w, headH, true);
    l.items.append(report::textItem(QString::fromUtf8(cols[i].caption), headTop + 700, x, w, headH - 1200, 6.5,
                                    report::Align::Center, true));
    cell(l, rowTop, x, w, kRow, false);
    l.items.append(report::fieldItem(QString::fromLatin1(cols[i].expr), rowTop + 250, x + 60, w - 120, kRow - 400, 6,
                                     report::Align::Center));
    x += w;
  }
  return l;
}

}  // namespace

QList<NamedLayout> standardLayouts() { return {{QStringLiteral("print/MDESIG1.json"), mdesig1Layout()}}; }

}  // namespace e2e
