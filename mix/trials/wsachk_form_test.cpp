// The production analysis screen over a fresh data folder and the embedded
// shipping database: leaving an input recalculates and stores the rates, a
// strength box commits its mean alone, a stop stores nothing, a row of the
// record list sets the period, and page 2 imports the ticked batches of a
// sampled truck load.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUuid>
#include <map>

#include "frame/buttonbar.h"
#include "frame/test_screen.h"
#include "frame/recordlist.h"
#include "platform/chart/chart.h"
#include "platform/report/frame.h"
#include "platform/vars/vars.h"
#include "shell/printer.h"
#include "mix/trials/wsachk_form.h"
#include "mix/peer_testing.h"
#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace trials {
namespace {

using Values = std::map<QString, QVariant>;
using shell::testing::openShown;

const QDate kDay(2005, 4, 18);

struct Plant : shell::testing::Plant {
  Plant() : side(sql::sqliteSettings("test-side", QDir(data()).filePath("shipping.sqlite3")), QString()) {
    start();
    EXPECT_TRUE(side.open().ok());
    // Series 1, mix 1: G1 1000, S1 800, cement 300, water 170; densities 2.60 / 2.58.
    add(schema::kMixContainer, "MDESIGN",
        {{"MSX", "1"}, {"CODE", 1}, {"G25", 1000}, {"SAND", 800}, {"CEMENT", 300}, {"WATER", 170}, {"WC", 56.7},
         {"SA", 44.0}, {"TYPE", "25-24-150"}});
    add(schema::kMixContainer, "MDATA", {{"MSX", "1"}, {"GBIJU1", 2.60}, {"SBIJU1", 2.58}});
    rt->session().area(50)->refresh();
    rt->session().area(54)->refresh();
  }
  void add(const QString& container, const QString& table, const Values& values) {
    auto t = xb::Container::open(schema::containerPath(data(), container)).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  }
  // A document of the full worked case.
  void document(const QString& docuno, const QDate& day, const Values& more = {}) {
    Values v{{"DOCUNO", docuno}, {"TDATE", day}, {"MSX", "1"}, {"SNO", 1},  {"M3", 2.00},   {"HON", 1},
             {"SU1", 2020},      {"PG1", 1.0},   {"SU5", 1680}, {"PS1", 5.0}, {"G1S1", 2.0}, {"S1G1", 3.0},
             {"SU10", 300}};
    for (const auto& [k, x] : more) v[k] = x;
    add(schema::kTestContainer, "WSACHK", v);
  }
  QVariant stored(const QString& field, int recno = 1) {
    auto t = xb::Container::open(kdbf()).openTable("WSACHK");
    return t->read(recno).values[t->fieldIndex(field)];
  }
  int documents() { return xb::Container::open(kdbf()).openTable("WSACHK")->recordCount(); }
  void specimen(const QString& docuno, const QDate& cdate, const QString& time) {
    side.exec("INSERT INTO 공시체대장 (법인코드, docuno, cdate, hyun, msx, sno, type, cno, time, str281, str282, str283, "
              "cman, rowkey) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {"01", docuno, QDateTime(cdate, QTime(0, 0)), "행복아파트", "1", "1", "25-24-150", "7788", time, 24.0,
               25.0, 0.0, "김채취", QUuid::createUuid().toString(QUuid::WithoutBraces)});
  }
  void batch(const char* table, int plant, const QString& time, double m3, double g1, const QString& type = "25-24-150",
             double sms1 = 4.5) {
    side.exec(QStringLiteral("INSERT INTO %1 (법인코드, date, time, sno, cno, type, msx, m3, g4, g1, s1, c1, w1, ad1, sms1, "
                             "g1s1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(QString::fromLatin1(table)),
              {"01", kDay, time, "1", "7788", type, "1", m3, plant, g1, 800.0, 300.0, 150.0, 2.5, sms1, 1.5});
  }
  sql::Connection side;
};

using frame::testing::label;
using frame::testing::leave;
using frame::testing::type;

std::unique_ptr<WsachkForm> open(Plant& p) {
  auto f = openShown<WsachkForm>(p);
  f->pages()->setCurrentIndex(0);
  QApplication::processEvents();
  return f;
}

TEST(WsachkForm, OpensOnTheLastDocumentOverTheWholePeriodWithoutRecalculating) {
  Plant p;
  p.document("2005041801", QDate(2005, 4, 18));
  p.document("2005042001", QDate(2005, 4, 20));
  auto f = openShown<WsachkForm>(p);
  EXPECT_EQ(f->table().get("docuno").toString().trimmed(), "2005042001");
  EXPECT_EQ(f->dateBox("Text7")->value(), QDate(2005, 4, 18));
  EXPECT_EQ(f->dateBox("Text22")->value(), QDate(2005, 4, 20));
  EXPECT_EQ(label(*f, "실재1"), "");
  EXPECT_EQ(p.stored("use_chk", 2).toInt(), 0);
  EXPECT_EQ(p.rt->g().text("ANA_PAN"), "유의하다");
  EXPECT_EQ(p.rt->g().number("PRT_JONG"), 2);
}

TEST(WsachkForm, LeavingTheVolumeRecalculatesShowsAndStoresTheRates) {
  Plant p;
  p.document("2005041801", kDay, {{"M3", 1.00}});
  auto f = open(p);
  ui::ScriptedAnswers told;  // "2.00" past a one-decimal mask is told, and 2.0 stays
  type(*f, "M3", "2.00");
  EXPECT_EQ(label(*f, "실재1"), "1972");
  EXPECT_EQ(label(*f, "실재5"), "1628");
  EXPECT_EQ(label(*f, "실재10"), "400");
  EXPECT_EQ(label(*f, "오차10"), "-60");
  EXPECT_EQ(label(*f, "실재WC"), "66.7");
  EXPECT_EQ(label(*f, "실재SA"), "45.40");
  // Committed: what another workstation reads.
  EXPECT_DOUBLE_EQ(p.stored("pa1").toDouble(), 1.40);
  EXPECT_DOUBLE_EQ(p.stored("pa5").toDouble(), -1.75);
  EXPECT_DOUBLE_EQ(p.stored("pa10").toDouble(), -17.65);
  EXPECT_DOUBLE_EQ(p.stored("pa2").toDouble(), 0);
  EXPECT_DOUBLE_EQ(p.stored("wc1").toDouble(), 66.7);
  EXPECT_DOUBLE_EQ(p.stored("sa1").toDouble(), 45.4);
  EXPECT_EQ(p.stored("use_chk").toInt(), 1);
  // Nothing specified for G2: its rate box is blank.
  EXPECT_EQ(f->box("차율2")->text(), "");
  EXPECT_NE(f->box("차율1")->text(), "");
  // The period's statistics and print rows follow.
  EXPECT_DOUBLE_EQ(p.rt->g().number("AVR"), 0);
  EXPECT_EQ(p.rt->session().area(7)->count(), 1);

  // S3, the later dilution factors and the panel's moisture recalculate and change nothing.
  for (const auto& [member, text] : {std::pair{"ps3", "5.0"}, std::pair{"g1s3", "4.0"}, std::pair{"혼화제5", "3"},
                                     std::pair{"pyo", "2.5"}})
    type(*f, QString::fromUtf8(member), QString::fromUtf8(text));
  EXPECT_EQ(label(*f, "실재1"), "1972");
  EXPECT_EQ(label(*f, "실재WC"), "66.7");
  EXPECT_DOUBLE_EQ(p.stored("ps3").toDouble(), 5.0);
  EXPECT_DOUBLE_EQ(p.stored("pyo").toDouble(), 2.5);
  // A moisture of 10 or more cannot be typed.
  type(*f, "pg2", "12");
  EXPECT_LT(f->table().get("pg2").toDouble(), 10);
}

// A double click on the chart activates it: the titles edited there stay in
// the stored chart through the next run, which replaces its data only; a
// cancelled edit changes nothing.
TEST(WsachkForm, ADoubleClickOnTheChartEditsItsTitlesWhichTheNextRunKeeps) {
  Plant p;
  p.document("2005041801", kDay);
  auto f = open(p);
  auto storedChart = [&] {
    xb::WorkArea* ch = p.rt->session().area(8);
    ch->goTop();
    const chart::Chart c = chart::Chart::load(ch->get("gen1").toByteArray());
    p.rt->session().select(1);
    return c;
  };
  const chart::Chart before = storedChart();
  auto doubleClickChart = [&](bool accept, const QString& title) {
    QWidget* view = f->findChild<QWidget*>("chartView");
    ASSERT_NE(view, nullptr);
    bool seen = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      QDialog* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      answer.stop();
      ASSERT_EQ(d->objectName(), "chartEdit");
      seen = true;
      auto* t = d->findChild<QLineEdit*>("title");
      t->setText(title);
      d->findChild<QLineEdit*>("yTitle")->setText("28일 강도");
      d->findChild<QPushButton*>(accept ? "ok" : "cancel")->click();
    });
    answer.start();
    auto* area = qobject_cast<QAbstractScrollArea*>(view);
    QTest::mouseDClick(area ? area->viewport() : view, Qt::LeftButton);
    for (int i = 0; i < 200 && !seen; ++i) QTest::qWait(10);
    EXPECT_TRUE(seen);
  };
  doubleClickChart(false, "버림");
  EXPECT_EQ(storedChart().format.title, before.format.title);
  doubleClickChart(true, "기간 강도");
  EXPECT_EQ(storedChart().format.title, "기간 강도");
  EXPECT_EQ(storedChart().format.yTitle, "28일 강도");
  EXPECT_EQ(storedChart().data, before.data);
  type(*f, "M3", "2.00");  // a run: new data, the edited titles stay
  EXPECT_EQ(storedChart().format.title, "기간 강도");
}

TEST(WsachkForm, TheButtonBarMovesWithoutRecalculating) {
  Plant p;
  p.document("2005041801", QDate(2005, 4, 18));
  p.document("2005042001", QDate(2005, 4, 20), {{"SU10", 260}});
  auto f = open(p);
  f->clickPage(0);
  ASSERT_EQ(label(*f, "실재WC"), "60.0");
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("Command1"))->click();
  QApplication::processEvents();
  EXPECT_EQ(f->table().get("docuno").toString().trimmed(), "2005041801");
  EXPECT_EQ(p.rt->g().text("ddocuno").trimmed(), "2005041801");
  // The previous document's results still show; the period and the first document are untouched.
  EXPECT_EQ(label(*f, "실재WC"), "60.0");
  EXPECT_EQ(p.stored("use_chk", 1).toInt(), 0);
  EXPECT_EQ(f->dateBox("Text7")->value(), QDate(2005, 4, 18));
  EXPECT_EQ(f->dateBox("Text22")->value(), QDate(2005, 4, 20));
  EXPECT_EQ(f->pages()->currentIndex(), 2);
}

TEST(WsachkForm, AStopStoresNothingAndStrengthsCommitTheirMeanAlone) {
  Plant p;
  p.document("2005041801", kDay, {{"M3", 0}});
  auto f = open(p);
  {
    ui::ScriptedAnswers answers;
    f->clickPage(0);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, "루베량이 없습니다!");
    EXPECT_TRUE(f->lastStopped());
  }
  EXPECT_EQ(p.stored("use_chk").toInt(), 0);
  {
    ui::ScriptedAnswers answers;
    type(*f, "X1", "30.0");
    EXPECT_TRUE(answers.seen().isEmpty());  // no recalculation, no message
  }
  EXPECT_DOUBLE_EQ(p.stored("xave").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(p.stored("s281").toDouble(), 30.0);
  EXPECT_EQ(p.stored("use_chk").toInt(), 0);
}

TEST(WsachkForm, AMixWithoutCementStopsAndAMissingCodeUsesTheSeriesFirstMix) {
  Plant p;
  p.document("2005041801", kDay, {{"SNO", 99}});
  auto f = open(p);
  ui::ScriptedAnswers answers;
  f->clickPage(0);
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_DOUBLE_EQ(p.stored("wc1").toDouble(), 66.7);
  EXPECT_EQ(p.stored("sno").toInt(), 99);  // the code stays
  f->table().replace("msx", "2");  // a series without rows
  f->화면계산표시();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, "시방배합에 시멘트량이 없습니다!");
}

TEST(WsachkForm, ARowOfTheRecordListSetsThePeriodToItsDate) {
  Plant p;
  p.document("2005041801", QDate(2005, 4, 18), {{"XAVE", 24.0}});
  p.document("2005041802", QDate(2005, 4, 18), {{"XAVE", 30.0}});
  p.document("2005042001", QDate(2005, 4, 20), {{"XAVE", 27.0}});
  auto f = open(p);
  f->pages()->setCurrentIndex(2);
  frame::RecordList* list = f->recordList();
  ASSERT_NE(list, nullptr);
  list->setCurrentIndex(list->model()->index(0, 1));
  QApplication::processEvents();
  EXPECT_EQ(f->dateBox("Text7")->value(), QDate(2005, 4, 18));
  EXPECT_EQ(f->dateBox("Text22")->value(), QDate(2005, 4, 18));
  // The recalculation ran: the period holds the two documents of that day.
  EXPECT_EQ(p.stored("use_chk", 1).toInt(), 1);
  EXPECT_EQ(p.rt->session().area(7)->count(), 2);
  EXPECT_DOUBLE_EQ(p.rt->g().number("AVR"), 27.0);
  EXPECT_EQ(p.stored("use_chk", 3).toInt(), 0);
  // The search field is left as it was.
  EXPECT_EQ(f->box("서류날짜")->text(), "");
}

// The chart's data as the chart table holds it.
QString chartData(Plant& p) {
  xb::WorkArea* ch = p.rt->session().area(8);
  ch->goTop();
  return chart::Chart::load(ch->get("gen1").toByteArray()).data;
}

TEST(WsachkForm, ThePeriodEndRecalculatesTheStartWaitsAndAStopLeavesNoOtherRows) {
  Plant p;
  p.document("2005041801", QDate(2005, 4, 18), {{"XAVE", 24.0}});
  p.document("2005042001", QDate(2005, 4, 20), {{"XAVE", 30.0}});
  p.document("2005042002", QDate(2005, 4, 20), {{"M3", 0}});
  auto f = open(p);
  f->table().go(2);
  f->clickPage(0);
  // The whole period: both documents with a volume are plotted; the third has no W/C.
  EXPECT_EQ(p.rt->session().area(7)->count(), 3);
  EXPECT_EQ(chartData(p), "\t  1.5\r\n\t 30.0\r\n");
  EXPECT_DOUBLE_EQ(p.rt->g().number("AVR"), 18.0);

  // A new start alone changes nothing until the end box is left.
  f->dateBox("Text7")->setValue(QDate(2005, 4, 20));
  f->dateBox("Text7")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  leave(*f);
  EXPECT_EQ(p.rt->g().get("START_DATE").toDate(), QDate(2005, 4, 20));
  EXPECT_EQ(p.rt->session().area(7)->count(), 3);
  f->dateBox("Text22")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  leave(*f);
  EXPECT_EQ(p.rt->session().area(7)->count(), 2);
  EXPECT_DOUBLE_EQ(p.rt->g().number("AVR"), 15.0);

  // The document without volume stops; a print of it finds no rows of another.
  f->table().go(3);
  ui::ScriptedAnswers answers;
  f->화면계산표시();
  EXPECT_TRUE(f->lastStopped());
  // One row, blank but for the document's own number.
  xb::WorkArea& rows = *p.rt->session().area(7);
  ASSERT_EQ(rows.count(), 1);
  rows.goTop();
  EXPECT_EQ(rows.get("docuno").toString().trimmed(), "2005042002");
  EXPECT_FALSE(rows.get("tdate").toDate().isValid());
  EXPECT_DOUBLE_EQ(p.rt->g().number("AVR"), 0);
}

// Each document of the range prints once; one whose recalculation stops says
// so and prints no rows of the document recalculated before it.
TEST(WsachkForm, PrintingAStoppedDocumentCarriesNoOtherRows) {
  Plant p;
  p.document("2005041801", kDay, {{"XAVE", 24.5}});
  p.document("2005041802", kDay, {{"XAVE", 31.5}, {"M3", 0}});
  auto f = open(p);
  report::FrameGeometry geo;
  report::FrameSpec spec{QStringLiteral("분석")};
  spec.detailHeight = 2000;
  report::Layout l = report::documentFrame(spec, &geo);
  l.items << report::fieldItem("IIF(EMPTY(TDATE), \"\", \"강도\" + STR(XAVE, 6, 1))", geo.detailTop + 200, geo.left, 8000,
                               1600);
  QDir().mkpath(p.ws() + "/PRINT");
  l.save(p.ws() + "/PRINT/WSACHK.json");
  vars::Registry& g = p.rt->g();
  g.set(QStringLiteral("인쇄양식"), 1);
  g.set("P_COPY", 1);
  g.set(QStringLiteral("빈양식인쇄매수"), 0);
  g.set("TOP_MARGIN", 0);
  g.set("HOR_MARGIN", 0);
  g.set("SS_DOCU", "2005041801");
  g.set("LL_DOCU", "2005041802");
  ui::ScriptedAnswers answers;
  const QString pdf = p.dir.filePath("out.pdf");
  const shell::PrintOutcome out = shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, pdf);
  EXPECT_EQ(out.documents, 2);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, "루베량이 없습니다!");
  const QStringList pages = shell::testing::pdfText(pdf).remove(' ').split('\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("강도24.5")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("강도31.5"));
  EXPECT_TRUE(pages[1].contains("2005041802")) << pages[1].toStdString();
  EXPECT_FALSE(pages[1].contains("강도")) << pages[1].toStdString();
}

TEST(WsachkForm, ThePanelImportMakesADocumentOfTheTickedBatches) {
  Plant p;
  p.document("2005041801", kDay, {{"HON", 2}, {"PG2", 1.5}});
  p.specimen("2005041810", kDay, "10:00");
  p.specimen("2004041810", QDate(2004, 4, 18), "10:00");  // another year's April
  p.batch("da1000000", 1, "09:55", 2.0, 1000);
  p.batch("da1000000", 1, "1005", 1.5, 700, "25-24-150", 3.0);
  p.batch("da1000000", 1, "10:06", 1.0, 500);
  p.batch("da1000000", 1, "10:01", 1.0, 500, "25-27-150");  // another designation
  p.batch("ds1000000", 2, "10:03", 3.0, 1500);               // plant 2 only in the second source
  auto f = open(p);
  f->dateBox("Text7")->setValue(kDay);
  f->clickPage(1);
  QTableView* reg = f->registerGrid();
  ASSERT_NE(reg->model(), nullptr);
  ASSERT_EQ(reg->model()->rowCount(), 1);
  reg->setCurrentIndex(reg->model()->index(0, 0));
  QApplication::processEvents();
  QAbstractItemModel* b1 = f->batchGrid(1)->model();
  ASSERT_NE(b1, nullptr);
  ASSERT_EQ(b1->rowCount(), 2);
  ASSERT_EQ(f->batchGrid(2)->model()->rowCount(), 1);
  // The first batch is left out.
  EXPECT_TRUE(b1->setData(b1->index(0, 0), 0));
  const int before = p.documents();
  {
    ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::Yes; });
    f->importPlant(1);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, "1호기 생산 데이타를 입력 합니까?");
    EXPECT_EQ(answers.seen()[0].title, "종료 확인");
  }
  ASSERT_EQ(p.documents(), before + 1);
  const int n = p.documents();
  EXPECT_DOUBLE_EQ(p.stored("m3", n).toDouble(), 1.5);
  EXPECT_DOUBLE_EQ(p.stored("su1", n).toDouble(), 700);
  EXPECT_DOUBLE_EQ(p.stored("su5", n).toDouble(), 800);
  EXPECT_DOUBLE_EQ(p.stored("pyo", n).toDouble(), 3.0);
  EXPECT_DOUBLE_EQ(p.stored("xave", n).toDouble(), 16.3);
  EXPECT_EQ(p.stored("nap", n).toString().trimmed(), "행복아파트");
  EXPECT_EQ(p.stored("tdate", n).toDate(), kDay);
  // Copied from the shown document.
  EXPECT_DOUBLE_EQ(p.stored("hon", n).toDouble(), 2);
  EXPECT_DOUBLE_EQ(p.stored("pg2", n).toDouble(), 1.5);

  // Moving to another column of the same row reads the batches again: all ticked.
  reg->setCurrentIndex(reg->model()->index(0, 2));
  QApplication::processEvents();
  b1 = f->batchGrid(1)->model();
  EXPECT_EQ(b1->data(b1->index(0, 0)).toInt(), 1);

  // Nothing ticked: no document, and the user is told.
  for (int r = 0; r < b1->rowCount(); ++r) b1->setData(b1->index(r, 0), 0);
  {
    ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::Yes; });
    f->importPlant(1);
    EXPECT_EQ(answers.seen().size(), 2);
  }
  EXPECT_EQ(p.documents(), before + 1);
}


// ---- another workstation, in its own process ----

MIX_PEER_TURN_TEST

// The other workstation stores 27.0 as the second strength, with its mean.
const bool secondStrength = mix::testing::peerTurn("wsachk-second", [](mix::testing::OtherWorkstation&) {
  const QString share = qEnvironmentVariable("KVQC_MIX_PEER_SHARE");
  auto store = std::shared_ptr<xb::Store>(
      xb::Container::open(schema::containerPath(share, "KVQC_KDBF")).openTable("WSACHK", xb::OpenMode::Shared));
  xb::WorkArea t(store, "WSACHK");
  t.goTop();
  ASSERT_FALSE(t.eof());
  t.replaceFields({{"s282", 27.0}, {"xave", 25.7}});
  ASSERT_TRUE(t.tableUpdate(false).ok);
});

// A strength typed here over a row another workstation changed since: the
// mean is of the strengths as the file holds them after the entry.
TEST(WsachkWorkstations, TheMeanIsOfTheStrengthsTheFileHoldsAfterTheEntry) {
  Plant p;
  p.document("2005041801", kDay, {{"S281", 24.0}, {"S282", 25.0}, {"S283", 26.0}, {"XAVE", 25.0}});
  auto f = open(p);
  mix::testing::otherTakes(p, "wsachk-second");
  ASSERT_DOUBLE_EQ(p.stored("s282").toDouble(), 27.0);
  ui::ScriptedAnswers answers;
  type(*f, "X1", "23.0");
  EXPECT_DOUBLE_EQ(p.stored("s281").toDouble(), 23.0);
  EXPECT_DOUBLE_EQ(p.stored("s282").toDouble(), 27.0);
  EXPECT_DOUBLE_EQ(p.stored("s283").toDouble(), 26.0);
  EXPECT_DOUBLE_EQ(p.stored("xave").toDouble(), 25.3);
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
}

}  // namespace
}  // namespace trials
