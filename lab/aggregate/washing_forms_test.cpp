// The 5 mm sieve, surface moisture, correction factor screens and the
// summary sheets over a fresh data folder: a document made with "입력",
// values typed, what is stored and what is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "frame/sharedwrite.h"
#include "frame/mixbrow.h"
#include "lab/aggregate/gtp2_form.h"
#include "lab/aggregate/gtp_form.h"
#include "lab/aggregate/gulgae_form.h"
#include "lab/aggregate/gulpyo_form.h"
#include "lab/aggregate/jno4_form.h"
#include "lab/aggregate/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/contype.h"

namespace {

using aggregate::DeleteriousForm;
using aggregate::testing::openShown;

struct Plant : aggregate::testing::KindPlant {
  Plant() : KindPlant({{"0001", "25mm 굵은골재", {}, {}}, {"0002", "40mm 굵은골재", {}, {}}}) {}

  // Code 11 exists in both series with different sand, code 10 only in series 1; the series tests
  // depend on that. The cement4 of 50 is there to show that the total leaves it out.
  void seedMixes() {
    xb::WorkArea& md = area(50);
    struct M {
      const char* msx;
      double code;
      double hcgd, sand;
    };
    for (const M& m : {M{"1", 10, 21, 200}, M{"1", 11, 24, 200}, M{"2", 11, 27, 300}}) {
      md.appendBlank();
      md.replace("msx", QString::fromUtf8(m.msx));
      md.replace("code", m.code);
      md.replace("gmax", QStringLiteral("25"));
      md.replace("hcgd", m.hcgd);
      md.replace("slmp", 150.0);
      md.replace("sand", m.sand);
      md.replace("g25", 34.5);
      md.replace("cement4", 50.0);
    }
    // Inside a helper a failed ASSERT returns from the helper only; the calling test goes on.
    ASSERT_TRUE(md.tableUpdate(false).ok);
  }
};

// Enters a value as a tester would: focus the box, replace its whole text, then move the focus
// away. Leaving the box is what confirms the edit, so the recalculation has run by the time this
// returns.
void type(DeleteriousForm& f, const QString& member, const QString& text) {
  frame::InputBox* b = f.box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  b->selectAll();
  // Hangul has no key of the test keyboard: inserted as typed text.
  if (text.toLatin1() == text.toUtf8())
    QTest::keyClicks(b, text);
  else
    b->insert(text);
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// Enters and leaves a box without typing, to show that focus alone counts as no edit.
void tabThrough(DeleteriousForm& f, const QString& member) {
  f.box(member)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// A missing label yields a text that no expectation matches, so the test fails with a message
// instead of crashing.
QString label(DeleteriousForm& f, const QString& member) {
  auto* l = f.output(member);
  return l ? l->text() : QStringLiteral("(none)");
}

QString shown(DeleteriousForm& f, const QString& member) { return f.box(member)->text(); }

// Opens a form on a new document of the given kind. The plant must outlive the form, so tests
// declare it first.
template <class F>
std::unique_ptr<F> fresh(Plant& p, const char* agg = "25mm 굵은골재") {
  auto f = openShown<F>(p);
  auto* bar = f->template findChild<frame::ButtonBar*>();
  EXPECT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  EXPECT_FALSE(f->table().eof());
  // fieldPos counts from 1 and gives 0 for a column the table lacks; not every form's table has
  // AGG. The value goes in past the boxes, so the form step afterwards brings the screen in line
  // with it.
  if (f->table().fieldPos("AGG") > 0) f->table().replace("AGG", QString::fromUtf8(agg));
  // As the frame runs it: the form's step.
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  return f;
}

bool referenceShown(DeleteriousForm& f) {
  QPushButton* b = f.findChild<frame::ButtonBar*>()->button(QStringLiteral("Command6"));
  // isVisibleTo asks whether the button would show once the form does, so the answer does not hang
  // on the window being on screen. A bar without the button counts as not shown.
  return b && b->isVisibleTo(&f);
}

TEST(Jno4Screen, TypedReadingsAndATypedPercentageRewriteOnlyItsColumn) {
  Plant p;
  auto f = fresh<aggregate::Jno4Form>(p);
  EXPECT_EQ(f->windowTitle(), "5mm체 잔류량 및 통과량 시험");
  EXPECT_FALSE(referenceShown(*f));
  EXPECT_EQ(p.g.number("검사종류"), 2);
  type(*f, "잔중량1", "500.0");
  // 16.0 / 500.0 = 3.2 percent. With one trial the mean in Text5 equals it; the second trial's
  // 14.0 / 500.0 = 2.8 later brings the mean to 3.0.
  type(*f, "잔류량1", "16.0");
  EXPECT_EQ(shown(*f, "Text3"), "3.2");
  EXPECT_EQ(shown(*f, "Text5"), "3.2");
  EXPECT_EQ(p.g.text("kk"), "    3.2");
  type(*f, "골중량1", "5000.0");
  type(*f, "통과량1", "123.4");
  EXPECT_EQ(shown(*f, "Text6"), "2.5");
  type(*f, "잔중량2", "500.0");
  type(*f, "잔류량2", "14.0");
  EXPECT_EQ(p.g.text("kk"), "    3.0");
  EXPECT_EQ(shown(*f, "Text5"), "3.0");  // its place kept for a whole mean
  EXPECT_EQ(p.g.text("kcsw2"), " 14.0");
  // A typed percentage moves its own column's mass; 123.4 stays as weighed.
  type(*f, "Text3", "3.0");
  // 500.0 x 3.0 / 100 = 15.0, and the mean becomes (3.0 + 2.8) / 2 = 2.9. Had the passing column
  // been worked back from its shown 2.5, its 123.4 would have turned into 5000.0 x 2.5 / 100 =
  // 125.0.
  EXPECT_EQ(p.stored("JNO4", "GCSW1"), 15.0);
  EXPECT_EQ(p.stored("JNO4", "GCSW3"), 123.4);
  EXPECT_EQ(p.stored("JNO4", "GCSW2"), 14.0);
  EXPECT_EQ(shown(*f, "Text5"), "2.9");
  EXPECT_EQ(p.g.number("GG1"), 3.0);
  // Tabbing through a percentage, or typing the mean, rewrites nothing.
  tabThrough(*f, "Text6");
  EXPECT_EQ(p.stored("JNO4", "GCSW3"), 123.4);
  // The mean has no single mass to be worked back to, so the typed 9.9 gives way to the computed
  // 2.9.
  type(*f, "Text5", "9.9");
  EXPECT_EQ(shown(*f, "Text5"), "2.9");
  type(*f, "Text9", "19");
  EXPECT_EQ(f->table().get("GUGUK").toString().trimmed(), "19");
}

TEST(GulpyoScreen, TypedMassesAndATypedSurfaceWater) {
  Plant p;
  auto f = fresh<aggregate::GulpyoForm>(p);
  EXPECT_EQ(f->windowTitle(), "굵은 골재표면수 시험");
  EXPECT_FALSE(referenceShown(*f));
  type(*f, "표건질량1", "2030.0");
  type(*f, "흡수건조질량1", "2000.0");
  type(*f, "공기중질량1", "2100.0");
  type(*f, "함수건조질량1", "2000.0");
  // Absorption is 30 / 2000 = 1.50 percent and moisture 100 / 2000 = 5.0. Surface water is their
  // difference over the surface-dry mass, (5.0 - 1.5) / 1.015 = 3.448, which is why it shows 3.4
  // and not 3.5.
  EXPECT_EQ(shown(*f, "TEXT1"), "1.50");
  EXPECT_EQ(shown(*f, "TEXT2"), "5.0");
  EXPECT_EQ(shown(*f, "TEXT3"), "3.4");
  EXPECT_EQ(p.g.text("v_g4"), " 3.4");
  EXPECT_EQ(shown(*f, "text33"), "0.0");
  type(*f, "TEXT3", "3.0");
  // Worked back through the moisture content: 3.0 x 1.015 + 1.5 = 4.545 percent, and 2100 /
  // 1.04545 = 2008.7. Only this dried mass moves, so the absorption stays and the moisture shows
  // 4.5.
  EXPECT_EQ(p.stored("GULPYO", "GCSW2"), 2008.7);
  EXPECT_EQ(p.stored("GULPYO", "GCSW1"), 2000.0);
  EXPECT_EQ(shown(*f, "TEXT1"), "1.50");
  EXPECT_EQ(shown(*f, "TEXT2"), "4.5");
  EXPECT_EQ(shown(*f, "TEXT3"), "3.0");
  // A typed moisture content is not used.
  type(*f, "TEXT2", "9.9");
  EXPECT_EQ(p.stored("GULPYO", "GCSW2"), 2008.7);
  // -100 would divide by zero: refused, the masses stay.
  ui::ScriptedAnswers answers;
  type(*f, "TEXT1", "-100");
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.stored("GULPYO", "GCSW1"), 2000.0);
  EXPECT_EQ(shown(*f, "TEXT1"), "1.50");
  // Another column's boxes leave column 1 alone.
  type(*f, "표건질량3", "2240");
  type(*f, "흡수건조질량3", "2000");
  // Absorption is 240 / 2000 = 12 percent with no moisture, so the surface water is -12 / 1.12 =
  // -10.71. At one decimal that needs five characters; the text of four drops the decimal to "
  // -11", and the box shows that as -11.0.
  EXPECT_EQ(shown(*f, "text32"), "-11.0");
  EXPECT_EQ(p.g.text("v_g42"), " -11");
  EXPECT_EQ(p.stored("GULPYO", "GCSW2"), 2008.7);
}

TEST(GulgaeScreen, TheMixFromMdesignTheFiguresAndTheSeriesChange) {
  Plant p;
  p.seedMixes();
  auto f = fresh<aggregate::GulgaeForm>(p);
  EXPECT_FALSE(referenceShown(*f));
  EXPECT_EQ(p.g.number("검사종류"), 1);
  int browses = 0;
  QTimer closer;
  // The browse is modal and would hold up type() until closed. The timer still fires inside its
  // event loop, closes it and counts it, so the count tells whether a code was found directly.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == "mixbrow") {
      ++browses;
      w->close();
    }
  });
  closer.start(20);
  type(*f, "순번", "11");
  EXPECT_EQ(browses, 0);
  const QString type11 = shell::mixTypeText("25", 24, 150).trimmed();
  EXPECT_EQ(f->table().get("TYPE").toString().trimmed(), type11);
  EXPECT_EQ(p.stored("GULGAE", "A1"), 34.5);
  EXPECT_EQ(p.stored("GULGAE", "A5"), 200);
  // 34.5 + 200 = 234.5, stored as 235; with the cement4 of 50 it would be 285.
  EXPECT_EQ(p.stored("GULGAE", "A19"), 235);  // without cement4
  type(*f, "S", "7");
  type(*f, "B", "50");
  type(*f, "FB", "38.5");
  type(*f, "CB", "55");
  // 38.5 / 50 x 7 = 5.390 and 55 / 50 x 7 = 7.700.
  EXPECT_EQ(label(*f, "잔중량"), "  5.390");
  EXPECT_EQ(label(*f, "굵은중량"), "  7.700");
  EXPECT_EQ(p.stored("GULGAE", "JA_G"), 5.39);
  type(*f, "측정치1", "1.2");
  type(*f, "측정치3", "1.4");
  // The blank second reading is left out: (1.2 + 1.4) / 2 = 1.30, not 2.6 / 3.
  EXPECT_EQ(label(*f, "평균"), "1.30");
  EXPECT_EQ(p.g.number("MM_AVE"), 1.3);
  // Series 2: its mix 11 gives the quantities, the designation stays.
  QComboBox* series = f->picker()->series();
  series->setCurrentText("2");
  // Setting the text from code is not a user's choice to the combo box, so the step that follows a
  // choice is called directly.
  f->picker()->seriesAccepted();
  EXPECT_EQ(p.stored("GULGAE", "A5"), 300);
  EXPECT_EQ(f->table().get("MSX").toString().trimmed(), "2");
  EXPECT_EQ(f->table().get("TYPE").toString().trimmed(), type11);
  // A code the series lacks opens the browse.
  type(*f, "순번", "10");
  EXPECT_EQ(browses, 1);
}

TEST(GtpScreen, TheSwitchShowsOrBlanksTheVerdicts) {
  Plant p;
  auto f = fresh<aggregate::GtpForm>(p, "잔골재");
  EXPECT_EQ(f->windowTitle(), "Quorlan");
  EXPECT_FALSE(referenceShown(*f));
  EXPECT_NE(f->findChild<QWidget*>("TITLE1"), nullptr);
  EXPECT_NE(f->findChild<QWidget*>("작업버튼1"), nullptr);
  type(*f, "기준치1", "2.3");
  type(*f, "조립기준치2", "3.1");
  // Equal to the lower limit, which still passes.
  type(*f, "조립측정치", "2.3");
  type(*f, "유기불순물측정치", "연하다");
  EXPECT_EQ(label(*f, "판정1"), "        ");
  type(*f, "합부표시", "1");
  EXPECT_EQ(label(*f, "판정1"), aggregate::summaryPass());
  EXPECT_EQ(label(*f, "판정8"), aggregate::summaryPass());
  EXPECT_EQ(label(*f, "판정2"), aggregate::summaryPass());  // nothing typed: 0 >= 0
  type(*f, "비중기준치", "2.5");
  // The result is still 0, and 0 >= 2.5 does not hold.
  EXPECT_EQ(label(*f, "판정2"), aggregate::summaryFail());
  EXPECT_EQ(p.g.text("a1"), aggregate::summaryPass());
  EXPECT_EQ(p.stored("GTP", "USE_CHK"), 1);
  type(*f, "합부표시", "2");
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(label(*f, QStringLiteral("판정%1").arg(i)), aggregate::summaryBlank()) << i;
  // Closing comes before the check on purpose: a1 must remain readable when the screen is gone.
  f->close();
  // The verdicts outlive the form.
  EXPECT_TRUE(p.g.exists("a1"));
}

TEST(Gtp2Screen, TheFinenessRowFollowsTheKind) {
  Plant p;
  auto f = fresh<aggregate::Gtp2Form>(p, "40mm 굵은골재");
  EXPECT_EQ(f->windowTitle(), "Quorlan(주)");
  type(*f, "조립기중치3", "6.00");
  type(*f, "조립기준치4", "8.00");
  type(*f, "조립측정치2", "6.90");
  type(*f, "합부표시", "1");
  // The 40mm kind is judged in the second fineness row, 6.00 <= 6.90 <= 8.00, and the first row's
  // verdict stays blank even with the switch on.
  EXPECT_EQ(label(*f, "판정1"), aggregate::summaryBlank());
  EXPECT_EQ(label(*f, "판정2"), aggregate::summaryPass());
  EXPECT_EQ(p.g.text("gg1"), " 8.0 #467");
  EXPECT_EQ(p.g.text("gg3"), aggregate::summaryPass());
}

}  // namespace
