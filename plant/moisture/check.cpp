/*
 * Prepares the chart table of a workstation and fills its chart objects with the four masses of a
 * document. installCheckTable has to run before a form opens the table, since it creates the file
 * and the single row that storeCheckChart later writes to. checkDatasheet supplies the text that
 * both charts receive.
 */
#include "plant/moisture/check.h"

#include <QFileInfo>

#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace moisture {

namespace {

const QString kTable = QStringLiteral("PYOCHK1");

}  // namespace

QString checkDatasheet(const std::array<double, 4>& masses) {
  QString s;
  for (int x : {3, 6, 9, 12}) s += u'\t' + QString::number(x).rightJustified(2);
  s += QStringLiteral("\r\n");
  // A mass of 512.5 becomes a TAB and " 512.50".
  for (double m : masses) s += u'\t' + num::str(m, 7, 2);
  s += QStringLiteral("\r\n");
  return s;
}

chart::Chart installedCheckChart() {
  chart::Chart c;
  c.type = chart::Type::XyLines;
  c.format.title = QStringLiteral("모래 표면수 측정");
  c.format.xTitle = QStringLiteral("표  면  수(%)");
  c.format.yTitle = QStringLiteral("시료+물의 중량  (g)");
  c.format.xMin = 0;
  c.format.xMax = 15;
  c.format.xMajor = 3;
  return c;
}

QString installCheckTable(const QString& workstationFolder) {
  const schema::TableDef& def = schema::table(kTable);
  QString path = paths::lookup(workstationFolder, {def.folder, def.name + QStringLiteral(".dbf")});
  if (!QFileInfo::exists(path)) {
    schema::create({&def}, QString(), workstationFolder);
    path = schema::workstationTablePath(workstationFolder, def);
  }
  // Exclusive use keeps others from adding a row between the count and the append. A table that
  // already has rows keeps its charts.
  auto table = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
  if (table->recordCount() == 0) {
    xb::Row row = table->blankRow();
    const QByteArray object = installedCheckChart().store();
    // A field the table lacks has a negative index and is passed over.
    for (const char* f : {"GEN1", "GEN2"})
      if (const int i = table->fieldIndex(QString::fromLatin1(f)); i >= 0) row.values[i] = object;
    table->append(row);
  }
  return path;
}

void storeCheckChart(xb::WorkArea& work, const QString& docuno, const QString& datasheet) {
  work.goTop();
  if (work.eof()) return;
  work.replace(QStringLiteral("docuno"), docuno);
  for (const char* f : {"gen1", "gen2"}) {
    const QString field = QString::fromLatin1(f);
    // The installed chart stays in c unless load returns; a throw comes before the assignment.
    chart::Chart c = installedCheckChart();
    const QByteArray bytes = work.get(field).toByteArray();
    try {
      if (!bytes.isEmpty()) c = chart::Chart::load(bytes);
    } catch (const std::exception&) {
      // Bytes that are no chart object give way to the installed chart.
    }
    // Only the data is exchanged, so titles and axes loaded from the field are kept.
    c.data = datasheet;
    work.replace(field, c.store());
  }
}

}  // namespace moisture
