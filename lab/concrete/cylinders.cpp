/*
 * Works out dates, sums and texts for the cylinder registers from plain values, with no table or
 * form involved. The two summaries share one pattern: rows are filtered, gathered in an ordered
 * map, and copied out in key order. The other functions are independent of each other and keep no
 * state beyond the constant column lists.
 */
#include "lab/concrete/cylinders.h"

#include <map>

#include "platform/num/date.h"
#include "platform/num/num.h"

namespace concrete {

TestDates testDates(const QDate& made) {
  if (!made.isValid()) return {};
  return {made.addDays(7), made.addDays(28)};
}

QString lotText(double volume) { return num::str(volume, 7, 2); }

QList<InvoiceSum> summariseInvoices(const QList<Invoice>& invoices, const QString& customer, double sno) {
  const QString who = customer.trimmed();
  std::map<QString, InvoiceSum> byCode;
  for (const Invoice& i : invoices) {
    // The customer is compared without outer blanks and the mix code by its numeric value, so
    // "0012" and "12" both match 12.
    if (i.chek == 1 || i.chek == 5) continue;
    if (i.saho.trimmed() != who) continue;
    if (num::val(i.bcode) != sno) continue;
    InvoiceSum& s = byCode[i.code];
    // The sum is taken before `s` is overwritten as a whole; the assignment replaces the texts
    // with this invoice's and would otherwise lose the volume gathered so far.
    const double sum = s.volume + i.lube;
    s = {i.date, i.saho.trimmed() + u'(' + i.hyun.trimmed() + u')', i.msx, i.bcode, i.bhap, sum, i.code};
  }
  QList<InvoiceSum> out;
  for (auto& [code, s] : byCode) out.push_back(s);
  return out;
}

QList<SiteSum> summariseSchedule(const QList<Scheduled>& rows, const QDate& day) {
  std::map<QString, SiteSum> bySite;
  for (const Scheduled& r : rows) {
    if (r.date != day) continue;
    SiteSum& s = bySite[r.hyun];
    const double sum = s.volume + r.ye;
    s = {r.date, r.saho.trimmed(), r.hyun.trimmed(), r.bcode, r.bhap, sum};
  }
  QList<SiteSum> out;
  for (auto& [site, s] : bySite) out.push_back(s);
  return out;
}

QString scheduleTitle(const QDate& day) {
  return QStringLiteral(" >   ") + num::dtoc(day) + QStringLiteral(" 일자 출하현황 조회 < ");
}

const QList<QPair<QString, QString>>& registerColumns(RegisterSource s) {
  using P = QPair<QString, QString>;
  // Both lists are built from this one, so it has to be initialised first. Being static, they
  // outlive the call and can be returned by reference.
  static const QList<P> common{
      {"docuno", "docuno"}, {"msx", "msx"},  {"sno", "sno"},     {"saho", "nap"},  {"cdate", "cdate"},
      {"type", "type"},     {"slump", "sl"}, {"yum", "yum"},     {"cair", "air"},  {"air", "air"},
      {"condo", "ondo"},    {"str71", "s71"}, {"str72", "s72"},  {"str73", "s73"}, {"lot", "lot"},
      {"cman", "cman"}};
  static const QList<P> inspection =
      common + QList<P>{{"str281", "s281"}, {"str282", "s282"}, {"str283", "s283"}, {"remk", "sijang"}};
  static const QList<P> strength =
      common + QList<P>{{"str281", "s21"}, {"str282", "s22"}, {"str283", "s23"}, {"remk", "tasl"}};
  return s == RegisterSource::Inspection ? inspection : strength;
}

QString pictureFile(const QString& remk) {
  const QString name = remk.trimmed() + QStringLiteral(".jpg");
  if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")) || name.contains(u':'))
    return {};
  return name;
}

// Adding 19 before the integer division rounds up: 21 gives 40 / 20 * 20 = 40, while 40 gives 59 /
// 20 * 20 = 40. Zero rows still fill a sheet of 20.
int paddedRows(int rows) { return rows <= 20 ? 20 : (rows + 19) / 20 * 20; }

}  // namespace concrete
