// Writes a data folder for the print runs of the inspection documents: a mix
// of series 1, an intermediate inspection in CUNIT, a product inspection of
// fourteen sample rows in RCHK (every row stored without its results), a
// three-sample report in RCHK2 and a document of three rows in RCHK3.
//   kvqc_inspection_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;
using Values = QList<QPair<QString, QVariant>>;

// Shared by all rows of the inspection documents through header.
const QString kType = QStringLiteral("25-  24-150");

// Fields common to the four inspection tables; callers append their own readings with +. SNO 12
// must match the CODE of the mix that main writes, and MSX its series.
Values header(const QString& docuno) {
  return {{"DOCUNO", docuno},     {"TDATE", QDate(2026, 3, 2)}, {"CDATE", QDate(2026, 3, 2)},
          {"NAP_CODE", "0001"},   {"NAP", "한빛건설 제2공구"},  {"MAN", "김철수"},
          {"TNO", "L2026030201"}, {"MSX", "1"},                 {"SNO", 12},
          {"TYPE", kType}};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // A wrong argument count returns 2; a refused folder or an exception returns 1, so a calling
  // script can tell them apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_inspection_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    // Has to come first: the tables opened below are those created here.
    const schema::CreateReport rep = schema::createDataFolder(data);
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_inspection_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    // UTW is the design figure behind the CUNIT results. The sample weighs 25.000 - 5.000 = 20.000
    // over 8.5 litres, which gives 2353 per m3, 3 over 2350 or 0.13 %. The truck's load is 32500 -
    // 11350 = 21150, and 21150 / 2350 = 9.0 m3.
    appendRow(*open(data, "MDESIGN"), {{"MSX", "1"}, {"CODE", 12}, {"UTW", 2350.0}, {"WATER", 170.0}});
    code(*open(data, "HONHWA"), "NAME", {QStringLiteral("고성능감수제"), QStringLiteral("AE제")});

    // 5.000 / 25.000 / 8.5 litres: 2353 against 2350, 0.13 %; the truck 21150 kg, 9.0 of 9 m3.
    appendRow(*open(data, "CUNIT"), header("2026030201") + Values{{"Y", "5.000"},     {"YS", "25.000"},  {"YVOL", 8.5},
                                                             {"EE", "1"},        {"ON", 21.5},      {"TIME1", "09:30"},
                                                             {"LOWON", 5.0},     {"HIGHON", 35.0},  {"ON2", 36.0},
                                                             {"TIME2", "10:10"}, {"LOWON2", 5.0},   {"HIGHON2", 35.0},
                                                             {"GUK", 9.0},       {"JUKTOT", 32500.0}, {"GONG", 11350.0},
                                                             {"SL", "150"},      {"AIR", 4.5},      {"CNO", "1234"}});

    // Kept open for the whole loop, so the fourteen rows go into one table object rather than
    // reopening the table for each.
    auto rchk = open(data, "RCHK");
    for (int n = 1; n <= 14; ++n) {
      // Two rows depart from the rest. Row 14 has slump 180, above the 175 that 150 ± 25 allows,
      // and row 2 has 0.0 as its third S28 value, so it has only two values to work with.
      Values v = header("2026030201") + Values{{"CTIME", QStringLiteral("%1").arg(800 + n * 10, 4, 10, QLatin1Char('0'))},
                                               {"CNO", QStringLiteral("%1").arg(1000 + n)},
                                               {"SL", n == 14 ? 180 : 150},
                                               {"SH1", 25},
                                               {"AIR", 4.5},
                                               {"Z2", 4.5},
                                               {"SH2", 1.5},
                                               {"YUM", 0.12},
                                               {"Z3", 0.3},
                                               {"S71", 18.0},
                                               {"S72", 18.0},
                                               {"S73", 18.0},
                                               {"S281", 24.0},
                                               {"S282", 24.0},
                                               {"S283", n == 2 ? 0.0 : 24.0}};
      appendRow(*rchk, v);
    }

    // RCHK2 keeps its three samples side by side in a single row. The limits and the S7 values are
    // entered once here and serve the whole row; the loop adds what belongs to one sample.
    Values three = header("2026030201") + Values{{"SH1", 25}, {"Z2", 4.5}, {"SH2", 1.5}, {"Z3", 0.3},
                                                  {"S71", 17.0}, {"S72", 17.0}, {"S73", 17.0}};
    for (int k = 1; k <= 3; ++k) {
      // The first sample's fields carry no number: SL, then SL2 and SL3, and likewise for AIR, YUM
      // and ONDO.
      const QString s = k == 1 ? QString() : QString::number(k);
      // The second sample's slump of 120 is under the 125 that 150 ± 25 allows; the other two are
      // at the nominal 150.
      three << QPair<QString, QVariant>{"SL" + s, k == 2 ? 120 : 150} << QPair<QString, QVariant>{"AIR" + s, 4.5}
            << QPair<QString, QVariant>{"YUM" + s, 0.1} << QPair<QString, QVariant>{"ONDO" + s, 20.0};
      // Here the first sample does carry its number: the names run from S2811 to S2833, sample
      // first and then specimen, so the suffix s cannot be used.
      for (int i = 1; i <= 3; ++i) three << QPair<QString, QVariant>{QStringLiteral("S28%1%2").arg(k).arg(i), 24.0};
    }
    // Appended after the loop, once the row holds all three samples.
    appendRow(*open(data, "RCHK2"), three);

    auto rchk3 = open(data, "RCHK3");
    // The rows differ in time, 1000, 1100 and 1200, in number, 2001 to 2003, and in temperature:
    // row 3 has 36.0, one degree over the 5.0 to 35.0 range, while the others have 20.0. The S28
    // values 25, 26 and 27 have a mean of 26.0.
    for (int n = 1; n <= 3; ++n)
      appendRow(*rchk3, header("2026030201") + Values{{"CTIME", QStringLiteral("%1").arg(900 + n * 100)},
                                               {"CNO", QStringLiteral("%1").arg(2000 + n)},
                                               {"SL", 150},
                                               {"SH1", 25},
                                               {"AIR", 4.5},
                                               {"Z2", 4.5},
                                               {"SH2", 1.5},
                                               {"YUM", 0.1},
                                               {"Z3", 0.3},
                                               {"ONDO", n == 3 ? 36.0 : 20.0},
                                               {"SH4", 5.0},
                                               {"Z4", 35.0},
                                               {"S281", 25.0},
                                               {"S282", 26.0},
                                               {"S283", 27.0}});
  } catch (const std::exception& e) {
    // Rows appended before the failure are not removed here, so the folder may be left partly
    // filled.
    std::fprintf(stderr, "kvqc_inspection_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
