// The four sheets over a fresh data folder: a document made with "입력",
// readings typed and left, the shown results and the stored fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>

#include "frame/buttonbar.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "frame/test_screen.h"
#include "lab/binder/bunmal_form.h"
#include "lab/binder/cereport_form.h"
#include "lab/binder/cmpt_form.h"
#include "lab/binder/gorocmnt_form.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "shell/test_plant.h"

namespace binder {
namespace {

using frame::testing::label;
using frame::testing::leave;
using frame::testing::type;

using Values = std::map<QString, QVariant>;

// Starts the test plant on construction, so a test can add rows and open forms at once.
struct BinderPlant : shell::testing::Plant {
  BinderPlant() { start(); }

};

using shell::testing::openShown;

// Clicks the button named "작업" and lets the pending events run, so the new document is in place
// when this returns. A failed ASSERT leaves only this helper, not the calling test.
void pressEnter(frame::BaseForm& f) {
  auto* enter = f.findChild<QPushButton*>(QStringLiteral("작업"));
  ASSERT_NE(enter, nullptr);
  enter->click();
  QApplication::processEvents();
}

// Follows one new document from its first reading to the overall verdict, checking after each step
// the shown labels, the stored fields or the published variables.
TEST(CereportScreen, TypedReadingsAreJudgedShownAndStored) {
  BinderPlant p;
  auto f = openShown<CereportForm>(p);
  ui::ScriptedAnswers quiet;
  pressEnter(*f);
  ASSERT_EQ(p.rows("CEREPORT"), 1);
  // The mean divides by three even while two readings are empty: 12.0 / 3 = 4.0.
  type(*f, "압축강도31", "12.0");
  // One reading typed: every other item is blank, the 28-day mean too.
  EXPECT_EQ(label(*f, "평균1"), " 4.0");
  EXPECT_EQ(label(*f, "평균2"), " 0.0");
  EXPECT_EQ(label(*f, "평균3"), "   ");
  EXPECT_EQ(label(*f, "판정1"), kUnjudged);
  // With all three typed the mean is (12.0 + 12.5 + 13.0) / 3 = 12.5, exactly the limit, which
  // still passes.
  type(*f, "압축강도32", "12.5");
  type(*f, "압축강도33", "13.0");
  EXPECT_EQ(label(*f, "평균1"), "12.5");
  EXPECT_EQ(label(*f, "판정3"), kPass);
  EXPECT_EQ(label(*f, "압축강도3일"), "12.5 이상");
  EXPECT_EQ(label(*f, "비표면적"), "2800 cm2/g 이상");
  EXPECT_EQ(p.stored("CEREPORT", "STR31").toString().trimmed(), "12.0");
  // The next three readings each lie just past a limit and fail their own item: 59, then 10:01,
  // then 3.51 against 3.5%.
  type(*f, "응결시간초결", "59");
  EXPECT_EQ(label(*f, "판정1"), kFail);
  type(*f, "응결시간종결", "10:01");
  EXPECT_EQ(label(*f, "판정2"), kFail);
  type(*f, "so31", "3.51");
  EXPECT_EQ(label(*f, "판정9"), kFail);
  // The box so31 is kept in the field C, as a number; the strength STR31 above is compared as
  // text.
  EXPECT_DOUBLE_EQ(p.stored("CEREPORT", "C").toDouble(), 3.51);
  // The overall verdict waits for the 28-day strengths; it is not shown.
  EXPECT_EQ(p.g.text("jp"), kUnjudged);
  // These complete the last missing item. The overall word then turns to fail, because the three
  // failing readings typed before are still there.
  for (const char* m : {"압축강도281", "압축강도282", "압축강도283"}) type(*f, QString::fromUtf8(m), "45");
  EXPECT_EQ(label(*f, "평균3"), "45.0");
  EXPECT_EQ(p.g.text("jp"), kFail);
  // Lot size and plant only store: a reading changed behind the screen is
  // not judged when they are left.
  f->table().replace("str31", "30.0");
  type(*f, "로트크기", "500t");
  type(*f, "생산공장", "삼척공장");
  // Judging again would have taken the 30.0 and shown (30.0 + 12.5 + 13.0) / 3 = 18.5.
  EXPECT_EQ(label(*f, "평균1"), "12.5");
  EXPECT_EQ(f->table().get("lot").toString().trimmed(), "500t");
  EXPECT_EQ(f->table().get("chae").toString().trimmed(), "삼척공장");
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// Both documents hold the same strengths, with a mean of 10.0, so a verdict can differ only
// through the cement kind in AGG: the limit is 10.0 for the slag cement and 12.5 for the ordinary
// one.
TEST(CereportScreen, MovingFromSlagToPortlandRewritesTheLimits) {
  BinderPlant p;
  p.addRow("CEREPORT", "2026122601", {{"AGG", "고로 슬래그 시멘트"}, {"STR31", "10.0"}, {"STR32", "10.0"}, {"STR33", "10.0"}});
  p.addRow("CEREPORT", "2026122602", {{"AGG", "보통 포틀랜드"}, {"STR31", "10.0"}, {"STR32", "10.0"}, {"STR33", "10.0"}});
  auto f = openShown<CereportForm>(p);
  ui::ScriptedAnswers quiet;
  frame::RecordList* list = f->recordList();
  EXPECT_EQ(label(*f, "압축강도3일"), "12.5 이상");  // the last document opens
  EXPECT_EQ(label(*f, "판정3"), kFail);
  // Row 0 is the slag cement document. Moving the list's current index is what changes the record
  // here; nothing is typed.
  list->setCurrentIndex(list->model()->index(0, 0));
  QApplication::processEvents();
  EXPECT_EQ(label(*f, "압축강도3일"), "10.0 이상");
  EXPECT_EQ(label(*f, "무수황산"), "4.0% 이하");
  EXPECT_EQ(label(*f, "판정3"), kPass);
  // Going back shows that the limits are rewritten in both directions and no slag caption is left
  // over.
  list->setCurrentIndex(list->model()->index(1, 0));
  QApplication::processEvents();
  EXPECT_EQ(label(*f, "압축강도3일"), "12.5 이상");
  EXPECT_EQ(label(*f, "무수황산"), "3.5% 이하");
  EXPECT_EQ(label(*f, "엠지오"), "5.0% 이하");
  // The reference text is this form's alone.
  EXPECT_FALSE(f->findChild<QPushButton*>("Command6")->isHidden());
}

// Covers the way from a typed load to the shown strength, the stored field and the published
// means, and then the fields that must not set off a recalculation.
TEST(CmptScreen, LoadsGiveStrengthsStoredAndMeansForTheSheet) {
  BinderPlant p;
  auto f = openShown<CmptForm>(p);
  ui::ScriptedAnswers quiet;
  pressEnter(*f);
  for (const auto& [m, v] : QList<std::pair<const char*, const char*>>{{"하중31", "0"}, {"하중32", "0"}, {"하중33", "75000"}})
    type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  EXPECT_EQ(label(*f, "강도31"), " 0.0");
  // 75000 / 2500 = 30, shown with one decimal.
  EXPECT_EQ(label(*f, "강도33"), "30.0");
  EXPECT_DOUBLE_EQ(p.stored("CMPT", "K3").toDouble(), 30);
  EXPECT_DOUBLE_EQ(p.stored("CMPT", "USE_CHK").toDouble(), 1);
  // The zeros typed for the first two cubes do not lower the mean strength, but the mean load is
  // still taken over three: 75000 / 3 = 25000.
  EXPECT_DOUBLE_EQ(p.g.number("ave1"), 30);
  EXPECT_DOUBLE_EQ(p.g.number("h10"), 25000);
  // The first 7-day cube is the fourth of the nine, hence K4. The label shows 24.5 while the field
  // keeps 24.496.
  type(*f, "하중71", "61240");
  EXPECT_EQ(label(*f, "강도71"), "24.5");
  EXPECT_DOUBLE_EQ(p.stored("CMPT", "K4").toDouble(), 24.496);
  type(*f, "비고1", "파손");
  EXPECT_EQ(p.stored("CMPT", "B1").toString().trimmed(), "파손");

  // Kind, flow value and casting date only store.
  const int before = f->recalculations();
  type(*f, "종류", "보통 포틀랜드");
  type(*f, "후로우값", "180");
  frame::DateBox* cast = f->dateBox("Dpk1");
  // The date box gets the focus first, so that leave afterwards acts on it as on a box the user
  // has visited.
  cast->setFocus(Qt::TabFocusReason);
  cast->setValue(QDate(2005, 4, 18));
  leave(*f);
  // Three boxes were left since the count was taken, and none of them may have raised it.
  EXPECT_EQ(f->recalculations(), before);
  EXPECT_EQ(f->table().get("hu").toDouble(), 180);
  EXPECT_EQ(f->table().get("tdate").toDate(), QDate(2005, 4, 18));
  EXPECT_EQ(f->recordList()->columns()[3].heading, "공시체제작일");
  EXPECT_EQ(f->recordList()->columns()[3].width, 100);
  EXPECT_TRUE(f->findChild<QPushButton*>("Command6")->isHidden());
}

// A double click on the lot number copies the lot's number, person and supplier code into the
// document. The lot has a tdate of its own, 2026-01-05, which must not replace the casting date
// 2005-04-18.
TEST(CmptScreen, TheLotLinkKeepsTheCastingDate) {
  BinderPlant p;
  p.addRow("CMPT", "2026122601", {{"TDATE", QDate(2005, 4, 18)}, {"H1", 50000.0}});
  xb::WorkArea& lots = p.area(6);
  lots.appendBlank();
  lots.replace("tno", "L-2612");
  lots.replace("tdate", QDate(2026, 1, 5));
  lots.replace("man", QStringLiteral("박민수"));
  lots.replace("m_code", "0003");
  lots.replace("nap", QStringLiteral("동해시멘트"));
  lots.replace("nap_code", "0007");
  // Writes the appended lot out before the form opens; without it the rest of the test would have
  // nothing to link.
  ASSERT_TRUE(lots.tableUpdate(false).ok);
  // Replaces the lot list dialog by a function that only moves work area 6 to its first row, the
  // lot added above, as if it had been picked.
  frame::registerDialog(QStringLiteral("수입로트리스트검사"), [&](const QString&) { p.area(6).goTop(); });
  auto f = openShown<CmptForm>(p);
  ui::ScriptedAnswers quiet;
  const int before = f->recalculations();
  QTest::mouseDClick(f->box("로트번호"), Qt::LeftButton);
  QApplication::processEvents();
  // The function holds a reference to the local plant, so it is taken out of the registration
  // before the test ends.
  frame::registerDialog(QStringLiteral("수입로트리스트검사"), nullptr);
  EXPECT_EQ(p.stored("CMPT", "TNO").toString().trimmed(), "L-2612");
  EXPECT_EQ(p.stored("CMPT", "MAN").toString().trimmed(), "박민수");
  EXPECT_EQ(p.stored("CMPT", "NAP_CODE").toString().trimmed(), "0007");
  EXPECT_EQ(p.stored("CMPT", "TDATE").toDate(), QDate(2005, 4, 18));
  // No load has changed, so linking a lot must not recalculate.
  EXPECT_EQ(f->recalculations(), before);
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// Types a single strength and then switches the kind, so the same mean of 10.0 is judged against
// two different limits.
TEST(GorocmntScreen, TheKindRewritesTheCaptionsAndJudgesAgain) {
  BinderPlant p;
  auto f = openShown<GorocmntForm>(p);
  ui::ScriptedAnswers quiet;
  // Before the first recalculation.
  const QStringList start{"6.0 이상", "12.0 이상", "28.0 이상", "3000 이상", "3.0 이하"};
  // In the order of the start captions, which are compared index by index.
  const QStringList labels{"강도3", "강도7", "강도28", "비표면", "무수황산"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(label(*f, labels[i]), start[i]);
  pressEnter(*f);
  type(*f, "goro", "3");
  type(*f, "str71", "30.0");
  // 30.0 with two empty readings gives 30.0 / 3 = 10.0, just enough for kind 3, whose 7-day limit
  // is 10.0.
  EXPECT_EQ(label(*f, "평균2"), " 10.0");
  EXPECT_EQ(label(*f, "강도7"), "10.0 이상");
  EXPECT_EQ(label(*f, "판정4"), kPass);
  EXPECT_EQ(label(*f, "판정16"), kFail);  // no slag content typed
  // An empty reading counts as 0 here and passes, since this item has only an upper limit and no
  // blank rule.
  EXPECT_EQ(label(*f, "판정7"), kPass);
  EXPECT_EQ(p.g.text("jp"), kSlagFail);
  // Kind 1 asks for 15.0 at 7 days, so the unchanged mean of 10.0 now fails.
  type(*f, "goro", "1");
  EXPECT_EQ(label(*f, "강도7"), "15.0 이상");
  EXPECT_EQ(label(*f, "비표면"), "3000 이상");
  EXPECT_EQ(label(*f, "판정4"), kFail);
  // Below 1, so item 15 fails and the text h reports the below-sample wording.
  type(*f, "hn", "0.5");
  EXPECT_EQ(label(*f, "판정15"), kFail);
  EXPECT_EQ(p.g.text("h"), "한도견본이하");
  EXPECT_DOUBLE_EQ(p.stored("GOROCMNT", "HN").toDouble(), 0.5);
  // The form has no output for item 13.
  EXPECT_EQ(f->output("판정13"), nullptr);
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// Types a complete set of readings and checks each stage of the result, then tries to overwrite
// the calculated boxes.
TEST(BunmalScreen, TheWorkedExampleTypedAndTheResultBoxesOverwritten) {
  BinderPlant p;
  auto f = openShown<BunmalForm>(p);
  ui::ScriptedAnswers quiet;
  pressEnter(*f);
  // A blank document divides by zero: all results 0, stored all the same.
  type(*f, "셀1", "50.00");
  EXPECT_EQ(f->box("베드부피1")->text(), "0.0000");
  EXPECT_EQ(f->box("시험비표면")->text(), "0.0");
  EXPECT_DOUBLE_EQ(p.stored("BUNMAL", "CELL1").toDouble(), 50);
  const QList<std::pair<const char*, const char*>> readings{
      {"셀2", "50.10"},      {"수은1", "130.00"},     {"수은2", "130.15"},   {"시멘1", "52.80"},
      {"시멘2", "52.90"},    {"시멘수은1", "82.10"},  {"시멘수은2", "82.19"}, {"수은밀도1", "13.53"},
      {"표준밀도", "3.15"},  {"시험밀도", "3.15"},    {"표준기공", "0.500"},  {"시험기공", "0.530"},
      {"표준낙하", "45"},    {"시험낙하", "52"},      {"Embossedfield1", "0.0001808"},
      {"Embossedfield2", "0.0001820"}, {"표준비표면", "3380"}, {"계수", "0.9"}};
  for (const auto& [m, v] : readings) type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  // 130.15 - 50.10 = 80.05; likewise the next one is 82.19 - 52.90 = 29.29.
  EXPECT_EQ(f->box("수은무게2")->text(), "80.05");
  EXPECT_EQ(f->box("수은무게4")->text(), "29.29");
  // (80.00 - 29.30) / 13.53 = 3.7472, and for the second run (80.05 - 29.29) / 13.53 = 3.7517.
  EXPECT_EQ(f->box("베드부피1")->text(), "3.7472");
  EXPECT_EQ(f->box("베드부피2")->text(), "3.7517");
  // The difference of the two rounded volumes; unrounded, 0.06 / 13.53 would show as 0.0044.
  EXPECT_EQ(f->box("오차")->text(), "0.0045");
  EXPECT_EQ(f->box("종합판정")->text(), kPass);
  EXPECT_EQ(label(*f, "판정4"), kPass);
  EXPECT_EQ(f->box("표준시료")->text(), "5.9055");
  EXPECT_EQ(f->box("시험비표면")->text(), "4281.3");
  EXPECT_DOUBLE_EQ(p.stored("BUNMAL", "SPYO").toDouble(), 4281.3);
  EXPECT_DOUBLE_EQ(p.stored("BUNMAL", "WEI2").toDouble(), 80.05);
  // 3380 × 7.21 / 6.71 = 3631.9, where 7.21 and 6.71 are the square roots of 52 and 45 at two
  // decimals.
  EXPECT_DOUBLE_EQ(p.g.number("sspyo1"), 3631.9);
  EXPECT_DOUBLE_EQ(p.g.number("sspyo2"), 4267.1);

  // A value typed into a result box is replaced when the box is left.
  for (const char* m : {"베드부피1", "수은무게1", "시험비표면", "표준시료"}) {
    // Kept before typing, so the comparison does not depend on the particular result.
    const QString shown = f->box(QString::fromUtf8(m))->text();
    type(*f, QString::fromUtf8(m), "1");
    EXPECT_EQ(f->box(QString::fromUtf8(m))->text(), shown) << m;
  }
  // The calibration's cement mass only stores.
  f->table().replace("su1", 131.0);
  type(*f, "시멘질량", "2.85");
  // A recalculation would have used the 131.0 and shown (81.00 - 29.30) / 13.53 = 3.8211.
  EXPECT_EQ(f->box("베드부피1")->text(), "3.7472");
  EXPECT_DOUBLE_EQ(f->table().get("si_zil").toDouble(), 2.85);
  EXPECT_TRUE(quiet.seen().isEmpty());
}

}  // namespace
}  // namespace binder
