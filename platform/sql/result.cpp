/*
 * An executed SQL query becomes a cursor in memory here, and cursor values become parameters for
 * the server again. readCursor describes the columns, fetches all the rows, lets fieldFor choose a
 * field for each column from its type and its values, and loads each row through valueFor.
 * toServer goes the other way, from a field and its value to a typed QVariant. The field's type
 * and binary flag steer both directions, so a type added to fieldFor needs a look at valueFor and
 * toServer too.
 */
#include "platform/sql/result.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <sql.h>
#include <sqlext.h>

#include "platform/num/num.h"
#include "platform/text/text.h"

namespace sql {
namespace {

// Widest text, in CP949 bytes, that still becomes a Character field; anything longer goes to a
// Memo.
constexpr int kMaxCharWidth = 254;
constexpr int kMaxNumWidth = 20;

bool isText(int t) {
  return t == SQL_CHAR || t == SQL_VARCHAR || t == SQL_WCHAR || t == SQL_WVARCHAR || t == SQL_GUID;
}
bool isLongText(int t) { return t == SQL_LONGVARCHAR || t == SQL_WLONGVARCHAR; }
bool isExact(int t) {
  return t == SQL_DECIMAL || t == SQL_NUMERIC || t == SQL_INTEGER || t == SQL_SMALLINT || t == SQL_TINYINT ||
         t == SQL_BIGINT;
}
bool isInteger(int t) { return t == SQL_INTEGER || t == SQL_SMALLINT || t == SQL_TINYINT || t == SQL_BIGINT; }
bool isApprox(int t) { return t == SQL_FLOAT || t == SQL_REAL || t == SQL_DOUBLE; }
bool isDate(int t) { return t == SQL_TYPE_DATE || t == SQL_DATE; }
bool isDateTime(int t) { return t == SQL_TYPE_TIMESTAMP || t == SQL_TIMESTAMP; }
bool isBinary(int t) { return t == SQL_BINARY || t == SQL_VARBINARY || t == SQL_LONGVARBINARY; }
bool isBit(int t) { return t == SQL_BIT; }

// Places before the point (with the sign) and after it.
struct Digits {
  int whole;
  int decimals;
};
// Counts characters in the number's text: "-12.5" gives 3 whole places, sign included, and 1
// decimal.
Digits digitsOf(double d) {
  const QString s = num::shortest(d);
  const qsizetype dot = s.indexOf(u'.');
  if (dot < 0) return {int(s.size()), 0};
  return {int(dot), int(s.size() - dot - 1)};
}

// Widest value in CP949 bytes, 0 when all are NULL.
int longestText(const QList<QVariant>& values) {
  int longest = 0;
  for (const auto& v : values)
    if (!v.isNull()) longest = std::max(longest, text::byteWidth(v.toString()));
  return longest;
}

// Types whose field does not depend on the values.
struct FixedShape {
  bool (*is)(int);
  xb::FieldType type;
  int width;
  bool binary;
};
// Binary columns share the Memo type with long text; the flag is what makes valueFor and toServer
// carry bytes instead of a string.
constexpr FixedShape kFixedShapes[] = {
    {isDate, xb::FieldType::Date, 8, false},
    {isDateTime, xb::FieldType::DateTime, 8, false},
    {isBit, xb::FieldType::Logical, 1, false},
    {isBinary, xb::FieldType::Memo, 4, true},
};

}  // namespace

// True for a non-integer number whose driver gave no count of decimals. For such a column fieldFor
// can only measure the values, so the decimals may differ from one result to the next.
bool placesUnknown(const Column& c) {
  const int t = c.odbcType;
  return (isExact(t) || isApprox(t)) && !isInteger(t) && c.decimals < 0;
}

// Text is tried first, then numbers, then the fixed shapes, and what remains is kept as text.
// Values matter as well as the declared type, so the same column can get another width, or turn
// from Character to Memo, when its rows change.
xb::Field fieldFor(const Column& c, const QList<QVariant>& values) {
  xb::Field f;
  f.name = c.name;
  f.nullable = c.nullable;
  const int t = c.odbcType;
  if (isText(t) || isLongText(t)) {
    const int longest = longestText(values);
    if (isLongText(t) || longest > kMaxCharWidth) {
      f.type = xb::FieldType::Memo;
      f.width = 4;
      return f;
    }
    // A declared size outside 1 to 254 is ignored and the values decide. A size of 5 holding "x"
    // gives width 5; a size of 300 whose longest value has 40 bytes gives 40. With no size and no
    // values the width is 1.
    int size = c.size > 0 && c.size <= kMaxCharWidth ? c.size : 0;
    f.type = xb::FieldType::Character;
    f.width = std::max({1, size, longest});
    return f;
  }
  if (isExact(t) || isApprox(t)) {
    f.type = xb::FieldType::Numeric;
    int decimals = 0, whole = 1;
    for (const auto& v : values) {
      if (v.isNull()) continue;
      double d = v.toDouble();
      // Infinities and NaN have no digits to count.
      if (!std::isfinite(d)) continue;
      const Digits digits = digitsOf(d);
      decimals = std::max(decimals, digits.decimals);
      whole = std::max(whole, digits.whole);
    }
    // Integers have no decimals and a declared scale wins over the measured one. Approximate
    // types, and exact ones without a scale, keep the most decimals found in any value.
    if (isInteger(t)) {
      decimals = 0;
    } else if (isExact(t) && c.decimals >= 0) {
      decimals = c.decimals;
    }
    // Leaves room for one digit and the point within the 20 places.
    decimals = std::min(decimals, kMaxNumWidth - 2);
    // A column of size 8 with 2 decimals whose longest value is 1234.5 needs 4 + 3 = 7 places
    // here, but the declared size raises that to 8 + 1 + 1 = 10.
    int width = whole + (decimals > 0 ? decimals + 1 : 0);
    // Column size: digits of the column; add the sign and the point.
    if (isExact(t) && c.size > 0) width = std::max(width, c.size + 1 + (decimals > 0 ? 1 : 0));
    f.width = std::min(width, kMaxNumWidth);
    f.decimals = decimals;
    return f;
  }
  for (const FixedShape& shape : kFixedShapes) {
    if (!shape.is(t)) continue;
    f.type = shape.type;
    f.width = shape.width;
    f.binary = shape.binary;
    return f;
  }
  // Times and whatever else the driver has: their text.
  const int longest = std::max(1, longestText(values));
  f.type = longest > kMaxCharWidth ? xb::FieldType::Memo : xb::FieldType::Character;
  f.width = f.type == xb::FieldType::Memo ? 4 : longest;
  return f;
}

// Expects a field made by fieldFor. NULL stays null only where the field allows it and otherwise
// becomes the field's blank value. Character text is padded to the field width, which toServer
// trims off again.
xb::Value valueFor(const xb::Field& f, const QVariant& v) {
  if (v.isNull()) return f.nullable ? xb::Value() : xb::blankValue(f);
  switch (f.type) {
    case xb::FieldType::Character:
      return text::padr(v.toString(), f.width);
    case xb::FieldType::Memo:
      return f.binary ? xb::Value(v.toByteArray()) : xb::Value(v.toString());
    case xb::FieldType::Numeric:
    case xb::FieldType::Double:
      return v.toDouble();
    case xb::FieldType::Date:
      return v.toDate();
    case xb::FieldType::DateTime:
      return v.toDateTime();
    case xb::FieldType::Logical:
      return v.toBool();
    default:
      return v;
  }
}

// The query must have been executed and not yet stepped through, since reading goes on from its
// current position. A result without rows still gives a cursor with all its fields.
std::shared_ptr<xb::Cursor> readCursor(QSqlQuery& q, const QString& cursorName, QList<Column>* columnsOut) {
  const QSqlRecord rec = q.record();
  QList<Column> columns;
  for (int i = 0; i < rec.count(); ++i) {
    const QSqlField sf = rec.field(i);
    Column c;
    c.name = sf.name();
    // The SQLite driver's wide column names come with a length past their end.
    if (qsizetype nul = c.name.indexOf(QChar(u'\0')); nul >= 0) c.name.truncate(nul);
    c.odbcType = sf.typeID();
    c.size = sf.length();
    // Qt reports an unknown length or precision as a negative number, which fieldFor and
    // placesUnknown test for.
    c.decimals = sf.precision();
    // A driver that cannot tell whether NULL is allowed leaves the column nullable.
    c.nullable = sf.requiredStatus() != QSqlField::Required;
    columns.push_back(c);
  }
  QList<QVariantList> rows;
  // Every row is held before the first field is made, because widths and decimals depend on all
  // the values of a column.
  while (q.next()) {
    QVariantList r;
    r.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) r.push_back(q.value(i));
    rows.push_back(std::move(r));
  }
  QList<xb::Field> fields;
  for (int i = 0; i < columns.size(); ++i) {
    QList<QVariant> col;
    col.reserve(rows.size());
    for (const auto& r : rows) col.push_back(r[i]);
    fields.push_back(fieldFor(columns[i], col));
  }
  auto cursor = xb::Cursor::create(cursorName, fields, true);
  for (const auto& r : rows) {
    xb::Row row;
    row.values.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i) row.values.push_back(valueFor(fields[i], r[i]));
    cursor->load(row);
  }
  if (columnsOut) *columnsOut = columns;
  return cursor;
}

// Character values lose their trailing blanks, so "ab" padded to five places goes out as "ab";
// Memo text is sent as it is. A date or time that is invalid goes out as NULL, just like a null
// one.
QVariant toServer(const xb::Field& f, const xb::Value& v) {
  // A null that still carries its type, so the driver can bind the parameter as text, number or
  // date.
  auto nullOf = [](QMetaType::Type t) { return QVariant(QMetaType(t)); };
  switch (f.type) {
    case xb::FieldType::Character:
      return v.isNull() ? nullOf(QMetaType::QString) : QVariant(text::rtrim(v.toString()));
    case xb::FieldType::Memo:
      if (f.binary) return v.isNull() ? nullOf(QMetaType::QByteArray) : QVariant(v.toByteArray());
      return v.isNull() ? nullOf(QMetaType::QString) : QVariant(v.toString());
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
      return v.isNull() ? nullOf(QMetaType::Double) : QVariant(v.toDouble());
    case xb::FieldType::Integer:
      return v.isNull() ? nullOf(QMetaType::Int) : QVariant(v.toInt());
    case xb::FieldType::Date:
      return v.isNull() || !v.toDate().isValid() ? nullOf(QMetaType::QDate) : QVariant(v.toDate());
    case xb::FieldType::DateTime:
      return v.isNull() || !v.toDateTime().isValid() ? nullOf(QMetaType::QDateTime) : QVariant(v.toDateTime());
    case xb::FieldType::Logical:
      return v.isNull() ? nullOf(QMetaType::Bool) : QVariant(v.toBool());
    default:
      return v;
  }
}

}  // namespace sql
