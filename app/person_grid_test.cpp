// The person sweep's rounds from a grid cell over a table's rows, on the lot
// grid of 공시체 로트: the forms the sweep walks show no editable cell over
// a document's rows, so this screen is walked by itself. Keys one at a time
// to the focus, the other workstation another process, the file read back
// after each round (app/person_rounds.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include "app/person_rounds.h"
#include "app/test_menu.h"
#include "lab/concrete/lotcylinders_form.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "shell/dataservices.h"

namespace {

using namespace app::person_testing;

// Two lots of one document, as the lot link leaves them.
void seedLots(const QString& data) {
  auto t = xb::Container::open(schema::containerPath(data, schema::kMasterContainer)).openTable(QStringLiteral("L_CONTROL"));
  for (int n = 1; n <= 2; ++n) {
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex(QStringLiteral("RNO"))] = double(n);
    row.values[t->fieldIndex(QStringLiteral("TNO"))] = QStringLiteral("A-04%1").arg(17 + n);
    row.values[t->fieldIndex(QStringLiteral("DOCUNO"))] = QStringLiteral("2005041801");
    row.values[t->fieldIndex(QStringLiteral("CDATE"))] = QDate(2005, 4, 18);
    // A lot with no site is purged when the list opens.
    row.values[t->fieldIndex(QStringLiteral("NAP"))] = QStringLiteral("현장A");
    t->append(row);
  }
}

TEST(PersonSweep, TheKeysAfterEveryMessageInALotCellGoToTheCellThePersonLooksAt) {
#ifdef KVQC_DATE_SWEEP_ON_XVFB
  if (QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
      !qEnvironmentVariableIsSet("KVQC_DATE_SWEEP_OFFSCREEN") &&
      QFileInfo(QStringLiteral(KVQC_DATE_SWEEP_ON_XVFB)).isExecutable())
    GTEST_SKIP() << "run under xcb on a virtual display by the test PersonSweepOnXvfb";
#endif
  app::testing::MenuPlant program;
  seedLots(program.plant.data());
  // The lot list is opened again as the program opens it before a lot link.
  shell::sdbf_open(*program.plant.rt);
  QAction* item = nullptr;
  for (const auto& [where, entry] : app::testing::sweptItems(program.main.menuBar()))
    if (entry->text() == QStringLiteral("공시체 로트")) item = entry;
  ASSERT_NE(item, nullptr) << "no menu item 공시체 로트";
  QStringList faults;
  bool tried = false;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* f = qobject_cast<concrete::LotCylinderForm*>(QApplication::activeModalWidget());
    if (!f || tried) return;
    tried = true;
    QPointer<concrete::LotCylinderForm> form(f);
    activate(f);
    if (f->grid()->model()->rowCount() < 2) {
      faults << QStringLiteral("the grid shows %1 lots, not 2").arg(f->grid()->model()->rowCount());
      f->reject();
      return;
    }
    // 7일강도, then 28강도 to its right: two number cells side by side.
    GridRounds(f->grid(), 0, 7, [&](const QString& round, const QString& what) {
      std::printf("  fault [%s]: %s\n", qPrintable(round), qPrintable(what));
      faults << round + QStringLiteral(": ") + what;
    }).run();
    if (form) form->reject();
  });
  look.start();
  item->trigger();
  look.stop();
  app::testing::closeLeftWindows(&program.main);
  EXPECT_TRUE(tried) << "공시체 로트 did not open";
  for (const QString& f : faults) ADD_FAILURE() << f.toStdString();
  program.finish();
}

}  // namespace
