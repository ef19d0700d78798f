#pragma once
// conmix, the mix design basis sheet: one mix of a series per document,
// recomputed through the one-mix calculation whenever the document is shown
// or printed, with its derivation laid out step by step.
#include <QHash>
#include <QPointer>

#include "frame/baseform.h"
#include "mix/derivation.h"
#include "mix/engine.h"

class QLabel;

namespace frame {
class MixPicker;
}

namespace mix {

class ConmixForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit ConmixForm(shell::Runtime& rt, QWidget* parent = nullptr);

  // Recalculation steps 1 to 11 on the document area 1 stands on.
  void 화면계산표시() override;
  // The derivation display, called at the end of the recalculation.
  void 화면계산표시1();

  frame::MixPicker* picker() const { return picker_; }
  const MixResult& lastResult() const { return result_; }
  const Derivation& lastDerivation() const { return derivation_; }
  QString logPath() const;
  QString boxText(const QString& name) const;

 protected:
  QStringList resultPublics() const override;
  void build() override;

 private:
  frame::MixPicker* picker_ = nullptr;
  QHash<QString, QPointer<QLabel>> values_;
  MixResult result_;
  Derivation derivation_;
  Basics basics_;
  SheetInput sheet_;
  // The document the last recalculation showed, and the designation it left there.
  int shownDoc_ = 0;
  QString shownType_;
  // That designation was typed over, while the document showed this mix.
  bool typedOver_ = false;
  QString typedMix_;
};

}  // namespace mix
