// The tables of the 5 mm sieve, coarse surface moisture, correction factor tests and the test summary sheets.
#include "schema/table_parts.h"

namespace schema {

// Appends five tables to t and leaves what it already holds. Each definition repeats its field
// widths in words in the last text, so a changed width has to be changed in both places. A numeric
// width counts the decimal point: N7.1 leaves five digits before it, so 99999.9 just fits.
void addWashingTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const Field grams = N("", 7, 1);  // the masks 99999.9
  t.push_back({K, {}, "JNO4",
               testHeader() + numbered("GSWT", 1, 5, grams) + numbered("GCSW", 1, 5, grams) +
                   QList<Field>{C("GUGUK", 5)},
               {},
               "masses N7.1 (99999.9 also marks a test without a second fine measurement); GUGUK C5, the size "
               "typed before \"MM골재\""});
  QList<Field> masses;
  // Four bases times four suffixes give sixteen columns, grouped by base: GSWT1, GSWT11, GSWT12,
  // GSWT13, then GCSW1 and so on. GSWT11 is suffix 1 of GSWT1, not an eleventh mass.
  for (const char* base : {"GSWT1", "GCSW1", "GSWT2", "GCSW2"})
    for (const char* suffix : {"", "1", "2", "3"}) masses << N((QByteArray(base) + suffix).constData(), 7, 1);
  t.push_back({K, {}, "GULPYO", testHeader() + masses + QList<Field>{C("TI1", 10), C("TI2", 10)}, {},
               "masses N7.1 (99999.9); times C10"});
  // GULGAE spells out its own header instead of calling testHeader(), so a change to the shared
  // header does not reach it.
  const QList<Field> header{C("DOCUNO", 10), D("TDATE"),        C("TNO", 15),     C("LOT", 10),
                            C("NAP_CODE", 4), C("NAP", 50),     C("M_CODE", 4),   C("MAN", 20),
                            C("C_CODE", 4),   C("CMAN", 20),    C("SA_CODE", 4),  C("SANJI", 40)};
  t.push_back({K, {}, "GULGAE",
               header + QList<Field>{C("GOMAN", 20), C("BINDO", 8), C("SI_WAY", 40), C("BIGO", 60), C("BIGO1", 60),
                                     C("MSX", 2), N("SNO", 4), C("TYPE", 12)} +
                   numbered("G", 1, 4, N("", 9, 3)) + numbered("M", 1, 3, N("", 6, 3)) +
                   QList<Field>{N("JA_G", 9, 3), N("GUL_G", 9, 3)} + numbered("A", 1, 18, N("", 8, 2)) +
                   QList<Field>{N("A19", 6), N("USE_CHK", 1)},
               {},
               "S, B, Fb, Cb N9.3; factors N6.3; Fs, Cs N9.3 (three decimals); A1..A18 N8.2 as MDESIGN's "
               "quantities, A19 N6 (whole number); BINDO C8 (its box takes 8)"});
  QList<Field> fine = testHeader();
  fine += numbered("GI", 1, 9, N("", 8, 3));
  // TEST8 is text and is made inside the loop to keep its place between TEST7 and TEST9; GI8 stays
  // numeric like the other limits.
  for (int i = 1; i <= 9; ++i)
    fine << (i == 8 ? C("TEST8", 20) : N(QByteArray("TEST" + QByteArray::number(i)).constData(), 8, 3));
  fine += numbered("DATE", 1, 9, C("", 10));
  fine << N("DISP", 1) << N("USE_CHK", 1);
  t.push_back({K, {}, "GTP", fine, {}, "limits and results N8.3; TEST8 C20 (the colour in words); dates C10, typed "
                                       "freely; DISP N1 (mask 9)"});
  QList<Field> coarse = testHeader();
  coarse += numbered("GI", 1, 4, N("", 5, 2));    // mask 9.99
  coarse += numbered("GI", 5, 12, N("", 8, 3));   // mask 9999.9; GI7 without a mask
  // TEST1_2 breaks the plain numbering and the widths vary, so these ten are written out. N7.4
  // holds up to 99.9999, one digit more than its mask.
  coarse << N("TEST1", 5, 2) << N("TEST1_2", 5, 2) << N("TEST2", 5, 2) << N("TEST3", 5, 2) << N("TEST4", 8, 3)
         << N("TEST5", 5, 1) << N("TEST6", 7, 1) << N("TEST7", 7, 1) << N("TEST8", 7, 1) << N("TEST9", 7, 4);
  coarse += numbered("DATE", 1, 9, C("", 10));
  coarse << N("DISP", 1) << N("USE_CHK", 1);
  t.push_back({K, {}, "GTP2", coarse, {},
               "GI1..GI4 N5.2 (9.99); GI5..GI12 N8.3 (9999.9, GI7 and TEST4 without a mask); TEST1, TEST1_2, "
               "TEST2, TEST3 N5.2; TEST5 N5.1; TEST6..TEST8 N7.1; TEST9 N7.4 (9.9999); dates C10"});
}

}  // namespace schema
