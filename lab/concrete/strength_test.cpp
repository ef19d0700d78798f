// The certificates' judgement and the result sheet's arithmetic, by table.
#include "lab/concrete/strength.h"

#include <gtest/gtest.h>

#include "shell/contype.h"

namespace {

using concrete::Certificate;

// Bytes 4-7 hold "  24" and the last three "150", so this reads back as design strength 24 and
// nominal slump 150.
const QString k24 = shell::mixTypeText("25", 24, 150);  // "25-  24-150"

// Rows are brace-initialised by position, so a new field must keep this order. The expected 7-day
// word has no column because it depends on the certificate, not on the row.
struct Case {
  const char* what;
  QString type;
  concrete::Sample sample;
  concrete::Limits limits;
  // expected
  double p;
  const char* pan1;
  const char* pan2;
  const char* pan4;
  const char* pan5;
  const char* tp;
  const char* ppa;
};

// The defaults pass every check against k24 and kLimits, so a row spells out only the value it
// pushes to a bound. The 28-day strengths have no default because they decide the mean.
concrete::Sample sample(std::array<double, 3> day28, double sl = 150, double air = 4.5, double yum = 0.2,
                        std::array<double, 3> day7 = {}) {
  concrete::Sample s;
  s.slump = sl;
  s.air = air;
  s.chloride = yum;
  s.day28 = day28;
  s.day7 = day7;
  return s;
}

// In field order: slump tolerance, air, air tolerance, chloride. With k24 that accepts slump 125
// to 175, air 3.0 to 6.0 and chloride up to 0.3.
const concrete::Limits kLimits{25, 4.5, 1.5, 0.3};

TEST(CertificateJudgement, ChecksWithInclusiveBounds) {
  // Each bound is tried on the limit and just past it, which pins the checks as inclusive. The
  // failing mean is (23 + 23 + 24) / 3 = 23.33 against 24; three zeros also give a mean below 24,
  // yet must pass as not judged.
  const QList<Case> cases{
      {"mean equal to the design strength", k24, sample({24.0, 23.0, 25.0}), kLimits, 24.0, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"mean below it", k24, sample({23, 23, 24}), kLimits, 70.0 / 3, "합격", "합격", "불합격", "합격", "불합", "불합격"},
      // only the strengths entered count: 30.0, not 20.0
      {"one strength empty", k24, sample({30, 30, 0}), kLimits, 30.0, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"no 28-day strength", k24, sample({0, 0, 0}), kLimits, 0, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"air on the lower bound", k24, sample({24, 24, 24}, 150, 3.0), kLimits, 24, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"air below it", k24, sample({24, 24, 24}, 150, 2.9), kLimits, 24, "불합격", "합격", "합격", "합격", "불합", "불합격"},
      {"air on the upper bound", k24, sample({24, 24, 24}, 150, 6.0), kLimits, 24, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"slump 125", k24, sample({24, 24, 24}, 125), kLimits, 24, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"slump 175", k24, sample({24, 24, 24}, 175), kLimits, 24, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"slump 124", k24, sample({24, 24, 24}, 124), kLimits, 24, "합격", "불합격", "합격", "합격", "불합", "불합격"},
      {"slump 176", k24, sample({24, 24, 24}, 176), kLimits, 24, "합격", "불합격", "합격", "합격", "불합", "불합격"},
      {"chloride at the limit", k24, sample({24, 24, 24}, 150, 4.5, 0.3), kLimits, 24, "합격", "합격", "합격", "합격", "합격", "합격"},
      {"chloride above it", k24, sample({24, 24, 24}, 150, 4.5, 0.3001), kLimits, 24, "합격", "합격", "합격", "불합격", "불합", "불합격"},
      // empty designation: strength cannot fail, slump judged against 0 ± 25
      {"empty designation", "", sample({10, 10, 10}, 150), kLimits, 10, "합격", "불합격", "합격", "합격", "불합", "불합격"},
      {"low 7-day strengths", k24, sample({24, 24, 24}, 150, 4.5, 0.2, {1, 1, 1}), kLimits, 24, "합격", "합격", "합격", "합격", "합격", "합격"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const concrete::Verdict v = concrete::judge(concrete::readDesignation(c.type), c.limits, c.sample, Certificate::Second);
    // Compares within a few units in the last place, so a mean such as 70 / 3 need not match bit
    // for bit.
    EXPECT_DOUBLE_EQ(v.p, c.p);
    EXPECT_EQ(v.pan1, QString::fromUtf8(c.pan1));
    EXPECT_EQ(v.pan2, QString::fromUtf8(c.pan2));
    EXPECT_EQ(v.pan4, QString::fromUtf8(c.pan4));
    EXPECT_EQ(v.pan5, QString::fromUtf8(c.pan5));
    EXPECT_EQ(v.tp, QString::fromUtf8(c.tp));
    EXPECT_EQ(v.ppa, QString::fromUtf8(c.ppa));
    EXPECT_EQ(v.pan3, QString());
    // The first certificate differs only in its 7-day word.
    const concrete::Verdict first = concrete::judge(concrete::readDesignation(c.type), c.limits, c.sample, Certificate::First);
    EXPECT_EQ(first.pan3, QStringLiteral("  "));
    EXPECT_EQ(first.ppa, v.ppa);
    EXPECT_EQ(first.tp, v.tp);
  }
}

TEST(CertificateJudgement, SevenDayMeanOverTheStrengthsEntered) {
  // (19 + 20) / 2 = 19.5; counting the empty middle specimen would give 13.
  EXPECT_DOUBLE_EQ(concrete::meanOfEntered({19.0, 0, 20.0}), 19.5);
  EXPECT_DOUBLE_EQ(concrete::meanOfEntered({0, 0, 0}), 0);
}

TEST(CertificateDesignation, ReadByBytes) {
  struct D {
    QString type;
    const char* agg;
    double strength, slump;
  };
  // "13.5" fills all four strength bytes, while shorter numbers are padded. In the last row the
  // trailing blanks must go before the final three characters are taken, or the slump would be
  // read from "0  ".
  for (const D& d : QList<D>{{k24, "25", 24, 150},
                             {shell::mixTypeText("25", 13.5, 80), "25", 13.5, 80},
                             {shell::mixTypeText("40", 4.5, 80), "40", 4.5, 80},
                             {"", "", 0, 0},
                             {"25-  24-150  ", "25", 24, 150}}) {
    SCOPED_TRACE(d.type.toStdString());
    const concrete::Designation r = concrete::readDesignation(d.type);
    EXPECT_EQ(r.agg.trimmed(), QString::fromUtf8(d.agg));
    EXPECT_DOUBLE_EQ(r.strength, d.strength);
    EXPECT_DOUBLE_EQ(r.slump, d.slump);
  }
}

TEST(CertificateDates, IssueDateByTheFirstSpecimenOfEachAge) {
  const QDate april1(2026, 4, 1);
  // Both ages are present here, and the 28-day one wins: April 1 + 28 days is April 29.
  EXPECT_EQ(concrete::issueDate(april1, 30.0, 20.0), QDate(2026, 4, 29));
  EXPECT_EQ(concrete::issueDate(april1, 0, 20.0), QDate(2026, 4, 8));
  EXPECT_EQ(concrete::issueDate(april1, 0, 0), april1);
  // An invalid shipping date stays invalid even though a 28-day strength is there.
  EXPECT_EQ(concrete::issueDate(QDate(), 30.0, 0), QDate());
}

// The sampling date is fixed here, and the date parts test below depends on it.
concrete::SheetInput sheet(std::array<double, 6> loads, double d, std::array<QString, 6> air = {}) {
  concrete::SheetInput in;
  in.loads = loads;
  in.diameter = d;
  in.air = air;
  in.sampled = QDate(2005, 4, 18);
  return in;
}

TEST(ResultSheet, StrengthsAndMeansOverTheLoadsEntered) {
  // A 10 cm cylinder has an area of 7853.98 mm², so 235000 N gives 29.92, rounded to 29.9. The
  // first three loads feed ave1 and h8, the last three ave2 and h9.
  const concrete::Sheet s = concrete::computeSheet(sheet({235000, 0, 230000, 0, 0, 0}, 10));
  EXPECT_DOUBLE_EQ(s.kf[0], 29.9);
  EXPECT_DOUBLE_EQ(s.kf[1], 0.0);
  EXPECT_DOUBLE_EQ(s.kf[2], 29.3);
  EXPECT_DOUBLE_EQ(s.ave1, 30);  // 59.2 over two loads
  EXPECT_EQ(s.h8, " 232500");   // six digits and a decimal do not fit in 7
  EXPECT_DOUBLE_EQ(s.ave2, 0);
  EXPECT_EQ(s.h9, "    0.0");
  EXPECT_EQ(s.labels[0], "  29.9");
  EXPECT_EQ(s.labels[1], "   0.0");

  EXPECT_DOUBLE_EQ(concrete::computeSheet(sheet({530000, 0, 0, 0, 0, 0}, 15)).kf[0], 30.0);

  // With no diameter the strengths are 0 rather than a division by zero, so both averages are 0
  // although loads were entered.
  const concrete::Sheet none = concrete::computeSheet(sheet({235000, 230000, 0, 240000, 0, 0}, 0));
  for (double kf : none.kf) EXPECT_DOUBLE_EQ(kf, 0);
  EXPECT_DOUBLE_EQ(none.ave1, 0);
  EXPECT_DOUBLE_EQ(none.ave2, 0);

  const concrete::Sheet second = concrete::computeSheet(sheet({0, 0, 0, 0, 240000, 0}, 10));
  EXPECT_DOUBLE_EQ(second.kf[4], 30.6);
  EXPECT_DOUBLE_EQ(second.ave2, 31);
  EXPECT_EQ(second.h9, " 240000");
}

TEST(ResultSheet, AirMeansOverTheContentsEntered) {
  // The first three texts give (4.5 + 4.7) / 2 = 4.6. In the second three only " 10.3" counts,
  // since "abc" and "-" hold no number.
  const concrete::Sheet s = concrete::computeSheet(sheet({}, 10, {"4.5", "4.7", "", " 10.3", "abc", "-"}));
  EXPECT_EQ(s.k8, "4.6");
  EXPECT_EQ(s.k9, " 10");  // too wide for its decimal
  EXPECT_EQ(concrete::computeSheet(sheet({}, 10, {"", "", "", "", "", ""})).k8, "0.0");
}

TEST(ResultSheet, DatePartsOfTheSamplingDate) {
  // April 18 + 7 days stays in April, while + 28 days crosses into May 16. The parts are padded to
  // widths 5, 2 and 2, hence the leading blanks.
  const concrete::Sheet s = concrete::computeSheet(sheet({}, 10));
  EXPECT_EQ(s.cal[0], " 2005");
  EXPECT_EQ(s.cal[1], " 4");
  EXPECT_EQ(s.cal[2], "18");
  EXPECT_EQ(s.cbl[0], " 2005");
  EXPECT_EQ(s.cbl[1], " 4");
  EXPECT_EQ(s.cbl[2], "25");
  EXPECT_EQ(s.ccl[1], " 5");
  EXPECT_EQ(s.ccl[2], "16");
}

}  // namespace
