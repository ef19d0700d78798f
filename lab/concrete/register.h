#pragma once
// The shipping database's specimen register seen through its work area, and
// the day's invoices and schedule read from the shipping database, without
// widgets. Every statement binds its values.
#include <QDate>
#include <QString>
#include <optional>

#include "lab/concrete/cylinders.h"

namespace sql {
class Connection;
}
namespace xb {
class WorkArea;
}

namespace concrete {

// The rows of `source` (all of them, in stored order) numbered `docuno`
// appended to the register under its column names, each stamped with the
// corporation and plant codes and given a row key where the register has
// one. Returns how many were appended; nothing is committed.
int copyIntoRegister(xb::WorkArea& reg, xb::WorkArea& source, const QString& docuno, RegisterSource s,
                     const QString& corporation, const QString& plant);

// A fresh row key for a register row that has the column.
void giveRowKey(xb::WorkArea& reg);

// Today's highest serial in the whole register of the corporation, asked of
// the server (not of the listed period): the next serial, 0 when the day is full.
// nullopt when the query failed.
std::optional<int> nextRegisterSerial(sql::Connection& c, const QString& corporation, const QDate& today);

// The invoices and the schedule of one day; nullopt when the query failed.
std::optional<QList<Invoice>> dayInvoices(sql::Connection& c, const QString& corporation, const QDate& day);
std::optional<QList<Scheduled>> daySchedule(sql::Connection& c, const QString& corporation, const QDate& day);

}  // namespace concrete
