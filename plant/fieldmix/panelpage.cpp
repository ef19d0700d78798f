/*
 * Builds the batch query of a day, puts a selection column before its lines, numbers new documents
 * and redistributes the overlaps between sands and gravels. The functions share no state: each
 * works from its arguments alone and returns a new value, so they can be called in any order.
 */
#include "plant/fieldmix/panelpage.h"

#include "frame/numbering.h"
#include "platform/num/num.h"
#include "platform/xbase/cursor.h"

namespace fieldmix {

BatchStatement batchListStatement(const QString& corporation, const QString& plant, const QDate& date, int unit) {
  // The values are bound by position, so their order must follow the question marks, ending with 1
  // for gubun.
  return {QStringLiteral("SELECT [date], MAX([time]) AS [time], sno, LTRIM(RTRIM(MAX([type]))) AS [type], bp, "
                         "LTRIM(RTRIM(MAX(cno))) AS cno, SUM(m3) AS m3, 0 AS msx FROM ds1000000 "
                         "WHERE 법인코드 = ? AND 공장코드 = ? AND [date] = ? AND bp = ? AND gubun = ? "
                         "GROUP BY [date], bp, sno ORDER BY sno"),
          {corporation, plant, date, unit, 1}};
}

std::shared_ptr<xb::Cursor> withSelectionMark(const std::shared_ptr<xb::Cursor>& lines, const QString& name) {
  QList<xb::Field> fields{{QStringLiteral("chk"), xb::FieldType::Logical, 1, 0}};
  fields += lines->fields();
  auto out = xb::Cursor::create(name, fields);
  for (int r = 1; r <= lines->recordCount(); ++r) {
    xb::Row row = lines->read(r);
    // Values and fields pair by position, so the mark leads each row just as chk leads the field
    // list.
    row.values.prepend(false);
    out->append(row);
  }
  return out;
}

QString numberForDate(const QList<QString>& numbers, const QDate& date) {
  const int serial = frame::nextSerial(numbers, date);
  return serial == 0 ? QString() : frame::documentNumber(date, serial);
}

Overlaps distributeOverlaps(const Overlaps& ov, const Mix& o) {
  Overlaps out = ov;
  // Splits `total` over the present materials of `weights`, one decimal.
  auto split = [](double total, const std::array<double, 4>& weights, int n, auto&& put) {
    double sum = 0;
    // Stays -1 when no weight is positive; put is then never called and the caller's copy keeps
    // its values.
    int last = -1;
    for (int i = 0; i < n; ++i)
      if (weights[i] > 0) sum += weights[i], last = i;
    if (last < 0) return false;
    double given = 0;
    for (int i = 0; i < n; ++i) {
      double share = 0;
      // A total of 1 over three equal weights gives 0.3, 0.3 and then 1 - 0.6 = 0.4, so the shares
      // still add up to 1.
      if (weights[i] > 0) share = i == last ? num::round(total - given, 1) : num::round(total * weights[i] / sum, 1);
      given += share;
      // An absent material is put as 0, which clears an overlap entered on it.
      put(i, share);
    }
    return true;
  };
  // The fourth sand weight only fills the array; the split over sands stops at 3.
  const std::array<double, 4> gravels{o[1], o[2], o[3], o[4]}, sands{o[5], o[6], o[7], 0};
  for (int r = 0; r < 3; ++r) {
    double total = 0;
    for (int q = 0; q < 4; ++q) total += ov.retained[q][r];
    split(total, gravels, 4, [&](int q, double v) { out.retained[q][r] = v; });
  }
  for (int q = 0; q < 4; ++q) {
    double total = 0;
    for (int r = 0; r < 3; ++r) total += ov.passing[r][q];
    split(total, sands, 3, [&](int r, double v) { out.passing[r][q] = v; });
  }
  return out;
}

}  // namespace fieldmix
