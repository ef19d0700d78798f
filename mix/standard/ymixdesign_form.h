#pragma once
// ymixdesign, "조 회": the specified mix of a series. The tester's trial
// entries and settings live in unbound boxes, kept per series in the memory
// files; leaving any entry reruns the series computation, which rewrites
// every designation row of the series in MDESIGN. Modeless beside the other
// design screens: every read and write positions the tables on the series.
#include <QDialog>
#include <QHash>
#include <QPointer>

#include "mix/standard/designations.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace standard {

class YmixdesignForm : public QDialog {
  Q_OBJECT

 public:
  explicit YmixdesignForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~YmixdesignForm() override;

  QComboBox* series() const { return mde_Cbo_; }
  QString shownSeries() const;
  frame::InputBox* box(const QString& name) const;  // Text2, ss1, c_st11 ...
  QLabel* label(const QString& name) const;         // wc20, wc25, wc40, status
  QPushButton* button(const QString& caption) const;

  void chooseSeries(int index);  // the combo's Click
  void codeLeft();               // Text2's Valid
  void compute();                // 시방배합인쇄
  void 초기화();
  const SeriesRun& lastRun() const { return run_; }
  // The entries as the boxes hold them.
  Entries entries() const;
  // The design print dialog of "근거인쇄" prints into this PDF (tests).
  void setBasisPdf(const QString& file) { basisPdf_ = file; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  frame::InputBox* addBox(const QString& name, bool entered, const QString& mask = {});
  void showRun();
  void clearResults();
  // The series' two settings as the file holds them.
  void showSettings();
  void enterSetting(const QString& field);
  void showArrays(const SpecArrays& a);
  void setBox(const QString& name, const QString& text);
  void restrictMixes();
  void showMix();
  void storeMix();
  void ask(const QString& title, const std::function<void()>& yes);
  void print();
  void printSheet();
  void printBasis();
  void finish();

  shell::Runtime& rt_;
  QComboBox* mde_Cbo_ = nullptr;
  QHash<QString, QPointer<frame::InputBox>> boxes_;
  QHash<QString, QPointer<QLabel>> labels_;
  QHash<QString, QPointer<QPushButton>> buttons_;
  SeriesRun run_;
  QHash<QString, QString> settingBoxes_;  // field -> box
  QHash<QString, double> settingShown_;   // what each setting box last showed
  QString basisPdf_;
  bool closed_ = false;
};
using ymixdesign = YmixdesignForm;

}  // namespace standard
