// Writes a data folder for the print runs of the combined gradings: master
// lists, a sand and a gravel kind with their limits, and HAPSUNG / HAPSUN25
// documents whose results are known.
//   kvqc_blend_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

// Stores grading limits by aggregate kind, then combined-grading documents that point to a kind by
// its code and carry two sets of weights with their blend shares. The kinds go into JONG from
// main, while documents turns each Doc into a full row with a common header and works for both the
// sand and the gravel table. The weights are chosen so that the blended passing percentages can be
// worked out by hand against those limits.
struct Doc {
  QString docuno, kind, agg;
  QList<double> s1, s2;
  double bi, bi1;
};

void documents(xb::Store& t, const QList<Doc>& docs) {
  for (const Doc& d : docs) {
    xb::Row r = t.blankRow();
    set(t, r, "DOCUNO", d.docuno);
    set(t, r, "TDATE", QDate(2026, 12, 21));
    set(t, r, "CDATE", QDate(2026, 12, 20));
    set(t, r, "NDATE", QDate(2026, 12, 18));
    set(t, r, "NDATE1", QDate(2026, 12, 19));
    set(t, r, "TNO", "L-2612-07");
    set(t, r, "NAP_CODE", "0001");
    set(t, r, "NAP", "동해골재");
    set(t, r, "M_CODE", "0001");
    set(t, r, "MAN", "김철수");
    set(t, r, "SA_CODE", "0001");
    set(t, r, "SANJI", "제1야적장");
    set(t, r, "J_CODE", d.kind);
    set(t, r, "AGG", d.agg);
    set(t, r, "CHAE", "삼척공장");
    // The length of s1 drives both columns, so s2 must be at least as long. Sand fills fields 1 to
    // 8, gravel 1 to 10.
    for (int k = 0; k < d.s1.size(); ++k) {
      set(t, r, QStringLiteral("JR%1").arg(k + 1), d.s1[k]);
      set(t, r, QStringLiteral("JAN%1").arg(k + 1), d.s2[k]);
    }
    set(t, r, "BI", d.bi);
    set(t, r, "BI1", d.bi1);
    t.append(r);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_blend_fixture", [](const QString& data) {
    code(*open(data, "GORAE"), "GONAME", {"동해골재"});
    code(*open(data, "MAN"), "NAME", {"김철수"});
    code(*open(data, "SANJI"), "NAME", {"제1야적장"});
    struct Kind {
      const char* code;
      const char* name;
      QList<int> upper, lower;
    };
    // Limits run in sieve order, upper list first. A 0 and 0 pair sets no limit: gravel document
    // 01 passes although 100 % goes through the first sieve.
    const QList<Kind> kinds{{"0001", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}},
                            {"0002", "25mm", {0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0}}};
    auto jong = open(data, "JONG");
    for (const Kind& k : kinds) {
      xb::Row r = jong->blankRow();
      set(*jong, r, "CODE", QString::fromLatin1(k.code));
      set(*jong, r, "NAME", QString::fromUtf8(k.name));
      // Both lists of a kind need equal length; sand sets seven pairs and gravel nine.
      for (int i = 0; i < k.upper.size(); ++i) {
        set(*jong, r, QStringLiteral("SA%1").arg(i + 1), k.upper[i]);
        set(*jong, r, QStringLiteral("HA%1").arg(i + 1), k.lower[i]);
      }
      jong->append(r);
    }
    // Each list adds up to 1000. At the second sieve 95 % and 100 % pass, so 60 : 40 gives 97 %,
    // inside 95 to 100.
    const QList<double> sand1{0, 50, 100, 200, 300, 200, 100, 50}, sand2{0, 0, 150, 250, 300, 200, 80, 20};
    // 01 passes at 60 : 40; 02 at 60 : 60 passes 120 % at 10 mm and fails.
    documents(*open(data, "HAPSUNG"), {{"2026122101", "0001", "잔골재", sand1, sand2, 60, 40},
                                       {"2026122102", "0001", "잔골재", sand1, sand2, 60, 60}});
    // These lists add up to 10000. At 13 mm 58 % and 55 % pass, so document 01 blends to 56.8 %,
    // below the upper limit of 60.
    const QList<double> gravel1{0, 0, 200, 1500, 2500, 2000, 3300, 300, 100, 100};
    // 01 passes at 60 : 40; 02 at 50 : 50 passes 61.5 % at 13 mm and fails.
    documents(*open(data, "HAPSUN25"),
              {{"2026122101", "0002", "25mm", gravel1, {0, 0, 0, 500, 4000, 2000, 2500, 700, 200, 100}, 60, 40},
               {"2026122102", "0002", "25mm", gravel1, {0, 0, 0, 500, 3000, 2500, 3000, 700, 200, 100}, 50, 50}});
  });
}
