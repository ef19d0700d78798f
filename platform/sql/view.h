#pragma once
#include <QHash>
// Updatable views over a server table: the rows of a parameterised SELECT in
// memory, under a work area like any table. Changes go back row by row as
// parameterised UPDATE, INSERT and DELETE statements that find the row by its
// key columns, so the work area's buffering and commits work as with a DBF.
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/sql/connection.h"
#include "platform/sql/result.h"

namespace sql {

struct ViewDef {
  QString name;   // cursor name (the view's name in its container)
  QString table;  // server table
  // Condition after WHERE, program text with ?name markers; empty: every row.
  QString where;
  QString orderBy;         // column list after ORDER BY; empty: as the server returns them
  QStringList keys;        // columns that find a row on the server; none: read-only view
  // A text column of this program's own that finds a row alone (a fresh
  // UUID), where the table has it and `keys` are given. A row another program
  // wrote without one is given one when it is read, found by `keys`; a row
  // `keys` cannot single out keeps none and is found by `keys` alone.
  QString ownKey;
  QStringList updatable;   // columns sent back; empty: every column
};

// The view keeps a reference to its connection, which must outlive it (the
// shell's connections live for the whole run).
class View : public xb::Store {
 public:
  // Runs the view's SELECT with the named parameters looked up by `lookup`.
  // Throws sql::Error when the statement fails or a key column is missing.
  static std::shared_ptr<View> open(Connection& c, ViewDef def, const Lookup& lookup);
  static std::shared_ptr<View> open(Connection& c, ViewDef def, const QVariantHash& params = {});

  // Fetches the rows again with new parameter values. Commit or revert what
  // a work area over the view still buffers first, and refresh that area after.
  void requery(const Lookup& lookup);
  const ViewDef& definition() const { return def_; }

  QString name() const override { return def_.name; }
  const QList<xb::Field>& fields() const override { return rows_->fields(); }
  int recordCount() override { return rows_->recordCount(); }
  xb::Row read(int recno) override { return rows_->read(recno); }
  xb::Value readField(int recno, int field) override { return rows_->readField(recno, field); }
  bool isDeleted(int recno) override { return rows_->isDeleted(recno); }
  // The row as the server has it now. A row gone from the server comes back
  // deleted and is held deleted from then on; rows the key cannot tell apart
  // come back as held.
  xb::Row readFresh(int recno) override;
  // Whether the server still has `held`, a row this view listed before a
  // requery (found by its key; one the view could not give a key, by the
  // listed keys). True where the server cannot be asked: nothing is said
  // gone on a guess.
  bool onServer(const xb::Row& held);

  // UPDATE of the changed columns, or DELETE for a row newly deleted. Throws
  // sql::Error when the server refuses or no longer has the row (the row in
  // memory is then left as it was).
  void write(int recno, const xb::Row& row) override;
  // INSERT of the row (a row appended already deleted stays local).
  int append(const xb::Row& row) override;
  void zap() override;   // refused: a view does not empty its server table
  void pack() override;  // drops deleted rows from memory (they are gone from the server)

  std::optional<xb::NumberRoom> numberRoom(int field) const override;

  bool exclusive() const override { return false; }
  bool lockTable(int) override { return true; }
  void unlockTable() override {}
  bool lockRecord(int, int) override { return true; }
  void unlockRecord(int) override {}

  View(Connection& c, ViewDef def);  // empty until requery(); use open()

 private:
  QString selectText() const;
  void fetch(const Lookup& lookup);
  // The row as the server has it, found by the held row's key (or by the
  // listed keys alone); nullopt unless exactly one row is found (`found`: how many).
  std::optional<xb::Row> serverRow(const xb::Row& held, int& found, bool byListedKeys = false);
  // One statement alone in a transaction, kept only when it changed one row.
  int execAlone(const QString& sql, const QVariantList& params);
  // " WHERE k1 = ? AND k2 IS NULL ..." for the row's key values, appended to params.
  QString keyCondition(const xb::Row& row, QVariantList& params) const;
  // The listed keys; with an own key, of a row without one (`unkeyedOnly`).
  QString listedKeyCondition(const xb::Row& row, QVariantList& params, bool unkeyedOnly = true) const;
  bool hasOwnKey(const xb::Row& row) const;
  // A condition that a server value of `field` equals `value`, appended to params.
  QString sameValue(int field, const xb::Value& value, QVariantList& params) const;
  // Gives the rows read without an own key one. False when a row went or
  // changed between the read and the claim (read again then).
  bool claimOwnKeys();
  // The own key `set` (UPDATE ... SET key = ?) given to one of the rows that
  // `where` finds, all alike; 1 when one took it.
  int claimOneOf(const QString& set, const QString& where, const QVariantList& params);
  void requireUpdatable(const char* what) const;
  bool isUpdatable(int field) const;

  Connection& conn_;
  ViewDef def_;
  std::shared_ptr<xb::Cursor> rows_;
  QList<Column> columns_;  // server column names, in field order
  // Declared numeric(p,s) of the columns whose places the driver does not
  // tell (SQLite), by lower-case name; read once.
  QHash<QString, xb::NumberRoom> declared_;
  bool declaredRead_ = false;
  void readDeclaredRooms();
  QList<int> keyFields_;  // the listed keys
  int ownKeyField_ = -1;
};

}  // namespace sql
