/*
 * Checks that trial arrays survive saving and loading bit for bit, and that a bad file spoils only
 * its own array. Each test works in a temporary data folder and goes through the same folder and
 * file naming as the program.
 */
#include "mix/standard/memory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace standard {
namespace {

TEST(StandardMemory, EveryArrayRoundTripsExactly) {
  QTemporaryDir dir;
  const QString folder = memoryFolder(dir.path());
  EXPECT_TRUE(QDir(dir.filePath("MDBF1")).exists());
  SpecArrays a;
  // Numbers that a decimal text of few digits would not give back.
  a.XX.set(1, 1, 100.0 / 66);
  a.YY.set(3, 4, 0.1 + 0.2);
  a.BWR.set(2, 3, -171.0);
  // The trailing blanks must come back, since text cells have a fixed width.
  a.WKP.set(1, 2, QStringLiteral("양호  "));
  a.BSL.set(2, 3, QStringLiteral(" 4.5"));
  a.BAI.set(5, 6, QStringLiteral("    "));
  a.WWB.set(2, 1.5);
  ASSERT_EQ(saveArrays(folder, "7", a), QString());
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath("MEM_XX7.mem")));
  const SpecArrays b = loadArrays(folder, "7");
  // all() lists both sets in the same order, so equal positions are the same array; the comparison
  // covers cell types as well.
  for (int k = 0; k < a.all().size(); ++k) EXPECT_TRUE(*a.all()[k] == *b.all()[k]) << a.all()[k]->name.toStdString();
  EXPECT_EQ(b.XX.num(1, 1), 100.0 / 66);
  EXPECT_EQ(b.YY.num(3, 4), 0.1 + 0.2);
  EXPECT_EQ(b.WKP.text(1, 1), kBlank6);
  EXPECT_EQ(b.BSL.text(1, 2), kBlank4);
  EXPECT_EQ(b.BSL.cells[0].typeId(), QMetaType::Double);
  // Another series has files of its own.
  EXPECT_TRUE(loadArrays(folder, "8").XX == SpecArrays().XX);
}

TEST(StandardMemory, MissingOrForeignFilesLeaveTheArrayCleared) {
  QTemporaryDir dir;
  const QString folder = memoryFolder(dir.path());
  // XX is 3 by 8 in a series, so this well-formed 2 by 2 file must be turned down.
  MemArray small("XX", 2, 2);
  small.set(1, 1, 9.0);
  ASSERT_TRUE(saveArray(memoryFile(folder, "XX", "3"), small));
  QFile bad(memoryFile(folder, "YY", "3"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("{not json");
  bad.close();
  const SpecArrays a = loadArrays(folder, "3");
  EXPECT_TRUE(a.XX == SpecArrays().XX);
  EXPECT_TRUE(a.YY == SpecArrays().YY);
  // Cleared means blank text for this array, not 0.
  EXPECT_EQ(a.WKP.text(3, 4), kBlank6);
}

TEST(StandardMemory, AFileThatCannotBeWrittenIsNamed) {
  QTemporaryDir dir;
  const QString folder = memoryFolder(dir.path());
  // A folder where the file should be: nothing can replace it.
  ASSERT_TRUE(QDir(folder).mkdir("MEM_BAI2.mem"));
  SpecArrays a;
  // WWB follows BAI in all(), so finding it later proves that saving went on after the failure.
  a.WWB.set(1, 55.0);
  const QString e = saveArrays(folder, "2", a);
  EXPECT_TRUE(e.contains("MEM_BAI2.mem")) << e.toStdString();
  // The others are written all the same.
  EXPECT_EQ(loadArrays(folder, "2").WWB.num(1), 55);
}

}  // namespace
}  // namespace standard
