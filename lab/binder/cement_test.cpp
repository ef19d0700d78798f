/*
 * Checks the cement report as plain calculation, with documents built from maps instead of a
 * table. Most cases start from portland(), a document that passes everywhere, and change a few
 * fields through with(), so a different verdict can be traced to those fields. The last case sends
 * a report through the registry and reads it back.
 */
#include "lab/binder/cement.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace binder {
namespace {

using Values = std::map<QString, QVariant>;

// Every item passing under the Portland limits.
Values portland() {
  // The means are 15.2, 25.0 and 45.0, above the limits 12.5, 22.5 and 42.5. The four chemical
  // values are above 0 on purpose, so the specific surface and the autoclave value take part in
  // the document's verdict.
  return {{"agg", "보통 포틀랜드 시멘트"},
          {"cho", "120"},
          {"jong", "03:30"},
          {"str31", "15.0"},
          {"str32", "15.2"},
          {"str33", "15.4"},
          {"str71", "25.0"},
          {"str72", "25.0"},
          {"str73", "25.0"},
          {"str281", "45.0"},
          {"str282", "45.0"},
          {"str283", "45.0"},
          {"bipyo", "3300"},
          {"ot", "0.05"},
          {"m", 2.5},
          {"c", 2.0},
          {"a", 1.0},
          {"k", 1.5}};
}

// The base is taken by value, so a case can reuse it after a change. A changed field replaces the
// old value, and one the base lacks is added.
CementReport with(Values v, const Values& changes) {
  for (const auto& [k, x] : changes) v[k] = x;
  return cementReport(mapFields(v));
}

TEST(CementReport, MeansAlwaysOverThreeRoundedAndComparedAsPrinted) {
  EXPECT_EQ(cementMean("12.0", "12.5", "13.0"), "12.5");
  EXPECT_EQ(cementMean("13.0", "13.0", ""), " 8.7");
  const CementReport r = with(portland(), {{"str31", "12.0"}, {"str32", "12.5"}, {"str33", "13.0"}});
  EXPECT_EQ(r.str3, "12.5");
  EXPECT_EQ(r.items[2], kPass);  // meets the Portland 12.5
  // 12.44 shows as 12.4: below the limit although 12.45 would round up.
  EXPECT_EQ(with(portland(), {{"str31", "12.44"}, {"str32", "12.44"}, {"str33", "12.44"}}).items[2], kFail);
  // The empty third specimen pulls the mean down to 8.7, below 12.5, although both typed values
  // are above the limit.
  EXPECT_EQ(with(portland(), {{"str31", "13.0"}, {"str32", "13.0"}, {"str33", ""}}).items[2], kFail);
}

// Each case changes one field of the passing document. The limits themselves pass: 60 minutes
// passes and 59 fails, while "10:01" is about 10.017 hours and fails against 10. Empty or zero
// readings give an unjudged item.
TEST(CementReport, ItemLimitsAtTheirEdges) {
  struct Case {
    const char* field;
    QVariant value;
    int item;  // 1-based
    QString verdict;
  } cases[] = {
      {"cho", "60", 1, kPass},      {"cho", "59", 1, kFail},      {"jong", "10:00", 2, kPass},
      {"jong", "10:01", 2, kFail},  {"jong", "06:30", 2, kPass},  {"c", 3.5, 9, kPass},
      {"c", 3.51, 9, kFail},        {"bipyo", "2800", 6, kPass},  {"bipyo", "2799", 6, kFail},
      {"ot", "0.8", 7, kPass},      {"ot", "0.8001", 7, kFail},   {"m", 5.0, 8, kPass},
      {"m", 5.01, 8, kFail},        {"a", 10.0, 10, kPass},       {"a", 10.01, 10, kFail},
      {"k", 3.0, 11, kPass},        {"k", 3.01, 11, kFail},       {"cho", "", 1, kUnjudged},
      {"jong", "00:00", 2, kUnjudged}, {"ot", "", 7, kUnjudged},  {"m", 0, 8, kUnjudged},
  };
  for (const Case& c : cases) {
    const CementReport r = with(portland(), {{c.field, c.value}});
    // The table counts items from 1, as the published names do, and the list from 0.
    EXPECT_EQ(r.items[c.item - 1], c.verdict) << c.field << " " << c.value.toString().toStdString();
    // A failed item fails the document.
    if (c.verdict == kFail) {
      EXPECT_EQ(r.jp, kFail) << c.field;
    }
  }
  EXPECT_DOUBLE_EQ(setHours("06:30"), 6.5);
  EXPECT_DOUBLE_EQ(setHours("10:01"), 10 + 1 / 60.0);
  EXPECT_EQ(with(portland(), {}).jp, kPass);
}

// The same three-day mean of 10.0 is judged under both names: it meets the slag limit of 10.0 and
// misses the Portland limit of 12.5. The captions are checked too, since they are typed separately
// from the numbers.
TEST(CementReport, SlagNameChoosesTheSlagLimits) {
  const Values threeDay{{"str31", "10.0"}, {"str32", "10.0"}, {"str33", "10.0"}};
  Values slag = portland();
  slag["agg"] = "고로슬래그 시멘트 2종";
  const CementReport s = with(slag, threeDay);
  EXPECT_TRUE(s.limits.slag);
  EXPECT_EQ(s.items[2], kPass);
  EXPECT_EQ(s.limits.cap3, "10.0 이상");
  EXPECT_EQ(s.limits.capSurface, "3000 cm2/g 이상");
  EXPECT_EQ(s.limits.capAutoclave, "0.2% 이하");
  EXPECT_EQ(s.limits.capSo3, "4.0% 이하");
  EXPECT_EQ(s.limits.capMgo, "6.0% 이하");
  const CementReport p = with(portland(), threeDay);
  EXPECT_FALSE(p.limits.slag);
  EXPECT_EQ(p.items[2], kFail);
  EXPECT_EQ(p.limits.cap3, "12.5 이상");
  EXPECT_EQ(p.limits.cap7, "22.5 이상");
  EXPECT_EQ(p.limits.cap28, "42.5 이상");
  // An empty name is Portland.
  EXPECT_FALSE(cementLimits("").slag);
}

// The 3-day and 7-day means print as " 0.0" when nothing is typed, while the 28-day mean is
// blanked to three spaces.
TEST(CementReport, AnEmptyDocumentIsJudgedNowhere) {
  const CementReport r = cementReport(mapFields({}));
  ASSERT_EQ(r.items.size(), 11);
  for (const QString& item : r.items) EXPECT_EQ(item, kUnjudged);
  EXPECT_EQ(r.jp, kUnjudged);
  EXPECT_EQ(r.str3, " 0.0");
  EXPECT_EQ(r.str7, " 0.0");
  EXPECT_EQ(r.str28, "   ");
}

// The document's verdict does not simply follow the items: an unjudged item can go with a failed
// document or with a passed one, depending on which reading is empty.
TEST(CementReport, OverallVerdictFromTheValues) {
  const Values noChemistry{{"m", 0}, {"c", 0}, {"a", 0}, {"k", 0}};
  // Only the 28-day strengths: items 3 and 4 blank, the document fails on
  // its empty initial set.
  const CementReport only28 = cementReport(mapFields({{"str281", "45"}, {"str282", "45"}, {"str283", "45"}}));
  EXPECT_EQ(only28.items[2], kUnjudged);
  EXPECT_EQ(only28.items[3], kUnjudged);
  EXPECT_EQ(only28.items[4], kPass);
  EXPECT_EQ(only28.jp, kFail);
  // Without chemistry the autoclave value does not count, an empty one never.
  Values v = portland();
  for (const auto& [k, x] : noChemistry) v[k] = x;
  EXPECT_EQ(with(v, {{"ot", ""}}).jp, kPass);
  // Here the chemistry is present and the autoclave value is compared, but an empty one reads as 0
  // and 0 is within the upper limit of 0.8.
  EXPECT_EQ(with(portland(), {{"ot", ""}}).jp, kPass);
  // An empty specific surface with a chemical value typed fails the document.
  const CementReport noSurface = with(portland(), {{"bipyo", ""}});
  // The item counts an empty surface as unjudged, but the document compares 0 with the lower limit
  // of 2800 and fails.
  EXPECT_EQ(noSurface.items[5], kUnjudged);
  EXPECT_EQ(noSurface.jp, kFail);
  // One chemical value above its limit fails an otherwise passing document.
  for (const char* f : {"m", "c", "a", "k"}) EXPECT_EQ(with(portland(), {{f, 99.0}}).jp, kFail) << f;
}

// Without chemistry a specific surface below its limit shows item 6 failed;
// the document must not print as passed.
TEST(CementReport, AFailedItemFailsTheDocumentWithoutChemistry) {
  Values v = portland();
  for (const char* f : {"m", "c", "a", "k"}) v[f] = 0;
  // 2500 is below 2800, so item 6 fails. With the chemistry at 0 the comparison of values skips
  // the surface, and the failed item alone brings the document down.
  const CementReport r = with(v, {{"bipyo", "2500"}});
  EXPECT_EQ(r.items[5], kFail);
  EXPECT_EQ(r.jp, kFail);
  // The same document with its surface of 3300 passes, which shows that the missing chemistry is
  // not the cause of the failure above.
  EXPECT_EQ(with(v, {}).jp, kPass);
}

// Without the 28-day strengths the verdict is withheld even though the other items pass; the 3-day
// mean is still reported.
TEST(CementReport, No28DayMeanNoDocumentVerdict) {
  const CementReport r = with(portland(), {{"str281", ""}, {"str282", ""}, {"str283", ""}});
  EXPECT_EQ(r.items[4], kUnjudged);
  EXPECT_EQ(r.jp, kUnjudged);
  EXPECT_EQ(r.str28, "   ");
  EXPECT_EQ(r.str3, "15.2");
}

TEST(CementReport, PublishedForTheCertificate) {
  vars::Registry g;
  // The names are declared before publish sets them, the same order the report's users follow from
  // Load on.
  for (const QString& p : cementPublics()) g.declare(p, 0);
  publish(g, with(portland(), {}));
  EXPECT_EQ(g.text("str3"), "15.2");
  EXPECT_EQ(g.text("p11"), kPass);
  EXPECT_EQ(g.text("jp"), kPass);
  // This is the limit, not the reading of 3300 typed in the document.
  EXPECT_DOUBLE_EQ(g.number("v_비표면적"), 2800);
  EXPECT_DOUBLE_EQ(g.number("v_르샤틀리에"), 10);
  EXPECT_DOUBLE_EQ(g.number("v_강열감량"), 3.0);
}

}  // namespace
}  // namespace binder
