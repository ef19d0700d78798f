#pragma once
// What the admixture and water sheets share: the date parts the certificates
// print, the verdict words, and the result values handed to the layouts.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace vars {
class Registry;
}

namespace admixture {

// Year in 5 characters, month and day in 2, right-aligned without leading
// zeros (" 2005", " 4", "18"). The empty date gives zeros.
struct DateParts {
  QString year, month, day;
};
DateParts datePartsOf(const QDate& d);
// The parts of a date derived from `base`, blank when there is no base.
DateParts datePartsAfter(const QDate& base, int days);

// A pass word and a fail word (good/nogood or good1/nogood1).
struct Words {
  QString pass, fail;
  const QString& of(bool ok) const { return ok ? pass : fail; }
};
Words words(const vars::Registry& g, bool second);

// Result values by public name, in the order the form declares them.
using Publics = QList<std::pair<QString, QVariant>>;
QStringList namesOf(const Publics& p);
// Sets each public, declaring the ones not there yet.
void publish(vars::Registry& g, const Publics& p);
void addDateParts(Publics& p, const char* prefix, const DateParts& d);

// A text field read as a number: its leading number, 0 when blank.
double reading(const QVariant& v);

inline const QString kBlank6 = QStringLiteral("      ");

}  // namespace admixture
