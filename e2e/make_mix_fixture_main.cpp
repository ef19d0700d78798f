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

Cells band(const Cells& v) { return Cells{{"MSX", "1"}, {"SIZE", 25}, {"IHGD", 0}, {"MHGD", 50}} + v; }

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_e2e_mix_fixture", [](const QString& data) {
    appendRow(data, "MDATA",
        {{"MSX", "1"}, {"SDATE", QDate(2026, 12, 1)}, {"S_MAN", QStringLiteral("김설계")}, {"GJONG1", 25},
         {"GBIJU1", 2.65}, {"SBIJU", 2.60}, {"S1PRO", 100}, {"SFM", 2.9}, {"CBIJ", 3.15}, {"CBIJ2", 2.2},
         {"ADQ", 0.8}, {"MULT", 1}, {"VV", 4.5}, {"YJ", 2}});
    appendRow(data, "MIXDATA",
        band({{"PWC", 50}, {"PFM", 2.8}, {"PSL", 120}, {"SSJ", 1.0}, {"SS", 1.2}, {"MFM", 0.5}, {"AIR1", 1.0},
              {"AIR", 3.0}, {"MUL", 1.0}, {"JAN", 1.5}, {"PSA", 46}, {"PWA", 180}}));
    appendRow(data, "BDGS", band({{"HJGS", 1.1}}));
    appendRow(data, "FLY", band({{"FLYC2", 20}}));
    appendRow(data, "DEWCIP", band({{"GUN", 1}, {"AA", 0.34}, {"BB", 0.61}, {"CC", 32}}));
    appendRow(data, "TEWCIP", band({{"TOM", 0}}));
    appendRow(data, "DESLW2", band({{"AA", 0}}));
    appendRow(data, "TESLW2", band({{"AA", 100}}));
    appendRow(data, "DEAIRON", band({{"AA", 4.5}, {"BB", 4.5}}));
    appendRow(data, "TEAIRON", band({{"AA", 0}}));
    appendRow(data, "WCSA", {{"MSX", "1"}});
    appendRow(data, "MDESIGN", {{"MSX", "1"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}, {"TYPE", "25-24.0-150"}});
    appendRow(data, "MDESIGN", {{"MSX", "1"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 27}, {"SLMP", 120}});
    appendRow(data, "CONMIX", {{"DOCUNO", "2026122601"}, {"MSX", "1"}, {"SNO", 1}});
    appendRow(data, "CONMIX", {{"DOCUNO", "2026122602"}, {"MSX", "1"}, {"SNO", 2}});
    // A mix no longer in its series: told, printed without figures.
    appendRow(data, "CONMIX", {{"DOCUNO", "2026122603"}, {"MSX", "1"}, {"SNO", 77}});
  });
}
