#pragma once
// ymdesign, "시방배합 산출조정 (30 ℓ)": the base mixes and the mixes after
// three 30-litre trials of one series, recomputed on every leave of a trial
// box. Modeless: every read and write positions BCH on the shown series.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <array>

#include "mix/standard/trial30.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace standard {

class YmdesignForm : public QDialog {
  Q_OBJECT

 public:
  explicit YmdesignForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~YmdesignForm() override;

  QComboBox* series() const { return mde_Cbo_; }
  QString shownSeries() const;
  frame::InputBox* box(const QString& name) const;  // AIR20 .. WKS42, TGK1 .. TGK4
  QLineEdit* result(const QString& name) const;     // wc1 .. ad12
  QLabel* caption(const QString& name) const;       // 강도1 .. 강도12, 슬1 .. 슬12

  void chooseSeries(int index);  // the combo's Click
  void boxLeft();                // every entry box's leave
  const TrialRun& lastRun() const { return run_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void build();
  void ensureTrialRow(const QString& s);
  void compute();
  void showRun();
  void refreshBoxes();
  // The basis values of the note: the computation's to write, where its
  // inputs gave new ones; a box typed into is the person's entry of the
  // value the rule gives, told where it is not what was typed.
  void writeNote(const QString& s);
  void showNote();
  void enterNote(int k);
  void finish();

  shell::Runtime& rt_;
  QComboBox* mde_Cbo_ = nullptr;
  QHash<QString, QPointer<frame::InputBox>> boxes_;
  QHash<QString, QPointer<QLineEdit>> results_;
  QHash<QString, QPointer<QLabel>> captions_;
  TrialRun run_;
  std::array<QPointer<frame::InputBox>, 4> note_;
  std::array<QString, 4> shownNote_;  // what each note box last showed of the file
  // Per series: what the computation last gave for each note value, and
  // what the file held once that was settled (the person may have kept
  // another workstation's value when asked).
  struct Settled {
    QString rule, file;
  };
  QHash<QString, std::array<Settled, 4>> settledNote_;
  QString told_;
  QString pending_;     // told once the screen stands on the screen
  bool opening_ = true;  // the zero-value message last told, not repeated on every leave
  bool closed_ = false;
};

}  // namespace standard
