/*
 * Keeps local DBF copies of the server's lists and derives the screen's smaller tables from them.
 * A refresh queries both views first, then replaces the raw copies, and only then rebuilds the
 * derived tables, which are computed from the copies on disk and not from the query results.
 * Reading goes through one template that skips deleted records and treats a missing table as an
 * empty list. Writing ends in replaceLocalTable, which swaps in a whole new file, so a derived
 * table never keeps rows from an earlier build.
 */
#include "mix/reports/erptables.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include "platform/paths/paths.h"
#include "platform/sql/connection.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbf.h"
#include "shell/ardel.h"
#include "shell/runtime.h"

namespace mixreports {

namespace {

using xb::Field;
using xb::FieldType;

// A negative field index, a null and a blank all come back as an empty string, so callers need not
// check whether a column exists.
QString cell(xb::Store& t, int recno, int field) {
  if (field < 0) return {};
  const QVariant v = t.readField(recno, field);
  return v.isNull() ? QString() : v.toString().trimmed();
}

// The prefix is exactly ten characters, which is all that replaceLocalTable leaves of a longer
// column name. The first match wins. With -1 the type reads as empty, and materialList then drops
// the row because it is not a raw material.
int typeColumn(const xb::Store& t) {
  const QList<Field>& f = t.fields();
  for (int i = 0; i < f.size(); ++i)
    if (f[i].name.startsWith(QLatin1String("mtrl_type_"), Qt::CaseInsensitive)) return i;
  return -1;
}

// Text fields as wide as the longest value, at least one byte.
Field textField(const char* name, const QStringList& values) {
  // Width is counted in CP949 bytes, not characters: a Hangul syllable takes two, so "자료" needs a
  // width of 4. The result is capped at 254.
  int w = 1;
  for (const QString& v : values) w = std::max<int>(w, int(text::toCp949(v).size()));
  return {QString::fromLatin1(name), FieldType::Character, std::min(w, 254), 0};
}

// A list table from its rows: every column a text as wide as its longest value.
void writeTable(shell::Runtime& rt, const QString& name, std::initializer_list<const char*> names,
                const QList<QStringList>& rows) {
  QList<Field> fields;
  int c = 0;
  for (const char* n : names) {
    QStringList values;
    // A row shorter than the column list yields an empty string here, and its remaining fields
    // stay blank in the loop below.
    for (const QStringList& r : rows) values << r.value(c);
    fields << textField(n, values);
    ++c;
  }
  auto cursor = xb::Cursor::create(name, fields);
  for (const QStringList& r : rows) {
    xb::Row row = cursor->blankRow();
    for (int i = 0; i < r.size() && i < fields.size(); ++i) row.values[i] = r[i];
    cursor->append(row);
  }
  replaceLocalTable(rt, name, *cursor);
}

// `make` receives the open table and a record number, and builds one T. Record numbers start at 1.
template <class T, class F>
QList<T> readRows(shell::Runtime& rt, const QString& name, F make) {
  QList<T> out;
  const QString path = localTable(rt, name);
  if (path.isEmpty()) return out;
  auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r)) out.push_back(make(*t, r));
  return out;
}

}  // namespace

QString sdbfFolder(shell::Runtime& rt) { return QDir(rt.workstationFolder()).filePath(QStringLiteral("SDBF")); }

QString localTable(shell::Runtime& rt, const QString& name) {
  const QString f = paths::lookup(sdbfFolder(rt), {name + QStringLiteral(".dbf")});
  return QFileInfo::exists(f) ? f : QString();
}

void replaceLocalTable(shell::Runtime& rt, const QString& name, xb::Store& rows) {
  QDir().mkpath(sdbfFolder(rt));
  QList<Field> fields;
  // Maps each kept output column to its source column. If source columns 0 and 1 are both cut to
  // the same name, the second is dropped and `from` starts 0, 2.
  QList<int> from;
  QSet<QString> names;
  for (int i = 0; i < rows.fields().size(); ++i) {
    Field f = rows.fields()[i];
    f.name = f.name.left(10).toUpper();
    if (names.contains(f.name)) continue;
    names.insert(f.name);
    // The copy has no nullable columns, so a null in the source is left as the blank row's own
    // value further down.
    f.nullable = false;
    fields.push_back(f);
    from.push_back(i);
  }
  const QString target = QDir(sdbfFolder(rt)).filePath(name.toLower() + QStringLiteral(".dbf"));
  const QString fresh = QDir(sdbfFolder(rt)).filePath(name.toLower() + QStringLiteral("_new.dbf"));
  // A leftover from an interrupted run would otherwise stand in the way of the new file, as would
  // its memo file.
  QFile::remove(fresh);
  QFile::remove(QString(fresh).replace(QStringLiteral(".dbf"), QStringLiteral(".fpt")));
  xb::DbfTable::create(fresh, fields);
  {
    auto t = xb::DbfTable::open(fresh, xb::OpenMode::Exclusive);
    for (int r = 1; r <= rows.recordCount(); ++r) {
      if (rows.isDeleted(r)) continue;
      const xb::Row src = rows.read(r);
      xb::Row row = t->blankRow();
      for (int i = 0; i < from.size(); ++i) {
        const QVariant v = src.values[from[i]];
        if (!v.isNull()) row.values[i] = v;
      }
      t->append(row);
    }
  }
  // Looked up only now, after the new file is complete. The old file may be spelled in another
  // case than the lower-case target, so both spellings are removed.
  const QString old = localTable(rt, name);
  for (const QString& ext : {QStringLiteral(".dbf"), QStringLiteral(".fpt")}) {
    if (!old.isEmpty()) QFile::remove(QString(old).chopped(4) + ext);
    QFile::remove(QString(target).chopped(4) + ext);
    const QString src = QString(fresh).chopped(4) + ext;
    // QFile::rename does not overwrite, hence the removals first. A table without memo fields has
    // no .fpt to move, and the old one is gone by then.
    if (QFile::exists(src)) QFile::rename(src, QString(target).chopped(4) + ext);
  }
}

QList<ErpMaterial> readMaterials(shell::Runtime& rt) {
  return readRows<ErpMaterial>(rt, kMaterialCopy, [](xb::Store& t, int r) {
    return ErpMaterial{cell(t, r, t.fieldIndex("org_code")), cell(t, r, t.fieldIndex("org_name")),
                       cell(t, r, t.fieldIndex("mtrl_code")), cell(t, r, t.fieldIndex("mtrl_name")),
                       cell(t, r, t.fieldIndex("main_spec")), cell(t, r, typeColumn(t))};
  });
}

QList<AdmixtureType> readTypes(shell::Runtime& rt) {
  return readRows<AdmixtureType>(rt, kTypeCopy, [](xb::Store& t, int r) {
    return AdmixtureType{cell(t, r, t.fieldIndex("code")), cell(t, r, t.fieldIndex("code_name"))};
  });
}

void rebuildPlants(shell::Runtime& rt) {
  QList<QStringList> rows;
  for (const Plant& p : plantList(readMaterials(rt))) rows << QStringList{p.code, p.name};
  writeTable(rt, QStringLiteral("gongjang"), {"ORG_CODE", "ORG_NAME"}, rows);
}

// The source column `code` is stored as H_CODE, the name readTypeList looks for.
void rebuildTypes(shell::Runtime& rt) {
  QList<QStringList> rows;
  for (const AdmixtureType& a : typeList(readTypes(rt))) rows << QStringList{a.code, a.name};
  writeTable(rt, QStringLiteral("jepum_A"), {"H_CODE", "CODE_NAME"}, rows);
}

// The table holds no plant code, so it describes whichever plant was passed last. The list is
// returned so that the caller need not read the table again.
QList<ListedMaterial> rebuildMaterials(shell::Runtime& rt, const QString& plant) {
  const QList<ListedMaterial> list = materialList(readMaterials(rt), plant);
  QList<QStringList> rows;
  for (const ListedMaterial& m : list) rows << QStringList{m.code, m.name, m.spec};
  writeTable(rt, QStringLiteral("jepum_v"), {"MTRL_CODE", "MTRL_NAME", "MAIN_SPEC"}, rows);
  return list;
}

QList<Plant> readPlants(shell::Runtime& rt) {
  return readRows<Plant>(rt, QStringLiteral("gongjang"), [](xb::Store& t, int r) {
    return Plant{cell(t, r, t.fieldIndex("org_code")), cell(t, r, t.fieldIndex("org_name"))};
  });
}

QList<AdmixtureType> readTypeList(shell::Runtime& rt) {
  return readRows<AdmixtureType>(rt, QStringLiteral("jepum_A"), [](xb::Store& t, int r) {
    return AdmixtureType{cell(t, r, t.fieldIndex("h_code")), cell(t, r, t.fieldIndex("code_name"))};
  });
}

QList<ListedMaterial> readMaterialList(shell::Runtime& rt) {
  return readRows<ListedMaterial>(rt, QStringLiteral("jepum_v"), [](xb::Store& t, int r) {
    return ListedMaterial{cell(t, r, t.fieldIndex("mtrl_code")), cell(t, r, t.fieldIndex("mtrl_name")),
                          cell(t, r, t.fieldIndex("main_spec"))};
  });
}

// Every early return comes before the first write, so a failed connection or an empty material
// view leaves the local tables as they were.
Refresh serverRefresh(shell::Runtime& rt, const QString& plant) {
  std::unique_ptr<sql::Connection> c = shell::connectArdel(rt, QString::fromLatin1(shell::kArdelCodes));
  if (!c) return Refresh::NoConnection;
  ui::message(QStringLiteral("연결성공!"));
  std::shared_ptr<xb::Cursor> materials, types;
  try {
    materials = c->query(QStringLiteral("SELECT * FROM vRP_remi_mtrl"), {}, QStringLiteral("자료"));
    if (materials->recordCount() == 0) {
      ui::message(QStringLiteral("자료가 없습니다!"));
      c->close();
      return Refresh::NoMaterials;
    }
    types = c->query(QStringLiteral("SELECT * FROM VBP_CPND_TYPE"), {}, QStringLiteral("혼화제"));
  } catch (const sql::Error&) {
    // A view the source refuses is as good as one without rows.
    c->close();
    // Materials still unset means the first query failed. If only the type query failed, the
    // refresh goes on with the materials it has.
    if (!materials) {
      ui::message(QStringLiteral("자료가 없습니다!"));
      return Refresh::NoMaterials;
    }
  }
  c->close();
  replaceLocalTable(rt, kMaterialCopy, *materials);
  // With no types fetched the previous type copy stays, and jepum_A is rebuilt from it.
  if (types && types->recordCount() > 0) replaceLocalTable(rt, kTypeCopy, *types);
  rebuildPlants(rt);
  rebuildTypes(rt);
  rebuildMaterials(rt, plant);
  return Refresh::Done;
}

}  // namespace mixreports
