#pragma once
// Maintenance tools that bring an older installation's data into the current
// tables: data_read, data_con with db_open_init, dbf_conf, the server table
// lists of sql_연결1 / sql_연결2 with their copy, and the hooks sj_save and
// seo_save.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/sql/connection.h"

class QDialog;
class QMainWindow;
class QWidget;

namespace xb {
class Store;
}

namespace shell {

class Runtime;

// Subfolders of the program folder refilled by data_read, numbered 1 to 5.
const QStringList& migrationFolders();

struct MigrationReport {
  bool cancelled = false;
  QStringList copied;   // FOLDER\TABLE
  QStringList skipped;  // FOX tables and tables the older installation lacks
  QStringList failed;   // "FOLDER\TABLE: why"; those tables kept their rows
};

// Refills `currentPath` with the rows of `oldPath`, fields matched by name.
// The rows go into a copy of the table, which replaces it only when every row
// is in; on any failure the table is left as it was and xb::Error says why.
// The table must not be open anywhere (it is opened exclusively). Returns the
// rows copied.
int refillTable(const QString& currentPath, const QString& oldPath);

// data_read with the typed folder: asks first, closes every table, copies,
// tells what failed. `progress(folderNo, total, place)` follows each table.
using Progress = std::function<void(int folder, int total, int place)>;
MigrationReport data_read(Runtime& rt, const QString& oldFolder, const Progress& progress = {});
QDialog* makeDataRead(Runtime& rt, QWidget* parent);
void openDataRead(Runtime& rt, QMainWindow* main);

// Opens every shared table of ..\sever_data exclusively and closes them again:
// a table another workstation holds fails into the error box.
void db_open_init(Runtime& rt);
// The conversion: asks, checks with db_open_init, runs data_app / mdata_app,
// tells "데이타변환완료" and ends the program (the quit handler). Returns
// false when the user said No.
bool data_con(Runtime& rt);
// The conversion of one older folder / mix-design table; plant-specific, set
// by whoever has one (nothing by default).
using ConversionStep = std::function<void(Runtime&, const QString& name, int row)>;
void setConversion(ConversionStep dataApp, ConversionStep mdataApp);

// A free table in the program folder's KDBF named as `finame`, with the
// fields of the selected area's table; it then stands in that area.
void dbf_conf(Runtime& rt);

// The server tables that took the master data (KVQC_SDBF) and the mix
// design (KVQC_MDBF).
const QStringList& serverTables1();
const QStringList& serverTables2();
// Copies every row of `local` into the server table of the same columns with
// one parameterised INSERT per row, in one transaction when the driver has
// one. Columns the server table lacks are refused (sql::Error). Returns rows.
int copyToServer(sql::Connection& c, xb::Store& local, const QString& serverTable);
// sql_연결1 / sql_연결2: the tables of each list that the container holds,
// copied to the server; returns the lines of what failed.
QStringList sql_연결1(Runtime& rt, sql::Connection& c);
QStringList sql_연결2(Runtime& rt, sql::Connection& c);

// Hooks for the older installation's tables; they do nothing.
inline void sj_save() {}
inline void seo_save() {}

}  // namespace shell
