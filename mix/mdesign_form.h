#pragma once
#include <QVariant>
#include <QRect>
// mdesign, the standard mix table screen "시방배합설계": one series at a time
// is calculated, printed, browsed or deleted (an action is armed by its
// button and run by choosing a series), with the series' W/C formula switch,
// its W/C and S/A rule, and the maintenance commands. Modeless: every action
// sets the series filter and order it needs itself.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>

#include "mix/gaesan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace mix {

class MdesignForm : public QDialog {
  Q_OBJECT

 public:
  explicit MdesignForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~MdesignForm() override;

  // The pending action: 1 calculate, 2 print, 3 browse, 4 delete the series.
  int BTN_CHK = 1;

  QWidget* member(const QString& name) const { return members_.value(name); }
  QComboBox* series() const { return mde_Cbo_; }
  frame::InputBox* box(const QString& name) const;
  QString shownSeries() const;

  // The actions as their controls run them.
  void arm(int action);           // 계산, 인쇄, 조회, 배합삭제
  void chooseSeries(int index);   // the series list's Click
  void startEntered();            // Enter in `start`
  void codeOrderClicked(bool on);
  void specOrderClicked(bool on);
  void buildingClicked(bool on);
  void civilClicked(bool on);
  void ruleLeft(int box);         // 0..6: Text1..Text6, Text9
  void rangeLeft();
  void tidy();                    // 배합정리
  void register40mm();            // 40mm등록
  void exportSheet();             // 엑셀인쇄
  void openLastSheet();           // its right click
  void option(int n);             // 1 설계조건, 2 기준값, 3 설계데이타
  void toggleHelp();

  const TextGrid& grid() const { return grid_; }
  // The window's character cell: the grid's line n, column c is drawn at
  // (c x width, top + (n - 14) x height). Nothing is written above line 14,
  // the progress line, which stands below the last row of controls and the
  // help pictures.
  static constexpr int kCellWidth = 10, kCellHeight = 17, kGridTop = 408, kFirstLine = 14;
  // Where `width` characters from line n, column c are drawn.
  static QRect cellRect(int line, int column, int width) {
    return {column * kCellWidth, kGridTop + (line - kFirstLine) * kCellHeight, width * kCellWidth, kCellHeight};
  }
  // Run when the print action is chosen (the print preparation); none: nothing printed.
  std::function<void(MdesignForm&)> printPreparation;
  std::function<void(const QString& path)> openFile;  // the desktop's program
  LogViewer logViewer;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void build();
  void opening();
  void loadSeries(const QString& s);
  void showSwitches(const QString& s);
  void showRules(const QString& s);
  void putOrder();
  // `clicked`: the tick the person clicked, which the question names.
  void writeSwitches(const QString& s, bool building, QWidget* clicked = nullptr);
  // GUN and TOM as the ticks showed them.
  QVariant shownSwitches_[2];
  void unload();
  void add(QWidget* w, const QString& name);

  shell::Runtime& rt_;
  QHash<QString, QPointer<QWidget>> members_;
  QComboBox* mde_Cbo_ = nullptr;
  QCheckBox *code_ = nullptr, *spec_ = nullptr, *building_ = nullptr, *civil_ = nullptr;
  QList<QLabel*> help_;
  TextGrid grid_;
  // What the rule boxes last showed of the series' WCSA row.
  double shownRules_[7] = {};
  bool unloaded_ = false;
};

using mdesign = MdesignForm;

// The fields of WCSA behind the rule boxes Text1..Text6, Text9.
const QStringList& ruleFields();

}  // namespace mix
