/*
 * Turns rows or addressed cells held in memory into a one-sheet .xlsx through libxlsxwriter. Both
 * writers remove the target, fill a workbook in memory and let workbook_close produce the file, so
 * its result decides success. writeXlsx places values by their index, while writeWorkbook resolves
 * addresses with cellAddress and checks every cell and column before it touches the old file.
 * Failures return false and put a text into the optional error string.
 */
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
      // Sheet row 0 holds the headings, so data row 0 lands in sheet row 1.
      const lxw_row_t at = lxw_row_t(r + 1);
      // Text is tested first because a QString also converts to double: the text "1" would
      // otherwise be stored as the number 1.
      if (v.typeId() == QMetaType::QString) {
        const QByteArray s = v.toString().toUtf8();
        if (!s.isEmpty()) worksheet_write_string(ws, at, lxw_col_t(c), s.constData(), nullptr);
      } else if (v.canConvert<double>() && v.isValid() && !v.isNull()) {
        worksheet_write_number(ws, at, lxw_col_t(c), v.toDouble(), nullptr);
      }
    }
  }
  // Closing writes the file and frees the workbook with its sheet, so neither pointer may be used
  // afterwards, even on an error.
  const lxw_error e = workbook_close(wb);
  if (e != LXW_NO_ERROR) return fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(lxw_strerror(e))));
  return true;
}

bool cellAddress(const QString& ref, int* row, int* col) {
  int i = 0, c = 0, r = 0;
  const QString s = ref.trimmed().toUpper();
  while (i < s.size() && s[i] >= QLatin1Char('A') && s[i] <= QLatin1Char('Z')) c = c * 26 + (s[i++].unicode() - 'A' + 1);
  // The letters are base-26 digits with A as 1: HL gives 8 * 26 + 12 = 220, which is column 219
  // from 0. XFD gives 16384, the last column a sheet has. Reaching the end here means there is no
  // row number.
  if (i == 0 || i > 3 || i == s.size() || c > 16384) return false;
  for (int j = i; j < s.size(); ++j) {
    if (!s[j].isDigit()) return false;
    r = r * 10 + s[j].digitValue();
    // Checked after each digit, so a long run of digits is refused before r can overflow.
    if (r > 1048576) return false;
  }
  // Row 0 passes the digit loop and is refused here. The outputs are set only after this, so a
  // refused address leaves them untouched.
  if (r < 1) return false;
  if (row) *row = r - 1;
  if (col) *col = c - 1;
  return true;
}

namespace {

// The format belongs to the workbook and is freed when that closes. Only properties that differ
// from the default are set.
lxw_format* makeFormat(lxw_workbook* wb, const CellFormat& f) {
  lxw_format* x = workbook_add_format(wb);
  if (f.bold) format_set_bold(x);
  if (f.fontSize > 0) format_set_font_size(x, f.fontSize);
  if (!f.numberFormat.isEmpty()) format_set_num_format(x, f.numberFormat.toUtf8().constData());
  if (f.border) format_set_border(x, LXW_BORDER_THIN);
  switch (f.align) {
    case CellFormat::Align::Left: format_set_align(x, LXW_ALIGN_LEFT); break;
    case CellFormat::Align::Centre: format_set_align(x, LXW_ALIGN_CENTER); break;
    case CellFormat::Align::Right: format_set_align(x, LXW_ALIGN_RIGHT); break;
    case CellFormat::Align::General: break;
  }
  if (f.wrap) format_set_text_wrap(x);
  return x;
}

}  // namespace

bool writeWorkbook(const QString& path, const Workbook& book, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // Everything is checked before the old file goes.
  struct Placed {
    int row, col;
    Cell cell;
  };
  QList<Placed> placed;
  // Maps a position to its index in placed, so a repeated address is found without a search.
  QMap<QPair<int, int>, int> at;
  for (const Cell& c : book.cells) {
    int r = 0, col = 0;
    if (!cellAddress(c.ref, &r, &col)) return fail(QStringLiteral("%1: 셀 주소가 잘못 됐습니다").arg(c.ref));
    // An unknown name has to stop here: the lookup while writing would give a null format and the
    // cell would lose its style unnoticed.
    if (!c.format.isEmpty() && !book.formats.contains(c.format))
      return fail(QStringLiteral("%1: 서식 %2 이 없습니다").arg(c.ref, c.format));
    // The key is the resolved position, not the text, so "b2" and "B2" count as the same cell.
    const auto key = qMakePair(r, col);
    if (at.contains(key)) {
      Placed& old = placed[at[key]];
      // Only the format survives a replacement. A later plain value also drops an earlier formula.
      const QString keep = old.cell.format;
      old.cell = c;
      if (old.cell.format.isEmpty()) old.cell.format = keep;
    } else {
      at[key] = int(placed.size());
      placed.push_back({r, col, c});
    }
  }
  struct Span {
    int first, last;
    double width;
  };
  QList<Span> spans;
  for (const auto& [range, width] : book.columns) {
    const QStringList ends = range.split(QLatin1Char(':'));
    int a = 0, b = 0;
    // A row number is appended so that cellAddress can read a bare column: "A:C" becomes A1 and
    // C1, giving 0 to 2. A single "E" is both first and last.
    if (ends.size() > 2 || !cellAddress(ends.first() + QStringLiteral("1"), nullptr, &a) ||
        !cellAddress(ends.last() + QStringLiteral("1"), nullptr, &b) || b < a)
      return fail(QStringLiteral("%1: 열이 잘못 됐습니다").arg(range));
    spans.push_back({a, b, width});
  }

  // From here on a failure no longer leaves the earlier file in place.
  QFile::remove(path);
  const QByteArray file = QFile::encodeName(path);
  lxw_workbook* wb = workbook_new(file.constData());
  if (!wb) return fail(QStringLiteral("%1: 파일을 만들 수 없습니다").arg(path));
  lxw_worksheet* ws = workbook_add_worksheet(wb, book.sheet.toUtf8().constData());
  QMap<QString, lxw_format*> formats;
  // Each format is made once and shared by the cells that name it.
  for (auto it = book.formats.cbegin(); it != book.formats.cend(); ++it) formats[it.key()] = makeFormat(wb, it.value());
  for (const Span& s : spans) worksheet_set_column(ws, lxw_col_t(s.first), lxw_col_t(s.last), s.width, nullptr);
  for (const Placed& p : placed) {
    lxw_format* f = p.cell.format.isEmpty() ? nullptr : formats.value(p.cell.format);
    const lxw_row_t r = lxw_row_t(p.row);
    const lxw_col_t c = lxw_col_t(p.col);
    const QVariant& v = p.cell.value;
    // A formula wins over any value in the same cell.
    if (!p.cell.formula.isEmpty()) {
      worksheet_write_formula(ws, r, c, p.cell.formula.toUtf8().constData(), f);
    } else if (v.typeId() == QMetaType::QString) {
      const QByteArray s = v.toString().toUtf8();
      // An empty text still writes a blank, so that a border or other format shows on the empty
      // cell.
      if (s.isEmpty())
        worksheet_write_blank(ws, r, c, f);
      else
        worksheet_write_string(ws, r, c, s.constData(), f);
    } else if (v.isValid() && !v.isNull() && v.canConvert<double>()) {
      worksheet_write_number(ws, r, c, v.toDouble(), f);
    } else if (f) {
      // A cell with neither value nor format is not written at all.
      worksheet_write_blank(ws, r, c, f);
    }
  }
  const lxw_error e = workbook_close(wb);
  if (e != LXW_NO_ERROR) return fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(lxw_strerror(e))));
  return true;
}

}  // namespace sheet
