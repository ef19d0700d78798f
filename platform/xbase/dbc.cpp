/*
 * Reads and writes a container's list of tables and remote views, itself kept as rows of a table
 * file. Opening fills the two lists in memory through load(); lookups search those lists, and a
 * name not found may cause one more read of the file. The two adding methods lock the container,
 * load again under the lock, append rows, flush, and load once more so that the object shows what
 * it wrote. Paths and view definitions sit in the PROPERTY memo, packed and unpacked by a pair of
 * helpers. Within a run, Container objects share what was read through a map guarded by a mutex.
 */
#include "platform/xbase/dbc.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include <map>
#include <mutex>

#include "platform/paths/files.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/xbase/fileio.h"

namespace xb {

namespace {

// These ids are written to disk: changing one would make the entries of existing containers
// unfindable. Table rows use this one, View rows the four below.
constexpr quint8 kPathProperty = 1;
// A view's properties: its connection, its server table, its SQL text and
// whether it sends updates ("1") or not.
constexpr quint8 kConnectionProperty = 2, kTableProperty = 3, kSqlProperty = 4, kSendUpdatesProperty = 5;

// Object types and names are compared without the blanks that may fill a field's fixed width.
QString clean(const QVariant& v) { return v.toString().trimmed(); }

// Property memo: entries of [length:4][id length:2][id][value], little-endian,
// the length counting the whole entry; text values end with a NUL.
QByteArray propertyValue(const QByteArray& prop, quint8 id) {
  // Walks the entries from the start and returns the value of the first one with this id.
  const auto* p = reinterpret_cast<const uchar*>(prop.constData());
  const qsizetype n = prop.size();
  qsizetype pos = 0;
  // 7 is the smallest entry: four bytes of length, two of id length and one of id.
  while (pos + 7 <= n) {
    const quint32 len = le32(p + pos);
    const int idLen = le16(p + pos + 4);
    // A damaged entry ends the search, and those before it stay readable. Without the lower bound
    // a length of 0 would keep pos in place for good; the other tests keep the id and the value
    // inside the memo.
    if (len < 7 || qsizetype(len) > n - pos || idLen < 1 || 6 + idLen > int(len)) break;
    quint32 pid = 0;
    // The id's lowest byte comes first, so it is put together from the last byte down: 05 00 gives
    // 5.
    for (int i = idLen - 1; i >= 0; --i) pid = pid << 8 | p[pos + 6 + i];
    if (pid == id) {
      QByteArray v = prop.mid(pos + 6 + idLen, len - 6 - idLen);
      if (v.endsWith('\0')) v.chop(1);
      return v;
    }
    pos += len;
  }
  // A missing entry and an empty value look alike to the caller.
  return {};
}

// The counterpart of propertyValue, with a one-byte id. The caller adds the closing NUL to
// `value`, and it counts in the length: "1" and its NUL under id 5 become 09 00 00 00 01 00 05 31
// 00.
QByteArray property(quint8 id, const QByteArray& value) {
  QByteArray e(7, '\0');
  putLe32(e.data(), quint32(7 + value.size()));
  e[4] = 1;
  e[6] = char(id);
  return e + value;
}

// The order is binding: create(), addTable() and addView() fill rows by position, 0 for OBJECTID
// up to 4 for PROPERTY. load() looks its columns up by name instead.
QList<Field> containerFields() {
  auto f = [](const char* name, FieldType t, int w = 0, bool binary = false) {
    Field x;
    x.name = QString::fromLatin1(name);
    x.type = t;
    x.width = w;
    x.binary = binary;
    return x;
  };
  return {f("OBJECTID", FieldType::Integer),       f("PARENTID", FieldType::Integer),
          f("OBJECTTYPE", FieldType::Character, 10), f("OBJECTNAME", FieldType::Character, 128),
          f("PROPERTY", FieldType::Memo, 4, true),  f("CODE", FieldType::Memo, 4, true),
          f("RIINFO", FieldType::Character, 6),     f("USER", FieldType::Memo, 4, true)};
}

// The directories of the containers a run has read, by the container's path:
// read once, and again when a name is not in it.
struct KeptDirectory {
  // open() takes an entry only when this equals the current run's number, so a list from an
  // earlier run is passed over without having to be erased.
  quint64 run = 0;
  QList<Container::Entry> tables;
  QList<RemoteView> views;
};

// Hold this for as long as the reference from kept() is in use. Being local to the function, the
// mutex is built at its first use.
std::mutex& keptMutex() {
  static std::mutex m;
  return m;
}

// The key is the absolute path as spelled, so two spellings of one file get two entries.
std::map<QString, KeptDirectory>& kept() {
  static std::map<QString, KeptDirectory> k;
  return k;
}

// Compares the paths as text, with ".." folded first. The added slash keeps /data/sub2/a.dbf from
// counting as inside /data/sub.
bool inside(const QString& dir, const QString& path) {
  const QString d = QDir::cleanPath(QFileInfo(dir).absoluteFilePath()) + QLatin1Char('/');
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(d);
}

}  // namespace

Container Container::create(const QString& dbcPath) {
  // An existing container is never overwritten: its list of tables would be lost.
  if (QFileInfo::exists(dbcPath)) throw Error(dbcPath, QStringLiteral("a container of this name already exists"));
  CreateOptions opt;
  opt.isContainer = true;
  DbfTable::create(dbcPath, containerFields(), opt);
  auto t = DbfTable::open(dbcPath, OpenMode::Exclusive);
  const char* rows[][2] = {{"Database", "Database"},
                           {"Database", "TransactionLog"},
                           {"Database", "StoredProceduresSource"},
                           {"Database", "StoredProceduresObject"},
                           {"Database", "StoredProceduresDependencies"}};
  // The rows get ids 1 to 5, each with parent 1, the Database row's own id. The first table listed
  // therefore becomes object 6.
  int id = 0;
  for (const auto& r : rows) {
    Row row = t->blankRow();
    row.values[0] = ++id;
    row.values[1] = 1;
    row.values[2] = QString::fromLatin1(r[0]);
    row.values[3] = QString::fromLatin1(r[1]);
    t->append(row);
  }
  t->flush();
  // load() opens the same file again, so the exclusive handle is let go first.
  t.reset();
  // Read afresh: a container kept under this name earlier in the run is gone.
  Container c;
  c.path_ = QFileInfo(dbcPath).absoluteFilePath();
  c.load();
  return c;
}

Container Container::open(const QString& dbcPath) {
  Container c;
  c.path_ = QFileInfo(dbcPath).absoluteFilePath();
  if (paths::keeps(QFileInfo(c.path_).path())) {
    std::lock_guard<std::mutex> lock(keptMutex());
    auto it = kept().find(c.path_);
    // On a hit the lists are copied while the mutex is held, since a load() in another thread may
    // replace the entry.
    if (it != kept().end() && it->second.run == paths::runNumber()) {
      c.tables_ = it->second.tables;
      c.views_ = it->second.views;
      return c;
    }
  }
  // Called after the guard has gone out of scope: load() takes the same mutex, which must not be
  // locked twice by one thread.
  c.load();
  return c;
}

// Outside a kept folder this does nothing, as open() has just read the file there. Where it does
// load, earlier pointers and references into tables_ are no longer valid.
void Container::reloadOnMiss() const {
  // Another workstation may have listed it since the directory was read.
  if (paths::keeps(QFileInfo(path_).path())) load();
}

void Container::load() const {
  auto t = DbfTable::open(path_, OpenMode::ReadOnly);
  const int idCol = t->fieldIndex(QStringLiteral("OBJECTID"));
  const int typeCol = t->fieldIndex(QStringLiteral("OBJECTTYPE"));
  const int nameCol = t->fieldIndex(QStringLiteral("OBJECTNAME"));
  const int propCol = t->fieldIndex(QStringLiteral("PROPERTY"));
  if (idCol < 0 || typeCol < 0 || nameCol < 0 || propCol < 0)
    throw Error(path_, QStringLiteral("not a database container (object fields missing)"));
  const int parentCol = t->fieldIndex(QStringLiteral("PARENTID"));
  // Emptied only after the file has opened and shown its object fields, so a failure up to here
  // leaves the earlier lists as they were.
  tables_.clear();
  views_.clear();
  // Field rows are gathered by their parent's id and handed to the tables after the loop, so a
  // field row may come before its table's row.
  std::map<int, QStringList> fieldsOf;
  for (int r = 1; r <= t->recordCount(); ++r) {
    if (t->isDeleted(r)) continue;
    const QString type = clean(t->readField(r, typeCol));
    if (parentCol >= 0 && type.compare(QLatin1String("Field"), Qt::CaseInsensitive) == 0) {
      fieldsOf[t->readField(r, parentCol).toInt()] << clean(t->readField(r, nameCol));
      continue;
    }
    if (type.compare(QLatin1String("View"), Qt::CaseInsensitive) == 0) {
      const QByteArray bytes = t->readRaw(r, propCol);
      RemoteView v;
      v.name = clean(t->readField(r, nameCol));
      v.connection = text::fromCp949(propertyValue(bytes, kConnectionProperty)).trimmed();
      v.table = text::fromCp949(propertyValue(bytes, kTableProperty)).trimmed();
      // Exactly "1" means yes. A view without this entry is read as not sending updates, although
      // the struct's default is true.
      v.sendUpdates = propertyValue(bytes, kSendUpdatesProperty) == "1";
      views_.push_back(v);
      continue;
    }
    if (type.compare(QLatin1String("Table"), Qt::CaseInsensitive) != 0) continue;
    Entry e;
    e.objectId = t->readField(r, idCol).toInt();
    e.name = clean(t->readField(r, nameCol));
    const QByteArray bytes = t->readRaw(r, propCol);
    e.stored = text::fromCp949(propertyValue(bytes, kPathProperty)).trimmed();
    tables_.push_back(e);
  }
  // A table without field rows gets an empty list.
  for (Entry& e : tables_) e.fields = fieldsOf[e.objectId];
  if (paths::keeps(QFileInfo(path_).path())) {
    std::lock_guard<std::mutex> lock(keptMutex());
    // Replaces the entry whole, so the next open() in this run also sees a table or view that was
    // just added.
    kept()[path_] = {paths::runNumber(), tables_, views_};
  }
}

QStringList Container::fieldNames(const QString& name) const { return find(name).fields; }

// Answers from the list in memory without reading the file again.
QStringList Container::tables() const {
  QStringList out;
  for (const Entry& e : tables_) out << e.name;
  return out;
}

// The pointer leads into tables_ and holds until the next load(). Null means not listed.
const Container::Entry* Container::listed(const QString& name) const {
  for (const Entry& e : tables_)
    if (e.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

const Container::Entry& Container::find(const QString& name) const {
  const Entry* e = listed(name);
  if (!e) {
    reloadOnMiss();
    // Searched anew because the reload has replaced the entries. The reference returned holds
    // until the next load().
    e = listed(name);
  }
  if (!e) throw Error(path_, QStringLiteral("the container has no table %1").arg(name));
  return *e;
}

QString Container::storedPath(const QString& name) const { return find(name).stored; }

// Turns the stored path into a file that exists, or throws. sub\man.dbf keeps its folder, while
// C:\X\T.DBF is cut to T.DBF and looked for next to the container.
QString Container::tablePath(const QString& name) const {
  const Entry& e = find(name);
  if (e.stored.isEmpty()) throw Error(path_, QStringLiteral("table %1 has no path in the container").arg(e.name));
  // A path on another drive letter or from a root is looked for beside the container.
  const bool rooted = e.stored.startsWith(QLatin1Char('\\')) || e.stored.startsWith(QLatin1Char('/')) ||
                      (e.stored.size() >= 2 && e.stored[1] == QLatin1Char(':'));
  // The path comes from a file on the share: it may not lead out of the container's folder.
  const paths::Result p = paths::join(QFileInfo(path_).absolutePath(), rooted ? paths::fileName(e.stored) : e.stored);
  if (!p) throw Error(path_, QStringLiteral("table %1: path %2 leads out of the container's folder").arg(e.name, e.stored));
  // Where the run keeps the folder's listing, it tells without a status call.
  struct stat st {};
  if (!(paths::keeps(QFileInfo(*p).path()) ? paths::present(*p) : paths::statFile(*p, &st) && S_ISREG(st.st_mode)))
    throw Error(path_, QStringLiteral("table %1: file %2 is missing").arg(e.name, e.stored));
  return *p;
}

void Container::addTable(const QString& name, const QString& dbfPath, const QStringList& longNames) {
  const QString tname = name.trimmed().toLower();
  // The limit is the width of OBJECTNAME in bytes, not characters: a Hangul syllable takes two in
  // CP949, so 64 of them fill it.
  if (tname.isEmpty() || text::toCp949(tname).size() > 128) throw Error(path_, QStringLiteral("table name '%1' is not valid").arg(name));
  const QString abs = QFileInfo(dbfPath).absoluteFilePath();
  if (!inside(QFileInfo(path_).absolutePath(), abs))
    throw Error(path_, QStringLiteral("table %1 lies outside the container's folder").arg(dbfPath));
  // The way back from the table's folder: for sub/man.dbf it is the container's file name behind
  // "../".
  const QString backlink = QFileInfo(abs).absoluteDir().relativeFilePath(path_);
  {
    auto table = DbfTable::open(abs, OpenMode::Shared);
    if (!table->isVisual()) throw Error(abs, QStringLiteral("only 0x30 tables can belong to a container"));
    // An empty backlink marks a free table, which may be taken. One that leads to this container
    // passes too, as with a table createTable() has just made.
    const QString own = QString(table->backlink()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!own.isEmpty() &&
        QFileInfo(QFileInfo(abs).absoluteDir().filePath(own)).absoluteFilePath().compare(path_, Qt::CaseInsensitive) != 0)
      throw Error(abs, QStringLiteral("belongs to the container %1").arg(table->backlink()));
    auto dbc = DbfTable::open(path_, OpenMode::Shared);
    if (!dbc->lockTable()) throw Error(path_, QStringLiteral("the container is locked by another workstation"));
    load();  // what is listed now, under the lock
    for (const Entry& e : tables_)
      if (e.name.compare(tname, Qt::CaseInsensitive) == 0) throw Error(path_, QStringLiteral("table %1 is already listed").arg(tname));
    int maxId = 0;
    const int idCol = dbc->fieldIndex(QStringLiteral("OBJECTID"));
    // Deleted rows count as well, so a new object does not get the id of one that was removed.
    for (int r = 1; r <= dbc->recordCount(); ++r) maxId = qMax(maxId, dbc->readField(r, idCol).toInt());
    const QString stored = QFileInfo(path_).absoluteDir().relativeFilePath(abs).replace(QLatin1Char('/'), QLatin1Char('\\'));
    Row row = dbc->blankRow();
    // The table's id is kept apart because its field rows name it as parent while maxId runs on:
    // with 5 the highest so far, the table is 6 and its fields are 7, 8 and so on.
    const int tableId = ++maxId;
    row.values[0] = tableId;
    row.values[1] = 1;
    row.values[2] = QStringLiteral("Table");
    row.values[3] = tname;
    row.values[4] = property(kPathProperty, text::toCp949(stored) + QByteArray(1, '\0'));
    dbc->append(row);
    const QList<Field>& fields = table->fields();
    for (int i = 0; i < fields.size(); ++i) {
      QString listed = fields[i].name;
      if (i < longNames.size()) {
        const QString n = longNames[i].trimmed();
        // A long name is taken only if it is longer than the file's name and cuts down to it.
        // Otherwise, or when longNames is too short, the name in the file is listed.
        if (n.size() > listed.size() && shortFieldName(n).compare(listed, Qt::CaseInsensitive) == 0) listed = n;
      }
      Row fr = dbc->blankRow();
      fr.values[0] = ++maxId;
      fr.values[1] = tableId;
      fr.values[2] = QStringLiteral("Field");
      fr.values[3] = listed.toLower();
      dbc->append(fr);
    }
    dbc->unlockTable();
    table->setBacklink(backlink);
    // Listed and linked only once both are on the disk.
    dbc->flush();
    table->flush();
  }
  load();
}

void Container::createTable(const QString& name, const QList<Field>& fields, const QString& dbfPath) {
  const QString p = dbfPath.isEmpty() ? QFileInfo(path_).absoluteDir().filePath(name.trimmed().toLower() + QStringLiteral(".dbf")) : dbfPath;
  // Checked before the file is made, so a name already known leaves no stray table behind.
  // addTable() checks again under the lock.
  for (const Entry& e : tables_)
    if (e.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) throw Error(path_, QStringLiteral("table %1 is already listed").arg(name));
  CreateOptions opt;
  opt.containerPath = path_;
  DbfTable::create(p, fields, opt);
  QStringList names;
  // The full names go along because the new file holds just their first 10 bytes.
  for (const Field& f : fields) names << f.name;
  addTable(name, p, names);
}

std::unique_ptr<DbfTable> Container::openTable(const QString& name, OpenMode mode) const {
  auto t = DbfTable::open(tablePath(name), mode);
  // Names go by position, so the container's field rows must follow the file's field order.
  t->useLongNames(find(name).fields);
  return t;
}

QString RemoteView::sql() const {
  // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
  return QStringLiteral("SELECT * FROM \"%1\"").arg(QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
}

std::optional<RemoteView> Container::view(const QString& name) const {
  // The second pass runs only after a miss. The view is returned as a copy, which a later load()
  // cannot touch.
  for (bool again : {false, true}) {
    if (again) reloadOnMiss();
    for (const RemoteView& v : views_)
      if (v.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return v;
  }
  return std::nullopt;
}

void Container::addView(const RemoteView& v) {
  const QString vname = v.name.trimmed().toLower();
  if (vname.isEmpty() || text::toCp949(vname).size() > 128) throw Error(path_, QStringLiteral("view name '%1' is not valid").arg(v.name));
  if (v.connection.trimmed().isEmpty() || v.table.trimmed().isEmpty())
    throw Error(path_, QStringLiteral("view %1 needs a connection and a table").arg(vname));
  auto dbc = DbfTable::open(path_, OpenMode::Shared);
  if (!dbc->lockTable()) throw Error(path_, QStringLiteral("the container is locked by another workstation"));
  load();  // what is listed now, under the lock
  for (const Entry& e : tables_)
    if (e.name.compare(vname, Qt::CaseInsensitive) == 0) {
      // Unlocked by hand before the throw, so the refusal leaves the container free for others.
      dbc->unlockTable();
      throw Error(path_, QStringLiteral("%1 is a table of the container").arg(vname));
    }
  const int idCol = dbc->fieldIndex(QStringLiteral("OBJECTID"));
  const int typeCol = dbc->fieldIndex(QStringLiteral("OBJECTTYPE"));
  const int nameCol = dbc->fieldIndex(QStringLiteral("OBJECTNAME"));
  int maxId = 0;
  for (int r = 1; r <= dbc->recordCount(); ++r) {
    // The id is counted before the deleted test, so rows being replaced still hold theirs. The new
    // row goes to the end, which moves a replaced view to the last place in views().
    maxId = qMax(maxId, dbc->readField(r, idCol).toInt());
    if (!dbc->isDeleted(r) && clean(dbc->readField(r, typeCol)).compare(QLatin1String("View"), Qt::CaseInsensitive) == 0 &&
        clean(dbc->readField(r, nameCol)).compare(vname, Qt::CaseInsensitive) == 0)
      dbc->setDeleted(r, true);
  }
  RemoteView stored = v;
  stored.name = vname;
  auto textProperty = [](quint8 id, const QString& value) { return property(id, text::toCp949(value) + QByteArray(1, '\0')); };
  Row row = dbc->blankRow();
  row.values[0] = maxId + 1;
  row.values[1] = 1;
  row.values[2] = QStringLiteral("View");
  row.values[3] = vname;
  // The entries simply follow one another, and propertyValue() finds each by its id. load() does
  // not read the SQL text back: sql() builds it from the table's name.
  row.values[4] = textProperty(kConnectionProperty, stored.connection.trimmed()) +
                  textProperty(kTableProperty, stored.table.trimmed()) + textProperty(kSqlProperty, stored.sql()) +
                  textProperty(kSendUpdatesProperty, stored.sendUpdates ? QStringLiteral("1") : QStringLiteral("0"));
  dbc->append(row);
  dbc->unlockTable();
  dbc->flush();
  dbc.reset();
  load();
}

}  // namespace xb
