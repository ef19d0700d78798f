#pragma once
// The batching panels' own moisture and overlap readings of a day: the batch
// rows of the quality database, one per batch time, and where a copied value
// goes in the day's log.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

namespace shell {
class Runtime;
}
namespace sql {
class Connection;
}
namespace xb {
class Cursor;
}

namespace moisture {

// The batch rows of one plant unit and date, every value bound.
struct PanelQuery {
  QString sql;
  QVariantList params;
};
PanelQuery panelQuery(const QString& corporation, const QString& plant, const QDate& date, int unit);

// The query run on the quality database's connection nhnd3 into the cursor
// `name`; null when it cannot be run or gives up within the connection's
// query timeout, after telling the user "vexa품질 서버에 연결할 수 없습니다.".
std::shared_ptr<xb::Cursor> fetchPanelRows(shell::Runtime& rt, const QDate& date, int unit, const QString& name);
// The query timeout of nhnd3, seconds: the longest one action waits for it.
int panelTimeout(shell::Runtime& rt);

// One row per distinct `time` (the first of each), ordered by time.
std::shared_ptr<xb::Cursor> byTime(const std::shared_ptr<xb::Cursor>& rows, const QString& name);

// Writes `rows` into the free table at `path`, replacing it.
void writeWorkTable(const std::shared_ptr<xb::Cursor>& rows, const QString& path);

// Where "입력" puts a panel value: the slot's family and number, the panel
// column read. `material` is the position in Combo1, `test` in Combo2
// (both from 1).
struct PanelTarget {
  enum Family { Sand, Gravel, Overlap } family = Sand;
  int slot = 0;
  QString column;
};
PanelTarget moistureTarget(int material, int test);  // G1, G2, S1, S2, S3; tests 1-4
PanelTarget overlapTarget(int material, int test);   // S1, S2, S3, G1, G2; tests 1-2

}  // namespace moisture
