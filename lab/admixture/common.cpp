/*
 * Turns dates, verdict words and computed results into text and named values, which the sheets
 * publish and the certificates look up by name.
 */
#include "lab/admixture/common.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace admixture {

DateParts datePartsOf(const QDate& d) {
  if (!d.isValid()) return {num::str(0, 5), num::str(0, 2), num::str(0, 2)};
  return {num::str(d.year(), 5), num::str(d.month(), 2), num::str(d.day(), 2)};
}

DateParts datePartsAfter(const QDate& base, int days) {
  // A missing base gives spaces where datePartsOf gives zeros. Both read as year 0, so a
  // certificate that tests VAL of the year prints no date either way.
  if (!base.isValid()) return {QString(5, u' '), QString(2, u' '), QString(2, u' ')};
  return datePartsOf(base.addDays(days));
}

Words words(const vars::Registry& g, bool second) {
  const QString pass = second ? QStringLiteral("good1") : QStringLiteral("good");
  const QString fail = second ? QStringLiteral("nogood1") : QStringLiteral("nogood");
  return {g.exists(pass) ? g.text(pass) : QString(), g.exists(fail) ? g.text(fail) : QString()};
}

QStringList namesOf(const Publics& p) {
  QStringList out;
  for (const auto& [name, value] : p) out << name;
  return out;
}

void publish(vars::Registry& g, const Publics& p) {
  for (const auto& [name, value] : p) {
    // The same list is published again at each recalculation: the first run declares a name, later
    // runs overwrite its value.
    if (g.exists(name))
      g.set(name, value);
    else
      g.declare(name, value);
  }
}

void addDateParts(Publics& p, const char* prefix, const DateParts& d) {
  const QString n = QString::fromLatin1(prefix);
  p.append({n + "1", d.year});
  p.append({n + "2", d.month});
  p.append({n + "3", d.day});
}

double reading(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
      return v.toDouble();
    default:
      return num::val(v.toString());
  }
}

}  // namespace admixture
