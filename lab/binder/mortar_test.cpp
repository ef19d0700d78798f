/*
 * Checks the sheet's arithmetic on plain lists of loads, its dates across calendar boundaries, and
 * the texts that arrive in a registry. The last test goes through the document overload instead,
 * with mapFields supplying the record.
 */
#include "lab/binder/mortar.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace binder {
namespace {

// The ages have one, three and one loaded cubes; the lone cube is last in its group at 3 days and
// first at 28.
TEST(MortarSheet, StrengthsAndMeansOverTheLoadedCubes) {
  const MortarSheet s = mortarSheet({0, 0, 75000, 62500, 50000, 50000, 61240, 0, 0}, QDate(2005, 4, 18));
  EXPECT_DOUBLE_EQ(s.strengths[0], 0);
  EXPECT_DOUBLE_EQ(s.strengths[2], 30);
  EXPECT_EQ(s.captions.mid(0, 3), (QStringList{" 0.0", " 0.0", "30.0"}));
  EXPECT_DOUBLE_EQ(s.means[0], 30);         // one loaded cube, not three
  EXPECT_DOUBLE_EQ(s.meanLoads[0], 25000);  // the load always over 3
  EXPECT_EQ(s.stored.mid(3, 3), (QList<double>{25, 20, 20}));
  // 62500, 50000 and 50000 give 25 + 20 + 20 = 65 over three cubes.
  EXPECT_DOUBLE_EQ(s.means[1], 65.0 / 3);
  EXPECT_DOUBLE_EQ(s.strengths[6], 24.496);
  EXPECT_EQ(s.captions[6], "24.5");
  EXPECT_DOUBLE_EQ(s.means[2], 24.496);
}

TEST(MortarSheet, AnAgeWithoutALoadHasTheMeanZero) {
  const MortarSheet s = mortarSheet({0, 0, 0, -2500, 0, 0, 0, 0, 0}, QDate());
  EXPECT_EQ(s.means[0], 0);
  EXPECT_EQ(s.captions.mid(0, 3), (QStringList{" 0.0", " 0.0", " 0.0"}));
  // A negative load is not counted, but its strength enters no mean of its own.
  EXPECT_EQ(s.means[1], 0);
  // The sign is kept: -2500 / 2500 = -1. Only the count asks for a load above 0.
  EXPECT_DOUBLE_EQ(s.strengths[3], -1);
  // Loads 5000, -2500, 0: the count is 1, the sum takes all three.
  EXPECT_DOUBLE_EQ(mortarSheet({5000, -2500, 0, 0, 0, 0, 0, 0, 0}, QDate()).means[0], 1);
}

TEST(MortarSheet, TestDatesAcrossMonthYearAndLeapDay) {
  struct Case {
    QDate cast;
    QDate day3, day7, day28;
  } cases[] = {
      {{2005, 4, 18}, {2005, 4, 21}, {2005, 4, 25}, {2005, 5, 16}},
      {{2004, 12, 30}, {2005, 1, 2}, {2005, 1, 6}, {2005, 1, 27}},
      {{2008, 2, 27}, {2008, 3, 1}, {2008, 3, 5}, {2008, 3, 26}},
  };
  for (const Case& c : cases) {
    // Zero loads will do, because the dates depend on the casting date alone.
    const MortarSheet s = mortarSheet(QList<double>(9, 0), c.cast);
    const QDate want[] = {c.cast, c.day3, c.day7, c.day28};
    for (int i = 0; i < 4; ++i) {
      const DateParts p = dateParts(want[i]);
      EXPECT_EQ(s.dates[i].year, p.year);
      EXPECT_EQ(s.dates[i].month, p.month) << c.cast.toString().toStdString() << " " << i;
      EXPECT_EQ(s.dates[i].day, p.day) << c.cast.toString().toStdString() << " " << i;
    }
  }
  const MortarSheet s = mortarSheet(QList<double>(9, 0), QDate(2005, 4, 18));
  vars::Registry g;
  // Declaring from mortarPublics ties that list to the names publish sets.
  for (const QString& p : mortarPublics()) g.declare(p, 0);
  publish(g, s);
  EXPECT_EQ(g.text("cal1"), " 2005");
  EXPECT_EQ(g.text("cbl2"), " 4");
  EXPECT_EQ(g.text("cbl3"), "21");
  EXPECT_EQ(g.text("cdl2"), " 5");
  EXPECT_EQ(g.text("cdl3"), "16");
  const MortarSheet y = mortarSheet(QList<double>(9, 0), QDate(2004, 12, 30));
  // 30 December plus 3 days is 2 January, so year, month and day all change, each padded to its
  // width.
  EXPECT_EQ(y.dates[1].year, " 2005");
  EXPECT_EQ(y.dates[1].month, " 1");
  EXPECT_EQ(y.dates[1].day, " 2");
}

TEST(MortarSheet, ReadFromTheDocument) {
  const MortarSheet s =
      mortarSheet(mapFields({{"h1", 62500.0}, {"h2", 50000.0}, {"h3", 50000.0}, {"tdate", QDate(2005, 4, 18)}}));
  // h4 to h9 are not in the map, so they read as null and count as 0; h1 to h3 give 65 / 3.
  EXPECT_DOUBLE_EQ(s.means[0], 65.0 / 3);
  // Index 2 is the 7-day test: 18 + 7 = 25.
  EXPECT_EQ(s.dates[2].day, "25");
}

}  // namespace
}  // namespace binder
