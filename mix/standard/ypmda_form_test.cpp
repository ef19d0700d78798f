#include "mix/standard/ypmda_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/peer_testing.h"
#include "mix/standard/ymda_form.h"
#include "mix/standard/series_tables.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard {
namespace {

struct MaterialPlant : shell::testing::Plant {
  MaterialPlant() {
    start();
    add(kMdatArea, {{"CBIJ", 3.15}, {"SBIJ", 9}});
    add(kBchArea, {{"SY1", "60"}, {"SB1", "2.60"}, {"SM1", "2.90"}, {"SY2", "40"}, {"SB2", "2.55"},
                   {"SM2", "2.50"}, {"JY1", "70"}, {"JB1", "2.63"}, {"JY2", "30"}, {"JB2", "2.61"},
                   {"GY1", "50"}, {"GB1", "2.60"}, {"GY2", "40"}, {"GB2", "2.55"}, {"KB1", "2.70"}, {"KY2", "x"},
                   {"KB2", "2.70"}});
    g.set("msx", "3");
  }
  void add(int n, const Initial& values, const QString& msx = "3") {
    xb::WorkArea& wa = area(n);
    wa.appendBlank();
    wa.replace("MSX", msx);
    for (const auto& [f, v] : values) wa.replace(f, v);
    ASSERT_TRUE(wa.tableUpdate(false).ok);
  }
  // As another workstation reads it.
  double stored(const char* table, const QString& series, const char* fieldName) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    for (int r = 1; r <= t->recordCount(); ++r) {
      const xb::Row row = t->read(r);
      if (!t->isDeleted(r) && seriesNumber(row.values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
        return row.values[t->fieldIndex(fieldName)].toDouble();
    }
    return -1;
  }
};

TEST(Ypmda, OpeningRewritesTheComposites) {
  MaterialPlant p;
  YpmdaForm f(*p.rt);
  EXPECT_EQ(f.shownSeries(), "3");
  EXPECT_EQ(f.compositeDensity(0)->text(), "2.58");
  EXPECT_EQ(f.compositeFm(0)->text(), "2.74");
  EXPECT_EQ(f.compositeDensity(1)->text(), "2.62");
  EXPECT_EQ(f.compositeDensity(2)->text(), "2.32");  // shares 50 + 40
  EXPECT_EQ(f.compositeDensity(3)->text(), "0.00");  // no share, a share "x"
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "SBIJ"), 2.58);
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "SFM"), 2.74);
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "GBIJ20"), 2.624);
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "CBIJ"), 3.15);
  EXPECT_EQ(f.box("CBIJ")->text(), "3.15");
}

TEST(Ypmda, LeavingABoxStoresDosesAndMaterials) {
  MaterialPlant p;
  YpmdaForm f(*p.rt);
  f.show();
  mix::testing::typeInto(f.box("ADQ"), "1.2");  // admixture 4
  mix::testing::typeInto(f.box("SY1"), "50");
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "ADQ"), 1.2);
  EXPECT_NEAR(p.stored("MDAT", "3", "SBIJ"), 2.32, 1e-9);
  EXPECT_EQ(f.compositeDensity(0)->text(), "2.32");
}

TEST(Ypmda, ASeriesWithoutRowsStoresNothingUntilChosen) {
  MaterialPlant p;
  p.g.set("msx", "");
  YpmdaForm f(*p.rt);
  EXPECT_EQ(f.shownSeries(), "1");
  EXPECT_EQ(f.box("CBIJ")->text(), "0");
  EXPECT_TRUE(f.box("SY1")->isReadOnly());
  EXPECT_EQ(p.stored("MDAT", "1", "CBIJ"), -1);
  f.chooseSeries(f.series()->findText("1"));
  EXPECT_FALSE(f.box("SY1")->isReadOnly());
  f.show();
  mix::testing::typeInto(f.box("CBIJ"), "3.1");
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "1", "CBIJ"), 3.1);
  EXPECT_DOUBLE_EQ(p.stored("BCH", "1", "JFM"), 0);
  // Series 3 is untouched by series 1's screen.
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "CBIJ"), 3.15);
}

// The blocks and the admixture rows repeat their headings and nothing
// numbers their rows: a message must still tell which box it means.
TEST(Ypmda, EveryBoxIsNamedByItsBlockColumnAndRow) {
  MaterialPlant p;
  YpmdaForm f(*p.rt);
  const std::pair<const char*, const char*> cases[] = {
      {"SNM1", "모 래 산 지 (1번째)"},    {"SNM2", "모 래 산 지 (2번째)"},  {"JNM2", "20MM 산 지 (2번째)"},
      {"KY4", "40MM 점유율 (4번째)"},     {"GB3", "25MM 밀 도 (3번째)"},   {"ADM4", "혼화제 (4번째)"},
      {"ADM9", "혼화제 (9번째)"},         {"AYY10", "혼화제 감수율 (10번째)"}, {"ADQ", "혼화제 사용량 (4번째)"},
      {"MULT9", "혼화제 희석비 (10번째)"}};
  for (const auto& [box, name] : cases) {
    ASSERT_TRUE(f.box(box)) << box;
    EXPECT_EQ(frame::boxCaption(*f.box(box)), QString::fromUtf8(name)) << box;
  }
}

// A series opened without its design data row (none is made at opening): a
// value typed into a box of that row is refused naming the box and what is
// missing, and the box shows nothing as kept; choosing the series makes the
// row, and the same keys are stored.
TEST(Ypmda, ABoxOfASeriesWithoutItsDesignRowIsRefusedByName) {
  MaterialPlant p;
  p.g.set("msx", "4");
  YpmdaForm f(*p.rt);
  f.show();
  ASSERT_EQ(f.shownSeries(), "4");
  frame::InputBox* box = f.box("CBIJ");
  {
    ui::ScriptedAnswers answers;
    mix::testing::typeInto(box, "3.10");
    ASSERT_EQ(answers.seen().size(), 1);
    const QString text = answers.seen()[0].text;
    EXPECT_TRUE(text.contains("'" + frame::boxCaption(*box) + "'")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("4번 배합의 배합설계자료가 없어"))) << text.toStdString();
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(p.stored("MDAT", "4", "CBIJ"), -1);
  }
  f.chooseSeries(f.series()->findText("4"));
  ui::ScriptedAnswers answers;
  mix::testing::typeInto(box, "3.10");
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "4", "CBIJ"), 3.10);
}

// ---- another workstation, in its own process ----

MIX_PEER_TURN_TEST

void closeWindow(QDialog& f) {
  f.close();
  QApplication::processEvents();
}

// The other workstation stores the first binder's density on 배합설계자료 입력.
const bool ymdaC1 = mix::testing::peerTurn("ymda-c1", [](mix::testing::OtherWorkstation& o) {
  o.g.set("msx", "3");
  YmdaForm f(*o.rt);
  f.show();
  mix::testing::typeInto(f.box("CBIJ"), "3.15");
  closeWindow(f);
});
// And the first admixture's dose here.
const bool ypmdaDose = mix::testing::peerTurn("ypmda-dose", [](mix::testing::OtherWorkstation& o) {
  o.g.set("msx", "3");
  YpmdaForm f(*o.rt);
  f.show();
  f.series()->setFocus();
  mix::testing::typeInto(f.box("ADQ1"), "0.8");
  closeWindow(f);
});

// A box of the binders and admixtures is a person's entry over what it
// showed: another workstation's value stored since is asked about once,
// naming the box, and the answer is what the file keeps, also after closing;
// the box shows the file's value.
TEST(YpmdaWorkstations, AnUnboundBoxTypedOverAnothersValueIsAskedOnce) {
  struct Case {
    const char* field;
    const char* turn;
    double theirs;
    const char* typed;
    ui::Answer answer;
  };
  const Case cases[] = {{"CBIJ", "ymda-c1", 3.15, "3.10", ui::Answer::No},
                        {"CBIJ", "ymda-c1", 3.15, "3.10", ui::Answer::Yes},
                        {"ADQ1", "ypmda-dose", 0.8, "0.9", ui::Answer::No},
                        {"ADQ1", "ypmda-dose", 0.8, "0.9", ui::Answer::Yes}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + (c.answer == ui::Answer::Yes ? " 예" : " 아니오"));
    MaterialPlant p;
    xb::WorkArea& md = p.area(kMdatArea);
    md.go(1);
    md.replace("CBIJ", 0);
    ASSERT_TRUE(md.tableUpdate(false).ok);
    auto f = std::make_unique<YpmdaForm>(*p.rt);
    f->show();
    QApplication::setActiveWindow(f.get());
    f->series()->setFocus();
    frame::InputBox* box = f->box(c.field);
    ASSERT_EQ(box->text(), "0");
    mix::testing::otherTakes(p, c.turn);
    ASSERT_DOUBLE_EQ(p.stored("MDAT", "3", c.field), c.theirs);
    EXPECT_EQ(box->text(), "0");  // not read since: the screen still shows its own read

    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok;
    });
    mix::testing::typeInto(box, QString::fromLatin1(c.typed));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains(frame::boxCaption(*box))) << asked[0].text.toStdString();
    EXPECT_TRUE(asked[0].text.contains(QString::number(c.theirs))) << asked[0].text.toStdString();
    const double kept = c.answer == ui::Answer::Yes ? QString::fromLatin1(c.typed).toDouble() : c.theirs;
    EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", c.field), kept);
    EXPECT_DOUBLE_EQ(box->number(), kept);
    // Leaving another box asks nothing more and writes nothing over it.
    mix::testing::typeInto(f->box("SY1"), "60");
    EXPECT_EQ(asked.size(), 1);
    closeWindow(*f);
    EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", c.field), kept);
    EXPECT_EQ(asked.size(), 1);
  }
}

// A number the field cannot hold is refused naming the box; nothing is
// stored and the person's next keys land in that box.
TEST(Ypmda, ANumberTooWideForItsFieldIsRefusedAndTheNextKeysStayInTheBox) {
  MaterialPlant p;
  YpmdaForm f(*p.rt);
  f.show();
  QApplication::setActiveWindow(&f);
  mix::testing::ReadBoxes boxes;
  frame::InputBox* box = f.box("CBIJ");
  mix::testing::typeInto(box, "123456789");
  QTest::qWait(600);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("C1 밀 도"))) << boxes.texts[0].toStdString();
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "CBIJ"), 3.15);
  EXPECT_EQ(box->text(), "3.15");
  EXPECT_EQ(QApplication::focusWidget(), box);
  mix::testing::typeKeys("3.2");
  mix::testing::press(Qt::Key_Tab);
  QTest::qWait(300);
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "CBIJ"), 3.2);
  EXPECT_EQ(boxes.texts.size(), 1);
}

}  // namespace
}  // namespace standard
