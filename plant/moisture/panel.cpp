/*
 * Fetches a day's batch rows of one plant unit from the quality database, thins them to one row
 * per time, writes them to a work table, and maps a chosen material and test to a slot and column
 * of the log. These are separate steps that the caller chains. The connection number comes from
 * the global nhnd3.
 */
#include "plant/moisture/panel.h"

#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>
#include <map>

#include "platform/sql/connection.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbf.h"
#include "shell/connections.h"
#include "shell/runtime.h"

namespace moisture {

// The values must follow the order of the question marks; gubun is fixed at 1 and the unit goes to
// bp.
PanelQuery panelQuery(const QString& corporation, const QString& plant, const QDate& date, int unit) {
  return {QStringLiteral("SELECT * FROM ds1000000 WHERE 법인코드 = ? AND 공장코드 = ? AND [date] = ? "
                         "AND gubun = ? AND bp = ?"),
          {corporation, plant, date, 1, unit}};
}

namespace {
sql::Connection* quality(shell::Runtime& rt) {
  vars::Registry& g = rt.g();
  return g.exists("nhnd3") ? shell::connection(int(g.number("nhnd3"))) : nullptr;
}
}  // namespace

int panelTimeout(shell::Runtime& rt) {
  sql::Connection* c = quality(rt);
  return c ? c->settings().queryTimeout : sql::kDefaultQueryTimeout;
}

std::shared_ptr<xb::Cursor> fetchPanelRows(shell::Runtime& rt, const QDate& date, int unit, const QString& name) {
  const QString noServer = QStringLiteral("vexa품질 서버에 연결할 수 없습니다.");
  vars::Registry& g = rt.g();
  sql::Connection* c = quality(rt);
  try {
    // Thrown so that a missing connection ends in the same message and null result as a failed
    // query.
    if (!c) throw sql::Error(QString(), noServer);
    sql::Action action(c->settings().queryTimeout);
    const PanelQuery q = panelQuery(g.text(QStringLiteral("v_법인코드")), g.text(QStringLiteral("v_공장코드")), date, unit);
    return c->query(q.sql, q.params, name);
  } catch (const sql::Error&) {
    ui::message(noServer);
    return nullptr;
  }
}

std::shared_ptr<xb::Cursor> byTime(const std::shared_ptr<xb::Cursor>& rows, const QString& name) {
  auto out = xb::Cursor::create(name, rows->fields());
  int timeAt = -1;
  for (int i = 0; i < rows->fields().size(); ++i)
    if (rows->fields()[i].name.compare(QLatin1String("time"), Qt::CaseInsensitive) == 0) timeAt = i;
  std::map<QString, xb::Row> first;
  for (int r = 1; r <= rows->recordCount(); ++r) {
    if (rows->isDeleted(r)) continue;
    xb::Row row = rows->read(r);
    // Without a time column the rows share one empty key, so just the first undeleted row
    // survives.
    const QString key = timeAt < 0 ? QString() : text::alltrim(row.values[timeAt].toString());
    // try_emplace leaves a key that is already there, which keeps the earliest record. The map
    // orders times as text, which matches the clock as long as hours have two digits.
    first.try_emplace(key, row);
  }
  for (auto& [key, row] : first) out->append(row);
  return out;
}

void writeWorkTable(const std::shared_ptr<xb::Cursor>& rows, const QString& given) {
  // Into the folder of that name whatever its case: one folder, one name.
  const QString folder = paths::makePath(QFileInfo(given).absolutePath());
  const QString path = paths::resolve(QDir(folder.isEmpty() ? QFileInfo(given).absolutePath() : folder)
                                          .filePath(QFileInfo(given).fileName()));
  QFile::remove(path);
  xb::DbfTable::create(path, rows->fields());
  auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
  for (int r = 1; r <= rows->recordCount(); ++r) t->append(rows->read(r));
}

// Each material owns a run of four slots in its family: material 4 with test 3 gives sand slot 4 +
// 3 = 7, read from sms2.
PanelTarget moistureTarget(int material, int test) {
  switch (material) {
    case 1: return {PanelTarget::Gravel, test, QStringLiteral("smg1")};
    case 2: return {PanelTarget::Gravel, 4 + test, QStringLiteral("smg2")};
    case 3: return {PanelTarget::Sand, test, QStringLiteral("sms1")};
    case 4: return {PanelTarget::Sand, 4 + test, QStringLiteral("sms2")};
    default: return {PanelTarget::Sand, 8 + test, QStringLiteral("sms3")};
  }
}

// Two slots a material, laid out S1, S2, G1, G2, S3, while the choice lists S3 third. So material
// 3 starts after slot 8, and its test 2 is slot 10.
PanelTarget overlapTarget(int material, int test) {
  switch (material) {
    case 1: return {PanelTarget::Overlap, test, QStringLiteral("s1g1")};
    case 2: return {PanelTarget::Overlap, 2 + test, QStringLiteral("s2g2")};
    case 3: return {PanelTarget::Overlap, 8 + test, QStringLiteral("s3g3")};
    case 4: return {PanelTarget::Overlap, 4 + test, QStringLiteral("g1s1")};
    default: return {PanelTarget::Overlap, 6 + test, QStringLiteral("g2s2")};
  }
}

}  // namespace moisture
