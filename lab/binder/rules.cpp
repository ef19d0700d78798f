/*
 * Small helpers for the sheets' calculations, which return a default instead of failing on missing
 * input. Calculations read through a Fields function, so the same code runs over a table row or a
 * plain map.
 */
#include "lab/binder/rules.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/xbase/workarea.h"

namespace binder {

QString itemVerdict(bool failed, bool unjudged) {
  // Tested first, so a missing value stays blank even when its comparison failed.
  if (unjudged) return kUnjudged;
  return failed ? kFail : kPass;
}

double reading(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return v.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray:
      return num::val(v.toString());
    default:
      return 0;
  }
}

DateParts dateParts(const QDate& d) {
  if (!d.isValid()) return {QString(5, QLatin1Char(' ')), QString(2, QLatin1Char(' ')), QString(2, QLatin1Char(' '))};
  return {num::str(d.year(), 5), num::str(d.month(), 2), num::str(d.day(), 2)};
}

Fields rowFields(const xb::WorkArea& wa) {
  const xb::WorkArea* area = &wa;
  // Only a pointer is captured: the work area must outlive the function, and each call reads
  // whatever row is current then.
  return [area](const QString& field) -> QVariant {
    if (area->eof() || area->fieldPos(field) == 0) return {};
    return area->get(field);
  };
}

Fields mapFields(const std::map<QString, QVariant>& values) {
  // Keys that differ only in case collapse into one; the later in map order wins.
  std::map<QString, QVariant> upper;
  for (const auto& [k, v] : values) upper[k.toUpper()] = v;
  return [upper](const QString& field) -> QVariant {
    const auto it = upper.find(field.toUpper());
    return it == upper.end() ? QVariant() : it->second;
  };
}

double ratio(double x, double y) { return y == 0 ? 0 : x / y; }

double root(double x) { return x < 0 ? 0 : std::sqrt(x); }

}  // namespace binder
