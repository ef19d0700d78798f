// The moisture block both weighing screens carry: the 31 boxes and their
// fields, the lookup of the day's log at the mixing time, a mixing time that
// is no minute of the day, the basis selector with its word, and the plant.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "frame/buttonbar.h"
#include "plant/weighing/dong_form.h"
#include "plant/weighing/test_fixture.h"
#include "plant/weighing/wcon_form.h"
#include "platform/ui/messages.h"

namespace {

using weighing::testing::openShown;
using weighing::testing::type;
using weighing::testing::WeighingPlant;

// Passed last in the type() calls of this file. It names another control of the form, not the box
// being written.
const QString kAway = QStringLiteral("서류날짜");

// A batch without the overlap correction (AD 1): what is typed or looked up
// stays in the record as it is.
struct MoisturePlant : WeighingPlant {
  MoisturePlant() {
    // The time 08:10 lies between the two log entries used below, so a lookup has to choose the
    // earlier one. PS2 at 9.9 is the marker that shows whether a refused lookup has touched the
    // record.
    addRow("DONG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"AD", 1.0},
                    {"TI", "08:10"}, {"HON", 1.0}, {"BP", 0.0}, {"PS2", 9.9}});
  }
};

TEST(MoistureBlock, EveryBoxWritesItsOwnField) {
  MoisturePlant p;
  auto f = openShown<weighing::DongForm>(p);
  const QList<weighing::MoistureBox>& boxes = weighing::moistureBoxes();
  ASSERT_EQ(boxes.size(), 31);
  QStringList fields;
  for (int n = 0; n < boxes.size(); ++n) {
    fields << boxes[n].field;
    // Box n gets 1 + n * 0.1, so the values run from 1.0 to 4.0 without repeating and a box bound
    // to a wrong field shows up as a wrong number.
    type(*f, boxes[n].box, QString::number(1 + n * 0.1, 'f', 1), kAway);
  }
  EXPECT_EQ(QSet<QString>(fields.begin(), fields.end()).size(), 31);
  // Reads back only after all boxes are written, which also catches a box that overwrites the
  // field of an earlier one.
  for (int n = 0; n < boxes.size(); ++n)
    EXPECT_DOUBLE_EQ(p.stored("DONG", boxes[n].field).toDouble(), 1 + n * 0.1) << boxes[n].box.toStdString();
  // The sand's part on 5 mm in box S2G1 is the field g1s2, the gravel's
  // passing part in G1S2 is s2g1.
  type(*f, "S2G1", "1.5", kAway);
  EXPECT_DOUBLE_EQ(p.stored("DONG", "G1S2").toDouble(), 1.5);
  type(*f, "G1S2", "2.5", kAway);
  EXPECT_DOUBLE_EQ(p.stored("DONG", "S2G1").toDouble(), 2.5);
  {
    // Collects the messages raised inside this block, so the refusal of 123 can be asserted.
    ui::ScriptedAnswers told;
    type(*f, "S1표면수", "123", kAway);
    EXPECT_FALSE(told.seen().isEmpty()) << "a value past the mask is told";
  }
  EXPECT_LT(p.stored("DONG", "PS1").toDouble(), 100) << "the mask takes no value of 100 or more";
}

TEST(MoistureBlock, TheLogsValuesInForceAtTheMixingTime) {
  MoisturePlant p;
  // At 08:10 the 07:00 entry is in force: P1 gives 4.0, and P2 at 6.0 must not be taken before
  // 09:00.
  p.addRow("PYO1", {{"DOCUNO", "2026030201"}, {"TIME1", "07:00"}, {"P1", 4.0}, {"TIME2", "09:00"}, {"P2", 6.0},
                    {"GTIME1", "07:00"}, {"GP1", 1.0}, {"JTIME1", "07:00"}, {"JP1", 3.0},
                    {"JTIME5", "07:00"}, {"JP5", 2.0}});
  auto f = openShown<weighing::DongForm>(p);
  // Non-zero values are typed first, into PG3 and through box G3S1 into S1G3. The zeros expected
  // later then prove that the lookup clears what the log does not hold.
  type(*f, "G3표면수", "5.0", kAway);
  type(*f, "G3S1", "5.0", kAway);
  auto* check = f->findChild<QCheckBox*>("Check2");
  ASSERT_NE(check, nullptr);
  check->click();
  // The check box works as a button: it is unticked again once the lookup has run.
  EXPECT_FALSE(check->isChecked());
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PS1").toDouble(), 4.0);
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PG1").toDouble(), 1.0);
  for (const char* f0 : {"PG3", "PG4", "S1G3", "S2G3", "S3G3", "S1G4", "S2G4", "S3G4"})
    EXPECT_DOUBLE_EQ(p.stored("DONG", f0).toDouble(), 0) << f0;
  // One log value fans out to several fields: JP1 fills the S1 part of all four gravels, and JP5
  // below fills the G1 part of all three sands.
  for (const char* f1 : {"G1S1", "G2S1", "G3S1", "G4S1"}) EXPECT_DOUBLE_EQ(p.stored("DONG", f1).toDouble(), 3.0) << f1;
  for (const char* f2 : {"S1G1", "S2G1", "S3G1"}) EXPECT_DOUBLE_EQ(p.stored("DONG", f2).toDouble(), 2.0) << f2;
  EXPECT_EQ(f->box("S1표면수")->text().trimmed(), "4.0");
}

TEST(MoistureBlock, AMixingTimeThatIsNoMinuteWritesNothing) {
  // Blank, midnight, hour 25, and a text of three digits that splits into hour 83 and minute 30.
  for (const char* ti : {"", "00:00", "25:10", "830"}) {
    MoisturePlant p;
    p.addRow("PYO1", {{"DOCUNO", "2026030201"}, {"TIME1", "07:00"}, {"P1", 4.0}});
    auto f = openShown<weighing::DongForm>(p);
    // Puts the time straight into the record, so no handler of the time box takes part in the
    // result.
    f->table().replace("ti", QString::fromLatin1(ti));
    ui::ScriptedAnswers answers;
    EXPECT_FALSE(f->takeMoisture());
    // Exactly one message is expected; a second one would mean the refusal is told twice.
    ASSERT_EQ(answers.seen().size(), 1) << ti;
    EXPECT_EQ(answers.seen().first().text, " 혼합시간을 XX:XX 형식으로 입력해주세요 ");
    EXPECT_DOUBLE_EQ(f->table().get("PS2").toDouble(), 9.9) << "the typed moisture stays";
    EXPECT_FALSE(f->findChild<QCheckBox*>("Check2")->isChecked());
  }
}

TEST(MoistureBlock, TheBasisSelectorStoresHonAndItsWordFollowsTheRecord) {
  MoisturePlant p;
  p.addRow("DONG", {{"DOCUNO", "2026030202"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"HON", 2.0}});
  auto f = openShown<weighing::DongForm>(p);
  EXPECT_EQ(f->box("보정방법")->text(), "습윤") << "the last record, hon 2";
  frame::navigate(*f, frame::Move::First);
  EXPECT_EQ(f->box("보정방법")->text(), "표건");
  // The selector index is one below the stored value: index 1 stores hon 2, index 0 stores hon 1.
  f->chooseBasis(1);
  EXPECT_EQ(f->box("보정방법")->text(), "습윤");
  EXPECT_DOUBLE_EQ(p.stored("DONG", "HON").toDouble(), 2);
  f->chooseBasis(0);
  EXPECT_EQ(f->box("보정방법")->text(), "표건");
  EXPECT_DOUBLE_EQ(p.stored("DONG", "HON").toDouble(), 1);
}

TEST(MoistureBlock, AMixWithoutASandClearsItsMoistureUnlessTheOverlapsAreOff) {
  for (double ad : {0.0, 1.0}) {
    WeighingPlant p;
    p.addRow("DONG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"AD", ad}, {"PS3", 2.0},
                      {"G1S3", 1.0}, {"G4S3", 1.0}, {"S3G1", 1.0}, {"S3G4", 1.0}, {"PS1", 3.0}});
    auto f = openShown<weighing::DongForm>(p);
    f->화면계산표시();
    // With ad 1 the overlap fields keep their 1.0, with ad 0 they are cleared along with PS3. PS1
    // has to survive both runs because S1 belongs to the mix.
    const double kept = ad == 1 ? 1.0 : 0.0;
    EXPECT_DOUBLE_EQ(p.stored("DONG", "PS3").toDouble(), ad == 1 ? 2.0 : 0.0) << "the mix has no S3";
    for (const char* f3 : {"G1S3", "G4S3", "S3G1", "S3G4"}) EXPECT_DOUBLE_EQ(p.stored("DONG", f3).toDouble(), kept) << f3;
    EXPECT_DOUBLE_EQ(p.stored("DONG", "PS1").toDouble(), 3.0) << "S1 is in the mix";
  }
}

TEST(MoistureBlock, PlantZeroShowsTheSecondAndAChoiceStoresIt) {
  WeighingPlant p;
  p.addRow("WCON", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"BP", 0.0}});
  auto f = openShown<weighing::WconForm>(p);
  auto* plant = f->findChild<QComboBox*>("Combo4");
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->currentText(), "2호기");
  // Index 0 stores plant 1, replacing the 0 that was shown as the second plant.
  f->choosePlant(0);
  EXPECT_DOUBLE_EQ(p.stored("WCON", "BP").toDouble(), 1);
  EXPECT_EQ(p.text("WCON", "SS1"), "  1000") << "recalculated";
}

}  // namespace
