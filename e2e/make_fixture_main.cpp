// Writes a data folder for the print runs of the grading tests and the
// acceptance reports: master lists, three aggregate kinds with their grading
// limits, and NEWGR25 / NEWGR5 / GRADE25 / GRADE5 documents whose results are
// known.
//   kvqc_e2e_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

struct Kind {
  QString code, name;
  QList<int> upper, lower;  // by sieve position
};

struct Doc {
  QString docuno, kind, agg;
  QList<double> masses;
  QList<QPair<QString, QVariant>> values;  // further fields: trials, standards, choices
};

// Trials and standard of one property of an acceptance report.
QList<QPair<QString, QVariant>> trial(const char* first, const char* second, const char* standard, double t1, double t2,
                                      double s) {
  return {{QString::fromLatin1(first), t1}, {QString::fromLatin1(second), t2}, {QString::fromLatin1(standard), s}};
}

void documents(xb::Store& t, const QList<Doc>& docs) {
  for (const Doc& d : docs) {
    xb::Row r = t.blankRow();
    set(t, r, "DOCUNO", d.docuno);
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
    set(t, r, "J_CODE", d.kind);
    set(t, r, "AGG", d.agg);
    set(t, r, "CHAE", "삼척공장");
    for (int k = 0; k < d.masses.size(); ++k) set(t, r, QStringLiteral("JR%1").arg(k + 1), d.masses[k]);
    for (const auto& [field, value] : d.values) set(t, r, field, value);
    t.append(r);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_e2e_fixture", [](const QString& data) {
    code(*open(data, "GORAE"), "GONAME", {"동해골재", "한빛건설"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"제1야적장"});
    const QList<Kind> kinds{
        {"0001", "25mm 굵은골재", {0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0}},
        {"0002", "25mm 부순골재", {0, 100, 100, 90, 60, 30, 10, 5, 0}, {0, 100, 95, 60, 25, 10, 0, 0, 0}},
        {"0003", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}},
    };
    auto jong = open(data, "JONG");
    for (const Kind& k : kinds) {
      xb::Row r = jong->blankRow();
      set(*jong, r, "CODE", k.code);
      set(*jong, r, "NAME", k.name);
      for (int i = 0; i < k.upper.size(); ++i) {
        set(*jong, r, QStringLiteral("SA%1").arg(i + 1), k.upper[i]);
        set(*jong, r, QStringLiteral("HA%1").arg(i + 1), k.lower[i]);
      }
      jong->append(r);
    }
    const QList<double> coarse{0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20};
    documents(*open(data, "NEWGR25"), {{"2026122101", "0001", "25mm 굵은골재", coarse, {}},
                                       {"2026122102", "0002", "25mm 부순골재", coarse, {}},
                                       {"2026122103", "0002", "25mm 부순골재", {0, 0, 150, 900, 1800, 1400, 1500, 600, 100, 50}, {}}});
    const QList<double> fine{0, 10, 60, 90, 130, 120, 60, 30};
    // 02 is too coarse: 5 mm passes 92 % under its 95 % and the modulus is
    // 3.42; 03 keeps its modulus (2.74) but 0.15 mm passes 12 % over its 10 %.
    documents(*open(data, "NEWGR5"), {{"2026122101", "0003", "잔골재", fine, {}},
                                      {"2026122102", "0003", "잔골재", {0, 40, 90, 110, 120, 90, 40, 10}, {}},
                                      {"2026122103", "0003", "잔골재", {0, 10, 60, 90, 130, 110, 40, 60}, {}}});

    // Coarse acceptance reports. 01 passes everything (its apparent density
    // fails, which never fails the coarse report); 02 fails soundness on its
    // second trial; 03 has single trials, a minimum among them.
    const auto coarseTrials = [](double an1, double an2) {
      return trial("JULGUN1", "JULGUN2", "G_JGUN", 2.61, 2.63, 2.50) +
             trial("PYOGUN1", "PYOGUN2", "G_PGUN", 2.64, 2.66, 2.55) +
             trial("GUDBOGI1", "GUDBOGI2", "G_GGUN", 2.55, 2.56, 2.60) +
             trial("HUBSU1", "HUBSU2", "G_HUB", 0.85, 0.91, 3.00) +
             trial("DANWI1", "DANWI2", "G_DAN", 1.612, 1.618, 1.500) +
             trial("TONG1", "TONG2", "G_TONG", 0.42, 0.46, 1.00) + trial("ANJUNG1", "ANJUNG2", "G_AN", an1, an2, 12.0) +
             trial("JUMTO1", "JUMTO2", "G_JUM", 0.10, 0.12, 0.25) + trial("IBPAN1", "IBPAN2", "G_IP", 58.2, 58.6, 55.0) +
             trial("MAMO1", "MAMO2", "G_MA", 22.4, 23.0, 40.0) + trial("YUNSUK1", "YUNSUK2", "G_YUN", 1.2, 1.4, 5.0);
    };
    const auto single = trial("JULGUN1", "JULGUN2", "G_JGUN", 2.60, 0, 2.50) +
                        trial("PYOGUN1", "PYOGUN2", "G_PGUN", 2.62, 0, 2.55) +
                        trial("GUDBOGI1", "GUDBOGI2", "G_GGUN", 2.66, 0, 2.60) +
                        trial("HUBSU1", "HUBSU2", "G_HUB", 1.05, 0, 3.00) +
                        trial("DANWI1", "DANWI2", "G_DAN", 1.580, 0, 1.500) +
                        trial("TONG1", "TONG2", "G_TONG", 0.50, 0, 1.00) + trial("ANJUNG1", "ANJUNG2", "G_AN", 5.0, 0, 12.0) +
                        trial("JUMTO1", "JUMTO2", "G_JUM", 0.25, 0, 0.25) +
                        trial("IBPAN1", "IBPAN2", "G_IP", 57.5, 0, 55.0) + trial("MAMO1", "MAMO2", "G_MA", 24.5, 0, 40.0) +
                        trial("YUNSUK1", "YUNSUK2", "G_YUN", 2.0, 0, 5.0);
    documents(*open(data, "GRADE25"), {{"2026122101", "0002", "25mm 부순골재", coarse, coarseTrials(4.2, 4.6)},
                                       {"2026122102", "0002", "25mm 부순골재", coarse, coarseTrials(11.8, 12.6)},
                                       {"2026122103", "0001", "25mm 굵은골재", coarse, single}});

    // Fine acceptance reports with chloride: 01 passes, its solution of the
    // standard colour; 02 is darker than the standard and fails on that alone
    // (its chloride equals the standard on one trial, which passes).
    const auto fineTrials = [](double yum1, double yum2, int yuCode, const char* yupan) {
      return trial("JULGUN1", "JULGUN2", "G_JGUN", 2.55, 2.57, 2.50) +
             trial("PYOGUN1", "PYOGUN2", "G_PGUN", 2.58, 2.60, 2.50) +
             trial("GUDBOGI1", "GUDBOGI2", "G_GGUN", 2.62, 2.64, 2.55) +
             trial("HUBSU1", "HUBSU2", "G_HUB", 1.12, 1.18, 3.00) +
             trial("DANWI1", "DANWI2", "G_DAN", 1.602, 1.608, 1.450) +
             trial("TONG1", "TONG2", "G_TONG", 1.20, 1.40, 3.00) + trial("ANJUNG1", "ANJUNG2", "G_AN", 3.2, 3.6, 10.0) +
             trial("JUMTO1", "JUMTO2", "G_JUM", 0.30, 0.50, 1.00) + trial("YUM1", "YUM2", "G_YUM", yum1, yum2, 0.0200) +
             QList<QPair<QString, QVariant>>{{"YU_CODE", yuCode}, {"YUPAN", QString::fromUtf8(yupan)}};
    };
    documents(*open(data, "GRADE5"), {{"2026122101", "0003", "잔골재", fine, fineTrials(0.0035, 0.0045, 3, "동일색이다")},
                                      {"2026122102", "0003", "잔골재", fine, fineTrials(0.0200, 0.0150, 2, "진하다    ")},
                                      // no masses typed yet: the sample mass the form takes
                                      {"2026122103", "0003", "잔골재", {}, fineTrials(0.0035, 0.0045, 3, "동일색이다")}});
  });
}
