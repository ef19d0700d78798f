#pragma once
// The field mix report's page of the batching panels: one line per mix
// batched on a day by a plant unit, the number of a document made from a
// line, and the automatic split of the 5 mm overlaps.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <memory>

#include "plant/fieldmix/correction.h"

namespace xb {
class Cursor;
}

namespace fieldmix {

// One grouped statement, every value bound: per mix code of the day and
// unit, the latest time, the greatest designation and truck (trimmed), the
// volume batched and a series of 0, ordered by code.
struct BatchStatement {
  QString sql;
  QVariantList params;
};
BatchStatement batchListStatement(const QString& corporation, const QString& plant, const QDate& date, int unit);

// The lines with the leading selection mark `chk` (false) the list's work
// table carries.
std::shared_ptr<xb::Cursor> withSelectionMark(const std::shared_ptr<xb::Cursor>& lines, const QString& name);

// The number of a new document of `date`: the date and the highest serial
// among `numbers` of that date plus one; empty when the day holds 99.
QString numberForDate(const QList<QString>& numbers, const QDate& date);

// 입도율자동분배: each sand's retained share (its overlaps summed over the
// gravels) split among the mix's gravels, and each gravel's passing share
// among the mix's sands, in proportion to their standard quantities, to one
// decimal, the last present material taking what rounding leaves. A share
// whose materials are all absent stays where it was.
Overlaps distributeOverlaps(const Overlaps& ov, const Mix& o);

}  // namespace fieldmix
