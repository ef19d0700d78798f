// Writes a data folder for the print run of the mix reports and the mix cost:
// mixes of series 1, one BAEHAP and two BAEHAPSU documents (the second of a
// mix the series lacks, so its designated items print blank) and a mix-cost
// document of seven rows. Only inputs are written; the print run
// recalculates each document before it prints it.
//   kvqc_mixreports_fixture DIR
#include <QDate>

#include "e2e/fixture.h"

namespace fx = e2e::fixture;

int main(int argc, char** argv) {
  return fx::runFixture(argc, argv, "kvqc_mixreports_fixture", [](const QString& data) {
    auto md = fx::open(data, "MDESIGN");
    const QList<fx::Values> mixes{
        fx::numbers({{"CODE", 7}, {"G25", 1000}, {"G40", 0}, {"SAND", 812.34}, {"CEMENT", 300}, {"CEMENT2", 40},
                     {"CEMENT4", 20}, {"WATER", 150}, {"WATER2", 20}, {"ADM1", 5}, {"ADM3", 2.345}, {"WC", 45},
                     {"SA", 44.5}, {"UTW", 2342}}),
        fx::numbers({{"CODE", 8}, {"G25", 800}, {"SAND", 900}, {"CEMENT", 350}, {"WATER", 160}, {"ADM", 1.6},
                     {"WC", 45.7}, {"SA", 52}, {"UTW", 2210}}),
    };
    for (const fx::Values& m : mixes) {
      xb::Row r = md->blankRow();
      fx::set(*md, r, "MSX", "1");
      fx::set(*md, r, "GMAX", "25");
      fx::set(*md, r, "HCGD", 24);
      fx::set(*md, r, "SLMP", 150);
      for (const auto& [f, v] : m) fx::set(*md, r, f, v);
      md->append(r);
    }
    const fx::Values order{{"MSX", "1"},          {"TYPE", "25-24-150"},  {"NAP", "한라건설 제2공구"},
                           {"GMC", "물류센터 신축공사"}, {"JUSO", "경기도 평택시"}, {"CONT", "기초"},
                           {"ON1", 5},            {"ON2", 35},            {"PYAIR", 4.5},
                           {"PYAIR1", 1.5},       {"JDAY", 28},           {"H2O", "상수도"}};
    {
      auto t = fx::open(data, "BAEHAP");
      xb::Row r = t->blankRow();
      for (const auto& [f, v] : order) fx::set(*t, r, f, v);
      fx::set(*t, r, "DOCUNO", "2026122601");
      fx::set(*t, r, "TDATE", QDate(2026, 12, 26));
      fx::set(*t, r, "SNO", 7);
      fx::set(*t, r, "CJ", "한빛시멘트");
      fx::set(*t, r, "JS1", "세척사");
      t->append(r);
    }
    {
      auto t = fx::open(data, "BAEHAPSU");
      for (const auto& [docuno, sno] : {std::pair{"2026122601", 7}, {"2026122602", 99}}) {
        xb::Row r = t->blankRow();
        for (const auto& [f, v] : order) fx::set(*t, r, f, v);
        fx::set(*t, r, "DOCUNO", docuno);
        fx::set(*t, r, "JDATE", QDate(2026, 12, 26));
        fx::set(*t, r, "SNO", sno);
        fx::set(*t, r, "C_JEP1", "한빛시멘트");
        fx::set(*t, r, "C_MIL1", 3.15);
        fx::set(*t, r, "S_JEP2", "부순모래");
        fx::set(*t, r, "S_PM2", 2.61);
        fx::set(*t, r, "A_JEP5", "고성능감수제");
        t->append(r);
      }
    }
    {
      auto t = fx::open(data, "MWONGA");
      for (int i = 0; i < 7; ++i) {
        xb::Row r = t->blankRow();
        fx::set(*t, r, "DOCUNO", "2026122601");
        fx::set(*t, r, "JDATE", QDate(2026, 12, 26));
        fx::set(*t, r, "MSX", "1");
        fx::set(*t, r, "SNO", i == 6 ? 99 : (i % 2 ? 8 : 7));
        fx::set(*t, r, "TYPE", i % 2 ? "25-24-150" : "25-21-120");
        fx::set(*t, r, "UG1", 1600);
        fx::set(*t, r, "US1", 1500);
        fx::set(*t, r, "G1G", 15000);
        fx::set(*t, r, "S1G", 12000);
        fx::set(*t, r, "C1G", 100);
        fx::set(*t, r, "AG1", 1000);
        t->append(r);
      }
    }
  });
}
