#pragma once
// Local queries in C++ (no SQL text): from / where / join / select / groupBy /
// orderBy, into a named cursor.
//
//   Query::from(session["gorae"]).where([](const QueryRow& r) { return r["kind"] == 1; })
//       .select({Column::field("code"), Column::field("goname"), Column::count("cnt")})
//       .groupBy({"code"}).orderBy({"code"}).into("tmp", session);
//
// Rows are read in entry order; deleted rows are skipped; an area's filter
// and order do not apply (its buffered edits do). In a grouped query a
// selected field that is neither grouped nor aggregated takes the value of the
// LAST row of its group in scan order. Groups come out in group-key order
// unless orderBy says otherwise.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/xbase/cursor.h"
#include "platform/xbase/store.h"

namespace xb {

class Session;
class WorkArea;

// One combination of source rows during a query.
class QueryRow {
 public:
  // "field" (the first source that has it) or "alias.field". Throws for an
  // unknown name.
  Value get(const QString& name) const;
  Value operator[](const QString& name) const { return get(name); }

  struct Source;

 private:
  friend class Query;
  const std::vector<Source>* sources_ = nullptr;
  std::vector<const Row*> rows_;
};

struct Column {
  enum Kind { FieldRef, Expr, Count, Sum, Avg, Min, Max };
  Kind kind = FieldRef;
  QString ref;    // source field for FieldRef and aggregates ("alias.field" allowed)
  Field result;   // result field; name empty = taken from the source field
  std::function<Value(const QueryRow&)> fn;  // Expr, or the argument of an aggregate

  static Column field(const QString& ref, const QString& as = {});
  static Column expr(const Field& result, std::function<Value(const QueryRow&)> fn);
  static Column count(const QString& as = QStringLiteral("CNT"));
  static Column sum(const QString& ref, const QString& as = {});
  static Column avg(const QString& ref, const QString& as = {});
  static Column min(const QString& ref, const QString& as = {});
  static Column max(const QString& ref, const QString& as = {});
  // Aggregate of an expression.
  static Column aggregate(Kind kind, const Field& result, std::function<Value(const QueryRow&)> fn);
};

class Query {
 public:
  static Query from(WorkArea& area);
  static Query from(std::shared_ptr<Store> store, const QString& alias = {});

  Query& join(WorkArea& area, std::function<bool(const QueryRow&)> on);
  Query& join(std::shared_ptr<Store> store, const QString& alias, std::function<bool(const QueryRow&)> on);
  Query& where(std::function<bool(const QueryRow&)> pred);
  // Without select every field of the first source is taken.
  Query& select(const QList<Column>& columns);
  // Source field names, or names of selected columns.
  Query& groupBy(const QStringList& refs);
  // Names of result columns; repeated calls add further keys.
  Query& orderBy(const QStringList& columns, bool descending = false);

  std::shared_ptr<Cursor> run(const QString& cursorName, bool readWrite = false) const;
  // INTO CURSOR name: opened in the area of a cursor already under that alias
  // or else the lowest free one, and selected.
  WorkArea& into(const QString& cursorName, Session& session, bool readWrite = false) const;

  ~Query();
  Query(const Query&);
  Query& operator=(const Query&);

 private:
  Query();
  struct Impl;
  std::shared_ptr<Impl> d_;
};

}  // namespace xb
