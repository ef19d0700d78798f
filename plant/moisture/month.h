#pragma once
// The older sand log's reference lists of the log's month: the field mix
// reports (HJBHAP) and the dynamic-load records (DONG), and the partner a
// field mix report's customer is written under.
#include <QDate>
#include <QString>
#include <memory>

namespace xb {
class Cursor;
class Store;
class WorkArea;
}  // namespace xb

namespace moisture {

// Rows whose date lies in the year and month of `logDate`, ordered by date
// (rows of one date in table order).
// t_hjb: jdate, nap, hjang, sno, type, time (t_hh + t_mm), ps1..ps3, pg1..pg4.
std::shared_ptr<xb::Cursor> fieldMixMonth(xb::Store& hjbhap, const QDate& logDate);
// t_dong: tdate, ti, type, ps1..ps3, pg1..pg4.
std::shared_ptr<xb::Cursor> dynamicLoadMonth(xb::Store& dong, const QDate& logDate);

// The record of the first partner in `gorae`'s order whose trimmed name is
// the trimmed `customer`; 0 when none.
int partnerOf(xb::WorkArea& gorae, const QString& customer);
// The code after the highest code of `gorae`, compared as text, in four digits.
QString nextPartnerCode(xb::WorkArea& gorae);

}  // namespace moisture
