#pragma once
// 공시체1: the lot list (area 6) as one grid of the concrete lots' cylinder
// columns, typed in place; a further lot row started as a copy of the
// current one; the kind and site drop-downs of columns 2 and 3.
#include <QDialog>

#include "frame/sharedwrite.h"
#include <QVariant>

namespace shell {
class Runtime;
}
namespace xb {
class TableModel;
class WorkArea;
}
class QTableView;

namespace concrete {

class LotCylinderForm : public QDialog {
  Q_OBJECT

 public:
  explicit LotCylinderForm(shell::Runtime& rt, QWidget* parent = nullptr);
  // The lot list must be open in area 6; false (told) when it is not.
  bool openForm();

  QTableView* grid() const { return grid_; }
  // A lot row carrying the eighteen header fields of the current one.
  void addLotRow();
  // The drop-downs' choices by code: kind into agg/j_code, site into nap/nap_code.
  void chooseKind(const QString& code);
  void chooseSite(const QString& code);
  // A double click on a drop-down: R_마우스 between 1 and 0.
  void flipOrder();
  // A cell typed and left: written at once over what the cell showed.
  bool enterCell(int row, int column, const QVariant& typed);
  // The value a cell's editor opened on, for enterCell.
  void noteEdited(int recno, int column, const QVariant& shown);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  // What is typed into the grid is asked about where another changed it.
  frame::ClashQuestion asks_;
  xb::WorkArea& lots() const;
  void choose(int area, const QString& code, const char* nameField, const char* codeTo, const char* nameTo,
              const char* nameTag);
  void showCurrent();
  shell::Runtime& rt_;
  QTableView* grid_ = nullptr;
  xb::TableModel* model_ = nullptr;
  bool closed_ = false;
  bool entering_ = false;
  struct Edited {
    int recno = 0, column = -1;
    QVariant value;
  } edited_;
};

}  // namespace concrete
