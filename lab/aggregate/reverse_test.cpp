#include "lab/aggregate/reverse.h"

#include <gtest/gtest.h>

#include "platform/xbase/cursor.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace aggregate {
namespace {

Limits everySieve(int n) {
  Limits l;
  for (int k = 0; k < n; ++k) l.upper[k] = 100;
  return l;
}

TEST(ReverseGrading, WorkedFineDocumentGivesTheMassesBack) {
  const Reverse r = reverseGrading(Form::NEWGR5, 480, {100.0, 95.3, 82.1, 61.0, 37.4, 16.2, 4.4}, everySieve(7));
  ASSERT_TRUE(r.ok) << r.message.toStdString();
  EXPECT_EQ(r.masses, (QList<double>{0, 23, 63, 101, 113, 102, 57}));
  EXPECT_EQ(r.pan, 21);
  // Redrawn from the stored masses, the percentages are those of the masses.
  QList<double> masses = r.masses;
  masses << r.pan;
  QList<CurveRow> table;
  for (double s : installedSizes(Form::NEWGR5)) table.append({s, 0, 0, 0});
  const Grading g = grade(Form::NEWGR5, masses, everySieve(7), table, fineWords());
  QList<double> shown;
  for (const auto& s : g.sieves) shown << s.passing;
  EXPECT_EQ(shown, (QList<double>{100.0, 95.2, 82.1, 61.0, 37.5, 16.3, 4.4}));
}

TEST(ReverseGrading, EachFormRoundsItsOwnWay) {
  struct Case {
    Form form;
    double sample;
    double typed;
    double mass;
  } cases[] = {
      // 500 g x 13.3 % is 66.5 g exactly: a half, away from zero.
      {Form::NEWGR5, 500, 86.7, 67},
      {Form::NEWGR25, 500, 86.7, 66.5},
      {Form::NEWGR5, 481, 95.3, 23},
      {Form::NEWGR25, 481, 95.3, 22.6},
      {Form::NEWGR25, 250, 99.7, 0.8},
  };
  for (const Case& c : cases) {
    const int n = sieveCount(c.form);
    QList<double> typed(n, c.typed);
    const Reverse r = reverseGrading(c.form, c.sample, typed, everySieve(n));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.masses[0], c.mass) << c.sample << " " << c.typed;
    // Equal percentages below add nothing, even after a half; the pan takes the rest.
    for (int k = 1; k < n; ++k) EXPECT_EQ(r.masses[k], 0);
    EXPECT_DOUBLE_EQ(r.pan, c.sample - c.mass);
  }
}

TEST(ReverseGrading, CoarseSampleOfTenKilogramsGivesWholeTens) {
  // Limits at 40, 25, 13, 5 and 2.5 mm: only those sieves take a mass.
  Limits kind;
  for (auto [k, u, l] : {std::tuple{2, 100, 100}, {3, 100, 95}, {5, 60, 25}, {7, 10, 0}, {8, 5, 0}}) {
    kind.upper[k - 1] = u;
    kind.lower[k - 1] = l;
  }
  const Reverse r =
      reverseGrading(Form::NEWGR25, 10000, {100.0, 100.0, 96.2, 73.1, 34.6, 16.2, 2.3, 0.8, 0.3}, kind);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.masses, (QList<double>{0, 0, 380, 0, 6160, 0, 3230, 150, 0}));
  EXPECT_EQ(r.pan, 80);
}

TEST(ReverseGrading, LimitCleanUpIsForThisRunOnly) {
  Limits kind = everySieve(7);
  kind.upper[1] = 90;
  kind.upper[2] = 95;
  kind.lower[1] = 80;
  kind.lower[2] = 85;
  const Limits used = cleanedLimits(kind, 7);
  EXPECT_EQ(used.upper[1], 0);
  EXPECT_EQ(used.lower[1], 0);
  EXPECT_EQ(used.upper[0], 100);  // 100, 90: falling, kept
  EXPECT_EQ(kind.upper[1], 90);
  // Both limits of the second sieve dropped: it takes no mass, the next sieve takes it all.
  const Reverse r = reverseGrading(Form::NEWGR5, 1000, {100.0, 90.0, 80.0, 80.0, 80.0, 80.0, 80.0}, kind);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.masses[1], 0);
  EXPECT_EQ(r.masses[2], 200);
  // Falling limits lose nothing.
  Limits falling;
  const double upper[] = {100, 100, 95, 80, 60, 30, 10}, lower[] = {100, 95, 80, 50, 25, 10, 2};
  for (int k = 0; k < 7; ++k) {
    falling.upper[k] = upper[k];
    falling.lower[k] = lower[k];
  }
  const Limits same = cleanedLimits(falling, 7);
  EXPECT_EQ(same.upper, falling.upper);
  EXPECT_EQ(same.lower, falling.lower);
}

TEST(ReverseGrading, BadPercentagesAreRefused) {
  struct Case {
    const char* what;
    QList<double> typed;
  } cases[] = {
      {"above 100", {100.0, 100.1, 80.0, 60.0, 40.0, 20.0, 5.0}},
      {"below 0", {100.0, 95.0, 80.0, 60.0, 40.0, 20.0, -0.1}},
      {"rising after a finer sieve", {100.0, 90.0, 95.0, 60.0, 40.0, 20.0, 5.0}},
  };
  for (const Case& c : cases) {
    const Reverse r = reverseGrading(Form::NEWGR5, 500, c.typed, everySieve(7));
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.message.isEmpty()) << c.what;
    EXPECT_TRUE(r.masses.isEmpty()) << c.what;
  }
  // A sieve without limits is not read, whatever its box holds.
  Limits kind = everySieve(7);
  kind.upper[1] = 0;
  const Reverse r = reverseGrading(Form::NEWGR5, 500, {100.0, 180.0, 80.0, 60.0, 40.0, 20.0, 5.0}, kind);
  EXPECT_TRUE(r.ok) << r.message.toStdString();
  EXPECT_EQ(r.masses[1], 0);
  // No sieve counts: the pan takes the whole sample.
  const Reverse none = reverseGrading(Form::NEWGR5, 500, {50, 50, 50, 50, 50, 50, 50}, Limits{});
  EXPECT_TRUE(none.ok);
  EXPECT_EQ(none.masses, QList<double>(7, 0.0));
  EXPECT_EQ(none.pan, 500);
}

// Area 1 with two documents of one kind, and the kind list.
struct Areas {
  std::shared_ptr<xb::Cursor> docs = xb::Cursor::create("NEWGR5", schema::table("NEWGR5").fields);
  std::shared_ptr<xb::Cursor> kinds = xb::Cursor::create("JONG", schema::table("JONG").fields);
  xb::WorkArea doc{docs, "NEWGR5"};
  xb::WorkArea jong{kinds, "JONG"};

  Areas() {
    jong.appendBlank();
    jong.replace("CODE", "0002");
    jong.replace("NAME", "잔골재");
    jong.appendBlank();
    jong.replace("CODE", "0001");
    jong.replace("NAME", "바다모래");
    for (int k = 1; k <= 7; ++k) jong.replace(QStringLiteral("SA%1").arg(k), 100);
    // Falling from the third sieve on; the second sieve's 90 under the third's 95.
    for (auto [k, u] : {std::pair{2, 90}, {3, 95}, {4, 90}, {5, 80}, {6, 70}, {7, 60}})
      jong.replace(QStringLiteral("SA%1").arg(k), u);
    for (const char* no : {"2026122601", "2026122602"}) {
      doc.appendBlank();
      doc.replace("DOCUNO", no);
      doc.replace("J_CODE", "0001");
      for (int k = 1; k <= 8; ++k) doc.replace(QStringLiteral("JR%1").arg(k), 11.0 * k);
    }
  }
  QList<double> masses(int recno) {
    doc.go(recno);
    QList<double> m;
    for (int k = 1; k <= 8; ++k) m << doc.get(QStringLiteral("JR%1").arg(k)).toDouble();
    return m;
  }
};

TEST(ReverseGradingOnTheDocument, WritesTheNamedDocumentAndLeavesTheKindAlone) {
  Areas a;
  a.doc.go(2);
  const Reverse r = ga_newgr5(a.doc, a.jong, QStringLiteral("2026122601"), 480,
                              {100.0, 95.3, 82.1, 61.0, 37.4, 16.2, 4.4});
  ASSERT_TRUE(r.ok) << r.message.toStdString();
  // Slot 2's upper limit is dropped for the run, its lower limit is 0: it takes nothing.
  EXPECT_EQ(r.masses[1], 0);
  EXPECT_EQ(a.masses(1), (QList<double>{0, 0, 86, 101, 113, 102, 57, 21}));
  EXPECT_EQ(a.masses(2), (QList<double>{11, 22, 33, 44, 55, 66, 77, 88}));
  // The shared kind keeps its limits.
  EXPECT_EQ(a.jong.get("CODE").toString(), QStringLiteral("0001"));
  EXPECT_EQ(a.jong.get("SA2").toDouble(), 90);
  EXPECT_EQ(a.jong.get("SA3").toDouble(), 95);
}

TEST(ReverseGradingOnTheDocument, RefusalWritesNothing) {
  Areas a;
  const QList<double> before = a.masses(1);
  Reverse r = ga_newgr5(a.doc, a.jong, QStringLiteral("2026122601"), 480, {100.0, 95.3, 82.1, 161.0, 37.4, 16.2, 4.4});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(a.masses(1), before);
  a.doc.go(2);
  r = ga_newgr25(a.doc, a.jong, QStringLiteral("2099010101"), 480, QList<double>(9, 50.0));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(a.doc.recno(), 2);
  EXPECT_TRUE(r.message.contains(QStringLiteral("2099010101")));
}

}  // namespace
}  // namespace aggregate
