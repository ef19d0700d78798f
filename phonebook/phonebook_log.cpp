// The phone book's log page: the calls made, their order, deleting and
// packing the log, and calling again from it.
#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "phonebook/forms.h"
#include "phonebook/phonebook_internal.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"

namespace phonebook {

// Shows the logged calls in a read-only grid and lets the person sort, delete, pack and call
// again. The state its methods share is the current row of the log's work area: sorting, deleting
// and packing change the area and then call refreshLog, which alone creates the model and selects
// the row. A row picked in the grid goes back to the area through the model. callFromLog takes the
// call from the log row but the name from the book's current entry.
QWidget* PhonebookWindow::buildLog() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  logGrid_ = new QTableView(page);
  logGrid_->setObjectName(QStringLiteral("grdRec"));
  logGrid_->verticalHeader()->hide();
  logGrid_->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
  logGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  logGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  logGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(logGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    // Indexed by grid column. The two null places are MYTEL and VMS, whose headers do not sort;
    // column 5, the date and time, sorts by Nalja.
    static const char* tags[] = {"Name", "Company", "OtherTel", nullptr, nullptr, "Nalja"};
    if (c >= 0 && c < 6 && tags[c]) sortLog(QString::fromLatin1(tags[c]));
  });
  v->addWidget(logGrid_);
  auto* h = new QHBoxLayout;
  auto* del = makeButton(QStringLiteral("자료삭제"), QStringLiteral("cmdDel"), page, buttons_);
  auto* pack = makeButton(QStringLiteral("자료정리"), QStringLiteral("cmdPack"), page, buttons_);
  auto* call = makeButton(QStringLiteral("전화걸기"), QStringLiteral("cmdLogCall"), page, buttons_);
  connect(del, &QPushButton::clicked, this, [this] { deleteLogRow(); });
  connect(pack, &QPushButton::clicked, this, [this] { packLog(); });
  connect(call, &QPushButton::clicked, this, [this] { callFromLog(); });
  for (QPushButton* b : {del, pack, call}) h->addWidget(b);
  v->addLayout(h);
  refreshLog();
  return page;
}

void PhonebookWindow::refreshLog() {
  // The log's area is a new one after a pack.
  if (!logModel_ || logModel_->area() != &book_->log()) {
    // The old model is deleted only after the view has been given the new one, so the view never
    // holds a deleted model. On the first call it is null, and deleting null does nothing.
    auto* old = logModel_;
    logModel_ = new BookModel(&book_->log(), {"NAME", "COMPANY", "OTHERTEL", "MYTEL", "VMS", "NALJA"},
                              {QStringLiteral("성  명"), QStringLiteral("상  호"), QStringLiteral("상대전화"),
                               QStringLiteral("나의전화"), QStringLiteral("VMS"), QStringLiteral("통화일시")},
                              this);
    logModel_->setReadOnly(true);
    // Counted from 0, so 4 is VMS, drawn as a check box.
    logModel_->setTickColumn(4);
    logGrid_->setModel(logModel_);
    // Connected anew with each model, because setModel also replaces the selection model.
    connect(logGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
      if (i.isValid() && logModel_->currentRow() != i.row()) logModel_->setCurrentRow(i.row());
    });
    delete old;
  }
  logModel_->reload();
  // Names, numbers and the date and time shown whole.
  logGrid_->resizeColumnsToContents();
  const int row = logModel_->currentRow();
  QSignalBlocker b(logGrid_->selectionModel());
  if (row >= 0)
    logGrid_->selectionModel()->setCurrentIndex(logModel_->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Holds on to the record number as sortList does, so the same call stays current in the new order.
void PhonebookWindow::sortLog(const QString& tag) {
  xb::WorkArea& w = book_->log();
  const bool past = w.eof();
  const int keep = past ? 0 : w.recno();
  w.setOrder(tag);
  if (past)
    shell::pastLastRow(w);
  else
    w.go(keep);
  refreshLog();
}

void PhonebookWindow::deleteLogRow() {
  xb::WorkArea& w = book_->log();
  if (w.eof()) return;
  w.deleteRecord();
  // Moves on to the row after the deleted one. Deleting the 2nd of 5 leaves the 3rd current;
  // deleting the 5th runs past the end, and goBottom steps back to the last row.
  w.skip();
  if (w.eof()) w.goBottom();
  refreshLog();
  logGrid_->setFocus();
}

void PhonebookWindow::packLog() {
  QString why;
  // The log is shown again whether packing worked or not. No reference to the area is held across
  // the call, since it may be a new one afterwards; refreshLog asks the book for it again.
  if (!book_->packLog(&why)) ui::message(why, QStringLiteral("자료정리"), ui::Icon::Stop);
  refreshLog();
}

void PhonebookWindow::callFromLog() {
  if (book_->log().eof()) return;
  // Only the name, the firm and entryVms are replaced below; the rest of the request stays as the
  // log row gave it.
  DialRequest r = requestFromLog(book_->log());
  // Logged under the entry the list page last showed, not the row's old name.
  const DialRequest entry = fromEntry();
  r.name = entry.name;
  r.company = entry.company;
  r.entryVms = entry.entryVms;
  startDial(r);
}

}  // namespace phonebook
