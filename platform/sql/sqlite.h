#pragma once
// The embedded default: SQLite database files in the data folder, reached
// through the SQLite ODBC driver like any other server.
#include <QList>
#include <QString>

#include "platform/sql/connection.h"

namespace sql {

// The driver name unixODBC knows the SQLite 3 ODBC driver by
// (register-odbc.sh registers it where the package did not).
inline constexpr const char* kSqliteDriver = "SQLite3";

struct ColumnDef {
  QString name;
  QString type;  // SQL type as the table declares it: varchar(10), numeric(8,2), date, ...
};
struct TableDef {
  QString name;
  QList<ColumnDef> columns;
};

// Settings of a connection to the SQLite file at `path` (no user, no password).
Settings sqliteSettings(const QString& name, const QString& path);

// Creates the database file when it is missing and every table of `tables`
// that it does not hold yet; tables already there are left as they are.
// Throws sql::Error when the file cannot be opened or a table not made (a
// damaged file, or one another program holds locked past the timeout).
void createSqliteDatabase(const QString& path, const QList<TableDef>& tables);
// The same over the connection settings `s` (its file and its timeouts).
void createSqliteDatabase(const Settings& s, const QList<TableDef>& tables);
// The tables of `tables` that the open connection's file does not hold yet
// made there; throws sql::Error as createSqliteDatabase does.
void completeSqliteDatabase(Connection& c, const QList<TableDef>& tables);

}  // namespace sql
