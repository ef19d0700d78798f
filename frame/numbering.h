#pragma once
// New document numbers: the entry date as YYYYMMDD and a two-digit serial.
//
// The serial is the highest serial among the table's numbers of today (the
// whole date, year included) plus one, read and appended under the table
// lock, so that two workstations pressing "입력" together, or a list ordered
// by supplier, never give one number twice. A day holds at most 99
// documents; the hundredth is refused, never wrapped.
#include <QDate>
#include <QString>

#include "platform/xbase/workarea.h"

namespace frame {

// Highest serial among `numbers` that are today's, plus one; 0 when the day
// is full (99 taken).
int nextSerial(const QList<QString>& numbers, const QDate& today);
QString documentNumber(const QDate& today, int serial);

struct NewDocument {
  enum Outcome { Appended, DayFull, LockRefused } outcome = Appended;
  QString docuno;             // the new number (Appended)
  xb::CommitResult commit;    // the commit of the table after the append
};

// With the table's lock held: reads today's highest serial, appends a row
// that carries every field of the current row but `docuno` (a blank row
// when there is no current row) and commits every buffered row. The new
// row is current afterwards. DayFull and LockRefused append nothing.
NewDocument appendNewDocument(xb::WorkArea& wa, const QDate& today, int retries = xb::kLockRetries);

// The first row of the current order whose number (trimmed) is `number`;
// false, past the last row, when there is none.
bool goToDocument(xb::WorkArea& wa, const QString& number);
// How many live rows bear the number (trimmed).
int documentCount(const xb::WorkArea& wa, const QString& number);

}  // namespace frame

namespace frame {
// The workstation's date for new numbers; tests set another (a null date
// brings back the clock).
QDate today();
void setToday(const QDate& d);
}  // namespace frame
