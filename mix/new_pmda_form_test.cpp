#include "mix/new_pmda_form.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "mix/design_grid.h"
#include "mix/plant_fixture.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"

namespace mix {
namespace {

using testing::MixPlant;

int storedRows(shell::testing::Plant& p, const char* table, const QString& series) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(QString::fromLatin1(table));
  int n = 0;
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r) && sameSeries(t->read(r).values[t->fieldIndex("MSX")].toString(), series)) ++n;
  return n;
}

TEST(NewPmda, GridsShowTheSeriesAndInsertAddsARowOfIt) {
  MixPlant p;
  testing::seedSeries(p, "4", testing::workedExample());
  p.g.set("msx", QStringLiteral("4"));
  NewPmdaForm f(*p.rt);
  ASSERT_EQ(f.grids.size(), 8);
  for (DesignGrid* g : f.grids) EXPECT_EQ(g->gridModel()->rowCount(), 1) << g->objectName().toStdString();
  DesignGrid* dewcip = f.grids[0];
  EXPECT_EQ(dewcip->gridModel()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("K강도"));
  dewcip->setCurrentIndex(dewcip->gridModel()->index(0, 0));
  QTest::keyClick(dewcip, Qt::Key_Insert);
  EXPECT_EQ(dewcip->gridModel()->rowCount(), 2);
  // A series chosen afterwards commits the new row first.
  f.chooseSeries("1");
  EXPECT_EQ(storedRows(p, "DEWCIP", "4"), 2);
  EXPECT_EQ(storedRows(p, "DEWCIP", "1"), 1);
  EXPECT_EQ(f.grids[0]->gridModel()->rowCount(), 1);
}

}  // namespace
}  // namespace mix
