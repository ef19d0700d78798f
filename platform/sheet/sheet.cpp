#include "platform/sheet/sheet.h"

#include <xlsxwriter.h>

#include <QFile>

namespace sheet {

bool writeXlsx(const QString& path, const Table& t, const QString& sheetName, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  QFile::remove(path);
  const QByteArray file = QFile::encodeName(path);
  lxw_workbook* wb = workbook_new(file.constData());
  if (!wb) return fail(QStringLiteral("%1: 파일을 만들 수 없습니다").arg(path));
  const QByteArray name = sheetName.toUtf8();
  lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
  for (int c = 0; c < t.headings.size(); ++c)
    worksheet_write_string(ws, 0, lxw_col_t(c), t.headings[c].toUtf8().constData(), nullptr);
  for (int r = 0; r < t.rows.size(); ++r) {
    const QVariantList& row = t.rows[r];
    for (int c = 0; c < row.size(); ++c) {
      const QVariant& v = row[c];
      const lxw_row_t at = lxw_row_t(r + 1);
      if (v.typeId() == QMetaType::QString) {
        const QByteArray s = v.toString().toUtf8();
        if (!s.isEmpty()) worksheet_write_string(ws, at, lxw_col_t(c), s.constData(), nullptr);
      } else if (v.canConvert<double>() && v.isValid() && !v.isNull()) {
        worksheet_write_number(ws, at, lxw_col_t(c), v.toDouble(), nullptr);
      }
    }
  }
  const lxw_error e = workbook_close(wb);
  if (e != LXW_NO_ERROR) return fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(lxw_strerror(e))));
  return true;
}

}  // namespace sheet
