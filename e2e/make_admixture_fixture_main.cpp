// Writes a data folder for the print runs of the admixture and water tests:
// master lists and two documents of each of HEPT, SUSU, SUTEST, UWAT, WPT and
// ADREP whose results are known. Only readings are written; the print run
// recalculates every document before it prints it.
//   kvqc_admixture_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

using Cells = QList<QPair<const char*, QVariant>>;

// Documents with the shared header and their own readings.
void documents(const QString& data, const char* table, const QList<QPair<const char*, Cells>>& docs) {
  auto t = open(data, table);
  for (const auto& [docuno, values] : docs) {
    xb::Row r = t->blankRow();
    set(*t, r, "DOCUNO", QString::fromLatin1(docuno));
    set(*t, r, "TDATE", QDate(2026, 12, 21));
    set(*t, r, "CDATE", QDate(2026, 12, 20));
    set(*t, r, "NDATE", QDate(2026, 12, 18));
    set(*t, r, "NDATE1", QDate(2026, 12, 19));
    set(*t, r, "TNO", "L-2612-11");
    set(*t, r, "LOT", "20 ton");
    set(*t, r, "NAP_CODE", "0001");
    set(*t, r, "NAP", "동해화학");
    set(*t, r, "M_CODE", "0001");
    set(*t, r, "MAN", "김철수");
    set(*t, r, "C_CODE", "0002");
    set(*t, r, "CMAN", "이영희");
    set(*t, r, "SA_CODE", "0001");
    set(*t, r, "SANJI", "제1플랜트");
    for (const auto& [field, value] : values) set(*t, r, QString::fromLatin1(field), value);
    t->append(r);
  }
}

Cells merged(Cells a, const Cells& b) {
  a += b;
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_admixture_fixture", [](const QString& data) {
    code(*open(data, "GORAE"), "GONAME", {"동해화학"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희"});
    code(*open(data, "SANJI"), "NAME", {"제1플랜트"});

    // HEPT: 01 a 10 cm cylinder with an empty 28-day specimen, cast before the
    // year's end; 02 a 15 cm cylinder.
    const Cells hept{{"JONG", "AE 감수제"}, {"MSX", "1"}, {"SNO", 11}, {"TYPE", "25-  24-150"},
                      {"ADATE", QDate(2005, 12, 20)}, {"GU2", 20.0}, {"YANGSANG1", 20.0}, {"YANGSANG2", 2.0},
                      {"ONDO", 21.0}, {"HA1", 150000}, {"HA2", 155000}, {"HA3", 160000}, {"HA2_1", 200000},
                      {"HA2_2", 205000}, {"HA2_3", 210000}, {"HA3_1", 250000}, {"HA3_2", 235600},
                      {"AH1", 140000}, {"AH2", 145000}, {"AH3", 150000}, {"AH3_1", 237560}, {"AH3_2", 240000},
                      {"AH3_3", 245000}};
    documents(data, "HEPT", {{"2026122101", merged(hept, {{"GU1", "10cm"}})},
                             {"2026122102", merged(hept, {{"GU1", "15"}, {"HA1", 500000}})}});

    // SUSU: the worked example on the first plant, one sample on the second;
    // 02 the same under a criterion of 9.
    const Cells susu{{"SL1", 1000.0}, {"SL2", 52.2},  {"WATER1", 185}, {"CEM1", 300},  {"SSL1", 500.0},
                      {"SSL2", 26.0},  {"WATER2", 180}, {"CEM2", 320},  {"SL11", 1000.0}, {"SL22", 52.2},
                      {"WATER3", 185}, {"CEM11", 300},  {"BP1", 1},     {"BP2", 2},       {"TIME1", "09:30"},
                      {"TIME2", "14:00"}, {"BINDO", "1회/일"}, {"GOMAN", "박민수"}, {"BIGO1", "회수수 정상 사용"}};
    documents(data, "SUSU", {{"2026122101", merged(susu, {{"GIJUN", 10.0}})},
                             {"2026122102", merged(susu, {{"GIJUN", 9.0}})}});

    // SUTEST: 01 every limit met exactly; 02 a 7-day specimen missing.
    const Cells sutest{{"SUGU", "지하수"}, {"LIT", 2.0}, {"A", 100.0},  {"B", 100.4},  {"C", 50.0},   {"D", 50.1},
                        {"E", 120.0},     {"F", 150.0}, {"G", 200.0},  {"H", 260.0},  {"I", 30.0},   {"I1", 30.0},
                        {"I2", 30.0},     {"J", 27.0},  {"J1", 27.0},  {"J2", 27.0},  {"K", 40.0},   {"K1", 40.0},
                        {"K2", 40.0},     {"L", 60.0},  {"L1", 60.0},  {"L2", 60.0},  {"CL", 120.0}, {"SL", 200.0},
                        {"SL1", 5.0}};
    documents(data, "SUTEST", {{"2026122101", sutest},
                               {"2026122102", merged(sutest, {{"J", 25.0}, {"J1", 24.0}, {"J2", 0.0}})}});

    // UWAT: 01 the chemistry not measured and passing; 02 chloride 160.
    const Cells uwat{{"SUGU", "지하수"}, {"LIT", 2.0}, {"C1", 120}, {"C2", 150}, {"C3", 200}, {"C4", 260},
                      {"K1", 30.0},       {"K2", 27.4}, {"K3", 30.1}, {"K4", 27.1}, {"PI", 9.9}, {"CL", 999},
                      {"YO", 9.9}};
    documents(data, "UWAT", {{"2026122101", uwat}, {"2026122102", merged(uwat, {{"PI", 1.5}, {"CL", 160}, {"YO", 0.5}})}});

    // WPT: 50 kN, 52.5 kN and an empty cube; 52.34 kN.
    documents(data, "WPT", {{"2026122101", {{"KDATE", QDate(2005, 4, 18)}, {"SUGU", "지하수"}, {"HU", 185},
                                            {"H1", 45000}, {"H2", 46000}, {"H3", 47000}, {"H4", 50000},
                                            {"H5", 52500}, {"HA1", 52340}, {"HA2", 51000}, {"HA3", 50500},
                                            {"HA4", 60000}, {"HA5", 61000}, {"HA6", 62000}}}});

    // ADREP: 01 a high-range AE admixture passing every item; 02 an AE
    // admixture whose bleeding fails.
    const Cells adrep{{"COM", "동해화학"}, {"PM", "DH-300"}, {"JO", "3"},    {"JO1", "1"},   {"MSX", "1"},
                       {"SNO", 11},        {"TYPE", "25-  24-150"},          {"GS1", "185"}, {"GS2", "150"},
                       {"BL1", 4.00},      {"BL2", 2.00},  {"CH1", "300"},   {"CH2", "280"}, {"CHSEC2", "30"},
                       {"JH1", "400"},     {"JH2", "400"}, {"AS3", "20.0"},  {"BS3", "28"},  {"AS7", "25.0"},
                       {"BS7", "32"},      {"AS28", "30.0"}, {"BS28", "35"}, {"A1", 4.5},    {"A2", 1.5},
                       {"SS", 2.60},       {"GB25", 2.65}, {"GGM", "25"},    {"WAT1", 170.0}, {"C1", 340.0},
                       {"M1", 780.0},      {"J1", 1000.0}, {"WAT2", "185"},  {"C2", "340"},  {"M2", "800"},
                       {"J2", "980"}};
    documents(data, "ADREP", {{"2026122101", adrep},
                              {"2026122102", merged(adrep, {{"JO", "2"}, {"GS2", "165"}, {"BL2", 2.82},
                                                            {"BS3", "24"}, {"BS7", "28"}, {"BS28", "34"}})}});
  });
}
