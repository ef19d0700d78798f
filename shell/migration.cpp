/*
 * Brings older data into the current tables and reaches server tables through named views.
 * data_read closes the program's areas and refills table after table from an old folder through
 * refillTable, which fills a copy beside the table and swaps it in. data_con runs db_open_init,
 * which tries the tables exclusively, and then the conversion steps left by setConversion. sql_연결1
 * and sql_연결2 record views in a container; openRemoteView needs such a record and shares open
 * connections between views. makeRemoteViews shows the views in a grid and saves changes.
 */
#include "shell/migration.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>
#include <map>
#include <memory>

#include "platform/paths/paths.h"
#include "platform/sql/result.h"
#include "platform/sql/sqlite.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/flush.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"
#include "shell/startup.h"

namespace shell {

namespace {

// Empty until setConversion fills it; data_con tests for that before calling it.
ConversionStep& dataApp() {
  static ConversionStep s;
  return s;
}
ConversionStep& mdataApp() {
  static ConversionStep s;
  return s;
}

// A date the older tables kept as text: C(8) "20041215" as DTOS writes it,
// or with separators ("2004.12.15", "2004-12-15", "2004/12/15"); anything
// else is an empty date.
QDate dateOfText(const QString& text) {
  // Trimmed first, so "20041215" padded to ten characters still counts as eight. A text of the
  // right length that names no day, such as "20041332", gives an invalid date too.
  const QString t = text.trimmed();
  if (t.size() == 8) return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
  // Both separators must be the same: "2004.12-15" is refused.
  if (t.size() == 10 && !t[4].isDigit() && t[4] == t[7]) {
    QString plain = t;
    // The later separator goes first, so index 4 still points at the other one: "2004.12.15"
    // becomes "2004.1215" and then "20041215".
    plain.remove(7, 1).remove(4, 1);
    return QDate::fromString(plain, QStringLiteral("yyyyMMdd"));
  }
  return {};
}

// An older value in the current field's type.
xb::Value convert(const xb::Value& v, const xb::Field& to) {
  // The current field's type decides the result. A date going into a text field becomes
  // "20041215", a form dateOfText can read back; a text that is no number becomes 0 in a numeric
  // field.
  switch (to.type) {
    case xb::FieldType::Character:
    case xb::FieldType::Memo: return v.typeId() == QMetaType::QDate ? QVariant(v.toDate().toString("yyyyMMdd")) : QVariant(v.toString());
    case xb::FieldType::Date: return v.typeId() == QMetaType::QString ? QVariant(dateOfText(v.toString())) : QVariant(v.toDate());
    case xb::FieldType::DateTime:
      // The text holds no time of day, so the result is midnight of its date.
      return v.typeId() == QMetaType::QString ? QVariant(QDateTime(dateOfText(v.toString()), QTime(0, 0)))
                                              : QVariant(v.toDateTime());
    case xb::FieldType::Logical: return v.toBool();
    case xb::FieldType::Integer: return v.toLongLong();
    default: return v.toDouble();
  }
}

// The files of a table: the .dbf and its memo, when it has one.
struct TableFiles {
  QString dbf, memo;
};
TableFiles filesOf(const xb::DbfTable& t) {
  TableFiles f{t.path(), t.memoPath()};
  // A memo path without a file counts as no memo, so the copy and the swap need to test only for
  // an empty name.
  if (!f.memo.isEmpty() && !QFileInfo::exists(f.memo)) f.memo.clear();
  return f;
}
// SONG.dbf with the tag "~new" becomes SONG~new.dbf in the same folder, so the swap can rename
// without moving data between file systems.
QString besideAs(const QString& path, const QString& tag) {
  const QFileInfo fi(path);
  return fi.dir().filePath(fi.completeBaseName() + tag + u'.' + fi.suffix());
}

// QFile::copy refuses an existing target, so a leftover of an earlier run is removed first; having
// nothing to remove is no error.
void copyFile(const QString& from, const QString& to) {
  QFile::remove(to);
  if (!QFile::copy(from, to)) throw xb::Error(from, QStringLiteral("사본을 만들 수 없습니다: ") + to);
}

// QFile::rename does not overwrite either. Whatever stood under `to` is lost, so a caller moves
// aside first what it may need again.
void renameFile(const QString& from, const QString& to) {
  QFile::remove(to);
  if (!QFile::rename(from, to)) throw xb::Error(from, QStringLiteral("이름을 바꿀 수 없습니다: ") + to);
}

QStringList tablesIn(const QString& dir) {
  QStringList out;
  for (const QString& f : QDir(dir).entryList(QDir::Files))
    if (f.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)) out << f;
  std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return out;
}

}  // namespace

// The place in this list is the folder number data_read reports: KDBF is 1, MDBF1 is 5.
const QStringList& migrationFolders() {
  static const QStringList f{"KDBF", "TDBF", "MDBF", "SDBF", "MDBF1"};
  return f;
}

// Replaces the rows of the current table by those of the old one and returns how many were
// written; the current structure stays. Deleted records are left behind: 10 old records with 3
// deleted return 7. Fields are matched by name, so an old field the current table lacks is
// dropped. Failures are thrown to the caller.
int refillTable(const QString& currentPath, const QString& oldPath) {
  // Held exclusively until the copy has replaced it: nobody reads a half-filled table.
  std::unique_ptr<xb::DbfTable> current = xb::DbfTable::open(currentPath, xb::OpenMode::Exclusive);
  std::unique_ptr<xb::DbfTable> old = xb::DbfTable::open(oldPath, xb::OpenMode::ReadOnly);
  const TableFiles files = filesOf(*current);
  const TableFiles copy{besideAs(files.dbf, QStringLiteral("~new")),
                        files.memo.isEmpty() ? QString() : besideAs(files.memo, QStringLiteral("~new"))};
  auto dropCopy = [&] {
    QFile::remove(copy.dbf);
    if (!copy.memo.isEmpty()) QFile::remove(copy.memo);
  };
  int rows = 0;
  try {
    copyFile(files.dbf, copy.dbf);
    if (!files.memo.isEmpty()) copyFile(files.memo, copy.memo);
    std::unique_ptr<xb::DbfTable> fresh = xb::DbfTable::open(copy.dbf, xb::OpenMode::Exclusive);
    // Emptying a copy of the current table keeps its structure without building it anew.
    fresh->zap();
    QList<int> from;
    // For each current field the index of the old field of that name, negative when there is none.
    for (const xb::Field& f : fresh->fields()) from << old->fieldIndex(f.name);
    for (int r = 1; r <= old->recordCount(); ++r) {
      if (old->isDeleted(r)) continue;
      const xb::Row o = old->read(r);
      xb::Row row = fresh->blankRow();
      // A field the old table lacks keeps the value blankRow gave it.
      for (int i = 0; i < from.size(); ++i)
        if (from[i] >= 0) row.values[i] = convert(o.values[from[i]], fresh->fields()[i]);
      fresh->append(row);
      ++rows;
    }
    // The copy is on the disk before it takes the table's name.
    fresh->flush();
  } catch (...) {
    // `fresh` went out of scope with the try block, so the copy's files are removed only after it
    // is gone.
    dropCopy();
    throw;
  }
  // The swap: the current files step aside, the copy takes their names, and
  // only then are the old ones removed; a failed step puts them back.
  const TableFiles aside{besideAs(files.dbf, QStringLiteral("~old")),
                         files.memo.isEmpty() ? QString() : besideAs(files.memo, QStringLiteral("~old"))};
  try {
    renameFile(files.dbf, aside.dbf);
    try {
      if (!files.memo.isEmpty()) renameFile(files.memo, aside.memo);
      renameFile(copy.dbf, files.dbf);
      if (!files.memo.isEmpty()) renameFile(copy.memo, files.memo);
    } catch (...) {
      if (!QFileInfo::exists(files.dbf)) QFile::rename(aside.dbf, files.dbf);
      if (!files.memo.isEmpty() && !QFileInfo::exists(files.memo)) QFile::rename(aside.memo, files.memo);
      throw;
    }
  } catch (...) {
    dropCopy();
    throw;
  }
  // The folder is flushed while the "~old" files still exist; they are removed only after that.
  xb::flushFolder(QFileInfo(files.dbf).absolutePath());
  QFile::remove(aside.dbf);
  if (!aside.memo.isEmpty()) QFile::remove(aside.memo);
  return rows;
}

// Goes by the tables the current folders hold, so an old table without a current counterpart is
// not looked at. A table is noted as skipped, copied or failed. When the user declines, the report
// says cancelled and no area has been closed.
MigrationReport data_read(Runtime& rt, const QString& oldFolder, const Progress& progress) {
  MigrationReport report;
  if (!ui::yesNo(QStringLiteral("%1 의 자료로 현재 자료를 바꿉니다.\r계속 하시겠습니까?").arg(oldFolder),
                 QStringLiteral("자료 읽기"), ui::Icon::Question, false)) {
    report.cancelled = true;
    return report;
  }
  // Every table is refilled under an exclusive open, so the program's own
  // areas let go of them first.
  closeEverything(rt);
  const QString ws = rt.workstationFolder();
  for (int n = 0; n < migrationFolders().size(); ++n) {
    const QString folder = migrationFolders()[n];
    const QString dir = paths::lookup(ws, {folder});
    const QStringList tables = tablesIn(dir);
    for (int i = 0; i < tables.size(); ++i) {
      // Called before the table is handled, so skipped ones count too. The numbers start again in
      // each folder: the first of 40 tables in TDBF reports 2, 40, 1.
      if (progress) progress(n + 1, int(tables.size()), i + 1);
      const QString name = folder + u'\\' + tables[i];
      if (tables[i].startsWith(QLatin1String("FOX"), Qt::CaseInsensitive)) {
        report.skipped << name;
        continue;
      }
      const QString old = paths::lookup(oldFolder, {folder, tables[i]});
      if (!QFileInfo(old).isFile()) {
        report.skipped << name;
        continue;
      }
      // A failure concerns this table alone: it is noted with its reason and the loop goes on.
      try {
        refillTable(QDir(dir).filePath(tables[i]), old);
        report.copied << name;
      } catch (const std::exception& e) {
        report.failed << name + QStringLiteral(": ") + QString::fromStdString(e.what());
      }
    }
  }
  rt.session().closeAll(true);
  if (!report.failed.isEmpty())
    ui::message(QStringLiteral("다음 테이블은 읽지 못해 그대로 두었습니다:\r") + report.failed.join(u'\r'),
                QStringLiteral("자료 읽기"), ui::Icon::Warning);
  return report;
}

// Builds the dialog without showing it. Return in the folder line starts the work; a folder that
// does not exist gives a message and leaves the dialog open for another entry. `rt` is held by
// reference and must outlive the dialog.
QDialog* makeDataRead(Runtime& rt, QWidget* parent) {
  auto* d = new QDialog(parent);
  d->setWindowTitle(QStringLiteral("이전 자료 읽기"));
  auto* layout = new QVBoxLayout(d);
  layout->addWidget(new QLabel(QStringLiteral("읽어올 디렉토리명:"), d));
  auto* entry = new QLineEdit(QStringLiteral("C:\\OLDQC"), d);
  entry->setObjectName(QStringLiteral("folder"));
  layout->addWidget(entry);
  auto* status = new QLabel(d);
  status->setObjectName(QStringLiteral("status"));
  layout->addWidget(status);
  QObject::connect(entry, &QLineEdit::returnPressed, d, [&rt, d, entry, status] {
    const paths::Result folder = rt.paths().toLocal(entry->text().trimmed());
    if (!folder.ok() || !QDir(*folder).exists()) {
      ui::message(QStringLiteral("읽어올 디렉토리가 없습니다: ") + entry->text().trimmed(), QStringLiteral("자료 읽기"),
                  ui::Icon::Warning);
      return;
    }
    data_read(rt, *folder, [status](int folderNo, int total, int place) {
      status->setText(QStringLiteral("No %1   총 DATA개수 %2 중 %3 개 읽음")
                          .arg(folderNo)
                          .arg(total, 3)
                          .arg(place, 3));
      // data_read runs inside this handler, so the label is drawn at once and does not wait for
      // the event loop.
      status->repaint();
    });
    d->accept();
  });
  return d;
}

void openDataRead(Runtime& rt, QMainWindow* main) {
  QDialog* d = makeDataRead(rt, main);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->exec();
}

// Tries whether the tables are free by opening them exclusively, and closes them all in the last
// step so that the conversion can open them itself.
void db_open_init(Runtime& rt) {
  closeEverything(rt);
  const QString data = rt.local(QStringLiteral("..\\sever_data"));
  auto open = [&rt, data](const char* container, const QString& table, int area, const QString& alias,
                          const QString& order, bool exclusive) {
    const xb::Container c = xb::Container::open(containerFile(data, QString::fromLatin1(container)));
    // A table this data folder never had (a plant that began on this
    // program) is held by nobody: the test passes over it, and the area is
    // left empty as the open would have left it.
    if (!c.tables().contains(table, Qt::CaseInsensitive)) {
      rt.session().close(area);
      return;
    }
    std::shared_ptr<xb::Store> s(c.openTable(table, exclusive ? xb::OpenMode::Exclusive : xb::OpenMode::Shared));
    // The schema's tags are added before setOrder, which picks an order by name.
    xb::WorkArea& wa = rt.session().use(s, alias, area);
    addSchemaTags(wa, QString::fromLatin1(container), table);
    if (!order.isEmpty()) wa.setOrder(order);
    wa.setBuffering(xb::Buffering::Table);
  };
  // The steps are only collected here and run at the end, so their lambdas copy `open` and the
  // table's entry and do not refer to loop variables.
  QList<Step> steps;
  steps.push_back({"USE PP IN 12 EXCLUSIVE", [=] { open("KVQC_SDBF", "PP", 12, "pp", {}, true); }});
  for (const SharedArea& a : sharedAreas()) {
    const QString container = QString::fromUtf8(a.container);
    // PAN gets area 72 in a step of its own further down.
    if (container != QLatin1String("KVQC_SDBF") || a.area == 88 || a.area == 72) continue;
    steps.push_back({QStringLiteral("USE %1 IN %2 EXCLUSIVE").arg(QString::fromUtf8(a.table)).arg(a.area), [=] {
                       open("KVQC_SDBF", QString::fromUtf8(a.table), a.area, QString::fromUtf8(a.alias),
                            QString::fromUtf8(a.order), true);
                     }});
  }
  // The four take area 6 in turn. MPAN comes last, so area 6 has moved on from PAN before PAN is
  // opened exclusively in 72.
  for (const char* t : {"HONHWA", "PAN", "IMPAN", "MPAN"})
    steps.push_back({QStringLiteral("USE %1 IN 6 EXCLUSIVE").arg(t), [=] { open("KVQC_SDBF", t, 6, QString::fromLatin1(t).toLower(), {}, true); }});
  // SEO comes from the workstation's folder, not from the data folder `open` reads.
  steps.push_back({"USE SEO IN 40", [&rt] {
                     rt.session().use(paths::lookup(rt.workstationFolder(), {schema::kWorkstationTables, "SEO.dbf"}),
                                      "seo", 40, true);
                   }});
  steps.push_back({"USE PAN IN 72 EXCLUSIVE", [=] { open("KVQC_SDBF", "PAN", 72, "pan", {}, true); }});
  for (const SharedArea& a : sharedAreas()) {
    if (QString::fromUtf8(a.container) != QLatin1String("KVQC_MDBF")) continue;
    steps.push_back({QStringLiteral("USE %1 IN %2 EXCLUSIVE").arg(QString::fromUtf8(a.table)).arg(a.area),
                     [=] { open("KVQC_MDBF", QString::fromUtf8(a.table), a.area, QString::fromUtf8(a.alias), {}, true); }});
  }
  steps.push_back({"CLOSE ALL", [&rt] { rt.session().closeAll(true); }});
  runSteps(QStringLiteral("db_open_init"), steps);
}

void setConversion(ConversionStep d, ConversionStep m) {
  dataApp() = std::move(d);
  mdataApp() = std::move(m);
}

// True only after the conversion steps have been passed through and quitProgram was called. A
// "no", or a plant without any step, returns false before an area is closed.
bool data_con(Runtime& rt) {
  if (!ui::yesNo(QStringLiteral("데이타 변환 작업 시작 합니까?"), QStringLiteral("종료 확인"), ui::Icon::Question))
    return false;
  // A plant with no conversion of its own has nothing to convert: closing the
  // tables and ending the program would only lose the session.
  if (!dataApp() && !mdataApp()) {
    ui::message(QStringLiteral("이 공장에는 자료 변환이 설정되어 있지 않아 변환한 자료가 없습니다."),
                QStringLiteral("종료 확인"), ui::Icon::Information);
    return false;
  }
  db_open_init(rt);
  for (const auto& [folder, row] : QList<std::pair<QString, int>>{{"KDBF", 5}, {"SDBF", 9}, {"TDBF", 13}})
    if (dataApp()) dataApp()(rt, folder, row);
  // Each table gets a row of its own: DEWCIP 17, and MIXDATA, the twelfth, 28. The three folders
  // above have 5, 9 and 13.
  int row = 17;
  for (const char* t : {"DEWCIP", "TEWCIP", "DESLW2", "TESLW2", "FLY", "BDGS", "TEAIRON", "DEAIRON", "WCWA", "WCSA",
                        "MDESIGN", "MIXDATA"})
    if (mdataApp()) mdataApp()(rt, QString::fromLatin1(t), row++);
  ui::message(QStringLiteral("데이타변환완료"));
  quitProgram();
  return true;
}

// Makes an empty table in KDBF with the fields of the current area and opens it in that area under
// the same alias. With `finame` "ABC" the file is ABC.dbf; a table already there is replaced and
// its rows are lost.
void dbf_conf(Runtime& rt) {
  xb::Session& s = rt.session();
  xb::WorkArea& wa = s.current();
  const QString finame = rt.g().text(QStringLiteral("finame")).trimmed();
  const paths::Result path = paths::join(paths::lookup(rt.workstationFolder(), {QStringLiteral("KDBF")}), finame + ".dbf");
  // Tested before the area is closed, so a refused name leaves session and files as they were.
  if (!path.ok()) throw Failure({1, QStringLiteral("테이블 이름이 맞지 않습니다: ") + finame, {}, {}, 0});
  // Fields, alias and area number are taken before the close, since they describe the table that
  // is open until then.
  const QList<xb::Field> fields = wa.fields();
  const QString alias = s.alias(s.selected());
  const int area = s.selected();
  s.close(area);
  QDir().mkpath(QFileInfo(*path).path());
  QFile::remove(*path);
  const QFileInfo fi(*path);
  // The memo of an earlier table of this name goes as well, so it does not end up beside the new
  // one.
  QFile::remove(fi.dir().filePath(fi.completeBaseName() + ".fpt"));
  xb::DbfTable::create(*path, fields);
  s.use(*path, alias, area);
}

// The tables reached over the connection KVQC_SDBF; sql_연결1 records a view for each.
const QStringList& serverTables1() {
  static const QStringList t{"B_FNAME",  "B_NAME",   "D_CONTROL", "DSAENG",   "DSAENG1", "DSAENG11", "DSAENG12",
                             "FNAME",    "GONGJANG", "GORAE",     "GORAE1",   "HJBHAP",  "HONHWA",   "IMPAN",
                             "JEPUM",    "JEPUM_A",  "JEPUM_V",   "JONG",     "KANGDO",  "L_CONTROL", "MAN",
                             "MODISUIP", "MPAN",     "MPAN1",     "PAN",      "PAN1",    "PP",       "RAND",
                             "SANJI",    "STREP",    "STREP2",    "TESTMAN",  "WONGA",   "WONGA1",   "WONGA2",
                             "WONGA3",   "WONGA4",   "WONGA5",    "WONGA6",   "WONGA7",  "WONGA8",   "WONGA9",
                             "자료",     "혼화제"};
  return t;
}

// Likewise for KVQC_MDBF and sql_연결2.
const QStringList& serverTables2() {
  static const QStringList t{
      "BDGS",     "BIN",      "BIWCSIK",  "BPWCSIK",  "BWCSIK",   "CHE",      "CHSA",     "CHWA",     "D_BDGS",
      "D_DEAIRON", "D_DESLW2", "D_DEWCIP", "D_FLY",   "D_MDESIGN", "D_MIXDATA", "D_TEAIRON", "D_TESLW", "D_TEWCIP",
      "D_WCWA",   "DA_PANEL", "DEAIRON",  "DESLW",    "DEWCIP",   "FLY0",     "FMDATA",   "GAESAN",   "GGEGUB",
      "GONGJUNG", "HAL",      "IBDGS",    "ICHSA",    "ICHWA",    "IDEAIRON", "IDEWCIP",  "IFLY",     "IPYOCHK",
      "ISATEST",  "ISTTEST",  "ITAIRON",  "ITESLW",   "ITEWCIP",  "IWCBUN",   "IWCSIK",   "M1DESIGN", "M2DESIGA",
      "M2DESIGB", "MDA",      "MDATA",    "MDESI",    "MDESIGN",  "MDESN1",   "MEMO1",    "MIXD",     "MIXDATA",
      "MMIXD",    "MWONGA",   "NASATES1", "NASATEST", "NBDGS",    "NCHSA",    "NCHWA",    "NDATA",    "NDESIGN",
      "NDESN",    "NFLY",     "PMDATA",   "PWCSIK",   "PYOCHK",   "SATEST",   "SNO",      "STIP",     "STTEST",
      "TEAIRON",  "TESLW",    "TOMOK",    "WCBUN",    "WCSA",     "WCSIK",    "WCSIK1",   "WCWA",     "WSACHK",
      "WWCBUN",   "강도시험결과", "물시멘트비", "배치시험결과", "배합강도결정", "배합기준자료", "보정조건",
      "설계기준자료", "시방배합산출결과", "재료시험결과", "확인배합산출결과"};
  return t;
}

QString viewContainerPath(Runtime& rt) { return containerFile(rt.dataFolder(), QStringLiteral("KVQC_SQL")); }

// Without a driver in the settings, neither a general one nor one for this name, the connection is
// a SQLite file in the data folder: KVQC_SDBF uses kvqc_sdbf.sqlite3. Otherwise the settings
// decide, and an empty database name becomes the connection's name.
sql::Settings namedConnectionSettings(Runtime& rt, const QString& name) {
  const QSettings& s = rt.installation().settings();
  if (!s.contains(QStringLiteral("sql/Driver")) && !s.contains(QStringLiteral("sql/%1/Driver").arg(name)))
    return sql::sqliteSettings(name, QDir(rt.dataFolder()).filePath(name.toLower() + QStringLiteral(".sqlite3")));
  const bool developer = rt.paths().findOnSearchPath(QStringLiteral("test.txt")).has_value();
  sql::Settings out = sql::settingsFor(s, name, developer);
  if (out.database.isEmpty()) out.database = name;
  return out;
}

namespace {

// Only records the views, each under its table's own name, and connects to no server. The
// container is made when missing.
QStringList listViews(Runtime& rt, const QString& connection, const QStringList& tables) {
  const QString path = viewContainerPath(rt);
  if (!QFileInfo::exists(path)) xb::Container::create(path);
  xb::Container c = xb::Container::open(path);
  QStringList listed;
  for (const QString& t : tables) {
    c.addView({t, connection, t, true});
    listed << t;
  }
  return listed;
}

// Connections of the views, opened at the first view that needs one and kept
// for the run (a view holds its connection).
std::map<QString, std::unique_ptr<sql::Connection>>& viewConnections() {
  static std::map<QString, std::unique_ptr<sql::Connection>> open;
  return open;
}

sql::Connection& viewConnection(Runtime& rt, const QString& name) {
  auto& open = viewConnections();
  const sql::Settings settings = namedConnectionSettings(rt, name);
  // The settings are part of the key, so a server or database changed during the run gets its own
  // connection and not the earlier one.
  const QString key = QStringList{name.toUpper(), settings.driver, settings.server, settings.database}.join(u'|');
  if (auto it = open.find(key); it != open.end() && it->second->isOpen()) return *it->second;
  // Enters the map only once it is open; a failed try leaves the map as it was, and the next call
  // tries again.
  auto c = std::make_unique<sql::Connection>(settings);
  if (!c->open().ok())
    throw Failure({1526, QStringLiteral("%1 서버에 연결할 수 없습니다").arg(name), QStringLiteral("USE ") + name, QStringLiteral("sql_연결"), 0});
  sql::Connection& out = *c;
  open[key] = std::move(c);
  return out;
}

}  // namespace

QStringList sql_연결1(Runtime& rt) { return listViews(rt, QStringLiteral("KVQC_SDBF"), serverTables1()); }
QStringList sql_연결2(Runtime& rt) { return listViews(rt, QStringLiteral("KVQC_MDBF"), serverTables2()); }

// A missing container, an unlisted name and a read error all reach the caller as Failure. The keys
// set here also decide whether makeRemoteViews allows editing; a view that sends no updates gets
// none.
std::shared_ptr<sql::View> openRemoteView(Runtime& rt, const QString& name) {
  const QString path = viewContainerPath(rt);
  const std::optional<xb::RemoteView> v =
      QFileInfo::exists(path) ? xb::Container::open(path).view(name) : std::nullopt;
  if (!v) throw Failure({1, QStringLiteral("%1 뷰가 없습니다").arg(name), QStringLiteral("USE ") + name, QStringLiteral("sql_연결"), 0});
  sql::Connection& conn = viewConnection(rt, v->connection);
  sql::ViewDef def;
  def.name = v->name;
  def.table = v->table;
  try {
    if (v->sendUpdates) {
      QList<sql::Column> columns;
      // The condition is false for every row, so this fetches the columns without any data.
      conn.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(sql::quoteIdentifier(v->table)), {}, v->name, &columns);
      // The row key column alone identifies a row when the table has one; otherwise all columns
      // together serve as the key.
      for (const sql::Column& col : columns)
        if (col.name.compare(QLatin1String(kRowKey), Qt::CaseInsensitive) == 0) def.keys = QStringList{col.name};
      if (def.keys.isEmpty())
        for (const sql::Column& col : columns) def.keys << col.name;
    }
    return sql::View::open(conn, def);
  } catch (const sql::Error& e) {
    throw Failure({1, QStringLiteral("%1 뷰를 읽을 수 없습니다: %2").arg(v->name, userText(e.message())), v->sql(), QStringLiteral("sql_연결"), 0});
  }
}

QDialog* makeRemoteViews(Runtime& rt, QWidget* parent) {
  auto* d = new QDialog(parent);
  d->setObjectName(QStringLiteral("서버뷰"));
  d->setWindowTitle(QStringLiteral("서버 뷰"));
  d->resize(900, 600);
  auto* pick = new QComboBox(d);
  pick->setObjectName(QStringLiteral("views"));
  // No script has listed a view yet: an empty list, and no container made for it.
  if (QFileInfo::exists(viewContainerPath(rt)))
    for (const xb::RemoteView& v : xb::Container::open(viewContainerPath(rt)).views()) pick->addItem(v.name);
  auto* grid = new QTableView(d);
  grid->setObjectName(QStringLiteral("rows"));
  auto* save = new QPushButton(QStringLiteral("저  장"), d);
  save->setObjectName(QStringLiteral("save"));
  auto* lay = new QVBoxLayout(d);
  lay->addWidget(pick);
  lay->addWidget(grid, 1);
  lay->addWidget(save);
  // The model points into the area, so it is declared after it and destroyed before it.
  struct Shown {
    std::unique_ptr<xb::WorkArea> area;
    std::unique_ptr<xb::TableModel> model;
  };
  // Shared by the lambdas below, which need it after this function has returned.
  auto shown = std::make_shared<Shown>();
  // True when nothing is pending or the save succeeded. On false `show` stops before it drops the
  // rows that could not be saved.
  auto commit = [shown, d] {
    if (!shown->area || !shown->area->modified()) return true;
    const xb::CommitResult r = shown->area->tableUpdate(false);
    if (!r.ok) ui::message(QStringLiteral("서버에 저장하지 못했습니다: ") + r.message(), d->windowTitle(), ui::Icon::Warning);
    return r.ok;
  };
  auto show = [&rt, shown, grid, save, commit, d](const QString& name) {
    if (!commit()) return;
    // Taken down in order of use: the grid lets go of the model, then the model goes before the
    // area it reads.
    grid->setModel(nullptr);
    shown->model.reset();
    shown->area.reset();
    if (name.isEmpty()) return;
    try {
      std::shared_ptr<sql::View> v = openRemoteView(rt, name);
      shown->area = std::make_unique<xb::WorkArea>(v, name);
      shown->area->setBuffering(xb::Buffering::Table);
      shown->model = std::make_unique<xb::TableModel>(shown->area.get(), QStringList{});
      // Without keys a changed row could not be found again on the server, so the rows are
      // read-only and saving is off.
      shown->model->setReadOnly(v->definition().keys.isEmpty());
      grid->setModel(shown->model.get());
      save->setEnabled(!v->definition().keys.isEmpty());
    } catch (const Failure& f) {
      ui::message(f.info().message, d->windowTitle(), ui::Icon::Warning);
    }
  };
  QObject::connect(pick, &QComboBox::currentTextChanged, d, show);
  QObject::connect(save, &QPushButton::clicked, d, [commit] { commit(); });
  // Closing the dialog saves pending changes too, then takes the model from the grid, which does
  // not own it.
  QObject::connect(d, &QDialog::finished, d, [commit, grid] {
    commit();
    grid->setModel(nullptr);
  });
  // The box was filled before its signal was connected, so the first view is shown by this call.
  // With no view listed the name is empty and the grid stays bare.
  show(pick->currentText());
  return d;
}

}  // namespace shell
