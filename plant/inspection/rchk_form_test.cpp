// The product inspection report over a fresh data folder: strengths typed and
// left, the imports with and without what they look for, the admixture list,
// continuous entry and the recalculation of every row before printing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "frame/lookups.h"
#include "plant/workstation_testing.h"
#include "plant/inspection/rchk_form.h"
#include "plant/inspection/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;
using inspection::testing::type;

const QString kAway = QStringLiteral("서류날짜");
const QString kType = QStringLiteral("25-  24-150");

struct RchkPlant : InspectionPlant {
  RchkPlant() {
    addRow("RCHK", {{"DOCUNO", "2026030201"}, {"TYPE", kType}, {"CDATE", QDate(2026, 3, 2)}, {"SL", 150.0},
                    {"SH1", 25.0}, {"AIR", 4.5}, {"Z2", 4.5}, {"SH2", 1.5}, {"YUM", 0.2}, {"Z3", 0.3}});
  }
};

TEST(ProductInspectionScreen, StrengthsBecomeLoadsMeansAndAVerdict) {
  RchkPlant p;
  auto f = openShown<inspection::RchkForm>(p);
  EXPECT_EQ(f->windowTitle(), "제품검사 성적서");
  EXPECT_EQ(p.rt->g().number("PRT_JONG"), 2);
  for (const char* b : {"강도71", "강도72", "강도73", "강도281", "강도282", "강도283"}) type(*f, b, "24", kAway);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "HAJU72").toDouble(), 19230);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "HAJU283").toDouble(), 19230);
  EXPECT_EQ(p.stored("RCHK", "HAAV28").toString(), " 19230");
  EXPECT_EQ(p.stored("RCHK", "AV7").toString(), " 24.0");
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "Z1").toDouble(), 150);
  EXPECT_EQ(p.stored("RCHK", "PAN").toString(), "합  격");
  EXPECT_EQ(p.stored("RCHK", "DATE28").toDate(), QDate(2026, 3, 30));
  EXPECT_EQ(p.stored("RCHK", "G").toString().trimmed(), kType);

  // A typed standard slump and a typed load are replaced when left.
  type(*f, "슬럼프1", "80", kAway);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "Z1").toDouble(), 150);
  type(*f, "Embossedfield5", "1", kAway);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "HAJU71").toDouble(), 19230);
  // The measured slump alone waits for the next recalculation.
  type(*f, "슬럼", "100", kAway);
  EXPECT_EQ(p.stored("RCHK", "PAN").toString(), "합  격");
  type(*f, "강도283", "", kAway);
  EXPECT_EQ(p.stored("RCHK", "PAN").toString(), "불합격");
  EXPECT_EQ(p.stored("RCHK", "AV28").toString(), " 24.0") << "over the two strengths entered";
}

TEST(ProductInspectionScreen, IntermediateInspectionImport) {
  RchkPlant p;
  p.addRow("CUNIT", {{"DOCUNO", "2026030105"}, {"SL", "12.0"}, {"AIR", 3.9}, {"AVE", 0.05}, {"ON", 18.0}});
  auto f = openShown<inspection::RchkForm>(p);
  int listed = 0;
  f->pickList = [&](xb::WorkArea& wa, const QString& title, const QList<inspection::PickColumn>&) {
    ++listed;
    EXPECT_EQ(title, " >   중 간 검 사 성 적 서   < ");
    return !wa.eof();
  };
  {
    ui::ScriptedAnswers answers;
    EXPECT_TRUE(f->data_load());
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen().first().text, "데이타 입력완료!");
  }
  EXPECT_EQ(listed, 1) << "no inspection of the same number: the list";
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "SL").toDouble(), 120);

  // The one of the same number, without a list; its ave 0 keeps the chloride.
  p.addRow("CUNIT", {{"DOCUNO", "2026030201"}, {"SL", "7.3"}, {"AIR", 4.1}, {"AVE", 0.0}, {"ON", 21.5}});
  f->refreshForm();
  p.rt->session().area(inspection::kImportArea)->refresh();
  {
    ui::ScriptedAnswers answers;
    EXPECT_TRUE(f->data_load());
  }
  EXPECT_EQ(listed, 1);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "SL").toDouble(), 73);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "AIR").toDouble(), 4.1);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "YUM").toDouble(), 0.05) << "from the first import";
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "ONDO").toDouble(), 21.5);
}

// The import is the person's entry: where another workstation changed one
// of its fields since the form showed it, one question for the whole import;
// after 예 every value brought is in the file, after 아니오 the other's air
// stays and the import's other values with it stay as they were, and the
// form shows the file. Done is said only of an import stored.
TEST(ProductInspectionScreen, AnImportOverAnotherWorkstationsChangeIsOneEntry) {
  for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    RchkPlant p;
    p.addRow("CUNIT", {{"DOCUNO", "2026030201"}, {"SL", "7.3"}, {"AIR", 4.1}, {"AVE", 0.0}, {"ON", 21.5}});
    auto f = openShown<inspection::RchkForm>(p);
    f->pickList = [](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) { return !wa.eof(); };
    const QString file = f->table().store().name();
    plant::testing::otherWrites(file, 1, {{"AIR", 6.2}});
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return m.buttons == ui::Buttons::YesNo ? answer : m.defaultAnswer;
    });
    EXPECT_EQ(f->data_load(), answer == ui::Answer::Yes);
    int questions = 0, done = 0;
    for (const ui::Message& m : seen) {
      questions += m.buttons == ui::Buttons::YesNo;
      done += m.text == QStringLiteral("데이타 입력완료!");
    }
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(done, answer == ui::Answer::Yes ? 1 : 0);
    const double air = answer == ui::Answer::Yes ? 4.1 : 6.2;
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "air").toDouble(), air);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "sl").toDouble(), answer == ui::Answer::Yes ? 73 : 150);
    for (frame::InputBox* b : f->findChildren<frame::InputBox*>()) {
      if (b->binding().bound() && b->binding().field.compare(QStringLiteral("air"), Qt::CaseInsensitive) == 0) {
        EXPECT_DOUBLE_EQ(b->number(), air) << b->objectName().toStdString();
      }
    }
  }
}

// A chart import is the person's entry too, over what the form showed: the
// other's air changed since is asked about once; 아니오 keeps it, and the form
// shows it; no word of done for a value not stored.
TEST(ProductInspectionScreen, AChartImportOverAnotherWorkstationsChangeIsOneEntry) {
  for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    RchkPlant p;
    p.addRow("XBAR", {{"DOCUNO", "2026020102"}, {"TDATE", QDate(2026, 3, 2)}, {"A1", 4.5}, {"A2", 4.6}, {"A3", 4.6},
                      {"S281", 25.0}, {"S282", 26.0}, {"S283", 27.0}});
    auto f = openShown<inspection::RchkForm>(p);
    f->pickList = [](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) { return !wa.eof(); };
    const QString file = f->table().store().name();
    plant::testing::otherWrites(file, 1, {{"AIR", 6.2}});
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return m.buttons == ui::Buttons::YesNo ? answer : m.defaultAnswer;
    });
    f->chartImport(1);
    // The strengths, over the other's second one stored since the form was redrawn.
    plant::testing::otherWrites(file, 1, {{"S282", 30.0}});
    f->chartImport(0);
    int questions = 0, done = 0;
    for (const ui::Message& m : seen) {
      questions += m.buttons == ui::Buttons::YesNo;
      done += m.text == QStringLiteral("데이타 입력완료!");
    }
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(done, answer == ui::Answer::Yes ? 1 : 0);
    const double air = answer == ui::Answer::Yes ? 4.6 : 6.2;
    const double s282 = answer == ui::Answer::Yes ? 26 : 30;
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "air").toDouble(), air);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "s282").toDouble(), s282);
    EXPECT_DOUBLE_EQ(f->box("공기량")->number(), air);
    EXPECT_DOUBLE_EQ(f->box("강도282")->number(), s282);
  }
}

TEST(ProductInspectionScreen, AnEmptyListCopiesNothingAndSaysSo) {
  RchkPlant p;
  auto f = openShown<inspection::RchkForm>(p);
  f->pickList = [](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) { return !wa.eof(); };
  for (int kind : {-1, 0, 1, 2}) {
    ui::ScriptedAnswers answers;
    EXPECT_FALSE(kind < 0 ? f->data_load() : f->chartImport(kind));
    ASSERT_EQ(answers.seen().size(), 1) << kind;
    EXPECT_EQ(answers.seen().first().text, "선택한 자료가 없어 입력하지 않았습니다.");
  }
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "SL").toDouble(), 150);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "AIR").toDouble(), 4.5);
}

TEST(ProductInspectionScreen, ChartImportsOfTheSamplingDate) {
  RchkPlant p;
  p.addRow("XBAR", {{"DOCUNO", "2026020101"}, {"TDATE", QDate(2026, 3, 1)}, {"A1", 9.0}});
  p.addRow("XBAR", {{"DOCUNO", "2026020102"}, {"TDATE", QDate(2026, 3, 2)}, {"A1", 4.5}, {"A2", 4.6}, {"A3", 4.6},
                    {"S1", 150.0}, {"S2", 155.0}, {"S3", 160.0}, {"S281", 25.0}, {"S282", 26.0}, {"S283", 27.0}});
  auto f = openShown<inspection::RchkForm>(p);
  QStringList offered;
  f->pickList = [&](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) {
    for (int r : wa.visibleRecnos()) offered << wa.valueAt(r, 0).toString();
    return !wa.eof();
  };
  ui::ScriptedAnswers answers;
  EXPECT_TRUE(f->chartImport(1));
  EXPECT_EQ(offered, QStringList{"2026020102"});
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "AIR").toDouble(), 4.6);
  EXPECT_TRUE(f->chartImport(2));
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "SL").toDouble(), 155);
  // The strengths are entered as they are taken; their mean and loads wait
  // for the next recalculation.
  EXPECT_TRUE(f->chartImport(0));
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "S282").toDouble(), 26);
  EXPECT_EQ(p.stored("RCHK", "AV28").toString().trimmed(), "");
  f->화면계산표시();
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "S282").toDouble(), 26);
  EXPECT_EQ(p.stored("RCHK", "AV28").toString(), " 26.0");
}

TEST(ProductInspectionScreen, AdmixtureListContinuousEntryAndPrintRecalculation) {
  RchkPlant p;
  p.addAdmixtures(12);
  p.addRow("RCHK", {{"DOCUNO", "2026030201"}, {"TYPE", kType}, {"S281", 21.0}});
  auto f = openShown<inspection::RchkForm>(p);
  frame::HeaderLookup* admixture = nullptr;
  for (auto* l : f->findChildren<frame::HeaderLookup*>())
    if (l->spec().className == "혼화제") admixture = l;
  ASSERT_NE(admixture, nullptr);
  admixture->newCode();
  auto honhwa = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("HONHWA");
  EXPECT_EQ(honhwa->recordCount(), 13);
  EXPECT_EQ(honhwa->read(13).values[0].toString(), "0013");

  // The second row was never recalculated; printing the document does it.
  f->beforePrintRows("2026030201");
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "HAJU281", 2).toDouble(), 16820);

  auto* more = qobject_cast<QPushButton*>(f->member("Command1"));
  ASSERT_NE(more, nullptr);
  more->click();
  EXPECT_EQ(p.rows("RCHK"), 3);
  EXPECT_EQ(p.stored("RCHK", "DOCUNO", 3).toString(), "2026030201");
}

}  // namespace
