/*
 * Decides whether a number goes into a table field and builds the empty values of a blank row.
 * fits only asks that the rounded whole part has room in the full width, while fitsAsTyped keeps
 * the point and decimals reserved, so 12345 passes the first for N(7,2) and fails the second.
 * checkFits turns a failed fits into a FieldOverflow.
 */
#include "platform/xbase/store.h"

#include <climits>
#include <cmath>

#include "platform/num/num.h"

namespace xb {

namespace {

QString describeField(const Field& f) {
  if (f.type == FieldType::Integer) return QStringLiteral("%1 (I)").arg(f.name);
  return QStringLiteral("%1 (%2 %3,%4)").arg(f.name, QString(QLatin1Char(char(f.type)))).arg(f.width).arg(f.decimals);
}

}  // namespace

FieldOverflow::FieldOverflow(const QString& table, const Field& f, double value)
    : Error(table, QStringLiteral("numeric overflow: %1 does not fit field %2; nothing was written")
                       .arg(num::shortest(value), describeField(f))),
      field_(f.name),
      value_(value),
      type_(f.type),
      width_(f.width),
      decimals_(f.decimals) {}

bool fits(const Field& f, const QVariant& v) {
  if (!v.isValid()) return true;
  switch (f.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      // Decimals are given up before asterisks: the value fits when its whole
      // part (rounded, with its sign) fits the width.
      const double r = std::round(v.toDouble());
      if (!std::isfinite(r)) return false;
      // Also catches -0.4, which rounds to negative zero and needs no column for a sign.
      if (r == 0) return f.width >= 1;
      // A minus sign costs one column: width 4 takes 9999, but -1000 leaves room 3 and 1000 is not
      // below 10^3.
      const int room = f.width - (r < 0 ? 1 : 0);
      return room >= 1 && std::fabs(r) < std::pow(10.0, room);
    }
    case FieldType::Integer: {
      const double d = std::round(v.toDouble());
      return std::isfinite(d) && d >= double(INT_MIN) && d <= double(INT_MAX);
    }
    default: return true;
  }
}

NumberRoom fieldRoom(const Field& f) {
  const int places = qMax(0, f.decimals);
  // The point takes a column too, so N(7,2) gives 7 - 3 = 4 whole digits; the result never drops
  // below 1.
  return {qMax(1, f.width - (places > 0 ? places + 1 : 0)), places};
}

bool fitsAsTyped(const Field& f, double v, int places) {
  if (!std::isfinite(v)) return false;
  switch (f.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      const NumberRoom room = fieldRoom(f);
      if (places > room.places) return false;
      const double whole = std::trunc(std::fabs(num::round(v, room.places)));
      // A zero whole part counts no digits, so -0.5 fits N(3,1): its sign takes the single whole
      // place.
      int digits = whole == 0 ? 0 : int(QString::number(whole, 'f', 0).size());
      if (v < 0 && num::round(v, room.places) != 0) ++digits;
      return digits <= room.whole;
    }
    case FieldType::Integer: return places == 0 && fits(f, QVariant(v));
    case FieldType::Currency: return places <= 4 && fits(f, QVariant(v));
    default: return fits(f, QVariant(v));
  }
}

void checkFits(const QString& table, const Field& f, const QVariant& v) {
  if (!fits(f, v)) throw FieldOverflow(table, f, v.toDouble());
}

Value blankValue(const Field& f) {
  switch (f.type) {
    case FieldType::Character: return QString(f.width, QLatin1Char(' '));
    case FieldType::Memo: return f.binary ? Value(QByteArray()) : Value(QString());
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
    case FieldType::Currency: return 0.0;
    case FieldType::Integer: return 0;
    case FieldType::Date: return QDate();
    case FieldType::DateTime: return QDateTime();
    case FieldType::Logical: return false;
    case FieldType::General: return QByteArray();
  }
  return {};
}

Row Store::blankRow() const {
  Row r;
  for (const auto& f : fields()) r.values.push_back(blankValue(f));
  return r;
}

}  // namespace xb
