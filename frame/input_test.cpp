// What a user's hands do to the frame's boxes: letters and too-wide numbers
// in number boxes, Esc in the middle of an edit, typing into an empty date
// and picking one, and the record list beside a box being typed into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <cmath>

#include "frame/docsearch.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;

// The sample form on one document, with boxes of each kind of number field.
struct InputPlant : shell::testing::Plant {
  InputPlant() {
    start();
    frame::sample::createTable(data());
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122601");
    r.values[10] = 12.0;   // SNO N(4)
    r.values[12] = 100.0;  // W1 N(7,1)
    r.values[15] = 1.25;   // LOSS N(6,2)
    t->append(r);
    r.values[0] = QStringLiteral("2026122602");
    t->append(r);
  }
  // The row as another workstation reads it.
  QVariant onDisk(int recno, int field) {
    return xb::Container::open(kdbf()).openTable("SAMPLE")->read(recno).values[field];
  }
};

std::unique_ptr<SampleForm> shownForm(InputPlant& p) {
  auto f = std::make_unique<SampleForm>(*p.rt);
  f->extraBuild = [](frame::BaseForm& form) {
    form.addBoxes({
        {.member = "손실", .field = "loss", .at = {300, 300, 80, 24}},
        {.member = "번호", .field = "sno", .mask = "9999", .at = {300, 330, 80, 24}},
        {.member = "메모", .field = "type", .at = {300, 360, 80, 24}},
    });
  };
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  return f;
}

void typeInto(frame::BaseForm& f, QWidget* box, const QString& text) {
  box->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
  QTest::keyClicks(box, text);
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

TEST(NumberBoxes, LettersAndTooWideNumbersAreRefusedWithAMessageAndTheFieldKeepsItsValue) {
  struct Case {
    const char* box;
    const char* field;
    const char* typed;
    double stored;     // after leaving; NAN: the value it had
    const char* told;  // the start of the message; empty: none
  };
  const double kept = std::nan("");
  const QList<Case> cases{
      // An unmasked box on N(6,2): digits, sign and point only, and what fits.
      {"손실", "loss", "abc", kept, "숫자만"},
      {"손실", "loss", "1x2", kept, "숫자만"},  // judged whole when the box is left
      {"손실", "loss", "1234567", kept, "입력한 값이 너무 큽니다"},
      {"손실", "loss", "-12.5", -12.5, ""},
      {"손실", "loss", "999.99", 999.99, ""},
      // A masked box: the mask's own rule, told too.
      {"번호", "sno", "zz7", kept, "숫자만"},
      {"번호", "sno", "99999", kept, "이 난에는 9999 형식으로"},
      {"번호", "sno", "42", 42, ""},
      {"질량전", "w1", "ab-12.345x", kept, "숫자만"},
      {"질량전", "w1", "123456789", kept, "이 난에는 99999.9 형식으로"},
      {"질량전", "w1", "12.34", kept, "이 난에는 99999.9 형식으로"},
  };
  InputPlant p;
  auto f = shownForm(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
    ui::ScriptedAnswers answers;
    frame::InputBox* b = f->box(QString::fromUtf8(c.box));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->numberBox());
    const double before = f->table().get(c.field).toDouble();
    typeInto(*f, b, QString::fromLatin1(c.typed));
    const double want = std::isnan(c.stored) ? before : c.stored;
    EXPECT_DOUBLE_EQ(f->table().get(c.field).toDouble(), want);
    if (*c.told) {
      ASSERT_FALSE(answers.seen().isEmpty());
      EXPECT_TRUE(answers.seen().front().text.startsWith(QString::fromUtf8(c.told)))
          << answers.seen().front().text.toStdString();
    } else {
      EXPECT_TRUE(answers.seen().isEmpty());
    }
    // Whatever was typed, the data layer is given nothing it cannot store.
    shell::s_save(*p.rt);
    const int pos = xb::Container::open(p.kdbf()).openTable("SAMPLE")->fieldIndex(QString::fromLatin1(c.field));
    EXPECT_DOUBLE_EQ(p.onDisk(2, pos).toDouble(), want);
  }
}

TEST(NumberBoxes, ATextBoxTakesLettersAndCodeStillWritesWhatItIsGiven) {
  InputPlant p;
  auto f = shownForm(p);
  ui::ScriptedAnswers answers;
  frame::InputBox* b = f->box(QString::fromUtf8("메모"));
  EXPECT_FALSE(b->numberBox());
  typeInto(*f, b, "abc");
  EXPECT_EQ(f->table().get("type").toString().trimmed(), "abc");
  f->setBox(QString::fromUtf8("손실"), "2.5");
  EXPECT_DOUBLE_EQ(f->table().get("loss").toDouble(), 2.5);
  EXPECT_TRUE(answers.seen().isEmpty());
}

// Esc drops what is being typed and closes the form; closing by the button
// leaves the box first, so what was typed is stored and its leave step runs.
TEST(Esc, DropsWhatIsBeingTypedWhereClosingByTheButtonKeepsIt) {
  for (const bool byEsc : {true, false}) {
    SCOPED_TRACE(byEsc ? "Esc" : "종료");
    InputPlant p;
    auto f = shownForm(p);
    const double w2 = p.onDisk(2, 13).toDouble(), avg = p.onDisk(2, 14).toDouble();
    int recalcs = f->recalcs;
    frame::InputBox* b = f->box(QString::fromUtf8("질량후"));
    b->setFocus(Qt::TabFocusReason);
    b->selectAll();
    QTest::keyClicks(b, "30.5");
    frame::InputBox* memo = f->box(QString::fromUtf8("메모"));
    if (byEsc) {
      QTest::keyClick(b, Qt::Key_Escape);
    } else {
      memo->setFocus(Qt::MouseFocusReason);
      f->reject();
    }
    EXPECT_FALSE(f->isVisible());
    EXPECT_GT(f->recalcs, recalcs);  // the leave handler ran
    EXPECT_DOUBLE_EQ(p.onDisk(2, 13).toDouble(), byEsc ? w2 : 30.5);
    EXPECT_DOUBLE_EQ(p.onDisk(2, 14).toDouble(), byEsc ? avg : 65.3);  // (100 + 30.5) / 2
  }
  // A text box alike.
  InputPlant p;
  auto f = shownForm(p);
  const QString memoBefore = p.onDisk(2, 11).toString();
  frame::InputBox* memo = f->box(QString::fromUtf8("메모"));
  memo->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(memo, "KEEP");
  QTest::keyClick(memo, Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(p.onDisk(2, 11).toString(), memoBefore);
}

TEST(DateBoxes, AnEmptyDateTakesATypedDateAndItsCalendarOpensAtToday) {
  for (const char* typed : {"2025.11.20", "20251120"}) {
    SCOPED_TRACE(typed);
    InputPlant p;
    auto f = shownForm(p);
    frame::DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
    ASSERT_TRUE(d->value().isNull());
    d->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(d, QString::fromLatin1(typed));
    f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f->table().get("tdate").toDate(), QDate(2025, 11, 20));
    EXPECT_EQ(d->value(), QDate(2025, 11, 20));
  }
  // Today typed over the date offered is stored too; entering and leaving
  // without typing leaves the date empty.
  InputPlant p;
  auto f = shownForm(p);
  frame::DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
  d->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(d->calendarWidget()->selectedDate(), QDate::currentDate());
  f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(f->table().get("tdate").toDate().isNull());
  EXPECT_TRUE(d->value().isNull());
  d->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(d, QDate::currentDate().toString("yyyyMMdd"));
  f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->table().get("tdate").toDate(), QDate::currentDate());
}

TEST(DateBoxes, APickedDateIsStoredAndConfirmedAsATypedOneIs) {
  InputPlant p;
  auto f = shownForm(p);
  frame::DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
  int confirmed = 0, changed = 0;
  QObject::connect(d, &frame::DateBox::editingFinished, [&] { ++confirmed; });
  QObject::connect(d, &frame::DateBox::changed, [&] { ++changed; });
  d->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  // Today, the day the calendar offers: picking it is a choice all the same.
  for (const QDate day : {QDate::currentDate(), QDate(2025, 3, 4)}) {
    SCOPED_TRACE(day.toString().toStdString());
    const int before = confirmed;
    emit d->calendarWidget()->clicked(day);
    EXPECT_EQ(f->table().get("tdate").toDate(), day);
    EXPECT_EQ(d->value(), day);
    EXPECT_EQ(confirmed, before + 1);
  }
  EXPECT_EQ(changed, 2);
}

TEST(RecordList, NumberAndDateCellsAreNotEditedByTyping) {
  InputPlant p;
  auto f = shownForm(p);
  frame::RecordListModel* m = f->recordList()->listModel();
  const QList<frame::ListColumn> cols = m->listColumns();
  for (int c = 0; c < cols.size(); ++c) {
    SCOPED_TRACE(cols[c].field.toStdString());
    const bool editable = m->flags(m->index(0, c)) & Qt::ItemIsEditable;
    EXPECT_EQ(editable, cols[c].field == "nap" || cols[c].field == "agg") << c;
  }
  // A digit typed into the list's empty date cell stores no date.
  frame::RecordList* list = f->recordList();
  list->setFocus(Qt::TabFocusReason);
  list->setCurrentIndex(m->index(1, 2));
  QTest::keyClicks(list, "5");
  QTest::keyClick(list, Qt::Key_Tab);
  EXPECT_TRUE(f->table().get("tdate").toDate().isNull());
  EXPECT_EQ(f->table().get("docuno").toString().trimmed(), "2026122602");
}

TEST(RecordList, LeavingTheNumberBoxByAClickOnABoxLeavesTheFocusThere) {
  InputPlant p;
  auto f = shownForm(p);
  frame::InputBox* number = f->numberField()->box();
  frame::InputBox* target = f->box(QString::fromUtf8("질량전"));
  const int steps = f->recordList()->rowSteps();
  number->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  target->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), target);
  EXPECT_EQ(f->recordList()->rowSteps(), steps + 1);  // the list still follows
  target->selectAll();
  QTest::keyClicks(target, "5");
  QTest::keyClick(target, Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(f->table().get("w1").toDouble(), 5.0);
  EXPECT_EQ(f->table().get("docuno").toString().trimmed(), "2026122602");
  EXPECT_EQ(p.onDisk(2, 0).toString().trimmed(), "2026122602");
  // Left by Tab, the number box hands the focus to the list.
  number->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClick(number, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), f->recordList());
}

}  // namespace
