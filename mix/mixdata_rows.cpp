/*
 * Reads and stores the rows of a series in MIXDATA. A row is addressed by its position k in table
 * order, not by a key, so whatever adds rows must keep that order. disp_value and save_value can
 * append rows and do so under the table lock; saveCorrections only changes a row that exists. All
 * of them share the area's pointer and buffer, and what convertBounds changes waits there for the
 * commit in disp_value.
 */
#include "mix/mixdata_rows.h"

#include "mix/design_tables.h"
#include "mix/maintenance.h"
#include "mix/shown_entry.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mix {

namespace {

xb::WorkArea& mixdata(shell::Runtime& rt) { return shell::usedArea(rt, kMixdataArea, QStringLiteral("pmda")); }

// The text promises that the typed values stay on the screen. save_value keeps to it by returning
// before it changes shown.
void refused() {
  ui::message(QStringLiteral("다른 작업자가 단위수량 자료를 사용하고 있어 지금은 읽거나 저장하지 못했습니다.\r"
                             "입력한 값은 화면에 그대로 남아 있습니다."),
              QStringLiteral("저장 확인"), ui::Icon::Warning);
}

// Holds the table lock of the area's table for the scope.
struct TableLock {
  // Declared before had, whose initialiser already uses it; members are initialised in the order
  // of their declaration.
  xb::Store& s;
  bool had;
  explicit TableLock(xb::WorkArea& wa) : s(wa.store()), had(s.lockTable(xb::kLockRetries)) {}
  // Runs on every way out of the scope, early returns included, and releases only a lock that was
  // obtained.
  ~TableLock() {
    if (had) s.unlockTable();
  }
};

double val(xb::WorkArea& wa, int recno, const QString& field) {
  const int p = wa.fieldPos(field);
  return p ? wa.valueAt(recno, p - 1).toDouble() : 0;
}

void commit(shell::Runtime& rt, xb::WorkArea& wa) { shell::reportCommit(rt, kMixdataArea, wa.tableUpdate(false)); }

}  // namespace

const QStringList& bandBoxes() {
  static const QStringList b{"골재", "이상", "미만", "wc", "fm", "sa", "wa", "sl", "ar"};
  return b;
}
// Index i belongs to box i of bandBoxes and value i of a BandLine. The loops run to a fixed 9, so
// both lists and the array type have to change together.
const QStringList& bandFields() {
  static const QStringList f{"SIZE", "IHGD", "MHGD", "PWC", "PFM", "PSA", "PWA", "PSL", "PAR"};
  return f;
}
const QStringList& panelBoxes() {
  static const QStringList b{"slSa", "SLWA", "arsa", "arwa", "fmsa", "wcsa", "sawa",
                             "cgsa", "cgwa", "cssa", "cswa", "wosa", "wowa"};
  return b;
}
// Follows the order of panelBoxes and of Corrections, with a fixed count of 13.
const QStringList& panelFields() {
  static const QStringList f{"SSJ", "SS", "AIR1", "AIR", "MFM", "MUL", "JAN", "NC1", "NC", "SC1", "SC", "KC1", "KC"};
  return f;
}

void YUN_INPUT1(xb::WorkArea& wa) {
  if (wa.eof() || wa.bof()) {
    wa.appendBlank();
    return;
  }
  // The row is read before the append, which makes the new record the current one.
  const xb::Row row = wa.currentRow();
  wa.appendRow(row);
}

// Row k of the series is element k - 1 of this list. A table without an MSX column gives an empty
// list.
std::vector<int> seriesRecnos(xb::WorkArea& wa, const QString& series) {
  std::vector<int> out;
  const int m = wa.fieldPos(QStringLiteral("MSX"));
  if (!m) return out;
  for (int r : wa.liveRecnos())
    if (sameSeries(wa.valueAt(r, m - 1).toString(), series)) out.push_back(r);
  return out;
}

Locked disp_value(shell::Runtime& rt, const QString& series, std::array<BandLine, 4>& lines) {
  xb::WorkArea& wa = mixdata(rt);
  TableLock lock(wa);
  if (!lock.had) {
    refused();
    return Locked::Refused;
  }
  // Refreshed after the lock is held, so rows another workstation has added count before the
  // series is judged empty or short.
  wa.store().refresh();
  std::vector<int> rows = seriesRecnos(wa, series);
  if (rows.empty()) {
    wa.appendBlank();
    wa.replace("MSX", series);
    wa.replace("SIZE", 25.0);
    wa.replace("IHGD", 0.0);
    wa.replace("MHGD", 50.0);
    // Listed again to pick up the seed row, which is still in the buffer; the loop below needs at
    // least one entry.
    rows = seriesRecnos(wa, series);
  }
  size_t at = 0;
  // The list grows whenever the loop reaches its end, so rows[at] is always valid. With one row,
  // each of the four passes appends a copy and the series ends with five; with four rows only the
  // last pass appends; with five or more none does.
  for (int k = 0; k < 4; ++k) {
    const int r = rows[at];
    for (int i = 0; i < 9; ++i) lines[k][i] = val(wa, r, bandFields()[i]);
    ++at;
    if (at >= rows.size()) {
      // The series ends: a row repeating the line shown last.
      QList<QPair<QString, xb::Value>> values{{"MSX", series}};
      for (int i = 0; i < 9; ++i) values.append({bandFields()[i], lines[k][i]});
      // Only the series and the nine band values are given to the new row, not the corrections of
      // the line it repeats.
      wa.appendRow(wa.rowWith(values));
      rows.push_back(wa.recno());
    }
  }
  // Still inside the lock, which is released on return, so another workstation can't add rows
  // between the count and the write.
  commit(rt, wa);
  return Locked::Done;
}

Locked save_value(shell::Runtime& rt, const QString& series, int k, const BandLine& line, BandLine& shown,
                  const BoxOf& boxOf) {
  xb::WorkArea& wa = mixdata(rt);
  // Counted from the committed rows (DSP_MIXDTA1); the first row before the lock.
  const QList<xb::Row> stored = storedRows(wa, series);
  writeWorkTable(rt, QStringLiteral("DSP_MIXDTA1"), wa.fields(), stored);
  // Kept outside the locked block because the typed values are written after the lock is gone.
  int target = 0;
  {
    TableLock lock(wa);
    if (!lock.had) {
      refused();
      return Locked::Refused;
    }
    // Rows another workstation appended meanwhile count.
    wa.revalidate();
    if (seriesRecnos(wa, series).empty()) {
      wa.appendBlank();
      wa.replace("MSX", series);
    }
    std::vector<int> rows = seriesRecnos(wa, series);
    wa.go(rows.front());
    // Walks from row 1 to row k and creates what is missing. For k = 4 and two rows, step 1 moves
    // to row 2 and steps 2 and 3 append rows 3 and 4, so the line lands at its own position.
    for (int step = 1; step < k; ++step) {
      if (size_t(step) < rows.size()) {
        wa.go(rows[step]);
      } else {
        // Past the series' end: a new record, then the band values into it.
        wa.goBottom();
        // Standing past the end makes YUN_INPUT1 append a blank record; on the last row it would
        // copy that row.
        if (!wa.eof()) wa.skip(1);
        YUN_INPUT1(wa);
        wa.replace("MSX", series);
        rows.push_back(wa.recno());
      }
    }
    target = wa.recno();
    // New rows are written before the lock goes; the typed values after it,
    // so that no question is open while the table is locked.
    commit(rt, wa);
  }
  // The number was noted before the commit, so it is translated to the one the row has now. If the
  // row can't be reached, nothing is written and shown stays as it was.
  wa.go(wa.currentNumber(target));
  if (wa.eof()) return Locked::Done;
  const int row = wa.recno();
  for (int i = 0; i < 9; ++i) {
    // Positioned anew for each value, so the next one doesn't depend on where enterShown left the
    // pointer.
    wa.go(row);
    enterShown(rt, kMixdataArea, wa, bandFields()[i], line[i], shown[i], boxOf ? boxOf(i) : nullptr);
  }
  wa.go(row);
  wa.rebase();
  for (int i = 0; i < 9; ++i) shown[i] = wa.get(bandFields()[i]).toDouble();
  return Locked::Done;
}

BandLine readLine(shell::Runtime& rt, const QString& series, int k) {
  xb::WorkArea& wa = mixdata(rt);
  BandLine line{};
  const QList<xb::Row> rows = storedRows(wa, series);
  // A position outside the committed rows returns the zero-initialised line.
  if (k < 1 || k > rows.size()) return line;
  for (int i = 0; i < 9; ++i) {
    const int f = wa.fieldPos(bandFields()[i]);
    line[i] = f ? rows[k - 1].values[f - 1].toDouble() : 0;
  }
  return line;
}

Corrections readCorrections(shell::Runtime& rt, const QString& series, int k) {
  xb::WorkArea& wa = mixdata(rt);
  Corrections c{};
  const QList<xb::Row> rows = storedRows(wa, series);
  if (k < 1 || k > rows.size()) return c;
  for (int i = 0; i < 13; ++i) {
    const int f = wa.fieldPos(panelFields()[i]);
    c[i] = f ? rows[k - 1].values[f - 1].toDouble() : 0;
  }
  return c;
}

Locked saveCorrections(shell::Runtime& rt, const QString& series, int k, const Corrections& c, Corrections& shown,
                       const BoxOf& boxOf) {
  xb::WorkArea& wa = mixdata(rt);
  const std::vector<int> rows = seriesRecnos(wa, series);
  // Unlike save_value, this appends nothing: for a row that doesn't exist it reports Done without
  // writing, and shown is unchanged.
  if (k < 1 || size_t(k) > rows.size()) return Locked::Done;
  const int row = rows[k - 1];
  for (int i = 0; i < 13; ++i) {
    wa.go(row);
    enterShown(rt, kMixdataArea, wa, panelFields()[i], c[i], shown[i], boxOf ? boxOf(i) : nullptr);
  }
  wa.go(row);
  wa.rebase();
  for (int i = 0; i < 13; ++i) shown[i] = wa.get(panelFields()[i]).toDouble();
  return Locked::Done;
}

// Returns the number of values changed, not rows: bounds of 210 and 240 become 21 and 24 and count
// as two.
int convertBounds(shell::Runtime& rt, const QString& series) {
  // Old units brought to today's by the program itself.
  xb::SystemWrites migration("migration");
  xb::WorkArea& wa = mixdata(rt);
  int changed = 0;
  for (int r : seriesRecnos(wa, series)) {
    wa.go(r);
    for (const char* f : {"IHGD", "MHGD"}) {
      const double v = wa.get(QString::fromLatin1(f)).toDouble();
      // Old kgf/cm² bounds are 100 and more; a 60 or 70 MPa band stays.
      if (v >= 100) {
        wa.replace(QString::fromLatin1(f), v / 10);
        ++changed;
      }
    }
  }
  return changed;
}

}  // namespace mix
