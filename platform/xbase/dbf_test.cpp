/*
 * Exercises an xBase table reader and writer by building small tables in a temporary directory and
 * checking them in three ways: through a Python script in its own process, as raw bytes, and
 * through further opens of the same file. Helpers build fields and rows, load or replace whole
 * files, and decode header integers, so a test can write through a table, alter the bytes and open
 * it again. Later tests put two opens or two processes on one file to check caching, locks and
 * appends. The pack tests stop a pack at a chosen step through a hook and then judge the table by
 * opening it afresh. Record numbers start at 1, while field indexes and byte offsets start at 0.
 */
#include "platform/xbase/dbf.h"
#include "platform/num/num.h"
#include "platform/xbase/workstation_testing.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/text/text.h"

using namespace xb;

namespace {

// Width may stay 0 for types of fixed size, since the table supplies it. In the two-process test a
// one-byte text, an integer and a memo give records of 10 bytes: 1 for the delete flag, then 1 + 4
// + 4.
Field fld(const char* name, FieldType t, int width = 0, int dec = 0, bool nullable = false, bool binary = false) {
  Field f;
  f.name = QString::fromLatin1(name);
  f.type = t;
  f.width = width;
  f.decimals = dec;
  f.nullable = nullable;
  f.binary = binary;
  return f;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a wrong path
// shows up as a size or content mismatch and not as an error of its own.
QByteArray slurp(const QString& p) {
  QFile f(p);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Replaces the whole file. Truncating matters when the new bytes are shorter, as a tail of the old
// content would otherwise stay. The bytes are on their way to the file by the time this returns,
// because QFile closes in its destructor. A failed ASSERT here leaves this function but not the
// test that called it.
void spit(const QString& p, const QByteArray& b) {
  QFile f(p);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(b);
}

// Reads four bytes, lowest first, without a bounds check: the caller must know that at + 4 lies
// within the array. Bytes go through uchar so that values from 0x80 up are not sign-extended. At
// offset 8 of a table header one call yields two lengths: the low 16 bits are the header length
// and the high 16 bits the record length.
quint32 le32(const QByteArray& b, int at) {
  const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
  return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
// The same with the highest byte first, which is how an FPT memo file stores its numbers; the
// table itself and a DBT file use le32.
quint32 be32(const QByteArray& b, int at) {
  const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
  return quint32(p[3]) | quint32(p[2]) << 8 | quint32(p[1]) << 16 | quint32(p[0]) << 24;
}

// Runs the independent reader (dbfread or python-dbf) over a table.
QJsonObject python(const QString& cmd, const QString& table) {
  // The reader runs as a separate process, so what it sees is what reached the file and not
  // anything cached in this one.
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral(KVQC_SOURCE_DIR "/platform/xbase/testtools/dbfcheck.py"), cmd, table});
  // EXPECT and not ASSERT, because ASSERT needs a function returning void. After a failure the
  // code carries on, and unusable output parses to an empty object, so callers assert the number
  // of records before they index them.
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Character fields read back padded with blanks to their width, so expected text is compared after
// this. It works on its own copy of the string and takes off blanks alone, not tabs or line ends.
QString rtrim(QString s) {
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

// In code page 949 one repetition takes 22 bytes, so the whole memo is 660 bytes.
const QString kLongKorean = QString::fromUtf8("레미콘 품질관리 메모: ").repeated(30);  // many 64-byte blocks

// The order is relied on in several places: toRow lists its values in it, tests index values by
// it, and raw offsets follow from it. After the delete flag QTY starts at 10 + 20 = 30 and OK at
// 30 + 10 + 8 + 8 = 56. The two nullable fields come last so that a test can strip them from the
// end.
QList<Field> richFields() {
  return {fld("CODE", FieldType::Character, 10),
          fld("NAME", FieldType::Character, 20),
          fld("QTY", FieldType::Numeric, 10, 3),
          fld("RATE", FieldType::Float, 8, 2),
          fld("DAY", FieldType::Date),
          fld("OK", FieldType::Logical),
          fld("NOTE", FieldType::Memo),
          fld("CNT", FieldType::Integer),
          fld("PRICE", FieldType::Currency),
          fld("STAMP", FieldType::DateTime),
          fld("RATIO", FieldType::Double),
          fld("OPT", FieldType::Numeric, 6, 1, true),
          fld("OPTDAY", FieldType::Date, 0, 0, true)};
}

// One expected record in plain C++ types. Text is UTF-8, and an invalid QDate or QDateTime stands
// for a blank field.
struct RichRow {
  const char* code;
  const char* name;
  double qty, rate;
  QDate day;
  bool ok;
  QString note;
  int cnt;
  double price;
  QDateTime stamp;
  double ratio;
  // Variants, because these two fields can be null: an invalid QVariant is null, which has to stay
  // distinct from a stored 0.0.
  QVariant opt, optDay;
  bool deleted;
};

// The rows cover different ground: one with every field filled, one with negatives, blanks and
// both nulls, and a deleted one with the largest 32-bit integer and a zero in OPT that must not
// turn into null.
QList<RichRow> richRows() {
  return {
      {"A001", "서울레미콘", 12.345, 3.5, QDate(2024, 3, 1), true, kLongKorean, 7, 1234.5678,
       QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10)), 0.125, 2.5, QDate(2024, 1, 2), false},
      {"B002", "부산 Mixed", -3.25, -0.5, QDate(), false, QString(), -12, -0.01, QDateTime(), -1e-3, QVariant(), QVariant(),
       false},
      {"C003", "", 0, 0, QDate(1999, 12, 31), true, QStringLiteral("short"), 2147483647, 0, QDateTime(), 0, 0.0,
       QVariant(), true},
  };
}

// Replaces the blank row's values with all 13, in richFields order. For a table with fewer fields
// the caller has to shorten the list before writing.
Row toRow(DbfTable& t, const RichRow& r) {
  Row row = t.blankRow();
  row.values = {QString::fromUtf8(r.code), QString::fromUtf8(r.name), r.qty, r.rate, r.day, r.ok, r.note, r.cnt,
                r.price, r.stamp, r.ratio, r.opt, r.optDay};
  row.deleted = r.deleted;
  return row;
}

// Each test gets its own fixture and so its own directory, which QTemporaryDir deletes at the end;
// file names can therefore repeat between tests without clashing.
class DbfTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Round trips through independent readers

TEST_F(DbfTest, VisualTableReadsBackInDbfreadAndPythonDbf) {
  const QString p = path(QStringLiteral("rich.dbf"));
  DbfTable::create(p, richFields());
  {
    // The inner scope closes the table before another process reads it.
    auto t = DbfTable::open(p);
    for (const auto& r : richRows()) t->append(toRow(*t, r));
  }
  // python-dbf numbers null bits by field position, not by nullable field as
  // the run time does, so it reads a copy without the nullable fields.
  const QString q = path(QStringLiteral("nonull.dbf"));
  QList<Field> noNull = richFields();
  // Takes off OPTDAY, then OPT, leaving 11 fields.
  noNull.removeLast();
  noNull.removeLast();
  DbfTable::create(q, noNull);
  {
    auto t = DbfTable::open(q);
    for (const auto& r : richRows()) {
      Row row = toRow(*t, r);
      // Cuts the row from 13 values to the 11 this table has, so the values still line up with the
      // fields.
      row.values.resize(noNull.size());
      t->append(row);
    }
  }
  const auto rows = richRows();
  for (const QString& reader : {QStringLiteral("dbfread"), QStringLiteral("dbf")}) {
    SCOPED_TRACE(reader.toStdString());
    const bool dbfread = reader == QLatin1String("dbfread");
    // dbfread gets the table with nullable fields, python-dbf the copy without them; the expected
    // rows are the same for both.
    const QJsonObject js = python(reader, dbfread ? p : q);
    const QJsonArray recs = js["records"].toArray();
    // An ASSERT, since the loop below indexes the records and a reader that failed gives none.
    ASSERT_EQ(recs.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      const RichRow& r = rows[i];
      const QJsonObject o = recs[i].toObject();
      const QJsonObject v = o["values"].toObject();
      EXPECT_EQ(o["deleted"].toBool(), r.deleted);
      EXPECT_EQ(rtrim(v["CODE"].toString()), QString::fromUtf8(r.code));
      EXPECT_EQ(rtrim(v["NAME"].toString()), QString::fromUtf8(r.name));
      EXPECT_DOUBLE_EQ(v["QTY"].toDouble(), r.qty);
      EXPECT_DOUBLE_EQ(v["RATE"].toDouble(), r.rate);
      // A JSON null turns into an empty string here, so a blank date matches whether the reader
      // reports it as null or as empty text.
      EXPECT_EQ(v["DAY"].toString(), r.day.isValid() ? r.day.toString(Qt::ISODate) : QString());
      EXPECT_EQ(v["OK"].toBool(), r.ok);
      EXPECT_EQ(v["NOTE"].toString(), r.note);
      EXPECT_EQ(v["CNT"].toInt(), r.cnt);
      EXPECT_DOUBLE_EQ(v["PRICE"].toDouble(), r.price);
      if (r.stamp.isValid())
        EXPECT_EQ(v["STAMP"].toString(), r.stamp.toString(Qt::ISODate));
      else
        EXPECT_TRUE(v["STAMP"].isNull());
      EXPECT_DOUBLE_EQ(v["RATIO"].toDouble(), r.ratio);
      if (dbfread) {
        // dbfread hands over _NullFlags as bytes: bit 0 for OPT, bit 1 for OPTDAY.
        const int bits = (r.opt.isValid() ? 0 : 1) | (r.optDay.isValid() ? 0 : 2);
        EXPECT_EQ(v["_NullFlags"].toString(), QStringLiteral("%1").arg(bits, 2, 16, QLatin1Char('0')));
        if (r.opt.isValid()) { EXPECT_DOUBLE_EQ(v["OPT"].toDouble(), r.opt.toDouble()); }
        if (r.optDay.isValid()) { EXPECT_EQ(v["OPTDAY"].toString(), r.optDay.toDate().toString(Qt::ISODate)); }
      }
    }
  }
  // And our own reader gives back what was written, nulls included.
  auto t = DbfTable::open(p, OpenMode::ReadOnly);
  EXPECT_TRUE(t->isVisual());
  EXPECT_EQ(t->codePage(), 0x79);
  ASSERT_EQ(t->fields().size(), richFields().size());  // _NullFlags is not a field
  for (int i = 0; i < rows.size(); ++i) {
    // Records count from 1 and the list from 0.
    const Row got = t->read(i + 1);
    const Row want = toRow(*t, rows[i]);
    EXPECT_EQ(got.deleted, want.deleted);
    EXPECT_EQ(got.values[0].toString(), QString::fromUtf8(rows[i].code).leftJustified(10));
    EXPECT_EQ(rtrim(got.values[1].toString()), QString::fromUtf8(rows[i].name));
    // Width is counted in bytes, not characters: the five syllables of the first name take 10
    // bytes and are followed by 10 blanks, so the string has 15 characters but a byte width of 20.
    EXPECT_EQ(text::byteWidth(got.values[1].toString()), 20);
    EXPECT_EQ(got.values[4].toDate(), rows[i].day);
    EXPECT_EQ(got.values[6].toString(), rows[i].note);
    EXPECT_EQ(got.values[9].toDateTime(), rows[i].stamp);
    // Null comes back as an invalid QVariant, so validity is compared first and the date only
    // where there is one.
    EXPECT_EQ(got.values[11].isValid(), rows[i].opt.isValid());
    EXPECT_EQ(got.values[12].isValid(), rows[i].optDay.isValid());
    if (rows[i].optDay.isValid()) { EXPECT_EQ(got.values[12].toDate(), rows[i].optDay.toDate()); }
  }
}

TEST_F(DbfTest, PlainTableWithMemoIsFoxProTwoAndReadsBack) {
  // The upper-case extension is deliberate: the memo file must follow its case and be called
  // PLAIN.FPT, which matters on a file system that tells the two apart.
  const QString p = path(QStringLiteral("PLAIN.DBF"));
  CreateOptions opt;
  opt.visual = false;
  DbfTable::create(p, {fld("CODE", FieldType::Character, 4), fld("VAL", FieldType::Numeric, 9, 2),
                       fld("DAY", FieldType::Date), fld("OK", FieldType::Logical), fld("NOTE", FieldType::Memo)},
                   opt);
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("PLAIN.FPT"))));
  {
    auto t = DbfTable::open(p);
    EXPECT_FALSE(t->isVisual());
    EXPECT_EQ(t->version(), 0xF5);
    // A Row is written here as a list of values in field order followed by the deletion mark.
    t->append({{QStringLiteral("0001"), 16.25, QDate(2023, 5, 6), true, kLongKorean}, false});
    t->append({{QStringLiteral("0002"), 2.35, QDate(), false, QString()}, true});
  }
  const QJsonArray recs = python(QStringLiteral("dbfread"), p)["records"].toArray();
  ASSERT_EQ(recs.size(), 2);
  const QJsonObject a = recs[0].toObject()["values"].toObject();
  EXPECT_EQ(a["CODE"].toString(), QStringLiteral("0001"));
  EXPECT_DOUBLE_EQ(a["VAL"].toDouble(), 16.25);
  EXPECT_EQ(a["DAY"].toString(), QStringLiteral("2023-05-06"));
  EXPECT_EQ(a["NOTE"].toString(), kLongKorean);
  EXPECT_TRUE(recs[1].toObject()["deleted"].toBool());
  EXPECT_DOUBLE_EQ(recs[1].toObject()["values"].toObject()["VAL"].toDouble(), 2.35);
}

TEST_F(DbfTest, ReadsATableWrittenByPythonDbf) {
  const QString p = path(QStringLiteral("py.dbf"));
  // This time the script does the writing, so the reading code is tested on a file that the
  // writing code here never touched. The expected values below are those the script writes.
  QProcess w;
  w.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral(KVQC_SOURCE_DIR "/platform/xbase/testtools/dbfcheck.py"), QStringLiteral("write"), p});
  ASSERT_TRUE(w.waitForFinished(60000));
  ASSERT_EQ(w.exitCode(), 0) << w.readAllStandardError().toStdString();

  auto t = DbfTable::open(p, OpenMode::ReadOnly);
  ASSERT_EQ(t->recordCount(), 3);
  EXPECT_EQ(t->fieldIndex(QStringLiteral("note")), 5);
  const Row a = t->read(1);
  EXPECT_FALSE(a.deleted);
  EXPECT_EQ(rtrim(a.values[1].toString()), QString::fromUtf8("서울레미콘"));
  EXPECT_DOUBLE_EQ(a.values[2].toDouble(), 12.5);
  EXPECT_EQ(a.values[3].toDate(), QDate(2024, 3, 1));
  EXPECT_TRUE(a.values[4].toBool());
  // The line break has to survive as CR LF, and the 300 syllables alone take 600 bytes, so the
  // text cannot fit in one block of 64 or even 512 bytes.
  EXPECT_EQ(a.values[5].toString(), QString::fromUtf8("첫 줄\r\n둘째 줄 ") + QString::fromUtf8("가").repeated(300));
  EXPECT_EQ(a.values[6].toInt(), 7);
  const Row b = t->read(2);
  EXPECT_TRUE(b.deleted);
  EXPECT_EQ(rtrim(b.values[1].toString()), QString::fromUtf8("Mixed 한글 text"));
  EXPECT_FALSE(b.values[3].toDate().isValid());
  // A record without a memo reads as empty text, not as an error.
  EXPECT_EQ(b.values[5].toString(), QString());
  EXPECT_EQ(t->read(3).values[5].toString(), QString(100, QLatin1Char('x')));
}

TEST_F(DbfTest, DBaseThreeMemoFilesReadAndTakeNewMemos) {
  const QString p = path(QStringLiteral("d3.dbf"));
  QProcess w;
  w.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral(KVQC_SOURCE_DIR "/platform/xbase/testtools/dbfcheck.py"), QStringLiteral("write-db3"), p});
  ASSERT_TRUE(w.waitForFinished(60000));
  ASSERT_EQ(w.exitCode(), 0) << w.readAllStandardError().toStdString();
  {
    auto t = DbfTable::open(p);
    EXPECT_EQ(t->version(), 0x83);
    EXPECT_TRUE(t->memoPath().endsWith(QLatin1String("d3.dbt")));
    // 15 characters repeated 50 times make 750 bytes, more than one 512-byte block of this memo
    // format.
    EXPECT_EQ(t->read(1).values[1].toString(), QStringLiteral("dBase III memo ").repeated(50));
    EXPECT_EQ(t->read(2).values[1].toString(), QStringLiteral("short"));
    t->append({{QStringLiteral("third"), kLongKorean}, false});
    // Row 2 held "short", which needs one block; 19 characters repeated 40 times make 760 bytes,
    // so the memo has to move to new blocks without harming its neighbours.
    t->write(2, {{QStringLiteral("second"), QStringLiteral("longer than before ").repeated(40)}, false});
  }
  const QJsonArray recs = python(QStringLiteral("dbfread"), p)["records"].toArray();
  ASSERT_EQ(recs.size(), 3);
  EXPECT_EQ(recs[0].toObject()["values"].toObject()["NOTE"].toString(), QStringLiteral("dBase III memo ").repeated(50));
  EXPECT_EQ(recs[1].toObject()["values"].toObject()["NOTE"].toString(), QStringLiteral("longer than before ").repeated(40));
  EXPECT_EQ(recs[2].toObject()["values"].toObject()["NOTE"].toString(), kLongKorean);

  // Packing moves the kept rows' memos into a fresh memo file of the same kind.
  {
    auto t = DbfTable::open(p, OpenMode::Exclusive);
    // Marking row 1 makes pack drop it, so the old rows 2 and 3 become rows 1 and 2 in the checks
    // that follow.
    t->setDeleted(1, true);
    t->pack();
  }
  const QJsonArray packed = python(QStringLiteral("dbfread"), p)["records"].toArray();
  ASSERT_EQ(packed.size(), 2);
  EXPECT_EQ(packed[0].toObject()["values"].toObject()["NOTE"].toString(), QStringLiteral("longer than before ").repeated(40));
  EXPECT_EQ(packed[1].toObject()["values"].toObject()["NOTE"].toString(), kLongKorean);
  EXPECT_EQ(DbfTable::open(p)->read(2).values[1].toString(), kLongKorean);
}

TEST_F(DbfTest, AutoincrementingIntegersTakeTheHeadersNextValue) {
  const QString p = path(QStringLiteral("ai.dbf"));
  DbfTable::create(p, {fld("ID", FieldType::Integer), fld("NAME", FieldType::Character, 5)});
  // The autoincrement settings are put into the header by hand. The first field descriptor starts
  // at byte 32; within it byte 18 holds the flags, bytes 19 to 22 the next value with its lowest
  // byte first, and byte 23 the step.
  QByteArray b = slurp(p);
  b[0] = char(0x31);
  b[32 + 18] = char(0x0C);                                     // autoincrement flags of ID
  b.replace(32 + 19, 5, QByteArray("\x64\x00\x00\x00\x05", 5));  // next 100, step 5
  spit(p, b);
  // Both opens exist before the first append, so neither can rely on a next value it remembered
  // from opening.
  auto a = DbfTable::open(p);
  auto c = DbfTable::open(p);
  // The 0 passed for ID is not stored: a's row takes 100 and moves the header to 105, c's row
  // takes 105 and moves it to 110.
  EXPECT_EQ(a->append({{0, QStringLiteral("a")}, false}), 1);
  EXPECT_EQ(c->append({{0, QStringLiteral("c")}, false}), 2);
  c->refresh();
  EXPECT_EQ(c->read(1).values[0].toInt(), 100);
  EXPECT_EQ(c->read(2).values[0].toInt(), 105);
  EXPECT_EQ(le32(slurp(p), 32 + 19), 110u);
}

TEST_F(DbfTest, BinaryMemosAndGeneralFieldsAreBytes) {
  const QString p = path(QStringLiteral("g.dbf"));
  DbfTable::create(p, {fld("PIC", FieldType::Memo, 4, 0, false, true), fld("RAW", FieldType::Character, 4, 0, false, true)});
  // A zero byte, bytes above 0x7F, an end-of-file mark and a line break: each would be lost or
  // changed if the memo were handled as text.
  const QByteArray bytes("\x00\xff\x80\x1a\r\n", 6);
  {
    auto t = DbfTable::open(p);
    // Latin-1 maps each character to the byte of the same value, which is how raw bytes travel
    // through a QString for a binary character field.
    t->append({{bytes, QString::fromLatin1("\xb0\xa1\xff\x01")}, false});
  }
  // RAW starts 5 bytes into the record: 1 for the delete flag and 4 for the memo pointer of PIC.
  QByteArray b = slurp(p);
  EXPECT_EQ(b.mid(int(le32(b, 8) & 0xFFFF) + 5, 4), QByteArray("\xb0\xa1\xff\x01"));  // no code page applied
  // Byte 11 of a field descriptor is its type letter. Create refuses general fields, so one is
  // made by altering the header.
  b[32 + 11] = 'G';  // the same memo as a general field
  spit(p, b);
  auto t = DbfTable::open(p, OpenMode::ReadOnly);
  EXPECT_EQ(t->fields()[0].type, FieldType::General);
  EXPECT_EQ(t->read(1).values[0].toByteArray(), bytes);
  EXPECT_EQ(t->read(1).values[1].toString(), QString::fromLatin1("\xb0\xa1\xff\x01"));
}

// ---------------------------------------------------------------------------
// Bytes on disk

TEST_F(DbfTest, TextAndNumbersAreStoredAtTheirByteWidth) {
  const QString p = path(QStringLiteral("w.dbf"));
  // Widths 5, 6 and 5 plus the delete flag give the record length of 17 used below.
  DbfTable::create(p, {fld("C5", FieldType::Character, 5), fld("N62", FieldType::Numeric, 6, 2),
                       fld("N5", FieldType::Numeric, 5, 0)});
  struct Case {
    QString c;
    double n62, n5;
    const char* bytes;  // the record after the delete flag
  } cases[] = {
      {QString::fromUtf8("가나다"), 12.345, 7, "\xb0\xa1\xb3\xaa  12.35    7"},  // cut before the third syllable
      {QString::fromUtf8("a가나"), 2.35, -2.5, "a\xb0\xa1\xb3\xaa  2.35   -3"},   // fits exactly
      {QString::fromUtf8("ab가나"), 16.25, 99999, "ab\xb0\xa1  16.2599999"},   // two-byte char dropped, blank added
      {QString::fromUtf8("abcdefg"), 123456.789, 99999, "abcde123457" "99999"},  // decimals dropped before overflow
      {QString(), -0.001, 0, "       0.00    0"},  // no sign on a zero
  };
  {
    // Halves round away from zero: 12.345 is stored as 12.35, and -2.5 without decimals as -3.
    // 123456.789 would need nine characters for two decimals, so in a width of six it gives them
    // up and becomes 123457.
    auto t = DbfTable::open(p);
    for (const auto& c : cases) t->append({{c.c, c.n62, c.n5}, false});
  }
  const QByteArray file = slurp(p);
  const int hlen = int(le32(file, 8) & 0xFFFF), rlen = 17;
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i);
    // The + 1 steps over the delete flag. The expected bytes are built from a C string, so they
    // must not contain a zero byte.
    EXPECT_EQ(file.mid(hlen + i * rlen + 1, rlen - 1), QByteArray(c.bytes)) << file.mid(hlen + i * rlen + 1, rlen - 1).toStdString();
    ++i;
  }
}

// A number its field cannot hold is refused with the table and the field
// named, before anything reaches the table or its memo file; the run time's
// giving up of decimals still stores what fits.
TEST_F(DbfTest, NumbersTooWideForTheirFieldAreRefusedAndNothingIsWritten) {
  const QString p = path(QStringLiteral("wide.dbf"));
  DbfTable::create(p, {fld("NOTE", FieldType::Memo), fld("N52", FieldType::Numeric, 5, 2),
                       fld("N5", FieldType::Numeric, 5, 0), fld("I", FieldType::Integer)});
  {
    auto t = DbfTable::open(p);
    // One good row, so that write(1) in the loop has a record to aim at and any change to it would
    // show.
    t->append({{QStringLiteral("first"), 1.5, 7.0, 3}, false});
  }
  const QString memo = path(QStringLiteral("wide.fpt"));
  // Copies of both files from before the refused writes; after each case the files must still
  // equal them byte for byte.
  const QByteArray table0 = slurp(p), memo0 = slurp(memo);
  struct Case {
    const char* what;
    int field;
    QVariant value;
  } cases[] = {
      {"whole part too wide", 2, 123456.0},
      {"negative, its sign included", 2, -99999.0},
      {"too wide even without decimals", 1, 123456.0},
      {"not a number", 1, std::nan("")},
      {"infinite", 2, HUGE_VAL},
      {"past an integer's range", 3, 3.0e9},
  };
  auto t = DbfTable::open(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The memo is the first field and the bad number comes after it, so a writer that stored
    // fields one by one would already have put the memo in its file when it met the number. The
    // checks therefore have to come first.
    Row row{{QStringLiteral("a new memo that must not be written"), 1.0, 1.0, 1}, false};
    row.values[c.field] = c.value;
    // The free function fits must give the same answer as the writer, so a caller can ask before
    // it writes.
    EXPECT_FALSE(fits(t->fields()[c.field], c.value));
    // Each value is tried as an append and then as a write over row 1, since both ways in must
    // refuse it.
    for (int write = 0; write < 2; ++write) {
      try {
        if (write) t->write(1, row);
        else t->append(row);
        // Reached when neither call threw.
        ADD_FAILURE() << "not refused";
      } catch (const FieldOverflow& e) {
        EXPECT_EQ(e.file(), p);
        EXPECT_EQ(e.field(), t->fields()[c.field].name);
        EXPECT_TRUE(e.message().contains(t->fields()[c.field].name)) << e.what();
      }
    }
    EXPECT_EQ(slurp(p), table0);
    EXPECT_EQ(slurp(memo), memo0);
  }
  EXPECT_EQ(t->recordCount(), 1);
  // What fits, decimals given up included, is stored as the run time stores it.
  const std::pair<double, double> fitting[] = {{99.99, 99.99}, {123.4, 123.4}, {99.995, 100.0}, {-9.99, -9.99}};
  // N52 is five wide. 123.40 would need six characters, so one decimal goes and 123.4 is stored;
  // 99.995 rounds up to 100.00, also too wide, and is kept as 100.0.
  for (const auto& [value, stored] : fitting) {
    EXPECT_TRUE(fits(t->fields()[1], value)) << value;
    // -9999 fills its five characters exactly, sign included, so the other fields sit at or near
    // their limits without being refused.
    t->write(1, {{QStringLiteral("first"), value, -9999.0, -2147483647}, false});
    EXPECT_DOUBLE_EQ(t->readFresh(1).values[1].toDouble(), stored);
  }
  EXPECT_TRUE(fits(t->fields()[0], QStringLiteral("any text")));
  EXPECT_TRUE(fits(t->fields()[1], QVariant()));
  // The check agrees with the stored text: it refuses exactly where asterisks would be written.
  const double values[] = {0, 0.4, -0.4, 0.5, -0.5, 9.49, 9.5, -9.5, 99.995, -99.99, 1234.5, -0.04, 12345.678,
                           999999.5, -999999.4, 1e7, -1e7, 123456789012.0};
  // Decimals run up to width - 2, which leaves room for the point and one digit. That gives 67
  // shapes of field with 18 values each. In a width of 1, for example, 9.49 is stored as 9 and
  // fits, while 9.5 rounds to 10 and does not.
  for (int w = 1; w <= 12; ++w)
    for (int d = 0; d <= qMax(0, w - 2); ++d)
      for (double v : values)
        EXPECT_EQ(fits(fld("N", FieldType::Numeric, w, d), v), !num::str(v, w, d).contains(u'*'))
            << v << " in N(" << w << "," << d << ")";
}

// Another open's commits reach this one's reads where it asks: one row read
// again, or a look at the file that notices any change but its own.
TEST_F(DbfTest, RowsReadAgainAndAChangedFileNoticed) {
  const QString p = path(QStringLiteral("fresh.dbf"));
  DbfTable::create(p, {fld("V", FieldType::Numeric, 5)});
  auto a = DbfTable::open(p);
  auto b = DbfTable::open(p);
  for (double v : {1.0, 2.0}) a->append({{v}, false});
  // revalidate tells whether the file changed since this open last looked, leaving out its own
  // writes. On true, the count and the rows read afterwards come from the file.
  EXPECT_TRUE(b->revalidate());  // the appends
  EXPECT_EQ(b->recordCount(), 2);
  EXPECT_EQ(b->read(1).values[0].toDouble(), 1.0);
  EXPECT_FALSE(b->revalidate());
  // rereadRow returns true only when the row on disk differs from the one held, so a second call
  // with no write in between gives false.
  EXPECT_FALSE(b->rereadRow(1));

  a->write(1, {{11.0}, false});
  EXPECT_EQ(b->read(1).values[0].toDouble(), 1.0);  // served from the cache
  EXPECT_TRUE(b->rereadRow(1));
  EXPECT_EQ(b->read(1).values[0].toDouble(), 11.0);
  EXPECT_FALSE(b->rereadRow(1));

  // Row 2 changes behind b's back, and then b writes row 1. If b simply took the state after its
  // own write as the last one seen, a's change would go unnoticed and row 2 would stay stale.
  a->write(2, {{12.0}, false});
  b->write(1, {{21.0}, false});  // b's own write comes after a's: its cache is still not to be trusted
  EXPECT_TRUE(b->revalidate());
  EXPECT_EQ(b->read(2).values[0].toDouble(), 12.0);
  b->write(1, {{22.0}, false});
  EXPECT_FALSE(b->revalidate());  // only its own write since it looked
  // A deletion mark alone counts as a change, even though no field value differs.
  a->setDeleted(2, true);
  EXPECT_TRUE(b->revalidate());
  EXPECT_TRUE(b->isDeleted(2));
}

TEST_F(DbfTest, AppendKeepsCountDateAndEndMarker) {
  const QString p = path(QStringLiteral("h.dbf"));
  DbfTable::create(p, {fld("A", FieldType::Character, 3)});
  QByteArray f = slurp(p);
  // Even a table without records ends in the end marker.
  EXPECT_EQ(f.back(), '\x1a');
  auto t = DbfTable::open(p);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(t->append({{QStringLiteral("x%1").arg(i)}, false}), i);
    f = slurp(p);
    EXPECT_EQ(le32(f, 4), quint32(i));
    // A record is 4 bytes, the delete flag and three characters, and one end marker follows the
    // last. The marker is overwritten by the next record and written again after it, so there is
    // never more than one.
    EXPECT_EQ(f.size(), int(le32(f, 8) & 0xFFFF) + 4 * i + 1);
    EXPECT_EQ(f.back(), '\x1a');
    const QDate today = QDate::currentDate();
    // The header keeps the year as two digits, so 2024 is stored as 24.
    EXPECT_EQ(int(uchar(f[1])), today.year() % 100);
    EXPECT_EQ(int(uchar(f[2])), today.month());
    EXPECT_EQ(int(uchar(f[3])), today.day());
  }
}

TEST_F(DbfTest, MemoThatFitsIsRewrittenInPlaceAndOneThatGrowsMovesToTheEnd) {
  const QString p = path(QStringLiteral("m.dbf"));
  DbfTable::create(p, {fld("K", FieldType::Character, 2), fld("NOTE", FieldType::Memo)});
  const QString fpt = path(QStringLiteral("m.fpt"));
  // Fetches row 1's memo pointer from disk: past the header, 1 byte of delete flag and 2 bytes of
  // K.
  auto pointer = [&] {
    const QByteArray f = slurp(p);
    return le32(f, int(le32(f, 8) & 0xFFFF) + 1 + 2);
  };
  auto t = DbfTable::open(p);
  QByteArray m = slurp(fpt);
  // The memo header takes 512 bytes, which is 8 blocks of 64, so block 8 is the first one free.
  EXPECT_EQ(m.size(), 512);
  EXPECT_EQ(be32(m, 0), 8u);                                 // next free block
  EXPECT_EQ((uchar(m[6]) << 8) | uchar(m[7]), 64);           // block size

  // Every memo has 8 bytes in front, 4 for its kind and 4 for its length. Blocks 8 and 9 are
  // taken, so the next free one is 10, and the memo starts at byte 8 * 64 = 512.
  t->append({{QStringLiteral("a"), QString(100, QLatin1Char('x'))}, false});  // 108 bytes: 2 blocks
  EXPECT_EQ(pointer(), 8u);
  m = slurp(fpt);
  EXPECT_EQ(be32(m, 0), 10u);
  EXPECT_EQ(be32(m, 512), 1u);    // text block
  EXPECT_EQ(be32(m, 516), 100u);  // length, big-endian

  // 120 + 8 is exactly 128, the most that two blocks can hold.
  t->write(1, {{QStringLiteral("a"), QString(120, QLatin1Char('y'))}, false});  // still 2 blocks
  EXPECT_EQ(pointer(), 8u);
  EXPECT_EQ(be32(slurp(fpt), 0), 10u);

  t->write(1, {{QStringLiteral("a"), kLongKorean}, false});  // grows: new blocks at the end
  EXPECT_EQ(pointer(), 10u);
  m = slurp(fpt);
  const int len = int(text::toCp949(kLongKorean).size());
  // Adding 63 before dividing rounds up to whole blocks: 660 + 8 bytes need 11, so the next free
  // block is 21 and the file is 21 * 64 = 1344 bytes long.
  EXPECT_EQ(be32(m, 0), 10u + quint32((len + 8 + 63) / 64));
  EXPECT_EQ(m.size(), int(be32(m, 0)) * 64);
  EXPECT_EQ(t->read(1).values[1].toString(), kLongKorean);

  t->write(1, {{QStringLiteral("b"), kLongKorean}, false});  // memo unchanged: nothing written to the FPT
  EXPECT_EQ(slurp(fpt), m);
  // An empty memo is stored as pointer 0 and takes no block.
  t->write(1, {{QStringLiteral("b"), QString()}, false});
  EXPECT_EQ(pointer(), 0u);
  EXPECT_EQ(t->read(1).values[1].toString(), QString());
}

// A row read fresh and written back with some fields changed (what a work
// area's write does) is stored as the same write by an open that never read
// it: only the fields changed are encoded, and every other keeps its bytes,
// another program's way of writing them included (a left-aligned number, a
// blank logical). The reads after it give what the file holds: another
// open's write, a memo rewritten in its own blocks, a damaged number told
// each time and mended by the write.
TEST_F(DbfTest, ARowWrittenBackOverItsFreshReadIsStoredAsAWholeWrite) {
  // Each case copies the table to a reference, makes the same change in both and compares the
  // files. The table under test is written through an open that has just read the row; the
  // reference is written through opens that have not.
  const QString p = path(QStringLiteral("over.dbf")), ref = path(QStringLiteral("ref.dbf"));
  DbfTable::create(p, richFields());
  {
    auto t = DbfTable::open(p);
    for (const RichRow& r : richRows()) t->append(toRow(*t, r));
  }
  // Another program's bytes in row 1: a number left-aligned, a logical blank.
  auto theirWay = [&] {
    QByteArray b = slurp(p);
    // First byte of row 1 after its delete flag; QTY lies 30 bytes on and OK 56 bytes on.
    const int at = int(le32(b, 8) & 0xFFFF) + 1;
    // The replacement must be exactly ten bytes long, or everything after it would shift.
    b.replace(at + 30, 10, "12.345    ");
    b[at + 56] = ' ';
    spit(p, b);
  };
  auto same = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(slurp(p), slurp(ref));
    EXPECT_EQ(slurp(path(QStringLiteral("over.fpt"))), slurp(path(QStringLiteral("ref.fpt"))));
  };
  struct Case {
    const char* what;
    int field;  // -1: written back as read
    QVariant value;
  } cases[] = {
      {"as read", -1, {}},
      {"text", 1, QString::fromUtf8("대구레미콘")},
      {"number", 3, 7.25},
      {"date", 4, QDate(2025, 5, 6)},
      {"memo", 6, QStringLiteral("a memo of its own")},
      {"integer", 7, 42},
      {"date and time", 9, QDateTime(QDate(2025, 5, 6), QTime(7, 8, 9))},
      {"to null", 11, QVariant()},
      {"from null", 11, 3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs before the copy and before the open, so both tables start with the foreign bytes and t
    // reads them.
    theirWay();
    for (const char* ext : {".dbf", ".fpt"}) {
      // QFile::copy does not overwrite, so the previous case's reference has to go first.
      QFile::remove(path(QStringLiteral("ref") + QLatin1String(ext)));
      ASSERT_TRUE(QFile::copy(path(QStringLiteral("over") + QLatin1String(ext)), path(QStringLiteral("ref") + QLatin1String(ext))));
    }
    auto t = DbfTable::open(p);
    Row row = t->readFresh(1);
    if (c.field >= 0) row.values[c.field] = c.value;
    t->write(1, row);
    // The temporary open is closed at the end of the statement, so its work is on disk before the
    // files are compared.
    DbfTable::open(ref)->write(1, row);
    same("first write");
    // Field 10 is RATIO, which no case changes. This write builds on t's own earlier write instead
    // of a fresh read, so what t remembers of the row's bytes must have been brought up to date.
    row.values[10] = 0.75;  // a second field over the first write
    t->write(1, row);
    DbfTable::open(ref)->write(1, row);
    same("second write");
    const QByteArray b = slurp(p);
    const int at = int(le32(b, 8) & 0xFFFF) + 1;
    EXPECT_EQ(b.mid(at + 30, 10), "12.345    ");  // untouched: their bytes
    EXPECT_EQ(b[at + 56], ' ');
    // The row t now reads must also equal what an open with no history reads.
    EXPECT_EQ(t->readFresh(1).values, DbfTable::open(p)->readFresh(1).values);
  }

  auto t = DbfTable::open(p);
  auto other = DbfTable::open(p);
  // Kept from before the other open's write, to be written back later as an outdated row.
  const Row read = t->readFresh(1);
  Row theirs = other->readFresh(1);
  theirs.values[1] = QStringLiteral("THEIRS");
  other->write(1, theirs);
  EXPECT_EQ(rtrim(t->readFresh(1).values[1].toString()), "THEIRS");
  // 22 bytes of text and 8 of header fit in one block, so the memo pointer stays the same and a
  // look at the record's bytes alone would not show that the memo changed.
  theirs.values[6] = QStringLiteral("rewritten where it was");  // fits the memo's blocks: the row's bytes stay
  const QByteArray before = slurp(p);
  other->write(1, theirs);
  // The comparison starts after the header, since the claim concerns the records.
  EXPECT_EQ(slurp(p).mid(int(le32(before, 8) & 0xFFFF)), before.mid(int(le32(before, 8) & 0xFFFF)));
  EXPECT_EQ(t->readFresh(1).values[6].toString(), "rewritten where it was");
  Row stale = read;
  stale.values[3] = 1.0;
  // t has read newer bytes since this row was taken, so more than RATE differs. NAME must go back
  // to the outdated value instead of staying "THEIRS".
  t->write(1, stale);  // over another's write: the whole row as given
  EXPECT_EQ(DbfTable::open(p)->readFresh(1).values, t->readFresh(1).values);
  EXPECT_EQ(rtrim(t->readFresh(1).values[1].toString()), rtrim(stale.values[1].toString()));

  {
    QByteArray b = slurp(p);
    // Skips the header and one whole record, whose length is the high half of the word at offset
    // 8, and then row 2's delete flag.
    const int at = int(le32(b, 8) & 0xFFFF) + int((le32(b, 8) >> 16) & 0xFFFF) + 1;
    b.replace(at + 30, 10, "12,3 kg   ");
    spit(p, b);
  }
  int told = 0;
  // The hook is shared by the whole process and setting it returns the one before, which is put
  // back below so that the lambda is not called after told has gone out of scope.
  const DamagedNumberHook was = setDamagedNumberHook([&](const DamagedNumber&) { ++told; });
  auto damaged = DbfTable::open(p);
  Row second = damaged->readFresh(2);
  // A second read of the same row must report again: two fresh reads, two reports.
  damaged->readFresh(2);
  EXPECT_EQ(told, 2);
  second.values[1] = QStringLiteral("MENDED");
  // QTY is not changed by the caller, yet its damaged text must not be kept. It is written as the
  // value that was read, 0.000, and the write adds no report.
  damaged->write(2, second);
  setDamagedNumberHook(was);
  EXPECT_EQ(told, 2);
  EXPECT_EQ(slurp(p).mid(int(le32(slurp(p), 8) & 0xFFFF) + int((le32(slurp(p), 8) >> 16) & 0xFFFF) + 1 + 30, 10),
            "     0.000");
}

// A next-free pointer left inside the used blocks (a memo file copied or
// mended by another program) must not hand out blocks of live memos.
TEST_F(DbfTest, AStaleNextFreePointerNeverHandsOutLiveMemoBlocks) {
  struct Case {
    const char* what;
    bool dbase3;
    quint32 pointer;  // 0: none at all
  } cases[] = {
      {"fpt pointer at the first block", false, 8},
      {"fpt pointer in the middle", false, 40},
      {"fpt pointer zero", false, 0},
      {"dbt pointer at the first block", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString p = path(QStringLiteral("%1.dbf").arg(c.dbase3 ? "np3" : "np"));
    QString memo;
    if (c.dbase3) {
      QProcess w;
      w.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral(KVQC_SOURCE_DIR "/platform/xbase/testtools/dbfcheck.py"), QStringLiteral("write-db3"), p});
      ASSERT_TRUE(w.waitForFinished(60000));
      ASSERT_EQ(w.exitCode(), 0);
      memo = path(QStringLiteral("np3.dbt"));
    } else {
      DbfTable::create(p, {fld("K", FieldType::Character, 10), fld("NOTE", FieldType::Memo)});
      memo = path(QStringLiteral("np.fpt"));
    }
    // The memo text expected for each record, in record order; want[r - 1] belongs to record r.
    QStringList want;
    {
      auto t = DbfTable::open(p);
      // The script's table already holds records, whose memos must survive as well; the freshly
      // created one has none, and the loop does nothing.
      for (int r = 1; r <= t->recordCount(); ++r) want << t->read(r).values[1].toString();
      for (int i = 0; i < 20; ++i) {
        // Lengths grow from row to row, so the live memos take varying numbers of blocks and an
        // overwritten one is recognised by its text.
        want << QStringLiteral("row %1 ").arg(i).repeated(i + 1);
        t->append({{QString::number(i), want.back()}, false});
      }
    }
    // The memo file's size before the pointer is altered, which marks the end of the blocks in
    // use.
    const qint64 used = QFileInfo(memo).size();
    QByteArray m = slurp(memo);
    char ptr[4];
    // A DBT keeps the pointer lowest byte first and an FPT highest first: 40 becomes 0, 0, 0, 40
    // in the FPT, and 1 becomes 1, 0, 0, 0 in the DBT.
    if (c.dbase3)
      for (int i = 0; i < 4; ++i) ptr[i] = char(c.pointer >> (8 * i));
    else
      for (int i = 0; i < 4; ++i) ptr[i] = char(c.pointer >> (8 * (3 - i)));
    m.replace(0, 4, QByteArray(ptr, 4));
    spit(memo, m);

    auto t = DbfTable::open(p);
    t->append({{QStringLiteral("new"), QStringLiteral("appended after the damage ").repeated(9)}, false});
    want << QStringLiteral("appended after the damage ").repeated(9);
    t->write(2, {{QStringLiteral("grown"), kLongKorean}, false});  // grows: needs new blocks too
    want[1] = kLongKorean;
    // A fresh open has nothing cached, so these memos come from the file.
    auto again = DbfTable::open(p, OpenMode::ReadOnly);
    ASSERT_EQ(again->recordCount(), want.size());
    for (int r = 1; r <= want.size(); ++r)
      EXPECT_EQ(again->read(r).values[1].toString().toStdString(), want[r - 1].toStdString()) << "row " << r;
    // The new memos went past the old end, and the pointer is mended to the new end.
    const QByteArray after = slurp(memo);
    const int block = c.dbase3 ? 512 : 64;
    const quint32 next = c.dbase3 ? le32(after, 0) : be32(after, 0);
    EXPECT_GE(qint64(next) * block, used);
    // Pointer times block size equals the file size: no gap, and no block counted that is not
    // there.
    EXPECT_EQ(qint64(next) * block, after.size());
    // Cases share file names, so the files are removed for the next one to start from an empty
    // table.
    QFile::remove(p);
    QFile::remove(memo);
  }
}

TEST_F(DbfTest, SharedOpensSeeEachOthersWorkAfterRefresh) {
  const QString p = path(QStringLiteral("s.dbf"));
  DbfTable::create(p, {fld("V", FieldType::Numeric, 5)});
  auto a = DbfTable::open(p);
  auto b = DbfTable::open(p);
  a->append({{1.0}, false});
  // b's count is the one from when it opened; an append elsewhere does not move it.
  EXPECT_EQ(b->recordCount(), 0);
  b->refresh();
  ASSERT_EQ(b->recordCount(), 1);
  EXPECT_EQ(b->read(1).values[0].toDouble(), 1.0);
  a->write(1, {{2.0}, false});
  EXPECT_EQ(a->read(1).values[0].toDouble(), 2.0);       // own writes keep the cache right
  EXPECT_EQ(b->read(1).values[0].toDouble(), 1.0);       // cached until refresh
  EXPECT_EQ(b->readFresh(1).values[0].toDouble(), 2.0);  // always the disk
  a->write(1, {{3.0}, false});
  b->refresh();
  EXPECT_EQ(b->readField(1, 0).toDouble(), 3.0);
  // b appends after a without having refreshed: the header on disk decides.
  a->append({{4.0}, false});
  // b still believes in one record while the file holds two. Going by its own count it would write
  // over a's second row, so the expected number is 3.
  EXPECT_EQ(b->append({{5.0}, false}), 3);
  a->refresh();
  EXPECT_EQ(a->read(3).values[0].toDouble(), 5.0);
}

TEST_F(DbfTest, ExclusiveOpenAndTheOperationsThatNeedIt) {
  const QString p = path(QStringLiteral("x.dbf"));
  DbfTable::create(p, {fld("K", FieldType::Character, 3), fld("NOTE", FieldType::Memo)});
  {
    auto shared = DbfTable::open(p);
    // One shared open is enough to keep an exclusive one out, and the shared open may neither pack
    // nor zap.
    EXPECT_THROW(DbfTable::open(p, OpenMode::Exclusive), Error);
    EXPECT_THROW(shared->pack(), Error);
    EXPECT_THROW(shared->zap(), Error);
    // Even rows are deleted, so 1, 3 and 5 remain after the pack. Each memo repeats its row's
    // digit 40 times the row number.
    for (int i = 1; i <= 6; ++i) shared->append({{QString::number(i), QString::number(i).repeated(40 * i)}, i % 2 == 0});
  }
  const qint64 fptBefore = QFileInfo(path(QStringLiteral("x.fpt"))).size();
  auto ex = DbfTable::open(p, OpenMode::Exclusive);
  EXPECT_THROW(DbfTable::open(p), Error);
  EXPECT_THROW(DbfTable::create(p, {fld("K", FieldType::Character, 3)}), Error);
  ex->pack();
  ASSERT_EQ(ex->recordCount(), 3);
  for (int i = 1; i <= 3; ++i) {
    const Row r = ex->read(i);
    // New row i was old row 2i - 1: rows 1, 2, 3 were 1, 3, 5.
    EXPECT_EQ(rtrim(r.values[0].toString()), QString::number(2 * i - 1));
    EXPECT_EQ(r.values[1].toString(), QString::number(2 * i - 1).repeated(40 * (2 * i - 1)));
  }
  // The six memos took 1 + 2 + 2 + 3 + 4 + 4 = 16 blocks of 64 bytes; the three kept need 1 + 2 +
  // 4 = 7.
  EXPECT_LT(QFileInfo(path(QStringLiteral("x.fpt"))).size(), fptBefore);
  ex->zap();
  EXPECT_EQ(ex->recordCount(), 0);
  // The remainder by 65536 is the header length; with no records left, the end marker alone
  // follows it.
  EXPECT_EQ(QFileInfo(p).size(), le32(slurp(p), 8) % 65536 + 1);
  ex.reset();
  auto again = DbfTable::open(p);  // free again once the exclusive open is closed
  EXPECT_EQ(again->recordCount(), 0);
}

// A memo that cannot be read half way through a pack must not leave the rows
// moved so far pointing into a memo file that is then thrown away.
TEST_F(DbfTest, PackThatCannotReadAMemoLeavesTheTableAsItWas) {
  const QString p = path(QStringLiteral("pk.dbf"));
  DbfTable::create(p, {fld("K", FieldType::Character, 3), fld("NOTE", FieldType::Memo)});
  {
    auto t = DbfTable::open(p);
    // Row 1 is deleted, so a pack working in place would already have moved row 2 into its slot
    // when it came to the bad memo of row 3.
    for (int i = 1; i <= 3; ++i) t->append({{QString::number(i), QString::number(i).repeated(100)}, i == 1});
  }
  // Row 3's memo pointer (after the delete flag and K) points far past the memo file.
  QByteArray b = slurp(p);
  const int headerLength = int(le32(b, 8) & 0xFFFF), recordLength = int((le32(b, 8) >> 16) & 0xFFFF);
  // The bytes make block 65535, at 64 bytes a block more than 4 million bytes into a memo file
  // that is far smaller.
  b.replace(headerLength + 2 * recordLength + 1 + 3, 4, QByteArray("\xff\xff\x00\x00", 4));
  spit(p, b);
  const QByteArray tableBefore = slurp(p), memoBefore = slurp(path(QStringLiteral("pk.fpt")));

  {
    auto ex = DbfTable::open(p, OpenMode::Exclusive);
    EXPECT_THROW(ex->pack(), Error);
    // The failed pack must leave the open itself usable as well: same count, same deletion mark,
    // and memos still read from the old file.
    EXPECT_EQ(ex->recordCount(), 3);
    EXPECT_TRUE(ex->isDeleted(1));
    EXPECT_EQ(ex->read(2).values[1].toString(), QStringLiteral("2").repeated(100));
  }
  EXPECT_EQ(slurp(p), tableBefore);
  EXPECT_EQ(slurp(path(QStringLiteral("pk.fpt"))), memoBefore);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("pk.fpt.pack"))));
}

// Pack interrupted at each of its steps: by a crash (a child process ending
// there without any clean-up) and by a failure (the step throws). The table
// must open afterwards with the old rows or the new ones, every row with its
// own memo, and no file of the pack left behind.
class PackInterrupted : public DbfTest {
 protected:
  // A multiple of 3, so that dropping every third row leaves exactly 20 and the count alone tells
  // old from new.
  static constexpr int kRows = 30;
  // Computed from the row number, so state() can work out each memo again without storing it. Row
  // 1 gets six repeats and 3 characters of the Korean text; rows 7, 14, 21 and 28 have no memo.
  static QString memoOf(int i) {
    if (i % 7 == 0) return QString();
    return QStringLiteral("row %1 memo; ").arg(i).repeated(1 + (i * 5) % 23) + kLongKorean.left(i * 3);
  }
  // Tells which rows carry the deletion mark and so vanish in a pack.
  static bool dropped(int i) { return i % 3 == 0; }

  // Runs once for the fixture and again inside the tests' loops, where the first pass creates the
  // table over the one already there. It leaves 30 rows, 10 of them marked deleted.
  void SetUp() override {
    table = path(QStringLiteral("cv.dbf"));
    DbfTable::create(table, {fld("K", FieldType::Character, 6), fld("NOTE", FieldType::Memo), fld("N", FieldType::Integer)});
    auto t = DbfTable::open(table);
    for (int i = 1; i <= kRows; ++i) t->append({{QStringLiteral("r%1").arg(i), memoOf(i), i}, false});
    // Edits leave dead memo blocks, so the new memo file differs from the old in every pointer.
    for (int i = 1; i <= kRows; i += 4) t->write(i, {{QStringLiteral("r%1").arg(i), memoOf(i), i}, dropped(i)});
    for (int i = 1; i <= kRows; ++i) t->setDeleted(i, dropped(i));
  }

  // What a fresh open sees: "old", "new", or what is wrong.
  std::string state() {
    // Opening is part of the check, since it is the open that finishes or clears away an
    // interrupted pack.
    std::unique_ptr<DbfTable> t;
    try {
      t = DbfTable::open(table);
    } catch (const Error& e) {
      return std::string("does not open: ") + e.what();
    }
    const int n = t->recordCount();
    const bool packed = n == kRows - kRows / 3;
    // Any count but 30 or 20 is a mixture of both states.
    if (n != kRows && !packed) return "holds " + std::to_string(n) + " rows";
    int i = 0;
    // r walks the records found and i the row numbers they should carry. In a packed table i skips
    // the dropped ones, so records 1, 2, 3, 4 must be rows 1, 2, 4, 5.
    for (int r = 1; r <= n; ++r) {
      ++i;
      while (packed && dropped(i)) ++i;
      const Row row = t->read(r);
      if (row.values[2].toInt() != i || rtrim(row.values[0].toString()) != QStringLiteral("r%1").arg(i))
        return "row " + std::to_string(r) + " is another row";
      if (row.values[1].toString() != memoOf(i)) return "row " + std::to_string(r) + " has another memo";
      // A packed table has no marks left; in the old one exactly the dropped rows are marked.
      if (row.deleted != (!packed && dropped(i))) return "row " + std::to_string(r) + " has the wrong deletion mark";
    }
    // Looked at after the open above, which is what has to remove these files.
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
      if (f.endsWith(QLatin1String(".pack")) || f.endsWith(QLatin1String(".swap"))) return "left behind: " + f.toStdString();
    return packed ? "new" : "old";
  }

  QString table;
};

// One step at which the pack is stopped and what must be seen afterwards. The texts are compared
// with the result of state(), so they have to match its words exactly.
struct PackStepCase {
  PackStep step;
  const char* name;
  const char* afterCrash;    // what the next open sees
  const char* afterFailure;  // the same after the step failed; the failing open itself
  const char* failedOpen;    // reads that one, or refuses writes while the renames are half done
};
// The marker decides. A crash before it leaves the old table, and one after it leaves the new,
// because the next open completes the swap. A failure can still be undone at the marker, but not
// once the memo file has been swapped.
const PackStepCase kPackSteps[] = {
    {PackStep::Written, "written", "old", "old", "old"},
    {PackStep::Flushed, "flushed", "old", "old", "old"},
    {PackStep::Marked, "marked", "new", "old", "old"},  // the failure undoes it, a crash leaves it to be finished
    {PackStep::MemoSwapped, "memo swapped", "new", "new", "refuses"},
    {PackStep::TableSwapped, "table swapped", "new", "new", "new"},
    {PackStep::Done, "done", "new", "new", "new"},
};

TEST_F(PackInterrupted, ACrashAtAnyStepLeavesTheOldTableOrTheNew) {
  for (const PackStepCase& c : kPackSteps) {
    SCOPED_TRACE(c.name);
    SetUp();
    const PackStep at = c.step;
    // The pack runs in a child process, so its end and the hook set there do not touch this one.
    const pid_t pid = xb::testing::spawn([&] {
      auto t = DbfTable::open(table, OpenMode::Exclusive);
      setPackHook([at](PackStep s) {
        if (s == at) ::_exit(0);  // as a kill: no destructor, no clean-up
      });
      t->pack();
      // Reached only if the hook never ended the process, so 3 tells a step that did not occur
      // from the expected exit code 0.
      return 3;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
    // The first open since the crash happens in here and does the recovery.
    EXPECT_EQ(state(), c.afterCrash);
    // And the table goes on working: packed again, a memo appended.
    {
      auto t = DbfTable::open(table, OpenMode::Exclusive);
      // Packing again drops the ten marked rows if the old table came back, and none if the new
      // one did. Row 1 is not a dropped row, so it stays record 1 either way.
      t->pack();
      t->append({{QStringLiteral("extra"), kLongKorean, 0}, false});
      EXPECT_EQ(t->read(t->recordCount()).values[1].toString(), kLongKorean);
      EXPECT_EQ(t->read(1).values[1].toString(), memoOf(1));
    }
    // Both files go, so the next step starts with a newly built table.
    QFile::remove(table);
    QFile::remove(path(QStringLiteral("cv.fpt")));
  }
}

TEST_F(PackInterrupted, AFailedStepLeavesTheOldTableOrTheNew) {
  for (const PackStepCase& c : kPackSteps) {
    SCOPED_TRACE(c.name);
    SetUp();
    const PackStep at = c.step;
    {
      auto t = DbfTable::open(table, OpenMode::Exclusive);
      // Throws out of the pack at the chosen step, as a full disk would, but in this process, so
      // the pack can clean up after itself.
      setPackHook([at](PackStep s) {
        if (s == at) throw Error(QStringLiteral("cv.dbf"), QStringLiteral("no space left on device"));
      });
      EXPECT_THROW(t->pack(), Error);
      // The hook outlives the table object, so it is cleared before anything else can pack;
      // otherwise later packs would throw too.
      setPackHook(nullptr);
      const std::string open = c.failedOpen;
      if (open == "refuses") {
        // Table and memo file no longer belong together here, so a write must be refused. If the
        // text "lost" were stored all the same, state() would report another memo for row 1.
        EXPECT_THROW(t->write(1, {{QStringLiteral("r1"), QStringLiteral("lost"), 1}, false}), Error);
      } else {
        ASSERT_EQ(t->recordCount(), open == "old" ? kRows : kRows - kRows / 3);
        // Row 2 is kept by the pack and has no dropped row before it, so it is record 2 in both
        // the old table and the new.
        EXPECT_EQ(t->read(2).values[1].toString(), memoOf(2));
        // Writes row 1 back with its own content, which tests that edits are taken while state()
        // still finds what it expects.
        t->write(1, {{QStringLiteral("r1"), memoOf(1), 1}, open == "old" && dropped(1)});  // takes edits
      }
    }
    // Called after the scope has closed the exclusive open, which would otherwise keep this open
    // out.
    EXPECT_EQ(state(), c.afterFailure);
    QFile::remove(table);
    QFile::remove(path(QStringLiteral("cv.fpt")));
  }
}

TEST_F(PackInterrupted, LeftoversOfAPackAreRemovedOrFinishedOnOpen) {
  // New files without the marker: removed; the marker without new files: removed.
  spit(table + QStringLiteral(".pack"), QByteArray("half a table"));
  spit(path(QStringLiteral("cv.fpt.pack")), QByteArray("half a memo"));
  // The shared open inside state() may write and so does the clearing; the same call then confirms
  // that nothing is left.
  EXPECT_EQ(state(), "old");
  // An empty file serves as the marker. With no new files beside it there is nothing to finish, so
  // the old table stands.
  spit(table + QStringLiteral(".swap"), QByteArray());
  EXPECT_EQ(state(), "old");
  // A read-only open does not remove them, and still reads the old table.
  spit(table + QStringLiteral(".pack"), QByteArray("half a table"));
  EXPECT_EQ(DbfTable::open(table, OpenMode::ReadOnly)->recordCount(), kRows);
  EXPECT_TRUE(QFile::exists(table + QStringLiteral(".pack")));
  // The file that the read-only open had to leave is removed by this one, which may write.
  EXPECT_EQ(state(), "old");
}

TEST_F(DbfTest, ReadOnlyOpenRefusesWrites) {
  const QString p = path(QStringLiteral("r.dbf"));
  DbfTable::create(p, {fld("K", FieldType::Character, 3)});
  auto t = DbfTable::open(p, OpenMode::ReadOnly);
  EXPECT_THROW(t->append(t->blankRow()), Error);
  // The refused append left no record behind, and two read-only opens can exist together.
  EXPECT_EQ(DbfTable::open(p, OpenMode::ReadOnly)->recordCount(), 0);
}

// ---------------------------------------------------------------------------
// Files that cannot be used

TEST_F(DbfTest, BadFilesRaiseErrorsNamingTheFileAndStayUntouched) {
  const QString good = path(QStringLiteral("good.dbf"));
  DbfTable::create(good, {fld("CODE", FieldType::Character, 4), fld("NOTE", FieldType::Memo)});
  {
    auto t = DbfTable::open(good);
    t->append({{QStringLiteral("A"), QStringLiteral("first memo")}, false});
    t->append({{QStringLiteral("B"), QStringLiteral("second")}, false});
  }
  const QByteArray dbf = slurp(good);
  const QByteArray fpt = slurp(path(QStringLiteral("good.fpt")));
  const int hlen = int(le32(dbf, 8) & 0xFFFF);
  // Overwrites bytes at an offset without changing the length, so a case differs from the good
  // table in that one place.
  auto with = [&](int at, QByteArray bytes) {
    QByteArray b = dbf;
    b.replace(at, bytes.size(), bytes);
    return b;
  };
  auto pointerPastEnd = [&] {
    QByteArray b = dbf;
    const char ptr[4] = {char(0x40), char(0x42), 0x0F, 0};  // block 1 000 000
    // Row 1's memo pointer follows the delete flag and the four characters of CODE.
    b.replace(hlen + 1 + 4, 4, QByteArray(ptr, 4));
    return b;
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    bool withMemo;
    const char* fault;    // part of the message
    bool failsOnRead;     // opens, but reading row 1 fails
  } cases[] = {
      {"truncated", dbf.left(20), true, "truncated", false},
      {"truncated header", dbf.left(60), true, "truncated", false},
      {"count lies", with(4, QByteArray("\x09\x00\x00\x00", 4)), true, "header says 9 records", false},
      {"header length lies", with(8, QByteArray("\xff\x7f", 2)), true, "header length", false},
      {"record length lies", with(10, QByteArray("\x07\x00", 2)), true, "record length", false},
      {"unknown field type", with(32 + 11, "X"), true, "unknown type", false},
      {"descriptors past header", with(32 + 32, QByteArray(1, 'Z')).replace(8, 2, QByteArray("\x48\x00", 2)), true,
       "past the header", false},
      {"not a table", with(0, "\x42"), true, "not a table", false},
      {"missing memo file", dbf, false, "memo file", false},
      {"memo pointer past the end", pointerPastEnd(), true, "past the end of the memo file", true},
  };
  // The true figures are 2 records of 1 + 4 + 4 = 9 bytes, and the cases claim 9 records or a
  // record length of 7. In "descriptors past header" the header length is set to 72, while the
  // second descriptor runs from byte 64 to 95.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString p = path(QStringLiteral("bad.dbf"));
    const QString m = path(QStringLiteral("bad.fpt"));
    spit(p, c.bytes);
    // Removes the memo file of the previous case, which would otherwise hide that this one is to
    // have none.
    QFile::remove(m);
    if (c.withMemo) spit(m, fpt);
    try {
      auto t = DbfTable::open(p);
      // Getting this far means the open succeeded, which is right only for the damage that shows
      // when the memo is read.
      ASSERT_TRUE(c.failsOnRead) << "opened";
      t->read(1);
      ADD_FAILURE() << "read did not fail";
    } catch (const Error& e) {
      EXPECT_EQ(e.file(), c.failsOnRead ? m : p);  // the memo file when it is the memo that is bad
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(e.file()));
      EXPECT_TRUE(e.message().contains(QLatin1String(c.fault))) << e.what();
    }
    // Neither a refused open nor a failed read may alter the files, so damaged data stays as it
    // was found.
    EXPECT_EQ(slurp(p), c.bytes);
    if (c.withMemo) { EXPECT_EQ(slurp(m), fpt); }
  }
}

TEST_F(DbfTest, HalfWrittenAppendOpensWithTheHeaderCountAndIsOverwritten) {
  const QString p = path(QStringLiteral("half.dbf"));
  DbfTable::create(p, {fld("CODE", FieldType::Character, 6)});
  {
    auto t = DbfTable::open(p);
    t->append({{QStringLiteral("one")}, false});
  }
  QByteArray b = slurp(p);
  // Takes off the end marker and adds five bytes of a seven-byte record: a blank delete flag and
  // four characters of CODE. The file is now longer than its header says, but not by a whole
  // record.
  b.chop(1);
  b += " garb";  // a workstation died in the middle of the next append
  spit(p, b);
  auto t = DbfTable::open(p);
  EXPECT_EQ(t->recordCount(), 1);
  // The header counts one record, so the new one takes slot 2 and covers the leftover bytes.
  EXPECT_EQ(t->append({{QStringLiteral("two")}, false}), 2);
  EXPECT_EQ(rtrim(t->read(2).values[0].toString()), QStringLiteral("two"));
  EXPECT_EQ(slurp(p).back(), '\x1a');
}

TEST_F(DbfTest, CreateRefusesFieldsItCannotWrite) {
  CreateOptions plain;
  plain.visual = false;
  struct Case {
    const char* name;
    QList<Field> fields;
    CreateOptions opt;
  } cases[] = {
      {"no fields", {}, {}},
      {"long name", {fld("ABCDEFGHIJK", FieldType::Character, 2)}, {}},
      {"twice", {fld("A", FieldType::Character, 2), fld("a", FieldType::Numeric, 2)}, {}},
      {"wide numeric", {fld("A", FieldType::Numeric, 21)}, {}},
      {"general", {fld("G", FieldType::General)}, {}},
      {"integer in 0x03", {fld("I", FieldType::Integer)}, plain},
      {"null in 0x03", {fld("N", FieldType::Numeric, 3, 0, true)}, plain},
  };
  // The limits crossed are 10 characters for a name and 20 for a numeric width. "A" and "a" count
  // as the same name, and a table that is not visual takes neither integers nor nulls.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(DbfTable::create(path(QStringLiteral("c.dbf")), c.fields, c.opt), Error);
  }
}

// ---------------------------------------------------------------------------
// Locks

TEST_F(DbfTest, LocksOfTwoOpensExcludeEachOther) {
  const QString p = path(QStringLiteral("l.dbf"));
  DbfTable::create(p, {fld("V", FieldType::Numeric, 5)});
  auto a = DbfTable::open(p);
  auto b = DbfTable::open(p);
  // The second argument is the number of tries. Both opens belong to one process, so a lock owned
  // by the process as a whole would let b in as well; the lock has to belong to the open.
  ASSERT_TRUE(a->lockRecord(1, 1));
  EXPECT_FALSE(b->lockRecord(1, 3));
  EXPECT_TRUE(b->lockRecord(2, 1));
  EXPECT_FALSE(a->lockTable(3));  // b holds record 2
  b->unlockRecord(2);
  // A record lock of its own does not stop a from taking the table; only b's lock on record 2 did.
  EXPECT_TRUE(a->lockTable(3));
  EXPECT_FALSE(b->lockRecord(7, 3));
  EXPECT_FALSE(b->lockTable(3));
  // Unlocking the table keeps the record lock taken before it.
  a->unlockTable();
  EXPECT_FALSE(b->lockRecord(1, 2));
  // Record 7 was refused while a held the table and is free once a lets go, unlike record 1.
  EXPECT_TRUE(b->lockRecord(7, 1));
  a->unlockRecord(1);
  EXPECT_TRUE(b->lockRecord(1, 1));
  // A record lock taken while the table lock is held survives the table unlock.
  b->unlockRecord(1);
  b->unlockRecord(7);
  ASSERT_TRUE(a->lockTable(1));
  ASSERT_TRUE(a->lockRecord(5, 1));
  a->unlockTable();
  EXPECT_FALSE(b->lockRecord(5, 2));
  EXPECT_TRUE(b->lockRecord(6, 1));
  b.reset();  // closing releases
  auto c = DbfTable::open(p);
  // Record 6 was b's and was never unlocked, so closing must have released it.
  EXPECT_TRUE(c->lockRecord(6, 1));
  // a still holds record 5, which would block the table lock below.
  a.reset();
  EXPECT_TRUE(c->lockTable(1));
}

TEST_F(DbfTest, AppendFailsWhileAnotherOpenHoldsTheTableLock) {
  const QString p = path(QStringLiteral("al.dbf"));
  DbfTable::create(p, {fld("V", FieldType::Numeric, 5)});
  auto a = DbfTable::open(p);
  auto b = DbfTable::open(p);
  ASSERT_TRUE(a->lockTable(1));
  // The table lock shuts out other opens, not its owner.
  EXPECT_EQ(a->append({{1.0}, false}), 1);  // the holder may append
  // The refused append takes no record number, so after the unlock b's row becomes record 2.
  EXPECT_THROW(b->append({{2.0}, false}), Error);
  a->unlockTable();
  EXPECT_EQ(b->append({{2.0}, false}), 2);
}

namespace {

using xb::testing::spawn;
using xb::testing::waitFor;

}  // namespace

TEST_F(DbfTest, TwoProcessesAppendingAtOnceLoseNothing) {
  const QString p = path(QStringLiteral("cc.dbf"));
  DbfTable::create(p, {fld("WHO", FieldType::Character, 1), fld("N", FieldType::Integer), fld("NOTE", FieldType::Memo)});
  // Builds the function a child runs. The name is captured by value because the parameter is gone
  // once this returns; the path can be a reference, as it lives in the test.
  auto worker = [&](const char* who) {
    return [&p, who] {
      auto t = DbfTable::open(p);
      for (int i = 0; i < 500; ++i)
        t->append({{QString::fromLatin1(who), i, QStringLiteral("%1-%2").arg(QLatin1String(who)).arg(i).repeated(i % 5 + 1)}, false});
      return 0;
    };
  };
  // Both children are started before either is waited for, so that their appends overlap.
  const pid_t x = spawn(worker("x"));
  const pid_t y = spawn(worker("y"));
  ASSERT_EQ(waitFor(x), 0);
  ASSERT_EQ(waitFor(y), 0);
  auto t = DbfTable::open(p, OpenMode::ReadOnly);
  ASSERT_EQ(t->recordCount(), 1000);
  // Collects each writer's numbers in record order. How the two interleave is left open, but
  // within one writer they must run from 0 to 499.
  QMap<QString, QList<int>> seen;
  for (int r = 1; r <= 1000; ++r) {
    const Row row = t->read(r);
    const QString who = row.values[0].toString();
    const int n = row.values[1].toInt();
    seen[who].push_back(n);
    // The memo repeats the row's own writer and number, so a block handed to both processes would
    // show as text that does not belong to the row.
    EXPECT_EQ(row.values[2].toString(), QStringLiteral("%1-%2").arg(who).arg(n).repeated(n % 5 + 1));
  }
  for (const char* who : {"x", "y"}) {
    const QList<int>& l = seen[QString::fromLatin1(who)];
    ASSERT_EQ(l.size(), 500);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(l[i], i);  // in order, none lost
  }
  const QByteArray f = slurp(p);
  EXPECT_EQ(f.back(), '\x1a');
  // 1000 records of 10 bytes: delete flag, one character, a four-byte integer and a four-byte memo
  // pointer. One end marker follows.
  EXPECT_EQ(f.size(), int(le32(f, 8) & 0xFFFF) + 1000 * 10 + 1);
}

TEST_F(DbfTest, ALockHeldByAnotherProcessFailsAfterItsRetries) {
  const QString p = path(QStringLiteral("lp.dbf"));
  DbfTable::create(p, {fld("V", FieldType::Numeric, 5)});
  // Two pipes set the order: the child reports on the first that it holds the lock and keeps it
  // until a byte arrives on the second.
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = spawn([&] {
    auto t = DbfTable::open(p);
    // Different exit codes tell which step failed in the child, where a failed expectation would
    // not reach the parent's test result.
    if (!t->lockTable(1)) return 3;
    char c = 'r';
    if (::write(ready[1], &c, 1) != 1) return 4;
    if (::read(done[0], &c, 1) != 1) return 5;  // holds the lock until told
    return 0;
  });
  char c;
  // Blocks until the child has the lock, so the attempts below cannot come too early.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  auto t = DbfTable::open(p);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(t->lockTable(20));
  EXPECT_FALSE(t->lockRecord(1, 20));
  // The 20 tries of both calls together have to end within this bound, so a lock held elsewhere
  // delays the caller but does not hang it.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
  EXPECT_THROW(DbfTable::open(p, OpenMode::Exclusive), Error);
  ASSERT_EQ(::write(done[1], "d", 1), 1);
  EXPECT_EQ(waitFor(child), 0);
  EXPECT_TRUE(t->lockTable(20));  // released when the process ended
}

TEST_F(DbfTest, ExclusiveOpenInAnotherProcessKeepsSharedOpensOut) {
  const QString p = path(QStringLiteral("ep.dbf"));
  DbfTable::create(p, {fld("V", FieldType::Numeric, 5)});
  // The same hand-over by two pipes as in the test above, here around an exclusive open.
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = spawn([&] {
    auto t = DbfTable::open(p, OpenMode::Exclusive);
    char c = 'r';
    if (::write(ready[1], &c, 1) != 1) return 4;
    if (::read(done[0], &c, 1) != 1) return 5;
    return 0;
  });
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_THROW(DbfTable::open(p), Error);
  // Reading alone is kept out too, since the holder may be rebuilding the file.
  EXPECT_THROW(DbfTable::open(p, OpenMode::ReadOnly), Error);
  ASSERT_EQ(::write(done[1], "d", 1), 1);
  EXPECT_EQ(waitFor(child), 0);
  // The child has ended, so its hold on the table is gone without any step by this process.
  EXPECT_NO_THROW(DbfTable::open(p));
}

TEST_F(DbfTest, FieldsAreFoundByNameAfterTheContainerGivesTheirLongNames) {
  const QString p = path(QStringLiteral("ln.dbf"));
  // LONGFIELDN has ten characters, the most a table header takes; the full name can only be given
  // afterwards.
  DbfTable::create(p, {fld("CODE", FieldType::Character, 4), fld("LONGFIELDN", FieldType::Numeric, 5)});
  auto t = DbfTable::open(p);
  // Asked for once before the rename, so a remembered place would be stale.
  EXPECT_EQ(t->fieldIndex(QStringLiteral("longfieldn")), 1);
  EXPECT_EQ(t->fieldIndex(QStringLiteral("code")), 0);
  // Names are given in field order, one for each field. From then on the long name is found in any
  // letter case, the cut one no longer is, and an unknown name gives -1.
  t->useLongNames({QStringLiteral("CODE"), QStringLiteral("LONGFIELDNAME")});
  EXPECT_EQ(t->fieldIndex(QStringLiteral("LongFieldName")), 1);
  EXPECT_EQ(t->fieldIndex(QStringLiteral("longfieldn")), -1);
  EXPECT_EQ(t->fieldIndex(QStringLiteral("CODE")), 0);
  EXPECT_EQ(t->fieldIndex(QStringLiteral("nothere")), -1);
}
