#pragma once
// 관리도인쇄1 (X-R) and 관리도인쇄 (X-Rs): the chart document's data and
// print window over the work areas its chart screen opened: the rows of the
// row copy, the statistics boxes, the X and R panels and the histogram, and
// the prints of the chart pages, the histogram and the data sheet through
// the print dialog family.
#include <QDialog>

#include "frame/sharedwrite.h"
#include <QPointer>
#include <functional>

#include "plant/charts/chartprint.h"
#include "plant/charts/drawing.h"
#include "plant/charts/rows.h"
#include "plant/charts/stats.h"

class QLineEdit;
namespace xb {
class TableModel;
class WorkArea;
}
class QPushButton;
class QTableWidget;

namespace shell {
class Runtime;
}

namespace charts {

class StatsCanvas;

class StatsWindow : public QDialog {
  Q_OBJECT

 public:
  StatsWindow(shell::Runtime& rt, Family family, QWidget* parent = nullptr);

  QTableWidget* Grid1;
  QList<QLineEdit*> Text;  // Text1..Text15 at 0..14
  QPushButton* Command1;   // "자료 삭제"
  QPushButton* Command2;   // "그래프표시"
  QPushButton* Command3;   // "종  료"
  QPushButton* Command4;   // "그래프 인쇄"
  QPushButton* Command5;   // "자료 입력"
  QPushButton* Command6;   // "자료 인쇄"
  QPushButton* Command8;   // "히스토그래프인쇄"

  // The buttons' steps, also for the window-less print.
  void 자료입력();
  void 히스토_데이타(bool recount);  // recount: 그래프표시's INT(SQRT(n))
  // False when the limits or the document number are missing.
  bool 그래프작성();
  void 그래프표시() {
    히스토_데이타(true);
    그래프작성();
  }
  void 히스토그래프();  // the histogram text into HISTO's chart object
  // Typed class count into Text8; false when refused.
  bool typeClassCount(const QString& text);

  const Stats& stats() const { return stats_; }
  const Drawing& drawing() const { return drawing_; }
  // Where the histogram draws: right of the row list, left of the boxes.
  QRectF histogramArea() const;
  QString canvasMessage() const { return message_; }
  // The print dialog the last print button opened.
  QDialog* lastDialog() const { return dialog_; }
  // The window-less print: the chart pages and the histogram into the book.
  int printCharts(const Output& out);
  // "자료 삭제"'s browse window, shown modally unless a test takes it.
  std::function<void(QDialog&, xb::TableModel&)> onBrowse;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // What is typed into the grid is asked about where another changed it.
  frame::ClashQuestion asks_;
  friend class StatsCanvas;
  void fillGrid();
  void gridEdited(int row, int column);
  // The copy's rows take what their stored rows hold in the file now.
  void followFile();
  // The current copy row's mean and range from its readings.
  void settleRow(xb::WorkArea& copy);
  void showBoxes();
  void openDialog(bool sheet);
  void 자료삭제();
  int kind() const;
  int decimals() const;
  int grouping() const;

  shell::Runtime& rt_;
  Family family_;
  Stats stats_;
  Drawing drawing_;
  QString message_;
  StatsCanvas* canvas_ = nullptr;
  QPointer<QDialog> dialog_;
  bool filling_ = false;
};
using 관리도인쇄1 = StatsWindow;
using 관리도인쇄 = StatsWindow;

// The window's data sheet over the filled print rows (prt_xrsd / prt_xrsd1
// as the dialog runs them).
int printFilledSheet(shell::Runtime& rt, Family family, const Output& out);

}  // namespace charts
