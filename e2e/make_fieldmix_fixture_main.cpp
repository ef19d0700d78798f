// Writes a data folder for the print run of the field mix report: two mixes
// of series 1 and three documents whose field quantities are known (the
// second on the wet basis, the third with a diluted admixture); and the field
// mix with batch limits: a document of six rows of different volumes and one
// of a single row. Only inputs are written (the row texts are stale on
// purpose); the print run recalculates every row before it prints it.
//   kvqc_fieldmix_fixture DIR
#include <QDate>

#include "e2e/fixture.h"

int main(int argc, char** argv) {
  return e2e::fixture::runFixture(argc, argv, "kvqc_fieldmix_fixture", [](const QString& data) {
    auto md = e2e::fixture::open(data, "MDESIGN");
    const QList<e2e::fixture::Values> mixes{
        e2e::fixture::numbers({{"CODE", 7}, {"G25", 1000}, {"SAND", 800}, {"CEMENT", 320}, {"WATER", 160}, {"ADM", 3.2},
                      {"WC", 50}, {"SA", 44.4}}),
        e2e::fixture::numbers({{"CODE", 9}, {"G25", 600}, {"G40", 400}, {"SAND", 800}, {"CEMENT", 350}, {"WATER", 150},
                      {"WATER2", 30}, {"ADM", 4}, {"WC", 51.4}, {"SA", 44.4}}),
    };
    for (const e2e::fixture::Values& m : mixes) {
      xb::Row r = md->blankRow();
      e2e::fixture::set(*md, r, "MSX", "1");
      e2e::fixture::set(*md, r, "GMAX", "25");
      e2e::fixture::set(*md, r, "HCGD", 24);
      e2e::fixture::set(*md, r, "SLMP", 150);
      for (const auto& [f, v] : m) e2e::fixture::set(*md, r, f, v);
      md->append(r);
    }
    auto t = e2e::fixture::open(data, "HJBHAP");
    const QList<QPair<QString, e2e::fixture::Values>> docs{
        {"2026031501", e2e::fixture::numbers({{"SNO", 7}, {"HON", 1}, {"G1S1", 4}, {"S1G1", 6}, {"HMULT", 1.5}, {"BP", 1}})},
        {"2026031502", e2e::fixture::numbers({{"SNO", 7}, {"HON", 2}, {"PS1", 4}, {"HMULT", 1}, {"BP", 2}})},
        {"2026031503", e2e::fixture::numbers({{"SNO", 9}, {"HON", 1}, {"PS1", 2.5}, {"HMULT", 1.5}, {"SLUG", 4}})},
    };
    for (const auto& [docuno, values] : docs) {
      xb::Row r = t->blankRow();
      e2e::fixture::set(*t, r, "DOCUNO", docuno);
      e2e::fixture::set(*t, r, "TDATE", QDate(2026, 3, 15));
      e2e::fixture::set(*t, r, "MSX", "1");
      e2e::fixture::set(*t, r, "TYPE", "25-24-150");
      e2e::fixture::set(*t, r, "NAP", "한라건설");
      e2e::fixture::set(*t, r, "HJANG", "제2공구");
      e2e::fixture::set(*t, r, "T_HH", "14");
      e2e::fixture::set(*t, r, "T_MM", "30");
      e2e::fixture::set(*t, r, "ADJONG", "감수제A");
      for (const auto& [f, v] : values) e2e::fixture::set(*t, r, f, v);
      t->append(r);
    }

    auto n = e2e::fixture::open(data, "NHJBHAP");
    const QList<QPair<QString, e2e::fixture::Values>> rows{
        {"2026031501", e2e::fixture::numbers({{"SNO", 7}, {"M3", 1}, {"AR1", 2}, {"AR13", 5}, {"AR8", 1}, {"HMULT", 1.5}})},
        {"2026031501", e2e::fixture::numbers({{"SNO", 7}, {"M3", 2.5}, {"AR1", 2}, {"AR13", 5}, {"HMULT", 1.5}})},
        {"2026031501", e2e::fixture::numbers({{"SNO", 9}, {"M3", 6}, {"AR8", 1}, {"AR11", 1}, {"SLUG", 4}})},
        {"2026031501", e2e::fixture::numbers({{"SNO", 9}, {"M3", 3}, {"AR5", 3}})},
        {"2026031501", e2e::fixture::numbers({{"SNO", 7}, {"M3", 1.5}, {"BP", 1}, {"G1S1", 4}, {"S1G1", 6}})},
        {"2026031501", e2e::fixture::numbers({{"SNO", 7}, {"M3", 4}, {"AR2", 3}})},
        {"2026031502", e2e::fixture::numbers({{"SNO", 7}, {"M3", 1}, {"AR1", 0}})},
    };
    const QStringList times{"08:10", "08:45", "0930", "10:05", "11:20", "13:00", "14:30"};
    for (int i = 0; i < rows.size(); ++i) {
      xb::Row r = n->blankRow();
      e2e::fixture::set(*n, r, "DOCUNO", rows[i].first);
      e2e::fixture::set(*n, r, "TDATE", QDate(2026, 3, 15));
      e2e::fixture::set(*n, r, "MSX", "1");
      e2e::fixture::set(*n, r, "TYPE", QStringLiteral("25-24-15%1").arg(i));
      e2e::fixture::set(*n, r, "NAP", "한라건설");
      e2e::fixture::set(*n, r, "TIME", times[i]);
      e2e::fixture::set(*n, r, "HON", 1);
      e2e::fixture::set(*n, r, "SI1", "9999");  // stale until recalculated
      e2e::fixture::set(*n, r, "HJ1", "9999");
      for (const auto& [f, v] : rows[i].second) e2e::fixture::set(*n, r, f, v);
      n->append(r);
    }
  });
}
