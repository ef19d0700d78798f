/*
 * Tidies, extends, copies and exports the rows of one mix series. Each operation reads the
 * undeleted rows from the table's store into memory, changes or thins them out there, and leaves a
 * copy as a work table in the workstation's MDBF folder. Those that change shared tables then
 * buffer their deletes and appends and send them in one commit under the table lock; if the lock
 * is refused, the buffer is reverted and the counts go back to 0. The export changes no shared
 * table and writes an xlsx file from the same rows.
 */
#include "mix/maintenance.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>

#include "mix/design_tables.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/sheet/sheet.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mix {

namespace {

xb::WorkArea& mdesign(shell::Runtime& rt) { return shell::usedArea(rt, kMixArea, QStringLiteral("mdesign")); }

int fieldOf(const QList<xb::Field>& fields, const char* name) {
  for (int i = 0; i < fields.size(); ++i)
    if (fields[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// A column missing from the table has index -1 and reads as empty text or 0, so the sort and the
// keys below work without it.
QString textOf(const xb::Row& r, int i) { return i < 0 ? QString() : r.values[i].toString(); }
double numberOf(const xb::Row& r, int i) { return i < 0 ? 0 : r.values[i].toDouble(); }
// A text as GROUP BY and ORDER BY compare it: trailing blanks do not count.
QString key(const QString& s) {
  int n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

// Size, strength and slump in ascending order; the size compared as text.
void sortBySpec(QList<xb::Row>& rows, const QList<xb::Field>& f) {
  const int g = fieldOf(f, "GMAX"), h = fieldOf(f, "HCGD"), s = fieldOf(f, "SLMP");
  std::stable_sort(rows.begin(), rows.end(), [&](const xb::Row& a, const xb::Row& b) {
    const QString ga = key(textOf(a, g)), gb = key(textOf(b, g));
    if (ga != gb) return text::compare(ga, gb) < 0;
    if (numberOf(a, h) != numberOf(b, h)) return numberOf(a, h) < numberOf(b, h);
    return numberOf(a, s) < numberOf(b, s);
  });
}

void setSeries(QList<xb::Row>& rows, const QList<xb::Field>& f, const QString& series) {
  const int m = fieldOf(f, "MSX");
  if (m < 0) return;
  for (xb::Row& r : rows) r.values[m] = series;
}

// Appends `rows` (and deletes the series' rows when `series` is given) in
// table buffering under the table lock, in one commit. A refused lock
// changes nothing; rows another workstation changed are told.
Rewrite rewriteLocked(shell::Runtime& rt, const QList<xb::Row>& rows, const QString* series) {
  Rewrite out;
  xb::WorkArea& md = mdesign(rt);
  rt.session().select(kMixArea);
  const xb::Buffering was = md.buffering();
  md.setBuffering(xb::Buffering::Table);
  if (series) {
    const QString s = *series;
    // Narrows visibleRecnos to the rows to delete. The filter stays on the area after the return,
    // so the lambda holds its own copy of the series, not the caller's pointer.
    md.setFilter([s](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), s); });
    for (int r : md.visibleRecnos()) {
      md.go(r);
      md.deleteRecord();
      ++out.removed;
    }
  }
  for (const xb::Row& r : rows) {
    md.appendRow(r);
    ++out.added;
  }
  const xb::CommitResult c = md.tableUpdateLocked(false);
  if (c.lockRefused) {
    // Drops the buffered deletes and appends; the counts go to 0 because nothing was changed.
    // Without a refusal they stand whatever reportCommit answers, so a caller has to look at
    // written as well.
    md.tableRevert(true);
    out.lockRefused = true;
    out.removed = out.added = 0;
  } else {
    out.written = shell::reportCommit(rt, kMixArea, c);
  }
  // Only Table is kept as found; any other mode ends as Row.
  md.setBuffering(was == xb::Buffering::Table ? xb::Buffering::Table : xb::Buffering::Row);
  md.goTop();
  return out;
}

}  // namespace

// Goes through the store, so a filter or order set on the area has no say in the result. Record
// numbers start at 1. In a table without MSX every undeleted row counts as part of the series.
QList<xb::Row> storedRows(xb::WorkArea& wa, const QString& series) {
  xb::Store& s = wa.store();
  s.refresh();
  const int m = s.fieldIndex(QStringLiteral("MSX"));
  QList<xb::Row> out;
  const int n = s.recordCount();
  for (int r = 1; r <= n; ++r) {
    if (s.isDeleted(r)) continue;
    if (m >= 0 && !sameSeries(s.readField(r, m).toString(), series)) continue;
    out << s.read(r);
  }
  return out;
}

QString writeWorkTable(shell::Runtime& rt, const QString& name, const QList<xb::Field>& fields,
                       const QList<xb::Row>& rows) {
  QDir ws(rt.workstationFolder());
  ws.mkpath(QStringLiteral("MDBF"));
  const QString path = paths::lookup(rt.workstationFolder(), {QStringLiteral("MDBF"), name + QStringLiteral(".dbf")});
  // A table of the same name is replaced together with its memo file, so that no old memo stays
  // beside the new rows. The swap below relies on a three-letter extension: mdesign_tmp.dbf
  // becomes mdesign_tmp.fpt.
  QFile::remove(path);
  QString memo = path;
  memo.replace(memo.size() - 3, 3, QStringLiteral("fpt"));
  QFile::remove(memo);
  xb::DbfTable::create(path, fields);
  auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
  for (const xb::Row& r : rows) t->append(r);
  t->flush();
  return path;
}

Rewrite tidySeries(shell::Runtime& rt, const QString& series) {
  xb::WorkArea& md = mdesign(rt);
  const QList<xb::Field> f = md.fields();
  const int g = fieldOf(f, "GMAX"), h = fieldOf(f, "HCGD"), s = fieldOf(f, "SLMP");
  QList<xb::Row> groups;
  QSet<QString> seen;
  for (const xb::Row& r : storedRows(md, series)) {
    // Size, strength and slump make the key, numbers to six decimals: two rows with 25, 24 and 150
    // count as one, and the first stored is kept. Trailing blanks in the size make no difference.
    const QString k = key(textOf(r, g)) + u'\x1f' + num::str(numberOf(r, h), 20, 6) + u'\x1f' +
                      num::str(numberOf(r, s), 20, 6);
    if (seen.contains(k)) continue;
    seen.insert(k);
    groups << r;
  }
  sortBySpec(groups, f);
  writeWorkTable(rt, QStringLiteral("mdesign_tmp"), f, groups);
  // Passing the series deletes all its rows before the kept ones are appended: 10 rows in 7 groups
  // report 10 removed and 7 added.
  return rewriteLocked(rt, groups, &series);
}

Rewrite register40(shell::Runtime& rt, const QString& series) {
  xb::WorkArea& md = mdesign(rt);
  const QList<xb::Field> f = md.fields();
  const int g = fieldOf(f, "GMAX"), t = fieldOf(f, "TYPE");
  QList<xb::Row> rows;
  QSet<QString> seen;
  for (const xb::Row& r : storedRows(md, series)) {
    if (num::val(textOf(r, g)) != 25) continue;
    const QString k = key(textOf(r, t));
    if (seen.contains(k)) continue;
    seen.insert(k);
    rows << r;
  }
  // The size changes only now, after the rows were chosen by it. These are copies in memory; the
  // rows of size 25 stay in the table, since the null series below deletes nothing.
  for (xb::Row& r : rows)
    if (g >= 0) r.values[g] = QStringLiteral("40");
  setSeries(rows, f, series);
  writeWorkTable(rt, QStringLiteral("mdesign_tmp"), f, rows);
  return rewriteLocked(rt, rows, nullptr);
}

const QList<ExportColumn>& exportColumns() {
  static const QList<ExportColumn> c{
      {"종류", "MSX"},      {"코드", "CODE"},      {"골재", "GMAX"},     {"강도", "HCGD"},   {"슬럼프", "SLMP"},
      {"물시멘트비", "WC"}, {"잔골재율", "SA"},    {"G1", "G25"},        {"G2", "G40"},      {"G3", "G19"},
      {"S1", "SAND"},       {"S2", "SAND2"},       {"S3", "SAND3"},      {"C1", "CEMENT"},   {"C2", "CEMENT2"},
      {"C3", "CEMENT3"},    {"C4", "CEMENT4"},     {"W1", "WATER"},      {"W2", "WATER2"},   {"A1", "ADM"},
      {"A2", "ADM1"},       {"A3", "ADM2"},        {"A4", "ADM3"},       {"단위질량", "UTW"}};
  return c;
}

QString exportFile(shell::Runtime& rt) {
  QDir(rt.workstationFolder()).mkpath(QStringLiteral("MDBF"));
  return QDir(rt.workstationFolder()).filePath(QStringLiteral("MDBF/t_mdesign.xlsx"));
}

bool exportSeries(shell::Runtime& rt, int series, const QString& xlsxPath, QString* error) {
  xb::WorkArea& md = mdesign(rt);
  const QList<xb::Field> f = md.fields();
  QList<xb::Row> rows = storedRows(md, QString::number(series));
  sortBySpec(rows, f);
  QList<xb::Field> cols;
  QList<int> from;
  for (const ExportColumn& c : exportColumns()) {
    const int i = fieldOf(f, c.field);
    // A column the table lacks is still exported, as a numeric one filled with 0.0, so the
    // headings stay the same. from holds the source index, -1 for such a column, in step with
    // cols.
    xb::Field out = i >= 0 ? f[i] : xb::Field{QString(), xb::FieldType::Numeric, 10, 2};
    out.name = QString::fromUtf8(c.heading);
    out.nullable = false;
    cols << out;
    from << i;
  }
  QList<xb::Row> table;
  sheet::Table sheetRows;
  for (const ExportColumn& c : exportColumns()) sheetRows.headings << QString::fromUtf8(c.heading);
  for (const xb::Row& r : rows) {
    xb::Row out;
    QVariantList cells;
    for (int c = 0; c < cols.size(); ++c) {
      const QVariant v = from[c] >= 0 ? r.values[from[c]] : QVariant(0.0);
      out.values << v;
      cells << (v.typeId() == QMetaType::QString ? QVariant(key(v.toString())) : v);
    }
    table << out;
    sheetRows.rows << cells;
  }
  writeWorkTable(rt, QStringLiteral("t_mdesign"), cols, table);
  return sheet::writeXlsx(xlsxPath, sheetRows, QStringLiteral("t_mdesign"), error);
}

const QList<CopyTable>& copyTables() {
  static const QList<CopyTable> t{{"DEWCIP", 51}, {"TEWCIP", 52}, {"BDGS", 53},    {"MDATA", 54},   {"MIXDATA", 55},
                                  {"FLY", 56},    {"TESLW2", 57}, {"DEAIRON", 58}, {"TEAIRON", 59}, {"DESLW2", 60},
                                  {"WCSA", 61},   {"WCWA", 62},   {"MDAT", 63},    {"BCH", 64},     {"GSA", 65},
                                  {"GW", 66},     {"FLY_M1", 67}, {"HGESU", 68},   {"MDES", 69},    {"MDESIGN", 50}};
  return t;
}

CopyResult copySeries(shell::Runtime& rt, const CopyTable& t, const QString& source, const QString& target,
                      bool replace) {
  CopyResult out;
  xb::WorkArea* wa = rt.session().area(t.area);
  if (!wa) return out;
  const QList<xb::Field> f = wa->fields();
  // Read before any delete, so with replace a series copied onto itself keeps its rows. With an
  // empty source, replace only deletes.
  QList<xb::Row> rows = storedRows(*wa, source);
  setSeries(rows, f, target);
  writeWorkTable(rt, QStringLiteral("T_") + QString::fromLatin1(t.table), f, rows);
  rt.session().select(t.area);
  // A leftover filter would hide rows of the target from visibleRecnos, and they would survive the
  // replace.
  wa->clearFilter();
  wa->clearOrder();
  wa->setBuffering(xb::Buffering::Table);
  if (replace) {
    const int m = wa->fieldPos(QStringLiteral("MSX"));
    for (int r : wa->visibleRecnos()) {
      // fieldPos counts from 1 and gives 0 for a missing field, valueAt counts from 0: MSX as the
      // first field is m = 1 and is read at 0. Without MSX nothing is deleted.
      if (!m || !sameSeries(wa->valueAt(r, m - 1).toString(), target)) continue;
      wa->go(r);
      wa->deleteRecord();
      ++out.removed;
    }
  }
  for (const xb::Row& r : rows) {
    wa->appendRow(r);
    ++out.added;
  }
  // Deletes and appends go out together: a refused lock leaves the target whole.
  const xb::CommitResult c = wa->tableUpdateLocked(false);
  if (c.lockRefused) {
    wa->tableRevert(true);
    out.removed = out.added = 0;
    out.written = false;
    ui::message(QStringLiteral("다른 작업자가 %1 테이블을 사용하고 있어 %2번 배합으로 복사하지 못했습니다.")
                    .arg(QString::fromLatin1(t.table), target),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
  } else {
    out.written = shell::reportCommit(rt, t.area, c);
  }
  wa->goTop();
  return out;
}

}  // namespace mix
