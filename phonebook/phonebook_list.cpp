// The phone book's list page: every entry, its boxes and memo, the order and
// the jumps, copying an entry and dialling its numbers.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "phonebook/forms.h"
#include "phonebook/phonebook_internal.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"

namespace phonebook {

// Builds the window's list page around one shared thing, the current row of the book's work area.
// Sorting, jumping and copying act on that area and then call refreshList, which brings the grid,
// the boxes and the list of own numbers into line with it, while a row picked in the grid sets the
// area's row and refreshes the boxes alone. The memo and the pager tick write through
// frame::enterValues and read the row back. Typing with no row current goes through startEntry
// first. The dial methods turn the row into a DialRequest for startDial. buildList must run first,
// since it creates the widgets the others use.
MemoBox::MemoBox(std::function<xb::WorkArea*()> area, const QString& field, QWidget* parent)
    : QPlainTextEdit(parent), area_(std::move(area)), field_(field) {}

// With no area, or past the last row, the box goes empty. shown_ keeps the stored text as the old
// value for the next write, and the cleared flag makes a later isModified mean that the person
// typed.
void MemoBox::refresh() {
  xb::WorkArea* w = area_();
  shown_ = w && !w->eof() ? w->get(field_).toString() : QString();
  setPlainText(shown_);
  document()->setModified(false);
}

void MemoBox::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  xb::WorkArea* w = area_();
  // Text typed with no row current needs a row to go to. Blank text starts none. After startEntry
  // has appended one, eof turns false and the next test lets the same text be written.
  if (w && w->eof() && document()->isModified() && !toPlainText().trimmed().isEmpty() && startEntry) startEntry();
  if (w && !w->eof() && document()->isModified()) {
    // Typed, even back to what it showed: the person's entry over what the
    // box showed, the question naming the memo.
    frame::enterValues(*this, *w, QStringLiteral("메모"), {{field_, toPlainText(), shown_}});
    // The row is read again so that the box shows what is stored, whatever became of the typed
    // text. setPlainText runs only on a difference, because it drops the cursor position and the
    // undo history.
    if (!w->eof()) {
      shown_ = w->get(field_).toString();
      if (toPlainText() != shown_) setPlainText(shown_);
    }
  }
  // Cleared on every way out, so that leaving the box again without typing does not write the same
  // text twice.
  document()->setModified(false);
}

namespace {

QString trimmedOf(const xb::WorkArea& wa, const char* field) { return wa.get(field).toString().trimmed(); }

}  // namespace

QWidget* PhonebookWindow::buildList() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  title_ = new QLabel(QStringLiteral("전체자료"), page);
  g->addWidget(title_, 0, 0);

  grid_ = new QTableView(page);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->verticalHeader()->hide();  // the two columns, no record numbers
  grid_->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  model_ = new BookModel(&book_->book(), {"NAME", "COMPANY"}, {QStringLiteral("성  명"), QStringLiteral("상  호")},
                         this);
  model_->setReadOnly(true);
  // setModel gives the view a new selection model, so the currentRowChanged connection below has
  // to come after it.
  grid_->setModel(model_);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { sortList(c == 0 ? QStringLiteral("T_Name") : QStringLiteral("T_COMPANY")); });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    // The work area moves only if it is not already on that row; the boxes are refreshed either
    // way. refreshList and startEntry block the selection model's signals, so their own selecting
    // does not come through here.
    if (i.isValid() && model_->currentRow() != i.row()) model_->setCurrentRow(i.row());
    refreshEntry();
  });
  connect(grid_, &QTableView::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex i = grid_->indexAt(p);
    // Only the name column answers a right click. The clicked row is made current first, because
    // copyEntry copies the current row and not the one under the pointer.
    if (i.isValid() && i.column() == 0) {
      model_->setCurrentRow(i.row());
      copyEntry();
    }
  });
  g->addWidget(grid_, 1, 0, 8, 1);

  struct BoxDef {
    const char* caption;
    const char* field;
  } defs[] = {{"성명", "NAME"},     {"회사", "COMPANY"},  {"FAX", "FAX"},      {"전화", "TEL"},
              {"핸드폰", "CELLULAR"}, {"호출", "PAGER"}, {"", "ZIPCODE"}, {"주소", "ADDRESS"}};
  auto* form = new QGridLayout;
  int r = 0;
  for (const BoxDef& d : defs) {
    auto* box = new frame::InputBox(page);
    box->setObjectName(QString::fromLatin1(d.field).toLower());
    // The box gets a function that asks for the area when it is needed, not a pointer kept from
    // the time the page was built.
    box->setBinding({[this] { return &book_->book(); }, QString::fromLatin1(d.field)});
    box->setEntryColour(frame::kWhite);
    const QString f = QString::fromLatin1(d.field);
    if (f == "NAME" || f == "COMPANY" || f == "ADDRESS" || f == "COMMENT") box->setKorean(true);
    if (f == "ZIPCODE") box->setToolTip(QStringLiteral("우측을 Click하면 우편번호부가 작동됩니다."));
    if (f == "NAME") box->setToolTip(QStringLiteral("추가 하려면 오른쪽 마우스를 클릭하세요"));
    // Typing into an empty book starts an entry, which takes what was typed
    // when the box is left.
    connect(box, &QLineEdit::textEdited, this, [this, box] {
      // textEdited comes from typing and not from setText, so refreshing a box can't append a row.
      // Once a row is current, startEntry returns without doing anything.
      if (!box->text().trimmed().isEmpty()) startEntry();
    });
    boxes_ << box;
    // An edited name or firm shows in the list at once, in its place in the order.
    connect(box, &frame::InputBox::left, this, [this] { refreshList(); });
    form->addWidget(new QLabel(QString::fromUtf8(d.caption), page), r, 0);
    form->addWidget(box, r, 1);
    ++r;
    if (f == "PAGER") {
      vms_ = new QCheckBox(QStringLiteral("음성사서함"), page);
      vms_->setObjectName(QStringLiteral("pagervms"));
      // clicked is raised by the person and not by setChecked, so showing another entry never
      // writes its tick back.
      connect(vms_, &QCheckBox::clicked, this, [this](bool on) {
        xb::WorkArea& b = book_->book();
        if (b.eof()) return;
        // The tick is the person's entry over what it showed before the click.
        frame::enterValues(*vms_, b, vms_->text(), {{"PAGERVMS", on ? 1 : 0, on ? 0 : 1}});
        if (!b.eof()) {
          const QSignalBlocker quiet(vms_);
          vms_->setChecked(b.get("PAGERVMS").toInt() != 0);
        }
      });
      // The tick takes a form row of its own, hence the second step of r: PAGER is on row 5, the
      // tick on 6, ZIPCODE on 7, ADDRESS on 8 and the memo on 9.
      form->addWidget(vms_, r++, 1);
    }
  }
  memo_ = new MemoBox([this] { return &book_->book(); }, QStringLiteral("COMMENT"), page);
  memo_->setObjectName(QStringLiteral("comment"));
  // MemoBox writes only to a current row, so without this a memo typed into an empty book would be
  // lost.
  memo_->startEntry = [this] { startEntry(); };
  form->addWidget(new QLabel(QStringLiteral("메모"), page), r, 0);
  form->addWidget(memo_, r, 1);
  g->addLayout(form, 1, 1, 8, 2);

  auto* cons = new QHBoxLayout;
  for (const Consonant& c : consonants()) {
    auto* b = makeButton(c.jamo, QStringLiteral("cons_") + c.jamo, page, buttons_);
    b->setFixedWidth(28);
    // The consonant is copied into the handler, as the loop's reference is gone by the time of a
    // click.
    connect(b, &QPushButton::clicked, this, [this, j = c.jamo] { jumpConsonant(j); });
    cons->addWidget(b);
  }
  g->addLayout(cons, 9, 0, 1, 3);

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("영문"), page));
  letters_ = new QComboBox(page);
  letters_->setObjectName(QStringLiteral("Combo1"));
  letters_->setToolTip(QStringLiteral("영문검색을 합니다."));
  for (char c = 'A'; c <= 'Z'; ++c) letters_->addItem(QString(QChar(c)));
  // No letter is chosen at the start. activated also fires when the same letter is picked again,
  // so a jump can be repeated.
  letters_->setCurrentIndex(-1);
  connect(letters_, &QComboBox::activated, this, [this](int i) { jumpLetter(letters_->itemText(i)); });
  row->addWidget(letters_);
  row->addWidget(new QLabel(QStringLiteral("호출받을전화번호"), page));
  callbacks_ = new QComboBox(page);
  callbacks_->setObjectName(QStringLiteral("Combo2"));
  callbacks_->setToolTip(QStringLiteral("호출받을 전화번호 목록입니다."));
  row->addWidget(callbacks_);
  g->addLayout(row, 10, 0, 1, 3);

  dialButtons_ = new QWidget(page);
  dialButtons_->setObjectName(QStringLiteral("Commandgroup1"));
  auto* dr = new QHBoxLayout(dialButtons_);
  auto* tel = makeButton(QStringLiteral("전  화"), QStringLiteral("cmdTel"), dialButtons_, buttons_);
  auto* mob = makeButton(QStringLiteral("핸드폰"), QStringLiteral("cmdMobile"), dialButtons_, buttons_);
  auto* pag = makeButton(QStringLiteral("호출기"), QStringLiteral("cmdPager"), dialButtons_, buttons_);
  redial_ = makeButton(QStringLiteral("재다이얼"), QStringLiteral("cmdRedial"), dialButtons_, buttons_);
  redial_->setEnabled(false);
  connect(tel, &QPushButton::clicked, this, [this] { dialTel(); });
  connect(mob, &QPushButton::clicked, this, [this] { dialMobile(); });
  connect(pag, &QPushButton::clicked, this, [this] { dialPager(); });
  connect(redial_, &QPushButton::clicked, this, [this] { redial(); });
  connect(callbacks_, &QComboBox::activated, pag, [pag] { pag->setFocus(); });
  for (QPushButton* b : {tel, mob, pag, redial_}) dr->addWidget(b);
  g->addWidget(dialButtons_, 11, 0, 1, 2);
  showAll_ = makeButton(QStringLiteral("전체자료보기"), QStringLiteral("cmdAll"), page, buttons_);
  showAll_->setEnabled(false);
  connect(showAll_, &QPushButton::clicked, this, [this] { showAll(); });
  g->addWidget(showAll_, 11, 2);

  // Order and position are set before the first refreshList, so that the grid opens by name with
  // the first entry current.
  book_->book().setOrder("T_Name");
  book_->book().goTop();
  refreshList();
  return page;
}

// Carries the work area's state to the page: reloads the model, selects the area's row, refreshes
// the boxes and refills the own numbers. Call it after anything that moves the book's row or
// changes its order, filter or rows.
void PhonebookWindow::refreshList() {
  model_->reload();
  const int row = model_->currentRow();
  // Selecting the row here would otherwise run the currentRowChanged handler; refreshEntry is
  // called once below instead.
  QSignalBlocker b(grid_->selectionModel());
  if (row >= 0)
    grid_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else {
    // No entry is current; told to the view itself, so that the list taking
    // the focus does not make its first row current.
    grid_->selectionModel()->clearSelection();
    grid_->setCurrentIndex(QModelIndex());
  }
  refreshEntry();
  // The own number chosen stays chosen: it is the one a pager call sends.
  const QString chosen = callbacks_->currentText();
  callbacks_->clear();
  xb::WorkArea& phones = book_->area(kPhones);
  // Filling the list walks the phones area to its end, so its record number is kept and gone back
  // to. 0 stands for an area that was already past its last row and can stay there.
  const int keep = phones.eof() ? 0 : phones.recno();
  for (phones.goTop(); !phones.eof(); phones.skip()) callbacks_->addItem(trimmedOf(phones, "PHONE"));
  if (keep) phones.go(keep);
  // A number no longer in the table gives -1, and the list keeps the index that filling it left.
  if (const int at = callbacks_->findText(chosen); at >= 0) callbacks_->setCurrentIndex(at);
}

// Reads the current row into the boxes, the memo and the tick without writing anything. Past the
// last row the tick is cleared, eof being tested before the field is read.
void PhonebookWindow::refreshEntry() {
  for (frame::InputBox* b : boxes_) b->refresh();
  memo_->refresh();
  QSignalBlocker b(vms_);
  vms_->setChecked(!book_->book().eof() && book_->book().get("PAGERVMS").toInt() == 1);
}

// Keeps the same entry current across a change of order by holding its record number, not its grid
// row: record 7 may be the 2nd row by name and the 40th by firm. A position past the last row is
// put back as such, so no entry becomes current just by sorting.
void PhonebookWindow::sortList(const QString& tag) {
  xb::WorkArea& w = book_->book();
  const bool past = w.eof();
  const int keep = past ? 0 : w.recno();
  w.setOrder(tag);
  if (past)
    shell::pastLastRow(w);
  else
    w.go(keep);
  model_->setHighlight(tag == QLatin1String("T_Name") ? 0 : 1);
  refreshList();
}

void PhonebookWindow::jumpConsonant(const QString& jamo) {
  book_->session().select(kBook);
  // The seek works on the area itself; refreshList then shows the row it left current, and the
  // focus goes to the grid so that the arrow keys carry on from there.
  seekConsonant(book_->book(), jamo);
  refreshList();
  grid_->setFocus();
}

void PhonebookWindow::jumpLetter(const QString& letter) {
  seekLetter(book_->book(), letter);
  refreshList();
  grid_->setFocus();
}

// Asks only when there is a row to copy. The count label is set from the area after the append,
// and refreshList shows the new row.
void PhonebookWindow::copyEntry() {
  xb::WorkArea& w = book_->book();
  if (w.eof()) return;
  if (!ui::yesNo(QStringLiteral("현재 자료를 복사합니다. 진행할까요 ?"), QStringLiteral("레코드추가"))) return;
  w.appendRow(w.currentRow());
  count_->setText(countText(w.reccount()));
  refreshList();
}

// Returns true only when it has appended a row. It does not call refreshList, which would refill
// the boxes from the blank row: with "K" typed into the name box, the K would vanish before the
// box is left and its text stored.
bool PhonebookWindow::startEntry() {
  xb::WorkArea& w = book_->book();
  if (!w.eof()) return false;
  w.appendBlank();
  count_->setText(countText(w.reccount()));
  // The list shows the new entry; the boxes keep what is being typed.
  model_->reload();
  const int row = model_->currentRow();
  // Unblocked, the selection would reach refreshEntry by way of currentRowChanged and wipe what is
  // being typed.
  QSignalBlocker b(grid_->selectionModel());
  if (row >= 0)
    grid_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

// Fills in who is called; the number and the kind are left to the caller. Only trailing blanks are
// cut from the names. It does not test for a current row itself, so the dial methods below check
// eof first.
DialRequest PhonebookWindow::fromEntry() const {
  DialRequest r;
  const xb::WorkArea& w = book_->book();
  r.name = text::rtrim(w.get("NAME").toString());
  r.company = text::rtrim(w.get("COMPANY").toString());
  r.entryVms = w.get("PAGERVMS").toInt();
  return r;
}

void PhonebookWindow::dialTel() {
  if (book_->book().eof()) return;  // no entry current: nothing to call
  DialRequest r = fromEntry();
  const QString tel = trimmedOf(book_->book(), "TEL");
  // A field with a comma holds several numbers, as in "111,222". Nothing is dialled yet: the
  // request waits in chooserFrom_ without a number while the chooser is shown. A field without a
  // comma is dialled at once.
  if (tel.contains(QLatin1Char(','))) {
    chooserFrom_ = r;
    chooserList_->clear();
    chooserList_->addItems(chooserItems(tel));
    chooserList_->setCurrentRow(0);
    chooser_->show();
    chooser_->raise();
    return;
  }
  r.number = tel;
  r.kind = Kind::Telephone;
  startDial(r);
}

void PhonebookWindow::dialMobile() {
  if (book_->book().eof()) return;  // no entry current: nothing to call
  DialRequest r = fromEntry();
  r.number = trimmedOf(book_->book(), "CELLULAR");
  r.kind = Kind::Mobile;
  startDial(r);
}

// Two voice mailbox values go along: entryVms as stored in the row, and vms as the tick box shows
// it. The callback number is the one chosen in the list of own numbers, which is why refreshList
// keeps that choice.
void PhonebookWindow::dialPager() {
  if (book_->book().eof()) return;  // no entry current: nothing to call
  DialRequest r = fromEntry();
  r.number = trimmedOf(book_->book(), "PAGER");
  r.vms = vms_->isChecked() ? 1 : 0;
  r.callback = callbacks_->currentText().trimmed();
  r.kind = Kind::Pager;
  startDial(r);
}

void PhonebookWindow::redial() {
  // The line is closed before the last request is started again.
  line_->close();
  startDial(dialer_->last());
}

void PhonebookWindow::showAll() {
  book_->book().clearFilter();
  title_->setText(QStringLiteral("전체자료"));
  refreshList();
  // Disabling a button that has the focus makes Qt pass the focus on, so the grid is given it
  // afterwards.
  showAll_->setEnabled(false);
  grid_->setFocus();
}

}  // namespace phonebook
