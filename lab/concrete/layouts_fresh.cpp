// The fresh concrete tests: AIR (twenty sample rows a page, each judged as
// it prints), BLTEST, CONJIL and WASH (one page per document) on the shared
// frame.
#include "platform/report/layout_parts.h"
#include "lab/concrete/layouts.h"

#include <array>

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// Height of a text item in a Sheet cell, used to centre it between the cell's top and bottom.
constexpr int kTextH = 1400;

// Turns plain text into a string literal of the report language, for places that expect an
// expression. Nothing is escaped, so the text must not contain a double quote.
QString quoted(const QString& t) { return "\"" + t + "\""; }

// A page of the frame with the detail band's geometry.
struct Sheet : FramePage {
  // 73000 is the height of the detail band, which has to hold everything a sheet draws.
  explicit Sheet(const QString& title) : FramePage(title, 73000) {}
  // Draws fixed text over a ruled cell. In a cell 2000 high the text starts 300 below the top. The
  // shade flag is also handed to textItem, so an unshaded caption changes its text style along
  // with its ground.
  void caption(int top, int x, int w, int h, const QString& text, double pt = 8.5, bool shade = true) {
    cell(l, top, x, w, h, shade);
    l.items.append(textItem(text, top + (h - kTextH) / 2, x + 150, w - 300, kTextH, pt, Align::Center, shade));
  }
  // The counterpart of caption() for data: expr is evaluated at print time, so constant text has
  // to go through quoted() first. The text keeps 300 clear of both sides, which matters for
  // right-aligned numbers.
  void value(int top, int x, int w, int h, const QString& expr, Align a = Align::Center, double pt = 9) {
    cell(l, top, x, w, h, false);
    l.items.append(fieldItem(expr, top + (h - kTextH) / 2, x + 300, w - 600, kTextH, pt, a));
  }
};

using Pair = CaptionPair;

// Two caption-value pairs a row; returns the top of what follows.
int info(Sheet& s, const QList<QPair<Pair, Pair>>& rows) { return pairRows(s, rows, 9); }

// ---- AIR ----

// The checks of a row, failing when true; the slump only below a nominal 200.
const QString kSlumpFails =
    "(VAL(RIGHT(ALLTRIM(TYPE), 3)) < 200 .AND. (SLUMP < SLISA - SLMI .OR. SLUMP > SLISA + SLMI))";
// Both limits pass. With a nominal 4.5 and a tolerance of 1.5, 3.0 and 6.0 are good and 6.1 fails.
// The outer brackets keep the check whole when the overall verdict joins it to others with .OR.
const QString kAirFails = "(AIR < AIRISA - AIRMI .OR. AIR > AIRISA + AIRMI)";
// Only an upper limit, and a reading equal to it passes.
const QString kChlorideFails = "(YUM > YUMISA)";
// Here the two fields are the lowest and highest temperature themselves, not a nominal value and a
// tolerance as for slump and air.
const QString kTemperatureFails = "(ONDO < CONISA .OR. ONDO > CONMI)";

// A verdict word of a stored row; blank rows print nothing.
QString verdict(const QString& fails, const QString& skip = {}) {
  // Tested first, so that a filler row without a document number gets neither word.
  QString blank = "EMPTY(DOCUNO)";
  // skip names rows that are stored but not judged in this column. A TYPE ending in 210 leaves the
  // slump verdict blank.
  if (!skip.isEmpty()) blank += " .OR. " + skip;
  // The words come from good and nogood at print time, so their text can change without building
  // the layout again.
  return "IIF(" + blank + ", \"\", IIF(" + fails + ", ALLTRIM(nogood), ALLTRIM(good)))";
}
// For columns made with STR, which would print a zero for the empty number of a filler row. Plain
// text fields need no such test.
QString ifStored(const QString& expr) { return "IIF(EMPTY(DOCUNO), \"\", " + expr + ")"; }

// These stack downwards from 28500: the information line takes 4400, the captions start at 32900
// and the sample row at 37100.
constexpr int kAirHeaderTop = 28500, kAirCaptions = 4200, kAirInfo = 4400, kAirRow = 3300;

// The detail band is one sample row high and repeats for each row. Whatever appears once a page is
// therefore placed in the enlarged page header.
report::Layout airLayout() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("슬럼프, 공기량, 콘크리트온도 시험 기록");
  spec.detailHeight = kAirRow;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  // The page header grows by the document's site and mix line and the column captions.
  const int grow = kAirInfo + kAirCaptions;
  // Comes before any item is added here, since the positions used below already include the extra
  // 8600.
  growPageHeader(l, kAirHeaderTop, grow);
  const int left = geo.left, width = geo.right - geo.left;

  // Site, mix and date of the document (its first row); the site as wide as
  // its field, the mix and date as theirs.
  const int infoTop = kAirHeaderTop + 400, capW = 5400;
  // The number is the width of the value alone, without its caption. 0 takes what is left of the
  // line and belongs only on the last entry.
  const QList<QPair<Pair, int>> head{{{QStringLiteral("납 품 처"), "ALLTRIM(NAP)"}, 37000},
                                     {{QStringLiteral("배 합 명"), "ALLTRIM(TYPE)"}, 9800},
                                     {{QStringLiteral("시험 일자"), "DTOC(TDATE)"}, 0}};
  int x = left;
  for (const auto& [p, valueW] : head) {
    // The first two entries use 42400 and 15200, so the date starts 57600 from the left edge and
    // its value gets the width less 63000.
    const int w = valueW ? valueW : left + width - x - capW;
    l.items.append(textItem(p.caption, infoTop + 800, x, capW, 1600, 8.5, Align::Left, true));
    l.items.append(fieldItem(p.expr, infoTop + 800, x + capW, w - 200, 1600, 8.5));
    x += capW + w;
  }

  // Columns with the same group text stand under one shared caption. An empty group gives the
  // column a caption cell of full height.
  struct Column {
    const char* group;  // caption over the column pair or triple
    const char* caption;
    int width;
    QString expr;
  };
  // Each test takes three columns: standard, result and verdict. The last column fails when any of
  // the four checks fails. It needs no skip for slump, because kSlumpFails is itself false from a
  // nominal 200 upwards, so such a row is judged on the other three.
  const QList<Column> cols{
      {"", "차량번호", 4400, "ALLTRIM(CNO)"},
      {"", "B/P", 2200, ifStored("STR(BP, 1)")},
      {"", "측정시간", 4200, "ALLTRIM(TIME)"},
      {"슬 럼 프 (mm)", "기준", 5600, ifStored("ALLTRIM(STR(SLISA, 3)) + \"±\" + ALLTRIM(STR(SLMI, 2))")},
      {"슬 럼 프 (mm)", "결과", 3400, ifStored("STR(SLUMP, 3)")},
      {"슬 럼 프 (mm)", "판정", 4000, verdict(kSlumpFails, "VAL(RIGHT(ALLTRIM(TYPE), 3)) >= 200")},
      {"공 기 량 (%)", "기준", 5600, ifStored("ALLTRIM(STR(AIRISA, 3, 1)) + \"±\" + ALLTRIM(STR(AIRMI, 3, 1))")},
      {"공 기 량 (%)", "결과", 3400, ifStored("STR(AIR, 3, 1)")},
      {"공 기 량 (%)", "판정", 4000, verdict(kAirFails)},
      {"염 화 물 (kg/㎥)", "기준", 6400, ifStored("ALLTRIM(STR(YUMISA, 8, 3)) + \" 이하\"")},
      {"염 화 물 (kg/㎥)", "결과", 4200, ifStored("ALLTRIM(STR(YUM, 8, 3))")},
      {"염 화 물 (kg/㎥)", "판정", 4000, verdict(kChlorideFails)},
      {"콘크리트온도 (℃)", "기준", 5800, ifStored("ALLTRIM(STR(CONISA, 4, 1)) + \"~\" + ALLTRIM(STR(CONMI, 4, 1))")},
      {"콘크리트온도 (℃)", "결과", 3400, ifStored("STR(ONDO, 4, 1)")},
      {"콘크리트온도 (℃)", "판정", 4000, verdict(kTemperatureFails)},
      {"", "종합판정", 0,
       verdict(kSlumpFails + " .OR. " + kAirFails + " .OR. " + kChlorideFails + " .OR. " + kTemperatureFails)},
  };
  // The fixed columns take 64600 and the overall verdict gets the remainder, so a wider column
  // here narrows that one.
  int fixed = 0;
  for (const Column& c : cols) fixed += c.width;
  QList<int> widths;
  for (const Column& c : cols) widths << (c.width ? c.width : width - fixed);
  Grid g{l, left, widths};

  const int capTop = kAirHeaderTop + kAirInfo, half = kAirCaptions / 2;
  for (int i = 0; i < cols.size(); ++i) {
    const QString group = QString::fromUtf8(cols[i].group);
    // No group, so a single cell covers both caption levels and the text is centred on the line
    // between them.
    if (group.isEmpty()) {
      cell(l, capTop, g.x(i), g.span(i, 1), kAirCaptions, true);
      l.items.append(textItem(QString::fromUtf8(cols[i].caption), capTop + half - 700, g.x(i), g.span(i, 1), 1400, 7.5,
                              Align::Center, true));
      continue;
    }
    // True only at the first column of a group, so the shared caption is drawn once and the other
    // columns add just their lower cell.
    if (i == 0 || QString::fromUtf8(cols[i - 1].group) != group) {
      // Counts the neighbours with the same group. For slump, i is 3 and n ends at 3, so the
      // caption spans columns 3 to 5. Columns of a group must stay adjacent, or its caption
      // appears twice.
      int n = 1;
      while (i + n < cols.size() && QString::fromUtf8(cols[i + n].group) == group) ++n;
      cell(l, capTop, g.x(i), g.span(i, n), half, true);
      l.items.append(textItem(group, capTop + 300, g.x(i), g.span(i, n), 1400, 7.5, Align::Center, true));
    }
    cell(l, capTop + half, g.x(i), g.span(i, 1), half, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].caption), capTop + half + 300, g.x(i), g.span(i, 1), 1400, 7.5,
                            Align::Center, true));
  }

  // One sample row, every cell ruled so that blank rows show as rows.
  const int rowTop = kAirHeaderTop + grow;
  // Adds nothing that depends on the row's data except through the expressions, so the cells are
  // ruled on filler rows too.
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, rowTop, g.x(i), g.span(i, 1), kAirRow, false);
    l.items.append(fieldItem(cols[i].expr, rowTop + kAirRow / 2 - 750, g.x(i) + 100, g.span(i, 1) - 200, 1500, 7.5,
                             Align::Center));
  }
  return l;
}

// ---- BLTEST ----

report::Layout bltestLayout() {
  // s.y carries the position from block to block. Each table below saves its top, moves s.y past
  // its rows and then draws the frame between the two.
  Sheet s(QStringLiteral("콘크리트 블리딩 시험"));
  info(s, {{{QStringLiteral("시험  일자"), "DTOC(TDATE)"}, {QStringLiteral("시  험  자"), "ALLTRIM(MAN)"}},
           {{QStringLiteral("채취  장소"), "ALLTRIM(SANJI)"}, {QStringLiteral("로트  번호"), "ALLTRIM(TNO)"}},
           {{QStringLiteral("배  합  명"), "ALLTRIM(TYPE)"}, {QStringLiteral("로트  크기"), "ALLTRIM(LOT)"}},
           {{QStringLiteral("시    료"), "ALLTRIM(SI)"}, {QStringLiteral("소      속"), "ALLTRIM(SO)"}}});

  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 배합 및 시험일 상태"));
  {
    // The position in this list picks the field: the first caption prints G1, the last G13. The
    // repeated G and AD captions are separate fields, G9 and G10, then G11 and G12, so reordering
    // captions would put them over the wrong values.
    const QStringList caps{"굵은골재\n치수", "슬럼프\n범위", "공기량\n범위", "W/C\n(%)", "S/A\n(%)", "W", "C", "S",
                           "G", "G", "AD", "AD", "흙손\n시간"};
    const int n = int(caps.size()), w = s.width / n, hh = 2600, rh = 2000, top = s.y;
    for (int i = 0; i < n; ++i) {
      s.caption(s.y, s.left + i * w, w, hh, caps[i], 7.5);
      s.value(s.y + hh, s.left + i * w, w, rh, "ALLTRIM(G" + QString::number(i + 1) + ")", Align::Center, 8);
    }
    s.y += hh + rh;
    // Tied to T1 to T5 in the same way, by position.
    const QStringList days{"기 온", "실 온", "습 도(%)", "수 온", "시료의 온도(℃)"};
    const int dw = s.width / 5;
    for (int i = 0; i < 5; ++i) {
      s.caption(s.y, s.left + i * dw, dw, rh, days[i], 8);
      s.value(s.y + rh, s.left + i * dw, dw, rh, "ALLTRIM(T" + QString::number(i + 1) + ")", Align::Center, 8.5);
    }
    s.y += 2 * rh;
    s.frameAround(top, s.y);
    s.y += 1000;
  }

  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 블리딩 물의 누가량 (㏄)"));
  {
    // The steps are uneven: ten minutes up to 60, then thirty. Entry k belongs to field O(k+1), so
    // 150 minutes, at k = 8, is O9 and opens the second half.
    static const int minutes[16] = {10, 20, 30, 40, 50, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};
    const int capW = 7000, w = (s.width - capW) / 8, rh = 2000, top = s.y;
    // Two strips of eight readings, each a row of minutes over a row of amounts.
    for (int half = 0; half < 2; ++half) {
      s.caption(s.y, s.left, capW, rh, QStringLiteral("시간(분)"), 8);
      s.caption(s.y + rh, s.left, capW, rh, QStringLiteral("누가량"), 8);
      for (int i = 0; i < 8; ++i) {
        const int k = half * 8 + i;
        s.caption(s.y, s.left + capW + i * w, w, rh, QString::number(minutes[k]), 8);
        s.value(s.y + rh, s.left + capW + i * w, w, rh, "ALLTRIM(O" + QString::number(k + 1) + ")", Align::Right, 8.5);
      }
      s.y += 2 * rh;
    }
    // The sum stands under the readings' first column, aligned as they are.
    s.caption(s.y, s.left, capW, rh, QStringLiteral("V1 (㏄)"), 8);
    // Width and alignment have to match the readings above. A test in layouts_concrete_test.cpp
    // finds this item by the text of its expression and compares its edges with those of O1.
    s.value(s.y, s.left + capW, w, rh, "ALLTRIM(STR(v1, 10, 1))", Align::Right, 8.5);
    // An empty cell closes the row up to the right edge.
    cell(s.l, s.y, s.left + capW + w, s.width - capW - w, rh, false);
    s.y += rh;
    s.frameAround(top, s.y);
    s.y += 1000;
  }

  s.y = heading(s.l, s.y, s.left, QStringLiteral("3. 시험 결과"));
  {
    // The second value column is given the remaining width instead of w, so an odd remainder
    // leaves no gap at the right.
    const int capW = 26000, w = (s.width - capW) / 2, rh = 2100, top = s.y;
    s.caption(s.y, s.left, capW, rh, QStringLiteral("항      목"));
    s.caption(s.y, s.left + capW, w, rh, QStringLiteral("1 회"));
    s.caption(s.y, s.left + capW + w, s.width - capW - w, rh, QStringLiteral("2 회"));
    s.y += rh;
    // Each row holds a caption and the expressions of the two runs. ll3 and ll7 go into ALLTRIM
    // without STR, so they must hold text. The area L4 is shared by both runs, and L71 stays blank
    // while that area is 0.
    const QList<std::array<QString, 3>> rows{
        {QStringLiteral("시료와 용기의 질량 (㎏)"), "STR(L1, 8, 3)", "STR(L11, 8, 3)"},
        {QStringLiteral("용기의 질량 (㎏)"), "STR(L2, 8, 3)", "STR(L21, 8, 3)"},
        {QStringLiteral("시료의 질량 S (㎏)"), "ll3", "STR(L31, 5, 2)"},
        {QStringLiteral("용기상면면적 A (㎠)"), "STR(L4, 8, 1)", "STR(L4, 8, 1)"},
        {QStringLiteral("재료의 총질량 W (㎏)"), "STR(L5, 8, 3)", "STR(L51, 8, 3)"},
        {QStringLiteral("물의 총질량 W (㎏)"), "STR(L6, 8, 3)", "STR(L61, 8, 3)"},
        {QStringLiteral("누계한 블리이딩 물의 용적 (㏄)"), "STR(v1, 8, 1)", "STR(GI_O, 8, 1)"},
        {QStringLiteral("블리이딩 량 (㏄/㎠)"), "ll7", "IIF(L4 = 0, \"\", STR(L71, 6, 3))"},
        {QStringLiteral("블리이딩 율 (%)"), "STR(L8, 6, 2)", "STR(L81, 6, 2)"},
    };
    // Every expression is wrapped in ALLTRIM here, so the entries above are written without it.
    for (const auto& r : rows) {
      s.caption(s.y, s.left, capW, rh, r[0]);
      s.value(s.y, s.left + capW, w, rh, "ALLTRIM(" + r[1] + ")", Align::Right);
      s.value(s.y, s.left + capW + w, s.width - capW - w, rh, "ALLTRIM(" + r[2] + ")", Align::Right);
      s.y += rh;
    }
    s.frameAround(top, s.y);
    s.y += 600;
  }
  s.note(QStringLiteral("블리딩 량 = V1 / A  (V1: 누가량의 합, A: 용기상면면적)"));
  return s.l;
}

// ---- CONJIL ----

report::Layout conjilLayout() {
  Sheet s(QStringLiteral("콘크리트 염화물 시험성적서"));
  info(s, {{{QStringLiteral("시험  일자"), "DTOC(TDATE)"}, {QStringLiteral("시  험  자"), "ALLTRIM(MAN)"}},
           {{QStringLiteral("현  장  명"), "ALLTRIM(NAP)"}, {QStringLiteral("채취  장소"), "ALLTRIM(SANJI)"}},
           {{QStringLiteral("배  합  명"), "ALLTRIM(TYPE)"}, {QStringLiteral("로트  번호"), "ALLTRIM(TNO)"}},
           {{QStringLiteral("측정슬럼프"), "ALLTRIM(CSL)"}, {QStringLiteral("시험기기명"), "ALLTRIM(GIGI)"}}});

  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 질산은 적정법"));
  // Declared outside the block because the second table uses the same row height.
  const int capW = 36000, w = (s.width - capW) / 2, rh = 2000;
  {
    const int top = s.y;
    s.caption(s.y, s.left, capW, rh, QStringLiteral("항      목"));
    s.caption(s.y, s.left + capW, w, rh, QStringLiteral("측정치1"));
    s.caption(s.y, s.left + capW + w, s.width - capW - w, rh, QStringLiteral("측정치2"));
    s.y += rh;
    // The CHK fields of the second measurement are numbered six higher than those of the first:
    // CHK1 stands beside CHK7 and CHK6 beside CHK12. The ion concentration breaks the pattern with
    // YUM1 and YUM2.
    const QList<std::array<QString, 3>> rows{
        {QStringLiteral("A : 적정에 소비된 0.0141N 질산은용액 (㎖)"), "STR(CHK1, 10, 4)", "STR(CHK7, 10, 4)"},
        {QStringLiteral("B : 바탕시험에 소비된 0.0141N 질산은 적정량 (㎖)"), "STR(CHK2, 10, 4)", "STR(CHK8, 10, 4)"},
        {QStringLiteral("F : 0.0141N 질산은 용액의 농도계수"), "STR(CHK3, 10, 4)", "STR(CHK9, 10, 4)"},
        {QStringLiteral("V : 시료량"), "STR(CHK4, 10, 4)", "STR(CHK10, 10, 4)"},
        {QStringLiteral("0.0141N 질산은 용액 1㎖의 염화물 이온량"), "STR(CHK5, 10, 4)", "STR(CHK11, 10, 4)"},
        {QStringLiteral("염화물 이온 농도"), "STR(YUM1, 10, 3)", "STR(YUM2, 10, 3)"},
        {QStringLiteral("C : 염화물 이온량 (㎏/㎥)"), "STR(CHK6, 8, 3)", "STR(CHK12, 8, 3)"},
    };
    for (const auto& r : rows) {
      s.caption(s.y, s.left, capW, rh, r[0], 8);
      s.value(s.y, s.left + capW, w, rh, "ALLTRIM(" + r[1] + ")", Align::Right);
      s.value(s.y, s.left + capW + w, s.width - capW - w, rh, "ALLTRIM(" + r[2] + ")", Align::Right);
      s.y += rh;
    }
    s.caption(s.y, s.left, capW, rh, QStringLiteral("평 균 치 (㎏/㎥)"), 8);
    // One mean for both measurements, so its cell spans the two value columns.
    s.value(s.y, s.left + capW, s.width - capW, rh, "ALLTRIM(STR(AVE, 8, 3))");
    s.y += rh;
    s.caption(s.y, s.left, capW, rh, QStringLiteral("Cℓ 기준치 (㎏/㎥)"), 8);
    s.value(s.y, s.left + capW, w, rh, "ALLTRIM(STR(GICL, 6, 4)) + \" 이하\"");
    s.caption(s.y, s.left + capW + w, w / 2, rh, QStringLiteral("판 정"), 8);
    // PA1 is printed as it is held. No limit is compared here, unlike the verdicts of AIR.
    s.value(s.y, s.left + capW + w + w / 2, s.width - capW - w - w / 2, rh, "ALLTRIM(PA1)");
    s.y += rh;
    s.frameAround(top, s.y);
    s.y += 1000;
  }

  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 이온 전극법"));
  {
    const int top = s.y, c0 = 10000, c1 = 14000, c2 = (s.width - c0 - c1) / 2;
    // The fourth column takes the remainder, so the four widths add up to the page width exactly.
    Grid g{s.l, s.left, {c0, c1, c2, s.width - c0 - c1 - c2}};
    const QStringList heads{"회  수", "측정시간", "염화물 이온량 (%)", "염화물 이온량 (㎏/㎥)"};
    for (int c = 0; c < 4; ++c) s.caption(s.y, g.x(c), g.widths[c], rh, heads[c], 8);
    s.y += rh;
    // Reading 3 prints TI3, CL3 and CL13. The kg/㎥ fields have a 1 before the reading's number.
    for (int k = 1; k <= 4; ++k) {
      const QString n = QString::number(k);
      s.caption(s.y, g.x(0), g.widths[0], rh, n + QStringLiteral(" 회"), 8);
      s.value(s.y, g.x(1), g.widths[1], rh, "ALLTRIM(TI" + n + ")");
      s.value(s.y, g.x(2), g.widths[2], rh, "ALLTRIM(STR(CL" + n + ", 8, 4))", Align::Right);
      s.value(s.y, g.x(3), g.widths[3], rh, "ALLTRIM(STR(CL1" + n + ", 8, 3))", Align::Right);
      s.y += rh;
    }
    // The caption covers the first three columns, because the mean is given in kg/㎥ only and
    // belongs under the last one.
    s.caption(s.y, g.x(0), g.span(0, 3), rh, QStringLiteral("평 균 (㎏/㎥)"), 8);
    s.value(s.y, g.x(3), g.widths[3], rh, "ALLTRIM(STR(AVE1, 8, 3))", Align::Right);
    s.y += rh;
    s.caption(s.y, g.x(0), g.widths[0], rh, QStringLiteral("기 준"), 8);
    // A constant in the layout, while the limit of the first method is read from GICL. A change of
    // GICL does not reach this cell.
    s.value(s.y, g.x(1), g.widths[1], rh, quoted("0.3 이하"));
    s.caption(s.y, g.x(2), g.widths[2], rh, QStringLiteral("판 정"), 8);
    s.value(s.y, g.x(3), g.widths[3], rh, "ALLTRIM(PA2)");
    s.y += rh;
    s.caption(s.y, g.x(0), g.widths[0], rh, QStringLiteral("단위수량"), 8);
    s.value(s.y, g.x(1), g.span(1, 3), rh, "ALLTRIM(STR(WAT, 5, 1)) + \" ㎏/㎥\"", Align::Left);
    s.y += rh;
    s.frameAround(top, s.y);
    s.y += 600;
  }
  // Explains the figures to the reader and computes nothing. By the second formula, 0.02 % at 175
  // kg/㎥ of water gives 0.035 kg/㎥.
  s.note(QStringLiteral("C = (A - B) x F x 1000 / V x 0.5 x 단위수량 / 1000000,  이온 전극법 = 측정치(%) x 단위수량 / 100"));
  return s.l;
}

// ---- WASH ----

report::Layout washLayout() {
  Sheet s(QStringLiteral("콘크리트 물씻기 시험성적서"));
  info(s, {{{QStringLiteral("시험  일자"), "DTOC(TDATE)"}, {QStringLiteral("납  품  처"), "ALLTRIM(NAP)"}},
           {{QStringLiteral("로트  번호"), "ALLTRIM(TNO)"}, {QStringLiteral("로트  크기"), "ALLTRIM(LOT)"}},
           {{QStringLiteral("생산  공장"), "ALLTRIM(CHAE)"}, {QStringLiteral("채취  장소"), "ALLTRIM(SANJI)"}},
           {{QStringLiteral("시  험  자"), "ALLTRIM(MAN)"}, {QStringLiteral("확  인  자"), "ALLTRIM(HMAN)"}},
           {{QStringLiteral("배  합  명"), "ALLTRIM(TYPE)"}, {QStringLiteral("B/P구분"), "STR(BP, 1) + \" 호기\""}},
           {{QStringLiteral("수      신"), "ALLTRIM(SUSIN)"}, {QStringLiteral(""), ""}}});

  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 측정 및 계산"));
  // Lower than the rows of the other sheets, as this table has eleven of them above a second
  // table.
  const int rh = 1750;
  {
    const int capW = 30000, valW = s.width / 2 - capW, top = s.y;
    // Listed in reading order, down the left column and then down the right.
    const QList<Pair> rows{
        {QStringLiteral("시멘트 밀도"), "STR(M1, 5, 2)"},
        {QStringLiteral("모래 밀도"), "STR(M2, 5, 2)"},
        {QStringLiteral("CONC 단위용적질량 시험용기 내용적"), "STR(M3, 7, 2)"},
        {QStringLiteral("단위용적 측정시료의 질량"), "STR(M4, 8, 3)"},
        {QStringLiteral("CONC의 단위용적질량"), "STR(M5, 6)"},
        {QStringLiteral("굵은골재의 표면건조상태 질량"), "STR(M6, 8, 3)"},
        {QStringLiteral("단위 굵은골재 질량"), "STR(M7, 6)"},
        {QStringLiteral("단위 몰탈 질량"), "STR(M8, 6)"},
        {QStringLiteral("씻기분석용 콘크리트 시료질량"), "STR(M9, 8, 1)"},
        {QStringLiteral("5mm체 잔류 굵은골재 표건질량"), "STR(M10, 8, 1)"},
        {QStringLiteral("몰탈 시료의 공기중 질량"), "STR(M11, 8, 1)"},
        {QStringLiteral("몰탈 시료의 수중질량"), "STR(M12, 8, 1)"},
        {QStringLiteral("몰탈 시료중 잔골재 수중질량"), "STR(M13, 8, 1)"},
        {QStringLiteral("몰탈 시료중의 시멘트 질량"), "STR(M14, 6)"},
        {QStringLiteral("몰탈 시료중의 잔골재 질량"), "STR(M15, 6)"},
        {QStringLiteral("몰탈 시료중의 물 질량"), "STR(M16, 8, 1)"},
        {QStringLiteral("단위 시멘트량 (㎏/㎥)"), "STR(MC, 6)"},
        {QStringLiteral("단위 잔골재량 (㎏/㎥)"), "STR(MS, 6)"},
        {QStringLiteral("단위 굵은골재량 (㎏/㎥)"), "STR(MG, 6)"},
        {QStringLiteral("단위 수량 (㎏/㎥)"), "STR(MW, 6)"},
        {QStringLiteral("W/C (%)"), "STR(MWC, 6, 1)"},
        {QStringLiteral("공기량 (%)"), "STR(MA, 4, 1)"},
    };
    // Two columns of caption and value.
    const int perColumn = (int(rows.size()) + 1) / 2;
    for (int i = 0; i < rows.size(); ++i) {
      // The quotient picks the column and the remainder the row: entry 11, M12, opens the right
      // column, half the page width from the left.
      const int x = s.left + (i / perColumn) * (capW + valW), yy = top + (i % perColumn) * rh;
      s.caption(yy, x, capW, rh, rows[i].caption, 7.5);
      s.value(yy, x + capW, valW, rh, "ALLTRIM(" + rows[i].expr + ")", Align::Right, 8.5);
    }
    // s.y stood still during the loop, so it is set here from the longer column.
    s.y = top + perColumn * rh;
    s.frameAround(top, s.y);
    s.y += 1000;
  }

  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 기준배합과의 비교"));
  {
    const int c0 = s.width / 5, top = s.y, rh2 = 2000;
    Grid g{s.l, s.left, {c0, c0, c0, c0, s.width - 4 * c0}};
    const QStringList heads{"항  목", "기준배합", "시험결과", "계량오차 (%)", "허용오차 (%)"};
    for (int c = 0; c < 5; ++c) s.caption(s.y, g.x(c), g.widths[c], rh2, heads[c]);
    s.y += rh2;
    // design, result and error are expressions and may be empty where a quantity has no such
    // figure. allowed is plain text.
    struct Line {
      const char* caption;
      QString design, result, error, allowed;
    };
    const QList<Line> lines{
        {"Ｃ", "C1", "STR(MC, 6)", "STR(OC, 7, 2)", "± 1"},
        {"Ｓ", "S1", "STR(MS, 6)", "STR(OS, 7, 2)", "± 3"},
        {"Ｇ", "G1", "STR(MG, 6)", "STR(OG, 7, 2)", "± 3"},
        {"Ｗ", "W1", "STR(MW, 6)", "STR(OW, 7, 2)", "± 1"},
        {"혼화제", "AAD", {}, {}, {}},
        {"S / A", "SSA", "STR(MSA, 6, 1)", {}, {}},
        {"W / C", "WWC", "STR(MWC, 6, 1)", {}, {}},
        {"공기량", {}, "STR(MA, 4, 1)", {}, {}},
        {"단위질량", "UUTW", "STR(M5, 6)", "STR(OD, 6)", {}},
    };
    for (const Line& ln : lines) {
      s.caption(s.y, g.x(0), g.widths[0], rh2, QString::fromUtf8(ln.caption));
      // An empty entry needs an empty string literal, because ALLTRIM() without an argument is no
      // expression. The design names go in without STR and so must hold text.
      s.value(s.y, g.x(1), g.widths[1], rh2, ln.design.isEmpty() ? quoted("") : "ALLTRIM(" + ln.design + ")",
              Align::Right);
      s.value(s.y, g.x(2), g.widths[2], rh2, ln.result.isEmpty() ? quoted("") : "ALLTRIM(" + ln.result + ")",
              Align::Right);
      s.value(s.y, g.x(3), g.widths[3], rh2, ln.error.isEmpty() ? quoted("") : "ALLTRIM(" + ln.error + ")",
              Align::Right);
      // Needs no test for empty, since quoted() already makes a valid empty literal.
      s.value(s.y, g.x(4), g.widths[4], rh2, quoted(ln.allowed));
      s.y += rh2;
    }
    s.frameAround(top, s.y);
    s.y += 600;
  }
  // For a design of 300 and a result of 306 the error is 6 / 300 x 100 = 2.00 %. The unit mass row
  // shows the plain difference, which is why OD prints without decimals.
  s.note(QStringLiteral("계량오차 = (시험결과 - 기준배합) / 기준배합 x 100,  단위질량의 오차는 시험결과 - 기준배합 (㎏/㎥)"));
  return s.l;
}

}  // namespace

// Each call builds all four layouts anew. The file name identifies a layout to its users: the
// bleeding test in layouts_concrete_test.cpp looks for print/BLTEST.json.
QList<NamedLayout> freshConcreteLayouts() {
  return {{QStringLiteral("print/AIR.json"), airLayout()},
          {QStringLiteral("print/BLTEST.json"), bltestLayout()},
          {QStringLiteral("print/CONJIL.json"), conjilLayout()},
          {QStringLiteral("print/WASH.json"), washLayout()}};
}

}  // namespace layouts
