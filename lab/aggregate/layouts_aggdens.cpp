// The certificates of the aggregate density, unit-mass and particle-shape
// tests: the test header, the table of readings and results of both trials
// with their means, and the limits with the verdicts.
#include "platform/report/layout_parts.h"
#include "lab/aggregate/layouts.h"
#include "schema/schema.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// A printed row: caption, unit, then one expression per further column
// (empty: an empty cell). A column listed in `bold` prints its figure bold.
struct Line {
  // The cells are expressions evaluated for printing, so fixed text among them needs its own
  // quotes inside the string.
  QString caption, unit;
  QStringList cells;
};

// A certificate page under construction. The inherited y is a cursor: header, headings and tables
// each start at it and leave it below what they drew, so the order of calls is the order on paper.
// The field list comes from the schema, so that the printed width of a reading follows its stored
// width.
struct Sheet : FramePage {
  QList<xb::Field> fields;
  Sheet(const QString& table, const QString& title) : FramePage(title, 73000), fields(schema::table(table).fields) {
    y = testHeader(l, y, left, width, false);
  }
  // STR of a field as wide as it is stored.
  QString f(const char* name) const { return figure(fields, QString::fromLatin1(name)); }

  // Headings and rows over `widths` (caption, unit, the rest); the last
  // column is bold when `verdicts`.
  void table(const QList<int>& widths, const QStringList& heads, const QList<Line>& rows, bool verdicts) {
    // The widths decide how many columns a row gets, and there must be at least as many of them as
    // headings.
    Grid g{l, left, widths};
    const int hh = 2200, rh = 1800;
    const int top = y;
    for (int c = 0; c < heads.size(); ++c) {
      cell(l, y, g.x(c), g.widths[c], hh, true);
      l.items.append(textItem(heads[c], y + 500, g.x(c), g.widths[c], hh - 1000, 9.5, Align::Center, true));
    }
    y += hh;
    for (const Line& r : rows) {
      cell(l, y, g.x(0), g.widths[0], rh, true);
      l.items.append(textItem(r.caption, y + 400, g.x(0) + 300, g.widths[0] - 300, rh - 800, 9, Align::Left, true));
      cell(l, y, g.x(1), g.widths[1], rh, false);
      l.items.append(textItem(r.unit, y + 400, g.x(1), g.widths[1], rh - 800, 9, Align::Center));
      // Cell 0 belongs to column 2, after caption and unit. Asking for a cell beyond the row's
      // list gives an empty string, so short rows are allowed: the frame is drawn and the content
      // skipped.
      for (int c = 2; c < widths.size(); ++c) {
        cell(l, y, g.x(c), g.widths[c], rh, false);
        const QString e = r.cells.value(c - 2);
        if (e.isEmpty()) continue;
        // Inset from the rules, so that a value shrunk to its item stays clear of them.
        report::Item it = fieldItem(e, y + 400, g.x(c) + 200, g.widths[c] - 400, rh - 800, 9.5, Align::Center);
        it.bold = verdicts && c == widths.size() - 1;
        l.items.append(it);
      }
      y += rh;
    }
    // The outer rule comes last because its height is known only now: ten rows give 2200 + 10 ×
    // 1800 = 20200.
    l.items.append(boxItem(top, left, g.width(), y - top, kRule));
    y += 1000;
  }
};

// STR of a public number.
QString num(const char* name, int w, int d) { return QStringLiteral("STR(%1, %2, %3)").arg(QString::fromLatin1(name)).arg(w).arg(d); }
QString text(const char* name) { return QStringLiteral("ALLTRIM(%1)").arg(QString::fromLatin1(name)); }
// Builds an expression, not a text: a limit of 2.50 with the word for "or more" prints the trimmed
// figure followed by that word. The leading space has to be part of the direction.
QString limit(const QString& figure, const char* direction) {
  return "ALLTRIM(" + figure + ") + \"" + QString::fromUtf8(direction) + "\"";
}
// |a - b| of two stored results, 0 while b is 0.
QString difference(const char* a, const char* b) {
  // A second result of 0 stands for a test not made, and subtracting it would print the whole
  // first value as the error. With 2.61 and 2.58 the cell shows 0.03; with 2.61 and 0 it shows
  // 0.00.
  const QString A = QString::fromLatin1(a), B = QString::fromLatin1(b);
  return QStringLiteral("IIF(%2 = 0, STR(0, 5, 2), STR(IIF(%1 > %2, %1 - %2, %2 - %1), 5, 2))").arg(A, B);
}

// The last width is a placeholder that densityLayout replaces with what remains of the page. The
// others add up to 62000, the figure subtracted there, so the two change together.
const QList<int> kDensityWidths{22000, 6000, 9000, 9000, 8000, 8000, 0};

// Builds both density certificates, which share the results and limits tables and differ in the
// weighings and in the names of the public variables.
report::Layout densityLayout(bool coarse) {
  const QString table = coarse ? QStringLiteral("AGG40") : QStringLiteral("SAND");
  Sheet s(table, coarse ? QStringLiteral("굵은골재 밀도 및 흡수율 시험 성적서") : QStringLiteral("잔골재 밀도 및 흡수율 시험 성적서"));
  QList<int> widths = kDensityWidths;
  widths.last() = s.width - 62000;
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 시험 결과"));
  QList<Line> readings;
  // The same field holds different weighings in the two tables: the surface-dry mass is GCSW1 in
  // AGG40 but DSWT1 in SAND. The rows therefore cannot be merged by field name.
  if (coarse)
    readings = {{"절대건조상태 시료의 질량", "g", {s.f("GSWT1"), s.f("GSWT2")}},
                {"표면건조포화상태 시료의 질량", "g", {s.f("GCSW1"), s.f("GCSW2")}},
                {"수중철망태+시료 질량", "g", {s.f("DSWT1"), s.f("DSWT2")}},
                {"물속철망태 질량", "g", {s.f("CWT1"), s.f("CWT2")}}};
  else
    readings = {{"절대건조상태 시료의 질량", "g", {s.f("GSWT1"), s.f("GSWT2")}},
                {"표면건조포화상태 시료의 질량", "g", {s.f("DSWT1"), s.f("DSWT2")}},
                {"플라스크+물 질량", "g", {s.f("GCSW1"), s.f("GCSW2")}},
                {"플라스크+물+시료 질량", "g", {s.f("CWT1"), s.f("CWT2")}}};
  // Readings fill only the two trial columns; mean, error and verdict stay blank for them.
  readings += QList<Line>{{"물의 온도", "℃", {s.f("WON1"), s.f("WON2")}},
                          {"물의 밀도", "g/㎤", {s.f("WMIL1"), s.f("WMIL2")}}};
  // The publics are the same names in both forms but for the case and the
  // two differences the fine form keeps to itself.
  const QString ovenDryDiff = coarse ? num("v_G5", 5, 2) : difference("BIJUNG11", "BIJUNG12");
  const QString absorptionDiff = coarse ? num("v_G6", 5, 2) : difference("HUBSU1", "HUBSU2");
  auto pub = [&](const char* upper, const char* lower) { return coarse ? upper : lower; };
  // Each result has five cells in the order of the headings: both trials, mean, difference,
  // verdict. Leaving one out would shift the verdict out of the last, bold column.
  const QList<Line> results{
      {"표면건조포화상태 밀도", "g/㎤",
       {num(pub("G11", "g11"), 5, 2), num(pub("G22", "g22"), 5, 2), text(pub("P1", "p1")), num(pub("G51", "g51"), 5, 2),
        text("pan11")}},
      {"절대건조상태 밀도", "g/㎤",
       {num(pub("v_G1", "v_g1"), 5, 2), num(pub("v_G2", "v_g2"), 5, 2), text(pub("P2", "p2")), ovenDryDiff, text("pan")}},
      {"진 밀 도", "g/㎤",
       {num(pub("G31", "g31"), 5, 2), num(pub("G32", "g32"), 5, 2), text(pub("P3", "p3")), num(pub("G61", "g61"), 5, 2),
        text("pan2")}},
      {"흡 수 율", "%",
       {num(pub("v_G3", "v_g3"), 6, 2), num(pub("v_G4", "v_g4"), 6, 2), text(pub("P4", "p4")), absorptionDiff,
        text("pan1")}},
  };
  s.table(widths, {"항   목", "단 위", "측정치1", "측정치2", "평 균", "오 차", "판 정"}, readings + results, true);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 판정 기준"));
  // The quoted texts in the last column say what the limit applies to. They are not verdicts, so
  // this table is drawn without bold.
  s.table({22000, 6000, 17000, s.width - 45000}, {"기   준", "단 위", "기 준 치", "적 용"},
          {{"표건밀도 기준", "g/㎤", {limit(s.f("GIBIJU"), " 이상"), "\"세 밀도 모두\""}},
           {"밀도 시험 허용 오차", "g/㎤", {limit(s.f("HUBIJU"), " 이하"), "\"두 시험의 차\""}},
           {"흡수율 기준", "%", {limit(s.f("GIHUB"), " 이하"), "\"각 시험\""}},
           {"흡수율 시험 허용 오차", "%", {limit(s.f("HUHUB"), " 이하"), "\"두 시험의 차\""}}},
          false);
  s.note(coarse ? QStringLiteral("시험방법 : 굵은 골재의 밀도 및 흡수율 시험 방법에 따름.  2회 시험값이 0이면 1회 시험값으로 판정")
                : QStringLiteral("시험방법 : 잔골재의 밀도 및 흡수율 시험 방법(플라스크법)에 따름.  2회 시험값이 0이면 1회 시험값으로 판정"));
  return s.l;
}

report::Layout unitMassLayout() {
  Sheet s(QStringLiteral("GUNIT"), QStringLiteral("골재 단위용적 질량 시험 성적서"));
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 시험 결과"));
  // The means P1 to P14 are printed as the bare variable, without STR, unlike the figures beside
  // them. The number follows the row, so inserting a row means renumbering the ones after it.
  auto mean = [](int i) { return QStringLiteral("P%1").arg(i); };
  // Only the surface-dry unit mass and the solids percentage carry a limit and a verdict. GIHUB is
  // a lower limit here, whereas on the density certificates the field of that name is an upper
  // one.
  s.table({22000, 6000, 8500, 8500, 9000, 9000, s.width - 63000},
          {"항   목", "단 위", "1  회", "2  회", "평  균", "기  준", "판 정"},
          {{"용기를 채운 물의 질량(A)", "kg", {s.f("CWWT1"), s.f("CWWT2"), mean(1)}},
           {"용기의 질량(T)", "kg", {s.f("CWT1"), s.f("CWT2"), mean(2)}},
           {"물의 질량(B)", "kg", {num("v_G1", 6, 3), num("v_G2", 6, 3), mean(3)}},
           {"물의 온도", "℃", {s.f("WAT_ON1"), s.f("WAT_ON2"), mean(4)}},
           {"물의 단위용적질량(C)", "㎏/ℓ", {s.f("WUNIT1"), s.f("WUNIT2"), mean(5)}},
           {"용기의 계수(F)", "1/ℓ", {num("F1", 8, 4), num("F2", 8, 4), mean(6)}},
           {"용기를 포함한 시료 질량", "kg", {s.f("GCSW1"), s.f("GCSW2"), mean(7)}},
           {"습윤상태 단위용적질량(M)", "㎏/ℓ", {num("v_G3", 6, 3), num("v_G4", 6, 3), mean(8)}},
           {"골재의 흡수율", "%", {s.f("HUBSU1"), s.f("HUBSU2"), mean(9)}},
           {"표건상태 단위용적질량(Ms)", "㎏/ℓ",
            {num("v_G5", 6, 3), num("v_G6", 6, 3), mean(10), limit(s.f("GIBIJU"), " 이상"), text("PAN")}},
           {"골재의 표면건조 밀도", "g/㎤", {s.f("BIJU1"), s.f("BIJU2"), mean(11)}},
           {"물의 밀도", "g/㎤", {s.f("WMIL1"), s.f("WMIL2"), mean(12)}},
           {"실 적 율", "%", {num("v_G7", 5, 1), num("v_G8", 5, 1), mean(13), limit(s.f("GIHUB"), " 이상"), text("PAN1")}},
           {"공 극 율", "%", {num("v_G9", 5, 1), num("v_G10", 5, 1), mean(14)}}},
          true);
  // A worked case of these formulas: C = 1.000 and B = 10 give F = 0.1; a filled container of 18.5
  // with T = 2.5 gives M = 1.6; with S = 2.6 and an absorption of 1 the solids percentage is 1.6 /
  // 2.6 × 101, printed as 62.2.
  s.note(QStringLiteral("시험방법 : 골재의 단위 용적 질량 및 실적률 시험 방법에 따름.  용기의 계수 F = C / B,  M = (시료 질량 - T) × F,  "
                        "실적율 = M / S × (100 + 흡수율)"));
  return s.l;
}

// The container's calibration comes first because its factor is used for the unit mass in the
// second table. Both tables share widths and headings so that their columns line up.
report::Layout shapeLayout() {
  Sheet s(QStringLiteral("BUSUNIP"), QStringLiteral("부순모래 입자모양 판정 실적률 시험 성적서"));
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 용기의 검정"));
  const QList<int> widths{19000, 6000, 9000, 9000, 9000, s.width - 52000};
  const QStringList heads{"항   목", "단 위", "1  회", "2  회", "평  균", "비  고"};
  // Just the factor's row has a fourth cell, so the remark column is blank above it.
  s.table(widths, heads,
          {{"용기를 채운 물의 질량", "kg", {s.f("CWWT1"), s.f("CWWT2"), num("p1", 8, 4)}},
           {"용기의 질량", "kg", {s.f("CWT1"), s.f("CWT2"), num("p2", 8, 4)}},
           {"물의 질량", "kg", {num("v_G1", 6, 3), num("v_G2", 6, 3), num("p3", 6, 3)}},
           {"물의 온도", "℃", {s.f("W_ON1"), s.f("W_ON2"), num("p4", 4, 1)}},
           {"물의 단위용적질량", "㎏/ℓ", {s.f("WUNIT1"), s.f("WUNIT2"), num("p5", 6, 4)}},
           {"용기의 계수", "1/ℓ", {num("v_G3", 7, 4), num("v_G4", 7, 4), num("p6", 7, 4), "ALLTRIM(FBI)"}}},
          false);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 단위용적질량 및 입자모양 판정 실적율"));
  s.table(widths, heads,
          {{"용기를 포함한 시료의 질량", "kg", {s.f("GCSW1"), s.f("GCSW2"), num("p7", 8, 4)}},
           {"단위용적질량", "㎏/ℓ", {num("v_G5", 6, 3), num("v_G6", 6, 3), num("p8", 6, 3), "ALLTRIM(UBI)"}},
           {"절대건조 밀도", "g/㎤", {s.f("AA2"), s.f("BB2"), num("p9", 5, 2)}},
           {"입자모양판정 실적율", "%", {num("v_G7", 4, 1), num("v_G8", 4, 1), num("p10", 4, 1), "ALLTRIM(SBI)"}}},
          false);
  s.note(QStringLiteral("용기의 계수 = 물의 단위용적질량 / 물의 질량,  실적율 = 단위용적질량 / 절대건조 밀도 × 100"));
  return s.l;
}

// The limits stand in a column of their own between the trials and the verdict, and the means are
// printed under the first trial.
report::Layout solidsLayout() {
  Sheet s(QStringLiteral("IPTEST"), QStringLiteral("골재 실적률 및 모양판정 시험 성적서"));
  s.y = heading(s.l, s.y, s.left, QStringLiteral("1. 시험 결과"));
  // The empty string in rows 7 and 9 holds the place of the second trial; without it the limit
  // would slide under X 2 and the verdict under the limits. Limits of 55 and 65 print as "55.0 ~
  // 65.0".
  s.table({24000, 6000, 9000, 9000, 12000, s.width - 60000},
          {"항   목", "단 위", "X 1", "X 2", "기 준 치", "판 정"},
          {{"1. 용기의 용적", "ℓ", {s.f("YONG1"), s.f("YONG2")}},
           {"2. 용기안의 시료질량", "kg", {s.f("SYONG1"), s.f("SYONG2")}},
           {"3. 시료의 단위 질량", "㎏/ℓ", {s.f("T1"), s.f("T4")}},
           {"4. 시료의 표면 건조 밀도", "g/㎤", {s.f("T2"), s.f("T5")}},
           {"5. 시료의 절대 건조 밀도", "g/㎤", {s.f("T3"), s.f("T6")}},
           {"6. 실적율 (3 / 4 × 100)", "%", {num("Q1", 5, 1), num("Q2", 5, 1)}},
           {"7. 평    균", "%",
            {num("Q3", 5, 1), "", "ALLTRIM(STR(SIL1, 5, 1)) + \" ~ \" + ALLTRIM(STR(SIL2, 5, 1))", text("TP")}},
           {"8. 입형판정실적율 (3 / 5 × 100)", "%", {num("Q4", 5, 1), num("Q5", 5, 1)}},
           {"9. 평    균", "%", {num("Q6", 5, 1), "", limit(s.f("IP"), " 이상"), text("TTP")}}},
          true);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("2. 비  고"));
  // The unit column is kept, though empty, because table always draws caption and unit before the
  // cells.
  s.table({24000, 6000, s.width - 30000}, {"항   목", "", "내        용"},
          {{"비고 1", "", {"ALLTRIM(B1)"}}, {"비고 2", "", {"ALLTRIM(B2)"}}}, false);
  // Although a range is printed for the solids percentage, this note names only its lower end as a
  // condition for passing.
  s.note(QStringLiteral("판정 : 실적율의 평균이 기준치의 하한 이상, 입형판정실적율의 평균이 기준치 이상일 때 합격"));
  return s.l;
}

}  // namespace

// Pairs each layout with the path it is stored under. The layouts are built anew on every call,
// and each builder looks its table up in the schema, so a changed field width shows in the next
// result.
QList<NamedLayout> aggregateDensityLayouts() {
  return {{QStringLiteral("print/AGG40.json"), densityLayout(true)},
          {QStringLiteral("print/SAND.json"), densityLayout(false)},
          {QStringLiteral("print/GUNIT.json"), unitMassLayout()},
          {QStringLiteral("print/BUSUNIP.json"), shapeLayout()},
          {QStringLiteral("print/IPTEST.json"), solidsLayout()}};
}

}  // namespace layouts
