// Writes a data folder for the print run of the mix design basis sheet: the
// worked example of the mix calculation as series 1 (size 25, 24 MPa,
// slump 150: W/C 52.4, unit water 161, binder 307), a second mix of 27 MPa,
// one CONMIX document for each, and one whose mix is gone.
//   kvqc_e2e_mix_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

using Cells = QList<QPair<const char*, QVariant>>;

void add(const QString& data, const char* table, const Cells& values) {
  auto t = xb::DbfTable::open(schema::tablePath(data, schema::table(QString::fromLatin1(table))), xb::OpenMode::Exclusive);
  xb::Row r = t->blankRow();
  for (const auto& [field, v] : values) {
    const int i = t->fieldIndex(QString::fromLatin1(field));
    if (i < 0) throw std::runtime_error(std::string("no field ") + field);
    r.values[i] = v;
  }
  t->append(r);
}

Cells band(const Cells& v) { return Cells{{"MSX", "1"}, {"SIZE", 25}, {"IHGD", 0}, {"MHGD", 50}} + v; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_e2e_mix_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    schema::createDataFolder(data);
    add(data, "MDATA",
        {{"MSX", "1"}, {"SDATE", QDate(2026, 12, 1)}, {"S_MAN", QStringLiteral("김설계")}, {"GJONG1", 25},
         {"GBIJU1", 2.65}, {"SBIJU", 2.60}, {"S1PRO", 100}, {"SFM", 2.9}, {"CBIJ", 3.15}, {"CBIJ2", 2.2},
         {"ADQ", 0.8}, {"MULT", 1}, {"VV", 4.5}, {"YJ", 2}});
    add(data, "MIXDATA",
        band({{"PWC", 50}, {"PFM", 2.8}, {"PSL", 120}, {"SSJ", 1.0}, {"SS", 1.2}, {"MFM", 0.5}, {"AIR1", 1.0},
              {"AIR", 3.0}, {"MUL", 1.0}, {"JAN", 1.5}, {"PSA", 46}, {"PWA", 180}}));
    add(data, "BDGS", band({{"HJGS", 1.1}}));
    add(data, "FLY", band({{"FLYC2", 20}}));
    add(data, "DEWCIP", band({{"GUN", 1}, {"AA", 0.34}, {"BB", 0.61}, {"CC", 32}}));
    add(data, "TEWCIP", band({{"TOM", 0}}));
    add(data, "DESLW2", band({{"AA", 0}}));
    add(data, "TESLW2", band({{"AA", 100}}));
    add(data, "DEAIRON", band({{"AA", 4.5}, {"BB", 4.5}}));
    add(data, "TEAIRON", band({{"AA", 0}}));
    add(data, "WCSA", {{"MSX", "1"}});
    add(data, "MDESIGN", {{"MSX", "1"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}, {"TYPE", "25-24.0-150"}});
    add(data, "MDESIGN", {{"MSX", "1"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 27}, {"SLMP", 120}});
    add(data, "CONMIX", {{"DOCUNO", "2026122601"}, {"MSX", "1"}, {"SNO", 1}});
    add(data, "CONMIX", {{"DOCUNO", "2026122602"}, {"MSX", "1"}, {"SNO", 2}});
    // A mix no longer in its series: told, printed without figures.
    add(data, "CONMIX", {{"DOCUNO", "2026122603"}, {"MSX", "1"}, {"SNO", 77}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_e2e_mix_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
