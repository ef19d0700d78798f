// Writes a data folder for the print runs of the deleterious-substance and
// washing tests: master lists, two aggregate kinds, and JUMTO, YUHAE, YUM,
// YUNSUK and NO200 documents whose results are known.
//   kvqc_deleterious_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

Values t(std::initializer_list<std::pair<const char*, const char*>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), QString::fromUtf8(x)});
  return out;
}

// The five piles of a soft-particle trial: `stems` are the before and soft
// field prefixes.
Values piles(const char* before, const char* soft, const double (&b)[5], const double (&s)[5]) {
  Values out;
  const char* sizes[] = {"40", "25", "19", "10", "4"};
  for (int i = 0; i < 5; ++i) {
    out.push_back({QString::fromLatin1(before) + sizes[i], b[i]});
    out.push_back({QString::fromLatin1(soft) + sizes[i], s[i]});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_deleterious_fixture", [](const QString& data) {
    aggregateMasters(data);
    const QString coarse = QStringLiteral("25mm 굵은골재"), fine = QStringLiteral("잔골재");

    // 01: one portion at 0.26 under 0.30; 02: 0.25 and 0.26, whose mean
    // 0.255 shows 0.26 and fails 0.25.
    aggregateDocuments(*open(data, "JUMTO"), coarse,
              {{"2026122101", numbers({{"GSWT1", 500}, {"GCSW1", 498.7}, {"JBI", 0.30}}) + t({{"BIGO", "시료 양호"}})},
               {"2026122102", numbers({{"GSWT1", 1000}, {"GCSW1", 997.5}, {"GSWT2", 1000}, {"GCSW2", 997.4}, {"JBI", 0.25}})},
               // 03: (2000.0 - 1994.9) / 2000.0 x 100 lies on its half: 0.25 and 0.26, mean 0.26 over 0.25.
               {"2026122103", numbers({{"GSWT1", 400}, {"GCSW1", 399}, {"GSWT2", 2000}, {"GCSW2", 1994.9}, {"JBI", 0.25}})}});

    // 01: the loaded means of the clay lumps and washing documents, colour 2;
    // 02: 1.50 over 1.49 and colour 4.
    aggregateDocuments(*open(data, "YUHAE"), fine,
              {{"2026122101", numbers({{"GSWT1", 750}, {"GCSW1", 740}, {"GIHUB", 1.4}, {"GSWT2", 500}, {"GCSW2", 488.6},
                                 {"NHUB", 3.0}, {"YUGI", 2}})},
               {"2026122102", numbers({{"GSWT1", 1000}, {"GCSW1", 985}, {"GIHUB", 1.49}, {"YUGI", 4}})},
               // 03: a clay-lump content on its half, 0.26 over 0.25.
               {"2026122103", numbers({{"GSWT1", 2000}, {"GCSW1", 1994.9}, {"GIHUB", 0.25}, {"YUGI", 2}})}});

    // 01: the worked titration example and an ion series; 02: run 1 alone
    // over a limit of 0.010.
    const Values run1 = numbers({{"WTEST1", 500}, {"CTEST1", 500}, {"DTEST1", 50}, {"ATEST1", 1.52}, {"BTEST1", 0.10}});
    aggregateDocuments(*open(data, "YUM"), fine,
              {{"2026122101", run1 + numbers({{"WTEST2", 500}, {"CTEST2", 500}, {"DTEST2", 50}, {"ATEST2", 1.71},
                                        {"BTEST2", 0.12}, {"KIJUN", 0.020}, {"ION1", 0.021}, {"ION3", 0.019}}) +
                                  t({{"TI1", "09:30"}, {"TI3", "10:10"}, {"CM1", "김철수"}, {"CM3", "이영희"},
                                     {"GIGI", "CL-200"}})},
               {"2026122102", run1 + numbers({{"KIJUN", 0.010}})}});

    // 01: the worked piles (1.8) and a second trial of 2.0 under 5.0; 02: the
    // first trial at its limit 1.8 fails.
    const double before[5] = {100, 200, 300, 50, 350}, soft1[5] = {1, 3, 6, 0.5, 7}, soft2[5] = {2, 4, 6, 1, 7};
    const Values trials = piles("N", "W", before, soft1) + piles("C", "L", before, soft2);
    aggregateDocuments(*open(data, "YUNSUK"), coarse,
              {{"2026122101", trials + numbers({{"GIJUN", 5.0}})}, {"2026122102", trials + numbers({{"GIJUN", 1.8}})}});

    // 01: one trial under 3.0; 02: two trials, 2.24 over 2.0.
    const Values wash1 = numbers({{"GSWT1", 500.0}, {"GCSW1", 488.6}, {"JAN1", 11.2}});
    aggregateDocuments(*open(data, "NO200"), fine,
              {{"2026122101", wash1 + numbers({{"GIBIJU", 3.0}})},
               {"2026122102", wash1 + numbers({{"GSWT2", 500.0}, {"GCSW2", 489.0}, {"JAN2", 10.8}, {"GIBIJU", 2.0}})},
               // 03: one trial on its half, 0.26 over 0.25.
               {"2026122103", numbers({{"GSWT1", 2000.0}, {"GCSW1", 1994.9}, {"GIBIJU", 0.25}})}});
  });
}
