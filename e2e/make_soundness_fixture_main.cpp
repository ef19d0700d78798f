// Writes a data folder for the print runs of the soundness and abrasion
// tests: master lists, two aggregate kinds, and ANJUNG, ANJUNG2 and LOS
// documents holding only their readings (the print run recalculates them).
//   kvqc_soundness_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_soundness_fixture", [](const QString& data) {
    aggregateMasters(data);
    const QString coarse = QStringLiteral("25mm 굵은골재"), fine = QStringLiteral("잔골재");

    // 01: the worked example, 4.1 against 12.0; 02: the same piles, pile 5
    // not yet weighed after the test, against 10.0.
    const Values piles = numbers({{"A7", 600},   {"A8", 400},   {"A9", 300},   {"A10", 200},  {"A11", 120},
                            {"C7", 600},   {"C8", 400},   {"C9", 300},   {"C10", 200},  {"C11", 120},
                            {"D7", 580.8}, {"D8", 384.8}, {"D9", 286.5}, {"D10", 188.8}, {"BU1", 3},
                            {"KI1", 4},    {"SI", 20},    {"SIRO", 200}, {"NARO", 9.4}});
    Values reagent{{"SIYAK", QStringLiteral("황산나트륨")}};
    aggregateDocuments(*open(data, "ANJUNG"), coarse,
              {{"2026122101", piles + reagent + numbers({{"D11", 112.2}, {"HAPBU", 12.0}})},
               {"2026122102", piles + reagent + numbers({{"HAPBU", 10.0}})}});

    // 01: the fine worked example against 10.0; 02: against 6.5.
    const Values fineReadings = numbers({{"A7", 20},  {"A8", 80},  {"A9", 150}, {"A10", 300}, {"A11", 250}, {"A12", 180},
                                   {"A13", 20}, {"C9", 100}, {"C10", 100}, {"C11", 100}, {"C12", 100}, {"C13", 100},
                                   {"D9", 95},  {"D10", 90}, {"D11", 92}, {"D12", 96},  {"D13", 50},  {"SIRO", 200},
                                   {"NARO", 7}});
    aggregateDocuments(*open(data, "ANJUNG2"), fine,
              {{"2026122101", fineReadings + reagent + numbers({{"HAPBU", 10.0}})},
               {"2026122102", fineReadings + reagent + numbers({{"HAPBU", 6.5}})}});

    // 01: grade D, 5008.0 g before and 3900.0 g after: 22.1 % against 40;
    // 02: grade B, 2508.0 and 2492.0 g, 3850.0 g after: 23.0 % against 20.
    Values gradeD = numbers({{"WEA1", 5000}, {"W_O1", 10}, {"GSWT01", 5008.0}, {"GCSW1", 3900.0}, {"GIBIJU", 40}});
    gradeD.push_back({QStringLiteral("DUNG"), QStringLiteral("D")});
    Values gradeB = numbers({{"WEA4", 2500}, {"W_O4", 10}, {"WEA5", 2500}, {"W_O5", 10}, {"GSWT04", 2508.0},
                       {"GSWT05", 2492.0}, {"GCSW1", 3850.0}, {"GIBIJU", 20}});
    gradeB.push_back({QStringLiteral("DUNG"), QStringLiteral("B")});
    aggregateDocuments(*open(data, "LOS"), coarse, {{"2026122101", gradeD}, {"2026122102", gradeB}});
  });
}
