// The field mix report's batching-panel page, its invoice entry and the
// automatic overlap split, over the embedded quality and shipping databases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "frame/boxes.h"
#include "frame/fits_testing.h"
#include "frame/recordlist.h"
#include "plant/fieldmix/hjbhap_form.h"
#include "plant/fieldmix/test_fixture.h"
#include "plant/workstation_testing.h"
#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "shell/invoice.h"

namespace fieldmix {
namespace {

const QDate kDay(2026, 3, 15);

struct PanelPlant : FieldMixPlant {
  using FieldMixPlant::FieldMixPlant;
  void batch(const QDate& date, int bp, const char* time, const char* sno, const char* cno, double m3,
             const char* type = "25-24-150") {
    sql::Connection* c = shell::connection(int(g.number("nhnd3")));
    ASSERT_NE(c, nullptr);
    c->exec("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, [time], sno, cno, [type], m3) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {g.text("v_법인코드"), g.text("v_공장코드"), date, 1, bp, QString::fromLatin1(time), QString::fromLatin1(sno),
             QString::fromLatin1(cno), QString::fromLatin1(type), m3});
  }
  QStringList line(QTableWidget* list, int row) {
    QStringList out;
    for (int c = 1; c < list->columnCount(); ++c) out << list->item(row, c)->text();
    return out;
  }
  QStringList numbers() {
    auto t = xb::Container::open(kdbf()).openTable("HJBHAP");
    QStringList out;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r)) out << t->read(r).values[t->fieldIndex("docuno")].toString().trimmed();
    return out;
  }
};

Values docOf(const char* no, Values more = {}) {
  Values v{{"docuno", no}, {"tdate", kDay}, {"msx", "1"}, {"sno", 7.0}, {"hon", 1.0}, {"bp", 1.0}};
  for (auto& [k, x] : more) v[k] = x;
  return v;
}

TEST(HjbhapPanel, OneLinePerMixOfTheDayAndUnit) {
  PanelPlant p({docOf("2026031501")});
  p.batch(kDay, 1, "08:10", "12", "105", 6, " 25-24-150 ");
  p.batch(kDay, 1, "09:45", "12", "98", 6);
  p.batch(kDay, 1, "11:30", "12", "101", 4);
  p.batch(kDay, 1, "10:00", "7", "7", 3);
  p.batch(kDay, 2, "13:00", "12", "201", 5);
  p.batch(kDay.addDays(1), 1, "07:00", "12", "1", 9);
  auto f = shell::testing::openShown<HjbhapForm>(p);
  QTableWidget* list = f->batchList();
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(p.line(list, 0), QStringList({"2026.03.15", "12", "25-24-150", "16.00", "11:30", "98"}));
  EXPECT_EQ(p.line(list, 1)[1], "7");
  EXPECT_TRUE(list->isColumnHidden(0));
  EXPECT_EQ(list->currentRow(), 0);
  // The work table is rewritten with the mark in front.
  auto work = xb::DbfTable::open(p.ws() + "/kdbf/tbp1_data.dbf", xb::OpenMode::ReadOnly);
  EXPECT_EQ(work->fields()[0].name.toLower(), "chk");
  EXPECT_EQ(work->recordCount(), 2);

  // "2호기", then a click on the page: plant unit 2 of the document's date.
  f->choosePlant(1);
  EXPECT_EQ(list->rowCount(), 2);  // choosing a unit alone does not rebuild it
  auto* pages = qobject_cast<QTabWidget*>(f->findChild<QTabWidget*>("Pageframe2"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->tabText(0), "판넬계량데이타");
  emit pages->tabBar()->tabBarClicked(0);
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(p.line(list, 0)[4], "13:00");

  // A document without a test date lists nothing.
  f->table().replace("tdate", QDate());
  f->queryBatches();
  EXPECT_EQ(list->rowCount(), 0);
}

// The user picks a batch line by its date, code, volume and last truck: every
// shown column holds its heading and its widest value whole, the empty list
// its headings; both date boxes show a whole date.
TEST(HjbhapPanel, TheBatchListAndTheDatesShowTheirWholeTexts) {
  const QDate day(2099, 3, 8);
  Values doc = docOf("2099030801");
  doc["tdate"] = day;
  PanelPlant p({doc});
  p.batch(day, 1, "08:10", "12345", "98765", 9999.99, "25-24-150");
  p.batch(day, 1, "23:59", "7", "7", 3);
  auto f = shell::testing::openShown<HjbhapForm>(p);
  QTableWidget* list = f->batchList();
  ASSERT_EQ(list->rowCount(), 2);
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) {
      EXPECT_EQ(frame::testing::columnCut(list, c), "") << c;
    }
  for (const char* date : {"Dpk1", "Dpk2"}) {
    frame::DateBox* b = f->dateBox(QString::fromLatin1(date));
    ASSERT_NE(b, nullptr) << date;
    EXPECT_EQ(b->text(), "2099.03.08");
    EXPECT_EQ(frame::testing::boxCut(b, b->text()), "") << date;
  }
  // The two boxes show the one field: a date stored by either shows in both.
  // Typed as a person types a date, and Tab out of the box.
  auto typeDate = [&](const char* box, const char* keys) {
    frame::DateBox* b = f->dateBox(QString::fromLatin1(box));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
    b->selectAll();
    plant::testing::keys(QString::fromLatin1(keys) + QStringLiteral("\t"));
  };
  typeDate("Dpk2", "20991231");
  EXPECT_EQ(f->dateBox("Dpk1")->text(), "2099.12.31");
  typeDate("Dpk1", "20990308");
  EXPECT_EQ(f->dateBox("Dpk2")->text(), "2099.03.08");
  EXPECT_EQ(f->table().get("tdate").toDate(), day);
  f->table().replace("tdate", QDate());
  f->queryBatches();
  ASSERT_EQ(list->rowCount(), 0);
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) {
      EXPECT_EQ(frame::testing::columnCut(list, c), "") << "empty " << c;
    }
  EXPECT_TRUE(list->isColumnHidden(0));
  // Left to right, each caption before its own box, clear of the one before.
  const QWidget* order[] = {f->findChild<QWidget*>("표면수1"), f->findChild<QWidget*>("Dpk1_caption"),
                            f->dateBox("Dpk1"), f->findChild<QWidget*>("Dpk2_caption"), f->dateBox("Dpk2"),
                            f->recordList()};
  for (int i = 1; i < 6; ++i) {
    ASSERT_NE(order[i], nullptr) << i;
    EXPECT_LT(order[i - 1]->geometry().right(), order[i]->geometry().left()) << i;
  }
}

TEST(HjbhapPanel, NewDocumentTakesTheDatesNextSerial) {
  struct Case {
    const char* what;
    QList<Values> docs;
    bool deleteFirst;
    const char* expected;
  };
  const Case cases[] = {
      {"01 and 02 of the day", {docOf("2026031501"), docOf("2026031502")}, false, "2026031503"},
      {"none of the day", {docOf("2026031401", {{"tdate", kDay}})}, false, "2026031501"},
      {"01 deleted, 02 kept", {docOf("2026031501"), docOf("2026031502")}, true, "2026031503"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PanelPlant p(c.docs);
    if (c.deleteFirst) {
      auto t = xb::Container::open(p.kdbf()).openTable("HJBHAP");
      xb::Row r = t->read(1);
      r.deleted = true;
      t->write(1, r);
    }
    p.batch(kDay, 1, "08:10", "7", "105", 6, "25-24-150");
    auto f = shell::testing::openShown<HjbhapForm>(p);
    ASSERT_EQ(f->batchList()->rowCount(), 1);
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    f->newFromBatchLine();
    ASSERT_EQ(yes.seen().size(), 1);
    EXPECT_EQ(yes.seen()[0].text, "재료량을 입력 합니까?");
    EXPECT_EQ(yes.seen()[0].title, "종료 확인");
    const QStringList n = p.numbers();
    ASSERT_FALSE(n.isEmpty());
    EXPECT_EQ(n.last(), c.expected);
    const int rec = f->table().reccount();
    EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", rec, "type"), "25-24-150");
    EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", rec, "t_hh"), "00");
    EXPECT_DOUBLE_EQ(p.stored(rec, "sno"), 7);
    EXPECT_DOUBLE_EQ(p.stored(rec, "hon"), 1);
    EXPECT_DOUBLE_EQ(p.stored(rec, "hmult"), 1);  // recalculated once
  }
}

// A document made from a batch line starts at 00:00 and copies nothing of
// the document on screen but its series, also when the user was typing a
// mixing time into that document and clicked the button without leaving the
// box: the typed time stays with the document it was typed into.
TEST(HjbhapPanel, NewDocumentsMixingTimeIsNotTheShownDocuments) {
  struct Case {
    const char* what;
    const char* typed;  // typed into the hour box just before the click; null: nothing typed
    const char* shownHourAfter;
  };
  const Case cases[] = {
      {"shown document at 14:30", nullptr, "14"},
      {"hour 09 typed, box not left", "09", "09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PanelPlant p({docOf("2026031501", {{"t_hh", "14"}, {"t_mm", "30"}, {"ps1", 5.0}, {"pg1", 1.5}, {"g1s1", 3.0},
                                       {"hmult", 1.5}, {"hon", 2.0}, {"bp", 2.0}, {"slug", 2.0}})});
    p.batch(kDay, 2, "08:10", "7", "105", 6, "25-24-150");
    auto f = shell::testing::openShown<HjbhapForm>(p);
    ASSERT_EQ(f->batchList()->rowCount(), 1);
    auto* hour = f->findChild<frame::InputBox*>("Embossedfield5");
    auto* minute = f->findChild<frame::InputBox*>("Embossedfield6");
    auto* take = f->findChild<QPushButton*>("Command1");
    ASSERT_TRUE(hour && minute && take);
    EXPECT_EQ(hour->text().trimmed(), "14");
    if (c.typed) {
      f->activateWindow();
      hour->setFocus();
      QApplication::processEvents();
      hour->selectAll();
      QTest::keyClicks(hour, QString::fromLatin1(c.typed));
    }
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    QTest::mouseClick(take, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(p.numbers(), QStringList({"2026031501", "2026031502"}));
    EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "t_hh"), c.shownHourAfter);
    EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "t_mm"), "30");
    EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 2, "t_hh"), "00");
    EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 2, "t_mm"), "00");
    for (const char* field : {"ps1", "pg1", "g1s1", "bp", "slug"}) EXPECT_DOUBLE_EQ(p.stored(2, field), 0) << field;
    EXPECT_DOUBLE_EQ(p.stored(2, "hon"), 1);
    EXPECT_DOUBLE_EQ(p.stored(2, "hmult"), 1);
    // The screen shows the new document's time.
    EXPECT_EQ(f->table().recno(), 2);
    EXPECT_EQ(hour->text().trimmed(), "00");
    EXPECT_EQ(minute->text().trimmed(), "00");
  }
}

TEST(HjbhapPanel, RefusalsAddNothingAndAreTold) {
  PanelPlant p({docOf("2026031501")});
  p.batch(kDay, 1, "08:10", "7", "105", 6);
  auto f = shell::testing::openShown<HjbhapForm>(p);

  // No.
  {
    ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
    f->newFromBatchLine();
    EXPECT_EQ(no.seen().size(), 1);
  }
  EXPECT_EQ(p.numbers().size(), 1);

  // A refused lock.
  {
    auto other = xb::Container::open(p.kdbf()).openTable("HJBHAP");
    ASSERT_TRUE(other->lockTable(1));
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    f->newFromBatchLine();
    other->unlockTable();
    ASSERT_EQ(yes.seen().size(), 2);
    EXPECT_TRUE(yes.seen()[1].text.contains("새 서류번호를 만들지 못했습니다"));
  }
  EXPECT_EQ(p.numbers().size(), 1);

  // The hundredth document of the date.
  appendTo(p.kdbf(), "HJBHAP", docOf("2026031599"));
  f->table().refresh();
  {
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    f->newFromBatchLine();
    ASSERT_EQ(yes.seen().size(), 2);
    EXPECT_TRUE(yes.seen()[1].text.contains("99개"));
  }
  EXPECT_EQ(p.numbers().size(), 2);

  // An empty list.
  f->table().goTop();
  f->table().replace("tdate", kDay.addDays(3));
  f->queryBatches();
  {
    ui::ScriptedAnswers answers;
    f->newFromBatchLine();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, "입력할 판넬계량데이타가 없습니다.");
  }

  // The quality database gone: the list is empty and the user told, twice.
  shell::disconnectAll(*p.rt);
  {
    ui::ScriptedAnswers answers;
    f->queryBatches();
    f->newFromBatchLine();
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[0].text, "vexa품질 서버에 연결할 수 없습니다.");
    EXPECT_EQ(answers.seen()[1].text, "vexa품질 서버에 연결할 수 없습니다.");
  }
  EXPECT_EQ(f->batchList()->rowCount(), 0);
  EXPECT_EQ(p.numbers().size(), 2);
}

TEST(HjbhapPanel, InvoiceEntryFillsTheDocument) {
  PanelPlant p({docOf("2026031501")});
  sql::Connection side(sql::sqliteSettings("test-side", QDir(p.data()).filePath("shipping.sqlite3")), QString());
  ASSERT_TRUE(side.open().ok());
  side.exec("INSERT INTO songjang (법인코드, date, saho, hyun, msx, bcode, bhap) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {p.g.text("v_법인코드"), QDate(2026, 4, 1), "가나건설", "가나 제1현장", "1", "8", "25-24-180"});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  shell::setInvoicePicker([](xb::WorkArea&) {});
  struct Reset {
    ~Reset() { shell::setInvoicePicker(nullptr); }
  } reset;
  auto* combo = qobject_cast<QComboBox*>(f->member("Combo2"));
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0), "송장입력");
  ui::ScriptedAnswers answers;
  emit combo->activated(0);
  EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "nap"), "가나 제1현장");
  EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "type"), "25-24-180");
  EXPECT_DOUBLE_EQ(p.stored(1, "sno"), 8);
}

TEST(HjbhapPanel, AutomaticOverlapSplitIsRecalculated) {
  PanelPlant p({docOf("2026031501", {{"sno", 9.0}, {"ad", 0.0}, {"g2s1", 4.0}, {"s1g2", 6.0}})});
  p.addMix("1", 9, {{"G25", 600}, {"G40", 300}, {"SAND", 800}, {"WATER", 160}});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  auto* check = qobject_cast<QCheckBox*>(f->member("Check4"));
  EXPECT_EQ(check->toolTip(), "여기를 선택하면 특별양식으로만 인쇄 됩니다!!!");
  check->click();
  EXPECT_TRUE(check->isChecked());
  EXPECT_DOUBLE_EQ(p.stored(1, "g1s1"), 2.7);
  EXPECT_DOUBLE_EQ(p.stored(1, "g2s1"), 1.3);
  EXPECT_DOUBLE_EQ(p.stored(1, "s1g2"), 6);  // one sand: all of G2's passing share
  EXPECT_DOUBLE_EQ(p.stored(1, "utw"), 1860);  // recalculated on mix 9
  check->click();
  EXPECT_TRUE(check->isChecked());  // stays ticked
}

}  // namespace
}  // namespace fieldmix
