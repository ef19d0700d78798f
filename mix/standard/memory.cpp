/*
 * Keeps the trial arrays of a series in small JSON files, one per array. Saving turns each cell
 * into a number or a tagged text, and loading accepts a file only if its shape fits the array it
 * is meant for. The whole-series functions go through SpecArrays::all() and carry on past a file
 * that fails.
 */
#include "mix/standard/memory.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "platform/paths/paths.h"

namespace standard {

QString memoryFolder(const QString& dataFolder) {
  const QString folder = paths::lookup(dataFolder, {QStringLiteral("MDBF1")});
  QDir().mkpath(folder);
  return folder;
}

QString memoryFile(const QString& folder, const QString& array, const QString& series) {
  // Trimming makes "7" and " 7" share one file, such as MEM_XX7.mem.
  const QString name = QStringLiteral("MEM_") + array + series.trimmed() + QStringLiteral(".mem");
  return paths::lookup(folder, {name});
}

bool saveArray(const QString& path, const MemArray& a, QString* error) {
  QJsonArray cells;
  for (const QVariant& v : a.cells) {
    // A text cell keeps its blanks; a number goes as the shortest exact decimal.
    if (v.typeId() == QMetaType::QString)
      cells.append(QJsonObject{{QStringLiteral("t"), v.toString()}});
    else
      cells.append(v.toDouble());
  }
  const QJsonObject o{{QStringLiteral("name"), a.name},
                      {QStringLiteral("rows"), a.rows},
                      {QStringLiteral("cols"), a.cols},
                      {QStringLiteral("cells"), cells}};
  QSaveFile f(path);
  // Nothing replaces the old file until commit succeeds; a failed open or write returns before it,
  // and the temporary file is dropped.
  if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) < 0 || !f.commit()) {
    if (error) *error = QStringLiteral("%1 에 기록할 수 없습니다: %2").arg(QDir::toNativeSeparators(path), f.errorString());
    return false;
  }
  return true;
}

bool loadArray(const QString& path, MemArray& a) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
  // Text that does not parse yields a null document, which stops here too.
  if (!d.isObject()) return false;
  const QJsonObject o = d.object();
  const QJsonArray cells = o.value(QStringLiteral("cells")).toArray();
  // The caller's array sets the expected shape; the stored name is not compared.
  if (o.value(QStringLiteral("rows")).toInt() != a.rows || o.value(QStringLiteral("cols")).toInt() != a.cols ||
      cells.size() != a.size())
    return false;
  // Cells are gathered aside so that a bad one halfway leaves `a` untouched.
  QVariantList out;
  out.reserve(cells.size());
  for (const QJsonValue& v : cells) {
    if (v.isObject())
      out.append(v.toObject().value(QStringLiteral("t")).toString());
    else if (v.isDouble())
      out.append(v.toDouble());
    else
      return false;
  }
  a.cells = out;
  return true;
}

QString saveArrays(const QString& folder, const QString& series, const SpecArrays& a) {
  QString first;
  for (const MemArray* m : a.all()) {
    QString e;
    if (!saveArray(memoryFile(folder, m->name, series), *m, &e) && first.isEmpty()) first = e;
  }
  return first;
}

SpecArrays loadArrays(const QString& folder, const QString& series) {
  SpecArrays a;
  // The result may be ignored: an array without a usable file keeps its cleared cells.
  for (MemArray* m : a.all()) loadArray(memoryFile(folder, m->name, series), *m);
  return a;
}

}  // namespace standard
