#pragma once
// superchk, the batch check screen: series, mix code, batch volume and
// moisture method in, the standard and field quantities and the weighing
// window of twelve materials out (s_gaesan).
#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;

namespace shell {
class Runtime;
}

namespace fieldmix {

// The work areas the check opens its files in, and closes again.
inline constexpr int kCheckMultipliersArea = 95, kCheckMixArea = 96, kCheckStandardArea = 97;

class SuperchkForm : public QDialog {
  Q_OBJECT

 public:
  explicit SuperchkForm(shell::Runtime& rt, QWidget* parent = nullptr);
  bool openForm();

  // The check: the first zero input takes the focus; otherwise the
  // multipliers of the latest field-mix report go into the mix's row of the
  // workstation's series file (made from the standard mix table when
  // missing), and the labels show the mix's windows for the batch.
  void s_gaesan();

  QLineEdit* input(const QString& name) const { return inputs_.value(name); }
  QLabel* label(const QString& name) const { return labels_.value(name); }

 private:
  shell::Runtime& rt_;
  QHash<QString, QLineEdit*> inputs_;
  QHash<QString, QLabel*> labels_;
};

}  // namespace fieldmix
