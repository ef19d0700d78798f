#include "platform/sql/view.h"

#include <QRegularExpression>

#include <QUuid>
#include <algorithm>
#include <cmath>

namespace sql {

View::View(Connection& c, ViewDef def) : conn_(c), def_(std::move(def)) {}

std::shared_ptr<View> View::open(Connection& c, ViewDef def, const Lookup& lookup) {
  auto v = std::make_shared<View>(c, std::move(def));
  v->requery(lookup);
  return v;
}

std::shared_ptr<View> View::open(Connection& c, ViewDef def, const QVariantHash& params) {
  return open(c, std::move(def), lookupIn(params));
}

QString View::selectText() const {
  QString s = QStringLiteral("SELECT * FROM ") + quoteIdentifier(def_.table);
  if (!def_.where.isEmpty()) s += QStringLiteral(" WHERE ") + def_.where;
  if (!def_.orderBy.isEmpty()) s += QStringLiteral(" ORDER BY ") + def_.orderBy;
  return s;
}

void View::fetch(const Lookup& lookup) {
  Statement s = named(selectText(), lookup);
  // The rows and, at the first read, their columns' declarations.
  ReadTogether together(conn_);
  QList<Column> columns;
  auto rows = conn_.query(s, def_.name, &columns);
  QList<int> keys;
  for (const QString& k : def_.keys) {
    int i = rows->fieldIndex(k);
    if (i < 0) throw Error(s.sql, QStringLiteral("key column %1 is not in the view %2").arg(k, def_.name));
    keys.push_back(i);
  }
  for (const QString& u : def_.updatable)
    if (rows->fieldIndex(u) < 0)
      throw Error(s.sql, QStringLiteral("column %1 is not in the view %2").arg(u, def_.name));
  if (!def_.keys.isEmpty() && std::any_of(columns.begin(), columns.end(), placesUnknown)) {
    QList<xb::Field> fields = rows->fields();
    for (int i = 0; i < fields.size() && i < columns.size(); ++i)
      if (placesUnknown(columns[i])) {
        fields[i].type = xb::FieldType::Double;
        fields[i].width = 8;
        fields[i].decimals = 0;
      }
    auto whole = xb::Cursor::create(rows->name(), fields, rows->readWrite());
    for (int r = 1; r <= rows->recordCount(); ++r) whole->load(rows->read(r));
    rows = whole;
  }
  rows_ = rows;
  columns_ = columns;
  if (std::any_of(columns.begin(), columns.end(), placesUnknown)) readDeclaredRooms();
  keyFields_ = keys;
  ownKeyField_ = keys.isEmpty() || def_.ownKey.isEmpty() ? -1 : rows_->fieldIndex(def_.ownKey);
}

void View::readDeclaredRooms() {
  if (declaredRead_) return;
  declaredRead_ = true;
  // Only SQLite keeps its columns' declarations this way; another server
  // tells the places itself and never comes here.
  static const QRegularExpression shape(QStringLiteral("^\\s*(?:numeric|decimal)\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
  try {
    auto info = conn_.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {def_.table});
    for (int r = 1; r <= info->recordCount(); ++r) {
      const xb::Row row = info->read(r);
      const auto m = shape.match(row.values.value(1).toString());
      if (!m.hasMatch()) continue;
      const int precision = m.captured(1).toInt(), scale = m.captured(2).toInt();
      if (precision <= 0 || scale > precision) continue;
      declared_.insert(row.values.value(0).toString().trimmed().toLower(), {precision - scale, scale});
    }
  } catch (const Error&) {
  }
}

std::optional<xb::NumberRoom> View::numberRoom(int field) const {
  if (field < 0 || field >= columns_.size()) return std::nullopt;
  const Column& c = columns_[field];
  if (c.size > 0 && c.decimals >= 0 && c.decimals <= c.size) return xb::NumberRoom{c.size - c.decimals, c.decimals};
  const auto it = declared_.find(c.name.toLower());
  if (it != declared_.end()) return *it;
  return std::nullopt;
}

void View::requery(const Lookup& lookup) {
  // A row that went or changed between the read and its claim is read again.
  for (int pass = 0;; ++pass) {
    fetch(lookup);
    if (ownKeyField_ < 0 || claimOwnKeys() || pass == 2) return;
  }
}

bool View::hasOwnKey(const xb::Row& row) const {
  return ownKeyField_ >= 0 && !row.values.value(ownKeyField_).toString().trimmed().isEmpty();
}

int View::execAlone(const QString& sql, const QVariantList& params) {
  // In a transaction: a condition that matches several rows changes none.
  const bool inTransaction = conn_.begin();
  int n = 0;
  try {
    n = conn_.exec(sql, params);
  } catch (...) {
    if (inTransaction) conn_.rollback();
    throw;
  }
  if (inTransaction) {
    if (n == 1)
      conn_.commit();
    else
      conn_.rollback();
  }
  return n;
}

QString View::sameValue(int field, const xb::Value& value, QVariantList& params) const {
  const xb::Field& f = fields()[field];
  const QString col = quoteIdentifier(columns_[field].name);
  const QVariant v = toServer(f, value);
  if (v.isNull()) return col + QStringLiteral(" IS NULL");
  // Dates and numbers as a narrow range: the server may write them in
  // another form or with more places than the view holds.
  const QString range = QStringLiteral("(%1 >= ? AND %1 < ?)").arg(col);
  switch (f.type) {
    case xb::FieldType::DateTime:
      params << v.toDateTime().addSecs(-1) << v.toDateTime().addSecs(1);
      return range;
    case xb::FieldType::Date:
      params << v.toDate() << v.toDate().addDays(1);
      return range;
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
    case xb::FieldType::Integer: {
      const double half = f.type == xb::FieldType::Double ? 1e-9 : 0.5 * std::pow(10.0, -f.decimals);
      params << v.toDouble() - half << v.toDouble() + half;
      return range;
    }
    default:
      params << v;
      return col + QStringLiteral(" = ?");
  }
}

bool View::claimOwnKeys() {
  bool settled = true;
  const QString set = QStringLiteral("UPDATE ") + quoteIdentifier(def_.table) + QStringLiteral(" SET ") +
                      quoteIdentifier(columns_[ownKeyField_].name) + QStringLiteral(" = ?");
  for (int r = 1; r <= rows_->recordCount(); ++r) {
    xb::Row row = rows_->read(r);
    if (row.deleted || hasOwnKey(row)) continue;
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    int n = 0;
    try {
      QVariantList params{key};
      n = execAlone(set + listedKeyCondition(row, params), params);
      if (n > 1) {
        // Rows of one number: the one whose every value is this row's.
        params = {key};
        QString where = listedKeyCondition(row, params);
        for (int i = 0; i < fields().size(); ++i) {
          if (i == ownKeyField_ || keyFields_.contains(i)) continue;
          where += QStringLiteral(" AND ") + sameValue(i, row.values[i], params);
        }
        n = execAlone(set + where, params);
        // Rows alike in every column are one as good as another: one of them
        // takes the key, the next claim the next one.
        if (n > 1) n = claimOneOf(set, where, params);
        if (n != 1) continue;  // not to be told apart: found by the listed keys, which refuse a write
      }
    } catch (const Error&) {
      // A server that refuses or waits: the rows are listed as they are, and
      // the next read tries again. Not once per row.
      return true;
    }
    if (n == 0) {
      settled = false;
      continue;
    }
    row.values[ownKeyField_] = valueFor(fields()[ownKeyField_], key);
    rows_->write(r, row);
  }
  return settled;
}

int View::claimOneOf(const QString& set, const QString& where, const QVariantList& params) {
  // No standard statement changes one of several equal rows: SQLite's rowid,
  // else SQL Server's TOP; a server that takes neither leaves them unkeyed.
  const QString& driver = conn_.settings().driver;
  const QString one = driver.contains(QLatin1String("sqlite"), Qt::CaseInsensitive)
                          ? set + QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") + quoteIdentifier(def_.table) +
                                where + QStringLiteral(" LIMIT 1)")
                          : QStringLiteral("UPDATE TOP (1) ") + set.mid(QStringLiteral("UPDATE ").size()) + where;
  try {
    return execAlone(one, params) == 1 ? 1 : 0;
  } catch (const Error&) {
    return 0;
  }
}

bool View::isUpdatable(int field) const {
  if (def_.updatable.isEmpty()) return true;
  for (const QString& u : def_.updatable)
    if (u.compare(columns_[field].name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void View::requireUpdatable(const char* what) const {
  if (keyFields_.isEmpty())
    throw Error(def_.table, QStringLiteral("view %1 has no key columns: %2 refused").arg(def_.name, QLatin1String(what)));
}

QString View::listedKeyCondition(const xb::Row& row, QVariantList& params, bool unkeyedOnly) const {
  QStringList parts;
  for (int k : keyFields_) {
    QVariant v = toServer(fields()[k], row.values[k]);
    if (v.isNull()) {
      parts << quoteIdentifier(columns_[k].name) + QStringLiteral(" IS NULL");
    } else {
      parts << quoteIdentifier(columns_[k].name) + QStringLiteral(" = ?");
      params << v;
    }
  }
  if (ownKeyField_ >= 0 && unkeyedOnly) {
    const QString own = quoteIdentifier(columns_[ownKeyField_].name);
    parts << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(own);
  }
  return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

QString View::keyCondition(const xb::Row& row, QVariantList& params) const {
  if (!hasOwnKey(row)) return listedKeyCondition(row, params);
  params << toServer(fields()[ownKeyField_], row.values[ownKeyField_]);
  return QStringLiteral(" WHERE ") + quoteIdentifier(columns_[ownKeyField_].name) + QStringLiteral(" = ?");
}

std::optional<xb::Row> View::serverRow(const xb::Row& held, int& found, bool byListedKeys) {
  QVariantList params;
  const QString sql = QStringLiteral("SELECT * FROM ") + quoteIdentifier(def_.table) +
                      (byListedKeys ? listedKeyCondition(held, params, false) : keyCondition(held, params));
  auto fresh = conn_.query(sql, params, def_.name);
  found = fresh->recordCount();
  if (found != 1) return std::nullopt;
  const xb::Row r = fresh->read(1);
  xb::Row out = held;
  for (int i = 0; i < fields().size(); ++i) {
    int j = fresh->fieldIndex(fields()[i].name);
    QVariant raw = j < 0 ? QVariant() : r.values[j];
    // Back to what the server sent, then into this view's field shape.
    out.values[i] = valueFor(fields()[i], j < 0 ? QVariant() : toServer(fresh->fields()[j], raw));
  }
  return out;
}

bool View::onServer(const xb::Row& held) {
  if (keyFields_.isEmpty()) return true;
  try {
    int found = 0;
    serverRow(held, found);
    if (found > 0) return true;
    if (ownKeyField_ >= 0 && !hasOwnKey(held)) serverRow(held, found, true);
    return found > 0;
  } catch (const std::exception&) {
    return true;
  }
}

xb::Row View::readFresh(int recno) {
  xb::Row held = rows_->read(recno);
  if (keyFields_.isEmpty() || held.deleted) return held;
  int found = 0;
  if (std::optional<xb::Row> fresh = serverRow(held, found)) return *fresh;
  // Several rows the key cannot tell apart: the write refuses them.
  if (found > 1) return held;
  if (ownKeyField_ >= 0 && !hasOwnKey(held)) {
    // A row this view could not give a key may have been given one since:
    // then it is changed, not gone, and is found by that key from now on.
    std::optional<xb::Row> keyed = serverRow(held, found, true);
    const QString key = keyed ? keyed->values[ownKeyField_].toString().trimmed() : QString();
    bool heldElsewhere = false;
    for (int r = 1; r <= rows_->recordCount() && !key.isEmpty(); ++r)
      heldElsewhere |= r != recno && rows_->readField(r, ownKeyField_).toString().trimmed() == key;
    if (!key.isEmpty() && !heldElsewhere) {
      held.values[ownKeyField_] = keyed->values[ownKeyField_];
      rows_->write(recno, held);
      return *keyed;
    }
  }
  // Gone from the server: held deleted from now on, as a table holds a row
  // another workstation deleted, so that a commit tells it as deleted.
  held.deleted = true;
  rows_->write(recno, held);
  return held;
}

void View::write(int recno, const xb::Row& row) {
  requireUpdatable("write");
  const xb::Row held = rows_->read(recno);
  if (row.values.size() != held.values.size())
    throw Error(def_.table, QStringLiteral("row has %1 values for %2 fields").arg(row.values.size()).arg(held.values.size()));
  if (held.deleted) {
    if (!row.deleted) throw Error(def_.table, QStringLiteral("a row deleted on the server cannot be recalled"));
    rows_->write(recno, row);
    return;
  }
  QVariantList params;
  QString sql;
  if (row.deleted) {
    sql = QStringLiteral("DELETE FROM ") + quoteIdentifier(def_.table);
  } else {
    QStringList sets;
    for (int i = 0; i < fields().size(); ++i) {
      if (!isUpdatable(i) || row.values[i] == held.values[i]) continue;
      sets << quoteIdentifier(columns_[i].name) + QStringLiteral(" = ?");
      params << toServer(fields()[i], row.values[i]);
    }
    if (sets.isEmpty()) {
      rows_->write(recno, row);
      return;
    }
    sql = QStringLiteral("UPDATE ") + quoteIdentifier(def_.table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
  }
  sql += keyCondition(held, params);
  // One wait for the whole write. In a transaction: a key that matches
  // several rows must change none.
  Action action(conn_.settings().queryTimeout);
  const bool inTransaction = conn_.begin();
  int n = 0;
  try {
    n = conn_.exec(sql, params);
  } catch (...) {
    if (inTransaction) conn_.rollback();
    throw;
  }
  if (n != 1) {
    if (inTransaction) conn_.rollback();
    if (n == 0) throw Error(sql, QStringLiteral("the row is no longer on the server"));
    throw Error(sql, QStringLiteral("the key of view %1 matches %2 rows").arg(def_.name).arg(n));
  }
  if (inTransaction) conn_.commit();
  rows_->write(recno, row);
}

int View::append(const xb::Row& given) {
  requireUpdatable("append");
  xb::Row row = given;
  // A row of this program's has its own key from the start.
  if (ownKeyField_ >= 0 && !row.deleted && !hasOwnKey(row))
    row.values[ownKeyField_] = valueFor(fields()[ownKeyField_], QUuid::createUuid().toString(QUuid::WithoutBraces));
  if (!row.deleted) {
    QStringList cols, marks;
    QVariantList params;
    for (int i = 0; i < fields().size(); ++i) {
      if (!isUpdatable(i)) continue;
      cols << quoteIdentifier(columns_[i].name);
      marks << QStringLiteral("?");
      params << toServer(fields()[i], row.values.value(i));
    }
    conn_.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quoteIdentifier(def_.table), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               params);
  }
  const int recno = rows_->load(row);
  // Held as the server now has it (its blanks, defaults and value shapes), so
  // the next edit of this workstation's own new row is not taken for another's.
  if (!row.deleted) {
    int found = 0;
    if (std::optional<xb::Row> fresh = serverRow(rows_->read(recno), found)) rows_->write(recno, *fresh);
  }
  return recno;
}

void View::zap() { throw Error(def_.table, QStringLiteral("a view does not empty its server table")); }

void View::pack() { rows_->pack(); }

}  // namespace sql
