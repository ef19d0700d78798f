// The rows are the file's: after a deletion anywhere (another workstation's,
// a process of its own, or this one's through the delete dialog) the form
// stands on a live document of the file as it stands now, a document of
// several rows from its first row, the focus in its first box; the keys
// typed next, with no click, are stored there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "frame/shared_dialogs.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/dataservices.h"
#include "shell/shareddialogs.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;

struct SamplePlant : shell::testing::Plant {
  explicit SamplePlant(const QStringList& docs) {
    start();
    frame::sample::createTable(data());
    frame::registerSharedDialogs(*rt);
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    for (const QString& d : docs) {
      xb::Row r = t->blankRow();
      r.values[0] = d;
      r.values[12] = 100.0;
      t->append(r);
    }
  }
  QString file() { return xb::Container::open(kdbf()).tablePath("SAMPLE"); }
  xb::Row row(int recno) { return xb::DbfTable::open(file())->read(recno); }
};

// The kind of box that is the document's first.
enum class First { Date, Masked, Number };

std::unique_ptr<SampleForm> openWith(SamplePlant& p, First first) {
  auto f = std::make_unique<SampleForm>(*p.rt);
  f->extraBuild = [first](frame::BaseForm& form) {
    if (first == First::Date) return;
    form.dateBox(QStringLiteral("Dpk1"))->setEnabled(false);
    if (first == First::Number) return;
    form.box(QStringLiteral("질량전"))->setEnabled(false);
    form.box(QStringLiteral("질량후"))->setEnabled(false);
    form.addBoxes({{.member = "구분", .field = "type", .mask = "XX-XX", .label = "구분", .at = {400, 300, 80, 24}}});
  };
  ui::ScriptedAnswers opening;
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  return f;
}

// The other workstation, a process of its own: appends documents, then
// marks rows deleted.
void otherWrites(const QString& file, const QStringList& appends, const QList<int>& deletes) {
  const pid_t pid = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(file, xb::OpenMode::Shared);
    for (const QString& d : appends) {
      xb::Row r = t->blankRow();
      r.values[0] = d;
      t->append(r);
    }
    for (int recno : deletes) {
      if (!t->lockRecord(recno)) return 3;
      t->setDeleted(recno, true);
      t->unlockRecord(recno);
    }
    t->flush();
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(pid), 0);
}

// Each key to whatever has the focus when it is pressed.
void keysToFocus(const QString& text) {
  for (QChar c : text) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    if (c == QLatin1Char('\t'))
      QTest::keyClick(to, Qt::Key_Tab);
    else
      QTest::keyClick(to, c.toLatin1());
    QApplication::processEvents();
  }
}

// This workstation's 삭제: the bar's button, its dialog's "삭  제" on the
// document shown, 예.
void deleteHere(frame::BaseForm& f) {
  QTimer press;
  press.setInterval(20);
  QObject::connect(&press, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget())) d->Command2->click();
  });
  press.start();
  f.findChild<frame::ButtonBar*>()->button(QStringLiteral("정리"))->click();
  press.stop();
  QApplication::processEvents();
}

QString docuno(SampleForm& f) { return f.table().eof() ? QString() : f.table().get("docuno").toString().trimmed(); }

TEST(LiveRows, AfterADeletionAnywhereTheNextKeysAreStoredOnTheLiveDocumentsFirstBox) {
  enum class How { FoundByABox, FoundByARedraw, Here };
  struct Case {
    const char* name;
    QStringList docs;      // rows as the form opens on them
    int shown;             // the row the form stands on
    QStringList appended;  // documents the other appends after the screen opened
    QList<int> deleted;    // rows the other deletes (How::Here: this workstation deletes the shown document)
    How how;
    First first;
    const char* expect;  // the document shown afterwards
    int expectRecno;     // its first row
  };
  const Case cases[] = {
      {"the last document", {"01", "02"}, 2, {}, {2}, How::FoundByABox, First::Date, "01", 1},
      {"a document of several rows, shown from its first",
       {"01", "01", "02", "02", "02"}, 5, {}, {3, 4, 5}, How::FoundByARedraw, First::Masked, "01", 1},
      {"the next document of several rows", {"01", "02", "02", "03", "03"}, 2, {}, {2, 3}, How::FoundByABox,
       First::Number, "03", 4},
      {"a neighbour the other appended after this screen opened",
       {"01"}, 1, {"02"}, {1}, How::FoundByABox, First::Number, "02", 2},
      {"the same, found by a redraw", {"01"}, 1, {"02", "02"}, {1}, How::FoundByARedraw, First::Date, "02", 2},
      {"a deleted row lying between", {"01", "02", "03"}, 3, {}, {2, 3}, How::FoundByABox, First::Date, "01", 1},
      {"this workstation's own deletion", {"01", "02", "03"}, 2, {}, {}, How::Here, First::Masked, "03", 3},
      {"own deletion, the neighbour appended elsewhere",
       {"01"}, 1, {"02"}, {}, How::Here, First::Date, "02", 2},
      {"own deletion of the last", {"01", "02"}, 2, {}, {}, How::Here, First::Number, "01", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SamplePlant p(c.docs);
    auto f = openWith(p, c.first);
    ui::ScriptedAnswers answers([](const ui::Message& m) {
      return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : m.defaultAnswer;
    });
    f->table().go(c.shown);
    f->focusRecordList();
    QApplication::processEvents();
    QWidget* first = f->firstBox();
    ASSERT_NE(first, nullptr);
    otherWrites(p.file(), c.appended, c.deleted);
    switch (c.how) {
      case How::FoundByABox: {
        // Typed into a box of the document gone and left: nothing of it stored.
        const QString into = c.first == First::Date     ? QStringLiteral("질량전")
                             : c.first == First::Number ? QStringLiteral("질량후")
                                                        : QStringLiteral("구분");
        frame::InputBox* b = f->box(into);
        b->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        keysToFocus(QStringLiteral("77\t"));
        EXPECT_TRUE(answers.seen().size() >= 1 && answers.seen()[0].text == shell::deletedDocumentText());
        break;
      }
      case How::FoundByARedraw: f->refreshForm(); break;
      case How::Here: deleteHere(*f); break;
    }
    QApplication::processEvents();
    QTest::qWait(30);
    for (int r : c.deleted) EXPECT_TRUE(p.row(r).deleted);
    if (c.how == How::Here) {
      EXPECT_TRUE(p.row(c.shown).deleted);
    }
    EXPECT_EQ(docuno(*f), QString::fromLatin1(c.expect));
    EXPECT_EQ(f->table().recno(), c.expectRecno);
    EXPECT_EQ(QApplication::focusWidget(), first);
    const qsizetype told = answers.seen().size();
    switch (c.first) {
      case First::Date:
        keysToFocus(QStringLiteral("20990305\t"));
        EXPECT_EQ(p.row(c.expectRecno).values[1].toDate(), QDate(2099, 3, 5));
        break;
      case First::Masked:
        keysToFocus(QStringLiteral("AB12\t"));
        EXPECT_EQ(p.row(c.expectRecno).values[11].toString().trimmed(), QStringLiteral("AB-12"));
        break;
      case First::Number:
        keysToFocus(QStringLiteral("55\t"));
        EXPECT_DOUBLE_EQ(p.row(c.expectRecno).values[12].toDouble(), 55);
        break;
    }
    for (qsizetype i = told; i < answers.seen().size(); ++i) ADD_FAILURE() << answers.seen()[i].text.toStdString();
    // Nothing typed reached a deleted row.
    for (int r = 1; r <= int(c.docs.size() + c.appended.size()); ++r) {
      const xb::Row row = p.row(r);
      if (!row.deleted) continue;
      EXPECT_NE(row.values[1].toDate(), QDate(2099, 3, 5)) << r;
      EXPECT_NE(row.values[12].toDouble(), 55) << r;
      EXPECT_NE(row.values[12].toDouble(), 77) << r;
    }
  }
}

}  // namespace
