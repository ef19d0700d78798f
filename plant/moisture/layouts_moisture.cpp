// The daily surface moisture and grading log PYO1: the header of the day,
// then each slot's time, readings and results - sand D, E and moisture,
// gravel SSD mass and moisture, the 5 mm overlap masses and rates - and the
// remarks. The results are the report variables of the recalculation.
// The older sand log PYO: the eight container readings with D, E, P1, P2,
// each pair's R and X, the rapid meter and the densities. The sand moisture
// check PYOCHK: the four masses and their chart.
#include "platform/report/layout_parts.h"
#include "plant/moisture/layouts.h"
#include "platform/report/frame.h"

#include <functional>

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// Height of one line of text; in a row 1700 high it starts (1700 - 1300) / 2 = 200 below the row's
// top, which centres it.
constexpr int kTextH = 1300;

// A page with two kinds of box, fixed captions and evaluated values. Neither helper moves to the
// next row: the layouts do that once a row is complete, so several boxes can share one top.
struct Sheet : FramePage {
  explicit Sheet(const QString& title) : FramePage(title, 76000, 400) {}
  void caption(int top, int x, int w, int h, const QString& text, double pt = 8) {
    cell(l, top, x, w, h, true);
    l.items.append(textItem(text, top + (h - kTextH) / 2, x + 100, w - 200, kTextH, pt, Align::Center, true));
  }
  // Takes a report expression, not a text: a literal needs its own quotes inside the string. The
  // side inset is 150 against a caption's 100.
  void value(int top, int x, int w, int h, const QString& expr, Align a = Align::Center, double pt = 8) {
    cell(l, top, x, w, h, false);
    l.items.append(fieldItem(expr, top + (h - kTextH) / 2, x + 150, w - 300, kTextH, pt, a));
  }
};

// Slots count from 1, as the field names do: "CDX" and 3 give CDX3.
QString slotField(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }
// A stored reading as its figure, blank while its slot has no time.
QString reading(const char* time, const char* prefix, int n, int w, int d) {
  // For TIME, BX, slot 3, width 7 and 1 decimal this gives IIF(VAL(TIME3) = 0, "",
  // ALLTRIM(STR(BX3, 7, 1))). VAL stops at the colon, so "00:30" blanks the slot just as emptyTime
  // clears it in the recalculation.
  return QStringLiteral("IIF(VAL(%1) = 0, \"\", ALLTRIM(STR(%2, %3, %4)))")
      .arg(slotField(time, n), slotField(prefix, n))
      .arg(w)
      .arg(d);
}
// A result text of the recalculation, blank while its slot has no time.
QString result(const char* time, const char* variable, int n) {
  // The variable already holds formatted text, so it is trimmed without STR; its decimals are set
  // where the result is calculated.
  return QStringLiteral("IIF(VAL(%1) = 0, \"\", ALLTRIM(%2))").arg(slotField(time, n), slotField(variable, n));
}

// One line of a block: expr is called with each slot number from 1 and returns the expression for
// that slot's box.
struct Row {
  QString caption;
  std::function<QString(int)> expr;
};

// One block of slots: a group caption row, then a row per reading.
void block(Sheet& s, const QString& title, int count, const QList<QPair<QString, int>>& groups, const QList<Row>& rows) {
  const int capW = 12500, h = 1700;
  // The counts in groups must add up to count, such as 4 + 4 + 4 for 12 slots, or the group
  // captions no longer stand over their columns. The division drops any remainder, which stays
  // free at the right edge.
  const int slotW = (s.width - capW) / count;
  const int top = s.y;
  s.caption(s.y, s.left, capW, h, title, 8);
  int x = s.left + capW;
  for (const auto& [name, n] : groups) {
    s.caption(s.y, x, n * slotW, h, name);
    x += n * slotW;
  }
  s.y += h;
  for (const Row& r : rows) {
    s.caption(s.y, s.left, capW, h, r.caption, 7.5);
    for (int n = 1; n <= count; ++n) s.value(s.y, s.left + capW + (n - 1) * slotW, slotW, h, r.expr(n));
    s.y += h;
  }
  s.frameAround(top, s.y);
  s.y += 900;
}

report::Layout pyo1Layout() {
  Sheet s(QStringLiteral("표면수 및 입도관리일지"));
  // The day.
  {
    // Two caption and value pairs fill a row, so each value gets half the width less its caption.
    const int h = 1800, capW = 9000, valW = s.width / 2 - capW, top = s.y;
    const QList<QPair<QPair<QString, QString>, QPair<QString, QString>>> info{
        {{"시험  일자", "DTOC(TDATE)"}, {"시  험  자", "ALLTRIM(MAN)"}},
        {{"채  취  자", "ALLTRIM(CMAN)"}, {"채취  장소", "ALLTRIM(SANJI)"}},
        {{"공정관리자", "ALLTRIM(GOMAN)"}, {"관리  빈도", "ALLTRIM(BINDO)"}},
        {{"로트  번호", "ALLTRIM(TNO)"}, {"표면수보정방법", "IIF(HON = 1, \"표건\", \"습윤\")"}}};
    for (const auto& r : info) {
      int x = s.left;
      for (const auto& p : {r.first, r.second}) {
        s.caption(s.y, x, capW, h, p.first, 8.5);
        s.value(s.y, x + capW, valW, h, p.second, Align::Left, 8.5);
        x += capW + valW;
      }
      s.y += h;
    }
    s.frameAround(top, s.y);
    s.y += 1000;
  }
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 잔골재 표면수"));
  // BX, CX, DX and BI are the inputs b, c, w and rho of sandResult, and CDX, CEX and CFX are its
  // D, E and P texts. All but the time row go blank together when the slot has no time.
  block(s, QStringLiteral("잔골재"), 12, {{"잔골재1", 4}, {"잔골재2", 4}, {"잔골재3", 4}},
        {{"측정시간", [](int n) { return "ALLTRIM(" + slotField("TIME", n) + ")"; }},
         {"시료무게 (g)", [](int n) { return reading("TIME", "BX", n, 7, 1); }},
         {"물+용기 (g)", [](int n) { return reading("TIME", "CX", n, 7, 1); }},
         {"물+용기+시료 (g)", [](int n) { return reading("TIME", "DX", n, 7, 1); }},
         {"표건밀도", [](int n) { return reading("TIME", "BI", n, 5, 2); }},
         {"배제된 물의양 D", [](int n) { return result("TIME", "CDX", n); }},
         {"표건 부피 E", [](int n) { return result("TIME", "CEX", n); }},
         {"표면수 P (%)", [](int n) { return result("TIME", "CFX", n); }}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 굵은골재 표면수"));
  // The gravel fields carry a leading G, and GDX is the density here while the sand's DX is a
  // weight; hence its width of 5 with 2 decimals.
  block(s, QStringLiteral("굵은골재"), 8, {{"굵은골재1", 4}, {"굵은골재2", 4}},
        {{"측정시간", [](int n) { return "ALLTRIM(" + slotField("GTIME", n) + ")"; }},
         {"시료무게 (g)", [](int n) { return reading("GTIME", "GBX", n, 7, 1); }},
         {"시료수중무게 (g)", [](int n) { return reading("GTIME", "GCX", n, 7, 1); }},
         {"표건밀도", [](int n) { return reading("GTIME", "GDX", n, 5, 2); }},
         {"표건질량 N (g)", [](int n) { return result("GTIME", "CNX", n); }},
         {"표면수 P (%)", [](int n) { return result("GTIME", "CPX", n); }}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("3. 5mm체 통과율 및 잔류율"));
  // The groups follow the slot order, which puts S3 last, in slots 9 and 10. Both rates are
  // printed for every material, although the log row keeps only one of them in jp.
  block(s, QStringLiteral("재료"), 10, {{"S1", 2}, {"S2", 2}, {"G1", 2}, {"G2", 2}, {"S3", 2}},
        {{"시간", [](int n) { return "ALLTRIM(" + slotField("JTIME", n) + ")"; }},
         {"통과량 Q (g)", [](int n) { return reading("JTIME", "JAX", n, 7, 1); }},
         {"잔류량 R (g)", [](int n) { return reading("JTIME", "JBX", n, 7, 1); }},
         {"통과율 (%)", [](int n) { return result("JTIME", "CSX", n); }},
         {"잔류율 (%)", [](int n) { return result("JTIME", "CTX", n); }}});
  {
    const int h = 2400, capW = 9000;
    s.caption(s.y, s.left, capW, h, QStringLiteral("비     고"), 8.5);
    s.value(s.y, s.left + capW, s.width - capW, h, QStringLiteral("ALLTRIM(BIGO)"), Align::Left, 8.5);
    s.frameAround(s.y, s.y + h);
  }
  return s.l;
}

QString trimmed(const QString& expr) { return QStringLiteral("ALLTRIM(%1)").arg(expr); }
// Unlike reading, this does not look at a time, so a stored zero prints as 0.0 with one decimal.
QString stored(const char* prefix, int n, int w, int d) {
  return QStringLiteral("ALLTRIM(STR(%1, %2, %3))").arg(slotField(prefix, n)).arg(w).arg(d);
}

report::Layout pyoLayout() {
  Sheet s(QStringLiteral("잔골재 표면수 측정일지"));
  s.y = testHeader(s.l, s.y, s.left, s.width, false) + 1000;
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 표면수 측정 (용기법)"));
  // The same caption width and slot width as in block, so that the rows added below line up with
  // its columns. A change there has to be made here too.
  const int capW = 12500, h = 1700, slotW = (s.width - capW) / 8;
  // The sample row prints a quoted literal: 2 - n % 2 gives X1 for odd slots and X2 for even ones,
  // so each pair of slots reads X1, X2.
  block(s, QStringLiteral("   구         분"), 8, {{"S1", 2}, {"S2", 2}, {"S3", 2}, {"S4", 2}},
        {{"시료", [](int n) { return QStringLiteral("\"X%1\"").arg(2 - n % 2); }},
         {"측정시간", [](int n) { return trimmed(slotField("TIME", n)); }},
         {"A.용기+표시선 물질량(g)", [](int n) { return stored("AX", n, 7, 1); }},
         {"B.시료의 질량(g)", [](int n) { return stored("BX", n, 7, 1); }},
         {"C.용기+표시선물+시료(g)", [](int n) { return stored("CX", n, 7, 1); }},
         {"D. Vs = A + B - C(g)", [](int n) { return trimmed(slotField("CDX", n)); }},
         {"E. Vd = B / 밀도", [](int n) { return trimmed(slotField("CEX", n)); }},
         {"P1=(D-E)/(B-D)x100(%)", [](int n) { return trimmed(slotField("CFX", n)); }},
         {"P2=(D-E)/(B-E)x100(%)", [](int n) { return trimmed(slotField("CGX", n)); }}});
  // Each pair's error and mean under its two readings.
  s.y -= 900;
  // The 900 taken back is the gap block leaves under its frame, so these rows join it directly.
  // The two figures must stay equal.
  const int top = s.y;
  for (const auto& [caption, variable] : {std::pair{"P1:시험 오차 (R)", "CRR"}, std::pair{"P1:평 균  치 (X)", "CAV"}}) {
    s.caption(s.y, s.left, capW, h, QString::fromUtf8(caption), 7.5);
    // One box spans the two slots of a pair: k = 2 starts two slot widths in and covers slots 3
    // and 4.
    for (int k = 1; k <= 4; ++k) s.value(s.y, s.left + capW + (k - 1) * 2 * slotW, 2 * slotW, h, trimmed(slotField(variable, k)));
    s.y += h;
  }
  s.frameAround(top, s.y);
  s.y += 900;

  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. J.신속표면측정기"));
  {
    // Four equal columns, two for the morning and two for the afternoon; the readings use one
    // each, while times and results span two.
    const int w = (s.width - capW) / 4, mtop = s.y;
    s.caption(s.y, s.left, capW, h, QString(), 7.5);
    s.caption(s.y, s.left + capW, 2 * w, h, QStringLiteral("오  전"));
    s.caption(s.y, s.left + capW + 2 * w, 2 * w, h, QStringLiteral("오  후"));
    s.y += h;
    s.caption(s.y, s.left, capW, h, QStringLiteral("측정시간"), 7.5);
    // In this table DX1 and DX2 hold the times as text, unlike the DX weights of PYO1, so they are
    // trimmed without STR.
    s.value(s.y, s.left + capW, 2 * w, h, trimmed("DX1"));
    s.value(s.y, s.left + capW + 2 * w, 2 * w, h, trimmed("DX2"));
    s.y += h;
    s.caption(s.y, s.left, capW, h, QStringLiteral("K.측 정 치"), 7.5);
    for (int k = 1; k <= 4; ++k) s.value(s.y, s.left + capW + (k - 1) * w, w, h, stored("EX", k, 6, 2));
    s.y += h;
    for (const auto& [caption, variable] : {std::pair{"L.시험오차", "CLX"}, std::pair{"M.평균치", "CMX"}}) {
      s.caption(s.y, s.left, capW, h, QString::fromUtf8(caption), 7.5);
      // The first result stands under EX1 and EX2, the second under EX3 and EX4.
      s.value(s.y, s.left + capW, 2 * w, h, trimmed(slotField(variable, 1)));
      s.value(s.y, s.left + capW + 2 * w, 2 * w, h, trimmed(slotField(variable, 2)));
      s.y += h;
    }
    s.frameAround(mtop, s.y);
    s.y += 900;
  }
  {
    const int w = (s.width - capW) / 3, dtop = s.y;
    s.caption(s.y, s.left, capW, h, QStringLiteral("잔골재 밀도"), 7.5);
    // A single arg call fills both places of %1, label and field. SS1 to SS3 are trimmed as text
    // here, while the PYOCHK layout formats its own SS fields as numbers.
    for (int k = 1; k <= 3; ++k)
      s.value(s.y, s.left + capW + (k - 1) * w, w, h,
              QStringLiteral("\"S%1: \" + ALLTRIM(SS%1)").arg(k));
    s.y += h;
    s.frameAround(dtop, s.y);
    s.y += 900;
  }
  const int bh = 2400;
  s.caption(s.y, s.left, capW, bh, QStringLiteral("비     고"), 8.5);
  s.value(s.y, s.left + capW, s.width - capW, bh, trimmed("BIGO"), Align::Left, 8.5);
  s.frameAround(s.y, s.y + bh);
  return s.l;
}

report::Layout pyochkLayout() {
  Sheet s(QStringLiteral("모 래  표 면 수 측 정"));
  s.y = testHeader(s.l, s.y, s.left, s.width, false) + 1000;
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 표면수별 [시료 + 물] 질량"));
  const int capW = 16000, h = 2000, w = (s.width - capW) / 4, top = s.y;
  s.caption(s.y, s.left, capW, h, QStringLiteral("표  면  수(%)"), 9);
  // The same moistures in the same order as the first row of checkDatasheet; the table and the
  // chart would disagree if only one were changed.
  const int moistures[4] = {3, 6, 9, 12};
  // Only %1 is replaced; the last percent sign is printed.
  for (int k = 0; k < 4; ++k) s.caption(s.y, s.left + capW + k * w, w, h, QStringLiteral("표 면 수 %1%").arg(moistures[k]), 9);
  s.y += h;
  s.caption(s.y, s.left, capW, h, QStringLiteral("[시료 + 물] 질 량   (g)"), 9);
  // The fields count from SS1, so k starts at 1 here and the offset uses k - 1; mass k lands under
  // moisture k of the row above.
  for (int k = 1; k <= 4; ++k) s.value(s.y, s.left + capW + (k - 1) * w, w, h, stored("SS", k, 7, 2), Align::Center, 9);
  s.y += h;
  s.frameAround(top, s.y);
  s.y += 1000;
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 표면수 - 시료+물의 중량  (g)"));
  // The chart takes the height left in the detail band, less 2000 at the bottom, so rows added
  // above make it smaller.
  const int bottom = s.geo.detailTop + s.spec.detailHeight - 2000;
  // Names the general field whose chart object storeCheckChart fills.
  chart(s.l, s.y, s.left, s.width, bottom - s.y, QStringLiteral("gen1"));
  return s.l;
}

}  // namespace

// Each call builds the three layouts afresh; the names pair each one with its print file.
QList<NamedLayout> moistureLayouts() {
  return {{QStringLiteral("print/PYO1.json"), pyo1Layout()},
          {QStringLiteral("print/PYO.json"), pyoLayout()},
          {QStringLiteral("print/PYOCHK.json"), pyochkLayout()}};
}

}  // namespace layouts
