/*
 * Takes chart rows along their path on tables built from the schema: inspection rows are pulled
 * into the buffered XBAR rows, prepared there, copied to the row copy, and padded from the copy
 * into print rows. The order matters: pull sets the document number, date and group, prepare then
 * computes the means and the `no` by which the write-back finds a row, and fillCopy reads what
 * both left. The fixture keeps rows of other documents beside the tested one, so a step that
 * reached too far would show in the counts.
 */
#include "plant/charts/chartrows.h"

#include <gtest/gtest.h>

#include "platform/xbase/cursor.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"

namespace charts {
namespace {

using Values = std::map<QString, QVariant>;

// Works on the record appendBlank leaves current. Fields not named stay blank and read as 0, which
// is how a missing reading such as S283 enters the calculation.
void add(xb::WorkArea& a, const Values& v) {
  a.appendBlank();
  for (const auto& [k, x] : v) a.replace(k, x);
}

// XBAR and an inspection table in a session, XBAR buffered as the screens keep it.
struct Rows : ::testing::Test {
  xb::Session s;
  xb::WorkArea* rows = nullptr;
  xb::WorkArea* rchk = nullptr;
  xb::WorkArea* copy = nullptr;
  xb::WorkArea* print = nullptr;
  void SetUp() override {
    rows = &s.use(xb::Cursor::create("XBAR", schema::table("XBAR").fields), "XBAR1", 7);
    rows->setBuffering(xb::Buffering::Table);
    rchk = &s.use(xb::Cursor::create("RCHK", schema::table("RCHK").fields), "RCHK", 20);
    // The copy and the print table have XBAR's own fields, because appendByName fills a field only
    // where both tables have its name.
    copy = &s.use(xb::Cursor::create("IM_XBAR", schema::table("XBAR").fields), "IM_XBAR", 10);
    print = &s.use(xb::Cursor::create("PXBAR", schema::table("XBAR").fields), "PXBAR", 8);
    // two months of inspections; the 28-day date is what X-Rs charts by
    add(*rchk, {{"TYPE", "25-21-120"}, {"CDATE", QDate(2026, 2, 1)}, {"DATE28", QDate(2026, 3, 1)},
                {"S281", 23.1}, {"S282", 24.0}, {"SL", 120.0}, {"AIR", 4.5}});
    // Its test date is the last day of March and the row above has the first, so a count with both
    // proves the period's bounds inclusive. The type is spaced differently from the item asked for
    // and must still match it.
    add(*rchk, {{"TYPE", "25-  21- 12"}, {"CDATE", QDate(2026, 3, 3)}, {"DATE28", QDate(2026, 3, 31)},
                {"S281", 25.2}, {"S282", 24.8}, {"SL", 120.0}});
    // Sampled in March but tested on April 1: the X-R pull takes this row and the X-Rs pull leaves
    // it.
    add(*rchk, {{"TYPE", "25-24-150"}, {"CDATE", QDate(2026, 3, 4)}, {"DATE28", QDate(2026, 4, 1)},
                {"S281", 27.0}, {"S282", 26.0}, {"S283", 28.0}});
    add(*rchk, {{"TYPE", "40-27-150"}, {"CDATE", QDate(2026, 3, 10)}, {"DATE28", QDate(2026, 3, 20)},
                {"S281", 30.0}});
    // another document's row, which nothing here may touch
    add(*rows, {{"DOCUNO", "2026010101"}, {"TDATE", QDate(2026, 1, 5)}, {"G", "25-  21-120"}, {"S281", 20.0}});
    add(*rows, {{"DOCUNO", ""}, {"G", "blank"}});
    // Written out before any pull, so the commit a test checks holds only that test's own changes.
    ASSERT_TRUE(rows->tableUpdate().ok);
  }
  // Reads through the work area, so buffered changes count as well. It moves the record pointer of
  // `rows`; callers must not rely on the current row afterwards.
  int docRowCount(const QString& docuno) {
    int n = 0;
    for (int i = 1; i <= rows->reccount(); ++i) {
      rows->go(i);
      if (!rows->deleted() && rows->get("DOCUNO").toString().trimmed() == docuno) ++n;
    }
    return n;
  }
};

TEST_F(Rows, XrsPullTakesTheGroupByTestDateAndReplacesTheRows) {
  ChartDoc doc{Family::Xrs, "2026040101", 4, 2, "25-21-12", QDate(2026, 3, 1), QDate(2026, 3, 31)};
  // Records 1 and 2 qualify; record 3 is tested a day too late, and record 4 lies in the period
  // but is of another type.
  PullResult r = pull(*rows, *rchk, doc);
  EXPECT_EQ(r.taken, 2);
  EXPECT_TRUE(r.commit.ok);
  r = pull(*rows, *rchk, doc);  // the same rows, not twice as many
  EXPECT_EQ(r.taken, 2);
  EXPECT_EQ(docRowCount("2026040101"), 2);
  ASSERT_TRUE(prepare(*rows, doc).ok);
  fillCopy(*copy, *rows, doc);
  ASSERT_EQ(copy->count(), 2);
  copy->go(1);
  EXPECT_EQ(copy->get("G").toString().trimmed(), "25-  21-120");
  EXPECT_EQ(copy->get("TDATE").toDate(), QDate(2026, 3, 1));
  EXPECT_DOUBLE_EQ(copy->get("XXAVE").toDouble(), 23.6);  // (23.1 + 24.0) / 2 = 23.55
  copy->go(2);
  EXPECT_EQ(copy->get("NO").toDouble(), 2);
  // the other documents' rows stay, the blank one too
  EXPECT_EQ(docRowCount("2026010101"), 1);
  EXPECT_EQ(docRowCount(""), 1);

  // an empty period keeps the rows
  ChartDoc empty = doc;
  // pull returns before its delete loop when nothing was taken, so the two rows counted below are
  // those of the second pull.
  empty.from = empty.to = QDate(2025, 1, 1);
  EXPECT_EQ(pull(*rows, *rchk, empty).taken, 0);
  EXPECT_EQ(docRowCount("2026040101"), 2);
}

TEST_F(Rows, XrPullTakesEveryInspectionBySamplingDate) {
  ChartDoc doc{Family::Xr, "2026040102", 4, 1, "발현율", QDate(2026, 3, 1), QDate(2026, 3, 31)};
  EXPECT_EQ(pull(*rows, *rchk, doc).taken, 3);
  ASSERT_TRUE(prepare(*rows, doc).ok);
  fillCopy(*copy, *rows, doc);
  copy->go(1);
  EXPECT_EQ(copy->get("G").toString().trimmed(), "25-  21- 12");
  // The development rate: 25.2 and 24.8 against the 21 of the type are 120 and about 118 percent,
  // with a mean of 119. The missing third reading is left out of it.
  EXPECT_DOUBLE_EQ(copy->get("XXAVE").toDouble(), 119.0);
  // XAVE divides by three even with a reading missing: (25.2 + 24.8 + 0) / 3 = 16.67, rounded to
  // 16.7.
  EXPECT_DOUBLE_EQ(copy->get("XAVE").toDouble(), 16.7);
}

// The three-sample report: each sample with something the chart charts is a
// row of its own; one whose strengths are not broken (a slump only) is no
// row, or it would be charted as 0.
TEST(ThreeSamplePull, ASampleWithoutWhatTheChartChartsMakesNoRow) {
  struct Case {
    const char* what;
    Family family;
    int kind, grouping;
    Values sampled;
    std::vector<double> means;  // xxave of each row taken
  } cases[] = {
      {"the second sample a slump only", Family::Xr, 4, 6,
       {{"S2811", 24.0}, {"S2812", 25.0}, {"S2813", 26.0}, {"SL2", 150.0}, {"S2831", 27.0}, {"S2832", 28.0},
        {"S2833", 29.0}},
       {25.0, 28.0}},
      {"the first sample not broken yet", Family::Xr, 4, 6,
       {{"S2821", 23.0}, {"S2822", 24.0}, {"S2823", 25.0}, {"AIR3", 4.0}},
       {24.0}},
      {"no strengths at all", Family::Xr, 4, 6, {{"SL2", 150.0}, {"AIR2", 4.5}}, {}},
      {"the development rate of the strengths only", Family::Xr, 4, 1,
       {{"S2811", 21.0}, {"S2812", 21.0}, {"S2813", 21.0}, {"SL2", 150.0}},
       {100.0}},
      // X-Rs charts the slump of the first value: a sample with a slump and no
      // strengths is a point of a slump chart, one with strengths only is not.
      {"an X-Rs slump chart", Family::Xrs, 1, 3,
       {{"S2811", 24.0}, {"S2812", 25.0}, {"S2813", 26.0}, {"SL2", 150.0}, {"S2831", 27.0}},
       {120.0, 150.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xb::Session s;
    xb::WorkArea& rows = s.use(xb::Cursor::create("XBAR", schema::table("XBAR").fields), "XBAR1", 7);
    rows.setBuffering(xb::Buffering::Table);
    xb::WorkArea& rchk2 = s.use(xb::Cursor::create("RCHK2", schema::table("RCHK2").fields), "RCHK2", 20);
    // A row the document already has. Its date differs from both dates of the inspection row, so
    // the date alone tells whether it was kept or replaced.
    add(rows, {{"DOCUNO", "2026040102"}, {"TDATE", QDate(2026, 3, 2)}, {"G", "25-21-120"}, {"S281", 20.0}});
    ASSERT_TRUE(rows.tableUpdate().ok);
    // SL without a suffix belongs to the first sample; the cases add SL2 for the second. That is
    // where the 120 of the slump chart comes from.
    Values row{{"TYPE", "25-21-120"}, {"CDATE", QDate(2026, 3, 10)}, {"DATE28", QDate(2026, 3, 20)}, {"SL", 120.0}};
    row.insert(c.sampled.begin(), c.sampled.end());
    add(rchk2, row);
    const ChartDoc doc{c.family, "2026040102", c.kind, c.grouping, "25", QDate(2026, 3, 1), QDate(2026, 3, 31)};
    const PullResult r = pull(rows, rchk2, doc);
    // `taken` counts samples, not source records: the one inspection row here gives from none to
    // three.
    EXPECT_EQ(r.taken, int(c.means.size()));
    ASSERT_TRUE(prepare(rows, doc).ok);
    xb::WorkArea& copy = s.use(xb::Cursor::create("IM_XBAR", schema::table("XBAR").fields), "IM_XBAR", 10);
    fillCopy(copy, rows, doc);
    if (c.means.empty()) {
      // nothing taken: the document keeps its rows
      ASSERT_EQ(copy.count(), 1);
      copy.go(1);
      EXPECT_EQ(copy.get("TDATE").toDate(), QDate(2026, 3, 2));
      continue;
    }
    ASSERT_EQ(copy.count(), int(c.means.size()));
    for (int i = 0; i < int(c.means.size()); ++i) {
      copy.go(i + 1);
      EXPECT_DOUBLE_EQ(copy.get("XXAVE").toDouble(), c.means[i]) << i;
      // pull keeps a sample only if prepareRow gives it a charted value above 0, and prepare runs
      // the same function, so a kept row cannot come out as 0 here.
      EXPECT_GT(copy.get("SS281").toDouble(), 0) << i;
    }
  }
}

TEST_F(Rows, WriteBackReachesTheNumberedStrengthRow) {
  ChartDoc doc{Family::Xrs, "2026040101", 4, 7, "", QDate(2026, 3, 1), QDate(2026, 3, 31)};
  pull(*rows, *rchk, doc);
  // Needed before the write-back, which looks its row up by the NO that prepare assigns.
  prepare(*rows, doc);
  xb::CommitResult c;
  // Without `shown` and `typed` all three readings are entered, each over the row's own present
  // value.
  EXPECT_TRUE(writeBack(*rows, doc, 2, 31.0, 32.0, 33.0, &c));
  EXPECT_TRUE(c.ok);
  EXPECT_FALSE(writeBack(*rows, doc, 9, 1, 2, 3));
  // The write-back changes the readings only; XXAVE follows when the row is prepared again: (31 +
  // 32 + 33) / 3 = 32.
  prepare(*rows, doc);
  fillCopy(*copy, *rows, doc);
  copy->go(2);
  EXPECT_DOUBLE_EQ(copy->get("S282").toDouble(), 32.0);
  EXPECT_DOUBLE_EQ(copy->get("XXAVE").toDouble(), 32.0);
  ChartDoc rate = doc;
  rate.grouping = 1;
  // Row 1 exists, so the refusal comes from the kind and grouping, checked before any row is
  // looked up.
  EXPECT_FALSE(writeBack(*rows, rate, 1, 1, 2, 3));  // development rates are no strengths
  ChartDoc slump = doc;
  slump.kind = 1;
  EXPECT_FALSE(writeBack(*rows, slump, 1, 1, 2, 3));
}

TEST_F(Rows, DeleteRangeByDocumentNumber) {
  ChartDoc doc{Family::Xrs, "2026040101", 4, 7, "", QDate(2026, 3, 1), QDate(2026, 3, 31)};
  pull(*rows, *rchk, doc);
  // The bounds are compared as numbers and are inclusive: the lower one is the document itself,
  // and the upper one need not exist. 2026010101 lies below both and stays.
  EXPECT_TRUE(deleteRange(*rows, "2026040101", "2026049999").ok);
  EXPECT_EQ(docRowCount("2026040101"), 0);
  EXPECT_EQ(docRowCount("2026010101"), 1);
}

TEST_F(Rows, PrintRowsPaddedTo31AndPrintedWithinThePeriod) {
  ChartDoc doc{Family::Xr, "2026040102", 4, 7, "", QDate(2026, 3, 1), QDate(2026, 3, 31)};
  pull(*rows, *rchk, doc);
  prepare(*rows, doc);
  fillCopy(*copy, *rows, doc);
  EXPECT_EQ(fillPrintRows(*print, *copy, doc.docuno), 3);
  // Three real rows are followed by fillers numbered 4 to 31. A count that is already a multiple
  // of 31 would get none.
  EXPECT_EQ(print->count(), 31);
  print->go(31);
  EXPECT_EQ(print->get("NO").toDouble(), 31);
  EXPECT_EQ(print->get("DOCUNO").toString(), "2026040102");
  // The real rows are dated March 3, 4 and 10. The fillers have no date, so none of the 28 is
  // counted.
  EXPECT_EQ(sheetRows(*print, QDate(2026, 3, 4), QDate(2026, 3, 31)).size(), 2u);
  EXPECT_EQ(sheetRows(*print, QDate(2026, 3, 4), QDate(2026, 3, 9)).size(), 1u);
  copy->zap();
  // The print rows are emptied before the copy is read, so the 31 from the first call are gone,
  // and with no real row no filler is added.
  EXPECT_EQ(fillPrintRows(*print, *copy, doc.docuno), 0);
  EXPECT_EQ(print->count(), 0);
}

}  // namespace
}  // namespace charts
