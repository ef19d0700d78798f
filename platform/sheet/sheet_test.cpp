#include "platform/sheet/sheet.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace sheet {
namespace {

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
  t.rows = {{QStringLiteral("1"), 101.0, 52.4}, {QString(), QVariant(), 0.0}};
  const QString path = dir.filePath("out.xlsx");
  QString error;
  ASSERT_TRUE(writeXlsx(path, t, QStringLiteral("t_mdesign"), &error)) << error.toStdString();
  EXPECT_EQ(readBack(path), (QStringList{"t_mdesign", "'종류'|'코드'|'물시멘트비'", "'1'|101|52.4", "None|None|0"}));
  // Written again, the file is replaced.
  t.rows.removeLast();
  ASSERT_TRUE(writeXlsx(path, t));
  EXPECT_EQ(readBack(path).size(), 3);
}

TEST(Sheet, AFolderThatCannotBeWrittenIsAnError) {
  QString error;
  EXPECT_FALSE(writeXlsx("/nonexistent-folder/out.xlsx", Table{{"a"}, {}}, QStringLiteral("x"), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace sheet
