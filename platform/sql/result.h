#pragma once
// Rows of a result set into an xBase cursor: the field of each column is
// derived from the column's ODBC type, its size and the values that came.
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/xbase/cursor.h"

class QSqlQuery;

namespace sql {

struct Column {
  QString name;
  int odbcType = 0;   // SQL_* type code the driver reports
  int size = -1;      // column size (characters or digits); -1 unknown
  int decimals = -1;  // decimal digits; -1 unknown
  bool nullable = true;
};

// C: width the column size or the longest value in CP949 bytes, whichever is
//    larger (at least 1); a text longer than 254 bytes, or a long-text column, is M.
// N: exact numbers take size and decimals from the column (decimals from the
//    values when the driver gives none); approximate numbers from the values.
// D dates, T date-times, L bits, M long text; binary columns are binary memos.
xb::Field fieldFor(const Column& column, const QList<QVariant>& values);
// A number column whose decimal places the driver does not tell (SQLite's
// numeric columns): a shape taken from the values fetched would round what
// is written back, so an updatable view keeps such a column whole (B).
bool placesUnknown(const Column& column);
// A value as the cursor keeps it in that field (texts padded to the width).
xb::Value valueFor(const xb::Field& field, const QVariant& v);

// Reads every remaining row of an executed query into a new cursor.
std::shared_ptr<xb::Cursor> readCursor(QSqlQuery& q, const QString& cursorName, QList<Column>* columns = nullptr);

// A cursor value as the server should receive it: texts without the padding,
// empty dates as NULL, a null of the field's type for NULL.
QVariant toServer(const xb::Field& field, const xb::Value& v);

}  // namespace sql
