// Writes a data folder for the print run of the process control report: one
// mix and five documents of 1, 2, 3, 4 and 5 batch rows, each row weighed
// 2 % over its G1 set value. Only inputs are written; the print recalculates.
//   kvqc_gongjung_fixture DIR
#include <QDate>

#include "e2e/fixture.h"

int main(int argc, char** argv) {
  return e2e::fixture::runFixture(argc, argv, "kvqc_gongjung_fixture", [](const QString& data) {
    namespace fx = e2e::fixture;
    auto md = fx::open(data, "MDESIGN");
    xb::Row m = md->blankRow();
    fx::set(*md, m, "MSX", "1");
    fx::set(*md, m, "GMAX", "25");
    for (const auto& [f, v] : fx::numbers({{"CODE", 7}, {"G25", 1000}, {"SAND", 800}, {"CEMENT", 320}, {"WATER", 160},
                                           {"ADM", 3.2}, {"WC", 50}, {"SA", 44.4}}))
      fx::set(*md, m, f, v);
    md->append(m);

    auto t = fx::open(data, "GONGJUNG");
    for (int n = 1; n <= 5; ++n)
      for (int r = 1; r <= n; ++r) {
        xb::Row row = t->blankRow();
        fx::set(*t, row, "DOCUNO", QStringLiteral("202612010%1").arg(n));
        fx::set(*t, row, "TDATE", QDate(2026, 12, 1));
        fx::set(*t, row, "MSX", "1");
        fx::set(*t, row, "TYPE", "25-24-150");
        fx::set(*t, row, "NAP", QStringLiteral("한라건설 제%1공구").arg(r));
        for (const auto& [f, v] : fx::numbers({{"SNO", 7}, {"HON", 1}, {"BP", 1}, {"M3", 1}, {"HMULT", 1}}))
          fx::set(*t, row, f, v);
        fx::set(*t, row, "SIR1", "  1021");
        fx::set(*t, row, "SIR5", "   800");
        fx::set(*t, row, "TI5", "10:15:20");
        fx::set(*t, row, "SEC1", "10:16:50");
        t->append(row);
      }
  });
}
