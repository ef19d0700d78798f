#include "platform/xbase/model.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

Field C(const char* n, int w) { return Field{n, FieldType::Character, w, 0}; }
Field N(const char* n, int w, int d) { return Field{n, FieldType::Numeric, w, d}; }

std::shared_ptr<Cursor> gorae() {
  auto t = Cursor::create("GORAE", {C("CODE", 4), C("GONAME", 10), N("RATE", 6, 2), Field{"DAY", FieldType::Date, 8, 0}});
  const struct {
    const char* code;
    const char* name;
    double rate;
    bool deleted;
  } rows[] = {{"0003", "다", 1.5, false}, {"0001", "가", 2.25, false}, {"0002", "나", 0, true}, {"0004", "라", 3, false}};
  for (const auto& r : rows)
    t->load(Row{{fitValue(C("CODE", 4), r.code), fitValue(C("GONAME", 10), QString::fromUtf8(r.name)), r.rate,
                 QDate(2026, 1, 5)},
                r.deleted});
  return t;
}

TEST(XbModel, RowsFollowTheAreasOrderFilterAndPointer) {
  WorkArea a(gorae());
  a.addTag({"CODE", "code"});
  a.setOrder("CODE");
  TableModel m(&a, {"goname", "rate", "day"});
  ASSERT_EQ(m.rowCount(), 3);  // the deleted row is not shown
  ASSERT_EQ(m.columnCount(), 3);
  EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "GONAME");
  EXPECT_EQ(m.data(m.index(0, 0)).toString(), QString::fromUtf8("가"));  // display trims
  EXPECT_EQ(m.data(m.index(0, 0), Qt::EditRole).toString().size(), 9);   // 2 bytes + 8 blanks
  EXPECT_EQ(m.data(m.index(0, 1)).toString(), "2.25");
  EXPECT_EQ(m.data(m.index(0, 2)).toString(), "2026.01.05");
  EXPECT_EQ(m.recnoAt(0), 2);

  a.goTop();
  EXPECT_EQ(m.currentRow(), 0);
  m.setCurrentRow(2);
  EXPECT_EQ(a.recno(), 4);
  a.goBottom();
  a.skip();
  EXPECT_EQ(m.currentRow(), -1);

  a.setFilter([](const WorkArea& w) { return w.get("rate").toDouble() > 2; });
  m.reload();
  EXPECT_EQ(m.rowCount(), 2);
  EXPECT_THROW(TableModel(&a, {"nosuch"}), Error);
}

TEST(XbModel, EditsGoThroughTheAreasBuffer) {
  auto t = gorae();
  WorkArea a(t);
  a.setBuffering(Buffering::Table);
  TableModel m(&a);
  EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
  ASSERT_TRUE(m.setData(m.index(1, 1), QString::fromUtf8("새이름")));
  EXPECT_EQ(a.recno(), 2);
  EXPECT_EQ(m.data(m.index(1, 1)).toString(), QString::fromUtf8("새이름"));
  EXPECT_EQ(t->read(2).values[1].toString().trimmed(), QString::fromUtf8("가"));  // still buffered
  EXPECT_TRUE(a.tableUpdate().ok);
  EXPECT_EQ(t->read(2).values[1].toString().trimmed(), QString::fromUtf8("새이름"));
  m.setCurrentRow(0);
  int row = m.appendCarry();  // carries the values of the row it was on
  EXPECT_EQ(row, 3);
  EXPECT_EQ(m.rowCount(), 4);
  EXPECT_EQ(a.recno(), -1);
  EXPECT_EQ(m.data(m.index(row, 0)).toString(), "0003");
  EXPECT_EQ(m.data(m.index(row, 1)).toString(), QString::fromUtf8("다"));
  m.setReadOnly(true);
  EXPECT_FALSE(m.setData(m.index(0, 1), "x"));
}

}  // namespace
}  // namespace xb
