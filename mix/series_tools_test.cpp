/*
 * Runs the series tools, their dialogs and the entry-form fillers against table files planted in a
 * workstation folder, one plant per test. A dialog is driven without being shown: text is put into
 * a box, then firstLeft or secondLeft is called as if the user had left it. What happened is
 * judged by the dialog's result, by the codes read back from the files and by the controls' texts
 * and enabled state. The last test takes the same route through a whole entry form, clicking its
 * buttons instead of calling the filler.
 */
#include "mix/series_tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <utility>

#include "frame/boxes.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace mix {
namespace {

// Series n starts with n mixes, so series 2 holds 201 and 202. The hundreds of a code tell which
// series a row came from, which is how the tests recognise appended rows and their order.
struct ToolPlant : shell::testing::Plant {
  ToolPlant() {
    start();
    QDir(ws()).mkpath("MDBF");
    for (int n = 1; n <= 3; ++n) make(QDir(ws()).filePath(QStringLiteral("MDBF/MDESIGN%1.dbf").arg(n)), n, n);
  }
  // A standard mix file with `rows` mixes of codes n*100 + 1...
  static void make(const QString& path, int n, int rows) {
    xb::DbfTable::create(path, schema::table("MDESIGN").fields);
    auto t = xb::DbfTable::open(path);
    for (int i = 1; i <= rows; ++i) {
      xb::Row r = t->blankRow();
      r.values[t->fieldIndex("CODE")] = double(n * 100 + i);
      t->append(r);
    }
  }
  // Reads the codes in record order, record numbers starting at 1. Rows marked deleted are left
  // out, so a file counts as empty whether its rows were removed or only marked.
  QList<double> codes(const QString& path) {
    auto t = xb::DbfTable::open(path);
    QList<double> out;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r)) out << t->read(r).values[t->fieldIndex("CODE")].toDouble();
    return out;
  }
  QList<double> codes(int n) { return codes(QDir(ws()).filePath(QStringLiteral("MDBF/MDESIGN%1.dbf").arg(n))); }
  void mapC(const QString& folder) {
    set("drives/C", folder);
    // The mapper is built anew from the settings, so this has to follow the change of the drive
    // entry.
    rt->paths() = paths::Mapper(rt->installation().settings());
  }
};

TEST(SeriesTools, ACharacterStandsForItsSeriesAndZeroLettersAndBlanksCancel) {
  struct Case {
    const char* text;
    int series;
  };
  for (const Case c : {Case{"3", 3}, Case{"9", 9}, Case{"0", 0}, Case{"a", 0}, Case{" ", 0}, Case{"", 0}})
    EXPECT_EQ(boxSeries(QString::fromLatin1(c.text)), c.series) << c.text;
  ToolPlant p;
  for (const char* text : {"0", "x", " "}) {
    SeriesToolDialog d(*p.rt, SeriesToolDialog::Sakje);
    d.first->setText(QString::fromLatin1(text));
    d.firstLeft();
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
  // Series 1 still has its one row, so none of the cancelled boxes fell back to the first series.
  EXPECT_EQ(p.codes(1).size(), 1);
}

TEST(SeriesTools, IdongAppendsEachTimeAndOneSeriesDoublesOnce) {
  ToolPlant p;
  SeriesToolDialog d(*p.rt, SeriesToolDialog::Idong);
  d.first->setText("2");
  d.firstLeft();
  d.second->setText("1");
  // The append happens here: idong needs both boxes, so the source is typed and left first, then
  // the target.
  d.secondLeft();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // A second run over the same pair appends 201 and 202 again; rows already present in the target
  // are not skipped.
  idong(*p.rt, 2, 1);
  EXPECT_EQ(p.codes(1), (QList<double>{101, 201, 202, 201, 202}));
  EXPECT_EQ(p.codes(2), (QList<double>{201, 202}));
  // With source and target the same, three rows become six. Reading while appending would keep
  // meeting the new rows, which is why the order 301 to 303 twice matters here.
  idong(*p.rt, 3, 3);
  EXPECT_EQ(p.codes(3), (QList<double>{301, 302, 303, 301, 302, 303}));
}

// Series the workstation has no files of: the tools work on the standard
// mix table's mixes of them.
TEST(SeriesTools, IdongOnSeriesTheWorkstationHasNoFilesOf) {
  ToolPlant p;
  auto t = xb::Container::open(schema::containerPath(p.data(), schema::kMixContainer)).openTable("MDESIGN");
  // The two series are interleaved on purpose: the file made for series 5 must pick 501 and 502
  // from around 601, and keep their order.
  const std::pair<const char*, double> mixes[] = {{"5", 501.0}, {"6", 601.0}, {"5", 502.0}};
  for (const auto& [msx, code] : mixes) {
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("MSX")] = QString::fromLatin1(msx);
    r.values[t->fieldIndex("CODE")] = code;
    t->append(r);
  }
  // The table is let go before idong goes to the standard mixes.
  t.reset();
  const ToolResult r = idong(*p.rt, 5, 6);
  EXPECT_TRUE(r.done);
  // Counts the rows appended, not those in the target: series 6 ends with three, its own 601 and
  // the two from series 5.
  EXPECT_EQ(r.rows, 2);
  EXPECT_EQ(p.codes(workingMixFile(*p.rt, 6)), (QList<double>{601, 501, 502}));
  EXPECT_EQ(p.codes(workingMixFile(*p.rt, 5)), (QList<double>{501, 502}));
}

TEST(SeriesTools, SakjeEmptiesAtOnce) {
  ToolPlant p;
  SeriesToolDialog d(*p.rt, SeriesToolDialog::Sakje);
  d.first->setText("3");
  // Leaving the single box is enough; no second value or confirmation is scripted. Series 2 is
  // checked afterwards to show that the neighbouring file is untouched.
  d.firstLeft();
  EXPECT_TRUE(p.codes(3).isEmpty());
  EXPECT_EQ(p.codes(2).size(), 2);
}

TEST(SeriesTools, ReadReplacesTheFixedFileButNeverItsOwnWorkingCopy) {
  ToolPlant p;
  // Collects the messages shown, so the test can count how often the user was told.
  ui::ScriptedAnswers answers;
  // Drive C not mapped: told, nothing emptied.
  EXPECT_FALSE(b_read(*p.rt, 2).done);
  ASSERT_EQ(answers.seen().size(), 1);
  // C:\TMQ mapped to a folder of its own.
  const QString c = p.dir.filePath("drivec");
  QDir().mkpath(c + "/TMQ/MDBF");
  // The fixed file starts with four rows, 901 to 904. A copy that appended without emptying, or
  // left surplus rows behind, would show up beside 201 and 202.
  ToolPlant::make(c + "/TMQ/MDBF/MDESIGN2.dbf", 9, 4);
  p.mapC(c);
  EXPECT_TRUE(b_read(*p.rt, 2).done);
  EXPECT_EQ(p.codes(c + "/TMQ/MDBF/MDESIGN2.dbf"), (QList<double>{201, 202}));
  // C:\TMQ being the workstation folder itself: told, the rows stay.
  const QString c2 = p.dir.filePath("drivec2");
  QDir().mkpath(c2);
  // Through the link the fixed file and the working copy have different paths but are one file.
  // Emptying the target before copying would then destroy the source, so the refusal must see
  // through the link.
  ASSERT_TRUE(QFile::link(p.ws(), c2 + "/TMQ"));
  p.mapC(c2);
  EXPECT_FALSE(b_read(*p.rt, 2).done);
  EXPECT_EQ(p.codes(2), (QList<double>{201, 202}));
  // Two messages in all: the unmapped drive and the shared file. The successful copy in between
  // added none.
  EXPECT_EQ(answers.seen().size(), 2);
}

TEST(SeriesTools, AFillerPadsTheFileTo22RowsAndDisablesTheOtherHalf) {
  ToolPlant p;
  // The fillers take no series argument; this variable makes the filler open DEAIRON3.
  p.g.set("msx", QStringLiteral("3"));
  const QString path = QDir(p.ws()).filePath("MDBF/DEAIRON3.dbf");
  xb::DbfTable::create(path, schema::table("DEAIRON").fields);
  {
    auto t = xb::DbfTable::open(path);
    for (int i = 1; i <= 3; ++i) {
      xb::Row r = t->blankRow();
      r.values[t->fieldIndex("SIZE")] = 25.0;
      // AA runs 5, 6, 7, so the third control of the first half is expected to read 7.00.
      r.values[t->fieldIndex("AA")] = 4.0 + i;
      t->append(r);
    }
  }
  QWidget form;
  // Controls are found by object name, so the form is only a bag of line edits: gw1 to gw11 for
  // the first half and tw1 to tw11 for the second, with the three columns as suffixes.
  for (const char* prefix : {"gw", "tw"})
    for (const char* suffix : {"_size", "_ihgd", "_mhgd"})
      for (int k = 1; k <= 11; ++k) (new QLineEdit(&form))->setObjectName(QStringLiteral("%1%2%3").arg(prefix).arg(k).arg(suffix));
  for (const char* prefix : {"bd", "ai", "fl"})
    for (int k = 1; k <= 11; ++k) (new QLineEdit(&form))->setObjectName(QStringLiteral("%1%2_hjgs").arg(prefix).arg(k));
  auto edit = [&](const QString& n) { return form.findChild<QLineEdit*>(n); };
  edit("tw1_size")->setText("keep");
  air_on(*p.rt, &form, 1);
  EXPECT_EQ(edit("bd3_hjgs")->text(), QStringLiteral("7.00"));
  EXPECT_EQ(edit("gw1_size")->text(), QStringLiteral("25.00"));
  // Row 4 was not planted. It exists through the padding, and its blank number is shown as 0.00
  // rather than as an empty box.
  EXPECT_EQ(edit("gw4_size")->text(), QStringLiteral("0.00"));
  EXPECT_TRUE(edit("gw11_size")->isEnabled());
  EXPECT_FALSE(edit("tw1_size")->isEnabled());
  EXPECT_EQ(edit("tw1_size")->text(), QStringLiteral("keep"));
  EXPECT_EQ(xb::DbfTable::open(path)->recordCount(), 22);
  // Filling again finds 22 rows and must add none, or the file would grow with each use of the
  // form.
  air_on(*p.rt, &form, 1);
  EXPECT_EQ(xb::DbfTable::open(path)->recordCount(), 22);
  // Another argument fills nothing.
  edit("gw1_size")->setText("x");
  air_on(*p.rt, &form, 3);
  EXPECT_EQ(edit("gw1_size")->text(), QStringLiteral("x"));
}

}  // namespace
}  // namespace mix

#include <QPushButton>

#include "mix/entry_forms.h"

namespace mix {
namespace {

// The entry form carries the controls its filler names: Mixdata's second
// half from TEWCIP, the first half disabled with its values kept.
TEST(SeriesTools, TheMixdataFormTakesTheCivilFormulaRows) {
  ToolPlant p;
  p.g.set("msx", QStringLiteral("2"));
  for (const char* t : {"DEWCIP", "TEWCIP"}) {
    const QString path = QDir(p.ws()).filePath(QStringLiteral("MDBF/") + QLatin1String(t) + QStringLiteral("2.dbf"));
    xb::DbfTable::create(path, schema::table(QString::fromLatin1(t)).fields);
    auto f = xb::DbfTable::open(path);
    xb::Row r = f->blankRow();
    // QByteArray compares the characters; comparing the two char pointers with == would compare
    // addresses.
    r.values[f->fieldIndex("AA")] = QByteArray(t) == "TEWCIP" ? 218.0 : 0.34;
    f->append(r);
  }
  EntryForm form(*p.rt, EntryForm::Mixdata);
  form.Command1->click();
  auto edit = [&](const char* n) { return form.findChild<QLineEdit*>(QString::fromLatin1(n)); };
  // Checked before the texts are read, since findChild gives null for a control the form lacks.
  ASSERT_NE(edit("gw11_cc"), nullptr);
  EXPECT_EQ(edit("gw1_aa")->text(), QStringLiteral("0.34"));
  form.Command2->click();
  EXPECT_EQ(edit("tw1_aa")->text(), QStringLiteral("218.00"));
  EXPECT_FALSE(edit("gw1_aa")->isEnabled());
  EXPECT_EQ(edit("gw1_aa")->text(), QStringLiteral("0.34"));
  EXPECT_TRUE(edit("tw11_bb")->isEnabled());
}

}  // namespace
}  // namespace mix
