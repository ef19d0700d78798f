// The control charts' data sheets xrschart (X-Rs) and xrschart1 (X-R): the
// chart's header from the screen's publics, then one ruled row per chart row.
#include <algorithm>

#include "platform/report/layout_parts.h"
#include "plant/charts/layouts.h"

namespace layouts {

namespace {

using report::Align;
using report::fieldItem;
using report::textItem;

// Positions and heights in the layout's own units. The room added to the page header and the
// places of the boxes are both worked out from these, so a changed height moves the two together.
// The chart heights in graph() are plain numbers and do not follow.
constexpr int kHeaderTop = 28500, kPair = 2400, kCaptionRow = 3000, kRow = 2200;

// The caption is a UTF-8 literal, so it has to pass through fromUtf8 before it is drawn. The
// expression goes to fieldItem as text, so the compiler cannot catch a misspelt name in it.
struct Pair {
  const char* caption;
  QString expr;
};

// A width of 0 marks an open column, which takes what the fixed columns leave of the frame.
struct Column {
  const char* caption;
  int width;
  QString expr;
};

// A value of the chart; fillers (no test date) print nothing. The fineness
// modulus keeps two decimals, everything else one.
QString value(const char* f) {
  // One arg() call fills both %1 places, because QString replaces every occurrence of the lowest
  // marker. value("SS281") gives STR(SS281, 7, 2) for NUM = 3 and STR(SS281, 7, 1) for other
  // kinds.
  return QStringLiteral("IIF(EMPTY(TDATE), \"\", IIF(NUM = 3, STR(%1, 7, 2), STR(%1, 7, 1)))").arg(QString::fromLatin1(f));
}

// What the chart's header prints on every chart page.
QList<Pair> chartHead() {
  // The order is the place on the page: headerPairs puts even entries on the left and odd ones on
  // the right. A limit of 0 counts as not set and prints blank.
  return {
      {"품질특성", "ALLTRIM(PPJ)"},
      {"검사항목", "ALLTRIM(GGY)"},
      {"측정단위", "ALLTRIM(CCJ)"},
      {"기    간", "DTOC(START_DATE) + \" - \" + DTOC(END_DATE)"},
      {"상    한", "IIF(UUL = 0, \"\", ALLTRIM(STR(UUL, 8, 2)))"},
      {"하    한", "IIF(LLL = 0, \"\", ALLTRIM(STR(LLL, 8, 2)))"},
  };
}

// The page header grows by `extra` below the frame's top part.
void growHeader(report::Layout& l, int extra) {
  growPageHeader(l, kHeaderTop, extra);
}

// Caption and value pairs, two to a line, from the header's top.
void headerPairs(report::Layout& l, const QList<Pair>& head, int left, int width) {
  // The caption box has a fixed width of 7000 and the value box takes the rest of the half, so the
  // frame must be wider than 14000.
  const int perLine = 2, pairW = width / perLine, capW = 7000;
  for (int i = 0; i < head.size(); ++i) {
    // Entry 5, for example, goes to the right half of the third line: 5 % 2 = 1, and y = 28500 + 2
    // * 2400 = 33300.
    const int x = left + (i % perLine) * pairW, y = kHeaderTop + (i / perLine) * kPair;
    cell(l, y, x, capW, kPair, true);
    l.items.append(textItem(QString::fromUtf8(head[i].caption), y + 400, x, capW, kPair - 600, 8.5, Align::Center, true));
    cell(l, y, x + capW, pairW - capW, kPair, false);
    l.items.append(fieldItem(head[i].expr, y + 400, x + capW + 300, pairW - capW - 500, kPair - 600, 9));
  }
}

report::Layout sheet(const QString& title) {
  // Four pairs follow the six shared ones, so the sheet's header has ten pairs on five lines.
  const QList<Pair> head = chartHead() + QList<Pair>{
      {"로트번호", "ALLTRIM(TTNO)"},
      {"계수(X/Rs)", "STR(계수1, 4, 2) + \" / \" + STR(계수2, 4, 2)"},
      {"시 험 자", "ALLTRIM(MMAN)"},
      {"확 인 자", "ALLTRIM(HHMAN)"},
  };
  // The fixed widths add up to 30000, and the frame has to be wider than that for the open column
  // to keep any room. The last column prints XAVE with one decimal whatever NUM is, unlike the
  // value() columns.
  const QList<Column> cols = {
      {"번호", 2500, "IIF(EMPTY(TDATE), \"\", STR(NO, 3))"},
      {"시험일자", 6500, "IIF(EMPTY(TDATE), \"\", DTOC(TDATE))"},
      {"규    격", 0, "ALLTRIM(G)"},
      {"데이타1", 4200, value("SS281")},
      {"데이타2", 4200, value("SS282")},
      {"데이타3", 4200, value("SS283")},
      {"평    균", 4200, value("XXAVE")},
      {"강도평균", 4200, "IIF(EMPTY(TDATE), \"\", STR(XAVE, 6, 1))"},
  };
  report::FrameSpec spec;
  spec.title = title;
  spec.docnoExpr = QStringLiteral("ALLTRIM(DDOCUNO)");
  spec.detailHeight = kRow;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  // Rounded up, so that an odd last pair still gets a line of its own.
  const int lines = (int(head.size()) + 1) / 2;
  // The growth is the sum of what is placed below: 5 * 2400 for the pairs, a gap of 600 and 3000
  // for the captions, 15600 in all. Anything added to the header must be added here too, or it
  // runs into the detail row.
  growHeader(l, lines * kPair + 600 + kCaptionRow);
  const int left = geo.left, width = geo.right - geo.left;
  headerPairs(l, head, left, width);
  int fixed = 0, open = 0;
  // Used as a statement: a fixed width is added to the sum, a zero width raises the count of open
  // columns.
  for (const Column& c : cols) c.width ? fixed += c.width : ++open;
  QList<int> widths;
  for (const Column& c : cols) widths << (c.width ? c.width : (width - fixed) / std::max(open, 1));
  Grid g{l, left, widths};
  const int capTop = kHeaderTop + lines * kPair + 600;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, capTop, g.x(i), g.span(i, 1), kCaptionRow, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].caption), capTop + 150, g.x(i), g.span(i, 1), kCaptionRow - 300,
                            7, Align::Center, true));
  }
  // This is 28500 + 15600 = 44100, where the grown part of the header ends, so the single row
  // drawn here lies just below it.
  const int rowTop = capTop + kCaptionRow;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, rowTop, g.x(i), g.span(i, 1), kRow, false);
    l.items.append(fieldItem(cols[i].expr, rowTop + 400, g.x(i) + 100, g.span(i, 1) - 200, kRow - 700, 7.5,
                             Align::Center));
  }
  return l;
}

// The chart pages and the histogram: the chart's header, the statistics
// the print leaves in its publics (centre line, limits, mean range, both
// coefficients, capability and grade), then the chart objects.
report::Layout graph(const QString& title, const QString& rangeCaption, bool histogram) {
  const QList<Pair> head = chartHead();
  // The captions also serve as keys in the loop below: "R-bar" is swapped for rangeCaption and
  // "공정능력" picks the grade's style. Rewording one here means changing its comparison as well.
  const QList<Pair> figures = {
      {"C L", "XG_CL"},       {"U C L", "XG_UCL"},     {"L C L", "XG_LCL"},   {"R-bar", "XG_RBAR"},
      {"계수1", "XG_GESU1"}, {"계수2", "XG_GESU2"}, {"공정능력지수", "XG_CP"}, {"공정능력", "XG_CCP"},
  };
  report::FrameSpec spec;
  spec.title = title;
  spec.docnoExpr = QStringLiteral("ALLTRIM(DDOCUNO)");
  // Everything this page shows stands in the grown header, so the detail band is kept very low.
  spec.detailHeight = 100;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int lines = (int(head.size()) + 1) / 2;
  // Four figures to a line, rounded up: eight figures give 11 / 4 = 2 lines.
  const int figLines = (int(figures.size()) + 3) / 4;
  // Both kinds of page take 52000, in one piece for the histogram, or as 30000 for the X chart
  // with its gap and 22000 for the R chart.
  const int chartsHeight = histogram ? 52000 : 30000 + 22000;
  growHeader(l, lines * kPair + 600 + figLines * kPair + 900 + chartsHeight);
  const int left = geo.left, width = geo.right - geo.left;
  headerPairs(l, head, left, width);
  int y = kHeaderTop + lines * kPair + 600;
  const int figW = width / 4, figCap = 6600;
  for (int i = 0; i < figures.size(); ++i) {
    const int x = left + (i % 4) * figW, yy = y + (i / 4) * kPair;
    // The whole caption is compared, so "공정능력지수" does not match and keeps the number style.
    const bool grade = QString::fromUtf8(figures[i].caption) == QStringLiteral("공정능력");
    cell(l, yy, x, figCap, kPair, true);
    const QString caption = QString::fromUtf8(figures[i].caption) == QStringLiteral("R-bar") ? rangeCaption
                                                                                          : QString::fromUtf8(figures[i].caption);
    l.items.append(textItem(caption, yy + 400, x, figCap, kPair - 600, 7.5, Align::Center, true));
    cell(l, yy, x + figCap, figW - figCap, kPair, false);
    l.items.append(fieldItem(figures[i].expr, yy + 400, x + figCap + 200, figW - figCap - 300, kPair - 600,
                             grade ? 6.5 : 8.5, grade ? Align::Left : Align::Right));
  }
  y += figLines * kPair + 900;
  if (histogram) {
    chart(l, y, left, width, 52000, QStringLiteral("H_CHART"));
  } else {
    // The X chart is 29000 high and the R chart starts 30000 down, which leaves a gap of 1000.
    // X_CHART and R_CHART are the names under which prt_gxgr declares its pictures.
    chart(l, y, left, width, 29000, QStringLiteral("X_CHART"));
    chart(l, y + 30000, left, width, 22000, QStringLiteral("R_CHART"));
  }
  return l;
}

}  // namespace

// Each layout is paired with the path it belongs to. ga_xrs is built by the same sheet() as the
// two data sheets, so a change there also alters the list prt_gxrsd prints.
QList<NamedLayout> chartLayouts() {
  return {
      {QStringLiteral("print/xrschart.json"), sheet(QStringLiteral("X - RS 관 리 도  데 이 타"))},
      {QStringLiteral("print/xrschart1.json"), sheet(QStringLiteral("Xbar - R 관 리 도  데 이 타"))},
      {QStringLiteral("print/ga_xrs.json"), sheet(QStringLiteral("관 리 도  작 성  데 이 타"))},
      {QStringLiteral("print/XRS_GRAPH.json"), graph(QStringLiteral("X - RS 관 리 도"), QStringLiteral("Rs-bar"), false)},
      {QStringLiteral("print/XRS_GRAPH1.json"), graph(QStringLiteral("Xbar - R 관 리 도"), QStringLiteral("R-bar"), false)},
      {QStringLiteral("print/XRS_HISTO.json"), graph(QStringLiteral("X - RS 히 스 토 그 램"), QStringLiteral("Rs-bar"), true)},
      {QStringLiteral("print/XRS_HISTO1.json"), graph(QStringLiteral("Xbar - R 히 스 토 그 램"), QStringLiteral("R-bar"), true)},
  };
}

}  // namespace layouts
