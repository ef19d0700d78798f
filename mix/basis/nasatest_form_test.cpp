#include "mix/basis/nasatest_form.h"
#include "mix/basis/basis_fixture.h"
#include "frame/sharedwrite.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <QComboBox>
#include <QDir>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include "frame/mixbrow.h"
#include "platform/num/num.h"

#include "frame/boxes.h"
#include "frame/fits_testing.h"
#include "frame/recordlist.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "shell/tool.h"

#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"

namespace basis {
namespace {

using namespace basis::testing;
using mix::testing::addMixes;

TEST(Nasatest, RecalculationFillsTheDocumentAndItsConstants) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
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

// The document list shows its three columns whole beside its scroll bar:
// none is cut by the list's edge, heading or value.
TEST(Nasatest, TheDocumentListShowsItsColumnsWhole) {
  BasisPlant p;
  for (int n = 1; n <= 40; ++n) addDocument(p, QStringLiteral("20991231%1").arg(n, 2, 10, QLatin1Char('0')), 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  QApplication::processEvents();
  frame::RecordList* list = f->recordList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->model()->columnCount(), 3);
  EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), "규격명");
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  int width = 0;
  for (int c = 0; c < 3; ++c) {
    width += list->columnWidth(c);
    EXPECT_EQ(frame::testing::columnCut(list, c), "") << c;
  }
  EXPECT_LE(width, list->viewport()->width());
}

TEST(Nasatest, UnknownCodeBuildsTheDesignationFromTheFirstMix) {
  BasisPlant p;
  addDocument(p, "2026122601", 77);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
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
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  EXPECT_NEAR(f->mappingFrame().y[2], 494, 1e-9);
  const PlotPoints fr = f->chartPoints();
  f->pressAt({fr.x[2], fr.y[2]});
  EXPECT_EQ(f->picked(), 3);
  // 17 pixels higher on the chart's own strength axis
  const double v = fr.strengthAt(fr.y[2] - 17);
  EXPECT_GT(v, 25);
  f->releaseAt({fr.x[2], fr.y[2] - 17});
  p.rt->session().select(1);
  xb::WorkArea& doc = f->table();
  const double mean = (doc.get("S31").toDouble() + doc.get("S32").toDouble() + doc.get("S33").toDouble()) / 3;
  EXPECT_NEAR(mean, v, 1e-9);
  // the moved point stands where it was released
  EXPECT_NEAR(f->chartPoints().y[2], fr.y[2] - 17, 0.5 * fr.height / (fr.axes.maxY - fr.axes.minY) / 10 + 1e-9);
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

// A click into a mean box selects its value: the mean typed replaces it,
// and leaving the box scatters the batch around it, in the file. Its arrows
// move the mean by the unit.
TEST(Nasatest, AMeanTypedIntoItsBoxScattersTheBatch) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  auto mean = [&](int batch) {
    double sum = 0;
    for (int j = 1; j <= 3; ++j) sum += field(p, "NASATEST", QStringLiteral("S%1%2").arg(batch).arg(j).toUtf8().constData()).toDouble();
    return sum / 3;
  };
  for (int batch : {1, 2}) {
    SCOPED_TRACE(batch);
    auto* box = f->findChild<frame::InputBox*>(QStringLiteral("평균%1").arg(batch));
    ASSERT_NE(box, nullptr);
    // At the left edge, where the cursor would land before the value.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    for (char k : {'2', '4'}) QTest::keyClick(QApplication::focusWidget(), k);
    EXPECT_EQ(box->text().trimmed(), QStringLiteral("24"));
    // Left for the list.
    f->findChild<frame::RecordList*>()->setFocus();
    QApplication::processEvents();
    EXPECT_NEAR(mean(batch), 24, 1e-9);
    EXPECT_EQ(box->number(), 24);
  }
  auto* up = f->findChild<QToolButton*>(QStringLiteral("평균1위"));
  ASSERT_NE(up, nullptr);
  QTest::mouseClick(up, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NEAR(mean(1), 25, 1e-9);
  EXPECT_DOUBLE_EQ(f->findChild<frame::InputBox*>(QStringLiteral("평균1"))->number(), 25);
}

// The formula boxes, as the form's own worked cases: base W/C 50 at the target
// strength 30 (fck 26, s 3.0) with K 32.
TEST(Nasatest, FormulaBoxesReSolveTheOtherConstant) {
  struct Case {
    const char* name;
    bool civil;
    Constant accepted;
    const char* box;
    const char* typed;
    const char* solvedField;
    double solved;
    double giwc;  // the recalculation's W/C of the re-solved formula
  };
  const Case cases[] = {
      {"civil A -20", true, Constant::A, "목표_A", "-20", "토목B", 25.0, 50.0},
      {"civil B 25", true, Constant::B, "목표_B", "25", "토목A", -20.0, 50.0},
      {"building 분자 0.61", false, Constant::Bunja, "분자", "0.61", "분모", 0.28, 50.1},
      {"building 분모 0.28", false, Constant::Bunmo, "분모", "0.28", "분자", 0.61, 50.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BasisPlant p;
    addMixes(p, "1", {{3, "25", 26, 150}});
    addDocument(p, "2026010101", 3, 3.0);
    ui::ScriptedAnswers answers;
    auto f = open(p);
    f->chooseFormula(c.civil ? 2 : 1);
    EXPECT_DOUBLE_EQ(field(p, "NASATEST", "MOSTR").toDouble(), 30.0);
    EXPECT_EQ(f->boxText(QStringLiteral("k강도")).trimmed(), QStringLiteral("32.0"));
    f->table().replace("GIWC", 50);
    f->refreshForm();
    f->box(QString::fromUtf8(c.box))->setText(QString::fromLatin1(c.typed));
    f->acceptConstant(c.accepted);
    EXPECT_NEAR(field(p, "NASATE1", c.solvedField).toDouble(), c.solved, 1e-9);
    EXPECT_DOUBLE_EQ(field(p, "NASATEST", "GIWC").toDouble(), c.giwc);
    EXPECT_EQ(f->box(QStringLiteral("기준wc"))->text().trimmed(), QString::number(c.giwc, 'f', 1));
  }
}

TEST(Nasatest, BaseWcBoxKeepsTheFormulaInForceAndAnEmptyOneTakesTheComputedWc) {
  BasisPlant p;
  addMixes(p, "1", {{3, "25", 26, 150}});
  addDocument(p, "2026010101", 3, 3.0);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  f->chooseFormula(2);
  f->box(QStringLiteral("목표_A"))->setText("-20");
  f->table().replace("GIWC", 50);
  f->acceptBaseWc();  // civil: A kept, B solved
  EXPECT_DOUBLE_EQ(field(p, "NASATE1", "토목A").toDouble(), -20);
  EXPECT_DOUBLE_EQ(field(p, "NASATE1", "토목B").toDouble(), 25);
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "GIWC").toDouble(), 50.0);

  // An emptied base box solves at the W/C just computed and stores it.
  f->table().replace("GIWC", 0);
  f->box(QStringLiteral("목표_A"))->setText("-10");
  f->acceptConstant(Constant::A);
  // 2500 / (30.02 + 20) = 49.98 -> 50.0; B = (30 + 10) / 2 = 20
  EXPECT_DOUBLE_EQ(field(p, "NASATE1", "토목B").toDouble(), 20);

  // Without a K the building pair is stored as typed, nothing solved.
  xb::WorkArea& dew = p.area(mix::bandArea(mix::Band::DEWCIP));
  for (dew.goTop(); !dew.eof(); dew.skip(1)) dew.replace("CC", 0);
  mix::testing::commit(dew);
  f->chooseFormula(1);
  ASSERT_EQ(f->design().kkgd1, 0);
  f->box(QStringLiteral("분자"))->setText("0.7");
  f->acceptConstant(Constant::Bunja);
  EXPECT_DOUBLE_EQ(field(p, "NASATE1", "분자").toDouble(), 0.7);
  EXPECT_DOUBLE_EQ(field(p, "NASATE1", "분모").toDouble(), 0.28);
}

TEST(Nasatest, NewDocumentTakesItsConstantsFromTheOldWorkstationTable) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  addDocument(p, "2026122602", 1);
  // The workstation's table of earlier versions knows the first document only.
  const QString dir = QDir(p.rt->workstationFolder()).filePath("kdbf");
  QDir().mkpath(dir);
  {
    const QList<xb::Field> fields{{"DOCUNO", xb::FieldType::Character, 10},
                                  {QStringLiteral("분자"), xb::FieldType::Numeric, 8, 3},
                                  {QStringLiteral("분모"), xb::FieldType::Numeric, 8, 3},
                                  {QStringLiteral("토목A"), xb::FieldType::Numeric, 8, 3},
                                  {QStringLiteral("토목B"), xb::FieldType::Numeric, 8, 3}};
    const QString path = QDir(dir).filePath("nasate1.dbf");
    xb::DbfTable::create(path, fields);
    auto t = xb::DbfTable::open(path);
    xb::Row row = t->blankRow();
    row.values[0] = QStringLiteral("2026122601");
    row.values[1] = 0.55, row.values[2] = 0.31, row.values[3] = -15, row.values[4] = 22;
    t->append(row);
  }
  ui::ScriptedAnswers answers;
  auto f = open(p);
  for (int rec : {1, 2}) {
    p.rt->session().select(1);
    f->table().go(rec);
    frame::runFormStep(*f, [&] { f->화면계산표시(); });
  }
  auto t = testTable(p, "NASATE1");
  ASSERT_EQ(t->recordCount(), 3);
  auto rowOf = [&](const char* docuno) {
    for (int rec = 1; rec <= t->recordCount(); ++rec) {
      const xb::Row row = t->read(rec);
      if (row.values[t->fieldIndex("DOCUNO")].toString().trimmed() == QLatin1String(docuno)) return row;
    }
    ADD_FAILURE() << docuno;
    return t->blankRow();
  };
  auto value = [&](const xb::Row& row, const char* f) { return row.values[t->fieldIndex(QString::fromUtf8(f))].toDouble(); };
  // the document the old table knows takes its constants there
  const xb::Row known = rowOf("2026122601");
  EXPECT_DOUBLE_EQ(value(known, "분자"), 0.55);
  EXPECT_DOUBLE_EQ(value(known, "분모"), 0.31);
  EXPECT_DOUBLE_EQ(value(known, "토목A"), -15);
  EXPECT_DOUBLE_EQ(value(known, "토목B"), 22);
  // the other one copies the last row of the shared table
  EXPECT_DOUBLE_EQ(value(rowOf("2026122602"), "분자"), 0.61);
}

// The admixture lines follow the doses of the document's mix row: a line for
// every admixture the mix holds, blanks for the others.
TEST(Nasatest, AdmixtureLinesFollowTheMixRowsDoses) {
  struct Case {
    double adm, adm1, adm2;
    const char *apr, *apr1, *apr2;
  };
  const QString b50(50, ' '), b51(51, ' ');
  const Case cases[] = {
      {1.5, 0, 0, "AE 감수제 표준형(시멘트질량 x 0.80 %)", nullptr, nullptr},
      {0, 2, 0.4, nullptr, "고성능 AE 감수제(저발열,시멘트질량 x 0.00 %)", "AE 감수제 지연형(시멘트질량 x 0.00 %)"},
      {0, 0, 0, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    BasisPlant p;
    xb::WorkArea& md = p.area(mix::kMixArea);
    md.goTop();
    md.replace("ADM", c.adm), md.replace("ADM1", c.adm1), md.replace("ADM2", c.adm2);
    mix::testing::commit(md);
    addDocument(p, "2026122601", 1);
    ui::ScriptedAnswers answers;
    auto f = open(p);
    frame::runFormStep(*f, [&] { f->화면계산표시(); });
    EXPECT_EQ(p.g.text("APR"), c.apr ? QString::fromUtf8(c.apr) : b50) << c.adm;
    EXPECT_EQ(p.g.text("APR1"), c.apr1 ? QString::fromUtf8(c.apr1) : b51) << c.adm1;
    EXPECT_EQ(p.g.text("APR2"), c.apr2 ? QString::fromUtf8(c.apr2) : b51) << c.adm2;
    EXPECT_TRUE(p.g.text("PRT109").endsWith(p.g.text("APR")));
  }
}

TEST(Nasatest, RecalculationWritesTheChartRowsThePrintCopyAndTheSeries) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  p.g.set("MMSX", QStringLiteral("2"));
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  // the series box's series, not the document's, is current afterwards
  EXPECT_EQ(p.g.text("msx"), QStringLiteral("2"));

  xb::WorkArea* rows = p.rt->session().area(kChartArea);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->reccount(), 10);
  const double rr[] = {35, 30, 25, 26.4}, wc[] = {50.2, 55.2, 60.2, 50};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(rows->rowAt(i + 1).values[rows->fieldPos("RR") - 1].toDouble(), rr[i], 1e-9) << i;
    EXPECT_NEAR(rows->rowAt(i + 1).values[rows->fieldPos("WC") - 1].toDouble(), wc[i], 1e-9) << i;
  }
  EXPECT_EQ(rows->rowAt(1).values[rows->fieldPos("GEN1") - 1].toString(), f->chartObject());

  xb::WorkArea* copy = p.rt->session().area(kPrintCopyArea);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->reccount(), 1);
  const xb::Row c = copy->rowAt(1);
  auto at = [&](const char* name) { return c.values[copy->fieldPos(QString::fromLatin1(name)) - 1]; };
  EXPECT_EQ(at("DOCUNO").toString().trimmed(), QStringLiteral("2026122601"));
  for (int i = 1; i <= 3; ++i) {
    const QByteArray k = QByteArray::number(i);
    EXPECT_DOUBLE_EQ(at("WC" + k).toDouble(), field(p, "NASATEST", "GUWC" + k).toDouble());
    EXPECT_DOUBLE_EQ(at("WA" + k).toDouble(), field(p, "NASATEST", "GUWA" + k).toDouble());
    EXPECT_DOUBLE_EQ(at("SA" + k).toDouble(), field(p, "NASATEST", "GUSA" + k).toDouble());
    EXPECT_DOUBLE_EQ(at("S1" + k).toDouble(), 35);
  }
  // closing leaves none of the form's own areas behind
  f->reject();
  f.reset();
  for (int a : {kChartArea, kPrintCopyArea, kConstantsArea}) EXPECT_FALSE(p.rt->session().used(a)) << a;
}

TEST(Nasatest, BarListAndDesignDataButtons) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  addDocument(p, "2026122602", 2);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  // first, previous, next, last and save under this form's names
  struct Nav {
    const char* button;
    int recno;
  };
  const Nav moves[] = {{"Command7", 1}, {"Command5", 2}, {"Command6", 1}, {"Command4", 2}};
  for (const Nav& m : moves) {
    auto* b = f->findChild<QPushButton*>(QString::fromLatin1(m.button));
    ASSERT_NE(b, nullptr) << m.button;
    b->click();
    p.rt->session().select(1);
    EXPECT_EQ(f->table().recno(), m.recno) << m.button;
  }
  auto* save = f->findChild<QPushButton*>("Command8");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("저장"));
  p.rt->session().select(1);
  f->table().replace("USE_CHK", 1);
  const double wc1 = f->table().get("WC1").toDouble();
  save->click();
  EXPECT_EQ(field(p, "NASATEST", "USE_CHK", 2).toDouble(), 0);
  EXPECT_EQ(field(p, "NASATEST", "WC1", 2).toDouble(), wc1);
  EXPECT_EQ(f->findChild<QPushButton*>("Command3"), nullptr);
  auto* reference = f->findChild<QPushButton*>("Command9");
  ASSERT_NE(reference, nullptr);
  EXPECT_TRUE(reference->isHidden());

  const frame::RecordList* list = f->findChild<frame::RecordList*>();
  ASSERT_NE(list, nullptr);
  QStringList headings;
  for (const frame::ListColumn& c : list->columns()) headings << c.heading;
  EXPECT_EQ(headings, (QStringList{"서류번호", "시험일자", "규격명"}));

  QStringList opened;
  for (const char* name : {"mda", "pmda", "new_pmda"}) {
    const QString screen = QString::fromLatin1(name);
    shell::registerScreen({QStringLiteral("배합설계"), screen, screen, [&opened, screen](QMainWindow*) { opened << screen; }});
  }
  for (int i = 1; i <= 3; ++i) f->findChild<QRadioButton*>(QStringLiteral("Optiongroup1_%1").arg(i))->click();
  f->findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(opened, (QStringList{"mda", "pmda", "new_pmda", "mda"}));
}

TEST(Nasatest, ReferenceBatchAndToleranceChangeNoComputedValue) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  auto* combo = f->findChild<QComboBox*>("Combo1");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentIndex(), 0);  // te1 0 shows the first batch
  const char* computed[] = {"GIWC", "WC1", "SA2", "WA3", "SCE1", "BWA2", "MOCE", "GUWC1", "GUCE3", "MOSTR"};
  auto snapshot = [&] {
    QList<double> v;
    for (const char* c : computed) v << field(p, "NASATEST", c).toDouble();
    return v;
  };
  const QList<double> before = snapshot();
  combo->setCurrentIndex(2);
  emit combo->activated(2);
  EXPECT_EQ(field(p, "NASATEST", "TE1").toDouble(), 3);
  {
    xb::EntryWrites typed;  // what the person typed
    f->box(QStringLiteral("Text33"))->setValue("2.5");
  }
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  EXPECT_EQ(field(p, "NASATEST", "GV").toDouble(), 2.5);
  EXPECT_EQ(snapshot(), before);
  f->refreshForm();
  EXPECT_EQ(combo->currentIndex(), 2);
}

// Another workstation sets the reference batch after the screen showed the
// document: a pick of another batch asks once, and the answer tells whose
// batch the file keeps. Then the other changes only the mix number: a pick
// is stored with no question, the other's number kept.
TEST(Nasatest, ReferenceBatchPickMeetsAnotherWorkstationsWrites) {
  const struct {
    bool yes;
    double kept;
  } cases[] = {{true, 2}, {false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yes ? "예" : "아니오");
    BasisPlant p;
    addDocument(p, "2026122601", 1);
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.title != QStringLiteral("저장 확인")) return m.defaultAnswer;
      ++asked;
      return c.yes ? ui::Answer::Yes : ui::Answer::No;
    });
    auto f = open(p);
    frame::runFormStep(*f, [&] { f->화면계산표시(); });
    f->refreshForm();
    auto* combo = f->findChild<QComboBox*>("Combo1");
    ASSERT_NE(combo, nullptr);
    auto otherSets = [&](const char* name, double v) {
      auto other = xb::DbfTable::open(xb::Container::open(p.kdbf()).tablePath(QStringLiteral("NASATEST")), xb::OpenMode::Shared);
      ASSERT_TRUE(other->lockRecord(1, 20));
      xb::Row row = other->read(1);
      row.values[other->fieldIndex(QString::fromLatin1(name))] = v;
      other->write(1, row);
      other->unlockRecord(1);
    };
    auto pick = [&](int i) {
      combo->setCurrentIndex(i);
      emit combo->activated(i);
      QApplication::processEvents();
    };
    otherSets("TE1", 3);
    pick(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(field(p, "NASATEST", "TE1").toDouble(), c.kept);
    EXPECT_EQ(combo->currentIndex(), int(c.kept) - 1);

    otherSets("SNO", 2);
    pick(c.yes ? 0 : 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(field(p, "NASATEST", "TE1").toDouble(), c.yes ? 1 : 2);
    EXPECT_EQ(field(p, "NASATEST", "SNO").toDouble(), 2);
    EXPECT_EQ(combo->currentIndex(), c.yes ? 0 : 1);
  }
}

TEST(Nasatest, AdjustedWcRedoesTheRegressionTextOnly) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  int draws = 0;
  f->setUniform([&draws] {
    ++draws;
    return 0.5;
  });
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  ASSERT_GT(draws, 0);  // the printed air contents are drawn at every recalculation
  const QString before = p.g.text("nn");
  const QString line = p.g.text("PRT501");
  draws = 0;
  {
    xb::EntryWrites typed;  // what the person typed
    f->box(QStringLiteral("Text32"))->setValue("48.5");
  }
  f->wcCalc();
  EXPECT_EQ(draws, 0);
  EXPECT_NE(p.g.text("nn"), before);
  EXPECT_TRUE(p.g.text("nn").contains("48.5"));
  EXPECT_EQ(p.g.text("PRT501"), line);
  EXPECT_EQ(p.g.number(QStringLiteral("인쇄양식")), 1);
}

TEST(Nasatest, MixPickOfAKnownAndAnUnknownCode) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  frame::MixPicker* mix = f->picker();
  int browses = 0;
  QStringList titles;
  auto closeBrowse = [&] {
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w && w != f.get()) {
        ++browses;
        titles << w->windowTitle();
        w->close();
      }
    });
  };
  closeBrowse();
  {
    xb::EntryWrites typed;  // what the person typed
    mix->code()->setValue("2");
  }
  mix->codeAccepted();
  QApplication::processEvents();
  EXPECT_EQ(browses, 0);
  EXPECT_EQ(field(p, "NASATEST", "SNO").toDouble(), 2);
  EXPECT_EQ(field(p, "NASATEST", "TYPE").toString().trimmed(), QStringLiteral("25-  27-150"));
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "MOSTR").toDouble(), 29.7);  // recalculated: 27 x 1.1

  // A code the series lacks opens the series' browse; the mix it is left on is taken.
  closeBrowse();
  {
    xb::EntryWrites typed;  // what the person typed
    mix->code()->setValue("9");
  }
  mix->codeAccepted();
  ASSERT_EQ(browses, 1);
  EXPECT_TRUE(titles[0].contains(QStringLiteral("1 번 배합재료량 조회")));
  for (const auto& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  // the browse's row, not the typed code, and the document recalculated for it
  EXPECT_NE(field(p, "NASATEST", "SNO").toDouble(), 9);
  const Designation d = parseDesignation(field(p, "NASATEST", "TYPE").toString());
  EXPECT_DOUBLE_EQ(field(p, "NASATEST", "MOSTR").toDouble(), num::round(d.fck * 1.1, 1));
  EXPECT_EQ(field(p, "NASATEST", "MSX").toString().trimmed(), QStringLiteral("1"));
}

// The user presses the point drawn over the chart, and the chart leaves the
// document list free.
TEST(Nasatest, AChartPointIsPressedWhereItIsDrawn) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  f->resize(1065, 800);
  f->show();
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  auto* chart = f->findChild<QWidget*>("Oleboundcontrol1");
  auto* layer = f->findChild<QWidget*>("chartPoints");
  auto* list = f->findChild<frame::RecordList*>();
  ASSERT_TRUE(chart && layer && list);
  EXPECT_FALSE(chart->geometry().intersects(list->geometry()));
  EXPECT_EQ(layer->geometry(), chart->geometry());
  const PlotPoints fr = f->chartPoints();
  // where the layer draws batch 3, in the form's coordinates
  const QPointF drawn(fr.x[2], fr.y[2]);
  EXPECT_TRUE(chart->geometry().contains(drawn.toPoint()));
  auto mouse = [&](QEvent::Type t, QPointF at) {
    QMouseEvent e(t, at, f->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.get(), &e);
  };
  mouse(QEvent::MouseButtonPress, drawn);
  EXPECT_EQ(f->picked(), 3);
  mouse(QEvent::MouseButtonRelease, drawn - QPointF(0, 17));
  xb::WorkArea& doc = f->table();
  EXPECT_NEAR((doc.get("S31").toDouble() + doc.get("S32").toDouble() + doc.get("S33").toDouble()) / 3,
              fr.strengthAt(drawn.y() - 17), 1e-9);
  // the spot of the C/W mapping frame, mirrored on a W/C axis, picks nothing
  const ChartFrame& cw = f->mappingFrame();
  mouse(QEvent::MouseButtonPress, QPointF(cw.x[0], cw.y[0]) + (chart->geometry().topLeft() - QPointF(ChartFrame::P1_X, ChartFrame::P1_Y)));
  EXPECT_EQ(f->picked(), 0);
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

}  // namespace
}  // namespace basis

namespace basis {
namespace {

using namespace basis::testing;

// The chart's markers and the points a press picks are one: each point lies
// on the chart's own W/C and strength axes (batch 1, the lowest W/C, on the
// left), a marker is drawn within 3 px of it, and a real press there picks
// that batch and no other; a release moves the batch to the strength under
// the pointer.
TEST(NasatestChart, PointsArePickedWhereTheChartDrawsThem) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  QApplication::processEvents();
  auto* view = f->findChild<QChartView*>(QStringLiteral("Oleboundcontrol1"));
  ASSERT_NE(view, nullptr);
  QChart* chart = view->chart();
  ASSERT_FALSE(chart->series().isEmpty());
  QAbstractSeries* batches = chart->series().at(1);  // the points of series 1 (after their joining line)
  const PlotPoints pts = f->chartPoints();
  xb::WorkArea& doc = f->table();
  const double w[] = {doc.get("WC1").toDouble(), doc.get("WC2").toDouble(), doc.get("WC3").toDouble()};
  const double F[] = {35, 30, 25};
  EXPECT_LT(pts.x[0], pts.x[1]);
  EXPECT_LT(pts.x[1], pts.x[2]);
  EXPECT_LT(pts.y[0], pts.y[2]) << "the strongest batch highest";
  const QImage img = view->grab().toImage();
  const QPoint origin = view->geometry().topLeft();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    // Where the chart itself puts the value.
    const QPointF drawn = chart->mapToPosition(QPointF(w[i], F[i]), batches) + origin;
    EXPECT_NEAR(drawn.x(), pts.x[i], 3);
    EXPECT_NEAR(drawn.y(), pts.y[i], 3);
    // A dark marker pixel within 3 px of the point.
    bool marked = false;
    for (int dx = -3; dx <= 3 && !marked; ++dx)
      for (int dy = -3; dy <= 3 && !marked; ++dy) {
        const QPoint at = QPoint(int(std::lround(pts.x[i])) + dx, int(std::lround(pts.y[i])) + dy) - origin;
        marked = img.rect().contains(at) && qGray(img.pixel(at)) < 80;
      }
    EXPECT_TRUE(marked);
    // A real press on the point picks its batch.
    const QPoint at(int(std::lround(pts.x[i])), int(std::lround(pts.y[i])));
    QWidget* under = f->childAt(at);
    QWidget* target = under ? under : f.get();
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(f.get(), at));
    EXPECT_EQ(f->picked(), i + 1);
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(f.get(), at));
  }
  // 4 px beside batch 2 picks nothing.
  f->pressAt({pts.x[1] + 4, pts.y[1]});
  EXPECT_EQ(f->picked(), 0);

  // Dragging batch 1 up by 20 px: its mean is the strength at the release on
  // the chart's axis, and the next recalculation draws its marker there.
  const PlotPoints before = f->chartPoints();
  const QPoint from(int(std::lround(before.x[0])), int(std::lround(before.y[0])));
  const QPoint to = from - QPoint(0, 20);
  QTest::mousePress(f.get(), Qt::LeftButton, {}, from);
  QTest::mouseRelease(f.get(), Qt::LeftButton, {}, to);
  xb::WorkArea& d = f->table();
  const double mean = (d.get("S11").toDouble() + d.get("S12").toDouble() + d.get("S13").toDouble()) / 3;
  EXPECT_NEAR(mean, before.strengthAt(to.y()), 1e-9);
  EXPECT_GT(mean, 35);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  QApplication::processEvents();
  auto* redrawn = f->findChild<QChartView*>(QStringLiteral("Oleboundcontrol1"));
  ASSERT_NE(redrawn, nullptr);
  const PlotPoints after = f->chartPoints();
  const QPointF drawn = redrawn->chart()->mapToPosition(QPointF(d.get("WC1").toDouble(), batchMean(d.get("S11").toDouble(), d.get("S12").toDouble(), d.get("S13").toDouble())),
                                                        redrawn->chart()->series().at(1)) +
                        redrawn->geometry().topLeft();
  EXPECT_NEAR(drawn.x(), after.x[0], 3);
  EXPECT_NEAR(drawn.y(), after.y[0], 3);
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

// The fitted line's constants show whole, however wide: A -187.1667 and
// B 114.7500 for batches of 65.3, 42.3 and 19.4 at C/W 2.2, 2.0 and 1.8.
TEST(NasatestChart, FittedConstantsShowTheirWholeValue) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  {
    auto t = testTable(p, "NASATEST");
    xb::Row r = t->read(1);
    const double means[] = {65.3, 42.3, 19.4};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.values[t->fieldIndex(QStringLiteral("S%1%2").arg(i + 1).arg(j + 1))] = means[i];
    t->write(1, r);
  }
  ui::ScriptedAnswers answers;
  auto f = open(p);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  const Fit fit = fitStrengthLine({45, 50, 55}, {65.3, 42.3, 19.4}, 30, 0);
  EXPECT_EQ(fit.A.trimmed(), QStringLiteral("-187.1667"));
  EXPECT_EQ(fit.B.trimmed(), QStringLiteral("114.7500"));
  for (const char* name : {"Text28", "Text29"}) {
    SCOPED_TRACE(name);
    auto* l = f->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(l, nullptr);
    const QString shown = l->text().trimmed();
    EXPECT_EQ(shown, QString::fromLatin1(name) == QLatin1String("Text28") ? f->fit().A.trimmed() : f->fit().B.trimmed());
    EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(QStringLiteral("-9999.9999")))
        << "room for any constant of ten characters";
  }
}

// The generation box is a button in effect: a click generates and leaves it
// clear for the next one.
TEST(NasatestChart, GenerationBoxIsClearedAfterItGenerates) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  auto* box = f->findChild<QCheckBox*>(QStringLiteral("Check2"));
  ASSERT_NE(box, nullptr);
  for (int k = 0; k < 2; ++k) {
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center() - QPoint(box->width() / 2 - 8, 0));
    EXPECT_FALSE(box->isChecked());
    for (const char* s : {"SL1", "SL2", "SL3"}) EXPECT_EQ(std::fmod(field(p, "NASATEST", s).toDouble(), 5.0), 0) << s;
  }
}

}  // namespace
}  // namespace basis

#include "mix/basis/design_db.h"

namespace basis {
namespace {

// Beside the design document, which holds the chart rows' file, the form
// that needs that file alone does not open: it says so once, in the
// system's words and without a path; alone, it opens.
TEST(Nasatest, DoesNotOpenWhileTheDesignDocumentHoldsItsChartRows) {
  BasisPlant p;
  addDocument(p, "2026122601", 1);
  {
    DesignDb design(*p.rt);
    ui::ScriptedAnswers answers;
    NasatestForm f(*p.rt);
    EXPECT_FALSE(f.openForm());
    ASSERT_EQ(answers.seen().size(), 1);
    const QString told = answers.seen().front().text;
    EXPECT_EQ(told, QStringLiteral("파일이 사용 중입니다"));
    EXPECT_FALSE(told.contains(u'/')) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("graphwc"), Qt::CaseInsensitive)) << told.toStdString();
  }
  ui::ScriptedAnswers answers;
  auto f = open(p);
  EXPECT_TRUE(f->workTablesHeld());
}

}  // namespace
}  // namespace basis
