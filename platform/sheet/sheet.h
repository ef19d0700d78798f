#pragma once
// The spreadsheet writer: one sheet of cells into an .xlsx file, texts and
// numbers as they are handed over, a heading row first.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace sheet {

struct Table {
  QStringList headings;
  QList<QVariantList> rows;  // QString cells as text, numbers as numbers, the rest empty
};

// Writes the table into `path` (replaced). False, with `error` set, when the
// file could not be written.
bool writeXlsx(const QString& path, const Table& t, const QString& sheetName = QStringLiteral("Sheet1"),
               QString* error = nullptr);

}  // namespace sheet
