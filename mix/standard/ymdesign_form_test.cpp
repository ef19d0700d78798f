#include "mix/standard/ymdesign_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/peer_testing.h"
#include "mix/standard/series_tables.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard {
namespace {

// Series 2 with the design data of the worked examples: F 24 everywhere,
// s 3.5 at 20 and 25 mm, none at 40 mm (c40 56.0).
// A click in the box, the keys one by one, Tab: the person's entry.
void typeIn(frame::InputBox* b, const QString& text) {
  mix::testing::activate(b->window());
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  b->selectAll();
  for (QChar c : text) {
    // A syllable comes as the input method gives it: a key with its text.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(b, &press);
  }
  QTest::keyClick(b, Qt::Key_Tab);
  QApplication::processEvents();
}

struct TrialPlant : shell::testing::Plant {
  TrialPlant() {
    start();
    add(kMdatArea, {{"KGD1", 32}, {"KSU1", 0.61}, {"KSU2", 0.34}, {"SFM", 2.8}, {"VV", 4.5}, {"VV1", 4.5},
                    {"SM1", 8}, {"AIR1", -0.5}, {"AIR", 3}, {"SS", 1.2}, {"JAN", 1.5}, {"AV20", 4.5},
                    {"AV25", 4.5}, {"AV40", 4.5}, {"ADQ1", 0.8}, {"CBIJ", 3.15}, {"HSY", 2.2}, {"SBIJ", 2.6},
                    {"GBIJ20", 2.65}, {"GBIJ25", 2.65}, {"GBIJ40", 2.65}});
    const char* sizes[] = {"20", "25", "40"};
    const double chs[] = {45, 44, 42}, uwat[] = {175, 170, 165}, sd[] = {3.5, 3.5, 0};
    for (int i = 0; i < 3; ++i) {
      add(kGsaArea, {{"SIZE", sizes[i]}, {"HKGD", 24}, {"SL", 8}, {"CHS", chs[i]}});
      add(kGwArea, {{"GSIZE", sizes[i]}, {"KGD", 24}, {"SLS", 8}, {"UWAT", uwat[i]}});
      add(kHgesuArea, {{"SIZE", QString::fromLatin1(sizes[i]).toDouble()}, {"HGD", 0}, {"HGD1", 50}, {"HJGS", 1},
                       {"BDSU", sd[i]}});
    }
    g.set("msx", "2");
  }
  void add(int n, const Initial& values, const QString& msx = "2") {
    xb::WorkArea& wa = area(n);
    wa.appendBlank();
    wa.replace("MSX", msx);
    for (const auto& [f, v] : values) wa.replace(f, v);
    ASSERT_TRUE(wa.tableUpdate(false).ok);
  }
  int storedBchRows(const QString& series) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable("BCH");
    int n = 0;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r) && seriesNumber(t->read(r).values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
        ++n;
    return n;
  }
};

TEST(Ymdesign, OpeningCreatesTheTrialRowAndComputesTwelveRows) {
  TrialPlant p;
  ASSERT_EQ(p.storedBchRows("2"), 0);
  YmdesignForm f(*p.rt);
  EXPECT_EQ(f.shownSeries(), "2");
  EXPECT_EQ(p.storedBchRows("2"), 1);
  EXPECT_EQ(p.g.text("MMSX"), "2");
  EXPECT_EQ(f.result("wc1")->text(), "46.7");
  EXPECT_EQ(f.result("wc3")->text(), "56.0");
  for (int row = 4; row <= 12; ++row) EXPECT_EQ(f.result(QStringLiteral("wc%1").arg(row))->text(), "56.0") << row;
  // The strength column reads in one format on every row.
  for (int row = 1; row <= 12; ++row) EXPECT_EQ(f.caption(QStringLiteral("강도%1").arg(row))->text(), " 24.0") << row;
  EXPECT_EQ(f.caption("슬1")->text(), " 8.0");
  EXPECT_EQ(f.box("TGK1")->text(), "2.80");
  EXPECT_EQ(f.box("TGK2")->text(), "56.0");
  // Choosing the series already shown appends nothing.
  f.chooseSeries(f.series()->currentIndex());
  EXPECT_EQ(p.storedBchRows("2"), 1);
  EXPECT_EQ(p.g.text("msx1"), "2");
}

// A size and a heading repeat in every group: the group's heading tells
// one trial's observation from another's.
TEST(Ymdesign, TrialBoxesAreNamedByTheirGroupRowAndColumn) {
  TrialPlant p;
  YmdesignForm f(*p.rt);
  const std::pair<const char*, const char*> cases[] = {{"AIR20", "20 AIR"},
                                                       {"AIR21", "1차 시험에 의한 결과 20 AIR"},
                                                       {"WKS42", "2차 시험에 의한 결과 40 작업성"},
                                                       {"SLM26", "1차 시험에 의한 결과 25 SL"}};
  for (const auto& [box, name] : cases) {
    ASSERT_TRUE(f.box(box)) << box;
    EXPECT_EQ(frame::boxCaption(*f.box(box)), QString::fromUtf8(name)) << box;
  }
}

TEST(Ymdesign, EveryLeaveRecomputesAndRestoresTheNote) {
  TrialPlant p;
  YmdesignForm f(*p.rt);
  f.show();
  ui::ScriptedAnswers told;
  const QString before = f.result("w4")->text();
  typeIn(f.box("AIR20"), QStringLiteral("5.5"));
  typeIn(f.box("SLM20"), QStringLiteral("10"));
  typeIn(f.box("WK_20"), QStringLiteral("1"));
  f.boxLeft();
  // The worked trial: K 45 and U 175 give A' 46 and U' 167.
  EXPECT_NE(f.result("w4")->text(), before);
  EXPECT_DOUBLE_EQ(f.lastRun().rows[3].sa, 46);
  EXPECT_EQ(f.result("w4")->text(), "5.010");
  f.result("w4")->setText("999");
  typeIn(f.box("TGK2"), QStringLiteral("99.9"));
  f.boxLeft();
  EXPECT_EQ(f.box("TGK2")->text(), "56.0");
  EXPECT_NE(f.result("w4")->text(), "999");
  // The typed ratio is the design data's: the form says what it stores instead.
  ASSERT_EQ(told.seen().size(), 1);
  EXPECT_TRUE(told.seen()[0].text.contains(QStringLiteral("입력한 99.9 대신 계산값 56.0"))) << told.seen()[0].text.toStdString();
}

TEST(Ymdesign, WritesOnlyItsOwnSeriesRow) {
  TrialPlant p;
  p.add(kBchArea, {{"AIR20", 3}}, "7");
  YmdesignForm f(*p.rt);
  f.show();
  // Another screen leaves BCH on series 7.
  xb::WorkArea& bch = p.area(kBchArea);
  ASSERT_TRUE(goSeries(bch, "7"));
  typeIn(f.box("AIR20"), QStringLiteral("5.5"));
  f.boxLeft();
  EXPECT_DOUBLE_EQ(bch.valueAt(findRow(bch, "7"), bch.fieldPos("AIR20") - 1).toDouble(), 3);
  EXPECT_DOUBLE_EQ(bch.valueAt(findRow(bch, "2"), bch.fieldPos("AIR20") - 1).toDouble(), 5.5);
  EXPECT_TRUE(bch.valueAt(findRow(bch, "7"), bch.fieldPos("TGK2") - 1).toString().trimmed().isEmpty());
}

TEST(Ymdesign, ZeroCementStrengthIsToldOnceAndLeavesRowsBlank) {
  TrialPlant p;
  xb::WorkArea& md = p.area(kMdatArea);
  ASSERT_TRUE(goSeries(md, "2"));
  md.replace("KGD1", 0);
  ASSERT_TRUE(md.tableUpdate(false).ok);
  QStringList told;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    told << m.text;
    return ui::Answer::Ok;
  });
  YmdesignForm f(*p.rt);
  f.boxLeft();
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(QString::fromUtf8("시멘트 강도"))) << told[0].toStdString();
  EXPECT_TRUE(f.result("wc1")->text().isEmpty());
  EXPECT_TRUE(f.box("TGK2")->text().trimmed().isEmpty());
  for (const QString& t : {f.result("w12")->text(), f.box("TGK1")->text()}) EXPECT_FALSE(t.contains('*'));
}

// A series that cannot be computed, opened from the menu: the message comes
// once the screen stands there, over it.
TEST(Ymdesign, TheOpeningsZeroValueMessageStandsOverTheShownScreen) {
  TrialPlant p;
  xb::WorkArea& md = p.area(kMdatArea);
  ASSERT_TRUE(goSeries(md, "2"));
  md.replace("KGD1", 0);
  ASSERT_TRUE(md.tableUpdate(false).ok);
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QWidget* active = nullptr;
  QStringList told;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    told << m.text;
    active = QApplication::activeWindow();
    return ui::Answer::Ok;
  });
  YmdesignForm f(*p.rt);
  EXPECT_TRUE(told.isEmpty());
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(QString::fromUtf8("시멘트 강도"))) << told[0].toStdString();
  EXPECT_EQ(active, &f);
  f.boxLeft();
  EXPECT_EQ(told.size(), 1);
}

TEST(Ymdesign, ClosingCommitsTheTrialRow) {
  TrialPlant p;
  {
    YmdesignForm f(*p.rt);
    f.show();
    typeIn(f.box("WKS20"), QStringLiteral("양호"));
    f.boxLeft();
    f.close();
  }
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("BCH");
  ASSERT_EQ(t->recordCount(), 1);
  EXPECT_EQ(t->read(1).values[t->fieldIndex("WKS20")].toString().trimmed(), QStringLiteral("양호"));
  EXPECT_EQ(t->read(1).values[t->fieldIndex("TGK2")].toString(), "56.0");
}

// ---- another workstation, in its own process ----

// The other workstation stores its own value in the note's fineness modulus
// and water-cement ratio of series 2, as no computation gives them.
const bool noteByHand = mix::testing::peerTurn("ymdesign-note", [](mix::testing::OtherWorkstation& o) {
  xb::WorkArea& bch = o.area(kBchArea);
  ASSERT_TRUE(goSeries(bch, "2"));
  bch.replace("TGK1", "9.99");
  bch.replace("TGK2", "77.7");
  ASSERT_TRUE(bch.tableUpdate(false).ok);
});

QString storedNote(const TrialPlant& p, const char* field) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("BCH");
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r) && seriesNumber(t->read(r).values[t->fieldIndex("MSX")].toString()) == 2)
      return t->read(r).values[t->fieldIndex(field)].toString().trimmed();
  return QStringLiteral("(no row)");
}

// The note's values are the computation's, in the file as soon as computed.
// Where another workstation stored others over the same inputs, the next
// computation asks once, naming a note box, and the answer is what the file
// keeps and the boxes show; a later leave asks nothing more.
TEST(YmdesignWorkstations, AnothersNoteValuesAreAskedAboutOnceByTheComputation) {
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    TrialPlant p;
    auto f = std::make_unique<YmdesignForm>(*p.rt);
    f->show();
    EXPECT_EQ(storedNote(p, "TGK1"), "2.80");
    EXPECT_EQ(storedNote(p, "TGK2"), "56.0");
    mix::testing::otherTakes(p, "ymdesign-note");
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return m.buttons == ui::Buttons::YesNo ? answer : ui::Answer::Ok;
    });
    f->chooseSeries(f->series()->currentIndex());
    ASSERT_EQ(asked.size(), 1);
    const bool mine = answer == ui::Answer::Yes;
    EXPECT_EQ(storedNote(p, "TGK1"), mine ? "2.80" : "9.99");
    EXPECT_EQ(storedNote(p, "TGK2"), mine ? "56.0" : "77.7");
    EXPECT_EQ(f->box("TGK1")->text(), mine ? "2.80" : "9.99");
    EXPECT_EQ(f->box("TGK2")->text(), mine ? "56.0" : "77.7");
    mix::testing::typeInto(f->box("AIR20"), "5.5");
    EXPECT_EQ(asked.size(), 1);
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(storedNote(p, "TGK1"), mine ? "2.80" : "9.99");
    EXPECT_EQ(asked.size(), 1);
  }
}

// What is typed into a note box is entered as the value the rule gives: the
// person is told, the file holds the computed value and the box shows it;
// over another workstation's value, one question more, about that value.
TEST(YmdesignWorkstations, ATypedNoteValueIsTheComputedOneAndToldSo) {
  struct Case {
    bool other;
    ui::Answer answer;
    const char* kept;
  };
  const Case cases[] = {{false, ui::Answer::Yes, "56.0"}, {true, ui::Answer::Yes, "56.0"}, {true, ui::Answer::No, "77.7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.other ? "other " : "alone ") + c.kept);
    TrialPlant p;
    auto f = std::make_unique<YmdesignForm>(*p.rt);
    f->show();
    if (c.other) mix::testing::otherTakes(p, "ymdesign-note");
    QList<ui::Message> told;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok;
    });
    mix::testing::typeInto(f->box("TGK2"), "60");
    QStringList texts;
    for (const ui::Message& m : told) texts << m.text;
    ASSERT_EQ(told.size(), c.other ? 2 : 1) << texts.join(" / ").toStdString();
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("56.0"))) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("60"))) << told[0].text.toStdString();
    if (c.other) {
      EXPECT_EQ(told[1].buttons, ui::Buttons::YesNo) << told[1].text.toStdString();
    }
    EXPECT_EQ(storedNote(p, "TGK2"), c.kept);
    EXPECT_EQ(f->box("TGK2")->text(), c.kept);
    // Typing the computed value itself says nothing.
    told.clear();
    mix::testing::typeInto(f->box("TGK1"), "2.80");
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(storedNote(p, "TGK1"), "2.80");
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(storedNote(p, "TGK2"), c.kept);
  }
}

}  // namespace
}  // namespace standard
