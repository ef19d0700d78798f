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

using Values = QList<QPair<QString, QVariant>>;

void documents(xb::Store& t, const QString& agg, const QList<QPair<QString, Values>>& docs) {
  for (const auto& [docuno, values] : docs) {
    xb::Row r = t.blankRow();
    set(t, r, "DOCUNO", docuno);
    set(t, r, "TDATE", QDate(2026, 12, 21));
    set(t, r, "CDATE", QDate(2026, 12, 20));
    set(t, r, "NDATE", QDate(2026, 12, 18));
    set(t, r, "NDATE1", QDate(2026, 12, 19));
    set(t, r, "TNO", "L-2612-07");
    set(t, r, "LOT", "1200㎥");
    set(t, r, "NAP_CODE", "0001");
    set(t, r, "NAP", "동해골재");
    set(t, r, "M_CODE", "0001");
    set(t, r, "MAN", "김철수");
    set(t, r, "C_CODE", "0002");
    set(t, r, "CMAN", "이영희");
    set(t, r, "H_CODE", "0003");
    set(t, r, "HMAN", "박민수");
    set(t, r, "SA_CODE", "0001");
    set(t, r, "SANJI", "제1야적장");
    set(t, r, "J_CODE", agg.startsWith(QStringLiteral("잔")) ? "0002" : "0001");
    set(t, r, "AGG", agg);
    set(t, r, "CHAE", "삼척공장");
    for (const auto& [field, value] : values) set(t, r, field, value);
    t.append(r);
  }
}

Values v(std::initializer_list<std::pair<const char*, double>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), x});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_aggdens_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    if (schema::createDataFolder(data).refused()) {
      std::fprintf(stderr, "kvqc_aggdens_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    code(*open(data, "GORAE"), "GONAME", {"동해골재"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"제1야적장"});
    code(*open(data, "JONG"), "NAME", {"25mm 굵은골재", "잔골재"});
    const QString coarse = QStringLiteral("25mm 굵은골재"), fine = QStringLiteral("잔골재");

    // 01: one trial, every verdict passes. 02: a second trial whose
    // absorption is over the limit.
    const Values coarseLimits = v({{"GIBIJU", 2.50}, {"HUBIJU", 0.02}, {"GIHUB", 2.0}, {"HUHUB", 0.5}});
    const Values trial1 = v({{"GSWT1", 2950.0}, {"GCSW1", 3000.0}, {"DSWT1", 2410.0}, {"CWT1", 520.0}});
    documents(*open(data, "AGG40"), coarse,
              {{"2026122101", coarseLimits + trial1},
               {"2026122102",
                coarseLimits + trial1 + v({{"GSWT2", 2940.0}, {"GCSW2", 3000.0}, {"DSWT2", 2405.0}, {"CWT2", 520.0}})}});

    // 01: the flask example, failing on the absorption difference; 02: its
    // first trial alone, passing.
    const Values fineLimits = v({{"GIBIJU", 2.50}, {"HUBIJU", 0.02}, {"GIHUB", 3.0}, {"HUHUB", 0.05}});
    const Values flask1 = v({{"GSWT1", 495.3}, {"DSWT1", 500.0}, {"GCSW1", 663.2}, {"CWT1", 974.8}});
    documents(*open(data, "SAND"), fine,
              {{"2026122101",
                fineLimits + flask1 + v({{"GSWT2", 495.0}, {"DSWT2", 500.0}, {"GCSW2", 663.0}, {"CWT2", 975.8}})},
               {"2026122102", fineLimits + flask1}});

    // 01: one trial whose surface-dry unit mass 1.613 meets 1.61 at its
    // three decimals; 02: two trials.
    const Values unit1 = v({{"CWWT1", 12.0}, {"CWT1", 2.0}, {"GCSW1", 18.0}, {"HUBSU1", 1.00}, {"BIJU1", 2.60},
                            {"GIBIJU", 1.61}, {"GIHUB", 60.0}});
    documents(*open(data, "GUNIT"), fine,
              {{"2026122101", unit1},
               {"2026122102", unit1 + v({{"CWWT2", 12.1}, {"CWT2", 2.1}, {"GCSW2", 17.9}, {"HUBSU2", 1.20}, {"BIJU2", 2.62}})}});

    const Values shape1 = v({{"CWWT1", 1.9974}, {"CWT1", 1.0}, {"GCSW1", 2.6491}, {"AA2", 2.60}});
    documents(*open(data, "BUSUNIP"), QStringLiteral("부순모래"),
              {{"2026122101", shape1},
               {"2026122102", shape1 + v({{"CWWT2", 1.9974}, {"CWT2", 1.0}, {"GCSW2", 2.6597}, {"BB2", 2.61}})}});

    // 01 passes both; 02 fails the shape limit 63.1 with 63.0 shown.
    const Values solids = v({{"T1", 1.60}, {"T2", 2.60}, {"T3", 2.55}, {"T4", 1.62}, {"T5", 2.61}, {"T6", 2.56},
                             {"SIL1", 60.0}, {"SIL2", 65.0}, {"YONG1", 10.0}, {"YONG2", 10.0}, {"SYONG1", 16.0},
                             {"SYONG2", 16.2}});
    documents(*open(data, "IPTEST"), coarse,
              {{"2026122101", solids + v({{"IP", 63.0}})}, {"2026122102", solids + v({{"IP", 63.1}})}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_aggdens_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
