// Writes a data folder for the print run of the standard-table design's mix
// table: series 3's mixes as a computation leaves them, its series number
// stored three ways ("3", "03", " 3"), and mixes of series 2 and 4 that the
// print of series 3 must leave out.
//   kvqc_standard_fixture DIR
#include "e2e/fixture.h"

namespace {

using namespace e2e::fixture;

struct Mix {
  const char* msx;
  int code;
  const char* gmax;
  double hcgd, slmp;
  const char* type;
  double wc, sa, water, water2, cement, cement2, cement3, sand, sand2, sand3, g25, g19, g40, utw, adm, adm1;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_standard_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    schema::createDataFolder(data);
    auto t = open(data, "MDESIGN");
    // Sand 412.5 prints 413 and 281.5 prints 282: halves away from zero.
    const Mix mixes[] = {
        {"3", 31, "25", 24, 150, "25- 24-15", 50, 47, 171, 19, 304, 76, 0, 465, 310, 0, 890, 0, 0, 2235, 3.04, 0.5},
        {"03", 32, "20", 18, 80, "20- 18- 8", 55.5, 45, 160, 18, 256, 64, 0, 412.5, 281.5, 0, 0, 1020, 0, 2212, 2.56, 0},
        {" 3", 33, "40", 27, 120, "40- 27-12", 46.3, 41, 155, 17, 297, 74, 0, 420, 280, 0, 330, 0, 770, 2343, 2.97, 0.25},
        {"2", 21, "25", 30, 150, "25- 30-15", 42, 46, 175, 0, 417, 0, 0, 760, 0, 0, 940, 0, 0, 2292, 3.33, 0},
        {"4", 41, "25", 35, 180, "25- 35-18", 38, 48, 180, 0, 474, 0, 0, 770, 0, 0, 850, 0, 0, 2274, 3.79, 0},
    };
    for (const Mix& m : mixes) {
      xb::Row r = t->blankRow();
      const Values v{{"MSX", QString::fromLatin1(m.msx)}, {"CODE", m.code},       {"GMAX", QString::fromLatin1(m.gmax)},
                     {"HCGD", m.hcgd},    {"SLMP", m.slmp},   {"TYPE", QString::fromLatin1(m.type)},
                     {"WC", m.wc},        {"SA", m.sa},       {"WATER", m.water},
                     {"WATER2", m.water2}, {"CEMENT", m.cement}, {"CEMENT2", m.cement2},
                     {"CEMENT3", m.cement3}, {"SAND", m.sand}, {"SAND2", m.sand2},
                     {"SAND3", m.sand3},  {"G25", m.g25},     {"G19", m.g19},
                     {"G40", m.g40},      {"UTW", m.utw},     {"ADM", m.adm},
                     {"ADM1", m.adm1}};
      for (const auto& [f, x] : v) set(*t, r, f, x);
      t->append(r);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_standard_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
