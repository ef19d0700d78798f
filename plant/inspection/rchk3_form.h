#pragma once
// RCHK3, the product inspection on the workstation's own tables: one row per
// sampled truck, the verdict on the 28-day mean (else the 7-day), the
// admixture product of the row's mix, and lot numbers in sampling order.
#include "frame/baseform.h"
#include "plant/inspection/common.h"
#include "plant/inspection/results.h"

namespace inspection {

// MDBF\MDESIGN<series> under the workstation folder; empty for a series
// that is not 1 to 20 (no file is opened then).
QString seriesMixFile(const QString& workstationFolder, const QString& series);
// adm, adm1, adm2, adm3 of the mix `code` in that file; zeros without it.
std::array<double, 4> seriesAdmixtures(const QString& workstationFolder, const QString& series, double code);

class Rchk3Form : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit Rchk3Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  void beforePrintRows(const QString& docuno) override;

  bool data_load();            // intermediate inspection into the row
  bool data_load1();           // a whole product inspection document appended
  bool chartImport(int kind);  // 0 slump, 1 air, 2 strengths, 3 the chart's plotted strengths (Label19)
  void sequenceLotNumbers();   // 로트번호계산
  PickList pickList;

 protected:
  void loadStep() override;
  void build() override;

 private:
  void recalcRow(xb::WorkArea& wa);
  bool pick(xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns);
};

}  // namespace inspection
