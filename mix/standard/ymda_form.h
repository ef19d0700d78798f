#pragma once
// ymda, "배합설계자료 입력": the design base data of one series (its MDAT
// row), the optimal S/A and unit water per size (GSA, GW, stored by 최적saw
// on leaving any of their boxes) and, for reference, the first three sands of
// its material data. Modeless: every read and write finds the shown series' row.
#include <QDialog>
#include <QHash>
#include <QPointer>

class QComboBox;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
class DateBox;
}

namespace standard {

class YmdaForm : public QDialog {
  Q_OBJECT

 public:
  explicit YmdaForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~YmdaForm() override;

  QComboBox* series() const { return mda_Cbo_; }
  QString shownSeries() const;
  // MDAT boxes by field (KGD1, a second formula box KGD1_2, ...), the sand
  // boxes SY1 .. SM3, the optimal boxes CHS20 .. UWAT40.
  frame::InputBox* box(const QString& name) const;
  frame::DateBox* dateBox() const { return sdate_; }

  void chooseSeries(int index);
  void saw();  // 최적saw

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void load(const QString& s, bool commit);
  void showOptimal(const QString& name, double v);
  void setMdatReadOnly();
  void finish();

  shell::Runtime& rt_;
  QComboBox* mda_Cbo_ = nullptr;
  frame::DateBox* sdate_ = nullptr;
  QHash<QString, QPointer<frame::InputBox>> boxes_;
  QList<QPointer<frame::InputBox>> mdatBoxes_;
  double refStrength_ = 0, refSlump_ = 0;
  // What the optimal boxes last showed, per size: what saw() judges against.
  QHash<QString, double> shownOptimal_;
  bool closed_ = false;
};

}  // namespace standard
