/*
 * Tests range deletion and the lot copy on tables planted for each run. The tables are filled
 * first, then the runtime starts and form_load brings the form up, and only then is the operation
 * called. The first and last tests reopen the table afterwards, so they pass only if the change
 * was committed and not merely held in the work area.
 */
#include "shell/documents.h"

#include <QDialog>
#include <gtest/gtest.h>

#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/test_plant.h"

using shell::testing::Plant;
using xb::FieldType;

TEST(DeleteRange, WholeNumbersEitherOrder) {
  struct Case {
    const char* from;
    const char* to;
    QStringList deleted;
  } cases[] = {
      {"2026122501", "2026122602", {"2026122501", "2026122601", "2026122602"}},
      {"2026122602", "2026122501", {"2026122501", "2026122601", "2026122602"}},  // reversed bounds
      {" 2026122601 ", "2026122601", {"2026122601"}},                          // blanks trimmed
      {"2", "3", {}},                      // partial numbers reach no document
      {"2027010101", "2027123199", {}},    // no match
      {"2026122602", "2026122701", {"2026122602", "2026122701"}},
  };
  const QStringList all{"2026122401", "2026122501", "2026122601", "2026122602", "2026122701"};
  for (const auto& c : cases) {
    // Deleting changes the data, so every case gets a plant of its own.
    Plant p;
    QList<QStringList> rows;
    for (const QString& d : all) rows << QStringList{d};
    rows << QStringList{"2026122601"};  // a second row of one document: deleted with it
    p.addForm("DONG", rows);
    ui::ScriptedAnswers quiet;
    p.start();
    QDialog form;
    form.setObjectName("DONG");
    shell::form_load(*p.rt, &form);
    // The case lists numbers, not rows. The first case names three numbers, one of which has two
    // rows, so four rows are expected.
    const int expectRows = int(c.deleted.size()) + (c.deleted.contains("2026122601") ? 1 : 0);
    // Counting runs before deleting and must give the same number, since both use the same range
    // test.
    EXPECT_EQ(shell::countDocuments(*p.rt, c.from, c.to), expectRows) << c.from << " " << c.to;
    const auto r = shell::deleteDocuments(*p.rt, c.from, c.to);
    EXPECT_EQ(r.rows, expectRows);
    EXPECT_TRUE(r.saved);
    // Committed: what another workstation now reads.
    auto disk = xb::Container::open(p.kdbf()).openTable("DONG");
    QStringList left;
    for (int n = 1; n <= disk->recordCount(); ++n)
      if (!disk->isDeleted(n)) left << disk->readField(n, 0).toString().trimmed();
    // Built in table order, the extra row last, because the comparison below is by order too.
    // removeAll takes out both rows of the doubled number; after the first case 2026122401 and
    // 2026122701 are left.
    QStringList want = all;
    want << "2026122601";
    for (const QString& d : c.deleted) want.removeAll(d);
    EXPECT_EQ(left, want) << c.from << " " << c.to;
  }
}

// One document is deleted from the form, and the chart rows with its number must go with it: two
// of the four, leaving two.
TEST(DeleteRange, ChartRowsGoWithTheirDocuments) {
  Plant p;
  p.addForm("XRSCHART", {{"2026122501"}, {"2026122601"}});
  {
    // The block ends before the runtime starts, so this container and table are let go by then.
    xb::Container c = xb::Container::open(p.kdbf());
    c.createTable("XRSROWS", {{"DOCUNO", FieldType::Character, 10}, {"X", FieldType::Numeric, 6, 1}});
    auto t = c.openTable("XRSROWS");
    // The last number has no document in the form; it lies outside the range and must stay.
    for (const char* d : {"2026122501", "2026122601", "2026122601", "2026122701"}) {
      xb::Row r = t->blankRow();
      r.values[0] = QString(d);
      t->append(r);
    }
  }
  ui::ScriptedAnswers quiet;
  p.start();
  QDialog form;
  form.setObjectName("XRSCHART");
  shell::form_load(*p.rt, &form);
  std::shared_ptr<xb::Store> rows(xb::Container::open(p.kdbf()).openTable("XRSROWS"));
  // deleteDocuments looks at chart rows only when area 7 is in use, so the test opens it by hand.
  p.rt->session().use(rows, "xrsrows", 7).setBuffering(xb::Buffering::Table);
  const auto r = shell::deleteDocuments(*p.rt, "2026122601", "2026122601");
  EXPECT_EQ(r.rows, 1);
  EXPECT_EQ(r.chartRows, 2);
  EXPECT_EQ(p.area(7).count(), 2);
  // The delete goes on to area 7 and must come back to area 1.
  EXPECT_EQ(p.rt->session().selected(), 1);
}

// Each field of the planted form stands for one rule of the copy: excluded names, equal types,
// unequal types, the two decimal types and a text too long for its field.
TEST(LotInput, SameNameAndTypeCopiedKeyAndNumberNever) {
  Plant p;
  {
    xb::Container c = xb::Container::open(p.kdbf());
    c.createTable("LOTFORM", {{"DOCUNO", FieldType::Character, 10}, {"RNO", FieldType::Numeric, 8},
                            {"TNO", FieldType::Character, 15}, {"NAP", FieldType::Character, 30},
                            {"NDATE", FieldType::Date, 8}, {"LOT", FieldType::Numeric, 6},
                            {"SL", FieldType::Float, 5, 1}, {"CMAN", FieldType::Character, 8}});
    auto t = c.openTable("LOTFORM");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122601");
    r.values[1] = 77.0;
    t->append(r);
    auto lots = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF")).openTable("L_CONTROL");
    xb::Row l = lots->blankRow();
    // Values are placed by field name, because the lot table's column order is not set by this
    // test.
    auto set = [&](const char* f, const xb::Value& v) { l.values[lots->fieldIndex(f)] = v; };
    set("RNO", 5.0);
    set("DOCUNO", QString("2025010101"));
    set("TNO", QString("L-2026-12"));
    set("NAP", QString::fromUtf8("한빛골재"));
    set("NDATE", QDate(2026, 12, 20));
    set("LOT", QString("500"));  // text in the lot table, a number in the document: left alone
    set("SL", 150.0);            // N into F: both decimal numbers
    set("CMAN", QString::fromUtf8("홍길동이순신"));  // cut to the document's width
    lots->append(l);
  }
  ui::ScriptedAnswers quiet;
  p.start();
  QDialog form;
  form.setObjectName("LOTFORM");
  shell::form_load(*p.rt, &form);
  p.rt->session().select(6);
  // Both areas must stand on a row: lotValues returns nothing if either is at its end.
  p.area(6).goBottom();
  p.rt->session().select(1);
  p.area(1).goTop();
  shell::lot_input(*p.rt);
  auto disk = xb::Container::open(p.kdbf()).openTable("LOTFORM");
  const xb::Row got = disk->readFresh(1);
  EXPECT_EQ(got.values[0].toString(), "2026122601");  // the document keeps its number
  EXPECT_EQ(got.values[1].toDouble(), 77.0);          // and its key
  EXPECT_EQ(got.values[2].toString().trimmed(), "L-2026-12");
  EXPECT_EQ(got.values[3].toString().trimmed(), QString::fromUtf8("한빛골재"));
  EXPECT_EQ(got.values[4].toDate(), QDate(2026, 12, 20));
  // The number keeps the blank row's zero, because a text field does not match a numeric one.
  EXPECT_EQ(got.values[5].toDouble(), 0.0);
  EXPECT_EQ(got.values[6].toDouble(), 150.0);
  // The field is 8 bytes wide and a Hangul syllable takes two, so four of the six syllables
  // remain.
  EXPECT_EQ(got.values[7].toString(), QString::fromUtf8("홍길동이"));
  // The form has one row, so the position set by lot_input is 1.
  EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), 1);
}
