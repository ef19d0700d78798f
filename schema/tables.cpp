// The table list. Widths: codes are four-digit texts; Korean names count two
// bytes a syllable; README.md lists every width chosen here and why.
#include <initializer_list>
#include <stdexcept>

#include "schema/schema.h"
#include "schema/table_parts.h"

namespace schema {

namespace {

// A code list: four-digit code and a name; tag 코드별 on the code, and the
// name tag under the list's own name.
QList<TagDef> codeTags(const char* nameTag, const char* nameField) {
  return {{QStringLiteral("코드별"), QStringLiteral("CODE")},
          {QString::fromUtf8(nameTag), QString::fromUtf8(nameField)}};
}

// Quantity per cubic metre, kg: room for 99999.99 (admixtures and the
// unrounded sand shares carry decimals).
Field kg() { return N("", 8, 2); }

// Material fields keep exactly these names: the column map is built from them.
QList<Field> mixDesignFields() {
  return QList<Field>{C("MSX", 2), N("CODE", 6), C("GMAX", 2), N("HCGD", 6, 2), N("SLMP", 5, 1),
                      C("TYPE", 12), N("WC", 5, 1), N("SA", 5, 1), N("PSA", 5, 1), N("UTW", 7, 1),
                      N("HHSY", 5, 1), N("BDGS", 6, 2), N("MC1", 6, 1), C("KS_GU", 20)} +
         like(kg(), {"G25", "G40", "G19", "G13"}) + numbered("GOL", 1, 4, kg()) +
         like(kg(), {"SAND", "SAND2", "SAND3", "CEMENT", "CEMENT2", "CEMENT3", "CEMENT4", "CEMENT5", "WATER",
                    "WATER2"}) +
         numbered("ADM", 0, 14, kg()) + numbered("MMULT", 0, 14, N("", 7, 3));
}

// PP: the four plant settings, the gravel positions G1..G4, then one
// position field for every mapped field of MDESIGN, so the two lists cannot
// drift apart.
QList<Field> columnMapFields() {
  QList<Field> f{C("W1W2", 4), N("BNO", 1), C("WCHK", 3), C("WQC", 2)};
  f += numbered("G", 1, 4, N("", 3));
  for (const QString& name : mapFields(mixDesignFields())) {
    Field p = N("", 3);
    p.name = name;
    f.push_back(p);
  }
  return f;
}

QList<TableDef> build() {
  const QString S = kMasterContainer, M = kMixContainer;
  QList<TableDef> t;

  t.push_back({S, {}, "GORAE", {C("CODE", 4), C("GONAME", 50), C("HYNAME", 50)},
               codeTags("거래처별", "GONAME"),
               "GONAME/HYNAME 50: a customer's name with its site, 25 syllables"});
  t.push_back({S, {}, "MAN", {C("CODE", 4), C("NAME", 20)}, codeTags("이름별", "NAME"),
               "NAME 20: a name with a title, 10 syllables"});
  t.push_back({S, {}, "JONG",
               QList<Field>{C("CODE", 4), C("NAME", 40)} + numbered("SA", 1, 10, N("", 3)) +
                   numbered("HA", 1, 10, N("", 3)),
               codeTags("이름별", "NAME"), "NAME 40: kind and size text; limits whole percent 0-100"});
  t.push_back({S, {}, "SANJI", {C("CODE", 4), C("NAME", 40)}, codeTags("이름별", "NAME"),
               "NAME 40: a quarry or river with its place, 20 syllables"});
  t.push_back(
      {S, {}, "L_CONTROL",
       QList<Field>{N("RNO", 8),    C("TNO", 15),    C("J_CODE", 4),  C("AGG", 40),   C("NAP_CODE", 4),
                    C("NAP", 50),   D("NDATE"),      D("NDATE1"),     C("LOT", 10),   D("CDATE"),
                    D("TDATE"),     C("C_CODE", 4),  C("CMAN", 20),   C("M_CODE", 4), C("MAN", 20),
                    C("H_CODE", 4), C("HMAN", 20),   C("SA_CODE", 4), C("SANJI", 40), C("MSX", 2),
                    N("SNO", 4),    C("TYPE", 12),   C("GONGNO", 10), N("SL", 3),     N("YUM", 6, 4),
                    N("AIR", 4, 1)} +
           numbered("S7", 1, 3, N("", 5, 1)) + numbered("S2", 1, 3, N("", 5, 1)) +
           QList<Field>{N("ONDO", 4, 1), C("CNO", 4), C("CTIME", 5), C("DOCUNO", 10), N("DAY7", 5, 1),
                        N("DAY28", 5, 1), N("NUMBER", 3)},
       {{QStringLiteral("코드별"), QStringLiteral("RNO")}},
       "names as wide as their master lists; TNO 15, LOT 10 (size as typed), GONGNO 10; "
       "readings as their entry masks (999, 9.9999, 99.9, 999.9)"});
  t.push_back({S, {}, "PP", columnMapFields(), {},
               "positions N 3; W1W2 4, WCHK 3 (ON/OFF), WQC 2 (W/QC), BNO 1 (unit 1 or 2)"});
  // No field of PAN is named anywhere yet: one code field keeps the file
  // valid until the tables that use it define it.
  t.push_back({S, {}, "PAN", {C("CODE", 4)}, {}, "placeholder: one CODE field"});

  t.push_back({M, {}, "MDESIGN", mixDesignFields(),
               {{QStringLiteral("코드순"), QStringLiteral("CODE")},
                {QStringLiteral("규격순"), QStringLiteral("GMAX+STR(HCGD,6,2)+STR(SLMP,5,1)")}},
               "CODE 6 (series x 1000 codes); HCGD 6.2 (kgf, MPa, flexural 4.50); SLMP 5.1 (mm, cm); "
               "TYPE 12 (20-4.50-15.0); kg 8.2; MMULT 7.3"});

  // The two grading tests: the shared test-record header, the production
  // plant and the retained masses (the pan last). Nothing computed is stored.
  const QString K = kTestContainer;
  const QList<Field> testHeader = schema::testHeader();
  t.push_back({K, {}, "NEWGR25", testHeader + numbered("JR", 1, 10, N("", 7, 1)), {},
               "header as L_CONTROL; CHAE 40 as a plant name; JR1..JR10 N7.1 (mask 99999.9, grams)"});
  t.push_back({K, {}, "NEWGR5", testHeader + numbered("JR", 1, 8, N("", 7, 1)), {},
               "header as L_CONTROL; CHAE 40 as a plant name; JR1..JR8 N7.1 (mask 99999.9, grams)"});

  // The acceptance reports: the grading test's header and masses, then two
  // trials and a standard per property, each as wide as the test it is
  // imported from. Averages and verdicts are worked out, never stored.
  const Field density = N("", 5, 2), percent2 = N("", 6, 2), percent1 = N("", 5, 1), unitMass = N("", 6, 3),
              chloride = N("", 6, 4);
  const QList<Field> reportCommon = like(density, {"JULGUN1", "JULGUN2", "G_JGUN", "PYOGUN1", "PYOGUN2", "G_PGUN",
                                                    "GUDBOGI1", "GUDBOGI2", "G_GGUN"}) +
                                    like(percent2, {"HUBSU1", "HUBSU2", "G_HUB"}) +
                                    like(unitMass, {"DANWI1", "DANWI2", "G_DAN"}) +
                                    like(percent2, {"TONG1", "TONG2", "G_TONG"}) +
                                    like(percent1, {"ANJUNG1", "ANJUNG2", "G_AN"}) +
                                    like(percent2, {"JUMTO1", "JUMTO2", "G_JUM"});
  t.push_back({K, {}, "GRADE25",
               testHeader + numbered("JR", 1, 10, N("", 7, 1)) + reportCommon +
                   like(percent1, {"IBPAN1", "IBPAN2", "G_IP", "MAMO1", "MAMO2", "G_MA", "YUNSUK1", "YUNSUK2", "G_YUN",
                                   "SILJUK1", "SILJUK2", "G_SIL"}),
               {},
               "header and JR as NEWGR25; densities N5.2, absorption, washing and clay lumps N6.2, unit mass N6.3, "
               "soundness, shape, abrasion, soft particles and solids N5.1 (as the source tests)"});
  t.push_back({K, {}, "GRADE5",
               testHeader + numbered("JR", 1, 8, N("", 7, 1)) + reportCommon + like(chloride, {"YUM1", "YUM2", "G_YUM"}) +
                   QList<Field>{C("YUPAN", 10), N("YU_CODE", 1)},
               {},
               "header and JR as NEWGR5; properties as GRADE25; chloride N6.4 (as L_CONTROL.YUM); YUPAN C10 (the "
               "list entries are 10 bytes), YU_CODE N1 (position 0-6)"});

  // The density, unit-mass and particle-shape tests. The fields the acceptance
  // reports import keep the widths the reports were built on; the readings
  // are as wide as their entry masks.
  const Field grams = N("", 6, 1), temperature = N("", 4, 1), water = N("", 6, 4), limit3 = N("", 5, 3);
  for (const char* name : {"AGG40", "SAND"})
    t.push_back({K, {}, name,
                 testHeader + like(grams, {"GSWT1", "GSWT2", "GCSW1", "GCSW2", "DSWT1", "DSWT2", "CWT1", "CWT2"}) +
                     like(temperature, {"WON1", "WON2"}) + like(water, {"WMIL1", "WMIL2"}) +
                     like(density, {"BIJUNG1", "BIJUNG2", "BIJUNG11", "BIJUNG12", "BIJUNG21", "BIJUNG22"}) +
                     like(percent2, {"HUBSU1", "HUBSU2"}) +
                     QList<Field>{N("GIBIJU", 5, 2), N("GIHUB", 6, 2), N("HUBIJU", 5, 3), N("HUHUB", 5, 3)},
                 {},
                 "masses N6.1 (mask 9999.9, grams); temperatures N4.1; water density N6.4; densities N5.2 "
                 "(g/cm3, two decimals), absorption N6.2; GIBIJU N5.2 and GIHUB N6.2 as imported, HUBIJU and HUHUB "
                 "N5.3 (mask 9.999)"});
  const Field kg3 = N("", 6, 3);
  t.push_back({K, {}, "GUNIT",
               testHeader + like(kg3, {"CWWT1", "CWWT2", "CWT1", "CWT2"}) + like(temperature, {"WAT_ON1", "WAT_ON2"}) +
                   like(water, {"WUNIT1", "WUNIT2", "WMIL1", "WMIL2"}) + like(kg3, {"GCSW1", "GCSW2"}) +
                   like(percent2, {"HUBSU1", "HUBSU2"}) + like(N("", 4, 2), {"BIJU1", "BIJU2"}) +
                   like(unitMass, {"GUNIT1", "GUNIT2", "GIBIJU"}) + QList<Field>{N("GIHUB", 5, 1)},
               {},
               "container and sample masses N6.3 (mask 99.999, kg); temperatures N4.1 (99.9); water N6.4; "
               "absorption N6.2 and density N4.2 (9.99) as loaded; unit mass N6.3 (kg/l, three decimals); "
               "GIHUB N5.1 (solids %)"});
  const Field kg4 = N("", 8, 4);
  t.push_back({K, {}, "BUSUNIP",
               testHeader + like(kg4, {"CWWT1", "CWWT2", "CWT1", "CWT2"}) + like(temperature, {"W_ON1", "W_ON2"}) +
                   like(water, {"WUNIT1", "WUNIT2"}) + like(kg4, {"GCSW1", "GCSW2"}) +
                   like(N("", 5, 2), {"AA2", "BB2"}) + like(C("", 30), {"FBI", "UBI", "SBI"}),
               {},
               "masses N8.4 (kg, four decimals: a water mass of 0.9974 kg); temperatures N4.1 (99.9); water N6.4; "
               "oven-dry densities N5.2; remarks C30"});
  t.push_back({K, {}, "IPTEST",
               testHeader + like(N("", 6, 2), {"YONG1", "YONG2"}) + like(kg3, {"SYONG1", "SYONG2"}) +
                   numbered("T", 1, 6, N("", 6, 3)) +
                   like(percent1, {"SILJUK1", "SILJUK2", "SILPAN", "IPAN1", "IPAN2", "IPAN", "SIL1", "SIL2", "IP"}) +
                   like(C("", 30), {"B1", "B2"}) + QList<Field>{N("USE_CHK", 1)},
               {},
               "unit masses and densities T1..T6 N6.3; solids percentages and limits N5.1 (as imported); "
               "volume N6.2 (l), mass in the container N6.3 (kg); remarks C30"});
  // The density of pure water by whole degree, read by the density and
  // unit-mass forms; a fresh folder gets its rows (referenceRows).
  t.push_back({K, {}, "GUNI_MIL", {N("ONDO", 4, 1), N("UNIT_WT", 6, 4)}, {},
               "ONDO N4.1 (degrees C), UNIT_WT N6.4 (g/cm3, four decimals)"});

  // Graph work tables of the grading forms: the workstation's own, one
  // installed row per sieve; GEN1 keeps the chart object's bytes in a binary
  // memo, since general fields are read but not written.
  Field chartObject{QStringLiteral("GEN1"), FieldType::Memo, 4, 0};
  chartObject.binary = true;
  for (const char* name : {"GR_CURVE", "SA_CURVE"})
    t.push_back({{}, "GRDBF", name, {N("체크기", 6, 2), N("상한", 5, 1), N("하한", 5, 1), N("통과율", 5, 1), chartObject}, {},
                 "체크기 N6.2 (50.00 down to 0.15 mm); limits and passing N5.1 (100.0); GEN1 binary memo"});

  addMixTables(t);
  addConcreteTables(t);
  addBinderTables(t);
  addAdmixtureTables(t);
  addFreshConcreteTables(t);
  addSoundnessTables(t);
  addDeleteriousTables(t);
  addAshTables(t);
  addMoistureTables(t);
  addGcreTables(t);
  addPhonebookTables(t);
  addInspectionTables(t);
  addWashingTables(t);
  addBlendTables(t);
  addEquipmentTables(t);
  addFieldMixTables(t);
  addBasisTables(t);
  addStandardTables(t);
  addTrialTables(t);
  addChartTables(t);
  addWeighingTables(t);

  const QString W = kWorkstationTables;
  t.push_back({{}, W, "SEO",
               QList<Field>{C("SEO", 20), C("SEONO", 20), N("NO1", 1)} + numbered("MAN", 1, 5, C("", 10)) +
                   QList<Field>{N("PRT_TYPE", 1), N("T1_MARGIN", 6), N("T2_MARGIN", 6), C("PRTNAME", 5),
                                C("PRTMODEL", 5)},
               {},
               "SEO 20: form name and kind suffix; SEONO 20; titles 10 (\"담  당\" is 6); margins 6 digits"});
  t.push_back({{}, W, "DRIVE",
               {C("종류", 20), C("이름", 30), C("DRIVE", 2), C("DRIVE1", 30), C("ID", 20), C("PW", 200),
                C("조회", 10)},
               {},
               "PW 200: holds the protected form of the password, not the password"});
  return t;
}

}  // namespace

const QList<TableDef>& tables() {
  static const QList<TableDef> all = build();
  return all;
}

QList<QList<QVariant>> referenceRows(const QString& table) {
  QList<QList<QVariant>> rows;
  if (table.compare(QStringLiteral("GUNI_MIL"), Qt::CaseInsensitive) != 0) return rows;
  // Pure water, 0 to 40 degrees C.
  static const double density[] = {0.9998, 0.9999, 0.9999, 1.0000, 1.0000, 1.0000, 0.9999, 0.9999, 0.9999,
                                   0.9998, 0.9997, 0.9996, 0.9995, 0.9994, 0.9992, 0.9991, 0.9989, 0.9988,
                                   0.9986, 0.9984, 0.9982, 0.9980, 0.9978, 0.9975, 0.9973, 0.9970, 0.9968,
                                   0.9965, 0.9962, 0.9959, 0.9956, 0.9953, 0.9950, 0.9947, 0.9944, 0.9940,
                                   0.9937, 0.9933, 0.9930, 0.9926, 0.9922};
  for (int t = 0; t <= 40; ++t) rows.push_back({double(t), density[t]});
  return rows;
}

const TableDef* find(const QString& name) {
  for (const auto& t : tables())
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

const TableDef* find(const QString& container, const QString& name) {
  for (const auto& t : tables())
    if (t.container.compare(container, Qt::CaseInsensitive) == 0 && t.name.compare(name, Qt::CaseInsensitive) == 0)
      return &t;
  return nullptr;
}

const TableDef& table(const QString& name) {
  if (const TableDef* t = find(name)) return *t;
  throw std::out_of_range("no table definition named " + name.toStdString());
}

QList<const TableDef*> tablesOf(const QString& container) {
  QList<const TableDef*> out;
  for (const auto& t : tables())
    if (t.container.compare(container, Qt::CaseInsensitive) == 0) out.push_back(&t);
  return out;
}

QStringList containers() { return {kMasterContainer, kMixContainer, kTestContainer}; }

QStringList mapFields(const QList<xb::Field>& mixFields) {
  QStringList out;
  for (const auto& f : mixFields) {
    const QString n = f.name.toUpper();
    if (n == "SAND" || n == "SAND2" || n == "SAND3" || n.contains("ADM") || n.contains("CEMENT") ||
        n.contains("WATER"))
      out.push_back(n);
  }
  return out;
}

}  // namespace schema
