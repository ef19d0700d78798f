// The chart document screens over a fresh data folder: kind and grouping
// buttons, the pulls from the product inspections, the chart-row list and
// the range delete.
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>

#include "plant/charts/chart_form.h"
#include "shell/contype.h"
#include "plant/charts/sheet_print.h"
#include "plant/charts/workbench_form.h"
#include "plant/inspection/common.h"
#include "plant/inspection/test_fixture.h"
#include "plant/workstation_testing.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "frame/test_layout.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "shell/documents.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;

struct ChartPlant : InspectionPlant {
  ChartPlant() {
    // two months of inspections; X-Rs charts them by the 28-day date
    addRow("RCHK", {{"DOCUNO", "2026020101"}, {"TYPE", "25-21-120"}, {"CDATE", QDate(2026, 2, 1)},
                    {"DATE28", QDate(2026, 3, 1)}, {"S281", 23.1}, {"S282", 24.0}});
    addRow("RCHK", {{"DOCUNO", "2026030301"}, {"TYPE", "25-24- 12"}, {"CDATE", QDate(2026, 3, 3)},
                    {"DATE28", QDate(2026, 3, 31)}, {"S281", 25.2}, {"S282", 24.8}, {"S283", 26.0}});
    addRow("RCHK", {{"DOCUNO", "2026030401"}, {"TYPE", "25-27-150"}, {"CDATE", QDate(2026, 3, 4)},
                    {"DATE28", QDate(2026, 4, 1)}, {"S281", 27.0}});
    addRow("RCHK2", {{"DOCUNO", "2026031001"}, {"TYPE", "25-21-120"}, {"CDATE", QDate(2026, 3, 10)},
                     {"DATE28", QDate(2026, 4, 7)}, {"SL", 120.0}, {"AIR", 4.5}, {"S2811", 24.0},
                     {"S2812", 25.0}, {"S2813", 23.5}});
    addRow("XRSCHART", {{"DOCUNO", "2026040101"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)},
                        {"GY", "2"}});
  }
  int chartRows(const QString& table, const QString& docuno) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    int n = 0;
    for (int i = 1; i <= t->recordCount(); ++i) {
      xb::Row r = t->read(i);
      if (!r.deleted && r.values[t->fieldIndex("DOCUNO")].toString().trimmed() == docuno) ++n;
    }
    return n;
  }
};

void click(charts::ChartForm& f, const char* name) {
  auto* b = qobject_cast<QPushButton*>(f.member(QString::fromUtf8(name)));
  ASSERT_NE(b, nullptr) << name;
  b->click();
}

TEST(XrsChartScreen, KindGroupingPullsListAndDelete) {
  ChartPlant p;
  auto f = openShown<charts::XrsChartForm>(p);
  f->showSheet = nullptr;
  click(*f, "Command16");  // strength
  click(*f, "Command9");   // grouping 7, item "2"
  EXPECT_EQ(f->statusKind(), "압축강도관리도");
  EXPECT_EQ(f->statusGrouping(), "강  도  별");
  EXPECT_EQ(p.stored("XRSCHART", "PJ").toString().trimmed(), "압축강도");
  EXPECT_EQ(p.stored("XRSCHART", "NNUM2").toInt(), 7);
  click(*f, "Command1");  // development rate: unavailable for no kind but strength
  EXPECT_EQ(f->statusGrouping(), "발현율");
  click(*f, "Command13");
  EXPECT_EQ(f->statusGrouping(), charts::kUnavailable);
  click(*f, "Command16");
  EXPECT_EQ(p.stored("XRSCHART", "GY").toString().trimmed(), "발현율");
  p.rt->session().area(1)->replace("gy", QStringLiteral("2"));
  click(*f, "Command9");

  ui::ScriptedAnswers answers;
  click(*f, "Command7");
  click(*f, "Command7");  // the same rows, not twice as many
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(p.chartRows("XBAR", "2026040101"), 2);
  auto* grid = qobject_cast<QTableWidget*>(f->member("Grid1"));
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->item(1, 3)->text(), "25-  24-120");
  EXPECT_EQ(grid->item(1, 7)->text(), "25.3");

  // an edited strength reaches XBAR
  grid->item(1, 4)->setText("30");
  auto t = xb::Container::open(p.kdbf()).openTable("XBAR");
  bool found = false;
  for (int i = 1; i <= t->recordCount(); ++i) {
    xb::Row r = t->read(i);
    if (!r.deleted && r.values[t->fieldIndex("NO")].toInt() == 2) {
      EXPECT_DOUBLE_EQ(r.values[t->fieldIndex("S281")].toDouble(), 30);
      found = true;
    }
  }
  EXPECT_TRUE(found);

  // a period without inspections keeps the rows and says so
  xb::WorkArea& doc = *p.rt->session().area(1);
  doc.replace("gg1", QDate(2025, 1, 1));
  doc.replace("gg2", QDate(2025, 1, 31));
  click(*f, "Command7");
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, charts::kNoData);
  EXPECT_EQ(p.chartRows("XBAR", "2026040101"), 2);

  // the data sheet prints the rows of the period, the last day included
  QTemporaryDir out;
  doc.replace("gg1", QDate(2026, 3, 1));
  doc.replace("gg2", QDate(2026, 3, 31));
  const QString pdf = out.filePath("sheet.pdf");
  EXPECT_GT(charts::prt_xrsd(*p.rt, *f, {"2026040101"}, shell::PrintTarget::Pdf, pdf), 0);
  QString text = shell::testing::pdfText(pdf);
  EXPECT_TRUE(text.contains("2026.03.31")) << text.toStdString();
  EXPECT_TRUE(text.contains("2026.03.01"));
  EXPECT_TRUE(text.contains("25-24-120")) << "blanks removed";
  EXPECT_TRUE(text.contains("26.9")) << "30, 24.8 and 26 after the edit";
  EXPECT_TRUE(text.contains("압축강도"));
  // a row dated the day after the period does not print
  doc.replace("gg2", QDate(2026, 3, 30));
  EXPECT_GT(charts::prt_xrsd(*p.rt, *f, {"2026040101"}, shell::PrintTarget::Pdf, pdf), 0);
  text = shell::testing::pdfText(pdf);
  EXPECT_FALSE(text.contains("2026.03.31")) << text.toStdString();
  EXPECT_TRUE(text.contains("2026.03.01"));

  // the range delete takes the chart rows along
  const shell::DeleteResult r = shell::deleteDocuments(*p.rt, "2026040101", "2026040101");
  EXPECT_EQ(r.chartRows, 2);
  EXPECT_EQ(p.chartRows("XBAR", "2026040101"), 0);
}

// A reading typed into the chart-row list as a person types it (a click on
// the cell, the keys, Enter) goes back into the chart row's strength, which
// keeps one place: what the strength cannot hold as typed is refused naming
// the cell as the list shows it, the row file byte for byte as it was; what
// it holds is stored as typed, and the list drawn again shows it so.
TEST(ChartScreens, AReadingTypedIntoTheRowListIsStoredAsTypedOrRefused) {
  struct Case {
    const char* typed;
    const char* told;  // "" where it is taken
  };
  const Case cases[] = {
      {"2x8", "'번호 2 데이타1' 난에는 숫자만 입력 하세요!!"},
      {"1234", "입력한 값이 너무 큽니다!! '번호 2 데이타1' 난에는 999.9 까지 들어갑니다."},
      {"12.34", "'번호 2 데이타1' 난에는 999.9 형식으로 입력 하세요!!"},
      {"123.4", ""},
      {"30", ""},
  };
  for (const charts::Family family : {charts::Family::Xrs, charts::Family::Xr}) {
    for (const Case& c : cases) {
      const bool xr = family == charts::Family::Xr;
      SCOPED_TRACE(std::string(xr ? "X-R " : "X-Rs ") + c.typed);
      ChartPlant p;
      p.addRow("XRSCHART1", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}});
      std::unique_ptr<charts::ChartForm> f;
      if (xr)
        f = openShown<charts::XrChartForm>(p);
      else
        f = openShown<charts::XrsChartForm>(p);
      f->showSheet = nullptr;
      click(*f, "Command16");
      click(*f, "Command9");
      p.rt->session().area(1)->replace("gy", QStringLiteral("2"));
      click(*f, "Command9");
      click(*f, "Command7");
      const QString docuno = xr ? "2026040102" : "2026040101";
      const QString table = xr ? "XBAR1" : "XBAR";
      auto* grid = qobject_cast<QTableWidget*>(f->member("Grid1"));
      ASSERT_EQ(grid->rowCount(), 2);
      const QString file = xb::Container::open(p.kdbf()).openTable(table)->path();
      auto bytes = [&file] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
      };
      auto strength = [&] {
        auto t = xb::Container::open(p.kdbf()).openTable(table);
        for (int i = 1; i <= t->recordCount(); ++i) {
          const xb::Row r = t->read(i);
          if (!r.deleted && r.values[t->fieldIndex("DOCUNO")].toString().trimmed() == docuno &&
              r.values[t->fieldIndex("NO")].toInt() == 2)
            return r.values[t->fieldIndex("S281")].toDouble();
        }
        return -1.0;
      };
      const QByteArray before = bytes();
      const QString shown = grid->item(1, 4)->text();

      f->activateWindow();
      QApplication::setActiveWindow(f.get());
      ui::ScriptedAnswers answers;
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 4)).center());
      for (QChar ch : QString::fromLatin1(c.typed)) {
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QApplication::processEvents();
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();

      if (*c.told) {
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].text.toStdString(), c.told);
        EXPECT_EQ(bytes(), before) << "the row file after a refusal";
        EXPECT_EQ(grid->item(1, 4)->text(), shown);
        continue;
      }
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
      EXPECT_DOUBLE_EQ(strength(), num::val(QString::fromLatin1(c.typed)));
      // The data window reads the row copy: it charts what the list shows.
      ASSERT_TRUE(f->printData());
      xb::WorkArea& print = *p.rt->session().area(charts::kPrintArea);
      print.go(2);
      EXPECT_DOUBLE_EQ(print.get("SS281").toDouble(), num::val(QString::fromLatin1(c.typed)));
      // The click into the document's second column draws the list again from the rows.
      f->데이타정리();
      EXPECT_EQ(grid->item(1, 4)->text(), QString::fromLatin1(c.typed));
    }
  }
}

// Another workstation stored a reading of the row the list shows: a reading
// typed beside it keeps the other's; the same reading typed over it is asked
// about once, naming the cell, and the answer holds.
TEST(ChartScreens, AReadingTypedIntoTheRowListOverAnothersIsOneEntryOfTheCell) {
  struct Case {
    const char* name;
    const char* otherField;
    double otherValue;
    ui::Answer answer;
    bool asked;
    double s281, s282;  // on file afterwards; -1: as it was before
  };
  const Case cases[] = {
      {"the other's second reading, beside the typed first", "S282", 30.5, ui::Answer::Yes, false, 31.0, 30.5},
      {"the other's first reading, kept after no", "S281", 28.0, ui::Answer::No, true, 28.0, -1},
      {"the other's first reading, written over after yes", "S281", 28.0, ui::Answer::Yes, true, 31.0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartPlant p;
    p.addRow("XRSCHART1", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}});
    auto f = openShown<charts::XrChartForm>(p);
    f->showSheet = nullptr;
    click(*f, "Command16");
    click(*f, "Command9");
    p.rt->session().area(1)->replace("gy", QStringLiteral("2"));
    click(*f, "Command9");
    click(*f, "Command7");
    auto* grid = qobject_cast<QTableWidget*>(f->member("Grid1"));
    ASSERT_EQ(grid->rowCount(), 2);
    const QString file = xb::Container::open(p.kdbf()).openTable("XBAR1")->path();
    auto rowOnFile = [&] {
      auto t = xb::Container::open(p.kdbf()).openTable("XBAR1");
      for (int i = 1; i <= t->recordCount(); ++i) {
        const xb::Row r = t->read(i);
        if (!r.deleted && r.values[t->fieldIndex("DOCUNO")].toString().trimmed() == "2026040102" &&
            r.values[t->fieldIndex("NO")].toInt() == 2)
          return i;
      }
      return 0;
    };
    const int recno = rowOnFile();
    ASSERT_NE(recno, 0);
    const double s282 = plant::testing::onFile(file, recno, "S282").toDouble();
    ASSERT_NE(s282, 30.5);
    plant::testing::otherWrites(file, recno, {{c.otherField, c.otherValue}});

    QApplication::setActiveWindow(f.get());
    const ui::Answer answer = c.answer;
    ui::ScriptedAnswers answers([answer](const ui::Message&) { return answer; });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 4)).center());
    plant::testing::keys(QStringLiteral("31\n"));
    QApplication::processEvents();

    ASSERT_EQ(int(answers.seen().size()), c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_TRUE(answers.seen()[0].text.contains("번호 2 데이타1")) << answers.seen()[0].text.toStdString();
    }
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "S281").toDouble(), c.s281);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "S282").toDouble(), c.s282 < 0 ? s282 : c.s282);
  }
}

// The specimen register and the certificates leave RCHK open under the
// names RCHK and RCHK2 when they close; the pulls still open both tables.
TEST(ChartScreens, PullsBesideTheInspectionTablesOthersLeftOpen) {
  ChartPlant p;
  inspection::openContainerTable(*p.rt, schema::kTestContainer, "RCHK", 20, "rchk", xb::Buffering::None);
  inspection::openContainerTable(*p.rt, schema::kTestContainer, "RCHK", 25, "RCHK2", xb::Buffering::None);
  auto f = openShown<charts::XrsChartForm>(p);
  f->showSheet = nullptr;
  click(*f, "Command16");
  click(*f, "Command9");
  p.rt->session().area(1)->replace("gy", QStringLiteral("2"));
  ui::ScriptedAnswers answers;
  click(*f, "Command7");
  EXPECT_EQ(p.chartRows("XBAR", "2026040101"), 2);
  click(*f, "Command8");  // RCHK2 of the period: none
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, charts::kNoData);
  EXPECT_EQ(p.rt->session().area(20)->alias().toUpper(), "RCHK");
}

TEST(XrChartScreen, PullsEveryInspectionBySamplingDateAndRefusesAnEmptyPrint) {
  ChartPlant p;
  p.addRow("XRSCHART1", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}});
  auto f = openShown<charts::XrChartForm>(p);
  int shown = 0;
  f->showSheet = [&shown](charts::ChartForm&) { ++shown; };
  click(*f, "Command16");
  click(*f, "Command6");
  ui::ScriptedAnswers answers;
  EXPECT_FALSE(f->printData());
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, charts::kNoData);
  click(*f, "Command8");  // RCHK2, sampled on 2026-03-10
  EXPECT_EQ(p.chartRows("XBAR1", "2026040102"), 1);
  EXPECT_EQ(p.chartRows("XBAR", "2026040102"), 0);
  EXPECT_EQ(p.stored("XRSCHART1", "USE_CHK").toInt(), 1);
  EXPECT_TRUE(f->printData());
  EXPECT_EQ(p.rt->session().area(charts::kPrintArea)->count(), 31);
  EXPECT_EQ(shown, 1);

  // the pull takes the period shown, not the one of the last recalculation
  f->dateBox("기간2")->pick(QDate(2026, 3, 9));
  click(*f, "Command8");
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[1].text, charts::kNoData);
  EXPECT_EQ(p.chartRows("XBAR1", "2026040102"), 1) << "rows kept";
  EXPECT_EQ(p.stored("XRSCHART1", "GG2").toDate(), QDate(2026, 3, 9));
}

// The three-sample report keeps its strengths as S2811..S2833: each sample is
// a subgroup of its own, with its own slump and air; a sample with nothing
// broken (a slump or an air content only) is no row of a strength chart, and a
// report of one sample gives one row.
TEST(XrChartScreen, TheThreeSampleReportPullsEachSamplesOwnStrengths) {
  struct Case {
    const char* what;
    inspection::testing::Values sampled;
    QList<QStringList> listed;  // 규격, 데이타1..3, 평균 of each chart row
    QList<QList<double>> slumpAir;
  } cases[] = {
      {"three samples",
       {{"S2811", 24.1}, {"S2812", 25.3}, {"S2813", 26.0}, {"S2821", 23.0}, {"S2822", 23.6}, {"S2823", 24.2},
        {"S2831", 27.5}, {"S2832", 26.9}, {"S2833", 28.1}, {"SL2", 150.0}, {"AIR3", 5.0}},
       {{"24.1", "25.3", "26", "25.1"}, {"23", "23.6", "24.2", "23.6"}, {"27.5", "26.9", "28.1", "27.5"}},
       {{120, 4.5}, {150, 0}, {0, 5.0}}},
      {"the second sample a slump only",
       {{"S2811", 24.1}, {"S2812", 25.3}, {"S2813", 26.0}, {"SL2", 150.0}, {"S2831", 27.5}, {"S2832", 26.9},
        {"S2833", 28.1}},
       {{"24.1", "25.3", "26", "25.1"}, {"27.5", "26.9", "28.1", "27.5"}},
       {{120, 4.5}, {0, 0}}},
      {"the third sample not taken",
       {{"S2811", 30.0}, {"S2812", 30.0}, {"S2813", 0.0}, {"S2821", 29.0}, {"S2822", 31.0}, {"S2823", 30.4}},
       {{"30", "30", "0", "30"}, {"29", "31", "30.4", "30.1"}},
       {{120, 4.5}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InspectionPlant p;
    inspection::testing::Values row{{"DOCUNO", "2026031001"}, {"TYPE", "25-21-120"}, {"CDATE", QDate(2026, 3, 10)},
                                {"DATE28", QDate(2026, 4, 7)}, {"SL", 120.0}, {"AIR", 4.5}};
    row.insert(c.sampled.begin(), c.sampled.end());
    p.addRow("RCHK2", row);
    p.addRow("XRSCHART1", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}});
    auto f = openShown<charts::XrChartForm>(p);
    f->showSheet = nullptr;
    click(*f, "Command16");  // strength
    ui::ScriptedAnswers answers;
    click(*f, "Command8");
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    auto t = xb::Container::open(p.kdbf()).openTable("XBAR1");
    int pulled = 0;
    for (int i = 1; i <= t->recordCount(); ++i) {
      const xb::Row r = t->read(i);
      if (!r.deleted && r.values[t->fieldIndex("DOCUNO")].toString().trimmed() == "2026040102") ++pulled;
    }
    ASSERT_EQ(pulled, c.listed.size());
    auto* grid = qobject_cast<QTableWidget*>(f->member("Grid1"));
    ASSERT_EQ(grid->rowCount(), c.listed.size());
    for (int r = 0; r < c.listed.size(); ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(grid->item(r, 3)->text().trimmed(), "25-21-120");
      for (int k = 0; k < 4; ++k) EXPECT_EQ(grid->item(r, 4 + k)->text(), c.listed[r][k]) << k;
      const xb::Row stored = t->read(r + 1);
      EXPECT_EQ(stored.values[t->fieldIndex("TDATE")].toDate(), QDate(2026, 3, 10));
      EXPECT_DOUBLE_EQ(stored.values[t->fieldIndex("SL")].toDouble(), c.slumpAir[r][0]);
      EXPECT_DOUBLE_EQ(stored.values[t->fieldIndex("AIR")].toDouble(), c.slumpAir[r][1]);
    }
  }
}

}  // namespace

namespace {

// Where the two screens differ beyond their tables: the help lines, the
// header fields' colouring, the publics left behind, and the record list
// whose second column (the one a click prepares the rows from) is 품질특성.
TEST(ChartScreens, TheFamiliesDifferencesAndTheRecordList) {
  struct Case {
    charts::Family family;
    bool help;
    QColor entry;
    bool publicsKept;
  } cases[] = {{charts::Family::Xrs, true, frame::kEntryColour, false}, {charts::Family::Xr, false, frame::kWhite, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family == charts::Family::Xr ? "X-R" : "X-Rs");
    ChartPlant p;
    p.addRow("XRSCHART1", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}});
    std::unique_ptr<charts::ChartForm> f;
    if (c.family == charts::Family::Xr)
      f = openShown<charts::XrChartForm>(p);
    else
      f = openShown<charts::XrsChartForm>(p);
    EXPECT_EQ(f->findChild<QLabel*>("help") != nullptr, c.help);
    if (auto* help = f->findChild<QLabel*>("help")) {
      // In the form's own type, every line in sight, clear of the list.
      EXPECT_GE(help->font().pointSizeF(), f->font().pointSizeF());
      EXPECT_GE(help->height(), help->heightForWidth(help->width()));
      auto* list = f->findChild<frame::RecordList*>();
      ASSERT_NE(list, nullptr);
      EXPECT_FALSE(help->geometry().intersects(list->geometry()));
      EXPECT_LE(help->geometry().bottom(), f->findChild<frame::ButtonBar*>()->geometry().top());
    }
    auto* box = qobject_cast<frame::InputBox*>(f->member("상한"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->entryColour(), c.entry);
    // A click into the middle: X-R selects from there to the end, X-Rs all.
    QTest::mouseClick(f->member("하한"), Qt::LeftButton);
    const QString shown = box->text();  // "0.00"
    ASSERT_GE(shown.size(), 4);
    const int third = box->fontMetrics().horizontalAdvance(shown.left(3)) + box->contentsRect().left() + 2;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(third, box->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), c.family == charts::Family::Xr ? shown.mid(3) : shown);
    auto* list = f->findChild<frame::RecordList*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "품질특성");
    f->reject();
    EXPECT_EQ(p.g.exists("UUL"), c.publicsKept);
    EXPECT_EQ(p.g.exists("계수1"), c.publicsKept);
  }
}

}  // namespace

namespace {

// The record list shows its five columns side by side, each date whole as
// yyyy.mm.dd, in the program's font: no column behind a sideways scroll.
TEST(ChartScreens, TheRecordListShowsEveryColumnAndItsDatesWhole) {
  frame::testing::ProgramFont font;
  for (charts::Family family : {charts::Family::Xrs, charts::Family::Xr}) {
    SCOPED_TRACE(family == charts::Family::Xr ? "X-R" : "X-Rs");
    ChartPlant p;
    p.addRow("XRSCHART1", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 12, 31)}});
    p.addRow("XRSCHART", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 12, 31)}});
    // A designation as the mix picker writes it, with its blanks.
    for (const char* t : {"XRSCHART1", "XRSCHART"})
      p.addRow(t, {{"DOCUNO", "2026040103"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 12, 31)},
                   {"GY", shell::mixTypeText("25", 24, 150)}, {"PJ", QStringLiteral("압축강도")}});
    std::unique_ptr<charts::ChartForm> f;
    if (family == charts::Family::Xr)
      f = openShown<charts::XrChartForm>(p);
    else
      f = openShown<charts::XrsChartForm>(p);
    auto* list = f->findChild<frame::RecordList*>();
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    EXPECT_LE(list->horizontalHeader()->length(), list->viewport()->width()) << "a column behind the sideways scroll";
    EXPECT_LE(frame::testing::onForm(*f, list).right(), 1065) << "within the form";
    // What a cell shows of its text: its width less the grid line and the
    // style's text margins.
    const QFontMetrics m(list->font());
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) +
                        (list->showGrid() ? 1 : 0);
    auto whole = [&](int c, const QString& text) { return m.horizontalAdvance(text) + margins <= list->columnWidth(c); };
    const int last = list->model()->rowCount() - 1;
    EXPECT_EQ(list->model()->index(last, 3).data().toString(), "2026.03.01");
    EXPECT_EQ(list->model()->index(last, 4).data().toString(), "2026.12.31");
    for (int c = 3; c <= 4; ++c) EXPECT_TRUE(whole(c, QStringLiteral("2099.12.31"))) << c;
    EXPECT_TRUE(whole(0, QStringLiteral("9999999999"))) << "the document number";
    for (int r = 0; r <= last; ++r)
      for (int c = 0; c < 5; ++c) {
        const QString t = list->model()->index(r, c).data().toString();
        EXPECT_TRUE(whole(c, t)) << t.toStdString();
      }
    const QRect at = frame::testing::onForm(*f, list);
    for (QWidget* w : f->findChildren<QWidget*>())
      if (w->isVisible() && w->parentWidget() == list->parentWidget() && w != list && !w->isWindow()) {
        EXPECT_FALSE(frame::testing::onForm(*f, w).intersects(at)) << w->objectName().toStdString();
      }
    f->reject();
  }
}

// The chart screens' print rows, row copy and chart tables are this
// workstation's own files and their rows a shared table: held while the
// screen is open, given back when "종료" closes it, so that a window-less print
// on the workstation opens them exclusively (the X-R print rows are the file
// PDBF\XBAR1). The workbench over the screen closes with it.
TEST(ChartScreens, TheirTablesAreHeldOnlyWhileTheyAreOpen) {
  const struct {
    const char* form;
    std::function<std::unique_ptr<charts::ChartForm>(ChartPlant&)> open;
  } cases[] = {
      {"XRSCHART", [](ChartPlant& p) { return std::unique_ptr<charts::ChartForm>(openShown<charts::XrsChartForm>(p)); }},
      {"XRSCHART1", [](ChartPlant& p) { return std::unique_ptr<charts::ChartForm>(openShown<charts::XrChartForm>(p)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    ChartPlant p;
    p.addRow("XRSCHART1", {{"DOCUNO", "2026040102"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}});
    std::unique_ptr<charts::ChartForm> f = c.open(p);
    f->showSheet = nullptr;
    xb::Session& s = p.rt->session();
    QStringList own;
    for (int area = charts::kRowArea; area <= charts::kRChartArea; ++area) {
      ASSERT_TRUE(s.used(area)) << area;
      if (s.area(area)->store().exclusive()) own << s.area(area)->store().name();
    }
    // The print rows, the row copy and the six chart tables.
    ASSERT_EQ(own.size(), 8) << own.join(' ').toStdString();
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const QString& path) {
      return QFileInfo(path).fileName().compare(std::strcmp(c.form, "XRSCHART1") == 0 ? "XBAR1.DBF" : "XBAR.DBF",
                                                Qt::CaseInsensitive) == 0 &&
             QFileInfo(path).dir().dirName().compare("PDBF", Qt::CaseInsensitive) == 0;
    })) << own.join(' ').toStdString();
    for (const QString& path : own)
      EXPECT_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive), std::exception) << path.toStdString();
    // The workbench, modeless over the screen, works on its tables: it goes with it.
    QPointer<charts::Workbench> bench = f->openWorkbench();
    ui::ScriptedAnswers quiet;
    f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(!bench || !bench->isVisible());
    for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
    for (int area = charts::kRowArea; area <= charts::kRChartArea; ++area) EXPECT_FALSE(s.used(area)) << area;
    for (const QString& path : own)
      EXPECT_NO_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive)) << path.toStdString();
  }
}

}  // namespace
