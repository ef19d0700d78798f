// Writes a data folder for the print run of the production reports: one mix
// of series 1 and three days of December 2026, the first with the table's
// typed opening stock, each row's sand consumption as its day's last
// recalculation left it.
//   kvqc_production_fixture DIR
#include <QDate>

#include "e2e/fixture.h"

int main(int argc, char** argv) {
  return e2e::fixture::runFixture(argc, argv, "kvqc_production_fixture", [](const QString& data) {
    namespace fx = e2e::fixture;
    auto md = fx::open(data, "MDESIGN");
    xb::Row m = md->blankRow();
    fx::set(*md, m, "MSX", "1");
    fx::set(*md, m, "GMAX", "25");
    for (const auto& [f, v] : fx::numbers({{"CODE", 7}, {"G25", 1000}, {"SAND", 800}, {"CEMENT", 300}, {"WATER", 160},
                                           {"ADM", 3.25}, {"WC", 53.3}, {"SA", 44.4}}))
      fx::set(*md, m, f, v);
    md->append(m);

    auto t = fx::open(data, "SENGSAN");
    struct Line {
      const char* docuno;
      int day;
      double m3, h, v, openS1, inS1, usedS1;
      const char* type = "25-24-150";
    };
    const Line lines[] = {
        {"2026120101", 1, 1.2, 0.5, 40, 100, 20, 0.64},
        {"2026120101", 1, 6, 2, 160, 0, 0, 3.2},
        {"2026120201", 2, 10, 4, 300, 0, 10, 5.33},
        // the month's last run: the same mix, its designation never filled in
        {"2026120301", 3, 2.5, 0, 0, 0, 0, 1.33, ""},
    };
    for (const Line& l : lines) {
      xb::Row r = t->blankRow();
      fx::set(*t, r, "DOCUNO", QString::fromLatin1(l.docuno));
      fx::set(*t, r, "TDATE", QDate(2026, 12, l.day));
      fx::set(*t, r, "MSX", "1");
      fx::set(*t, r, "TYPE", QString::fromLatin1(l.type));
      fx::set(*t, r, "MM1", "202612");
      for (const auto& [f, v] : fx::numbers({{"SNO", 7}, {"HON", 1}, {"HMULT", 1}, {"BP", 1}, {"US", 1500}}))
        fx::set(*t, r, f, v);
      fx::set(*t, r, "M3", l.m3);
      fx::set(*t, r, "H", l.h);
      fx::set(*t, r, "V", l.v);
      fx::set(*t, r, "JS", l.openS1);
      fx::set(*t, r, "IS", l.inS1);
      // As the day's last recalculation left it: the month report reads it.
      fx::set(*t, r, "MJ", l.usedS1);
      t->append(r);
    }
  });
}
