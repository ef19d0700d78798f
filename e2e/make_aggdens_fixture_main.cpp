// Writes a data folder for the print runs of the density, unit-mass and
// particle-shape tests: master lists, two aggregate kinds, and AGG40, SAND,
// GUNIT, BUSUNIP and IPTEST documents whose results are known.
//   kvqc_aggdens_fixture DIR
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
  return runFixture(argc, argv, "kvqc_aggdens_fixture", [](const QString& data) {
    aggregateMasters(data);
    const QString coarse = QStringLiteral("25mm 굵은골재"), fine = QStringLiteral("잔골재");

    // 01: one trial, every verdict passes. 02: a second trial whose
    // absorption is over the limit.
    const Values coarseLimits = numbers({{"GIBIJU", 2.50}, {"HUBIJU", 0.02}, {"GIHUB", 2.0}, {"HUHUB", 0.5}});
    const Values trial1 = numbers({{"GSWT1", 2950.0}, {"GCSW1", 3000.0}, {"DSWT1", 2410.0}, {"CWT1", 520.0}});
    aggregateDocuments(*open(data, "AGG40"), coarse,
              {{"2026122101", coarseLimits + trial1},
               {"2026122102",
                coarseLimits + trial1 + numbers({{"GSWT2", 2940.0}, {"GCSW2", 3000.0}, {"DSWT2", 2405.0}, {"CWT2", 520.0}})}});

    // 01: the flask example, failing on the absorption difference; 02: its
    // first trial alone, passing.
    const Values fineLimits = numbers({{"GIBIJU", 2.50}, {"HUBIJU", 0.02}, {"GIHUB", 3.0}, {"HUHUB", 0.05}});
    const Values flask1 = numbers({{"GSWT1", 495.3}, {"DSWT1", 500.0}, {"GCSW1", 663.2}, {"CWT1", 974.8}});
    aggregateDocuments(*open(data, "SAND"), fine,
              {{"2026122101",
                fineLimits + flask1 + numbers({{"GSWT2", 495.0}, {"DSWT2", 500.0}, {"GCSW2", 663.0}, {"CWT2", 975.8}})},
               {"2026122102", fineLimits + flask1}});

    // 01: one trial whose surface-dry unit mass 1.613 meets 1.61 at its
    // three decimals; 02: two trials.
    const Values unit1 = numbers({{"CWWT1", 12.0}, {"CWT1", 2.0}, {"GCSW1", 18.0}, {"HUBSU1", 1.00}, {"BIJU1", 2.60},
                            {"GIBIJU", 1.61}, {"GIHUB", 60.0}});
    aggregateDocuments(*open(data, "GUNIT"), fine,
              {{"2026122101", unit1},
               {"2026122102", unit1 + numbers({{"CWWT2", 12.1}, {"CWT2", 2.1}, {"GCSW2", 17.9}, {"HUBSU2", 1.20}, {"BIJU2", 2.62}})}});

    const Values shape1 = numbers({{"CWWT1", 1.9974}, {"CWT1", 1.0}, {"GCSW1", 2.6491}, {"AA2", 2.60}});
    aggregateDocuments(*open(data, "BUSUNIP"), QStringLiteral("부순모래"),
              {{"2026122101", shape1},
               {"2026122102", shape1 + numbers({{"CWWT2", 1.9974}, {"CWT2", 1.0}, {"GCSW2", 2.6597}, {"BB2", 2.61}})}});

    // 01 passes both; 02 fails the shape limit 63.1 with 63.0 shown.
    const Values solids = numbers({{"T1", 1.60}, {"T2", 2.60}, {"T3", 2.55}, {"T4", 1.62}, {"T5", 2.61}, {"T6", 2.56},
                             {"SIL1", 60.0}, {"SIL2", 65.0}, {"YONG1", 10.0}, {"YONG2", 10.0}, {"SYONG1", 16.0},
                             {"SYONG2", 16.2}});
    aggregateDocuments(*open(data, "IPTEST"), coarse,
              {{"2026122101", solids + numbers({{"IP", 63.0}})}, {"2026122102", solids + numbers({{"IP", 63.1}})}});
  });
}
