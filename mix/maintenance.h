#pragma once
// The maintenance of one series of the standard mix table: 배합정리 (one row
// per size, strength and slump), 40mm등록 (the 25 mm designations again as
// 40 mm mixes), 엑셀인쇄 (the series by size, strength and slump into the
// work table t_mdesign and a spreadsheet), and the series copy of the design
// tables. Each goes through a work table in the workstation's MDBF folder.
#include <QList>
#include <QString>

#include "platform/xbase/store.h"

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace mix {

// The stored, not deleted rows of the series (what other workstations
// committed; this workstation's buffered changes are not seen).
QList<xb::Row> storedRows(xb::WorkArea& wa, const QString& series);
// `MDBF\<name>` of the workstation folder, written afresh with `fields` and `rows`.
QString writeWorkTable(shell::Runtime& rt, const QString& name, const QList<xb::Field>& fields,
                       const QList<xb::Row>& rows);

struct Rewrite {
  bool written = false;      // the rows are in the table
  bool lockRefused = false;  // the table lock was not had: nothing changed
  int removed = 0, added = 0;
};

// 배합정리: the series' rows grouped by gmax, hcgd, slmp (the first row of
// each group stays), in ascending order, into mdesign_tmp; then under the
// table lock its rows deleted and the work table appended in one commit.
Rewrite tidySeries(shell::Runtime& rt, const QString& series);
// 40mm등록: the series' rows of size 25, one per designation, appended again
// with size "40", under the table lock.
Rewrite register40(shell::Runtime& rt, const QString& series);

// The 24 columns of the export.
struct ExportColumn {
  const char* heading;
  const char* field;
};
const QList<ExportColumn>& exportColumns();
// 엑셀인쇄: the series (by number) ordered by gmax, hcgd, slmp into
// MDBF\t_mdesign and the spreadsheet `xlsxPath`. False, with `error`, when a
// file could not be written.
bool exportSeries(shell::Runtime& rt, int series, const QString& xlsxPath, QString* error = nullptr);
// Where the export's spreadsheet goes (MDBF\t_mdesign.xlsx of the workstation).
QString exportFile(shell::Runtime& rt);

// The tables the series copy carries, in its order, with their work areas.
struct CopyTable {
  const char* table;
  int area;
};
const QList<CopyTable>& copyTables();  // 20: the 19 design tables, then MDESIGN

struct CopyResult {
  bool written = true;
  int removed = 0, added = 0;
};
// One table's rows of `source` with msx `target` through MDBF\T_<table>.
// `replace`: the target's rows are deleted first, in the same commit, so a
// refused commit leaves the target as it was. The area is left without
// filter or order, in table buffering, on its first row.
CopyResult copySeries(shell::Runtime& rt, const CopyTable& t, const QString& source, const QString& target,
                      bool replace);

}  // namespace mix
