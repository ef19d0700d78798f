// The tables of the mix reports, the mix cost and the ERP material codes.
#include "schema/table_parts.h"

namespace schema {

namespace {

// The material panels' fields: letter, attribute, slots, shape.
struct PanelField {
  // Kept in lower case; panelFields() upper-cases it, so "c" becomes the C_ that opens a field
  // name.
  const char* letter;
  const char* attribute;
  // Slots are numbered from 1 up to and including this count, so 3 yields the endings 1, 2 and 3.
  int count;
  // Carries type, width and decimals only; its name stays empty until numbered() makes the named
  // copies.
  Field shape;
};

// Turns each row into one field per slot, named letter, underscore, attribute, slot: {"c", "jep",
// 3} gives C_JEP1, C_JEP2 and C_JEP3. Row order is field order, so the slots of one attribute
// stand together. The rows add up to 174 fields: 23 for c, 40 for s, 30 for g, 45 for a and 36 for
// f.
QList<Field> panelFields() {
  const Field name = C("", 30), kind = C("", 20), place = C("", 20), other = C("", 30), chloride = C("", 10);
  const Field density = N("", 5, 2), aggregate = N("", 7, 2);
  // The same attribute can differ in shape between letters: "pm" is N4.2 under s (up to 9.99),
  // N7.2 under g (up to 9999.99) and a C20 text under a. Check the shape when copying a row to
  // another letter, and the count too: "mil" under c has two slots where the other c rows have
  // three.
  const QList<PanelField> rows{
      {"c", "jep", 3, name},   {"c", "jon", 3, kind},  {"c", "na", 3, place},  {"c", "ci", 3, place},
      {"c", "fac", 3, name},   {"c", "mil", 2, density}, {"c", "yum", 3, chloride}, {"c", "bi", 3, other},
      {"s", "jep", 4, name},   {"s", "jon", 4, kind},  {"s", "na", 4, place},  {"s", "ci", 4, place},
      {"s", "fac", 4, name},   {"s", "pm", 4, N("", 4, 2)}, {"s", "jm", 4, N("", 4, 2)}, {"s", "fm", 4, N("", 4, 2)},
      {"s", "yum", 4, chloride}, {"s", "bi", 4, other},
      {"g", "jep", 3, name},   {"g", "jon", 3, kind},  {"g", "na", 3, place},  {"g", "ci", 3, place},
      {"g", "fac", 3, name},   {"g", "pm", 3, aggregate}, {"g", "jm", 3, aggregate}, {"g", "sil", 3, aggregate},
      {"g", "yum", 3, chloride}, {"g", "bi", 3, other},
      {"a", "jep", 5, name},   {"a", "jon", 5, kind},  {"a", "na", 5, place},  {"a", "ci", 5, place},
      {"a", "fac", 5, name},   {"a", "pm", 5, kind},   {"a", "jm", 5, kind},   {"a", "yum", 5, chloride},
      {"a", "bi", 5, other},
      {"f", "jep", 4, name},   {"f", "jon", 4, kind},  {"f", "na", 4, place},  {"f", "ci", 4, place},
      {"f", "fac", 4, name},   {"f", "mil", 4, kind},  {"f", "rem", 4, other}, {"f", "yum", 4, chloride},
      {"f", "bi", 4, other},
  };
  QList<Field> out;
  // The joined name is a temporary that lives until the end of this statement, long enough for the
  // numbered() call. Keeping its constData() pointer for a later statement would leave it
  // dangling.
  for (const PanelField& p : rows)
    out += numbered((QByteArray(p.letter).toUpper() + "_" + QByteArray(p.attribute).toUpper()).constData(), 1,
                    p.count, p.shape);
  return out;
}

// These 28 fields open both BAEHAP and BAEHAPSU, so a change here alters both tables. DOCUNO must
// stay first, because the callers insert their date fields at index 1, right behind it.
QList<Field> reportHeader() {
  return {C("DOCUNO", 10), C("TNO", 15),   C("NAP_CODE", 4), C("NAP", 50),  C("H_CODE", 4), C("HMAN", 20),
          C("MSX", 2),     N("SNO", 4),    C("TYPE", 12),    N("YUM", 6, 4), C("GMC", 60),  C("JUSO", 60),
          C("NDATE", 30),  C("YDATE", 30), C("CONT", 30),    C("CO", 30),    C("GJ", 30),   N("ON1", 4, 1),
          N("ON2", 4, 1),  N("JDAY", 3),   N("PYAIR", 4, 1), N("PYAIR1", 4, 1), N("SPLUS", 4), C("H2O", 20),
          C("BIGO", 200),  N("UWET", 7, 1), N("SANGWC", 6, 2), N("SANGCE", 6, 1)};
}

// Called for the MWONGA of the test container and again for the print rows in PDBF, which keeps
// the two field lists equal.
QList<Field> costFields() {
  QList<Field> f = {C("DOCUNO", 10), D("JDATE"), C("JMAN", 20), C("MSX", 2), N("SNO", 4), C("TYPE", 12),
                    C("KKGD", 10),   C("KINDG", 20)};
  f += numbered("UG", 1, 4, N("", 5));
  f += numbered("US", 1, 3, N("", 5));
  // The digit stands inside these names, G1G to G3G and then S1G to S3G, whereas numbered() puts
  // it at the end, so they are joined by hand.
  for (const char* p : {"G", "S"})
    for (int i = 1; i <= 3; ++i) f += N((QByteArray(p) + QByteArray::number(i) + "G").constData(), 7);
  for (int i = 1; i <= 4; ++i) f += N(("C" + QByteArray::number(i) + "G").constData(), 7);
  f += numbered("AG", 1, 5, N("", 7));
  f += numbered("S", 1, 10, C("", 6));
  // The run is split because the width changes at slot 11. The two ranges must meet without
  // overlapping, or a name such as S10 would occur twice.
  f += numbered("S", 11, 15, C("", 5));
  f += numbered("SAN", 1, 15, C("", 7));
  f += {N("T_WONGA", 12, 2), C("NAP", 50), N("USE_CHK", 1)};
  return f;
}

// Gives 88 fields: the plant's code and name, 22 stems times three endings, then ten type codes
// and ten type names for the A slots.
QList<Field> jepumFields() {
  QList<Field> f = {C("COM_CODE", 10), C("COM_NAME", 40)};
  const char* stems[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1",
                         "W2", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"};
  // The endings are the outer loop, so G1_CODE to A10_CODE come first and the three fields of one
  // slot lie 22 places apart. The first pair is written out because the loop deduces its element
  // type from it; the bare braces that follow could not supply one.
  for (const auto& [part, width] : {std::pair{"_CODE", 20}, {"_NAME", 60}, {"_SPEC", 60}})
    for (const char* s : stems) f += C((QByteArray(s) + part).constData(), width);
  for (int k = 1; k <= 10; ++k) f += C(("A" + QByteArray::number(k) + "_GCODE").constData(), 10);
  for (int k = 1; k <= 10; ++k) f += C(("A" + QByteArray::number(k) + "_GNAME").constData(), 40);
  return f;
}

}  // namespace

void addMixReportTables(QList<TableDef>& t) {
  QList<Field> baehap = reportHeader();
  // Index 1 puts the date between DOCUNO and TNO.
  baehap.insert(1, D("TDATE"));
  baehap += {C("AD", 30),    C("CJ", 30),      N("BI1", 5, 2),   C("JS1", 30),   C("JS", 30),    C("GS4", 30),
             C("GS2", 30),   N("JBI", 5, 2),   N("JBI1", 5, 2),  N("GBI2", 5, 2), N("GBI4", 5, 2), N("SFM", 5, 2),
             N("SFM1", 5, 2), N("JR2", 5, 2),  N("JR4", 5, 2),   C("ADJ1", 30),  C("ADJ2", 30),  C("ADJ1_1", 20),
             C("ADJ2_2", 20), C("JAD", 10),    N("WC", 6, 2),    N("SA", 6, 2),  N("USE_CHK", 1)};
  t.push_back({kTestContainer, {}, "BAEHAP", baehap, {},
               "one row a document; NDATE YDATE texts (periods as typed); UWET SANGCE N as MDESIGN's UTW and "
               "cements, SANGWC WC SA N6.2 as MDESIGN's WC"});

  QList<Field> panels = reportHeader();
  panels.insert(1, D("JDATE"));
  // Index 2 counts the JDATE inserted just before, so the list opens DOCUNO, JDATE, BDATE, TNO.
  panels.insert(2, D("BDATE"));
  // SANGWC_1 and SANGWC1 are separate fields that differ only in the underscore, beside the
  // header's own SANGWC.
  panels += {C("PH", 10), N("HSUSU", 5, 1), N("SANGWC_1", 6, 2), N("SANGWC1", 6, 2), N("SANGWC_2", 6, 2),
             N("SANGCE1", 6, 1)};
  // Brings the table to 210 fields: 28 of the header, two dates, the six above and 174 of the
  // panels.
  panels += panelFields();
  t.push_back({kTestContainer, {}, "BAEHAPSU", panels, {},
               "as BAEHAP's header; the material panels' fields C_ S_ G_ A_ F_ (letter, attribute, slot): "
               "texts C10-C30, aggregate densities and moduli N4.2 (the 9.99 mask) or N7.2, A_ and F_ all "
               "texts; C_MIL3 not kept (the third cement's density box is unbound)"});

  t.push_back({kTestContainer, {}, "MWONGA", costFields(), {},
               "rows of one number; unit masses N5 (9,999), prices N7 (999,999); quantity texts C6 (1-10) "
               "and C5 (11-15), cost texts C7; KKGD kept as typed (C10)"});
  t.push_back({{}, QStringLiteral("PDBF"), "MWONGA", costFields(), {}, "the print rows: MWONGA's fields"});

  t.push_back({kMasterContainer, {}, "JEPUM", jepumFields(), {},
               "one row for the plant; ERP codes C20 (type codes C10), names and 규격 texts C60"});

  // The workstation's copies of the ERP lists. Their file names are Hangul in
  // UTF-8 (the folder belongs to this workstation alone); 자료 and 혼화제 are
  // replaced whole by each refresh with the columns the views give, cut to
  // ten characters: these fields are the embedded source's.
  t.push_back({{}, QStringLiteral("SDBF"), "자료",
               {C("ORG_CODE", 10), C("ORG_NAME", 40), C("MTRL_CODE", 20), C("MTRL_NAME", 60), C("MAIN_SPEC", 60),
                C("MTRL_TYPE_", 20)},
               {},
               "the material view as fetched, file name UTF-8"});
  t.push_back({{}, QStringLiteral("SDBF"), "혼화제", {C("CODE", 10), C("CODE_NAME", 40)}, {},
               "the admixture-type view as fetched, file name UTF-8"});
  t.push_back({{}, QStringLiteral("SDBF"), "GONGJANG", {C("ORG_CODE", 10), C("ORG_NAME", 40)}, {},
               "widths of each rebuild: the longest value"});
  t.push_back({{}, QStringLiteral("SDBF"), "JEPUM_A", {C("H_CODE", 10), C("CODE_NAME", 40)}, {},
               "widths of each rebuild: the longest value"});
  t.push_back({{}, QStringLiteral("SDBF"), "JEPUM_V", {C("MTRL_CODE", 20), C("MTRL_NAME", 60), C("MAIN_SPEC", 60)},
               {}, "widths of each rebuild: the longest value"});
}

}  // namespace schema
