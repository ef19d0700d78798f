/*
 * Keeps the trial mix charts in small workstation tables and refreshes them from a run. Printing
 * opens the tables first, which creates or seeds those that need it, then overwrites the rows in
 * place and hands the stored chart bytes on through the public variables. The chart object is
 * loaded, given a new datasheet and stored again, so the rest of it carries over from one run to
 * the next.
 */
#include "mix/standard/charts.h"

#include <QFileInfo>

#include "mix/standard/series_tables.h"
#include "mix/standard/sheet.h"
#include "mix/standard/trial30.h"
#include "platform/paths/paths.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"
#include "schema/schema.h"

namespace standard {

namespace {

// Sizes count from 0 and table names from 1: size 0 is GWC1.
QString tableName(int size) { return QStringLiteral("GWC%1").arg(size + 1); }

}  // namespace

chart::Chart trialChart(int size) {
  chart::Chart c;
  c.type = chart::Type::XyLines;
  c.format.title = sizeText(size) + QStringLiteral("mm 시험배합 강도");
  c.format.xTitle = QStringLiteral("C/W");
  c.format.yTitle = QStringLiteral("28일강도(MPa)");
  return c;
}

QString installTrialChart(const QString& workstationFolder, int size) {
  const schema::TableDef& def = schema::table(tableName(size));
  QString path = paths::lookup(workstationFolder, {def.folder, def.name + QStringLiteral(".dbf")});
  if (!QFileInfo::exists(path)) {
    schema::create({&def}, QString(), workstationFolder);
    path = schema::workstationTablePath(workstationFolder, def);
  }
  auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
  // Covers a table just created as well as one left empty; without a GEN1 field the rows go in
  // with no chart.
  if (t->recordCount() == 0) {
    const int gen = t->fieldIndex(QStringLiteral("GEN1"));
    for (int i = 0; i < 4; ++i) {
      xb::Row r = t->blankRow();
      if (i == 0 && gen >= 0) r.values[gen] = trialChart(size).store();
      t->append(r);
    }
  }
  return path;
}

void openTrialCharts(shell::Runtime& rt) {
  xb::Session& s = rt.session();
  for (int i = 0; i < kSizeCount; ++i) {
    const QString alias = tableName(i);
    // An alias in use is kept, so a second call does nothing for it.
    if (s.used(alias)) continue;
    const QString path = installTrialChart(rt.workstationFolder(), i);
    const int here = s.selected();
    s.use(path, alias, s.used(27 + i) ? 0 : 27 + i);
    // Opening a table must not change the caller's selected area.
    s.select(here);
  }
}

void 그래프인쇄(shell::Runtime& rt, const SpecArrays& a) {
  openTrialCharts(rt);
  // The chart tables are the print's work tables, filled from the run.
  xb::SystemWrites work("print work table");
  for (int i = 0; i < kSizeCount; ++i) {
    xb::WorkArea* wa = rt.session().area(tableName(i));
    if (!wa) continue;
    // Column j, counted from 1, lands in slot j - 1; size i reads row i + 1.
    std::array<double, 4> w{}, f{};
    for (int j = 1; j <= 4; ++j) w[j - 1] = a.WCB.num(i + 1, j), f[j - 1] = a.YY.num(i + 1, j);
    // The four rows are the table's first four; the screen adds none.
    const std::vector<int> rows = wa->liveRecnos();
    for (int j = 1; j <= 4 && j <= int(rows.size()); ++j) {
      wa->go(rows[j - 1]);
      wa->replace(QStringLiteral("RR"), f[j - 1]);
      wa->replace(QStringLiteral("WC"), w[j - 1]);
      if (j == 1) {
        const QByteArray bytes = wa->get(QStringLiteral("GEN1")).toByteArray();
        chart::Chart c = bytes.isEmpty() ? trialChart(i) : chart::Chart::load(bytes);
        c.data = chartDatasheet(w, f);
        wa->replace(QStringLiteral("GEN1"), c.store());
      }
    }
    if (wa->modified()) shell::reportCommit(rt, wa->number(), wa->tableUpdate(false));
    // fieldPos counts from 1 and valueAt from 0, hence the - 1. A table without rows publishes
    // empty bytes.
    put(rt.g(), QStringLiteral("gen%1").arg(i + 1),
        rows.empty() ? QByteArray() : wa->valueAt(rows.front(), wa->fieldPos(QStringLiteral("GEN1")) - 1).toByteArray());
  }
}

}  // namespace standard
