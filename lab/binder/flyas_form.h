#pragma once
// The fly ash acceptance screen `flyas`: nine items of two determinations,
// the kind box and the kind's criteria, the means and verdicts.
#include "lab/binder/ash_form.h"
#include "lab/binder/flyash.h"

class QComboBox;

namespace binder {

class FlyasForm : public AshForm {
  Q_OBJECT

 public:
  explicit FlyasForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  QComboBox* kindBox() const { return kind_; }
  void refreshForm() override;

 protected:
  QStringList resultPublics() const override { return flyAshPublics(); }
  void buildSheet() override;

 private:
  void kindChosen(const QString& text);
  // The kind's word, once for a document as it stands.
  void tellKind();
  QComboBox* kind_ = nullptr;
  QString kindToldFor_;
};

}  // namespace binder
