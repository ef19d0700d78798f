#include "plant/fieldmix/nhjbhap_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "frame/boxes.h"
#include "plant/fieldmix/test_fixture.h"
#include "plant/workstation_testing.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"

namespace fieldmix {
namespace {

Values row(const char* no, Values more = {}) {
  Values v{{"docuno", no}, {"msx", "1"}, {"sno", 7.0}, {"hon", 1.0}, {"m3", 2.0}, {"time", "08:30"},
           {"ar1", 2.0},   {"ar13", 5.0}, {"ar8", 1.0}, {"hmult", 1.5}, {"g1s1", 4.0}, {"s1g1", 6.0}};
  for (auto& [k, x] : more) v[k] = x;
  return v;
}

struct BatchPlant : FieldMixPlant {
  using FieldMixPlant::FieldMixPlant;
  QString text(int recno, const QString& field) { return storedText(kdbf(), "NHJBHAP", recno, field); }
};

QString shown(NhjbhapForm& f, const QString& name) { return f.output(name)->text(); }

TEST(Nhjbhap, RecalculationStoresTextsAndShowsLimits) {
  BatchPlant p({row("2026031501", {{"bp", 1.0}})}, "NHJBHAP");
  auto f = shell::testing::openShown<NhjbhapForm>(p);
  // bp 1: no overlap correction, no moisture: the field G1 is the standard.
  EXPECT_EQ(p.text(1, "si1"), "1000");
  EXPECT_EQ(p.text(1, "hj1"), "1000");
  EXPECT_EQ(shown(*f, "상한1"), "2040");
  EXPECT_EQ(shown(*f, "하한1"), "1960");
  EXPECT_EQ(p.text(1, "hj13"), "4.80");
  EXPECT_EQ(shown(*f, "상한13"), "10.1");
  EXPECT_EQ(shown(*f, "하한13"), "9.12");
  EXPECT_EQ(shown(*f, "상한8").trimmed(), "646");  // cement: five characters
  EXPECT_EQ(p.text(1, "ad_chk1"), "1");
  EXPECT_EQ(p.text(1, "p_hj1"), "4.80");
  EXPECT_DOUBLE_EQ(p.stored(1, "p_ar1"), 5);
  EXPECT_TRUE(p.text(1, "ad_chk2").isEmpty());
  EXPECT_DOUBLE_EQ(p.stored(1, "g1s1"), 4);  // kept while the switch is off
  EXPECT_DOUBLE_EQ(p.stored(1, "hmult1"), 1);
  EXPECT_EQ(p.g.text("P_AT1"), "AD1");
  EXPECT_EQ(p.g.get("SAN").toList().value(1).toString(), "2040");

  // Grading applied: the overlaps enter the correction.
  f->chooseGrading(0);
  EXPECT_DOUBLE_EQ(p.stored(1, "bp"), 0);
  EXPECT_EQ(p.text(1, "hj1"), "1031");
  EXPECT_EQ(shown(*f, "상한1"), "2103");
}

TEST(Nhjbhap, GradingListShowsTheRowsSwitch) {
  BatchPlant p({row("2026031501"), row("2026031502")}, "NHJBHAP");
  auto f = shell::testing::openShown<NhjbhapForm>(p);
  auto* combo = qobject_cast<QComboBox*>(f->member("Combo3"));
  EXPECT_EQ(combo->currentText(), "입도계산  함");
  f->chooseGrading(1);
  EXPECT_DOUBLE_EQ(p.stored(2, "bp"), 1);
  f->table().go(1);
  p.g.set("현레코드위치", 1);
  f->화면계산표시();
  EXPECT_EQ(combo->currentText(), "입도계산  함");  // the row's, not the last choice
  EXPECT_DOUBLE_EQ(p.stored(1, "bp"), 0);  // the recalculation follows the row
  EXPECT_EQ(p.text(1, "hj1"), "1031");
}

TEST(Nhjbhap, ContinuousEntryCopiesTheRowUnrecalculated) {
  BatchPlant p({row("2026031501")}, "NHJBHAP");
  auto f = shell::testing::openShown<NhjbhapForm>(p);
  EXPECT_EQ(p.text(1, "si1"), "1000");
  // The mix changes after the row was shown; the copy keeps the texts shown.
  xb::WorkArea& md = p.area(50);
  md.goTop();
  md.replace("G25", 900);
  p.rt->session().select(1);
  qobject_cast<QPushButton*>(f->member("Command1"))->click();
  ASSERT_EQ(f->table().reccount(), 2);
  EXPECT_EQ(p.text(2, "docuno"), "2026031501");
  EXPECT_EQ(p.text(2, "si1"), "1000");
  EXPECT_DOUBLE_EQ(p.stored(2, "ar1"), 2);
  EXPECT_DOUBLE_EQ(p.g.number("현레코드위치"), 2);
}

TEST(Nhjbhap, PrintingRecalculatesEveryRowOfTheDocument) {
  BatchPlant p({row("2026031501"), row("2026031501", {{"m3", 1.0}}), row("2026031502")}, "NHJBHAP");
  auto f = shell::testing::openShown<NhjbhapForm>(p);
  xb::WorkArea& md = p.area(50);
  md.goTop();
  md.replace("G25", 900);
  p.rt->session().select(1);
  f->beforePrintRows("2026031501");
  EXPECT_EQ(p.text(1, "si1"), "900");
  EXPECT_EQ(p.text(2, "si1"), "900");
  EXPECT_EQ(p.text(3, "si1"), "1000");  // another document, shown at opening
  EXPECT_EQ(f->table().recno(), 3);
}

TEST(Nhjbhap, Check2NeedsHoursThenMinutes) {
  struct Case {
    const char* time;
    bool taken;
  };
  for (const Case& c : {Case{"830", false}, Case{"", false}, Case{"0830", true}}) {
    SCOPED_TRACE(c.time);
    BatchPlant p({row("2026031501", {{"time", c.time}, {"ps1", 2.5}})}, "NHJBHAP");
    appendTo(p.kdbf(), "PYO1", {{"docuno", "2026031501"}, {"time1", "08:00"}, {"p1", 4.0}});
    auto f = shell::testing::openShown<NhjbhapForm>(p);
    p.g.declare("ddocuno", "2026031501");
    ui::ScriptedAnswers answers;
    qobject_cast<QCheckBox*>(f->member("Check2"))->setChecked(true);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(f->member("Check2"))->isChecked());
    if (c.taken) {
      EXPECT_DOUBLE_EQ(p.stored(1, "ps1"), 4.0);
      EXPECT_TRUE(answers.seen().isEmpty());
    } else {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, " 혼합시간을 XX:XX 형식으로 입력해주세요 ");
      EXPECT_DOUBLE_EQ(p.stored(1, "ps1"), 2.5);
    }
  }
}

// The screen shows S1 5.0, another workstation stores 6.0 there (and its own
// recalculation's W1), and this one ticks 표면수불러오기 with the log's 5.0
// in force: the import is one entry over what the screen showed, asked about
// once, naming the moisture box and never a computed one; 예 stores the
// log's value, 아니오 keeps the other's; the screen shows the file.
TEST(Nhjbhap, TheTicksImportOverAnothersMoistureAsksOnce) {
  for (const bool mine : {true, false}) {
    SCOPED_TRACE(mine ? "예" : "아니오");
    BatchPlant p({row("2026031501", {{"time", "08:30"}, {"ps1", 5.0}})}, "NHJBHAP");
    appendTo(p.kdbf(), "PYO1", {{"docuno", "2026031501"}, {"time1", "08:00"}, {"p1", 5.0}});
    auto f = shell::testing::openShown<NhjbhapForm>(p);
    p.g.declare("ddocuno", "2026031501");
    const QString file = f->table().store().name();
    const int recno = f->table().recno();
    ASSERT_DOUBLE_EQ(f->box(QStringLiteral("S1표면수"))->number(), 5.0);
    plant::testing::otherWrites(file, recno, {{"ps1", 6.0}, {"hj11", " 999"}});
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return mine ? ui::Answer::Yes : ui::Answer::No;
    });
    auto* tick = qobject_cast<QCheckBox*>(f->member("Check2"));
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_FALSE(seen[0].text.contains(QStringLiteral("W1"))) << seen[0].text.toStdString();
    EXPECT_FALSE(seen[0].text.contains(QStringLiteral("현장"))) << seen[0].text.toStdString();
    const double want = mine ? 5.0 : 6.0;
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "ps1").toDouble(), want);
    EXPECT_DOUBLE_EQ(f->box(QStringLiteral("S1표면수"))->number(), want);
    EXPECT_FALSE(tick->isChecked());
    // The correction's W1 is computed from the row as stored, not the other's text.
    EXPECT_NE(plant::testing::onFile(file, recno, "hj11").toString().trimmed(), "999");
  }
}

TEST(Nhjbhap, OverlapBoxesEditTheSwappedField) {
  BatchPlant p({row("2026031501")}, "NHJBHAP");
  auto f = shell::testing::openShown<NhjbhapForm>(p);
  // The correction works these out at every leave, so the box shows the
  // swapped field as the file holds it.
  const QString file = f->table().store().name();
  plant::testing::otherWrites(file, f->table().recno(), {{"g2s1", 3.5}, {"s3g2", 1.5}});
  f->table().rebase();
  f->refreshForm();
  EXPECT_DOUBLE_EQ(f->box(QStringLiteral("S1G2"))->number(), 3.5);
  EXPECT_DOUBLE_EQ(f->box(QStringLiteral("G2S3"))->number(), 1.5);
}

TEST(Nhjbhap, NoRowStoresNothing) {
  BatchPlant p({}, "NHJBHAP");
  auto f = shell::testing::openShown<NhjbhapForm>(p);
  f->화면계산표시();
  EXPECT_EQ(f->table().reccount(), 0);
  EXPECT_EQ(p.g.text("P_AT1"), "AD");
}

}  // namespace
}  // namespace fieldmix
