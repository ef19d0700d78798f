#include "plant/production/gongjung_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "frame/boxes.h"
#include "plant/production/gongjung_print.h"
#include "plant/production/overlap_boxes.h"
#include "plant/weighing/test_fixture.h"
#include "plant/workstation_testing.h"
#include "frame/recordlist.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/invoice.h"

namespace production {
namespace {

using weighing::testing::Values;
using weighing::testing::WeighingPlant;

// Mix 7 (G1 500, G2 400, S1 800, C1 300, W1 170, AD1 3) for 2 m3.
Values batch(const char* docuno, Values more = {}) {
  Values v{{"DOCUNO", docuno}, {"TDATE", QDate(2026, 3, 2)}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0},
           {"HON", 1.0},       {"BP", 1.0},                  {"HMULT", 1.0}, {"NAP", "한라건설"}};
  for (auto& [k, x] : more) v[k] = x;
  return v;
}

TEST(GongjungScreen, SetValuesAndVerdictsByTheToleranceBoxes) {
  WeighingPlant p;
  p.addRow("GONGJUNG", batch("2026030201", {{"SIR1", "  1021"}, {"SIR5", "  1570"}}));
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  xb::WorkArea& wa = f->table();
  EXPECT_EQ(wa.get("sil1").toString(), "  1000");
  EXPECT_EQ(wa.get("sil5").toString(), "  1600");
  EXPECT_EQ(wa.get("sil13").toString(), "  6.00");
  // The workstation's tolerance row starts at zero: 2 % fails.
  EXPECT_EQ(wa.get("oc1").toString(), "   2");
  EXPECT_EQ(wa.get("pa1").toString().trimmed(), QStringLiteral("불량"));
  // Typed tolerances are stored in dong1 and judge at the next recalculation.
  frame::InputBox* upper1 = f->box(QString::fromLatin1(toleranceBoxes()[1].upper));
  frame::InputBox* lower5 = f->box(QString::fromLatin1(toleranceBoxes()[5].lower));
  ASSERT_NE(upper1, nullptr);
  ASSERT_NE(lower5, nullptr);
  upper1->setValue("2");
  lower5->setValue("2");
  EXPECT_DOUBLE_EQ(p.rt->session().area(8)->get("ar1").toDouble(), 2);
  EXPECT_EQ(f->table().get("pa1").toString().trimmed(), QStringLiteral("불량"));  // not yet
  f->화면계산표시();
  EXPECT_EQ(f->table().get("pa1").toString().trimmed(), QStringLiteral("양호"));
  EXPECT_EQ(f->table().get("oc5").toString(), "  -2");  // -1.9 % judged by the lower one
  EXPECT_EQ(f->table().get("pa5").toString().trimmed(), QStringLiteral("양호"));
  EXPECT_DOUBLE_EQ(f->table().get("gi5").toDouble(), 2);
  EXPECT_EQ(f->table().get("ad_chk1").toString().trimmed(), "1");
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// The report's copies of the site and the designation are the
// recalculation's: neither their boxes nor the list's column take typing,
// so nothing typed there is undone without a word.
TEST(GongjungScreen, TheReportCopiesTakeNoTyping) {
  WeighingPlant p;
  p.addRow("GONGJUNG", batch("2026030201", {}));
  auto f = shell::testing::openShown<GongjungForm>(p);
  for (const char* name : {"Text21", "Text23", "Text63", "Text67"}) {
    frame::InputBox* b = f->box(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_TRUE(b->isReadOnly()) << name;
  }
  frame::RecordList* list = f->recordList();
  ASSERT_NE(list, nullptr);
  const QAbstractItemModel* m = list->model();
  ASSERT_GT(m->rowCount(), 0);
  bool seen = false;
  for (int c = 0; c < m->columnCount(); ++c) {
    if (m->headerData(c, Qt::Horizontal).toString().simplified() != QStringLiteral("납 품 처")) continue;
    seen = true;
    EXPECT_FALSE(m->flags(m->index(0, c)) & Qt::ItemIsEditable);
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(f->table().get("nap1").toString().trimmed(), QStringLiteral("한라건설"));
}

TEST(GongjungScreen, TakeOverFromTheIntermediateCheckAndTheWeighingRecord) {
  WeighingPlant p;
  p.addRow("GONGJUNG", batch("2026030201"));
  p.addRow("CUNIT", {{"DOCUNO", "2026030201"}, {"CNO", "1234"}, {"SL", "7.5"}, {"AIR", 4.5}, {"AVE", 0.02},
                     {"ON", 21.0}});
  for (double g1 : {987.6, 1001.0})
    p.addRow("WCON", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"G1", g1}, {"AD", 3.456},
                      {"PS1", 2.5}, {"G1S1", 3.0}, {"S1G1", 4.0}, {"AJ", 1.0}, {"TYPE", "25-24-150"}});
  p.addRow("WCON", {{"DOCUNO", "2026030299"}, {"G1", 1.0}});
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  int windows = 0, listed = 0;
  f->pick = [&](xb::WorkArea& area, const QString&, const QStringList&) {
    ++windows;
    listed = int(area.visibleRecnos().size());
    area.goTop();  // the first of the number
    return true;
  };
  f->data_load();
  EXPECT_EQ(windows, 1);  // the intermediate check of the number without a window
  EXPECT_EQ(listed, 2);   // the weighing window lists the number's two rows
  xb::WorkArea& wa = f->table();
  EXPECT_EQ(wa.get("car1").toString().trimmed(), "1234");
  EXPECT_DOUBLE_EQ(wa.get("sl").toDouble(), 7.5);
  EXPECT_EQ(wa.get("sir1").toString(), "   988");
  EXPECT_EQ(wa.get("sir13").toString(), "  3.46");
  EXPECT_EQ(wa.get("ch1").toString(), " 2.5");
  EXPECT_DOUBLE_EQ(wa.get("ad").toDouble(), 1);  // the batch's switch
  EXPECT_DOUBLE_EQ(wa.get("bp").toDouble(), 1);  // the plant stays
  EXPECT_DOUBLE_EQ(wa.get("g1s1").toDouble(), 3);  // like-named
  // A window closed on no row takes nothing.
  f->table().replace("sir1", "");
  f->pick = [](xb::WorkArea&, const QString&, const QStringList&) { return false; };
  p.g.set("ddocuno", "2026030277");
  f->data_load();
  EXPECT_EQ(f->table().get("sir1").toString().trimmed(), "");
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(GongjungScreen, CrossedBoxesSwitchesAndAMixWithoutGravel) {
  WeighingPlant p;
  p.addMix("1", 9, {{"G19", 900.0}, {"SAND", 800.0}, {"CEMENT", 300.0}, {"WATER", 170.0}});
  p.addRow("GONGJUNG", batch("2026030201", {{"AD", 1.0}, {"BP", 0.0}}));
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  for (const PanelBox& b : overlapPanelBoxes()) {
    frame::InputBox* x = f->box(b.member);
    ASSERT_NE(x, nullptr) << b.member.toStdString();
    EXPECT_EQ(x->binding().field.toUpper(), b.field) << b.member.toStdString();
  }
  EXPECT_EQ(f->box("s1g1")->binding().field, "g1s1");
  EXPECT_EQ(f->box("G1S1")->binding().field, "s1g1");
  auto* grading = qobject_cast<QComboBox*>(f->member("Combo3"));
  auto* plant = qobject_cast<QComboBox*>(f->member("Combo4"));
  EXPECT_EQ(grading->currentIndex(), 1);  // the document's switch
  EXPECT_EQ(plant->currentIndex(), 1);    // bp 0 shows 2호기
  f->chooseGrading(0);
  EXPECT_DOUBLE_EQ(f->table().get("ad").toDouble(), 0);
  // A mix of G3 only is checked too.
  f->table().replace("sno", 9);
  f->화면계산표시();
  EXPECT_EQ(f->table().get("sil3").toString(), "  1800");
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// The day's log in force at ti1 reaches every crossed box, whatever the case
// of its name, and the document still prints: the lookup takes area 20 for
// the log, the print takes its right-hand rows back there.
TEST(GongjungScreen, MoistureLookupFillsTheCrossedBoxesAndThePrintLeavesTheLog) {
  WeighingPlant p;
  p.addRow("GONGJUNG", batch("2026030201", {{"TI1", "10:30"}}));
  p.addRow("PYO1", {{"DOCUNO", "2026030201"}, {"TIME1", "08:00"}, {"P1", 4.0}, {"JTIME1", "08:00"}, {"JP1", 3.0},
                    {"JTIME5", "08:00"}, {"JP5", 2.0}, {"JTIME9", "08:00"}, {"JP9", 1.5}});
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  p.g.set("ddocuno", "2026030201");
  qobject_cast<QCheckBox*>(f->member("Check2"))->click();
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_DOUBLE_EQ(f->table().get("ps1").toDouble(), 4.0);
  EXPECT_DOUBLE_EQ(f->table().get("g1s3").toDouble(), 0) << "no S3 in the mix";
  EXPECT_EQ(f->box("S3G1")->text().trimmed(), "0.0");
  EXPECT_EQ(f->box("s1g1")->text().trimmed(), "3.0");
  EXPECT_EQ(f->box("G1S1")->text().trimmed(), "2.0");
  p.g.set("SS_DOCU", "2026030201");
  p.g.set("LL_DOCU", "2026030201");
  p.g.set("인쇄양식", 1);
  EXPECT_EQ(prt_gong(*p.rt, shell::PrintTarget::Pdf, p.dir.filePath("one.pdf")).pages, 1);
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
  auto log = xb::Container::open(p.kdbf()).openTable("PYO1");
  ASSERT_EQ(log->recordCount(), 1);
  EXPECT_DOUBLE_EQ(log->read(1).values[log->fieldIndex("P1")].toDouble(), 4.0);
}

// The batching views' tables of the embedded shipping database, written as
// the shipping office would.
struct BatchingPlant : WeighingPlant {
  BatchingPlant() : side(sql::sqliteSettings("batching-side", QDir(data()).filePath("shipping.sqlite3")), QString()) {
    EXPECT_TRUE(side.open().ok());
  }
  ~BatchingPlant() { shell::setBatchPicker(nullptr); }
  void batch(const char* table, const char* corporation, const QDate& day, const char* time, double g1, double ad1) {
    side.exec(QStringLiteral("INSERT INTO %1 (법인코드, date, time, sno, cno, m3, g1, s1, c1, w1, ad1) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(QString::fromLatin1(table)),
              {corporation, day, time, "7", "1234", 2.0, g1, 1570.4, 600.0, 340.0, ad1});
  }
  sql::Connection side;
};

TEST(GongjungScreen, BatchEntryTakesTheDocumentPlantsBatchOfItsDay) {
  BatchingPlant p;
  const QDate day(2026, 3, 2);
  p.batch("da1000000", "01", day, "10:20:00", 1021.4, 2.354);
  p.batch("da1000000", "01", day, "09:10:00", 990.0, 6.0);
  p.batch("da1000000", "01", day.addDays(1), "09:00:00", 1.0, 1.0);  // another day
  p.batch("da1000000", "02", day, "09:00:00", 2.0, 2.0);             // another corporation
  p.batch("da2000000", "01", day, "09:30:00", 3.0, 3.0);             // the other plant
  p.addRow("GONGJUNG", batch("2026030201", {{"BP", 0.0}, {"SIR7", "   999"}}));
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  auto* plant = qobject_cast<QComboBox*>(f->member("Combo4"));
  ASSERT_EQ(plant->currentIndex(), 1);  // a plant never set shows 2호기
  QStringList listed;
  shell::setBatchPicker([&](xb::WorkArea& b) {
    for (b.goTop(); !b.eof(); b.skip(1)) listed << b.get("time").toString().trimmed();
    b.goTop();
    b.skip(1);  // the 10:20 batch
  });
  f->chooseImport(1);
  EXPECT_EQ(listed, QStringList({"09:10:00", "10:20:00"}));  // plant 1's of the day, in time order
  EXPECT_DOUBLE_EQ(p.stored("GONGJUNG", "BP").toDouble(), 1);
  EXPECT_EQ(plant->currentIndex(), 0);
  const QString file = schema::ensureWorkstationTable(p.rt->workstationFolder(), "GUBUN2");
  {
    auto t = xb::DbfTable::open(file);
    ASSERT_EQ(t->recordCount(), 1);
    EXPECT_GE(t->fieldIndex("SAHO"), 0);
    EXPECT_DOUBLE_EQ(t->read(1).values[t->fieldIndex("G1")].toDouble(), 1021.4);
  }
  // The take-over's formats, committed; a material the batch lacks weighed nothing.
  const struct {
    const char* field;
    const char* text;
  } cases[] = {{"SIR1", "  1021"}, {"SIR5", "  1570"}, {"SIR8", "   600"}, {"SIR11", "   340"},
               {"SIR13", "  2.35"}, {"SIR7", "     0"}, {"SIR14", "  0.00"}, {"SIR22", "  0.00"}};
  for (const auto& c : cases) EXPECT_EQ(p.text("GONGJUNG", c.field), c.text) << c.field;
  EXPECT_TRUE(quiet.seen().isEmpty());

  // Closed on no batch: the file is left empty and nothing is entered.
  p.area(1).replace("bp", 2);
  shell::setBatchPicker([&](xb::WorkArea& b) {
    listed.clear();
    for (b.goTop(); !b.eof(); b.skip(1)) listed << b.get("time").toString().trimmed();
  });
  f->chooseImport(1);
  EXPECT_EQ(listed, QStringList({"09:30:00"}));  // the document's plant 2
  EXPECT_EQ(xb::DbfTable::open(file)->recordCount(), 0);
  EXPECT_EQ(p.text("GONGJUNG", "SIR1"), "  1021");
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// "동하중 입력" on a document that shows no plant stores plant 1 as the
// person's entry: another workstation's plant is asked about once and the
// batches listed are those of the plant the file holds after the answer;
// another's change of another field is kept without a word. On a document
// that shows a plant nothing is entered, and the other's plant is listed.
TEST(GongjungScreen, TheBatchEntrysPlantIsOneEntryOverWhatTheFormShowed) {
  const struct {
    const char* what;
    const char* field;
    QVariant theirs;
    ui::Answer answer;
    int questions;
    double bp;
    const char* listed;
    double shown = 0;  // the plant the document showed
  } cases[] = {
      {"their plant, 예", "BP", 2.0, ui::Answer::Yes, 1, 1, "09:10:00"},
      {"their plant, 아니오", "BP", 2.0, ui::Answer::No, 1, 2, "09:30:00"},
      {"their site", "NAP", QStringLiteral("대림건설"), ui::Answer::Yes, 0, 1, "09:10:00"},
      // A document that shows a plant: nothing is entered, and the batches
      // are those of the other's plant the file holds.
      {"their plant over one shown", "BP", 2.0, ui::Answer::Yes, 0, 2, "09:30:00", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BatchingPlant p;
    const QDate day(2026, 3, 2);
    p.batch("da1000000", "01", day, "09:10:00", 990.0, 6.0);
    p.batch("da2000000", "01", day, "09:30:00", 3.0, 3.0);
    p.addRow("GONGJUNG", batch("2026030201", {{"BP", c.shown}}));
    auto f = shell::testing::openShown<GongjungForm>(p);
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons == ui::Buttons::YesNo) seen << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : m.defaultAnswer;
    });
    QStringList listed;
    shell::setBatchPicker([&](xb::WorkArea& b) {
      for (b.goTop(); !b.eof(); b.skip(1)) listed << b.get("time").toString().trimmed();
      b.goTop();
    });
    const QString file = f->table().store().name();
    const int recno = f->table().recno();
    plant::testing::otherWrites(file, recno, {{c.field, c.theirs}});
    f->chooseImport(1);
    ASSERT_EQ(seen.size(), c.questions);
    if (c.questions) {
      EXPECT_TRUE(seen[0].text.contains(QStringLiteral("'호기'"))) << seen[0].text.toStdString();
    }
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "bp").toDouble(), c.bp);
    EXPECT_EQ(listed, QStringList({QString::fromLatin1(c.listed)}));
    if (QByteArray(c.field) == "NAP") {
      EXPECT_EQ(plant::testing::onFile(file, recno, "nap").toString().trimmed(), c.theirs.toString());
    }
    auto* plant = qobject_cast<QComboBox*>(f->member("Combo4"));
    EXPECT_EQ(plant->currentIndex(), int(c.bp) - 1);
  }
}

}  // namespace
}  // namespace production

namespace production {
namespace {

TEST(GongjungPrint, ARangeWithoutDocumentsIsToldAndPrintsNothing) {
  WeighingPlant p;
  p.addRow("GONGJUNG", batch("2026030201"));
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers answers;
  p.g.set("SS_DOCU", "2026040101");
  p.g.set("LL_DOCU", "2026040199");
  p.g.set("인쇄양식", 1);
  const shell::PrintOutcome out = prt_gong(*p.rt, shell::PrintTarget::Pdf, p.dir.filePath("none.pdf"));
  EXPECT_EQ(out.pages, 0);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen().first().text.contains(QStringLiteral("인쇄할 서류가 없습니다")));
}

// Every figure of the printed log stands inside its cell, a visible gap
// before the cell's right rule: set values, weighed values, errors and
// tolerances of both batches of a page.
TEST(GongjungPrint, FiguresKeepClearOfTheirCellsRightRule) {
  WeighingPlant p;
  p.addRow("GONGJUNG", batch("2026030201", {{"SIR1", " 1001"}, {"SIR8", "  601"}}));
  p.addRow("GONGJUNG", batch("2026030201", {{"SIR1", "  999"}}));
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  p.g.set("SS_DOCU", "2026030201");
  p.g.set("LL_DOCU", "2026030201");
  p.g.set("인쇄양식", 1);
  p.g.set("TOP_MARGIN", 0);
  p.g.set("HOR_MARGIN", 0);
  const QString pdf = p.dir.filePath("log.pdf");
  ASSERT_EQ(prt_gong(*p.rt, shell::PrintTarget::Pdf, pdf).pages, 1);
  // The copy that printed, with its cells.
  const report::Layout printed =
      report::Layout::load(QDir(paths::lookup(p.ws(), {"PRINT"})).filePath(QStringLiteral("PRT_DOCU.json")));
  QProcess run;
  run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(run.waitForFinished());
  const QString html = QString::fromUtf8(run.readAllStandardOutput());
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  const QRegularExpression figure(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
  auto units = [](double pt) { return pt * 10000 / 72; };
  int checked = 0;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (!figure.match(m.captured(5)).hasMatch()) continue;
    const double cx = units((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2);
    const double cy = units((m.captured(2).toDouble() + m.captured(4).toDouble()) / 2);
    // The smallest ruled cell around the figure.
    const report::Item* cell = nullptr;
    for (const report::Item& i : printed.items) {
      if (i.objtype != report::objtype::Box) continue;
      if (cx < i.hpos || cx > i.hpos + i.width || cy < i.vpos || cy > i.vpos + i.height) continue;
      if (!cell || double(i.width) * i.height < double(cell->width) * cell->height) cell = &i;
    }
    if (!cell || cell->height > 3000) continue;  // a figure of the frame, not of a cell
    ++checked;
    const double gap = (cell->hpos + cell->width) * 72.0 / 10000 - m.captured(3).toDouble();
    // Half a millimetre at least: a figure against its rule reads as one with the next cell's.
    EXPECT_GE(gap, 1.4) << m.captured(5).toStdString() << " ends " << gap << " pt before its rule";
  }
  EXPECT_GE(checked, 40);  // the two batches' set and weighed values at least
}

// The print halves and the tolerance table are the workstation's own files,
// held while the form is open; once it closes another program on the
// workstation (a window-less print) can take them.
TEST(GongjungScreen, ItsTablesAreHeldOnlyWhileItIsOpen) {
  WeighingPlant p;
  p.addRow("GONGJUNG", batch("2026030201"));
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  p.g.set("SS_DOCU", "2026030201");
  p.g.set("LL_DOCU", "2026030201");
  p.g.set("인쇄양식", 1);
  EXPECT_EQ(prt_gong(*p.rt, shell::PrintTarget::Pdf, p.dir.filePath("one.pdf")).pages, 1);
  const QStringList held{paths::lookup(p.ws(), {"PDBF", "GONGJUN.DBF"}), paths::lookup(p.ws(), {"PDBF", "GONGJUN1.DBF"}),
                         paths::lookup(p.ws(), {"KDBF", "DONG.DBF"})};
  for (const QString& path : held) {
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive), std::exception) << path.toStdString();
  }
  f->reject();
  for (const QString& path : held) EXPECT_NO_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive)) << path.toStdString();
}

// The weighed value is kept as text but is a number the verdict is computed
// from: typed key by key after a press in its box, a letter or a value wider
// than the field is refused with the number boxes' message and the stored
// value stays; a number is stored and judged.
TEST(GongjungScreen, AWeighedValueTakesANumberOnly) {
  struct Case {
    const char* typed;
    const char* stored;  // trimmed
    const char* told;    // start of the message; empty: none
  };
  const QList<Case> cases{{"abc", "1021", "숫자만"},
                          {"10x", "1021", "숫자만"},  // judged whole when the box is left
                          {"1234567", "1021", "입력한 값이 너무 큽니다"},
                          {"", "1021", ""},
                          {"1005", "1005", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WeighingPlant p;
    p.addRow("GONGJUNG", batch("2026030201", {{"SIR1", "  1021"}}));
    auto f = shell::testing::openShown<GongjungForm>(p);
    frame::InputBox* box = f->box(QStringLiteral("계량1"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->numberBox());
    ui::ScriptedAnswers answers;
    QWidget* other = f->box(QStringLiteral("계량5"));
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(20);
    for (QChar ch : QString::fromLatin1(c.typed)) {
      if (!answers.seen().isEmpty()) break;
      QTest::keyClicks(box, QString(ch));
    }
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f->table().get("sir1").toString().trimmed(), QString::fromLatin1(c.stored));
    if (*c.told) {
      ASSERT_FALSE(answers.seen().isEmpty());
      EXPECT_TRUE(answers.seen().front().text.contains(QString::fromUtf8(c.told)))
          << answers.seen().front().text.toStdString();
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    }
    // Never a verdict from a letter read as 0.
    EXPECT_NE(f->table().get("oc1").toString().trimmed(), "-100");
  }
}

// The grading switch shows the document's, as the file holds it: after a
// move, and after another workstation set it on the document shown.
TEST(GongjungSwitches, TheGradingSwitchShowsTheFilesValue) {
  WeighingPlant p;
  p.addRow("GONGJUNG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"BP", 1.0}, {"AD", 1.0}});
  p.addRow("GONGJUNG", {{"DOCUNO", "2026030202"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"BP", 1.0}, {"AD", 0.0}});
  auto f = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  auto* grading = f->findChild<QComboBox*>(QStringLiteral("Combo3"));
  ASSERT_NE(grading, nullptr);
  EXPECT_EQ(grading->currentText(), QStringLiteral("입도계산  함"));
  f->recordList()->setCurrentIndex(f->recordList()->listModel()->index(0, 0));
  EXPECT_EQ(f->table().get("docuno").toString().trimmed(), "2026030201");
  EXPECT_EQ(grading->currentText(), QStringLiteral("입도계산안함"));
  f->recordList()->setCurrentIndex(f->recordList()->listModel()->index(1, 0));
  EXPECT_EQ(grading->currentText(), QStringLiteral("입도계산  함"));
  // The other workstation sets the switch of the document shown; this one
  // types a weighed value and leaves it.
  const int recno = f->table().recno();
  plant::testing::otherWrites(f->table().store().name(), recno, {{"AD", 1.0}});
  weighing::testing::type(*f, QStringLiteral("계량1"), QStringLiteral("1001"));
  EXPECT_EQ(plant::testing::onFile(f->table().store().name(), recno, "sir1").toString().trimmed(), "1001");
  EXPECT_DOUBLE_EQ(plant::testing::onFile(f->table().store().name(), recno, "ad").toDouble(), 1);
  EXPECT_EQ(grading->currentText(), QStringLiteral("입도계산안함"));
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// A switch chosen is the person's entry: where another workstation set the
// plant since it showed, the choice is asked about by the switch's name, and
// the file and the switch hold the answer.
TEST(GongjungSwitches, APlantChosenOverAnotherWorkstationsIsAskedAbout) {
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    WeighingPlant p;
    p.addRow("GONGJUNG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"BP", 1.0}});
    auto f = shell::testing::openShown<GongjungForm>(p);
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return m.buttons == ui::Buttons::YesNo ? answer : m.defaultAnswer;
    });
    auto* plant = f->findChild<QComboBox*>(QStringLiteral("Combo4"));
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->currentText(), QStringLiteral("1호기"));
    const QString file = f->table().store().name();
    const int recno = f->table().recno();
    plant::testing::otherWrites(file, recno, {{"BP", 2.0}});
    f->choosePlant(0);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, QStringLiteral("저장 확인"));
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("'호기'"))) << seen[0].text.toStdString();
    const double want = answer == ui::Answer::Yes ? 1 : 2;
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "bp").toDouble(), want);
    EXPECT_EQ(plant->currentText(), want == 1 ? QStringLiteral("1호기") : QStringLiteral("2호기"));
    // The grading switch, which the other left, is stored at once.
    f->chooseGrading(1);
    EXPECT_EQ(seen.size(), 1);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "ad").toDouble(), 1);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "bp").toDouble(), want);
  }
}

}  // namespace
}  // namespace production
