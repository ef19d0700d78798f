// Two workstations at the aggregate screens' own steps. The other one (its own
// open of the table file, whose locks exclude this one's as another machine's
// would) stores a reading while this screen shows the document; then the
// user here types a result back, clicks a fraction, or edits the document the
// form moved to after the other deleted the one shown. What the other stored
// stays unless the user is asked, and the screen, the file and the results
// agree. The keys go one at a time to the widget that has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

#include "frame/buttonbar.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/agg40_form.h"
#include "lab/aggregate/anjung2_form.h"
#include "lab/aggregate/anjung_form.h"
#include "lab/aggregate/deleterious.h"
#include "lab/aggregate/gulpyo_form.h"
#include "lab/aggregate/gunit_form.h"
#include "lab/aggregate/jno4_form.h"
#include "lab/aggregate/jumto_form.h"
#include "lab/aggregate/los_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/no200_form.h"
#include "lab/aggregate/sand_form.h"
#include "lab/aggregate/soundness.h"
#include "lab/aggregate/test_fixture.h"
#include "lab/aggregate/yuhae_form.h"
#include "lab/aggregate/yunsuk_form.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/dataservices.h"

namespace {

using aggregate::testing::openShown;
using aggregate::testing::Values;
namespace fp = frame::panels;

const QString kSaveQuestion = QStringLiteral("저장 확인");

struct TwoStations : aggregate::testing::KindPlant {
  TwoStations()
      : KindPlant({{"0001", "25mm 굵은골재", {0, 100, 100, 90, 60, 30, 10, 5, 0}, {0, 100, 95, 60, 25, 10, 0, 0, 0}},
                   {"0002", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}}}) {}
  QString file(const QString& table) { return xb::Container::open(kdbf()).tablePath(table); }
  // The other workstation commits fields of a row, under the row's lock.
  void otherCommits(const QString& table, int recno, const Values& values) {
    auto t = xb::DbfTable::open(file(table));
    ASSERT_TRUE(t->lockRecord(recno, 1));
    xb::Row row = t->readFresh(recno);
    for (const auto& [name, value] : values) row.values[t->fieldIndex(name)] = value;
    t->write(recno, row);
    t->unlockRecord(recno);
  }
  void otherDeletes(const QString& table, int recno) {
    xb::Session other;
    xb::WorkArea& o = other.use(file(table), table, 1);
    o.go(recno);
    o.deleteRecord();
  }
  xb::Row row(const QString& table, int recno = 1) { return xb::DbfTable::open(file(table))->read(recno); }
};

// The keys one by one to whatever has the focus, as a person's hands send them.
void keys(const QString& text) {
  for (QChar c : text) {
    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, c.toLatin1());
  }
  QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  ASSERT_NE(at, nullptr);
  QTest::keyClick(at, Qt::Key_Tab);
  QApplication::processEvents();
}

// A press in the middle of the box, Ctrl+A over what it shows, the keys, Tab.
void pressAndType(QWidget* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QApplication::processEvents();
  if (QWidget* at = QApplication::focusWidget()) QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
  keys(text);
}

// A case's way to open its screen on the two stations' folder.
using Opener = std::function<std::unique_ptr<frame::BaseForm>(TwoStations&)>;
template <class F>
Opener opener() {
  return [](TwoStations& p) -> std::unique_ptr<frame::BaseForm> { return openShown<F>(p); };
}

// A soundness document of five coarse or seven fine piles, shown.
std::unique_ptr<aggregate::SoundnessForm> openSoundness(TwoStations& p, bool coarse) {
  Values v{{"HAPBU", 12.0}, {"SIRO", 1000.0}, {"NARO", 20.0}};
  const QList<double> mass = coarse ? QList<double>{600, 400, 300, 200, 120} : QList<double>{20, 80, 150, 300, 250, 180, 20};
  const QList<double> after =
      coarse ? QList<double>{580.8, 385.3, 286.5, 188.8, 112.2} : QList<double>{0, 0, 95, 90, 92, 96, 50};
  for (int k = 0; k < mass.size(); ++k) {
    const QString s = QString::number(k + 7);
    v["A" + s] = mass[k];
    v["C" + s] = coarse ? mass[k] : k < 2 ? 0.0 : 100.0;
    v["D" + s] = after[k];
  }
  p.addRow(coarse ? QStringLiteral("ANJUNG") : QStringLiteral("ANJUNG2"), "2026122801", v);
  if (coarse) return openShown<aggregate::AnjungForm>(p);
  return openShown<aggregate::Anjung2Form>(p);
}

// The total loss stored and shown is the one the file's readings give.
void expectTotalLossOfTheFile(TwoStations& p, aggregate::SoundnessForm& f, const QString& table) {
  xb::Session check;
  xb::WorkArea& disk = check.use(p.file(table), table, 1);
  disk.go(1);
  const aggregate::SoundnessResult r = aggregate::soundness(f.test(), aggregate::soundnessReadings(f.test(), disk));
  EXPECT_DOUBLE_EQ(p.row(table).values[disk.fieldPos("ANJUNG") - 1].toDouble(), r.totalLoss);
  EXPECT_EQ(f.box(QStringLiteral("TEXT1"))->text(), num::str(r.totalLoss, 7, 1).trimmed());
}

// The soundness screens: a result typed back rebuilds the readings from what
// is shown; a pile the other workstation weighed again keeps the other's mass:
// with no word where the typed figure leaves that pile as shown, after 아니오
// to the one question where it rebuilds that pile too (the total loss).
TEST(SharedSteps, ASoundnessResultTypedBackKeepsTheOthersReadings) {
  struct Case {
    const char* name;
    aggregate::Soundness test;
    const char* box;    // the result typed back
    const char* typed;
    const char* field;  // the reading the other changes, and to what
    double theirs;
    bool closeAtOnce = false;  // no other reading left before closing
    bool asks = false;         // the typed figure rebuilds the other's reading too
  };
  const Case cases[] = {
      {"ANJUNG, a pile loss", aggregate::Soundness::Coarse, "text31", "5", "D8", 380},
      {"ANJUNG, a share", aggregate::Soundness::Coarse, "TEXT21", "40", "D8", 380},
      {"ANJUNG, the total mass", aggregate::Soundness::Coarse, "합계1", "1700", "D8", 380},
      {"ANJUNG, the total loss", aggregate::Soundness::Coarse, "TEXT1", "8.2", "D8", 380, false, true},
      {"ANJUNG, the share of the pile the other weighed", aggregate::Soundness::Coarse, "TEXT22", "30", "A8", 420,
       false, true},
      {"ANJUNG2, a pile loss", aggregate::Soundness::Fine, "text33", "7", "D12", 94},
      {"ANJUNG2, the total loss", aggregate::Soundness::Fine, "TEXT1", "9.9", "D12", 94, false, true},
      {"ANJUNG, the total loss, closed at once", aggregate::Soundness::Coarse, "TEXT1", "8.2", "D8", 380, true, true},
      {"ANJUNG2, the total loss, closed at once", aggregate::Soundness::Fine, "TEXT1", "9.9", "D12", 94, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    const bool coarse = c.test == aggregate::Soundness::Coarse;
    const QString table = coarse ? QStringLiteral("ANJUNG") : QStringLiteral("ANJUNG2");
    std::unique_ptr<aggregate::SoundnessForm> f = openSoundness(p, coarse);
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.title != kSaveQuestion || m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
      asked << m;
      return ui::Answer::No;
    });
    p.otherCommits(table, 1, {{c.field, c.theirs}});
    pressAndType(f->box(QString::fromUtf8(c.box)), QString::fromUtf8(c.typed));
    EXPECT_EQ(asked.size(), c.asks ? 1 : 0);
    // The next recalculation (another reading left), else closing, commits what is left.
    if (!c.closeAtOnce) pressAndType(f->box(QStringLiteral("시약1")), QStringLiteral("12.0"));
    xb::Session check;
    xb::WorkArea& disk = check.use(p.file(table), table, 1);
    disk.go(1);
    const aggregate::SoundnessResult r = aggregate::soundness(c.test, aggregate::soundnessReadings(c.test, disk));
    const int pile = QString::fromLatin1(c.field).mid(1).toInt() - 6;
    EXPECT_EQ(f->box(QStringLiteral("text3%1").arg(pile))->text(),
              num::str(aggregate::textValue(r.loss[pile - 1]), 7, 1).trimmed());
    EXPECT_EQ(f->box(QStringLiteral("TEXT1"))->text(), num::str(r.totalLoss, 7, 1).trimmed());
    const QString shows = QString::fromLatin1(c.field).startsWith(u'A') ? QStringLiteral("중량%1") : QStringLiteral("시험후중량%1");
    EXPECT_EQ(f->box(shows.arg(pile))->number(), c.theirs);
    f->close();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(p.row(table).values[disk.fieldPos(c.field) - 1].toDouble(), c.theirs);
    EXPECT_DOUBLE_EQ(p.row(table).values[disk.fieldPos("ANJUNG") - 1].toDouble(), r.totalLoss);
    for (const ui::Message& m : answers.seen())
      if (m.title != kSaveQuestion) ADD_FAILURE() << m.text.toStdString();
  }
}

// A reading another workstation stored comes into the row when the box the
// person leaves recalculates, before the boxes show it: a result typed next
// is worked back over what the screen showed, so the other's reading is
// asked about once; 예 keeps the worked-back mass, 아니오 the other's.
TEST(SharedSteps, AResultTypedAfterAnotherBoxIsLeftAsksAboutTheOthersReading) {
  struct Case {
    const char* name;
    aggregate::Soundness test;
    const char* box;
    const char* typed;
    const char* field;
    double theirs;
    bool yes;
    double stored;
  };
  const Case cases[] = {
      {"ANJUNG2, a share, 예", aggregate::Soundness::Fine, "TEXT21", "5", "A7", 8, true, 50},
      {"ANJUNG2, a share, 아니오", aggregate::Soundness::Fine, "TEXT21", "5", "A7", 8, false, 8},
      {"ANJUNG, a pile loss, 예", aggregate::Soundness::Coarse, "text31", "5", "D7", 590, true, 570},
      {"ANJUNG, a pile loss, 아니오", aggregate::Soundness::Coarse, "text31", "5", "D7", 590, false, 590},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    const bool coarse = c.test == aggregate::Soundness::Coarse;
    const QString table = coarse ? QStringLiteral("ANJUNG") : QStringLiteral("ANJUNG2");
    std::unique_ptr<aggregate::SoundnessForm> f = openSoundness(p, coarse);
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.title != kSaveQuestion || m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
      ++asked;
      return c.yes ? ui::Answer::Yes : ui::Answer::No;
    });
    // The person is at another box when the other workstation stores.
    QWidget* at = f->box(QStringLiteral("시약1"));
    QTest::mouseClick(at, Qt::LeftButton, {}, at->rect().center());
    QApplication::processEvents();
    p.otherCommits(table, 1, {{c.field, c.theirs}});
    pressAndType(f->box(QString::fromUtf8(c.box)), QString::fromUtf8(c.typed));
    EXPECT_EQ(asked, 1);
    const int pos = f->table().fieldPos(QString::fromLatin1(c.field));
    EXPECT_DOUBLE_EQ(p.row(table).values[pos - 1].toDouble(), c.stored);
    expectTotalLossOfTheFile(p, *f, table);
  }
}

// A result typed again as its box shows it, after the other workstation
// changed a reading it stands for: the figure is the person's, over what the
// screen showed, so one question; 예 puts back the reading shown, 아니오 keeps
// the other's. A reading of another pile is no part of it: nothing is asked.
TEST(SharedSteps, AResultTypedAgainAsShownIsAskedAboutOverTheOthersReading) {
  struct Case {
    const char* name;
    aggregate::Soundness test;
    const char* box;
    const char* field;  // the reading the other changes, and to what
    double theirs;
    int asks;  // 0: another pile's reading, kept without a word
    ui::Answer answer;
  };
  const auto yes = ui::Answer::Yes, no = ui::Answer::No;
  const auto coarse = aggregate::Soundness::Coarse, fine = aggregate::Soundness::Fine;
  const Case cases[] = {
      {"ANJUNG, a pile loss, 예", coarse, "text31", "D7", 570, 1, yes},
      {"ANJUNG, a pile loss, 아니오", coarse, "text31", "D7", 570, 1, no},
      {"ANJUNG, a pile loss over another pile's", coarse, "text31", "D8", 380, 0, yes},
      {"ANJUNG, a share, 예", coarse, "TEXT22", "A8", 420, 1, yes},
      {"ANJUNG, the total mass, 예", coarse, "합계1", "A9", 350, 1, yes},
      {"ANJUNG, the total mass, 아니오", coarse, "합계1", "A9", 350, 1, no},
      {"ANJUNG, the split particles, 예", coarse, "손실량백분", "NARO", 30, 1, yes},
      {"ANJUNG2, a pile loss, 예", fine, "text33", "D9", 90, 1, yes},
      {"ANJUNG2, a pile loss, 아니오", fine, "text33", "D9", 90, 1, no},
      {"ANJUNG2, the total loss, 예", fine, "TEXT1", "D10", 80, 1, yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    const bool isCoarse = c.test == coarse;
    const QString table = isCoarse ? QStringLiteral("ANJUNG") : QStringLiteral("ANJUNG2");
    std::unique_ptr<aggregate::SoundnessForm> f = openSoundness(p, isCoarse);
    const int pos = f->table().fieldPos(QString::fromLatin1(c.field));
    const double mine = p.row(table).values[pos - 1].toDouble();
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.title != kSaveQuestion || m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
      ++asked;
      return c.answer;
    });
    frame::InputBox* box = f->box(QString::fromUtf8(c.box));
    ASSERT_NE(box, nullptr);
    const QString shown = box->text();
    p.otherCommits(table, 1, {{c.field, c.theirs}});
    pressAndType(box, shown);
    EXPECT_EQ(asked, c.asks);
    const bool kept = c.asks == 0 || c.answer == no;
    EXPECT_DOUBLE_EQ(p.row(table).values[pos - 1].toDouble(), kept ? c.theirs : mine);
    expectTotalLossOfTheFile(p, *f, table);
    for (const ui::Message& m : answers.seen())
      if (m.title != kSaveQuestion) ADD_FAILURE() << m.text.toStdString();
  }
}

// The other workstation stores again while the question about its first
// change is open: asked again, and 예 to both keeps what the typed total gives.
TEST(SharedSteps, ASoundnessTotalTypedOverAChangeMadeWhileAskedIsAskedAgain) {
  TwoStations p;
  std::unique_ptr<aggregate::SoundnessForm> f = openSoundness(p, true);
  int asked = 0;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    if (m.title != kSaveQuestion || m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
    if (++asked == 1) p.otherCommits("ANJUNG", 1, {{"A9", 360.0}, {"A10", 260.0}});
    return ui::Answer::Yes;
  });
  p.otherCommits("ANJUNG", 1, {{"A9", 350.0}});
  pressAndType(f->box(QStringLiteral("합계1")), QStringLiteral("1700"));
  EXPECT_EQ(asked, 2);
  const xb::Row row = p.row("ANJUNG");
  auto stored = [&](const char* field) { return row.values[f->table().fieldPos(QString::fromLatin1(field)) - 1].toDouble(); };
  // The shares shown (37.0, 24.7, 18.5, 12.3) of 1700 g, the rest to pile 5.
  EXPECT_DOUBLE_EQ(stored("A7"), 629);
  EXPECT_DOUBLE_EQ(stored("A9"), 315);
  EXPECT_DOUBLE_EQ(stored("A10"), 209);
  EXPECT_DOUBLE_EQ(stored("A11"), 127.5);
}

// The soft particles: a rate or the result typed back rebuilds the first
// trial's soft masses from what is shown; a pile the other changed keeps
// the other's mass.
TEST(SharedSteps, ASoftParticleRateOrResultTypedBackKeepsTheOthersMasses) {
  using F = aggregate::YunsukForm;
  struct Case {
    const char* name;
    QString box;
    const char* typed;
    bool asks = false;  // the typed figure rebuilds the other's mass too: asked, 아니오
  };
  const Case cases[] = {
      {"a rate", F::member("연석률", 1, 1), "2.5"},
      {"the rate of the pile the other changed", F::member("연석률", 1, 2), "4", true},
      {"the result", QStringLiteral("결과"), "3.6", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    p.addRow("YUNSUK", "2026122801",
             {{"GIJUN", 5.0}, {"N40", 100.0}, {"N25", 200.0}, {"N19", 300.0}, {"N10", 50.0}, {"N4", 350.0},
              {"W40", 1.0}, {"W25", 3.0}, {"W19", 6.0}, {"W10", 0.5}, {"W4", 7.0}});
    auto f = openShown<F>(p);
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.title != kSaveQuestion || m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
      ++asked;
      return ui::Answer::No;
    });
    p.otherCommits("YUNSUK", 1, {{"W19", 9.0}});
    pressAndType(f->box(c.box), QString::fromLatin1(c.typed));
    EXPECT_EQ(asked, c.asks ? 1 : 0);
    f->close();
    QApplication::processEvents();
    const xb::Row row = p.row("YUNSUK");
    xb::Session check;
    xb::WorkArea& disk = check.use(p.file("YUNSUK"), "YUNSUK", 1);
    disk.go(1);
    EXPECT_DOUBLE_EQ(row.values[disk.fieldPos("W19") - 1].toDouble(), 9.0);
    const aggregate::Piles before = aggregate::piles(disk, aggregate::pileFields(1, 0));
    const aggregate::Piles tested = aggregate::piles(disk, aggregate::pileFields(1, 1));
    const aggregate::Piles soft = aggregate::piles(disk, aggregate::pileFields(1, 2));
    const aggregate::SoftTrial t = aggregate::softTrial(before, tested, soft, 5.0);
    EXPECT_DOUBLE_EQ(row.values[disk.fieldPos("YUNSUK") - 1].toDouble(), t.value);
    for (const ui::Message& m : answers.seen())
      if (m.title != kSaveQuestion) ADD_FAILURE() << m.text.toStdString();
  }
}

// A percentage typed back into a mass: the mass it gives is the person's
// entry over the mass the screen showed. The other workstation weighed that
// mass again meanwhile: one question, 예 stores the typed percentage's mass,
// 아니오 keeps the other's; the percentage shown follows the file.
TEST(SharedSteps, APercentageTypedBackIsOneEntryOverTheMassShown) {
  struct Case {
    const char* name;
    const char* table;
    const char* box;
    const char* typed;
    Values row;
    const char* field;  // the mass the percentage gives, the other's and the typed one's
    double theirs, mine;
    const char* shownTheirs;  // what the box shows after 아니오
  };
  const Case cases[] = {
      {"5 mm sieve, the retained percentage", "JNO4", "Text3", "3.0", {{"GSWT1", 500.0}, {"GCSW1", 16.0}}, "GCSW1",
       20.0, 15.0, "4.0"},
      {"coarse surface moisture, the absorption", "GULPYO", "TEXT1", "1.50",
       {{"GSWT1", 1000.0}, {"GCSW1", 980.0}, {"GSWT2", 1050.0}, {"GCSW2", 1000.0}}, "GCSW1", 990.0, 985.2, "1.01"},
  };
  for (const Case& c : cases)
    for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
      SCOPED_TRACE(std::string(c.name) + (answer == ui::Answer::Yes ? ", 예" : ", 아니오"));
      TwoStations p;
      p.addRow(QString::fromLatin1(c.table), "2026122801", c.row);
      std::unique_ptr<aggregate::PropertyForm> f;
      if (QString::fromLatin1(c.table) == QStringLiteral("JNO4"))
        f = openShown<aggregate::Jno4Form>(p);
      else
        f = openShown<aggregate::GulpyoForm>(p);
      int asked = 0;
      ui::ScriptedAnswers answers([&](const ui::Message& m) {
        if (m.title != kSaveQuestion || m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
        ++asked;
        return answer;
      });
      p.otherCommits(QString::fromLatin1(c.table), 1, {{c.field, c.theirs}});
      auto* box = f->findChild<frame::InputBox*>(QString::fromLatin1(c.box));
      pressAndType(box, QString::fromLatin1(c.typed));
      EXPECT_EQ(asked, 1);
      xb::Session check;
      xb::WorkArea& disk = check.use(p.file(QString::fromLatin1(c.table)), QString::fromLatin1(c.table), 1);
      disk.go(1);
      EXPECT_DOUBLE_EQ(disk.get(QString::fromLatin1(c.field)).toDouble(), answer == ui::Answer::Yes ? c.mine : c.theirs);
      EXPECT_EQ(box->text(), answer == ui::Answer::Yes ? QString::fromLatin1(c.typed) : QString::fromLatin1(c.shownTheirs));
      for (const ui::Message& m : answers.seen())
        if (m.title != kSaveQuestion) ADD_FAILURE() << m.text.toStdString();
    }
}

// The abrasion loss typed while the other workstation stored one: 예 works
// the typed loss back into the after-test mass; 아니오 works nothing of the
// typed one back: the file's mass stays, and the loss is the one the file's
// row gives (the other stored a loss without its mass).
TEST(SharedSteps, ALossTypedOverTheOthersIsTheOthersAfterNo) {
  for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    TwoStations p;
    p.addRow("LOS", "2026122801",
             {{"DUNG", "A"}, {"GSWT01", 2500.0}, {"GSWT02", 2500.0}, {"GCSW1", 4000.0}, {"LOS1", 20.0},
              {"GIBIJU", 40.0}});
    auto f = openShown<aggregate::LosForm>(p);
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.title != kSaveQuestion || m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
      ++asked;
      return answer;
    });
    p.otherCommits("LOS", 1, {{"LOS1", 25.0}});
    pressAndType(f->box(QStringLiteral("Text1")), QStringLiteral("18"));
    EXPECT_EQ(asked, 1);
    const xb::Row row = p.row("LOS");
    xb::Session check;
    xb::WorkArea& disk = check.use(p.file("LOS"), "LOS", 1);
    const bool yes = answer == ui::Answer::Yes;
    EXPECT_DOUBLE_EQ(row.values[disk.fieldPos("LOS1") - 1].toDouble(), yes ? 18.0 : 20.0);
    EXPECT_DOUBLE_EQ(row.values[disk.fieldPos("GCSW1") - 1].toDouble(), yes ? 4100.0 : 4000.0);
    EXPECT_DOUBLE_EQ(f->box(QStringLiteral("Text1"))->number(), yes ? 18.0 : 20.0);
    for (const ui::Message& m : answers.seen())
      if (m.title != kSaveQuestion) ADD_FAILURE() << m.text.toStdString();
  }
}

// The abrasion test: a fraction click draws the before-test masses anew, with
// no word of its own. The other workstation weighed the fractions after this
// screen showed the document without masses: the click draws over the row as
// the file holds it, the other's fraction 3 set up and drawn too.
TEST(SharedSteps, AFractionClickDrawsOverTheFilesMassesWithoutAWord) {
  TwoStations p;
  p.addRow("LOS", "2026122801", {{"DUNG", "C"}, {"GIBIJU", 40.0}});
  auto f = openShown<aggregate::LosForm>(p);
  f->setRandomSource(aggregate::SeededUniform(2026));
  ui::ScriptedAnswers answers;
  const Values theirs{{"WEA2", 2500.0}, {"W_O2", 10.0}, {"GSWT02", 2503.0},
                      {"WEA3", 2500.0}, {"W_O3", 10.0}, {"GSWT03", 2497.0}};
  p.otherCommits("LOS", 1, theirs);
  QTest::mouseClick(f->box(QStringLiteral("시료무게2")), Qt::LeftButton);
  QApplication::processEvents();
  f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  const xb::Row row = p.row("LOS");
  auto field = [&](const char* name) { return row.values[f->table().fieldPos(name) - 1].toDouble(); };
  EXPECT_NE(field("GSWT02"), 2503.0);
  EXPECT_NE(field("GSWT03"), 2497.0);
  EXPECT_GT(field("GSWT03"), 0.0);
  EXPECT_DOUBLE_EQ(field("WEA3"), 2500.0);
  EXPECT_DOUBLE_EQ(field("GSWT1"), field("GSWT02") + field("GSWT03"));
  EXPECT_EQ(f->output(QStringLiteral("시험전무게"))->text().trimmed(),
            num::str(field("GSWT02") + field("GSWT03"), 6, 1).trimmed());
}

// The loss typed into 마모감량 and the after-test mass worked back from it
// are one entry. Another process stored 4480 g on the 1.7 mm sieve (10.4 %)
// while this screen showed 4460 g (10.8 %); 12.0 typed here: one question,
// and the answer holds for both fields: 예 4400 g / 12.0 %, 아니오 4480 g /
// 10.4 %. Alone, 12.0 gives 4400 / 12.0 with no question.
TEST(SharedSteps, ALossTypedOverTheOthersMassIsOneEntryWithIt) {
  struct Case {
    const char* name;
    bool other;
    ui::Answer answer;
    double mass, loss;
  };
  const Case cases[] = {{"alone", false, ui::Answer::Yes, 4400, 12.0},
                        {"예", true, ui::Answer::Yes, 4400, 12.0},
                        {"아니오", true, ui::Answer::No, 4480, 10.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    p.addRow("LOS", "2026122801",
             {{"DUNG", "A"}, {"GSWT01", 2500.0}, {"GSWT02", 2500.0}, {"GCSW1", 4460.0}, {"LOS1", 10.8},
              {"GIBIJU", 40.0}});
    auto f = openShown<aggregate::LosForm>(p);
    ASSERT_EQ(f->box(QStringLiteral("Text1"))->text().trimmed(), "10.8");
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : m.defaultAnswer;
    });
    if (c.other) {
      const QString path = p.file("LOS");
      const pid_t pid = xb::testing::spawn([&] {
        auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
        if (!t->lockRecord(1)) return 3;
        xb::Row r = t->readFresh(1);
        r.values[t->fieldIndex("GCSW1")] = 4480.0;
        r.values[t->fieldIndex("LOS1")] = 10.4;
        t->write(1, r);
        t->unlockRecord(1);
        t->flush();
        return 0;
      });
      ASSERT_EQ(xb::testing::waitFor(pid), 0);
    }
    pressAndType(f->box(QStringLiteral("Text1")), QStringLiteral("12.0"));
    ASSERT_EQ(asked.size(), c.other ? 1 : 0);
    if (c.other) {
      EXPECT_EQ(asked[0].title, kSaveQuestion);
      // The other's value under the name of the box that shows it.
      const QString& q = asked[0].text;
      EXPECT_TRUE((q.contains(QStringLiteral("마모감량")) && q.contains(QStringLiteral("10.4"))) ||
                  (q.contains(QStringLiteral("남은질량")) && q.contains(QStringLiteral("4480"))))
          << q.toStdString();
    }
    const xb::Row row = p.row("LOS");
    auto field = [&](const char* name) { return row.values[f->table().fieldPos(name) - 1].toDouble(); };
    EXPECT_DOUBLE_EQ(field("GCSW1"), c.mass);
    EXPECT_DOUBLE_EQ(field("LOS1"), c.loss);
    EXPECT_DOUBLE_EQ(f->box(QStringLiteral("후무게10"))->number(), c.mass);
    EXPECT_DOUBLE_EQ(f->box(QStringLiteral("Text1"))->number(), c.loss);
  }
}

// A percentage typed into a clay or washing result box and the after-mass
// worked back from it are one entry, as the abrasion loss is. The other
// workstation weighed 980 g after the trial (2.0 %) while this screen showed
// 990 g (1.0 %); 3.0 typed here: one question, 예 keeps 970 g / 3.0 % as this
// workstation's, 아니오 the other's 980 g / 2.0 %.
TEST(SharedSteps, APercentageTypedOverTheOthersMassIsOneEntryWithIt) {
  struct Case {
    const char* name;
    const char* table;
    std::function<std::unique_ptr<frame::BaseForm>(TwoStations&)> open;
    const char* result;
    const char* limit;
    ui::Answer answer;
    double mass, percent;
  };
  const auto jumto = opener<aggregate::JumtoForm>();
  const auto no200 = opener<aggregate::No200Form>();
  const Case cases[] = {{"JUMTO 예", "JUMTO", jumto, "JUMTO1", "JBI", ui::Answer::Yes, 970, 3.0},
                        {"JUMTO 아니오", "JUMTO", jumto, "JUMTO1", "JBI", ui::Answer::No, 980, 2.0},
                        {"NO200 예", "NO200", no200, "NO2001", "GIBIJU", ui::Answer::Yes, 970, 3.0},
                        {"NO200 아니오", "NO200", no200, "NO2001", "GIBIJU", ui::Answer::No, 980, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    p.addRow(c.table, "2026123001",
             {{"GSWT1", 1000.0}, {"GCSW1", 990.0}, {c.result, 1.0}, {c.limit, 5.0}});
    auto f = c.open(p);
    ASSERT_TRUE(f);
    ASSERT_DOUBLE_EQ(f->box(QStringLiteral("Text1"))->number(), 1.0);
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : m.defaultAnswer;
    });
    p.otherCommits(c.table, 1, {{"GCSW1", 980.0}, {c.result, 2.0}});
    pressAndType(f->box(QStringLiteral("Text1")), QStringLiteral("3.0"));
    int questions = 0;
    for (const ui::Message& m : asked) questions += m.buttons == ui::Buttons::YesNo;
    EXPECT_EQ(questions, 1);
    const xb::Row row = p.row(c.table);
    auto field = [&](const char* name) { return row.values[f->table().fieldPos(name) - 1].toDouble(); };
    EXPECT_DOUBLE_EQ(field("GCSW1"), c.mass);
    EXPECT_DOUBLE_EQ(field(c.result), c.percent);
    EXPECT_DOUBLE_EQ(f->box(QStringLiteral("후무게1"))->number(), c.mass);
    EXPECT_DOUBLE_EQ(f->box(QStringLiteral("Text1"))->number(), c.percent);
  }
}

// A density or absorption typed into its box and the reading worked back
// from it are one entry. The other workstation stored that reading (with the
// result it gives, or alone) while this screen showed the document; a figure
// typed here: one question, 예 keeps the typed figure's reading as this
// workstation's, 아니오 the other's, and the result is the one the file's row
// gives.
TEST(SharedSteps, ADensityTypedOverTheOthersReadingIsOneEntryWithIt) {
  struct Case {
    const char* name;
    const char* table;
    std::function<std::unique_ptr<frame::BaseForm>(TwoStations&)> open;
    Values readings;
    const char* box;
    const char* typed;
    const char* reading;
    const char* result;
    Values theirs;
    ui::Answer answer;
    double wantReading, wantResult;
  };
  const auto sand = opener<aggregate::SandForm>();
  const auto agg40 = opener<aggregate::Agg40Form>();
  // SAND: 500 g saturated, flask with water 650 g, with sample 960 g: 2.63.
  const Values flask{{"GSWT1", 490.0}, {"DSWT1", 500.0}, {"GCSW1", 650.0}, {"CWT1", 960.0}, {"WON1", 20.0},
                     {"WMIL1", 0.9982}};
  // AGG40: 1010 g saturated, 1630 g in water with the basket of 1000 g: 2.65.
  const Values basket{{"GSWT1", 1000.0}, {"GCSW1", 1010.0}, {"DSWT1", 1630.0}, {"CWT1", 1000.0}, {"WON1", 20.0},
                      {"WMIL1", 0.9982}};
  const auto yes = ui::Answer::Yes, no = ui::Answer::No;
  const Case cases[] = {
      {"SAND density, both, 예", "SAND", sand, flask, "Text1", "2.70", "CWT1", "BIJUNG1",
       {{"CWT1", 962.0}, {"BIJUNG1", 2.65}}, yes, 965.1, 2.70},
      {"SAND density, both, 아니오", "SAND", sand, flask, "Text1", "2.70", "CWT1", "BIJUNG1",
       {{"CWT1", 962.0}, {"BIJUNG1", 2.65}}, no, 962.0, 2.65},
      {"SAND density, the reading alone, 예", "SAND", sand, flask, "Text1", "2.70", "CWT1", "BIJUNG1",
       {{"CWT1", 962.0}}, yes, 965.1, 2.70},
      {"SAND density, the reading alone, 아니오", "SAND", sand, flask, "Text1", "2.70", "CWT1", "BIJUNG1",
       {{"CWT1", 962.0}}, no, 962.0, 2.65},
      {"SAND absorption, both, 예", "SAND", sand, flask, "Text7", "3.0", "GSWT1", "HUBSU1",
       {{"GSWT1", 492.0}, {"HUBSU1", 1.63}}, yes, 485.4, 3.01},
      {"SAND absorption, both, 아니오", "SAND", sand, flask, "Text7", "3.0", "GSWT1", "HUBSU1",
       {{"GSWT1", 492.0}, {"HUBSU1", 1.63}}, no, 492.0, 1.63},
      {"AGG40 density, both, 예", "AGG40", agg40, basket, "Text3", "2.70", "DSWT1", "BIJUNG1",
       {{"DSWT1", 1632.0}, {"BIJUNG1", 2.67}}, yes, 1636.6, 2.70},
      {"AGG40 density, the reading alone, 아니오", "AGG40", agg40, basket, "Text3", "2.70", "DSWT1", "BIJUNG1",
       {{"DSWT1", 1632.0}}, no, 1632.0, 2.67},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    p.addRow(c.table, "2026123001", c.readings);
    auto f = c.open(p);
    ASSERT_TRUE(f);
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : m.defaultAnswer;
    });
    p.otherCommits(c.table, 1, c.theirs);
    pressAndType(f->box(QString::fromLatin1(c.box)), QString::fromLatin1(c.typed));
    int questions = 0;
    for (const ui::Message& m : asked) questions += m.buttons == ui::Buttons::YesNo;
    EXPECT_EQ(questions, 1);
    const xb::Row row = p.row(c.table);
    auto field = [&](const char* name) { return row.values[f->table().fieldPos(QString::fromLatin1(name)) - 1].toDouble(); };
    EXPECT_DOUBLE_EQ(field(c.reading), c.wantReading);
    EXPECT_DOUBLE_EQ(field(c.result), c.wantResult);
    EXPECT_DOUBLE_EQ(f->box(QString::fromLatin1(c.box))->number(), c.wantResult);
  }
}

// A loss or density box pressed once the focus left a box whose leave
// recalculates: the redraw may show the other workstation's figure in the
// pressed box while the mass box beside it still shows the mass this screen
// had. The figure typed then works back over the mass the screen showed:
// asked about once where the other's mass was not on the screen, and the
// answer holds for both fields.
TEST(SharedSteps, AFigureTypedAfterARedrawIsAskedAboutOverTheMassShown) {
  struct Case {
    const char* name;
    const char* table;
    std::function<std::unique_ptr<frame::BaseForm>(TwoStations&)> open;
    Values doc;
    const char* left;  // where the focus was
    const char* box;
    const char* massBox;
    const char* mass;
    const char* result;
    Values theirs;
    const char* typed;
    ui::Answer answer;
    double mass_, result_;  // as the typed figure gives them
  };
  const auto los = opener<aggregate::LosForm>();
  const auto jumto = opener<aggregate::JumtoForm>();
  const auto sand = opener<aggregate::SandForm>();
  const Values abrasion{{"DUNG", "A"}, {"GSWT01", 2500.0}, {"GSWT02", 2500.0}, {"GCSW1", 4460.0}, {"LOS1", 10.8},
                        {"GIBIJU", 40.0}};
  const Values clay{{"GSWT1", 1000.0}, {"GCSW1", 990.0}, {"JUMTO1", 1.0}, {"JBI", 5.0}};
  const Values flask{{"GSWT1", 490.0}, {"DSWT1", 500.0}, {"GCSW1", 650.0}, {"CWT1", 960.0}, {"WON1", 20.0},
                     {"WMIL1", 0.9982}, {"GIBIJU", 2.5}};
  const Values lossTheirs{{"GCSW1", 4480.0}, {"LOS1", 10.4}}, clayTheirs{{"GCSW1", 980.0}, {"JUMTO1", 2.0}},
               flaskTheirs{{"CWT1", 962.0}, {"BIJUNG1", 2.65}};
  const auto yes = ui::Answer::Yes, no = ui::Answer::No;
  const Case cases[] = {
      {"LOS, 예", "LOS", los, abrasion, "Text2", "Text1", "후무게10", "GCSW1", "LOS1", lossTheirs, "12.0", yes, 4400, 12.0},
      {"LOS, 아니오", "LOS", los, abrasion, "Text2", "Text1", "후무게10", "GCSW1", "LOS1", lossTheirs, "12.0", no, 4400, 12.0},
      {"JUMTO, 예", "JUMTO", jumto, clay, "Text3", "Text1", "후무게1", "GCSW1", "JUMTO1", clayTheirs, "3.0", yes, 970, 3.0},
      {"JUMTO, 아니오", "JUMTO", jumto, clay, "Text3", "Text1", "후무게1", "GCSW1", "JUMTO1", clayTheirs, "3.0", no, 970, 3.0},
      {"SAND, 예", "SAND", sand, flask, "기준1", "Text1", "물속철망태1", "CWT1", "BIJUNG1", flaskTheirs, "2.70", yes, 965.1,
       2.70},
      {"SAND, 아니오", "SAND", sand, flask, "기준1", "Text1", "물속철망태1", "CWT1", "BIJUNG1", flaskTheirs, "2.70", no, 965.1,
       2.70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    p.addRow(c.table, "2026123001", c.doc);
    auto f = c.open(p);
    ASSERT_TRUE(f);
    QWidget* at = f->box(QString::fromUtf8(c.left));
    ASSERT_NE(at, nullptr);
    QTest::mouseClick(at, Qt::LeftButton, {}, at->rect().center());
    QApplication::processEvents();
    int questions = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons != ui::Buttons::YesNo) return m.defaultAnswer;
      ++questions;
      return c.answer;
    });
    p.otherCommits(c.table, 1, c.theirs);
    frame::InputBox* box = f->box(QString::fromLatin1(c.box));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QApplication::processEvents();
    // Nothing is to be asked only where the screen showed the other's mass.
    const bool showedTheirs = f->box(QString::fromUtf8(c.massBox))->number() == c.theirs.at(QString::fromLatin1(c.mass)).toDouble();
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    keys(QString::fromLatin1(c.typed));
    EXPECT_EQ(questions, showedTheirs ? 0 : 1);
    const xb::Row row = p.row(c.table);
    auto field = [&](const char* name) { return row.values[f->table().fieldPos(QString::fromLatin1(name)) - 1].toDouble(); };
    const bool mine = showedTheirs || c.answer == yes;
    EXPECT_DOUBLE_EQ(field(c.mass), mine ? c.mass_ : c.theirs.at(QString::fromLatin1(c.mass)).toDouble());
    EXPECT_DOUBLE_EQ(field(c.result), mine ? c.result_ : c.theirs.at(QString::fromLatin1(c.result)).toDouble());
    EXPECT_DOUBLE_EQ(f->box(QString::fromUtf8(c.massBox))->number(), field(c.mass));
  }
}

// The document shown was deleted elsewhere: the click is told once, draws
// nothing, and the form stands on a live document.
TEST(SharedSteps, AFractionClickOnADocumentDeletedElsewhereDrawsNothing) {
  TwoStations p;
  p.addRow("LOS", "2026122801", {{"DUNG", "C"}, {"GIBIJU", 40.0}});
  p.addRow("LOS", "2026122802", {{"DUNG", "C"}, {"GIBIJU", 40.0}});
  auto f = openShown<aggregate::LosForm>(p);
  ASSERT_EQ(f->table().recno(), 2);
  ui::ScriptedAnswers answers;
  p.otherDeletes("LOS", 2);
  QTest::mouseClick(f->box(QStringLiteral("시료무게2")), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
  EXPECT_EQ(f->table().recno(), 1);
  for (int recno : {1, 2}) {
    const xb::Row row = p.row("LOS", recno);
    for (const char* name : {"WEA2", "GSWT02", "WEA3", "GSWT03"})
      EXPECT_EQ(row.values[f->table().fieldPos(name) - 1].toDouble(), 0.0) << recno << name;
  }
}

// Answers the program's real message boxes as a person does, once the hands
// have stopped: whatever comes up is read and confirmed.
struct Reader {
  QStringList seen;
  QTimer timer;
  Reader() {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        seen << box->text();
        QTimer::singleShot(0, box, [box] {
          if (QAbstractButton* b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0)) b->click();
        });
      }
    });
    timer.start();
  }
  void wait() {
    // A box may come up from a timer after the keys.
    for (int i = 0; i < 10; ++i) QTest::qWait(20);
  }
};

// The document shown is deleted elsewhere: the user's edit is told once, the
// form stands on a live document, and the first edit typed there is stored.
TEST(SharedSteps, AfterTheOthersDeletionTheFirstEditOnTheLiveDocumentIsStored) {
  struct Case {
    const char* name;
    const char* table;
    int row;  // the sieve row typed into
  };
  const Case cases[] = {{"NEWGR25", "NEWGR25", 3}, {"GRADE5", "GRADE5", 3}};
  for (const Case& c : cases) {
    for (const bool real : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (real ? ", real message boxes" : ", answered boxes"));
      TwoStations p;
      const QString table = QString::fromLatin1(c.table);
      const QString mass = QStringLiteral("JR%1").arg(c.row);
      const bool fine = table == QStringLiteral("GRADE5");
      const Values kind = fine ? Values{{"J_CODE", "0002"}, {"AGG", "잔골재"}}
                               : Values{{"J_CODE", "0001"}, {"AGG", "25mm 굵은골재"}};
      Values first = kind, second = kind;
      first[mass] = 900.0;
      second[mass] = 800.0;
      p.addRow(table, "2026122801", first);
      p.addRow(table, "2026122802", second);
      std::unique_ptr<aggregate::GradingTestForm> f;
      if (fine)
        f = openShown<aggregate::Grade5Form>(p);
      else
        f = openShown<aggregate::Newgr25Form>(p);
      ASSERT_EQ(f->table().recno(), 2);
      std::unique_ptr<ui::ScriptedAnswers> answers;
      std::unique_ptr<Reader> reader;
      if (real)
        reader = std::make_unique<Reader>();
      else
        answers = std::make_unique<ui::ScriptedAnswers>();
      auto told = [&] {
        QStringList out;
        if (answers)
          for (const ui::Message& m : answers->seen()) out << m.text;
        if (reader) out = reader->seen;
        return out;
      };
      p.otherDeletes(table, 2);
      frame::InputBox* box = f->panel()->box(fp::kMass, c.row);
      pressAndType(box, QStringLiteral("950"));
      if (reader) reader->wait();
      ASSERT_EQ(told(), QStringList{shell::deletedDocumentText()});
      ASSERT_FALSE(f->table().eof());
      EXPECT_EQ(f->table().recno(), 1);
      EXPECT_EQ(box->text().trimmed(), "900.0");
      pressAndType(box, QStringLiteral("970"));
      if (reader) reader->wait();
      EXPECT_EQ(told(), QStringList{shell::deletedDocumentText()});
      EXPECT_DOUBLE_EQ(p.row(table, 1).values[f->table().fieldPos(mass) - 1].toDouble(), 970.0);
      EXPECT_DOUBLE_EQ(p.row(table, 2).values[f->table().fieldPos(mass) - 1].toDouble(), 800.0);
      EXPECT_EQ(box->text().trimmed(), "970.0");
    }
  }
}

// A reading typed into the second trial derives nothing of the first: the
// result of the first trial that the other workstation stored meanwhile
// stays as it stored it, with no word, while the second trial's results
// are computed from the row as the file holds it after the entry.
TEST(SharedSteps, AnEntryOfOneTrialKeepsTheOthersResultOfTheOtherTrial) {
  struct Case {
    const char* name;
    const char* table;
    std::function<std::unique_ptr<frame::BaseForm>(TwoStations&)> open;
    Values readings;
    const char* box;    // a reading of the second trial
    const char* typed;
    const char* typedField;
    const char* theirs;  // the first trial's result the other stores
    double theirValue;
    const char* derived;  // a result of the second trial
  };
  const Values dense{{"GSWT1", 1000.0}, {"GCSW1", 1010.0}, {"DSWT1", 1630.0}, {"CWT1", 1000.0}, {"WMIL1", 1.0},
                     {"GSWT2", 1000.0}, {"GCSW2", 1012.0}, {"DSWT2", 1631.0}, {"CWT2", 1000.0}, {"WMIL2", 1.0}};
  const Values sand{{"GSWT1", 490.0}, {"DSWT1", 500.0}, {"GCSW1", 650.0}, {"CWT1", 960.0}, {"WMIL1", 1.0},
                    {"GSWT2", 491.0}, {"DSWT2", 500.0}, {"GCSW2", 650.0}, {"CWT2", 961.0}, {"WMIL2", 1.0}};
  const Values masses{{"GSWT1", 1000.0}, {"GCSW1", 990.0}, {"GSWT2", 1000.0}, {"GCSW2", 985.0}};
  const Values unit{{"CWWT1", 10.0}, {"CWT1", 2.0}, {"WUNIT1", 1.0}, {"GCSW1", 15.0}, {"HUBSU1", 1.0},
                    {"CWWT2", 10.0}, {"CWT2", 2.0}, {"WUNIT2", 1.0}, {"GCSW2", 15.1}, {"HUBSU2", 1.0}};
  const Case cases[] = {
      {"AGG40", "AGG40", opener<aggregate::Agg40Form>(), dense, "건조시료중량2", "1005", "GSWT2", "BIJUNG11",
       9.99, "BIJUNG12"},
      {"SAND", "SAND", opener<aggregate::SandForm>(), sand, "공기시료중량2", "492", "GSWT2", "BIJUNG1", 9.99,
       "BIJUNG12"},
      {"JUMTO", "JUMTO", opener<aggregate::JumtoForm>(), masses, "후무게2", "980", "GCSW2", "JUMTO1", 10.0,
       "JUMTO2"},
      {"NO200", "NO200", opener<aggregate::No200Form>(), masses, "후무게2", "980", "GCSW2", "NO2001", 10.0,
       "NO2002"},
      {"GUNIT", "GUNIT", opener<aggregate::GunitForm>(), unit, "시료무게2", "16", "GCSW2", "GUNIT1", 1.5,
       "GUNIT2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoStations p;
    p.addRow(c.table, "2026123001", c.readings);
    auto f = c.open(p);
    ASSERT_TRUE(f);
    const xb::Row shown = p.row(c.table);
    auto field = [&](const xb::Row& row, const char* name) {
      return row.values[f->table().fieldPos(QString::fromLatin1(name)) - 1].toDouble();
    };
    ui::ScriptedAnswers answers;
    p.otherCommits(c.table, 1, {{c.theirs, c.theirValue}});
    pressAndType(f->box(QString::fromUtf8(c.box)), QString::fromLatin1(c.typed));
    for (const ui::Message& m : answers.seen())
      if (m.buttons == ui::Buttons::YesNo) ADD_FAILURE() << "asked: " << m.text.toStdString();
    const xb::Row row = p.row(c.table);
    EXPECT_DOUBLE_EQ(field(row, c.typedField), QString::fromLatin1(c.typed).toDouble());
    EXPECT_DOUBLE_EQ(field(row, c.theirs), c.theirValue);
    // The second trial's result follows the typed reading.
    EXPECT_NE(field(row, c.derived), field(shown, c.derived));
  }
}

// YUHAE's load from the clay and washing tests is the person's entry of
// every value it brings, over what the form showed: the other stored a mass
// meanwhile, one question, and the answer holds for all of them.
TEST(SharedSteps, TheDeleteriousLoadIsOneEntryOverWhatTheFormShowed) {
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    const bool yes = answer == ui::Answer::Yes;
    SCOPED_TRACE(yes ? "예" : "아니오");
    TwoStations p;
    p.addRow("JUMTO", "2026123001", {{"GSWT1", 1000.0}, {"GSWT2", 500.0}, {"GCSW1", 990.0}, {"GCSW2", 490.0}, {"JBI", 1.4}});
    p.addRow("NO200", "2026123001", {{"GSWT1", 500.0}, {"GCSW1", 488.6}, {"GIBIJU", 3.0}});
    p.addRow("YUHAE", "2026123001", {});
    auto f = openShown<aggregate::YuhaeForm>(p);
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return m.buttons == ui::Buttons::YesNo ? answer : m.defaultAnswer;
    });
    p.otherCommits("YUHAE", 1, {{"GSWT1", 900.0}});
    f->loadBox()->click();
    QApplication::processEvents();
    int questions = 0;
    for (const ui::Message& m : asked) questions += m.buttons == ui::Buttons::YesNo;
    EXPECT_EQ(questions, 1);
    const xb::Row row = p.row("YUHAE");
    auto field = [&](const char* name) { return row.values[f->table().fieldPos(name) - 1].toDouble(); };
    EXPECT_DOUBLE_EQ(field("GSWT1"), yes ? 750.0 : 900.0);
    EXPECT_DOUBLE_EQ(field("GCSW1"), yes ? 740.0 : 0.0);
    EXPECT_DOUBLE_EQ(field("GCSW2"), yes ? 488.6 : 0.0);
  }
}

}  // namespace
