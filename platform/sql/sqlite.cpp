#include "platform/sql/sqlite.h"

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
  for (const TableDef& t : tables) {
    QStringList cols;
    for (const ColumnDef& col : t.columns) cols << quoteIdentifier(col.name) + u' ' + col.type;
    c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(quoteIdentifier(t.name), cols.join(QLatin1String(", "))));
  }
}

}  // namespace sql
