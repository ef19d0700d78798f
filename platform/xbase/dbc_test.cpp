/*
 * Checks containers on real files in a temporary folder: listing, path resolution, refusals, long
 * field names, remote views and the reuse of a list within a run. Most tests write through one
 * Container and read through another opened afterwards, so the expectations rest on what is on
 * disk and not on lists still in memory. Some go around the class, with raw file reads, rewritten
 * memo bytes, a Python reader or a second process. The last test changes state shared by the whole
 * process and restores it at its end.
 */
#include "platform/xbase/dbc.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/paths/files.h"
#include "platform/text/text.h"
#include "platform/xbase/workstation_testing.h"

using namespace xb;

namespace {

// Decimals keep their default, so a test that needs them fills its Field by hand.
Field fld(const char* name, FieldType t, int width = 0) {
  Field f;
  f.name = QString::fromLatin1(name);
  f.type = t;
  f.width = width;
  return f;
}

// Each test gets a folder of its own, removed together with the fixture, so file names may repeat
// between tests.
class DbcTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST_F(DbcTest, ListsResolvesAndOpensItsTables) {
  const QString dbc = path(QStringLiteral("kvqc_sdbf.dbc"));
  Container c = Container::create(dbc);
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("kvqc_sdbf.dct"))));
  // The Database rows that create() writes are not tables and must not show up here.
  EXPECT_TRUE(c.tables().isEmpty());

  c.createTable(QStringLiteral("GORAE"), {fld("CODE", FieldType::Character, 4), fld("GONAME", FieldType::Character, 30)});
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  const QString man = path(QStringLiteral("sub/man.dbf"));
  // Made without a container, so it has no owner yet and addTable() may take it. The table above
  // was created and listed in one call.
  DbfTable::create(man, {fld("CODE", FieldType::Character, 4), fld("NAME", FieldType::Character, 20)});
  c.addTable(QStringLiteral("man"), man);

  // A second object that reads the file: the names come back in lower case although GORAE was
  // given, and the lookups below use other cases on purpose.
  const Container again = Container::open(dbc);
  EXPECT_EQ(again.tables(), (QStringList{QStringLiteral("gorae"), QStringLiteral("man")}));
  EXPECT_EQ(again.storedPath(QStringLiteral("MAN")), QStringLiteral("sub\\man.dbf"));
  // Canonical on both sides, so a temporary folder reached through a link does not upset the
  // comparison.
  EXPECT_EQ(QFileInfo(again.tablePath(QStringLiteral("Gorae"))).canonicalFilePath(),
            QFileInfo(path(QStringLiteral("gorae.dbf"))).canonicalFilePath());
  auto t = again.openTable(QStringLiteral("MAN"));
  EXPECT_EQ(t->fields().size(), 2);
  EXPECT_EQ(t->backlink(), QStringLiteral("..\\kvqc_sdbf.dbc"));
  t->append({{QString::fromUtf8("0001"), QString::fromUtf8("홍길동")}, false});
  EXPECT_EQ(again.openTable(QStringLiteral("gorae"))->backlink(), QStringLiteral("kvqc_sdbf.dbc"));
  // The backlink on disk uses the run time's backslashes.
  QFile f(man);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The length is given because the text holds a NUL: 3 characters for "..\", 13 for the file name
  // and the NUL make 17.
  EXPECT_TRUE(f.readAll().contains(QByteArray("..\\kvqc_sdbf.dbc\0", 17)));

  // An independent reader sees the objects: the container is a table with its memo in .dct.
  ASSERT_TRUE(QFile::copy(dbc, path(QStringLiteral("copy.dbf"))));
  // The memo is renamed along with the table: next to a .dbf, the reader looks for an .fpt.
  ASSERT_TRUE(QFile::copy(path(QStringLiteral("kvqc_sdbf.dct")), path(QStringLiteral("copy.fpt"))));
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KVQC_SOURCE_DIR "/platform/xbase/testtools/dbfcheck.py"),
                                               QStringLiteral("dbfread"), path(QStringLiteral("copy.dbf"))});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QStringList objects;
  QByteArray manProperty;
  for (const auto& r : QJsonDocument::fromJson(p.readAllStandardOutput())["records"].toArray()) {
    const QJsonObject v = r.toObject()["values"].toObject();
    objects << v["OBJECTTYPE"].toString() + QLatin1Char(':') + v["OBJECTNAME"].toString();
    // The script hands over memo bytes as hex. The table's fields are called code and name, so no
    // field row can match "man".
    if (v["OBJECTNAME"].toString() == QLatin1String("man")) manProperty = QByteArray::fromHex(v["PROPERTY"].toString().toLatin1());
  }
  EXPECT_EQ(objects.mid(0, 2), (QStringList{QStringLiteral("Database:Database"), QStringLiteral("Database:TransactionLog")}));
  EXPECT_TRUE(objects.contains(QStringLiteral("Table:gorae")));
  EXPECT_TRUE(objects.contains(QStringLiteral("Field:goname")));
  // Path property: length 19, id length 1, id 1, the path and a NUL.
  EXPECT_EQ(manProperty, QByteArray("\x13\x00\x00\x00\x01\x00\x01sub\\man.dbf\0", 19));
}

// The container goes on storing data\jong.dbf while both the folder and the file change case on
// disk. The path returned must carry the spelling found there.
TEST_F(DbcTest, PathsAreFoundWhateverTheirCaseOnDisk) {
  const QString dbc = path(QStringLiteral("c.dbc"));
  Container c = Container::create(dbc);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
  DbfTable::create(path(QStringLiteral("data/jong.dbf")), {fld("NAME", FieldType::Character, 10)});
  c.addTable(QStringLiteral("jong"), path(QStringLiteral("data/jong.dbf")));
  // Copied from the share with upper-case names.
  ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("data"), QStringLiteral("DATA")));
  ASSERT_TRUE(QFile::rename(path(QStringLiteral("DATA/jong.dbf")), path(QStringLiteral("DATA/JONG.DBF"))));
  EXPECT_EQ(Container::open(dbc).tablePath(QStringLiteral("JONG")), path(QStringLiteral("DATA/JONG.DBF")));
}

TEST_F(DbcTest, TablePathsStayInsideTheContainersFolder) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
  const QString dbc = path(QStringLiteral("data/c.dbc"));
  Container c = Container::create(dbc);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data/sub")));
  // The path is given so that the table lands in a subfolder and "sub\t.dbf" is stored, the text
  // that is replaced further down.
  c.createTable(QStringLiteral("t"), {fld("A", FieldType::Character, 1)}, path(QStringLiteral("data/sub/t.dbf")));
  // This file lies one level above the container's folder. It exists, so the refusals below cannot
  // come from a missing file.
  DbfTable::create(path(QStringLiteral("tt.dbf")), {fld("A", FieldType::Character, 1)});
  EXPECT_THROW(c.addTable(QStringLiteral("tt"), path(QStringLiteral("tt.dbf"))), Error);
  // A container whose stored path climbs out of its folder (edited on the share).
  QFile dct(path(QStringLiteral("data/c.dct")));
  ASSERT_TRUE(dct.open(QIODevice::ReadWrite));
  QByteArray bytes = dct.readAll();
  ASSERT_TRUE(bytes.contains("sub\\t.dbf"));
  // Both texts are 9 bytes long, so the entry's length of 17 and the place of everything after it
  // in the memo stay right.
  bytes.replace("sub\\t.dbf", "..\\tt.dbf");
  dct.seek(0);
  dct.write(bytes);
  dct.close();
  try {
    // Opened afresh, since `c` still holds the path from before the edit. The message is checked
    // too, because an Error for another reason would prove nothing.
    Container::open(dbc).openTable(QStringLiteral("t"));
    ADD_FAILURE() << "opened a table outside the folder";
  } catch (const Error& e) {
    EXPECT_TRUE(e.message().contains(QLatin1String("out of the container's folder"))) << e.what();
  }
}

// The path property of a listed table, rewritten as another program (or a hand on
// the share) may have left it.
static void setStoredPath(const QString& dbc, const QString& table, const QByteArray& stored) {
  // Builds the entry by hand, not through the container's own code, which would store paths as
  // addTable() forms them.
  auto t = DbfTable::open(dbc, OpenMode::Exclusive);
  const int nameCol = t->fieldIndex(QStringLiteral("OBJECTNAME")), propCol = t->fieldIndex(QStringLiteral("PROPERTY"));
  for (int r = 1; r <= t->recordCount(); ++r) {
    // Compared exactly, so `table` must be in lower case, as listed.
    if (t->readField(r, nameCol).toString().trimmed() != table) continue;
    QByteArray prop(4, '\0');
    const int len = int(7 + stored.size() + 1);
    // Only the lowest length byte is set, which is enough for paths up to 247 bytes: 7 + 247 + 1 =
    // 255.
    prop[0] = char(len);
    prop += QByteArray("\x01\x00\x01", 3) + stored + QByteArray(1, '\0');
    // The whole row is read and written back, so its id, parent and name stay as they were.
    Row row = t->read(r);
    row.values[propCol] = prop;
    t->write(r, row);
    return;
  }
  // FAIL() leaves this helper alone; the calling test goes on.
  FAIL() << "no row for " << table.toStdString();
}

TEST_F(DbcTest, StoredPathsResolveBesideTheContainerOrAreRefused) {
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data/sub")));
  const QString dbc = path(QStringLiteral("data/c.dbc"));
  Container c = Container::create(dbc);
  c.createTable(QStringLiteral("t"), {fld("A", FieldType::Character, 1)});
  DbfTable::create(path(QStringLiteral("data/sub/u.dbf")), {fld("A", FieldType::Character, 1)});
  DbfTable::create(path(QStringLiteral("tt.dbf")), {fld("A", FieldType::Character, 1)});
  // The link itself lies in the container's folder and its target outside, so judging by the name
  // alone would let it through.
  ASSERT_TRUE(QFile::link(path(QStringLiteral("tt.dbf")), path(QStringLiteral("data/link.dbf"))));

  // Rooted paths keep just their last part, so T.DBF finds data/t.dbf. In "sub\..\..\tt.dbf" the
  // first step up returns to data and the second leaves it, reaching a file that does exist.
  const struct {
    const char* stored;
    const char* resolved;  // below the temporary folder; nullptr = refused as leading out
  } cases[] = {
      {"t.dbf", "data/t.dbf"},
      {"SUB\\U.DBF", "data/sub/u.dbf"},
      {"C:\\KVQC\\SEVER_DATA\\T.DBF", "data/t.dbf"},  // another drive: looked for beside the container
      {"\\\\PLANTSRV\\DATA\\t.dbf", "data/t.dbf"},
      {"..\\tt.dbf", nullptr},
      {"sub\\..\\..\\tt.dbf", nullptr},
      {"link.dbf", nullptr},  // a link inside the folder to a table outside it
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stored);
    setStoredPath(dbc, QStringLiteral("t"), k.stored);
    // Opened again in each round, as the stored path has changed since the last one.
    const Container again = Container::open(dbc);
    if (k.resolved) {
      EXPECT_EQ(again.tablePath(QStringLiteral("t")), path(QString::fromLatin1(k.resolved)));
      continue;
    }
    try {
      again.tablePath(QStringLiteral("t"));
      ADD_FAILURE() << "resolved a path outside the folder";
    } catch (const Error& e) {
      EXPECT_TRUE(e.message().contains(QLatin1String("out of the container's folder"))) << e.what();
    }
  }
}

TEST_F(DbcTest, MissingOrUnknownTablesAndBadContainersRaiseErrors) {
  const QString dbc = path(QStringLiteral("k.dbc"));
  Container c = Container::create(dbc);
  c.createTable(QStringLiteral("pyo1"), {fld("DOCUNO", FieldType::Character, 10)});
  // The table is still listed but its file is gone, whereas "nosuch" was never listed. These are
  // two different errors, and both must name the container as the file at fault and mention the
  // table.
  QFile::remove(path(QStringLiteral("pyo1.dbf")));
  const Container k = Container::open(dbc);
  for (const QString& name : {QStringLiteral("pyo1"), QStringLiteral("nosuch")}) {
    SCOPED_TRACE(name.toStdString());
    try {
      k.openTable(name);
      ADD_FAILURE() << "opened";
    } catch (const Error& e) {
      EXPECT_EQ(e.file(), QFileInfo(dbc).absoluteFilePath());
      EXPECT_TRUE(e.message().contains(name)) << e.what();
    }
  }
  // A free table that is not a container.
  const QString plain = path(QStringLiteral("plain.dbf"));
  DbfTable::create(plain, {fld("A", FieldType::Character, 1)});
  // A sound table file, but it lacks the object fields that load() asks for.
  EXPECT_THROW(Container::open(plain), Error);
  EXPECT_THROW(Container::open(path(QStringLiteral("none.dbc"))), Error);
  EXPECT_THROW(Container::create(dbc), Error);  // never over an existing container

  // Listing refuses what the run time refuses.
  CreateOptions old;
  old.visual = false;
  DbfTable::create(path(QStringLiteral("old.dbf")), {fld("A", FieldType::Character, 1)}, old);
  // Refused for its format: `visual` was switched off when the file was made.
  EXPECT_THROW(c.addTable(QStringLiteral("old"), path(QStringLiteral("old.dbf"))), Error);
  Container other = Container::create(path(QStringLiteral("other.dbc")));
  other.createTable(QStringLiteral("taken"), {fld("A", FieldType::Character, 1)});
  // The file carries a backlink to other.dbc, so a second container may not claim it.
  EXPECT_THROW(c.addTable(QStringLiteral("taken"), path(QStringLiteral("taken.dbf"))), Error);
  c.addTable(QStringLiteral("plain"), plain);
  // After the first call the backlink leads to this same container and no longer stands in the
  // way. The refusal comes from the name, compared without regard to case.
  EXPECT_THROW(c.addTable(QStringLiteral("PLAIN"), plain), Error);
  // The refused tables left no rows behind. pyo1 stays listed although its file was removed, since
  // tables() does not look at the files.
  EXPECT_EQ(Container::open(dbc).tables(), (QStringList{QStringLiteral("pyo1"), QStringLiteral("plain")}));
}

// A field name past 10 bytes lives in the container; the file's descriptor
// holds its first 10 bytes, and only an open through the container knows it.
TEST_F(DbcTest, KeepsLongFieldNamesOfItsTables) {
  const QString dbc = path(QStringLiteral("nasatest.dbc"));
  Container c = Container::create(dbc);
  Field fck;
  fck.name = QString::fromUtf8("설계기준강도");  // 12 bytes
  fck.type = FieldType::Numeric;
  fck.width = 6;
  fck.decimals = 1;
  // The field's name has six syllables, two bytes each in CP949, so the last one does not fit into
  // the file's 10 bytes.
  c.createTable(QStringLiteral("BASIS"), {fld("DOCUNO", FieldType::Character, 10), fck});

  QFile f(path(QStringLiteral("basis.dbf")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file header and each field descriptor take 32 bytes, so 96 covers both fields. The second
  // descriptor starts at 64 and opens with 11 bytes of name.
  const QByteArray head = f.read(96);
  const QByteArray stored = head.mid(64, 11);
  EXPECT_EQ(stored, text::toCp949(QString::fromUtf8("설계기준강")) + QByteArray(1, '\0'));

  const Container again = Container::open(dbc);
  EXPECT_EQ(again.fieldNames(QStringLiteral("basis")),
            (QStringList{QStringLiteral("docuno"), QString::fromUtf8("설계기준강도")}));
  auto t = again.openTable(QStringLiteral("basis"));
  ASSERT_EQ(t->fieldIndex(QString::fromUtf8("설계기준강도")), 1);
  Row r = t->blankRow();
  r.values[0] = QStringLiteral("2026122601");
  r.values[1] = 24.0;
  t->append(r);
  // Closed first, so the value below is read through a new opening.
  t.reset();
  EXPECT_DOUBLE_EQ(again.openTable(QStringLiteral("basis"))->readField(1, 1).toDouble(), 24.0);
  // Opened as a plain file the field goes by what its descriptor holds.
  auto plain = DbfTable::open(path(QStringLiteral("basis.dbf")), OpenMode::ReadOnly);
  EXPECT_EQ(plain->fields()[1].name, QString::fromUtf8("설계기준강"));
}

TEST_F(DbcTest, RefusesLongNamesOutsideAContainerAndNamesThatCollideWhenCut) {
  Field a;
  a.name = QString::fromUtf8("설계기준강도");
  a.type = FieldType::Numeric;
  a.width = 6;
  // Without a container there is nowhere to keep the full name, so the long one is refused and not
  // silently cut.
  EXPECT_THROW(DbfTable::create(path(QStringLiteral("free.dbf")), {a}), Error);
  Container c = Container::create(path(QStringLiteral("x.dbc")));
  Field b = a;
  // Differs from the first name in the sixth syllable alone. Cut to 10 bytes, the two would be the
  // same name in one file.
  b.name = QString::fromUtf8("설계기준강성");
  EXPECT_THROW(c.createTable(QStringLiteral("TWO"), {a, b}), Error);
}

// A remote view is a definition: its name, connection, server table and the
// send-updates mark, read back by a second opening; listing it again
// replaces it, and a table's name is refused.
TEST_F(DbcTest, KeepsRemoteViewsAsDefinitions) {
  const QString dbc = path(QStringLiteral("kvqc_sql.dbc"));
  Container c = Container::create(dbc);
  c.createTable(QStringLiteral("LOCAL"), {fld("CODE", FieldType::Character, 4)});
  c.addView({QStringLiteral("GORAE"), QStringLiteral("KVQC_SDBF"), QStringLiteral("GORAE"), true});
  c.addView({QStringLiteral("혼화제"), QStringLiteral("KVQC_SDBF"), QStringLiteral("혼화제"), true});
  // The same name as the first view in another case, so it replaces that one. This is why two
  // views are expected after three calls.
  c.addView({QStringLiteral("gorae"), QStringLiteral("KVQC_SDBF"), QStringLiteral("GORAE1"), false});
  const Container again = Container::open(dbc);
  ASSERT_EQ(again.views().size(), 2);
  const std::optional<RemoteView> g = again.view(QStringLiteral("GORAE"));
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->name, QStringLiteral("gorae"));
  EXPECT_EQ(g->connection, QStringLiteral("KVQC_SDBF"));
  EXPECT_EQ(g->table, QStringLiteral("GORAE1"));
  EXPECT_FALSE(g->sendUpdates);
  EXPECT_EQ(g->sql(), QStringLiteral("SELECT * FROM \"GORAE1\""));
  // The Hangul name must survive as the row's name and inside the memo, which are stored
  // separately.
  EXPECT_EQ(again.view(QStringLiteral("혼화제"))->table, QStringLiteral("혼화제"));
  EXPECT_TRUE(again.view(QStringLiteral("혼화제"))->sendUpdates);
  // A listed table is not found as a view, and the views do not appear in tables() either.
  EXPECT_FALSE(again.view(QStringLiteral("local")).has_value());
  EXPECT_EQ(again.tables(), QStringList{QStringLiteral("local")});
  // Tables and views share one set of names, so a view may not take the name of a table, whatever
  // its case.
  EXPECT_THROW(c.addView({QStringLiteral("LOCAL"), QStringLiteral("KVQC_SDBF"), QStringLiteral("LOCAL"), true}), Error);
  EXPECT_THROW(c.addView({QStringLiteral("X"), QString(), QStringLiteral("X"), true}), Error);
}

// In a run of the program a container is read once; a table another
// workstation lists after that is found by reading it again, and a table
// file replaced since under another case is opened where it now is.
TEST_F(DbcTest, ARunReadsAContainerOnceAndAgainForATableNotInIt) {
  const QString dbc = path(QStringLiteral("kvqc_kdbf.dbc"));
  // Created before the run begins, so its opens are not counted and the first open() below has to
  // read the file.
  Container::create(dbc).createTable(QStringLiteral("dong"), {fld("DOCUNO", FieldType::Character, 10)});
  int opens = 0;
  paths::FileWatch old = paths::setFileWatch([&](paths::FileCall c, const QString& p) {
    // Counts opens of the .dbc alone; the memo and the tables have other paths. The lambda refers
    // to local variables, so the former watch must be back before this test ends.
    if (c == paths::FileCall::Open && p == dbc) ++opens;
  });
  paths::beginRun();
  paths::keepUnder(dir.path());
  // The first round reads the file and the other two take the kept list, which makes one open.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Container::open(dbc).tablePath(QStringLiteral("DONG")), path(QStringLiteral("dong.dbf")));
  EXPECT_EQ(opens, 1);

  // Runs in another process, so neither its list nor its count of opens reaches this one.
  const pid_t other = xb::testing::spawn([&] {
    Container::open(dbc).createTable(QStringLiteral("late"), {fld("DOCUNO", FieldType::Character, 10)});
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(other), 0);
  // open() takes the kept list, which lacks "late". The miss inside openTable() causes the second
  // read, and the table is then found.
  EXPECT_EQ(Container::open(dbc).openTable(QStringLiteral("LATE"))->recordCount(), 0);
  EXPECT_EQ(opens, 2);
  // A name that is nowhere costs one more read before the error.
  EXPECT_THROW(Container::open(dbc).tablePath(QStringLiteral("none")), Error);
  EXPECT_EQ(opens, 3);

  // The table as another program leaves it: the same rows under the folder's new spelling.
  ASSERT_TRUE(QFile::rename(path(QStringLiteral("dong.dbf")), path(QStringLiteral("DONG.DBF"))));
  // The container is unchanged and still stores dong.dbf. The file is looked for at each opening,
  // so the new spelling is found.
  auto t = Container::open(dbc).openTable(QStringLiteral("dong"));
  EXPECT_EQ(t->path(), path(QStringLiteral("DONG.DBF")));
  // The container lists this field in lower case, yet the opened table shows the name as the file
  // has it.
  EXPECT_EQ(t->fields().value(0).name, QStringLiteral("DOCUNO"));
  // The run and the watch belong to the whole process; left in place, they would affect later
  // tests.
  paths::endRun();
  paths::setFileWatch(std::move(old));
}
