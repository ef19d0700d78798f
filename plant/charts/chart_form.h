#pragma once
// XRSCHART and XRSCHART1, the X-Rs and X-R control chart documents: one
// screen, the differences between the two held in a table of settings.
#include <QPointer>
#include <QString>
#include <functional>

#include "frame/baseform.h"
#include "frame/sharedwrite.h"
#include "plant/charts/chartprint.h"
#include "plant/charts/chartrows.h"

class QLabel;
namespace charts {
class Workbench;
}
class QTableWidget;

namespace charts {

// What differs between the two screens.
struct ChartVariant {
  Family family;
  QString name;       // form, table and finame
  QString rowTable;   // XBAR / XBAR1
  QString rowAlias;   // the alias of area 7
  QString printRows;  // PDBF print rows (area 8)
  QString rowCopy;    // PDBF row copy (area 10)
  QString title;
  bool maximised;
  bool lockedHeaderCommit;   // the shared save routine under a lock (X-Rs)
  bool refuseEmptyPrint;     // "데이타입력/인쇄" on a document without rows
  bool instructionLines;     // the help lines under the kind buttons
};
const ChartVariant& variantOf(Family family);


class ChartForm : public frame::BaseForm {
  Q_OBJECT

 public:
  ChartForm(shell::Runtime& rt, Family family, QWidget* parent = nullptr);
  void 화면계산표시() override;

  // The buttons' work, also for the window-less print run.
  // A kind or grouping button pressed (`button`, else the form): the
  // person's entry of the codes it sets on the shown header.
  void chooseKind(int kind, QWidget* button = nullptr);
  void chooseGrouping(int grouping, QWidget* button = nullptr);
  void 작업선택();
  // "제품검사1" (RCHK) and "제품검사2" (RCHK2).
  void pullFrom(const QString& table);
  void 데이타정리();
  // "데이타입력/인쇄": false when refused.
  bool printData();
  ChartDoc shownDoc() const;
  // "HELP": the chart workbench, modeless over this screen.
  Workbench* openWorkbench();
  // What "데이타입력/인쇄" does next: the chart's data and print window.
  std::function<void(ChartForm&)> showSheet;
  QString statusKind() const;
  QString statusGrouping() const;

 protected:
  QStringList resultPublics() const override;
  void build() override;
  void loadStep() override;
  void initStep() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void unloadStep() override;

 private:
  // The codes the kind and grouping in force set on the shown header, each
  // with the header's value there; the read-outs and publics follow them.
  QList<frame::EntryValue> choiceValues();
  void choose(QWidget* button);
  void documentChange();
  void fillGrid();
  void gridEdited(int row, int column);

  const ChartVariant& v_;
  int num_ = 4, num1_ = 6, j_ = 1;
  QLabel* text1_ = nullptr;
  QLabel* text2_ = nullptr;
  QTableWidget* grid_ = nullptr;
  bool filling_ = false;
  QPointer<Workbench> bench_;
  // The areas the load step opened and their aliases, closed with the screen.
  QList<QPair<int, QString>> held_;
  void letGo();
};

class XrsChartForm : public ChartForm {
  Q_OBJECT
 public:
  explicit XrsChartForm(shell::Runtime& rt, QWidget* parent = nullptr) : ChartForm(rt, Family::Xrs, parent) {}
};
class XrChartForm : public ChartForm {
  Q_OBJECT
 public:
  explicit XrChartForm(shell::Runtime& rt, QWidget* parent = nullptr) : ChartForm(rt, Family::Xr, parent) {}
};

}  // namespace charts
