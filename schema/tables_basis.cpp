// The tables of the mix design basis document (NASATEST).
#include "schema/table_parts.h"

namespace schema {

namespace {

// Fields are grouped by base, not by batch: {"WC", "SA"} gives WC1, WC2, WC3, SA1, SA2, SA3. This
// order becomes the column order of the table.
QList<Field> perBatch(std::initializer_list<const char*> bases, const Field& shape) {
  QList<Field> out;
  for (const char* b : bases) out += numbered(b, 1, 3, shape);
  return out;
}

}  // namespace

namespace {

// The newer mix design documents: a parent row per document and nine
// children by DOCUNO, in their own container.
void addDesignTables(QList<TableDef>& t) {
  // containers() in tables.cpp doesn't list this container, so code that walks that list won't
  // meet these tables; tablesOf(kDesignContainer) does.
  const QString K = kDesignContainer;
  // A nameless pattern for M below. The 4 is the width of the field in the record, not a limit on
  // the length of the text.
  const Field memo = {QString(), FieldType::Memo, 4, 0};
  // Returns a named copy and leaves the pattern nameless, so memo fields can stand in the lists
  // beside C and N.
  auto M = [&memo](const char* name) {
    Field f = memo;
    f.name = QString::fromUtf8(name);
    return f;
  };
  // Shared by the nine child tables, which are looked up by document. The parent table is given no
  // tag.
  const QList<TagDef> byDoc = {{QStringLiteral("DOCUNO"), QStringLiteral("DOCUNO")}};
  // 설계기준강도 is 12 bytes: the container keeps the name, the file its first 10 bytes.
  t.push_back({K, {}, "설계기준자료",
               {C("DOCUNO", 10), N("골재최대치", 4), N("설계기준강도", 6, 1), N("슬럼프", 5, 1), M("비고"),
                N("잔골재율", 6, 2), N("물시멘트비", 7, 2), N("단위수량", 7, 2), N("조립율", 5, 2), N("기준공기량", 5, 2),
                N("용적공기량", 5, 2), N("설계공기량", 5, 2), N("혼화제사용", 7, 3), N("기준슬럼프", 5, 1)},
               {},
               "fck N6.1 (35.5); ratios N6.2/N7.2; air N5.2; dosage N7.3 (0.8 %)"});
  t.push_back({K, {}, "재료시험결과",
               {C("DOCUNO", 10), C("재료명", 20), C("종류", 30), N("밀도", 6, 3), N("조립율", 5, 2), N("흡수율", 6, 2),
                N("사용비율", 7, 3), C("제조사산지", 40)},
               byDoc,
               "names 20 (\"굵은골재1\" is 9); density N6.3 (3.150); ratio N7.3 (0.8 %, 100 %)"});
  // 토목A is text here but N8.3 in NASATE1, so a value has to be converted when it moves between the
  // two; 토목B is numeric in both.
  QList<Field> fcr = {C("DOCUNO", 10), N("배합강도", 6, 1), N("최종물비", 7, 2), N("목표강도", 6, 1), C("토목A", 10),
                      N("토목B", 8, 3),  N("변동폭", 6, 2),   M("전반설명1"),     M("WB결정1"),     M("WB결정2")};
  // All eight combinations of SE or NO, WA or AIR, and YA or BO. The longest names take nine
  // bytes, within the ten that the file keeps.
  fcr += like(N("", 6, 1), {"SE_WA_YA", "SE_AIR_YA", "SE_WA_BO", "SE_AIR_BO", "NO_WA_YA", "NO_AIR_YA", "NO_WA_BO",
                            "NO_AIR_BO"});
  t.push_back({K, {}, "배합강도결정", fcr, byDoc, "토목A text 10 holding a number (\"-13.8\"); W/B N7.2"});
  // The last field is spelled 잔골재울, while the other tables of this container use 잔골재율. Lookups by
  // name need the spelling of the table at hand.
  t.push_back({K, {}, "배합기준자료",
               {C("DOCUNO", 10), N("잔골재조립", 5, 2), N("물결합재비", 7, 2), N("슬럼프", 5, 1), N("공기량", 5, 2),
                N("잔골재울", 6, 2)},
               byDoc, "as the design basis"});
  // Built in steps because numeric and text fields alternate and the order of appending is the
  // column order. Each name fits in ten bytes: 조립율변동 is five syllables, exactly ten, so a longer
  // one would be cut in the file.
  QList<Field> cor = {C("DOCUNO", 10)};
  cor += like(N("", 6, 2), {"조립율변동", "조립율SA", "WB변동", "SA_변동", "SAP_변동", "SLUMP_보정", "슬럼프WA", "공기량변동"});
  cor += {C("공기량SA", 10), C("공기량WA", 10)};
  cor += like(N("", 6, 2), {"SPA_SA", "잔골재율WA", "굵은골재WA"});
  cor += like(C("", 10), {"굵은골재S2", "굵은골재S3", "굵은골재W2", "굵은골재W3"});
  cor += like(N("", 6, 2), {"부순골재SA", "부순골재WA"});
  cor += like(C("", 10), {"부순골재S2", "부순골재S3", "부순골재W2", "부순골재W3"});
  cor += N("물결합재비", 6, 2);
  t.push_back({K, {}, "보정조건", cor, byDoc, "units and coefficients N6.2; the two air coefficients and the ranges text 10"});
  t.push_back({K, {}, "물시멘트비", {C("DOCUNO", 10), N("배치순서", 2), N("물시멘트비", 7, 2), N("강도", 8, 2)}, byDoc,
               "copied with each document, read by nothing"});
  // Admixture amounts need the four decimals: 0.084 would become 0.08 in the two-decimal shape.
  // The air shape has no name yet, so each list that takes it must name its copy.
  const Field kg = N("", 9, 2), adm = N("", 9, 4), air = N("", 8, 4);
  // This list defines two tables, the specified mix and the confirmed mix further down, so a row
  // can be copied field by field. A field added here appears in both.
  QList<Field> spec = {C("DOCUNO", 10), N("배치순서", 2), N("물시멘트비", 7, 2), N("잔골재율", 6, 2), N("단위수량", 9, 2),
                       C("SLUMP", 4), {QStringLiteral("AIR"), FieldType::Numeric, 8, 4}, N("배치용량", 6, 1)};
  spec += like(kg, {"시멘트", "플라이애시", "잔골재1", "잔골재2", "굵은골재1", "굵은골재2"});
  spec += like(adm, {"혼화제1", "혼화제2"});
  spec += C("PANJUNG", 10);
  t.push_back({K, {}, "시방배합산출결과", spec, byDoc,
               "quantities N9.2; admixtures N9.4 (0.084 per batch); generated air N8.4 (kept within its draw)"});
  // The air shape stands last on purpose, because the next statement finds it by that position.
  QList<Field> str = {C("DOCUNO", 10), N("배치순서", 2), N("WB", 7, 2), N("BW", 5, 1), N("잔골재율", 6, 2),
                      N("단위수량", 9, 2), C("SLUMP", 4), air};
  // Has to run before anything more is appended: back() is the air field only while it ends the
  // list. Later it would rename another field and leave this one without a name.
  str.back().name = QStringLiteral("AIR");
  str += like(N("", 10, 5), {"강도1", "강도2", "강도3"});
  // The single strengths keep five decimals and the mean only one, so a mean worked out again from
  // the strengths can differ from the stored one after the first decimal.
  str += N("평균", 6, 1);
  str += like(N("", 7, 2), {"최종WB", "목표WB", "최종SA", "W"});
  str += like(kg, {"C1", "C2", "S1", "S2", "G1", "G2", "A1", "A2"});
  str += {N("기울기A", 8, 1), N("기울기B", 8, 1), N("최종BW", 10, 5)};
  t.push_back({K, {}, "강도시험결과", str, byDoc,
               "strengths N10.5 (generated to 5 decimals); mean N6.1; B/W N10.5 (kept whole when not near the target)"});
  QList<Field> batch = {C("DOCUNO", 10), N("배치순서", 2), N("WC비", 7, 2), N("잔골재율", 6, 2), N("단위수량", 9, 2),
                        C("SLUMP", 4), air, N("WORK", 6, 2), N("배치용량", 6, 1)};
  // Counting from 0, DOCUNO is field 0 and the air shape is field 6, right after SLUMP. A field
  // inserted before it moves it, and this index has to move too.
  batch[6].name = QStringLiteral("AIR");
  batch += like(kg, {"물", "시멘트", "플라이애시", "잔골재1", "부순골재1", "부순골재2"});
  batch += like(adm, {"혼화제1", "혼화제2"});
  batch += C("PAN", 10);
  // Fine aggregate 2 of a batch has a column of its own; S2 once showed G2's value.
  batch += N("잔골재2", 9, 2);
  t.push_back({K, {}, "배치시험결과", batch, byDoc, "as the specified mix; slump text 4 (\" 150\")"});
  t.push_back({K, {}, "확인배합산출결과", spec, byDoc, "shaped as the specified mix; copied with each document"});
}

}  // namespace

// Adds the shared document tables first, then the print tables, then the design container. Since
// NASATEST is defined twice, this order makes find("NASATEST") return the full document and not
// its print copy.
void addBasisTables(QList<TableDef>& t) {
  const Field strength = N("", 6, 2);
  QList<Field> doc = {C("DOCUNO", 10), D("TDATE"),     C("TYPE", 12),    C("MSX", 2),     N("SNO", 4),
                      C("GU", 10),     C("TNO", 15),   C("SJEJO", 40),   C("GJEJO", 40),  C("AJEJO", 40),
                      C("NAP", 50),    N("USE_CHK", 1), N("PJPC", 6, 2), N("PYAR", 5, 2), N("SHUB", 6, 2),
                      N("GHUB", 6, 2), N("SPYO", 6, 2), N("GPYO", 6, 2), N("MOSLMP", 6, 1), N("WCSA", 6, 2),
                      N("PYOWA", 5, 1), N("GIWA", 5, 1), N("PYOSA", 4, 1), N("GISA", 4, 1), N("CHWC", 4, 1),
                      N("GIWC", 4, 1), N("MOSTR", 6, 1), N("BO", 5, 1),  N("LWA", 5, 1),   N("TSL", 6, 1),
                      N("GV", 4, 1),   N("TE1", 1),     N("NUMBER", 1)};
  // From here on most fields come in threes, one per batch, and each group has its own shape: SU1
  // to SU3 and MI1 to MI3 hold up to 99999.9.
  doc += perBatch({"SU", "MI"}, N("", 7, 1));
  doc += perBatch({"WC", "SA", "AR"}, N("", 6, 2));
  doc += perBatch({"WA", "SL"}, N("", 6, 1));
  doc += numbered("BI", 1, 3, C("", 4));
  // Ten bases times three batches, 30 fields: SCE1, SCE2, SCE3, then SSD1 and so on.
  doc += perBatch({"SCE", "SSD", "SGR", "SAD", "SWA", "BCE", "BSD", "BGR", "BAD", "BWA"}, N("", 9, 2));
  // Gives S11 to S13, S21 to S23 and S31 to S33. The first digit is the group from this loop, the
  // second the count from numbered().
  for (const char* i : {"1", "2", "3"})
    doc += numbered((QByteArray("S") + i).constData(), 1, 3, strength);
  doc += {N("MOWC", 6, 2), N("MOCE", 7, 1), N("MOWA", 6, 1)};
  doc += perBatch({"GUWC", "GUSA"}, N("", 6, 2));
  doc += perBatch({"GUWA", "GUSL"}, N("", 6, 1));
  // Kept out of the perBatch calls around it because it needs a wider shape, up to 99999.99.
  doc += numbered("GUCE", 1, 3, N("", 8, 2));
  doc += {N("MAX_STR", 6, 2), N("MIN_STR", 6, 2), N("MAX_WC", 6, 2), N("MIN_WC", 6, 2)};
  t.push_back({kTestContainer, {}, "NASATEST", doc, {},
               "masks: PYOWA GIWA N5.1 (999.9), PYOSA GISA CHWC GIWC N4.1 (99.9), SNO N4 (9999); TYPE C12 as "
               "CONMIX; GU C10 (size, strength in 3, slump in 2); strengths N6.2; batch amounts N9.2 (grams of "
               "admixture for 100 L and more)"});
  // The formula constants of each document sit beside the documents so every
  // workstation computes the same W/C.
  t.push_back({kTestContainer, {}, "NASATE1",
               {C("DOCUNO", 10), N("분자", 8, 3), N("분모", 8, 3), N("토목A", 8, 3), N("토목B", 8, 3)}, {},
               "DOCUNO as NASATEST; constants N8.3 (0.61, 0.28, -20, 25)"});

  // A subset of the document under the same field names. The shapes are written out again, so a
  // width changed in the document list must be changed here too.
  QList<Field> copy = {C("DOCUNO", 10)};
  copy += perBatch({"WC", "SA"}, N("", 6, 2));
  copy += perBatch({"WA", "GUSL"}, N("", 6, 1));
  // Takes only the first of the three strength groups, S11 to S13, and shares its shape with the
  // document.
  copy += numbered("S1", 1, 3, strength);
  t.push_back({{}, QStringLiteral("PDBF"), "NASATEST", copy, {}, "one row: the print copy, widths as NASATEST"});
  t.push_back({{}, QStringLiteral("PDBF"), "GRAPHWC",
               {N("RR", 6, 2), N("WC", 6, 2), {QStringLiteral("GEN1"), FieldType::Memo, 4, 0}, N("CW", 6, 3),
                N("GR_CHK", 1), N("목표WC", 6, 2)},
               {},
               "ten rows, four used: RR WC as NASATEST; GEN1 memo for the chart datasheet; CW N6.3 as the fit"});
  addDesignTables(t);
}

}  // namespace schema
