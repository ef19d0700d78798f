#pragma once
// pyo, the older sand surface-moisture log: eight container readings in four
// pairs with both moisture formulas, the rapid meter, the pair mean whose
// typed value regenerates the pair's readings, and the reference pages of
// the batching panels, the month's field mix reports and dynamic-load records.
#include <memory>

#include "frame/baseform.h"
#include "plant/moisture/log.h"
#include "plant/moisture/sandlog.h"

class QComboBox;
class QTabWidget;
class QTableWidget;

namespace xb {
class Cursor;
struct Row;
}

namespace moisture {

class PyoForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit PyoForm(shell::Runtime& rt, QWidget* parent = nullptr);

  void 화면계산표시() override;
  // The reverse entry of pair 1..4 from its mean and error boxes.
  void reverseEntry(int pair);

  enum Page { Panel = 0, FieldMix = 1, DynamicLoad = 2 };
  // Rebuilds a page's list and its work table.
  void buildList(Page page);
  QTableWidget* list(Page page) const { return lists_[page]; }
  std::shared_ptr<xb::Cursor> listRows(Page page) const { return rows_[page]; }
  QTabWidget* pages() const { return pf2_; }
  QComboBox* unitCombo() const { return unit_; }
  // The right click on the date column of a list: the import of its current row.
  void importRow(Page page);

  // The uniform draws of the reverse entry.
  Draw draw;

  static QString meanBox(int pair) { return QStringLiteral("Text%1").arg(35 + pair); }
  static QString errorBox(int pair) { return QStringLiteral("Text%1").arg(39 + pair); }

 protected:
  void build() override;
  void loadStep() override;
  void initStep() override;
  void unloadStep() override;
  QStringList resultPublics() const override;

 private:
  void buildReadings();
  void buildMeter();
  void buildPages();
  void showReading(int i, const ReadingResult& r);
  void showPair(int pair, const PairResult& r);
  // The current row of a page's list, while a document is on screen.
  bool currentListRow(Page page, xb::Row* row);
  void importMoisture(Page page);
  void importCustomer();
  void fillList(Page page, const QStringList& columns);

  QTabWidget* pf2_ = nullptr;
  QComboBox* unit_ = nullptr;
  QTableWidget* lists_[3] = {nullptr, nullptr, nullptr};
  std::shared_ptr<xb::Cursor> rows_[3];
  QString entered_[5];  // the mean and error boxes' texts when a mean box was entered
};

}  // namespace moisture
