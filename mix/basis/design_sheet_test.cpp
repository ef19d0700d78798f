#include "mix/basis/design_sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include "mix/basis/design_fixture.h"
#include "platform/xbase/writekinds.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"

namespace basis {
namespace {

using testing::DesignPlant;

// Every written cell of the file's sheet1, read by openpyxl.
QJsonObject readBack(const QString& path) {
  // openpyxl hands back formulas as text unless told otherwise, so a formula cell reads as
  // "=ROUND(...)" and not as its result. Empty cells are dropped, which lets contains() tell a
  // blank cell from a filled one.
  QProcess py;
  py.start("/usr/bin/python3",
           {"-c",
            "import json,openpyxl,sys\n"
            "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
            "print(json.dumps({c.coordinate: c.value for r in ws.iter_rows() for c in r if c.value is not None}))\n",
            path});
  // A reader that fails or runs past 60 seconds leaves no valid JSON, and the result is then an
  // empty object: numbers read as 0 and texts as empty.
  py.waitForFinished(60000);
  return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
}

struct DesignSheetTest : ::testing::Test {
  // The computations run here as the screen runs them: as its steps.
  xb::StepWrites step;
  DesignPlant p;
  ui::ScriptedAnswers answers;
  // Built from p, so it has to stay declared after it.
  testing::SpreadsheetStub sheet{p, "--view"};
  QString waitOpened() { return sheet.waitOpened(); }
  // Here i counts within the current list of rows, from 0; it is turned into a record number, and
  // the area must stand on that record before the fields are set.
  void setRow(const QString& table, int i, testing::Fields v) {
    p.db.table(table).go(p.db.rows(table)[size_t(i)]);
    DesignPlant::set(p.db.table(table), v);
  }
};

TEST_F(DesignSheetTest, EveryCellOfTheMapHoldsItsValueAndASecondPrintLeavesNothingOfTheFirst) {
  testing::addDocument(p);
  Design d(p.db, [] { return 0.25; });
  d.배합강도결정();
  d.보정량계산();
  // The boxes returned here are kept because printing takes page 4 as it stood on the screen,
  // beside what it reloads itself.
  const Page4 shown = d.배치시험데이타입력(d.s2계산());
  d.시방배합산출();
  // The levels of the regression example, and the chosen final values.
  const double mean[] = {38.1, 33.0, 28.9};
  // Gives W/B 40, 45 and 50, with strengths 0.1 either side of each mean. The three strengths of a
  // row differ, so Q294 (38.0), T295 (33.0) and W296 (29.0) would expose swapped columns or rows.
  for (int i = 0; i < 3; ++i)
    setRow("강도시험결과", i,
           {{"WB", 40.0 + 5 * i}, {"강도1", mean[i] - 0.1}, {"강도2", mean[i]}, {"강도3", mean[i] + 0.1}, {"최종WB", 45.5}});
  setRow("강도시험결과", 0, {{"최종SA", 44.4}, {"W", 170.0}});
  d.회기분석(45.5);

  const QString path = 엑셀인쇄(d, shown);
  EXPECT_EQ(path, QDir(paths::lookup(p.plant.ws(), {"MDBF"})).filePath("new_nasatest.xlsx"));
  EXPECT_EQ(waitOpened(), "--view " + path);
  const QJsonObject c = readBack(path);
  auto num = [&c](const char* ref) { return c.value(QString::fromLatin1(ref)).toDouble(); };
  auto txt = [&c](const char* ref) { return c.value(QString::fromLatin1(ref)).toString(); };

  // The description's own captions and formulas are there.
  EXPECT_EQ(txt("B2"), "콘크리트 배합설계서");
  EXPECT_EQ(txt("Z294"), "=ROUND(AVERAGE(Q294,T294,W294),1)");
  // Design basis.
  const struct {
    const char* cell;
    double want;
  } numbers[] = {
      {"E6", 25},      {"J6", 24},      {"O6", 150},    {"I10", 45},       {"I11", 50},      {"I12", 175},
      {"I13", 2.8},    {"I14", 4.5},    {"I15", 4.5},   {"I16", 4.5},      {"I17", 0.008},   {"K21", 3.15},
      {"N21", 0},      {"Q21", 0},      {"T21", 80},    {"T22", 20},       {"N23", 0},       {"N24", 6.8},
      {"Q24", 0.8},    {"T24", 1},      {"T25", 1},     {"T26", 0.008},    {"W34", 32.5},    {"M39", -13.8},
      {"Q39", 21.3},   {"M41", 0.46},   {"G62", 2.8},   {"J62", 3.0},      {"M63", 0.1},     {"Q62", 0.5},
      {"S62", 1.0},    {"G64", 50},     {"J64", 46},    {"M65", 5},        {"Q64", 1},       {"S64", -0.8},
      {"G66", 120},    {"J66", 150},    {"M67", 10},    {"AA66", 6.3},     {"M69", 1},       {"Q68", 0.75},
      {"X68", 3},      {"U69", 1},      {"Y71", 1.5},   {"AC82", 30},      {"M305", -7.9},   {"M308", 18.4},
      {"AD325", 46},   {"AD328", 46},   {"AF325", 32.5}, {"AF329", 32.5},  {"HL319", 45.5},  {"L369", 45.5},
      {"Z369", 0.444}, {"O372", 170},   {"Q294", 38.0}, {"T295", 33.0},    {"W296", 29.0},   {"F104", 150},
      {"N104", 4.5},   {"F190", 150},   {"N190", 4.5}};
  // The corrections can be followed within the table: S62 is (3.0 - 2.8) / 0.1 x 0.5 = 1.0, and
  // S64 is (46 - 50) / 5 x 1 = -0.8.
  for (const auto& n : numbers) {
    ASSERT_TRUE(c.value(n.cell).isDouble()) << n.cell;
    EXPECT_NEAR(num(n.cell), n.want, 1e-9) << n.cell;
  }
  // Batch 2 and 3's waters whole kilograms, the way page 4 holds them.
  EXPECT_EQ(num("Z117"), std::round(shown.w[1]));
  EXPECT_EQ(num("Z159"), 175);
  EXPECT_EQ(num("S112"), shown.t29);
  EXPECT_EQ(num("AA112"), shown.t28);
  // The fit as rounded in M305 and M308, solved for the strength in W34: (32.5 + 7.9) / 18.4 =
  // 2.19565. Unrounded coefficients would give about 2.19545, outside the tolerance.
  EXPECT_NEAR(num("L317"), 2.19565, 1e-5);
  EXPECT_NEAR(num("AD305"), 2.19565, 1e-5);
  // Texts as texts.
  EXPECT_EQ(txt("B34"), " 따라서 설계기준강도가 21MPa이상 35MPa이하이므로 fcr = fck+8.5(Mpa)에 의해 배합강도를 ");
  EXPECT_EQ(txt("B21"), "시멘트");
  EXPECT_EQ(txt("E24"), "부순돌");
  EXPECT_EQ(txt("W21"), "가나시멘트");
  EXPECT_EQ(txt("K294"), " 151");  // 150 + 3 x 0.25, 4 wide
  EXPECT_TRUE(c.value("N294").isDouble());
  // The admixture and water rows take no name from the lookup: the sheet's own captions stand.
  EXPECT_EQ(txt("B26"), "혼화제1");
  EXPECT_EQ(txt("B27"), "혼화제2");
  EXPECT_EQ(txt("B28"), "물1");

  // A second document: fck 40, without 혼합재2 and with no fit yet.
  const QString second = "2026122602";
  p.add("설계기준자료", second, {{"설계기준강도", 40.0}});
  p.add("재료시험결과", second, {{"재료명", "시멘트"}, {"밀도", 3.1}});
  for (const char* t : {"배합강도결정", "배합기준자료", "보정조건"}) p.add(t, second);
  // Makes the added document the current one before its design is computed.
  p.db.goLast();
  Design d2(p.db, [] { return 0.5; });
  d2.배합강도결정();
  // Removes the record of the first launch, so the wait below cannot be met by it.
  QFile::remove(sheet.opened);
  엑셀인쇄(d2, Page4{});
  waitOpened();
  const QJsonObject c2 = readBack(path);
  EXPECT_EQ(c2.value("B34").toString(), " 따라서 설계기준강도가 35MPa초과므로 fcr = fck+10(Mpa)에 의해 배합강도를 ");
  EXPECT_EQ(c2.value("B2").toString(), "콘크리트 배합설계서");
  // Cells the first print filled in the same file. An empty read-back would pass here too; the two
  // captions checked above rule that out.
  for (const char* gone : {"E24", "W21", "B22", "T22", "K294", "Q294", "M305", "L317", "HL319", "O372"})
    EXPECT_FALSE(c2.contains(gone)) << gone;
  EXPECT_EQ(c2.value("N22").toDouble(), 0);  // rows 21 to 23: 0 in N and Q, found or not
  EXPECT_TRUE(c2.value("Q23").isDouble());
  EXPECT_EQ(c2.value("K21").toDouble(), 3.1);
}

TEST_F(DesignSheetTest, ASpreadsheetProgramThatCannotStartReachesTheErrorBox) {
  testing::addDocument(p);
  p.plant.set("sheet/open", p.plant.dir.filePath("no-such-program"));
  Design d(p.db, [] { return 0.5; });
  EXPECT_THROW(엑셀인쇄(d, Page4{}), shell::Failure);
  // The workbook is written before the program is started, so it remains after the failed launch.
  EXPECT_TRUE(QFile::exists(QDir(paths::lookup(p.plant.ws(), {"MDBF"})).filePath("new_nasatest.xlsx")));
}

// 35 sits on the upper edge and still belongs to the middle band, which adds 8.5.
TEST(DesignSheet, TheSentenceNamesTheBandAndItsFormula) {
  EXPECT_EQ(requiredStrengthSentence(18), " 따라서 설계기준강도가 21MPa미만이므로 fcr = fck+7(Mpa)에 의해 배합강도를 ");
  EXPECT_EQ(requiredStrengthSentence(35), " 따라서 설계기준강도가 21MPa이상 35MPa이하이므로 fcr = fck+8.5(Mpa)에 의해 배합강도를 ");
  EXPECT_EQ(requiredStrengthSentence(40), " 따라서 설계기준강도가 35MPa초과므로 fcr = fck+10(Mpa)에 의해 배합강도를 ");
}

}  // namespace
}  // namespace basis
