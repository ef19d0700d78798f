// Writes a data folder for the print runs of the weighing records: one mix
// of series 1 and batch rows stored without their results (set values,
// verdicts), so that only the print's recalculation can fill them.
//   DONG: documents of 3, 5 and 7 rows (one batch of the seven over its
//   limit), then a document whose third row was stored after the next
//   document's row.
//   WCON: documents of 1 and 3 rows.
//   Both: a last document whose overlaps of S1 and G1 add up to 100, which
//   the correction refuses (DONG 2026030206, WCON 2026030203).
//   kvqc_weighing_fixture DIR
#include <QDate>

#include "e2e/fixture.h"

namespace {

using namespace e2e::fixture;

int truck = 1000;

Values batch(const QString& docuno, int n) {
  ++truck;
  return {{"DOCUNO", docuno},
          {"TDATE", QDate(2026, 3, 2)},
          {"NAP_CODE", "0001"},
          {"NAP", QStringLiteral("한빛건설 제2공구")},
          {"MAN", QStringLiteral("김철수")},
          {"MSX", "1"},
          {"SNO", 7},
          {"TYPE", QStringLiteral("25-24-150")},
          {"M3", 2.0},
          {"TI", QStringLiteral("08:%1").arg(10 + n, 2, 10, QLatin1Char('0'))},
          {"CNO", QStringLiteral("가%1").arg(truck)}};
}

// A DONG batch weighed as set, but for G1.
void dong(xb::Store& t, const QString& docuno, int n, double g1 = 1000, const Values& more = {}) {
  appendRow(t, batch(docuno, n) + Values{{"USE_CHK", n}, {"GO1", g1},   {"GO2", 800},  {"SA1", 1600},
                                   {"CE1", 600.0}, {"WA1", 340.0}, {"AE1", 6.0}, {"HMULT", 1.0}} + more);
}

void wcon(xb::Store& t, const QString& docuno, int n, double g1 = 1000, const Values& more = {}) {
  Values v = batch(docuno, n) + Values{{"G1", g1},   {"G2", 800},  {"S", 1600},  {"C", 600.0},
                                       {"W1", 374.0}, {"AD", 6.0}, {"SLUG", 10.0}, {"HMULT", 1.0},
                                       {"T", 60},     {"UT", 30},  {"JT", 90}};
  for (int k : {1, 2, 5, 8, 11, 13}) v.push_back({QStringLiteral("GI%1").arg(k), 2.0});
  appendRow(t, v + more);
}

// Half of S1 counted as G1 and half of G1 as S1: nothing left to solve.
const Values kRefusedOverlaps{{"G1S1", 50.0}, {"S1G1", 50.0}};

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_weighing_fixture", [](const QString& data) {
    appendRow(*open(data, "MDESIGN"), {{"MSX", "1"},    {"CODE", 7},       {"G25", 500.0},   {"G40", 400.0},
                                 {"SAND", 800.0}, {"CEMENT", 300.0}, {"WATER", 170.0}, {"ADM", 3.0},
                                 {"GMAX", "25"},  {"HCGD", 24.0},    {"SLMP", 150.0}});
    auto d = open(data, "DONG");
    for (int n = 1; n <= 3; ++n) dong(*d, "2026030201", n);
    for (int n = 1; n <= 5; ++n) dong(*d, "2026030202", n);
    for (int n = 1; n <= 7; ++n) dong(*d, "2026030203", n, n == 6 ? 1030 : 1000);
    dong(*d, "2026030204", 1);
    dong(*d, "2026030204", 2);
    dong(*d, "2026030205", 1);
    dong(*d, "2026030204", 3);
    dong(*d, "2026030206", 1, 1000, kRefusedOverlaps);
    auto w = open(data, "WCON");
    wcon(*w, "2026030201", 1);
    for (int n = 1; n <= 3; ++n) wcon(*w, "2026030202", n, n == 2 ? 1030 : 1000);
    wcon(*w, "2026030203", 1, 1000, kRefusedOverlaps);
  });
}
