/*
 * Writes workbooks into a temporary folder and reads them back with openpyxl in a separate Python
 * process, so the checks rest on what another reader finds in the file. This needs
 * /usr/bin/python3 with openpyxl installed. Address parsing is tested directly from a table of
 * cases, and the refusals check the error text or that the old file survives.
 */
#include "platform/sheet/sheet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace sheet {
namespace {

// Gives the sheet title first, then one line for each row with the Python repr of its values
// joined by '|'. If Python fails without output, the list holds one empty string and the
// comparisons fail.
QStringList readBack(const QString& path) {
  QProcess py;
  py.start("/usr/bin/python3", {"-c",
                                "import openpyxl,sys\n"
                                "wb=openpyxl.load_workbook(sys.argv[1])\n"
                                "ws=wb.active\n"
                                "print(ws.title)\n"
                                "for r in ws.iter_rows(values_only=True): print('|'.join(repr(v) for v in r))\n",
                                path});
  py.waitForFinished(30000);
  return QString::fromUtf8(py.readAllStandardOutput()).trimmed().split('\n');
}

TEST(Sheet, TextsNumbersAndEmptyCellsReadBack) {
  QTemporaryDir dir;
  Table t;
  t.headings = {QStringLiteral("종류"), QStringLiteral("코드"), QStringLiteral("물시멘트비")};
  // The empty text and the invalid value must both read back as None, while 0.0 must stay a
  // number.
  t.rows = {{QStringLiteral("1"), 101.0, 52.4}, {QString(), QVariant(), 0.0}};
  const QString path = dir.filePath("out.xlsx");
  QString error;
  ASSERT_TRUE(writeXlsx(path, t, QStringLiteral("t_mdesign"), &error)) << error.toStdString();
  // The quotes in '1' show that it was stored as text, unlike the number 101.
  EXPECT_EQ(readBack(path), (QStringList{"t_mdesign", "'종류'|'코드'|'물시멘트비'", "'1'|101|52.4", "None|None|0"}));
  // Written again, the file is replaced.
  t.rows.removeLast();
  ASSERT_TRUE(writeXlsx(path, t));
  // Title, headings and the one row left make three lines.
  EXPECT_EQ(readBack(path).size(), 3);
}

TEST(Sheet, AFolderThatCannotBeWrittenIsAnError) {
  QString error;
  EXPECT_FALSE(writeXlsx("/nonexistent-folder/out.xlsx", Table{{"a"}, {}}, QStringLiteral("x"), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(Sheet, CellAddressesUpToThreeLetters) {
  struct Case {
    const char* ref;
    bool ok;
    int row, col;
  } cases[] = {{"A1", true, 0, 0},   {"B34", true, 33, 1}, {"AA112", true, 111, 26}, {"HL319", true, 318, 219},
               {"1A", false, 0, 0},  {"A0", false, 0, 0},  {"B", false, 0, 0},       {"ABCD1", false, 0, 0}};
  // Row and column are compared only for accepted addresses; the zeros in the refused cases are
  // fillers. AA112 gives 1 * 26 + 1 = 27, so column 26.
  for (const Case& c : cases) {
    int r = -1, col = -1;
    EXPECT_EQ(cellAddress(c.ref, &r, &col), c.ok) << c.ref;
    if (c.ok) { EXPECT_EQ(std::make_pair(r, col), std::make_pair(c.row, c.col)) << c.ref; }
  }
}

TEST(Sheet, WorkbookCellsWithFormatsAndFormulasReadBack) {
  QTemporaryDir dir;
  Workbook wb;
  wb.sheet = QStringLiteral("sheet1");
  wb.formats["pct"].numberFormat = "0.0%";
  wb.formats["head"].bold = true;
  // Covers both forms of a column entry, a range and a single column.
  wb.columns = {{"A:C", 12}, {"HL", 8}};
  // C5 comes before the cells it sums, and I17 appears twice: first a format without a value, then
  // a value without a format.
  wb.cells = {{"B2", QStringLiteral("배합설계"), {}, "head"},
              {"I17", QVariant(), {}, "pct"},
              {"C5", {}, "=SUM(A5:B5)", {}},
              {"A5", 1.5, {}, {}},
              {"B5", 2.0, {}, {}},
              {"I17", 0.008, {}, {}},  // the value later, the format kept
              {"HL319", 45.5, {}, {}}};
  const QString path = dir.filePath("book.xlsx");
  QString error;
  ASSERT_TRUE(writeWorkbook(path, wb, &error)) << error.toStdString();
  QProcess py;
  // Prints the number format and bold flag beside each value, which readBack does not show.
  py.start("/usr/bin/python3", {"-c",
                                "import openpyxl,sys\n"
                                "ws=openpyxl.load_workbook(sys.argv[1])['sheet1']\n"
                                "for a in ['B2','I17','C5','A5','HL319']: print(a, repr(ws[a].value), ws[a].number_format, ws[a].font.b)\n",
                                path});
  py.waitForFinished(30000);
  // openpyxl gives the formula's text here, not a computed sum. I17 shows 0.008 with 0.0%, so the
  // later value kept the earlier format.
  EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed().split('\n'),
            (QStringList{"B2 '배합설계' General True", "I17 0.008 0.0% False", "C5 '=SUM(A5:B5)' General False",
                         "A5 1.5 General False", "HL319 45.5 General False"}));
  // A bad address is refused before the old file goes.
  wb.cells.push_back({"Q0", 1.0, {}, {}});
  // Q0 has a valid column but row 0, so cellAddress refuses it, and the message starts with the
  // address looked for below.
  EXPECT_FALSE(writeWorkbook(path, wb, &error));
  EXPECT_TRUE(error.contains("Q0"));
  // The file from the successful write above must still be there.
  EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace sheet
