// The phone book's search page: finding entries and keeping the code tables.
#include <algorithm>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/cells.h"
#include "phonebook/forms.h"
#include "phonebook/phonebook_internal.h"
#include "platform/ui/messages.h"

namespace phonebook {

// Builds the page from top to bottom and ends with chooseCodeTable(0), which needs both
// codeChoice_ and codeGrid_ and so has to stay last. Without that call the grid would open without
// a model, and addCode and deleteCode work through that model.
QWidget* PhonebookWindow::buildSearch() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* box = new QGroupBox(QStringLiteral("검색제한항목"), page);
  auto* bh = new QHBoxLayout(box);
  option_ = new QButtonGroup(page);
  option_->setObjectName(QStringLiteral("Optiongroup1"));
  const char* options[] = {"성  명", "상  호", "주  소", "특기사항", "문자항목 전체", "번호항목 전체"};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(options[i]), box);
    b->setCheckable(true);
    // The button ids count from 1 and are cast straight to SearchOption in search(), so the
    // captions must stay in the order of that enum's values.
    option_->addButton(b, i + 1);
    bh->addWidget(b);
  }
  option_->button(int(SearchOption::AllText))->setChecked(true);
  v->addWidget(box);

  auto* sh = new QHBoxLayout;
  sh->addWidget(new QLabel(QStringLiteral("검색문자열"), page));
  search_ = new QComboBox(page);
  search_->setObjectName(QStringLiteral("Combo1"));
  search_->setEditable(true);
  // Enter runs a search and does not add the typed text to the drop-down list.
  search_->setInsertPolicy(QComboBox::NoInsert);
  search_->lineEdit()->installEventFilter(this);
  connect(search_->lineEdit(), &QLineEdit::returnPressed, this, [this] { search(); });
  sh->addWidget(search_, 1);
  auto* find = makeButton(QStringLiteral("검색시작"), QStringLiteral("cmdFIND"), page, buttons_);
  auto* clear = makeButton(QStringLiteral("Clear"), QStringLiteral("cmdCancel"), page, buttons_);
  connect(find, &QPushButton::clicked, this, [this] { search(); });
  connect(clear, &QPushButton::clicked, this, [this] { clearSearch(); });
  sh->addWidget(find);
  sh->addWidget(clear);
  v->addLayout(sh);

  auto* ch = new QHBoxLayout;
  ch->addWidget(new QLabel(QStringLiteral("선택"), page));
  codeChoice_ = new QComboBox(page);
  codeChoice_->setObjectName(QStringLiteral("cbosele"));
  codeChoice_->addItems({QStringLiteral("내 전화 번호"), QStringLiteral("수동걸기 그룹")});
  // activated reports a user's choice and not a change made by code, so chooseCodeTable can set
  // the index itself without being called a second time.
  connect(codeChoice_, &QComboBox::activated, this, [this](int i) { chooseCodeTable(i); });
  ch->addWidget(codeChoice_);
  auto* add = makeButton(QStringLiteral("추가"), QStringLiteral("cmdAdd"), page, buttons_);
  auto* del = makeButton(QStringLiteral("삭제"), QStringLiteral("cmdCodeDel"), page, buttons_);
  add->setToolTip(add->text());
  del->setToolTip(del->text());
  connect(add, &QPushButton::clicked, this, [this] { addCode(); });
  connect(del, &QPushButton::clicked, this, [this] { deleteCode(); });
  ch->addWidget(add);
  ch->addWidget(del);
  ch->addStretch();
  v->addLayout(ch);
  codeGrid_ = new QTableView(page);
  codeGrid_->setObjectName(QStringLiteral("Grid1"));
  codeGrid_->verticalHeader()->hide();
  v->addWidget(codeGrid_);
  chooseCodeTable(0);
  return page;
}

// Entering the text box prepares a new search and leaving it trims the text. The event is then
// passed on, as the line edit still needs it for its cursor and focus frame.
bool PhonebookWindow::eventFilter(QObject* o, QEvent* e) {
  if (search_ && o == search_->lineEdit()) {
    if (e->type() == QEvent::FocusIn) enterSearchBox();
    if (e->type() == QEvent::FocusOut) search_->setEditText(search_->currentText().trimmed());
  }
  return QWidget::eventFilter(o, e);
}

// Drops the book's filter as soon as the box is entered, so the next search runs over the whole
// book and not within the last result.
void PhonebookWindow::enterSearchBox() {
  book_->session().select(kBook);
  book_->book().clearFilter();
  search_->lineEdit()->selectAll();
}

void PhonebookWindow::setSearchOption(SearchOption o) { option_->button(int(o))->setChecked(true); }

// Filters the book, counts what is left and shows the result on page 0. With no hit the filter is
// taken off again.
void PhonebookWindow::search() {
  const QString text = search_->currentText().trimmed();
  if (text.isEmpty()) {
    notice(QStringLiteral("검색할 내용이 없습니다."), 2000);
    search_->setFocus();
    return;
  }
  book_->session().select(kBook);
  xb::WorkArea& w = book_->book();
  w.setFilter(searchFilter(text, SearchOption(option_->checkedId())));
  const int found = w.count();
  if (found == 0) {
    ui::show({QStringLiteral("검색결과"), QStringLiteral("해당되는 자료가 한 건도 없습니다."), ui::Icon::Stop});
    search_->setFocus();
    // Called directly because setFocus raises no FocusIn when the box already has the focus, and
    // the filter that matched nothing would then stay on.
    enterSearchBox();
    showAll_->setEnabled(false);
    return;
  }
  w.goTop();
  // Setting the index that is already current emits no change signal, so on page 0 activatePage is
  // called by hand.
  if (pages_->currentIndex() != 0)
    pages_->setCurrentIndex(0);
  else
    activatePage(0);
  count_->setText(countText(found));
  title_->setText(QStringLiteral("검색자료"));
  showAll_->setEnabled(true);
  refreshList();
}

void PhonebookWindow::clearSearch() {
  // Clears whichever area is selected at this moment; enterSearchBox below then selects the book
  // and clears its filter too.
  book_->session().current().clearFilter();
  search_->setEditText(QString());
  search_->setFocus();
  enterSearchBox();
}

// Index 0 shows the PHONE field of kPhones, any other index the NAME field of kGroups. The model
// is built anew at each call, since its area and field are given at construction.
void PhonebookWindow::chooseCodeTable(int which) {
  codeChoice_->setCurrentIndex(which);
  const bool phones = which == 0;
  xb::WorkArea& w = book_->area(phones ? kPhones : kGroups);
  book_->session().select(phones ? kPhones : kGroups);
  delete codeModel_;
  codeModel_ = new BookModel(&w, {phones ? "PHONE" : "NAME"},
                             {phones ? QStringLiteral("내 전화 번호") : QStringLiteral("수동걸기 그룹")}, this);
  codeGrid_->setModel(codeModel_);
  frame::numberCells(codeGrid_);
  // setModel gives the grid a new selection model, so this connection is made again after it. The
  // row is handed to the model because deleteCode works on the area's current record, not on the
  // grid's selection.
  connect(codeGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid()) codeModel_->setCurrentRow(i.row());
  });
  codeModel_->reload();
  // The one column shows a whole number or name: as wide as its field's
  // widest value, and over the grid's whole width.
  const QString field = phones ? QStringLiteral("PHONE") : QStringLiteral("NAME");
  // fieldPos gives 0 for a field the table lacks; 20 then stands in for its width.
  const int width = w.fieldPos(field) ? w.field(w.fieldPos(field)).width : 20;
  const QFontMetrics fm = codeGrid_->fontMetrics();
  // A Hangul syllable is counted as two places of the field: a width of 20 is measured as 20
  // digits and as 10 syllables, and the wider one wins.
  const int widest = std::max(fm.horizontalAdvance(QString(width, QLatin1Char('0'))),
                              fm.horizontalAdvance(QString(width / 2, QChar(0xAC00))));
  codeGrid_->setColumnWidth(0, std::max(widest + 12, codeGrid_->horizontalHeader()->sectionSizeHint(0)));
  codeGrid_->horizontalHeader()->setStretchLastSection(true);
}

// The blank record is in the table before anything is typed; the grid then moves to it for the
// entry.
void PhonebookWindow::addCode() {
  codeModel_->area()->appendBlank();
  codeModel_->reload();
  const int row = codeModel_->currentRow();
  if (row >= 0) codeGrid_->setCurrentIndex(codeModel_->index(row, 0));
  codeGrid_->setFocus();
}

void PhonebookWindow::deleteCode() {
  xb::WorkArea* w = codeModel_->area();
  if (w->eof()) return;
  if (ui::show({QStringLiteral("삭제"), QStringLiteral("선택한 자료을 삭제합니까?"), ui::Icon::Warning,
                ui::Buttons::OkCancel, ui::Answer::Ok}) != ui::Answer::Ok)
    return;
  w->deleteRecord();
  // Steps to the record after the deleted one. If the deleted one was the last, this runs off the
  // end and goBottom goes back to the last record.
  w->skip();
  if (w->eof()) w->goBottom();
  codeModel_->reload();
}

}  // namespace phonebook
