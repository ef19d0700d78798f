// Two workstations on one data folder, each its own process running the
// program's own screens: this test binary is the one workstation, and starts
// itself again as the other for each of its turns (the turn named in
// KVQC_PEER_TURN, the shared data folder in KVQC_PEER_SHARE); a turn is over
// when that process has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/families.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/mixbrow.h"
#include "frame/panels/ipdo.h"
#include "frame/recordlist.h"
#include "lab/aggregate/acceptance_form.h"
#include "mix/reports/mwonga_form.h"
#include "plant/equipment/jung_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/shareddialogs.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

// ---- what a user does at a screen ----

// A mouse press in the middle of the box, a pause, the keys one at a time
// (until a message comes up: keys pressed then go to the message), Tab.
void clickInto(frame::InputBox* b) {
  QApplication::setActiveWindow(b->window());
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QTest::qWait(30);
}

// `clicked`: the user is in the box already.
void typeInto(frame::InputBox* box, const QString& text, const QList<ui::Message>* seen = nullptr,
              bool clicked = false) {
  QPointer<frame::InputBox> b(box);
  if (!clicked) clickInto(b);
  b->selectAll();
  const qsizetype before = seen ? seen->size() : 0;
  for (QChar c : text) {
    if (!b || (seen && seen->size() > before)) break;
    QTest::keyClick(b, c.toLatin1());
  }
  if (b) QTest::keyClick(b, Qt::Key_Tab);
  QApplication::processEvents();
}

// The mouse on the list, a click on row `row` of the list it drops down.
void chooseRow(QComboBox* list, int row) {
  QApplication::setActiveWindow(list->window());
  QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
  // The hand moves to the row: a release at once would be the opening click's.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(view->isVisible());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
  QTest::qWait(30);
  QApplication::processEvents();
}

QComboBox* organicList(frame::BaseForm& f) {
  auto* o = f.findChild<frame::panels::OrganicImpurity*>();
  return o ? o->list() : nullptr;
}

// The delete dialog on the document shown, its "삭  제", the question answered Yes.
void deleteShown(frame::BaseForm& f) {
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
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

template <class F>
std::unique_ptr<F> openForm(shell::testing::Plant& p) {
  auto f = shell::testing::openShown<F>(p);
  QApplication::processEvents();
  return f;
}

QVariant onDisk(const QString& kdbf, const QString& table, int recno, const QString& field) {
  auto t = xb::Container::open(kdbf).openTable(table);
  return t->read(recno).values[t->fieldIndex(field)];
}

QByteArray recordBytes(const QString& path, int recno) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.read(32);
  const int header = int(quint8(b[8])) | int(quint8(b[9])) << 8, length = int(quint8(b[10])) | int(quint8(b[11])) << 8;
  f.seek(header + qint64(recno - 1) * length);
  return f.read(length);
}

// ---- the other workstation ----

// Its own workstation folder and settings, the data folder shared.
struct OtherWorkstation : shell::testing::Plant {
  explicit OtherWorkstation(const QString& share) : shell::testing::Plant(false) {
    QSettings s(dir.filePath("kvqc.ini"), QSettings::IniFormat);
    s.setValue("folders/share", share);
    s.sync();
    rt = std::make_unique<shell::Runtime>(std::make_unique<shell::Installation>(dir.filePath("kvqc.ini")), &g);
    shell::setRuntime(rt.get());
    app::registerFamilies(*rt);  // the shared dialogs, as the program has them
    start();
  }
};

const std::map<QString, std::function<void(OtherWorkstation&)>>& turns() {
  static const std::map<QString, std::function<void(OtherWorkstation&)>> t{
      {"jung-type",
       [](OtherWorkstation& o) {
         auto f = openForm<equipment::JungForm>(o);
         typeInto(f->box(QStringLiteral("j_ha1.SG11")), QStringLiteral("540"));
       }},
      {"jung-delete",
       [](OtherWorkstation& o) {
         auto f = openForm<equipment::JungForm>(o);
         deleteShown(*f);
       }},
      {"grade5-type",
       [](OtherWorkstation& o) {
         auto f = openForm<aggregate::Grade5Form>(o);
         typeInto(f->box(QStringLiteral("겉보기1")), QStringLiteral("2.61"));
       }},
      {"grade5-organic",
       [](OtherWorkstation& o) {
         auto f = openForm<aggregate::Grade5Form>(o);
         QComboBox* list = organicList(*f);
         ASSERT_NE(list, nullptr);
         chooseRow(list, 0);  // 매우진하다
       }},
      {"mix-append",
       [](OtherWorkstation& o) {
         xb::WorkArea* md = o.rt->session().area(50);
         ASSERT_NE(md, nullptr);
         md->appendRow(md->rowWith({{"msx", QStringLiteral("1")}, {"code", 6}, {"cement", 321}}));
         if (md->buffering() != xb::Buffering::None) { ASSERT_TRUE(md->tableUpdateLocked().ok); }
       }},
  };
  return t;
}

// Skipped unless started by the test below as the other workstation.
TEST(TwoWorkstationScreensPeer, Turn) {
  const QString turn = qEnvironmentVariable("KVQC_PEER_TURN");
  if (turn.isEmpty()) GTEST_SKIP() << "the other workstation's turn, started by TwoWorkstationScreens";
  OtherWorkstation other(qEnvironmentVariable("KVQC_PEER_SHARE"));
  ui::ScriptedAnswers quiet;
  ASSERT_TRUE(turns().count(turn)) << turn.toStdString();
  turns().at(turn)(other);
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
}

// The other workstation takes its turn, in its own process, and ends.
void otherTakes(const shell::testing::Plant& here, const QString& turn) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KVQC_PEER_TURN"), turn);
  env.insert(QStringLiteral("KVQC_PEER_SHARE"), here.data());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TwoWorkstationScreensPeer.Turn")});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << turn.toStdString() << ":\n" << p.readAll().toStdString();
}

// What this workstation's user was asked or told.
struct Answers {
  QList<ui::Message> seen;
  ui::Answer overwrite = ui::Answer::No;
  ui::ScriptedAnswers script{[this](const ui::Message& m) {
    seen << m;
    return m.text.contains(QStringLiteral("바꾸었습니다")) ? overwrite : m.defaultAnswer;
  }};
  QList<ui::Message> since(qsizetype from) const { return seen.mid(from); }
};

TEST(TwoWorkstationScreens, JungAWriteOverAnUnseenValueIsAskedAndADeletedDocumentTakesNothing) {
  shell::testing::Plant here;
  here.start();
  auto f = openForm<equipment::JungForm>(here);
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  xb::WorkArea& wa = f->table();
  ASSERT_FALSE(wa.eof());
  const int first = wa.recno();
  frame::InputBox* sg11 = f->box(QStringLiteral("j_ha1.SG11"));
  frame::InputBox* g11 = f->box(QStringLiteral("j_ha1.G11"));
  ASSERT_TRUE(sg11 && g11);
  const QString shownBefore = sg11->text();

  otherTakes(here, "jung-type");
  ASSERT_DOUBLE_EQ(onDisk(here.kdbf(), "JUNG", first, "SG11").toDouble(), 540);
  EXPECT_EQ(sg11->text(), shownBefore);  // not moved since: the screen still shows its own read

  Answers answers;
  typeInto(sg11, QStringLiteral("550"), &answers.seen);
  ASSERT_EQ(answers.seen.size(), 1);
  EXPECT_EQ(answers.seen[0].title, QStringLiteral("저장 확인"));
  EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("540"))) << answers.seen[0].text.toStdString();
  EXPECT_DOUBLE_EQ(onDisk(here.kdbf(), "JUNG", first, "SG11").toDouble(), 540);  // No: the other's value stays
  EXPECT_DOUBLE_EQ(sg11->number(), 540);                                         // and is shown

  // A field the other workstation did not change: written without a question.
  typeInto(g11, QStringLiteral("3"), &answers.seen);
  EXPECT_EQ(answers.seen.size(), 1);
  EXPECT_DOUBLE_EQ(onDisk(here.kdbf(), "JUNG", first, "G11").toDouble(), 3);
  EXPECT_DOUBLE_EQ(onDisk(here.kdbf(), "JUNG", first, "SG11").toDouble(), 540);

  // A second document, shown on both; the other deletes it; this one types into it.
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  const int second = wa.recno();
  ASSERT_NE(second, first);
  otherTakes(here, "jung-delete");
  const QString file = wa.store().name();
  const QByteArray deleted = recordBytes(file, second);
  ASSERT_TRUE(deleted.startsWith('*'));
  const qsizetype told = answers.seen.size();
  typeInto(sg11, QStringLiteral("560"), &answers.seen);
  QTest::qWait(50);
  ASSERT_EQ(answers.seen.size(), told + 1);
  EXPECT_EQ(answers.seen[told].text, shell::deletedDocumentText());
  EXPECT_EQ(recordBytes(file, second), deleted);
  EXPECT_FALSE(f->table().eof());
  EXPECT_EQ(f->table().recno(), first);  // the live document before it
  EXPECT_DOUBLE_EQ(sg11->number(), 540);
}

TEST(TwoWorkstationScreens, Grade5AnOverwriteTheUserAcceptsIsWritten) {
  shell::testing::Plant here;
  here.start();
  auto f = openForm<aggregate::Grade5Form>(here);
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  ASSERT_FALSE(f->table().eof());
  const int recno = f->table().recno();
  frame::InputBox* box = f->box(QStringLiteral("겉보기1"));
  ASSERT_NE(box, nullptr);
  const QString field = box->binding().field;

  // The user is in the box when the other workstation writes.
  clickInto(box);
  const QString shownBefore = box->text();
  otherTakes(here, "grade5-type");
  ASSERT_DOUBLE_EQ(onDisk(here.kdbf(), "GRADE5", recno, field).toDouble(), 2.61);
  EXPECT_EQ(box->text(), shownBefore) << field.toStdString();

  Answers answers;
  answers.overwrite = ui::Answer::Yes;
  typeInto(box, QStringLiteral("2.65"), nullptr, true);  // Yes at the first key, then the rest
  ASSERT_GE(answers.seen.size(), 1);
  EXPECT_EQ(answers.seen[0].title, QStringLiteral("저장 확인"));
  EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("2.61"))) << answers.seen[0].text.toStdString();
  EXPECT_DOUBLE_EQ(onDisk(here.kdbf(), "GRADE5", recno, field).toDouble(), 2.65);
}

// Both workstations choose the organic-impurity grade of one document; this
// one, not moved since the other's choice, is asked once, and the grade's
// text, its row and the verdict shown are one side's: never the other's
// "매우진하다" with this one's passing row.
TEST(TwoWorkstationScreens, Grade5TheOrganicGradeIsOneEntryOfItsTextAndRow) {
  struct Case {
    const char* what;
    QList<ui::Answer> answers;  // in turn; a second question would take the second
    bool mine;
  };
  const Case cases[] = {
      {"예", {ui::Answer::Yes}, true},
      {"아니오", {ui::Answer::No}, false},
      {"아니오 then 예", {ui::Answer::No, ui::Answer::Yes}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell::testing::Plant here;
    here.start();
    auto f = openForm<aggregate::Grade5Form>(here);
    f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
    QApplication::processEvents();
    ASSERT_FALSE(f->table().eof());
    const int recno = f->table().recno();
    QComboBox* list = organicList(*f);
    ASSERT_NE(list, nullptr);

    otherTakes(here, "grade5-organic");
    ASSERT_EQ(onDisk(here.kdbf(), "GRADE5", recno, "yu_code").toInt(), 1);

    QList<ui::Answer> turns = c.answers;
    QList<ui::Message> asked;
    ui::ScriptedAnswers script([&](const ui::Message& m) {
      asked << m;
      return turns.isEmpty() ? m.defaultAnswer : turns.takeFirst();
    });
    chooseRow(list, 3);  // 연하다
    EXPECT_EQ(asked.size(), 1);
    if (asked.isEmpty()) continue;
    EXPECT_EQ(asked[0].title, QStringLiteral("저장 확인"));
    EXPECT_EQ(asked[0].text, shell::changedElsewhereText(QStringLiteral("유 기 불순물"), QStringLiteral("매우진하다")));
    const QString text = c.mine ? QStringLiteral("연하다") : QStringLiteral("매우진하다");
    const int row = c.mine ? 4 : 1;
    EXPECT_EQ(onDisk(here.kdbf(), "GRADE5", recno, "YUPAN").toString().trimmed(), text);
    EXPECT_EQ(onDisk(here.kdbf(), "GRADE5", recno, "yu_code").toInt(), row);
    EXPECT_EQ(list->currentText().trimmed(), text);
    EXPECT_EQ(f->panel()->label(QStringLiteral("유기판"))->text(),
              row >= 3 ? aggregate::kPropertyPass : aggregate::kPropertyFail);
  }
}

TEST(TwoWorkstationScreens, MwongaFindsAMixAnotherWorkstationAppended) {
  shell::testing::Plant here;
  here.start();
  auto f = openForm<mixreports::MwongaForm>(here);
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  ASSERT_FALSE(f->table().eof());
  auto* picker = f->findChild<frame::MixPicker*>();
  ASSERT_NE(picker, nullptr);
  picker->code()->setFocus();  // the mix table read once, before the other's append
  QApplication::processEvents();

  otherTakes(here, "mix-append");

  // A browse opened means the code was not found.
  QString opened;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != f.get()) {
      opened = d->objectName().isEmpty() ? d->windowTitle() : d->objectName();
      d->reject();
    }
  });
  closer.start();
  Answers answers;
  typeInto(picker->code(), QStringLiteral("6"), &answers.seen);
  closer.stop();
  EXPECT_TRUE(opened.isEmpty()) << "opened " << opened.toStdString();
  EXPECT_DOUBLE_EQ(f->table().get("sno").toDouble(), 6);
  xb::WorkArea* md = here.rt->session().area(50);
  ASSERT_NE(md, nullptr);
  EXPECT_FALSE(md->eof());
  EXPECT_DOUBLE_EQ(md->get("code").toDouble(), 6);
  EXPECT_DOUBLE_EQ(md->get("cement").toDouble(), 321);
}

}  // namespace
