// yun_input on a table of its own: every field copied (the memo too), the
// chart forms' stamp on the row that sorts last, a blank row past the end.
#include <gtest/gtest.h>

#include <QDir>

#include "frame/buttonbar.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

using xb::Field;
using xb::FieldType;

// Creates a four-field table of its own, sets table buffering and commits two rows before a test
// begins, so records 1 and 2 already exist and the first row yun_input adds is record 3.
struct YunPlant : shell::testing::Plant {
  xb::WorkArea* wa = nullptr;
  YunPlant() {
    start();
    const QString path = QDir(ws()).filePath("yun.dbf");
    xb::DbfTable::create(path, {Field{"DOCUNO", FieldType::Character, 10, 0}, Field{"VAL", FieldType::Numeric, 8, 2},
                                Field{"TDATE", FieldType::Date, 8, 0}, Field{"NOTE", FieldType::Memo, 4, 0}});
    wa = &rt->session().use(path, "yun", 30);
    wa->setBuffering(xb::Buffering::Table);
    const QList<std::tuple<const char*, double, QDate, const char*>> rows{
        {"2026010101", 1.5, QDate(2026, 1, 1), "첫 메모"}, {"2026010102", 2.25, QDate(2026, 1, 2), "둘째 메모"}};
    for (const auto& [d, v, t, n] : rows) {
      wa->appendBlank();
      wa->replace("DOCUNO", QString::fromLatin1(d));
      wa->replace("VAL", v);
      wa->replace("TDATE", t);
      wa->replace("NOTE", QString::fromUtf8(n));
    }
    (void)wa->tableUpdate(false);
    // The first and last tests keep this form name and expect an unstamped row; the chart test
    // overrides it.
    g.set("finame", QStringLiteral("STREP"));
  }
  // Opens the file anew, so a check sees what was written to it and not what the work area holds.
  QList<QVariant> stored(int recno) { return xb::DbfTable::open(wa->store().name())->read(recno).values; }
};

TEST(YunInput, EveryFieldIsCopiedAndTheCopyIsCurrent) {
  YunPlant p;
  p.wa->go(1);
  ASSERT_TRUE(frame::yun_input(*p.rt));
  EXPECT_EQ(p.wa->reccount(), 3);
  EXPECT_EQ(p.wa->recno(), 3);
  EXPECT_EQ(p.g.number("현레코드위치"), 3);
  EXPECT_EQ(p.stored(3), p.stored(1));
  // Two memos lost alike would still compare equal above, so the text itself is checked too.
  EXPECT_EQ(p.stored(3).value(3).toString(), QStringLiteral("첫 메모"));
  // Repeated calls copy the row current at each call.
  ASSERT_TRUE(frame::yun_input(*p.rt));
  // Record 3 was current at this call and is itself a copy of record 1, so record 4 must equal
  // record 1 as well.
  EXPECT_EQ(p.stored(4), p.stored(1));
}

TEST(YunInput, TheChartStampGoesOnTheRowThatSortsLast) {
  YunPlant p;
  p.g.set("finame", QStringLiteral("XRSCHART1"));
  p.g.set("ddocuno", QStringLiteral("2026090901"));
  p.g.declare("gd1", QDate(2026, 9, 9));
  // By value, descending: the first row (1.5) sorts last, not the copy of the second.
  p.wa->indexOn("VAL", "byval", true);
  // The copy of row 2 also holds 2.25, so record 1 with 1.5 stays last in descending order and
  // takes the stamp.
  p.wa->go(2);
  ASSERT_TRUE(frame::yun_input(*p.rt));
  EXPECT_EQ(p.stored(1).value(0).toString().trimmed(), QStringLiteral("2026090901"));
  EXPECT_EQ(p.stored(1).value(2).toDate(), QDate(2026, 9, 9));
  EXPECT_EQ(p.stored(3).value(0).toString().trimmed(), QStringLiteral("2026010102"));
  // The global follows the stamped record, not the new record 3.
  EXPECT_EQ(p.g.number("현레코드위치"), 1);
}

TEST(YunInput, PastTheLastRowTheNewRowIsBlank) {
  YunPlant p;
  p.wa->goBottom();
  p.wa->skip(1);
  // At the end of the table there is no current row to copy from.
  ASSERT_TRUE(p.wa->eof());
  ASSERT_TRUE(frame::yun_input(*p.rt));
  EXPECT_EQ(p.wa->reccount(), 3);
  EXPECT_EQ(p.stored(3).value(0).toString().trimmed(), QString());
  EXPECT_EQ(p.stored(3).value(1).toDouble(), 0);
  EXPECT_EQ(p.g.number("현레코드위치"), 3);
}

}  // namespace
