// The chart data and print window over a chart document's rows, offscreen:
// the statistics boxes and the class count, the drawing, the row entry and
// its storage, the degenerate row sets, and the prints into one PDF.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>

#include "plant/charts/chart_form.h"
#include "plant/charts/print_dialogs.h"
#include "plant/charts/stats_form.h"
#include "plant/charts/test_drawn.h"
#include "plant/inspection/test_fixture.h"
#include "plant/workstation_testing.h"
#include "frame/boxes.h"
#include "platform/num/num.h"
#include "platform/report/layout.h"
#include "shell/printer.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "platform/xbase/workarea.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;

// An X-R or X-Rs strength chart document with `n` subgroups.
struct WindowPlant : InspectionPlant {
  QTemporaryDir out;
  std::unique_ptr<charts::ChartForm> form;
  WindowPlant(charts::Family family, int n, double ll = 21, bool equal = false) {
    const bool xr = family == charts::Family::Xr;
    const QString docuno = xr ? "2026040102" : "2026040101";
    addRow(xr ? "XRSCHART1" : "XRSCHART",
           {{"DOCUNO", docuno}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}, {"GY", "2"}, {"NNUM1", 4.0},
            {"NNUM2", 7.0}, {"LL", ll}, {"GESU1", xr ? 1.02 : 2.66}, {"GESU2", xr ? 2.57 : 3.27}});
    for (int i = 0; i < n; ++i) {
      const double base = equal ? 25 : 22 + (i * 7 % 11) * 0.5;
      addRow(xr ? "XBAR1" : "XBAR", {{"DOCUNO", docuno}, {"TDATE", QDate(2026, 3, 1 + i % 28)}, {"G", "25-24-150"},
                                     {"S281", base}, {"S282", equal ? base : base + 1.2},
                                     {"S283", equal ? base : base - 0.4 - 0.2 * (i % 4)}});
    }
    if (xr)
      form = openShown<charts::XrChartForm>(*this);
    else
      form = openShown<charts::XrsChartForm>(*this);
    form->chooseKind(4);
    form->데이타정리();
  }
  xb::WorkArea& copy() { return *rt->session().area(charts::kCopyArea); }
};

TEST(ChartWindow, ClassCountHoldsUntilGraphShowAndPointsAreWritten) {
  WindowPlant p(charts::Family::Xr, 16);
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  EXPECT_EQ(w.objectName(), "관리도인쇄1");
  EXPECT_EQ(w.windowTitle(), "관리도인쇄") << "titled by its form, not the base form's Form1";
  ASSERT_EQ(w.Grid1->rowCount(), 16);
  EXPECT_TRUE(w.Text[7]->text().isEmpty()) << "opening computes nothing";
  w.Command2->click();
  EXPECT_EQ(w.Text[7]->text(), "4");
  EXPECT_EQ(w.Text[9]->text(), "16");
  EXPECT_EQ(w.stats().counted, 16);
  EXPECT_EQ(p.rt->session().area(charts::kClassArea)->count(), 4);
  EXPECT_TRUE(w.canvasMessage().isEmpty());
  ASSERT_EQ(w.drawing().xPolyline.size(), 1u);
  EXPECT_EQ(w.drawing().xPolyline[0].size(), 16);
  // Each range on its own row's position, the first at the first point.
  ASSERT_EQ(w.drawing().rPolyline.size(), 1u);
  EXPECT_DOUBLE_EQ(w.drawing().rPolyline[0][0].x(), charts::geometry::left);
  EXPECT_DOUBLE_EQ(w.drawing().rPolyline[0][15].x(), charts::geometry::right);

  // The points written into the row copy: numbers, means, ranges.
  p.copy().go(1);
  EXPECT_EQ(p.copy().get("NO").toInt(), 1);
  EXPECT_DOUBLE_EQ(p.copy().get("XXAVE").toDouble(), 22.3);
  EXPECT_DOUBLE_EQ(p.copy().get("RR").toDouble(), 1.6);

  // A typed 6 holds for the prints, "그래프표시" goes back to 4.
  EXPECT_TRUE(w.typeClassCount("6"));
  EXPECT_EQ(w.stats().classes, 6);
  w.Command4->click();
  EXPECT_EQ(w.stats().classes, 6);
  ASSERT_NE(w.lastDialog(), nullptr);
  EXPECT_EQ(w.lastDialog()->objectName(), "인쇄_XGRA1");
  EXPECT_EQ(w.lastDialog()->windowTitle(), "관리도인쇄");
  EXPECT_EQ(p.g.number("his_gra"), 0);
  w.Command2->click();
  EXPECT_EQ(w.stats().classes, 4);

  ui::ScriptedAnswers answers;
  for (const char* typed : {"1", "31", ""}) EXPECT_FALSE(w.typeClassCount(QString::fromLatin1(typed))) << typed;
  ASSERT_EQ(answers.seen().size(), 3u);
  EXPECT_EQ(w.stats().classes, 4);
  EXPECT_EQ(w.Text[7]->text(), "4");

  w.Command6->click();
  ASSERT_NE(w.lastDialog(), nullptr);
  EXPECT_EQ(w.lastDialog()->objectName(), "인쇄_시방1");
  EXPECT_EQ(w.lastDialog()->windowTitle(), "관리도인쇄");
  EXPECT_EQ(p.rt->session().area(charts::kPrintArea)->count(), 31);
}

// The panels where they belong: the centre lines red, the histogram bars cyan.
TEST(ChartWindow, DrawingStandsWhereTheGeometrySaysItIs) {
  WindowPlant p(charts::Family::Xr, 16);
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.show();
  w.Command2->click();
  const QImage img = w.grab().toImage();
  img.save(p.out.filePath("window.png"));
  // The centre lines, crossed only by the grid and the polylines.
  for (int y : {80, 201}) {
    int red = 0;
    for (int x = 10; x <= 890; ++x) red += img.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 700) << y;
  }
  EXPECT_EQ(img.pixelColor(450, 10), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(450, 250), QColor(255, 255, 255));
  ASSERT_FALSE(w.drawing().bars.empty());
  const QRectF bar = w.drawing().bars.front();
  // Labels and bars keep their spacing, from the area right of the list.
  EXPECT_DOUBLE_EQ(bar.left(), w.histogramArea().left() + 70);
  EXPECT_EQ(img.pixelColor(int(bar.left()), int(bar.top())), QColor(0, 255, 255));
  EXPECT_FALSE(w.drawing().labels.empty());
}

// Without a limit the boxes are filled, the message is shown and nothing is drawn.
TEST(ChartWindow, NoLimitTellsOnTheSurfaceAndDrawsNothing) {
  WindowPlant p(charts::Family::Xr, 9, 0);
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.Command2->click();
  EXPECT_EQ(w.canvasMessage(), "상한값이나 하한값을 입력 하세요!!");
  EXPECT_TRUE(w.drawing().xPolyline.empty());
  EXPECT_EQ(w.Text[9]->text(), "9");
  EXPECT_TRUE(w.Text[11]->text().isEmpty()) << "no index without a limit";
  w.Command4->click();
  EXPECT_NE(w.lastDialog(), nullptr) << "the print goes on to its dialog";
}

// Few rows and equal means print and draw what they can.
TEST(ChartWindow, DegenerateRowsFailNothing) {
  struct Case {
    charts::Family family;
    int rows;
    bool equal;
  } cases[] = {{charts::Family::Xr, 0, false},  {charts::Family::Xr, 1, false}, {charts::Family::Xr, 3, false},
               {charts::Family::Xr, 6, true},   {charts::Family::Xrs, 1, false}, {charts::Family::Xrs, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows" << (c.equal ? ", equal" : ""));
    WindowPlant p(c.family, c.rows, 21, c.equal);
    charts::StatsWindow w(*p.rt, c.family);
    w.Command2->click();
    w.Command8->click();
    w.Command6->click();
    EXPECT_TRUE(w.drawing().bars.empty() || c.rows > 3);
    if (c.equal) { EXPECT_TRUE(w.drawing().xPolyline.empty()); }
    charts::PdfBook book(p.out.filePath("charts.pdf"));
    const int pages = w.printCharts({shell::PrintTarget::Pdf, &book});
    EXPECT_EQ(pages, c.rows > 0 ? 2 : 1);
    EXPECT_TRUE(book.finish());
  }
}

TEST(ChartWindow, EntriesAndEditsAreStoredInTheDocumentsRows) {
  WindowPlant p(charts::Family::Xr, 2);
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.Command5->click();
  ASSERT_EQ(w.Grid1->rowCount(), 3);
  EXPECT_EQ(p.g.text("FINAME"), "XRSCHART1");
  w.Grid1->item(2, 2)->setText("2026.03.20");
  w.Grid1->item(2, 4)->setText("30.5");
  w.Grid1->item(2, 5)->setText("31");
  w.Grid1->item(0, 4)->setText("28");
  auto t = xb::Container::open(p.kdbf()).openTable("XBAR1");
  int found = 0;
  for (int i = 1; i <= t->recordCount(); ++i) {
    const xb::Row r = t->read(i);
    if (r.deleted) continue;
    auto v = [&](const char* f) { return r.values[t->fieldIndex(f)]; };
    if (v("NO").toInt() == 3) {
      ++found;
      EXPECT_EQ(v("DOCUNO").toString().trimmed(), "2026040102");
      EXPECT_EQ(v("TDATE").toDate(), QDate(2026, 3, 20));
      EXPECT_DOUBLE_EQ(v("S281").toDouble(), 30.5);
      EXPECT_DOUBLE_EQ(v("SS282").toDouble(), 31);
    }
    if (v("NO").toInt() == 1) {
      ++found;
      EXPECT_DOUBLE_EQ(v("S281").toDouble(), 28);
    }
  }
  EXPECT_EQ(found, 2);
  // The data sheet prints the typed row.
  w.Command6->click();
  charts::PdfBook book(p.out.filePath("sheet.pdf"));
  EXPECT_GT(charts::printFilledSheet(*p.rt, charts::Family::Xr, {shell::PrintTarget::Pdf, &book}), 0);
  ASSERT_TRUE(book.finish());
  EXPECT_TRUE(shell::testing::pdfText(p.out.filePath("sheet.pdf")).contains("2026.03.20"));

  // A development-rate grid takes no typing.
  p.g.set("NUM1", 1);
  charts::StatsWindow rate(*p.rt, charts::Family::Xr);
  EXPECT_FALSE(rate.Grid1->item(0, 4)->flags() & Qt::ItemIsEditable);
}

// A reading typed into the grid is judged against what the grid showed:
// where another workstation stored another reading in the cell since, the
// user is asked once, naming the column; a cell nobody else changed is
// stored at once.
TEST(ChartWindow, AGridCellChangedElsewhereIsWrittenOnlyWhenTheUserSaysSo) {
  for (charts::Family family : {charts::Family::Xr, charts::Family::Xrs})
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
      const bool xr = family == charts::Family::Xr;
      SCOPED_TRACE(std::string(xr ? "X-R " : "X-Rs ") + (answer == ui::Answer::Yes ? "Yes" : "No"));
      WindowPlant p(family, 3);
      charts::StatsWindow w(*p.rt, family);
      ASSERT_EQ(w.Grid1->rowCount(), 3);
      const QString table = xr ? "XBAR1" : "XBAR";
      auto rowNo = [&](int no) {
        auto t = xb::Container::open(p.kdbf()).openTable(table);
        for (int i = 1; i <= t->recordCount(); ++i)
          if (!t->isDeleted(i) && t->read(i).values[t->fieldIndex("NO")].toInt() == no) return i;
        return 0;
      };
      auto stored = [&](int no, const char* field) {
        auto t = xb::Container::open(p.kdbf()).openTable(table);
        return t->read(rowNo(no)).values[t->fieldIndex(field)].toDouble();
      };
      ui::ScriptedAnswers answers([answer](const ui::Message&) { return answer; });
      w.Grid1->item(0, 5)->setText("30");
      EXPECT_TRUE(answers.seen().isEmpty());
      EXPECT_DOUBLE_EQ(stored(1, "SS282"), 30);
      EXPECT_DOUBLE_EQ(stored(1, "S282"), 30);

      ASSERT_NE(w.Grid1->item(2, 4)->text(), "21.5");
      {
        auto t = xb::Container::open(p.kdbf()).openTable(table);
        const int at = rowNo(3);
        xb::Row r = t->read(at);
        r.values[t->fieldIndex("SS281")] = 21.5;
        r.values[t->fieldIndex("S281")] = 21.5;
        t->write(at, r);
      }
      w.Grid1->item(2, 4)->setText("22.5");
      ASSERT_EQ(answers.seen().size(), 1);
      // The cell by its row and its column.
      EXPECT_TRUE(answers.seen()[0].text.contains("'번호 3 데이타1'")) << answers.seen()[0].text.toStdString();
      EXPECT_TRUE(answers.seen()[0].text.contains("21.5")) << answers.seen()[0].text.toStdString();
      const double want = answer == ui::Answer::Yes ? 22.5 : 21.5;
      EXPECT_DOUBLE_EQ(stored(3, "SS281"), want);
      EXPECT_DOUBLE_EQ(stored(3, "S281"), want);
      EXPECT_DOUBLE_EQ(p.copy().rowAt(int(w.Grid1->item(2, 0)->data(Qt::UserRole).toInt()))
                           .values[p.copy().fieldPos("SS281") - 1].toDouble(), want);
      EXPECT_DOUBLE_EQ(w.Grid1->item(2, 4)->text().toDouble(), want);
    }
}

// X-Rs: each point is the mean the list shows, over the entered values, and
// the moving ranges run between those points.
TEST(ChartWindow, XrsPointsAreTheListedMeans) {
  InspectionPlant p;
  p.addRow("XRSCHART", {{"DOCUNO", "2026040101"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)},
                        {"GY", "2"}, {"NNUM1", 4.0}, {"NNUM2", 7.0}, {"LL", 21.0}, {"GESU1", 2.66}, {"GESU2", 3.27}});
  const double rows[][3] = {{30, 30, 0}, {24, 25, 26.3}, {28, 0, 0}, {22.4, 22.5, 0}};
  const double listed[] = {30.0, 25.1, 28.0, 22.5};
  for (int i = 0; i < 4; ++i)
    p.addRow("XBAR", {{"DOCUNO", "2026040101"}, {"TDATE", QDate(2026, 3, 2 + i)}, {"G", "25-24-150"},
                      {"S281", rows[i][0]}, {"S282", rows[i][1]}, {"S283", rows[i][2]}});
  auto form = openShown<charts::XrsChartForm>(p);
  form->chooseKind(4);
  form->데이타정리();
  charts::StatsWindow w(*p.rt, charts::Family::Xrs);
  ASSERT_EQ(w.Grid1->rowCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(w.Grid1->item(i, 7)->text().toDouble(), listed[i]) << i;
  w.Command2->click();
  xb::WorkArea& copy = *p.rt->session().area(charts::kCopyArea);
  const QVariantList plotted = p.g.get("XRS_DATA").toList();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    copy.go(i + 1);
    EXPECT_DOUBLE_EQ(copy.get("XXAVE").toDouble(), listed[i]);
    EXPECT_NEAR(copy.get("RR").toDouble(), i == 0 ? 0 : std::fabs(listed[i] - listed[i - 1]), 1e-9);
    ASSERT_EQ(plotted.size(), 4);
    EXPECT_DOUBLE_EQ(plotted[i].toDouble(), listed[i]);
  }
  EXPECT_NEAR(w.stats().avr, (30.0 + 25.1 + 28.0 + 22.5) / 4, 1e-9);
}

// X-Rs: moving ranges, the first 0, the mean range over n - 1 on the chart page.
TEST(ChartWindow, XrsWindowPrintsItsLimitsAndGrade) {
  WindowPlant p(charts::Family::Xrs, 40);
  charts::StatsWindow w(*p.rt, charts::Family::Xrs);
  EXPECT_EQ(w.objectName(), "관리도인쇄");
  w.Command2->click();
  p.copy().go(1);
  EXPECT_DOUBLE_EQ(p.copy().get("RR").toDouble(), 0);
  w.Command4->click();
  ASSERT_NE(w.lastDialog(), nullptr);
  EXPECT_EQ(w.lastDialog()->objectName(), "인쇄_xgra");
  EXPECT_EQ(w.lastDialog()->windowTitle(), "관리도인쇄");
  const QString pdf = p.out.filePath("xrs.pdf");
  charts::PdfBook book(pdf);
  EXPECT_EQ(w.printCharts({shell::PrintTarget::Pdf, &book}), 3) << "two chart pages and the histogram";
  ASSERT_TRUE(book.finish());
  const QString text = shell::testing::pdfText(pdf).remove(' ');
  EXPECT_TRUE(text.contains("UCL")) << text.toStdString();
  EXPECT_TRUE(text.contains(p.g.text("XG_CL")));
  EXPECT_TRUE(text.contains(p.g.text("XG_CCP").remove(' ')));
  EXPECT_TRUE(text.contains("2.660"));
  EXPECT_TRUE(text.contains("3.270"));
}

}  // namespace

namespace {

// The dialogs' print buttons run their programs: the data sheet through the
// form name's program, the workbench's list and chart page.
TEST(ChartPrintDialogs, ButtonsRunTheirPrograms) {
  WindowPlant p(charts::Family::Xr, 4);
  charts::registerSheetPrograms();
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  const QString pdf = p.out.filePath("dialogs.pdf");
  charts::PdfBook book(pdf);
  charts::IntoBook into(book);
  w.Command6->click();
  auto* sheet = qobject_cast<shell::SettingsPrintDialog*>(w.lastDialog());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->프린터설정.size(), 2);
  sheet->인쇄->click();
  EXPECT_EQ(book.pages(), 1);
  w.Command8->click();
  auto* histo = qobject_cast<shell::SettingsPrintDialog*>(w.lastDialog());
  ASSERT_NE(histo, nullptr);
  EXPECT_EQ(histo->Text1->toolTip(), "2000씩 증가 하면 10 미리씩 윗여백이 줄어듭니다!!!");
  // Its printer line and footer are the histogram layout's; the data sheet's stay.
  const QString sheetLayout = report::findLayout(shell::layoutsFolder(*p.rt), 1, "xrschart1");
  const QString histoLayout = report::findLayout(shell::layoutsFolder(*p.rt), 1, "XRS_HISTO1");
  const int sheetFooter = report::Layout::load(sheetLayout).footerHeight();
  histo->choosePrinter("Laser-2");
  histo->Text4->setText("777");
  histo->leave(histo->Text4);
  EXPECT_EQ(report::Layout::load(histoLayout).device(), "Laser-2");
  EXPECT_EQ(report::Layout::load(histoLayout).footerHeight(), 777);
  EXPECT_EQ(report::Layout::load(sheetLayout).footerHeight(), sheetFooter);
  histo->미리보기->click();
  EXPECT_EQ(book.pages(), 2);

  // The workbench members, reached from no command.
  p.g.set("finame", "XRSCHART1");
  shell::SettingsPrintDialog list(*p.rt, charts::gxrsDialog());
  EXPECT_EQ(list.objectName(), "인쇄_gxrs");
  ASSERT_NE(list.몇번부터, nullptr);
  list.인쇄->click();
  EXPECT_EQ(book.pages(), 3);
  p.g.set("ddocuno", "2026040102");
  shell::SettingsPrintDialog page(*p.rt, charts::gxgrDialog());
  page.인쇄->click();
  EXPECT_EQ(book.pages(), 4);
  EXPECT_TRUE(page.isVisible() || page.result() != QDialog::Accepted) << "stays open";
  ASSERT_TRUE(book.finish());
  const QString text = shell::testing::pdfText(pdf).remove(' ');
  EXPECT_TRUE(text.contains("관리도작성데이타")) << text.toStdString();
  EXPECT_TRUE(text.contains("히스토그램"));
}

}  // namespace

namespace {

// The chart screen opens the work areas of its windows; the limits of the
// workbench's entries stand until a document is shown.
TEST(ChartScreenAreas, OpenedAtLoadWithTheEntriesLimits) {
  InspectionPlant p;
  const schema::TableDef& grave = schema::table("GRAVE1");
  schema::create({&grave}, QString(), p.ws());
  {
    auto t = xb::DbfTable::open(schema::workstationTablePath(p.ws(), grave), xb::OpenMode::Exclusive);
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("G_UUU")] = 30.0;
    r.values[t->fieldIndex("G_LLL")] = 20.0;
    t->append(r);
  }
  auto f = openShown<charts::XrChartForm>(p);
  xb::Session& s = p.rt->session();
  for (int area : {9, 11, 12, 13, 14, 15, 16}) EXPECT_TRUE(s.used(area)) << area;
  EXPECT_EQ(s.area(9)->alias(), "GA_XBAR1");
  EXPECT_EQ(s.area(14)->alias(), "XRGRAPH1");
  EXPECT_DOUBLE_EQ(p.g.number("UUL"), 30);
  EXPECT_DOUBLE_EQ(p.g.number("LLL"), 20);
  // Each chart table holds one row with a chart object of its kind.
  s.area(15)->goTop();
  EXPECT_EQ(chart::Chart::load(s.area(15)->get("GEN1").toByteArray()).type, chart::Type::Histogram);
}

}  // namespace

namespace {

// "자료 삭제": the browse over every document's rows; a row marked there is
// deleted for good on closing, and the row copy is emptied.
TEST(ChartWindow, DeleteBrowseCommitsAndEmptiesTheCopy) {
  WindowPlant p(charts::Family::Xr, 3);
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  int shown = 0;
  w.onBrowse = [&](QDialog& browse, xb::TableModel& model) {
    ++shown;
    EXPECT_EQ(browse.windowTitle(), " >   Xrs 관리 도 DATA       < ");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), " 서류번호 ");
    xb::WorkArea& rows = *p.rt->session().area(charts::kRowArea);
    rows.go(model.recnoAt(0));
    rows.deleteRecord();
  };
  w.Command1->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(p.copy().count(), 0);
  EXPECT_EQ(w.Grid1->rowCount(), 0);
  auto t = xb::Container::open(p.kdbf()).openTable("XBAR1");
  int live = 0;
  for (int i = 1; i <= t->recordCount(); ++i) live += !t->read(i).deleted;
  EXPECT_EQ(live, 2);
}

}  // namespace

namespace {

// A fineness-modulus chart by aggregate size: its plotted values keep two
// decimals from the rows to the window and the printed pages, so the means
// 2.84, 2.86, 2.88 and 2.90 give the centre line 2.87.
TEST(ChartWindow, FinenessModulusKeepsTwoDecimalsToTheCentreLine) {
  InspectionPlant p;
  QTemporaryDir out;
  p.addRow("XRSCHART1", {{"DOCUNO", "2026040106"}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)},
                         {"GY", "25"}, {"NNUM1", 3.0}, {"NNUM2", 3.0}, {"UL", 3.1}, {"LL", 2.3}, {"GESU1", 1.02},
                         {"GESU2", 2.57}});
  for (int i = 0; i < 4; ++i) {
    const double m = 2.84 + 0.02 * i;
    p.addRow("XBAR1", {{"DOCUNO", "2026040106"}, {"TDATE", QDate(2026, 3, 2 + i)}, {"G", "25-24-150"},
                       {"FM1", m - 0.01}, {"FM2", m + 0.01}, {"FM3", m}});
  }
  auto form = openShown<charts::XrChartForm>(p);
  form->데이타정리();
  xb::WorkArea& copy = *p.rt->session().area(charts::kCopyArea);
  copy.goTop();
  EXPECT_DOUBLE_EQ(copy.get("SS281").toDouble(), 2.83);
  EXPECT_DOUBLE_EQ(copy.get("SS282").toDouble(), 2.85);
  // The stored rows keep them too.
  auto t = xb::Container::open(p.kdbf()).openTable("XBAR1");
  bool seen = false;
  for (int i = 1; i <= t->recordCount(); ++i) {
    const xb::Row r = t->read(i);
    if (r.deleted || r.values[t->fieldIndex("TDATE")].toDate() != QDate(2026, 3, 5)) continue;
    seen = true;
    EXPECT_DOUBLE_EQ(r.values[t->fieldIndex("SS282")].toDouble(), 2.91);
  }
  EXPECT_TRUE(seen);

  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.Command4->click();  // the points written, as the chart print writes them
  EXPECT_DOUBLE_EQ(p.g.number("AVR_VAL"), 2.87);
  charts::PdfBook book(out.filePath("fm.pdf"));
  EXPECT_GT(w.printCharts({shell::PrintTarget::Pdf, &book}), 0);
  EXPECT_EQ(p.g.text("XG_CL"), "2.87");
  ASSERT_TRUE(book.finish());
}

// The window's limits unrounded, the printed pages' rounded, on one X-R
// document of each kind (the hand-worked figures of the statistics test):
// strength 25.9375 +- 1.02 x 1 on the window, 25.9 +- 1.02 x 1.0 printed;
// fineness modulus 2.87 +- 1.02 x 0.0525 on the window, x 0.05 printed. The
// histogram page prints the chart pages' limits, not the window's.
TEST(ChartWindow, XrLimitsAreUnroundedOnTheWindowAndRoundedOnThePages) {
  struct Case {
    const char* name;
    bool fineness;
    double avr, ravr, ucl, lcl, rucl;
    const char *shownAvr, *cl, *rbar, *printedUcl, *printedLcl;
  } cases[] = {
      {"strength", false, 25.9375, 1.0, 26.9575, 24.9175, 2.57, "25.938", "25.9", "1.0", "26.9", "24.9"},
      {"fineness modulus", true, 2.87, 0.0525, 2.92355, 2.81645, 0.134925, "2.87", "2.87", "0.05", "2.92", "2.82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InspectionPlant p;
    QTemporaryDir out;
    const QString docuno = c.fineness ? "2026040106" : "2026040105";
    p.addRow("XRSCHART1", {{"DOCUNO", docuno}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)},
                           {"GY", c.fineness ? "25" : "2"}, {"NNUM1", c.fineness ? 3.0 : 4.0},
                           {"NNUM2", c.fineness ? 3.0 : 7.0}, {"UL", c.fineness ? 3.1 : 0.0},
                           {"LL", c.fineness ? 2.3 : 21.0}, {"GESU1", 1.02}, {"GESU2", 2.57}});
    if (c.fineness) {
      // ranges 0.05, 0.05, 0.05 and 0.06
      for (int i = 0; i < 4; ++i) {
        const double m = 2.84 + 0.02 * i, low = i == 3 ? 0.03 : 0.02;
        p.addRow("XBAR1", {{"DOCUNO", docuno}, {"TDATE", QDate(2026, 3, 2 + i)}, {"G", "25-24-150"},
                           {"FM1", m - low}, {"FM2", m + 0.03}, {"FM3", m}});
      }
    } else {
      // means 25, 26, 27, 26 in turn, the last 25: 415 over 16; each range 1
      for (int i = 0; i < 16; ++i) {
        const double m = i == 15 ? 25 : 25 + (i % 4 == 3 ? 1 : i % 4);
        p.addRow("XBAR1", {{"DOCUNO", docuno}, {"TDATE", QDate(2026, 3, 1 + i)}, {"G", "25-24-150"},
                           {"S281", m}, {"S282", m + 0.5}, {"S283", m - 0.5}});
      }
    }
    auto form = openShown<charts::XrChartForm>(p);
    if (!c.fineness) form->chooseKind(4);
    form->데이타정리();
    charts::StatsWindow w(*p.rt, charts::Family::Xr);
    w.Command2->click();
    w.Command2->click();  // over the points the first drawing wrote
    EXPECT_NEAR(p.g.number("AVR_VAL"), c.avr, 1e-9);
    EXPECT_NEAR(p.g.number("RAVR_VAL"), c.ravr, 1e-9);
    EXPECT_NEAR(p.g.number("UCL"), c.ucl, 1e-9);
    EXPECT_NEAR(p.g.number("LCL"), c.lcl, 1e-9);
    EXPECT_NEAR(p.g.number("R_UCL"), c.rucl, 1e-9);
    EXPECT_EQ(w.Text[1]->text(), c.shownAvr);

    charts::PdfBook book(out.filePath("xr.pdf"));
    EXPECT_GT(w.printCharts({shell::PrintTarget::Pdf, &book}), 0);
    ASSERT_TRUE(book.finish());
    EXPECT_EQ(p.g.text("XG_CL"), c.cl);
    EXPECT_EQ(p.g.text("XG_RBAR"), c.rbar);
    EXPECT_EQ(p.g.text("XG_UCL"), c.printedUcl);
    EXPECT_EQ(p.g.text("XG_LCL"), c.printedLcl);
    // The window computes again as it did, unrounded.
    w.Command2->click();
    EXPECT_NEAR(p.g.number("UCL"), c.ucl, 1e-9);
  }
}

// An entry, and a move to another cell, show the rows as the file holds them
// and keep the focus in the grid: a typed text shows as the number it was
// read as.
TEST(ChartWindow, AMoveToAnotherCellShowsTheRowsAgain) {
  WindowPlant p(charts::Family::Xr, 2);
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.show();
  QApplication::setActiveWindow(&w);
  w.Grid1->setFocus();
  w.Grid1->setCurrentCell(0, 4);
  w.Grid1->item(0, 4)->setText("28.40");
  // The entry shows what the file holds at once.
  EXPECT_EQ(w.Grid1->item(0, 4)->text(), "28.4");
  w.Grid1->setCurrentCell(1, 5);
  EXPECT_EQ(w.Grid1->item(0, 4)->text(), "28.4");
  EXPECT_EQ(w.Grid1->currentRow(), 1);
  EXPECT_EQ(w.Grid1->currentColumn(), 5);
  EXPECT_TRUE(w.Grid1->hasFocus());
}

// A reading typed into the grid as a user types it (a double click in the
// middle of the cell, the keys one by one, Enter): a letter or a number wider
// than the field is refused with the number boxes' message, and neither the
// row copy nor the document's stored row changes; a number is stored.
TEST(ChartWindow, AReadingCellTakesANumberOnly) {
  struct Case {
    const char* typed;
    bool taken;
    const char* told;
  };
  const QList<Case> cases{{"abc", false, "숫자만"},
                          {"1234567", false, "입력한 값이 너무 큽니다"},
                          // the strength the reading is stored in too keeps one place
                          {"12.34", false, "999.9 형식으로"},
                          {"", false, ""},
                          {"30.5", true, ""}};
  for (const charts::Family family : {charts::Family::Xr, charts::Family::Xrs}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(family == charts::Family::Xr ? "X-R " : "X-Rs ") + c.typed);
      WindowPlant p(family, 2);
      charts::StatsWindow w(*p.rt, family);
      w.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      QApplication::setActiveWindow(&w);
      QApplication::processEvents();
      xb::WorkArea& copy = p.copy();
      copy.goTop();
      const double before = copy.get("SS281").toDouble();
      const QString table = family == charts::Family::Xr ? "XBAR1" : "XBAR";
      auto onDisk = [&] {
        auto t = xb::Container::open(p.kdbf()).openTable(table);
        for (int i = 1; i <= t->recordCount(); ++i) {
          const xb::Row r = t->read(i);
          if (!r.deleted && r.values[t->fieldIndex("NO")].toInt() == 1) return r.values[t->fieldIndex("S281")].toDouble();
        }
        return -1.0;
      };
      const double storedBefore = onDisk();
      ui::ScriptedAnswers answers;
      const QModelIndex cell = w.Grid1->model()->index(0, 4);
      const QPoint middle = w.Grid1->visualRect(cell).center();
      // A press in the middle of the cell, then the keys: the first opens the
      // cell; or (X-R) a double click opens it first.
      QTest::mouseClick(w.Grid1->viewport(), Qt::LeftButton, {}, middle);
      QTest::qWait(20);
      QPointer<QWidget> editor = w.Grid1;
      if (family == charts::Family::Xr) {
        QTest::mouseDClick(w.Grid1->viewport(), Qt::LeftButton, {}, middle);
        QTest::qWait(20);
        editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != w.Grid1) << "a double click opens no cell";
      }
      for (QChar ch : QString::fromLatin1(c.typed)) {
        if (!editor || !answers.seen().isEmpty()) break;
        QTest::keyClicks(editor, QString(ch));
        editor = QApplication::focusWidget();
      }
      if (editor) QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents();
      copy.goTop();
      const double want = c.taken ? 30.5 : before;
      EXPECT_DOUBLE_EQ(copy.get("SS281").toDouble(), want);
      EXPECT_DOUBLE_EQ(onDisk(), c.taken ? 30.5 : storedBefore);
      EXPECT_DOUBLE_EQ(num::val(w.Grid1->item(0, 4)->text()), want);
      if (*c.told) {
        ASSERT_FALSE(answers.seen().isEmpty());
        EXPECT_TRUE(answers.seen().front().text.contains(QString::fromUtf8(c.told)))
            << answers.seen().front().text.toStdString();
      } else {
        for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
      }
    }
  }
}

}  // namespace

namespace {

// The window with its rows drawn, as a user has it after "그래프표시": no
// line, bar or label under a box, caption, button or the row list, the
// histogram inside the room right of the list, the list's texts whole.
TEST(ChartWindow, EveryDrawingStaysInItsAreaClearOfTheControls) {
  const struct {
    const char* what;
    charts::Family family;
    int rows;
    double ll;
    const char* classes;  // typed into 계급수 after the drawing, "" none
  } cases[] = {
      {"X-R, 16 rows", charts::Family::Xr, 16, 21, ""},
      {"X-Rs, 30 rows", charts::Family::Xrs, 30, 21, ""},
      {"few rows: the longest bars", charts::Family::Xr, 4, 21, ""},
      {"thirty classes", charts::Family::Xr, 16, 21, "30"},
      {"no limit: the message", charts::Family::Xr, 9, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WindowPlant p(c.family, c.rows, c.ll);
    charts::StatsWindow w(*p.rt, c.family);
    w.show();
    w.Command2->click();
    if (*c.classes) { ASSERT_TRUE(w.typeClassCount(QString::fromLatin1(c.classes))); }
    QApplication::processEvents();
    QWidget* surface = nullptr;
    for (QWidget* child : w.findChildren<QWidget*>())
      if (child->testAttribute(Qt::WA_TransparentForMouseEvents)) surface = child;
    ASSERT_NE(surface, nullptr);
    std::vector<charts::testing::Box> drawn = charts::testing::drawnBoxes(w.drawing(), surface->font());
    if (c.ll == 0) {
      ASSERT_FALSE(w.canvasMessage().isEmpty());
      for (double y : {70.0, 90.0})
        for (const QString& t : {w.canvasMessage(), QStringLiteral("ENTER 키를 치십시오")})
          drawn.push_back({t, charts::testing::textBox(surface->font(), {QPointF(300, y - 10), t, {}})});
    } else {
      EXPECT_FALSE(w.drawing().bars.empty());
    }
    charts::testing::expectClear(drawn, charts::testing::controls(surface->parentWidget(), surface), w.histogramArea());
    charts::testing::expectWholeColumns(*w.Grid1);
  }
}

}  // namespace

namespace {

// Another workstation types a reading into the document's rows while this
// window shows them: after this one's next entry the grid shows the file's
// reading, and the means, ranges and limits are the file's, on the screen,
// in the drawing and in the print copy.
TEST(ChartWindow, AReadingStoredElsewhereIsShownAndCountedAfterTheNextEntry) {
  WindowPlant p(charts::Family::Xr, 4);
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(w.Grid1->rowCount(), 4);
  ui::ScriptedAnswers answers;
  // Row 1 as this window shows it: 23, 24.5, 21.5 (mean 23, range 3).
  w.Grid1->item(0, 4)->setText("23");
  w.Grid1->item(0, 5)->setText("24.5");
  w.Grid1->item(0, 6)->setText("21.5");
  w.Command2->click();
  EXPECT_DOUBLE_EQ(w.Grid1->item(0, 7)->text().toDouble(), 23);
  // The other workstation stores 20 over the 23.
  const QString file = xb::Container::open(p.kdbf()).openTable("XBAR1")->path();
  auto rowNo = [&](int no) {
    auto t = xb::DbfTable::open(file);
    for (int i = 1; i <= t->recordCount(); ++i)
      if (!t->isDeleted(i) && t->read(i).values[t->fieldIndex("NO")].toInt() == no) return i;
    return 0;
  };
  const int first = rowNo(1);
  ASSERT_NE(first, 0);
  plant::testing::otherWrites(file, first, {{"SS281", 20.0}, {"S281", 20.0}});
  // This one types a reading of another row.
  QApplication::setActiveWindow(&w);
  const QModelIndex third = w.Grid1->model()->index(2, 4);
  QTest::mouseClick(w.Grid1->viewport(), Qt::LeftButton, {}, w.Grid1->visualRect(third).center());
  QApplication::processEvents();
  plant::testing::keys(QStringLiteral("26\t"));
  EXPECT_DOUBLE_EQ(plant::testing::onFile(file, rowNo(3), "SS281").toDouble(), 26);
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_DOUBLE_EQ(w.Grid1->item(0, 4)->text().toDouble(), 20);
  w.Command2->click();
  EXPECT_DOUBLE_EQ(w.Grid1->item(0, 7)->text().toDouble(), 22);
  p.copy().go(int(w.Grid1->item(0, 0)->data(Qt::UserRole).toInt()));
  EXPECT_DOUBLE_EQ(p.copy().get("XXAVE").toDouble(), 22);
  EXPECT_DOUBLE_EQ(p.copy().get("RR").toDouble(), 4.5);
  // The statistics are those of the file's rows: the mean of the means and ranges.
  double means = 0, ranges = 0;
  const std::vector<int> recs = p.copy().liveRecnos();
  for (int r : recs) {
    p.copy().go(r);
    const double a = p.copy().get("SS281").toDouble(), b = p.copy().get("SS282").toDouble(),
                 c = p.copy().get("SS283").toDouble();
    means += charts::pointValue(charts::kStrength, 1, a, b, c);
    ranges += charts::subgroupRange(a, b, c, 1);
  }
  EXPECT_NEAR(w.stats().avr, means / double(recs.size()), 1e-9);
  EXPECT_NEAR(w.stats().rsum, ranges, 1e-9);
  EXPECT_DOUBLE_EQ(w.drawing().xPolyline.at(0).size(), 4);
  w.Command6->click();
  xb::WorkArea& print = *p.rt->session().area(charts::kPrintArea);
  print.go(1);
  EXPECT_DOUBLE_EQ(print.get("SS281").toDouble(), 20);
  EXPECT_DOUBLE_EQ(print.get("XXAVE").toDouble(), 22);
}

// A lower limit with more places than the document keeps is refused; the
// keys after the message belong to the refused box, not to the next one.
// Waits for the number boxes' refusal to give the refused box its focus again.
TEST(XrChartScreen, ARefusedLimitKeepsTheKeysThatFollow) {
  WindowPlant p(charts::Family::Xr, 3);
  charts::ChartForm& f = *p.form;
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.defaultAnswer;
  });
  frame::InputBox* lower = f.box(QStringLiteral("하한"));
  ASSERT_NE(lower, nullptr);
  QApplication::setActiveWindow(&f);
  QTest::mouseClick(lower, Qt::LeftButton, {}, lower->rect().center());
  lower->selectAll();
  plant::testing::keys(QStringLiteral("21.0027\t"));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(QApplication::focusWidget(), lower);
  plant::testing::keys(QStringLiteral("22\t"));
  const QString file = f.table().store().name();
  const int recno = f.table().recno();
  EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, "LL").toDouble(), 22);
  EXPECT_EQ(plant::testing::onFile(file, recno, "TNO").toString().trimmed(), "");
}

}  // namespace
