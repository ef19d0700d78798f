// Writes a data folder for the print runs of the standard-table design: for
// the mix table, series 3's mixes as a computation leaves them, its series
// number stored three ways ("3", "03", " 3"), and mixes of series 2 and 4
// that the print of series 3 must leave out; for the basis sheet, series 6's
// design tables, its trials as the screen saved them (two 25 mm strengths)
// and one mix not computed yet.
//   kvqc_standard_fixture DIR
#include "e2e/fixture.h"
#include "mix/standard/memory.h"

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
    // Series 6: the design tables of the worked example.
    auto row = [&](const char* table, const Values& v) {
      auto t = open(data, table);
      xb::Row r = t->blankRow();
      set(*t, r, QStringLiteral("MSX"), QStringLiteral("6"));
      for (const auto& [f, x] : v) set(*t, r, f, x);
      t->append(r);
    };
    row("MDAT", numbers({{"KGD1", 32}, {"KSU1", 0.61}, {"KSU2", 0.34}, {"SFM", 2.8}, {"VV", 4.5}, {"VV1", 4.5},
                         {"SM1", 8}, {"AIR1", -0.5}, {"AIR", 3}, {"SS", 1.2}, {"JAN", 1.5}, {"MUL", 1},
                         {"AV20", 4.5}, {"AV25", 4.5}, {"AV40", 4.5}, {"ADQ1", 0.8}, {"MULT1", 1}, {"CBIJ", 3.15},
                         {"HSY", 2.2}, {"SBIJ", 2.6}, {"GBIJ20", 2.6}, {"GBIJ25", 2.65}, {"GBIJ40", 2.65},
                         {"CSY", 30}, {"SSJ", 0.5}, {"T_GE1", 10}, {"T_GE2", 20}}));
    Values trials{{"SY1", "60"}, {"SY2", "40"}};
    for (const char* cell : {"20", "21", "22", "25", "26", "27", "40", "41", "42"}) {
      trials.push_back({QStringLiteral("AIR") + cell, 4.5});
      trials.push_back({QStringLiteral("SLM") + cell, 8.0});
    }
    row("BCH", trials);
    const char* sizes[] = {"20", "25", "40"};
    const double chs[] = {45, 44, 42}, uwat[] = {175, 170, 165};
    for (int i = 0; i < 3; ++i) {
      const double z = QString::fromLatin1(sizes[i]).toDouble();
      row("GSA", {{"SIZE", sizes[i]}, {"HKGD", 24}, {"SL", 8}, {"CHS", chs[i]}});
      row("GW", {{"GSIZE", sizes[i]}, {"KGD", 24}, {"SLS", 8}, {"UWAT", uwat[i]}});
      row("HGESU", {{"SIZE", z}, {"HGD", 0}, {"HGD1", 50}, {"HJGS", 1.1}, {"BDSU", 0}});
      row("FLY_M1", {{"FSIZE", z}, {"FHGD", 0}, {"FHGD1", 50}, {"FHJGS", 20}, {"FHJGS1", 0}});
    }
    {
      xb::Row r = t->blankRow();
      // As an earlier computation left it, under the designation of an older layout.
      const Values v{{"MSX", "6"},      {"CODE", 61},       {"GMAX", "25"},      {"HCGD", 24},
                     {"SLMP", 150},     {"TYPE", "25-24.0-150"}, {"WC", 50.0},   {"SA", 47.0},
                     {"WATER", 190.0},  {"CEMENT", 304.0},  {"CEMENT2", 76.0},   {"SAND", 465.0},
                     {"SAND2", 310.0},  {"G25", 890.0},     {"UTW", 2235.0},     {"ADM", 3.04}};
      for (const auto& [f, x] : v) set(*t, r, f, x);
      t->append(r);
    }
    standard::SpecArrays saved;
    saved.YY.set(2, 1, 13.3);
    saved.YY.set(2, 2, 19.3);
    saved.WWB.set(1, 50.0);
    saved.WWB.set(2, 1.5);
    saved.WWB.set(3, 1.0);
    const QString failed = standard::saveArrays(standard::memoryFolder(data), "6", saved);
    if (!failed.isEmpty()) throw std::runtime_error(failed.toStdString());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_standard_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
