// A box's write where another workstation (a second session on the same
// table file) changed or deleted the document shown, and the document shown
// deleted through the delete dialog's routine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "shell/dataservices.h"
#include "shell/documents.h"
#include "shell/test_plant.h"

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
  auto f = std::make_unique<SampleForm>(*p.rt);
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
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
      // A new document opens the boxes again.
      f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
      QApplication::processEvents();
      EXPECT_FALSE(f->table().eof());
      EXPECT_FALSE(box->isReadOnly());
    }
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
    EXPECT_EQ(answers.seen()[0].text, shell::changedElsewhereText(QStringLiteral("540.0")));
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

}  // namespace
