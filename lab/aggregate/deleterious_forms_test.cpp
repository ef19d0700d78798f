// The clay lumps, deleterious-substance, chloride, soft-particle and washing
// screens over a fresh data folder: a document made with "입력", readings
// typed, what is stored (as another reader sees it) and what is shown; and
// the acceptance reports importing what these screens stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "lab/aggregate/import.h"
#include "lab/aggregate/jumto_form.h"
#include "lab/aggregate/no200_form.h"
#include "lab/aggregate/test_fixture.h"
#include "lab/aggregate/yuhae_form.h"
#include "lab/aggregate/yum_form.h"
#include "lab/aggregate/yunsuk_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "shell/approval.h"
#include "shell/dataservices.h"

namespace {

using aggregate::DeleteriousForm;
using aggregate::testing::openShown;

// Each test builds its own plant, so no document is carried from one test to the next. The two
// kinds are the ones the tests pass to fresh().
struct Plant : aggregate::testing::KindPlant {
  Plant() : KindPlant({{"0001", "25mm 굵은골재", {}, {}}, {"0002", "잔골재", {}, {}}}) {}
};

// The number expected on the first document made today: the date followed by 01. Source rows and
// imports are matched by it.
QString today() { return QDate::currentDate().toString("yyyyMMdd") + "01"; }

// Types into a box and leaves it for the search box.
void type(DeleteriousForm& f, const QString& member, const QString& text) {
  // A fatal assertion returns from this helper only; the test that called it runs on.
  frame::InputBox* b = f.box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // Selecting everything makes the keys replace the old content instead of being inserted into it.
  b->selectAll();
  QTest::keyClicks(b, text);
  // Leaving the box is part of the entry: the checks after a call look at what the form has done
  // once focus has moved.
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// The same focus moves as type() but without a key, to show that merely visiting a box changes
// nothing.
void tabThrough(DeleteriousForm& f, const QString& member) {
  f.box(member)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// A missing output gives a text no check expects, so the comparison fails instead of a null
// pointer being read.
QString label(DeleteriousForm& f, const QString& member) {
  auto* l = f.output(member);
  return l ? l->text() : QStringLiteral("(none)");
}

void newDocument(DeleteriousForm& f, const QString& agg) {
  auto* bar = f.findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  ASSERT_FALSE(f.table().eof());
  // The kind is written straight to the row and not through a box, so 화면계산표시 is called by hand
  // afterwards.
  f.table().replace("AGG", agg);
  f.화면계산표시();
}

// The form stands on the plant's data. Declare the plant first, as the tests do: locals are
// destroyed in reverse order, so the form goes before it.
template <class F>
std::unique_ptr<F> fresh(Plant& p, const char* agg = "25mm 굵은골재") {
  auto f = openShown<F>(p);
  newDocument(*f, QString::fromUtf8(agg));
  return f;
}

TEST(JumtoScreen, ReadingsJudgedAndATypedPercentageSetsItsAfterMass) {
  Plant p;
  auto f = fresh<aggregate::JumtoForm>(p);
  EXPECT_EQ(f->windowTitle(), "점토덩어리 함유량 시험");
  // The limit goes in first, so the loss of 1.3 out of 500, 0.26 %, is judged against 0.25 and
  // fails.
  type(*f, "Text3", "0.25");
  type(*f, "전무게1", "500");
  type(*f, "후무게1", "498.7");
  EXPECT_EQ(p.stored("JUMTO", "JUMTO1"), 0.26);
  EXPECT_EQ(label(*f, "점토평"), "0.26");
  EXPECT_EQ(f->box("Text4")->text(), p.g.text("nogood"));
  EXPECT_EQ(f->box("Text5")->text(), "1.3");
  // Raising the limit to exactly the result turns the verdict, which pins the comparison as
  // inclusive.
  type(*f, "Text3", "0.26");
  EXPECT_EQ(f->box("Text4")->text(), p.g.text("good"));
  type(*f, "전무게2", "500");
  // Chosen to expose a rebuilt mass: the loss is 0.254 %, shown as 0.25, and working back from
  // 0.25 would store 498.75 instead of 498.73.
  type(*f, "후무게2", "498.73");
  // Tabbing through the results, the limit, the verdict or a clay mass
  // rebuilds no after-mass.
  for (const char* m : {"Text1", "Text2", "Text3", "Text4", "Text5"}) tabThrough(*f, QString::fromUtf8(m));
  EXPECT_EQ(p.stored("JUMTO", "GCSW2"), 498.73);
  // The verdict box takes no text of its own; what is typed there gives way to the computed
  // verdict.
  type(*f, "Text4", "xx");
  EXPECT_EQ(f->box("Text4")->text(), p.g.text("good"));
  // 500 less 0.25 % is 498.75 for the first portion; the second must keep the mass typed for it.
  type(*f, "Text1", "0.25");
  EXPECT_EQ(p.stored("JUMTO", "GCSW1"), 498.75);
  EXPECT_EQ(p.stored("JUMTO", "GCSW2"), 498.73);
  EXPECT_EQ(p.g.text("PAN"), p.g.text("good"));
  // Both portions now stand at 0.25, so their mean does too.
  EXPECT_EQ(p.g.get("P3").toDouble(), 0.25);
}

TEST(NO200Screen, TwoTrialsShownAndATypedPercentage) {
  Plant p;
  auto f = fresh<aggregate::No200Form>(p);
  ui::ScriptedAnswers told;  // a value past a box's mask is told, not typed
  EXPECT_EQ(f->windowTitle(), "0.08mm체 통과량 시험");
  for (const auto& [m, v] : QList<QPair<const char*, const char*>>{
           {"Text3", "3.0"}, {"전무게1", "500.0"}, {"후무게1", "488.6"}, {"잔재1", "11.2"}})
    type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  // 11.4 lost of 500 is 2.28 %, and the residue of 11.2 is 2.24 %.
  EXPECT_EQ(p.stored("NO200", "NO2001"), 2.28);
  EXPECT_EQ(label(*f, "손실1"), "11.4");
  // The second trial has no before-mass yet, so its loss is a padded zero and the means are those
  // of the first trial alone.
  EXPECT_EQ(label(*f, "손실2"), " 0.0");
  EXPECT_EQ(label(*f, "통과평균"), "2.28");
  EXPECT_EQ(label(*f, "잔재백분평"), "2.24");
  EXPECT_EQ(f->box("Text4")->text(), p.g.text("good"));
  for (const auto& [m, v] : QList<QPair<const char*, const char*>>{
           {"전무게2", "500.0"}, {"후무게2", "489.0"}, {"잔재2", "10.8"}})
    type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  // Seven places with one decimal, hence the two leading blanks. The after-masses 488.6 and 489.0
  // average 488.8.
  EXPECT_EQ(p.g.text("P1"), "  500.0");
  EXPECT_EQ(p.g.text("P2"), "  488.8");
  // The second trial passes 11 of 500, 2.20 %; with 2.28 the mean is 2.24.
  EXPECT_EQ(label(*f, "통과평균"), "2.24");
  // Moving through a box without typing starts nothing.
  f->table().replace("GCSW2", 480.0);
  tabThrough(*f, "후무게2");
  EXPECT_EQ(p.stored("NO200", "NO2002"), 2.20);
  f->table().replace("GCSW2", 489.0);
  // 2 % of 500 is 10, so the first after-mass becomes 490; the second trial is left alone.
  type(*f, "Text1", "2.00");
  EXPECT_EQ(p.stored("NO200", "GCSW1"), 490.0);
  EXPECT_EQ(p.stored("NO200", "GCSW2"), 489.0);
  EXPECT_EQ(f->box("Text1")->text(), "2.00");
}

TEST(YumScreen, TheWorkedExampleOnScreen) {
  Plant p;
  auto f = fresh<aggregate::YumForm>(p, "잔골재");
  // Both runs share masses and volumes and differ in the two titration readings: 1.52 - 0.10 =
  // 1.42 and 1.71 - 0.12 = 1.59.
  for (const auto& [m, v] : QList<QPair<const char*, const char*>>{{"Embossedfield3", "0.020"},
                                                                  {"절건무게1", "500.0"},
                                                                  {"가한물량1", "500.0"},
                                                                  {"적정물량1", "50.0"},
                                                                  {"질산은소비량1", "1.52"},
                                                                  {"바탕질산은소비1", "0.10"},
                                                                  {"절건무게2", "500.0"},
                                                                  {"가한물량2", "500.0"},
                                                                  {"적정물량2", "50.0"},
                                                                  {"질산은소비량2", "1.71"},
                                                                  {"바탕질산은소비2", "0.12"},
                                                                  {"측정값1", "0.021"},
                                                                  {"측정값3", "0.019"},
                                                                  {"시간1", "0930"}})
    type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  EXPECT_EQ(p.stored("YUM", "YUMAVE1"), 0.0166);
  EXPECT_EQ(p.stored("YUM", "YUMAVE2"), 0.0186);
  // The mean is taken from the unrounded contents, 0.01660 and 0.01859, and lies below the limit
  // of 0.020.
  EXPECT_EQ(label(*f, "평균6"), "0.0176");
  // The readings 1 and 3 are typed and 2 is left at zero. The divisor follows the last non-zero
  // place, so 0.040 is divided by 3, not 2.
  EXPECT_EQ(label(*f, "측정값평균"), "0.0133");
  // 1.615 is rounded to one decimal before it is printed with two.
  EXPECT_EQ(p.g.text("p4"), " 1.60");
  EXPECT_EQ(p.g.text("HAPBU"), p.g.text("good"));
  // The four digits typed for the time are stored with a colon.
  EXPECT_EQ(f->table().get("TI1").toString(), "09:30");
  // A typed content does not stay.
  type(*f, "염화물량1", "0.5");
  EXPECT_EQ(p.stored("YUM", "YUMAVE1"), 0.0166);
}

// The document shown is deleted elsewhere: what is typed into it is told and
// taken by no row; the form stands on a live document and the next value
// typed there is stored; with none left, what is typed is refused aloud.
TEST(YumScreen, ADocumentDeletedElsewhereLeavesTheFormOnALiveOne) {
  Plant p;
  p.addRow("YUM", "2001010101", {{"AGG", "잔골재"}});
  p.addRow("YUM", "2001010102", {{"AGG", "잔골재"}});
  auto f = openShown<aggregate::YumForm>(p);
  ASSERT_FALSE(f->table().eof());
  // Which of the two rows the form opens on is not assumed; the other one is worked out from it.
  const int shown = f->table().recno(), other = shown == 1 ? 2 : 1;
  // Opens the table a second time and sets the deleted flag there, as another user of the same
  // files would, so the form is not told.
  auto deleteElsewhere = [&](int recno) {
    auto t = xb::Container::open(p.kdbf()).openTable("YUM");
    xb::Row row = t->read(recno);
    row.deleted = true;
    t->write(recno, row);
  };
  deleteElsewhere(shown);
  ui::ScriptedAnswers answers;
  // The values 501, 502 and 503 differ so that a check can tell which entry reached a row.
  type(*f, QStringLiteral("절건무게1"), QStringLiteral("501"));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
  for (int r : {1, 2}) EXPECT_NE(p.stored("YUM", "WTEST1", r), 501.0) << r;
  ASSERT_FALSE(f->table().eof());
  EXPECT_EQ(f->table().recno(), other);
  type(*f, QStringLiteral("절건무게1"), QStringLiteral("502"));
  // Still one message: the entry on the live document went through without a word.
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.stored("YUM", "WTEST1", other), 502.0);

  deleteElsewhere(other);
  type(*f, QStringLiteral("절건무게1"), QStringLiteral("503"));
  EXPECT_GE(answers.seen().size(), 2);  // told, never silent
  for (int r : {1, 2}) EXPECT_NE(p.stored("YUM", "WTEST1", r), 503.0) << r;
}

TEST(YunsukScreen, TheWorkedExampleTypedRatesAndATypedResult) {
  Plant p;
  auto f = fresh<aggregate::YunsukForm>(p);
  using F = aggregate::YunsukForm;
  type(*f, "기준", "5.0");
  const char* before[] = {"100", "200", "300", "50", "350"};
  const char* soft[] = {"1", "3", "6", "0.5", "7"};
  // The masses before add up to 1000, so the shares are 10, 20, 30, 5 and 35 %.
  for (int i = 0; i < 5; ++i) {
    type(*f, F::member("시험전중량", 1, i), QString::fromLatin1(before[i]));
    type(*f, F::member("연석질량", 1, i), QString::fromLatin1(soft[i]));
  }
  // Rates 1.0, 1.5, 2.0, 2.0 and 2.0 weigh in as 0.1, 0.3, 0.6, 0.1 and 0.7, together 1.8.
  EXPECT_EQ(p.stored("YUNSUK", "YUNSUK"), 1.8);
  // The fourth pile's own rate would be 0.5 / 50 = 1.0; with a share of 5 % it shows the fifth
  // pile's 2.0.
  EXPECT_EQ(f->box(F::member("연석률", 1, 3))->text(), "   2.0");
  EXPECT_EQ(label(*f, "판정"), p.g.text("good"));
  // The second trial has no masses, so its result is 0.0, below the limit of 5.0.
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  type(*f, F::member("연석률", 1, 1), "2.5");
  const char* fields[] = {"W40", "W25", "W19", "W10", "W4"};
  // A typed rate rewrites all five soft masses: the second becomes 200 * 2.5 % = 5, and the fourth
  // drops to 0 because its share is under 10 %.
  const double afterRates[] = {1, 5, 6, 0, 7};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.stored("YUNSUK", fields[i]), afterRates[i]) << i;
  // The second pile now weighs 0.5 instead of 0.3, which lifts the result from 1.8 to 2.0.
  EXPECT_EQ(p.stored("YUNSUK", "YUNSUK"), 2.0);
  // Back to the first document's masses, then a typed result.
  for (int i = 0; i < 5; ++i) type(*f, F::member("연석질량", 1, i), QString::fromLatin1(soft[i]));
  type(*f, "결과", "3.6");
  // 3.6 is twice 1.8, so the masses double, except for the fourth pile, which gets 0. Its shown
  // rate still comes from the fifth, so the recalculated result comes back to 3.6.
  const double afterResult[] = {2, 6, 12, 0, 14};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.stored("YUNSUK", fields[i]), afterResult[i]) << i;
  EXPECT_EQ(p.stored("YUNSUK", "YUNSUK"), 3.6);
  // The second trial's boxes never touch the first trial.
  type(*f, F::member("연석률", 2, 1), "9");
  EXPECT_EQ(p.stored("YUNSUK", "W25"), 6);
}

TEST(YuhaeScreen, TheLoadTakesTheSameNumberAndAMissingOneOpensTheList) {
  Plant p;
  // The clay row carries today's number and is found by it; the washing row has another number, so
  // that source has to go through the pick list.
  p.addRow("JUMTO", today(), {{"GSWT1", 1000}, {"GSWT2", 500}, {"GCSW1", 990}, {"GCSW2", 490}, {"JBI", 1.4}});
  p.addRow("NO200", "2001010101", {{"GSWT1", 500.0}, {"GCSW1", 488.6}, {"GIBIJU", 3.0}});
  auto f = fresh<aggregate::YuhaeForm>(p);
  EXPECT_EQ(f->windowTitle(), "골재 유해물 함유량 시험");
  type(*f, "유기불순물색", "4");
  EXPECT_EQ(label(*f, "판정3"), "담 적 갈 색");
  EXPECT_EQ(p.g.text("PAN3"), p.g.text("nogood"));
  // Class 6 has neither colour nor verdict: the label is empty and PAN3 holds eight blanks.
  type(*f, "유기불순물색", "6");
  EXPECT_EQ(label(*f, "판정3"), "");
  EXPECT_EQ(p.g.text("PAN3"), "        ");
  QStringList titles;
  // Queued before the click because the click does not return until the list is closed; the timer
  // fires while the list is open and makes the choice in it.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "importPick" && w->isVisible()) {
        titles << w->windowTitle();
        auto* grid = w->findChild<QTableWidget*>("pickGrid");
        grid->setCurrentCell(0, 0);
        w->findChild<QPushButton*>("choose")->click();
      }
  });
  ui::ScriptedAnswers answers;
  f->loadBox()->click();
  // Typing below relies on focus moves, which need the form to be the active window again after
  // the list.
  QApplication::setActiveWindow(f.get());
  // One title only: the clay source was matched by number and opened no list.
  EXPECT_EQ(titles, QStringList{" >   0.08mm 체 시 험  < "});
  EXPECT_TRUE(answers.seen().isEmpty());
  // The two clay trials arrive as one: 1000 and 500 average 750, 990 and 490 average 740. The
  // washing row has a single trial, so its 488.6 comes over as it is.
  EXPECT_EQ(p.stored("YUHAE", "GSWT1"), 750);
  EXPECT_EQ(p.stored("YUHAE", "GCSW1"), 740);
  EXPECT_EQ(p.stored("YUHAE", "GIHUB"), 1.4);
  EXPECT_EQ(p.stored("YUHAE", "GCSW2"), 488.6);
  EXPECT_EQ(p.stored("YUHAE", "NHUB"), 3.0);
  // 10 / 750 is 1.33 %, under the limit of 1.4 that came with the clay row.
  EXPECT_EQ(f->box("TEXT1")->text(), "1.33");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  // A content typed for the clay lumps rewrites only that after-mass.
  type(*f, "TEXT1", "2");
  // 2 % of 750 is 15, leaving 735.
  EXPECT_EQ(p.stored("YUHAE", "GCSW1"), 735);
  EXPECT_EQ(p.stored("YUHAE", "GCSW2"), 488.6);
  tabThrough(*f, "TEXT2");
  EXPECT_EQ(p.stored("YUHAE", "GCSW2"), 488.6);
}

// The approval row: the kind's suffix for all but the chloride test.
TEST(DeleteriousScreens, ApprovalKeys) {
  // The suffix follows the kind of aggregate, and a leading blank in the kind does not change it.
  // YUM gets no suffix even for a kind that has one elsewhere.
  struct Case {
    const char *form, *agg, *key;
  } cases[] = {{"JUMTO", " 잔골재", "JUMTO05"},  {"YUHAE", "부순모래", "YUHAE051"}, {"YUNSUK", "25mm", "YUNSUK25"},
               {"NO200", "잔골재", "NO20005"}, {"YUM", "잔골재", "YUM"}};
  for (const Case& c : cases)
    EXPECT_EQ(shell::settingsKey(QString::fromLatin1(c.form), QString::fromUtf8(c.agg)), QString::fromUtf8(c.key));
}

// The acceptance reports take what the screens stored.
TEST(DeleteriousScreens, TheAcceptanceReportsImportTheStoredResults) {
  Plant p;
  {
    // Each form lives in its own block and is destroyed before the next one opens. The documents
    // sit in different tables, so each is the first of the day there and they share today's
    // number.
    auto j = fresh<aggregate::JumtoForm>(p);
    type(*j, "Text3", "0.25");
    type(*j, "전무게1", "500");
    type(*j, "후무게1", "498.7");
  }
  {
    auto n = fresh<aggregate::No200Form>(p);
    type(*n, "Text3", "3.0");
    type(*n, "전무게1", "500.0");
    type(*n, "후무게1", "488.6");
  }
  {
    auto y = fresh<aggregate::YunsukForm>(p);
    type(*y, "기준", "5.0");
    // With a single pile the share is 100 %, so the result is simply its rate, 12 / 1000 = 1.2.
    type(*y, aggregate::YunsukForm::member("시험전중량", 1, 0), "1000");
    type(*y, aggregate::YunsukForm::member("연석질량", 1, 0), "12");
  }
  {
    auto c = fresh<aggregate::YumForm>(p, "잔골재");
    for (const auto& [m, v] : QList<QPair<const char*, const char*>>{{"Embossedfield3", "0.020"},
                                                                    {"절건무게1", "500.0"},
                                                                    {"가한물량1", "500.0"},
                                                                    {"적정물량1", "50.0"},
                                                                    {"질산은소비량1", "1.52"},
                                                                    {"바탕질산은소비1", "0.10"}})
      type(*c, QString::fromUtf8(m), QString::fromLatin1(v));
  }
  {
    xb::Session s;
    xb::WorkArea& report = s.use(aggregate::testRecordOpener(p.data())("GRADE25"), "GRADE25", 1);
    // The import fills the current row, so the report table needs one first.
    report.appendBlank();
    // The pick function answers 0, nothing chosen, so the values checked below must have been
    // found by the document number.
    aggregate::data_load(aggregate::Report::GRADE25, s, aggregate::testRecordOpener(p.data()), report, today(),
                         [](const aggregate::ImportSource&, xb::WorkArea&) { return 0; });
    EXPECT_EQ(report.get("JUMTO1").toDouble(), 0.26);
    EXPECT_EQ(report.get("G_JUM").toDouble(), 0.25);
    EXPECT_EQ(report.get("TONG1").toDouble(), 2.28);
    EXPECT_EQ(report.get("G_TONG").toDouble(), 3.0);
    EXPECT_EQ(report.get("YUNSUK1").toDouble(), 1.2);
    EXPECT_EQ(report.get("G_YUN").toDouble(), 5.0);
  }
  {
    xb::Session s;
    xb::WorkArea& report = s.use(aggregate::testRecordOpener(p.data())("GRADE5"), "GRADE5", 1);
    report.appendBlank();
    aggregate::data_load(aggregate::Report::GRADE5, s, aggregate::testRecordOpener(p.data()), report, today(),
                         [](const aggregate::ImportSource&, xb::WorkArea&) { return 0; });
    // Only the first run was typed, so this is its content alone.
    EXPECT_EQ(report.get("YUM1").toDouble(), 0.0166);
    EXPECT_EQ(report.get("G_YUM").toDouble(), 0.020);
  }
}

}  // namespace

namespace {

// With KVQC_SCREENSHOT_DIR=folder the five screens over a document are saved
// there for a look (JUMTO.png ...).
template <class F>
void shoot(const QString& dir, const char* agg, const QList<QPair<QString, const char*>>& typed) {
  // Each picture gets a plant of its own, so documents from one screen do not show up in another.
  Plant p;
  auto f = fresh<F>(p, agg);
  for (const auto& [m, v] : typed) type(*f, m, QString::fromLatin1(v));
  // Lets pending updates finish before the window is grabbed.
  QApplication::processEvents();
  // The file is named after the form's object name. save() returns false when it cannot write, for
  // instance into a folder that does not exist, and that fails the test.
  EXPECT_TRUE(f->grab().save(dir + "/" + f->objectName() + ".png"));
}

TEST(DeleteriousScreens, Screenshots) {
  const QString dir = qEnvironmentVariable("KVQC_SCREENSHOT_DIR");
  // An ordinary run without the variable reports this test as skipped, not failed.
  if (dir.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT_DIR not set";
  shoot<aggregate::JumtoForm>(dir, "25mm 굵은골재", {{"전무게1", "500"}, {"후무게1", "498.7"}, {"Text3", "0.5"}});
  shoot<aggregate::YuhaeForm>(dir, "잔골재", {{"시험전중량1", "750"}, {"시험후중량1", "740"}, {"유기불순물색", "2"}});
  shoot<aggregate::YumForm>(dir, "잔골재", {{"절건무게1", "500"}, {"가한물량1", "500"}, {"적정물량1", "50"}, {"질산은소비량1", "1.52"}});
  // Built in a loop because the box names come from member(), unlike the literal names of the
  // other screens.
  QList<QPair<QString, const char*>> piles;
  const char* before[] = {"100", "200", "300", "50", "350"};
  for (int i = 0; i < 5; ++i) piles.push_back({aggregate::YunsukForm::member("시험전중량", 1, i), before[i]});
  shoot<aggregate::YunsukForm>(dir, "25mm 굵은골재", piles);
  shoot<aggregate::No200Form>(dir, "잔골재", {{"전무게1", "500.0"}, {"후무게1", "488.6"}, {"잔재1", "11.2"}});
}

}  // namespace
