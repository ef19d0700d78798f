/*
 * Checks the month lists and the partner lookups against cursors built in memory: rows are
 * appended through a small helper, the function under test runs over them, and the result is read
 * back by record number, counted from 1. The list tests take their fields from the schema's test
 * container, the partner test declares its own two.
 */
#include "plant/moisture/month.h"

#include <gtest/gtest.h>

#include "platform/xbase/cursor.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace moisture {
namespace {

// An unknown name throws, so a test stops at its setup and not later on a column that is not
// there.
std::shared_ptr<xb::Cursor> tableLike(const QString& name) {
  for (const schema::TableDef* t : schema::tablesOf(QString::fromLatin1(schema::kTestContainer)))
    if (t->name == name) return xb::Cursor::create(name, t->fields);
  throw std::runtime_error("no table");
}

// Fields not named keep the value blankRow gives them. A deleted row takes two steps: it is
// appended first, then written back over its own record number with the flag set.
void add(xb::Cursor& c, const QList<QPair<QString, QVariant>>& values, bool deleted = false) {
  xb::Row r = c.blankRow();
  for (const auto& [f, v] : values) r.values[c.fieldIndex(f)] = v;
  const int at = c.append(r);
  if (deleted) {
    r.deleted = true;
    c.write(at, r);
  }
}

TEST(MonthLists, FieldMixRowsOfTheLogsMonthByDate) {
  auto h = tableLike("HJBHAP");
  add(*h, {{"JDATE", QDate(2026, 3, 20)}, {"NAP", "한빛건설"}, {"T_HH", "09"}, {"T_MM", "30"}, {"PS1", 4.5}});
  add(*h, {{"JDATE", QDate(2026, 4, 2)}, {"NAP", "다음달"}});
  add(*h, {{"JDATE", QDate(2026, 3, 5)}, {"NAP", "첫째"}, {"T_HH", " 8"}, {"T_MM", "05"}, {"PG2", 1.2}});
  add(*h, {{"JDATE", QDate(2025, 3, 5)}, {"NAP", "작년"}});
  add(*h, {{"JDATE", QDate(2026, 3, 5)}, {"NAP", "둘째"}});
  add(*h, {{"JDATE", QDate(2026, 3, 7)}, {"NAP", "지운것"}}, true);
  // Three of the six rows remain: one fails on the month, one on the year, and one is marked
  // deleted.
  auto m = fieldMixMonth(*h, QDate(2026, 3, 16));
  ASSERT_EQ(m->recordCount(), 3);
  QStringList names, times;
  for (int r = 1; r <= 3; ++r) {
    names << m->read(r).values[m->fieldIndex("NAP")].toString().trimmed();
    times << m->read(r).values[m->fieldIndex("TIME")].toString().trimmed();
  }
  // The two rows of the 5th come before that of the 20th and keep the order they were appended in.
  EXPECT_EQ(names, (QStringList{"첫째", "둘째", "한빛건설"}));
  // " 8" and "05" join to " 805", trimmed here to "805"; a row without hour and minute gives an
  // empty time.
  EXPECT_EQ(times, (QStringList{"805", "", "0930"}));
  EXPECT_DOUBLE_EQ(m->read(1).values[m->fieldIndex("PG2")].toDouble(), 1.2);
  QStringList cols;
  for (const xb::Field& f : m->fields()) cols << f.name;
  EXPECT_EQ(cols, (QStringList{"JDATE", "NAP", "HJANG", "SNO", "TYPE", "TIME", "PS1", "PS2", "PS3", "PG1", "PG2",
                               "PG3", "PG4"}));
  // A log without a date lists nothing.
  EXPECT_EQ(fieldMixMonth(*h, QDate())->recordCount(), 0);
}

TEST(MonthLists, DynamicLoadRowsOfTheLogsMonth) {
  auto d = tableLike("DONG");
  add(*d, {{"TDATE", QDate(2026, 3, 31)}, {"TI", "14:20"}, {"PS1", 3.3}});
  add(*d, {{"TDATE", QDate(2026, 2, 28)}, {"TI", "08:00"}});
  add(*d, {{"TDATE", QDate(2026, 3, 1)}, {"TI", "07:10"}, {"PS3", 2.1}});
  // The log's day plays no part: a log of the 1st still lists the 31st.
  auto m = dynamicLoadMonth(*d, QDate(2026, 3, 1));
  ASSERT_EQ(m->recordCount(), 2);
  EXPECT_EQ(m->read(1).values[m->fieldIndex("TI")].toString(), "07:10");
  EXPECT_EQ(m->read(2).values[m->fieldIndex("TI")].toString(), "14:20");
  EXPECT_EQ(m->fields().size(), 10);
}

TEST(Partners, WholeTrimmedNamesAndTheNextCode) {
  auto g = xb::Cursor::create("GORAE", {{"CODE", xb::FieldType::Character, 4, 0}, {"GONAME", xb::FieldType::Character, 30, 0}});
  add(*g, {{"CODE", "0007"}, {"GONAME", "한빛건설(주)"}});
  add(*g, {{"CODE", "0012"}, {"GONAME", " 한빛건설 "}});
  add(*g, {{"CODE", "0003"}, {"GONAME", "대한"}});
  xb::Session s;
  xb::WorkArea& a = s.use(g, "gorae", 2);
  EXPECT_EQ(partnerOf(a, "한빛건설"), 2);  // not the longer name that begins with it
  EXPECT_EQ(partnerOf(a, "  대한"), 3);
  EXPECT_EQ(partnerOf(a, "한빛"), 0);
  EXPECT_EQ(partnerOf(a, "   "), 0);
  // The highest code stands in the second record, not the last, so 0012 leads to 0013.
  EXPECT_EQ(nextPartnerCode(a), "0013");
  auto none = xb::Cursor::create("GORAE", g->fields());
  EXPECT_EQ(nextPartnerCode(s.use(none, "empty", 3)), "0001");
}

}  // namespace
}  // namespace moisture
