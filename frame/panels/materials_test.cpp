// The material panels generated from their table, on a form over BAEHAPSU;
// and the frame's dilution-factor container, which the field mix places.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/messages.h"

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/containers.h"
#include "frame/panels/materials.h"
#include "platform/xbase/dbc.h"
#include "shell/test_plant.h"

namespace {

using namespace frame::panels;

// "c_jep1-c_jep3" and "c_mil1" as the lists write them, expanded.
QStringList expand(std::initializer_list<const char*> items) {
  // "c_jep1-c_jep3" splits at the dash; stripping the digits from the first half leaves the stem
  // "c_jep", and the loop adds 1 to 3. Both halves must share the stem, since the last number is
  // read at the stem's length. An item without a dash is taken as it stands.
  QStringList out;
  for (const char* item : items) {
    const QString s = QString::fromLatin1(item);
    const int dash = s.indexOf(u'-');
    if (dash < 0) {
      out << s;
      continue;
    }
    const QString first = s.left(dash), last = s.mid(dash + 1);
    QString stem = first;
    while (stem.back().isDigit()) stem.chop(1);
    for (int n = first.mid(stem.size()).toInt(); n <= last.mid(stem.size()).toInt(); ++n) out << stem + QString::number(n);
  }
  return out;
}

// The expected lists are written out by hand rather than derived from the table, and their order
// counts: column by column, then slot by slot. Cement lists c_mil1 and c_mil2 but no c_mil3, its
// third density box being unbound.
TEST(MaterialPanels, FieldListsFollowTheNamingRule) {
  const std::map<QString, QStringList> expected{
      {"배합시멘", expand({"c_jep1-c_jep3", "c_jon1-c_jon3", "c_na1-c_na3", "c_ci1-c_ci3", "c_fac1-c_fac3", "c_mil1",
                           "c_mil2", "c_yum1-c_yum3", "c_bi1-c_bi3"})},
      {"배합잔골", expand({"s_jep1-s_jep4", "s_jon1-s_jon4", "s_na1-s_na4", "s_ci1-s_ci4", "s_fac1-s_fac4",
                           "s_pm1-s_pm4", "s_jm1-s_jm4", "s_fm1-s_fm4", "s_yum1-s_yum4", "s_bi1-s_bi4"})},
      {"배합골재", expand({"g_jep1-g_jep3", "g_jon1-g_jon3", "g_na1-g_na3", "g_ci1-g_ci3", "g_fac1-g_fac3",
                           "g_pm1-g_pm3", "g_jm1-g_jm3", "g_sil1-g_sil3", "g_yum1-g_yum3", "g_bi1-g_bi3"})},
      {"배합ad", expand({"a_jep1-a_jep5", "a_jon1-a_jon5", "a_na1-a_na5", "a_ci1-a_ci5", "a_fac1-a_fac5",
                         "a_pm1-a_pm5", "a_jm1-a_jm5", "a_yum1-a_yum5", "a_bi1-a_bi5"})},
      {"배합혼화", expand({"f_jep1-f_jep4", "f_jon1-f_jon4", "f_na1-f_na4", "f_ci1-f_ci4", "f_fac1-f_fac4",
                           "f_mil1-f_mil4", "f_rem1-f_rem4", "f_yum1-f_yum4", "f_bi1-f_bi4"})},
  };
  ASSERT_EQ(materialPanelDefs().size(), 5);
  for (const MaterialPanelDef& d : materialPanelDefs()) {
    const QString cls = QString::fromUtf8(d.className);
    EXPECT_EQ(materialPanelFields(d), expected.at(cls)) << cls.toStdString();
  }
}

// A form carrying the five panels and the dilution container. It counts recalculations and then
// calls the base, so the real work still happens. panels follows the order of materialPanelDefs(),
// and the tests index it by that: 0 cement, 1 sand, 2 gravel, 3 ad.
struct Host : frame::BaseForm {
  int recalcs = 0;
  QList<MaterialPanel*> panels;
  explicit Host(shell::Runtime& rt) : BaseForm(rt, QStringLiteral("BAEHAPSU"), QStringLiteral("배합보고서")) {}
  void 화면계산표시() override {
    ++recalcs;
    BaseForm::화면계산표시();
  }

 protected:
  void build() override {
    int y = 10;
    for (const MaterialPanelDef& d : materialPanelDefs()) {
      auto* p = new MaterialPanel(*this, d, this);
      p->setGeometry(10, y, 1000, 150);
      y += 155;
      panels << p;
    }
    auto* mult = frame::makeFieldContainer(*this, QStringLiteral("희석율"), this, QStringLiteral("희석율1"));
    mult->setGeometry(10, 760, 1000, 30);
  }
};

// The record is appended before start(), so it is already in the table when a test opens its form.
struct PanelPlant : shell::testing::Plant {
  PanelPlant() {
    auto t = xb::Container::open(kdbf()).openTable("BAEHAPSU");
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("DOCUNO")] = QStringLiteral("2026122601");
    t->append(r);
    start();
  }
};

// Selects the old content so that the keys replace it. The text is not committed here: the caller
// moves the focus to another box to leave this one.
void type(frame::InputBox* b, const QString& text) {
  b->setFocus();
  QApplication::processEvents();
  b->selectAll();
  QTest::keyClicks(b, text);
}

TEST(MaterialPanels, EveryLeaveRecalculatesAndTheMaskHolds) {
  PanelPlant p;
  auto f = shell::testing::openShown<Host>(p);
  frame::InputBox* sandDensity = f->panels[1]->box("pm", 2);
  frame::InputBox* gravelDensity = f->panels[2]->box("pm", 1);
  ASSERT_TRUE(sandDensity && gravelDensity);
  QList<int> counts;
  for (MaterialPanel* panel : f->panels) counts << panel->boxes().size();
  // Slots times columns: 3x8, 4x10, 3x10, 5x9 and 4x9. The 24 includes the unbound cement box.
  EXPECT_EQ(counts, (QList<int>{24, 40, 30, 45, 36}));
  EXPECT_EQ(f->panels[3]->box("pm", 1)->objectName(), QString::fromUtf8("혼화제비중"));
  EXPECT_FALSE(f->panels[0]->box("mil", 3)->binding().bound());

  sandDensity->setFocus();
  QApplication::processEvents();
  // Read after the focus has settled on the sand box, so that only the leave that follows is
  // counted.
  const int before = f->recalcs;
  gravelDensity->setFocus();  // left unchanged: still a recalculation
  QApplication::processEvents();
  EXPECT_EQ(f->recalcs, before + 1);

  type(sandDensity, "1.34");
  gravelDensity->setFocus();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(f->table().get("s_pm2").toDouble(), 1.34);
  {
    // One digit before the point: a second is refused with a message.
    ui::ScriptedAnswers told;
    // The mask 9.99 has no room for the second digit. One message is expected, and the table must
    // keep the earlier 1.34.
    type(sandDensity, "12");
    gravelDensity->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(told.seen().size(), 1);
    EXPECT_DOUBLE_EQ(f->table().get("s_pm2").toDouble(), 1.34);
  }
  type(gravelDensity, "12.5");  // no mask on the coarse aggregate
  sandDensity->setFocus();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(f->table().get("g_pm1").toDouble(), 12.5);
  // Committed by the host's recalculation.
  auto t = xb::Container::open(p.kdbf()).openTable("BAEHAPSU");
  // Read through a table opened separately from the form's, so the value must have been written
  // out and not merely be held by the form.
  EXPECT_DOUBLE_EQ(t->read(1).values[t->fieldIndex("g_pm1")].toDouble(), 12.5);
}

// The first box has no number in its field, so numbering lags the position by one: box 15 works on
// hmult14 though its label reads 15. first() and last() rely on the container creating its boxes
// in order. Field names are lowered before comparing, so their case does not matter.
TEST(DilutionPanel, FirstBoxIsHmultAndTheFifteenthHmult14) {
  PanelPlant p;
  auto f = shell::testing::openShown<Host>(p);
  auto* mult = f->findChild<frame::FieldContainer*>(QStringLiteral("희석율1"));
  ASSERT_TRUE(mult);
  QList<frame::InputBox*> boxes = mult->findChildren<frame::InputBox*>();
  ASSERT_EQ(boxes.size(), 15);
  EXPECT_EQ(boxes.first()->binding().field.toLower(), "hmult");
  EXPECT_EQ(boxes.last()->binding().field.toLower(), "hmult14");
  // The labels beside them read "AD1" and "15".
  QStringList labels;
  for (QLabel* l : mult->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains("AD1"));
  EXPECT_TRUE(labels.contains("15"));
}

}  // namespace
