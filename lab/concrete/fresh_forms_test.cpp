// The fresh concrete screens over a fresh data folder: what leaving a box
// judges or computes, the continuous entry, the chloride limit, the wash-out
// entry from errors, its preview and the plant box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "lab/concrete/air_form.h"
#include "lab/concrete/bltest_form.h"
#include "lab/concrete/conjil_form.h"
#include "lab/concrete/test_fixture.h"
#include "lab/concrete/wash_form.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/num/num.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "platform/xbase/workarea.h"
#include "platform/ui/messages.h"
#include "shell/contype.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

using concrete::testing::ConcretePlant;
using concrete::testing::openShown;
using concrete::testing::type;
using concrete::testing::Values;

const QString kAway = QStringLiteral("서류날짜");

struct FreshPlant : ConcretePlant {
  // A mix row of MDESIGN.
  void addMix(const Values& values) {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMixContainer)).openTable("MDESIGN");
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
    // The plant has started: area 50 reads the table again.
    if (xb::WorkArea* md = rt->session().area(50)) md->refresh();
  }
};

QString label(frame::BaseForm& f, const char* name) { return f.output(QString::fromUtf8(name))->text(); }

// ---- AIR ----

Values airRow(const QString& docuno) {
  return {{"DOCUNO", docuno}, {"TDATE", QDate(2026, 4, 1)}, {"TYPE", shell::mixTypeText("25", 24, 150)},
          {"SLISA", 150},     {"SLMI", 25},                {"AIRISA", 4.5},
          {"AIRMI", 1.5},     {"YUMISA", 0.3},             {"CONISA", 5},
          {"CONMI", 35},      {"SLUMP", 150},              {"AIR", 4.5},
          {"YUM", 0.2},       {"ONDO", 20}};
}

TEST(AirScreen, LeavingAJudgedBoxJudgesTheRowAndContinuousEntryKeepsTheVerdicts) {
  FreshPlant p;
  p.addRow("AIR", airRow("2026040101"));
  auto f = openShown<concrete::AirForm>(p);
  EXPECT_EQ(label(*f, "JO_HAP"), p.g.text("good"));
  type(*f, "슬럼프결과", "124", kAway);
  EXPECT_EQ(label(*f, "SL_HAP"), p.g.text("nogood"));
  EXPECT_EQ(label(*f, "AR_HAP"), p.g.text("good"));
  EXPECT_EQ(label(*f, "JO_HAP"), p.g.text("nogood"));
  EXPECT_EQ(p.g.number("SL_PAN"), 1);
  EXPECT_EQ(p.g.number("JO_PAN"), 1);
  EXPECT_EQ(p.stored("AIR", "SLUMP").toDouble(), 124);  // the judgement commits

  auto* bar = f->findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->button("Command1"), nullptr);
  bar->button("Command1")->click();
  QApplication::processEvents();
  EXPECT_EQ(f->table().reccount(), 2);
  EXPECT_EQ(f->table().recno(), 2);
  EXPECT_EQ(p.stored("AIR", "DOCUNO", 2).toString().trimmed(), "2026040101");
  EXPECT_EQ(p.stored("AIR", "SLUMP", 2).toDouble(), 124);
  EXPECT_EQ(label(*f, "SL_HAP"), p.g.text("nogood"));
  EXPECT_EQ(label(*f, "JO_HAP"), p.g.text("nogood"));
}

// The result boxes go by their row and the heading over them, the limits'
// boxes by their row and their place; the sign between the limits names
// neither the result nor the second limit alone.
TEST(AirScreen, EachBoxIsNamedByItsRowAndTheHeadingOverIt) {
  FreshPlant p;
  p.addRow("AIR", airRow("2026040101"));
  auto f = openShown<concrete::AirForm>(p);
  const struct {
    const char* box;
    const char* name;
  } cases[] = {
      {"슬럼프결과", "슬 럼 프(mm) 결 과 치"},
      {"공기량결과", "공 기 량(% ) 결 과 치"},
      {"염화물결과", "염 화 물(kg/㎥) 결 과 치"},
      {"콘크리트온도", "콘크리트온도(℃) 결 과 치"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frame::boxCaption(*f->member(QString::fromUtf8(c.box))), QString::fromUtf8(c.name)) << c.box;
}

TEST(AirScreen, AClickIntoTheSlumpCriterionFillsTheNominalSlump) {
  FreshPlant p;
  Values v = airRow("2026040101");
  v["SLISA"] = 0;
  p.addRow("AIR", v);
  auto f = openShown<concrete::AirForm>(p);
  QTest::mouseClick(f->member("슬럼프이상"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(f->box("슬럼프이상")->text(), "150");
  // Held as if typed: the row takes it when the box is left, and the
  // judgement runs on it then.
  f->focusRecordList();
  QApplication::processEvents();
  EXPECT_EQ(f->table().get("slisa").toDouble(), 150);
  EXPECT_EQ(p.stored("AIR", "SLISA", 1).toDouble(), 150);
}

TEST(AirScreen, AnUnjudgedSlumpShowsNoWordAndNeverCarriesAnotherRowsResult) {
  FreshPlant p;
  p.addRow("AIR", airRow("2026040101"));
  Values high = airRow("2026040101");
  high["TYPE"] = shell::mixTypeText("25", 24, 210);
  p.addRow("AIR", high);
  auto f = openShown<concrete::AirForm>(p);  // opens on the last row
  type(*f, "슬럼프결과", "50", kAway);
  EXPECT_EQ(label(*f, "SL_HAP"), QString());
  EXPECT_EQ(p.g.number("SL_PAN"), 0);
  EXPECT_EQ(label(*f, "JO_HAP"), p.g.text("good"));
}

TEST(AirScreen, OpeningMakesThePrintRowsAndSaveClearsTheMark) {
  FreshPlant p;
  Values v = airRow("2026040101");
  v["USE_CHK"] = 1;
  p.addRow("AIR", v);
  auto f = openShown<concrete::AirForm>(p);
  const schema::TableDef* rows = schema::find(QString(), "AIR");
  ASSERT_NE(rows, nullptr);
  EXPECT_TRUE(QFileInfo::exists(schema::workstationTablePath(p.ws(), *rows)));
  ASSERT_NE(p.rt->session().area(7), nullptr);
  EXPECT_EQ(p.g.number("PRT_JONG"), 2);
  EXPECT_EQ(p.g.number("검사종류"), 1);
  f->findChild<frame::ButtonBar*>()->button("Command5")->click();
  QApplication::processEvents();
  EXPECT_EQ(p.stored("AIR", "USE_CHK").toDouble(), 0);
}

// ---- BLTEST ----

TEST(BltestScreen, LeavingAReadingComputesAndADuplicateNumberIsNotPrinted) {
  FreshPlant p;
  p.addRow("BLTEST", {{"DOCUNO", "2026040201"}, {"O1", "12"}, {"L1", 12.5}, {"L2", 2.25}, {"L4", 10.0}});
  auto f = openShown<concrete::BltestForm>(p);
  type(*f, "누가량2", "8abc", kAway);
  EXPECT_EQ(label(*f, "블리딩양"), " 2.000");
  EXPECT_EQ(label(*f, "시료중량"), "10.25");
  EXPECT_EQ(label(*f, "블리딩양1"), " 0.000");
  EXPECT_DOUBLE_EQ(p.stored("BLTEST", "L7").toDouble(), 2.0);
  EXPECT_DOUBLE_EQ(p.stored("BLTEST", "L3").toDouble(), 10.25);
  EXPECT_EQ(p.g.text("ll7"), " 2.000");
  EXPECT_EQ(p.g.number("v1"), 20);

  f->table().appendBlank();
  f->table().replace("docuno", QStringLiteral("2026040201"));
  f->table().tableUpdate(false);
  ui::ScriptedAnswers answers;
  EXPECT_FALSE(frame::printDocument(*f));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("2026040201"));
}

// A reading nobody touched keeps its bytes, its leading blank too, when its
// document is chosen in the list and recalculated.
TEST(BltestScreen, AnUntouchedReadingKeepsItsBytesWhenItsDocumentIsChosen) {
  FreshPlant p;
  p.addRow("BLTEST", {{"DOCUNO", "2026040201"}, {"O1", "12"}, {"O3", " 3x"}, {"L1", 12.5}, {"L2", 2.25}, {"L4", 10.0}});
  p.addRow("BLTEST", {{"DOCUNO", "2026040202"}, {"O1", "10"}, {"L4", 10.0}});
  auto f = openShown<concrete::BltestForm>(p);
  ui::ScriptedAnswers answers;
  ASSERT_EQ(f->table().recno(), 2);
  frame::RecordList* list = f->recordList();
  const QModelIndex first = list->model()->index(0, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
  QApplication::processEvents();
  ASSERT_EQ(f->table().recno(), 1);
  EXPECT_EQ(p.g.number("v1"), 15);
  EXPECT_EQ(f->box("누가량3")->text(), QStringLiteral(" 3x"));
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_TRUE(p.stored("BLTEST", "O3").toString().startsWith(QStringLiteral(" 3x")))
      << p.stored("BLTEST", "O3").toString().toStdString();
}

// ---- CONJIL ----

Values conjilRow() {
  return {{"DOCUNO", "2026040101"}, {"MSX", "1"},  {"SNO", 7},    {"CHK1", 3.5},  {"CHK2", 0.1},   {"CHK3", 1.0},
          {"CHK4", 10},             {"CHK5", 0.5}, {"CHK7", 3.8}, {"CHK8", 0.1},  {"CHK9", 1.0},   {"CHK10", 10},
          {"CHK11", 0.5},           {"CL1", 0.015}, {"CL3", 0.017}, {"GICL", 0.3}};
}

TEST(ConjilScreen, ComputesThroughTheMixWaterAndANewLimitCountsAtTheNextRecalculation) {
  FreshPlant p;
  p.addMix({{"MSX", "1"}, {"CODE", 7}, {"WATER", 170}, {"WATER2", 5}, {"G25", 900}});
  p.addRow("CONJIL", conjilRow());
  auto f = openShown<concrete::ConjilForm>(p);
  EXPECT_EQ(label(*f, "단위수량"), "175.0");
  EXPECT_DOUBLE_EQ(p.stored("CONJIL", "AVE").toDouble(), 0.031);
  EXPECT_DOUBLE_EQ(p.stored("CONJIL", "AVE1").toDouble(), 0.019);
  EXPECT_DOUBLE_EQ(p.g.number("YUM1"), 170);
  EXPECT_EQ(p.g.text("PA1"), p.g.text("good"));

  type(*f, "CI기준치", "0.02", kAway);  // no recalculation yet
  EXPECT_EQ(p.g.text("PA1"), p.g.text("good"));
  type(*f, "질산은용액1", "3.5", kAway);
  EXPECT_EQ(p.g.text("PA1"), p.g.text("nogood"));
  EXPECT_EQ(p.g.text("PA2"), p.g.text("good"));

  type(*f, "염화이온1", "9", kAway);  // a typed result is replaced
  EXPECT_DOUBLE_EQ(f->table().get("chk6").toDouble(), 0.030);
}

TEST(ConjilScreen, WithoutTheMixNeitherVerdictIsGiven) {
  FreshPlant p;
  p.addRow("CONJIL", conjilRow());
  auto f = openShown<concrete::ConjilForm>(p);
  EXPECT_EQ(label(*f, "단위수량"), "  0.0");
  EXPECT_EQ(p.g.text("PA1"), QString());
  EXPECT_EQ(p.g.text("PA2"), QString());
  EXPECT_DOUBLE_EQ(p.g.number("YUM2"), 185);
  EXPECT_EQ(p.stored("CONJIL", "AVE").toDouble(), 0);
}

// ---- WASH ----

const Values kWashMix{{"MSX", "1"}, {"CODE", 7}, {"CEMENT", 330}, {"SAND", 820}, {"G25", 950}, {"WATER", 170},
                      {"UTW", 2270}};

Values washRow(const QString& docuno, int bp = 1) {
  return {{"DOCUNO", docuno}, {"MSX", "1"},   {"SNO", 7},     {"BP", bp},   {"M1", 3.15},  {"M2", 2.60},
          {"M3", 10},         {"M4", 22.85},  {"M6", 9.62},   {"M9", 4000}, {"M10", 1600}, {"M12", 1330},
          {"M13", 915}};
}

TEST(WashScreen, OpeningComputesTheDocumentAgainstTheDesign) {
  FreshPlant p;
  p.addMix(kWashMix);
  p.addRow("WASH", washRow("2026040101"));
  auto f = openShown<concrete::WashForm>(p);
  EXPECT_EQ(label(*f, "기시멘"), " 330");
  EXPECT_EQ(label(*f, "기준단위"), " 2270");
  EXPECT_EQ(p.stored("WASH", "MC").toDouble(), 335);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "OC").toDouble(), 1.52);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "OW").toDouble(), -1.18);
  EXPECT_EQ(p.stored("WASH", "OD").toDouble(), 15);
}

TEST(WashScreen, ATypedErrorRewritesTheReadingsAndPassingThroughDoesNot) {
  FreshPlant p;
  p.addMix(kWashMix);
  p.addRow("WASH", washRow("2026040101"));
  auto f = openShown<concrete::WashForm>(p);
  // Through an error box without typing: the measured readings stay.
  f->member("오차1")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f->member(kAway)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(f->table().get("m12").toDouble(), 1330);
  EXPECT_EQ(f->table().get("m13").toDouble(), 915);

  // Zero errors: three set as typed and left unread, the fourth typed.
  for (const char* e : {"os", "og", "ow"}) f->table().replace(QString::fromLatin1(e), 0.0);
  f->refreshForm();
  type(*f, "오차1", "0", kAway);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "M4").toDouble(), 22.7);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "M6").toDouble(), 9.5);
  EXPECT_EQ(p.stored("WASH", "M12").toDouble(), 1328);
  EXPECT_EQ(p.stored("WASH", "M13").toDouble(), 918);
  EXPECT_EQ(p.stored("WASH", "MC").toDouble(), 331);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "OC").toDouble(), 0.3);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "MWC").toDouble(), 51.1);
  EXPECT_EQ(p.g.text("UUTW"), " 2270");  // the recalculation's again
}

// Two workstations at an error box. The other stored another error: 아니오
// works nothing back into the readings, and the errors are those the file's
// readings give. The next
// error typed, with only another field changed elsewhere, is asked about by
// nobody and worked back, the other's field kept.
TEST(WashScreen, AnErrorDeclinedForTheOthersIsNotWorkedBackAndTheNextIsAskedByNobody) {
  FreshPlant p;
  p.addMix(kWashMix);
  p.addRow("WASH", washRow("2026040101"));
  auto f = openShown<concrete::WashForm>(p);
  auto otherCommits = [&](const Values& values) {
    auto t = xb::Container::open(p.kdbf()).openTable("WASH");
    ASSERT_TRUE(t->lockRecord(1, 1));
    xb::Row row = t->readFresh(1);
    for (const auto& [name, value] : values) row.values[t->fieldIndex(name)] = value;
    t->write(1, row);
    t->unlockRecord(1);
  };
  QStringList asked;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    if (m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
    asked << m.text;
    return ui::Answer::No;
  });
  otherCommits({{"OC", 2.5}});
  type(*f, "오차1", "0.8", kAway);
  EXPECT_EQ(asked.size(), 1);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "OC").toDouble(), 1.52);
  EXPECT_DOUBLE_EQ(p.stored("WASH", "M4").toDouble(), 22.85);
  EXPECT_EQ(p.stored("WASH", "M12").toDouble(), 1330);
  EXPECT_EQ(f->box("오차1")->text(), "1.52");

  otherCommits({{"NAP", QStringLiteral("다른 납품처")}});
  type(*f, "오차1", "0", kAway);
  EXPECT_EQ(asked.size(), 1) << asked.join(u'\n').toStdString();
  EXPECT_EQ(p.stored("WASH", "NAP").toString().trimmed(), QStringLiteral("다른 납품처"));
  EXPECT_NE(p.stored("WASH", "M12").toDouble(), 1330);
}

// The entry from errors derives the readings and results from the typed
// error: they are one entry with it. Another process stores 시험결과 C 340
// while this screen shows 335; -5 typed into 계량오차 C: one question, and the
// answer holds for every field: 예 gives what -5 gives alone; 아니오 works
// nothing back, the readings stay and the results are those they give.
TEST(WashScreen, AnErrorTypedOverTheOthersResultIsOneEntryWithAllItDerives) {
  const QStringList fields{"MC", "OC", "M4", "M6", "M12", "M13", "MS", "MW", "OD"};
  QMap<QString, double> alone;
  for (const char* round : {"alone", "예", "아니오"}) {
    SCOPED_TRACE(round);
    const bool other = QString::fromUtf8(round) != QStringLiteral("alone");
    const bool yes = QString::fromUtf8(round) != QStringLiteral("아니오");
    FreshPlant p;
    p.addMix(kWashMix);
    p.addRow("WASH", washRow("2026040101"));
    auto f = openShown<concrete::WashForm>(p);
    ASSERT_EQ(f->box("결과1")->text().trimmed(), "335");
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return m.buttons == ui::Buttons::YesNo ? (yes ? ui::Answer::Yes : ui::Answer::No) : m.defaultAnswer;
    });
    if (other) {
      const QString path = xb::Container::open(p.kdbf()).tablePath("WASH");
      const pid_t pid = xb::testing::spawn([&] {
        auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
        if (!t->lockRecord(1)) return 3;
        xb::Row r = t->readFresh(1);
        r.values[t->fieldIndex("MC")] = 340.0;
        t->write(1, r);
        t->unlockRecord(1);
        t->flush();
        return 0;
      });
      ASSERT_EQ(xb::testing::waitFor(pid), 0);
    }
    type(*f, "오차1", "-5", kAway);
    ASSERT_EQ(asked.size(), other ? 1 : 0);
    if (other) {
      // The other's 340 under the name of a box that shows 시험결과 C.
      EXPECT_TRUE(asked[0].text.contains(QStringLiteral("340"))) << asked[0].text.toStdString();
      EXPECT_FALSE(asked[0].text.contains(QStringLiteral("계량오차"))) << asked[0].text.toStdString();
    }
    if (!other) {
      for (const QString& name : fields) alone[name] = p.stored("WASH", name).toDouble();
      // The recalculation that follows stores the errors of the derived
      // readings: -5 typed comes back as the rounding of the masses gives it.
      EXPECT_NEAR(alone["OC"], -5, 0.3);
      EXPECT_EQ(f->box("오차1")->text(), num::str(alone["OC"], 5, 2).trimmed());
    } else if (yes) {
      for (const QString& name : fields)
        EXPECT_DOUBLE_EQ(p.stored("WASH", name).toDouble(), alone[name]) << name.toStdString();
    } else {
      EXPECT_DOUBLE_EQ(p.stored("WASH", "MC").toDouble(), 335);
      EXPECT_DOUBLE_EQ(p.stored("WASH", "OC").toDouble(), 1.52);
      EXPECT_DOUBLE_EQ(p.stored("WASH", "M4").toDouble(), 22.85);
      EXPECT_DOUBLE_EQ(p.stored("WASH", "M12").toDouble(), 1330);
      EXPECT_EQ(f->box("결과1")->text().trimmed(), "335");
      EXPECT_EQ(f->box("오차1")->text(), "1.52");
    }
  }
}

// A result too wide for its field names the result and what was typed,
// never a box nobody typed into: 0.01 as the container's volume, and the
// document chosen again, gives a unit mass of 2285000.
TEST(WashScreen, AResultTooWideNamesTheResult) {
  FreshPlant p;
  p.addMix(kWashMix);
  p.addRow("WASH", washRow("2026040101"));
  auto f = openShown<concrete::WashForm>(p);
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.defaultAnswer;
  });
  type(*f, "용적", "0.01", kAway);
  frame::RecordList* list = f->recordList();
  const QModelIndex first = list->model()->index(0, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
  QApplication::processEvents();
  ASSERT_FALSE(seen.isEmpty());
  for (const ui::Message& m : seen) {
    EXPECT_FALSE(m.text.contains(QStringLiteral("서류번호"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("CONC의 단위용적질량"))) << m.text.toStdString();
  }
}

TEST(WashScreen, ThePreviewShowsAndStoresNothing) {
  FreshPlant p;
  p.addMix(kWashMix);
  p.addRow("WASH", washRow("2026040101"));
  auto f = openShown<concrete::WashForm>(p);
  QTest::mouseClick(f->member("중량"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(f->box("오차1")->text(), "1.5");
  EXPECT_EQ(f->box("오차3")->text(), "1.3");
  EXPECT_EQ(f->box("오차4")->text(), "-1.2");
  EXPECT_DOUBLE_EQ(f->table().get("oc").toDouble(), 1.52);
  EXPECT_FALSE(f->table().modified());
  f->refreshForm();
  EXPECT_EQ(f->box("오차1")->text(), "1.52");
}

TEST(WashScreen, ThePlantBoxFollowsTheDocumentAndStoresItsUnit) {
  FreshPlant p;
  p.addMix(kWashMix);
  p.addRow("WASH", washRow("2026040101", 1));
  p.addRow("WASH", washRow("2026040102", 2));
  auto f = openShown<concrete::WashForm>(p);
  auto* plant = qobject_cast<QComboBox*>(f->member("Combo4"));
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->currentText(), "2호기");
  plant->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f->member(kAway)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(p.stored("WASH", "BP", 2).toDouble(), 2);  // left unchanged, the same unit
  f->table().go(1);
  f->refreshForm();
  EXPECT_EQ(plant->currentText(), "1호기");
  plant->setCurrentIndex(1);
  emit plant->activated(1);
  EXPECT_EQ(p.stored("WASH", "BP", 1).toDouble(), 2);
}

// The addressee typed over another workstation's, then through the plant
// box and out of it as a person tabs on: one question, about the addressee;
// the plant box, showing the unit the other stored, leaves it as it is.
TEST(WashScreen, AnAddresseeTypedOverAnothersPassesThroughThePlantBoxUnasked) {
  const struct {
    ui::Answer answer;
    const char* susin;
    int bp;  // the other's unit, one the box has and one it has not
  } cases[] = {{ui::Answer::Yes, "QA", 2}, {ui::Answer::No, "WY", 2}, {ui::Answer::Yes, "QA", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.susin);
    FreshPlant p;
    p.addMix(kWashMix);
    p.addRow("WASH", washRow("2026040101", 1));
    auto f = openShown<concrete::WashForm>(p);
    {
      auto t = xb::Container::open(p.kdbf()).openTable("WASH");
      xb::Row row = t->read(1);
      row.values[t->fieldIndex("SUSIN")] = QStringLiteral("WY");
      row.values[t->fieldIndex("BP")] = c.bp;
      t->write(1, row);
    }
    QStringList asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons != ui::Buttons::YesNo) return m.defaultAnswer;
      asked << m.text;
      return c.answer;
    });
    auto* box = qobject_cast<QLineEdit*>(f->member("수신"));
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, "QA");
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->member("Combo4"));
    f->member(kAway)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(asked.size(), 1) << asked.join(" / ").toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("수"))) << asked[0].toStdString();
    EXPECT_EQ(p.stored("WASH", "SUSIN").toString().trimmed(), QString::fromLatin1(c.susin));
    EXPECT_EQ(p.stored("WASH", "BP").toInt(), c.bp);
  }
}

TEST(WashScreen, ABrowseClosedWithoutAMixComputesNothing) {
  FreshPlant p;
  p.addMix(kWashMix);
  Values v = washRow("2026040101");
  v["MSX"] = "3";  // a series without mixes
  p.addRow("WASH", v);
  bool browsed = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "mixbrow" && w->isVisible()) {
        browsed = true;
        w->close();
      }
  });
  poll.start(50);
  auto f = openShown<concrete::WashForm>(p);
  poll.stop();
  EXPECT_TRUE(browsed);
  EXPECT_EQ(label(*f, "기시멘"), QString());
  EXPECT_EQ(p.stored("WASH", "M5").toDouble(), 0);
  EXPECT_EQ(p.stored("WASH", "SNO").toDouble(), 7);
}

TEST(WashScreen, TheSecondShippingItemDoesNothing) {
  FreshPlant p;
  p.addMix(kWashMix);
  p.addRow("WASH", washRow("2026040101"));
  auto f = openShown<concrete::WashForm>(p);
  auto* shipping = qobject_cast<QComboBox*>(f->member("Combo2"));
  ASSERT_NE(shipping, nullptr);
  EXPECT_EQ(shipping->currentText(), "송  장 입력");
  shipping->setCurrentIndex(1);
  ui::ScriptedAnswers answers;
  emit shipping->activated(1);
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(QApplication::activeModalWidget(), f.get());
}

TEST(WashScreen, AMortarMixLeavesTheDocumentAsItWas) {
  FreshPlant p;
  p.addMix({{"MSX", "1"}, {"CODE", 7}, {"CEMENT", 330}, {"G19", 800}});
  p.addRow("WASH", washRow("2026040101"));
  auto f = openShown<concrete::WashForm>(p);
  EXPECT_EQ(label(*f, "기시멘"), QString());
  EXPECT_EQ(p.stored("WASH", "M5").toDouble(), 0);
}

}  // namespace
