#pragma once
// ga_xrs (X-Rs) and GA_XRS1 (X-R), both "관리도작업": the chart
// workbench, modeless over the chart screen that opened it, on that screen's
// work areas and publics. It generates rows from a target mean, a count and
// a coefficient of variation, runs the statistics, draws the X chart and the
// histogram, marks a band of points, moves a point with a press and hands the
// rows to the chart document, marked as generated.
#include <QDialog>
#include <QList>
#include <QPointF>
#include <functional>
#include <optional>

#include "plant/charts/bench_calc.h"
#include "plant/charts/rows.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace xb {
class TableModel;
}
namespace shell {
class Runtime;
}

namespace charts {

class BenchCanvas;

class Workbench : public QDialog {
  Q_OBJECT

 public:
  Workbench(shell::Runtime& rt, Family family, QWidget* parent = nullptr);

  QLabel* Label1;  // kind
  QLabel* Label2;  // grouping
  QLabel* notice;  // shown while the list holds generated rows
  QList<QLineEdit*> Text;  // Text1..Text18 at 0..17
  QTableWidget* Grid1;
  QPushButton* makeButton;      // "데이타만듬"
  QPushButton* showButton;      // "그래프표시"
  QPushButton* handOverButton;  // "데이타넘김"
  QPushButton* removeButton;    // "데이타삭제"
  QPushButton* finishButton;    // "종  료"

  // The draws of the generation and the point editing.
  Uniform uniform = systemUniform();
  // "데이타삭제"'s browse window, shown modally unless a test takes it.
  std::function<void(QDialog&, xb::TableModel&)> onBrowse;

  // The buttons' and fields' work.
  void 데이타만듬();
  void 그래프표시();
  void 데이타넘김();
  void 데이타삭제();
  void 종료();
  void typeClassCount(const QString& text);
  void markRange();
  // A press on the surface at (x, y).
  void pressAt(QPointF at);

  const BenchStats& stats() const { return stats_; }
  const BenchDrawing& drawing() const { return drawing_; }
  const std::optional<ChartScale>& scale() const { return scale_; }
  QString message() const { return message_; }
  // Where the histogram and a check's message draw: right of the row list,
  // left of the entries and buttons.
  QRectF histogramArea() const;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  friend class BenchCanvas;
  int kind() const;
  int decimals() const;
  double gesu(const char* name) const;
  void takeEntries();
  BenchEntries entries() const;
  void saveEntry(int box);
  void fillEntries();
  void fillGrid();
  void gridEdited(int row, int column);
  std::vector<BenchRow> rows() const;
  void 히스토데이타(bool recount);
  void 관리도그래프작성();
  // Statistics, chart and list again.
  void redraw(bool recount);
  bool tell(const std::optional<EntryProblem>& p);
  void showResults();

  shell::Runtime& rt_;
  Family family_;
  BenchStats stats_;
  BenchDrawing drawing_;
  std::optional<ChartScale> scale_;
  std::optional<QPointF> pressMark_;
  QString message_;
  BenchCanvas* canvas_ = nullptr;
  QWidget* content_ = nullptr;  // the scrolled drawing and its controls
  int typedClasses_ = 0;
  bool filling_ = false;
};
using ga_xrs = Workbench;
using GA_XRS1 = Workbench;

}  // namespace charts
