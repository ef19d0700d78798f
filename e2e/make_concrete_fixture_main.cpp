// Writes a data folder for the print runs of the strength certificates and
// the result sheet: a certificate of nine sample rows (three of them failing,
// every one stored as passed, as copied rows are) and one of seven in STREP,
// STREP2 and KANGDO, and a result sheet in CPKT.
//   kvqc_concrete_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

void certificateRow(xb::Store& t, const QString& docuno, int n, const Values& change) {
  xb::Row r = t.blankRow();
  const Values base{{"DOCUNO", docuno},
                    {"TDATE", QDate(2026, 4, 1)},
                    {"CDATE", QDate(2026, 4, 1)},
                    {"BDATE", QDate(2026, 4, 29)},
                    {"NAP_CODE", "0001"},
                    {"NAP", "한빛건설 제2공구"},
                    {"MSX", "1"},
                    {"SNO", 7},
                    {"TYPE", QStringLiteral("25-  24-150")},
                    {"GI_K", 24.0},
                    {"GI_SL", 150},
                    {"GI_SL1", 25},
                    {"GI_A", 4.5},
                    {"GI_A1", 1.5},
                    {"GI_Y", 0.3},
                    {"GONGNO", QStringLiteral("A%1").arg(n, 2, 10, QLatin1Char('0'))},
                    {"SL", 150},
                    {"AIR", 4.5},
                    {"YUM", 0.12},
                    {"S71", 18.0},
                    {"S72", 18.5},
                    {"S73", 19.0},
                    {"S21", 26.0},
                    {"S22", 25.0},
                    {"S23", 27.0},
                    {"HW_CODE", "0001"},
                    {"AD", "고성능감수제"},
                    {"PPA", "합격"}};
  for (const auto& [f, v] : base) set(t, r, f, v);
  for (const auto& [f, v] : change) set(t, r, f, v);
  t.append(r);
}

void certificates(xb::Store& t) {
  // 03 air below 3.0, 06 the 28-day mean below 24 (one strength empty: 23.0),
  // 08 slump above 175; 05 has one 28-day strength empty and passes on 24.5.
  const QMap<int, Values> change{{3, {{"AIR", 2.9}}},
                                 {5, {{"S23", 0.0}, {"S21", 24.0}, {"S22", 25.0}}},
                                 {6, {{"S21", 23.0}, {"S22", 23.0}, {"S23", 0.0}}},
                                 {8, {{"SL", 176}}}};
  for (int n = 1; n <= 9; ++n) certificateRow(t, "2026040101", n, change.value(n));
  for (int n = 1; n <= 7; ++n) certificateRow(t, "2026040102", n, {});
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_concrete_fixture", [](const QString& data) {
    for (const char* name : {"STREP", "STREP2", "KANGDO"}) certificates(*open(data, name));
    auto cpkt = open(data, "CPKT");
    xb::Row r = cpkt->blankRow();
    const Values sheet{{"DOCUNO", "2005041801"}, {"TDATE", QDate(2005, 5, 16)}, {"CDATE", QDate(2005, 4, 18)},
                       {"NAP", "한빛건설"},      {"MAN", "김철수"},            {"TNO", "L-0418"},
                       {"TYPE", QStringLiteral("25-  24-150")}, {"GGUY1", 10.0}, {"GGUY2", 20.0},
                       {"H1", 235000.0},         {"H3", 230000.0},             {"H5", 240000.0},
                       {"K1", "4.5"},            {"K2", "4.7"},                {"B1", 0.02512},
                       {"GTEM", 18.0},           {"STEM", 20.0},               {"TEM", 21.5},
                       {"SUL", 150}};
    for (const auto& [f, v] : sheet) set(*cpkt, r, f, v);
    cpkt->append(r);
  });
}
