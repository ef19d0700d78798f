#pragma once
// sql_연결: the three outside connections (shipping, quality, ERP), kept open
// for the whole run, and the shipping container `vexa출하` whose views stand in
// the fixed work areas 70-76.
#include <QList>
#include <QString>
#include <memory>

#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/sql/view.h"

namespace shell {

class Runtime;

struct OutsideDatabase {
  const char* name;             // settings group sql/<name>/ and keyring key
  const char* handle;           // the public that holds the handle
  const char* defaultDatabase;  // database name on the plant's server
  const char* embeddedFile;     // SQLite file of the embedded default, in the data folder
  const char* failText;         // the stop box when it cannot be reached
  bool fatal;                   // the start ends when it cannot be reached
};
// In the order they are opened.
const QList<OutsideDatabase>& outsideDatabases();

// Tables and columns the program reads from each database; the embedded
// default files are made with them.
QList<sql::TableDef> embeddedTables(const QString& name);

// Without a driver or DSN in the installation settings the connections go to SQLite
// files in the data folder, made when missing; tables they lack are added.
bool embeddedDefault(Runtime& rt);
void prepareEmbeddedDatabases(const QString& dataFolder);

// Where connection `name` goes: the installation settings (the developer
// server with the developer switch), or the embedded file.
sql::Settings connectionSettings(Runtime& rt, const OutsideDatabase& db, bool developer);

// The open connection of a handle (nhnd1 ...), or nullptr.
sql::Connection* connection(int handle);
// Closes every connection that opened and sets its public to 0.
void disconnectAll(Runtime& rt);

// One connection on its own (the embedded file made or completed first);
// nullptr when it cannot be had within the timeouts, for whatever reason.
std::unique_ptr<sql::Connection> connectOutside(Runtime& rt, const OutsideDatabase& db, bool developer);

// Opens the three connections in order, each on its own. Shipping or quality
// unreachable (a missing data folder, a damaged or held file, a server that
// does not answer): the stop box, then the program ends (tests:
// QuitRequested). ERP: the box, and the start goes on with nhnd4 at -1.
void sql_연결(Runtime& rt);

// The row key of the embedded specimen register; a view over a table that
// has it writes back by it instead of its listed keys (which a server of
// unknown key keeps: an update matching several rows is refused). Rows
// another program wrote without one get one when they are read.
inline constexpr const char* kRowKey = "rowkey";

// The views of `vexa출하`.
struct ShippingView {
  int area;
  const char* view;   // the view's name in the container
  const char* alias;
  const char* table;  // server table
  const char* where;  // with ?name markers from the publics
  const char* keys;   // comma list; empty: read-only
  bool fetch;         // false: opened without rows, a screen requeries
  int buffering;      // 1 none, 5 optimistic table
};
const QList<ShippingView>& shippingViews();
sql::ViewDef viewDef(const ShippingView& v);
// A view of the container by name (a screen opening it again, with its own
// parameters), not yet fetched.
std::shared_ptr<sql::View> shippingView(Runtime& rt, const QString& name);
// Opens one view in its area (db_open); throws when nhnd1 is not open.
void openShippingView(Runtime& rt, const ShippingView& v);

// Lookup of ?name markers among the run's publics.
sql::Lookup publicsLookup(Runtime& rt);

}  // namespace shell
