#pragma once
// Table definitions of the three database containers and of the
// workstation's own tables, in one list (tables.cpp), and the routines that
// make a fresh data folder or workstation folder from it.
//
// The definitions are what a NEW file gets. A table that already exists keeps
// its own structure: its widths win, and checkFields() only asks that the
// fields the program needs are there with a usable type.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/xbase/index.h"
#include "platform/xbase/store.h"

namespace schema {

// Container names as the program and the data folder spell them.
inline constexpr char kMasterContainer[] = "KVQC_SDBF";  // master lists and settings
inline constexpr char kMixContainer[] = "KVQC_MDBF";     // mix design
inline constexpr char kTestContainer[] = "KVQC_KDBF";    // test records, one table per form
inline constexpr char kDesignContainer[] = "NASATEST";   // the newer mix design documents, ten tables
// Subfolder of the workstation folder that holds SEO and DRIVE.
inline constexpr char kWorkstationTables[] = "TDBF";

// An in-memory index tag, handed to WorkArea::addTag as it stands.
using TagDef = xb::TagDef;

struct TableDef {
  QString container;  // one of the k*Container names; empty for a free table
  QString folder;     // free tables only: subfolder of the workstation folder
  QString name;       // upper case, as the program addresses it
  QList<xb::Field> fields;
  QList<TagDef> tags;
  QString note;  // how the widths were chosen where nothing else fixes them
};

// Every definition, containers' tables first. Adding a table is one entry in
// tables.cpp.
const QList<TableDef>& tables();
// The rows a NEW table is written with: the water densities of GUNI_MIL;
// none for every other table.
QList<QList<QVariant>> referenceRows(const QString& table);
// Case-insensitive; nullptr when no table has that name (in that container).
const TableDef* find(const QString& name);
const TableDef* find(const QString& container, const QString& name);
// Same as find(), but an unknown name is an error (std::out_of_range).
const TableDef& table(const QString& name);
// Definitions of one container ("" for the free tables), in list order.
QList<const TableDef*> tablesOf(const QString& container);
// The container names, in the order they are created.
QStringList containers();
// Does the container list long field names (past 10 bytes) for its tables,
// as the desktop database does? The three older containers were made with
// 10-byte names and stay so.
bool keepsLongFieldNames(const QString& container);

// The fields of a mix table whose positions the material column map PP
// records: SAND, SAND2, SAND3 and every name containing ADM, CEMENT or WATER,
// in field order. G25/G40/G19/G13 map to G1..G4 and are not listed here.
QStringList mapFields(const QList<xb::Field>& mixFields);

// Where things lie in a data folder: <folder>/kvqc_sdbf.dbc with its tables
// in <folder>/sdbf/, and likewise mdbf and kdbf (names on disk in lower case;
// open them through paths::lookup, which ignores case). Test-record tables
// bear the names of master tables (HJBHAP, STREP, ...), so each container
// keeps its own folder.
QString containerPath(const QString& dataFolder, const QString& container);
QString tablePath(const QString& dataFolder, const TableDef& def);
// A free table in a workstation folder: <folder>/TDBF/seo.dbf.
QString workstationTablePath(const QString& workstationFolder, const TableDef& def);

struct CreateReport {
  QStringList created;   // files written, in order (DBC, DBF, FPT)
  QStringList existing;  // files that were already there: nothing was written
  bool refused() const { return !existing.isEmpty(); }
};

// A fresh, empty data folder: the three containers with their tables. When
// any container or table file is already there, nothing at all is written and
// the report names what exists. A failure while writing removes what this
// call wrote and rethrows (xb::Error names the file).
CreateReport createDataFolder(const QString& folder);
// The workstation's own tables (SEO, DRIVE) in <folder>/TDBF, same rules.
CreateReport createWorkstationFolder(const QString& folder);
// The workstation tables of the list that are missing from <folder>, each made
// empty; a table whose DBF is there (under any spelling) is left as it is. A
// workstation folder of an earlier version gains the tables added since.
CreateReport completeWorkstationFolder(const QString& folder);
// One workstation table of the list, made empty when it is missing; its path
// as found on disk.
QString ensureWorkstationTable(const QString& folder, const QString& name);
// The same for any list of definitions (tests, and later work-table folders):
// container tables go under dataFolder, free tables under workstationFolder.
CreateReport create(const QList<const TableDef*>& defs, const QString& dataFolder,
                    const QString& workstationFolder);

// Faults in a definition (field names, widths, duplicate names, tag keys the
// index cannot parse over the fields); empty when it can be written.
QStringList validate(const TableDef& def);

struct FieldCheck {
  QStringList missing;  // needed fields the table lacks
  QStringList mistyped; // "NAME: N, needs C"
  bool ok() const { return missing.isEmpty() && mistyped.isEmpty(); }
  // One line for a message box; empty when ok().
  QString summary() const;
};

// Does an opened table have the fields the program needs? Names are compared
// case-insensitively, types must match (N and F count as one: both are
// decimal numbers in memory); widths and decimals may differ, and fields
// the program does not know are fine.
FieldCheck checkFields(const xb::Store& table, const QList<xb::Field>& needed);
FieldCheck checkFields(const xb::Store& table, const TableDef& def);

}  // namespace schema
