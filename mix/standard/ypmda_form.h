#pragma once
// ypmda, "단위수량S/A입력": the material data of one series on its BCH row,
// the binder densities, doses and dilutions of its MDAT row, and the
// composite density and fineness modulus of each aggregate block, rewritten
// on every leave. Modeless: every read and write finds the shown series' row.
#include <QDialog>
#include <QHash>
#include <QPointer>

class QComboBox;
class QLineEdit;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace standard {

class YpmdaForm : public QDialog {
  Q_OBJECT

 public:
  explicit YpmdaForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~YpmdaForm() override;

  QComboBox* series() const { return PMDA_CBO_; }
  QString shownSeries() const;
  // Bound BCH boxes by field (SNM1 .. KY4, CNM, ADM1, GDT1 ...) and the MDAT
  // boxes by field (CBIJ, HSY, CBIJ3, ADQ1 .., MULT1 ..).
  frame::InputBox* box(const QString& field) const;
  // The composite boxes: block 0 sand, 1 20 mm, 2 25 mm, 3 40 mm.
  QLineEdit* compositeDensity(int block) const { return density_[block]; }
  QLineEdit* compositeFm(int block) const { return fm_[block]; }

  void chooseSeries(int index);
  void recalc();  // 화면계산표시

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void fillMdatBoxes(const QString& s);
  // The 23 unbound boxes show the series' MDAT row as the file holds it.
  void showMdat(const QString& s);
  // A binder or admixture box left after typing: the person's entry.
  void enterMdat(const QString& field);
  void finish();

  shell::Runtime& rt_;
  QComboBox* PMDA_CBO_ = nullptr;
  QHash<QString, QPointer<frame::InputBox>> bch_, mdat_;
  QHash<QString, double> shown_;  // what each unbound box last showed of its field
  QLineEdit* density_[4] = {};
  QLineEdit* fm_[4] = {};
  bool closed_ = false;
};

}  // namespace standard
