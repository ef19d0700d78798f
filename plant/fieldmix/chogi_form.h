#pragma once
// chogi, the plant correction settings ("Print를 위한 설정 작업"): the row of
// PP opened at start-up in work area 88 edited in a grid of sixteen columns,
// each cell written to the file when it is left.
#include <QDialog>
#include <QStringList>
#include <QVariant>

#include "frame/sharedwrite.h"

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
  // A cell typed and left: one entry over what the cell showed, named by its
  // heading. False when nothing was stored.
  bool enterCell(int row, int column, const QVariant& typed);
  // The value a cell's editor opened on, for enterCell.
  void noteEdited(int recno, int column, const QVariant& shown);

 protected:
  void done(int r) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void commit();
  // A text too long for its cell: told naming the cell, and the cell's
  // editor opened again on what was typed.
  void refuseLong(int row, int column, const QString& typed, int width);
  // What is typed into the grid is asked about where another changed it.
  frame::ClashQuestion asks_;
  shell::Runtime& rt_;
  QTableView* grid_ = nullptr;
  xb::TableModel* model_ = nullptr;
  bool committed_ = false;
  bool entering_ = false;
  struct Edited {
    int recno = 0, column = -1;
    QVariant value;
  } edited_;
};

}  // namespace fieldmix
