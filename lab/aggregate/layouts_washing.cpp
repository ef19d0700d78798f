// The certificates of the 5 mm sieve, coarse surface moisture and
// correction factor tests and the two test summary sheets: the test header,
// the readings, the results as the screens format them and the verdicts.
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

// GULGAE's header: the fields its screen has.
int correctionHeader(report::Layout& l, int y, int left, int width) {
  // A row holds two caption and value pairs, so a value cell gets what half the width leaves
  // beside its caption: for a width of 60000 that is 21000, and 9000 + 21000 twice fills the row.
  const int h = 2000, capW = 9000, valW = width / 2 - capW;
  const QList<QPair<QPair<const char*, const char*>, QPair<const char*, const char*>>> rows{
      {{"로트  번호", "ALLTRIM(TNO)"}, {"로트  크기", "ALLTRIM(LOT)"}},
      {{"시험  일자", "DTOC(TDATE)"}, {"시  험  자", "ALLTRIM(MAN)"}},
      {{"채  취  자", "ALLTRIM(CMAN)"}, {"채취  장소", "ALLTRIM(SANJI)"}},
      {{"관리 빈도", "ALLTRIM(BINDO)"}, {"공정관리자", "ALLTRIM(GOMAN)"}},
  };
  for (const auto& r : rows) {
    int x = left;
    for (const auto& p : {r.first, r.second}) {
      cell(l, y, x, capW, h, true);
      l.items.append(textItem(QString::fromUtf8(p.first), y + 350, x, capW, h - 500, 9.5, Align::Center, true));
      cell(l, y, x + capW, valW, h, false);
      l.items.append(fieldItem(QString::fromUtf8(p.second), y + 350, x + capW + 500, valW - 700, h - 500, 9.5));
      x += capW + valW;
    }
    y += h;
  }
  // y already stands below the last row, so the outer box starts the table's whole height above
  // it: four rows of 2000 put its top at y - 8000.
  l.items.append(boxItem(y - int(rows.size()) * h, left, width, int(rows.size()) * h, kRule));
  return y + 1000;
}

// A page that draws its header on construction. FramePage is set up first, because the header
// draws into its l using its left and width; y then takes the position the header returns, from
// which the body goes on.
struct Sheet : FramePage {
  enum class Header { Fine, Coarse, Correction };
  Sheet(const QString& title, Header header) : FramePage(title, 73000) {
    y = header == Header::Correction ? correctionHeader(l, y, left, width)
                                     : testHeader(l, y, left, width, header == Header::Coarse);
  }
  // The first column's width is what the others leave.
  void table(QList<int> widths, const QStringList& heads, const QList<Line>& rows, int rh = 1800) {
    captionTable(*this, widths, heads, rows, -1, rh);
  }
};

// Table cells are report expressions, while captions and heads are plain text. A fixed word such
// as a unit needs the quotes, or g would be read as a name. Nothing is escaped, so the text may
// hold no double quote.
QString q(const char* s) { return "\"" + QString::fromUtf8(s) + "\""; }
// The width counts the point and the decimals: STR(GSWT1, 7, 1) prints 512.3 with two blanks in
// front.
QString str(const QString& name, int w, int d) { return QStringLiteral("STR(%1, %2, %3)").arg(name).arg(w).arg(d); }
QString trim(const QString& name) { return QStringLiteral("ALLTRIM(%1)").arg(name); }

report::Layout sieveLayout() {
  Sheet s(QStringLiteral("5mm체 잔류량 및 통과량 시험 성적서"), Sheet::Header::Fine);
  s.section(QStringLiteral("1. 잔골재 (5mm체 잔류율)"));
  // The second measurement as its texts stand: blank under the no-second mark.
  s.table({0, 5000, 11000, 11000, 11000}, {"항   목", "단 위", "측정치 1", "측정치 2", "평 균"},
          {{"잔골재 질량", {q("g"), str("GSWT1", 7, 1), "kswt2"}},
           {"5mm체 잔류량", {q("g"), str("GCSW1", 7, 1), "kcsw2"}},
           {"5mm체 잔류율", {q("%"), str("v_g1", 4, 1), "k2", "kk"}}});
  s.section(QStringLiteral("2. 굵은골재 (5mm체 통과율)"));
  s.table({0, 5000, 11000, 11000, 11000}, {"항   목", "단 위", "40MM 골재", "25MM 골재", "기타 골재"},
          {{"골재 치수", {q("mm"), q("40"), q("25"), trim("GUGUK")}},
           {"골재의 질량", {q("g"), str("GSWT3", 7, 1), str("GSWT4", 7, 1), str("GSWT5", 7, 1)}},
           {"5mm체 통과량", {q("g"), str("GCSW3", 7, 1), str("GCSW4", 7, 1), str("GCSW5", 7, 1)}},
           {"5mm체 통과율", {q("%"), str("v_g3", 4, 1), str("v_g4", 4, 1), str("v_g5", 4, 1)}}});
  // For 12.5 g retained out of 500 g the printed rule gives 2.5 %. The page only states it; the
  // rates arrive ready in the names above.
  s.note(QStringLiteral("잔류율(통과율) = 잔류량(통과량) / 시료 질량 × 100"));
  return s.l;
}

report::Layout moistureLayout() {
  Sheet s(QStringLiteral("굵은 골재표면수 시험 성적서"), Sheet::Header::Coarse);
  s.section(QStringLiteral("1. 시험 결과"));
  // Builds a row from a name stem: the stem alone and the stem with 1, 2 and 3 appended fill the
  // four measurement columns, so GSWT1 reads GSWT1, GSWT11, GSWT12 and GSWT13.
  auto row = [](const char* caption, const char* unit, const char* stem, int w, int d) {
    Line l{QString::fromUtf8(caption), {q(unit)}};
    for (const char* sfx : {"", "1", "2", "3"}) {
      const QString name = QString::fromLatin1(stem) + QString::fromLatin1(sfx);
      // A width of 0 leaves the name bare, without STR, as the v_g4 row does.
      l.cells << (w == 0 ? name : str(name, w, d));
    }
    return l;
  };
  s.table({0, 4000, 9000, 9000, 9000, 9000}, {"항   목", "단 위", "1 회", "2 회", "1 회", "2 회"},
          {row("(1) 표건상태의 시료 질량", "g", "GSWT1", 7, 1), row("(2) 건조후의 시료 질량", "g", "GCSW1", 7, 1),
           row("(3) 흡수율", "%", "v_g1", 6, 2), row("(4) 골재의 공기중 질량", "g", "GSWT2", 7, 1),
           row("(5) 건조후의 시료 질량", "g", "GCSW2", 7, 1), row("(6) 함수율", "%", "v_g3", 5, 1),
           row("(7) 표면수율", "%", "v_g4", 0, 0),
           {"측정 시간", {{}, trim("TI1"), {}, trim("TI2")}}});
  s.note(QStringLiteral("표면수 = (함수율 - 흡수율) × 1 / (1 + 흡수율 / 100)"));
  return s.l;
}

report::Layout correctionLayout() {
  Sheet s(QStringLiteral("골재수정계수 시험성적서"), Sheet::Header::Correction);
  s.section(QStringLiteral("1. 시험에 사용하는 배합 재료량"));
  s.table({0, 5000, 5000, 12000, 22000}, {"배 합", "종류", "코드", "규 격", "시험방법"},
          {{"배합명", {trim("MSX"), str("SNO", 4, 0), trim("TYPE"), trim("SI_WAY")}}});
  const char* names1[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2"};
  // Paired with names1 by index. The field numbers do not follow the columns: S3 in the seventh is
  // AA16, and C1 after it goes back to AA7. A material moved in one array must move in the other,
  // or its quantity prints under the wrong head.
  const int fields1[] = {1, 2, 3, 4, 5, 6, 16, 7, 8};
  QStringList heads{"재 료"};
  Line quantities{QStringLiteral("배합량(kg)"), {}};
  for (int i = 0; i < 9; ++i) {
    heads << QString::fromLatin1(names1[i]);
    quantities.cells << str(QStringLiteral("AA%1").arg(fields1[i]), 8, 2);
  }
  s.table({0, 5200, 5200, 5200, 5200, 5200, 5200, 5200, 5200, 5200}, heads, {quantities});
  const char* names2[] = {"B1", "W1", "W2", "AD1", "AD2", "AD3", "AD4", "AD5", "AD6"};
  const int fields2[] = {9, 10, 11, 12, 13, 14, 15, 17, 18};
  heads = QStringList{"재 료"};
  // The row is reused for its caption; without the clear, the first table's nine figures would
  // come before these.
  quantities.cells.clear();
  for (int i = 0; i < 9; ++i) {
    heads << QString::fromLatin1(names2[i]);
    quantities.cells << str(QStringLiteral("AA%1").arg(fields2[i]), 8, 2);
  }
  // The total adds an eleventh column, so the heads, the cells and the widths below have to change
  // together.
  heads << QStringLiteral("합 계");
  quantities.cells << str("AA19", 6, 0);
  s.table({0, 4700, 4700, 4700, 4700, 4700, 4700, 4700, 4700, 4700, 4700}, heads, {quantities});
  s.section(QStringLiteral("2. 사용골재 계산"));
  // Nothing is calculated here: JA and GUL print the figures they hold beside the captions'
  // formulas. With S 7, B 35 and Fb 50 the first formula gives 0.2 × 50 = 10.
  s.table({0, 14000}, {"항   목", "값"},
          {{"콘크리트시료의 용적(S)", {str("G1", 9, 3)}},
           {"1배치의 콘크리트의 성형된용적(B)", {str("G2", 9, 3)}},
           {"1배치에 사용하는 잔골재의질량(Fb)", {str("G3", 9, 3)}},
           {"1배치에 사용하는 굵은골재의질량(Cb)", {str("G4", 9, 3)}},
           {"사용하는 잔골재의 질량(Fs) = S/B×Fb", {str("JA", 7, 3)}},
           {"사용하는 굵은골재의 질량(Cs) = S/B×Cb", {str("GUL", 7, 3)}}});
  s.section(QStringLiteral("3. 골재수정계수의 측정결과"));
  s.table({0, 9000, 9000, 9000, 9000}, {"항   목", "1 회", "2 회", "3 회", "평 균"},
          {{"골재수정계수", {str("M1", 6, 3), str("M2", 6, 3), str("M3", 6, 3), str("MM_AVE", 7, 3)}}});
  s.table({0, 40000}, {"항   목", "내   용"},
          {{"비    고", {trim("BIGO")}}, {"특기사항", {trim("BIGO1")}}});
  return s.l;
}

struct SummaryItem {
  const char* caption;
  QString limit, result, date, verdict;
};

// Cells are filled by position: limit, result, date and verdict become the second to fifth
// columns. The coarse sheet prints its verdict before its date and therefore passes the verdict in
// the date's place. A new row must follow its sheet's heads, not the member names.
QList<Line> summaryRows(const QList<SummaryItem>& items) {
  QList<Line> rows;
  for (const SummaryItem& i : items) rows.push_back({QString::fromUtf8(i.caption), {i.limit, i.result, i.date, i.verdict}});
  return rows;
}

// Joins both bounds in one expression: GI1 and GI2 become ALLTRIM(GI1) + " ~ " + ALLTRIM(GI2).
// ALLTRIM works on text, so a numeric bound is wrapped in STR first, as the coarse sheet does with
// gg.
QString range(const QString& lo, const QString& hi) { return "ALLTRIM(" + lo + ") + \" ~ \" + ALLTRIM(" + hi + ")"; }
QString limit(const QString& figure, const char* word) {
  return "ALLTRIM(" + figure + ") + \" " + QString::fromUtf8(word) + "\"";
}

report::Layout fineSummaryLayout() {
  Sheet s(QStringLiteral("잔골재 시험 성과표"), Sheet::Header::Fine);
  const auto& f = schema::table("GTP").fields;
  auto fig = [&](const char* n) { return figure(f, QString::fromLatin1(n)); };
  s.section(QStringLiteral("1. 시험 결과"));
  // Fineness takes two limits, so the rows after it have a limit numbered one ahead of the result:
  // TEST2 stands against GI3, TEST7 against GI8. Organic impurities have a fixed wording instead
  // of a limit field, which brings TEST9 level with GI9.
  s.table({0, 13000, 11000, 9500, 7000}, {"검   사   항   목", "기준치", "측정치", "검사일자", "판 정"},
          summaryRows({{"조립율", range(fig("GI1"), fig("GI2")), fig("TEST1"), trim("DATE1"), "a1"},
                       {"밀도", limit(fig("GI3"), "이상"), fig("TEST2"), trim("DATE2"), "a2"},
                       {"흡수율 (%)", limit(fig("GI4"), "이하"), fig("TEST3"), trim("DATE3"), "a3"},
                       {"단위용적질량 (㎏/ℓ)", limit(fig("GI5"), "이상"), fig("TEST4"), trim("DATE4"), "a4"},
                       {"점토덩어리 (%)", limit(fig("GI6"), "이하"), fig("TEST5"), trim("DATE5"), "a5"},
                       {"씻기시험(#200통과) (%)", limit(fig("GI7"), "이하"), fig("TEST6"), trim("DATE6"), "a6"},
                       {"안정성 (%)", limit(fig("GI8"), "이하"), fig("TEST7"), trim("DATE7"), "a7"},
                       {"유기불순물", q("표준색보다 연할것"), trim("TEST8"), trim("DATE8"), "a8"},
                       {"염화물함유량 (%)", limit(fig("GI9"), "이하"), fig("TEST9"), trim("DATE9"), "a9"}}));
  return s.l;
}

// Limits run three numbers ahead of the results, from TEST2 against GI5 to TEST9 against GI12. The
// fineness row stands outside that numbering.
report::Layout coarseSummaryLayout() {
  Sheet s(QStringLiteral("굵은골재 시험 성과표"), Sheet::Header::Coarse);
  const auto& f = schema::table("GTP2").fields;
  auto fig = [&](const char* n) { return figure(f, QString::fromLatin1(n)); };
  s.section(QStringLiteral("1. 시험 결과"));
  // The fineness row of the document's kind: gg .. gg3.
  s.table({0, 13000, 9000, 7000, 9500}, {"검   사   항   목", "기준치", "측정치", "판 정", "검사일자"},
          summaryRows({{"조립율", range(str("gg", 5, 2), "gg1"), str("gg2", 5, 2), "gg3", trim("DATE1")},
                       {"밀도", limit(fig("GI5"), "이상"), fig("TEST2"), "a2", trim("DATE2")},
                       {"흡수율 (%)", limit(fig("GI6"), "이하"), fig("TEST3"), "a3", trim("DATE3")},
                       {"단위용적질량 (㎏/ℓ)", limit(fig("GI7"), "이상"), fig("TEST4"), "a4", trim("DATE4")},
                       {"점토덩어리 (%)", limit(fig("GI8"), "이하"), fig("TEST5"), "a5", trim("DATE5")},
                       {"씻기시험(#200통과) (%)", limit(fig("GI9"), "이하"), fig("TEST6"), "a6", trim("DATE6")},
                       {"마모율 (%)", limit(fig("GI10"), "이하"), fig("TEST7"), "a7", trim("DATE7")},
                       {"안정성 (%)", limit(fig("GI11"), "이하"), fig("TEST8"), "a8", trim("DATE8")},
                       {"연한석편량 (%)", limit(fig("GI12"), "이하"), fig("TEST9"), "a9", trim("DATE9")}}));
  return s.l;
}

}  // namespace

// The path beside a page is all that tells these layouts apart by name, and the builders share one
// return type, so a swapped pair would still compile.
QList<NamedLayout> washingLayouts() {
  return {{QStringLiteral("print/JNO4.json"), sieveLayout()},
          {QStringLiteral("print/GULPYO.json"), moistureLayout()},
          {QStringLiteral("print/GULGAE.json"), correctionLayout()},
          {QStringLiteral("print/GTP.json"), fineSummaryLayout()},
          {QStringLiteral("print/GTP2.json"), coarseSummaryLayout()}};
}

}  // namespace layouts
