/*
 * Tests layouts as JSON files, as working copies edited for printing, and as files looked up in
 * the format folders. Most cases start from fixture(), whose item order matters because the
 * working-copy test checks items by index. Files are written to a temporary directory per test, so
 * no case depends on another. Failures are expected as report::Error, except in the folder lookup,
 * where a layout that isn't found gives an empty path.
 */
#include "platform/report/layout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/report/expr.h"
#include "platform/report/frame.h"

namespace report {
namespace {

// EXPECT rather than ASSERT, since a gtest ASSERT can't be used in a function that returns a
// value. After a failed open the result is empty.
QByteArray readAll(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

// A small layout with every kind of item the printer edits.
Layout fixture() {
  Layout l;
  // This puts an environment item at index 0, so the bands follow at 1 to 3 and the first field is
  // item 4.
  l.setEnvironment(QStringLiteral("ORIENTATION=1\nDEVICE=LQ-1550\nPAPERSIZE=9"));
  Item header;
  header.objtype = objtype::Band;
  header.objcode = band::PageHeader;
  header.height = 20000;
  header.width = 82677;
  // Detail and footer start as copies of the header band and differ from it only in objcode and
  // height.
  Item detail = header;
  detail.objcode = band::Detail;
  detail.height = 30000;
  Item footer = header;
  footer.objcode = band::PageFooter;
  footer.height = 5000;
  l.items << header << detail << footer;
  l.items << fieldItem(QStringLiteral("YANG1"), 1000, 6000, 20000, 1500);
  l.items << fieldItem(QStringLiteral("TFORM7"), 3000, 6000, 20000, 1500);
  l.items << fieldItem(QStringLiteral("결재33"), 3000, 50000, 7000, 2000, 9, Align::Center);
  l.items << fieldItem(QStringLiteral("ALLTRIM(DOCUNO)"), 12000, 6000, 20000, 1500);
  // A code other than 0, so that the working-copy test can see blanking reset it.
  l.items.last().objcode = 4;
  l.items << fieldItem(QStringLiteral("agg"), 21000, 6000, 20000, 1500);
  l.items << fieldItem(QStringLiteral("yang1"), 22000, 6000, 20000, 1500);  // keep list is case-sensitive
  l.items << textItem(QStringLiteral("시험일자"), 21000, 30000, 8000, 1500);
  l.items << boxItem(20500, 5000, 70000, 10000, 150, QStringLiteral("#eeeeee"));
  l.items.last().printWhen = QStringLiteral("결재칸수 = 3");
  l.items.last().penstyle = 2;
  l.items.last().picture = QStringLiteral("@Z 999.9");
  l.items.last().bold = true;
  // A half point shows whether the fraction survives the trip through JSON.
  l.items.last().fontsize = 11.5;
  return l;
}

TEST(ReportLayout, JsonRoundTripKeepsEveryColumn) {
  const Layout l = fixture();
  const Layout back = Layout::fromJson(l.toJson());
  EXPECT_EQ(back, l);
  // Comparing the texts as well shows that writing the reloaded layout gives the same JSON again.
  EXPECT_EQ(back.toJson(), l.toJson());

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("GRADE5.json"));
  l.save(path);
  EXPECT_EQ(Layout::load(path), l);
  // The frame too: it is what every form's layout starts from.
  FrameSpec spec;
  spec.title = QStringLiteral("시 험 성 적 서");
  const Layout frame = documentFrame(spec);
  EXPECT_EQ(Layout::fromJson(frame.toJson()), frame);
}

// The bodies are, in turn, broken JSON, an object without `items`, and wrong values for a number,
// an alignment and a flag. Each must make load throw an Error whose message holds the full path.
TEST(ReportLayout, BadFilesAreReportedWithTheirName) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    const char* body;
  } cases[] = {
      {"notjson.json", "{ items: "},
      {"noitems.json", "{\"rows\": []}"},
      {"badtype.json", "{\"items\": [{\"objtype\": \"8\"}]}"},
      {"badalign.json", "{\"items\": [{\"align\": \"middle\"}]}"},
      {"badbold.json", "{\"items\": [{\"fontbold\": 1}]}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.body);
    // Closed before loading, so that the buffered bytes are in the file when load reads it.
    f.close();
    try {
      Layout::load(path);
      // Reached only when load accepted the bad file; without it such a case would pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
      EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
  }
  EXPECT_THROW(Layout::load(dir.filePath(QStringLiteral("missing.json"))), Error);
}

TEST(ReportLayout, WorkingCopyTakesBlankFormAndOffsetsInstalledFileUnchanged) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("print_q"));
  const QString installed = dir.filePath(QStringLiteral("print_q/GRADE25.json"));
  const QString working = dir.filePath(QStringLiteral("PRT_DOCU.json"));
  fixture().save(installed);
  // Taken before any edit: the fresh working copy must match these bytes, and the installed file
  // must still match them at the end.
  const QByteArray before = readAll(installed);

  Layout copy = makeWorkingCopy(installed, working);
  EXPECT_EQ(readAll(working), before);
  QStringList keep = blankFormKeepList();
  keep << QStringLiteral("agg");  // the aggregate forms keep their kind
  // Works on the layout in memory; the working file changes only with the save below.
  makeBlankForm(copy, keep);
  shiftOffsets(copy, 8000, 1500);
  copy.save(working);

  EXPECT_EQ(readAll(installed), before);
  const Layout original = fixture();
  const Layout edited = Layout::load(working);
  ASSERT_EQ(edited.items.size(), original.items.size());
  for (int i = 0; i < original.items.size(); ++i) {
    SCOPED_TRACE(i);
    const Item& o = original.items[i];
    const Item& e = edited.items[i];
    // The page header band alone shrinks, from 20000 to 12000 high and from 82677 to 81177 wide,
    // and keeps its vpos. Other items move up and left by the offsets instead, so the `agg` field
    // goes from 21000 to 13000.
    if (o.objtype == objtype::Band && o.objcode == band::PageHeader) {
      EXPECT_EQ(e.height, o.height - 8000);
      EXPECT_EQ(e.width, o.width - 1500);
      EXPECT_EQ(e.vpos, o.vpos);
    } else {
      EXPECT_EQ(e.vpos, o.vpos - 8000);
      EXPECT_EQ(e.hpos, o.hpos - 1500);
      EXPECT_EQ(e.height, o.height);
    }
  }
  // Kept: form number, letterhead, approval title, aggregate kind. Blanked:
  // the document number and the lower-case spelling of the form number.
  const QStringList want = {QString(), QString(), QString(), QString(), "YANG1", "TFORM7", "결재33",
                            "GONG_PRT", "agg", "GONG_PRT", "시험일자", QString()};
  // A null entry means the expression isn't compared: the environment item, the three bands and
  // the box.
  for (int i = 0; i < want.size(); ++i)
    if (!want[i].isNull()) {
      EXPECT_EQ(edited.items[i].expr, want[i]) << i;
    }
  // The document number's item had objcode 4; blanking clears the code along with the expression.
  EXPECT_EQ(edited.items[7].objcode, 0);

  // Without `agg` on the list (every other form) the kind is blanked too.
  Layout other = fixture();
  makeBlankForm(other);
  EXPECT_EQ(other.items[8].expr, QStringLiteral("GONG_PRT"));
  // The approval title stays even without an extra keep list, so the default list covers it.
  EXPECT_EQ(other.items[6].expr, QStringLiteral("결재33"));
}

TEST(ReportLayout, WorkingCopyOfAMissingOrBrokenLayoutFails) {
  QTemporaryDir dir;
  const QString working = dir.filePath(QStringLiteral("PRT_DOCU.json"));
  EXPECT_THROW(makeWorkingCopy(dir.filePath(QStringLiteral("NOSUCH.json")), working), Error);
  QFile bad(dir.filePath(QStringLiteral("BAD.json")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a layout");
  bad.close();
  EXPECT_THROW(makeWorkingCopy(bad.fileName(), working), Error);
  // Neither failed attempt may leave a working file behind, whether the source was missing or
  // unreadable as a layout.
  EXPECT_FALSE(QFile::exists(working));
}

TEST(ReportLayout, LayoutsOfTheThreeFormatFolders) {
  QTemporaryDir dir;
  QDir d(dir.path());
  d.mkdir(QStringLiteral("PRINT"));  // as an installation from the old system spells it
  d.mkdir(QStringLiteral("print_q"));
  fixture().save(dir.filePath(QStringLiteral("PRINT/GRADE5.json")));
  // Folder and file are spelled in different cases here, so the lookups below must ignore case and
  // still return the path as it stands on disk.
  fixture().save(dir.filePath(QStringLiteral("print_q/grade5.JSON")));
  EXPECT_EQ(findLayout(dir.path(), 1, QStringLiteral("GRADE5")), dir.filePath(QStringLiteral("PRINT/GRADE5.json")));
  // Format 0 uses the same folder as format 1, and the trailing blank in the name is dropped.
  EXPECT_EQ(findLayout(dir.path(), 0, QStringLiteral("grade5 ")), dir.filePath(QStringLiteral("PRINT/GRADE5.json")));
  EXPECT_EQ(findLayout(dir.path(), 2, QStringLiteral("GRADE5")), dir.filePath(QStringLiteral("print_q/grade5.JSON")));
  EXPECT_EQ(findLayout(dir.path(), 3, QStringLiteral("GRADE5")), QString());  // no print_j folder
  EXPECT_EQ(findLayout(dir.path(), 1, QStringLiteral("SAND")), QString());
  // The file this name points to exists, yet a name with path steps in it must find nothing.
  EXPECT_EQ(findLayout(dir.path(), 1, QStringLiteral("../PRINT/GRADE5")), QString());
  EXPECT_EQ(formatFolder(3), QStringLiteral("print_j"));
}

TEST(ReportLayout, PrinterLineAndFooterBand) {
  Layout l = fixture();
  EXPECT_EQ(l.device(), QStringLiteral("LQ-1550"));
  // True means the environment text changed; setting the same printer again below returns false.
  EXPECT_TRUE(l.setDevice(QStringLiteral("EPSON LQ 2")));
  EXPECT_EQ(l.environment(), QStringLiteral("ORIENTATION=1\nDEVICE=EPSON LQ 2\nPAPERSIZE=9"));
  EXPECT_FALSE(l.setDevice(QStringLiteral("EPSON LQ 2")));
  // Any line holding DEVICE, in any case, is the printer line.
  l.setEnvironment(QStringLiteral("driver=x\r\ndevice = old\r\nPAPERSIZE=9"));
  // The whole line is rewritten as DEVICE=HP, whatever its case and blanks were, while the other
  // lines and the \r\n line ends stay.
  l.setDevice(QStringLiteral("HP"));
  EXPECT_EQ(l.environment(), QStringLiteral("driver=x\r\nDEVICE=HP\r\nPAPERSIZE=9"));
  // A text without a printer line stays as it is.
  l.setEnvironment(QStringLiteral("PAPERSIZE=9"));
  EXPECT_FALSE(l.setDevice(QStringLiteral("HP")));
  EXPECT_EQ(l.environment(), QStringLiteral("PAPERSIZE=9"));

  EXPECT_EQ(l.footerHeight(), 5000);
  // The new height must land on the page footer band itself, which bandIndex finds among the
  // items.
  l.setFooterHeight(13000);
  EXPECT_EQ(l.items[l.bandIndex(band::PageFooter)].height, 13000);
  // A layout with no items has no footer band, and asking for its height throws rather than giving
  // 0.
  Layout none;
  EXPECT_THROW(none.footerHeight(), Error);
}

}  // namespace
}  // namespace report
