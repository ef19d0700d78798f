#include "mix/mda1_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QDir>
#include <QFile>
#include <map>
#include <memory>
#include <QTest>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "frame/test_layout.h"
#include "mix/design_grid.h"
#include "mix/peer_testing.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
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

// The size boxes have no caption of their own: they go by the "mm골재밀도"
// they stand before, not by the design date before them on the line.
TEST(Mda1, TheAggregateBoxesAreNamedByTheirCaptionAndPlace) {
  FilesPlant p;
  Mda1Form f(*p.rt);
  const std::pair<const char*, const char*> cases[] = {{"GJONG1", "mm골재밀도 (1번째)"},
                                                       {"GBIJU1", "mm골재밀도 (2번째)"},
                                                       {"GJONG3", "mm골재밀도 (5번째)"},
                                                       {"GBIJU3", "mm골재밀도 (6번째)"}};
  for (const auto& [field, name] : cases) {
    ASSERT_TRUE(f.box(field)) << field;
    EXPECT_EQ(frame::boxCaption(*f.box(field)), QString::fromUtf8(name)) << field;
  }
}

// A working copy that can be neither found nor made (the data folder
// without the table): one box names the missing files, the screen stays open,
// and the files it has, or can make, still open.
TEST(Mda1, MissingWorkingCopiesAreToldOnceAndTheOthersOpen) {
  FilesPlant p;
  QFile::remove(QDir(p.ws()).filePath("MDBF/MIXDATA3.dbf"));
  ASSERT_TRUE(QFile::remove(QDir(p.data()).filePath("mdbf/mixdata.dbf")));
  p.g.set("msx1", QStringLiteral("3"));
  ui::ScriptedAnswers answers;
  std::unique_ptr<Mda1Form> f;
  ASSERT_NO_THROW(f = std::make_unique<Mda1Form>(*p.rt));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QStringLiteral("다음 파일이 없습니다.\rMDBF\\MIXDATA3.DBF"));
  EXPECT_EQ(f->seriesOf("MIXDATA"), QString());
  EXPECT_EQ(f->grid("Grid1")->gridModel(), nullptr);
  EXPECT_EQ(f->seriesOf("BDGS"), QStringLiteral("3"));
  // Series 2 has no files: the nine the plant's tables give are made, the
  // tenth is told.
  f->chooseFirst(1);
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[1].text, QStringLiteral("다음 파일이 없습니다.\rMDBF\\MIXDATA2.DBF"));
  EXPECT_EQ(f->seriesOf("BDGS"), QStringLiteral("2"));
  EXPECT_EQ(f->box("SFM")->text().toDouble(), 0);  // the new, blank, basics row
  f->chooseOther("Combo3", 11);
  EXPECT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(f->seriesOf("BDGS"), QStringLiteral("12"));
}

// A new workstation: the plant's design data of the series become its
// working copies, rows of other series and deleted rows left out.
TEST(Mda1, AWorkstationWithoutCopiesGetsThePlantsSeries) {
  shell::testing::Plant p;
  p.start();
  auto put = [&](const char* table, const std::map<QString, QVariant>& values, bool deleted = false) {
    auto t = xb::Container::open(schema::containerPath(p.data(), schema::kMixContainer)).openTable(table);
    xb::Row r = t->blankRow();
    for (const auto& [field, v] : values) r.values[t->fieldIndex(field)] = v;
    const int n = t->append(r);
    if (deleted) t->setDeleted(n, true);
  };
  put("MIXDATA", {{"MSX", "3"}, {"SIZE", 25.0}, {"PWA", 180.0}});
  put("MIXDATA", {{"MSX", "4"}, {"SIZE", 20.0}});
  put("MIXDATA", {{"MSX", " 3"}, {"SIZE", 40.0}});
  put("MIXDATA", {{"MSX", "3"}, {"SIZE", 13.0}}, true);
  put("MDATA", {{"MSX", "3"}, {"SFM", 2.8}});
  p.g.set("msx1", QStringLiteral("3"));
  ui::ScriptedAnswers answers;
  {
    Mda1Form f(*p.rt);
    EXPECT_TRUE(answers.seen().isEmpty());
    for (const char* t : kTables) EXPECT_EQ(f.seriesOf(QString::fromLatin1(t)), QStringLiteral("3")) << t;
    QAbstractItemModel* m = f.grid("Grid1")->gridModel();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->data(m->index(0, 0)).toDouble(), 25);
    EXPECT_EQ(m->data(m->index(1, 0)).toDouble(), 40);
    EXPECT_EQ(f.box("SFM")->text().toDouble(), 2.8);
    EXPECT_FALSE(f.box("SFM")->isReadOnly());
    // A series the plant has no basics for gets a row to enter them in.
    f.chooseFirst(4);
    EXPECT_TRUE(answers.seen().isEmpty());
    EXPECT_FALSE(f.box("SFM")->isReadOnly());
  }
  auto five = xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/mdata5.dbf"));
  ASSERT_EQ(five->recordCount(), 1);
  EXPECT_EQ(five->read(1).values[five->fieldIndex("MSX")].toString().trimmed(), QStringLiteral("5"));
}

// Without the series' design basics the boxes take no typing: a value typed
// there would be stored nowhere.
TEST(Mda1, BoxesWithoutTheirFileTakeNoTyping) {
  FilesPlant p;
  ASSERT_TRUE(QFile::remove(QDir(p.data()).filePath("mdbf/mdata.dbf")));
  p.g.set("msx1", QStringLiteral("2"));
  ui::ScriptedAnswers answers;
  Mda1Form f(*p.rt);
  f.show();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QStringLiteral("다음 파일이 없습니다.\rMDBF\\MDATA2.DBF"));
  for (const char* field : {"SFM", "SDATE", "MULT3"}) {
    frame::InputBox* b = f.box(QString::fromLatin1(field));
    QTest::keyClicks(b, "2.5");
    EXPECT_EQ(b->text(), QString()) << field;
  }
  // Series 1 has its file: its boxes take typing again.
  f.chooseFirst(0);
  frame::InputBox* sfm = f.box("SFM");
  EXPECT_EQ(sfm->text().toDouble(), 2.1);
  sfm->clear();
  QTest::keyClicks(sfm, "2.5");
  EXPECT_EQ(sfm->text(), QStringLiteral("2.5"));
}

// At the window's own size every design basics box holds its widest value
// (its mask, else its field's width) in its own font, not drawn smaller, and
// the lines of boxes stand inside the window: the page scrolls down, never
// across them.
TEST(Mda1, EveryBasicsBoxHoldsItsWidestValueInsideTheWindow) {
  const frame::testing::ProgramFont font;
  FilesPlant p;
  Mda1Form f(*p.rt);
  f.show();
  QApplication::processEvents();
  auto* scroll = f.findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  const QRect seen(scroll->viewport()->mapTo(&f, QPoint()), scroll->viewport()->size());
  int checked = 0;
  for (const char* field : {"SDATE", "GJONG1", "GBIJU3", "S1PRO", "SFM", "VV", "WATER2", "ADQ3", "MULT3"}) {
    SCOPED_TRACE(field);
    frame::InputBox* b = f.box(QString::fromLatin1(field));
    ASSERT_TRUE(b);
    QString widest = b->mask();
    widest.replace(QLatin1Char('X'), QLatin1Char('9'));
    if (QByteArray(field) == "SDATE") widest = QStringLiteral("2099.12.31");
    if (widest.isEmpty()) {
      xb::WorkArea* a = b->binding().area();
      ASSERT_TRUE(a && a->fieldPos(QString::fromLatin1(field)));
      widest = QString(a->field(a->fieldPos(QString::fromLatin1(field))).width, QLatin1Char('9'));
    }
    const int frameWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    const int room = b->width() - 2 * frameWidth - b->textMargins().left() - b->textMargins().right() - 4;
    EXPECT_GE(room, QFontMetrics(b->fontFor(QString())).horizontalAdvance(widest)) << widest.toStdString();
    const QRect at(b->mapTo(&f, QPoint()), b->size());
    EXPECT_LE(at.right(), seen.right());
    ++checked;
  }
  EXPECT_EQ(checked, 9);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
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

// What is typed on the design data screen is in the file when its box or
// cell is left, not when the screen closes, and every box shows the row as
// the file holds it then; a cell typed over a value the file holds since it
// was shown is asked about once, and the answer stays.
double storedAt(const FilesPlant& p, const char* file, const char* field, int recno = 1) {
  auto t = xb::DbfTable::open(QDir(p.ws()).filePath(QStringLiteral("MDBF/%1").arg(QLatin1String(file))));
  return t->read(recno).values[t->fieldIndex(QString::fromLatin1(field))].toDouble();
}

TEST(Mda1, ABoxAndACellTypedAreInTheFileWhenLeft) {
  FilesPlant p;
  p.g.set("msx1", QStringLiteral("3"));
  Mda1Form f(*p.rt);
  f.show();
  ui::ScriptedAnswers answers;
  frame::InputBox* sfm = f.box("SFM");
  {
    // Another reader of the file stores in another box's field meanwhile.
    auto t = xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/MDATA3.dbf"));
    xb::Row r = t->read(1);
    r.values[t->fieldIndex("S1PRO")] = 77.0;
    t->write(1, r);
  }
  testing::typeInto(sfm, QStringLiteral("2.55"));
  EXPECT_DOUBLE_EQ(storedAt(p, "MDATA3.dbf", "SFM"), 2.55);
  EXPECT_DOUBLE_EQ(storedAt(p, "MDATA3.dbf", "S1PRO"), 77);
  EXPECT_EQ(f.box("S1PRO")->text().toDouble(), 77);

  DesignGrid* g = f.grid("Grid1");
  const int wc = 3;  // W/C%
  ASSERT_EQ(g->gridModel()->headerData(wc, Qt::Horizontal).toString().simplified(), QStringLiteral("W/C%"));
  testing::clickCell(g, 0, wc);
  testing::typeKeys("45.5");
  testing::press(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(storedAt(p, "MIXDATA3.dbf", "PWC"), 45.5);
  EXPECT_TRUE(answers.seen().isEmpty());

  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    g->reload();
    testing::clickCell(g, 1, wc);
    const double theirs = answer == ui::Answer::Yes ? 51.0 : 50.0;
    {
      // Another reader of the file stores in the cell shown.
      auto t = xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/MIXDATA3.dbf"));
      xb::Row r = t->read(2);
      r.values[t->fieldIndex("PWC")] = theirs;
      t->write(2, r);
    }
    QList<ui::Message> told;
    ui::ScriptedAnswers asked([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? answer : ui::Answer::Ok;
    });
    testing::typeKeys(answer == ui::Answer::Yes ? "41.5" : "42.5");
    testing::press(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    const double kept = answer == ui::Answer::Yes ? 41.5 : theirs;
    EXPECT_DOUBLE_EQ(storedAt(p, "MIXDATA3.dbf", "PWC", 2), kept);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(g->model()->index(1, wc).data().toDouble(), kept);
  }
}

}  // namespace
}  // namespace mix
