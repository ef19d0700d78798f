/*
 * Finds, creates, saves and reads the rows that belong to one series in the standard-table work
 * areas. Rows are matched by comparing seriesNumber of the MSX field with that of the series asked
 * for, not by comparing the texts. The lookups give record number 0 when nothing matches, and the
 * field readers turn record 0 into zero or an empty text, so the read functions need no separate
 * branch for a series without a row. ensureRow and commitTable write to the tables and tell the
 * person when a save fails.
 */
#include "mix/standard/series_tables.h"

#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace standard {

namespace {

const QString kMsx = QStringLiteral("MSX");

double number(const xb::WorkArea& wa, int recno, const QString& field) { return fieldNumber(wa, recno, field); }
QString text(const xb::WorkArea& wa, int recno, const QString& field) { return fieldText(wa, recno, field); }

// Visible rows under the series restriction, in stored order.
std::vector<int> seriesRows(const xb::WorkArea& wa, const QString& series) {
  // A table without an MSX field gives an empty list, so callers see it as having no rows of the
  // series.
  std::vector<int> out;
  const int m = wa.fieldPos(kMsx);
  if (!m) return out;
  const int s = seriesNumber(series);
  for (int r : wa.liveRecnos())
    if (seriesNumber(wa.valueAt(r, m - 1).toString()) == s) out.push_back(r);
  return out;
}

// Where a message of the series tables is: the screen and the series, as
// the person reads them ("할증계수입력 7번 배합: "), never a table.
QString seriesPlace(const QString& screen, const QString& series) {
  const QString n = QStringLiteral("%1번 배합: ").arg(seriesNumber(series));
  return screen.isEmpty() ? n : screen + QLatin1Char(' ') + n;
}

}  // namespace

double fieldNumber(const xb::WorkArea& wa, int recno, const QString& field) {
  const int pos = wa.fieldPos(field);
  if (!recno || !pos) return 0.0;
  // fieldPos counts from 1, with 0 for a field that is not there, while valueAt counts from 0;
  // hence the subtraction.
  const xb::Value v = wa.valueAt(recno, pos - 1);
  return v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
}

QString fieldText(const xb::WorkArea& wa, int recno, const QString& field) {
  const int pos = wa.fieldPos(field);
  return recno && pos ? wa.valueAt(recno, pos - 1).toString() : QString();
}

// The result can be null, so the callers below test it before they use the table.
xb::WorkArea* area(shell::Runtime& rt, int n) { return rt.session().area(n); }

// Gives the first matching record number in stored order, or 0. With an empty sizeField the first
// row of the series is taken whatever its size; otherwise both sizes are trimmed before they are
// compared.
int findRow(xb::WorkArea& wa, const QString& series, const QString& sizeField, const QString& size) {
  // Has to come before the rows are listed, so that the search runs over the refreshed table.
  wa.revalidate();
  const int z = sizeField.isEmpty() ? 0 : wa.fieldPos(sizeField);
  for (int r : seriesRows(wa, series))
    if (!z || wa.valueAt(r, z - 1).toString().trimmed() == size.trimmed()) return r;
  return 0;
}

// Moves the area only on a hit; after a false return the current row is the one it was on before.
bool goSeries(xb::WorkArea& wa, const QString& series, const QString& sizeField, const QString& size) {
  const int r = findRow(wa, series, sizeField, size);
  if (r) wa.go(r);
  return r != 0;
}

// Returns true only when a row was added, so callers can sum the results. A row that already
// exists is left as it is, and initial is then not used.
bool ensureRow(xb::WorkArea& wa, const QString& series, const Initial& initial, const QString& sizeField,
               const QString& size, const QString& screen) {
  if (goSeries(wa, series, sizeField, size)) return false;
  const int s = seriesNumber(series);
  // The same match as in findRow, but on the area's current row, in the form findOrAppend takes.
  // The series number and the size are captured by value.
  const auto ofSeries = [s, sizeField, size](const xb::WorkArea& a) {
    return seriesNumber(a.get(kMsx).toString()) == s &&
           (sizeField.isEmpty() || a.get(sizeField).toString().trimmed() == size.trimmed());
  };
  // The key fields go in first, because a new row without them would not be found by the next
  // lookup. The series is stored as the plain text of its number.
  QList<QPair<QString, xb::Value>> values{{kMsx, QString::number(s)}};
  if (!sizeField.isEmpty()) values.append({sizeField, size});
  for (const auto& [field, value] : initial) values.append({field, value});
  try {
    return !wa.findOrAppend(ofSeries, wa.rowWith(values));
  } catch (const xb::CommitError&) {
    ui::message(seriesPlace(screen, series) +
                    QStringLiteral("새 자료를 저장하지 못했습니다.\r만든 자료는 그대로 남아 있으며 다음 저장 때 다시 저장합니다."),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
    // The new row stays in the area although its save failed, so it counts as added.
    return true;
  } catch (const xb::Error&) {
    ui::message(seriesPlace(screen, series) +
                    QStringLiteral("다른 작업자가 자료를 저장하고 있어 지금은 새 자료를 만들지 못했습니다.\r"
                                   "잠시 후 배합을 다시 선택하세요."),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
    // Here no row was made, so the caller must not count one; a later call tries again.
    return false;
  }
}

// Gives the series one row for each size in both tables and returns how many were added, 0 when
// all were there. The GSA rows come first because the starting values of the GW rows are read from
// them.
int ensureSizeRows(shell::Runtime& rt, const QString& series) {
  int added = 0;
  xb::WorkArea* gsa = area(rt, kGsaArea);
  xb::WorkArea* gw = area(rt, kGwArea);
  if (!gsa || !gw) return 0;
  for (int i = 0; i < kSizeCount; ++i)
    added += ensureRow(*gsa, series, {{"HKGD", 21}, {"SL", 8}}, QStringLiteral("SIZE"), sizeText(i));
  // The size 40 row supplies KGD and SLS for every new GW row. If that row was just made, they are
  // 21 and 8; if it was there before, its own values are passed on.
  const int g40 = findRow(*gsa, series, QStringLiteral("SIZE"), QStringLiteral("40"));
  const double kgd = number(*gsa, g40, "HKGD"), sls = number(*gsa, g40, "SL");
  for (int i = 0; i < kSizeCount; ++i)
    added += ensureRow(*gw, series, {{"KGD", kgd}, {"SLS", sls}}, QStringLiteral("GSIZE"), sizeText(i));
  return added;
}

// True also when the table is not open or has no changes, so false means that entries are still
// waiting to be saved.
bool commitTable(shell::Runtime& rt, int n, const QString& series, const QString& screen) {
  xb::WorkArea* wa = area(rt, n);
  if (!wa || !wa->modified()) return true;
  const xb::CommitResult r = wa->tableUpdate();
  if (r.ok) return true;
  ui::message(seriesPlace(screen, series) +
                  QStringLiteral("다른 작업자가 먼저 고친 자료가 있어 저장하지 못했습니다.\r"
                                 "입력한 내용은 그대로 남아 있으며 다음 저장 때 다시 저장합니다."),
              QStringLiteral("저장 확인"), ui::Icon::Warning);
  return false;
}

// The filter stays on the area after this call, so the number is captured by value and does not
// depend on the caller's string.
void restrictTo(xb::WorkArea& wa, const QString& series) {
  const int s = seriesNumber(series);
  wa.setFilter([s](const xb::WorkArea& a) { return seriesNumber(a.get(kMsx).toString()) == s; });
}

TrialBasics readBasics(shell::Runtime& rt, const QString& series) {
  TrialBasics b;
  xb::WorkArea* md = area(rt, kMdatArea);
  if (!md) return b;
  // With no row for the series r is 0, and each value read through n below becomes 0.
  const int r = findRow(*md, series);
  auto n = [&](const QString& f) { return number(*md, r, f); };
  b.wc = {n("KSU1"), n("KSU2"), n("AOD"), n("KGD1")};
  b.sfm = n("SFM"), b.mfm = n("MFM"), b.mul = n("MUL"), b.air1 = n("AIR1"), b.air = n("AIR"), b.ss = n("SS"),
  b.jan = n("JAN");
  b.vv = n("VV"), b.vv1 = n("VV1"), b.sm1 = n("SM1");
  // The per-size fields are named by a prefix and the size text, so a size text of 40 reads AV40,
  // JS40 and so on.
  for (int i = 0; i < kSizeCount; ++i) {
    const QString z = sizeText(i);
    b.av[i] = n("AV" + z), b.js[i] = n("JS" + z), b.ssa[i] = n("SS" + z), b.jw[i] = n("JW" + z),
    b.sw[i] = n("SW" + z), b.gbij[i] = n("GBIJ" + z);
  }
  b.adq1 = n("ADQ1"), b.cbij = n("CBIJ"), b.hsy = n("HSY"), b.sbij = n("SBIJ");
  return b;
}

// A table that is not open, or has no rows of the series, leaves its list empty rather than
// holding a row of zeros. The braces fill the row structs by position, so the order of the reads
// must follow the order of their members.
SeriesTables readTables(shell::Runtime& rt, const QString& series) {
  SeriesTables t;
  if (xb::WorkArea* wa = area(rt, kGsaArea))
    for (int r : seriesRows(*wa, series))
      t.gsa << SaRow{text(*wa, r, "SIZE"), number(*wa, r, "HKGD"), number(*wa, r, "SL"), number(*wa, r, "CHS")};
  if (xb::WorkArea* wa = area(rt, kGwArea))
    for (int r : seriesRows(*wa, series))
      t.gw << WaterRow{text(*wa, r, "GSIZE"), number(*wa, r, "KGD"), number(*wa, r, "SLS"), number(*wa, r, "UWAT")};
  if (xb::WorkArea* wa = area(rt, kHgesuArea))
    for (int r : seriesRows(*wa, series))
      t.hgesu << BandRow{number(*wa, r, "SIZE"), number(*wa, r, "HGD"), number(*wa, r, "HGD1"),
                         number(*wa, r, "HJGS"), number(*wa, r, "BDSU")};
  if (xb::WorkArea* wa = area(rt, kFlyArea))
    for (int r : seriesRows(*wa, series))
      t.fly << BandRow{number(*wa, r, "FSIZE"), number(*wa, r, "FHGD"), number(*wa, r, "FHGD1"),
                       number(*wa, r, "FHJGS"), number(*wa, r, "FHJGS1")};
  return t;
}

// Sets a variable that exists and declares one that does not, so callers need not know whether it
// was published before.
void put(vars::Registry& g, const QString& name, const QVariant& v) {
  if (g.exists(name))
    g.set(name, v);
  else
    g.declare(name, v);
}

QString cellField(const char* prefix, int trial, int size) {
  return QString::fromLatin1(prefix) + QString::number(cellNumber(trial, size));
}

// One row holds the cells of all trials and sizes, told apart by the number cellField appends to
// the prefix. Without the table or the row, the cells are all zero.
TrialCells readCells(shell::Runtime& rt, const QString& series) {
  TrialCells c{};
  xb::WorkArea* wa = area(rt, kBchArea);
  if (!wa) return c;
  const int r = findRow(*wa, series);
  for (int t = 0; t < kTrialCount; ++t)
    for (int i = 0; i < kSizeCount; ++i)
      c[t][i] = {number(*wa, r, cellField("AIR", t, i)), number(*wa, r, cellField("SLM", t, i)),
                 number(*wa, r, cellField("WK_", t, i))};
  return c;
}

}  // namespace standard
