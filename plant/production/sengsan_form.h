#pragma once
// sengsan, the daily production report (생산일보/월보): one document a working
// day, one row a mix produced; the stock of sixteen materials carried from
// day to day and the month totalled on demand. Modeless: it regains its own
// table when another form has taken work area 1 meanwhile.
#include "frame/baseform.h"
#include "plant/production/daily.h"
#include "plant/production/overlap_boxes.h"

namespace production {

inline constexpr int kPrintRowsArea = 7;
inline constexpr int kMonthCopyArea = 10;
inline constexpr int kMonthTotalsArea = 11;

class SengsanForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit SengsanForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~SengsanForm() override;
  void 화면계산표시() override;
  // 생산월보: the month of the current row's MM1 totalled into the month
  // copy, the total rows and the report values.
  MonthFigures 생산월보();
  const Figures& figures() const { return figures_; }
  int recalculations() const { return recalcs_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void unloadStep() override;
  void build() override;
  bool event(QEvent* e) override;

 private:
  // Area 1 holds SENGSAN again, on the row last shown, and its work tables
  // their areas.
  void regainTable();
  QList<DayRow> readRows(QList<int>& recnos);
  void consumeDocument(const QString& docuno);
  void publishFigures(const Figures& f);
  void showFigures(const Figures& f);
  Figures figures_;
  int recalcs_ = 0;
  int shownRecno_ = 0;
  bool inRecalc_ = false;
};

}  // namespace production
