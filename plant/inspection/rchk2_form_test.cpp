// The three-sample report over a fresh data folder: the verdict publics after
// typing, the imports into the chosen sample, and the chart import of sample 1.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "frame/fits_testing.h"
#include "plant/inspection/rchk2_form.h"
#include "plant/inspection/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;
using inspection::testing::type;

const QString kAway = QStringLiteral("서류날짜");
// The seeded RCHK2 row and the RCHK row of the import test share this type. Its last part, 150, is
// also the nominal slump that the first test expects in Z1.
const QString kType = QStringLiteral("25-  24-150");

// One document whose three samples sit exactly on their nominal values, 150 mm and 4.5 %, so a
// test changes a verdict only by what it types or imports. Z1 and the strengths are left out of
// the row on purpose: the form has to derive the first and the tests supply the others.
struct Rchk2Plant : InspectionPlant {
  Rchk2Plant() {
    addRow("RCHK2", {{"DOCUNO", "2026030201"}, {"TYPE", kType}, {"CDATE", QDate(2026, 3, 2)}, {"SH1", 25.0},
                     {"Z2", 4.5}, {"SH2", 1.5}, {"Z3", 0.3}, {"SL", 150.0}, {"SL2", 150.0}, {"SL3", 150.0},
                     {"AIR", 4.5}, {"AIR2", 4.5}, {"AIR3", 4.5}, {"ONDO", 20.0}, {"ONDO2", 20.0}, {"ONDO3", 20.0}});
  }
};

TEST(ThreeSampleScreen, VerdictsForTheCertificate) {
  Rchk2Plant p;
  auto f = openShown<inspection::Rchk2Form>(p);
  EXPECT_EQ(p.rt->g().number("PRT_JONG"), 1);
  for (const char* b : {"강도71", "강도72", "강도73"}) type(*f, b, "17", kAway);
  // Nine 28-day strengths, box name 강도28 plus sample plus specimen. With all at 24 each sample's
  // mean is 24.
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) type(*f, QStringLiteral("강도28%1%2").arg(k).arg(i), "24", kAway);
  vars::Registry& g = p.rt->g();
  // The spacing inside the verdict words differs between these publics (none, one or two blanks),
  // so the comparisons are exact.
  EXPECT_EQ(g.text("pan3"), "합격");
  EXPECT_EQ(g.text("pan41"), "합 격");
  EXPECT_EQ(g.text("jpan"), "합  격");
  // The mean is kept as text padded to five characters, hence the leading blank.
  EXPECT_EQ(p.stored("RCHK2", "AV282").toString(), " 24.0");
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "Z1").toDouble(), 150);
  // 120 is 30 below the nominal 150 and the tolerance SH1 is 25, so sample 2 fails, sample 1 keeps
  // its verdict and the overall one turns.
  type(*f, "슬럼2", "120", kAway);
  EXPECT_EQ(g.text("pan12"), "불합격");
  EXPECT_EQ(g.text("pan11"), "합 격");
  EXPECT_EQ(g.text("jpan"), "불합격");
}

// The standards block is headed "기 준", "판 정", "합 부" (over the block,
// below the header boxes) and every sample row and the replacement ratio
// carry their units, each right after the row's last box; no caption is cut
// or lies over another caption or box.
TEST(ThreeSampleScreen, TheStandardsHeadingsAndTheUnitsStandBesideTheirBoxes) {
  Rchk2Plant p;
  auto f = openShown<inspection::Rchk2Form>(p);
  // Hidden labels are skipped, so the form must already be shown when this runs.
  auto captionsOf = [&](const QString& text) {
    QList<const QLabel*> out;
    for (const QLabel* l : f->findChildren<QLabel*>())
      if (l->text() == text && l->isVisible()) out << l;
    return out;
  };
  const QRect standards = f->member("슬럼프1")->geometry();
  const QRect above = f->member("Embossedfield4")->geometry();
  for (const char* head : {"기 준", "판 정", "합 부"}) {
    SCOPED_TRACE(head);
    const QList<const QLabel*> l = captionsOf(QString::fromUtf8(head));
    // An assertion that stops the test, since l[0] is read right after it.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(frame::testing::labelCut(l[0]), "");
    EXPECT_LE(l[0]->geometry().bottom(), standards.top());
    EXPECT_GT(l[0]->geometry().top(), above.bottom());
  }
  struct Unit {
    const char* box;  // the row's last box
    const char* unit;
  };
  for (const Unit& u : {Unit{"슬럼3", "mm"}, Unit{"공기량3", "%"}, Unit{"염화3", "㎏/㎥"}, Unit{"Embossedfield4", "%"}}) {
    SCOPED_TRACE(u.box);
    const QRect box = f->member(QString::fromUtf8(u.box))->geometry();
    const QLabel* unit = nullptr;
    // The same unit text stands on several rows, "%" for one, so a label counts only when it is
    // centred on the box's row and starts less than 12 pixels to its right.
    for (const QLabel* l : captionsOf(QString::fromUtf8(u.unit)))
      if (l->geometry().center().y() == box.center().y() && l->x() > box.right() && l->x() - box.right() < 12) unit = l;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(frame::testing::labelCut(unit), "");
  }
  QList<const QWidget*> shown;
  for (const QWidget* w : f->findChildren<QWidget*>())
    if (w->parentWidget() == f.get() && w->isVisible() &&
        ((qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty()) ||
         qobject_cast<const QLineEdit*>(w)))
      shown << w;
  // Each pair is compared once, and only when both widgets start at or below the top of the
  // replacement ratio box; the header above it is not covered.
  for (int i = 0; i < shown.size(); ++i)
    for (int j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().top() >= above.top() && shown[j]->geometry().top() >= above.top()) {
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString();
      }
}

TEST(ThreeSampleScreen, ImportsFillTheChosenSample) {
  Rchk2Plant p;
  // Same number as the seeded document, so data_load needs no list. SL is 15.5 here and must
  // arrive as 155, ten times as much.
  p.addRow("CUNIT", {{"DOCUNO", "2026030201"}, {"SL", "15.5"}, {"AIR", 4.1}, {"AVE", 0.0}, {"ON", 21.5}});
  p.addRow("RCHK", {{"DOCUNO", "2026022801"}, {"TYPE", kType}, {"CDATE", QDate(2026, 2, 28)}, {"SL", 80.0},
                    {"AIR", 3.9}, {"YUM", 0.04}, {"S281", 25.0}, {"S282", 26.0}, {"S283", 27.0}});
  // TDATE equals the CDATE of the RCHK row above, which is how the chart import finds this row
  // later in the test.
  p.addRow("XBAR", {{"DOCUNO", "2026020102"}, {"TDATE", QDate(2026, 2, 28)}, {"S1", 150.0}, {"S2", 155.0}, {"S3", 160.0}});
  auto f = openShown<inspection::Rchk2Form>(p);
  int listed = 0;
  // Stands in for the person at the list: it counts the calls and accepts the row the table is on,
  // if there is one.
  f->pickList = [&](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) {
    ++listed;
    return !wa.eof();
  };
  // Combo1 counts from 0, so index 1 is sample 2 and its fields end in 2.
  qobject_cast<QComboBox*>(f->member("Combo1"))->setCurrentIndex(1);
  ui::ScriptedAnswers answers;
  EXPECT_TRUE(f->data_load());
  EXPECT_EQ(listed, 0) << "same number: no list";
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "SL2").toDouble(), 155);
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "ONDO2").toDouble(), 21.5);
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "SL").toDouble(), 150) << "sample 1 untouched";

  qobject_cast<QComboBox*>(f->member("Combo1"))->setCurrentIndex(2);
  EXPECT_TRUE(f->data_load1());
  EXPECT_EQ(listed, 1);
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "SL3").toDouble(), 80) << "80 mm stays 80";
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "S2832").toDouble(), 26);
  // The mean of 25, 26 and 27, again as padded text.
  EXPECT_EQ(p.stored("RCHK2", "AV283").toString(), " 26.0");
  EXPECT_EQ(p.stored("RCHK2", "PRD_DATE").toString().trimmed(), "2026.02.28");

  // The sampling date came with the product inspection row.
  EXPECT_TRUE(f->chartImport(false));
  f->화면계산표시();
  // The mean of 150, 155 and 160; Combo1 still stands on sample 3 here.
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "SL").toDouble(), 155) << "sample 1 whatever Combo1 shows";
}

}  // namespace

namespace {

TEST(ThreeSampleScreen, EmptyListsCopyNothingAndSaySo) {
  Rchk2Plant p;
  auto f = openShown<inspection::Rchk2Form>(p);
  f->pickList = [](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) { return !wa.eof(); };
  for (int kind : {0, 1, 2}) {
    // Made anew in each round, so the single message counted below belongs to that import alone.
    ui::ScriptedAnswers answers;
    EXPECT_FALSE(kind == 0 ? f->data_load() : kind == 1 ? f->data_load1() : f->chartImport(true));
    ASSERT_EQ(answers.seen().size(), 1) << kind;
    EXPECT_EQ(answers.seen().first().text, "선택한 자료가 없어 입력하지 않았습니다.");
  }
  EXPECT_DOUBLE_EQ(p.stored("RCHK2", "SL").toDouble(), 150);
}

}  // namespace
