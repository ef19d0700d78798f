#pragma once
// The batching data import window over an open test form (its host): a past
// day's batches and invoices side by side, linked by time, and "데이타 입력"
// making a record of the host from the two current rows.
#include <QDate>
#include <QDialog>
#include <functional>
#include <vector>

#include "plant/production/batchimport.h"
#include "plant/production/batchrecord.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace production {

class BatchImportForm : public QDialog {
  Q_OBJECT

 public:
  explicit BatchImportForm(shell::Runtime& rt, QWidget* parent = nullptr);
  ~BatchImportForm() override;

  QTableWidget* Grid2;  // the day list
  QTableWidget* Grid1;  // batches
  QTableWidget* Grid3;  // invoices
  QRadioButton* Option1;
  QRadioButton* Option2;
  QLineEdit* Text1;  // series
  QLineEdit* Text2;  // customer search
  QLineEdit* Text3;  // site search
  QPushButton* Command2;  // "데이타 입력"
  QPushButton* Command1;  // "종   료"
  QPushButton* Command3;  // "찾기", beside the search boxes
  QLabel* MSG;

  // The mix browse over a per-series file; tests replace it.
  std::function<void(xb::WorkArea&)> browse;

  void chooseDay(int row);  // a click in the day list
  void chooseRoom(int room);
  void grid1_ini();
  void grid3_ini();
  void l_time();   // invoice -> batch
  void l_time1();  // batch -> invoice
  void sortBatches(int column);
  void sortInvoices(int column);
  void searchInvoices(const QString& field, int order, const QString& text);
  void makeRecord();  // "데이타 입력"

  // Current rows as record numbers; 0 when the list stands past its end.
  int batchRecno() const;
  int invoiceRecno() const;
  int recordCount() const { return opening_.count; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct List {
    QTableWidget* grid = nullptr;
    int area = 0;
    std::vector<int> rows;  // record numbers in the list's order
    int marked = 0;         // the marked column
  };
  xb::WorkArea* area(const List& l) const;
  QDate day() const;
  bool refuseToday();
  void order(List& l, int fieldPos);
  void showBatches();
  void showInvoices();
  void mark(List& l, int column);
  void place(List& l, int pos);
  void closeArea(List& l);
  void showOnHost();
  int useLocal(const QString& path, const QString& alias);

  shell::Runtime& rt_;
  batchimport::Folders folders_;
  QStringList days_;
  List batches_, invoices_;
  batchimport::Opening opening_;
  bool converting_ = false, escPressed_ = false;
  bool cellEntering_ = false;  // a cell's entry redraws its item
};

using 생산자료입력 = BatchImportForm;

}  // namespace production
