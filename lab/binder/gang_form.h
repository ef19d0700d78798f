#pragma once
// The fly ash moisture and loss-on-ignition work sheet `gang`: several test
// rows to a document, one recalculated at a time, printed over the
// workstation's print rows PDBF\GANG.
#include "lab/binder/ash_form.h"
#include "lab/binder/gang.h"

namespace binder {

inline constexpr int kGangPrintRowsArea = 7;

class GangForm : public AshForm {
  Q_OBJECT

 public:
  explicit GangForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return {"p1", "p3", "GGI1", "GGI2"}; }
  void loadStep() override;
  void build() override;
  void buildSheet() override;

 private:
  // A number typed into 서류번호 moves every row of the document.
  void renumber(const QString& before, const QString& after);
};

}  // namespace binder
