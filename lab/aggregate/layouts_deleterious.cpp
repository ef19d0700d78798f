// The certificates of the clay lumps, deleterious-substance, chloride,
// soft-particle and washing tests: the test header, every reading, each
// trial's results, the means as the screens format them, the limits and the
// verdict words.
#include "platform/report/layout_parts.h"
#include "lab/aggregate/layouts.h"
#include "schema/schema.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

using Line = CaptionRow;

// A page that has its test header from the start: the constructor moves y below the header, and
// the sections, tables and notes then follow in the order they are called. The layout functions
// below fill one Sheet each and return its l.
struct Sheet : FramePage {
  Sheet(const QString& title, bool coarse) : FramePage(title, 73000) {
    y = testHeader(l, y, left, width, coarse);
  }
  // Headings and rows; the column `bold` (-1: none) prints its figures bold.
  // The first column's width is what the others leave.
  void table(QList<int> widths, const QStringList& heads, const QList<Line>& rows, int bold = -1, int rh = 1800) {
    // The callers pass 0 as the first width. A column number for `bold` counts the caption column
    // as 0, so 6 is the verdict in a table of seven columns.
    captionTable(*this, widths, heads, rows, bold, rh);
  }
};

// Makes a text constant of the expression language, so that the cell prints the words instead of
// looking up a name. The text is not escaped and must not hold a double quote.
QString q(const char* s) { return "\"" + QString::fromUtf8(s) + "\""; }
// str("P3", 4, 2) gives STR(P3, 4, 2). The width counts the point and the decimals, so this one
// leaves a single digit before the point.
QString str(const char* name, int w, int d) {
  return QStringLiteral("STR(%1, %2, %3)").arg(QString::fromLatin1(name)).arg(w).arg(d);
}
QString trim(const char* name) { return QStringLiteral("ALLTRIM(%1)").arg(QString::fromLatin1(name)); }
QString limit(const QString& figure, const char* direction) {
  return "ALLTRIM(" + figure + ") + \"" + QString::fromUtf8(direction) + "\"";
}
// The counterpart of trim() for names put together at run time.
QString trimmed(const QString& expr) { return "ALLTRIM(" + expr + ")"; }

report::Layout clayLayout() {
  Sheet s(QStringLiteral("점토덩어리 함유량 시험 성적서"), true);
  s.section(QStringLiteral("1. 시험 결과"));
  // Rows may hold fewer cells than there are headings: the clay mass has no mean, and the limit
  // and verdict stand only in the last row, the one that is judged.
  s.table({0, 5000, 9000, 9000, 9000, 9000, 7000}, {"항   목", "단 위", "측정치1", "측정치2", "평 균", "기 준", "판 정"},
          {{"시험전 시료건조질량", {q("g"), str("GSWT1", 9, 2), str("GSWT2", 9, 2), str("P1", 9, 2)}},
           {"시험후 시료건조질량", {q("g"), str("GCSW1", 9, 2), str("GCSW2", 9, 2), str("P2", 9, 2)}},
           {"시료중 점토질량", {q("g"), str("jum1", 9, 2), str("jum2", 9, 2)}},
           {"점토 덩어리", {q("%"), str("JUMTO1", 6, 2), str("JUMTO2", 6, 2), str("P3", 4, 2), limit(str("JBI", 6, 2), " 이하"), trim("PAN")}}},
          6);
  s.section(QStringLiteral("2. 비  고"));
  s.table({0, 40000}, {"항   목", "내        용"},
          {{"비고 1", {trim("BIGO")}}, {"비고 2", {trim("BIGO1")}}, {"비고 3", {trim("BIGO2")}}});
  s.note(QStringLiteral("판정 : 점토 덩어리 함유량의 평균이 기준 이하일 때 합격.  2회 시험전 질량이 0이면 1회 시험값으로 판정"));
  return s.l;
}

report::Layout deleteriousLayout() {
  Sheet s(QStringLiteral("골재 유해물 함유량 시험 성적서"), false);
  s.section(QStringLiteral("1. 점토덩어리 및 0.08mm체 통과량"));
  // The suffixes 1 and 2 are two different tests here, not two trials as on the clay sheet: GSWT1
  // to v_G1 and PAN1 belong to the clay lumps, GSWT2 to v_G2 and PAN2 to the 0.08mm sieve. Each
  // column has its own limit and verdict.
  s.table({0, 6000, 16000, 16000}, {"항   목", "단 위", "점토덩어리", "#200체 (0.08mm)"},
          {{"기  준  치", {q("%"), limit(str("GIHUB", 6, 2), " 이하"), limit(str("NHUB", 6, 2), " 이하")}},
           {"시험전 질량", {q("g"), str("GSWT1", 9, 2), str("GSWT2", 9, 2)}},
           {"시험후 질량", {q("g"), str("GCSW1", 9, 2), str("GCSW2", 9, 2)}},
           {"함  유  율", {q("%"), str("v_G1", 7, 2), str("v_G2", 7, 2)}},
           {"합 부 판 정", {"", trim("PAN1"), trim("PAN2")}}});
  s.section(QStringLiteral("2. 유기불순물 시험결과"));
  s.table({0, 8000, 16000, 12000}, {"항   목", "색 번 호", "표 준 색", "판 정"},
          {{"유기불순물", {str("YUGI", 1, 0), trim("YUPAN"), "PAN3"}}}, 3);
  // A fixed key to the colour numbers: the cells are quoted constants, so it prints the same for
  // any record. The -1 stands there only to reach the row height that follows it.
  s.table({0, 10000, 20000}, {"표준색 번호", "표 준 색", "판 정"},
          {{"< 1 >", {q("무색,담황색"), q("합격")}},
           {"< 2 >", {q("농  황  색"), q("합격")}},
           {"< 3 >", {q("적  황  색"), q("합격")}},
           {"< 4 >", {q("담 적 갈 색"), q("불합격")}},
           {"< 5 >", {q("암 적 갈 색"), q("불합격")}}},
          -1, 1600);
  s.note(QStringLiteral("판정 : 함유율이 기준치 이하일 때 합격.  유기불순물은 표준색 3번까지 합격"));
  return s.l;
}

report::Layout chlorideLayout() {
  Sheet s(QStringLiteral("잔골재 염화물 함유량 시험 성적서"), false);
  s.section(QStringLiteral("1. 질산은 적정법 (0.1 N 질산은 용액)"));
  // The means p1 to p6 are printed as they stand, without STR, so their decimals are whatever the
  // form put into them. The limit and the verdict apply to the mean p6 and have a table of their
  // own below.
  s.table({0, 5000, 9000, 9000, 9000}, {"항   목", "단 위", "측정치1", "측정치2", "평 균"},
          {{"1.시료의 절대건조질량", {q("g"), str("WTEST1", 5, 1), str("WTEST2", 5, 1), "p1"}},
           {"2.시료에 가한 물량", {q("mL"), str("CTEST1", 5, 1), str("CTEST2", 5, 1), "p2"}},
           {"3.적정을 위해 취한 물량", {q("mL"), str("DTEST1", 5, 1), str("DTEST2", 5, 1), "p3"}},
           {"4.시험에 사용된 질산은용액소비량", {q("mL"), str("ATEST1", 5, 2), str("ATEST2", 5, 2), "p4"}},
           {"5.바탕시험에 사용된 질산은용액소비량", {q("mL"), str("BTEST1", 5, 2), str("BTEST2", 5, 2), "p5"}},
           {"6.염화물량", {q("%"), str("YUMAVE1", 6, 4), str("YUMAVE2", 6, 4), "p6"}}});
  s.table({0, 18000, 9000}, {"판   정", "기 준", "판 정"},
          {{"염화물량 (NaCl)", {limit(str("KIJUN", 6, 3), " 미만"), trim("HAPBU")}}}, 2);
  s.section(QStringLiteral("2. 이온전극 측정시험"));
  // Five readings, each with its time and operator. The mean and the instrument use empty
  // expressions for the first two cells, so that their value lands in the last column.
  s.table({0, 9000, 9000, 11000}, {"구   분", "측정시간", "측 정 자", "측정값(%)"},
          {{"1  회", {trim("TI1"), trim("CM1"), str("ION1", 6, 4)}},
           {"2  회", {trim("TI2"), trim("CM2"), str("ION2", 6, 4)}},
           {"3  회", {trim("TI3"), trim("CM3"), str("ION3", 6, 4)}},
           {"4  회", {trim("TI4"), trim("CM4"), str("ION4", 6, 4)}},
           {"5  회", {trim("TI5"), trim("CM5"), str("ION5", 6, 4)}},
           {"평  균", {"", "", "p7"}},
           {"시험기기명", {"", "", trim("GIGI")}}},
          -1, 1600);
  // An example of the printed formula: consumptions of 5.0 and 0.2 mL, 500 mL added, 50 mL taken
  // and a 500 g sample give 0.005846 × 4.8 × 500 / 50 / 500 × 100 = 0.0561 %. By this wording a
  // mean equal to the limit does not pass.
  s.note(QStringLiteral("염화물량 = 0.005846 × (소비량 - 바탕 소비량) × 가한 물량 / 취한 물량 / 시료 질량 × 100.  "
                        "평균이 기준 미만일 때 합격"));
  return s.l;
}

// Builds the six rows of one trial; k is 1 or 2. The names follow three schemes: a number offset
// by ten, a prefix with a size, and totals chosen one by one.
QList<Line> softTrial(int k) {
  // The second trial's fields are numbered ten higher: name("B", 3) is B3 for k = 1 and B13 for k
  // = 2.
  auto name = [k](const char* stem, int i) { return QString::fromLatin1(stem) + QString::number((k - 1) * 10 + i); };
  // These names match the columns by position, not by the size printed in the heading: the third
  // pile, 25-20mm, reads N19 in the first trial and C19 in the second.
  auto piles = [&](const char* prefix) {
    QStringList c;
    for (const char* size : {"40", "25", "19", "10", "4"})
      c << QStringLiteral("STR(%1%2, 6, 1)").arg(QString::fromLatin1(prefix), QString::fromLatin1(size));
    return c;
  };
  auto texts = [&](const char* stem) {
    QStringList c;
    for (int i = 1; i <= 5; ++i) c << trimmed(name(stem, i));
    return c;
  };
  // The totals don't follow the offset of ten (F becomes F1, TOT_WT becomes TOT_WT1), so each is
  // picked by the trial.
  const bool first = k == 1;
  // The five pile cells come first and << adds the total as the sixth. The soft mass and the
  // pile's own soft rate have no total, so those rows end after five cells.
  return {{"시험전 각무더기질량(g)", piles(first ? "N" : "C") << QStringLiteral("STR(%1, 7, 1)").arg(first ? "T1" : "T11")},
          {"시험한 각무더기질량(g)", piles(first ? "NN" : "CC") << QStringLiteral("STR(%1, 7, 1)").arg(first ? "tt1" : "tt11")},
          {"시험후 연석질량(g)", texts("B")},
          {"각무더기질량 백분율(%)", texts("A") << QStringLiteral("STR(%1, 6, 1)").arg(first ? "TOT_WT" : "TOT_WT1")},
          {"각무더기의 연석률(%)", texts("v_G")},
          {"각골재에대한 연석률(%)", texts("h") << (first ? "F" : "F1")}};
}

report::Layout softLayout() {
  Sheet s(QStringLiteral("골재 연석량 시험 성적서"), true);
  const QList<int> widths{0, 7000, 7000, 7000, 7000, 7000, 8000};
  const QStringList heads{"항   목", "65-40mm", "40-25mm", "25-20mm", "20-15mm", "15-10mm", "합 계"};
  // The trial number doubles as the section number, which is why the results below are headed 3.
  for (int k = 1; k <= 2; ++k) {
    s.section(QStringLiteral("%1. %2회 시험").arg(k).arg(k));
    s.table(widths, heads, softTrial(k), -1, 1700);
  }
  s.section(QStringLiteral("3. 결과 및 판정"));
  // Each trial is compared with the same limit GIJUN and has its own verdict; there is no mean on
  // this sheet.
  s.table({0, 9000, 12000, 9000}, {"항   목", "결 과 (%)", "기 준", "판 정"},
          {{"1회 연석량", {trimmed("F"), limit(str("GIJUN", 6, 1), " 미만"), trim("PF")}},
           {"2회 연석량", {trimmed("F1"), limit(str("GIJUN", 6, 1), " 미만"), trim("PF1")}}},
          3);
  s.note(QStringLiteral("각무더기질량 백분율이 10% 미만인 첫 무더기는 다음 무더기의 연석률을 취함.  결과가 기준 미만일 때 합격"));
  return s.l;
}

report::Layout washingLayout() {
  Sheet s(QStringLiteral("0.08mm체 통과량 시험 성적서"), false);
  s.section(QStringLiteral("1. 시험 결과"));
  // The odd v_G names belong to the first trial and the even ones to the second. Only the fourth
  // row is judged, so it alone has a limit and a verdict. By the printed formula 500.0 g before
  // and 490.0 g after washing lose 10.0 g, which is 2.00 %.
  s.table({0, 5000, 9000, 9000, 9000, 9000, 7000}, {"항   목", "단 위", "측정치1", "측정치2", "평 균", "기 준", "판 정"},
          {{"1.씻기전의 시료건조질량", {q("g"), str("GSWT1", 7, 1), str("GSWT2", 7, 1), trim("P1")}},
           {"2.씻은후의 시료건조질량", {q("g"), str("GCSW1", 7, 1), str("GCSW2", 7, 1), trim("P2")}},
           {"3.손실된 시료의 질량", {q("g"), str("v_G1", 4, 1), str("v_G2", 4, 1), trim("P3")}},
           {"4.0.08mm체 통과 잔입자율", {q("%"), str("v_G3", 4, 2), str("v_G4", 4, 2), trim("P4"), limit(str("GIBIJU", 6, 2), " 이하"), trim("PAN")}},
           {"5.잔재의 질량", {q("g"), str("JAN1", 4, 1), str("JAN2", 4, 1), trim("P5")}},
           {"6.검사한 잔입자 백분율", {q("%"), str("v_G5", 4, 2), str("v_G6", 4, 2), trim("P6")}}},
          6);
  s.note(QStringLiteral("통과율 = (씻기전 질량 - 씻은후 질량) / 씻기전 질량 × 100.  평균 통과율이 기준 이하일 때 합격"));
  return s.l;
}

}  // namespace

// The layouts are built anew on each call; the list pairs each one with the path it goes by.
QList<NamedLayout> deleteriousLayouts() {
  return {{QStringLiteral("print/JUMTO.json"), clayLayout()},
          {QStringLiteral("print/YUHAE.json"), deleteriousLayout()},
          {QStringLiteral("print/YUM.json"), chlorideLayout()},
          {QStringLiteral("print/YUNSUK.json"), softLayout()},
          {QStringLiteral("print/NO200.json"), washingLayout()}};
}

}  // namespace layouts
