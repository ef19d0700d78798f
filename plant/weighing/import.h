#pragma once
// The batching panels' batches of a day as weighing rows: the list the panel
// page shows (a tick `chk` first, then every column of the panel record) and
// the import of the ticked batches as the batch rows of one new document.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"

namespace xb {
class Cursor;
}

namespace weighing {

// The panel query's rows with a leading logical `chk`, false (the panel's
// own `chk` column gives way to it); `byTime` orders them by their time text,
// else they stay as the server returned them.
std::shared_ptr<xb::Cursor> panelRows(const std::shared_ptr<xb::Cursor>& result, bool byTime);

// The weighing field a panel column goes to (empty: none), DONG or WCON.
struct ColumnMap {
  const char* panel;
  const char* dong;
  const char* wcon;
};
// Every panel column with a field in the record, each material alike: the
// masses and the surface moisture of sands and gravels.
const QList<ColumnMap>& importColumns();

// The panel's overlaps and the fields they fill, alike in DONG and WCON:
// s1g1..s3g3 are the sands' retained shares, g1s1 and g2s2 the gravels'
// passing shares, each written where the moisture lookup writes its own.
struct OverlapColumn {
  const char* panel;
  QStringList fields;
};
const QList<OverlapColumn>& overlapColumns();

struct Imported {
  int rows = 0;           // batch rows added
  QString docuno;         // their document number
  int firstRecno = 0;     // the first of them
  bool dayFull = false, lockRefused = false;
  xb::CommitResult commit;
};

// Appends the ticked rows of `panel` (in its order) to `doc` as the batch
// rows of one new document numbered for `date` under the table lock, each a
// copy of the current row with the panel's batch columns written over it,
// `bp` included. No ticked row adds nothing.
Imported importBatches(xb::WorkArea& doc, xb::Store& panel, const QDate& date, bool dong);

}  // namespace weighing
