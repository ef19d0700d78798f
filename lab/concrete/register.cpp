/*
 * Fills the register's work area from a source work area, and asks the server for a day's document
 * numbers, invoices and schedule. A copy first picks the source rows by document number, then
 * converts each value to the kind of its register column, and last stamps the codes and the row
 * key. The three queries share one shape: bound values, records read from 1 up to recordCount, and
 * any std::exception turned into nullopt, so a caller can tell a failed query from an empty day.
 */
#include "lab/concrete/register.h"

#include <QDateTime>
#include <QUuid>

#include "frame/numbering.h"
#include "platform/num/num.h"
#include "platform/sql/connection.h"
#include "platform/text/text.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/workarea.h"
#include "shell/connections.h"

namespace concrete {

namespace {

// A source value in the register column's own kind.
xb::Value asColumn(const xb::Field& to, const xb::Value& v) {
  switch (to.type) {
    case xb::FieldType::Character:
    case xb::FieldType::Memo:
      // A number bound for a text column is formatted by num::shortest; other values lose the
      // blanks at both ends.
      if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return num::shortest(v.toDouble());
      return v.toString().trimmed();
    case xb::FieldType::DateTime:
      // A date becomes midnight of that day. An invalid one becomes a null value, not a date and
      // time built from nothing.
      if (v.typeId() == QMetaType::QDate) return v.toDate().isValid() ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : QVariant();
      return v;
    case xb::FieldType::Date:
      return v.toDate();
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Integer:
    case xb::FieldType::Currency:
      if (v.typeId() == QMetaType::QString) return num::val(v.toString());
      return v.toDouble();
    default:
      return v;
  }
}

QString trimmed(const xb::Value& v) { return text::alltrim(v.toString()); }

}  // namespace

void giveRowKey(xb::WorkArea& reg) {
  if (reg.fieldPos(QString::fromLatin1(shell::kRowKey)))
    reg.replace(QString::fromLatin1(shell::kRowKey), QUuid::createUuid().toString(QUuid::WithoutBraces));
}

int copyIntoRegister(xb::WorkArea& reg, xb::WorkArea& source, const QString& docuno, RegisterSource s,
                     const QString& corporation, const QString& plant) {
  // fieldPos counts from 1 and gives 0 for a missing field, so a source without docuno ends up at
  // -1 and nothing is copied.
  const int docField = source.fieldPos("docuno") - 1;
  if (docField < 0) return 0;
  // The matching record numbers are settled before the first append, so the appends cannot change
  // which rows are copied.
  QList<int> rows;
  for (int r : source.liveRecnos())
    if (trimmed(source.valueAt(r, docField)) == docuno.trimmed()) rows << r;
  for (int r : rows) {
    const xb::Row from = source.rowAt(r);
    reg.appendBlank();
    for (const auto& [column, field] : registerColumns(s)) {
      const int to = reg.fieldPos(column), at = source.fieldPos(field);
      if (!to || !at) continue;  // a name the register does not have is not stored
      // Positions count from 1 but values from 0: the field at position 3 is values[2].
      reg.replace(to, asColumn(reg.field(to), from.values[at - 1]));
    }
    // Stamped after the mapped columns, so these codes win over any the source row brought along.
    reg.replace(QStringLiteral("법인코드"), corporation);
    reg.replace(QStringLiteral("공장코드"), plant);
    giveRowKey(reg);
  }
  return int(rows.size());
}

std::optional<int> nextRegisterSerial(sql::Connection& c, const QString& corporation, const QDate& today) {
  try {
    // For 5 March 2024 the pattern is 20240305%, so only that day's numbers reach nextSerial.
    auto r = c.query(QStringLiteral("SELECT docuno FROM \"공시체대장\" WHERE \"법인코드\" = ? AND docuno LIKE ?"),
                     {corporation, today.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('%')});
    QList<QString> numbers;
    for (int i = 1; i <= r->recordCount(); ++i) numbers << r->read(i).values.value(0).toString();
    return frame::nextSerial(numbers, today);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<QList<Invoice>> dayInvoices(sql::Connection& c, const QString& corporation, const QDate& day) {
  try {
    auto r = c.query(QStringLiteral("SELECT date, chek, saho, hyun, msx, bcode, bhap, lube, code FROM songjang "
                                    "WHERE \"법인코드\" = ? AND date = ?"),
                     {corporation, day}, QStringLiteral("t_chul"));
    QList<Invoice> out;
    out.reserve(r->recordCount());
    for (int i = 1; i <= r->recordCount(); ++i) {
      const xb::Row row = r->read(i);
      const auto& v = row.values;
      // The values are taken by position: the order of the selected columns, the indexes here and
      // the members of Invoice must change together.
      out.push_back({v[0].toDate(), v[1].toInt(), v[2].toString(), v[3].toString(), v[4].toString(),
                     v[5].toString(), v[6].toString(), v[7].toDouble(), v[8].toString()});
    }
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<QList<Scheduled>> daySchedule(sql::Connection& c, const QString& corporation, const QDate& day) {
  try {
    auto r = c.query(QStringLiteral("SELECT date, saho, hyun, bcode, bhap, ye FROM yejung "
                                    "WHERE \"법인코드\" = ? AND date = ?"),
                     {corporation, day}, QStringLiteral("t_yeju"));
    QList<Scheduled> out;
    out.reserve(r->recordCount());
    for (int i = 1; i <= r->recordCount(); ++i) {
      const xb::Row row = r->read(i);
      const auto& v = row.values;
      // By position as well, with ye last as the only number.
      out.push_back({v[0].toDate(), v[1].toString(), v[2].toString(), v[3].toString(), v[4].toString(),
                     v[5].toDouble()});
    }
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace concrete
