#pragma once
// For the tests of the specified mix: a plant whose series hold the worked
// design data (F 24, s 0: W/C 56.0 in every size), mixes in MDESIGN, and
// MDESIGN read back by python3-dbfread.
#include <QProcess>

#include "mix/standard/series_tables.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard::testing {

struct SpecPlant : shell::testing::Plant {
  SpecPlant() { start(); }

  // A public, declared when the start-up has not.
  void var(const QString& name, const QVariant& v) {
    if (g.exists(name))
      g.set(name, v);
    else
      g.declare(name, v);
  }

  void add(int n, const Initial& values, const QString& msx) {
    xb::WorkArea& wa = area(n);
    wa.appendBlank();
    if (wa.fieldPos("MSX")) wa.replace("MSX", msx);
    for (const auto& [f, v] : values) wa.replace(f, v);
    if (wa.buffering() != xb::Buffering::None) { ASSERT_TRUE(wa.tableUpdate(false).ok); }
  }

  // The design data of a series, the binder split 80 / 20 and the sands 60 / 40.
  void seed(const QString& msx) {
    add(kMdatArea, {{"KGD1", 32},    {"KSU1", 0.61},  {"KSU2", 0.34},  {"SFM", 2.8},    {"VV", 4.5},
                    {"VV1", 4.5},    {"SM1", 8},      {"AIR1", -0.5},  {"AIR", 3},      {"SS", 1.2},
                    {"JAN", 1.5},    {"MUL", 1},      {"AV20", 4.5},   {"AV25", 4.5},   {"AV40", 4.5},
                    {"ADQ1", 0.8},   {"MULT1", 1},    {"CBIJ", 3.15},  {"HSY", 2.2},    {"SBIJ", 2.6},
                    {"GBIJ20", 2.6}, {"GBIJ25", 2.65}, {"GBIJ40", 2.65}, {"CSY", 30}},
        msx);
    add(kBchArea, {{"SY1", "60"}, {"SY2", "40"}}, msx);
    for (int i = 0; i < 3; ++i)
      for (int t = 0; t < 3; ++t) {
        // Trials that change nothing: the design air and the base slump.
        xb::WorkArea& bch = area(kBchArea);
        bch.goBottom();
        bch.replace(cellField("AIR", t, i), 4.5);
        bch.replace(cellField("SLM", t, i), 8);
      }
    ASSERT_TRUE(area(kBchArea).tableUpdate(false).ok);
    const char* sizes[] = {"20", "25", "40"};
    const double chs[] = {45, 44, 42}, uwat[] = {175, 170, 165};
    for (int i = 0; i < 3; ++i) {
      const double z = QString::fromLatin1(sizes[i]).toDouble();
      add(kGsaArea, {{"SIZE", sizes[i]}, {"HKGD", 24}, {"SL", 8}, {"CHS", chs[i]}}, msx);
      add(kGwArea, {{"GSIZE", sizes[i]}, {"KGD", 24}, {"SLS", 8}, {"UWAT", uwat[i]}}, msx);
      add(kHgesuArea, {{"SIZE", z}, {"HGD", 0}, {"HGD1", 50}, {"HJGS", 1}, {"BDSU", 0}}, msx);
      add(kFlyArea, {{"FSIZE", z}, {"FHGD", 0}, {"FHGD1", 50}, {"FHJGS", 20}, {"FHJGS1", 0}}, msx);
    }
  }

  void mix(const QString& msx, int code, const char* gmax, double hcgd, double slmp, const QString& type = {}) {
    add(50, {{"CODE", code}, {"GMAX", gmax}, {"HCGD", hcgd}, {"SLMP", slmp}, {"TYPE", type}, {"WC", 99.9}}, msx);
  }

  QString mdesignPath() const { return schema::tablePath(data(), schema::table("MDESIGN")); }

  // Every live MDESIGN row as "msx|code|type|slmp|wc|sa|water|cement|cement2|g25|g40|g19|utw", in
  // stored order, read by another program.
  QStringList readMixes() const {
    const char* script = R"(
import sys, dbfread
for r in dbfread.DBF(sys.argv[1], encoding='cp949', load=True):
    print('|'.join(str(r[k]) for k in ['MSX', 'CODE', 'TYPE', 'SLMP', 'WC', 'SA', 'WATER', 'CEMENT', 'CEMENT2', 'G25', 'G40', 'G19', 'UTW']))
)";
    QProcess py;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONIOENCODING", "utf-8");
    py.setProcessEnvironment(env);
    py.start("/usr/bin/python3", {"-c", script, mdesignPath()});
    py.waitForFinished(30000);
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return QString::fromUtf8(py.readAllStandardOutput()).trimmed().split('\n');
  }
};

}  // namespace standard::testing
