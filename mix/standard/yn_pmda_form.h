#pragma once
// yn_pmda: the pair of modeless windows over the band tables of a series,
// Form3 "할증계수입력" (HGESU) and Form4 "혼화재입력" (FLY_M1), opened and
// closed together. Each grid shows exactly its own series' rows.
#include <QDialog>
#include <QPointer>
#include <utility>

class QComboBox;

namespace shell {
class Runtime;
}
namespace mix {
class DesignGrid;
}

namespace standard {

class BandWindow : public QDialog {
  Q_OBJECT

 public:
  // `hgesu`: Form3 over HGESU, else Form4 over FLY_M1.
  BandWindow(shell::Runtime& rt, bool hgesu, QWidget* parent = nullptr);

  QComboBox* series() const { return Combo1_; }
  mix::DesignGrid* grid() const { return grid_; }
  QString shownSeries() const;
  int tableArea() const;
  void setPartner(BandWindow* w) { partner_ = w; }

  void chooseSeries(int index);  // the combo's Click
  void comboLeft();              // its validation: the choice again, then the commit

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Esc: closed as by the close box, so both windows close and commit.
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void showSeries(const QString& s);
  void rowAppended();

  shell::Runtime& rt_;
  bool hgesu_;
  QComboBox* Combo1_ = nullptr;
  mix::DesignGrid* grid_ = nullptr;
  QPointer<BandWindow> partner_;
  bool closing_ = false;
};

// Both windows, partners of each other.
std::pair<BandWindow*, BandWindow*> openBandWindows(shell::Runtime& rt, QWidget* parent);

}  // namespace standard
