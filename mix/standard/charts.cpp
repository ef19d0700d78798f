#include "mix/standard/charts.h"

#include <QFileInfo>

#include "mix/standard/series_tables.h"
#include "mix/standard/sheet.h"
#include "mix/standard/trial30.h"
#include "platform/paths/paths.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace standard {

namespace {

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

void 그래프인쇄(const QString& workstationFolder, const SpecArrays& a) {
  for (int i = 0; i < kSizeCount; ++i) {
    auto t = xb::DbfTable::open(installTrialChart(workstationFolder, i), xb::OpenMode::Exclusive);
    const int rr = t->fieldIndex(QStringLiteral("RR")), wc = t->fieldIndex(QStringLiteral("WC")),
              gen = t->fieldIndex(QStringLiteral("GEN1"));
    std::array<double, 4> w{}, f{};
    for (int j = 1; j <= 4; ++j) w[j - 1] = a.WCB.num(i + 1, j), f[j - 1] = a.YY.num(i + 1, j);
    for (int j = 1; j <= 4 && j <= t->recordCount(); ++j) {
      xb::Row r = t->read(j);
      r.values[rr] = f[j - 1];
      r.values[wc] = w[j - 1];
      if (j == 1 && gen >= 0) {
        const QByteArray bytes = r.values[gen].toByteArray();
        chart::Chart c = bytes.isEmpty() ? trialChart(i) : chart::Chart::load(bytes);
        c.data = chartDatasheet(w, f);
        r.values[gen] = c.store();
      }
      t->write(j, r);
    }
    t->flush();
  }
}

void publishCharts(vars::Registry& g, const QString& workstationFolder) {
  for (int i = 0; i < kSizeCount; ++i) {
    auto t = xb::DbfTable::open(installTrialChart(workstationFolder, i), xb::OpenMode::ReadOnly);
    const int gen = t->fieldIndex(QStringLiteral("GEN1"));
    put(g, QStringLiteral("gen%1").arg(i + 1),
        t->recordCount() && gen >= 0 ? t->read(1).values[gen].toByteArray() : QByteArray());
  }
}

}  // namespace standard
