#include <QCryptographicHash>
#include <algorithm>
#include <functional>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/paths/paths.h"
#include "schema/schema.h"

namespace {

using xb::Field;
using xb::FieldType;

// Every file under a folder with a hash of its bytes: "changes nothing"
// means this map is the same before and after.
QMap<QString, QByteArray> snapshot(const QString& folder) {
  QMap<QString, QByteArray> out;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString p = it.next();
    QByteArray sum = "dir";
    if (it.fileInfo().isFile()) {
      QFile f(p);
      f.open(QIODevice::ReadOnly);
      sum = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    out.insert(QDir(folder).relativeFilePath(p), sum);
  }
  return out;
}

QString describe(const QList<Field>& fields) {
  QStringList out;
  for (const auto& f : fields)
    out << QStringLiteral("%1 %2 %3 %4").arg(f.name.toUpper(), QChar(char(f.type))).arg(f.width).arg(f.decimals);
  return out.join(QLatin1Char('\n'));
}

QStringList upper(QStringList names) {
  for (auto& n : names) n = n.toUpper();
  names.sort();
  return names;
}

TEST(SchemaDefinitions, EveryDefinitionCanBeWritten) {
  QSet<QString> seen;
  for (const auto& t : schema::tables()) {
    EXPECT_EQ(schema::validate(t), QStringList()) << t.name.toStdString();
    const QString key = t.container + QLatin1Char('/') + t.name;
    EXPECT_FALSE(seen.contains(key)) << "defined twice: " << key.toStdString();
    seen.insert(key);
  }
  for (const char* name : {"GORAE", "MAN", "JONG", "SANJI", "L_CONTROL", "PP", "PAN", "MDESIGN", "SEO", "DRIVE"})
    EXPECT_NE(schema::find(QString::fromUtf8(name)), nullptr) << name;
}

// validate() is what keeps a bad entry added later from reaching the disk.
TEST(SchemaDefinitions, ValidateNamesTheFault) {
  auto base = [] {
    schema::TableDef d{schema::kMasterContainer, {}, "T", {{"CODE", FieldType::Character, 4}}, {}, {}};
    return d;
  };
  struct Case {
    const char* what;
    std::function<void(schema::TableDef&)> spoil;
    const char* fault;
  };
  const Case cases[] = {
      {"11-byte name", [](auto& d) { d.fields.push_back({"ABCDEFGHIJK", FieldType::Character, 1}); }, "bad field name"},
      {"six syllables are 12 bytes", [](auto& d) { d.fields.push_back({"가나다라마바", FieldType::Character, 1}); },
       "bad field name"},
      {"lower case", [](auto& d) { d.fields.push_back({"name", FieldType::Character, 1}); }, "bad field name"},
      {"twice", [](auto& d) { d.fields.push_back({"code", FieldType::Numeric, 4}); }, "used twice"},
      {"no room for the point", [](auto& d) { d.fields.push_back({"V", FieldType::Numeric, 4, 3}); }, "does not fit"},
      {"date not 8", [](auto& d) { d.fields.push_back({"V", FieldType::Date, 10}); }, "does not fit"},
      {"character too wide", [](auto& d) { d.fields.push_back({"V", FieldType::Character, 255}); }, "does not fit"},
      {"tag on a missing field", [](auto& d) { d.tags.push_back({"코드별", "UPPER(NAME)"}); }, "no field NAME"},
      {"tag name too long", [](auto& d) { d.tags.push_back({"가나다라마바", "CODE"}); }, "bad or repeated tag"},
      {"key does not parse", [](auto& d) { d.tags.push_back({"X", "CODE+"}); }, "unexpected end"},
      {"text joined to a number", [](auto& d) { d.tags.push_back({"X", "CODE+1"}); }, "do not match"},
      {"neither container nor folder", [](auto& d) { d.container.clear(); }, "either in a container"},
      {"no fields", [](auto& d) { d.fields.clear(); }, "no fields"},
  };
  EXPECT_EQ(schema::validate(base()), QStringList());
  for (const auto& c : cases) {
    schema::TableDef d = base();
    c.spoil(d);
    const QString all = schema::validate(d).join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QString::fromUtf8(c.fault))) << c.what << ": " << all.toStdString();
  }
  // Function names in a key are not fields.
  schema::TableDef ok = base();
  ok.fields.push_back({"TDATE", FieldType::Date, 8});
  ok.fields.push_back({"QTY", FieldType::Numeric, 6, 2});
  ok.tags.push_back({"날짜별", "DTOS(TDATE)+UPPER(LEFT(CODE,2))+STR(QTY,6,2)"});
  EXPECT_EQ(schema::validate(ok), QStringList());
}

// Start-up stores the position of every mapped MDESIGN field into the PP
// field of that name; a mapped field without a PP field stops the start.
TEST(SchemaDefinitions, ColumnMapHasAFieldForEveryMappedMixField) {
  const QList<Field> mix{{"SAND", FieldType::Numeric, 8, 2},  {"SAND4", FieldType::Numeric, 8, 2},
                         {"XWATER", FieldType::Numeric, 8, 2}, {"MMULT", FieldType::Numeric, 7, 3},
                         {"ADM7", FieldType::Numeric, 8, 2},   {"G25", FieldType::Numeric, 8, 2},
                         {"cement9", FieldType::Numeric, 8, 2}};
  EXPECT_EQ(schema::mapFields(mix), (QStringList{"SAND", "XWATER", "ADM7", "CEMENT9"}));

  const auto& md = schema::table("MDESIGN");
  const auto& pp = schema::table("PP");
  QStringList mapped = schema::mapFields(md.fields);
  EXPECT_EQ(mapped.size(), 3 + 5 + 2 + 15);  // sands, cements, waters, admixtures
  mapped << "G1" << "G2" << "G3" << "G4";
  for (const QString& name : mapped) {
    auto it = std::find_if(pp.fields.begin(), pp.fields.end(), [&](const Field& f) { return f.name == name; });
    ASSERT_NE(it, pp.fields.end()) << name.toStdString();
    EXPECT_EQ(it->type, FieldType::Numeric) << name.toStdString();
  }
  for (const char* g : {"G25", "G40", "G19", "G13"})
    EXPECT_TRUE(std::any_of(md.fields.begin(), md.fields.end(), [&](const Field& f) { return f.name == g; })) << g;
}

class SchemaFolder : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString data() const { return dir.filePath("SEVER_DATA"); }
  QString work() const { return dir.filePath("LKVQC"); }
};

TEST_F(SchemaFolder, FreshDataFolderOpensWithEveryTableEmpty) {
  const schema::CreateReport r = schema::createDataFolder(data());
  ASSERT_FALSE(r.refused()) << r.existing.join(", ").toStdString();

  int tableCount = 0;
  for (const QString& c : schema::containers()) {
    const QString dbc = schema::containerPath(data(), c);
    EXPECT_TRUE(r.created.contains(dbc)) << dbc.toStdString();
    const xb::Container box = xb::Container::open(dbc);
    QStringList want;
    for (const auto* d : schema::tablesOf(c)) want << d->name;
    EXPECT_EQ(upper(box.tables()), upper(want)) << c.toStdString();

    for (const auto* d : schema::tablesOf(c)) {
      ++tableCount;
      EXPECT_TRUE(r.created.contains(schema::tablePath(data(), *d))) << d->name.toStdString();
      auto t = box.openTable(d->name);
      ASSERT_TRUE(t) << d->name.toStdString();
      EXPECT_EQ(describe(t->fields()), describe(d->fields)) << d->name.toStdString();
      // Empty but for the reference rows (GUNI_MIL).
      EXPECT_EQ(t->recordCount(), schema::referenceRows(d->name).size()) << d->name.toStdString();
      EXPECT_TRUE(schema::checkFields(*t, *d).ok()) << d->name.toStdString();
      EXPECT_EQ(t->codePage(), 0x79) << d->name.toStdString();
    }
  }
  EXPECT_GT(tableCount, 0);

  // The column map of the new folder holds every field start-up will write.
  auto box = xb::Container::open(schema::containerPath(data(), schema::kMixContainer));
  auto md = box.openTable("mdesign");
  auto pp = xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable("pp");
  QList<Field> needed;
  for (const QString& n : schema::mapFields(md->fields())) needed.push_back({n, FieldType::Numeric, 3});
  EXPECT_TRUE(schema::checkFields(*pp, needed).ok()) << schema::checkFields(*pp, needed).summary().toStdString();
}

// The tags order the rows as the screens read them: mixes by code as a
// number (10 after 4) and by size, strength and slump; partners by name in
// the code page's order.
TEST_F(SchemaFolder, TagsOrderRowsAsTheScreensReadThem) {
  ASSERT_FALSE(schema::createDataFolder(data()).refused());
  xb::Session s;
  auto keys = [](xb::WorkArea& a, const QString& tag, const QString& field) {
    a.setOrder(tag);
    int f = 0;
    while (a.fields()[f].name != field) ++f;
    QStringList out;
    for (int r : a.visibleRecnos()) out << a.valueAt(r, f).toString().trimmed();
    return out;
  };

  auto& md = s.use(schema::tablePath(data(), schema::table("MDESIGN")), "mdesign");
  for (const auto& tag : schema::table("MDESIGN").tags) md.addTag(tag);
  struct Mix { int code; const char* gmax; double hcgd, slmp; };
  for (const Mix& m : {Mix{3, "25", 24, 150}, Mix{1, "25", 21, 150}, Mix{4, "19", 30, 80}, Mix{2, "25", 24, 80},
                       Mix{10, "25", 240, 150}}) {
    md.appendBlank();
    md.replace("MSX", QStringLiteral("1"));
    md.replace("CODE", double(m.code));
    md.replace("GMAX", QString::fromUtf8(m.gmax));
    md.replace("HCGD", m.hcgd);
    md.replace("SLMP", m.slmp);
  }
  EXPECT_EQ(keys(md, "코드순", "CODE"), (QStringList{"1", "2", "3", "4", "10"}));
  EXPECT_EQ(keys(md, "규격순", "CODE"), (QStringList{"4", "1", "2", "3", "10"}));

  auto& gorae = s.use(schema::tablePath(data(), schema::table("GORAE")), "gorae", 0);
  for (const auto& tag : schema::table("GORAE").tags) gorae.addTag(tag);
  const QStringList names{"한라건설", "가나상사", "대림산업"};
  for (int i = 0; i < names.size(); ++i) {
    gorae.appendBlank();
    gorae.replace("CODE", QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    gorae.replace("GONAME", names[i]);
  }
  EXPECT_EQ(keys(gorae, "거래처별", "GONAME"), (QStringList{"가나상사", "대림산업", "한라건설"}));
  EXPECT_EQ(keys(gorae, "코드별", "GONAME"), names);
}

// An independent reader sees the structure we meant, Korean field names and
// all; python3-dbfread lives with Debian's /usr/bin/python3.
TEST_F(SchemaFolder, AnotherReaderReadsTheTables) {
  ASSERT_FALSE(schema::createDataFolder(data()).refused());
  ASSERT_FALSE(schema::createWorkstationFolder(work()).refused());
  const char* script = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp949', load=True)
for f in t.fields:
    print(f.name, f.type, f.length, f.decimal_count)
print('rows', len(t.records))
)";
  for (const QString& path : {schema::tablePath(data(), schema::table("L_CONTROL")),
                              schema::workstationTablePath(work(), schema::table("DRIVE"))}) {
    QProcess py;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONIOENCODING", "utf-8");
    py.setProcessEnvironment(env);
    py.start("/usr/bin/python3", {"-c", script, path});
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
    const QString name = QFileInfo(path).baseName();
    EXPECT_EQ(out, describe(schema::table(name).fields) + "\nrows 0") << path.toStdString();
  }
}

TEST_F(SchemaFolder, CreatingOverAnExistingFolderRefusesAndChangesNothing) {
  ASSERT_FALSE(schema::createDataFolder(data()).refused());
  // A row in a master list must survive the second attempt.
  {
    auto gorae = xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable("GORAE");
    xb::Row row = gorae->blankRow();
    row.values[0] = QStringLiteral("0001");
    gorae->append(row);
  }
  const auto before = snapshot(data());
  const schema::CreateReport again = schema::createDataFolder(data());
  EXPECT_TRUE(again.refused());
  EXPECT_TRUE(again.created.isEmpty());
  EXPECT_TRUE(again.existing.contains(schema::tablePath(data(), schema::table("GORAE"))));
  EXPECT_TRUE(again.existing.contains(schema::containerPath(data(), schema::kTestContainer)));
  EXPECT_EQ(snapshot(data()), before);
}

// One stray file, spelled in another case as a share may hold it, is enough
// to refuse: nothing else is made around it.
TEST_F(SchemaFolder, OneExistingTableUnderAnySpellingRefusesTheWholeFolder) {
  ASSERT_TRUE(QDir().mkpath(data() + "/SDBF"));
  const QString stray = data() + "/SDBF/Jong.DBF";
  xb::DbfTable::create(stray, {{"CODE", FieldType::Character, 4}, {"NAME", FieldType::Character, 10}});
  const auto before = snapshot(data());

  const schema::CreateReport r = schema::createDataFolder(data());
  EXPECT_TRUE(r.refused());
  EXPECT_EQ(r.existing, QStringList{stray});
  EXPECT_TRUE(r.created.isEmpty());
  EXPECT_EQ(snapshot(data()), before);
}

// A memo or container part left without its table would be taken up by the
// new file of that name, so it refuses the folder as the table itself does.
TEST_F(SchemaFolder, AStrayMemoOrContainerPartRefusesTheWholeFolder) {
  for (const char* stray : {"sdbf/Gorae.FPT", "KVQC_KDBF.DCT", "kvqc_mdbf.dcx"}) {
    SCOPED_TRACE(stray);
    const QString folder = dir.filePath(QStringLiteral("case_%1").arg(QString::fromLatin1(stray).section('/', -1)));
    const QString file = folder + "/" + stray;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("left over");
    f.close();
    const auto before = snapshot(folder);

    const schema::CreateReport r = schema::createDataFolder(folder);
    EXPECT_TRUE(r.refused());
    EXPECT_EQ(r.existing, QStringList{file});
    EXPECT_EQ(snapshot(folder), before);
  }
}

TEST_F(SchemaFolder, WorkstationFolderHoldsSettingsAndDrives) {
  const schema::CreateReport r = schema::createWorkstationFolder(work());
  ASSERT_FALSE(r.refused());
  for (const char* name : {"SEO", "DRIVE"}) {
    const auto& def = schema::table(name);
    const QString path = schema::workstationTablePath(work(), def);
    EXPECT_TRUE(path.startsWith(work() + "/TDBF/")) << path.toStdString();
    EXPECT_TRUE(r.created.contains(path)) << path.toStdString();
    auto t = xb::DbfTable::open(path);
    EXPECT_EQ(describe(t->fields()), describe(def.fields)) << name;
    EXPECT_EQ(t->recordCount(), 0);
    EXPECT_TRUE(t->backlink().isEmpty()) << name;
  }
  const auto before = snapshot(work());
  EXPECT_TRUE(schema::createWorkstationFolder(work()).refused());
  EXPECT_EQ(snapshot(work()), before);
}

// A workstation folder of an earlier version (only SEO, holding a row) gains
// the tables added since; SEO keeps its row, and a stray memo file refuses
// only its own table.
TEST_F(SchemaFolder, EarlierWorkstationFolderGainsTheTablesAddedSince) {
  const schema::TableDef& seo = schema::table("SEO");
  ASSERT_FALSE(schema::create({&seo}, QString(), work()).refused());
  {
    auto t = xb::DbfTable::open(schema::workstationTablePath(work(), seo));
    t->append(t->blankRow());
  }
  const schema::TableDef& drive = schema::table("DRIVE");
  const QString driveMemo = paths::forceExt(schema::workstationTablePath(work(), drive), "fpt");
  QFile stray(driveMemo);
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.write("left over");
  stray.close();

  const schema::CreateReport r = schema::completeWorkstationFolder(work());
  EXPECT_EQ(r.existing, QStringList{driveMemo});
  for (const schema::TableDef* d : schema::tablesOf(QString())) {
    const bool made = QFileInfo::exists(schema::workstationTablePath(work(), *d));
    EXPECT_EQ(made, d->name != "DRIVE") << d->name.toStdString();
  }
  EXPECT_EQ(xb::DbfTable::open(schema::workstationTablePath(work(), seo))->recordCount(), 1);
  // Once complete, nothing more is made.
  EXPECT_TRUE(schema::completeWorkstationFolder(work()).created.isEmpty());
  EXPECT_EQ(schema::ensureWorkstationTable(work(), "SEO"), schema::workstationTablePath(work(), seo));
  EXPECT_THROW(schema::ensureWorkstationTable(work(), "DRIVE"), std::exception);
}

// A failure half way takes back what the call wrote. Here the mix-design
// folder's name is taken by a plain file, so the master container and its
// tables are written before the mix table fails.
TEST_F(SchemaFolder, FailureHalfWayLeavesTheFolderAsItWas) {
  ASSERT_TRUE(QDir().mkpath(data()));
  QFile blocker(data() + "/mdbf");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("not a folder");
  blocker.close();
  const auto before = snapshot(data());

  EXPECT_THROW(schema::createDataFolder(data()), std::exception);
  EXPECT_EQ(snapshot(data()), before);
}

TEST_F(SchemaFolder, InvalidDefinitionIsRefusedBeforeAnythingIsWritten) {
  schema::TableDef good{schema::kMasterContainer, {}, "GOOD", {{"CODE", FieldType::Character, 4}}, {}, {}};
  schema::TableDef bad{schema::kMasterContainer, {}, "BAD", {{"TOO_LONG_NAME", FieldType::Character, 4}}, {}, {}};
  EXPECT_THROW(schema::create({&good, &bad}, data(), work()), xb::Error);
  EXPECT_FALSE(QFileInfo::exists(data()));
}

// Existing tables keep their structure: the check asks for names and types
// only and reports what is missing.
TEST_F(SchemaFolder, NeededFieldsCheckFindsWhatAnOlderTableLacks) {
  ASSERT_TRUE(QDir().mkpath(dir.path()));
  const QString path = dir.filePath("gorae.dbf");
  xb::DbfTable::create(path, {{"CODE", FieldType::Numeric, 4},       // wrong type
                              {"GONAME", FieldType::Character, 30},  // narrower: fine
                              {"BIGO", FieldType::Character, 10}});  // unknown: fine
  auto t = xb::DbfTable::open(path);
  const schema::FieldCheck c = schema::checkFields(*t, schema::table("GORAE"));
  EXPECT_FALSE(c.ok());
  EXPECT_EQ(c.missing, QStringList{"HYNAME"});
  EXPECT_EQ(c.mistyped, QStringList{"CODE: N, needs C"});
  EXPECT_EQ(c.summary(), QStringLiteral("필드 없음: HYNAME / 형식 다름: CODE: N, needs C"));

  // Float where a decimal number is needed reads the same in memory.
  const QString pp = dir.filePath("pp.dbf");
  xb::DbfTable::create(pp, {{"G1", FieldType::Float, 3}, {"SAND", FieldType::Numeric, 3}});
  auto p = xb::DbfTable::open(pp);
  EXPECT_TRUE(schema::checkFields(*p, {{"G1", FieldType::Numeric, 3}, {"sand", FieldType::Numeric, 3}}).ok());
}

}  // namespace

// The design container lists long field names; its files hold the first 10
// bytes of each, and those must still tell the fields apart.
TEST(SchemaDefinitions, DesignContainerTakesLongFieldNamesThatDifferInTheirFirstTenBytes) {
  schema::TableDef d{schema::kDesignContainer, {}, "T", {{"설계기준강도", FieldType::Numeric, 6, 1}}, {}, {}};
  EXPECT_EQ(schema::validate(d), QStringList());
  d.fields.push_back({"설계기준강성", FieldType::Numeric, 6, 1});
  EXPECT_TRUE(schema::validate(d).join('|').contains("used twice"));
  d.container = schema::kMasterContainer;
  d.fields.removeLast();
  EXPECT_TRUE(schema::validate(d).join('|').contains("bad field name"));
  // A fresh data folder's design basis table: the long name through the container, 10 bytes on file.
  QTemporaryDir dir;
  ASSERT_FALSE(schema::createDataFolder(dir.path()).refused());
  const xb::Container box = xb::Container::open(schema::containerPath(dir.path(), schema::kDesignContainer));
  EXPECT_EQ(box.tables().size(), 10);
  EXPECT_GE(box.openTable("설계기준자료")->fieldIndex("설계기준강도"), 0);
  const QString file = schema::tablePath(dir.path(), schema::table("설계기준자료"));
  EXPECT_GE(xb::DbfTable::open(paths::lookup(dir.path(), QDir(dir.path()).relativeFilePath(file).split('/')))
                ->fieldIndex("설계기준강"),
            0);
}
