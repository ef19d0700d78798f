// The result sheet over a fresh data folder: loads typed and left, what the
// strength labels and the report's publics show, and the print guard.
#include <gtest/gtest.h>

#include <QLabel>

#include "frame/buttonbar.h"
#include "lab/concrete/cpkt_form.h"
#include "lab/concrete/test_fixture.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace {

using concrete::testing::ConcretePlant;
using concrete::testing::openShown;
using concrete::testing::type;

// The box the focus moves to after typing; leaving the typed box is what starts the recalculation.
const QString kAway = QStringLiteral("서류날짜");

QString label(concrete::CpktForm& f, int k) { return f.output(QStringLiteral("강도%1").arg(k))->text(); }

TEST(ResultSheetScreen, LoadsLeftBecomeStrengthsAndMeans) {
  ConcretePlant p;
  p.addRow("CPKT", {{"DOCUNO", "2005041801"}, {"CDATE", QDate(2005, 4, 18)}, {"GGUY1", 10.0}});
  auto f = openShown<concrete::CpktForm>(p);
  EXPECT_EQ(f->windowTitle(), "콘크리트 압축강도 시험성과표");
  EXPECT_EQ(p.rt->g().number("PRT_JONG"), 1);
  type(*f, "하중1", "235000", kAway);
  type(*f, "하중3", "230000", kAway);
  type(*f, "공기량1", "4.5", kAway);
  type(*f, "공기량2", "4.7", kAway);
  // A 10 cm cylinder has about 7854 mm² of end area, so 235000 N gives 29.92 and 230000 N gives
  // 29.28 MPa.
  EXPECT_EQ(label(*f, 1), "  29.9");
  EXPECT_EQ(label(*f, 2), "   0.0");
  EXPECT_EQ(label(*f, 3), "  29.3");
  vars::Registry& g = p.rt->g();
  // Specimen 2 has no load and is left out of the mean: 29.9 and 29.3 average 29.6, shown as 30.
  // Counting it as zero would give about 20. The mean load 232500 and mean air content 4.6 also
  // divide by two.
  EXPECT_DOUBLE_EQ(g.number("AVE1"), 30);
  EXPECT_DOUBLE_EQ(g.number("AVE2"), 0);
  EXPECT_EQ(g.text("H8"), " 232500");
  EXPECT_EQ(g.text("H9"), "    0.0");
  EXPECT_EQ(g.text("K8"), "4.6");
  EXPECT_EQ(g.text("CAL1"), " 2005");
  // These follow from the making date April 18: its year, the day of April 25 seven days later,
  // and the month of May 16 after 28 days.
  EXPECT_EQ(g.text("CBL3"), "25");
  EXPECT_EQ(g.text("CCL2"), " 5");
  EXPECT_DOUBLE_EQ(p.stored("CPKT", "H3").toDouble(), 230000);
  EXPECT_DOUBLE_EQ(p.stored("CPKT", "USE_CHK").toDouble(), 1);

  // The diameter leaves every strength 0.
  type(*f, "공시체1", "0", kAway);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(label(*f, k), "   0.0") << k;
  EXPECT_DOUBLE_EQ(g.number("AVE1"), 0);

  // A date alone recalculates nothing.
  f->dateBox("Dpk2")->setValue(QDate(2005, 5, 1));
  // Dpk2 has no recalculation handler, so the public still holds the day of April 18.
  EXPECT_EQ(g.text("CAL3"), "18");
}

TEST(ResultSheetScreen, PrintRefusesANumberHeldTwice) {
  ConcretePlant p;
  // Two rows share one document number, so printDocument must return false and show exactly one
  // message that names the number.
  p.addRow("CPKT", {{"DOCUNO", "2005041801"}});
  p.addRow("CPKT", {{"DOCUNO", "2005041801"}});
  auto f = openShown<concrete::CpktForm>(p);
  ui::ScriptedAnswers answers;
  EXPECT_FALSE(frame::printDocument(*f));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen().first().text, "서류번호2005041801가 1개 이상 입니다 확인 하세요!");
}

}  // namespace
