#pragma once
// b_code, the material codes from the ERP (품명선택): a modeless window over
// the one row of JEPUM. The ERP lists are fetched once at opening; the plant
// and every slot's code are picked from them and written at once.
#include <QHash>
#include <QWidget>

#include "frame/sharedwrite.h"
#include "mix/reports/erplists.h"

class QComboBox;
class QLineEdit;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace mixreports {

class BcodeScreen : public QWidget {
  Q_OBJECT

 public:
  explicit BcodeScreen(shell::Runtime& rt, QWidget* parent = nullptr);
  ~BcodeScreen() override;

  // JEPUM opened (its row made when the table is empty), the refresh, the lists.
  void open();
  // A row of the plant list chosen (index into gongjang).
  void choosePlant(int row);
  // A slot's code chosen ("g1" .. "a10"); an empty code blanks name and spec.
  void chooseMaterial(const QString& slot, const QString& code);
  // An admixture slot's type chosen (1 .. 10).
  void chooseType(int k, const QString& code);

  QComboBox* plantBox() const { return plant_; }
  QComboBox* slotBox(const QString& slot) const { return slotBoxes_.value(slot); }
  QString stored(const QString& field) const;

 private:
  xb::WorkArea* jepum() const;
  void write(QWidget& at, const QList<QPair<QString, QString>>& values);
  void fillLists();
  void showStored();

  shell::Runtime& rt_;
  int area_ = 0;
  QList<Plant> plants_;
  QList<ListedMaterial> materials_;
  QList<AdmixtureType> types_;
  QComboBox* plant_ = nullptr;
  QLineEdit* plantName_ = nullptr;
  QHash<QString, QComboBox*> slotBoxes_;
  QHash<QString, QLineEdit*> shownBoxes_;  // G1_1, G1_2, A1_GNAME ...
  QHash<int, QComboBox*> typeBoxes_;
  QHash<QString, QVariant> shown_;  // by field: what the screen last showed
  // A pick over another workstation's is asked about while the screen is open.
  frame::ClashQuestion clash_;
};

}  // namespace mixreports
