#pragma once
// RCHK, the product inspection report: one row per sample, breaking loads,
// mean strengths, test dates and one verdict per row; printed 13 rows a page.
#include "frame/baseform.h"
#include "plant/inspection/common.h"
#include "plant/inspection/results.h"

namespace xb {
class WorkArea;
}

namespace inspection {

// The row of the report as the recalculation reads it.
ProductInput productInputOf(const xb::WorkArea& wa);
// Recalculates the current row of `wa` and writes what changed.
ProductResult recalcProductRow(xb::WorkArea& wa);

class RchkForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit RchkForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  void beforePrintRows(const QString& docuno) override;

  // The imports; false when nothing was copied.
  bool data_load();                // the intermediate inspection of the same number
  bool chartImport(int kind);      // 0 strengths, 1 air, 2 slump, from XBAR of the sampling date
  void testDates();                // 시험7 / 시험28 clicked
  PickList pickList;               // the list window; tests replace it

 protected:
  void loadStep() override;
  void build() override;

 private:
  bool pick(xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns);
};

}  // namespace inspection
