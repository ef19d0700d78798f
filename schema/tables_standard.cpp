// The tables of the standard-table mix design (ymda, ypmda, yn_pmda, ymdesign):
// the seven second-series design tables of KVQC_MDBF.
#include "schema/table_parts.h"

namespace schema {

namespace {

// Coefficients, corrections, densities and fineness moduli: three decimals,
// so a composite density of 2.624 is stored as computed, beside 0.61, -0.5
// and 999.9.
Field coef() { return N("", 8, 3); }
Field slump() { return N("", 5, 1); }  // cm
// Material texts of the material data screen: read by their numeric value.
Field materialText() { return C("", 6); }

QList<Field> perSize(const char* prefix, const char* sep = "") {
  QList<Field> out;
  for (const char* s : {"20", "25", "40"}) {
    Field f = coef();
    f.name = QString::fromUtf8(prefix) + QString::fromUtf8(sep) + QString::fromUtf8(s);
    out.push_back(f);
  }
  return out;
}

// AIR20 .. AIR42: the trial cells 20-22, 25-27, 40-42.
QList<Field> trialCells(const char* prefix, const Field& shape) {
  QList<Field> out;
  for (int base : {20, 25, 40})
    for (int t = 0; t < 3; ++t) {
      Field f = shape;
      f.name = QString::fromUtf8(prefix) + QString::number(base + t);
      out.push_back(f);
    }
  return out;
}

QList<Field> mdat() {
  QList<Field> f = {C("MSX", 2), D("SDATE"), C("S_MAN", 20)};
  f += like(coef(), {"KGD1", "KSU1", "KSU2", "T_GE1", "T_GE2", "AOD", "TOD", "KSY", "VV", "VV1"});
  f += like(slump(), {"SM1", "SM2"});
  f += perSize("GBIJ");
  f += like(coef(), {"SBIJ", "SFM", "CBIJ", "HSY", "CBIJ3", "CBIJ4", "CBIJ5", "CSY", "W2PRO", "WBBW"});
  f += perSize("YG") + perSize("AV") + perSize("S", "_") + perSize("W", "_");
  f += perSize("JS") + perSize("JW") + perSize("SS") + perSize("SW");
  f += like(coef(), {"MFM", "SSJ", "AIR1", "MUL", "SS", "AIR", "JAN"});
  f += like(coef(), {"ADQ1", "ADQ2", "ADQ3", "ADQ"}) + numbered("ADQ", 4, 14, coef());
  f += like(coef(), {"MULT1", "MULT2", "MULT3", "MULT"}) + numbered("MULT", 4, 14, coef());
  f += like(coef(), {"SSY", "KGD2", "BHW", "BHS", "VV2"});
  return f;
}

QList<Field> bch() {
  QList<Field> f = {C("MSX", 2)};
  for (const char* block : {"S", "J", "G", "K"}) {
    const QString b = QString::fromUtf8(block);
    f += numbered((b + "NM").toUtf8().constData(), 1, 4, C("", 20));
    f += numbered((b + "M").toUtf8().constData(), 1, 4, materialText());
    f += numbered((b + "B").toUtf8().constData(), 1, 4, materialText());
    f += numbered((b + "Y").toUtf8().constData(), 1, 4, materialText());
  }
  f += like(coef(), {"JFM", "GFM", "KFM"});
  f += QList<Field>{C("CNM", 20), C("HNM", 20), C("HNM1", 20), C("CBJ", 10)};
  f += numbered("ADM", 1, 10, C("", 20)) + numbered("AYY", 1, 10, C("", 6));
  f += numbered("GDT", 1, 5, C("", 20));
  f += trialCells("AIR", slump()) + trialCells("SLM", slump()) + trialCells("WK_", slump()) +
       trialCells("WKS", C("", 20));
  f += numbered("TGK", 1, 4, C("", 4));
  return f;
}

// JEPUM: the plant's ERP code and, per material slot, the ERP material code,
// name and 규격 text; per admixture slot the ERP admixture type.

}  // namespace

void addStandardTables(QList<TableDef>& t) {
  const QString M = kMixContainer;
  t.push_back({M, {}, "MDAT", mdat(), {},
               "MSX C2, S_MAN C20; SM1 SM2 N5.1 (cm); the rest N8.3 (densities and fineness moduli keep "
               "the unrounded composites, e.g. 2.624)"});
  t.push_back({M, {}, "BCH", bch(), {},
               "material texts C6 (\"2.60\", \"60\"), sources and names C20, CBJ C10, AYY C6, GDT C20; "
               "JFM GFM KFM N8.3; AIR SLM WK_ N5.1, WKS C20; TGK1-TGK4 C4"});
  t.push_back({M, {}, "GSA", {C("MSX", 2), C("SIZE", 2), N("HKGD", 6, 2), N("SL", 5, 1), N("CHS", 6, 2)}, {},
               "SIZE C2 (\"20\"), HKGD CHS N6.2, SL N5.1 (cm)"});
  t.push_back({M, {}, "GW",
               {C("MSX", 2), C("GSIZE", 2), N("KGD", 6, 2), N("SLS", 5, 1), N("UWAT", 6, 1), N("WC", 6, 2)}, {},
               "GSIZE C2, KGD WC N6.2, SLS N5.1 (cm), UWAT N6.1 (kg/m3)"});
  t.push_back({M, {}, "FLY_M1",
               QList<Field>{C("MSX", 2), N("FSIZE", 3), N("FHGD", 6, 2), N("FHGD1", 6, 2)} +
                   like(coef(), {"FHJGS", "FHJGS1", "FHJGS2", "FHJGS3"}),
               {}, "FSIZE N3 (mm), band N6.2, shares N8.3"});
  t.push_back({M, {}, "HGESU",
               QList<Field>{C("MSX", 2), N("SIZE", 3), N("HGD", 6, 2), N("HGD1", 6, 2)} +
                   like(coef(), {"HJGS", "BDSU"}),
               {}, "SIZE N3 (mm), band N6.2, HJGS BDSU N8.3"});
  // JEPUM, which the export reads, is the mix reports' table (tables_mixreports.cpp).
  // The trial W/C charts of the specified mix screen, one per size: four rows
  // and the chart object in the first row's binary memo.
  Field chartObject{QStringLiteral("GEN1"), FieldType::Memo, 4, 0};
  chartObject.binary = true;
  for (const char* name : {"GWC1", "GWC2", "GWC3"})
    t.push_back({{}, "PDBF", name, {N("RR", 6, 1), N("WC", 6, 1), chartObject}, {},
                 "RR N6.1 (MPa, 999.9), WC N6.1 (%); GEN1 binary memo"});
  // Only the series is read; the copy carries whatever else a row holds.
  t.push_back({M, {}, "MDES", {C("MSX", 2)}, {}, "MSX C2"});
}

}  // namespace schema
