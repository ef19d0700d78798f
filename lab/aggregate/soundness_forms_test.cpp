// The soundness and abrasion screens over a fresh data folder: readings
// typed, results shown and stored (as another reader sees them), results
// typed back, a Tab through the result boxes, the abrasion test's fraction
// clicks, and the acceptance reports importing what the screens stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "frame/buttonbar.h"
#include "lab/aggregate/anjung2_form.h"
#include "lab/aggregate/anjung_form.h"
#include "lab/aggregate/import.h"
#include "lab/aggregate/los_form.h"
#include "lab/aggregate/screens_soundness.h"
#include "lab/aggregate/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/approval.h"
#include "shell/reference.h"
#include "shell/tool.h"

namespace {

using aggregate::PropertyForm;
using aggregate::testing::openShown;

struct SoundnessPlant : aggregate::testing::KindPlant {
  SoundnessPlant() : KindPlant({{"0001", "25mm 굵은골재", {}, {}}, {"0002", "잔골재", {}, {}}}) {}
};

// Types into a box and leaves it for the search box.
void type(PropertyForm& f, const QString& member, const QString& text) {
  frame::InputBox* b = f.box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  b->selectAll();
  QTest::keyClicks(b, text);
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void tabThrough(PropertyForm& f, const QString& member) {
  ASSERT_NE(f.box(member), nullptr) << member.toStdString();
  f.box(member)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

QString shown(PropertyForm& f, const QString& member) {
  if (frame::InputBox* b = f.box(member)) return b->text();
  if (QLabel* l = f.output(member)) return l->text();
  return QStringLiteral("(none)");
}

QStringList shownRow(PropertyForm& f, const QString& stem, int n) {
  QStringList out;
  for (int k = 1; k <= n; ++k) out << shown(f, stem + QString::number(k));
  return out;
}

void newDocument(PropertyForm& f, const QString& agg) {
  auto* bar = f.findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  ASSERT_FALSE(f.table().eof());
  f.table().replace("AGG", agg);
  f.화면계산표시();
}

// The coarse worked example typed pile by pile.
void typeCoarseExample(PropertyForm& f) {
  const char* mass[] = {"600", "400", "300", "200", "120"};
  const char* after[] = {"580.8", "384.8", "286.5", "188.8", "112.2"};
  type(f, "시약1", "12.0");
  for (int k = 1; k <= 5; ++k) {
    const QString s = QString::number(k);
    type(f, "중량" + s, mass[k - 1]);
    type(f, "시험전중량" + s, mass[k - 1]);
    type(f, "시험후중량" + s, after[k - 1]);
  }
}

QStringList list(std::initializer_list<const char*> v) {
  QStringList out;
  for (const char* s : v) out << QString::fromUtf8(s);
  return out;
}

TEST(AnjungScreen, TypedReadingsAreShownStoredAndJudged) {
  SoundnessPlant p;
  auto f = openShown<aggregate::AnjungForm>(p);
  EXPECT_EQ(f->windowTitle(), "골재의 안정성 시험");
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  typeCoarseExample(*f);
  type(*f, "붕괴", "3");
  type(*f, "기타", "4");
  type(*f, "붕괴1", "9");
  type(*f, "시험전중량", "200.0");
  type(*f, "낱알중량", "9.4");
  EXPECT_EQ(shownRow(*f, "TEXT2", 5), list({"37.0", "24.7", "18.5", "12.3", "7.5"}));
  EXPECT_EQ(shownRow(*f, "text3", 5), list({"3.2", "3.8", "4.5", "5.6", "6.5"}));
  EXPECT_EQ(shownRow(*f, "TEXT4", 5), list({"1.2", "0.9", "0.8", "0.7", "0.5"}));
  EXPECT_EQ(shown(*f, "합계1"), "1620");
  EXPECT_EQ(shown(*f, "합계2"), "100.0");
  EXPECT_EQ(shown(*f, "TEXT1"), "4.1");
  EXPECT_EQ(shown(*f, "판정"), p.g.text("good"));
  EXPECT_EQ(shown(*f, "이상개수"), " 7");  // the second row does not count
  EXPECT_EQ(shown(*f, "손실량백분"), "4.7");
  EXPECT_EQ(p.stored("ANJUNG", "ANJUNG"), 4.1);
  EXPECT_EQ(p.stored("ANJUNG", "HAPBU"), 12.0);
  EXPECT_EQ(p.g.text("E11"), "   6.5");
  EXPECT_EQ(p.g.number("B11"), 7.5);
  // The total equal to the limit passes; 0.1 below it fails.
  type(*f, "시약1", "4.1");
  EXPECT_EQ(shown(*f, "판정"), p.g.text("good"));
  type(*f, "시약1", "4.0");
  EXPECT_EQ(shown(*f, "판정"), p.g.text("nogood"));
  EXPECT_EQ(p.g.text("PF"), p.g.text("nogood"));
}

// A document another workstation wrote with readings only is recalculated
// and committed as soon as the list shows it.
TEST(AnjungScreen, OpeningRecalculatesAndCommitsTheDocumentShown) {
  SoundnessPlant p;
  p.addRow("ANJUNG", "2026010101",
           {{"A7", 600}, {"A8", 400}, {"A9", 300}, {"A10", 200}, {"A11", 120}, {"C7", 600}, {"C8", 400}, {"C9", 300},
            {"C10", 200}, {"C11", 120}, {"D7", 580.8}, {"D8", 384.8}, {"D9", 286.5}, {"D10", 188.8}, {"D11", 112.2},
            {"HAPBU", 4.0}});
  p.addRow("LOS", "2026010101", {{"GSWT01", 5000.0}, {"GCSW1", 4000.0}, {"GIBIJU", 20.0}});
  {
    auto f = openShown<aggregate::AnjungForm>(p);
    EXPECT_EQ(shown(*f, "TEXT1"), "4.1");
    EXPECT_EQ(shown(*f, "판정"), p.g.text("nogood"));
  }
  EXPECT_EQ(p.stored("ANJUNG", "ANJUNG"), 4.1);
  {
    auto f = openShown<aggregate::LosForm>(p);
    EXPECT_EQ(shown(*f, "Text1"), "20.0");
    EXPECT_EQ(shown(*f, "Text3"), p.g.text("good"));
  }
  EXPECT_EQ(p.stored("LOS", "LOS1"), 20.0);
  EXPECT_EQ(p.stored("LOS", "GSWT1"), 5000.0);
}

TEST(AnjungScreen, ATabThroughTheResultBoxesRebuildsNothing) {
  SoundnessPlant p;
  auto f = openShown<aggregate::AnjungForm>(p);
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  typeCoarseExample(*f);
  type(*f, "시험전중량", "500.0");
  type(*f, "낱알중량", "25");
  const xb::Row before = f->table().currentRow();
  QStringList boxes{"합계1", "합계2", "TEXT1", "손실량백분", "판정"};
  for (const char* stem : {"TEXT2", "text3", "TEXT4"})
    for (int k = 1; k <= 5; ++k) boxes << QString::fromLatin1(stem) + QString::number(k);
  for (const QString& m : boxes) tabThrough(*f, m);
  EXPECT_EQ(f->table().currentRow().values, before.values);
  EXPECT_EQ(p.stored("ANJUNG", "A7"), 600);
  EXPECT_EQ(p.stored("ANJUNG", "A11"), 120);
  EXPECT_EQ(p.stored("ANJUNG", "D7"), 580.8);
  // Typing over the verdict changes nothing either: it comes back.
  type(*f, "판정", "x");
  EXPECT_EQ(shown(*f, "판정"), p.g.text("good"));
  EXPECT_EQ(f->table().currentRow().values, before.values);
}

TEST(AnjungScreen, ResultsTypedBackRebuildTheReadings) {
  SoundnessPlant p;
  auto f = openShown<aggregate::AnjungForm>(p);
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  typeCoarseExample(*f);
  // A total loss: only the after-test masses change, in the file as the
  // person's entry; the results shown wait for the next recalculation.
  type(*f, "TEXT1", "8.2");
  EXPECT_EQ(f->table().get("D7").toDouble(), 561);
  EXPECT_EQ(f->table().get("D11").toDouble(), 104);
  EXPECT_EQ(p.stored("ANJUNG", "D7"), 561);
  EXPECT_EQ(shown(*f, "TEXT1"), "8.2");
  EXPECT_EQ(shown(*f, "text31"), "3.2");
  EXPECT_EQ(p.stored("ANJUNG", "ANJUNG"), 4.1);
  // The next recalculation shows and stores them.
  type(*f, "시약", "Na2SO4");
  EXPECT_EQ(shownRow(*f, "text3", 5), list({"6.5", "7.3", "8.7", "11.5", "13.3"}));
  EXPECT_EQ(shownRow(*f, "TEXT4", 5), list({"2.4", "1.8", "1.6", "1.4", "1.0"}));
  EXPECT_EQ(p.stored("ANJUNG", "ANJUNG"), 8.2);
  EXPECT_EQ(p.stored("ANJUNG", "D9"), 274);

  // A share typed for pile 1 moves mass between pile 1 and pile 5.
  type(*f, "TEXT21", "40");
  EXPECT_EQ(p.stored("ANJUNG", "A7"), 648);
  EXPECT_EQ(p.stored("ANJUNG", "A11"), 72.9);
  EXPECT_EQ(shown(*f, "TEXT21"), "40.0");
  // A pile loss typed sets that pile's after-test mass.
  type(*f, "text32", "10");
  EXPECT_EQ(p.stored("ANJUNG", "D8"), 360);
  EXPECT_EQ(shown(*f, "text32"), "10.0");

  // The split particles from a typed percentage: in the buffer until the next commit.
  type(*f, "시험전중량", "500.0");
  type(*f, "손실량백분", "5.0");
  EXPECT_EQ(f->table().get("NARO").toDouble(), 25.0);
  EXPECT_EQ(shown(*f, "손실량백분"), "5.0");
  EXPECT_EQ(shown(*f, "낱알중량"), "25.0");  // as its mask "9999.9" draws it
}

// A figure typed back moves the readings it stands for; every other pile
// keeps its readings as weighed, not as its rounded figures would give them
// again (pile 4: 12.3% of 1620 g is 199 g; pile 2 after the test: 3.8% off
// 400 g is 385 g).
TEST(AnjungScreen, AResultTypedBackLeavesTheOtherPilesAsWeighed) {
  struct Case {
    const char* box;
    const char* typed;
    QList<std::pair<const char*, double>> stored;
  };
  const Case cases[] = {
      {"TEXT21", "40", {{"A7", 648}, {"A11", 72.9}, {"A8", 400}, {"A9", 300}, {"A10", 200}, {"D8", 384.8}}},
      {"text31", "5", {{"D7", 570}, {"D8", 384.8}, {"D9", 286.5}, {"D10", 188.8}, {"D11", 112.2}, {"A10", 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    SoundnessPlant p;
    auto f = openShown<aggregate::AnjungForm>(p);
    newDocument(*f, QStringLiteral("25mm 굵은골재"));
    typeCoarseExample(*f);
    type(*f, QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
    for (const auto& [field, v] : c.stored) EXPECT_DOUBLE_EQ(p.stored("ANJUNG", field), v) << field;
  }
}

TEST(AnjungScreen, ATotalLossWithNothingToSpreadOverIsToldAndChangesNothing) {
  SoundnessPlant p;
  auto f = openShown<aggregate::AnjungForm>(p);
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  for (int k = 1; k <= 5; ++k) type(*f, "중량" + QString::number(k), "100");
  const xb::Row before = f->table().currentRow();
  ui::ScriptedAnswers answers;
  type(*f, "TEXT1", "5");
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(f->table().currentRow().values, before.values);
}

// Pile 5 takes the share piles 1 to 4 leave: a share that leaves it less
// than nothing is refused with a word, nothing written; one that leaves it
// exactly nothing is stored.
TEST(AnjungScreen, AShareLeavingTheLastPileLessThanNothingIsRefused) {
  SoundnessPlant p;
  auto f = openShown<aggregate::AnjungForm>(p);
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  typeCoarseExample(*f);  // shares 37.0 24.7 18.5 12.3 7.5
  const xb::Row before = f->table().currentRow();
  ui::ScriptedAnswers answers;
  type(*f, "TEXT21", "45");
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("100.5%"))) << answers.seen()[0].text.toStdString();
  EXPECT_EQ(f->table().currentRow().values, before.values);
  EXPECT_EQ(p.stored("ANJUNG", "A7"), 600);
  EXPECT_EQ(p.stored("ANJUNG", "A11"), 120);
  type(*f, "TEXT21", "44.5");
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.stored("ANJUNG", "A7"), 721);
  EXPECT_EQ(p.stored("ANJUNG", "A11"), 0);
}

TEST(Anjung2Screen, TheWorkedExampleOnScreen) {
  SoundnessPlant p;
  auto f = openShown<aggregate::Anjung2Form>(p);
  EXPECT_EQ(f->windowTitle(), "잔골재의 안정성 시험");
  EXPECT_EQ(shown(*f, "Label1"), "잔 골재의 안정성 시험");
  newDocument(*f, QStringLiteral("잔골재"));
  const char* mass[] = {"20", "80", "150", "300", "250", "180", "20"};
  const char* after[] = {"", "", "95", "90", "92", "96", "50"};
  type(*f, "시약1", "10.0");
  for (int k = 1; k <= 7; ++k) {
    const QString s = QString::number(k);
    type(*f, "중량" + s, mass[k - 1]);
    if (k < 3) continue;
    type(*f, "시험전중량" + s, "100");
    type(*f, "시험후중량" + s, after[k - 1]);
  }
  EXPECT_EQ(shownRow(*f, "TEXT2", 7), list({"2.0", "8.0", "15.0", "30.0", "25.0", "18.0", "2.0"}));
  EXPECT_EQ(shownRow(*f, "text3", 7), list({"0.0", "0.0", "5.0", "10.0", "8.0", "4.0", "4.0"}));
  EXPECT_EQ(shownRow(*f, "TEXT4", 7), list({"0.0", "0.0", "0.8", "3.0", "2.0", "0.7", "0.1"}));
  EXPECT_EQ(p.g.text("E7"), "      ");
  EXPECT_EQ(p.g.text("E13"), "   4.0");
  EXPECT_EQ(shown(*f, "TEXT1"), "6.6");
  EXPECT_EQ(shown(*f, "Embossedfield1"), p.g.text("good"));
  EXPECT_EQ(p.stored("ANJUNG2", "ANJUNG"), 6.6);
  type(*f, "시약1", "6.5");
  EXPECT_EQ(shown(*f, "Embossedfield1"), p.g.text("nogood"));
  // Unchanged, the verdict and share boxes rebuild nothing.
  const xb::Row before = f->table().currentRow();
  for (const char* m : {"Embossedfield1", "TEXT21", "text37", "합계1"}) tabThrough(*f, QString::fromUtf8(m));
  EXPECT_EQ(f->table().currentRow().values, before.values);
  // A share typed for pile 4 takes every other share as shown, to one decimal.
  type(*f, "TEXT24", "31");
  EXPECT_EQ(p.stored("ANJUNG2", "A10"), 310);
  EXPECT_EQ(p.stored("ANJUNG2", "A9"), 150);
  EXPECT_EQ(p.stored("ANJUNG2", "D7"), 0);
}

TEST(SoundnessScreens, MenuReferenceTextAndSettingsKeys) {
  SoundnessPlant p;
  aggregate::registerSoundnessScreens(*p.rt);
  for (const char* name : {"ANJUNG", "ANJUNG2", "LOS"}) {
    const shell::ScreenEntry* e = shell::findScreen(QString::fromLatin1(name));
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->family, QStringLiteral("골재시험")) << name;
  }
  auto reference = [](PropertyForm& f) {
    auto* b = f.findChild<frame::ButtonBar*>()->button(QStringLiteral("Command6"));
    return b && !b->isHidden();
  };
  {
    auto f = openShown<aggregate::AnjungForm>(p);
    EXPECT_TRUE(reference(*f));
    EXPECT_EQ(p.g.number("PRT_JONG"), 1);
    EXPECT_EQ(p.g.number("검사종류"), 1);
  }
  EXPECT_TRUE(reference(*openShown<aggregate::Anjung2Form>(p)));
  EXPECT_TRUE(reference(*openShown<aggregate::LosForm>(p)));
  EXPECT_EQ(shell::settingsKey("ANJUNG", QStringLiteral("잔골재")), "ANJUNG05");
  EXPECT_EQ(shell::settingsKey("LOS", QStringLiteral("부순골재")), "LOS051");
  EXPECT_EQ(shell::settingsKey("ANJUNG2", QStringLiteral("잔골재")), "ANJUNG2");
  // Both soundness screens show the coarse test's reference text.
  EXPECT_EQ(shell::referenceFileFor("ANJUNG2"), "ANJUNG.txt");
  EXPECT_EQ(shell::referenceFileFor("LOS"), "LOS.txt");
}

struct LosScreen : ::testing::Test {
  SoundnessPlant p;
  std::unique_ptr<aggregate::LosForm> f;
  void SetUp() override {
    f = openShown<aggregate::LosForm>(p);
    f->setRandomSource(aggregate::SeededUniform(2026));
    newDocument(*f, QStringLiteral("25mm 굵은골재"));
  }
  void click(int k) {
    QTest::mouseClick(f->box(QStringLiteral("시료무게%1").arg(k)), Qt::LeftButton);
    QApplication::processEvents();
    f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  double field(const char* name) { return f->table().get(QString::fromLatin1(name)).toDouble(); }
};

TEST_F(LosScreen, AClickGeneratesTheKeyboardDoesNot) {
  EXPECT_EQ(f->windowTitle(), "마모 감량 시험");
  type(*f, "Text4", "D");
  EXPECT_EQ(p.stored("LOS", "WEA1"), 0);
  // Entering the box by keyboard generates nothing.
  tabThrough(*f, "시료무게1");
  EXPECT_EQ(field("WEA1"), 0);
  EXPECT_EQ(field("GSWT01"), 0);
  click(1);
  EXPECT_EQ(p.stored("LOS", "WEA1"), 5000);
  EXPECT_EQ(p.stored("LOS", "W_O1"), 10);
  const double mass = p.stored("LOS", "GSWT01");
  EXPECT_GE(std::abs(mass - 5000), 7.95);
  EXPECT_LE(std::abs(mass - 5000), 8.1001);
  EXPECT_EQ(p.stored("LOS", "GSWT1"), mass);
  EXPECT_EQ(shown(*f, "시료무게"), " 5000");
  EXPECT_EQ(shown(*f, "Label47"), "10");
  EXPECT_EQ(shown(*f, "시험전무게"), QString::number(mass, 'f', 1));
  // A typed nominal mass is stored and recalculates, and generates nothing.
  type(*f, "시료무게2", "2500");
  EXPECT_EQ(p.stored("LOS", "WEA2"), 2500);
  EXPECT_EQ(p.stored("LOS", "GSWT02"), 0);
  EXPECT_EQ(shown(*f, "시료무게"), " 7500");
}

// Every click draws the masses anew, typed ones included, and says nothing.
TEST_F(LosScreen, AClickDrawsOverTypedMassesWithoutAWord) {
  type(*f, "Text4", "C");
  click(2);
  type(*f, "전무게2", "2503");
  {
    ui::ScriptedAnswers quiet;
    click(3);
    for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
  }
  EXPECT_NE(field("GSWT02"), 2503);
  EXPECT_EQ(field("WEA3"), 2500);
  EXPECT_EQ(shown(*f, "시료무게"), " 5000");
  EXPECT_EQ(shown(*f, "Label47"), "10");
}

TEST_F(LosScreen, TheLossTypedAndJudged) {
  type(*f, "전무게1", "500");
  type(*f, "전무게2", "300");
  type(*f, "Text2", "12.5");
  type(*f, "Text1", "12.5");
  EXPECT_EQ(p.stored("LOS", "GCSW1"), 700.0);
  EXPECT_EQ(p.stored("LOS", "LOS1"), 12.5);
  EXPECT_EQ(p.stored("LOS", "GSWT1"), 800.0);
  EXPECT_EQ(shown(*f, "Text3"), p.g.text("good"));  // at the limit
  {
    // More places than the field holds: refused, the stored loss stays.
    ui::ScriptedAnswers answers;
    type(*f, "Text1", "12.34");
    EXPECT_EQ(answers.seen().size(), 1);
  }
  EXPECT_EQ(p.stored("LOS", "LOS1"), 12.5);
  type(*f, "Text1", "12.6");
  EXPECT_EQ(shown(*f, "Text3"), p.g.text("nogood"));
  // Left unchanged the loss rewrites no mass.
  type(*f, "후무게10", "699.8");
  const double after = field("GCSW1");
  tabThrough(*f, "Text1");
  EXPECT_EQ(field("GCSW1"), after);
  // Without before-test masses nothing is judged or stored.
  type(*f, "전무게1", "0");
  type(*f, "전무게2", "0");
  EXPECT_EQ(shown(*f, "Text1"), "0.0");
  EXPECT_EQ(shown(*f, "Text3"), "");
  EXPECT_EQ(p.stored("LOS", "GSWT1"), 300.0);  // the last total weighed
}

// The acceptance reports take what the screens stored, by document number.
TEST(SoundnessScreens, TheAcceptanceReportsImportTheScreensResults) {
  SoundnessPlant p;
  {
    auto f = openShown<aggregate::AnjungForm>(p);
    newDocument(*f, QStringLiteral("25mm 굵은골재"));
    typeCoarseExample(*f);
  }
  {
    auto f = openShown<aggregate::LosForm>(p);
    newDocument(*f, QStringLiteral("25mm 굵은골재"));
    type(*f, "전무게1", "5000");
    type(*f, "Text2", "40");
    type(*f, "후무게10", "3900");
  }
  {
    auto f = openShown<aggregate::Anjung2Form>(p);
    newDocument(*f, QStringLiteral("잔골재"));
    type(*f, "시약1", "10");
    type(*f, "중량3", "1000");
    type(*f, "시험전중량3", "100");
    type(*f, "시험후중량3", "93");
  }
  const QString docuno = QDate::currentDate().toString("yyyyMMdd") + "01";
  auto run = [&](aggregate::Report r, const char* table) {
    xb::Session s;
    xb::WorkArea& report = s.use(aggregate::testRecordOpener(p.data())(table), table, 1);
    report.appendBlank();
    report.replace("DOCUNO", docuno);
    aggregate::data_load(r, s, aggregate::testRecordOpener(p.data()), report, docuno,
                         [](const aggregate::ImportSource&, xb::WorkArea&) { return 0; });
    return std::map<QString, double>{{"ANJUNG1", report.get("ANJUNG1").toDouble()},
                                     {"G_AN", report.get("G_AN").toDouble()},
                                     {"MAMO1", r == aggregate::Report::GRADE25 ? report.get("MAMO1").toDouble() : -1},
                                     {"G_MA", r == aggregate::Report::GRADE25 ? report.get("G_MA").toDouble() : -1}};
  };
  const auto coarse = run(aggregate::Report::GRADE25, "GRADE25");
  EXPECT_EQ(coarse.at("ANJUNG1"), 4.1);
  EXPECT_EQ(coarse.at("G_AN"), 12.0);
  EXPECT_EQ(coarse.at("MAMO1"), 22.0);
  EXPECT_EQ(coarse.at("G_MA"), 40.0);
  const auto fine = run(aggregate::Report::GRADE5, "GRADE5");
  EXPECT_EQ(fine.at("ANJUNG1"), 7.0);
  EXPECT_EQ(fine.at("G_AN"), 10.0);
}

}  // namespace

namespace {

// With KVQC_SCREENSHOT_DIR=folder the three screens are saved there for a look.
TEST(SoundnessScreens, Screenshots) {
  const QString dir = qEnvironmentVariable("KVQC_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT_DIR not set";
  {
    SoundnessPlant p;
    auto f = openShown<aggregate::AnjungForm>(p);
    newDocument(*f, QStringLiteral("25mm 굵은골재"));
    typeCoarseExample(*f);
    EXPECT_TRUE(f->grab().save(dir + "/ANJUNG.png"));
  }
  {
    SoundnessPlant p;
    auto f = openShown<aggregate::Anjung2Form>(p);
    newDocument(*f, QStringLiteral("잔골재"));
    for (int k = 1; k <= 7; ++k) type(*f, "중량" + QString::number(k), "100");
    EXPECT_TRUE(f->grab().save(dir + "/ANJUNG2.png"));
  }
  {
    SoundnessPlant p;
    auto f = openShown<aggregate::LosForm>(p);
    newDocument(*f, QStringLiteral("25mm 굵은골재"));
    type(*f, "Text4", "E");
    QTest::mouseClick(f->box("시료무게7"), Qt::LeftButton);
    EXPECT_TRUE(f->grab().save(dir + "/LOS.png"));
  }
}

}  // namespace

namespace {

// A press in the middle of a box, a pause longer than its timers, the keys one
// by one, Tab: as a user's hands do it.
void pressAndType(PropertyForm& f, const QString& member, const QString& text) {
  frame::InputBox* b = f.box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  QWidget* search = f.member(QStringLiteral("서류날짜"));
  QTest::mouseClick(search, Qt::LeftButton, {}, search->rect().center());
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QTest::qWait(20);
  for (QChar c : text) QTest::keyClicks(b, QString(c));
  QTest::keyClick(b, Qt::Key_Tab);
  QApplication::processEvents();
}

// Every box of a document shown, the form's own figures in it (pile masses
// with the tenth the back-calculation gives, the split mass with two places),
// left without typing: not one message.
TEST(SoundnessScreens, EveryBoxLeftWithoutTypingSaysNothing) {
  for (const bool fine : {false, true}) {
    SCOPED_TRACE(fine ? "ANJUNG2" : "ANJUNG");
    SoundnessPlant p;
    std::unique_ptr<PropertyForm> f;
    if (fine)
      f = openShown<aggregate::Anjung2Form>(p);
    else
      f = openShown<aggregate::AnjungForm>(p);
    newDocument(*f, fine ? QStringLiteral("잔골재") : QStringLiteral("25mm 굵은골재"));
    const int n = fine ? 7 : 5;
    for (int k = 1; k <= n; ++k) {
      type(*f, "중량" + QString::number(k), "100");
      type(*f, "시험전중량" + QString::number(k), "100");
      type(*f, "시험후중량" + QString::number(k), "95");
    }
    type(*f, "시험전중량", "500.0");
    // The form's own figures: a share typed back gives masses with a tenth,
    // a split percentage a split mass (shown as its mask draws it).
    type(*f, "TEXT21", "12.3");
    type(*f, "손실량백분", "2.5");
    ASSERT_EQ(shown(*f, "낱알중량"), "12.5");
    ui::ScriptedAnswers answers;
    for (frame::InputBox* b : f->findChildren<frame::InputBox*>()) {
      if (!b->isVisibleTo(f.get()) || !b->isEnabled() || b->isReadOnly()) continue;
      SCOPED_TRACE(b->objectName().toStdString() + " showing " + b->text().toStdString());
      const qsizetype before = answers.seen().size();
      pressAndType(*f, b->objectName(), QString());
      for (qsizetype i = before; i < answers.seen().size(); ++i) ADD_FAILURE() << answers.seen()[i].text.toStdString();
    }
  }
}

// A share the pile's mass field cannot hold is refused before anything is
// written: no reading of another pile is rebuilt, the share box shows the
// stored share again, and closing the form commits nothing of it.
TEST(Anjung2Screen, ARefusedShareLeavesNothingOfItBehind) {
  SoundnessPlant p;
  auto f = openShown<aggregate::Anjung2Form>(p);
  newDocument(*f, QStringLiteral("잔골재"));
  const char* mass[] = {"20", "80", "150", "300", "250", "180", "20"};
  const char* after[] = {"95", "96", "95", "90", "92", "96", "50"};
  for (int k = 1; k <= 7; ++k) {
    const QString s = QString::number(k);
    type(*f, "중량" + s, mass[k - 1]);
    type(*f, "시험전중량" + s, "100");
    type(*f, "시험후중량" + s, after[k - 1]);
  }
  const xb::Row before = f->table().currentRow();
  const QString share = shown(*f, "TEXT23");
  ui::ScriptedAnswers answers;
  pressAndType(*f, "TEXT23", "9999999");
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen().front().text.contains(QStringLiteral("저장된 값은 바뀌지 않았습니다")))
      << answers.seen().front().text.toStdString();
  EXPECT_EQ(f->table().currentRow().values, before.values);
  EXPECT_EQ(shown(*f, "TEXT23"), share);
  // Letters are no share at all.
  pressAndType(*f, "TEXT23", "ab");
  EXPECT_TRUE(answers.seen().back().text.contains(QStringLiteral("난에는 숫자만 입력 하세요")))
      << answers.seen().back().text.toStdString();
  EXPECT_EQ(f->table().currentRow().values, before.values);
  f->close();
  QApplication::processEvents();
  EXPECT_EQ(p.stored("ANJUNG2", "D7"), 95);
  EXPECT_EQ(p.stored("ANJUNG2", "D8"), 96);
  EXPECT_EQ(p.stored("ANJUNG2", "A9"), 150);
}

}  // namespace
