#pragma once
// The production analysis screen WSACHK: page 1 the sampled truck load against
// its standard mix with the period's strength chart, page 2 the specimen
// register and the plants' batches to import, page 3 the record list.
#include <QSet>
#include <memory>

#include "frame/baseform.h"
#include "mix/trials/wsachk.h"

class QTabWidget;
class QTableView;

namespace xb {
class TableModel;
}

namespace trials {

class WsachkForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit WsachkForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~WsachkForm() override;

  void 화면계산표시() override;
  // The period statistics, chart and print rows of the period on page 1.
  void wc분석();

  // Page 1 (0), 2 (1) or 3 (2) brought forward as a click on its tab does.
  void clickPage(int page);
  QTabWidget* pages() const { return pages_; }
  QTableView* registerGrid() const { return register_; }
  QTableView* batchGrid(int plant) const { return plant == 1 ? batch1_ : batch2_; }
  // Page 2: the register of the sampling date's month; the batches of the current specimen.
  void 공시체대장읽기();
  void readBatches();
  // Page 2's import buttons.
  void importPlant(int plant);
  // The box of a result cell: 시방, 실재, 오차 of a row; 차율, 계량, 허용 boxes.
  static QString cell(const QString& column, int row) { return column + QString::number(row); }
  // Did the last recalculation stop with a message?
  bool lastStopped() const { return stopped_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void initStep() override;
  void unloadStep() override;
  void build() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildPage1(QWidget* page);
  void buildPage2(QWidget* page);
  void buildPage3(QWidget* page);
  void showResult(const WsaResult& r);
  void blankRates();
  void showChart();
  void activateChart();
  void storeStrength();
  void plainCommit();
  void setPeriod(const QDate& from, const QDate& to);
  xb::WorkArea* batchList(int plant);
  bool userRowMove_ = false;
  bool skipRecalc_ = false;

  QTabWidget* pages_ = nullptr;
  QTableView* register_ = nullptr;
  QTableView* batch1_ = nullptr;
  QTableView* batch2_ = nullptr;
  QWidget* chartBox_ = nullptr;
  QWidget* chartView_ = nullptr;
  std::unique_ptr<xb::TableModel> registerModel_, batchModel1_, batchModel2_;
  QSet<int> rateless_;
  bool stopped_ = false;
};

}  // namespace trials
