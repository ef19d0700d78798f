// The X-R data window over the rows as the file holds them now: a row the
// other workstation (a process of its own) appended after the window opened
// is listed, counted, charted and printed, a row it deleted is not; and the
// figures equal those computed from the file's rows alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "plant/charts/chart_form.h"
#include "plant/charts/chartrows.h"
#include "plant/charts/stats.h"
#include "plant/charts/stats_form.h"
#include "plant/inspection/test_fixture.h"
#include "plant/workstation_testing.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;

const QString kDoc = QStringLiteral("2026040102");

struct XrPlant : InspectionPlant {
  std::unique_ptr<charts::ChartForm> form;
  explicit XrPlant(int n) {
    addRow("XRSCHART1", {{"DOCUNO", kDoc}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}, {"GY", "2"},
                         {"NNUM1", 4.0}, {"NNUM2", 7.0}, {"LL", 21.0}, {"GESU1", 1.02}, {"GESU2", 2.57}});
    for (int i = 0; i < n; ++i)
      addRow("XBAR1", {{"DOCUNO", kDoc}, {"TDATE", QDate(2026, 3, 1 + i)}, {"G", "25-24-150"},
                       {"S281", 22.0 + i}, {"S282", 23.0 + i}, {"S283", 21.5 + i}});
    form = openShown<charts::XrChartForm>(*this);
    form->chooseKind(4);
    form->데이타정리();
  }
  QString rowsFile() { return xb::Container::open(kdbf()).openTable("XBAR1")->path(); }
  // The document's subgroups as the file holds them: the mean and range of each.
  std::vector<std::pair<double, double>> fileSubgroups() {
    std::vector<std::pair<double, double>> out;
    auto t = xb::DbfTable::open(rowsFile());
    for (int i = 1; i <= t->recordCount(); ++i) {
      const xb::Row r = t->read(i);
      if (r.deleted || r.values[t->fieldIndex("DOCUNO")].toString().trimmed() != kDoc) continue;
      const double a = r.values[t->fieldIndex("SS281")].toDouble(), b = r.values[t->fieldIndex("SS282")].toDouble(),
                   c = r.values[t->fieldIndex("SS283")].toDouble();
      out.push_back({charts::pointValue(charts::kStrength, 1, a, b, c), charts::subgroupRange(a, b, c, 1)});
    }
    return out;
  }
};

TEST(XrDataWindow, RowsTheOtherAppendedOrDeletedAreListedCountedChartedAndPrintedAsTheFileHoldsThem) {
  XrPlant p(4);
  ui::ScriptedAnswers answers;
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(w.Grid1->rowCount(), 4);
  w.Command2->click();
  ASSERT_EQ(w.stats().counted, 4);
  const QString file = p.rowsFile();
  struct Step {
    const char* name;
    bool append;  // else the other deletes the document's second row
    int rows;     // the document's rows in the file after it
  };
  const Step steps[] = {{"the other appends a row", true, 5}, {"the other deletes a row", false, 4}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.append) {
      plant::testing::otherAppends(file, {{"DOCUNO", kDoc}, {"NO", 5.0}, {"TDATE", QDate(2026, 3, 20)},
                                          {"G", "25-24-150"}, {"S281", 30.0}, {"S282", 31.0}, {"S283", 29.0},
                                          {"SS281", 30.0}, {"SS282", 31.0}, {"SS283", 29.0}});
    } else {
      auto t = xb::DbfTable::open(file);
      int second = 0;
      for (int i = 1; i <= t->recordCount() && !second; ++i)
        if (!t->isDeleted(i) && t->read(i).values[t->fieldIndex("NO")].toInt() == 2) second = i;
      ASSERT_NE(second, 0);
      t.reset();
      plant::testing::otherDeletes(file, second);
    }
    // 그래프표시: the grid, the count and the chart are the file's.
    w.Command2->click();
    QApplication::processEvents();
    const auto subgroups = p.fileSubgroups();
    ASSERT_EQ(int(subgroups.size()), s.rows);
    EXPECT_EQ(w.Grid1->rowCount(), s.rows);
    EXPECT_EQ(w.stats().counted, s.rows);
    ASSERT_EQ(w.drawing().xPolyline.size(), 1u);
    EXPECT_EQ(int(w.drawing().xPolyline[0].size()), s.rows);
    double means = 0, ranges = 0;
    for (const auto& [m, r] : subgroups) means += m, ranges += r;
    EXPECT_NEAR(w.stats().avr, means / double(s.rows), 1e-9);
    EXPECT_NEAR(w.stats().rsum, ranges, 1e-9);
    // 자료 인쇄: the print rows are the file's too.
    w.Command6->click();
    QApplication::processEvents();
    xb::WorkArea& print = *p.rt->session().area(charts::kPrintArea);
    // The sheet's rows past the data are blank.
    int printed = 0;
    bool appendedPrinted = false;
    for (int r : print.liveRecnos()) {
      print.go(r);
      printed += print.get("SS281").toDouble() > 0;
      appendedPrinted = appendedPrinted || print.get("SS281").toDouble() == 30.0;
    }
    EXPECT_EQ(printed, s.rows);
    EXPECT_TRUE(appendedPrinted);
  }
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}


// The program's window-less print of the document, in a process of its own
// over the same data folder: the text of its pages, blanks removed.
QString windowLessPrint(XrPlant& p, const QString& pdf) {
  // Another workstation: its own folder, the same share.
  const QString ini = p.dir.filePath("other.ini");
  QDir().mkpath(p.dir.filePath("OTHER"));
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("folders/workstation", p.dir.filePath("OTHER"));
    s.setValue("folders/share", p.data());
    s.sync();
  }
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KVQC_SETTINGS"), ini);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  run.setProcessEnvironment(env);
  run.start(QStringLiteral(KVQC_PROGRAM), {QStringLiteral("--print"), QStringLiteral("XRSCHART1"), kDoc, kDoc,
                                           QStringLiteral("--pdf"), pdf});
  if (!run.waitForFinished(120000)) return {};
  EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  return shell::testing::pdfText(pdf);
}

// What a printed page shows after its caption ("UCL26.9" -> "26.9").
QString printedAfter(const QString& page, const QString& caption) {
  const QRegularExpression re(QRegularExpression::escape(caption) + QStringLiteral("(-?[0-9]+\\.[0-9]+)"));
  const QRegularExpressionMatch m = re.match(page);
  return m.hasMatch() ? m.captured(1) : QString();
}

TEST(XrDataWindow, TheFirstComputationEqualsTheWindowLessPrintOfTheSameFile) {
  struct Case {
    const char* name;
    QList<QPair<QString, QVariant>> appended;  // the other's row, none when empty
  };
  const Case cases[] = {
      {"the file as this workstation read it", {}},
      {"after the other appended a prepared row",
       {{"DOCUNO", kDoc}, {"NO", 5.0}, {"TDATE", QDate(2026, 3, 20)}, {"G", "25-24-150"}, {"S281", 30.0},
        {"S282", 31.0}, {"S283", 29.0}, {"SS281", 30.0}, {"SS282", 31.0}, {"SS283", 29.0}}},
      {"after the other appended a row of readings only",
       {{"DOCUNO", kDoc}, {"TDATE", QDate(2026, 3, 21)}, {"G", "25-24-150"}, {"S281", 27.0}, {"S282", 28.5},
        {"S283", 26.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XrPlant p(4);
    ui::ScriptedAnswers answers;
    if (!c.appended.isEmpty()) plant::testing::otherAppends(p.rowsFile(), c.appended);
    charts::StatsWindow w(*p.rt, charts::Family::Xr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Command2->click();
    QApplication::processEvents();
    const charts::Stats shown = w.stats();
    const QString pages = windowLessPrint(p, p.dir.filePath("print.pdf"));
    ASSERT_FALSE(pages.isEmpty());
    // The data sheet: one line per row, its number then its test date.
    const QStringList sheets = pages.split(QLatin1Char('\f')).filter(QStringLiteral("Xbar-R관리도데이타"));
    ASSERT_FALSE(sheets.isEmpty());
    const QRegularExpression rowLine(QStringLiteral("^[0-9]+20[0-9][0-9]\\.[0-9][0-9]\\.[0-9][0-9]"),
                                     QRegularExpression::MultilineOption);
    EXPECT_EQ(int(sheets[0].count(rowLine)), shown.counted) << sheets[0].toStdString();
    EXPECT_EQ(w.Text[9]->text().trimmed(), QString::number(shown.counted));
    // The chart page, at its places: the centre line and the mean range
    // rounded, the limits from those two as the page draws them.
    const QStringList charts = pages.split(QLatin1Char('\f')).filter(QStringLiteral("R관리도\n"));
    ASSERT_FALSE(charts.isEmpty()) << pages.toStdString();
    const QString& page = charts[0];
    ASSERT_TRUE(shown.ravr.has_value());
    const double cl = num::round(shown.avr, 1), rbar = num::round(*shown.ravr, 1), gesu1 = 1.02;
    EXPECT_EQ(printedAfter(page, "CL"), num::str(cl, 8, 1).trimmed()) << page.toStdString();
    EXPECT_EQ(printedAfter(page, "R-bar"), num::str(rbar, 8, 1).trimmed());
    EXPECT_EQ(printedAfter(page, "UCL"), num::str(cl + gesu1 * rbar, 8, 1).trimmed());
    EXPECT_EQ(printedAfter(page, "LCL"), num::str(cl - gesu1 * rbar, 8, 1).trimmed());
    // The window's own figures are unrounded: the limits from its mean.
    EXPECT_NEAR(*shown.ucl, shown.avr + gesu1 * *shown.ravr, 1e-9);
    EXPECT_EQ(shown.counted, c.appended.isEmpty() ? 4 : 5);
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  }
}

}  // namespace
