// The aggregate screens' texts as drawn: the receiving period's words after
// their own date boxes, the grading charts' titles and their axis title clear
// of the top tick, the blend column's headings and the acceptance items whole,
// and the names questions give boxes whose row and column read alike.
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "frame/sharedwrite.h"
#include "frame/test_layout.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/agg40_form.h"
#include "lab/aggregate/anjung2_form.h"
#include "lab/aggregate/anjung_form.h"
#include "lab/aggregate/busunip_form.h"
#include "lab/aggregate/grading_curve.h"
#include "lab/aggregate/gtp2_form.h"
#include "lab/aggregate/gtp_form.h"
#include "lab/aggregate/gulgae_form.h"
#include "lab/aggregate/gulpyo_form.h"
#include "lab/aggregate/gunit_form.h"
#include "lab/aggregate/hapsun25_form.h"
#include "lab/aggregate/hapsung_form.h"
#include "lab/aggregate/iptest_form.h"
#include "lab/aggregate/jno4_form.h"
#include "lab/aggregate/jumto_form.h"
#include "lab/aggregate/los_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"
#include "lab/aggregate/no200_form.h"
#include "lab/aggregate/sand_form.h"
#include "lab/aggregate/test_fixture.h"
#include "lab/aggregate/yuhae_form.h"
#include "lab/aggregate/yum_form.h"
#include "lab/aggregate/yunsuk_form.h"

namespace {

using aggregate::testing::KindPlant;
using aggregate::testing::openShown;
using frame::testing::drawnWhole;
using frame::testing::inkOnForm;
using frame::testing::onForm;
using Opener = std::function<std::unique_ptr<frame::BaseForm>(KindPlant&)>;

// Wraps openShown for one form class so that screens of different classes can stand in one table;
// the class is fixed by the template argument and the result is handed on as the common base.
template <class F>
Opener opener() {
  // Captures nothing and takes the plant when called, so a table of openers can be built before
  // any plant exists, as the tests below do.
  return [](KindPlant& p) -> std::unique_ptr<frame::BaseForm> { return openShown<F>(p); };
}

// A table row: `form` only labels failures through SCOPED_TRACE, while `open` alone decides which
// screen is built, so the two must be kept in step by hand.
struct Screen {
  const char* form;
  Opener open;
};

// Takes 23 screens through the same check. The list is written out here and not read from the menu
// registration, so a new screen with a receiving period has to be added to it.
TEST(ReceivingPeriod, FromFollowsTheFirstDateAndUntilTheSecond) {
  // Declared before the plant and the forms, so it is destroyed after them; how wide a text is
  // drawn depends on the font in force.
  const frame::testing::ProgramFont font;
  const Screen forms[] = {
      {"NEWGR25", opener<aggregate::Newgr25Form>()}, {"NEWGR5", opener<aggregate::Newgr5Form>()},
      {"GRADE25", opener<aggregate::Grade25Form>()}, {"GRADE5", opener<aggregate::Grade5Form>()},
      {"AGG40", opener<aggregate::Agg40Form>()},     {"SAND", opener<aggregate::SandForm>()},
      {"GUNIT", opener<aggregate::GunitForm>()},     {"BUSUNIP", opener<aggregate::BusunipForm>()},
      {"IPTEST", opener<aggregate::IptestForm>()},   {"HAPSUNG", opener<aggregate::HapsungForm>()},
      {"HAPSUN25", opener<aggregate::Hapsun25Form>()}, {"JUMTO", opener<aggregate::JumtoForm>()},
      {"YUHAE", opener<aggregate::YuhaeForm>()},     {"YUM", opener<aggregate::YumForm>()},
      {"YUNSUK", opener<aggregate::YunsukForm>()},   {"NO200", opener<aggregate::No200Form>()},
      {"ANJUNG", opener<aggregate::AnjungForm>()},   {"ANJUNG2", opener<aggregate::Anjung2Form>()},
      {"LOS", opener<aggregate::LosForm>()},         {"JNO4", opener<aggregate::Jno4Form>()},
      {"GULPYO", opener<aggregate::GulpyoForm>()},   {"GTP", opener<aggregate::GtpForm>()},
      {"GTP2", opener<aggregate::Gtp2Form>()},
  };
  // One plant serves the whole table. Each form is destroyed at the end of its pass, before the
  // next one is opened.
  KindPlant p({});
  for (const Screen& s : forms) {
    SCOPED_TRACE(s.form);
    auto f = s.open(p);
    frame::testing::expectPeriodWords(*f);
  }
  // The control sheet has the test date only, and no period words.
  auto f = openShown<aggregate::GulgaeForm>(p);
  // The words are looked for as well as the box: a label left behind would still be drawn although
  // its date box is gone.
  EXPECT_EQ(f->member(QStringLiteral("Dpk3")), nullptr);
  EXPECT_TRUE(frame::testing::labelsReading(*f, QStringLiteral("부터")).isEmpty());
  EXPECT_TRUE(frame::testing::labelsReading(*f, QStringLiteral("까지")).isEmpty());
}

// Six screens share the chart checks; only the two blends also name a form title, the other rows
// carry null and skip that part.
TEST(GradingCharts, TitlesAsTheFormsGiveThemAndTheAxisTitleClearOfTheTopTick) {
  const frame::testing::ProgramFont font;
  struct Chart {
    const char* form;
    Opener open;
    const char* title;  // of the form; null: not looked at here
    const char* chart;
  };
  const Chart charts[] = {
      {"NEWGR25", opener<aggregate::Newgr25Form>(), nullptr, "입도그래프"},
      {"NEWGR5", opener<aggregate::Newgr5Form>(), nullptr, "입도그래프"},
      {"GRADE25", opener<aggregate::Grade25Form>(), nullptr, "입도그래프"},
      {"GRADE5", opener<aggregate::Grade5Form>(), nullptr, "입도그래프"},
      {"HAPSUNG", opener<aggregate::HapsungForm>(), "잔골재 합 성 입 도 시 험", "입도그래프"},
      {"HAPSUN25", opener<aggregate::Hapsun25Form>(), "굵은골재 합성입도검사 성적서", "합성입도그래프"},
  };
  KindPlant p({});
  for (const Chart& c : charts) {
    SCOPED_TRACE(c.form);
    auto f = c.open(p);
    if (c.title) {
      // The cast gives null both for a missing member and for one that is not a label, so the
      // assertion below covers either case before the text is read.
      auto* title = qobject_cast<QLabel*>(f->member(QStringLiteral("Label1")));
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->text(), QString::fromUtf8(c.title));
      // The text comparison cannot tell a clipped label from a whole one, hence the separate check
      // of the drawing.
      EXPECT_TRUE(drawnWhole(title));
    }
    // Found by type at any depth below the form, so the chart needs no agreed member name; its
    // labels are then found by their object names.
    auto* curve = f->findChild<aggregate::GradingCurve*>();
    ASSERT_NE(curve, nullptr);
    auto* chartTitle = curve->findChild<QLabel*>(QStringLiteral("그래프제목"));
    auto* axis = curve->findChild<QLabel*>(QStringLiteral("통과율축"));
    auto* top = curve->findChild<QLabel*>(QStringLiteral("눈금100"));
    ASSERT_TRUE(chartTitle && axis && top);
    EXPECT_EQ(chartTitle->text(), QString::fromUtf8(c.chart));
    EXPECT_EQ(axis->text(), QStringLiteral("통과율%"));
    EXPECT_EQ(top->text(), QStringLiteral("100"));
    // Neither the axis title's box nor its ink meets the tick's, nor the chart's title.
    for (QLabel* other : {top, chartTitle}) {
      // QRect::intersects is true from one shared pixel on, so rectangles that merely touch edge
      // to edge pass. Box and ink are compared separately because a label's text need not fill its
      // box.
      EXPECT_FALSE(onForm(*f, axis).intersects(onForm(*f, other))) << other->text().toStdString();
      EXPECT_FALSE(inkOnForm(*f, axis).intersects(inkOnForm(*f, other))) << other->text().toStdString();
    }
    for (QLabel* l : {chartTitle, axis, top}) EXPECT_TRUE(drawnWhole(l)) << l->text().toStdString();
    // A press shows the read-out beside the chart's title, never over it.
    const QPoint o = curve->plot().origin;
    // The read-out has text to judge only after a press; the point is taken relative to the plot's
    // origin, so it follows the plot if the chart is laid out elsewhere.
    curve->press(o + QPoint(30, 40));
    QLabel* readout = curve->readout();
    // Checked first, because an empty read-out would have no ink and could pass the overlap check
    // without proving anything.
    EXPECT_FALSE(readout->text().isEmpty());
    EXPECT_TRUE(drawnWhole(readout));
    EXPECT_FALSE(inkOnForm(*f, readout).intersects(inkOnForm(*f, chartTitle)));
  }
}

// Ties each heading to the boxes it describes by position: the heading's ink has to lie between
// the left and right edges of its box.
TEST(BlendColumn, HeadingsStandWholeOverTheirCellsBesideTheCurve) {
  const frame::testing::ProgramFont font;
  struct Blend {
    const char* form;
    Opener open;
    QStringList heads;
  };
  const Blend blends[] = {
      {"HAPSUNG", opener<aggregate::HapsungForm>(), {"통과율%", "잔류율%", "상한", "하한"}},
      {"HAPSUN25", opener<aggregate::Hapsun25Form>(), {"통과율", "잔류량", "상한", "하한"}},
  };
  KindPlant p({});
  for (const Blend& b : blends) {
    SCOPED_TRACE(b.form);
    auto f = b.open(p);
    QWidget* column = f->member(QStringLiteral("합성"));
    ASSERT_NE(column, nullptr);
    // Member names of the boxes, in the order of `heads` and indexed together with it. They stay
    // the same for both screens although the headings differ: the second reads 잔류율% on HAPSUNG and
    // 잔류량 on HAPSUN25, both over the box 잔류율.
    const QStringList cells{"통과율", "잔류율", "상한", "하한"};
    for (int c = 0; c < b.heads.size(); ++c) {
      SCOPED_TRACE(b.heads[c].toStdString());
      const QList<QLabel*> found = frame::testing::labelsReading(*column, b.heads[c]);
      // Exactly one match is required: none would leave found[0] out of range, and two would leave
      // open which of them is measured.
      ASSERT_EQ(found.size(), 1);
      EXPECT_TRUE(drawnWhole(found[0]));
      // Over its own column of boxes.
      QWidget* box = f->box(cells[c], 1);
      ASSERT_NE(box, nullptr);
      const QRect head = inkOnForm(*f, found[0]), under = onForm(*f, box);
      EXPECT_GE(head.left(), under.left());
      EXPECT_LE(head.right(), under.right());
    }
    auto* curve = f->findChild<aggregate::GradingCurve*>();
    ASSERT_NE(curve, nullptr);
    // QRect::right() is left + width - 1: a column at 10 that is 100 wide ends at 109, and a curve
    // starting at 110 passes.
    EXPECT_LE(onForm(*f, column).right(), onForm(*f, curve).left());
  }
}

// Walks the labels of the block instead of listing the captions, so an item added to the block is
// checked without a change here.
TEST(AcceptanceItems, EveryItemCaptionStandsWhole) {
  const frame::testing::ProgramFont font;
  const Screen forms[] = {{"GRADE25", opener<aggregate::Grade25Form>()}, {"GRADE5", opener<aggregate::Grade5Form>()}};
  KindPlant p({});
  for (const Screen& s : forms) {
    SCOPED_TRACE(s.form);
    auto f = s.open(p);
    // The fines' item, which the standard's two-line column had cut.
    ASSERT_EQ(frame::testing::labelsReading(*f, QStringLiteral("0.08mm통과율")).size(), 1);
    QWidget* fines = f->member(QStringLiteral("체통과1"));
    ASSERT_NE(fines, nullptr);
    // The block is reached as the parent of a box known to stand in it; moving that box to another
    // container would move the whole check with it.
    QWidget* block = fines->parentWidget();
    int read = 0;
    // Direct children only, so that labels nested inside other widgets of the block are not taken
    // for item captions.
    for (QLabel* l : block->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      // Hidden and blank labels draw no text to cut. isVisible() holds only while the parents are
      // shown too, so the form must be on show here.
      if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
      ++read;
      EXPECT_TRUE(drawnWhole(l)) << l->text().toStdString() << " in " << l->width() << "x" << l->height();
      // Nothing else of the block stands over its text.
      const QRect ink = inkOnForm(*f, l);
      // The other widget's full box is held against this label's ink, not its box: empty margins
      // may overlap, but a widget over the text may not.
      for (QWidget* w : block->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != l && w->isVisible()) {
          EXPECT_FALSE(onForm(*f, w).intersects(ink)) << l->text().toStdString() << " under " << w->objectName().toStdString();
        }
    }
    // Guards against a loop that skipped everything: at least 11 captions must have been read for
    // the checks above to count.
    EXPECT_GT(read, 10);
  }
}

// The expected names are compared exactly, including the spaces inside letter-spaced captions such
// as 흡 수 율, so respacing a caption on a screen changes the name expected here.
TEST(BoxNames, BoxesWhoseCaptionsReadAlikeAreToldApartAsTheScreenShows) {
  struct Named {
    const char* form;
    Opener open;
    const char* member;
    const char* name;
  };
  const Named boxes[] = {
      // Two trials' tables alike: the trial's caption first.
      {"YUNSUK", opener<aggregate::YunsukForm>(), "시험전중량40", "[ 1 회 ] 시험전 각무더기질량(g) 40mm"},
      {"YUNSUK", opener<aggregate::YunsukForm>(), "시험전중량40_2", "[ 2 회 ] 시험전 각무더기질량(g) 40mm"},
      {"YUNSUK", opener<aggregate::YunsukForm>(), "결과_2", "[ 2 회 ] 각골재에대한 연석률(%) 결과%"},
      // The limit's word before the result: the item and the column.
      {"GTP", opener<aggregate::GtpForm>(), "흡수율측정치", "흡 수 율 (%) 측정치"},
      {"GTP", opener<aggregate::GtpForm>(), "점토측정치", "점 토 덩 어 리 (%) 측정치"},
      {"GTP2", opener<aggregate::Gtp2Form>(), "검사일자3", "흡 수 율 (%) 검사일자"},
      {"GTP2", opener<aggregate::Gtp2Form>(), "조립기준치2", "조 립 율 25mm 기준치 ~"},
      // A fraction's row told by its sieves, figures alone.
      {"LOS", opener<aggregate::LosForm>(), "전무게1", "통과체 5 남는체 2.5 시험전 질량"},
      {"LOS", opener<aggregate::LosForm>(), "O9", "통과체 80 남는체 65 시료의질량 기준 (g) ±"},
      // Two rows of counts with the same captions: by their place.
      {"ANJUNG", opener<aggregate::AnjungForm>(), "붕괴", "파 괴 상 황 붕 괴 (1번째)"},
      {"ANJUNG2", opener<aggregate::Anjung2Form>(), "기타1", "파 괴 상 황 기 타 (2번째)"},
      // Both tolerances read alike: by the criterion each follows.
      {"SAND", opener<aggregate::SandForm>(), "기준2", "표건밀도 기준 시험허용 오차"},
      {"SAND", opener<aggregate::SandForm>(), "기준4", "흡수율 기준 시험허용 오차"},
      // A box after the trials: its row and the column's heading.
      {"BUSUNIP", opener<aggregate::BusunipForm>(), "실적비고", "2.입자모양판정 실적율 비 고"},
      {"BUSUNIP", opener<aggregate::BusunipForm>(), "용기계수비고", "6.용기의 계수 비 고"},
      {"GUNIT", opener<aggregate::GunitForm>(), "TEXT6", "3.실 적 율 기 준"},
      {"IPTEST", opener<aggregate::IptestForm>(), "비고2", "9. 평 균 비 고"},
      {"IPTEST", opener<aggregate::IptestForm>(), "기준2", "7. 평 균 기 준 치 % ~"},
      // The first trial by its column as the second is.
      {"BUSUNIP", opener<aggregate::BusunipForm>(), "물온도1", "4.물의 온도 1 회"},
      {"SAND", opener<aggregate::SandForm>(), "Text1", "시료의 표건상태밀도(g/㎤) 측정치1"},
  };
  KindPlant p({});
  // Opens a new form for every row, even where neighbouring rows name the same screen, so no row
  // depends on what an earlier one did.
  for (const Named& b : boxes) {
    SCOPED_TRACE(b.member);
    auto f = b.open(p);
    frame::InputBox* box = f->box(QString::fromUtf8(b.member));
    // The trace carries only the member's name, which can occur on several screens (기준2 on SAND
    // and IPTEST), so the form is added to the message.
    ASSERT_NE(box, nullptr) << b.form;
    EXPECT_EQ(frame::boxCaption(*box), QString::fromUtf8(b.name)) << b.form;
  }
}

}  // namespace
