/*
 * Checks how db_mix selects a series, using the MixPlant fixture's tables: which rows reach the
 * snapshot, what the publics hold and what the filtered areas still show.
 */
#include "mix/design_tables.h"

#include <gtest/gtest.h>

#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"

namespace mix {
namespace {

using testing::MixPlant;

// No message may appear either, which the empty list of seen prompts proves.
TEST(DbMix, SeriesWithoutBasicsLoadsZerosSilently) {
  MixPlant p;
  ui::ScriptedAnswers answers;
  const DesignSnapshot s = db_mix(*p.rt, "5");
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(p.g.text("msx"), QStringLiteral("5"));
  EXPECT_EQ(p.g.number("ssbiju"), 0);
  EXPECT_EQ(p.g.number("ggjong1"), 0);
  EXPECT_EQ(p.g.text("ss_man"), QString());
  EXPECT_TRUE(s.rows(Band::MIXDATA).isEmpty());
  // The design tables are restricted to the series.
  EXPECT_EQ(p.area(55).count(), 0);
  EXPECT_EQ(p.area(51).count(), 0);
}

TEST(DbMix, SeriesComparedByNumericValue) {
  MixPlant p;
  testing::seedSeries(p, "10", testing::workedExample());
  // Series 1 written with a leading blank is series 1; series 10 is not.
  xb::WorkArea& m = p.area(kMdataArea);
  // Changes the stored text to " 1" while the lookup below uses "1", so a plain text comparison
  // would find no basics.
  m.goTop();
  m.replace("MSX", QStringLiteral(" 1"));
  testing::commit(m);
  const DesignSnapshot s = db_mix(*p.rt, "1");
  EXPECT_DOUBLE_EQ(s.basics.ssbiju, 2.60);
  EXPECT_EQ(s.rows(Band::MIXDATA).size(), 1);
  EXPECT_EQ(p.area(55).count(), 1);
  EXPECT_DOUBLE_EQ(p.g.number("ggbiju1"), 2.65);
}

}  // namespace
}  // namespace mix
