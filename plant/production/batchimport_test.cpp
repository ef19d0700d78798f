/*
 * Checks the import's functions without a window, from names and bytes up to whole files. The
 * first tests pass in plain values: file names give the choosable days, raw text is cleaned and
 * cut into rows by a template's widths, times link invoices to batches, and invoice texts become
 * record values. The last tests build a share and a drive C in a temporary folder and run the
 * fetches, which combine those steps. They check that the share's files keep their bytes and that
 * an interrupted conversion leaves no table.
 */
#include "plant/production/batchimport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/text/text.h"
#include "platform/xbase/dbf.h"

namespace production::batchimport {
namespace {

using xb::FieldType;

// A name counts when SO, in either case, is followed by six digits that form a real date; the
// two-digit year is read as 20yy. So 240229 is kept as a leap day while 230229 is dropped, and
// blanks around the name do no harm.
TEST(BatchImportDays, FileNamesGiveValidDaysOnly) {
  const struct {
    const char* name;
    const char* day;  // empty: dropped
  } cases[] = {
      {"SO010703.DBF", "2001/07/03"}, {"so261225.dbf", "2026/12/25"}, {"SOABC.DBF", ""},
      {"SO019999.DBF", ""},           {"SO000000.DBF", ""},           {"SO0107.DBF", ""},
      {"SO01073X.DBF", ""},           {" SO240229.DBF ", "2024/02/29"}, {"SO230229.DBF", ""},
  };
  for (const auto& c : cases) {
    const auto d = dayOfFileName(c.name);
    // A dropped name gives a null QString here, which Qt compares as equal to the empty text in
    // the table.
    EXPECT_EQ(d ? dayEntry(*d) : QString(), QString(c.day)) << c.name;
  }
  // Five names give two days: the undated ones fall out, the two spellings of 010703 count once,
  // and the result is ascending although 2026 came first.
  EXPECT_EQ(dayList({"SO261225.DBF", "SO010703.DBF", "SOABC.DBF", "so010703.dbf", "SO000000.DBF"}),
            (QStringList{"2001/07/03", "2026/12/25"}));
  EXPECT_EQ(dayOfEntry("2001/07/03"), QDate(2001, 7, 3));
  EXPECT_FALSE(dayOfEntry("2001/13/03").isValid());
  EXPECT_EQ(yymmdd(QDate(2001, 7, 3)), "010703");
}

// The text must be the bare number: a leading zero ("01") or a trailing blank ("2 ") is refused
// even though its value would be in range.
TEST(BatchImportDays, SeriesOneToTwentyOnly) {
  for (const char* s : {"1", "9", "20"}) EXPECT_TRUE(validSeries(s)) << s;
  for (const char* s : {"", "0", "21", "01", "1a", "..", "-1", "2 "}) EXPECT_FALSE(validSeries(s)) << s;
}

TEST(BatchImportText, CleaningByteByByte) {
  const struct {
    const char* what;
    QByteArray raw;
    QByteArray cleaned;
  } cases[] = {
      {"CR dropped, CR LF written", "ab\r\ncd\n", "ab\r\ncd\r\n"},
      {"a // line loses six bytes", "123456//789\r\nxy\r\n", "//789\r\nxy\r\n"},
      {"a short // line becomes empty", "a//\r\n", "\r\n"},
      {"no LF at the end: not written", "one\r\ntwo", "one\r\n"},
      {"a lone CR joins nothing", "a\rb\n", "ab\r\n"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    const Cleaned r = cleanText(c.raw);
    EXPECT_EQ(r.text, c.cleaned) << c.what;
    EXPECT_EQ(r.bytesRead, c.raw.size()) << c.what;
    EXPECT_FALSE(r.interrupted) << c.what;
  }
  // Esc after the fifth byte: the first line is done, the second is not.
  QList<qint64> seen;
  // The callback receives the running count after each byte, CR and LF included, and stops the
  // reading by returning false. Here byte 5 is the "c": it is counted in bytesRead, but its
  // unfinished line is not written.
  const Cleaned stopped = cleanText("ab\r\ncdef\r\n", [&](qint64 n) {
    seen << n;
    return n < 5;
  });
  EXPECT_TRUE(stopped.interrupted);
  EXPECT_EQ(stopped.bytesRead, 5);
  EXPECT_EQ(stopped.text, "ab\r\n");
  EXPECT_EQ(seen, (QList<qint64>{1, 2, 3, 4, 5}));
  EXPECT_EQ(progressText(1234), QStringLiteral("현재 :      1234바이트 읽음!!"));
}

// The widths add up to 27 bytes: BNO at 0, TIME at 3, NAME at 8, M3 at 12, DAY at 16 and SNO at
// 24. The test lines below are laid out to these offsets, so a changed width means changing them
// too.
const QList<xb::Field>& templateFields() {
  static const QList<xb::Field> f{{"BNO", FieldType::Numeric, 3},   {"TIME", FieldType::Character, 5},
                                  {"NAME", FieldType::Character, 4}, {"M3", FieldType::Numeric, 4, 1},
                                  {"DAY", FieldType::Date, 8},       {"SNO", FieldType::Numeric, 3}};
  return f;
}

TEST(BatchImportText, FixedWidthRowsByTheTemplate) {
  // Widths count CP949 bytes, not characters: the two Hangul syllables take two bytes each and
  // fill the four of NAME. Left in another encoding, they would shift the columns after them.
  QByteArray text = "  108:35" + text::toCp949(QStringLiteral("가나")) + " 2.520010703 15\r\n";  // full
  text += "  209:40AB\r\n";                                                     // short
  text += "  310:05CDEF 1.020010704  7EXTRA\r\n";                               // long
  text += "\r\n";                                                               // blank time
  text += "  4X1:00\r\n";                                                       // not a digit
  const QList<xb::Row> rows = fixedWidthRows(text, templateFields());
  // Five lines give five rows; a line without a usable time is kept as a row marked deleted, not
  // skipped.
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[0].values[0].toDouble(), 1);
  EXPECT_EQ(rows[0].values[1].toString(), "08:35");
  EXPECT_EQ(rows[0].values[2].toString(), QStringLiteral("가나"));
  EXPECT_EQ(rows[0].values[3].toDouble(), 2.5);
  EXPECT_EQ(rows[0].values[4].toDate(), QDate(2001, 7, 3));
  EXPECT_EQ(rows[0].values[5].toDouble(), 15);
  EXPECT_FALSE(rows[0].deleted);
  // Where the line ends early, text is padded to its field's width, a number becomes 0 and a date
  // is invalid.
  EXPECT_EQ(rows[1].values[2].toString(), "AB  ");
  EXPECT_EQ(rows[1].values[3].toDouble(), 0);
  EXPECT_FALSE(rows[1].values[4].toDate().isValid());
  // Bytes beyond the template's last field are ignored, so EXTRA does not disturb SNO.
  EXPECT_EQ(rows[2].values[5].toDouble(), 7);
  EXPECT_FALSE(rows[2].deleted);
  EXPECT_TRUE(rows[3].deleted);
  EXPECT_TRUE(rows[4].deleted);
}

// A number's key is rounded to a whole and right-aligned in ten places, whatever the field's own
// width and decimals. The leading blanks make 9 sort before 10 when the keys are compared as
// texts. Dates run from year to day for the same reason, and text keeps its trailing blanks.
TEST(BatchImportText, IndexKeysSortAsTheirFields) {
  const xb::Field n{"M3", FieldType::Numeric, 6, 2}, d{"DAY", FieldType::Date, 8}, c{"NAME", FieldType::Character, 4};
  EXPECT_EQ(indexKey(n, 2.5), "         3");
  EXPECT_EQ(indexKey(n, 12.4), "        12");
  EXPECT_LT(indexKey(n, 9.0), indexKey(n, 10.0));  // as numbers, not as texts
  EXPECT_EQ(indexKey(d, QDate(2001, 7, 3)), "2001.07.03");
  EXPECT_EQ(indexKey(c, QStringLiteral("AB  ")), "AB  ");
}

// A time becomes the number hhmm, with or without the colon, so "08:35" and "0835" both give 835
// and an empty text gives 0.
TEST(BatchImportLink, TimesAndTheFirstRowAtOrAfter) {
  EXPECT_EQ(batchTime("08:35"), 835);
  EXPECT_EQ(batchTime("0835"), 835);
  EXPECT_EQ(batchTime("08:35   "), 835);
  EXPECT_EQ(batchTime(""), 0);
  EXPECT_EQ(invoiceTime("0935"), 935);
  const QList<int> batches{930, 935, 940};
  // The result is a zero-based position. 936 skips 930 and 935 and lands on 940 at 2; when no row
  // is late enough, the result equals the list's size, so callers must check it before using it as
  // an index.
  EXPECT_EQ(linkPosition(batches, invoiceTime("0935")), 1);  // equal times link
  EXPECT_EQ(linkPosition(batches, 900), 0);
  EXPECT_EQ(linkPosition(batches, 936), 2);
  EXPECT_EQ(linkPosition(batches, 1000), 3);  // past the last row
  EXPECT_EQ(linkPosition({}, 900), 0);
}

TEST(BatchImportValues, InvoiceMixAndCustomer) {
  // The mix text splits at its hyphens into gmax, strength and slump. Customer and site are
  // trimmed and joined without a blank between them.
  const InvoiceValues v = invoiceValues(" 25-240-15 ", QStringLiteral(" 대한건설 "), QStringLiteral(" 서울현장"), "3105");
  EXPECT_EQ(v.spec, "25-240-15");
  EXPECT_EQ(v.gmax, "25");
  EXPECT_EQ(v.strength, 240);
  EXPECT_EQ(v.slump, 15);
  EXPECT_EQ(v.nap, QStringLiteral("대한건설서울현장"));
  EXPECT_EQ(v.series, "3");
  // The series is the code's first character when that is a digit from 1 to 9, as in "3105"; an
  // empty code, a letter, a blank or a leading 0 falls back to "1".
  for (const char* b : {"", "A12", "0123", " "}) EXPECT_EQ(invoiceValues("", "", "", b).series, "1") << b;
  // With 1 as first argument the series counts in thousands, 2 * 1000 + 15 = 2015; with 2 it is
  // left out and the number stands alone.
  EXPECT_EQ(mixCode(1, 2, 15), 2015);
  EXPECT_EQ(mixCode(2, 2, 15), 15);
  // The next code keeps its leading zeros, grows when the digits run out (99 to 100), and starts
  // at "0001" when there is none yet.
  EXPECT_EQ(nextCustomerCode("0123"), "0124");
  EXPECT_EQ(nextCustomerCode(" 99 "), "100");
  EXPECT_EQ(nextCustomerCode(""), "0001");
}

// Host names match in either case, as "wcon" shows. A host without a layout, such as CUNIT, yields
// an empty result, so test it before use.
TEST(BatchImportValues, LimitsAndHostFields) {
  EXPECT_EQ(recordLimit("DONG"), 5);
  EXPECT_EQ(recordLimit("wcon"), 2);
  EXPECT_EQ(recordLimit("GONGJUNG"), 2);
  EXPECT_EQ(recordLimit("WSACHK"), 0);
  EXPECT_EQ(recordLimit("CUNIT"), 0);
  EXPECT_EQ(limitMessage(5), QStringLiteral("5개 이상 입력할 수가 없습니다!!"));
  EXPECT_EQ(countText(3), QStringLiteral(" 3 개 데이타 입력"));
  EXPECT_FALSE(hostLayout("CUNIT"));
  const struct {
    const char* host;
    const char* time;
    const char* c1;   // where binder 1 goes
    const char* ad3;  // where admixture 3 goes
    const char* g3;   // written 0
  } cases[] = {
      {"DONG", "TI", "CE1", "AE3", "GO3"},
      {"WCON", "TIME", "C", "AD2", "G3"},
      {"GONGJUNG", "", "sir8", "sir15", "sir3"},
      {"WSACHK", "", "SU7", "SU14", "SU3"},
  };
  for (const auto& c : cases) {
    const auto l = hostLayout(c.host);
    ASSERT_TRUE(l) << c.host;
    EXPECT_EQ(l->time, QString(c.time)) << c.host;
    ASSERT_EQ(l->masses.size(), 15) << c.host;
    // A pair holds the host's field first and the batch column second. The positions mean the same
    // in all four layouts: 6 takes C1, 13 takes AD3, and 2 has an empty column name because it has
    // no source.
    EXPECT_EQ(l->masses[6], (std::pair<QString, QString>{c.c1, "C1"})) << c.host;
    EXPECT_EQ(l->masses[13], (std::pair<QString, QString>{c.ad3, "AD3"})) << c.host;
    EXPECT_EQ(l->masses[2], (std::pair<QString, QString>{c.g3, ""})) << c.host;
  }
}

// ---- the day's files on a share and drive C ----

struct DayFolders {
  QTemporaryDir dir;
  Folders f;
  // Makes the five folders and the batch template that the text conversion takes its columns from.
  // There is no invoice template here; a test that fetches invoices must create its own.
  DayFolders() {
    f.shareBatch = dir.filePath("share/KVCHUL/chul_sup/pdata");
    f.shareInvoice = dir.filePath("share/KVCHUL/RCHUL/SODBF");
    f.localData = dir.filePath("c/KVCHUL/chul_sup/data");
    f.localText = dir.filePath("c/KVCHUL/chul_sup/pdata");
    f.localInvoice = dir.filePath("c/KVCHUL/RCHUL/SODBF");
    for (const QString& p : {f.shareBatch, f.shareInvoice, f.localData, f.localText, f.localInvoice})
      QDir().mkpath(p);
    xb::DbfTable::create(f.localData + "/DA000000.DBF", templateFields());
  }
  // A failed ASSERT leaves this helper but not the calling test. The file is closed on return, so
  // the bytes are on disk before a fetch reads them.
  void write(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
};

TEST(BatchImportFiles, TextConvertedIntoTheTemplateTable) {
  DayFolders d;
  // The second line carries six extra bytes in front, and its "//" causes them to be cut so that
  // the columns line up again. The third becomes empty and ends as a deleted row; the fourth has
  // no line end and never arrives.
  const QByteArray dat = "  108:35AB   2.520010703 15\r\n"
                         "xxxxxx  209:40CD   1.020010703  7 // r\r\n"
                         "a//\r\n"
                         "  310:00EF";
  d.write(d.f.shareBatch + "/da010703.dat", dat);  // the share's own case
  ASSERT_EQ(fetchBatchText(d.f, QDate(2001, 7, 3)), Fetch::Done);
  // The share keeps its file as it was; the byte copy is exact.
  QFile share(d.f.shareBatch + "/da010703.dat"), copy(existing(d.f.localText, "DA010703.DAT"));
  ASSERT_TRUE(share.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(share.readAll(), dat);
  EXPECT_EQ(copy.readAll(), dat);
  // An independent reader sees two live rows, the "//" line cut by six bytes.
  const QString table = d.f.localData + "/DA010703.DBF";
  QProcess py;
  // Needs Python 3 at this path with its dbf package; without them the output is empty and the
  // comparison below fails, showing the error text.
  py.start("/usr/bin/python3", {"-c",
                                "import dbf,sys\n"
                                "t=dbf.Table(sys.argv[1]); t.open()\n"
                                "for r in t:\n"
                                "  print(dbf.is_deleted(r), r.time.strip(), r.sno)\n",
                                table});
  ASSERT_TRUE(py.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()), "False 08:35 15\nFalse 09:40 7\nTrue  0\n")
      << py.readAllStandardError().toStdString();
  EXPECT_FALSE(QFile::exists(table + ".part"));
}

TEST(BatchImportFiles, EscOrAMissingFileLeavesNoLocalTable) {
  DayFolders d;
  EXPECT_EQ(fetchBatchText(d.f, QDate(2001, 7, 3)), Fetch::SourceMissing);
  d.write(d.f.shareBatch + "/DA010703.DAT", "  108:35AB\r\n  209:40CD\r\n");
  // The first line takes 12 bytes with its CR LF, so stopping at byte 15 falls inside the second.
  // Even with one complete row read, no table may remain, or the day would look already fetched.
  EXPECT_EQ(fetchBatchText(d.f, QDate(2001, 7, 3), [](qint64 n) { return n < 15; }), Fetch::Interrupted);
  EXPECT_TRUE(existing(d.f.localData, "DA010703.DBF").isEmpty());
  // The next choice converts again, in full.
  EXPECT_EQ(fetchBatchText(d.f, QDate(2001, 7, 3)), Fetch::Done);
  EXPECT_EQ(xb::DbfTable::open(existing(d.f.localData, "DA010703.DBF"))->recordCount(), 2);
}

TEST(BatchImportFiles, InvoiceAndBatchTablesCopied) {
  DayFolders d;
  const QList<xb::Field> share{{"TIME", FieldType::Character, 4}, {"EXTRA", FieldType::Character, 3},
                               {"SAHO", FieldType::Character, 10}};
  const QList<xb::Field> tmpl{{"SAHO", FieldType::Character, 12}, {"TIME", FieldType::Character, 4}};
  // The template differs from the share in order, width and columns, so the copy has to match
  // fields by name: EXTRA is dropped and SAHO comes first. Its lower-case file name must be found
  // as well.
  xb::DbfTable::create(d.f.shareInvoice + "/SO010703.DBF", share);
  xb::DbfTable::create(d.f.localInvoice + "/so000000.dbf", tmpl);
  {
    auto t = xb::DbfTable::open(d.f.shareInvoice + "/SO010703.DBF");
    xb::Row r = t->blankRow();
    // Values go by position in the share's field order: TIME, EXTRA, SAHO.
    r.values = {QStringLiteral("0935"), QStringLiteral("zzz"), QStringLiteral("대한")};
    t->append(r);
  }
  QFile before(d.f.shareInvoice + "/SO010703.DBF");
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  ASSERT_EQ(fetchInvoiceTable(d.f, QDate(2001, 7, 3)), Fetch::Done);
  auto local = xb::DbfTable::open(existing(d.f.localInvoice, "SO010703.DBF"));
  EXPECT_EQ(local->fields().size(), 2);
  ASSERT_EQ(local->recordCount(), 1);
  EXPECT_EQ(local->read(1).values[0].toString().trimmed(), QStringLiteral("대한"));
  EXPECT_EQ(local->read(1).values[1].toString(), "0935");
  QFile after(d.f.shareInvoice + "/SO010703.DBF");
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), bytes);
  EXPECT_EQ(fetchInvoiceTable(d.f, QDate(2001, 7, 4)), Fetch::SourceMissing);

  EXPECT_EQ(fetchBatchTable(d.f, QDate(2001, 7, 3)), Fetch::SourceMissing);
  // The batch table is copied byte for byte and not fitted to a template, so the invoice table's
  // bytes serve as its content here.
  d.write(d.f.shareBatch + "/DS010703.DBF", bytes);
  ASSERT_EQ(fetchBatchTable(d.f, QDate(2001, 7, 3)), Fetch::Done);
  QFile ds(d.f.localData + "/DS010703.DBF");
  ASSERT_TRUE(ds.open(QIODevice::ReadOnly));
  EXPECT_EQ(ds.readAll(), bytes);
}

}  // namespace
}  // namespace production::batchimport
