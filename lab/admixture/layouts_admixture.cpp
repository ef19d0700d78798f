// The certificates of the admixture and water tests: HEPT, SUSU, SUTEST,
// UWAT, WPT and ADREP, one page per document on the shared frame.
#include "platform/report/layout_parts.h"
#include "lab/admixture/layouts.h"

#include <array>

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// Height given to a line of text. caption and value centre it in their cell by half the
// difference: in a row of 2300 the text starts 450 below the top.
constexpr int kTextH = 1400;

// A page of the frame with the detail band's geometry.
struct Sheet : FramePage {
  explicit Sheet(const QString& title) : FramePage(title, 73000) {}

  // A ruled cell holding a fixed caption (shaded) ...
  void caption(int top, int x, int w, int h, const QString& text, double pt = 9, bool shade = true) {
    // Neither caption nor value moves s.y. The layouts place a whole row at one top and then add
    // the row height themselves, so a row added without that step is drawn over the next one.
    cell(l, top, x, w, h, shade);
    l.items.append(textItem(text, top + (h - kTextH) / 2, x + 150, w - 300, kTextH, pt, Align::Center, shade));
  }
  // ... or a value.
  void value(int top, int x, int w, int h, const QString& expr, Align a = Align::Center, double pt = 9.5,
             bool bold = false) {
    // expr is an expression worked out when the page is printed, not the text itself. Fixed text
    // must go through quoted() first, or it would be read as a name.
    cell(l, top, x, w, h, false);
    report::Item it = fieldItem(expr, top + (h - kTextH) / 2, x + 400, w - 800, kTextH, pt, a);
    it.bold = bold;
    l.items.append(it);
  }
};

using Pair = CaptionPair;

// Two caption-value pairs a row; returns the top of what follows.
int info(Sheet& s, const QList<QPair<Pair, Pair>>& rows) { return pairRows(s, rows, 9.5); }

// "<year>년 <month>월 <day>일" of the date parts PRE1..PRE3; blank without a date.
QString dateText(const char* prefix) {
  // Only the year part is tested. It is zero when datePartsOf got an invalid date and blank when
  // datePartsAfter had no base, and VAL gives 0 for both. With the prefix cal, the parts " 2005",
  // " 4" and "18" in cal1 to cal3 print as 2005년 4월 18일.
  const QString p = QString::fromLatin1(prefix);
  return "IIF(VAL(" + p + "1) = 0, \"\", ALLTRIM(" + p + "1) + \"년 \" + ALLTRIM(" + p + "2) + \"월 \" + ALLTRIM(" + p +
         "3) + \"일\")";
}

// Makes a string literal of the expression language. Nothing is escaped, so the text must not hold
// a double quote itself.
QString quoted(const QString& t) { return "\"" + t + "\""; }

// The overall verdict right of its caption.
void overall(Sheet& s, int capW, const QString& expr) {
  // Takes 2600 for the cell and 600 of space below it, leaving s.y where a note or heading can
  // follow directly.
  const int h = 2600;
  s.caption(s.y, s.left, capW, h, QStringLiteral("종합판정"), 11);
  s.value(s.y, s.left + capW, s.width - capW, h, expr, Align::Center, 13, true);
  s.frameAround(s.y, s.y + h);
  s.y += h + 600;
}

// ---- HEPT ----
report::Layout heptLayout() {
  // The layouts below share one pattern: information pairs, a heading, a Grid of column widths,
  // then rows that add their height to s.y. The top of a table is kept before its first row,
  // because frameAround needs it once s.y has reached the bottom.
  Sheet s(QStringLiteral("혼화제 인수검사 및 압축강도 시험성과표"));
  info(s, {{{"납  품  처", "ALLTRIM(NAP)"}, {}},
           {{"종      류", "ALLTRIM(JONG)"}, {"로트  크기", "ALLTRIM(LOT)"}},
           {{"배  합  명", "ALLTRIM(TYPE)"}, {}},
           {{"공시체규격", "\"φ \" + ALLTRIM(GU1) + \" X \" + ALLTRIM(STR(GU2, 5, 1)) + \" cm\""},
            {"양생수조온도", "ALLTRIM(STR(YANGSANG1, 4, 1)) + \" ± \" + ALLTRIM(STR(YANGSANG2, 4, 1)) + \" ℃\""}},
           {{"대기  온도", "ALLTRIM(STR(ONDO, 4, 1)) + \" ℃\""}, {"공시체제조일", dateText("cal")}},
           {{"채취  일자", "DTOC(CDATE)"}, {"시  험  자", "ALLTRIM(MAN)"}}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 압축강도 시험 결과"));
  const int wAge = 6000, wDate = 13000, wNo = 6000, rest = s.width - wAge - wDate - wNo;
  // Integer division drops up to 3 units, so the last column takes what is left and the table ends
  // exactly at the page width. A rest of 51003 gives three columns of 12750 and one of 12753.
  Grid g{s.l, s.left, {wAge, wDate, wNo, rest / 4, rest / 4, rest / 4, rest - 3 * (rest / 4)}};
  const int hh = 2000, rh = 2300, top = s.y;
  // The header is two rows high. Age, date and specimen captions span both; the concrete names
  // take the upper row, with load and strength beneath them.
  s.caption(s.y, g.x(0), g.widths[0], 2 * hh, QStringLiteral("재  령"));
  s.caption(s.y, g.x(1), g.widths[1], 2 * hh, QStringLiteral("시 험 일 자"));
  s.caption(s.y, g.x(2), g.widths[2], 2 * hh, QStringLiteral("구  분"));
  s.caption(s.y, g.x(3), g.span(3, 2), hh, QStringLiteral("보 통  콘 크 리 트"));
  s.caption(s.y, g.x(5), g.span(5, 2), hh, QStringLiteral("A E  콘 크 리 트"));
  for (int c = 3; c < 7; c += 2) {
    s.caption(s.y + hh, g.x(c), g.widths[c], hh, QStringLiteral("하 중 (N)"));
    s.caption(s.y + hh, g.x(c + 1), g.widths[c + 1], hh, QStringLiteral("강도 (MPa)"));
  }
  s.y += 2 * hh;
  const char* ages[3] = {"3 일", "7 일", "28 일"};
  const char* dates[3] = {"cbl", "ccl", "cdl"};
  for (int a = 0; a < 3; ++a) {
    // An age covers four rows, three specimens and their mean, so its caption and its test date
    // are drawn once at four times the row height.
    s.caption(s.y, g.x(0), g.widths[0], 4 * rh, QString::fromUtf8(ages[a]));
    s.value(s.y, g.x(1), g.widths[1], 4 * rh, dateText(dates[a]), Align::Center, 9);
    for (int k = 0; k < 4; ++k) {
      const bool mean = k == 3;
      const int y = s.y + k * rh;
      s.caption(y, g.x(2), g.widths[2], rh, mean ? QStringLiteral("평 균") : "X " + QString::number(k + 1), 9, mean);
      for (int c = 0; c < 2; ++c) {
        const QString load = c ? QStringLiteral("AH") : QStringLiteral("HA");
        const QString str = c ? QStringLiteral("AK") : QStringLiteral("KA");
        // The first age numbers its specimens plainly and the later ones put the age number in
        // front: HA1 to HA3 at 3 days, HA2_1 to HA2_3 at 7 days, HA3_1 to HA3_3 at 28 days.
        const QString suffix = a == 0 ? QString::number(k + 1) : QString::number(a + 1) + "_" + QString::number(k + 1);
        // Mean loads carry on the numbering after the three specimens: ha4, ha5 and ha6 for the
        // ages in order, and ah4 to ah6 for the air-entrained concrete. They get 10 places where a
        // single load gets 8.
        const QString loadExpr = mean ? QStringLiteral("STR(%1%2, 10, 0)").arg(load.toLower()).arg(a + 4)
                                      : QStringLiteral("STR(%1%2, 8, 0)").arg(load, suffix);
        // The mean strengths run through both concretes in one series, ave1 to ave3 for plain and
        // ave4 to ave6 for air-entrained. At 28 days (a = 2) the air-entrained column (c = 1)
        // reads 2 + 1 + 3 = ave6.
        const QString strExpr = mean ? QStringLiteral("STR(ave%1, 6, 1)").arg(a + 1 + 3 * c)
                                     : QStringLiteral("STR(%1%2, 6, 1)").arg(str, suffix);
        // Grid columns 3 and 4 hold the load and strength of the plain concrete, 5 and 6 those of
        // the air-entrained one.
        s.value(y, g.x(3 + 2 * c), g.widths[3 + 2 * c], rh, loadExpr, Align::Right, 9.5, mean);
        s.value(y, g.x(4 + 2 * c), g.widths[4 + 2 * c], rh, strExpr, Align::Right, 9.5, mean);
      }
    }
    s.y += 4 * rh;
  }
  s.frameAround(top, s.y);
  s.y += 600;
  // Fixed text that tells the reader how the figures were made. Nothing links it to the
  // calculation, so a change of rule there has to be repeated here.
  s.note(QStringLiteral("강도 = 하중 / (π × (10 × 지름)² / 4), 지름은 공시체규격(cm).  평균 강도는 하중이 있는 공시체의 평균, 평균 하중은 세 공시체의 평균."));
  return s.l;
}

// ---- SUSU ----
report::Layout susuLayout() {
  Sheet s(QStringLiteral("회수수 농도 측정 시험"));
  info(s, {{{"시험  일자", dateText("cal")}, {"시  험  자", "ALLTRIM(MAN)"}},
           {{"채취  장소", "ALLTRIM(SANJI)"}, {}},
           {{"채  취  자", "ALLTRIM(CMAN)"}, {"로트  번호", "ALLTRIM(TNO)"}},
           {{"로트  크기", "ALLTRIM(LOT)"}, {}},
           {{"관리  빈도", "ALLTRIM(BINDO)"}, {"공정관리자", "ALLTRIM(GOMAN)"}},
           {{"측정  시간", "ALLTRIM(TIME1) + \"  /  \" + ALLTRIM(TIME2)"}, {"판정  기준", "ALLTRIM(STR(GIJUN, 5, 1)) + \" kg 미만\""}}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 회수수 농도 측정 결과"));
  const int wCap = 27000, wCol = (s.width - wCap) / 4;
  // The caption column is fixed and four sample columns share the rest, the last one taking the
  // remainder of the division.
  Grid g{s.l, s.left, {wCap, wCol, wCol, wCol, s.width - wCap - 3 * wCol}};
  const int hh = 2000, rh = 1900, top = s.y;
  s.caption(s.y, g.x(0), wCap, 2 * hh, QStringLiteral("시     험     내     역"));
  for (int p = 0; p < 2; ++p) {
    // Pair p stands over grid columns 1 + 2p and 2 + 2p, its first and second sample. The heading
    // is a value and not a caption because its number comes from BP1 or BP2 of the document.
    s.value(s.y, g.x(1 + 2 * p), g.span(1 + 2 * p, 2), hh,
            QStringLiteral("\"제 \" + ALLTRIM(STR(BP%1, 1, 0)) + \" BP\"").arg(p + 1), Align::Center, 9.5, true);
    s.caption(s.y + hh, g.x(1 + 2 * p), g.widths[1 + 2 * p], hh, QStringLiteral("1 회"));
    s.caption(s.y + hh, g.x(2 + 2 * p), g.widths[2 + 2 * p], hh, QStringLiteral("2 회"));
  }
  s.y += 2 * hh;
  struct Row {
    const char* caption;
    QStringList exprs;
  };
  // The four expressions of a row follow the columns: first and second sample of the left pair,
  // then of the right pair. The names are numbered differently from row to row (SL1, SSL1, SL11,
  // SSL11 but WATER1 to WATER4), so they are written out and not built in a loop. By the formulas
  // in the captions, W = 500 and S = 15 give Cs = 2.8; with Wt = 180 and B = 300, Cg is 5.04 and P
  // is 1.68.
  const QList<Row> rows{
      {"W : 시험 슬러지수의 질량 (g)", {"STR(SL1, 7, 1)", "STR(SSL1, 7, 1)", "STR(SL11, 7, 1)", "STR(SSL11, 7, 1)"}},
      {"S : 건조후의 슬러지수 질량 (g)", {"STR(SL2, 7, 1)", "STR(SSL2, 7, 1)", "STR(SL22, 7, 1)", "STR(SSL22, 7, 1)"}},
      {"Cs = 슬러지의 농도 [S/W x 100 - 0.2] (%)", {"STR(sam1, 6, 2)", "STR(sam2, 6, 2)", "STR(sam11, 6, 2)", "STR(sam22, 6, 2)"}},
      {"Wt : 금일배합 최대 단위수량 (kg)", {"STR(WATER1, 5, 0)", "STR(WATER2, 5, 0)", "STR(WATER3, 5, 0)", "STR(WATER4, 5, 0)"}},
      {"B : 금일배합의 최소 단위시멘트량 (kg)", {"STR(CEM1, 5, 0)", "STR(CEM2, 5, 0)", "STR(CEM11, 5, 0)", "STR(CEM22, 5, 0)"}},
      {"P : 슬러지 고형분율 [(Cs x Wt / 100) / B x 100]", {"GO1", "GO2", "GO11", "GO22"}},
      {"Cg : 슬러지 고형분량 = (Wt x Cs) / 100 (kg)", {"STR(ss_qty1, 5, 1)", "STR(ss_qty2, 5, 1)", "STR(ss_qty3, 5, 1)", "STR(ss_qty4, 5, 1)"}},
  };
  for (const Row& r : rows) {
    s.caption(s.y, g.x(0), wCap, rh, QString::fromUtf8(r.caption), 8.5, false);
    for (int i = 0; i < 4; ++i) s.value(s.y, g.x(1 + i), g.widths[1 + i], rh, r.exprs[i], Align::Right);
    s.y += rh;
  }
  // These rows have one figure per pair, so the value spans both sample columns. The names go to
  // ALLTRIM without STR, which expects them as text already formatted.
  const QList<std::pair<const char*, QStringList>> plantRows{{"평균 농도 (%)", {"py", "py1"}},
                                                             {"평균 고형분율 (%)", {"GOP", "GOP1"}},
                                                             {"판      정", {"s_pan1", "s_pan2"}}};
  for (const auto& [cap, exprs] : plantRows) {
    s.caption(s.y, g.x(0), wCap, rh, QString::fromUtf8(cap), 9);
    for (int p = 0; p < 2; ++p) s.value(s.y, g.x(1 + 2 * p), g.span(1 + 2 * p, 2), rh, "ALLTRIM(" + exprs[p] + ")",
                                        Align::Center, 10, true);
    s.y += rh;
  }
  s.frameAround(top, s.y);
  s.y += 1000;
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 특기 사항"));
  // Kept for the frame, since the loop moves s.y past the three remark lines BIGO1 to BIGO3.
  const int bt = s.y;
  for (int i = 1; i <= 3; ++i) {
    s.value(s.y, s.left, s.width, rh, QStringLiteral("ALLTRIM(BIGO%1)").arg(i), Align::Left);
    s.y += rh;
  }
  s.frameAround(bt, s.y);
  s.y += 600;
  s.note(QStringLiteral("판정 : 플랜트별 슬러지 고형분량(Cg)의 평균이 판정기준 미만일 때 합격 (2회 시료가 없으면 1회 시료로 판정)."));
  return s.l;
}

// ---- SUTEST ----
report::Layout sutestLayout() {
  Sheet s(QStringLiteral("물 검 사 성 적 서"));
  info(s, {{{"시험  일자", dateText("cal")}, {"채취  일자", dateText("cbl")}},
           {{"채취  장소", "ALLTRIM(SANJI)"}, {}},
           {{"시  험  자", "ALLTRIM(MAN)"}, {"로트  번호", "ALLTRIM(TNO)"}},
           {{"사용수구분", "ALLTRIM(SUGU)"}, {"시료채취량", "ALLTRIM(STR(LIT, 5, 1)) + \" ℓ\""}},
           {{"납  품  처", "ALLTRIM(NAP)"}, {}}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 측정값"));
  const int wCap = 27000, wUnit = 5000, wCol = (s.width - wCap - wUnit) / 4;
  // Here the mean column, not the last one, takes the remainder of the division; the unit column
  // after it keeps its fixed 5000.
  Grid g{s.l, s.left, {wCap, wCol, wCol, wCol, s.width - wCap - wUnit - 3 * wCol, wUnit}};
  const int rh = 1650, top = s.y;
  s.caption(s.y, g.x(0), wCap, rh, QStringLiteral("항      목"));
  for (int c = 1; c <= 3; ++c) s.caption(s.y, g.x(c), g.widths[c], rh, QString::number(c) + QStringLiteral(" 회"));
  s.caption(s.y, g.x(4), g.widths[4], rh, QStringLiteral("평 균"));
  s.caption(s.y, g.x(5), wUnit, rh, QStringLiteral("단 위"));
  s.y += rh;
  struct Row {
    const char* caption;
    QString single;  // one value over three columns, or
    QString stem;    // three specimens and their mean
    QString mean;
    const char* unit;
  };
  // A row fills either single, or stem and mean together, and the loop below chooses by whether
  // single is empty. A row with neither would build expressions around an empty name.
  const QList<Row> rows{
      {"A. 유리용기 + 거름종이", "STR(A, 8, 3)", {}, {}, "g"},
      {"B. 유리용기 + 거름종이 + 잔분", "STR(B, 8, 3)", {}, {}, "g"},
      {"C. 증발접시의 건조질량", "STR(C, 8, 3)", {}, {}, "g"},
      {"D. 증발접시 + 증발건고물", "STR(D, 8, 3)", {}, {}, "g"},
      {"E. 기준수의 초결시간", "STR(E, 5, 1)", {}, {}, "분"},
      {"F. 시험수의 초결시간", "STR(F, 5, 1)", {}, {}, "분"},
      {"G. 기준수의 종결시간", "STR(G, 5, 1)", {}, {}, "분"},
      {"H. 시험수의 종결시간", "STR(H, 5, 1)", {}, {}, "분"},
      {"I. 기준수의 7일 압축강도", {}, "I", "GI_7", "MPa"},
      {"J. 시험수의 7일 압축강도", {}, "J", "SI_7", "MPa"},
      {"K. 기준수의 28일 압축강도", {}, "K", "GI_28", "MPa"},
      {"L. 시험수의 28일 압축강도", {}, "L", "SI_28", "MPa"},
      {"M. 염소이온 (염소이온 전극법)", "STR(CL, 6, 1)", {}, {}, "PPM"},
      {"N. 슬러지수의 질량", "STR(SL, 8, 3)", {}, {}, "g"},
      {"O. 건조후의 슬러지수의 질량", "STR(SL1, 8, 3)", {}, {}, "g"},
  };
  for (const Row& r : rows) {
    s.caption(s.y, g.x(0), wCap, rh, QString::fromUtf8(r.caption), 8.5, false);
    // A single value spans the three specimen columns, and its mean cell is still drawn so that
    // the ruling stays unbroken.
    if (!r.single.isEmpty()) {
      s.value(s.y, g.x(1), g.span(1, 3), rh, r.single, Align::Right);
      s.value(s.y, g.x(4), g.widths[4], rh, quoted(QString()));
    } else {
      for (int c = 0; c < 3; ++c)
        s.value(s.y, g.x(1 + c), g.widths[1 + c], rh,
                QStringLiteral("STR(%1%2, 5, 1)").arg(r.stem, c ? QString::number(c) : QString()), Align::Right);
      s.value(s.y, g.x(4), g.widths[4], rh, QStringLiteral("STR(%1, 6, 1)").arg(r.mean), Align::Right);
    }
    s.caption(s.y, g.x(5), wUnit, rh, QString::fromUtf8(r.unit), 8.5, false);
    s.y += rh;
  }
  s.frameAround(top, s.y);
  s.y += 900;
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 시험 결과"));
  // The results have their own column widths: 27000 + 21000 = 48000, and the limits take the rest
  // of the page.
  Grid r{s.l, s.left, {27000, 21000, s.width - 48000}};
  const int rtop = s.y;
  s.caption(s.y, r.x(0), r.widths[0], rh, QStringLiteral("항      목"));
  s.caption(s.y, r.x(1), r.widths[1], rh, QStringLiteral("결      과"));
  s.caption(s.y, r.x(2), r.widths[2], rh, QStringLiteral("기  준  치"));
  s.y += rh;
  // Caption, expression and limit. The limit is only printed here and is not compared with the
  // result, so changing its text does not change a verdict.
  const QList<std::array<const char*, 3>> results{
      {"현 탁 물 질 량 (g/ℓ)", "STR(p1, 6, 3)", "2 이하"},
      {"용해성증발잔유물량 (g/ℓ)", "STR(p2, 6, 3)", "1 이하"},
      {"응결시간차 (초결, 분)", "STR(p3, 3, 0)", "30 이내"},
      {"응결시간차 (종결, 분)", "STR(p4, 3, 0)", "60 이내"},
      {"압축강도비 (7일, %)", "STR(p5, 6, 2)", "90 이상"},
      {"압축강도비 (28일, %)", "STR(p6, 6, 2)", "90 이상 150 이하"},
      {"슬러지수의 농도 (%)", "STR(p7, 5, 3)", "-"},
  };
  for (const auto& row : results) {
    s.caption(s.y, r.x(0), r.widths[0], rh, QString::fromUtf8(row[0]), 8.5);
    s.value(s.y, r.x(1), r.widths[1], rh, QString::fromUtf8(row[1]));
    s.value(s.y, r.x(2), r.widths[2], rh, quoted(QString::fromUtf8(row[2])));
    s.y += rh;
  }
  s.frameAround(rtop, s.y);
  overall(s, 27000, QStringLiteral("ALLTRIM(t)"));
  return s.l;
}

// ---- UWAT ----
report::Layout uwatLayout() {
  Sheet s(QStringLiteral("물 인수 검사일지"));
  info(s, {{{"시험  일자", dateText("cal")}, {"채취  일자", "DTOC(CDATE)"}},
           {{"채취  장소", "ALLTRIM(SANJI)"}, {}},
           {{"시  험  자", "ALLTRIM(MAN)"}, {"로트  번호", "ALLTRIM(TNO)"}},
           {{"사용수구분", "ALLTRIM(SUGU)"}, {"시료채취량", "ALLTRIM(STR(LIT, 5, 1)) + \" ℓ\""}},
           {{"납  품  처", "ALLTRIM(NAP)"}, {}}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 시험 결과"));
  const int wCap = 17000, wLim = 11000, wCol = (s.width - wCap - wLim) / 4;
  // The four narrow columns share what the caption and limit columns leave, and the verdict column
  // takes the remainder.
  Grid g{s.l, s.left, {wCap, wLim, wCol, wCol, wCol, s.width - wCap - wLim - 3 * wCol}};
  const int rh = 2300, top = s.y;
  const QStringList heads{"항      목", "기  준  치", "증 류 수", "사 용 수", "결    과", "판    정"};
  for (int c = 0; c < heads.size(); ++c) s.caption(s.y, g.x(c), g.widths[c], rh, heads[c]);
  s.y += rh;
  struct Row {
    const char *caption, *limit;
    QString distilled, used, result, verdict;
  };
  // The first four rows compare the water used with distilled water and fill all the cells. The
  // last three are measured on the used water alone; they leave distilled and result empty, and
  // the loop prints a dash there. The marks 9.9 and 999 must stay equal to the ones the document
  // stores for an item not measured, or the mark itself would be printed as a reading.
  const QList<Row> rows{
      {"초결 (분)", "30분 이내", "STR(C1, 4, 0)", "STR(C2, 4, 0)", "v_G1", "p1"},
      {"종결 (분)", "60분 이내", "STR(C3, 4, 0)", "STR(C4, 4, 0)", "v_G2", "p2"},
      {"7일 압축강도 (MPa)", "90% 이상", "STR(K1, 5, 1)", "STR(K2, 5, 1)", "v_G3", "p3"},
      {"28일 압축강도 (MPa)", "90% 이상", "STR(K3, 5, 1)", "STR(K4, 5, 1)", "v_G4", "p4"},
      // A reading that holds its not-measured mark prints blank.
      {"현탁물질의 양 (g/ℓ)", "2 이하", {}, "IIF(PI = 9.9, \"\", STR(PI, 4, 1))", {}, "p5"},
      {"Cl 값 (ppm)", "150 이하", {}, "IIF(CL = 999, \"\", STR(CL, 4, 0))", {}, "p6"},
      {"용해성증발잔유물 (g/ℓ)", "1 이하", {}, "IIF(YO = 9.9, \"\", STR(YO, 4, 1))", {}, "p7"},
  };
  for (const Row& r : rows) {
    s.caption(s.y, g.x(0), g.widths[0], rh, QString::fromUtf8(r.caption), 8.5);
    s.value(s.y, g.x(1), g.widths[1], rh, quoted(QString::fromUtf8(r.limit)));
    s.value(s.y, g.x(2), g.widths[2], rh, r.distilled.isEmpty() ? quoted("-") : r.distilled, Align::Right);
    s.value(s.y, g.x(3), g.widths[3], rh, r.used, Align::Right);
    // The test is on the field's expression, not on the printed value: a named result that turns
    // out blank prints as a blank, not as a dash.
    s.value(s.y, g.x(4), g.widths[4], rh, r.result.isEmpty() ? quoted("-") : "ALLTRIM(" + r.result + ")", Align::Right);
    s.value(s.y, g.x(5), g.widths[5], rh, "ALLTRIM(" + r.verdict + ")", Align::Center, 10, true);
    s.y += rh;
  }
  s.frameAround(top, s.y);
  s.y += 600;
  overall(s, wCap, QStringLiteral("ALLTRIM(jp)"));
  s.note(QStringLiteral("결과 : 응결시간은 사용수와 증류수의 차(분), 압축강도는 증류수에 대한 사용수의 비(%).  측정하지 않은 항목은 판정하지 않음."));
  return s.l;
}

// ---- WPT ----
report::Layout wptLayout() {
  Sheet s(QStringLiteral("지하수 및 증류수의 압축강도 시험 성과표"));
  // Specimen size, cement and curing temperature are literals here, the same on every certificate,
  // while the other pairs come from the document.
  info(s, {{{"공시체제조일", dateText("cal")}, {"시  험  자", "ALLTRIM(MAN)"}},
           {{"사용수구분", "ALLTRIM(SUGU)"}, {"후로우값", "ALLTRIM(STR(HU, 3, 0))"}},
           {{"공시체규격", quoted("50mm X 50mm X 50mm")}, {"종      류", quoted("보통 포틀랜드 1종")}},
           {{"양생수조온도", quoted("20 ± 3 ℃")}, {"로트  번호", "ALLTRIM(TNO)"}}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 압축강도 시험 결과"));
  const int wWater = 9000, wAge = 6000, wDate = 13000, wNo = 6000, rest = s.width - wWater - wAge - wDate - wNo;
  // Load and strength halve the rest, and the last column takes the odd unit if there is one.
  Grid g{s.l, s.left, {wWater, wAge, wDate, wNo, rest / 2, rest - rest / 2}};
  const int hh = 2200, rh = 1750, top = s.y;
  const QStringList heads{"구  분", "재  령", "시 험 일 자", "공시체", "하 중 (N)", "강도 (MPa)"};
  for (int c = 0; c < heads.size(); ++c) s.caption(s.y, g.x(c), g.widths[c], hh, heads[c]);
  s.y += hh;
  for (int w = 0; w < 2; ++w) {
    // A water covers two ages of four rows, so its caption is eight rows high: 8 x 1750 = 14000.
    // It is drawn before the age loop starts moving s.y.
    s.caption(s.y, g.x(0), g.widths[0], 8 * rh, w ? QStringLiteral("증 류 수") : QStringLiteral("지 하 수"));
    for (int age = 0; age < 2; ++age) {
      s.caption(s.y, g.x(1), g.widths[1], 4 * rh, age ? QStringLiteral("28 일") : QStringLiteral("7 일"));
      // The date depends on the age alone, so both waters show the same two test dates.
      s.value(s.y, g.x(2), g.widths[2], 4 * rh, dateText(age ? "ccl" : "cbl"), Align::Center, 9);
      // Numbers the means in the order of the rows: ave1 and ave2 for ground water at 7 and 28
      // days, ave3 and ave4 for distilled water.
      const int group = 2 * w + age;
      for (int k = 0; k < 4; ++k) {
        const bool mean = k == 3;
        const int y = s.y + k * rh;
        s.caption(y, g.x(3), g.widths[3], rh, mean ? QStringLiteral("평 균") : "X " + QString::number(k + 1), 9, mean);
        // Specimens are numbered through both ages, 1 to 3 at 7 days and 4 to 6 at 28 days. The
        // second specimen at 28 days is 3 + 1 + 1 = 5, read as H5 and K5, or HA5 and KA5 for
        // distilled water. The mean row does not use this number.
        const QString n = QString::number(age * 3 + k + 1);
        // The mean loads follow the six specimens, with 7 for the first age and 8 for the second:
        // h7 and h8, then ha7 and ha8.
        const QString load = mean ? QStringLiteral("STR(%1, 10, 0)").arg(w ? (age ? "ha8" : "ha7") : (age ? "h8" : "h7"))
                                  : QStringLiteral("STR(%1%2, 8, 0)").arg(w ? "HA" : "H", n);
        const QString str = mean ? QStringLiteral("STR(ave%1, 6, 1)").arg(group + 1)
                                 : QStringLiteral("STR(%1%2, 6, 1)").arg(w ? "KA" : "K", n);
        s.value(y, g.x(4), g.widths[4], rh, load, Align::Right, 9.5, mean);
        s.value(y, g.x(5), g.widths[5], rh, str, Align::Right, 9.5, mean);
      }
      s.y += 4 * rh;
    }
  }
  s.frameAround(top, s.y);
  s.y += 600;
  s.note(QStringLiteral("강도 = 하중 / 2500 ㎟ (50mm 입방체).  평균 강도는 하중이 있는 공시체의 평균, 평균 하중은 세 공시체의 평균."));
  return s.l;
}

// ---- ADREP ----
report::Layout adrepLayout() {
  Sheet s(QStringLiteral("혼화제 인수검사"));
  info(s, {{{"제조회사명", "ALLTRIM(COM)"}, {"혼화제품명", "ALLTRIM(PM)"}},
           {{"혼화제종류", "ALLTRIM(JONG) + \" \" + ALLTRIM(JONG1)"}, {"배  합  명", "ALLTRIM(TYPE)"}},
           {{"시험  일자", "DTOC(TDATE)"}, {"입고  일자", "DTOC(NDATE) + \" ~ \" + DTOC(NDATE1)"}},
           {{"로트  번호", "ALLTRIM(TNO)"}, {"로트  크기", "ALLTRIM(LOT)"}},
           {{"시  험  자", "ALLTRIM(MAN)"}, {}},
           {{"채취  장소", "ALLTRIM(SANJI)"}, {}}});
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 시험 결과"));
  const int wCap = 14000, wLim = 14000, wVer = 9000, wCol = (s.width - wCap - wLim - wVer) / 3;
  // The third value column takes the remainder of the division, so the fixed limit and verdict
  // columns end at the page width.
  Grid g{s.l, s.left, {wCap, wCol, wCol, s.width - wCap - wLim - wVer - 2 * wCol, wLim, wVer}};
  const int rh = 2300, top = s.y;
  const QStringList heads{"항      목", "기준CONC", "시험CONC", "대    비", "기  준  치", "판    정"};
  for (int c = 0; c < heads.size(); ++c) s.caption(s.y, g.x(c), g.widths[c], rh, heads[c]);
  s.y += rh;
  // Joins two text fields with a colon and adds no leading zero, so 35 and 5 print as 35:5.
  auto setTime = [](const char* m, const char* sec) {
    return QStringLiteral("ALLTRIM(%1) + \":\" + ALLTRIM(%2)").arg(QString::fromLatin1(m), QString::fromLatin1(sec));
  };
  struct Row {
    const char* caption;
    QString ref, test, k, limit, verdict;
  };
  // Where the limit is a bare figure the row adds the word for at least or at most; sx3, sx4 and
  // gi are printed as they stand. The loop wraps k and verdict in ALLTRIM, so the numeric a12 is
  // turned into text by STR first. The verdict names skip from p7 to p9.
  const QList<Row> rows{
      {"감수율 (%)", "ALLTRIM(GS1)", "ALLTRIM(GS2)", "k1", "ALLTRIM(sx1) + \" 이상\"", "p1"},
      {"블리딩량 (%)", "STR(BL1, 6, 2)", "STR(BL2, 6, 2)", "k2", "ALLTRIM(sx2) + \" 이하\"", "p2"},
      {"초결 (분:초)", setTime("CH1", "CHSEC1"), setTime("CH2", "CHSEC2"), "k3", "sx3", "p3"},
      {"종결 (분:초)", setTime("JH1", "JHSEC1"), setTime("JH2", "JHSEC2"), "k4", "sx4", "p4"},
      {"3일 강도 (MPa)", "ALLTRIM(AS3)", "ALLTRIM(BS3)", "k5", "ALLTRIM(sx5) + \" 이상\"", "p5"},
      {"7일 강도 (MPa)", "ALLTRIM(AS7)", "ALLTRIM(BS7)", "k6", "ALLTRIM(sx6) + \" 이상\"", "p6"},
      {"28일 강도 (MPa)", "ALLTRIM(AS28)", "ALLTRIM(BS28)", "k7", "ALLTRIM(sx7) + \" 이상\"", "p7"},
      {"공기량 (%)", "a3", "b3", "STR(a12, 3, 1)", "gi", "p9"},
  };
  for (const Row& r : rows) {
    s.caption(s.y, g.x(0), g.widths[0], rh, QString::fromUtf8(r.caption), 9);
    s.value(s.y, g.x(1), g.widths[1], rh, r.ref);
    s.value(s.y, g.x(2), g.widths[2], rh, r.test);
    s.value(s.y, g.x(3), g.widths[3], rh, "ALLTRIM(" + r.k + ")");
    s.value(s.y, g.x(4), g.widths[4], rh, r.limit, Align::Center, 9);
    s.value(s.y, g.x(5), g.widths[5], rh, "ALLTRIM(" + r.verdict + ")", Align::Center, 10, true);
    s.y += rh;
  }
  s.frameAround(top, s.y);
  s.y += 600;
  overall(s, wCap, QStringLiteral("ALLTRIM(jp)"));
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 콘크리트 배합"));
  Grid m{s.l, s.left, {wCap, (s.width - wCap) / 3, (s.width - wCap) / 3, s.width - wCap - 2 * ((s.width - wCap) / 3)}};
  const int mt = s.y;
  const QStringList mheads{"구    분", "W/C (%)", "S/a (%)", "단위질량 (㎏/㎥)"};
  for (int c = 0; c < mheads.size(); ++c) s.caption(s.y, m.x(c), m.widths[c], 2000, mheads[c]);
  s.y += 2000;
  // The reference row reads the b names and f2, the test row the a names and f1. In the air
  // content row above, a3 is the reference and b3 the test, so the letter alone does not tell
  // which concrete a name belongs to.
  const QList<std::array<const char*, 4>> mix{{"기준 콘크리트", "b5", "b6", "f2"}, {"시험 콘크리트", "a5", "a6", "f1"}};
  for (const auto& r : mix) {
    s.caption(s.y, m.x(0), m.widths[0], 2000, QString::fromUtf8(r[0]), 9);
    // Starts at 1 because element 0 is the caption, which also makes c the grid column.
    for (int c = 1; c <= 3; ++c) s.value(s.y, m.x(c), m.widths[c], 2000, "ALLTRIM(" + QString::fromLatin1(r[c]) + ")");
    s.y += 2000;
  }
  s.frameAround(mt, s.y);
  s.y += 600;
  // With a reference of 180 and a test of 160, the first formula gives (1 - 160/180) x 100 = 11.1.
  s.note(QStringLiteral("대비 : 감수율 (1 - 시험/기준) x 100, 블리딩량 및 강도 시험/기준 x 100, 응결시간 시험 - 기준, 공기량 |기준 - 시험|."));
  return s.l;
}

}  // namespace

QList<NamedLayout> admixtureLayouts() {
  // Each layout is paired with the name it goes by, and a call builds all six afresh. A new
  // certificate needs its entry here as well as its function.
  return {{QStringLiteral("print/HEPT.json"), heptLayout()},   {QStringLiteral("print/SUSU.json"), susuLayout()},
          {QStringLiteral("print/SUTEST.json"), sutestLayout()}, {QStringLiteral("print/UWAT.json"), uwatLayout()},
          {QStringLiteral("print/WPT.json"), wptLayout()},     {QStringLiteral("print/ADREP.json"), adrepLayout()}};
}

}  // namespace layouts
