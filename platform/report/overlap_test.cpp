// Every committed layout prints each text clear of the others and of the
// rules; and the check itself sees the faults it is there for.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/report/overlap.h"

namespace {

report::Item text(const QString& s, int vpos, int hpos, int h, int w, double pt = 10) {
  report::Item it;
  it.objtype = report::objtype::Text;
  it.expr = s;
  it.vpos = vpos;
  it.hpos = hpos;
  it.height = h;
  it.width = w;
  it.fontsize = pt;
  return it;
}

report::Item rule(int vpos, int hpos, int h, int w) {
  report::Item it;
  it.objtype = report::objtype::Line;
  it.vpos = vpos;
  it.hpos = hpos;
  it.height = h;
  it.width = w;
  return it;
}

}  // namespace

TEST(PrintedOverlaps, SeesTextsOverTextsRulesThroughTextsAndRowsPastTheirBand) {
  struct Case {
    const char* what;
    QList<report::Item> items;
    bool fault;
  };
  report::Item band;
  band.objtype = report::objtype::Band;
  band.objcode = report::band::Detail;
  band.height = 1000;
  report::Item whenFour = text("4칸", 0, 0, 2000, 5000), whenFive = text("5칸", 0, 0, 2000, 5000);
  whenFour.printWhen = "결재칸수 = 4";
  whenFive.printWhen = "결재칸수 = 5";
  const QList<Case> cases{
      {"two texts side by side", {text("측정", 0, 0, 2000, 5000), text("150", 0, 6000, 2000, 5000)}, false},
      {"a figure over a caption", {text("측정슬럼프", 0, 0, 2000, 9000), text("150", 0, 3000, 2000, 3000)}, true},
      {"a rule under a text", {text("판정", 0, 0, 2000, 5000), rule(2100, 0, 0, 5000)}, false},
      {"a rule through a text", {text("판정", 0, 0, 2000, 5000), rule(1000, 0, 0, 5000)}, true},
      {"a 12 pt text in a 1000-unit row", {band, text("합격", 100, 0, 800, 5000, 12)}, true},
      {"a 6 pt text in a 1000-unit row", {band, text("합격", 100, 0, 800, 5000, 6)}, false},
      {"texts that never print together", {whenFour, whenFive}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    report::Layout l;
    l.items = c.items;
    EXPECT_EQ(!report::printedOverlaps(l).isEmpty(), c.fault) << report::printedOverlaps(l).join("\n").toStdString();
  }
}

TEST(PrintedOverlaps, NoCommittedLayoutPrintsOneThingOverAnother) {
  const QDir print(QStringLiteral(KVQC_SOURCE_DIR "/resources/print"));
  const QStringList files = print.entryList({QStringLiteral("*.json")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const QStringList faults = report::printedOverlaps(report::Layout::load(print.filePath(name)));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.mid(0, 400).join("\n").toStdString();
  }
}
