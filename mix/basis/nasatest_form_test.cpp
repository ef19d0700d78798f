#include "mix/basis/nasatest_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>

#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"

namespace basis {
namespace {

using mix::testing::addMixes;
using mix::testing::MixPlant;

std::unique_ptr<xb::DbfTable> testTable(shell::testing::Plant& p, const char* table) {
  return xb::Container::open(p.kdbf()).openTable(QString::fromLatin1(table));
}

void addDocument(shell::testing::Plant& p, const QString& docuno, double sno) {
  auto t = testTable(p, "NASATEST");
  xb::Row row = t->blankRow();
  auto set = [&](const char* f, const QVariant& v) { row.values[t->fieldIndex(QString::fromLatin1(f))] = v; };
  set("DOCUNO", docuno);
  set("MSX", "1");
  set("SNO", sno);
  set("PYOWA", 175), set("PYOSA", 45), set("CHWC", 50), set("GISA", 45), set("GIWA", 180), set("PYAR", 4.5);
  for (const char* f : {"MI1", "MI2", "MI3"}) set(f, 30);
  for (const char* f : {"SU1", "SU2", "SU3"}) set(f, 955);
  for (const char* f : {"SA1", "SA2", "SA3"}) set(f, 45);
  for (const char* f : {"WA1", "WA2", "WA3"}) set(f, 180);
  const double means[] = {35, 30, 25};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) set(QStringLiteral("S%1%2").arg(i + 1).arg(j + 1).toLatin1().constData(), means[i]);
  t->append(row);
}

QVariant field(shell::testing::Plant& p, const char* table, const char* name, int recno = 1) {
  auto t = testTable(p, table);
  return t->read(recno).values[t->fieldIndex(QString::fromUtf8(name))];
}

struct BasisPlant : MixPlant {
  BasisPlant() {
    addMixes(*this, "1", {{1, "25", 24, 150}, {2, "25", 27, 150}});
    // A civil formula on file too, so the formula check is satisfied.
    xb::WorkArea& tew = area(mix::bandArea(mix::Band::TEWCIP));
    tew.goTop();
    tew.replace("AA", -20);
    tew.replace("BB", 25);
    mix::testing::commit(tew);
    auto t = testTable(*this, "NASATE1");
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex("DOCUNO")] = QStringLiteral("2026010101");
    row.values[t->fieldIndex(QStringLiteral("분자"))] = 0.61;
    row.values[t->fieldIndex(QStringLiteral("분모"))] = 0.28;
    t->append(row);
  }
};

std::unique_ptr<NasatestForm> open(BasisPlant& p) {
  auto f = std::make_unique<NasatestForm>(*p.rt);
  unsigned seed = 1;
  f->setUniform([seed]() mutable {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) % 10000) / 10000.0;
  });
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  return f;
}

TEST(Nasatest, RecalculationFillsTheDocumentAndItsConstants) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  f->화면계산표시();
  // the new document took the constants of the last row
  auto c = testTable(p, "NASATE1");
  ASSERT_EQ(c->recordCount(), 2);
  EXPECT_EQ(field(p, "NASATE1", "DOCUNO", 2).toString().trimmed(), QStringLiteral("2026122601"));
  EXPECT_DOUBLE_EQ(field(p, "NASATE1", "분자", 2).toDouble(), 0.61);
  // Fcr 24 x 1.1 = 26.4; W/C 0.61 / (26.4 / 32 + 0.28) = 55.2
  EXPECT_EQ(field(p, "NASATEST", "TYPE").toString().trimmed(), QStringLiteral("25-  24-150"));
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "MOSTR").toDouble(), 26.4);
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "GIWC").toDouble(), 55.2);
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "WC1").toDouble(), 50.2);
  EXPECT_EQ(field(p, "NASATEST", "BI3").toString().trimmed(), QStringLiteral("양호"));
  EXPECT_EQ(field(p, "NASATEST", "NUMBER").toDouble(), 2);
  EXPECT_EQ(f->boxText("상한"), QStringLiteral(" 65.2"));
  EXPECT_EQ(p.g.text("PRT501"), QStringLiteral("  10. 시방배합의 결정"));
  EXPECT_TRUE(p.g.text("nn").contains(QStringLiteral(" [aa] = ")));
  EXPECT_EQ(f->formulaOption(), 1);
  // the chart object from the datasheet, with the target's label
  EXPECT_TRUE(f->chartSheet().startsWith("\t50.20\t55.20\t60.20\t 50.0"));
  EXPECT_TRUE(f->chartObject().contains("\"labelSeries\":1"));
  EXPECT_TRUE(f->chartObject().contains("\"xMinor\":1"));
  EXPECT_NE(f->findChild<QWidget*>("Oleboundcontrol1"), nullptr);
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

TEST(Nasatest, UnknownCodeBuildsTheDesignationFromTheFirstMix) {
  BasisPlant p;
  addDocument(p, "2026122601", 77);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  f->화면계산표시();
  EXPECT_EQ(field(p, "NASATEST", "TYPE").toString().trimmed(), QStringLiteral("25-  24-150"));
  EXPECT_EQ(field(p, "NASATEST", "SNO").toDouble(), 77);  // the code is kept
}

TEST(Nasatest, CivilFormulaIsWrittenForTheSeries) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  f->chooseFormula(2);
  auto tew = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("TEWCIP");
  EXPECT_EQ(tew->read(1).values[tew->fieldIndex("TOM")].toDouble(), 1);
  auto dew = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("DEWCIP");
  EXPECT_EQ(dew->read(1).values[dew->fieldIndex("GUN")].toDouble(), 0);
  EXPECT_EQ(f->formulaOption(), 2);
}

TEST(Nasatest, DragMovesTheBatchAndGenerationFillsTheBatches) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  f->화면계산표시();
  const ChartFrame fr = f->chartPoints();
  EXPECT_NEAR(fr.y[2], 494, 1e-9);
  f->pressAt({fr.x[2], fr.y[2]});
  EXPECT_EQ(f->picked(), 3);
  f->releaseAt({fr.x[2], 477});
  p.rt->session().select(1);
  xb::WorkArea& doc = f->table();
  const double mean = (doc.get("S31").toDouble() + doc.get("S32").toDouble() + doc.get("S33").toDouble()) / 3;
  EXPECT_NEAR(mean, 45, 1e-9);
  // a press away from every point changes nothing
  f->pressAt({10, 10});
  f->releaseAt({10, 300});
  EXPECT_EQ(f->picked(), 0);

  // the up arrow of batch 1 lifts its mean by the unit
  f->stepMean(1, 1);
  xb::WorkArea& d1 = f->table();
  EXPECT_NEAR((d1.get("S11").toDouble() + d1.get("S12").toDouble() + d1.get("S13").toDouble()) / 3, 36, 1e-9);
  EXPECT_EQ(d1.get("S11").toDouble(), std::round(d1.get("S11").toDouble()));

  f->generate();
  for (const char* s : {"SL1", "SL2", "SL3"}) EXPECT_EQ(std::fmod(field(p, "NASATEST", s).toDouble(), 5.0), 0) << s;
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "SA3").toDouble(), 45);
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "WA3").toDouble(), 175);
  EXPECT_EQ(field(p, "NASATEST", "BI1").toString().trimmed(), QStringLiteral("불량"));
}

}  // namespace
}  // namespace basis
