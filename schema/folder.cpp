// Fresh data and workstation folders from the definitions, and the checks of
// definitions and of opened tables.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/flush.h"
#include "platform/xbase/index.h"
#include "schema/schema.h"

namespace schema {

namespace {

// Names on disk are lower case, as the run time writes them; every lookup
// ignores case. Subfolder of a container's tables: KVQC_SDBF -> sdbf.
QString tableFolder(const QString& container) { return container.section(QLatin1Char('_'), -1).toLower(); }

// A path under root as it is spelled on disk, part by part, as far as the
// parts exist: a share may come from a machine that wrote "sdbf\gorae.DBF".
QString resolve(const QString& root, const QString& path) {
  return paths::lookup(root, QDir(root).relativeFilePath(path).split(QLatin1Char('/')));
}
// The file under any spelling, or empty when it is not there.
QString existingSpelling(const QString& root, const QString& path) {
  const QString p = resolve(root, path);
  return QFileInfo::exists(p) ? p : QString();
}

// Every file that creating a container or a table may write. A stray memo
// or container part would be taken up by the new file, so it blocks too.
QStringList containerFiles(const QString& dbc) { return {dbc, paths::forceExt(dbc, "dct"), paths::forceExt(dbc, "dcx")}; }
QStringList tableFiles(const QString& dbf) { return {dbf, paths::forceExt(dbf, "fpt")}; }

// Undoes a half-made folder: the files this call wrote (and those of the
// step under way, which may have written part of its files before failing),
// then the folders it made, innermost first (only when empty). Safe because
// none of these files existed when the call began.
struct Undo {
  QString root;
  QStringList files;
  QStringList pending;
  QStringList dirs;
  bool armed = true;
  ~Undo() {
    if (!armed) return;
    for (const QString& p : pending) {
      const QString f = existingSpelling(root, p);
      if (!f.isEmpty()) QFile::remove(f);
    }
    for (auto it = files.crbegin(); it != files.crend(); ++it) QFile::remove(*it);
    for (auto it = dirs.crbegin(); it != dirs.crend(); ++it) QDir().rmdir(*it);
  }
  // Starts a step under `under` that may write `candidates`.
  void begin(const QString& under, const QStringList& candidates) {
    root = under;
    pending = candidates;
  }
  // The step is done: keep what it wrote, as spelled on disk.
  void done() {
    for (const QString& f : pending) {
      const QString hit = existingSpelling(root, f);
      if (!hit.isEmpty()) files.push_back(hit);
    }
    pending.clear();
  }
};

// On the disk before the folder counts as made: every file written (a
// container's rows are appended after it was created) and every folder that
// got a new name, the parent of each folder made too.
void flushMade(const Undo& undo) {
  QSet<QString> folders;
  for (const QString& f : undo.files) {
    xb::flushFile(f);
    folders.insert(QFileInfo(f).absolutePath());
  }
  for (const QString& d : undo.dirs) folders.insert(QFileInfo(d).absolutePath());
  for (const QString& d : folders) xb::flushFolder(d);
}

void makeFolder(const QString& dir, Undo& undo) {
  // Record each missing level so that a failure takes back only what we made.
  QStringList missing;
  for (QString d = QDir::cleanPath(dir); !d.isEmpty() && !QFileInfo::exists(d);) {
    missing.prepend(d);
    const QString up = QFileInfo(d).path();
    if (up == d) break;
    d = up;
  }
  for (const QString& d : missing) {
    if (!QDir().mkdir(d)) throw xb::Error(d, QStringLiteral("cannot create the folder"));
    undo.dirs.push_back(d);
  }
}

CreateReport build(const QStringList& boxes, const QList<const TableDef*>& defs, const QString& dataFolder,
                   const QString& workstationFolder) {
  for (const TableDef* d : defs) {
    const QStringList faults = validate(*d);
    if (!faults.isEmpty()) throw xb::Error(d->name, faults.join(QStringLiteral("; ")));
  }
  for (const TableDef* d : defs)
    if (!d->container.isEmpty() && !boxes.contains(d->container, Qt::CaseInsensitive))
      throw xb::Error(d->name, QStringLiteral("unknown container ") + d->container);

  // Look before writing anything: an existing file refuses the whole folder.
  CreateReport report;
  auto look = [&](const QString& root, const QStringList& files) {
    for (const QString& f : files) {
      const QString hit = existingSpelling(root, f);
      if (!hit.isEmpty()) report.existing.push_back(hit);
    }
  };
  for (const QString& c : boxes) look(dataFolder, containerFiles(containerPath(dataFolder, c)));
  for (const TableDef* d : defs) {
    if (d->container.isEmpty())
      look(workstationFolder, tableFiles(workstationTablePath(workstationFolder, *d)));
    else
      look(dataFolder, tableFiles(tablePath(dataFolder, *d)));
  }
  if (report.refused()) return report;

  Undo undo;
  for (const QString& c : boxes) {
    makeFolder(dataFolder, undo);
    const QString dbc = resolve(dataFolder, containerPath(dataFolder, c));
    undo.begin(dataFolder, containerFiles(dbc));
    xb::Container box = xb::Container::create(dbc);
    undo.done();
    for (const TableDef* d : defs) {
      if (d->container.compare(c, Qt::CaseInsensitive) != 0) continue;
      makeFolder(resolve(dataFolder, QFileInfo(tablePath(dataFolder, *d)).path()), undo);
      const QString dbf = resolve(dataFolder, tablePath(dataFolder, *d));
      undo.begin(dataFolder, tableFiles(dbf));
      box.createTable(d->name, d->fields, dbf);
      if (const QList<QList<QVariant>> rows = referenceRows(d->name); !rows.isEmpty()) {
        auto table = box.openTable(d->name, xb::OpenMode::Exclusive);
        for (const QList<QVariant>& values : rows) {
          xb::Row r = table->blankRow();
          for (int i = 0; i < values.size() && i < r.values.size(); ++i) r.values[i] = values[i];
          table->append(r);
        }
      }
      undo.done();
    }
  }
  for (const TableDef* d : defs) {
    if (!d->container.isEmpty()) continue;
    const QString path = workstationTablePath(workstationFolder, *d);
    makeFolder(resolve(workstationFolder, QFileInfo(path).path()), undo);
    const QString dbf = resolve(workstationFolder, path);
    undo.begin(workstationFolder, tableFiles(dbf));
    xb::DbfTable::create(dbf, d->fields);
    undo.done();
  }
  flushMade(undo);
  undo.armed = false;
  report.created = undo.files;
  return report;
}

}  // namespace

QString containerPath(const QString& dataFolder, const QString& container) {
  return QDir(dataFolder).filePath(container.toLower() + QStringLiteral(".dbc"));
}

QString tablePath(const QString& dataFolder, const TableDef& def) {
  return QDir(dataFolder).filePath(tableFolder(def.container) + QLatin1Char('/') + def.name.toLower() +
                                   QStringLiteral(".dbf"));
}

QString workstationTablePath(const QString& workstationFolder, const TableDef& def) {
  return QDir(workstationFolder).filePath(def.folder + QLatin1Char('/') + def.name.toLower() + QStringLiteral(".dbf"));
}

CreateReport create(const QList<const TableDef*>& defs, const QString& dataFolder,
                    const QString& workstationFolder) {
  QStringList boxes;
  for (const QString& c : containers())
    for (const TableDef* d : defs)
      if (d->container.compare(c, Qt::CaseInsensitive) == 0 && !boxes.contains(c)) boxes.push_back(c);
  return build(boxes, defs, dataFolder, workstationFolder);
}

CreateReport createDataFolder(const QString& folder) {
  QList<const TableDef*> defs;
  for (const QString& c : containers()) defs += tablesOf(c);
  // Every container, also one without tables yet (the test records).
  return build(containers(), defs, folder, QString());
}

CreateReport createWorkstationFolder(const QString& folder) { return build({}, tablesOf(QString()), QString(), folder); }

CreateReport completeWorkstationFolder(const QString& folder) {
  QList<const TableDef*> missing;
  for (const TableDef* d : tablesOf(QString()))
    if (existingSpelling(folder, workstationTablePath(folder, *d)).isEmpty()) missing.push_back(d);
  // A memo file left without its table still refuses that table: nothing is
  // written over a file this program did not make.
  CreateReport report;
  for (const TableDef* d : missing) {
    const CreateReport one = build({}, {d}, QString(), folder);
    report.created += one.created;
    report.existing += one.existing;
  }
  return report;
}

QString ensureWorkstationTable(const QString& folder, const QString& name) {
  const TableDef* def = find(QString(), name);
  if (!def) throw std::logic_error(("no workstation table named " + name).toStdString());
  QString path = existingSpelling(folder, workstationTablePath(folder, *def));
  if (path.isEmpty()) {
    const CreateReport r = build({}, {def}, QString(), folder);
    if (r.refused()) throw xb::Error(r.existing.first(), QStringLiteral("a file of that name is in the way"));
    path = resolve(folder, workstationTablePath(folder, *def));
  }
  return path;
}

QStringList validate(const TableDef& def) {
  QStringList faults;
  if (def.name.isEmpty() || def.name != text::upper(def.name)) faults << QStringLiteral("table name must be upper case");
  if (def.container.isEmpty() == def.folder.isEmpty())
    faults << QStringLiteral("a table lies either in a container or in a workstation folder");
  if (def.fields.isEmpty()) faults << QStringLiteral("no fields");

  QSet<QString> names;
  int recordLength = 1;  // the delete flag
  for (const auto& f : def.fields) {
    const QString tag = f.name.isEmpty() ? QStringLiteral("(unnamed)") : f.name;
    // A container that lists long names: the file keeps their first 10 bytes, which must differ.
    const int longest = keepsLongFieldNames(def.container) ? 128 : 10;
    if (f.name.isEmpty() || text::byteWidth(f.name) > longest || f.name != text::upper(f.name) ||
        f.name.contains(QLatin1Char(' ')) || f.name.front().isDigit())
      faults << tag + QStringLiteral(": bad field name");
    const QString stored = xb::shortFieldName(f.name).toUpper();
    if (names.contains(stored)) faults << tag + QStringLiteral(": field name used twice");
    names.insert(stored);
    bool widthOk = true;
    switch (f.type) {
      case xb::FieldType::Character: widthOk = f.width >= 1 && f.width <= 254 && f.decimals == 0; break;
      case xb::FieldType::Numeric:
      case xb::FieldType::Float:
        widthOk = f.width >= 1 && f.width <= 20 && f.decimals >= 0 && (f.decimals == 0 || f.decimals <= f.width - 2);
        break;
      case xb::FieldType::Date: widthOk = f.width == 8; break;
      case xb::FieldType::Logical: widthOk = f.width == 1; break;
      case xb::FieldType::Integer: widthOk = f.width == 4; break;
      case xb::FieldType::Memo:
      case xb::FieldType::General: widthOk = f.width == 4 || f.width == 10; break;
      default: widthOk = f.width > 0; break;
    }
    if (!widthOk) faults << tag + QStringLiteral(": width %1.%2 does not fit its type").arg(f.width).arg(f.decimals);
    recordLength += f.width;
  }
  if (recordLength > 65500) faults << QStringLiteral("record longer than 65500 bytes");

  // Tags: names fit the run time's 10 bytes, and the key parses over
  // these fields exactly as the work area will parse it.
  QSet<QString> tagNames;
  for (const auto& t : def.tags) {
    if (t.name.isEmpty() || text::byteWidth(t.name) > 10 || tagNames.contains(t.name.toUpper()))
      faults << t.name + QStringLiteral(": bad or repeated tag name");
    tagNames.insert(t.name.toUpper());
    try {
      xb::KeyExpr::parse(t.expression, def.fields, def.name);
    } catch (const xb::Error& e) {
      faults << t.name + QStringLiteral(": ") + e.message();
    }
  }
  return faults;
}

QString FieldCheck::summary() const {
  QStringList parts;
  if (!missing.isEmpty()) parts << QStringLiteral("필드 없음: ") + missing.join(QStringLiteral(", "));
  if (!mistyped.isEmpty()) parts << QStringLiteral("형식 다름: ") + mistyped.join(QStringLiteral(", "));
  return parts.join(QStringLiteral(" / "));
}

namespace {
bool sameKind(xb::FieldType have, xb::FieldType need) {
  auto decimal = [](xb::FieldType t) { return t == xb::FieldType::Numeric || t == xb::FieldType::Float; };
  return have == need || (decimal(have) && decimal(need));
}
}  // namespace

FieldCheck checkFields(const xb::Store& table, const QList<xb::Field>& needed) {
  FieldCheck r;
  const auto& have = table.fields();
  for (const auto& n : needed) {
    const int i = table.fieldIndex(n.name);
    if (i < 0) {
      r.missing << n.name;
    } else if (!sameKind(have[i].type, n.type)) {
      r.mistyped << QStringLiteral("%1: %2, needs %3")
                        .arg(n.name, QChar(char(have[i].type)), QChar(char(n.type)));
    }
  }
  return r;
}

FieldCheck checkFields(const xb::Store& table, const TableDef& def) { return checkFields(table, def.fields); }

}  // namespace schema
