// The design tables of KVQC_MDBF besides MDESIGN, and the mix design basis
// sheet CONMIX of KVQC_KDBF.
#include "schema/table_parts.h"

namespace schema {

namespace {

// Coefficients, constants and densities: three decimals, so that 0.34, 0.61,
// 2.65 and -10 all fit, with room for 999.9 kg of base water.
Field coef() { return N("", 8, 3); }

// The band columns of every band table: series, size, strength band (MPa;
// old kgf/cm² bounds of 240 still fit).
QList<Field> band() { return {C("MSX", 2), N("SIZE", 3), N("IHGD", 6, 2), N("MHGD", 6, 2)}; }

QList<Field> banded(std::initializer_list<const char*> names) { return band() + like(coef(), names); }

}  // namespace

void addMixTables(QList<TableDef>& t) {
  const QString M = kMixContainer;
  const QString note = QStringLiteral("band MSX C2, SIZE N3, IHGD MHGD N6.2; values N8.3 (0.34, -10, 999.9)");
  t.push_back({M, {}, "DEWCIP", band() + QList<Field>{N("GUN", 1)} + like(coef(), {"AA", "BB", "CC"}), {},
               note + ", GUN N1"});
  t.push_back({M, {}, "TEWCIP", band() + QList<Field>{N("TOM", 1)} + like(coef(), {"AA", "BB"}), {},
               note + ", TOM N1"});
  t.push_back({M, {}, "BDGS", banded({"HJGS", "HVGS"}), {}, note});
  t.push_back({M, {}, "MDATA",
               QList<Field>{C("MSX", 2), D("SDATE"), C("S_MAN", 20), C("MNAME", 40)} +
                   numbered("GJONG", 1, 4, N("", 3)) + numbered("GBIJU", 1, 4, coef()) +
                   like(coef(), {"S1PRO", "S2PRO", "S3PRO", "SBIJU1", "SBIJU2", "SBIJU3", "SBIJU", "S1FM", "S2FM",
                                 "S3FM", "SFM", "CBIJ", "CBIJ2", "CBIJ3", "CBIJ4"}) +
                   numbered("ADQ", 0, 9, coef()) + numbered("MULT", 0, 9, coef()) +
                   QList<Field>{N("WATER2", 8, 3), N("VV", 8, 3), N("YJ", 1), C("VOL_WTNAME", 8), N("SV", 8, 3)},
               {},
               "S_MAN C20 (10 syllables), MNAME C40, VOL_WTNAME C8 (\"체적비율\"); GJONG N3; YJ N1; the rest N8.3"});
  t.push_back({M, {}, "MIXDATA",
               banded({"PWC", "PFM", "PSA", "PWA", "PSL", "PAR", "MFM", "SSJ", "SS", "AIR1", "AIR", "MUL", "JAN",
                       "NC1", "NC", "SC1", "SC", "KC1", "KC"}),
               {}, note});
  t.push_back({M, {}, "FLY", banded({"FLYC2", "FLYC3", "FLYC4"}), {}, note});
  t.push_back({M, {}, "TESLW2", banded({"AA", "BB", "CC", "DD"}), {}, note});
  t.push_back({M, {}, "DEAIRON", banded({"AA", "BB"}), {}, note});
  t.push_back({M, {}, "TEAIRON", banded({"AA"}), {}, note});
  t.push_back({M, {}, "DESLW2", banded({"AA"}), {}, note});
  t.push_back({M, {}, "WCSA", QList<Field>{C("MSX", 2)} + like(coef(), {"WC1", "SA1", "WA1", "WC2", "SA2", "WA2", "SLSA"}),
               {}, "MSX C2; values N8.3"});
  // Read by nothing here: the series field keeps the file valid until the
  // trial chain gives it its fields.
  for (const char* name : {"WCWA"})
    t.push_back({M, {}, name, {C("MSX", 2)}, {}, "placeholder: the series field MSX C2"});

  t.push_back({kTestContainer, {}, "CONMIX",
               {C("DOCUNO", 10), C("MSX", 2), N("SNO", 6), C("GMAX", 2), N("HCGD", 6, 2), N("SLMP", 5, 1),
                C("TYPE", 12), N("USE_CHK", 1)},
               {},
               "as MDESIGN: SNO N6 (CODE: series x 1000 codes), GMAX C2, HCGD N6.2, SLMP N5.1, TYPE C12; USE_CHK N1"});
}

}  // namespace schema
