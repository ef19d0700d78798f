// The tables of the chemical admixture and water tests. Loads N8 (up to
// 9999999 N), strengths N6.2; the other widths are in README.md.
#include "schema/table_parts.h"

namespace schema {

namespace {

// Load and strength fields of one concrete: PRE1..PRE3, PRE2_1..PRE2_3, PRE3_1..PRE3_3.
QList<Field> byAge(const char* prefix, const Field& shape) {
  // The first group has no group number in its names: HA gives HA1, HA2, HA3. The later groups add
  // their number and an underscore, so callers can't build every name by one pattern.
  QList<Field> out = numbered(prefix, 1, 3, shape);
  // For prefix HA the two rounds build the texts HA2_ and HA3_, and numbered() adds 1 to 3. The
  // pointer from constData() belongs to a temporary that lives only to the end of this statement,
  // long enough for the call but not to be kept.
  for (int age = 2; age <= 3; ++age)
    out += numbered((QString::fromUtf8(prefix) + QString::number(age) + "_").toUtf8().constData(), 1, 3, shape);
  return out;
}

}  // namespace

// Appends the six definitions to the list that build() in tables.cpp is filling. Position matters
// when names repeat: find() by name alone returns the first match.
void addAdmixtureTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const QList<Field> header = testHeader();
  // Shapes without a name; byAge, numbered and like supply the names. Both are shared by HEPT and
  // WPT, so a change of width here alters both tables. N6.2 counts the point, so the largest
  // strength is 999.99.
  const Field load = N("", 8), strength = N("", 6, 2);

  // Each byAge call adds nine fields, so the loads HA and AH and the strengths KA and AK make 36.
  // A group added in byAge widens all four runs at once.
  t.push_back({K, {}, "HEPT",
               header +
                   QList<Field>{C("JONG", 20), C("MSX", 2), N("SNO", 4), C("TYPE", 12), D("ADATE"), C("GU1", 10),
                                N("GU2", 5, 1), N("YANGSANG1", 4, 1), N("YANGSANG2", 4, 1), N("ONDO", 4, 1)} +
                   byAge("HA", load) + byAge("AH", load) + byAge("KA", strength) + byAge("AK", strength) +
                   QList<Field>{N("USE_CHK", 1)},
               {},
               "header as L_CONTROL; JONG C20, GU1 C10 (a diameter with its unit), GU2 N5.1, temperatures N4.1; "
               "loads N8, strengths N6.2"});

  // The names are spelled out because they don't count up: SL1 is followed by SL11, then SL2 and
  // SL22, which numbered() can't produce. In N6.2 a minus sign takes one place, so the range runs
  // from -99.99 to 999.99.
  t.push_back({K, {}, "SUSU",
               header + QList<Field>{C("BINDO", 8), C("GOMAN", 20)} +
                   like(N("", 7, 1), {"SL1", "SSL1", "SL11", "SSL11", "SL2", "SSL2", "SL22", "SSL22"}) +
                   like(N("", 5), {"WATER1", "WATER2", "WATER3", "WATER4", "CEM1", "CEM2", "CEM11", "CEM22"}) +
                   like(N("", 6, 2), {"SL3", "SSL3", "SL33", "SSL33"}) +
                   QList<Field>{N("BP1", 1), N("BP2", 1), C("TIME1", 5), C("TIME2", 5), N("GIJUN", 5, 1),
                                C("BIGO1", 60), C("BIGO2", 60), C("BIGO3", 60)},
               {},
               "masses N7.1, Wt and B N5, Cs N6.2 (sign and two decimals), plant numbers N1, times C5 (XX:XX), "
               "criterion N5.1, remarks C60"});

  // The last two shapes are equal today (up to 999.9) but separate, so one can be widened without
  // touching the other.
  const Field mass = N("", 8, 3), minutes = N("", 5, 1), mpa = N("", 5, 1);
  // Quoted single letters are field names; unquoted C, N and D are the helpers that make text,
  // numeric and date fields. Widths belong to a table, not to a name: SL1 is N8.3 here and N7.1 in
  // SUSU.
  t.push_back({K, {}, "SUTEST",
               header + QList<Field>{C("SUGU", 20), N("LIT", 5, 1)} + like(mass, {"A", "B", "C", "D"}) +
                   like(minutes, {"E", "F", "G", "H"}) +
                   like(mpa, {"I", "I1", "I2", "J", "J1", "J2", "K", "K1", "K2", "L", "L1", "L2"}) +
                   QList<Field>{N("CL", 6, 1)} + like(mass, {"SL", "SL1"}) + QList<Field>{N("USE_CHK", 1)},
               {},
               "masses A-D, N, O N8.3; setting times N5.1; strengths N5.1; chloride N6.1; SUGU C20, LIT N5.1"});

  // The marks for "not measured" are ordinary numbers that fit their fields, 999 in N4 and 9.9 in
  // N4.1. Code that reads PI, YO or CL has to test for them before calculating or comparing.
  t.push_back({K, {}, "UWAT",
               header + QList<Field>{C("SUGU", 20), N("LIT", 5, 1)} + like(N("", 4), {"C1", "C2", "C3", "C4"}) +
                   like(N("", 5, 1), {"K1", "K2", "K3", "K4"}) +
                   QList<Field>{N("PI", 4, 1), N("CL", 4), N("YO", 4, 1)},
               {},
               "setting times N4 (minutes), strengths N5.1 for both waters, PI and YO N4.1 (9.9 not measured), "
               "CL N4 (999 not measured)"});

  // Four plain runs of six, 24 fields. HA1 to HA3 also exist in HEPT, but there the next group
  // goes on as HA2_1, while here the count simply runs to HA6.
  t.push_back({K, {}, "WPT",
               header + QList<Field>{D("KDATE")} + numbered("H", 1, 6, load) + numbered("HA", 1, 6, load) +
                   numbered("K", 1, 6, strength) + numbered("KA", 1, 6, strength) +
                   QList<Field>{C("SUGU", 20), N("HU", 3)},
               {}, "loads N8, strengths N6.2; SUGU C20; HU N3 (three digits)"});

  // Text shapes: what is stored keeps its written form, such as a leading zero, and must be
  // converted before any arithmetic.
  const Field minsec = C("", 3), mpaText = C("", 6);
  // The two sets of mix quantities differ in type: WAT1, C1, M1, J1 and AD1 are numbers up to
  // 9999.9, while WAT2, C2, M2 and J2 are six-byte texts, and AD1 has no partner. JONG1 holds ten
  // bytes, five syllables, so a name that fits JONG may not fit it.
  t.push_back({K, {}, "ADREP",
               header +
                   QList<Field>{C("COM", 15), C("PM", 15), C("JO", 1), C("JONG", 20), C("JO1", 1), C("JONG1", 10),
                                C("MSX", 2), N("SNO", 4), C("TYPE", 12), C("GM", 4), C("S2", 3), C("GS1", 3),
                                C("GS2", 3), N("BL1", 6, 2), N("BL2", 6, 2), N("BL3", 6, 2)} +
                   like(minsec, {"CH1", "CHSEC1", "CH2", "CHSEC2", "JH1", "JHSEC1", "JH2", "JHSEC2"}) +
                   like(mpaText, {"AS3", "BS3", "AS7", "BS7", "AS28", "BS28"}) +
                   QList<Field>{N("A1", 3, 1), N("A2", 3, 1), N("SS", 4, 2), N("GB25", 4, 2), N("GB40", 4, 2),
                                C("GGM", 2)} +
                   like(N("", 6, 1), {"WAT1", "C1", "M1", "J1", "AD1"}) + like(C("", 6), {"WAT2", "C2", "M2", "J2"}),
               {},
               "COM, PM C15; JO, JO1 C1; JONG C20 (\"고성능 AE 감수제\" is 16 bytes), JONG1 C10; GM C4, S2 C3 (the "
               "designation's strength and slump); GS C3; BL N6.2; set times C3; strengths C6; A N3.1; densities "
               "N4.2; GGM C2; mix quantities N6.1 and C6"});
}

}  // namespace schema
