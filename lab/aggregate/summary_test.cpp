// The summary sheets' verdicts: every rule at its limits, the display
// switch, and the coarse sheet's printed fineness row.
#include "lab/aggregate/summary.h"

#include <gtest/gtest.h>

namespace {

using aggregate::summaryBlank;
using aggregate::summaryFail;
using aggregate::summaryPass;

// Eight counts a Hangul syllable as two columns: 2+4+2 for the pass text and 2+1+2+1+2 for the
// fail text. In UTF-8 a syllable takes three bytes, so the literals compared here are 10 and 11
// bytes long; they pin the inner spacing.
TEST(Summary, VerdictTextsAreEightBytes) {
  EXPECT_EQ(summaryPass().toUtf8(), QByteArray("\xED\x95\xA9    \xEA\xB2\xA9"));
  EXPECT_EQ(summaryFail().toUtf8(), QByteArray("\xEB\xB6\x88 \xED\x95\xA9 \xEA\xB2\xA9"));
  EXPECT_EQ(summaryBlank(), QString("        "));
}

// Every item sits on a limit that still passes, so one changed value can flip one verdict. Index 0
// is a filler, and test[8] stays 0 because that item is judged from test8.
aggregate::FineSummary fineAtLimits() {
  aggregate::FineSummary s;
  s.disp = 1;
  s.gi = {0, 2.3, 3.1, 2.5, 3.0, 1.5, 1.0, 3.0, 10, 0.04};
  s.test = {0, 2.3, 2.5, 3.0, 1.5, 1.0, 3.0, 10, 0, 0.04};
  s.test8 = QStringLiteral("연하다");
  return s;
}

TEST(Summary, FineRulesAtTheirLimits) {
  auto s = fineAtLimits();
  for (const QString& v : aggregate::fineVerdicts(s)) EXPECT_EQ(v, summaryPass());
  s.test[1] = 3.1;  // upper end of the range
  EXPECT_EQ(aggregate::fineVerdicts(s)[0], summaryPass());
  struct Step {
    int item;  // 0-based verdict
    // Index into test, one above the verdict's: verdict 1 reads test[2]. Verdict 7 has no step,
    // being judged from text.
    int field;
    double value;
  };
  // Just past each limit, on the failing side.
  const Step past[] = {{0, 1, 2.29}, {0, 1, 3.11}, {1, 2, 2.49}, {2, 3, 3.01}, {3, 4, 1.49},
                       {4, 5, 1.01}, {5, 6, 3.01}, {6, 7, 10.01}, {8, 9, 0.041}};
  // Each step starts from a fresh fixture; the inner loop then proves that the other eight
  // verdicts did not move.
  for (const Step& p : past) {
    auto t = fineAtLimits();
    t.test[p.field] = p.value;
    const auto a = aggregate::fineVerdicts(t);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a[i], i == p.item ? summaryFail() : summaryPass()) << p.item << " " << i;
  }
  auto wrong = fineAtLimits();
  wrong.gi[1] = 3.2;  // limits the wrong way round
  // With the range 3.2 to 3.1 even 3.15, which lies between the two limits, must fail.
  for (double t : {2.3, 3.1, 3.15, 3.2}) {
    wrong.test[1] = t;
    EXPECT_EQ(aggregate::fineVerdicts(wrong)[0], summaryFail()) << t;
  }
}

TEST(Summary, FineColourCriterion) {
  auto s = fineAtLimits();
  for (const char* text : {"연하다", "매우연하다"}) {
    s.test8 = QString::fromUtf8(text);
    EXPECT_EQ(aggregate::fineVerdicts(s)[7], summaryPass()) << text;
  }
  // The empty text stands for a colour not entered: it is a fail, not a blank.
  for (const char* text : {"동일색이다", "진하다", ""}) {
    s.test8 = QString::fromUtf8(text);
    EXPECT_EQ(aggregate::fineVerdicts(s)[7], summaryFail()) << text;
  }
}

TEST(Summary, SwitchOtherThanOneBlanksEveryVerdict) {
  for (double disp : {0.0, 2.0, 9.0}) {
    auto s = fineAtLimits();
    s.disp = disp;
    for (const QString& v : aggregate::fineVerdicts(s)) EXPECT_EQ(v, summaryBlank());
    aggregate::CoarseSummary c;
    c.disp = disp;
    // The kind is set so that the fineness row has limits to print: gg, gg1 and gg2 must still be
    // filled while the verdict beside them is blank.
    c.agg = QStringLiteral("25mm 굵은골재");
    c.gi[1] = 6.0;
    c.gi[2] = 8.0;
    c.test[1] = 7.0;
    const auto v = aggregate::coarseVerdicts(c);
    for (const QString& a : v.a) EXPECT_EQ(a, summaryBlank());
    EXPECT_EQ(v.gg3, summaryBlank());
    EXPECT_DOUBLE_EQ(v.gg, 6.0);
    EXPECT_EQ(v.gg1, " 8.0 #57");
    EXPECT_DOUBLE_EQ(v.gg2, 7.0);
  }
}

// Fineness is at the lower end in test[1] and at the upper end in test1_2, so both ends of a range
// are covered. agg stays empty, which selects the gi[3] and gi[4] row.
aggregate::CoarseSummary coarseAtLimits() {
  aggregate::CoarseSummary s;
  s.disp = 1;
  s.gi = {0, 6.0, 8.0, 6.0, 8.0, 2.5, 3.0, 1.5, 0.25, 1.0, 40, 12, 5.0};
  s.test = {0, 6.0, 2.5, 3.0, 1.5, 0.25, 1.0, 40, 12, 5.0};
  s.test1_2 = 8.0;
  return s;
}

TEST(Summary, CoarseRulesAtTheirLimits) {
  auto s = coarseAtLimits();
  for (const QString& v : aggregate::coarseVerdicts(s).a) EXPECT_EQ(v, summaryPass());
  struct Step {
    int item, field;
    double value;
  };
  // Verdict 1 is missing here because its value lives in test1_2, outside the test array; it is
  // checked after the loop. From verdict 2 on, item and field are the same number.
  const Step past[] = {{0, 1, 5.99}, {0, 1, 8.01}, {2, 2, 2.49}, {3, 3, 3.01}, {4, 4, 1.49},
                       {5, 5, 0.26}, {6, 6, 1.01}, {7, 7, 40.1}, {8, 8, 12.1}, {9, 9, 5.01}};
  for (const Step& p : past) {
    auto t = coarseAtLimits();
    t.test[p.field] = p.value;
    const auto a = aggregate::coarseVerdicts(t).a;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a[i], i == p.item ? summaryFail() : summaryPass()) << p.item << " " << i;
  }
  auto t = coarseAtLimits();
  t.test1_2 = 8.01;
  EXPECT_EQ(aggregate::coarseVerdicts(t).a[1], summaryFail());
  t.gi[1] = 9;  // wrong way round
  EXPECT_EQ(aggregate::coarseVerdicts(t).a[0], summaryFail());
}

// test[1] is left at 0 and gives a blank, whereas test[2] and test[3] are also 0 but are judged: 0
// >= 2.5 fails and 0 <= 3.0 passes.
TEST(Summary, CoarseFinenessBlankForAnEmptyResultAndZeroJudgedElsewhere) {
  aggregate::CoarseSummary s;
  s.disp = 1;
  s.gi[3] = 6.0;
  s.gi[4] = 8.0;
  s.gi[5] = 2.5;  // at least: a 0 fails
  s.gi[6] = 3.0;  // at most: a 0 passes
  s.test1_2 = 6.9;
  const auto v = aggregate::coarseVerdicts(s);
  EXPECT_EQ(v.a[0], summaryBlank());
  EXPECT_EQ(v.a[1], summaryPass());
  EXPECT_EQ(v.a[2], summaryFail());
  EXPECT_EQ(v.a[3], summaryPass());
}

TEST(Summary, CoarseFinenessRowByKind) {
  auto s = coarseAtLimits();
  s.test[1] = 0;  // the 25 mm verdict blank, the 40 mm one passing
  struct Case {
    const char* agg;
    bool first;
  };
  // The kind must start with 25: a leading blank or an empty text falls to the #467 row.
  for (const Case& c : {Case{"25mm 굵은골재", true}, Case{"40mm 굵은골재", false}, Case{" 25mm", false},
                        Case{"", false}}) {
    s.agg = QString::fromUtf8(c.agg);
    const auto v = aggregate::coarseVerdicts(s);
    SCOPED_TRACE(c.agg);
    if (c.first) {
      EXPECT_EQ(v.gg1, " 8.0 #57");
      EXPECT_DOUBLE_EQ(v.gg2, 0);
      EXPECT_EQ(v.gg3, summaryBlank());
    } else {
      EXPECT_EQ(v.gg1, " 8.0 #467");
      EXPECT_DOUBLE_EQ(v.gg2, 8.0);
      EXPECT_EQ(v.gg3, summaryPass());
    }
    // Both ranges start at 6.0, so this value is the same for either kind; the suffix, gg2 and gg3
    // tell the rows apart.
    EXPECT_DOUBLE_EQ(v.gg, 6.0);
  }
}

}  // namespace
