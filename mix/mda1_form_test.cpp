#include "mix/mda1_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <memory>
#include <QTest>

#include "frame/boxes.h"
#include "mix/design_grid.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace mix {
namespace {

const char* const kTables[] = {"MDATA", "MIXDATA", "DEWCIP", "TEWCIP", "BDGS", "DESLW2", "TESLW2", "DEAIRON", "FLY", "TEAIRON"};

struct FilesPlant : shell::testing::Plant {
  FilesPlant() {
    start();
    QDir(ws()).mkpath("MDBF");
    for (int series : {1, 3, 12})
      for (const char* t : kTables) {
        const QString path = QDir(ws()).filePath(QStringLiteral("MDBF/%1%2.dbf").arg(QLatin1String(t)).arg(series));
        xb::DbfTable::create(path, schema::table(QString::fromLatin1(t)).fields);
        auto f = xb::DbfTable::open(path);
        // Series n has n % 5 + 1 rows, the first carrying n as its size.
        for (int i = 0; i < series % 5 + 1; ++i) {
          xb::Row r = f->blankRow();
          if (f->fieldIndex("SIZE") >= 0) r.values[f->fieldIndex("SIZE")] = double(series);
          if (f->fieldIndex("SFM") >= 0) r.values[f->fieldIndex("SFM")] = 2.0 + series / 10.0;
          f->append(r);
        }
      }
  }
};

TEST(Mda1, OpensTheSeriesOfMsx1AndTheFirstListSetsAllTen) {
  FilesPlant p;
  p.g.set("msx1", QStringLiteral("12"));
  Mda1Form f(*p.rt);
  for (const char* t : kTables) EXPECT_EQ(f.seriesOf(QString::fromLatin1(t)), QStringLiteral("12")) << t;
  EXPECT_EQ(f.grid("Grid1")->gridModel()->rowCount(), 3);
  EXPECT_EQ(f.grid("Grid1")->gridModel()->data(f.grid("Grid1")->gridModel()->index(0, 0)).toDouble(), 12);
  EXPECT_EQ(f.box("SFM")->text().toDouble(), 3.2);
  EXPECT_EQ(f.grid("Grid6")->gridModel()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("G3"));
  EXPECT_EQ(f.grid("Grid6")->gridModel()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("G4"));
  // Combo3 changes Grid5 alone.
  f.chooseOther("Combo3", 2);
  EXPECT_EQ(f.seriesOf("BDGS"), QStringLiteral("3"));
  EXPECT_EQ(f.grid("Grid5")->gridModel()->rowCount(), 4);
  EXPECT_EQ(f.seriesOf("DEWCIP"), QStringLiteral("12"));
  EXPECT_EQ(f.grid("Grid3")->gridModel()->rowCount(), 3);
  f.chooseFirst(2);
  for (const char* t : kTables) EXPECT_EQ(f.seriesOf(QString::fromLatin1(t)), QStringLiteral("3")) << t;
  EXPECT_EQ(p.g.text("msx1"), QStringLiteral("3"));
}

// A series the workstation has no working copies of: one box names the
// missing files, the screen stays open, and the files it has still open.
TEST(Mda1, MissingWorkingCopiesAreToldOnceAndTheOthersOpen) {
  FilesPlant p;
  QFile::remove(QDir(p.ws()).filePath("MDBF/MIXDATA3.dbf"));
  p.g.set("msx1", QStringLiteral("3"));
  ui::ScriptedAnswers answers;
  std::unique_ptr<Mda1Form> f;
  ASSERT_NO_THROW(f = std::make_unique<Mda1Form>(*p.rt));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QStringLiteral("다음 파일이 없습니다.\rMDBF\\MIXDATA3.DBF"));
  EXPECT_EQ(f->seriesOf("MIXDATA"), QString());
  EXPECT_EQ(f->grid("Grid1")->gridModel(), nullptr);
  EXPECT_EQ(f->seriesOf("BDGS"), QStringLiteral("3"));
  // Series 2 has no files at all: all ten in one box.
  f->chooseFirst(1);
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[1].text.count(QStringLiteral(".DBF")), 10);
  EXPECT_EQ(f->box("SFM")->text(), QString());
  f->chooseOther("Combo3", 11);
  EXPECT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(f->seriesOf("BDGS"), QStringLiteral("12"));
}

TEST(Mda1, ZeroOrBlankIsSeriesOneAndInsertInGrid1ShowsInGrid2) {
  for (const char* msx1 : {"0", " "}) {
    SCOPED_TRACE(msx1);
    FilesPlant p;
    p.g.set("msx1", QString::fromLatin1(msx1));
    {
      Mda1Form f(*p.rt);
      EXPECT_EQ(f.seriesOf("MIXDATA"), QStringLiteral("1"));
      DesignGrid* g1 = f.grid("Grid1");
      g1->setCurrentIndex(g1->gridModel()->index(0, 0));
      QTest::keyClick(g1, Qt::Key_Insert);
      EXPECT_EQ(f.grid("Grid2")->gridModel()->rowCount(), 3);
    }
    // The rows are in the file; the shell's tables stay open.
    EXPECT_EQ(xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/MIXDATA1.dbf"))->recordCount(), 3);
    EXPECT_TRUE(p.rt->session().used(50));
    EXPECT_TRUE(p.rt->session().used(55));
  }
}

}  // namespace
}  // namespace mix
