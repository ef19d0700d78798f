#pragma once
// pmda "단위수량S/A입력": rows 1 to 4 of a series' MIXDATA in a band table and
// the corrections of one row in a panel; every display and store addresses
// the screen's own series afresh, under the table lock. Modeless.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <array>

class QComboBox;
class QMainWindow;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace mix {

class PmdaForm : public QDialog {
  Q_OBJECT

 public:
  explicit PmdaForm(shell::Runtime& rt, QWidget* parent = nullptr);
  // As the menu opens it: modeless over the main window, gone when closed.
  static PmdaForm* openOver(shell::Runtime& rt, QMainWindow* main);
  QComboBox* PMDA_CBO = nullptr;
  frame::InputBox* box(const QString& name) const;
  frame::InputBox* box(const QString& name, int k) const { return box(name + QString::number(k)); }
  QString series() const { return series_; }
  int REC_POS = 1;

  void pickSeries(int index);       // a number from the list: " 7"
  void typedSeries();               // typed and left
  void lineClicked(int k);
  void lineLeft(int k);
  void panelLeft();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void setSeries(const QString& s);
  void showRows();
  void showPanel(int k);
  shell::Runtime& rt_;
  // Shows what a line's or the panel's boxes last showed of the row: what a
  // leave's values are judged against.
  void showLine(int k);
  void showPanelValues();
  QHash<QString, QPointer<frame::InputBox>> boxes_;
  std::array<std::array<double, 9>, 4> shownLines_{};
  std::array<double, 13> shownPanel_{};
  QString series_;
  bool closed_ = false;
};

using pmda = PmdaForm;

}  // namespace mix
