// What a user's hands do to the frame's boxes: letters and too-wide numbers
// in number boxes, Esc in the middle of an edit, typing into an empty date
// and picking one, and the record list beside a box being typed into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "platform/xbase/writekinds.h"
#include "frame/buttonbar.h"
#include "frame/cells.h"
#include "frame/docsearch.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/overflow.h"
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
      {"번호", "sno", "99999", kept, "난에는 9999 형식으로"},
      {"번호", "sno", "42", 42, ""},
      {"질량전", "w1", "ab-12.345x", kept, "숫자만"},
      {"질량전", "w1", "123456789", kept, "난에는 99999.9 형식으로"},
      {"질량전", "w1", "12.34", kept, "난에는 99999.9 형식으로"},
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
      const QString told = answers.seen().front().text;
      EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
      // The refusal names the box as the form shows it.
      EXPECT_TRUE(told.contains(QStringLiteral("'%1' 난에는").arg(frame::boxCaption(*b)))) << told.toStdString();
    } else {
      EXPECT_TRUE(answers.seen().isEmpty());
    }
    // Whatever was typed, the data layer is given nothing it cannot store.
    shell::s_save(*p.rt);
    const int pos = xb::Container::open(p.kdbf()).openTable("SAMPLE")->fieldIndex(QString::fromLatin1(c.field));
    EXPECT_DOUBLE_EQ(p.onDisk(2, pos).toDouble(), want);
  }
}

// One box on the sample's row, typed into key by key and left: what the
// row and the file hold, what the box shows, what the user was told.
struct Typed {
  QVariant before, stored, onDisk;
  QString shownBefore, shown, told;
};

// A key as the keyboard gives it; a Hangul syllable as the input method
// commits it.
void typeKey(QWidget* to, QChar c) {
  if (c.unicode() < 128) {
    QTest::keyClicks(to, QString(c));
    return;
  }
  QInputMethodEvent e;
  e.setCommitString(QString(c));
  QApplication::sendEvent(to, &e);
}

Typed typeIntoOne(const char* mask, const char* field, const QString& typed) {
  // The sample without its results, so that the fields typed into keep
  // what was stored.
  struct Still : SampleForm {
    using SampleForm::SampleForm;
    void 화면계산표시() override { frame::BaseForm::화면계산표시(); }
  };
  InputPlant p;
  auto f = std::make_unique<Still>(*p.rt);
  f->extraBuild = [&](frame::BaseForm& form) {
    form.addBoxes({{.member = "시험", .field = field, .mask = mask, .at = {300, 300, 120, 24}}});
  };
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  ui::ScriptedAnswers answers;
  frame::InputBox* b = f->box(QStringLiteral("시험"));
  Typed out;
  out.before = f->table().get(field);
  out.shownBefore = b->text();
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  b->selectAll();
  for (QChar c : typed) typeKey(QApplication::focusWidget(), c);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  shell::s_save(*p.rt);
  out.stored = f->table().get(field);
  const int pos = xb::Container::open(p.kdbf()).openTable("SAMPLE")->fieldIndex(QString::fromLatin1(field));
  out.onDisk = p.onDisk(2, pos);
  out.shown = b->text();
  if (!answers.seen().isEmpty()) out.told = answers.seen().front().text;
  return out;
}

// Masks with and without separators, signs and places, and free boxes over
// numeric fields: what is typed, what is stored, what the box shows then.
TEST(NumberBoxes, WhatIsStoredIsWhatWasTypedAsTheBoxShowsItOrItIsRefused) {
  struct Case {
    const char* mask;
    const char* field;  // avg N(7,1) 0, loss N(6,2) 1.25, sno N(4) 12
    const char* typed;
    double stored;      // NAN: refused, the field keeps its value
    const char* shown;  // after the leave; refused: as before
    const char* told;   // the start of the message; empty: none
  };
  const double refused = std::nan("");
  const QList<Case> cases{
      // The mask's separators are drawn by the box, typed or not.
      {"99,999.9", "avg", "6000.0", 6000.0, "6,000.0", ""},
      {"99,999.9", "avg", "6,000.0", 6000.0, "6,000.0", ""},
      {"99,999.9", "avg", "06,000.0", 6000.0, "6,000.0", ""},
      {"99,999.9", "avg", "6000", 6000.0, "6,000.0", ""},
      {"99,999.9", "avg", "99,999.9", 99999.9, "99,999.9", ""},
      {"99,999.9", "avg", "-1,234.5", -1234.5, "-1,234.5", ""},
      {"99,999.9", "avg", "60,00.0", refused, "0.0", "난에는 99,999.9 형식으로"},
      {"99,999.9", "avg", "100000", refused, "0.0", "난에는 99,999.9 형식으로"},
      {"99,999.9", "avg", "6000.05", refused, "0.0", "난에는 99,999.9 형식으로"},
      {"99,999.9", "avg", "6,000.0a", refused, "0.0", "숫자만"},
      // N(7,1) has five digits before its point, whatever the mask draws.
      {"999,999", "avg", "999,999", refused, "0.0", "입력한 값이 너무 큽니다!! '시험전 질량 (2번째)' 난에는 99,999 까지"},
      {"999,999", "avg", "99,999", 99999.0, "99,999", ""},
      {"999,999", "avg", "1,000,000", refused, "0.0", "난에는 99,999 형식으로"},
      {"999,999", "sno", "1,234", 1234.0, "1,234", ""},
      // Without a mask the field's places and width are the limit.
      {"", "loss", "999.99", 999.99, "999.99", ""},
      {"", "loss", "-99.99", -99.99, "-99.99", ""},
      {"", "loss", "1.255", refused, "1.25", "난에는 999.99 형식으로"},
      // A whole part wider than the field's picture is refused, never
      // stored by giving up the places the field keeps for it.
      {"", "loss", "1234", refused, "1.25", "입력한 값이 너무 큽니다!! '시험전 질량 (2번째)' 난에는 999.99 까지"},
      {"", "loss", "1234.5", refused, "1.25", "난에는 999.99 까지"},
      {"", "loss", "123456", refused, "1.25", "난에는 999.99 까지"},
      {"", "loss", "12345.6", refused, "1.25", "입력한 값이 너무 큽니다"},
      {"", "loss", "-999.99", refused, "1.25", "입력한 값이 너무 큽니다"},
      {"", "loss", "-99.99", -99.99, "-99.99", ""},
      {"", "avg", "12345.6", 12345.6, "12345.6", ""},
      {"", "avg", "123456", refused, "0.0", "난에는 99999.9 까지"},
      {"", "avg", "1234567", refused, "0.0", "난에는 99999.9 까지"},
      {"", "loss", "1,5", refused, "1.25", "숫자만"},
      {"", "sno", "9999", 9999.0, "9999", ""},
      {"", "sno", "12.5", refused, "12", "난에는 9999 형식으로"},
      // A mask with fewer places than its field: the mask's; more: the field's.
      {"9.9", "loss", "2.5", 2.5, "2.5", ""},  // shown as the mask draws it
      {"9.9", "loss", "2.55", refused, "1.25", "난에는 9.9 형식으로"},
      {"9.9", "loss", "1.25", 1.25, "1.25", ""},  // the field's own value, as the box shows it
      {"9.999", "loss", "2.655", refused, "1.25", "난에는 9.99 형식으로"},
      {"99999", "sno", "12345", refused, "12", "입력한 값이 너무 큽니다"},  // wider than N(4)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.field + " <- " + c.typed);
    const Typed t = typeIntoOne(c.mask, c.field, QString::fromUtf8(c.typed));
    const double want = std::isnan(c.stored) ? t.before.toDouble() : c.stored;
    EXPECT_DOUBLE_EQ(t.stored.toDouble(), want);
    EXPECT_DOUBLE_EQ(t.onDisk.toDouble(), want);
    EXPECT_EQ(t.shown, std::isnan(c.stored) ? t.shownBefore : QString::fromUtf8(c.shown));
    if (*c.told)
      EXPECT_TRUE(t.told.contains(QString::fromUtf8(c.told))) << "told: " << t.told.toStdString();
    else
      EXPECT_TRUE(t.told.isEmpty()) << t.told.toStdString();
  }
}

// A leave step that keeps the field's old value (a code the series does not
// hold) or computes it anew: the box shows what the field holds once it is
// left, and the next edit there is no other workstation's change to ask about.
TEST(NumberBoxes, ALeftBoxShowsWhatItsLeaveStepStored) {
  InputPlant p;
  auto f = std::make_unique<SampleForm>(*p.rt);
  f->extraBuild = [](frame::BaseForm& form) {
    form.addBoxes({{.member = "코드", .field = "sno", .at = {300, 300, 80, 24}, .onLeave = [](frame::BaseForm& fm) {
                      xb::WorkArea& wa = fm.table();
                      if (wa.get("sno").toDouble() > 100) wa.replace("sno", 12.0);
                    }}});
  };
  ASSERT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  ui::ScriptedAnswers answers;
  frame::InputBox* b = f->box(QStringLiteral("코드"));
  for (const auto& [typed, stored] : {std::pair{"500", 12.0}, std::pair{"34", 34.0}, std::pair{"900", 12.0}}) {
    SCOPED_TRACE(typed);
    typeInto(*f, b, QString::fromLatin1(typed));
    EXPECT_DOUBLE_EQ(f->table().get("sno").toDouble(), stored);
    EXPECT_DOUBLE_EQ(p.onDisk(2, 10).toDouble(), stored);
    EXPECT_EQ(b->text(), QString::number(stored));
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  }
}

// A text takes no more than its field holds in the table's code page: the
// keys beyond are not taken, and what the box shows is what is stored.
// A text longer than its field (in code-page bytes: a Hangul syllable is
// two) is refused when the box is left, naming the box, as a number too wide
// is: no key is dropped without a word, and the field keeps what it held. A
// picture mask still takes no more characters than it has places.
TEST(TextBoxes, ATextLongerThanItsFieldIsRefusedNamingTheBox) {
  struct Case {
    const char* mask;
    const char* field;  // type C(12), nap C(50)
    const char* typed;
    const char* kept;   // null: refused, the field as it was
  };
  const QList<Case> cases{
      {"", "type", "ABCDEFGHIJKLM", nullptr},
      {"", "type", "가나다라마바사", nullptr},
      {"", "type", "가나다라마바A", nullptr},
      {"", "type", "AB가나다라마바", nullptr},
      {"", "type", "가나다라마바", "가나다라마바"},
      {"", "type", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
      {"XXXXXXXX", "type", "가나다라마", "가나다라"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed);
    const Typed t = typeIntoOne(c.mask, c.field, QString::fromUtf8(c.typed));
    if (c.kept) {
      EXPECT_EQ(t.stored.toString().trimmed(), QString::fromUtf8(c.kept));
      EXPECT_EQ(t.onDisk.toString().trimmed(), QString::fromUtf8(c.kept));
      EXPECT_EQ(t.shown, QString::fromUtf8(c.kept));
      EXPECT_TRUE(t.told.isEmpty()) << t.told.toStdString();
    } else {
      EXPECT_EQ(t.stored, t.before);
      EXPECT_EQ(t.onDisk.toString().trimmed(), t.before.toString().trimmed());
      EXPECT_EQ(t.shown, t.shownBefore);
      EXPECT_TRUE(t.told.contains(QStringLiteral("난에는 12 자리까지 들어갑니다"))) << t.told.toStdString();
    }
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
  {
    xb::StepWrites step;  // as the form's own step puts it in
    f->setBox(QString::fromUtf8("손실"), "2.5");
  }
  EXPECT_DOUBLE_EQ(f->table().get("loss").toDouble(), 2.5);
  EXPECT_TRUE(answers.seen().isEmpty());
}

// A number the form puts into a box of no field is shown through the box's
// mask, as a field's value is; a text, or nothing, stays as given.
TEST(NumberBoxes, ANumberTheFormPutsIntoABoxOfNoFieldShowsThroughItsMask) {
  struct Case {
    const char* mask;
    const char* given;
    const char* shown;
  };
  const Case cases[] = {
      {"999.9", "0", "0.0"},      {"999.9", "96.2", "96.2"}, {"999.9", "12.345", "12.345"},
      {"9,999", "1234", "1,234"}, {"9,999", "1,234", "1,234"}, {"999.9", "", ""},
      {"9.99", "2.6", "2.60"},    {"", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " <- " + c.given);
    frame::InputBox b;
    b.setMask(QString::fromLatin1(c.mask));
    b.setValue(QString::fromLatin1(c.given));
    EXPECT_EQ(b.text(), QString::fromLatin1(c.shown));
    EXPECT_DOUBLE_EQ(b.number(), QString::fromLatin1(c.shown).remove(u',').toDouble());
  }
}

// A result the window-less print computes too wide for its field is named
// by the box that shows it on its form, though the form is not on view.
TEST(NumberBoxes, AResultOfAFormNotShownIsNamedByItsBox) {
  InputPlant p;
  SampleForm f(*p.rt);
  ASSERT_TRUE(f.openForm());
  ASSERT_FALSE(f.isVisible());
  const xb::FieldOverflow e(f.table().store().name(), xb::Field{"AVG", xb::FieldType::Numeric, 7, 1}, 2285000.0);
  EXPECT_EQ(shell::resultCaption(e), QStringLiteral("평균"));
  // A field no box shows has no name to give.
  const xb::FieldOverflow none(f.table().store().name(), xb::Field{"SNO", xb::FieldType::Numeric, 4}, 12345.0);
  EXPECT_EQ(shell::resultCaption(none), QString());
}

// ---- a person's hands ----

// Where a key goes now: the message in front, else the widget with the focus.
// Without a window manager a key reaches only the active window.
QWidget* keyTarget() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* focus = QApplication::focusWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) return box->focusWidget() ? box->focusWidget() : box;
  if (!focus) return nullptr;
  if (QGuiApplication::platformName() != QLatin1String("offscreen") && QApplication::activeWindow() != focus->window())
    return nullptr;
  return focus;
}

// The keys one at a time, each in a timer event of its own ('\t' Tab, '\r'
// Enter), to whatever has them at that moment; the messages that came up.
QStringList typeAsAPerson(const QString& keys) {
  struct Run {
    QString keys;
    int at = 0;
    bool done = false;
    QStringList seen;
    void next() {
      if (at >= keys.size()) {
        QTimer::singleShot(300, [this] { done = true; });
        return;
      }
      const QChar c = keys[at++];
      QTimer::singleShot(150, [this] { next(); });
      QWidget* to = keyTarget();
      if (!to) return;  // lost, as on a desktop whose window is not active
      if (c == u'\t')
        QTest::keyClick(to, Qt::Key_Tab);
      else if (c == u'\r')
        QTest::keyClick(to, Qt::Key_Return);
      else
        QTest::keyClick(to, c.toLatin1());
    }
  };
  auto run = std::make_unique<Run>();
  run->keys = keys;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [r = run.get()] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && !box->property("noted").toBool()) {
      box->setProperty("noted", true);
      r->seen << box->text();
    }
  });
  look.start();
  QTimer::singleShot(150, [r = run.get()] { r->next(); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return run->done; }, 30000));
  return run->seen;
}

// A value refused when its box is left by Tab: the message is answered by
// Enter, and the keys typed next, with no click, go into the refused box,
// whose window is active again; the box the Tab was going to is untouched.
TEST(Refusal, TheNextKeysLandInTheRefusedBox) {
  const struct {
    const char* box;
    const char* field;
    const char* next;  // the box after it, and its field
    const char* nextField;
    const char* typed;
    double stored;  // the refused box's field after the keys that follow
  } cases[] = {
      {"손실", "loss", "번호", "sno", "abc", 6},
      {"손실", "loss", "번호", "sno", "1234", 6},
      {"번호", "sno", "메모", "type", "12.5", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
    InputPlant p;
    auto f = shownForm(p);
    frame::InputBox* b = f->box(QString::fromUtf8(c.box));
    frame::InputBox* next = f->box(QString::fromUtf8(c.next));
    const QVariant nextBefore = f->table().get(QString::fromLatin1(c.nextField));
    const QString nextShown = next->text();
    b->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const QStringList seen = typeAsAPerson(QString::fromLatin1(c.typed) + QStringLiteral("\t\r6\t"));
    ASSERT_EQ(seen.size(), 1) << seen.join(u'|').toStdString();
    const int pos = xb::Container::open(p.kdbf()).openTable("SAMPLE")->fieldIndex(QString::fromLatin1(c.field));
    EXPECT_DOUBLE_EQ(p.onDisk(2, pos).toDouble(), c.stored);
    EXPECT_EQ(f->table().get(QString::fromLatin1(c.nextField)), nextBefore);
    EXPECT_EQ(next->text(), nextShown);
    // The focus went on from the refused box with the last Tab.
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
}

// Esc on a form with an edit in progress does what "종료" does: the box, the
// date or the list's cell being typed into is left first, so what was typed
// is judged and stored and its leave step runs, and the form closes. A value
// refused on the way is told once and the file keeps what it had; after
// Esc the form stays open on the refused box.
TEST(Esc, ClosesTheFormAsTheCloseButtonDoesKeepingWhatWasTyped) {
  enum Kind { Number, Text, Date, Cell, Refused, RefusedDate };
  const struct {
    const char* name;
    Kind kind;
  } cases[] = {{"number box", Number}, {"text box", Text},    {"date box", Date},
               {"list cell", Cell},    {"refused", Refused}, {"refused date", RefusedDate}};
  for (const auto& c : cases) {
    for (const bool byEsc : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byEsc ? ", Esc" : ", 종료"));
      InputPlant p;
      auto f = shownForm(p);
      ui::ScriptedAnswers answers;
      const int recalcs = f->recalcs;
      QWidget* typedInto = nullptr;
      int field = 0;  // the field typed into, in the file's row
      QVariant want;
      QString keys;
      auto fieldIndex = [&](const char* name) {
        return xb::Container::open(p.kdbf()).openTable("SAMPLE")->fieldIndex(QString::fromLatin1(name));
      };
      switch (c.kind) {
        case Number:
        case Refused:
          typedInto = f->box(QStringLiteral("질량후"));
          field = fieldIndex("w2");
          keys = c.kind == Number ? QStringLiteral("30.5") : QStringLiteral("3x");
          want = c.kind == Number ? QVariant(30.5) : p.onDisk(2, field);
          break;
        case Text:
          typedInto = f->box(QStringLiteral("메모"));
          field = fieldIndex("type");
          keys = QStringLiteral("KEEP");
          want = QStringLiteral("KEEP");
          break;
        case Date:
        case RefusedDate:
          typedInto = f->dateBox(QStringLiteral("Dpk1"));
          field = fieldIndex("tdate");
          keys = c.kind == Date ? QStringLiteral("20251120") : QStringLiteral("20250230");
          want = c.kind == Date ? QVariant(QDate(2025, 11, 20)) : p.onDisk(2, field);
          break;
        case Cell: {
          QTableView* list = f->recordList();
          auto* model = qobject_cast<const xb::TableModel*>(list->model());
          ASSERT_NE(model, nullptr);
          int column = -1;
          for (int col = 0; col < model->columnCount() && column < 0; ++col)
            if (model->flags(model->index(list->currentIndex().row(), col)) & Qt::ItemIsEditable) column = col;
          ASSERT_GE(column, 0);
          const xb::Field fd = model->fieldAt(column);
          field = fieldIndex(fd.name.toLatin1().constData());
          const bool number = frame::numberFieldType(fd.type);
          keys = number ? QStringLiteral("7") : QStringLiteral("ZZ");
          want = number ? QVariant(7.0) : QVariant(QStringLiteral("ZZ"));
          list->setFocus(Qt::MouseFocusReason);
          list->setCurrentIndex(model->index(list->currentIndex().row(), column));
          typedInto = list;
          break;
        }
      }
      typedInto->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      if (auto* line = qobject_cast<QLineEdit*>(typedInto)) line->selectAll();
      for (QChar k : keys) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
      if (byEsc) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      } else {
        QPushButton* close = f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"));
        QTest::mouseClick(close, Qt::LeftButton);
      }
      QApplication::processEvents();
      // Refused, Esc leaves the form open with the refused box focused, for
      // the value to be put right (in the program a click on "종료" does the
      // same: the refusal's message takes the click).
      const bool refused = c.kind == Refused || c.kind == RefusedDate;
      const bool staysOpen = refused && byEsc;
      EXPECT_EQ(f->isVisible(), staysOpen);
      if (staysOpen) {
        EXPECT_EQ(QApplication::focusWidget(), typedInto);
      }
      const QVariant onDisk = p.onDisk(2, field);
      if (want.typeId() == QMetaType::QString)
        EXPECT_EQ(onDisk.toString().trimmed(), want.toString());
      else if (want.typeId() == QMetaType::QDate)
        EXPECT_EQ(onDisk.toDate(), want.toDate());
      else
        EXPECT_DOUBLE_EQ(onDisk.toDouble(), want.toDouble());
      if (c.kind == Number) {
        EXPECT_GT(f->recalcs, recalcs);  // the leave step ran
        EXPECT_DOUBLE_EQ(p.onDisk(2, fieldIndex("avg")).toDouble(), 65.3);  // (100 + 30.5) / 2
      }
      EXPECT_EQ(answers.seen().size(), refused ? 1 : 0);
    }
  }
}

// A dialog that is no test form, over a box bound to a table: Esc leaves the
// box, so what was typed is in the file, then the dialog closes.
TEST(Esc, ADialogsBoxIsLeftBeforeTheDialogCloses) {
  InputPlant p;
  auto f = shownForm(p);
  QDialog d(f.get());
  auto* b = new frame::InputBox(&d);
  xb::WorkArea* wa = &f->table();
  b->setBinding({[wa] { return wa; }, QStringLiteral("type")});
  d.show();
  QApplication::setActiveWindow(&d);
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  b->selectAll();
  for (QChar k : QStringLiteral("DLG")) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(d.isVisible());
  shell::s_save(*p.rt);
  EXPECT_EQ(p.onDisk(2, 11).toString().trimmed(), QStringLiteral("DLG"));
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
