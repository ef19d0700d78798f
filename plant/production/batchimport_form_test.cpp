#include "plant/production/batchimport_form.h"
#include "plant/production/screens.h"
#include "shell/tool.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTableWidget>
#include <map>

#include "frame/numbering.h"
#include "plant/production/gongjung_form.h"
#include "plant/weighing/test_fixture.h"
#include "plant/production/batchimport_testing.h"
#include "plant/workstation_testing.h"
#include "frame/docsearch.h"
#include "frame/recordlist.h"
#include "frame/boxes.h"
#include <QComboBox>
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "shell/test_plant.h"

namespace production {
namespace {

using xb::FieldType;
using batchimport::testing::Values;

const QList<xb::Field> kBatch{{"BNO", FieldType::Numeric, 3},  {"TIME", FieldType::Character, 5},
                              {"SNO", FieldType::Numeric, 3},  {"MSX", FieldType::Character, 2},
                              {"M3", FieldType::Numeric, 4, 1}, {"C1", FieldType::Numeric, 6, 1},
                              {"AD1", FieldType::Numeric, 6, 2}};
const QList<xb::Field> kInvoice{{"DATE", FieldType::Date, 8},        {"TIME", FieldType::Character, 4},
                                {"CHEK_CONT", FieldType::Character, 6}, {"BCODE", FieldType::Character, 5},
                                {"CNO", FieldType::Character, 6},    {"LUBE", FieldType::Numeric, 5, 1},
                                {"NAME", FieldType::Character, 8},   {"BNO", FieldType::Numeric, 3},
                                {"BHAP", FieldType::Character, 12},  {"SAHO", FieldType::Character, 20},
                                {"HYUN", FieldType::Character, 20},  {"OTHER", FieldType::Character, 3}};

void table(const QString& path, const QList<xb::Field>& fields, const QList<Values>& rows) {
  batchimport::testing::writeTable(path, fields, rows);
}

// A plant whose share holds the shipping system's files of 2001-07-04 and of
// "today", 2001-07-05, and whose drive C holds the templates. Without
// `driveC` the installation maps no drive C and has no templates; without
// `files` the share holds none of the day's files.
struct SharePlant : shell::testing::Plant {
  QWidget host;
  // Without `mixFile` the workstation has no MDBF\MDESIGN1; with `formHost`
  // the plant is only started, for a test form to be opened as the host.
  explicit SharePlant(const QString& form, bool driveC = true, bool files = true, bool mixFile = true,
                      bool formHost = false) {
    frame::setToday(QDate(2001, 7, 5));
    if (driveC) set("drives/C", dir.filePath("c"));
    rt->paths() = paths::Mapper(rt->installation().settings());
    if (files) writeShare();
    if (driveC) {
      table(dir.filePath("c/KVCHUL/chul_sup/data/DA000000.DBF"), kBatch.mid(0, 4), {});
      table(dir.filePath("c/KVCHUL/RCHUL/SODBF/SO000000.DBF"), kInvoice, {});
    }
    if (mixFile)
      table(ws() + "/MDBF/MDESIGN1.DBF",
            {{"CODE", FieldType::Numeric, 4}, {"GMAX", FieldType::Character, 3}, {"HCGD", FieldType::Numeric, 5, 1},
             {"SLMP", FieldType::Numeric, 5, 1}, {"TYPE", FieldType::Character, 15}},
            {{{"CODE", 1007.0}, {"TYPE", "25-24-15"}}, {{"CODE", 5.0}, {"GMAX", "25"}, {"HCGD", 240.0}, {"SLMP", 15.0}}});
    if (formHost) {
      start();
      return;
    }
    startWith(host, form);
    rt->g().set("finame", form);
  }
  void writeShare() {
    const QString share = data() + "/KVCHUL";
    const Values inv{{"DATE", QDate(2001, 7, 4)}, {"BCODE", "1025"}, {"BHAP", "25-240-15"}};
    auto invoice = [&](const char* time, const QString& saho, const QString& hyun) {
      Values v = inv;
      v["TIME"] = time;
      v["SAHO"] = saho;
      v["HYUN"] = hyun;
      return v;
    };
    table(share + "/RCHUL/SODBF/SO010704.DBF", kInvoice,
          {invoice("0940", QStringLiteral("대한"), QStringLiteral("부산")),
           invoice("0935", QStringLiteral("민국"), QStringLiteral("서울")),
           invoice("0800", QStringLiteral("민국"), QStringLiteral("대구"))});
    table(share + "/RCHUL/SODBF/SO010705.DBF", kInvoice, {});
    table(share + "/chul_sup/pdata/DS010704.DBF", kBatch,
          {{{"BNO", 3.0}, {"TIME", "09:40"}, {"SNO", 7.0}, {"M3", 2.0}, {"C1", 350.6}, {"AD1", 2.35}},
           {{"BNO", 1.0}, {"TIME", "09:30"}, {"SNO", 7.0}, {"MSX", "1"}},
           {{"BNO", 2.0}, {"TIME", "09:35"}, {"SNO", 7.0}, {"MSX", "1"}}});
    QFile dat(share + "/chul_sup/pdata/da010704.dat");
    dat.open(QIODevice::WriteOnly);
    dat.write("  508:00 15 1\r\n" + QByteArray("abcdef  608:10 16 1 // ") + text::toCp949(QStringLiteral("비고")) +
              "\r\n a//\r\n  708:20 17 1");
    dat.close();
  }
  ~SharePlant() { frame::setToday(QDate()); }
  std::unique_ptr<xb::DbfTable> stored(const QString& name) { return xb::Container::open(kdbf()).openTable(name); }
};

QString cell(QTableWidget* g, int row, int col) {
  const QTableWidgetItem* it = g->item(row, col);
  return it ? it->text() : QString();
}

int timeRow(QTableWidget* g, int col, const QString& t) {
  for (int r = 0; r < g->rowCount(); ++r)
    if (cell(g, r, col).trimmed() == t) return r;
  return -1;
}

TEST(BatchImportScreen, FetchConvertSortSearchLinkAndMakeARecord) {
  SharePlant p("GONGJUNG");
  ui::ScriptedAnswers boxes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  BatchImportForm f(*p.rt);
  // The newest day is today's: both loaders refuse.
  ASSERT_EQ(boxes.seen().size(), 2);
  for (const ui::Message& m : boxes.seen()) {
    EXPECT_EQ(m.text, QStringLiteral("금일 작업은 안됨니다. !!!\n(지난일자만 가능함)"));
    EXPECT_EQ(m.title, QStringLiteral("작업일자 확인"));
    EXPECT_EQ(m.icon, ui::Icon::Stop);
  }
  ASSERT_EQ(f.Grid2->rowCount(), 2);
  EXPECT_EQ(cell(f.Grid2, 0, 0), "2001/07/04");
  EXPECT_EQ(f.Grid1->rowCount(), 0);
  EXPECT_EQ(f.Grid3->rowCount(), 0);

  // Yes to both fetches: the invoices show at once, the batches at the next choice.
  f.chooseDay(0);
  ASSERT_EQ(boxes.seen().size(), 4);
  EXPECT_EQ(boxes.seen()[2].text,
            QStringLiteral("QC실에 2001.07.04일자 출하 데이타가 없습니다!!\n출하실 데이타를 읽어 올까요?"));
  EXPECT_EQ(boxes.seen()[3].text,
            QStringLiteral("QC실에 2001.07.04일자 생산 데이타(DBF)가 없습니다!!\n생산실 데이타를 읽어 올까요?"));
  EXPECT_EQ(f.Grid3->rowCount(), 3);
  EXPECT_EQ(f.Grid3->columnCount(), 12);
  EXPECT_EQ(f.Grid1->rowCount(), 0);
  f.chooseDay(0);
  EXPECT_EQ(boxes.seen().size(), 4);
  ASSERT_EQ(f.Grid1->rowCount(), 3);
  EXPECT_EQ(f.Grid1->horizontalHeaderItem(0)->text(), QStringLiteral("번호"));
  EXPECT_EQ(cell(f.Grid1, 0, 2), "09:30");             // time order
  EXPECT_EQ(cell(f.Grid1, 2, 3), QStringLiteral("1-  7"));  // blank MSX took the series box
  EXPECT_EQ(cell(f.Grid3, 0, 2), "09:40");
  EXPECT_EQ(cell(f.Grid3, 0, 1), " 7- 4");

  // A heading sorts and marks its column.
  f.sortInvoices(2);
  EXPECT_EQ(cell(f.Grid3, 0, 2), "08:00");
  EXPECT_EQ(f.Grid3->item(0, 2)->background().color(), QColor(Qt::yellow));
  EXPECT_TRUE(f.Grid3->horizontalHeaderItem(2)->font().bold());
  f.sortBatches(1);
  EXPECT_EQ(cell(f.Grid1, 0, 1).trimmed(), "1");

  // A search by site in time order, then the invoice's batch by time.
  f.searchInvoices("HYUN", 2, QStringLiteral("서울"));
  EXPECT_EQ(cell(f.Grid3, f.Grid3->currentRow(), 2), "09:35");
  f.l_time();
  EXPECT_EQ(cell(f.Grid1, f.Grid1->currentRow(), 2), "09:35");
  f.searchInvoices("HYUN", 2, QStringLiteral("없는곳"));
  EXPECT_EQ(f.invoiceRecno(), 0);
  // From the 09:40 batch to the first invoice at or after it.
  f.Grid1->setCurrentCell(timeRow(f.Grid1, 2, "09:40"), 1);
  f.l_time1();
  EXPECT_EQ(cell(f.Grid3, f.Grid3->currentRow(), 2), "09:40");

  // An edited cell goes into the local copy; moving below the last row adds one.
  f.Grid3->item(f.Grid3->currentRow(), 11)->setText(QStringLiteral("고친곳"));
  EXPECT_EQ(p.area(p.rt->session().areaOf("CHUL")).valueAt(f.invoiceRecno(), 10).toString().trimmed(),  // HYUN
            QStringLiteral("고친곳"));
  f.Grid3->setCurrentCell(f.Grid3->rowCount() - 1, 1);
  QTest::keyClick(f.Grid3, Qt::Key_Down);
  EXPECT_EQ(f.Grid3->rowCount(), 4);
  EXPECT_EQ(xb::DbfTable::open(p.dir.filePath("c/KVCHUL/RCHUL/SODBF/SO010704.DBF"))->recordCount(), 4);
  f.Grid1->setCurrentCell(timeRow(f.Grid1, 2, "09:40"), 1);
  f.l_time1();

  // The record, found committed in the host's table.
  const int before = p.stored("GONGJUNG")->recordCount();
  f.makeRecord();
  EXPECT_EQ(f.MSG->text(), QStringLiteral(" 1 개 데이타 입력"));
  auto t = p.stored("GONGJUNG");
  ASSERT_EQ(t->recordCount(), before + 1);
  const xb::Row r = t->read(t->recordCount());
  auto value = [&](const char* name) {
    for (int i = 0; i < t->fields().size(); ++i)
      if (t->fields()[i].name.compare(name, Qt::CaseInsensitive) == 0) return r.values[i];
    return QVariant();
  };
  EXPECT_EQ(value("docuno").toString().trimmed(), "2001070401");
  EXPECT_EQ(value("sir8").toString(), "   351");
  EXPECT_EQ(value("sir13").toString(), "  2.35");
  EXPECT_EQ(value("type").toString().trimmed(), "25-24-15");

  // The production room's text: converted on Yes, shown at the next choice.
  f.chooseRoom(2);
  EXPECT_EQ(boxes.seen().last().text,
            QStringLiteral("QC실에 2001.07.04일자 생산 데이타(DAT)가 없습니다!!\n생산실 데이타를 읽어 올까요?"));
  EXPECT_TRUE(f.MSG->text().startsWith(QStringLiteral("현재 :")));
  EXPECT_EQ(f.Grid1->rowCount(), 0);
  f.chooseDay(0);
  ASSERT_EQ(f.Grid1->rowCount(), 2);  // the short "//" line is hidden, the last line never came
  EXPECT_EQ(cell(f.Grid1, 0, 2), "08:00");
  EXPECT_EQ(cell(f.Grid1, 1, 2), "08:10");
  EXPECT_EQ(p.g.number("qc_bp"), 2);
  // Closing closes the form's tables; the room setting stays.
  ASSERT_NE(p.rt->session().areaOf("B_DATA"), 0);
  f.Command1->click();
  EXPECT_EQ(p.rt->session().areaOf("B_DATA"), 0);
  EXPECT_EQ(p.rt->session().areaOf("CHUL"), 0);
  EXPECT_EQ(p.g.number("qc_bp"), 2);
}

TEST(BatchImportScreen, OtherHostGetsCustomerAndMixAndWsachkSetsRoomTwo) {
  SharePlant p("CUNIT");
  ui::ScriptedAnswers boxes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  p.g.set("qc_bp", 1);
  BatchImportForm f(*p.rt);
  f.chooseDay(0);
  f.searchInvoices("SAHO", 1, QStringLiteral("대한"));
  ASSERT_NE(f.invoiceRecno(), 0);
  f.makeRecord();
  auto t = p.stored("CUNIT");
  const xb::Row r = t->read(t->recordCount());
  auto value = [&](const char* name) {
    for (int i = 0; i < t->fields().size(); ++i)
      if (t->fields()[i].name.compare(name, Qt::CaseInsensitive) == 0) return r.values[i];
    return QVariant();
  };
  EXPECT_EQ(value("NAP").toString().trimmed(), QStringLiteral("대한부산"));
  EXPECT_EQ(value("SNO").toDouble(), 5);
  EXPECT_FALSE(value("NAP_CODE").toString().trimmed().isEmpty());
  EXPECT_EQ(p.g.number("qc_bp"), 1);
  p.g.set("finame", "WSACHK");
  BatchImportForm w(*p.rt);
  EXPECT_EQ(p.g.number("qc_bp"), 2);
}

TEST(BatchImportScreen, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  SharePlant p("GONGJUNG");
  ui::ScriptedAnswers yes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  BatchImportForm f(*p.rt);
  f.chooseDay(0);
  f.chooseDay(0);
  f.sortInvoices(2);
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(out));
}

TEST(BatchImportScreen, OpensFromTheProcessControlReport) {
  weighing::testing::WeighingPlant p;
  // The only registration in this binary: the entries keep the runtime they got.
  registerProductionScreens(*p.rt);
  const shell::ScreenEntry* entry = shell::findScreen(QString::fromUtf8(shell::kBatchImportScreen));
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->open);                    // no menu item
  EXPECT_EQ(entry->create(nullptr), nullptr);  // nothing to import into without a host
  auto host = shell::testing::openShown<GongjungForm>(p);
  auto* button = host->findChild<QPushButton*>("BatchImport");
  ASSERT_NE(button, nullptr);
  QString seen;
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<BatchImportForm*>(QApplication::activeModalWidget());
    if (!f) return;
    seen = f->Command2->text() + "|" + p.g.text("finame");
    f->Command1->click();
  });
  button->click();
  EXPECT_EQ(seen, QStringLiteral("데이타 입력|GONGJUNG"));
}

}  // namespace
}  // namespace production

namespace production {
namespace {

// "찾기" stands beside the search boxes and finds as Enter does; the invoice
// list's first column tells how to add.
TEST(BatchImportScreen, TheSearchButtonAndTheFirstColumnsTip) {
  SharePlant p("GONGJUNG");
  ui::ScriptedAnswers boxes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  BatchImportForm f(*p.rt);
  f.chooseDay(0);
  ASSERT_EQ(f.Grid3->rowCount(), 3);
  EXPECT_EQ(f.Command3->text(), QStringLiteral("찾기"));
  EXPECT_EQ(f.Grid3->item(0, 0)->toolTip(), QStringLiteral("추가 하려면 오른쪽 마우스를 클릭하세요"));
  f.Text3->setText(QStringLiteral("대구"));
  f.Command3->click();
  const int row = f.Grid3->currentRow();
  ASSERT_GE(row, 0);
  EXPECT_EQ(cell(f.Grid3, row, 11).trimmed(), QStringLiteral("대구"));
}

}  // namespace
}  // namespace production

namespace production {
namespace {

// Every host that opens the import, over a share with the day's files (drive C
// mapped or not, as in a fresh installation) and over an empty one: the window
// opens, and a day with files lists its invoices at once and its batches at
// the next choice, asking only whether to fetch and never failing to open a file.
TEST(BatchImportScreen, OpensOverEveryHostWithAndWithoutTheDaysFiles) {
  struct Case {
    const char* what;
    bool driveC, files;
    int days, invoices, batches;
  };
  const Case cases[] = {
      {"files, drive C mapped", true, true, 2, 3, 3},
      {"files, no drive C and no templates", false, true, 2, 3, 3},
      {"empty share", true, false, 0, 0, 0},
  };
  for (const char* host : {"GONGJUNG", "DONG", "WCON", "WSACHK"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(host) + ": " + c.what);
      SharePlant p(QString::fromLatin1(host), c.driveC, c.files);
      p.g.set("qc_bp", 1);
      ui::ScriptedAnswers boxes([](const ui::Message& m) {
        return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
      });
      BatchImportForm f(*p.rt);
      f.show();
      QApplication::processEvents();
      EXPECT_TRUE(f.isVisible());
      EXPECT_EQ(f.Grid2->rowCount(), c.days);
      if (c.days == 0) {
        EXPECT_TRUE(boxes.seen().isEmpty());
        EXPECT_EQ(f.Grid1->rowCount(), 0);
        EXPECT_EQ(f.Grid3->rowCount(), 0);
        continue;
      }
      if (QString::fromLatin1(host) == "WSACHK") f.chooseRoom(1);  // its room is 2 at opening
      f.chooseDay(0);
      EXPECT_EQ(f.Grid3->rowCount(), c.invoices);
      f.chooseDay(0);
      EXPECT_EQ(f.Grid1->rowCount(), c.batches);
      for (const ui::Message& m : boxes.seen()) EXPECT_NE(m.text, QStringLiteral("화일 열기 에라 ...."));
      f.Command1->click();
    }
}

}  // namespace
}  // namespace production

namespace production {
namespace {

// The workstation has no copy of series 1's mixes; the plant's mix of the
// batch is one another workstation designed after this one started. The
// import makes the copy from the plant's series, names the record by that
// mix, and the process control report behind it stands on the record
// computed, its number in the search box, as a click on it in the list does.
TEST(BatchImportScreen, WithoutTheSeriesFileTheCopyIsMadeAndTheHostShowsTheRecordComputed) {
  SharePlant p("GONGJUNG", true, true, false, true);
  p.g.set("qc_bp", 1);
  const QString workingFile = QDir(p.ws()).filePath("MDBF/mdesign1.dbf");
  ASSERT_FALSE(QFileInfo::exists(workingFile));
  // The last document, of another mix, with its set values and verdicts.
  {
    auto md = xb::Container::open(schema::containerPath(p.data(), schema::kMixContainer)).openTable("MDESIGN");
    xb::Row m = md->blankRow();
    for (const auto& [f, v] : std::map<QString, QVariant>{{"MSX", "1"}, {"CODE", 1009.0}, {"TYPE", "25-30-15"},
                                                          {"G25", 3001.0}, {"SAND", 700.0}, {"CEMENT", 350.0},
                                                          {"WATER", 170.0}})
      m.values[md->fieldIndex(f)] = v;
    md->append(m);
    p.rt->session().area(50)->refresh();
  }
  p.addRow("GONGJUNG", "2001070301",
           {{"TDATE", QDate(2001, 7, 3)}, {"MSX", "1"}, {"SNO", 1009.0}, {"M3", 1.0}, {"BP", 1.0}, {"HMULT", 1.0},
            {"HON", 1.0}, {"TYPE", "25-30-15"}, {"SIL1", "  3001"}, {"SIR1", "  1000"}, {"OC1", "   2"},
            {"PA1", QStringLiteral("불량")}});
  auto host = shell::testing::openShown<GongjungForm>(p);
  ui::ScriptedAnswers boxes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  {
    auto md = xb::Container::open(schema::containerPath(p.data(), schema::kMixContainer)).openTable("MDESIGN");
    plant::testing::otherAppends(md->path(), {{"MSX", "1"}, {"CODE", 1007.0}, {"TYPE", "25-24-15"}, {"G25", 500.0},
                                              {"SAND", 800.0}, {"CEMENT", 300.0}, {"WATER", 170.0}, {"ADM", 3.0},
                                              {"GMAX", "25"}, {"HCGD", 24.0}, {"SLMP", 150.0}});
  }
  BatchImportForm f(*p.rt, host.get());
  f.chooseDay(0);
  f.chooseDay(0);
  f.Grid1->setCurrentCell(timeRow(f.Grid1, 2, "09:40"), 1);
  f.l_time1();
  const qsizetype told = boxes.seen().size();
  f.makeRecord();
  for (qsizetype i = told; i < boxes.seen().size(); ++i) ADD_FAILURE() << boxes.seen()[i].text.toStdString();
  EXPECT_TRUE(QFileInfo::exists(workingFile));
  auto t = p.stored("GONGJUNG");
  const int recno = t->recordCount();
  const xb::Row r = t->read(recno);
  auto value = [&](const char* name) { return r.values[t->fieldIndex(QString::fromLatin1(name))].toString(); };
  EXPECT_EQ(value("docuno").trimmed(), "2001070401");
  EXPECT_EQ(value("type").trimmed(), "25-24-15");
  // Computed for the batch's mix and volume (G1 500 for 2 m3), and shown so.
  EXPECT_EQ(value("sil1"), "  1000");
  EXPECT_EQ(value("sil5"), "  1600");
  xb::WorkArea& wa = host->table();
  ASSERT_FALSE(wa.eof());
  EXPECT_EQ(wa.recno(), recno);
  EXPECT_EQ(host->box(QStringLiteral("설정1"))->text().trimmed(), "1000");
  EXPECT_EQ(host->search()->box()->text().trimmed(), "2001070401");
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2001070401");
  // A click on the record in the list changes nothing of what is shown.
  const QString shownVerdict = host->box(QStringLiteral("판정1"))->text();
  host->recordList()->rowStep();
  EXPECT_EQ(host->box(QStringLiteral("설정1"))->text().trimmed(), "1000");
  EXPECT_EQ(host->box(QStringLiteral("판정1"))->text(), shownVerdict);
  f.Command1->click();
}

}  // namespace
}  // namespace production
