#pragma once
// b_copy ("배합복사") and b_copy1 (the move, "배합이동"): the rows of one
// series copied to another, the design tables and the standard mix table,
// through the MDBF\T_<table> work tables.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace shell {
class Runtime;
}

namespace mix {

class DesignGrid;

class BCopyDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BCopyDialog(shell::Runtime& rt, QWidget* parent = nullptr);
  ~BCopyDialog() override;
  QComboBox* Combo3;  // source
  QComboBox* Combo1;  // target
  DesignGrid* Grid1;
  QPushButton* Command1;  // 배합재료량및설계조건모두복사
  QPushButton* Command2;  // 배합설계조건만복사
  QPushButton* Command3;  // 재료량만 복사

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void copy(bool design, bool quantities);
  void showSeries(const QString& s);
  shell::Runtime& rt_;
  bool closed_ = false;
};

class BMoveDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BMoveDialog(shell::Runtime& rt, QWidget* parent = nullptr);
  QComboBox* Combo3;  // source
  QComboBox* Combo1;  // target
  DesignGrid* Grid1;
  QPushButton* Command1;  // 배합이동

 private:
  void move();
  void showSeries(const QString& s);
  shell::Runtime& rt_;
};

// The columns of the copy dialogs' grids over MDESIGN.
QList<struct GridColumn> mixGridColumns();

}  // namespace mix
