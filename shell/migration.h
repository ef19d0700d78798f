#pragma once
// Maintenance tools that bring an older installation's data into the current
// tables: data_read, data_con with db_open_init, dbf_conf, the server table
// lists of sql_연결1 / sql_연결2 with their copy, and the hooks sj_save and
// seo_save.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/sql/connection.h"
#include "platform/sql/view.h"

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
// false when the user said No, and when no conversion is set: then it says
// that nothing was converted and leaves every table as it was.
bool data_con(Runtime& rt);
// The conversion of one older folder / mix-design table; plant-specific, set
// by whoever has one (nothing by default).
using ConversionStep = std::function<void(Runtime&, const QString& name, int row)>;
void setConversion(ConversionStep dataApp, ConversionStep mdataApp);

// A free table in the program folder's KDBF named as `finame`, with the
// fields of the selected area's table; it then stands in that area.
void dbf_conf(Runtime& rt);

// The server tables of the master data (KVQC_SDBF) and of the mix design
// (KVQC_MDBF), one remote view each.
const QStringList& serverTables1();
const QStringList& serverTables2();

// The container the scripts list their views in: KVQC_SQL in the data folder,
// beside the two containers whose own tables bear the same names; the first
// script makes it.
QString viewContainerPath(Runtime& rt);
// A named connection of the views: the installation's sql/<name>/ settings,
// or, in the embedded default, the SQLite file <name>.sqlite3 of the data folder.
sql::Settings namedConnectionSettings(Runtime& rt, const QString& name);
// sql_연결1 / sql_연결2: one view per table of the list, named as the table,
// every column of every row through the named connection KVQC_SDBF /
// KVQC_MDBF, marked to send updates. No rows are copied: a view is read from
// the server each time it is opened. Returns the views listed.
QStringList sql_연결1(Runtime& rt);
QStringList sql_연결2(Runtime& rt);
// A listed view, its query run now on its connection (opened once per run).
// A view that sends updates writes back by the table's row key when it has
// one, else by every column as read. Throws Failure with the user's text
// when the view, its connection or its table is missing.
std::shared_ptr<sql::View> openRemoteView(Runtime& rt, const QString& name);
// The menu's window on the views: pick a view, see its rows as the server has
// them, edit them when it sends updates ("저장" writes them back).
QDialog* makeRemoteViews(Runtime& rt, QWidget* parent);

// Hooks for the older installation's tables; they do nothing.
inline void sj_save() {}
inline void seo_save() {}

}  // namespace shell
