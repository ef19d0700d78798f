#pragma once
// The cylinder registers' arithmetic, without widgets: the test dates of a
// making date, the lot size text, the day's invoice and schedule sums, the
// columns a copied document brings into the shipping register, and the
// register sheet's page size.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace concrete {

// The making date + 7 and + 28 calendar days; both null for a null date.
struct TestDates {
  QDate day7, day28;
};
TestDates testDates(const QDate& made);

// A lot size as the register keeps it: seven characters, two decimals,
// right-aligned (12.5 -> "  12.50").
QString lotText(double volume);

// An invoice of `songjang` as the server returns it.
struct Invoice {
  QDate date;
  int chek = 0;
  QString saho, hyun, msx, bcode, bhap;
  double lube = 0;
  QString code;
};
// One line of the invoice summary `t1_chul`.
struct InvoiceSum {
  QDate date;
  QString nap;  // "customer(site)", both trimmed
  QString msx, bcode, bhap;
  double volume = 0;  // 출하량
  QString code;
};
// The invoices of status other than 1 and 5 whose trimmed customer is the
// register row's and whose mix code read as a number is `sno`: one line per
// delivery code in code order, the texts of its last invoice.
QList<InvoiceSum> summariseInvoices(const QList<Invoice>& invoices, const QString& customer, double sno);

// A row of the delivery schedule `yejung`.
struct Scheduled {
  QDate date;
  QString saho, hyun, bcode, bhap;
  double ye = 0;
};
// One line of `hyun`: a site's scheduled volume of the day.
struct SiteSum {
  QDate date;         // 일자
  QString customer;   // 납품처, trimmed
  QString site;       // 현장명, trimmed
  QString code, type; // code, type
  double volume = 0;  // 출하량
};
// The rows of `day`, one line per site in site order, the texts of the
// site's last row.
QList<SiteSum> summariseSchedule(const QList<Scheduled>& rows, const QDate& day);

// The schedule browse's title for a day.
QString scheduleTitle(const QDate& day);

// Where a register row copied from another table takes each column from:
// pairs of register column and source field. The air content goes to the
// register's air column `cair` (and to `air` where a register has one).
enum class RegisterSource { Inspection, Strength };  // RCHK, STREP2
const QList<QPair<QString, QString>>& registerColumns(RegisterSource s);

// The picture of a register row: trimmed `remk` + ".jpg"; empty when that
// is not a plain file name (a separator or "..").
QString pictureFile(const QString& remk);

// A register sheet holds 20 lines: the count padded to a multiple of 20, at
// least 20.
int paddedRows(int rows);

}  // namespace concrete
