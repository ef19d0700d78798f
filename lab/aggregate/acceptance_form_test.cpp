// The acceptance report screens over a fresh data folder: property trials
// typed or imported, the verdicts shown and stored, and the pick list of a
// test without a document of the report's number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <map>

#include "frame/buttonbar.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "shell/documents.h"
#include "shell/test_plant.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/test_fixture.h"

namespace {

using aggregate::AcceptanceForm;
using aggregate::Report;
namespace fp = frame::panels;

const QString kNumber = QStringLiteral("2026122601");

using aggregate::testing::openShown;
using aggregate::testing::Values;

// A coarse crushed kind and sand.
struct AcceptancePlant : aggregate::testing::KindPlant {
  AcceptancePlant()
      : KindPlant({{"0001", "25mm 부순골재", {0, 100, 100, 90, 60, 30, 10, 5, 0}, {0, 100, 95, 60, 25, 10, 0, 0, 0}},
                   {"0002", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}}}) {}
};

void type(AcceptanceForm& f, const QString& member, const QString& text) {
  auto* b = qobject_cast<frame::InputBox*>(f.panel()->member(member));
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  b->selectAll();
  QTest::keyClicks(b, text);
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

QString label(AcceptanceForm& f, const QString& name) { return f.panel()->label(name)->text(); }

// The coarse report's properties, all passing: trial 1, trial 2, standard.
Values coarsePassing() {
  return {{"JULGUN1", 2.60},  {"JULGUN2", 2.62}, {"G_JGUN", 2.50},  {"PYOGUN1", 2.63}, {"PYOGUN2", 2.65},
          {"G_PGUN", 2.50},   {"GUDBOGI1", 2.70}, {"G_GGUN", 2.50}, {"HUBSU1", 0.80},  {"HUBSU2", 0.90},
          {"G_HUB", 3.0},     {"DANWI1", 1.55},  {"DANWI2", 1.57},  {"G_DAN", 1.50},   {"TONG1", 0.6},
          {"TONG2", 0.8},     {"G_TONG", 1.0},   {"ANJUNG1", 4.0},  {"G_AN", 12.0},    {"JUMTO1", 0.1},
          {"G_JUM", 0.25},    {"IBPAN1", 58.0},  {"G_IP", 55.0},    {"MAMO1", 22.0},   {"G_MA", 40.0},
          {"YUNSUK1", 1.0},   {"G_YUN", 5.0},    {"J_CODE", "0001"}, {"AGG", "25mm 부순골재"}};
}

TEST(Grade25Screen, TypedTrialsAreJudgedShownAndStored) {
  AcceptancePlant p;
  p.addRow("GRADE25", kNumber, coarsePassing());
  auto f = openShown<aggregate::Grade25Form>(p);
  ui::ScriptedAnswers quiet;
  EXPECT_EQ(label(*f, "절판"), aggregate::kPropertyPass);
  EXPECT_EQ(label(*f, "절건평"), " 2.61");
  EXPECT_EQ(label(*f, "단위평"), " 1.560");
  EXPECT_EQ(label(*f, "안정평"), " 4.00");  // one trial: trial 1
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportPass);

  // Soundness above its standard in the first trial: the report fails.
  type(*f, "안정성1", "13");
  EXPECT_EQ(label(*f, "안정판"), aggregate::kPropertyFail);
  EXPECT_EQ(p.g.text("PAN_ANJ"), aggregate::kPropertyFail);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportFail);
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "ANJUNG1"), 13);  // committed at once
  type(*f, "안정성1", "4");

  // Apparent density is judged, its row hidden, and never fails the report.
  f->table().replace("GUDBOGI1", 2.4);
  f->화면계산표시();
  EXPECT_EQ(label(*f, "겉판"), aggregate::kPropertyFail);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportPass);
  EXPECT_FALSE(f->panel()->member("겉보기1")->isVisible());
  // Clay lumps counts, although hidden.
  f->table().replace("JUMTO1", 0.3);
  f->화면계산표시();
  EXPECT_FALSE(f->panel()->member("점토1")->isVisible());
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportFail);
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(Grade25Screen, AMassRedrawsWithoutJudgingAndKeepsTheReportsVerdict) {
  AcceptancePlant p;
  Values v = coarsePassing();
  v["ANJUNG1"] = 13.0;  // failing
  p.addRow("GRADE25", kNumber, v);
  auto f = openShown<aggregate::Grade25Form>(p);
  ui::ScriptedAnswers quiet;
  ASSERT_EQ(p.g.text("ptot"), aggregate::kReportFail);
  // A trial changed behind the screen: only a recalculation may judge it.
  f->table().replace("ANJUNG1", 4.0);
  for (const auto& [row, mass] : QList<std::pair<int, const char*>>{{3, "250"}, {5, "2500"}, {10, "3750"}})
    type(*f, fp::kMass + QString::number(row), QString::fromLatin1(mass));
  EXPECT_EQ(f->panel()->box(fp::kSample)->shown().trimmed(), "6500.0");
  EXPECT_EQ(f->panel()->box(fp::kPassing, 3)->shown().trimmed(), "96.2");
  EXPECT_EQ(label(*f, "안정판"), aggregate::kPropertyFail);
  // The sieves' own verdict never stands in for the report's.
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportFail);
}

// Every document deleted, the screen shows no kind: its limit boxes are
// blank and take no typing (a limit typed there would change whatever kind
// the list of kinds last stood on); a new document brings them back.
TEST(Grade25Screen, AnEmptiedReportClearsItsLimitBoxes) {
  AcceptancePlant p;
  p.addRow("GRADE25", kNumber, coarsePassing());
  auto f = openShown<aggregate::Grade25Form>(p);
  ui::ScriptedAnswers quiet;
  ASSERT_EQ(f->panel()->box(fp::kUpper, 3)->text().trimmed(), "100");
  ASSERT_EQ(f->panel()->box(fp::kLower, 4)->text().trimmed(), "60");
  // What the delete button does: the dialog's range, then the redraw.
  EXPECT_EQ(shell::deleteDocuments(*p.rt, kNumber, kNumber).rows, 1);
  f->refreshForm();
  ASSERT_TRUE(f->table().eof());
  for (int k = 1; k <= 10; ++k)
    for (const QString& stem : {fp::kUpper, fp::kLower}) {
      frame::InputBox* b = f->panel()->box(stem, k);
      ASSERT_NE(b, nullptr) << stem.toStdString() << k;
      EXPECT_TRUE(b->text().trimmed().isEmpty()) << stem.toStdString() << k << ": " << b->text().toStdString();
      EXPECT_FALSE(b->isEnabled()) << stem.toStdString() << k;
    }
  EXPECT_TRUE(f->panel()->box(fp::kPassing, 3)->text().trimmed().isEmpty());
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  ASSERT_FALSE(f->table().eof());
  EXPECT_TRUE(f->panel()->box(fp::kUpper, 3)->isEnabled());
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(Grade25Screen, SieveRowCaptionsFollowTheKindButTheAxisDoesNot) {
  struct Case {
    const char* agg;
    const char* row13;
    const char* row25;
  } cases[] = {
      {"32mm 부순골재", "15mm", "30mm"},
      {"25mm 부순골재", "15mm", "25mm"},
      {"32mm 강자갈", "13mm", "25mm"},
  };
  AcceptancePlant p;
  p.addRow("GRADE25", kNumber, coarsePassing());
  auto f = openShown<aggregate::Grade25Form>(p);
  for (const Case& c : cases) {
    f->table().replace("AGG", QString::fromUtf8(c.agg));
    f->화면계산표시();
    EXPECT_EQ(label(*f, "Label35"), QString::fromUtf8(c.row13)) << c.agg;
    EXPECT_EQ(label(*f, "Label47"), QString::fromUtf8(c.row25)) << c.agg;
    // A question about a box of those rows names the sieve the row shows now,
    // with the column's word and its unit.
    EXPECT_EQ(frame::boxCaption(*f->panel()->box(fp::kMass, 3)), QString::fromUtf8(c.row25) + " 잔류량 (g)") << c.agg;
    EXPECT_EQ(frame::boxCaption(*f->panel()->box(fp::kLower, 5)), QString::fromUtf8(c.row13) + " 하한 (%)") << c.agg;
    EXPECT_EQ(f->curve()->tick(3)->text(), "25");
    EXPECT_EQ(f->curve()->tick(5)->text(), "13");
  }
}

TEST(Grade5Screen, OrganicChoiceAndApparentDensityDecideTheReport) {
  AcceptancePlant p;
  p.addRow("GRADE5", kNumber,
           {{"JULGUN1", 2.55}, {"G_JGUN", 2.50}, {"GUDBOGI1", 2.65}, {"G_GGUN", 2.50}, {"YUM1", 0.0035},
            {"YUM2", 0.0045}, {"G_YUM", 0.02}, {"G_HUB", 3.0}, {"G_TONG", 5.0}, {"G_AN", 10.0}, {"G_JUM", 1.0},
            {"YU_CODE", 3}, {"YUPAN", "동일색이다"}, {"J_CODE", "0002"}, {"AGG", "잔골재"}});
  auto f = openShown<aggregate::Grade5Form>(p);
  ui::ScriptedAnswers quiet;
  EXPECT_EQ(label(*f, "염분평"), "0.0040");
  EXPECT_EQ(label(*f, "유기판"), aggregate::kPropertyPass);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportPass);
  auto* list = f->findChild<QComboBox*>(QStringLiteral("유기불순물"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentIndex(), 2);

  // "진하다" fails the report; the choice is stored with its position.
  list->setCurrentIndex(1);
  emit list->activated(1);
  EXPECT_EQ(label(*f, "유기판"), aggregate::kPropertyFail);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportFail);
  EXPECT_DOUBLE_EQ(p.stored("GRADE5", "YU_CODE"), 2);
  list->setCurrentIndex(5);
  emit list->activated(5);  // "측정 안함 " passes
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportPass);

  // Unlike the coarse report, apparent density fails the document.
  type(*f, "겉보기1", "2.4");
  EXPECT_EQ(label(*f, "겉판"), aggregate::kPropertyFail);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportFail);
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
}

TEST(Grade5Screen, NavigationShowsEachDocumentWithItsOwnChoiceAndVerdict) {
  AcceptancePlant p;
  const Values common{{"J_CODE", "0002"}, {"AGG", "잔골재"}, {"JR2", 10.0}, {"JR3", 60.0}, {"JR8", 430.0}};
  Values failing = common, passing = common;
  failing["YU_CODE"] = 2;
  failing["YUPAN"] = "진하다";
  passing["YU_CODE"] = 5;
  passing["YUPAN"] = "매우연하다";
  p.addRow("GRADE5", "2026122501", failing);
  p.addRow("GRADE5", "2026122502", passing);
  auto f = openShown<aggregate::Grade5Form>(p);
  auto* bar = f->findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  ui::ScriptedAnswers answers;
  EXPECT_EQ(label(*f, "유기판"), aggregate::kPropertyPass);  // the last document opens

  bar->button(QStringLiteral("Command1"))->click();  // back to the first
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122501");
  EXPECT_EQ(label(*f, "유기판"), aggregate::kPropertyFail);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportFail);
  EXPECT_EQ(f->findChild<QComboBox*>(QStringLiteral("유기불순물"))->currentIndex(), 1);
  bar->button(QStringLiteral("Command1"))->click();  // past the first
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QStringLiteral("보고 계신것이 이미 첫번째 입니다!"));
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122501");

  bar->button(QStringLiteral("Command3"))->click();
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122502");
  EXPECT_EQ(label(*f, "유기판"), aggregate::kPropertyPass);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportPass);
  bar->button(QStringLiteral("Command3"))->click();  // past the last
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[1].text, QStringLiteral("보고 계신것이 이미 마지막번째 입니다!"));
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122502");
  EXPECT_EQ(f->panel()->box(fp::kPassing, 2)->shown().trimmed(), "98.0");
}

TEST(Grade5Screen, AnEmptyTableShowsNothingUntilTheFirstDocument) {
  AcceptancePlant p;
  auto f = openShown<aggregate::Grade5Form>(p);
  EXPECT_TRUE(f->table().eof());
  EXPECT_TRUE(label(*f, "절판").isEmpty());
  EXPECT_TRUE(label(*f, "조립율").isEmpty());
  {
    ui::ScriptedAnswers answers;
    f->importBox()->click();  // nothing to import into: said, and nothing written
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.startsWith(QStringLiteral("불러올 성적서가 없습니다")));
  }
  EXPECT_FALSE(f->importBox()->isChecked());
  ui::ScriptedAnswers quiet;
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  EXPECT_EQ(f->table().get("DOCUNO").toString().trimmed(), QDate::currentDate().toString("yyyyMMdd") + "01");
  EXPECT_EQ(label(*f, "절판"), aggregate::kPropertyPass);  // recalculated as it became current
  EXPECT_EQ(label(*f, "유기판"), aggregate::kPropertyFail);  // never chosen
  EXPECT_EQ(f->panel()->box(fp::kSample)->shown().trimmed(), "500.0");  // nothing weighed yet
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// Answers the next pick list: records its title and columns, then chooses
// `row` (0-based) or closes it without a choice (-1).
struct PickAnswer {
  QStringList titles;
  QList<QStringList> heads;
  QList<int> rows;
  QList<QList<QStringList>> cells;  // per list, per row, the texts shown
  int row = 0;
  QObject owner;  // ends the polling with the answer, so no later test meets it

  void arm() {
    QTimer::singleShot(0, &owner, [this] {
      auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dlg || dlg->objectName() != "importPick") {
        arm();  // not up yet
        return;
      }
      titles << dlg->windowTitle();
      auto* grid = dlg->findChild<QTableWidget*>("pickGrid");
      QStringList h;
      for (int c = 0; c < grid->columnCount(); ++c) h << grid->horizontalHeaderItem(c)->text();
      heads << h;
      rows << grid->rowCount();
      QList<QStringList> shown;
      for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < grid->columnCount(); ++c) line << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        shown << line;
      }
      cells << shown;
      if (row < 0) {
        dlg->findChild<QPushButton*>("close")->click();
      } else {
        grid->setCurrentCell(row, 0);
        dlg->findChild<QPushButton*>("choose")->click();
      }
    });
  }
};

TEST(Grade25Screen, ImportCopiesEveryTestAndOffersAListForTheMissingOne) {
  AcceptancePlant p;
  p.addRow("GRADE25", kNumber, {{"J_CODE", "0001"}, {"AGG", "25mm 부순골재"}, {"SILJUK1", 61.0}});
  // One document of the report's number in every test but the clay lumps.
  p.addRow("AGG40", kNumber,
           {{"BIJUNG1", 2.63}, {"BIJUNG2", 2.65}, {"BIJUNG11", 2.60}, {"BIJUNG12", 2.62}, {"BIJUNG21", 2.70},
            {"BIJUNG22", 2.72}, {"HUBSU1", 0.8}, {"HUBSU2", 0.9}, {"GIBIJU", 2.5}, {"GIHUB", 3.0}});
  p.addRow("GUNIT", kNumber + "1", {{"GUNIT1", 1.55}, {"GUNIT2", 1.57}, {"GIBIJU", 1.5}});  // longer number
  p.addRow("JUMTO", "2026122502", {{"JUMTO1", 0.11}, {"JUMTO2", 0.13}, {"JBI", 0.25}, {"NDATE", QDate(2026, 12, 20)}});
  p.addRow("JUMTO", "2026122503", {{"JUMTO1", 0.31}, {"JUMTO2", 0.33}, {"JBI", 0.25}});
  p.addRow("NO200", kNumber, {{"NO2001", 0.6}, {"NO2002", 0.8}, {"GIBIJU", 1.0}});
  p.addRow("ANJUNG", kNumber, {{"ANJUNG", 13.0}, {"HAPBU", 12.0}});
  p.addRow("LOS", kNumber, {{"LOS1", 22.0}, {"GIBIJU", 40.0}});
  p.addRow("YUNSUK", kNumber, {{"YUNSUK", 1.0}, {"GIJUN", 5.0}});
  p.addRow("IPTEST", kNumber, {{"IPAN1", 58.0}, {"IPAN2", 59.0}, {"IP", 55.0}});
  p.addRow("NEWGR25", kNumber, {{"JR3", 250.0}, {"JR4", 1500.0}, {"JR5", 2500.0}, {"JR10", 2250.0}});
  auto f = openShown<aggregate::Grade25Form>(p);
  f->table().replace("ANJUNG2", 9.9);  // a second trial the one-result test sets back to 0
  ui::ScriptedAnswers quiet;
  PickAnswer pick;
  pick.row = 1;
  pick.arm();
  f->importBox()->click();

  ASSERT_EQ(pick.titles, QStringList{QStringLiteral(" >   점 토 함 유 량 시 험  < ")});
  EXPECT_EQ(pick.heads[0], (QStringList{" 서류번호 ", " LOT번호 ", " 검사일자 ", " 점토함유량(1회) ", " 점토함유량(2회) ",
                                        " 입고일자 ", "납 품 처 "}));
  EXPECT_EQ(pick.rows[0], 2);
  // 입고일자: a date as the lists show dates, an empty one blank.
  ASSERT_EQ(pick.cells[0].size(), 2);
  EXPECT_EQ(pick.cells[0][0][5], QStringLiteral("2026.12.20"));
  EXPECT_EQ(pick.cells[0][1][5], QString());
  EXPECT_FALSE(f->importBox()->isChecked());
  EXPECT_TRUE(quiet.seen().isEmpty());

  // Stored in the report, and shown in its boxes.
  const std::map<QString, double> expected{
      {"PYOGUN1", 2.63}, {"JULGUN2", 2.62}, {"GUDBOGI1", 2.70}, {"G_JGUN", 2.5}, {"G_GGUN", 2.5}, {"G_HUB", 3.0},
      {"DANWI1", 1.55},  {"G_DAN", 1.5},    {"JUMTO1", 0.31},   {"JUMTO2", 0.33}, {"TONG2", 0.8}, {"ANJUNG1", 13.0},
      {"ANJUNG2", 0},    {"G_AN", 12.0},    {"MAMO1", 22.0},    {"YUNSUK1", 1.0}, {"IBPAN2", 59.0}, {"G_IP", 55.0},
      {"JR5", 2500.0},   {"JR10", 2250.0},  {"SILJUK1", 61.0}};
  for (const auto& [field, value] : expected) EXPECT_NEAR(p.stored("GRADE25", field), value, 1e-9) << field.toStdString();
  EXPECT_EQ(f->panel()->box("점토1")->number(), 0.31);
  EXPECT_EQ(f->panel()->box(fp::kMass, 5)->number(), 2500);
  // Recalculated: soundness above its standard fails with trial 2 at 0.
  EXPECT_EQ(label(*f, "안정판"), aggregate::kPropertyFail);
  EXPECT_EQ(p.g.text("ptot"), aggregate::kReportFail);
  EXPECT_EQ(f->panel()->box(fp::kSample)->shown().trimmed(), "6500.0");

  // Every click runs it again; a list closed without a choice copies nothing.
  f->table().replace("JUMTO1", 0.05);
  pick.row = -1;
  pick.arm();
  f->importBox()->click();
  EXPECT_EQ(pick.titles.size(), 2);
  EXPECT_NEAR(p.stored("GRADE25", "JUMTO1"), 0.05, 1e-9);
  EXPECT_FALSE(f->importBox()->isChecked());
}

TEST(Grade5Screen, ImportLeavesTheOrganicChoiceAndAnEmptyTestAlone) {
  AcceptancePlant p;
  p.addRow("GRADE5", kNumber,
           {{"J_CODE", "0002"}, {"AGG", "잔골재"}, {"YU_CODE", 4}, {"YUPAN", "연하다"}, {"YUM1", 0.01}});
  p.addRow("SAND", kNumber, {{"BIJUNG1", 2.58}, {"GIBIJU", 2.5}, {"GIHUB", 3.0}});
  p.addRow("ANJUNG2", kNumber, {{"ANJUNG", 3.0}, {"HAPBU", 10.0}});
  p.addRow("NEWGR5", kNumber, {{"JR2", 10.0}, {"JR3", 60.0}, {"JR8", 430.0}});
  // GUNIT, JUMTO, NO200 and YUM hold no rows at all.
  auto f = openShown<aggregate::Grade5Form>(p);
  ui::ScriptedAnswers quiet;
  PickAnswer pick;
  pick.arm();
  f->importBox()->click();
  EXPECT_TRUE(pick.titles.isEmpty());  // nothing to pick from an empty table
  EXPECT_NEAR(p.stored("GRADE5", "PYOGUN1"), 2.58, 1e-9);
  EXPECT_NEAR(p.stored("GRADE5", "ANJUNG1"), 3.0, 1e-9);
  EXPECT_NEAR(p.stored("GRADE5", "JR8"), 430.0, 1e-9);
  EXPECT_NEAR(p.stored("GRADE5", "YUM1"), 0.01, 1e-9);  // empty YUM: kept
  EXPECT_DOUBLE_EQ(p.stored("GRADE5", "YU_CODE"), 4);
  EXPECT_EQ(label(*f, "유기판"), aggregate::kPropertyPass);
  EXPECT_TRUE(quiet.seen().isEmpty());
  QTimer::singleShot(0, [] {});  // the armed answer may still wait: let it run out
  QApplication::processEvents();
}

TEST(AcceptanceScreens, ARefusedCommitIsToldOncePerRecalculation) {
  AcceptancePlant p;
  p.addRow("GRADE25", kNumber, coarsePassing());
  auto f = openShown<aggregate::Grade25Form>(p);
  // Another workstation holds the table while this one recalculates.
  auto other = xb::Container::open(p.kdbf()).openTable("GRADE25", xb::OpenMode::Shared);
  ASSERT_TRUE(other->lockTable(3));
  f->table().replace("ANJUNG1", 5.0);
  {
    ui::ScriptedAnswers answers;
    f->화면계산표시();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("저장하지 못했습니다")));
  }
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "ANJUNG1"), 4.0);
  other->unlockTable();
  // Kept in the buffer: the next recalculation stores it.
  ui::ScriptedAnswers quiet;
  f->화면계산표시();
  EXPECT_TRUE(quiet.seen().isEmpty());
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "ANJUNG1"), 5.0);
}

TEST(AcceptanceScreens, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  AcceptancePlant p;
  Values v = coarsePassing();
  for (const auto& [k, mass] : QList<std::pair<int, double>>{{3, 250}, {4, 1500}, {5, 2500}, {6, 1200}, {7, 900}, {10, 150}})
    v["JR" + QString::number(k)] = mass;
  p.addRow("GRADE25", kNumber, v);
  p.addRow("GRADE5", kNumber, {{"J_CODE", "0002"}, {"AGG", "잔골재"}, {"YU_CODE", 3}, {"YUPAN", "동일색이다"},
                               {"JR2", 10.0}, {"JR3", 60.0}, {"JR4", 90.0}, {"JR5", 130.0}, {"JR6", 120.0},
                               {"JR7", 60.0}, {"JR8", 30.0}});
  {
    auto f = openShown<aggregate::Grade25Form>(p);
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(out + "-grade25.png"));
  }
  auto f = openShown<aggregate::Grade5Form>(p);
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(out + "-grade5.png"));
}

}  // namespace
