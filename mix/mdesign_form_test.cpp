#include "mix/mdesign_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>

#include "frame/boxes.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace mix {
namespace {

using testing::addMixes;
using testing::MixPlant;

// The stored rows of a mix-design table, as another workstation reads them.
QList<xb::Row> stored(shell::testing::Plant& p, const char* table, const QString& series, int* msxField = nullptr) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(QString::fromLatin1(table));
  const int m = t->fieldIndex("MSX");
  if (msxField) *msxField = m;
  QList<xb::Row> out;
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r) && sameSeries(t->read(r).values[m].toString(), series)) out << t->read(r);
  return out;
}
double value(shell::testing::Plant& p, const char* table, const QString& series, const char* field, int row = 0) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(QString::fromLatin1(table));
  return stored(p, table, series).value(row).values.value(t->fieldIndex(QString::fromLatin1(field))).toDouble();
}

QCheckBox* check(MdesignForm& f, const char* name) { return qobject_cast<QCheckBox*>(f.member(QString::fromUtf8(name))); }

struct MdesignPlant : MixPlant {
  MdesignPlant() {
    DesignSnapshot civil = testing::workedExample();
    civil.rows(Band::DEWCIP)[0].set("GUN", 0);
    civil.rows(Band::TEWCIP)[0].set("TOM", 1);
    civil.wcsa.set("WC1", 55);
    civil.wcsa.set("SLSA", 0.25);
    testing::seedSeries(*this, "3", civil);
    addMixes(*this, "1", {{1, "25", 24, 150}, {2, "25", 27, 150}});
    addMixes(*this, "3", {{7, "25", 21, 120}});
  }
};

TEST(Mdesign, OpensOnTheCurrentSeriesWithItsSwitchesAndRule) {
  struct Case {
    const char* msx;
    const char* shown;
    bool building;
    const char* wc1;
  };
  for (const Case c : {Case{"3", "3", false, "55.0"}, Case{"1", "1", true, "0.0"}, Case{"", "1", true, "0.0"}}) {
    MdesignPlant p;
    p.g.set("msx", QString::fromLatin1(c.msx));
    MdesignForm f(*p.rt);
    EXPECT_EQ(f.series()->currentText(), QString::fromLatin1(c.shown)) << c.msx;
    EXPECT_EQ(p.g.text("MMSX"), QString::fromLatin1(c.shown));
    EXPECT_EQ(check(f, "건축사용검사")->isChecked(), c.building) << c.msx;
    EXPECT_EQ(check(f, "토목사용검사")->isChecked(), !c.building) << c.msx;
    EXPECT_EQ(f.box("Text1")->text(), QString::fromLatin1(c.wc1)) << c.msx;
    EXPECT_EQ(p.g.text("finame"), QStringLiteral("MDESIGN"));
    EXPECT_EQ(f.BTN_CHK, 1);
    EXPECT_EQ(p.g.number("but_chk"), 1);
  }
}

TEST(Mdesign, EnterComputesOnlyAfterTheCalculateButton) {
  MdesignPlant p;
  ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
  MdesignForm f(*p.rt);
  f.logViewer = nullptr;
  for (int action : {2, 3, 4}) {
    f.arm(action);
    f.box("start")->setText("1");
    f.startEntered();
    EXPECT_EQ(value(p, "MDESIGN", "1", "WC"), 0) << action;
  }
  ASSERT_FALSE(answers.seen().isEmpty());
  EXPECT_TRUE(answers.seen().first().text.startsWith(QStringLiteral("확인을 누르면 커서가 상단콤보박스로 갑니다!")));
  f.arm(1);
  f.startEntered();
  EXPECT_DOUBLE_EQ(value(p, "MDESIGN", "1", "WC"), 52.4);
  // The series is left in row buffering between actions.
  EXPECT_EQ(p.area(50).buffering(), xb::Buffering::Row);
}

// Enter in the start-code box renumbers from it and draws, on the window, the
// progress line, the list of the computed mixes and the closing line.
TEST(Mdesign, TheRecomputationDrawsItsProgressAndClosingLines) {
  MdesignPlant p;
  addMixes(p, "1", {{3, "25", 30, 180}});
  ui::ScriptedAnswers answers;
  MdesignForm f(*p.rt);
  f.logViewer = nullptr;
  f.arm(1);
  f.box("start")->setText("1001");
  const QImage before = f.grab().toImage();
  f.startEntered();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(value(p, "MDESIGN", "1", "CODE", i), 1001 + i) << i;
  const TextGrid& g = f.grid();
  EXPECT_EQ(g.at(14, 35, 24), QStringLiteral(" 시방배합표를 계산중 입니다...1003"));
  EXPECT_EQ(g.at(18, 33, 11), QStringLiteral("25-24.0-150"));
  EXPECT_EQ(g.at(20, 33, 11), QStringLiteral("25-30.0-180"));
  EXPECT_TRUE(g.line(35).mid(35).startsWith(QStringLiteral(" 시방배합표 계산이 정상적으로 완료 되었습니다!.1003")))
      << g.line(35).toStdString();
  // What the user sees: more ink where each of the lines stands than before the run.
  const QImage after = f.grab().toImage();
  auto inked = [](const QImage& shot, int line, int column, int width) {
    const QRect r = MdesignForm::cellRect(line, column, width) & shot.rect();
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(shot.pixel(x, y)) < 100) ++dark;
    return dark;
  };
  for (const auto& [line, column] : {std::pair{14, 36}, {18, 33}, {35, 36}})
    EXPECT_GT(inked(after, line, column, 10), inked(before, line, column, 10) + 20) << line;
  // Every line the run writes (columns 0 to 96) is drawn inside the window and
  // clear of every control, the help pictures it may show included.
  const QRect drawn = MdesignForm::cellRect(14, 0, 96).united(MdesignForm::cellRect(35, 0, 96));
  EXPECT_TRUE(f.rect().contains(drawn)) << f.width() << "x" << f.height();
  for (const QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_FALSE(w->geometry().intersects(drawn)) << w->objectName().toStdString();
}

TEST(Mdesign, DeleteAsksForEverySeriesChosenAndNoKeepsIt) {
  MdesignPlant p;
  QStringList asked;
  bool yes = false;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    if (m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
    asked << m.text;
    EXPECT_EQ(m.title, QStringLiteral("종료 확인"));
    return yes ? ui::Answer::Yes : ui::Answer::No;
  });
  MdesignForm f(*p.rt);
  f.arm(4);
  f.chooseSeries(0);
  f.chooseSeries(2);
  EXPECT_EQ(asked, (QStringList{QStringLiteral("1번 배합을 모두 삭제 합니까?"), QStringLiteral("3번 배합을 모두 삭제 합니까?")}));
  EXPECT_EQ(stored(p, "MDESIGN", "1").size(), 2);
  EXPECT_EQ(stored(p, "MDESIGN", "3").size(), 1);
  yes = true;
  f.chooseSeries(2);
  EXPECT_EQ(stored(p, "MDESIGN", "3").size(), 0);
  EXPECT_EQ(stored(p, "MDESIGN", "1").size(), 2);
  // The design tables of the series stay.
  EXPECT_EQ(stored(p, "MIXDATA", "3").size(), 1);
}

TEST(Mdesign, FormulaSwitchesAreWrittenAsAPair) {
  MdesignPlant p;
  ui::ScriptedAnswers answers;
  MdesignForm f(*p.rt);
  QCheckBox* building = check(f, "건축사용검사");
  ASSERT_TRUE(building->isChecked());
  building->click();  // cleared: civil
  EXPECT_EQ(value(p, "DEWCIP", "1", "GUN"), 0);
  EXPECT_EQ(value(p, "TEWCIP", "1", "TOM"), 1);
  EXPECT_TRUE(check(f, "토목사용검사")->isChecked());
  building->click();  // ticked again
  EXPECT_EQ(value(p, "DEWCIP", "1", "GUN"), 1);
  EXPECT_EQ(value(p, "TEWCIP", "1", "TOM"), 0);
  EXPECT_FALSE(check(f, "토목사용검사")->isChecked());
  check(f, "토목사용검사")->click();
  EXPECT_EQ(value(p, "DEWCIP", "1", "GUN"), 0);
  EXPECT_EQ(value(p, "TEWCIP", "1", "TOM"), 1);
  // Series 3 was not touched.
  EXPECT_EQ(value(p, "DEWCIP", "3", "GUN"), 0);
  EXPECT_EQ(value(p, "TEWCIP", "3", "TOM"), 1);
}

// A series without its switch rows keeps no tick: the click is told, naming
// the tick and the table, and the ticks show the file again.
TEST(Mdesign, AFormulaTickOnASeriesWithoutItsSwitchRowsIsRefusedWithAWord) {
  MdesignPlant p;
  ui::ScriptedAnswers answers;
  MdesignForm f(*p.rt);
  f.BTN_CHK = 0;
  f.chooseSeries(4);
  ASSERT_EQ(stored(p, "DEWCIP", "5").size(), 0);
  const bool building = check(f, "건축사용검사")->isChecked();
  for (const char* tick : {"건축사용검사", "토목사용검사"}) {
    SCOPED_TRACE(tick);
    const int before = int(answers.seen().size());
    check(f, tick)->click();
    ASSERT_EQ(int(answers.seen().size()), before + 1);
    const QString text = answers.seen().last().text;
    EXPECT_TRUE(text.startsWith("'" + check(f, tick)->text() + "' 난의 값을 저장할 곳이 없습니다!!")) << text.toStdString();
    EXPECT_TRUE(text.contains("DEWCIP")) << text.toStdString();
    EXPECT_EQ(check(f, "건축사용검사")->isChecked(), building);
    EXPECT_EQ(check(f, "토목사용검사")->isChecked(), !building);
  }
  EXPECT_EQ(stored(p, "DEWCIP", "5").size(), 0);
  EXPECT_EQ(stored(p, "TEWCIP", "5").size(), 0);
  // Series 1 keeps its switches.
  EXPECT_EQ(value(p, "DEWCIP", "1", "GUN"), 1);
}

TEST(Mdesign, RuleBoxCreatesOneRowAndWritesIntoIt) {
  MdesignPlant p;
  ui::ScriptedAnswers answers;
  MdesignForm f(*p.rt);
  f.arm(3);
  // Series 5 has no WCSA row; choose it without opening the browse.
  f.BTN_CHK = 0;
  f.chooseSeries(4);
  ASSERT_EQ(stored(p, "WCSA", "5").size(), 0);
  f.box("Text2")->setText("3.5");
  f.ruleLeft(1);
  ASSERT_EQ(stored(p, "WCSA", "5").size(), 1);
  f.box("Text9")->setText("0.75");
  f.ruleLeft(6);
  f.ruleLeft(6);  // left again unchanged: nothing more
  ASSERT_EQ(stored(p, "WCSA", "5").size(), 1);
  EXPECT_DOUBLE_EQ(value(p, "WCSA", "5", "SA1"), 3.5);
  EXPECT_DOUBLE_EQ(value(p, "WCSA", "5", "SLSA"), 0.75);
  EXPECT_EQ(stored(p, "WCSA", "1").size(), 1);
}

// Another workstation writes a rule of a series' WCSA row in the file.
void otherWritesRule(shell::testing::Plant& p, const QString& series, const char* field, double v) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("WCSA");
  const int f = t->fieldIndex(QString::fromLatin1(field));
  for (int r = 1; r <= t->recordCount(); ++r) {
    xb::Row row = t->read(r);
    if (t->isDeleted(r) || !sameSeries(row.values[t->fieldIndex("MSX")].toString(), series)) continue;
    row.values[f] = xb::fitValue(t->fields()[f], v);
    t->write(r, row);
    return;
  }
  FAIL() << "no WCSA row";
}

// Two workstations on one series' rule: a box left unchanged writes nothing,
// another box's leave keeps the other's value, and a box changed over it is
// asked about once (아니오 keeps it, and the box shows it).
TEST(Mdesign, ARuleBoxWritesOnlyItsOwnChangeAndAsksOverAnothers) {
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(int(answer));
    MdesignPlant p;
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (!m.text.startsWith(QStringLiteral("다른 작업자가 "))) return ui::Answer::Ok;
      ++asked;
      return answer;
    });
    MdesignForm f(*p.rt);
    otherWritesRule(p, "1", "SA1", 4.0);
    f.ruleLeft(1);  // Text2 entered and left as it was
    f.box("Text9")->setText("0.75");
    f.ruleLeft(6);
    EXPECT_EQ(asked, 0);
    EXPECT_DOUBLE_EQ(value(p, "WCSA", "1", "SA1"), 4.0);
    EXPECT_DOUBLE_EQ(value(p, "WCSA", "1", "SLSA"), 0.75);
    EXPECT_EQ(f.box("Text2")->text(), QStringLiteral("4.0"));
    otherWritesRule(p, "1", "SA1", 4.5);
    f.box("Text2")->setText("6.0");
    f.ruleLeft(1);
    EXPECT_EQ(asked, 1);
    const double kept = answer == ui::Answer::Yes ? 6.0 : 4.5;
    EXPECT_DOUBLE_EQ(value(p, "WCSA", "1", "SA1"), kept);
    EXPECT_DOUBLE_EQ(f.box("Text2")->number(), kept);
    EXPECT_EQ(stored(p, "WCSA", "1").size(), 1);
  }
}

// The first rule of a series without a WCSA row: a row another workstation
// appended meanwhile is found and written into, not a second one appended.
TEST(Mdesign, ARuleFindsTheRowAnotherAppended) {
  MdesignPlant p;
  ui::ScriptedAnswers answers;
  MdesignForm f(*p.rt);
  f.BTN_CHK = 0;
  f.chooseSeries(4);
  {
    auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("WCSA");
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex("MSX")] = xb::fitValue(t->fields()[t->fieldIndex("MSX")], QStringLiteral("5"));
    row.values[t->fieldIndex("SLSA")] = xb::fitValue(t->fields()[t->fieldIndex("SLSA")], 0.5);
    t->append(row);
  }
  f.box("Text2")->setText("3.5");
  f.ruleLeft(1);
  ASSERT_EQ(stored(p, "WCSA", "5").size(), 1);
  EXPECT_DOUBLE_EQ(value(p, "WCSA", "5", "SA1"), 3.5);
  EXPECT_DOUBLE_EQ(value(p, "WCSA", "5", "SLSA"), 0.5);
}

TEST(Mdesign, ClearingAnOrderBoxLeavesBothCleared) {
  MdesignPlant p;
  MdesignForm f(*p.rt);
  QCheckBox* code = check(f, "코드순");
  QCheckBox* spec = check(f, "규격순");
  ASSERT_TRUE(code->isChecked());
  code->click();
  EXPECT_FALSE(code->isChecked());
  EXPECT_FALSE(spec->isChecked());
  EXPECT_EQ(p.g.number("코드순"), 0);
  EXPECT_EQ(p.g.number("규격순"), 1);
  EXPECT_EQ(p.area(50).order().toUpper(), QStringLiteral("규격순"));
  spec->click();
  EXPECT_TRUE(spec->isChecked());
  EXPECT_FALSE(code->isChecked());
  spec->click();
  EXPECT_FALSE(spec->isChecked());
  EXPECT_FALSE(code->isChecked());
  EXPECT_EQ(p.g.number("코드순"), 1);
  EXPECT_EQ(p.area(50).order().toUpper(), QStringLiteral("코드순"));
}

TEST(Mdesign, ClosingReleasesItsPublics) {
  MdesignPlant p;
  {
    MdesignForm f(*p.rt);
    EXPECT_TRUE(p.g.exists("but_chk"));
    f.close();
  }
  EXPECT_FALSE(p.g.exists("but_chk"));
  EXPECT_FALSE(p.g.exists("START_CODE"));
  EXPECT_TRUE(p.g.exists("코드순"));
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

// A rule box stored while another workstation holds WCSA is told, and the
// value goes out with the next store.
TEST(Mdesign, ARefusedRuleCommitIsToldAndKept) {
  MdesignPlant p;
  QStringList told;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    told << m.text;
    return ui::Answer::Ok;
  });
  MdesignForm f(*p.rt);
  auto other = xb::DbfTable::open(p.area(61).store().name());
  ASSERT_TRUE(other->lockTable(1));
  f.box("Text1")->setText("60.5");
  f.ruleLeft(0);
  other->unlockTable();
  EXPECT_FALSE(told.isEmpty());
  EXPECT_EQ(value(p, "WCSA", "1", "WC1"), 0);
  f.ruleLeft(0);
  EXPECT_DOUBLE_EQ(value(p, "WCSA", "1", "WC1"), 60.5);
}

}  // namespace
}  // namespace mix
