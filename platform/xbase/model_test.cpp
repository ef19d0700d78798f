#include "platform/xbase/model.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/xbase/session.h"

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

// An edited cell goes to the grid's cell entry, on its row, with what the
// grid showed there; a cell left as shown, or a letter for a number, never
// reaches it. What the entry says (in the file or not) is the edit's outcome.
TEST(XbModel, AnEditedCellIsHandedToTheCellEntryWithWhatTheGridShowed) {
  struct Case {
    const char* what;
    int row, column;
    QVariant typed;
    bool entryAnswers;
    bool reached;
    Value typedSeen, shownSeen;
  };
  const QString ga = fitValue(C("GONAME", 10), QString::fromUtf8("가")).toString();
  const Case cases[] = {
      {"a text over another row's", 1, 1, QString::fromUtf8("새이름"), true, true, QString::fromUtf8("새이름"), ga},
      {"a number as typed", 2, 2, QStringLiteral(" 4.5 "), true, true, 4.5, 3.0},
      {"an entry that kept the other's value", 2, 2, QStringLiteral("7"), false, true, 7.0, 3.0},
      {"left as shown", 1, 1, QString::fromUtf8("가"), true, false, {}, {}},
      {"a number as shown, in other places", 0, 2, QStringLiteral("1.50"), true, false, {}, {}},
      {"a letter for a number", 0, 2, QStringLiteral("abc"), true, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = gorae();
    WorkArea a(t);
    a.setBuffering(Buffering::Table);
    a.goTop();
    TableModel m(&a);
    bool reached = false;
    int recnoSeen = 0;
    Value typedSeen, shownSeen;
    m.setCellEntry([&](const QModelIndex& at, const Value& typed, const Value& shown) {
      reached = true;
      recnoSeen = a.recno();
      EXPECT_EQ(at, m.index(c.row, c.column));
      typedSeen = typed;
      shownSeen = shown;
      return c.entryAnswers;
    });
    const bool taken = m.setData(m.index(c.row, c.column), c.typed);
    EXPECT_EQ(reached, c.reached);
    if (c.reached) {
      EXPECT_EQ(taken, c.entryAnswers);
      EXPECT_EQ(recnoSeen, m.recnoAt(c.row));
      EXPECT_EQ(compareValues(typedSeen, c.typedSeen), 0) << typedSeen.toString().toStdString();
      EXPECT_EQ(compareValues(shownSeen, c.shownSeen), 0) << shownSeen.toString().toStdString();
    }
    // The model itself keeps no person's value in the row.
    EXPECT_FALSE(a.modified());
  }
}

// The record list reloads after every move; the rows are read again only
// when they may have changed, and every change that moves, adds or hides a
// row shows.
TEST(XbModel, ReloadShowsEveryChangeOfTheRowsAndRedrawsOtherwise) {
  auto t = gorae();
  Session s;
  WorkArea& a = s.use(t, "gorae", 1);
  WorkArea& other = s.use(t, "gorae2", 2, true);
  a.addTag({"CODE", "code"});
  a.setOrder("CODE");
  TableModel m(&a, {"code", "goname"});
  int resets = 0, redraws = 0;
  QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(&m, &QAbstractItemModel::dataChanged, [&] { ++redraws; });
  auto codes = [&] {
    QStringList l;
    for (int r = 0; r < m.rowCount(); ++r) l << m.data(m.index(r, 0)).toString();
    return l;
  };
  double over = 2;
  struct Step {
    const char* what;
    std::function<void()> change;
    QStringList codes;
    bool reread;
  };
  const QList<Step> steps{
      {"nothing", [] {}, {"0001", "0003", "0004"}, false},
      {"a value outside the key", [&] { a.go(1), a.replace("goname", "바뀜"); }, {"0001", "0003", "0004"}, false},
      {"the key", [&] { a.go(1), a.replace("code", "0009"); }, {"0001", "0004", "0009"}, true},
      {"a deletion", [&] { a.go(4), a.deleteRecord(); }, {"0001", "0009"}, true},
      {"a recall", [&] { a.go(4), a.recall(); }, {"0001", "0004", "0009"}, true},
      {"another area's append", [&] { other.appendRow(Row{{"0000", "새", 0.0, QDate()}, false}); },
       {"0000", "0001", "0004", "0009"}, true},
      {"another area's deletion", [&] { other.go(5), other.deleteRecord(); }, {"0001", "0004", "0009"}, true},
      {"a row appended to the store elsewhere", [&] { t->append(Row{{"0002", "", 0.0, QDate()}, false}); },
       {"0001", "0002", "0004", "0009"}, true},
      {"the order", [&] { a.clearOrder(); }, {"0009", "0001", "0004", "0002"}, true},
      {"a filter", [&] { a.setFilter([&](const WorkArea& w) { return w.get("rate").toDouble() < over; }); },
       {"0009", "0002"}, true},
      // A filter may read what no write of the table changes.
      {"what the filter reads", [&] { over = 5; }, {"0009", "0001", "0004", "0002"}, true},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    const int r0 = resets, d0 = redraws;
    st.change();
    m.reload();
    EXPECT_EQ(codes(), st.codes);
    EXPECT_EQ(resets - r0, st.reread ? 1 : 0);
    if (!st.reread) {
      EXPECT_EQ(redraws - d0, 1);
    }
    for (int row = 0; row < m.rowCount(); ++row) EXPECT_EQ(m.rowOfRecno(m.recnoAt(row)), row);
  }
  EXPECT_EQ(m.data(m.index(0, 1)).toString(), QString::fromUtf8("바뀜"));

  // A row appended under buffering is found by its pending number.
  a.clearFilter();
  a.setBuffering(Buffering::Table);
  a.appendRow(Row{{"0005", "", 0.0, QDate()}, false});
  m.reload();
  ASSERT_EQ(m.rowCount(), 5);
  EXPECT_EQ(m.recnoAt(m.currentRow()), -1);
  EXPECT_EQ(m.rowOfRecno(3), -1);  // deleted
}

}  // namespace
}  // namespace xb

namespace xb {
namespace {

// A grid holds a row appended under buffering by its pending number; the row
// is written when the pointer leaves it (row buffering) or at a commit
// (table buffering), and the grid reads, finds and reaches it all the same.
TEST(XbModel, AnAppendedRowStaysReachableAfterItIsWritten) {
  for (Buffering b : {Buffering::Row, Buffering::Table}) {
    SCOPED_TRACE(int(b));
    auto t = gorae();
    WorkArea a(t);
    a.setBuffering(b);
    a.goBottom();
    a.appendCarry();
    a.replace("goname", QString::fromUtf8("마"));
    const int pending = a.recno();
    ASSERT_LT(pending, 0);
    TableModel m(&a, {"code", "goname"});
    ASSERT_EQ(m.rowCount(), 4);
    const int row = m.rowOfRecno(pending);
    ASSERT_EQ(row, 3);

    m.setCurrentRow(0);  // row buffering writes the new row here
    if (b == Buffering::Table) { EXPECT_TRUE(a.tableUpdate().ok); }
    ASSERT_EQ(t->recordCount(), 5);
    EXPECT_EQ(a.currentNumber(pending), 5);
    EXPECT_EQ(m.data(m.index(row, 1)).toString(), QString::fromUtf8("마"));
    EXPECT_EQ(m.headerData(row, Qt::Vertical).toInt(), 5);
    m.setCurrentRow(row);
    EXPECT_EQ(a.recno(), 5);
    EXPECT_EQ(m.currentRow(), row);
    EXPECT_TRUE(m.setData(m.index(row, 0), QString("0005")));
    a.go(pending);  // a caller that kept the number
    EXPECT_EQ(a.recno(), 5);
    EXPECT_EQ(a.get("code").toString(), "0005");
    m.setCurrentRow(1);
    if (b == Buffering::Table) { EXPECT_TRUE(a.tableUpdate().ok); }
    EXPECT_EQ(t->read(5).values[0].toString(), "0005");
    EXPECT_EQ(t->recordCount(), 5);
    // A number never given stays out of range.
    EXPECT_THROW(a.go(-99), Error);
  }
}

}  // namespace
}  // namespace xb
