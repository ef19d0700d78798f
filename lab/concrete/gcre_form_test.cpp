// The shipping database's specimen register against the embedded shipping
// database: the period, the test dates of a row change, the numbering of
// "입력", edits of one row among rows of one number, the copies from the
// inspection and the certificates, and the lot sizes from the day's
// invoices and schedule.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUuid>

#include "frame/boxes.h"
#include "frame/docsearch.h"
#include "frame/numbering.h"
#include "frame/recordlist.h"
#include "lab/concrete/gcre_form.h"
#include "lab/concrete/test_fixture.h"
#include "platform/paths/paths.h"
#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/documents.h"

namespace {

using concrete::GcreForm;
using concrete::testing::ConcretePlant;
using concrete::testing::openShown;
using concrete::testing::Values;

const QDate kDay(2005, 4, 18);

struct RegisterPlant : ConcretePlant {
  RegisterPlant() : side(sql::sqliteSettings("test-side", QDir(data()).filePath("shipping.sqlite3")), QString()) {
    frame::setToday(kDay);
    EXPECT_TRUE(side.open().ok());
  }
  ~RegisterPlant() { frame::setToday({}); }
  void registerRow(const QString& docuno, const QString& made, const QString& saho = "대한건설", const QString& sno = "12",
                   const QString& corp = "01") {
    side.exec("INSERT INTO 공시체대장 (법인코드, 공장코드, docuno, cdate, saho, sno, remk, rowkey) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {corp, "01", docuno, made, saho, sno, docuno, QUuid::createUuid().toString(QUuid::WithoutBraces)});
  }
  QVariant server(const QString& sqlText, const QVariantList& params = {}) {
    auto r = side.query(sqlText, params);
    // The result cursor pads its texts to the column's width.
    if (!r->recordCount()) return QVariant();
    const QVariant v = r->read(1).values.value(0);
    return v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v;
  }
  int count(const QString& where = "1 = 1", const QVariantList& params = {}) {
    return server("SELECT COUNT(*) FROM 공시체대장 WHERE " + where, params).toInt();
  }
  sql::Connection side;
};

std::unique_ptr<GcreForm> openRegister(RegisterPlant& p) {
  auto f = openShown<GcreForm>(p);
  QApplication::processEvents();
  return f;
}

QString docuno(const xb::WorkArea& wa) { return wa.get("docuno").toString().trimmed(); }

// Makes the row with the number current through the list, as a click does.
void choose(GcreForm& f, const QString& number) {
  xb::WorkArea& wa = f.table();
  for (int r : wa.visibleRecnos())
    if (wa.valueAt(r, wa.fieldPos("docuno") - 1).toString().trimmed() == number) {
      wa.go(r);
      break;
    }
  f.recordList()->rowStep();
}

TEST(ShippingSpecimenRegister, ThePeriodListsItsRowsAndARowChangeSetsTheTestDates) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.registerRow("2005041802", "2005-04-18 14:00:00");
  p.registerRow("2005041701", "2005-04-17 10:00:00");
  p.registerRow("2005041803", "2005-04-18 11:00:00", "남의법인", "12", "02");
  auto f = openRegister(p);
  xb::WorkArea& wa = f->table();
  EXPECT_EQ(p.rt->g().get("start_date").toDate(), kDay);
  EXPECT_EQ(wa.count(), 2);  // today's rows of the corporation
  choose(*f, "2005041801");
  EXPECT_EQ(docuno(wa), "2005041801");
  EXPECT_EQ(wa.get("cdat7").toDate(), QDate(2005, 4, 25));
  EXPECT_EQ(wa.get("cdate28").toDate(), QDate(2005, 5, 16));
  EXPECT_EQ(p.server("SELECT cdate28 FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toDate(), QDate(2005, 5, 16));

  // A typed 7-day date is stored, and replaced when the row is current again.
  f->dateBox("day7")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f->dateBox("day7")->setValue(QDate(2005, 4, 30));
  f->member("서류날짜")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(p.server("SELECT cdat7 FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toDate(), QDate(2005, 4, 30));
  choose(*f, "2005041802");
  choose(*f, "2005041801");
  EXPECT_EQ(p.server("SELECT cdat7 FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toDate(), QDate(2005, 4, 25));

  // The search box finds by the customer, saho.
  EXPECT_EQ(f->search()->find("대한").size(), 2);
  EXPECT_TRUE(f->search()->find("남의").isEmpty());

  // A wider period lists the day before too.
  f->dateBox("시작일자")->setValue(QDate(2005, 4, 17));
  f->화면계산표시();
  EXPECT_EQ(wa.count(), 3);
  EXPECT_EQ(docuno(wa), "2005041801");
}

// The screen opens on the last row of the day: remembered, highlighted in
// the list, named in the search box and given its test dates. The page lists
// show their columns only, without record numbers.
TEST(ShippingSpecimenRegister, OpensOnTheLastRowOfTheDay) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.registerRow("2005041802", "2005-04-18 14:00:00");
  p.registerRow("2005041701", "2005-04-17 10:00:00");
  p.registerRow("2005041803", "2005-04-18 11:00:00");
  auto f = openRegister(p);
  xb::WorkArea& wa = f->table();
  ASSERT_EQ(wa.count(), 3);
  const std::vector<int> listed = wa.visibleRecnos();
  const QString last = wa.valueAt(listed.back(), wa.fieldPos("docuno") - 1).toString().trimmed();
  ASSERT_NE(last, "2005041701");
  ASSERT_FALSE(wa.eof());
  EXPECT_EQ(wa.recno(), listed.back());
  EXPECT_EQ(docuno(wa), last);
  EXPECT_EQ(p.rt->g().text("ddocuno").trimmed(), last);
  EXPECT_EQ(int(p.rt->g().number("현레코드위치")), wa.recno());
  EXPECT_EQ(f->search()->box()->text().trimmed(), last);
  EXPECT_EQ(f->box("공시체번호")->text().trimmed(), last);
  const QModelIndex at = f->recordList()->currentIndex();
  ASSERT_TRUE(at.isValid());
  EXPECT_EQ(f->recordList()->listModel()->recnoAt(at.row()), wa.recno());
  EXPECT_EQ(p.server("SELECT cdat7 FROM 공시체대장 WHERE docuno = ?", {last}).toDate(), QDate(2005, 4, 25));
  const QList<int> columns{6, 4, 6};
  for (int page = 0; page < 3; ++page) {
    QTableView* list = f->pageList(page);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->verticalHeader()->isVisible()) << page;
    EXPECT_EQ(list->model()->columnCount(), columns[page]) << page;
  }
}

// The server's numbers reach the boxes with the places of their columns
// (numeric(6,1) strengths: 22 shows as 22.0, 0 as 0.0; numeric(5,1) slump 150.0).
TEST(ShippingSpecimenRegister, TheBoxesShowTheStoredDecimals) {
  const struct {
    double cair, str71, str281, yum, slump;
    const char *air, *s7, *s28, *chloride, *sl;
  } rows[] = {{4.5, 19.6, 27.3, 0.025, 150, "4.5", "19.6", "27.3", "0.025", "150.0"},
              {4.0, 22, 0, 0.02, 150, "4.0", "22.0", "0.0", "0.020", "150.0"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.s7);
    RegisterPlant p;
    p.registerRow("2005041801", "2005-04-18 09:30:00");
    p.side.exec("UPDATE 공시체대장 SET cair = ?, str71 = ?, str281 = ?, yum = ?, slump = ? WHERE docuno = ?",
                {r.cair, r.str71, r.str281, r.yum, r.slump, "2005041801"});
    auto f = openRegister(p);
    choose(*f, "2005041801");
    const struct {
      const char* box;
      const char* shown;
    } cases[] = {{"공기량", r.air}, {"Text1", r.s7}, {"Text2", r.s28}, {"염화물", r.chloride}, {"슬럼프", r.sl}};
    for (const auto& c : cases) EXPECT_EQ(f->box(QString::fromUtf8(c.box))->text(), QString::fromLatin1(c.shown)) << c.box;
  }
}

TEST(ShippingSpecimenRegister, AMakingDateMovedOutOfThePeriodLeavesNoRowCurrent) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  auto f = openRegister(p);
  xb::WorkArea& wa = f->table();
  ASSERT_FALSE(wa.eof());
  f->dateBox("채취일")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f->dateBox("채취일")->setValue(QDate(2005, 4, 10));
  f->member("서류날짜")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(wa.eof());
  EXPECT_EQ(wa.count(), 0);
  EXPECT_EQ(p.server("SELECT substr(cdate, 1, 10) FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toString(),
            "2005-04-10");
}

TEST(ShippingSpecimenRegister, NewRowsContinueTodaysSerialOfTheWholeRegister) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.registerRow("2005041802", "2005-04-18 10:30:00");
  p.registerRow("2005041501", "2005-04-15 10:30:00");
  auto f = openRegister(p);
  // A period without today.
  f->dateBox("시작일자")->setValue(QDate(2005, 4, 15));
  f->dateBox("종료일자")->setValue(QDate(2005, 4, 15));
  f->화면계산표시();
  choose(*f, "2005041501");
  EXPECT_EQ(f->addRow(), "2005041803");
  EXPECT_EQ(p.count("docuno = ?", {"2005041803"}), 1);
  EXPECT_EQ(p.server("SELECT 법인코드 FROM 공시체대장 WHERE docuno = ?", {"2005041803"}).toString(), "01");
  EXPECT_EQ(p.server("SELECT saho FROM 공시체대장 WHERE docuno = ?", {"2005041803"}).toString(), "대한건설");
}

// A row this workstation has just added is its own: a making date typed into
// it on an empty register is stored without a word, and the row stays listed.
TEST(ShippingSpecimenRegister, ADateTypedIntoANewRowIsStoredWithoutAConflict) {
  RegisterPlant p;
  auto f = openRegister(p);
  ui::ScriptedAnswers answers;
  QWidget* bar = f->findChild<QWidget*>(QStringLiteral("작업버튼1"));
  ASSERT_NE(bar, nullptr);
  QPushButton* enter = nullptr;
  for (QPushButton* b : bar->findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("입력")) enter = b;
  ASSERT_NE(enter, nullptr);
  QTest::mouseClick(enter, Qt::LeftButton);
  QApplication::processEvents();
  const QString number = docuno(f->table());
  ASSERT_EQ(number, "2005041801");
  frame::DateBox* made = f->dateBox(QStringLiteral("채취일"));
  ASSERT_NE(made, nullptr);
  QTest::mouseClick(made, Qt::LeftButton, {}, QPoint(8, made->height() / 2));
  for (const char* k : {"2", "0", "0", "5", ".", "0", "4", ".", "1", "8"}) QTest::keyClicks(made, k);
  QTest::keyClick(made, Qt::Key_Tab);
  QApplication::processEvents();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(p.server("SELECT substr(cdate, 1, 10) FROM 공시체대장 WHERE docuno = ?", {number}).toString(), "2005-04-18");
  EXPECT_EQ(docuno(f->table()), number);
  EXPECT_EQ(f->table().count(), 1);
}

// The period compares the making date as a date: rows written by another
// program at midnight and late on the last day are listed, the next day's not.
TEST(ShippingSpecimenRegister, ThePeriodTakesItsDaysWholeWhateverTheTimeIsWrittenAs) {
  RegisterPlant p;
  struct Row {
    const char* number;
    const char* made;
    bool listed;
  } rows[] = {{"2005041701", "2005-04-17 23:59:59", false},
              {"2005041801", "2005-04-18 00:00:00", true},
              {"2005041802", "2005-04-18", true},
              {"2005041803", "2005-04-18 23:59:59", true},
              {"2005041901", "2005-04-19 00:00:00", false}};
  for (const Row& r : rows) p.registerRow(r.number, r.made);
  auto f = openRegister(p);
  f->화면계산표시();
  QStringList listed, want;
  xb::WorkArea& wa = f->table();
  for (int r : wa.visibleRecnos()) listed << wa.valueAt(r, wa.fieldPos("docuno") - 1).toString().trimmed();
  for (const Row& r : rows)
    if (r.listed) want << r.number;
  listed.sort();
  EXPECT_EQ(listed, want);
}

TEST(ShippingSpecimenRegister, AnEditReachesItsOwnRowOnly) {
  RegisterPlant p;
  for (int i = 0; i < 3; ++i) p.registerRow("2005041801", QStringLiteral("2005-04-18 0%1:00:00").arg(i + 7));
  auto f = openRegister(p);
  xb::WorkArea& wa = f->table();
  ASSERT_EQ(wa.count(), 3);
  const std::vector<int> rows = wa.visibleRecnos();
  wa.go(rows[1]);
  wa.replace("str71", 21.5);
  f->화면계산표시();
  EXPECT_EQ(p.count("str71 = 21.5"), 1);
  EXPECT_EQ(p.count("str71 IS NULL"), 2);
  EXPECT_EQ(docuno(wa), "2005041801");
}

// A cell of a row the form does not stand on: that row is made current
// first, and its step reads the period from the server again, with a field
// list of its own; what is typed still goes into the cell's field.
TEST(ShippingSpecimenRegister, ACellOfAnotherRowIsStoredThoughItsStepReadsThePeriodAgain) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.registerRow("2005041802", "2005-04-18 14:00:00");
  auto f = openRegister(p);
  xb::WorkArea& wa = f->table();
  choose(*f, "2005041801");
  frame::RecordListModel& list = *f->recordList()->listModel();
  int column = -1;
  for (int c = 0; c < list.listColumns().size(); ++c)
    if (list.listColumns()[c].field.compare("saho", Qt::CaseInsensitive) == 0) column = c;
  ASSERT_GE(column, 0);
  int row = -1;
  for (int r = 0; r < list.rowCount(); ++r)
    if (wa.valueAt(list.recnoAt(r), wa.fieldPos("docuno") - 1).toString().trimmed() == "2005041802") row = r;
  ASSERT_GE(row, 0);
  ui::ScriptedAnswers answers;
  EXPECT_TRUE(list.setData(list.index(row, column), QStringLiteral("라마건설"), Qt::EditRole));
  EXPECT_EQ(docuno(wa), "2005041802");
  f->화면계산표시();
  EXPECT_EQ(p.server("SELECT saho FROM 공시체대장 WHERE docuno = ?", {"2005041802"}).toString(), "라마건설");
  EXPECT_EQ(p.server("SELECT saho FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toString(), "대한건설");
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

TEST(ShippingSpecimenRegister, WithoutARowKeyAnEditOfASharedNumberIsRefusedAndTold) {
  RegisterPlant p;
  // A server whose register has no key of its own: rows found by 법인코드 + docuno.
  p.side.exec("ALTER TABLE 공시체대장 DROP COLUMN rowkey");
  for (int i = 0; i < 2; ++i)
    p.side.exec("INSERT INTO 공시체대장 (법인코드, docuno, cdate) VALUES (?, ?, ?)",
                {"01", "2005041801", QStringLiteral("2005-04-18 0%1:00:00").arg(i + 7)});
  ui::ScriptedAnswers answers([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;  // overwrite, if asked
  });
  // The opening stands on the last row and dates it, which the server cannot
  // place either: told already then.
  auto f = std::make_unique<GcreForm>(*p.rt);
  ASSERT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  xb::WorkArea& wa = f->table();
  ASSERT_EQ(wa.count(), 2);
  ASSERT_FALSE(answers.seen().isEmpty());
  EXPECT_TRUE(answers.seen().first().text.contains("저장하지 못했습니다")) << answers.seen().first().text.toStdString();
  EXPECT_EQ(p.count("cdat7 IS NULL"), 2);
  wa.replace("str71", 21.5);
  f->화면계산표시();
  EXPECT_EQ(p.count("str71 IS NULL"), 2);
  ASSERT_FALSE(answers.seen().isEmpty());
  EXPECT_TRUE(answers.seen().last().text.contains("저장하지 못했습니다")) << answers.seen().last().text.toStdString();
}

// Keys as a keyboard sends them: each to the widget that has the focus then.
void typeAsAPerson(const QString& keys) {
  for (QChar c : keys) {
    QWidget* at = QApplication::focusWidget();
    if (!at) at = QApplication::activeModalWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClicks(at, QString(c));
    QApplication::processEvents();
  }
}
void leaveAsAPerson() {
  if (QWidget* at = QApplication::focusWidget()) QTest::keyClick(at, Qt::Key_Tab);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
void clickInto(QWidget* box) {
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
  QApplication::processEvents();
}

// Rows the phone application writes carry no row key: they are edited and
// get their test dates like the program's own, on one workstation without a
// word, also where two of them share a number.
TEST(ShippingSpecimenRegister, OutsideRowsWithoutAKeyAreEditedLikeTheProgramsOwn) {
  RegisterPlant p;
  const char* insert = "INSERT INTO 공시체대장 (법인코드, 공장코드, docuno, cdate, saho, sinum) VALUES (?, ?, ?, ?, ?, ?)";
  p.side.exec(insert, {"01", "01", "2005041801", "2005-04-18 09:30:00", "대한건설", 3});
  p.side.exec(insert, {"01", "01", "2005041802", "2005-04-18 10:30:00", "한빛건설", 3});
  p.side.exec(insert, {"01", "01", "2005041802", "2005-04-18 11:30:00", "한빛건설", 3});
  p.side.exec(insert, {"01", "01", "2005040101", "2005-04-01 11:30:00", "지난달", 3});
  ui::ScriptedAnswers answers;
  auto f = openRegister(p);
  ASSERT_EQ(f->table().count(), 3);
  choose(*f, "2005041801");
  clickInto(f->box("Text1"));
  f->box("Text1")->selectAll();
  typeAsAPerson("55.5");
  leaveAsAPerson();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(p.server("SELECT str71 FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toDouble(), 55.5);
  EXPECT_EQ(p.server("SELECT cdat7 FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toDate(), QDate(2005, 4, 25));
  EXPECT_EQ(p.server("SELECT cdate28 FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toDate(), QDate(2005, 5, 16));
  // Of two rows of one number, the first takes the edit alone.
  choose(*f, "2005041802");
  clickInto(f->box("Text2"));
  f->box("Text2")->selectAll();
  typeAsAPerson("30.1");
  leaveAsAPerson();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(p.count("str281 = 30.1"), 1);
  EXPECT_EQ(p.count("str281 = 30.1 AND cdate LIKE '2005-04-18 10:30%'"), 1);
  // Both rows of the number are dated: the last listed one at the opening.
  EXPECT_EQ(p.count("docuno = '2005041802' AND cdate28 = '2005-05-16' AND cdat7 = '2005-04-25'"), 2);
  // Listed rows have keys of their own; the row outside the period is as written.
  EXPECT_EQ(p.count("rowkey IS NULL"), 1);
  EXPECT_EQ(p.server("SELECT COUNT(DISTINCT rowkey) FROM 공시체대장").toInt(), 3);
  EXPECT_EQ(p.count("docuno = '2005040101' AND rowkey IS NULL AND cdat7 IS NULL"), 1);
}

// The register's strengths are numeric(6,1) on the server: a strength the
// column cannot hold is refused when the box is left, by Tab or by closing,
// and the server keeps what it had. Correcting the making date keeps its time.
TEST(ShippingSpecimenRegister, WhatTheServersColumnsCannotHoldIsRefusedAndTheMakingTimeIsKept) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 13:11:00");
  p.side.exec("UPDATE 공시체대장 SET str71 = 21.5, str281 = 30.2 WHERE docuno = ?", {"2005041801"});
  ui::ScriptedAnswers answers;
  auto f = openRegister(p);
  choose(*f, "2005041801");
  const struct {
    const char* box;
    const char* column;
    const char* typed;
    double stored;
    const char* told;  // empty: none
  } cases[] = {
      {"Text1", "str71", "1234567", 21.5, "입력한 값이 너무 큽니다"},
      {"Text2", "str281", "1234567.5", 30.2, "입력한 값이 너무 큽니다"},
      {"Text1", "str71", "12.34", 21.5, "난에는 99999.9 형식으로"},
      {"Text1", "str71", "99999.9", 99999.9, ""},
      {"Text2", "str281", "-99999.9", -99999.9, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
    const qsizetype before = answers.seen().size();
    clickInto(f->box(c.box));
    f->box(c.box)->selectAll();
    typeAsAPerson(QString::fromLatin1(c.typed));
    leaveAsAPerson();
    EXPECT_DOUBLE_EQ(p.server(QStringLiteral("SELECT %1 FROM 공시체대장 WHERE docuno = ?").arg(c.column), {"2005041801"})
                         .toDouble(),
                     c.stored);
    if (*c.told) {
      ASSERT_GT(answers.seen().size(), before);
      EXPECT_TRUE(answers.seen()[before].text.contains(QString::fromUtf8(c.told)))
          << answers.seen()[before].text.toStdString();
    } else {
      for (qsizetype i = before; i < answers.seen().size(); ++i) ADD_FAILURE() << answers.seen()[i].text.toStdString();
    }
  }
  // The date typed over the making date: the day changes, the time stays.
  frame::DateBox* made = f->dateBox(QStringLiteral("채취일"));
  clickInto(made);
  made->selectAll();
  typeAsAPerson("20050417");
  leaveAsAPerson();
  EXPECT_EQ(p.server("SELECT cdate FROM 공시체대장 WHERE docuno = ?", {"2005041801"}).toDateTime(),
            QDateTime(QDate(2005, 4, 17), QTime(13, 11)));
}

// Two outside rows alike in every column, without a key: each gets a key of
// its own, the one chosen takes the typed strength alone, the other its own
// afterwards, and no later commit of any row is refused for them.
TEST(ShippingSpecimenRegister, OutsideRowsAlikeInEveryColumnEachGetAKeyOfTheirOwn) {
  RegisterPlant p;
  const char* insert = "INSERT INTO 공시체대장 (법인코드, 공장코드, docuno, cdate, saho, sinum) VALUES (?, ?, ?, ?, ?, ?)";
  for (int i = 0; i < 2; ++i) p.side.exec(insert, {"01", "01", "2005041801", "2005-04-18 09:30:00", "대한건설", 3});
  p.registerRow("2005041802", "2005-04-18 10:30:00");
  ui::ScriptedAnswers answers;
  auto f = openRegister(p);
  xb::WorkArea& wa = f->table();
  ASSERT_EQ(wa.count(), 3);
  EXPECT_EQ(p.count("rowkey IS NULL OR rowkey = ''"), 0);
  EXPECT_EQ(p.server("SELECT COUNT(DISTINCT rowkey) FROM 공시체대장").toInt(), 3);

  auto typeInto = [&](int recno, const char* box, const QString& value) {
    wa.go(recno);
    f->recordList()->rowStep();
    clickInto(f->box(box));
    f->box(box)->selectAll();
    typeAsAPerson(value);
    leaveAsAPerson();
  };
  std::vector<int> twins;
  for (int r : wa.visibleRecnos())
    if (wa.valueAt(r, wa.fieldPos("docuno") - 1).toString().trimmed() == "2005041801") twins.push_back(r);
  ASSERT_EQ(twins.size(), 2u);
  typeInto(twins[0], "Text1", "19.5");
  EXPECT_EQ(p.count("str71 = 19.5"), 1);
  typeInto(twins[1], "Text1", "20.5");
  EXPECT_EQ(p.count("str71 = 19.5"), 1);
  EXPECT_EQ(p.count("str71 = 20.5"), 1);
  EXPECT_EQ(p.count("docuno = '2005041801' AND cdat7 = '2005-04-25' AND cdate28 = '2005-05-16'"), 2);
  choose(*f, "2005041802");
  clickInto(f->box("Text2"));
  f->box("Text2")->selectAll();
  typeAsAPerson("30.1");
  leaveAsAPerson();
  EXPECT_EQ(p.count("docuno = '2005041802' AND str281 = 30.1"), 1);
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

// Test dates another workstation stored while this one showed the register
// are the same dates: a click on the row asks nothing and writes nothing over.
TEST(ShippingSpecimenRegister, TestDatesStoredElsewhereAlikeAskNothing) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.registerRow("2005041802", "2005-04-18 10:30:00");
  ui::ScriptedAnswers answers;
  auto f = openRegister(p);
  choose(*f, "2005041801");
  p.side.exec("UPDATE 공시체대장 SET cdat7 = ?, cdate28 = ?, remk = ? WHERE docuno = ?",
              {QDate(2005, 4, 25), QDate(2005, 5, 16), "다른곳", "2005041802"});
  choose(*f, "2005041802");
  f->화면계산표시();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(p.server("SELECT remk FROM 공시체대장 WHERE docuno = ?", {"2005041802"}).toString(), "다른곳");
  EXPECT_EQ(p.server("SELECT cdate28 FROM 공시체대장 WHERE docuno = ?", {"2005041802"}).toDate(), QDate(2005, 5, 16));
}

// Another workstation deletes the row shown, or changes the field typed into:
// a deletion is told once as one and nothing is written; a change is asked
// about once, and the answer is what the server holds.
TEST(ShippingSpecimenRegister, ARowDeletedOrChangedElsewhereIsAnsweredOnce) {
  const struct {
    const char* what;
    const char* other;  // the other workstation's statement on row 01
    ui::Answer answer;
    int rows;           // register rows after
    QVariant stored;    // str283 of row 01 after
    int told = 1;       // boxes
    bool refuses = false;  // the server refuses 55.5
  } cases[] = {
      {"deleted", "DELETE FROM 공시체대장 WHERE docuno = '2005041801'", ui::Answer::Yes, 1, QVariant()},
      {"changed, 예", "UPDATE 공시체대장 SET str283 = 40 WHERE docuno = '2005041801'", ui::Answer::Yes, 2, 55.5},
      {"changed, 아니오", "UPDATE 공시체대장 SET str283 = 40 WHERE docuno = '2005041801'", ui::Answer::No, 2, 40.0},
      // The question, then the refusal; the question is not asked again.
      {"changed, 예, refused", "UPDATE 공시체대장 SET str283 = 40 WHERE docuno = '2005041801'", ui::Answer::Yes, 2, 40.0,
       2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RegisterPlant p;
    p.registerRow("2005041801", "2005-04-18 09:30:00");
    p.registerRow("2005041802", "2005-04-18 10:30:00");
    auto f = openRegister(p);
    choose(*f, "2005041801");
    ui::ScriptedAnswers answers([&](const ui::Message& m) { return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok; });
    if (c.refuses)
      p.side.exec("CREATE TRIGGER refuse BEFORE UPDATE ON 공시체대장 WHEN NEW.str283 = 55.5 "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    clickInto(f->box("Text4"));
    p.side.exec(c.other);
    f->box("Text4")->selectAll();
    typeAsAPerson("55.5");
    leaveAsAPerson();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_EQ(answers.seen().size(), c.told);
    const QString told = answers.seen().first().text;
    if (c.rows == 1)
      EXPECT_EQ(told, shell::deletedDocumentText());
    else
      // The other's value as the box shows it (numeric(6,1)).
      EXPECT_TRUE(told.contains("난의 값을 40.0(으)로 바꾸었습니다")) << told.toStdString();
    EXPECT_EQ(p.count(), c.rows);
    EXPECT_EQ(p.count("str283 = 55.5"), c.stored == QVariant(55.5) ? 1 : 0);
    const QVariant stored = p.server("SELECT str283 FROM 공시체대장 WHERE docuno = ?", {"2005041801"});
    EXPECT_EQ(stored.isNull() ? QVariant() : QVariant(stored.toDouble()), c.stored);
    if (c.rows == 1) {
      // Keys typed after the message are an entry of the live row's first
      // box, its making date: a "7" is no date, refused there, and reaches no row.
      EXPECT_EQ(QApplication::focusWidget(), f->firstBox());
      typeAsAPerson("7");
      leaveAsAPerson();
      ASSERT_EQ(answers.seen().size(), 2);
      EXPECT_TRUE(answers.seen()[1].text.startsWith(QStringLiteral("올바른 날짜가 아닙니다"))) << answers.seen()[1].text.toStdString();
      EXPECT_EQ(p.count("sinum = 7 OR str71 = 7 OR str72 = 7 OR str73 = 7 OR str281 = 7 OR str282 = 7 OR str283 = 7"), 0);
      EXPECT_EQ(p.count(), 1);
    }
  }
}

// The only row listed deleted elsewhere: the user is told, the form stands on
// no row, and what is typed next reaches no row of the register.
TEST(ShippingSpecimenRegister, TheLastRowDeletedElsewhereIsToldAndLeavesNothingToType) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  auto f = openRegister(p);
  ASSERT_EQ(docuno(f->table()), "2005041801");
  ui::ScriptedAnswers answers;
  clickInto(f->box("Text4"));
  p.side.exec("DELETE FROM 공시체대장 WHERE docuno = '2005041801'");
  f->box("Text4")->selectAll();
  typeAsAPerson("55.5");
  leaveAsAPerson();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
  EXPECT_TRUE(f->table().eof());
  EXPECT_EQ(p.count(), 0);
  for (const char* name : {"Text4", "공시체번호", "거래처"}) {
    SCOPED_TRACE(name);
    clickInto(f->box(QString::fromUtf8(name)));
    typeAsAPerson("7");
    leaveAsAPerson();
    EXPECT_TRUE(f->box(QString::fromUtf8(name))->text().trimmed().isEmpty());
  }
  EXPECT_EQ(p.count(), 0);
}

// The row shown deleted elsewhere and found gone by a re-run of the list (a
// box left without typing): told once, no row current. A row that only left
// the period is not told.
TEST(ShippingSpecimenRegister, ARowFoundGoneByTheListIsTold) {
  struct Case {
    const char* what;
    const char* other;
    int told;
  } cases[] = {{"deleted", "DELETE FROM 공시체대장 WHERE docuno = '2005041801'", 1},
               {"moved out of the period", "UPDATE 공시체대장 SET cdate = '2005-04-10 09:30:00' WHERE docuno = '2005041801'", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RegisterPlant p;
    p.registerRow("2005041801", "2005-04-18 09:30:00");
    auto f = openRegister(p);
    ASSERT_EQ(docuno(f->table()), "2005041801");
    ui::ScriptedAnswers answers;
    p.side.exec(c.other);
    clickInto(f->box("msg"));
    leaveAsAPerson();
    ASSERT_EQ(answers.seen().size(), c.told);
    if (c.told) { EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText()); }
    EXPECT_TRUE(f->table().eof());
  }
}

// After the row shown is deleted elsewhere the form stands on a live row, and
// what is typed there next is stored.
TEST(ShippingSpecimenRegister, AfterADeletionElsewhereTheNextEntryIsStored) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.registerRow("2005041802", "2005-04-18 10:30:00");
  auto f = openRegister(p);
  choose(*f, "2005041801");
  ui::ScriptedAnswers answers;
  clickInto(f->box("Text4"));
  p.side.exec("DELETE FROM 공시체대장 WHERE docuno = '2005041801'");
  f->box("Text4")->selectAll();
  typeAsAPerson("55.5");
  leaveAsAPerson();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
  ASSERT_FALSE(f->table().eof());
  EXPECT_EQ(docuno(f->table()), "2005041802");
  clickInto(f->box("Text4"));
  f->box("Text4")->selectAll();
  typeAsAPerson("44.5");
  leaveAsAPerson();
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.count("docuno = '2005041802' AND str283 = 44.5"), 1);
}

TEST(ShippingSpecimenRegister, CopiesAppendStampedRowsEveryTime) {
  RegisterPlant p;
  for (int k = 1; k <= 3; ++k)
    p.addRow("RCHK", {{"DOCUNO", "2005041805"}, {"CDATE", kDay}, {"NAP", "대한건설"}, {"AIR", 4.5}, {"SNO", 12},
                      {"S281", 24.0 + k}, {"S71", 18.0}, {"SIJANG", "사진1"}, {"LOT", "150"}});
  p.addRow("STREP2", {{"DOCUNO", "2005041806"}, {"CDATE", kDay}, {"NAP", "대한건설"}, {"AIR", 5.0}, {"S21", 30.5},
                      {"TASL", "비고2"}});
  auto f = openRegister(p);
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  ASSERT_EQ(f->copyDocument(concrete::RegisterSource::Inspection), 3);
  EXPECT_EQ(yes.seen().last().text, "2005041805를 입력 합니까?");
  EXPECT_EQ(yes.seen().last().title, "종료 확인");
  EXPECT_EQ(p.count("docuno = ? AND 법인코드 = '01' AND 공장코드 = '01' AND cair = 4.5", {"2005041805"}), 3);
  EXPECT_EQ(p.count("str281 = 27"), 1);
  EXPECT_EQ(p.server("SELECT remk FROM 공시체대장 WHERE str281 = 25").toString(), "사진1");
  ASSERT_EQ(f->copyDocument(concrete::RegisterSource::Inspection), 3);
  EXPECT_EQ(p.count("docuno = ?", {"2005041805"}), 6);
  EXPECT_EQ(f->table().recno(), f->table().reccount());  // the last appended row is current

  ASSERT_EQ(f->copyDocument(concrete::RegisterSource::Strength), 1);
  EXPECT_EQ(p.count("docuno = ? AND str281 = 30.5 AND cair = 5 AND remk = '비고2'", {"2005041806"}), 1);

  // The right click on a page 2 number asks the same and copies.
  QTableView* page2 = f->pageList(1);
  ASSERT_NE(page2, nullptr);
  const QModelIndex cell = page2->model()->index(0, 0);
  QTest::mouseClick(page2->viewport(), Qt::RightButton, {}, page2->visualRect(cell).center());
  EXPECT_EQ(yes.seen().last().text, "2005041806를 입력 합니까?");
  EXPECT_EQ(p.count("docuno = ?", {"2005041806"}), 2);

  // No: nothing.
  ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
  EXPECT_EQ(f->copyDocument(concrete::RegisterSource::Strength), 0);
  EXPECT_EQ(p.count(), 8);
}

TEST(ShippingSpecimenRegister, TheLotSizeFromTheInvoicesOfTheDay) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00", " 대한건설 ", "0012");
  auto invoice = [&](int chek, double lube, const QString& code, const QString& saho = "대한건설") {
    p.side.exec("INSERT INTO songjang (법인코드, date, chek, saho, hyun, msx, bcode, bhap, lube, code) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {"01", kDay, chek, saho, "가현장", "1", "12", "25-24-150", lube, code});
  };
  invoice(0, 6, "A");
  invoice(2, 4.5, "A");
  invoice(1, 100, "A");
  invoice(5, 100, "A");
  invoice(0, 7, "B", "대한 건설");
  auto f = openRegister(p);
  xb::WorkArea* sums = p.rt->session().area(concrete::kInvoiceSumArea);
  ASSERT_NE(sums, nullptr);
  ASSERT_EQ(sums->count(), 1);
  EXPECT_DOUBLE_EQ(sums->get("출하량").toDouble(), 10.5);
  EXPECT_EQ(sums->get("nap").toString().trimmed(), "대한건설(가현장)");
  f->lotFromInvoices();
  EXPECT_EQ(p.server("SELECT '[' || lot || ']' FROM 공시체대장").toString(), "[  10.50]");
}

// A copy makes its appended row current as a row change does: the invoice
// summary of page 3 is that row's (also after a click on the tab), its test
// dates are set, and 출하량입력 takes its day's sum.
TEST(ShippingSpecimenRegister, ACopiedRowIsCurrentWithItsOwnInvoicesAndTestDates) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00", "가람현장", "3");
  p.addRow("RCHK", {{"DOCUNO", "2005041802"}, {"CDATE", kDay}, {"NAP", "나래현장"}, {"SNO", 4}});
  auto invoice = [&](const QString& saho, const QString& bcode, double lube) {
    p.side.exec("INSERT INTO songjang (법인코드, date, chek, saho, hyun, msx, bcode, bhap, lube, code) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {"01", kDay, 0, saho, "현장", "1", bcode, "25-24-150", lube, saho});
  };
  invoice("가람현장", "3", 10.5);
  invoice("나래현장", "4", 3.0);
  auto f = openRegister(p);
  xb::WorkArea* sums = p.rt->session().area(concrete::kInvoiceSumArea);
  ASSERT_NE(sums, nullptr);
  ASSERT_EQ(sums->count(), 1);
  EXPECT_DOUBLE_EQ(sums->get("출하량").toDouble(), 10.5);
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  ASSERT_EQ(f->copyDocument(concrete::RegisterSource::Inspection), 1);
  EXPECT_EQ(f->table().get("saho").toString().trimmed(), "나래현장");
  sums = p.rt->session().area(concrete::kInvoiceSumArea);
  ASSERT_NE(sums, nullptr);
  ASSERT_EQ(sums->count(), 1);
  EXPECT_DOUBLE_EQ(sums->get("출하량").toDouble(), 3.0);
  auto* tabs = f->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_EQ(f->pageList(2)->model()->rowCount(), 1);
  f->lotFromInvoices();
  EXPECT_EQ(p.server("SELECT '[' || lot || ']' FROM 공시체대장 WHERE saho = '나래현장'").toString(), "[   3.00]");
  EXPECT_EQ(p.server("SELECT '[' || COALESCE(lot, '') || ']' FROM 공시체대장 WHERE saho = '가람현장'").toString(), "[]");
  EXPECT_FALSE(p.server("SELECT cdat7 FROM 공시체대장 WHERE saho = '나래현장'").isNull());
}

TEST(ShippingSpecimenRegister, TheShipmentEntryFromTheSchedule) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  auto f = openRegister(p);
  {
    ui::ScriptedAnswers seen;
    f->shipmentEntry();
    ASSERT_FALSE(seen.seen().isEmpty());
    EXPECT_EQ(seen.seen().last().text, "해당일자 출하자료가 없습니다!!!");
    EXPECT_EQ(p.server("SELECT '[' || lot || ']' FROM 공시체대장").toString(), "[   0.00]");
  }
  for (const auto& [site, ye] : {std::pair{"나현장", 30.0}, std::pair{"가현장", 20.0}, std::pair{"나현장", 12.5}})
    p.side.exec("INSERT INTO yejung (법인코드, date, saho, hyun, bcode, bhap, ye) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {"01", kDay, "대한건설", site, "12", "25-24-150", ye});
  int browsed = 0;
  f->scheduleBrowse = [&](xb::WorkArea& sums) {
    ++browsed;
    EXPECT_EQ(sums.count(), 2);
    sums.goBottom();  // 나현장
  };
  f->shipmentEntry();
  EXPECT_EQ(browsed, 1);
  EXPECT_DOUBLE_EQ(p.server("SELECT clube FROM 공시체대장").toDouble(), 42.5);
  EXPECT_EQ(p.server("SELECT '[' || lot || ']' FROM 공시체대장").toString(), "[  42.50]");

  // A query that fails is told and writes nothing.
  p.side.exec("DROP TABLE yejung");
  ui::ScriptedAnswers seen;
  f->shipmentEntry();
  ASSERT_FALSE(seen.seen().isEmpty());
  EXPECT_EQ(browsed, 1);
  EXPECT_EQ(p.server("SELECT '[' || lot || ']' FROM 공시체대장").toString(), "[  42.50]");
  EXPECT_DOUBLE_EQ(p.server("SELECT clube FROM 공시체대장").toDouble(), 42.5);
}

TEST(ShippingSpecimenRegister, ThePictureIsAPlainFileInImgOrFetched) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  auto f = openRegister(p);
  QStringList asked;
  f->ftp_file = [&](const QString& name, GcreForm&) {
    asked << name;
    const QString dir = QDir(p.rt->workstationFolder()).filePath("img");
    QDir().mkpath(dir);
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(QDir(dir).filePath(name), "JPG");
  };
  f->화면계산표시();
  EXPECT_EQ(asked, QStringList{"2005041801.jpg"});
  EXPECT_TRUE(f->pictureShown().isEmpty());
  f->화면계산표시();  // the fetched file is shown now
  EXPECT_EQ(asked.size(), 1);
  EXPECT_TRUE(f->pictureShown().endsWith("2005041801.jpg"));

  f->table().replace("remk", "../../secret");
  f->화면계산표시();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_TRUE(f->pictureShown().isEmpty());
}

TEST(ShippingSpecimenRegister, CheckerAndSamplerListsStoreTheRowsNamesOnly) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  {
    auto man = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("MAN");
    for (const auto& [code, name] : {std::pair{"0002", "박확인"}, std::pair{"0009", "김채취"}}) {
      xb::Row r = man->blankRow();
      r.values[man->fieldIndex("CODE")] = QString::fromUtf8(code);
      r.values[man->fieldIndex("NAME")] = QString::fromUtf8(name);
      man->append(r);
    }
  }
  p.start();
  auto f = openRegister(p);
  auto* checkers = qobject_cast<QComboBox*>(f->member("Combo1"));
  ASSERT_NE(checkers, nullptr);
  ASSERT_EQ(checkers->count(), 2);
  emit checkers->activated(0);
  EXPECT_EQ(p.server("SELECT hman FROM 공시체대장").toString(), "박확인");
  EXPECT_EQ(f->box("확인자")->text().trimmed(), "박확인");

  f->chooseSampler("0009");
  EXPECT_EQ(p.server("SELECT cman || '/' || c_code FROM 공시체대장").toString(), "김채취/0009");
  // A name typed over the row's is the row's; the people list keeps its own.
  f->member("채취자")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f->setBox("채취자", "최채취");
  f->member("서류날짜")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(p.server("SELECT cman FROM 공시체대장").toString(), "최채취");
  EXPECT_EQ(p.storedMaster("MAN", "NAME", 2).toString().trimmed(), "김채취");

  // Ins: the next code after the highest, committed.
  EXPECT_EQ(f->addSampler(), "0010");
  auto man = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("MAN");
  EXPECT_EQ(man->recordCount(), 3);
}

// The sampler picked after another workstation stored another: its name and
// code are one entry with one question, and the answer holds for both.
TEST(ShippingSpecimenRegister, ASamplerPickedOverAnothersIsOneEntryOfNameAndCode) {
  const struct {
    ui::Answer answer;
    const char* stored;  // cman/c_code after
  } cases[] = {
      {ui::Answer::Yes, "김채취/0009"},
      {ui::Answer::No, "이채취/0005"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    RegisterPlant p;
    p.registerRow("2005041801", "2005-04-18 09:30:00");
    {
      auto man = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("MAN");
      xb::Row r = man->blankRow();
      r.values[man->fieldIndex("CODE")] = QStringLiteral("0009");
      r.values[man->fieldIndex("NAME")] = QStringLiteral("김채취");
      man->append(r);
    }
    p.start();
    auto f = openRegister(p);
    p.side.exec("UPDATE 공시체대장 SET cman = '이채취', c_code = '0005' WHERE docuno = '2005041801'");
    ui::ScriptedAnswers answers([&](const ui::Message& m) { return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok; });
    f->chooseSampler("0009");
    EXPECT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(p.server("SELECT cman || '/' || c_code FROM 공시체대장").toString(), QString::fromUtf8(c.stored));
  }
}

TEST(ShippingSpecimenRegister, TheDeleteDialogsRangeGoesFromTheServer) {
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.registerRow("2005041801", "2005-04-18 09:40:00");
  p.registerRow("2005041802", "2005-04-18 10:30:00");
  auto f = openRegister(p);
  ASSERT_EQ(f->table().count(), 3);
  const shell::DeleteResult r = shell::deleteDocuments(*p.rt, "2005041801", "2005041801");
  EXPECT_EQ(r.rows, 2);
  EXPECT_EQ(p.count(), 1);
  EXPECT_EQ(p.count("docuno = ?", {"2005041802"}), 1);
}

TEST(ShippingSpecimenRegister, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  RegisterPlant p;
  p.registerRow("2005041801", "2005-04-18 09:30:00");
  p.addRow("RCHK", {{"DOCUNO", "2005041805"}, {"TDATE", kDay}, {"AIR", 4.5}, {"SL", 150}});
  auto f = openRegister(p);
  f->resize(1065, 800);
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(out + "-gcre.png"));
}

}  // namespace
