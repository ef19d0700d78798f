#pragma once
// mda "배합설계자료 입력": the design basics of one series (its MDATA
// record), the boxes bound to the record shown; a series without a record
// gets one when it is shown, found or appended under the table lock. A typed
// value reaches the file when its box is left; the rest is committed when the
// screen closes, the blending basis at once.
#include <QDialog>
#include <QHash>
#include <QPointer>

class QComboBox;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
class DateBox;
}

namespace mix {

class MdaForm : public QDialog {
  Q_OBJECT

 public:
  explicit MdaForm(shell::Runtime& rt, QWidget* parent = nullptr);
  QComboBox* mda_Cbo = nullptr;
  QComboBox* Combo1 = nullptr;
  frame::InputBox* box(const QString& name) const;
  frame::DateBox* m_sdate = nullptr;

  void seriesChosen();   // picked, or typed and left: shown, created when missing
  void basisChosen(int index);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;

 private:
  void show(const QString& s, bool create);
  void showBasis();
  void commitAll();
  shell::Runtime& rt_;
  QHash<QString, QPointer<frame::InputBox>> boxes_;
  bool closed_ = false;
  QVariant shownName_;  // VOL_WTNAME as the basis list last showed its row
};

using mda = MdaForm;

// Box name and field of every box of the screen (m_sdate aside).
const QList<std::pair<QString, QString>>& mdaBoxes();

}  // namespace mix
