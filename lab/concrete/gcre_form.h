#pragma once
#include <QTime>
// GCRE, the specimen register of the shipping database (view 공시체대장 in
// area 1): a period of rows completed and corrected here, each row's
// picture, rows copied from the product inspection and the second strength
// certificate, and lot sizes from the day's invoices and schedule.
#include <QDate>
#include <functional>

#include "frame/baseform.h"
#include "lab/concrete/cylinders.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QTableView;

namespace sql {
class View;
class Connection;
}

namespace concrete {

inline constexpr int kRegisterInspectionArea = 20, kRegisterStrengthArea = 21, kInvoiceSumArea = 22,
                     kScheduleSumArea = 23;

class GcreForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit GcreForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // Every listed row gets the test dates of its own making date.
  void beforePrintRows(const QString& docuno) override;
  // FROM and TO as dates (yyyy.MM.dd): the period listed, and its first row's
  // number, from which the whole period prints once.
  void takePrintRange(QString& from, QString& to) override;

  // The row change of the register list: the test dates from the making
  // date, the invoice summary of the row's day.
  void rowChanged();
  // "입력": a row numbered today after the highest serial of today in the
  // whole register, copying the current row. The new number, or empty.
  QString addRow();
  // The right click on a page 1 or page 2 document number: its rows
  // appended to the register after the question. Rows appended.
  int copyDocument(RegisterSource s);
  // Check1: the lot size from the current invoice summary line.
  void lotFromInvoices();
  // Combo2 "출하 입력": the shipped volume and lot size from the schedule.
  void shipmentEntry();
  // Page 3, rebuilt for the current row; false when the query failed.
  bool buildInvoiceSummary();

  // The picture fetch: file name and screen; the default does nothing.
  std::function<void(const QString&, GcreForm&)> ftp_file;
  // The schedule's browse window: gets the sums area, leaves the chosen
  // line current. Tests replace it.
  std::function<void(xb::WorkArea&)> scheduleBrowse;

  // The sampler's list: a person chosen by code; Ins or a right click adds
  // one with the next code (returned).
  void chooseSampler(const QString& code);
  QString addSampler();

  QTableView* pageList(int page) const;
  QLabel* picture() const { return picture_; }
  QString pictureShown() const { return pictureShown_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void build() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  sql::View* view() const;
  // Runs the register view again for start_date .. end_date; false when the
  // register is no view or holds edits not yet stored.
  bool requeryPeriod();
  // Whether the shipping database still holds the row with this key (or,
  // without a key, a row of this corporation and number); true when it
  // cannot be asked.
  sql::Connection* shipping() const;
  void showPicture();
  void fillSamplers();
  void commitRegister();
  void reinitRegisterList();
  void fillPageLists();
  // A pick or a tick's values at widget `at`: one entry of the person's.
  bool enterAt(QWidget* at, const QList<QPair<QString, QVariant>>& values);
  // A date typed into the making date replaces the date, not the time of day.
  void keepMadeTime();
  struct {
    int recno = 0;
    QTime time;
  } made_;
  QTabWidget* pages_ = nullptr;
  QTableView* lists_[3] = {nullptr, nullptr, nullptr};
  QLabel* picture_ = nullptr;
  QComboBox* samplers_ = nullptr;
  QString pictureShown_;
};

}  // namespace concrete
