#pragma once
// chogi, the plant correction settings ("Print를 위한 설정 작업"): the row of
// PP opened at start-up in work area 88 edited in a grid of sixteen columns,
// committed under the table lock when the screen closes.
#include <QDialog>
#include <QStringList>

class QTableView;

namespace shell {
class Runtime;
}
namespace xb {
class TableModel;
}

namespace fieldmix {

inline constexpr int kPlantSettingsArea = 88;

// The grid's fields of PP and their headings, in column order.
const QStringList& plantSettingFields();
const QStringList& plantSettingHeadings();
// The screen's fixed texts, in their order (the first is also the caption).
const QStringList& plantSettingTexts();

class ChogiForm : public QDialog {
  Q_OBJECT

 public:
  explicit ChogiForm(shell::Runtime& rt, QWidget* parent = nullptr);
  // False when PP is not open (start-up told the user).
  bool openForm();
  QTableView* grid() const { return grid_; }
  xb::TableModel* model() const { return model_; }

 protected:
  void done(int r) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void commit();
  shell::Runtime& rt_;
  QTableView* grid_ = nullptr;
  xb::TableModel* model_ = nullptr;
  bool committed_ = false;
};

}  // namespace fieldmix
