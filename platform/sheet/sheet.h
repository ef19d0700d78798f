#pragma once
// The spreadsheet writer: one sheet of cells into an .xlsx file, texts and
// numbers as they are handed over, a heading row first.
#include <QString>
#include <QStringList>
#include <QList>
#include <QMap>
#include <QPair>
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

// A workbook of one sheet written cell by cell: the captions, formats and
// formulas of a description and then the values of a document.
struct CellFormat {
  bool bold = false;
  double fontSize = 0;   // 0: the workbook's default
  QString numberFormat;  // "0.00", "0.0%"; empty: general
  bool border = false;   // thin, all round
  enum class Align { General, Left, Centre, Right } align = Align::General;
  bool wrap = false;
};

struct Cell {
  QString ref;      // "B34", "HL319"
  QVariant value;   // a QString is text, a number a number; a null or invalid one writes nothing
  QString formula;  // written instead of the value when set ("=SUM(Q294:W294)")
  QString format;   // a name of Workbook::formats; empty: none
};

struct Workbook {
  QString sheet = QStringLiteral("Sheet1");
  QMap<QString, CellFormat> formats;
  QList<QPair<QString, double>> columns;  // "A:C" or "E" -> width in characters
  // In order; a later cell at the same address replaces the earlier one and
  // keeps its format when it names none.
  QList<Cell> cells;
};

// "HL319" -> row 318, column 219 (from 0); false for anything else.
bool cellAddress(const QString& ref, int* row, int* col);

// Writes the workbook into `path` (replaced, so nothing of an earlier file
// remains). False, with `error` set, for a bad address, format or column, or
// a file that could not be written.
bool writeWorkbook(const QString& path, const Workbook& wb, QString* error = nullptr);

}  // namespace sheet
