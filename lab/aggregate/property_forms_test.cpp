// The density, unit-mass and particle-shape screens over a fresh data
// folder: a document made with "입력", readings typed, what is stored (as
// another reader sees it) and what is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "lab/aggregate/agg40_form.h"
#include "lab/aggregate/busunip_form.h"
#include "lab/aggregate/gunit_form.h"
#include "lab/aggregate/import.h"
#include "lab/aggregate/iptest_form.h"
#include "lab/aggregate/sand_form.h"
#include "lab/aggregate/screens.h"
#include "lab/aggregate/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "shell/tool.h"

namespace {

using aggregate::PropertyForm;
using aggregate::testing::openShown;

// One coarse and one fine kind with empty limit lists; the tests type the standards they judge
// against into the form itself.
struct PropertyPlant : aggregate::testing::KindPlant {
  PropertyPlant() : KindPlant({{"0001", "25mm 굵은골재", {}, {}}, {"0002", "잔골재", {}, {}}}) {}
};

// Types into a box and leaves it for the search box.
void type(PropertyForm& f, const QString& member, const QString& text) {
  frame::InputBox* b = f.box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  // Lets the events of entering the box run first, so that the selection made next is not undone
  // and the typed text replaces the old content.
  QApplication::processEvents();
  b->selectAll();
  // Hangul does not go through key clicks: it comes as the input method
  // commits it, a syllable at a time.
  if (text.toLatin1() == text.toUtf8())
    QTest::keyClicks(b, text);
  else
    for (QChar c : text) {
      QInputMethodEvent e;
      e.setCommitString(QString(c));
      QApplication::sendEvent(b, &e);
    }
  // Moving the focus away is what ends the entry: the box stores its value and the form
  // recalculates. Without this step the checks would read the old record.
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// Enters a box and leaves it without typing.
void tabThrough(PropertyForm& f, const QString& member) {
  // Same focus path as type(), without a key press, to show that merely passing through a
  // worked-back box does not count as an entry.
  f.box(member)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// A missing label gives "(none)", so a wrong member name shows up as a failed comparison instead
// of a null pointer crash.
QString label(PropertyForm& f, const char* member) {
  auto* l = f.output(QString::fromUtf8(member));
  return l ? l->text() : QStringLiteral("(none)");
}

// "입력" on an empty table, then the kind as the lookup writes it.
void newDocument(PropertyForm& f, const QString& agg) {
  auto* bar = f.findChild<frame::ButtonBar*>();
  // An ASSERT leaves just this helper, not the calling test, which goes on after the failure is
  // recorded.
  ASSERT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  ASSERT_FALSE(f.table().eof());
  f.table().replace("AGG", agg);
  f.화면계산표시();
}

// Worked example: the sample in water weighs 2410 - 520 = 1890, so its volume term is 3000 - 1890
// = 1110. With water at 0.9982 the dry density is 2950 / 1110 * 0.9982 = 2.65, the saturated one
// 2.70 and the apparent one 2950 / 1060 * 0.9982 = 2.78. Absorption is 50 / 2950 = 1.69 %.
TEST(Agg40Screen, TypedReadingsGiveStoredResultsAndReverseEntryOnlyOnAChange) {
  PropertyPlant p;
  auto f = openShown<aggregate::Agg40Form>(p);
  EXPECT_EQ(f->windowTitle(), "굵은골재 밀도 및 흡수율 시험");
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  type(*f, "기준1", "2.5");
  type(*f, "기준3", "1.5");
  type(*f, "건조시료중량1", "2950");
  type(*f, "공기시료중량1", "3000");
  type(*f, "수중철망태1", "2410");
  type(*f, "물속철망태1", "520");
  // Temperature and water density were not typed: the form must supply 20 and 0.9982 itself, and
  // the densities below depend on them.
  EXPECT_EQ(p.stored("AGG40", "WON1"), 20);
  EXPECT_EQ(p.stored("AGG40", "WMIL1"), 0.9982);
  EXPECT_EQ(p.stored("AGG40", "BIJUNG11"), 2.65);
  EXPECT_EQ(p.stored("AGG40", "BIJUNG1"), 2.70);
  EXPECT_EQ(p.stored("AGG40", "BIJUNG21"), 2.78);
  EXPECT_EQ(p.stored("AGG40", "HUBSU1"), 1.69);
  EXPECT_EQ(f->box("Text3")->shown(), "2.70");
  EXPECT_EQ(label(*f, "절건평균"), "2.65");
  EXPECT_EQ(label(*f, "흡수판정"), p.g.text("nogood"));  // 1.69 over 1.5
  EXPECT_EQ(label(*f, "표건판정"), p.g.text("good"));
  EXPECT_EQ(p.g.text("P3"), "2.78");

  // Left unchanged, the SSD density and absorption boxes rewrite nothing.
  const xb::Row before = f->table().currentRow();
  for (const char* m : {"Text3", "Text4", "Text7", "Text8"}) tabThrough(*f, m);
  EXPECT_EQ(f->table().currentRow().values, before.values);
  // Changed, only that trial's in-water reading follows.
  type(*f, "Text3", "2.71");
  // By the same formula 2.71 needs a volume term of 3000 * 0.9982 / 2.71, about 1105, so the
  // reading moves from 2410 to about 2415. The dry mass and the empty second trial must stay as
  // they were.
  EXPECT_NE(p.stored("AGG40", "DSWT1"), 2410.0);
  EXPECT_EQ(p.stored("AGG40", "BIJUNG1"), 2.71);
  EXPECT_EQ(p.stored("AGG40", "GSWT1"), 2950.0);
  EXPECT_EQ(p.stored("AGG40", "DSWT2"), 0);
  EXPECT_EQ(p.stored("AGG40", "GSWT2"), 0);
}

// The coarse acceptance report takes what the screen stored.
TEST(Agg40Screen, TheAcceptanceReportImportsTheStoredResults) {
  PropertyPlant p;
  {
    // The form lives in its own block and is gone before the report is filled, so the import can
    // draw only on what reached the table.
    auto f = openShown<aggregate::Agg40Form>(p);
    newDocument(*f, QStringLiteral("25mm 굵은골재"));
    for (const auto& [m, v] : QList<QPair<const char*, const char*>>{
             {"기준1", "2.5"}, {"기준3", "3"}, {"건조시료중량1", "2950"}, {"공기시료중량1", "3000"},
             {"수중철망태1", "2410"}, {"물속철망태1", "520"}})
      type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  }
  // First document of the day: the date followed by 01. The report takes the same number, which is
  // how the import finds the density test.
  const QString docuno = QDate::currentDate().toString("yyyyMMdd") + "01";
  xb::Session s;
  xb::WorkArea& report = s.use(aggregate::testRecordOpener(p.data())("GRADE25"), "GRADE25", 1);
  report.appendBlank();
  report.replace("DOCUNO", docuno);
  const aggregate::ImportResult r =
      aggregate::data_load(aggregate::Report::GRADE25, s, aggregate::testRecordOpener(p.data()), report, docuno,
                           [](const aggregate::ImportSource&, xb::WorkArea&) { return 0; });
  ASSERT_EQ(r.sources.front().table, "AGG40");
  EXPECT_EQ(r.sources.front().how, aggregate::SourceOutcome::How::Matched);
  EXPECT_EQ(report.get("PYOGUN1").toDouble(), 2.70);
  EXPECT_EQ(report.get("JULGUN1").toDouble(), 2.65);
  EXPECT_EQ(report.get("GUDBOGI1").toDouble(), 2.78);
  EXPECT_EQ(report.get("HUBSU1").toDouble(), 1.69);
  EXPECT_EQ(report.get("G_JGUN").toDouble(), 2.50);
  EXPECT_EQ(report.get("G_HUB").toDouble(), 3.00);
}

// Trial 1 displaces 663.2 + 500 - 974.8 = 188.4, giving a saturated density of 2.65; trial 2
// displaces 187.2, giving 2.67, hence the mean 2.66. BIJUNG12 is the dry density of trial 2, 495 /
// 187.2 * 0.9982 = 2.64.
TEST(SandScreen, TheFlaskExampleOnScreen) {
  PropertyPlant p;
  auto f = openShown<aggregate::SandForm>(p);
  newDocument(*f, QStringLiteral("잔골재"));
  const QList<QPair<const char*, const char*>> typed{
      {"기준1", "2.5"},          {"기준2", "0.02"},          {"기준3", "3"},          {"기준4", "0.05"},
      {"공기시료중량1", "495.3"}, {"Embossedfield1", "500"}, {"수중철망태1", "663.2"}, {"물속철망태1", "974.8"},
      {"공기시료중량2", "495"},   {"Embossedfield2", "500"}, {"수중철망태2", "663"},   {"물속철망태2", "975.8"}};
  for (const auto& [m, v] : typed) type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  EXPECT_EQ(p.stored("SAND", "BIJUNG1"), 2.65);
  EXPECT_EQ(p.stored("SAND", "BIJUNG12"), 2.64);
  EXPECT_EQ(label(*f, "표건평균"), "2.66");
  EXPECT_EQ(label(*f, "흡수오차"), " 0.06");
  // The absorptions 0.95 and 1.01 are well below the limit of 3, but they differ by 0.06 where
  // 0.05 is allowed, so the spread alone fails the test.
  EXPECT_EQ(label(*f, "흡수판정"), p.g.text("nogood"));
  EXPECT_EQ(p.g.number("jong_pan1"), 1);
  tabThrough(*f, "Text1");
  EXPECT_EQ(p.stored("SAND", "CWT1"), 974.8);
  type(*f, "Text1", "2.66");
  // 500 * 0.9982 / 2.66 = 187.6, and 663.2 + 500 - 187.6 = 975.6. Leaving out the water density
  // would give 975.2.
  EXPECT_EQ(p.stored("SAND", "CWT1"), 975.6);
  EXPECT_EQ(p.stored("SAND", "CWT2"), 975.8);
  type(*f, "Text7", "1.2");
  EXPECT_EQ(p.stored("SAND", "GSWT1"), 494.1);
  // The dry mass is stored to one decimal, 500 / 1.012 = 494.1, and the absorption recalculated
  // from it is 1.19, so the box does not show the typed 1.2.
  EXPECT_EQ(f->box("Text7")->shown(), "1.19");
  // Closing releases the report variables but the overall failure mark.
  f->close();
  EXPECT_FALSE(p.g.exists("p1"));
  EXPECT_TRUE(p.g.exists("jong_pan1"));
}

TEST(GunitScreen, OneTrialJudgedAtThreeDecimalsAndTheDensityLoad) {
  PropertyPlant p;
  // The density record carries today's first number, the one the new unit-mass document will get,
  // so the load finds it without asking.
  p.addRow("SAND", QDate::currentDate().toString("yyyyMMdd") + "01",
           {{"BIJUNG1", 2.60}, {"BIJUNG2", 2.62}, {"HUBSU1", 1.00}, {"HUBSU2", 1.10}});
  auto f = openShown<aggregate::GunitForm>(p);
  newDocument(*f, QStringLiteral("잔골재"));
  // The density test of the same number.
  {
    ui::ScriptedAnswers answers;
    f->loadBox()->click();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, "데이타 입력 완료!");
  }
  EXPECT_EQ(p.stored("GUNIT", "BIJU1"), 2.60);
  EXPECT_EQ(p.stored("GUNIT", "HUBSU2"), 1.10);
  type(*f, "TEXT5", "1.61");
  type(*f, "TEXT6", "60");
  type(*f, "용기물1", "12");
  type(*f, "용기1", "2");
  type(*f, "시료무게1", "18");
  // The container holds 12 - 2 = 10 of water, so the factor is 0.9982 / 10 = 0.0998. The sample
  // gives 16 * 0.09982 = 1.597, and with the loaded absorption of 1 % it becomes 1.613.
  EXPECT_EQ(p.stored("GUNIT", "GUNIT1"), 1.613);
  EXPECT_EQ(p.stored("GUNIT", "WMIL1"), 0.9982);
  EXPECT_EQ(label(*f, "용기계수1"), "  0.0998");
  // The label rounds the mean to 1.6, which would fall below the limit of 1.61; the verdict
  // further down must come from 1.613.
  EXPECT_EQ(label(*f, "평균10"), "   1.6");
  EXPECT_EQ(label(*f, "공극율1"), "62.0");  // the solids under the crossed name
  EXPECT_EQ(label(*f, "실적율1"), "38.0");
  EXPECT_EQ(f->box("TEXT8")->shown(), p.g.text("good"));  // 1.613 >= 1.61
  EXPECT_EQ(f->box("TEXT1")->shown(), "1.597");
  // Reverse entry: the sample mass of trial 1 only.
  tabThrough(*f, "TEXT3");
  EXPECT_EQ(p.stored("GUNIT", "GCSW1"), 18.0);
  type(*f, "TEXT3", "1.65");
  // 1.65 / 1.01 / 0.09982 plus the container's 2 is about 18.37, so the stored sample mass has to
  // move from 18.
  EXPECT_NE(p.stored("GUNIT", "GCSW1"), 18.0);
  EXPECT_EQ(p.stored("GUNIT", "GUNIT1"), 1.65);
  EXPECT_EQ(p.stored("GUNIT", "GCSW2"), 0);
}

TEST(GunitScreen, ADensityListClosedWithoutAChoiceCopiesNothing) {
  PropertyPlant p;
  // An old number that cannot match today's document, so the load has to offer a list.
  p.addRow("AGG40", "2001010101", {{"BIJUNG1", 2.70}, {"HUBSU1", 0.8}});
  auto f = openShown<aggregate::GunitForm>(p);
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  type(*f, "비중1", "2.55");
  // The pick list opens (no document of this number) and is closed.
  bool listed = false;
  // The timer is set before the click because the pick list holds up the click until it is closed;
  // the callback runs while the list is open and closes it.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "importPick" && w->isVisible()) {
        listed = w->windowTitle() == " >   골 재 밀 도 시 험    < " &&
                 w->findChild<QTableWidget*>("pickGrid")->rowCount() == 1;
        qobject_cast<QDialog*>(w)->reject();
      }
  });
  ui::ScriptedAnswers answers;
  f->loadBox()->click();
  EXPECT_TRUE(listed);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_NE(answers.seen()[0].text, "데이타 입력 완료!");
  // The typed 2.55 survives and absorption stays 0; a copy from the listed record would have left
  // 2.70 and 0.8.
  EXPECT_EQ(p.stored("GUNIT", "BIJU1"), 2.55);
  EXPECT_EQ(p.stored("GUNIT", "HUBSU1"), 0);
}

// Only the sample mass is entered. Without the container readings there is no factor to divide by,
// so a typed unit mass cannot be turned back into a mass.
TEST(GunitScreen, AReverseEntryWithoutCalibrationIsToldAndChangesNothing) {
  PropertyPlant p;
  auto f = openShown<aggregate::GunitForm>(p);
  newDocument(*f, QStringLiteral("잔골재"));
  type(*f, "시료무게1", "18");
  ui::ScriptedAnswers answers;
  type(*f, "TEXT3", "1.6");
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.stored("GUNIT", "GCSW1"), 18.0);
  EXPECT_EQ(p.stored("GUNIT", "GUNIT1"), 0);  // the recalculation stands
  // TEXT4 of a one-trial document is not used, and nothing is said.
  type(*f, "TEXT4", "1.7");
  // The same recorder is still active, so a count of one means the second entry added no message.
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.stored("GUNIT", "GUNIT2"), 0);
}

// The factor is 0.9982 / (1.9974 - 1) = 1.0008 and the unit mass 1.6491 * 1.0008 = 1.650. Against
// a density of 2.6 that is 63.5 % solids.
TEST(BusunipScreen, TheWorkedTrialOnScreen) {
  PropertyPlant p;
  auto f = openShown<aggregate::BusunipForm>(p);
  newDocument(*f, QStringLiteral("부순모래"));
  type(*f, "용기물무게1", "1.9974");
  type(*f, "용기무게1", "1");
  type(*f, "시료무게1", "2.6491");
  type(*f, "절건비중1", "2.6");
  EXPECT_EQ(label(*f, "용기계수1"), " 1.0008");
  EXPECT_EQ(label(*f, "단위중량1"), " 1.650");
  EXPECT_EQ(label(*f, "실적율1"), "63.5");
  EXPECT_EQ(label(*f, "실적평균"), "63.5");
  EXPECT_EQ(p.stored("BUSUNIP", "WUNIT1"), 0.9982);
  EXPECT_EQ(p.stored("BUSUNIP", "W_ON2"), 20);
  // A remark alone recalculates and commits.
  type(*f, "실적비고", "양호");
  // The narrow tolerance fixes the rounding order: 1.650 / 2.6 gives 63.4615, while the unrounded
  // unit mass would give about 63.478.
  EXPECT_NEAR(p.g.number("p10"), 63.4615, 1e-4);
  // Read through a separately opened table, so the remark must have been committed, not just held
  // by the form.
  auto t = xb::Container::open(p.kdbf()).openTable("BUSUNIP");
  EXPECT_EQ(t->read(1).values[t->fieldIndex("SBI")].toString().trimmed(), "양호");
}

// Each mass is divided by both densities. Over the saturated ones, 1.6 / 2.6 and 1.62 / 2.61 give
// 61.5 and 62.1, mean 61.8; over the dry ones 62.7 and 63.3, mean 63.0. That second mean just
// meets the standard of 63 and must pass.
TEST(IptestScreen, TheWorkedExampleStoredShownAndJudged) {
  PropertyPlant p;
  auto f = openShown<aggregate::IptestForm>(p);
  newDocument(*f, QStringLiteral("25mm 굵은골재"));
  const QList<QPair<const char*, const char*>> typed{{"시료중량1", "1.6"}, {"표비중1", "2.6"},  {"절비중1", "2.55"},
                                                     {"시료중량2", "1.62"}, {"표비중2", "2.61"}, {"절비중2", "2.56"},
                                                     {"기준1", "60"},      {"기준3", "63"}};
  for (const auto& [m, v] : typed) type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  EXPECT_EQ(label(*f, "평균1"), " 61.8");
  EXPECT_EQ(label(*f, "평균2"), " 63.0");
  EXPECT_EQ(label(*f, "입판실적2"), " 63.3");
  EXPECT_EQ(label(*f, "판정2"), p.g.text("good"));
  EXPECT_EQ(p.stored("IPTEST", "IPAN1"), 62.7);
  EXPECT_EQ(p.stored("IPTEST", "SILPAN"), 61.8);
  EXPECT_EQ(p.stored("IPTEST", "USE_CHK"), 1);
  // No tooltips on this form's frame.
  for (QWidget* w : f->findChildren<QWidget*>()) EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
}

TEST(PropertyScreens, MenuEntriesAndTheReferenceButton) {
  PropertyPlant p;
  aggregate::registerAggregateScreens(*p.rt);
  for (const char* name : {"AGG40", "SAND", "GUNIT", "BUSUNIP", "IPTEST"}) {
    const shell::ScreenEntry* e = shell::findScreen(QString::fromLatin1(name));
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->family, QStringLiteral("골재시험")) << name;
  }
  auto reference = [](PropertyForm& f) {
    auto* b = f.findChild<frame::ButtonBar*>()->button(QStringLiteral("Command6"));
    // A button that is absent and one that is hidden both count as not offered.
    return b && !b->isHidden();
  };
  EXPECT_TRUE(reference(*openShown<aggregate::GunitForm>(p)));
  EXPECT_FALSE(reference(*openShown<aggregate::BusunipForm>(p)));
  EXPECT_FALSE(reference(*openShown<aggregate::IptestForm>(p)));
}

}  // namespace

namespace {

// With KVQC_SCREENSHOT_DIR=folder the five screens over a document are saved
// there for a look (AGG40.png ...).
template <class F>
void shoot(const QString& dir, const QString& agg, const QList<QPair<const char*, const char*>>& typed) {
  // A fresh plant for each screen, so one picture's document never appears in the next.
  PropertyPlant p;
  auto f = openShown<F>(p);
  newDocument(*f, agg);
  for (const auto& [m, v] : typed) type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(dir + "/" + f->objectName() + ".png"));
}

TEST(PropertyScreens, Screenshots) {
  const QString dir = qEnvironmentVariable("KVQC_SCREENSHOT_DIR");
  // Runs on request only; an ordinary test run reports it as skipped and writes no pictures.
  if (dir.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT_DIR not set";
  shoot<aggregate::Agg40Form>(dir, "25mm 굵은골재",
                              {{"건조시료중량1", "2950"}, {"공기시료중량1", "3000"}, {"수중철망태1", "2410"}, {"물속철망태1", "520"}});
  shoot<aggregate::SandForm>(dir, "잔골재",
                             {{"공기시료중량1", "495.3"}, {"Embossedfield1", "500"}, {"수중철망태1", "663.2"}, {"물속철망태1", "974.8"}});
  shoot<aggregate::GunitForm>(dir, "잔골재", {{"용기물1", "12"}, {"용기1", "2"}, {"시료무게1", "18"}, {"비중1", "2.6"}, {"흡수율1", "1"}});
  shoot<aggregate::BusunipForm>(dir, "부순모래",
                                {{"용기물무게1", "1.9974"}, {"용기무게1", "1"}, {"시료무게1", "2.6491"}, {"절건비중1", "2.6"}});
  shoot<aggregate::IptestForm>(dir, "25mm 굵은골재", {{"시료중량1", "1.6"}, {"표비중1", "2.6"}, {"절비중1", "2.55"}});
}

}  // namespace
