// Writes a data folder for the print runs of the trial chain: one chain
// (SATEST, STTEST, STIP of 2026122101) with the worked figures, a second
// SATEST document of other trials, and three production analyses of one
// day (WSACHK 2026122111 .. 13) over mix 1 of series 1.
//   kvqc_trials_fixture DIR
#include <cmath>

#include "e2e/fixture.h"

namespace {

using namespace e2e::fixture;

// Each call appends one row. The number and the fixed date are set first, so an entry of values
// naming the same field would replace them; fields that no entry names stay as blankRow left them.
void document(xb::Store& t, const QString& docuno, const Values& values) {
  xb::Row r = t.blankRow();
  set(t, r, "DOCUNO", docuno);
  set(t, r, "TDATE", QDate(2026, 12, 21));
  for (const auto& [field, value] : values) set(t, r, field, value);
  t.append(r);
}

// The field names are plain ASCII, but the values hold Korean text in UTF-8; read as Latin-1, each
// byte would become a character of its own.
Values texts(std::initializer_list<std::pair<const char*, const char*>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), QString::fromUtf8(x)});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_trials_fixture", [](const QString& data) {
    // Both SATEST documents share these materials and names, so their results can differ only
    // through the figures listed with each.
    const Values materials = numbers({{"CBIJ", 3.15}, {"SBIJ", 2.58}, {"GBIJ", 2.62}, {"HON", 0.6}});
    const Values names = texts({{"CJEJO", "한라시멘트"}, {"SJEJO", "남한강"}, {"GJEJO", "삼척석산"}, {"AJEJO", "AE감수제"}});
    auto sa = open(data, "SATEST");
    // 01: trial No. 1 the worked example, No. 2 other figures, No. 3 blank.
    document(*sa, "2026122101",
             materials + names +
                 numbers({{"SPYO", 4.2}, {"GPYO", 0.8}, {"WCSA", 2.85}, {"SAW", 1.2}, {"LSA", 45.0}, {"LWA", 180},
                          {"TSL", 15.0}, {"WA0", 172}, {"WC0", 48}, {"SA0", 44}, {"SU0", 960}, {"MI0", 40},
                          {"SL0", 15.5}, {"AR0", 4.5}, {"TE0", 20.0}, {"WA01", 165}, {"WC01", 50}, {"SA01", 42},
                          {"SU01", 960}, {"MI01", 30}}) +
                 texts({{"BI0", "양호"}}));
    // 02: a dry sand; trial No. 2 with no batch volume.
    document(*sa, "2026122102",
             materials + names +
                 numbers({{"SPYO", -1.0}, {"GPYO", 0.5}, {"LSA", 46.0}, {"LWA", 178}, {"TSL", 18.0}, {"WA0", 180},
                          {"WC0", 55}, {"SA0", 46}, {"SU0", 960}, {"MI0", 30}, {"WA01", 165}, {"WC01", 50},
                          {"SA01", 42}, {"SU01", 960}, {"MI01", 0}}));
    document(*open(data, "STTEST"), "2026122101",
             numbers({{"CEK", 55}, {"GGM", 25}, {"SFM", 2.85}, {"GFM", 6.70}, {"SHU", 1.20}, {"GHU", 0.80},
                      {"SYM", 0.002}, {"GYM", 0.001}, {"SPY", 3.0}, {"GPY", 1.0}, {"CBIJ", 3.15}, {"SBIJ", 2.60},
                      {"GBIJ", 2.65}, {"HON", 1.0}, {"SU", 955}, {"MMI", 30}, {"SA", 45.0}, {"WA", 180},
                      {"PSL", 15.0}, {"WWCSA", 1.0}, {"WC1", 42}, {"WC2", 46}, {"WC3", 50}, {"WC4", 54}, {"WC5", 58},
                      {"WC6", 62}, {"GWC", 50.0}, {"GSA1", 1.0}, {"GWA1", 1.5}, {"GSA2", 2.0}, {"GWA2", 3.0}}));
    Values stip = numbers({{"CEK", 55}, {"WC1", 40}, {"WC2", 45}, {"WC3", 50}, {"WC4", 55}, {"WC5", 60}});
    // Row and column, counted from 1, become the last two digits of the field name, so the 0 in
    // the second row is stored in S823 and, still 0, in S723.
    const double s28[5][3] = {{44.8, 45.6, 45.1}, {40.1, 39.5, 0}, {36.2, 35.4, 35.9}, {31.9, 32.4, 31.6}, {28.3, 28.9, 28.0}};
    for (int j = 0; j < 5; ++j)
      for (int k = 0; k < 3; ++k) {
        stip.push_back({QStringLiteral("S8%1%2").arg(j + 1).arg(k + 1), s28[j][k]});
        // The S7 figure is seven tenths of the S8 one, rounded to one decimal: 44.8 * 7 = 313.6
        // rounds to 314 and is stored as 31.4.
        stip.push_back({QStringLiteral("S7%1%2").arg(j + 1).arg(k + 1), std::round(s28[j][k] * 7) / 10});
      }
    stip.push_back({"TNO", QStringLiteral("L-2612-07")});
    document(*open(data, "STIP"), "2026122101", stip);

    {
      // The WSACHK documents below carry the same MSX 1 and TYPE, and their SNO 1 is this CODE.
      // The W/C follows from the row's own amounts: 170 / 300 = 56.7 %.
      auto md = open(data, "MDESIGN");
      xb::Row r = md->blankRow();
      for (const auto& [f, v] : numbers({{"CODE", 1}, {"G25", 1000}, {"SAND", 800}, {"CEMENT", 300}, {"WATER", 170},
                                         {"WC", 56.7}, {"SA", 44.0}}))
        set(*md, r, f, v);
      set(*md, r, "MSX", QStringLiteral("1"));
      set(*md, r, "TYPE", QStringLiteral("25-24-150"));
      md->append(r);
      auto basis = open(data, "MDATA");
      xb::Row b = basis->blankRow();
      set(*basis, b, "MSX", QStringLiteral("1"));
      set(*basis, b, "GBIJU1", 2.60);
      set(*basis, b, "SBIJU1", 2.58);
      basis->append(b);
    }
    // The worked load (W/C 66.7, S/A 45.4) with three amounts of water and strengths 24, 27, 30,
    // each stored as its last recalculation left it.
    auto wsa = open(data, "WSACHK");
    // The arrays run in parallel, so a changed water needs its wc changed too. The stored ratios
    // agree with the load: 2020 at 1.0 % holds 20 of moisture, 1680 at 5.0 % holds 80, and the
    // mix's 300 of cement times an M3 of 2.00 is 600. So (300 + 100) / 600 = 66.7 %, while 260
    // gives 60.0 and 320 gives 70.0.
    const double water[3] = {300, 260, 320}, strength[3] = {24.0, 27.0, 30.0}, wc[3] = {66.7, 60.0, 70.0};
    for (int k = 0; k < 3; ++k) {
      Values v = numbers({{"SNO", 1}, {"M3", 2.00}, {"HON", 1}, {"SU1", 2020}, {"PG1", 1.0}, {"SU5", 1680},
                          {"PS1", 5.0}, {"G1S1", 2.0}, {"S1G1", 3.0}, {"XAVE", strength[k]}});
      v.push_back({"SU10", water[k]});
      v.push_back({"WC1", wc[k]});
      // Only the water varies between the three loads, not the aggregates, so one S/A serves them
      // all.
      v.push_back({"SA1", 45.4});
      v.push_back({"MSX", QStringLiteral("1")});
      v.push_back({"TYPE", QStringLiteral("25-24-150")});
      v.push_back({"NAP", QStringLiteral("행복아파트")});
      document(*wsa, QStringLiteral("20261221%1").arg(11 + k), v);
    }
  });
}
