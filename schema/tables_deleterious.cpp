// The tables of the aggregate deleterious substances and washing tests
// (JUMTO, YUHAE, YUM, YUNSUK, NO200). The acceptance reports import some of
// their fields by document number (lab/aggregate/import.cpp): those keep
// their names and widths; YUHAE reads JUMTO's and NO200's masses.
#include "schema/table_parts.h"

namespace schema {

// Appends five test-record tables to t, all opening with the same header fields and then laying
// out masses, percentages and typed texts, largely from unnamed width prototypes. The same kind of
// mass has different widths from table to table, so a value carried from one to another has to fit
// the receiving column.
void addDeleteriousTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  // The call must be qualified: the new variable already hides the function of the same name
  // inside its own initializer.
  const QList<Field> testHeader = schema::testHeader();
  const Field percent1 = N("", 5, 1), percent2 = N("", 6, 2), chloride = N("", 6, 4);
  // After-masses written back from a typed percentage keep three decimals.
  const Field grams = N("", 9, 3), pile = N("", 6, 1);
  t.push_back({K, {}, "JUMTO",
               testHeader + like(grams, {"GSWT1", "GSWT2", "GCSW1", "GCSW2"}) +
                   like(percent2, {"JUMTO1", "JUMTO2", "JBI"}) + like(C("", 10), {"BIGO", "BIGO1", "BIGO2"}),
               {},
               "masses N9.3 (the back-computed after-mass is kept unrounded: 498.75); clay lumps N6.2 (two "
               "decimals); remarks C10 (mask of 10 positions)"});
  // JUMTO and NO200 are result columns here, not the tables of those names. The masses keep two
  // decimals against the three of the JUMTO table, so a third decimal does not survive a copy into
  // this row.
  t.push_back({K, {}, "YUHAE",
               testHeader + like(N("", 9, 2), {"GSWT1", "GCSW1"}) + like(percent2, {"GIHUB"}) +
                   like(N("", 7, 2), {"JUMTO"}) + like(N("", 9, 2), {"GSWT2", "GCSW2"}) + like(percent2, {"NHUB"}) +
                   like(N("", 7, 2), {"NO200"}) + QList<Field>{N("YUGI", 1), C("YUPAN", 12), N("USE_CHK", 1)},
               {},
               "masses N9.2 (the loaded means carry two decimals); limits N6.2 as JBI and GIBIJU; results N7.2; "
               "YUGI N1 (mask 9); YUPAN C12 (the longest colour name is 11 bytes)"});
  // In CP949 a Hangul syllable takes two bytes, so the C6 names CM1..CM5 hold three syllables and
  // GIGI five.
  t.push_back({K, {}, "YUM",
               testHeader + like(N("", 5, 1), {"WTEST1", "WTEST2", "CTEST1", "CTEST2", "DTEST1", "DTEST2"}) +
                   like(N("", 6, 2), {"ATEST1", "ATEST2", "BTEST1", "BTEST2"}) +
                   like(chloride, {"YUMAVE1", "YUMAVE2", "KIJUN"}) + numbered("TI", 1, 5, C("", 5)) +
                   numbered("CM", 1, 5, C("", 6)) + numbered("ION", 1, 5, N("", 7, 4)) +
                   QList<Field>{C("GIGI", 10)},
               {},
               "titration N5.1 (mask 999.9), consumptions N6.2; chloride N6.4 (as L_CONTROL.YUM); times C5 "
               "(99:99), names C6 and GIGI C10 (bytes in CP949); ion readings N7.4"});
  QList<Field> piles;
  // Thirty fields, one stem after the other: N40, N25, N19, N10, N4, then NN40 and so on to L4.
  // The joined QByteArray lives until the end of the statement, so the pointer stays valid while N
  // runs.
  for (const char* stem : {"N", "NN", "W", "C", "CC", "L"})
    for (const char* size : {"40", "25", "19", "10", "4"})
      piles << N((QByteArray(stem) + size).constData(), 6, 1);
  t.push_back({K, {}, "YUNSUK",
               testHeader + piles + like(percent1, {"YUNSUK", "YUNSUK1"}) + QList<Field>{N("GIJUN", 6, 1)}, {},
               "pile masses N6.1 (mask 9999.9); soft particles N5.1 (one decimal); GIJUN N6.1 (mask 9999.9)"});
  // The after-masses need more decimals than the before-masses: 512.3 g with 1.25 per cent passing
  // leaves 505.89625 g, kept as 505.896.
  t.push_back({K, {}, "NO200",
               testHeader + like(N("", 7, 1), {"GSWT1", "GSWT2"}) + like(grams, {"GCSW1", "GCSW2"}) +
                   like(N("", 4, 1), {"JAN1", "JAN2"}) + like(percent2, {"NO2001", "NO2002", "GIBIJU"}),
               {},
               "before-masses N7.1 (99999.9); after-masses N9.3 (written back unrounded); residues N4.1 (99.9); "
               "passing 0.08 mm N6.2"});
}

}  // namespace schema
