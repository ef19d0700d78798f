/*
 * Checks slagReport on documents built from a few named values: rounding of the means, limits by
 * kind and the overall verdict. Each test sets the fields it is about and leaves the rest blank,
 * so the verdicts of blank fields matter throughout. The last test goes on to publish a report
 * into a registry.
 */
#include "lab/binder/slag.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace binder {
namespace {

using Values = std::map<QString, QVariant>;

SlagReport with(const Values& v) { return slagReport(mapFields(v)); }

TEST(SlagReport, KindZeroWithoutReadings) {
  const SlagReport r = with({{"goro", 0}});
  EXPECT_EQ(r.limits.kind, 1);
  EXPECT_EQ(r.limits.captions, (QStringList{"7.0 이상", "15.0 이상", "28.0 이상", "3000 이상", "3.0 이하"}));
  // r is const, so indexing items gives an empty text for a missing number and adds nothing; the
  // check for 13 below stays meaningful.
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10, 15}) EXPECT_EQ(r.items[n], kUnjudged) << n;
  for (int n : {7, 11, 12, 14}) EXPECT_EQ(r.items[n], kPass) << n;
  // Item 16 needs 30 to 60, so a blank vgoro fails, and this one fail turns the overall verdict.
  EXPECT_EQ(r.items[16], kFail);
  EXPECT_FALSE(r.items.contains(13));
  EXPECT_EQ(r.jp, kSlagFail);
  EXPECT_EQ(r.h, QString(12, ' '));
  EXPECT_EQ(r.str3, "  0.0");
}

TEST(SlagReport, MeansRoundedAndJudgedByKind) {
  // 20.88 / 3 is 6.96, below the limit of 7.0; it passes because the rounded 7.0 is judged.
  const SlagReport a = with({{"goro", 1}, {"str31", "7.0"}, {"str32", "7.0"}, {"str33", "6.88"}});
  EXPECT_EQ(a.str3, "  7.0");
  EXPECT_EQ(a.items[3], kPass);
  for (const auto& [kind, verdict] : QList<std::pair<int, QString>>{{1, kFail}, {3, kPass}}) {
    // Blank readings still count in the divisor: 30.0 / 3 gives 10.0, which misses the 15.0 of
    // kind 1 and just meets the 10.0 of kind 3.
    const SlagReport b = with({{"goro", kind}, {"str71", "30.0"}, {"str72", ""}, {"str73", ""}});
    EXPECT_EQ(b.str7, " 10.0");
    EXPECT_EQ(b.items[4], verdict) << kind;
  }
  // Kind 2's 3-day limit of 6.0 where kind 1 fails.
  const Values six{{"str31", "6.0"}, {"str32", "6.0"}, {"str33", "6.0"}};
  Values k2 = six, k1 = six;
  k2["goro"] = 2;
  k1["goro"] = 1;
  EXPECT_EQ(with(k2).items[3], kPass);
  EXPECT_EQ(with(k1).items[3], kFail);
  // Any other kind is kind 1.
  EXPECT_EQ(slagLimits(4).kind, 1);
  EXPECT_EQ(slagLimits(3).captions, (QStringList{"5.0 이상", "10.0 이상", "27.0 이상", "3300 이상", "4.5 이하"}));
  // The start captions are not those of kind 1: 6.0 and 12.0 instead of 7.0 and 15.0.
  EXPECT_EQ(slagStartCaptions(), (QStringList{"6.0 이상", "12.0 이상", "28.0 이상", "3000 이상", "3.0 이하"}));
}

TEST(SlagReport, ItemLimitsAtTheirEdges) {
  struct Case {
    int kind;
    const char* field;
    QVariant value;
    int item;
    QString verdict;
  } cases[] = {
      {1, "cho", "60", 1, kPass},       {1, "cho", "59", 1, kFail},        {1, "cho", "", 1, kUnjudged},
      {1, "jong", "10:00", 2, kPass},   {1, "jong", "10:01", 2, kFail},    {1, "jong", "00:00", 2, kUnjudged},
      {1, "ot", "0.2", 7, kPass},       {1, "ot", "0.2001", 7, kFail},     {1, "ot", "", 7, kPass},
      {1, "suwa7", 70.0, 8, kPass},     {1, "suwa7", 70.1, 8, kFail},      {1, "suwa28", 80.1, 9, kFail},
      {1, "moltal", 12.1, 10, kFail},   {1, "m", 6.0, 11, kPass},          {1, "m", 6.1, 11, kFail},
      {1, "k", 3.1, 14, kFail},         {1, "hn", 1.0, 15, kPass},         {1, "hn", 0.5, 15, kFail},
      {1, "hn", 0, 15, kUnjudged},      {1, "vgoro", 30.0, 16, kPass},     {1, "vgoro", 60.0, 16, kPass},
      {1, "vgoro", 29.9, 16, kFail},    {1, "vgoro", 60.1, 16, kFail},     {3, "bipyo", "3200", 6, kFail},
      {1, "bipyo", "3200", 6, kPass},   {2, "bipyo", "3200", 6, kPass},    {3, "c", 4.2, 12, kPass},
      {1, "c", 4.2, 12, kFail},         {2, "c", 4.2, 12, kFail},
  };
  for (const Case& c : cases) {
    // A vgoro of 45.0 is a passing default that the vgoro rows overwrite.
    Values v{{"goro", c.kind}, {"vgoro", 45.0}};
    v[c.field] = c.value;
    const SlagReport r = with(v);
    EXPECT_EQ(r.items[c.item], c.verdict) << c.kind << " " << c.field << " " << c.value.toString().toStdString();
  }
  EXPECT_EQ(with({{"hn", 1.0}}).h, "한도견본이상");
  EXPECT_EQ(with({{"hn", 0.5}}).h, "한도견본이하");
}

TEST(SlagReport, OverallVerdictByFailCount) {
  // Unjudged items do not count as fails: only goro and vgoro are given, yet the count is 0.
  const SlagReport pass = with({{"goro", 1}, {"vgoro", 45.0}});
  EXPECT_EQ(pass.fails, 0);
  EXPECT_EQ(pass.jp, kSlagPass);
  const SlagReport fail = with({{"goro", 1}, {"vgoro", 45.0}, {"cho", "59"}});
  EXPECT_EQ(fail.fails, 1);
  EXPECT_EQ(fail.jp, kSlagFail);
}

TEST(SlagReport, P13IsDeclaredButNeverGiven) {
  vars::Registry g;
  const QStringList publics = slagPublics();
  EXPECT_TRUE(publics.contains("p13"));
  for (const QString& p : publics) g.declare(p);
  // vgoro is not given, which is why p16 reads as a fail below.
  publish(g, with({{"goro", 1}, {"hn", 1.0}}));
  EXPECT_FALSE(g.flag("p13"));
  EXPECT_EQ(g.get("p13"), QVariant(false));
  EXPECT_EQ(g.text("p16"), kFail);
  EXPECT_EQ(g.text("h"), "한도견본이상");
}

}  // namespace
}  // namespace binder
