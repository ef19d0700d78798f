#include "platform/sql/sqlite.h"

#include <QSet>

#include "platform/xbase/cursor.h"

namespace sql {

Settings sqliteSettings(const QString& name, const QString& path) {
  Settings s;
  s.name = name;
  s.driver = QString::fromLatin1(kSqliteDriver);
  s.database = path;
  return s;
}

void createSqliteDatabase(const QString& path, const QList<TableDef>& tables) {
  createSqliteDatabase(sqliteSettings(QStringLiteral("create"), path), tables);
}

void createSqliteDatabase(const Settings& s, const QList<TableDef>& tables) {
  Connection c(s, QString());
  OpenResult r = c.open();
  if (!r.ok()) throw Error(QString(), QStringLiteral("%1: %2").arg(s.database, r.message));
  completeSqliteDatabase(c, tables);
}

void completeSqliteDatabase(Connection& c, const QList<TableDef>& tables) {
  // One look at what the file holds: a CREATE that makes nothing is still a
  // write of the file, and the file may be on the plant's file server.
  QSet<QString> held;
  const auto found = c.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
  for (int row = 1; row <= found->recordCount(); ++row) held.insert(found->readField(row, 0).toString().trimmed().toCaseFolded());
  for (const TableDef& t : tables) {
    if (held.contains(t.name.toCaseFolded())) continue;
    QStringList cols;
    for (const ColumnDef& col : t.columns) cols << quoteIdentifier(col.name) + u' ' + col.type;
    c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(quoteIdentifier(t.name), cols.join(QLatin1String(", "))));
  }
}

}  // namespace sql
