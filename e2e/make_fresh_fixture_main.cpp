// Writes a data folder for the print runs of the fresh concrete tests: an
// acceptance record of 23 rows (some failing one check, one with a nominal
// slump of 210 that is not judged) and one of 2 rows in AIR; two documents
// each in BLTEST, CONJIL and WASH; the mixes they read in MDESIGN.
//   kvqc_fresh_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

// Goes through the schema for the path, so the data folder must exist before the first call. The
// caller owns the table; main passes it on as a temporary, which lives until the fill function
// returns.
std::unique_ptr<xb::DbfTable> open(const QString& data, const char* name) {
  return xb::DbfTable::open(schema::tablePath(data, schema::table(QString::fromLatin1(name))), xb::OpenMode::Exclusive);
}

using Values = QList<QPair<QString, QVariant>>;

// Builds one row from two layers and appends it. A field named in neither layer keeps what
// blankRow gave it.
void append(xb::Store& t, const Values& base, const Values& change = {}) {
  xb::Row r = t.blankRow();
  // The order matters: change is applied second, so a field named in both layers ends with the
  // value from change. Within one list, too, the last entry wins.
  for (const Values* vs : {&base, &change})
    for (const auto& [f, v] : *vs) {
      const int i = t.fieldIndex(f);
      // A misspelt field name ends the run before this row is appended, instead of leaving the
      // field blank unnoticed.
      if (i < 0) throw std::runtime_error(("no field " + f).toStdString());
      r.values[i] = v;
    }
  t.append(r);
}

const QString k150 = QStringLiteral("25-  24-150"), k210 = QStringLiteral("25-  24-210");

void air(xb::Store& t) {
  const Values base{{"TDATE", QDate(2026, 4, 1)}, {"NAP_CODE", "0001"}, {"NAP", "한빛건설 제2공구"},
                    {"MSX", "1"},    {"SNO", 7},     {"TYPE", k150},  {"BP", 1},       {"SLISA", 150},
                    {"SLMI", 25},    {"AIRISA", 4.5}, {"AIRMI", 1.5}, {"YUMISA", 0.3}, {"CONISA", 5.0},
                    {"CONMI", 35.0}, {"SLUMP", 150}, {"AIR", 4.5},    {"YUM", 0.12},   {"ONDO", 20.0}};
  // 03 slump 124, 05 air 6.1, 07 chloride 0.31, 09 temperature 35.1, 11 a
  // nominal 210 with the slump 50 not judged, 13 temperature 35.0 at its bound.
  const QMap<int, Values> change{{3, {{"SLUMP", 124}}},        {5, {{"AIR", 6.1}}},
                                 {7, {{"YUM", 0.31}}},          {9, {{"ONDO", 35.1}}},
                                 {11, {{"TYPE", k210}, {"SLUMP", 50}}}, {13, {{"ONDO", 35.0}}}};
  for (int n = 1; n <= 23; ++n) {
    // A row number without an entry gives an empty list, so that row keeps the base values. The
    // list is a copy; the fields added below do not reach the map.
    Values row = change.value(n);
    // Six rows fall in an hour, ten minutes apart: row 1 is 1001 at 08:10, row 6 is 1006 at 09:00
    // and row 23 is 1023 at 11:50.
    row << qMakePair(QStringLiteral("DOCUNO"), QVariant("2026040101"))
        << qMakePair(QStringLiteral("CNO"), QVariant(QString::number(1000 + n)))
        << qMakePair(QStringLiteral("TIME"), QVariant(QStringLiteral("%1:%2").arg(8 + n / 6, 2, 10, QLatin1Char('0')).arg((n % 6) * 10, 2, 10, QLatin1Char('0'))));
    append(t, base, row);
  }
  for (int n = 1; n <= 2; ++n)
    append(t, base, {{"DOCUNO", "2026040102"}, {"CNO", QString::number(2000 + n)}, {"TIME", "10:00"}});
}

// The O fields hold text of different forms: a plain number, digits followed by letters, a letter
// first, and a negative number.
void bltest(xb::Store& t) {
  const Values base{{"TDATE", QDate(2026, 4, 2)}, {"MAN", "김철수"}, {"SANJI", "제1공장"}, {"TYPE", k150},
                    {"SI", "보통 콘크리트"},       {"SO", "품질관리팀"}, {"G1", "25"},     {"G2", "150±25"},
                    {"G13", "30"},                 {"T1", "18"},        {"T2", "20"},       {"T5", "20.5"},
                    {"O1", "12"},                  {"O2", "8abc"},      {"O3", "x5"},       {"O4", "-3"},
                    {"L1", 12.5},                  {"L2", 2.25},        {"L11", 1.20},      {"L21", 2.50},
                    {"L4", 10.0},                  {"GI_O", 25.0},      {"L8", 3.25},       {"L81", 2.75}};
  append(t, base, {{"DOCUNO", "2026040201"}});
  // Apart from the document number only L4 differs, so any other difference between the two
  // printed documents comes from the zero.
  append(t, base, {{"DOCUNO", "2026040202"}, {"L4", 0.0}});
}

void conjil(xb::Store& t) {
  const Values base{{"TDATE", QDate(2026, 4, 3)}, {"NAP", "한빛건설 제2공구"}, {"MAN", "김철수"}, {"MSX", "1"},
                    {"SNO", 8},    {"TYPE", k150}, {"CHK1", 3.5}, {"CHK2", 0.1}, {"CHK3", 1.0}, {"CHK4", 10.0},
                    {"CHK5", 0.5}, {"CHK7", 3.8},  {"CHK8", 0.1}, {"CHK9", 1.0}, {"CHK10", 10.0}, {"CHK11", 0.5},
                    {"CL1", 0.015}, {"CL3", 0.017}, {"TI1", "10:10"}, {"TI3", "10:30"}, {"GICL", 0.3},
                    {"CSL", "150"}, {"GIGI", "염분측정기"}};
  append(t, base, {{"DOCUNO", "2026040301"}});
  // A limit the titration mean exceeds, and an electrode mean over 0.3.
  append(t, base, {{"DOCUNO", "2026040302"}, {"GICL", 0.02}, {"CL1", 0.2}, {"CL3", 0.0}});
}

// The second document has to name each reading it clears, since one left out would keep its base
// value. MA is not among them and stays 4.5 in both.
void wash(xb::Store& t) {
  const Values base{{"TDATE", QDate(2026, 4, 4)}, {"NAP", "한빛건설 제2공구"}, {"MAN", "김철수"}, {"HMAN", "이영희"},
                    {"MSX", "1"},  {"SNO", 7},     {"TYPE", k150},  {"BP", 2},      {"SUSIN", "한빛건설"},
                    {"M1", 3.15},  {"M2", 2.60},   {"M3", 10.0},   {"M4", 22.85},  {"M6", 9.62},
                    {"M9", 4000.0}, {"M10", 1600.0}, {"M12", 1330.0}, {"M13", 915.0}, {"MA", 4.5}};
  append(t, base, {{"DOCUNO", "2026040401"}});
  // No readings: every error -100 and the unit mass short by the design's.
  append(t, base, {{"DOCUNO", "2026040402"}, {"M1", 0.0}, {"M2", 0.0}, {"M3", 0.0}, {"M4", 0.0}, {"M6", 0.0},
                   {"M9", 0.0}, {"M10", 0.0}, {"M12", 0.0}, {"M13", 0.0}});
}

// CODE is what SNO refers to: 7 for the rows of AIR and WASH, 8 for those of CONJIL. UTW must stay
// the sum of the materials: 330 + 820 + 950 + 170 = 2270, and with WATER2 350 + 800 + 950 + 170 +
// 5 = 2275. ADM is not part of it.
void mixes(xb::Store& t) {
  append(t, {{"MSX", "1"}, {"CODE", 7}, {"CEMENT", 330.0}, {"SAND", 820.0}, {"G25", 950.0}, {"WATER", 170.0},
             {"UTW", 2270.0}, {"SA", 46.3}, {"WC", 51.5}, {"ADM", 1.65}, {"TYPE", k150}});
  append(t, {{"MSX", "1"}, {"CODE", 8}, {"CEMENT", 350.0}, {"SAND", 800.0}, {"G25", 950.0}, {"WATER", 170.0},
             {"WATER2", 5.0}, {"UTW", 2275.0}, {"TYPE", k150}});
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_fresh_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    const schema::CreateReport rep = schema::createDataFolder(data);
    // Leaves before a table is opened, so no rows are added to a folder already in use.
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_fresh_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    air(*open(data, "AIR"));
    bltest(*open(data, "BLTEST"));
    conjil(*open(data, "CONJIL"));
    wash(*open(data, "WASH"));
    mixes(*open(data, "MDESIGN"));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_fresh_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
