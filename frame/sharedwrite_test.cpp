// A box's write where another workstation (a second session on the same
// table file) changed or deleted the document shown, and the document shown
// deleted through the delete dialog's routine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "shell/dataservices.h"
#include "shell/documents.h"
#include "shell/errors.h"
#include "shell/test_plant.h"
#include "platform/xbase/workstation_testing.h"

namespace {

using frame::sample::SampleForm;

struct SamplePlant : shell::testing::Plant {
  explicit SamplePlant(const QStringList& docs) {
    start();
    frame::sample::createTable(data());
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    double w = 100;
    for (const QString& d : docs) {
      xb::Row r = t->blankRow();
      r.values[0] = d;
      r.values[12] = w;
      r.values[13] = w - 10;
      w += 100;
      t->append(r);
    }
  }
  QString file() { return xb::Container::open(kdbf()).tablePath("SAMPLE"); }
  xb::Row row(int recno) { return xb::DbfTable::open(file())->read(recno); }
};

std::unique_ptr<SampleForm> openForm(SamplePlant& p) {
  auto f = shell::testing::openShown<SampleForm>(p);
  QApplication::processEvents();
  return f;
}

// A click in the middle of the box, the keys one by one until a message
// comes up, Tab.
// A user who answered Yes goes on typing (`stop` false).
void typeInto(frame::InputBox* b, const QString& text, const ui::ScriptedAnswers& answers, bool stop = true) {
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QTest::qWait(20);
  b->selectAll();
  const qsizetype before = answers.seen().size();
  for (QChar c : text) {
    if (stop && answers.seen().size() > before) break;
    QTest::keyClick(b, c.toLatin1());
  }
  QTest::keyClick(b, Qt::Key_Tab);
  QApplication::processEvents();
}

QString docuno(SampleForm& f) { return f.table().eof() ? QString() : f.table().get("docuno").toString().trimmed(); }

// The delete dialog's routine on the document shown: the next document in
// the list's order, else the previous, else none with the boxes closed.
TEST(LiveDocument, AfterADeleteTheNextElseThePreviousElseNone) {
  struct Case {
    const char* name;
    QStringList docs;
    int shown;           // record shown and deleted
    const char* expect;  // the document shown afterwards; empty: none
  };
  const Case cases[] = {
      {"the middle one: the next", {"2026122401", "2026122402", "2026122403"}, 2, "2026122403"},
      {"the last one: the previous", {"2026122401", "2026122402", "2026122403"}, 3, "2026122402"},
      {"the only one: none", {"2026122401"}, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SamplePlant p(c.docs);
    auto f = openForm(p);
    ui::ScriptedAnswers answers;
    f->table().go(c.shown);
    f->focusRecordList();
    const QString gone = docuno(*f);
    EXPECT_EQ(shell::deleteDocuments(*p.rt, gone, gone).rows, 1);
    f->table().go(c.shown);  // where the dialog leaves area 1
    f->focusRecordList();
    EXPECT_EQ(docuno(*f), QString::fromUtf8(c.expect));
    EXPECT_EQ(p.g.text("ddocuno").trimmed(), QString::fromUtf8(c.expect));
    frame::InputBox* box = f->box(QStringLiteral("질량전"));
    typeInto(box, QStringLiteral("777"), answers);
    EXPECT_TRUE(p.row(c.shown).deleted);
    EXPECT_NE(p.row(c.shown).values[12].toDouble(), 777);
    if (*c.expect) {
      EXPECT_FALSE(box->isReadOnly());
      EXPECT_DOUBLE_EQ(f->table().get("w1").toDouble(), 777);
    } else {
      EXPECT_TRUE(f->table().eof());
      EXPECT_TRUE(box->isReadOnly());
      EXPECT_TRUE(box->text().isEmpty());
      // What was typed is refused with a word, once.
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, QStringLiteral("입력할 서류가 없습니다. 먼저 \"입력\"으로 새 서류를 만드세요."));
      // A new document opens the boxes again.
      f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
      QApplication::processEvents();
      EXPECT_FALSE(f->table().eof());
      EXPECT_FALSE(box->isReadOnly());
    }
    if (*c.expect)
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  }
}

// Another workstation deleted the document shown: the box writes nothing,
// the user is told, and the form shows a live document.
TEST(SharedWrite, ABoxOnADocumentDeletedElsewhereWritesNothing) {
  SamplePlant p({"2026122401", "2026122402"});
  auto f = openForm(p);
  ASSERT_EQ(f->table().recno(), 2);
  xb::Session other;
  xb::WorkArea& o = other.use(p.file(), "sample", 1);
  o.go(2);
  o.deleteRecord();
  ui::ScriptedAnswers answers;
  typeInto(f->box(QStringLiteral("질량전")), QStringLiteral("495"), answers);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
  EXPECT_TRUE(p.row(2).deleted);
  EXPECT_DOUBLE_EQ(p.row(2).values[12].toDouble(), 200);
  EXPECT_EQ(docuno(*f), "2026122401");
  EXPECT_DOUBLE_EQ(f->box(QStringLiteral("질량전"))->number(), 100);
}

// The other workstation, a process of its own, marks record `recno` of the table file deleted.
void otherDeletes(const QString& file, int recno) {
  const pid_t pid = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(file, xb::OpenMode::Shared);
    if (!t->lockRecord(recno)) return 3;
    t->setDeleted(recno, true);
    t->unlockRecord(recno);
    t->flush();
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(pid), 0);
}

// Each key to whatever has the focus when it is pressed.
void keysToFocus(const QString& text) {
  for (QChar c : text) {
    QWidget* to = QApplication::focusWidget();
    if (!to) return;
    if (c == QLatin1Char('\t'))
      QTest::keyClick(to, Qt::Key_Tab);
    else
      QTest::keyClick(to, c.toLatin1());
    QApplication::processEvents();
  }
}

// However the shown document went (deleted elsewhere and found by a box
// being left, or by a redraw; deleted here through the delete routine), the
// form stands on a live document with the focus in its first box, and the
// keys typed next, with no click, are an entry of that document. When none
// is left, what is typed is refused with a word and nothing is written.
TEST(SharedWrite, AfterADeletionTheNextKeysAreAnEntryOfTheFirstBox) {
  enum class How { ElsewhereFoundByABox, ElsewhereFoundByARedraw, Here };
  struct Case {
    const char* name;
    How how;
    QStringList docs;
  };
  const Case cases[] = {
      {"elsewhere, found leaving a box", How::ElsewhereFoundByABox, {"2026122401", "2026122402"}},
      {"elsewhere, found by a redraw", How::ElsewhereFoundByARedraw, {"2026122401", "2026122402"}},
      {"here", How::Here, {"2026122401", "2026122402"}},
      {"elsewhere, the last one", How::ElsewhereFoundByABox, {"2026122401"}},
      {"here, the last one", How::Here, {"2026122401"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SamplePlant p(c.docs);
    auto f = openForm(p);
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : m.defaultAnswer;
    });
    const int gone = f->table().recno();
    ASSERT_EQ(gone, int(c.docs.size()));
    switch (c.how) {
      case How::ElsewhereFoundByABox:
        otherDeletes(p.file(), gone);
        typeInto(f->box(QStringLiteral("질량전")), QStringLiteral("1.2"), answers);
        break;
      case How::ElsewhereFoundByARedraw:
        otherDeletes(p.file(), gone);
        f->refreshForm();
        break;
      case How::Here:
        f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->setFocus();
        ASSERT_EQ(shell::deleteDocuments(*p.rt, docuno(*f), docuno(*f)).rows, 1);
        f->refreshForm();  // as the bar redraws after the delete dialog
        break;
    }
    QApplication::processEvents();
    const bool told = c.how != How::Here;
    ASSERT_EQ(seen.size(), told ? 1 : 0);
    if (told) {
      EXPECT_EQ(seen[0].text, shell::deletedDocumentText());
    }
    EXPECT_TRUE(p.row(gone).deleted);
    QWidget* first = f->firstBox();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("Dpk1"));
    EXPECT_EQ(QApplication::focusWidget(), first);
    keysToFocus(QStringLiteral("20260305\t"));
    if (c.docs.size() > 1) {
      EXPECT_EQ(docuno(*f), "2026122401");
      EXPECT_EQ(p.row(1).values[1].toDate(), QDate(2026, 3, 5));
      EXPECT_EQ(seen.size(), told ? 1 : 0);
    } else {
      EXPECT_TRUE(f->table().eof());
      ASSERT_EQ(seen.size(), told ? 2 : 1);
      EXPECT_EQ(seen.last().text, QStringLiteral("입력할 서류가 없습니다. 먼저 \"입력\"으로 새 서류를 만드세요."));
      EXPECT_NE(p.row(1).values[1].toDate(), QDate(2026, 3, 5));
      EXPECT_TRUE(p.row(1).deleted);
    }
  }
}

// Another workstation changed the value shown: asked, the other's value
// named; No keeps it on disk and on screen, Yes writes over it. A field the
// other did not change is written without a question.
TEST(SharedWrite, AValueChangedElsewhereIsWrittenOnlyWhenTheUserSaysSo) {
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "Yes" : "No");
    SamplePlant p({"2026122401"});
    auto f = openForm(p);
    xb::Session other;
    xb::WorkArea& o = other.use(p.file(), "sample", 1);
    o.go(1);
    o.replace("w1", 540.0);
    ui::ScriptedAnswers answers([answer](const ui::Message&) { return answer; });
    frame::InputBox* box = f->box(QStringLiteral("질량전"));
    EXPECT_DOUBLE_EQ(box->number(), 100);  // not moved since
    typeInto(box, QStringLiteral("550"), answers, answer == ui::Answer::No);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("저장 확인"));
    EXPECT_EQ(answers.seen()[0].text, shell::changedElsewhereText(QStringLiteral("시험전 질량"), QStringLiteral("540.0")));
    if (answer == ui::Answer::No) {
      EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 540);
      EXPECT_DOUBLE_EQ(box->number(), 540);
    } else {
      EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 550);
    }
    // Untouched by the other: no question.
    typeInto(f->box(QStringLiteral("질량후")), QStringLiteral("80"), answers);
    EXPECT_EQ(answers.seen().size(), 1);
    EXPECT_DOUBLE_EQ(p.row(1).values[13].toDouble(), 80);
    other.closeAll();
  }
}

// Another workstation changed a field this one did not touch: an entry into
// another box carries the other's value along, and the form shows it and
// the results computed from it, buffered or not.
TEST(SharedWrite, AnEntryBesideTheOthersChangeShowsTheOthersValueAfterIt) {
  for (xb::Buffering b : {xb::Buffering::Table, xb::Buffering::None}) {
    SCOPED_TRACE(int(b));
    SamplePlant p({"2026122401"});
    auto f = openForm(p);
    f->table().setBuffering(b);
    xb::Session other;
    xb::WorkArea& o = other.use(p.file(), "sample", 1);
    o.go(1);
    o.replace("w2", 500.0);
    frame::InputBox* after = f->box(QStringLiteral("질량후"));
    EXPECT_DOUBLE_EQ(after->number(), 90);  // not moved since
    ui::ScriptedAnswers answers;
    typeInto(f->box(QStringLiteral("질량전")), QStringLiteral("300"), answers);
    QTest::qWait(20);
    QApplication::processEvents();
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 300);
    EXPECT_DOUBLE_EQ(p.row(1).values[13].toDouble(), 500);
    EXPECT_DOUBLE_EQ(after->number(), 500);
    other.closeAll();
  }
}

// The other changes a field twice, the second time back to what this
// workstation read first: each of this one's entries in another box (one
// with no step of its own) is followed by the screen showing the file's
// value, the second as the first.
TEST(SharedWrite, AnOthersChangeBackToTheFirstReadValueIsShownAfterTheNextEntry) {
  for (xb::Buffering b : {xb::Buffering::Table, xb::Buffering::None}) {
    SCOPED_TRACE(int(b));
    SamplePlant p({"2026122401"});
    auto f = std::make_unique<SampleForm>(*p.rt);
    f->extraBuild = [](frame::BaseForm& form) {
      // The next box takes the focus, no step between.
      form.addBoxes({{.member = "번호", .field = "sno", .mask = "9999", .at = {300, 360, 80, 24}},
                     {.member = "형식", .field = "type", .at = {300, 390, 80, 24}}});
    };
    {
      ui::ScriptedAnswers opening;
      ASSERT_TRUE(f->openForm());
    }
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    f->table().setBuffering(b);
    xb::Session other;
    xb::WorkArea& o = other.use(p.file(), "sample", 1);
    o.go(1);
    const QString first = o.get("nap").toString().trimmed();
    frame::InputBox* name = f->box(QStringLiteral("납품처"));
    ASSERT_TRUE(name);
    ui::ScriptedAnswers answers;
    const struct {
      QString theirs;
      int mine;
    } rounds[] = {{QStringLiteral("미래산업"), 11}, {first, 12}, {QStringLiteral("동해골재"), 13}};
    for (const auto& r : rounds) {
      SCOPED_TRACE(r.theirs.toStdString());
      o.replace("nap", r.theirs);
      typeInto(f->box(QStringLiteral("번호")), QString::number(r.mine), answers);
      QApplication::processEvents();
      EXPECT_EQ(p.row(1).values[10].toInt(), r.mine);
      EXPECT_EQ(p.row(1).values[3].toString().trimmed(), r.theirs);
      EXPECT_EQ(name->text().trimmed(), r.theirs);
    }
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    other.closeAll();
  }
}

// A form's step that writes its boxes back (a line of boxes, a recalculation
// of the whole document) from what they showed before another workstation's
// change keeps the other's value, asks nothing, and the results are those of
// the row as the file holds it.
TEST(SharedWrite, AStepWritingBoxesBackKeepsTheOthersValueOfAnUntouchedField) {
  SamplePlant p({"2026122401"});
  auto f = openForm(p);
  xb::Session other;
  xb::WorkArea& o = other.use(p.file(), "sample", 1);
  o.go(1);
  o.replace("w2", 500.0);  // the box still shows 90
  frame::InputBox* before = f->box(QStringLiteral("질량전"));
  frame::InputBox* after = f->box(QStringLiteral("질량후"));
  EXPECT_DOUBLE_EQ(after->number(), 90);
  // The leave step writes both boxes back, as they show.
  QObject::connect(before, &frame::InputBox::left, f.get(), [&] {
    f->setBox(QStringLiteral("질량전"), before->text());
    f->setBox(QStringLiteral("질량후"), after->text());
    f->화면계산표시();
  });
  ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
  typeInto(before, QStringLiteral("300"), answers, false);
  QApplication::processEvents();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 300);
  EXPECT_DOUBLE_EQ(p.row(1).values[13].toDouble(), 500);  // the other's
  EXPECT_DOUBLE_EQ(p.row(1).values[14].toDouble(), 400);  // (300 + 500) / 2
  EXPECT_DOUBLE_EQ(after->number(), 500);
  other.closeAll();
}

// While the question is open the other stores the field again: after 예 the
// user is asked again, with that value, and the file holds the typed value.
TEST(SharedWrite, AValueStoredWhileTheQuestionIsOpenIsAskedAboutAgain) {
  SamplePlant p({"2026122401"});
  auto f = openForm(p);
  xb::Session other;
  xb::WorkArea& o = other.use(p.file(), "sample", 1);
  o.go(1);
  o.replace("w1", 540.0);
  ui::ScriptedAnswers answers([&](const ui::Message&) {
    if (o.get("w1").toDouble() == 540) o.replace("w1", 545.0);
    return ui::Answer::Yes;
  });
  typeInto(f->box(QStringLiteral("질량전")), QStringLiteral("550"), answers, false);
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[0].text, shell::changedElsewhereText(QStringLiteral("시험전 질량"), QStringLiteral("540.0")));
  EXPECT_EQ(answers.seen()[1].text, shell::changedElsewhereText(QStringLiteral("시험전 질량"), QStringLiteral("545.0")));
  EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 550);
  other.closeAll();
}

// The value the box shows, typed again after another workstation stored
// another: the person typed it, so it is an entry that meets the other's
// value (one question naming the box, its answer in the file). A box only
// passed through (focus in and out, no key) is no entry and asks nothing.
TEST(SharedWrite, TheValueShownTypedAgainOverTheOthersIsAnEntryAndPassingThroughIsNone) {
  const struct {
    const char* name;
    bool typed;
    ui::Answer answer;
    double want;
  } cases[] = {
      {"typed again, yes", true, ui::Answer::Yes, 100},
      {"typed again, no", true, ui::Answer::No, 540},
      {"passed through", false, ui::Answer::Yes, 540},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SamplePlant p({"2026122401"});
    auto f = openForm(p);
    xb::Session other;
    xb::WorkArea& o = other.use(p.file(), "sample", 1);
    o.go(1);
    o.replace("w1", 540.0);
    frame::InputBox* box = f->box(QStringLiteral("질량전"));
    ASSERT_DOUBLE_EQ(box->number(), 100);  // not moved since
    ui::ScriptedAnswers answers([&c](const ui::Message&) { return c.answer; });
    if (c.typed) {
      typeInto(box, QStringLiteral("100"), answers, false);
    } else {
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QTest::qWait(20);
      QTest::keyClick(box, Qt::Key_Tab);
      QApplication::processEvents();
    }
    ASSERT_EQ(answers.seen().size(), c.typed ? 1 : 0);
    if (c.typed) {
      EXPECT_EQ(answers.seen()[0].text, shell::changedElsewhereText(QStringLiteral("시험전 질량"), QStringLiteral("540.0")));
    }
    EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), c.want);
    if (c.typed) {
      EXPECT_DOUBLE_EQ(box->number(), c.want);
    }
    other.closeAll();
  }
}

// The other stores the field again while the question about the value typed
// again is open: asked again about that value, and 예 holds what was typed.
TEST(SharedWrite, TheValueShownTypedAgainIsAskedAgainWhenStoredWhileAsked) {
  SamplePlant p({"2026122401"});
  auto f = openForm(p);
  xb::Session other;
  xb::WorkArea& o = other.use(p.file(), "sample", 1);
  o.go(1);
  o.replace("w1", 540.0);
  ui::ScriptedAnswers answers([&](const ui::Message&) {
    if (o.get("w1").toDouble() == 540) o.replace("w1", 545.0);
    return ui::Answer::Yes;
  });
  typeInto(f->box(QStringLiteral("질량전")), QStringLiteral("100"), answers, false);
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[0].text, shell::changedElsewhereText(QStringLiteral("시험전 질량"), QStringLiteral("540.0")));
  EXPECT_EQ(answers.seen()[1].text, shell::changedElsewhereText(QStringLiteral("시험전 질량"), QStringLiteral("545.0")));
  EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 100);
  other.closeAll();
}

// The date box meets the other workstation as the input box does, however it
// stores its date: left by Tab, Enter, Delete, a day chosen in the calendar.
// The form shows document 2 (test date 2026.12.01).
TEST(SharedWrite, ADateBoxMeetsTheOthersWriteAsTheInputBoxDoes) {
  enum class Other { Deletes, ChangesTheDate, ChangesAnotherField };
  enum class How { Tab, Enter, Delete, Calendar };
  struct Case {
    const char* name;
    Other other;
    How how;
    ui::Answer answer;
    QDate want;  // the date of document 2 on disk afterwards
  };
  const QDate held(2026, 12, 1), theirs(2026, 12, 20), typed(2026, 12, 24), picked(2026, 12, 2);
  const Case cases[] = {
      {"deleted elsewhere, Tab", Other::Deletes, How::Tab, ui::Answer::Yes, held},
      {"deleted elsewhere, Enter", Other::Deletes, How::Enter, ui::Answer::Yes, held},
      {"deleted elsewhere, Delete", Other::Deletes, How::Delete, ui::Answer::Yes, held},
      {"deleted elsewhere, a day picked", Other::Deletes, How::Calendar, ui::Answer::Yes, held},
      {"changed elsewhere, Tab, No", Other::ChangesTheDate, How::Tab, ui::Answer::No, theirs},
      {"changed elsewhere, Tab, Yes", Other::ChangesTheDate, How::Tab, ui::Answer::Yes, typed},
      {"changed elsewhere, Enter, No", Other::ChangesTheDate, How::Enter, ui::Answer::No, theirs},
      {"changed elsewhere, Delete, No", Other::ChangesTheDate, How::Delete, ui::Answer::No, theirs},
      {"changed elsewhere, Delete, Yes", Other::ChangesTheDate, How::Delete, ui::Answer::Yes, {}},
      {"changed elsewhere, a day picked, No", Other::ChangesTheDate, How::Calendar, ui::Answer::No, theirs},
      {"changed elsewhere, a day picked, Yes", Other::ChangesTheDate, How::Calendar, ui::Answer::Yes, picked},
      {"untouched by the other, Tab", Other::ChangesAnotherField, How::Tab, ui::Answer::No, typed},
      {"untouched by the other, Delete", Other::ChangesAnotherField, How::Delete, ui::Answer::No, {}},
      {"untouched by the other, a day picked", Other::ChangesAnotherField, How::Calendar, ui::Answer::No, picked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SamplePlant p({"2026122401", "2026122402"});
    {
      xb::Session setup;
      xb::WorkArea& s = setup.use(p.file(), "sample", 1);
      for (int n : {1, 2}) {
        s.go(n);
        s.replace("tdate", n == 1 ? QDate(2026, 11, 30) : held);
      }
      setup.closeAll();
    }
    auto f = openForm(p);
    ASSERT_EQ(f->table().recno(), 2);
    frame::DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
    ASSERT_EQ(d->value(), held);
    xb::Session other;
    xb::WorkArea& o = other.use(p.file(), "sample", 1);
    o.go(2);
    switch (c.other) {
      case Other::Deletes: o.deleteRecord(); break;
      case Other::ChangesTheDate: o.replace("tdate", theirs); break;
      case Other::ChangesAnotherField: o.replace("w1", 540.0); break;
    }
    ui::ScriptedAnswers answers([&c](const ui::Message&) { return c.answer; });
    QWindow* w = f->windowHandle();
    auto press = [&](Qt::Key k) {
      QWidget* popup = QApplication::activePopupWidget();
      QTest::keyClick(popup && popup->windowHandle() ? popup->windowHandle() : w, k);
      QApplication::processEvents();
    };
    QTest::mouseClick(w, Qt::LeftButton, {}, d->mapTo(f.get(), d->rect().center()));
    QTest::qWait(20);
    switch (c.how) {
      case How::Tab:
      case How::Enter:
        for (QChar ch : QStringLiteral("20261224")) QTest::keyClick(w, ch.toLatin1());
        press(c.how == How::Tab ? Qt::Key_Tab : Qt::Key_Return);
        break;
      case How::Delete: press(Qt::Key_Delete); break;
      case How::Calendar: {
        auto* button = d->findChild<QToolButton*>();
        QTest::mouseClick(w, Qt::LeftButton, {}, button->mapTo(f.get(), button->rect().center()));
        QTest::qWait(20);
        ASSERT_TRUE(d->calendarWidget()->isVisible());
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        break;
      }
    }
    QApplication::processEvents();
    // The form's buffer written as its save writes it: no conflict left.
    EXPECT_TRUE(f->table().tableUpdate(false).ok);
    const xb::Row disk = p.row(2);
    EXPECT_EQ(disk.values[1].toDate(), c.want);
    switch (c.other) {
      case Other::Deletes:
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
        EXPECT_TRUE(disk.deleted);
        EXPECT_EQ(docuno(*f), "2026122401");
        EXPECT_EQ(d->value(), QDate(2026, 11, 30));
        break;
      case Other::ChangesTheDate:
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].title, QStringLiteral("저장 확인"));
        EXPECT_EQ(answers.seen()[0].text, shell::changedElsewhereText(frame::boxCaption(*d), QStringLiteral("2026.12.20")));
        EXPECT_EQ(d->value(), c.want);
        EXPECT_EQ(docuno(*f), "2026122402");
        break;
      case Other::ChangesAnotherField:
        EXPECT_TRUE(answers.seen().empty());
        EXPECT_EQ(d->value(), c.want);
        break;
    }
    other.closeAll();
  }
}

// Keys as a keyboard sends them: each to the widget with the focus at that
// moment, the message that came up included.
struct Keyboard {
  QList<int> keysAtMessage;  // how many keys had gone out when each message came
  int sent = 0;
  void type(const QString& text) {
    for (QChar c : text) {
      ++sent;
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    ++sent;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  }
};

// The box holds what is typed until it is left: the file does not change
// between keys, the question comes once, after the last key, and names the
// box by its caption; the answer is in the file at once, and the form's
// results are those of the file's row.
TEST(SharedWrite, TheQuestionComesWhenTheBoxIsLeftAndTheAnswerIsInTheFileAtOnce) {
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "Yes" : "No");
    SamplePlant p({"2026122401"});
    auto f = openForm(p);
    frame::InputBox* box = f->box(QStringLiteral("질량전"));
    {
      xb::Session other;
      xb::WorkArea& o = other.use(p.file(), "sample", 1);
      o.go(1);
      o.replace("w1", 540.0);
      other.closeAll();
    }
    Keyboard keys;
    ui::ScriptedAnswers answers([&](const ui::Message&) {
      keys.keysAtMessage << keys.sent;
      return answer;
    });
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(20);
    ASSERT_EQ(QApplication::focusWidget(), box);
    for (QChar c : QStringLiteral("550")) {
      ++keys.sent;
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
      EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 540);  // nothing written while typing
    }
    ++keys.sent;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(keys.keysAtMessage, QList<int>{4});
    EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("'시험전 질량'"))) << answers.seen()[0].text.toStdString();
    const double want = answer == ui::Answer::Yes ? 550 : 540;
    EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), want);
    EXPECT_DOUBLE_EQ(box->number(), want);
    EXPECT_DOUBLE_EQ(f->table().get("w1").toDouble(), want);
    EXPECT_FALSE(f->table().modified());
    // What is typed afterwards is the user's next edit: nobody changed the field since.
    keys.keysAtMessage.clear();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(20);
    keys.type(QStringLiteral("560"));
    EXPECT_EQ(answers.seen().size(), 1);
    EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 560);
    // The other changes it again: asked again.
    {
      xb::Session other;
      xb::WorkArea& o = other.use(p.file(), "sample", 1);
      o.go(1);
      o.replace("w1", 570.0);
      other.closeAll();
    }
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(20);
    keys.type(QStringLiteral("580"));
    EXPECT_EQ(answers.seen().size(), 2);
    EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), answer == ui::Answer::Yes ? 580 : 570);
  }
}

// What the box or its leave step refuses leaves nothing behind: the row's
// bytes are as before after the form closes, and a good value typed next is
// in the file when its box is left.
TEST(SharedWrite, ARefusedEditLeavesNothingBehind) {
  struct Case {
    const char* name;
    const char* typed;
    bool leaveRefuses;  // the leave step refuses what it computed
  };
  const Case cases[] = {
      {"a letter", "5a0", false},
      {"too wide for the field", "1234567", false},
      {"too many places", "5.55", false},
      {"a result the leave step refuses", "450", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SamplePlant p({"2026122401"});
    auto f = openForm(p);
    frame::InputBox* box = f->box(QStringLiteral("질량전"));
    bool refuse = c.leaveRefuses;
    // A leave step that computes from the typed value and refuses what it
    // computed before it commits.
    QObject::disconnect(box, &frame::InputBox::left, nullptr, nullptr);
    QObject::connect(box, &frame::InputBox::left, f.get(), [&] {
      if (refuse) {
        f->table().replace("w2", 1.0);
        shell::refuseEdit();
        return;
      }
      f->화면계산표시();
    });
    ui::ScriptedAnswers answers;
    Keyboard keys;
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(20);
    keys.type(QString::fromLatin1(c.typed));
    EXPECT_EQ(answers.seen().size(), c.leaveRefuses ? 0 : 1);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(box->number(), 100);
    EXPECT_DOUBLE_EQ(f->table().get("w1").toDouble(), 100);
    EXPECT_DOUBLE_EQ(f->table().get("w2").toDouble(), 90);
    // A good value next, when the leave step takes it.
    refuse = false;
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(20);
    keys.type(QStringLiteral("450"));
    EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 450);
    EXPECT_DOUBLE_EQ(p.row(1).values[13].toDouble(), 90);
    f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"))->click();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 450);
    EXPECT_DOUBLE_EQ(p.row(1).values[13].toDouble(), 90);
  }
}

// Esc in a number box or a date box leaves it as "종료" does: what was typed
// is judged and stored (a half-typed date refused), and the window closes.
TEST(SharedWrite, EscLeavesTheBoxAsTheCloseButtonDoes) {
  for (const char* which : {"number", "date"}) {
    SCOPED_TRACE(which);
    SamplePlant p({"2026122401"});
    auto f = openForm(p);
    ui::ScriptedAnswers answers;
    const bool number = std::string(which) == "number";
    QWidget* box = number ? static_cast<QWidget*>(f->box(QStringLiteral("질량전")))
                          : static_cast<QWidget*>(f->dateBox(QStringLiteral("Dpk1")));
    const xb::Row was = p.row(1);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(20);
    for (QChar c : QStringLiteral("2026")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    // A refused date keeps the form open on its box, to be put right.
    EXPECT_EQ(f->isVisible(), !number);
    if (!number) {
      EXPECT_EQ(QApplication::focusWidget(), box);
    }
    if (number) {
      // The number is stored, as "종료" stores it.
      EXPECT_TRUE(answers.seen().isEmpty());
      EXPECT_DOUBLE_EQ(p.row(1).values[12].toDouble(), 2026);
    } else {
      // "2026" is no date: refused once, and the file keeps its values.
      EXPECT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(p.row(1).values, was.values);
    }
  }
}

}  // namespace

namespace {

// The question names the box by what the person reads beside it.
TEST(BoxCaption, TheCaptionLeftOfTheBoxElseTheHeadingAboveButNeverAnOutput) {
  struct Case {
    const char* name;
    bool framedLeft;    // a table's caption cell left of the box
    bool namedLeft;     // what is left of the box is a computed output
    const char* want;
  };
  const Case cases[] = {
      {"plain caption", false, false, "슬 럼 프(mm)"},
      {"framed table cell", true, false, "슬 럼 프(mm)"},
      {"output to the left", true, true, "판 정 기 준"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget form;
    auto* heading = new QLabel(QStringLiteral("판 정 기 준"), &form);
    heading->setGeometry(150, 0, 160, 30);
    heading->setFrameShape(QFrame::Panel);
    auto* left = new QLabel(QStringLiteral("슬 럼 프(mm)"), &form);
    left->setGeometry(0, 30, 140, 30);
    if (c.framedLeft) left->setFrameShape(QFrame::Panel);
    if (c.namedLeft) left->setObjectName(QStringLiteral("SL_HAP"));
    auto* box = new frame::InputBox(&form);
    box->setObjectName(QStringLiteral("슬럼프이상"));
    box->setGeometry(156, 36, 60, 20);
    form.show();
    EXPECT_EQ(frame::boxCaption(*box), QString::fromUtf8(c.want));
  }
}

}  // namespace

namespace {

// Boxes side by side after one caption are cells of its row, each named by
// the row and its column's heading; a box with its own caption between is
// not; a box nothing on the form names goes unnamed, never by its member
// (a field's) name.
TEST(BoxCaption, ARowOfBoxesIsNamedByRowAndColumnAndAnUncaptionedBoxByNothing) {
  QWidget form;
  auto label = [&](const char* text, QRect g) {
    auto* l = new QLabel(QString::fromUtf8(text), &form);
    l->setGeometry(g);
  };
  auto box = [&](const char* name, QRect g) {
    auto* b = new frame::InputBox(&form);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(g);
    return b;
  };
  label("1회", {200, 0, 60, 20});
  label("2회", {270, 0, 60, 20});
  label("3회", {340, 0, 60, 20});
  label("W : 시험 슬러지수의 질량 (g)", {0, 24, 190, 20});
  frame::InputBox* w1 = box("w1", {200, 24, 60, 20});
  frame::InputBox* w2 = box("w2", {270, 24, 60, 20});
  frame::InputBox* w3 = box("w3", {340, 24, 60, 20});
  label("시험전 질량", {0, 60, 90, 20});
  frame::InputBox* before = box("jil1", {200, 60, 60, 20});
  label("시험후", {270, 60, 60, 20});
  frame::InputBox* after = box("jil2", {340, 60, 60, 20});
  frame::InputBox* bare = box("bdate", {600, 300, 60, 20});
  // A sign as a box's own caption says what it is with the caption before it;
  // a row's caption reaches across the row's other boxes to a far one.
  label("슬럼프", {0, 100, 60, 20});
  box("slump", {62, 100, 50, 20});
  auto* plusMinus = new QLabel(QStringLiteral("±"), &form);
  plusMinus->setObjectName(QStringLiteral("slump2_caption"));
  plusMinus->setGeometry(114, 100, 20, 20);
  frame::InputBox* tolerance = box("slump2", {136, 100, 40, 20});
  label("하한(%)", {620, 80, 60, 18});
  label("40mm", {0, 140, 50, 20});
  for (int x = 200; x < 600; x += 70) box("cell", {x, 140, 60, 20});
  frame::InputBox* far = box("lower2", {620, 140, 60, 20});
  form.show();
  EXPECT_EQ(frame::boxCaption(*w1), QStringLiteral("W : 시험 슬러지수의 질량 (g) 1회"));
  EXPECT_EQ(frame::boxCaption(*w2), QStringLiteral("W : 시험 슬러지수의 질량 (g) 2회"));
  EXPECT_EQ(frame::boxCaption(*w3), QStringLiteral("W : 시험 슬러지수의 질량 (g) 3회"));
  EXPECT_EQ(frame::boxCaption(*before), QStringLiteral("시험전 질량"));
  EXPECT_EQ(frame::boxCaption(*after), QStringLiteral("시험후"));
  EXPECT_EQ(frame::boxCaption(*bare), QString());
  EXPECT_EQ(frame::boxCaption(*tolerance), QStringLiteral("슬럼프 ±"));
  EXPECT_EQ(frame::boxCaption(*far), QStringLiteral("40mm 하한(%)"));
  // Its own caption wins over what stands around it.
  w2->setProperty("caption", QStringLiteral("두번째 질량"));
  EXPECT_EQ(frame::boxCaption(*w2), QStringLiteral("두번째 질량"));
}

// A cell is named by its row and its column: the row's heading, else what
// its first column shows (a bare number with that column's heading).
TEST(CellCaption, ARowAndAColumn) {
  struct Case {
    const char* name;
    bool rowHeadings;
    const char* first;  // what the first column shows
    const char* want;
  };
  const Case cases[] = {
      {"row headings", true, "", "15mm 잔류량"},
      {"a number in the first column", false, "3", "번호 3 잔류량"},
      {"a word in the first column", false, "A로트", "A로트 잔류량"},
      {"nothing to name the row", false, "", "잔류량"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTableWidget grid(1, 2);
    grid.setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("잔류량")});
    grid.setVerticalHeaderLabels({QStringLiteral("15mm")});
    grid.verticalHeader()->setVisible(c.rowHeadings);
    grid.setItem(0, 0, new QTableWidgetItem(QString::fromUtf8(c.first)));
    grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("12.5")));
    EXPECT_EQ(frame::cellCaption(grid, grid.model()->index(0, 1)), QString::fromUtf8(c.want));
    // The refusal names what is being typed into the same way.
    grid.setCurrentCell(0, 1);
    EXPECT_EQ(frame::nameAt(&grid), QString::fromUtf8(c.want));
  }
}

// The question and the commit's question name a field by the box that
// shows it, or by the name the writer gave (a cell, a box bound to no
// field); never by the field's name.
TEST(FieldCaption, TheQuestionsNameTheBoxOrTheCellNeverTheField) {
  SamplePlant p({"2026122401"});
  auto f = openForm(p);
  xb::WorkArea& wa = f->table();
  const int pos = wa.fieldPos("w1");
  xb::CommitResult r;
  r.ok = false;
  r.conflicts = {wa.recno()};
  r.clashes = {{wa.recno(), QStringLiteral("W1"), 540.0}};
  EXPECT_TRUE(shell::commitConflictText(wa, r).contains(QStringLiteral("다른 작업자의 값: '시험전 질량' 540.0")))
      << shell::commitConflictText(wa, r).toStdString();
  EXPECT_FALSE(shell::commitConflictText(wa, r).contains(QStringLiteral("w1")));
  const xb::FieldClash c{&wa, wa.recno(), pos, 100.0, 550.0, 540.0};
  EXPECT_EQ(frame::clashQuestionText(c), shell::changedElsewhereText(QStringLiteral("시험전 질량"), QStringLiteral("540.0")));
  {
    QTableWidget grid;
    frame::WritingBox writing(&grid, &wa, pos, QStringLiteral("15mm 잔류량"));
    EXPECT_EQ(frame::clashQuestionText(c), shell::changedElsewhereText(QStringLiteral("15mm 잔류량"), QStringLiteral("540.0")));
    // Another field of the row, written with it, is named by its own box.
    const xb::FieldClash other{&wa, wa.recno(), wa.fieldPos("w2"), 90.0, 91.0, 92.0};
    EXPECT_NE(frame::clashQuestionText(other), shell::changedElsewhereText(QStringLiteral("15mm 잔류량"), QStringLiteral("92.0")));
  }
  // A field no box shows is counted, not named by its field.
  r.clashes = {{wa.recno(), QStringLiteral("LOSS"), 3.5}};
  EXPECT_TRUE(shell::commitConflictText(wa, r).contains(QStringLiteral("화면에 없는 난 1개")));
  EXPECT_FALSE(shell::commitConflictText(wa, r).contains(QStringLiteral("loss"), Qt::CaseInsensitive));
}

}  // namespace
