// The batching panels' page of both weighing screens over the embedded
// quality database: the plant at opening, the list that waits for a page
// click, ticks, the order of the rows, the import of ticked batches and a
// failed query.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "frame/docsearch.h"
#include "frame/recordlist.h"
#include "plant/weighing/dong_form.h"
#include "plant/weighing/test_fixture.h"
#include "plant/weighing/wcon_form.h"
#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "shell/connections.h"
#include "shell/printer.h"

namespace {

using weighing::testing::openShown;
using weighing::testing::yes;
using weighing::testing::WeighingPlant;

// The day the fixtures' document numbers begin with: 2026030201 is its first document, so an
// import on that day is expected to get 2026030202.
const QDate kDay(2026, 3, 2);

// One stored record and four panel batches. Two belong to plant 1 on the day, one to plant 2, and
// one to plant 1 on the next day, so that a list filtered wrongly by plant or by date shows a
// truck it should not.
struct PanelPlant : WeighingPlant {
  // Every batch gets the same mix, volume and moisture; plant, time, truck, G1 mass and day tell
  // them apart. It needs the connection named by nhnd3 to be open already. A failed ASSERT_NE
  // leaves only this helper, so the constructor still goes on to its next call.
  void addPanelRow(int bp, const char* time, const char* cno, double g1, const QDate& day = kDay) {
    sql::Connection* c = shell::connection(int(g.number("nhnd3")));
    ASSERT_NE(c, nullptr);
    c->exec("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, chk, [time], sno, msx, cno, type, m3, "
            "g1, g2, s1, c1, w1, ad1, sms1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {g.text("v_법인코드"), g.text("v_공장코드"), day, 1, bp, 0, QString::fromLatin1(time), "7", "1",
             QString::fromLatin1(cno), "25-24-150", 2.0, g1, 800.0, 1600.0, 600.0, 340.0, 6.0, 4.5});
  }
  // `bp` is the plant stored in the shown record and so decides which batches the screen lists: 1
  // gives trucks 1001 and 1002, while 0 leaves the plant to the screen.
  PanelPlant(const QString& table, double bp) {
    addRow(table, {{"DOCUNO", "2026030201"}, {"TDATE", kDay}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"BP", bp}});
    // Inserted ahead of the 08:10 batch, so that the order returned and the order by time differ
    // and a test can tell which one a list uses.
    addPanelRow(1, "09:30:00", "1001", 1000);
    addPanelRow(1, "08:10:00", "1002", 1030);
    addPanelRow(2, "10:00:00", "2001", 990);
    addPanelRow(1, "11:00:00", "1003", 1000, kDay.addDays(1));
  }
};

// A click on the page "판넬계량데이타" (third in DONG, only in WCON).
void clickPanelPage(weighing::BatchForm& f) {
  // The signal is emitted by hand with the index looked up from the list's parent, which must
  // therefore be the page widget itself. Looking it up lets one helper serve both screens, whose
  // page stands at different positions.
  emit f.pages()->tabBarClicked(f.pages()->indexOf(f.panelList()->parentWidget()));
}

// Every cell asked for must hold an item. In the panel list the tests read column 2 as the time, 3
// as the series number and 5 as the truck.
QStringList column(QTableWidget* list, int c) {
  QStringList out;
  for (int r = 0; r < list->rowCount(); ++r) out << list->item(r, c)->text();
  return out;
}

// The record stores plant 0, and the screen is expected to open on the second plant. Choosing
// another plant must change the record at once but the list only at the next page click, so the
// same column is read before and after that click.
TEST(PanelPage, ThePlantAtOpeningAndAListThatWaitsForAPageClick) {
  PanelPlant p(QStringLiteral("DONG"), 0);
  auto f = openShown<weighing::DongForm>(p);
  auto* plant = f->findChild<QComboBox*>("Combo4");
  EXPECT_EQ(plant->currentText(), "2호기");
  EXPECT_EQ(column(f->panelList(), 5), QStringList{"2001"});
  plant->setCurrentIndex(0);
  // Called directly after the index is set; index 0 is stored as BP 1.
  f->choosePlant(0);
  EXPECT_DOUBLE_EQ(p.stored("DONG", "BP").toDouble(), 1);
  EXPECT_EQ(p.text("DONG", "SU1"), "1000") << "recalculated";
  EXPECT_EQ(column(f->panelList(), 5), QStringList{"2001"}) << "the list waits";
  clickPanelPage(*f);
  // DONG sorts by time, so 08:10 comes first although 09:30 was inserted first. The next day's
  // 11:00 batch of the same plant stays out.
  EXPECT_EQ(column(f->panelList(), 2), (QStringList{"08:10:00", "09:30:00"})) << "by time";
}

// Ticks live in the work table behind the list. The test sets one through the cell and one through
// tick(), reads the table from disk, and then clicks the page, which must bring back an unticked
// list.
TEST(PanelPage, TicksLastUntilThePageIsClicked) {
  PanelPlant p(QStringLiteral("WCON"), 1);
  auto f = openShown<weighing::WconForm>(p);
  QTableWidget* list = f->panelList();
  ASSERT_EQ(list->rowCount(), 2);
  // WCON does not sort, so the batches stand in the order they were inserted.
  EXPECT_EQ(column(list, 2), (QStringList{"09:30:00", "08:10:00"})) << "as returned";
  list->item(0, 0)->setCheckState(Qt::Checked);
  f->tick(1);
  auto work = xb::DbfTable::open(p.ws() + "/kdbf/tbp1_data.dbf", xb::OpenMode::Shared);
  // Record 1 is list row 0, the one ticked through its cell, so this shows that changing the check
  // state alone reaches the file.
  EXPECT_TRUE(work->read(1).values[0].toBool());
  EXPECT_EQ(work->fields()[0].name, "CHK");
  clickPanelPage(*f);
  for (int r = 0; r < list->rowCount(); ++r) EXPECT_EQ(list->item(r, 0)->checkState(), Qt::Unchecked);
}

// The listed batches are the server's as weighed: keys in a cell change no
// code, truck or volume a later import would take for the panel's.
TEST(PanelPage, TheListedBatchesTakeNoTyping) {
  PanelPlant p(QStringLiteral("WCON"), 1);
  auto f = openShown<weighing::WconForm>(p);
  QTableWidget* list = f->panelList();
  ASSERT_EQ(list->rowCount(), 2);
  const QStringList before = column(list, 5);
  // Starts at 1 because column 0 is the tick box. Return follows the keys so that an editor, had
  // one opened, would store what was typed.
  for (int c = 1; c < list->columnCount(); ++c) {
    list->setFocus();
    list->setCurrentCell(0, c);
    QTest::keyClicks(list, QStringLiteral("9x"));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->item(0, c)->flags() & Qt::ItemIsEditable) << c;
  }
  EXPECT_EQ(column(list, 5), before);
  EXPECT_EQ(column(list, 3), (QStringList{"7", "7"}));
}

// Both batches of plant 1 are ticked in DONG's time order, so record 2 is the 08:10 batch of truck
// 1002 and record 3 the 09:30 batch of truck 1001. The two share one document number.
TEST(PanelPage, TickedBatchesBecomeTheRowsOfANewDocument) {
  PanelPlant p(QStringLiteral("DONG"), 1);
  auto f = openShown<weighing::DongForm>(p);
  f->tick(0);
  f->tick(1);
  {
    ui::ScriptedAnswers answers(yes);
    ASSERT_TRUE(f->importPanel());
    ASSERT_FALSE(answers.seen().isEmpty());
    EXPECT_EQ(answers.seen().first().text, "계량값을 입력 합니까?");
  }
  ASSERT_EQ(p.rows("DONG"), 3);
  EXPECT_EQ(p.text("DONG", "DOCUNO", 2), "2026030202");
  EXPECT_EQ(p.text("DONG", "DOCUNO", 3), "2026030202");
  // The panel's "08:10:00" is cut to its first five characters on the way in.
  EXPECT_EQ(p.text("DONG", "TI", 2), "08:10");
  EXPECT_EQ(p.text("DONG", "CNO", 3), "1001");
  EXPECT_DOUBLE_EQ(p.stored("DONG", "GO1", 2).toDouble(), 1030);
  // The panel's sms1 of 4.5 lands in PS1, under another name than its own.
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PS1", 2).toDouble(), 4.5);
  EXPECT_EQ(p.text("DONG", "SU1", 3), "1000") << "recalculated";
  EXPECT_EQ(f->table().recno(), 3) << "the last document shown";

  // No, or nothing ticked: nothing added.
  {
    ui::ScriptedAnswers no(weighing::testing::no);
    EXPECT_FALSE(f->importPanel());
  }
  // The click rebuilds the list without ticks, so the Yes below meets an empty choice and the
  // refusal comes after the question, as the last message.
  clickPanelPage(*f);
  {
    ui::ScriptedAnswers answers(yes);
    EXPECT_FALSE(f->importPanel());
    EXPECT_EQ(answers.seen().last().text, "선택한 자료가 없어 입력하지 않았습니다.");
  }
  EXPECT_EQ(p.rows("DONG"), 3);
}

// What every box shows, by name.
std::map<QString, QString> shownBoxes(const weighing::BatchForm& f) {
  // Boxes without an object name are left out, since they could not be matched between two forms.
  // Texts are trimmed, so padding makes no difference.
  std::map<QString, QString> out;
  for (const frame::InputBox* b : f.findChildren<frame::InputBox*>())
    if (!b->objectName().isEmpty()) out[b->objectName()] = b->text().trimmed();
  return out;
}

// After an import the form shows the imported document as if it had just
// been chosen: every box as a fresh opening on it shows it, the list's
// highlight on its row and its number in the search box.
TEST(PanelPage, AfterAnImportEveryBoxShowsTheImportedDocument) {
  // For each record type the boxes are captured right after an import, the form is closed, and a
  // second form is opened on the same data. The fresh form is the yardstick, so no expected text
  // has to be spelled out here.
  for (const char* table : {"DONG", "WCON"}) {
    SCOPED_TRACE(table);
    PanelPlant p(QString::fromLatin1(table), 1);
    // The document shown before the import has weighed values of its own.
    {
      auto t = xb::Container::open(p.kdbf()).openTable(table);
      xb::Row r = t->read(1);
      // 980 and 1570 occur in no panel batch, so a box still showing the old document's masses
      // after the import would differ from the fresh form.
      r.values[t->fieldIndex(QString::fromLatin1(table) == "DONG" ? "GO1" : "G1")] = 980.0;
      r.values[t->fieldIndex(QString::fromLatin1(table) == "DONG" ? "SA1" : "S")] = 1570.0;
      t->write(1, r);
    }
    std::map<QString, QString> afterImport;
    {
      std::unique_ptr<weighing::BatchForm> f;
      if (QString::fromLatin1(table) == "DONG")
        f = openShown<weighing::DongForm>(p);
      else
        f = openShown<weighing::WconForm>(p);
      // The fresh form below gets the same focus and event pass, so both captures are taken in the
      // same state.
      f->recordList()->setFocus();
      QApplication::processEvents();
      ASSERT_EQ(f->panelList()->rowCount(), 2);
      f->tick(0);
      f->tick(1);
      {
        ui::ScriptedAnswers answers(yes);
        ASSERT_TRUE(f->importPanel());
      }
      QApplication::processEvents();
      ASSERT_EQ(p.rows(table), 3);
      xb::WorkArea& wa = f->table();
      ASSERT_EQ(wa.recno(), 3);
      EXPECT_EQ(wa.get("docuno").toString().trimmed(), "2026030202");
      EXPECT_EQ(f->search()->box()->text().trimmed(), "2026030202");
      EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026030202");
      frame::RecordListModel* m = f->recordList()->listModel();
      for (int row = 0; row < m->rowCount(); ++row) {
        const bool lit = m->data(m->index(row, 1), Qt::BackgroundRole).value<QColor>() == QColor(255, 157, 255);
        // Equality checks both directions: the row of record 3 must be lit and every other row
        // must not. The record number is asked of the model because a list row need not equal it.
        EXPECT_EQ(lit, m->recnoAt(row) == 3) << "row " << row;
      }
      afterImport = shownBoxes(*f);
      // The form is closed and then destroyed at the end of this block, before the second one
      // opens on the same table.
      f->reject();
    }
    std::unique_ptr<weighing::BatchForm> again;
    if (QString::fromLatin1(table) == "DONG")
      again = openShown<weighing::DongForm>(p);
    else
      again = openShown<weighing::WconForm>(p);
    again->recordList()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(again->table().recno(), 3);
    const std::map<QString, QString> fresh = shownBoxes(*again);
    ASSERT_FALSE(fresh.empty());
    // Walks the fresh form's boxes, so a box missing from the earlier capture fails the test
    // instead of being skipped.
    for (const auto& [name, text] : fresh) {
      auto it = afterImport.find(name);
      ASSERT_NE(it, afterImport.end()) << name.toStdString();
      EXPECT_EQ(it->second, text) << name.toStdString();
    }
  }
}

// Only the 08:10 batch is ticked, so record 2 holds a G1 mass of 1030. The sand's set value is
// read back from the record and then looked for in the PDF, which ties the print to the stored
// recalculation without fixing its figure.
TEST(PanelPage, AnImportedDocumentPrintsItsMassesAndTheSetValuesOfItsMoisture) {
  PanelPlant p(QStringLiteral("DONG"), 1);
  auto f = openShown<weighing::DongForm>(p);
  f->tick(0);
  {
    ui::ScriptedAnswers answers(yes);
    ASSERT_TRUE(f->importPanel());
  }
  const QString sand = p.text("DONG", "SU5", 2).trimmed();
  EXPECT_NE(sand, "1600") << "the sand's set value carries its moisture of 4.5 %";
  p.g.set(QString::fromUtf8("인쇄양식"), 1);
  p.g.set("P_COPY", 1);
  p.g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
  p.g.set("TOP_MARGIN", 0);
  p.g.set("HOR_MARGIN", 0);
  // First and last number are the same, so only the imported document prints. Its single batch row
  // fits the five that a DONG page holds, hence one page.
  p.g.set("SS_DOCU", "2026030202");
  p.g.set("LL_DOCU", "2026030202");
  const QString pdf = p.dir.filePath("imported.pdf");
  ui::ScriptedAnswers quiet;
  const shell::PrintOutcome out = shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, pdf);
  EXPECT_EQ(out.pages, 1);
  const QString text = shell::testing::pdfText(pdf);
  EXPECT_TRUE(text.contains("2026030202"));
  EXPECT_TRUE(text.contains("1030")) << "the imported mass of G1";
  EXPECT_TRUE(text.contains(sand)) << sand.toStdString();
}

TEST(PanelPage, AFailedQueryIsToldAndLeavesTheListEmpty) {
  PanelPlant p(QStringLiteral("DONG"), 1);
  auto f = openShown<weighing::DongForm>(p);
  // The list must be filled first, or its being empty after the failure would prove nothing.
  ASSERT_EQ(f->panelList()->rowCount(), 2);
  // No connection answers to -1, so the next page click fails at the server look-up.
  p.g.set("nhnd3", -1);
  ui::ScriptedAnswers answers;
  clickPanelPage(*f);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen().first().text, "vexa품질 서버에 연결할 수 없습니다.");
  EXPECT_EQ(f->panelList()->rowCount(), 0);
  EXPECT_FALSE(f->importPanel());
}

// Every panel column that has a field in the record comes in, each material
// alike: G3, G4 and AD4 as weighed, the gravel's moisture as the sand's, from
// the panel and not from the document on screen.
TEST(PanelPage, EveryWeighedMaterialAndEveryMoistureComesFromThePanel) {
  // The fields differ by record type: the panel's ad4 is AE4 in DONG but AD3 in WCON, where the
  // first admixture is plain AD.
  struct Case {
    const char* table;
    const char *g3, *g4, *ad4;
  } cases[] = {{"DONG", "GO3", "GO4", "AE4"}, {"WCON", "G3", "G4", "AD3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    WeighingPlant p;
    // The shown document carries 1.0 for both moistures, so 4.5 and 3.2 in the new row can only
    // have come from the panel.
    p.addRow(c.table, {{"DOCUNO", "2026030201"}, {"TDATE", kDay}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"BP", 1.0},
                       {"PG1", 1.0}, {"PS1", 1.0}});
    sql::Connection* conn = shell::connection(int(p.g.number("nhnd3")));
    ASSERT_NE(conn, nullptr);
    // Inserted here and not through addPanelRow, which has no G3, G4, AD4 or gravel moisture.
    conn->exec("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, chk, [time], sno, msx, cno, type, m3, "
               "g1, g3, g4, s1, ad1, ad4, sms1, smg1) VALUES (?, ?, ?, 1, 1, 0, '09:30:00', '7', '1', '1001', "
               "'25-24-150', 2.0, 1000, 150, 160, 1600, 6.0, 2.5, 4.5, 3.2)",
               {p.g.text("v_법인코드"), p.g.text("v_공장코드"), kDay});
    std::unique_ptr<weighing::BatchForm> f;
    if (QString::fromLatin1(c.table) == "DONG")
      f = openShown<weighing::DongForm>(p);
    else
      f = openShown<weighing::WconForm>(p);
    clickPanelPage(*f);
    ASSERT_EQ(f->panelList()->rowCount(), 1);
    f->tick(0);
    {
      ui::ScriptedAnswers answers(yes);
      ASSERT_TRUE(f->importPanel());
    }
    ASSERT_EQ(p.rows(c.table), 2);
    EXPECT_DOUBLE_EQ(p.stored(c.table, c.g3, 2).toDouble(), 150);
    EXPECT_DOUBLE_EQ(p.stored(c.table, c.g4, 2).toDouble(), 160);
    EXPECT_DOUBLE_EQ(p.stored(c.table, c.ad4, 2).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(p.stored(c.table, "PS1", 2).toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(p.stored(c.table, "PG1", 2).toDouble(), 3.2);
  }
}

// The panel names an overlap by its material: s1g1..s3g3 the share of sand
// S1..S3 retained, g1s1 and g2s2 the share of gravel G1, G2 passing. A
// record keeps a sand's retained share in g<N>s<M> for every gravel and a
// gravel's passing share in s<M>g<N> for every sand; G3 and G4, which the
// panel does not measure, keep what the shown document had.
TEST(PanelPage, EachOverlapLandsInTheFieldsOfItsMeaning) {
  // Each share is different, so a value landing in another overlap's field is caught. The lists
  // name 4 + 4 + 4 + 3 + 3 = 18 fields, checked for both record types.
  const struct {
    const char* column;
    double share;
    QStringList fields;
  } overlaps[] = {{"s1g1", 6.5, {"G1S1", "G2S1", "G3S1", "G4S1"}},
                  {"s2g2", 7.5, {"G1S2", "G2S2", "G3S2", "G4S2"}},
                  {"s3g3", 8.5, {"G1S3", "G2S3", "G3S3", "G4S3"}},
                  {"g1s1", 3.5, {"S1G1", "S2G1", "S3G1"}},
                  {"g2s2", 2.5, {"S1G2", "S2G2", "S3G2"}}};
  for (const char* table : {"DONG", "WCON"}) {
    SCOPED_TRACE(table);
    WeighingPlant p;
    // Every sand and gravel in the mix, so the recalculation keeps every overlap.
    p.addMix("1", 9, {{"G25", 500.0}, {"G40", 300.0}, {"G19", 100.0}, {"G13", 100.0}, {"SAND", 500.0},
                      {"SAND2", 200.0}, {"SAND3", 100.0}, {"CEMENT", 300.0}, {"WATER", 170.0}, {"GMAX", "25"},
                      {"HCGD", 24.0}, {"SLMP", 150.0}});
    // SNO 9 matches the mix added above and the batch below. S1G3 and S3G4 are set because no
    // panel overlap fills a field of G3 or G4 passing.
    p.addRow(table, {{"DOCUNO", "2026030201"}, {"TDATE", kDay}, {"MSX", "1"}, {"SNO", 9.0}, {"M3", 2.0},
                     {"BP", 1.0}, {"S1G3", 1.5}, {"S3G4", 2.5}});
    sql::Connection* conn = shell::connection(int(p.g.number("nhnd3")));
    ASSERT_NE(conn, nullptr);
    conn->exec("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, chk, [time], sno, msx, cno, type, m3, "
               "g1, s1, s1g1, s2g2, s3g3, g1s1, g2s2) VALUES (?, ?, ?, 1, 1, 0, '09:30:00', '9', '1', '1001', "
               "'25-24-150', 2.0, 1000, 1000, 6.5, 7.5, 8.5, 3.5, 2.5)",
               {p.g.text("v_법인코드"), p.g.text("v_공장코드"), kDay});
    std::unique_ptr<weighing::BatchForm> f;
    if (QString::fromLatin1(table) == "DONG")
      f = openShown<weighing::DongForm>(p);
    else
      f = openShown<weighing::WconForm>(p);
    clickPanelPage(*f);
    ASSERT_EQ(f->panelList()->rowCount(), 1);
    f->tick(0);
    {
      ui::ScriptedAnswers answers(yes);
      ASSERT_TRUE(f->importPanel());
    }
    ASSERT_EQ(p.rows(table), 2);
    for (const auto& o : overlaps)
      for (const QString& field : o.fields)
        EXPECT_DOUBLE_EQ(p.stored(table, field, 2).toDouble(), o.share) << o.column << " into " << field.toStdString();
    // These come from the shown document: the new row starts with its values, and the import
    // writes only over fields the panel has.
    EXPECT_DOUBLE_EQ(p.stored(table, "S1G3", 2).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(p.stored(table, "S3G4", 2).toDouble(), 2.5);
  }
}

}  // namespace
