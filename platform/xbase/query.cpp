/*
 * Builds and runs queries over work areas and stores in memory. The chained calls only record
 * inputs, predicates, columns and keys in Impl; no rows are read before run(). run() copies the
 * live rows of each input, pairs them into combinations of row pointers, filters these, works out
 * the result fields, then projects or groups, sorts and loads a cursor. Predicates and column
 * functions see a combination as a QueryRow, which points into rows held by run() and must not be
 * kept after it returns. into() adds the opening of that cursor in a session.
 */
#include "platform/xbase/query.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"

namespace xb {

// One input as run() copied it. Combinations point into rows, so the vector must not change once
// joining has begun.
struct QueryRow::Source {
  QString alias;
  QList<Field> fields;
  std::vector<Row> rows;
};

namespace {
// Just one of area and store is set, and run() tests area to know how to read the rows. An empty
// on, as from() leaves it, accepts every pairing.
struct Input {
  WorkArea* area = nullptr;
  std::shared_ptr<Store> store;
  QString alias;
  std::function<bool(const QueryRow&)> on;
};
}  // namespace

struct Query::Impl {
  std::vector<Input> inputs;
  std::vector<std::function<bool(const QueryRow&)>> wheres;
  QList<Column> columns;
  QStringList groupRefs;
  std::vector<std::pair<QString, bool>> orderKeys;
};

namespace {

QString defaultAlias(const Store& s) {
  // data/lots.dbf gives LOTS. A name that is all extension, such as .dbf, has no base name and is
  // used whole.
  QString a = QFileInfo(s.name()).completeBaseName();
  return (a.isEmpty() ? s.name() : a).toUpper();
}

Input inputOf(WorkArea& area, std::function<bool(const QueryRow&)> on) {
  return {&area, nullptr, area.alias().isEmpty() ? defaultAlias(area.store()) : area.alias(), std::move(on)};
}

Input inputOf(std::shared_ptr<Store> store, const QString& alias, std::function<bool(const QueryRow&)> on) {
  // The alias is worked out first because the next line moves store away.
  QString a = alias.isEmpty() ? defaultAlias(*store) : alias.toUpper();
  return {nullptr, std::move(store), a, std::move(on)};
}

// Resolves a ref, ignoring case, to a source index and a field index. Sources are tried in join
// order, so a bare name shared by two of them means the earlier one. src and idx are written only
// on success.
const Field* findField(const std::vector<QueryRow::Source>* srcs, const QString& ref, int* src, int* idx) {
  QString alias, name = ref;
  // l.code splits into l and code. A dot in first place is no separator, so the whole ref is then
  // taken as a field name.
  if (int dot = int(ref.indexOf('.')); dot > 0) {
    alias = ref.left(dot);
    name = ref.mid(dot + 1);
  }
  for (size_t s = 0; s < srcs->size(); ++s) {
    const auto& so = (*srcs)[s];
    if (!alias.isEmpty() && so.alias.compare(alias, Qt::CaseInsensitive) != 0) continue;
    for (int i = 0; i < so.fields.size(); ++i) {
      if (so.fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
        *src = int(s);
        *idx = i;
        return &so.fields[i];
      }
    }
  }
  return nullptr;
}

}  // namespace

Value QueryRow::get(const QString& name) const {
  int s = 0, i = 0;
  if (!findField(sources_, name, &s, &i))
    throw Error(QString(), QStringLiteral("SQL: column '%1' is not found").arg(name.toUpper()));
  // During the joins the later sources have no row yet, so an on predicate may read only its own
  // source and those before it.
  const Row* r = rows_[size_t(s)];
  if (!r) throw Error(QString(), QStringLiteral("SQL: column '%1' is not joined yet").arg(name.toUpper()));
  return r->values.value(i);
}

// ---- columns ----

namespace {
Column onField(Column::Kind k, const QString& ref, const QString& as) {
  Column c;
  c.kind = k;
  c.ref = ref;
  c.result.name = as;
  return c;
}
}  // namespace

Column Column::field(const QString& ref, const QString& as) { return onField(FieldRef, ref, as); }
Column Column::sum(const QString& ref, const QString& as) { return onField(Sum, ref, as); }
Column Column::avg(const QString& ref, const QString& as) { return onField(Avg, ref, as); }
Column Column::min(const QString& ref, const QString& as) { return onField(Min, ref, as); }
Column Column::max(const QString& ref, const QString& as) { return onField(Max, ref, as); }

Column Column::expr(const Field& result, std::function<Value(const QueryRow&)> fn) {
  return aggregate(Expr, result, std::move(fn));
}

Column Column::count(const QString& as) {
  Column c;
  c.kind = Count;
  c.result = Field{as, FieldType::Numeric, 10, 0};
  return c;
}

// With fn set, run() keeps result as given here and does not look up ref.
Column Column::aggregate(Kind kind, const Field& result, std::function<Value(const QueryRow&)> fn) {
  Column c;
  c.kind = kind;
  c.result = result;
  c.fn = std::move(fn);
  return c;
}

// ---- query ----

Query::Query() : d_(std::make_shared<Impl>()) {}
Query::~Query() = default;
// Copies the Impl itself rather than the pointer, so that adding to a copied query leaves the
// first one unchanged.
Query::Query(const Query& o) : d_(std::make_shared<Impl>(*o.d_)) {}
Query& Query::operator=(const Query& o) {
  d_ = std::make_shared<Impl>(*o.d_);
  return *this;
}

Query Query::from(WorkArea& area) {
  Query q;
  q.d_->inputs.push_back(inputOf(area, {}));
  return q;
}

Query Query::from(std::shared_ptr<Store> store, const QString& alias) {
  Query q;
  q.d_->inputs.push_back(inputOf(std::move(store), alias, {}));
  return q;
}

Query& Query::join(WorkArea& area, std::function<bool(const QueryRow&)> on) {
  d_->inputs.push_back(inputOf(area, std::move(on)));
  return *this;
}

Query& Query::join(std::shared_ptr<Store> store, const QString& alias, std::function<bool(const QueryRow&)> on) {
  d_->inputs.push_back(inputOf(std::move(store), alias, std::move(on)));
  return *this;
}

Query& Query::where(std::function<bool(const QueryRow&)> pred) {
  d_->wheres.push_back(std::move(pred));
  return *this;
}

// A second call replaces the list, while where() and orderBy() add to theirs.
Query& Query::select(const QList<Column>& columns) {
  d_->columns = columns;
  return *this;
}

Query& Query::groupBy(const QStringList& refs) {
  d_->groupRefs = refs;
  return *this;
}

Query& Query::orderBy(const QStringList& columns, bool descending) {
  for (const auto& c : columns) d_->orderKeys.emplace_back(c, descending);
  return *this;
}

namespace {

// Running totals of one aggregate column in one group. n counts the valid values, or the rows for
// Count; min and max stay invalid until the first value arrives.
struct Acc {
  double sum = 0;
  int n = 0;
  Value min, max;
};

// The first differing part decides. Both lists come from the same keyFns and so have equal length.
// Without group refs both are empty and compare equal, which puts all rows into one group.
struct KeyLess {
  bool operator()(const QList<Value>& a, const QList<Value>& b) const {
    for (int i = 0; i < a.size(); ++i) {
      int c = compareValues(a[i], b[i]);
      if (c) return c < 0;
    }
    return false;
  }
};

}  // namespace

std::shared_ptr<Cursor> Query::run(const QString& cursorName, bool readWrite) const {
  const Impl& d = *d_;
  auto sources = std::make_shared<std::vector<QueryRow::Source>>();
  for (const auto& in : d.inputs) {
    QueryRow::Source s;
    s.alias = in.alias;
    // Lives for one pass of the loop, so inputs are locked one at a time. The rows are copied, and
    // the joins and sorting below run without the lock.
    WholeTableRead lock(in.area ? in.area->store() : *in.store);
    // What other workstations committed, read under the lock with the rows.
    if (in.area) in.area->revalidate();
    else in.store->revalidate();
    if (in.area) {
      s.fields = in.area->fields();
      for (int r : in.area->liveRecnos()) s.rows.push_back(in.area->rowAt(r));
    } else {
      s.fields = in.store->fields();
      const int n = in.store->recordCount();
      for (int r = 1; r <= n; ++r) {
        Row row = in.store->read(r);
        if (!row.deleted) s.rows.push_back(std::move(row));
      }
    }
    sources->push_back(std::move(s));
  }
  const size_t nsrc = sources->size();
  auto rowOf = [&](const std::vector<const Row*>& combo) {
    QueryRow qr;
    qr.sources_ = sources.get();
    qr.rows_ = combo;
    return qr;
  };

  // Joins: nested loops in source order.
  std::vector<std::vector<const Row*>> combos;
  for (const Row& r : (*sources)[0].rows) {
    std::vector<const Row*> c(nsrc, nullptr);
    c[0] = &r;
    combos.push_back(std::move(c));
  }
  // Each pass fills slot j of the combinations kept so far. One that finds no accepted row in
  // source j disappears, which makes this an inner join.
  for (size_t j = 1; j < nsrc; ++j) {
    std::vector<std::vector<const Row*>> next;
    for (const auto& c : combos) {
      for (const Row& r : (*sources)[j].rows) {
        auto c2 = c;
        c2[j] = &r;
        if (!d.inputs[j].on || d.inputs[j].on(rowOf(c2))) next.push_back(std::move(c2));
      }
    }
    combos = std::move(next);
  }
  // Runs after all joins, so a where predicate can read any source. A row must pass every
  // predicate.
  if (!d.wheres.empty()) {
    std::erase_if(combos, [&](const std::vector<const Row*>& c) {
      QueryRow qr = rowOf(c);
      for (const auto& w : d.wheres)
        if (!w(qr)) return true;
      return false;
    });
  }

  // Columns and their result fields.
  QList<Column> cols = d.columns;
  if (cols.isEmpty())
    for (const auto& f : (*sources)[0].fields) cols << Column::field(f.name);
  QList<Field> outFields;
  for (auto& c : cols) {
    // FieldRef columns, and Sum, Avg, Min and Max without their own fn, take their type and width
    // from the field that ref names. Expr, Count and aggregates of an expression keep the result
    // they were built with.
    if (c.kind == Column::FieldRef || ((c.kind != Column::Expr && c.kind != Column::Count) && !c.fn)) {
      int s = 0, i = 0;
      const Field* f = findField(sources.get(), c.ref, &s, &i);
      if (!f) throw Error(cursorName, QStringLiteral("SQL: column '%1' is not found").arg(c.ref.toUpper()));
      const QString as = c.result.name;
      Field r = *f;
      if (c.kind == Column::Sum) {
        if (r.type == FieldType::Numeric || r.type == FieldType::Float || r.type == FieldType::Integer) {
          // Leaves room for a total to outgrow its terms: width 5 becomes 10, an Integer counts as
          // 11 and becomes 16, and 20 is the limit. The decimals stay those of the source.
          r.width = std::min(20, (r.type == FieldType::Integer ? 11 : r.width) + 5);
          r.type = FieldType::Numeric;
        }
      } else if (c.kind == Column::Avg) {
        r.type = FieldType::Double;
        r.width = 8;
      }
      r.nullable = false;
      r.name = as.isEmpty() ? f->name : as;
      c.result = r;
      // Keeps the indexes, so there is no name search per row. No null check is needed, as column
      // functions run after the joins have filled every slot.
      c.fn = [s, i](const QueryRow& q) { return q.rows_[size_t(s)]->values.value(i); };
    }
    outFields << c.result;
  }
  // Names as a table keeps them: upper case, 10 bytes, unique.
  for (int i = 0; i < outFields.size(); ++i) {
    QString n = outFields[i].name.toUpper().left(10);
    if (n.isEmpty()) n = QStringLiteral("EXP_%1").arg(i + 1);
    // DESCRIPTION1 and DESCRIPTION2 are both cut to DESCRIPTIO, so the second becomes DESCRIPT_A.
    // The new name may clash as well, hence the scan starts again from the first field, with the
    // next letter ready.
    for (int j = 0, k = 0; j < i; ++j) {
      if (outFields[j].name == n) {
        n = outFields[i].name.toUpper().left(8) + '_' + QChar('A' + k++);
        j = -1;
      }
    }
    outFields[i].name = n;
  }

  // Relies on the order of Column::Kind: a new aggregate must be declared after Count, a plain
  // kind before it.
  auto isAggregate = [](const Column& c) { return c.kind >= Column::Count; };
  const bool grouped = !d.groupRefs.isEmpty() || std::any_of(cols.begin(), cols.end(), isAggregate);

  std::vector<Row> out;
  auto fitRow = [&](QList<Value> vals) {
    Row r;
    for (int i = 0; i < outFields.size(); ++i) r.values << fitValue(outFields[i], vals.value(i));
    return r;
  };

  if (!grouped) {
    for (const auto& c : combos) {
      QueryRow qr = rowOf(c);
      QList<Value> vals;
      for (const auto& col : cols) vals << col.fn(qr);
      out.push_back(fitRow(vals));
    }
  } else {
    // Group keys: a selected column of that name, else a source field.
    std::vector<std::function<Value(const QueryRow&)>> keyFns;
    for (const auto& g : d.groupRefs) {
      std::function<Value(const QueryRow&)> fn;
      // Names are compared after the cut to 10 characters. Aggregates are left out, as they have
      // no value before grouping, but a selected Expr can serve as a key.
      for (int i = 0; i < cols.size(); ++i)
        if (!isAggregate(cols[i]) && outFields[i].name.compare(g, Qt::CaseInsensitive) == 0) fn = cols[i].fn;
      if (!fn) fn = [g](const QueryRow& q) { return q.get(g); };
      keyFns.push_back(fn);
    }
    struct Group {
      std::vector<Acc> acc;
      size_t last = 0;
    };
    std::map<QList<Value>, Group, KeyLess> groups;
    for (size_t ci = 0; ci < combos.size(); ++ci) {
      QueryRow qr = rowOf(combos[ci]);
      QList<Value> key;
      for (const auto& f : keyFns) key << f(qr);
      Group& g = groups[key];
      // Sized by columns, not by aggregates, so that acc and cols share an index. For a group
      // already met this changes nothing.
      g.acc.resize(size_t(cols.size()));
      g.last = ci;  // the last row of its group, in scan order
      for (int i = 0; i < cols.size(); ++i) {
        const Column& col = cols[i];
        if (!isAggregate(col)) continue;
        Acc& a = g.acc[size_t(i)];
        if (col.kind == Column::Count) {
          ++a.n;
          continue;
        }
        Value v = col.fn(qr);
        // Invalid values stay out of n too, so they do not pull an average down.
        if (!v.isValid()) continue;
        ++a.n;
        if (col.kind == Column::Sum || col.kind == Column::Avg) a.sum += v.toDouble();
        if (!a.min.isValid() || compareValues(v, a.min) < 0) a.min = v;
        if (!a.max.isValid() || compareValues(v, a.max) > 0) a.max = v;
      }
    }
    // A null group stands for a total over no rows: Count and Sum give 0, the other kinds an empty
    // value.
    auto emitGroup = [&](const Group* g) {
      QList<Value> vals;
      QueryRow qr;
      if (g) qr = rowOf(combos[g->last]);
      for (int i = 0; i < cols.size(); ++i) {
        const Column& col = cols[i];
        Acc a = g ? g->acc[size_t(i)] : Acc{};
        switch (col.kind) {
          case Column::FieldRef:
          case Column::Expr: vals << (g ? col.fn(qr) : Value()); break;
          case Column::Count: vals << double(a.n); break;
          case Column::Sum: vals << a.sum; break;
          case Column::Avg: vals << (a.n ? Value(a.sum / a.n) : Value()); break;
          case Column::Min: vals << a.min; break;
          case Column::Max: vals << a.max; break;
        }
      }
      out.push_back(fitRow(vals));
    };
    // Only a query without groupBy gets this row. With groupBy, no input means no groups and an
    // empty result.
    if (groups.empty() && d.groupRefs.isEmpty()) emitGroup(nullptr);
    for (const auto& [k, g] : groups) emitGroup(&g);
  }

  if (!d.orderKeys.empty()) {
    std::vector<std::pair<int, bool>> keys;
    for (const auto& [name, desc] : d.orderKeys) {
      int idx = -1;
      // Matches the final names, so a field renamed in select must be sorted by its new name.
      for (int i = 0; i < outFields.size(); ++i)
        if (outFields[i].name.compare(name, Qt::CaseInsensitive) == 0) idx = i;
      if (idx < 0) throw Error(cursorName, QStringLiteral("SQL: ORDER BY column '%1' is not selected").arg(name));
      keys.emplace_back(idx, desc);
    }
    // Stable, so rows equal in every key keep their scan order, or group-key order in a grouped
    // query. desc reverses one key at a time.
    std::stable_sort(out.begin(), out.end(), [&](const Row& a, const Row& b) {
      for (auto [i, desc] : keys) {
        int c = compareValues(a.values[i], b.values[i]);
        if (c) return desc ? c > 0 : c < 0;
      }
      return false;
    });
  }

  auto cur = Cursor::create(cursorName, outFields, readWrite);
  for (const Row& r : out) cur->load(r);
  return cur;
}

WorkArea& Query::into(const QString& cursorName, Session& session, bool readWrite) const {
  // The rows are copied before the area is reused, so a query may read from the very cursor it
  // replaces. areaOf() gives 0 for an unknown name, which use() takes as the lowest free area.
  auto cur = run(cursorName, readWrite);
  int n = session.areaOf(cursorName);
  return session.use(cur, cursorName, n ? n : 0);
}

}  // namespace xb
