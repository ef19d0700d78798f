#pragma once
// pmdes, the batching plant's mix-ratio table (배합비): list a window of
// codes, look one up, insert, update or delete its row on the ERP's data
// source, a connection per action.
#include <QHash>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class Runtime;
}

namespace mixreports {

class PmdesScreen : public QWidget {
  Q_OBJECT

 public:
  explicit PmdesScreen(shell::Runtime& rt, QWidget* parent = nullptr);
  // The admixture names, once the window is built.
  void open();
  void getmixratio(const QString& start);  // "조회"
  void chooseRow(int row);                  // a row of the list
  void lookup();                            // the code box left, or Enter on four characters
  void mixinsert();
  void mixupdate();
  void mixdelete();
  void updateClicked();  // "추가" or "수정"

  QLineEdit* entry(const QString& column) const { return edits_.value(column); }
  QComboBox* choice(const QString& column) const { return lists_.value(column); }
  QLineEdit* startCode() const { return start_; }
  QTableWidget* grid() const { return grid_; }
  QPushButton* updateButton() const { return update_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void gridinit();
  QHash<QString, QString> entries() const;
  void showRow(const QList<QVariant>& values, bool keepCode);
  bool send(const QString& sql, const QVariantList& params);

  shell::Runtime& rt_;
  QLineEdit* start_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* update_ = nullptr;
  QHash<QString, QLineEdit*> edits_;
  QHash<QString, QComboBox*> lists_;  // HONHWA1, HONHWA2, KS
  QList<QList<QVariant>> rows_;
};

}  // namespace mixreports
