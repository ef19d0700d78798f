/*
 * Collects one month's rows of a test table into a date-ordered cursor, and looks up and numbers
 * partners. fieldMixMonth() and dynamicLoadMonth() only name the columns; monthRows() resolves
 * them, filters and sorts. The two partner functions walk a work area instead, and so move its
 * current row.
 */
#include "plant/moisture/month.h"

#include <algorithm>
#include <vector>

#include "platform/text/text.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"

namespace moisture {

namespace {

// An invalid date gives an empty text, which monthRows() treats as belonging to no month.
QString yearMonth(const QVariant& v) {
  const QDate d = v.toDate();
  return d.isValid() ? d.toString(QStringLiteral("yyyyMM")) : QString();
}

// Throws on a missing field, so a table of the wrong structure stops the list instead of yielding
// blank columns.
int indexOf(xb::Store& s, const char* name) {
  const int i = s.fieldIndex(QString::fromLatin1(name));
  if (i < 0) throw xb::Error(s.name(), QStringLiteral("no field %1").arg(QString::fromLatin1(name)));
  return i;
}

const char* const kMoisture[] = {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"};

// The month's rows of `src` with the source columns `columns` (a "+" joins
// two text columns into one), ordered by the date column `date`.
std::shared_ptr<xb::Cursor> monthRows(xb::Store& src, const QString& name, const char* date,
                                      const QList<QPair<QString, QStringList>>& columns, const QDate& logDate) {
  QList<xb::Field> fields;
  QList<QList<int>> from;
  for (const auto& [out, parts] : columns) {
    QList<int> at;
    xb::Field f;
    for (const QString& p : parts) {
      const int i = indexOf(src, p.toLatin1().constData());
      at << i;
      // The first source column sets type and width, and further ones add their width, so the
      // joined text has room.
      if (at.size() == 1) f = src.fields()[i];
      else f.width += src.fields()[i].width;
    }
    f.name = out;
    fields << f;
    from << at;
  }
  const QString month = yearMonth(logDate);
  const int dateAt = indexOf(src, date);
  std::vector<std::pair<QDate, xb::Row>> rows;
  const int n = src.recordCount();
  for (int r = 1; r <= n; ++r) {
    if (src.isDeleted(r)) continue;
    // Only the date first: most of the table lies outside the month.
    const QVariant d = src.readField(r, dateAt);
    // Without a valid log date the cursor comes out empty; otherwise rows with no date would match
    // the empty month.
    if (month.isEmpty() || yearMonth(d) != month) continue;
    const xb::Row in = src.read(r);
    xb::Row out;
    out.values.reserve(fields.size());
    for (const QList<int>& at : from) {
      if (at.size() == 1) {
        out.values << in.values[at[0]];
      } else {
        QString joined;
        // The parts are trimmed before joining: " 8" and "30" become "830".
        for (int i : at) joined += text::alltrim(in.values[i].toString());
        out.values << joined;
      }
    }
    rows.emplace_back(d.toDate(), std::move(out));
  }
  // Stable, so rows of the same date keep their record order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto c = xb::Cursor::create(name, fields);
  for (auto& [d, row] : rows) c->append(row);
  return c;
}

QList<QPair<QString, QStringList>> withMoisture(QList<QPair<QString, QStringList>> cols) {
  for (const char* m : kMoisture) cols.append({QString::fromLatin1(m), {QString::fromLatin1(m)}});
  return cols;
}

}  // namespace

std::shared_ptr<xb::Cursor> fieldMixMonth(xb::Store& hjbhap, const QDate& logDate) {
  return monthRows(hjbhap, QStringLiteral("t_hjb"), "JDATE",
                   withMoisture({{"JDATE", {"JDATE"}},
                                 {"NAP", {"NAP"}},
                                 {"HJANG", {"HJANG"}},
                                 {"SNO", {"SNO"}},
                                 {"TYPE", {"TYPE"}},
                                 {"TIME", {"T_HH", "T_MM"}}}),
                   logDate);
}

std::shared_ptr<xb::Cursor> dynamicLoadMonth(xb::Store& dong, const QDate& logDate) {
  return monthRows(dong, QStringLiteral("t_dong"), "TDATE",
                   withMoisture({{"TDATE", {"TDATE"}}, {"TI", {"TI"}}, {"TYPE", {"TYPE"}}}), logDate);
}

// Returns the record number of the first exact match after trimming, with the area left on it. 0
// means an empty name or no match, and a failed search leaves the area at its end.
int partnerOf(xb::WorkArea& gorae, const QString& customer) {
  const QString want = text::alltrim(customer);
  if (want.isEmpty()) return 0;
  for (gorae.goTop(); !gorae.eof(); gorae.skip(1))
    if (text::alltrim(gorae.get(QStringLiteral("goname")).toString()) == want) return gorae.recno();
  return 0;
}

QString nextPartnerCode(xb::WorkArea& gorae) {
  QString last;
  const int at = gorae.eof() ? 0 : gorae.recno();
  for (gorae.goTop(); !gorae.eof(); gorae.skip(1)) {
    const QString c = text::alltrim(gorae.get(QStringLiteral("code")).toString());
    // Codes compare as text, so "9" ranks above "10"; the largest is the highest number only among
    // codes of equal length.
    if (c > last) last = c;
  }
  // Puts the area back on its row, unless it stood at the end before.
  if (at > 0) gorae.go(at);
  return shell::nextCode(last);
}

}  // namespace moisture
