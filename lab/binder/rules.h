#pragma once
// Rules the cement and mortar sheets share: readings kept in text fields, the
// six-byte verdict words, the date parts the certificates print, and the way
// a recalculation reads a document.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>

namespace xb {
class WorkArea;
}

namespace binder {

// Item verdicts: two blanks between the syllables of a pass.
inline const QString kPass = QStringLiteral("합  격");
inline const QString kFail = QStringLiteral("불합격");
inline const QString kUnjudged = QStringLiteral("      ");
// The slag report's overall words.
inline const QString kSlagPass = QStringLiteral("합    격");
inline const QString kSlagFail = QStringLiteral("불 합 격");

// "불합격" when failed, "합  격" otherwise; six blanks instead when the
// value is missing.
QString itemVerdict(bool failed, bool unjudged = false);

// A reading as a number: a text by the numeric text it begins with (blanks
// skipped), empty or non-numeric text 0; a number as it is; anything else 0.
double reading(const QVariant& v);

// Year in 5 characters, month and day in 2, right-aligned without leading
// zeros; blanks for the empty date.
struct DateParts {
  QString year, month, day;
};
DateParts dateParts(const QDate& d);

// Where a computation reads a document's fields, by name (any case); a field
// the document does not have reads as a null value.
using Fields = std::function<QVariant(const QString& field)>;
Fields rowFields(const xb::WorkArea& wa);
Fields mapFields(const std::map<QString, QVariant>& values);

// x / y, 0 when y is 0: a missing reading never stops a recalculation.
double ratio(double x, double y);
// The square root, 0 for a negative argument.
double root(double x);

}  // namespace binder
