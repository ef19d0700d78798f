// Writes a data folder for the print run of the design-basis report: the
// worked example of the mix calculation as series 1 (size 25, 24 MPa,
// slump 150, building formula), two NASATEST documents with their trial
// and specimen batches, and the formula constants of the first.
//   kvqc_basis_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

// Seeds the tables in one pass: the mix constants first, then two designs, then two test documents
// and one row of formula constants. Everything hangs together through series "1" in MSX. Rows tied
// to an aggregate size and a 0 to 50 range get those key cells from band, which puts them ahead of
// the row's own cells, so the tables it serves agree on the same key. Both design strengths, 24
// and 27, fall inside that range.
Cells band(const Cells& v) { return Cells{{"MSX", "1"}, {"SIZE", 25}, {"IHGD", 0}, {"MHGD", 50}} + v; }

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_basis_fixture", [](const QString& data) {
    appendRow(data, "MDATA",
        {{"MSX", "1"}, {"SDATE", QDate(2026, 12, 1)}, {"S_MAN", QStringLiteral("김설계")}, {"GJONG1", 25},
         {"GBIJU1", 2.65}, {"SBIJU", 2.60}, {"SBIJU1", 2.60}, {"S1PRO", 100}, {"SFM", 2.9}, {"CBIJ", 3.15},
         {"CBIJ2", 2.2}, {"ADQ", 0.8}, {"MULT", 1}, {"VV", 4.5}, {"WATER2", 30}, {"YJ", 2}});
    appendRow(data, "MIXDATA",
        band({{"PWC", 50}, {"PFM", 2.8}, {"PSL", 120}, {"SSJ", 1.0}, {"SS", 1.2}, {"MFM", 0.5}, {"AIR1", 1.0},
              {"AIR", 3.0}, {"MUL", 1.0}, {"JAN", 1.5}, {"PSA", 46}, {"PWA", 180}}));
    appendRow(data, "BDGS", band({{"HJGS", 1.1}}));
    appendRow(data, "FLY", band({{"FLYC2", 20}}));
    appendRow(data, "DEWCIP", band({{"GUN", 1}, {"AA", 0.34}, {"BB", 0.61}, {"CC", 32}}));
    appendRow(data, "TEWCIP", band({{"TOM", 0}, {"AA", -20}, {"BB", 25}}));
    appendRow(data, "DESLW2", band({{"AA", 0}}));
    appendRow(data, "TESLW2", band({{"AA", 100}}));
    appendRow(data, "DEAIRON", band({{"AA", 4.5}, {"BB", 4.5}}));
    appendRow(data, "TEAIRON", band({{"AA", 0}}));
    appendRow(data, "WCSA", {{"MSX", "1"}});
    appendRow(data, "MDESIGN", {{"MSX", "1"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}, {"ADM", 1.5}});
    // Differs from the first design in its CODE and its strength of 27, and it sets no ADM cell.
    appendRow(data, "MDESIGN", {{"MSX", "1"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 27}, {"SLMP", 150}});
    // The two documents share every reading and differ only in DOCUNO and SNO, whose values 1 and
    // 2 are also the design codes above.
    for (const auto& [docuno, sno] : {std::pair{"2026122601", 1}, std::pair{"2026122602", 2}}) {
      Cells c{{"DOCUNO", docuno}, {"MSX", "1"}, {"SNO", sno}, {"PYOWA", 175}, {"PYOSA", 45}, {"CHWC", 50},
              {"GISA", 45},       {"GIWA", 180}, {"PYAR", 4.5}, {"TSL", 50}};
      // Each group of three gets one repeated value, so its mean is that value: 35, 30 and 25 for
      // the S1, S2 and S3 groups.
      for (const char* f : {"MI1", "MI2", "MI3"}) c.append({f, 30});
      for (const char* f : {"SU1", "SU2", "SU3"}) c.append({f, 955});
      for (const char* f : {"SA1", "SA2", "SA3"}) c.append({f, 45});
      for (const char* f : {"WA1", "WA2", "WA3"}) c.append({f, 180});
      for (const char* f : {"SL1", "SL2", "SL3"}) c.append({f, 150});
      for (const char* f : {"S11", "S12", "S13"}) c.append({f, 35});
      for (const char* f : {"S21", "S22", "S23"}) c.append({f, 30});
      for (const char* f : {"S31", "S32", "S33"}) c.append({f, 25});
      appendRow(data, "NASATEST", c);
    }
    // Only the first document gets a row here; the second has none under its number.
    appendRow(data, "NASATE1", {{"DOCUNO", "2026122601"}, {"분자", 0.61}, {"분모", 0.28}});
  });
}
