#pragma once
// WASH: the wash-out analysis of fresh concrete, unit contents, W/C and S/A
// of a sample against the design mix; the entry from typed errors
// and the preview from the reading boxes.
#include <optional>

#include "lab/concrete/fresh_screen.h"

class QComboBox;

namespace frame {
class InputBox;
}

namespace concrete {

class WashForm : public FreshForm {
  Q_OBJECT

 public:
  explicit WashForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // The preview from the reading boxes: shown, not written.
  void preview();
  // The plant box's validation.
  void plantChosen();
  // The shipping data box's validation.
  void shippingChosen();

 protected:
  QStringList resultPublics() const override { return {"C1", "S1", "G1", "W1", "AAD", "UUTW", "SSA", "WWC"}; }
  void loadStep() override;
  void buildScreen() override;
  // The comparison block below runs under the list's column.
  QRect listPlace() const override { return {640, 90, 415, 166}; }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void setDesign(const WashDesign& d);
  WashDesign design() const;
  // What the entry from errors derives from the stored errors, `typed` in
  // place of its field's; none when the document or its mix is missing.
  std::optional<WashDerived> derive(const std::optional<std::pair<QString, double>>& typed);
  // An error typed into its box: one entry with everything derived from it.
  void enterError(frame::InputBox& box, const QString& field);
  QList<QVariant> shownRow_;
  QComboBox* plant_ = nullptr;
  QComboBox* shipping_ = nullptr;
  QString errorOnEntry_;
};

}  // namespace concrete
