#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "frame/boxes.h"
#include "frame/cells.h"
#include "frame/sharedwrite.h"
#include "phonebook/forms.h"
#include "phonebook/sound.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace phonebook {

// An item model over one of the book's tables with the page's captions and
// one highlighted column.
class BookModel : public xb::TableModel {
 public:
  BookModel(xb::WorkArea* area, const QStringList& fields, const QStringList& captions, QObject* parent)
      : xb::TableModel(area, fields, parent), captions_(captions) {}
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < captions_.size()) return captions_[section];
    if (o == Qt::Horizontal && role == Qt::FontRole && section == highlight_) {
      QFont f;
      f.setBold(true);
      return f;
    }
    return xb::TableModel::headerData(section, o, role);
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role == Qt::BackgroundRole && i.column() == highlight_) return QColor(255, 255, 200);
    // A 0/1 column reads as a check box, not as a number.
    if (i.column() == tick_) {
      if (role == Qt::CheckStateRole)
        return xb::TableModel::data(i, Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
      if (role == Qt::DisplayRole || role == Qt::EditRole) return QVariant();
    }
    return xb::TableModel::data(i, role);
  }
  void setTickColumn(int c) { tick_ = c; }
  void setHighlight(int c) {
    highlight_ = c;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  }

 private:
  QStringList captions_;
  int highlight_ = -1;
  int tick_ = -1;
};

void SpeedButton::mouseMoveEvent(QMouseEvent* e) {
  if (hovered) hovered();
  QPushButton::mouseMoveEvent(e);
}

void SpeedButton::enterEvent(QEnterEvent* e) {
  if (hovered) hovered();
  QPushButton::enterEvent(e);
}

void SpeedButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    if (rightClicked) rightClicked();
    return;
  }
  QPushButton::mousePressEvent(e);
}

MemoBox::MemoBox(std::function<xb::WorkArea*()> area, const QString& field, QWidget* parent)
    : QPlainTextEdit(parent), area_(std::move(area)), field_(field) {}

void MemoBox::refresh() {
  xb::WorkArea* w = area_();
  shown_ = w && !w->eof() ? w->get(field_).toString() : QString();
  setPlainText(shown_);
  document()->setModified(false);
}

void MemoBox::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  xb::WorkArea* w = area_();
  if (w && w->eof() && document()->isModified() && !toPlainText().trimmed().isEmpty() && startEntry) startEntry();
  if (w && !w->eof() && document()->isModified()) {
    // Typed, even back to what it showed: the person's entry over what the
    // box showed, the question naming the memo.
    frame::enterValues(*this, *w, QStringLiteral("메모"), {{field_, toPlainText(), shown_}});
    if (!w->eof()) {
      shown_ = w->get(field_).toString();
      if (toPlainText() != shown_) setPlainText(shown_);
    }
  }
  document()->setModified(false);
}

namespace {

LineFactory& lineFactory() {
  static LineFactory f;
  return f;
}

QString trimmedOf(const xb::WorkArea& wa, const char* field) { return wa.get(field).toString().trimmed(); }

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent, QList<QPushButton*>& all) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  all << b;
  return b;
}

// The colour number of the settings row: red + 256 green + 65536 blue.
QColor colourOf(const QString& digits) {
  const qint64 n = digits.trimmed().toLongLong();
  return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}
QString digitsOf(const QColor& c) { return QString::number(c.red() + 256 * c.green() + 65536 * c.blue()); }

void paintSwatch(QPushButton* b, const QColor& c) {
  b->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

}  // namespace

LineFactory setLineFactory(LineFactory f) {
  LineFactory old = std::move(lineFactory());
  lineFactory() = std::move(f);
  return old;
}

PhonebookWindow::PhonebookWindow(std::shared_ptr<Book> book, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      book_(std::move(book)) {
  setObjectName(QStringLiteral("phonebook"));
  setWindowTitle(QStringLiteral("전화번호부"));
  setAttribute(Qt::WA_AlwaysShowToolTips);
  resize(820, 600);
  if (lineFactory())
    line_ = lineFactory()();
  else
    line_ = std::make_unique<QtSerialLine>(&shell::rt().installation().settings());
  dialer_ = new Dialer(*line_, this);
  dialer_->log = [this](const DialRequest& r) { logCall(book_->log(), r, QDateTime::currentDateTime()); };
  dialer_->show = [this](const QString& s) {
    infoMessage_->setText(s);
    infoMessage_->setVisible(!s.isEmpty());
    // The dialog grows to hold the whole message.
    info_->adjustSize();
    info_->move(rect().center() - info_->rect().center());
  };
  dialer_->ended = [this](DialOutcome o, const QString& m) { dialEnded(o, m); };

  auto* v = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* heading = new QLabel(QStringLiteral("전화 번호부 관리 프로그램"), this);
  QFont hf = heading->font();
  hf.setPointSize(14);
  hf.setBold(true);
  heading->setFont(hf);
  top->addWidget(heading);
  top->addStretch();
  count_ = new QLineEdit(this);
  count_->setObjectName(QStringLiteral("Text1"));
  count_->setReadOnly(true);
  count_->setFixedWidth(140);
  top->addWidget(count_);
  exit_ = new QToolButton(this);
  exit_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  exit_->setToolTip(QStringLiteral("프로그램을 끝냄니다."));
  connect(exit_, &QToolButton::clicked, this, [this] { exitBook(); });
  top->addWidget(exit_);
  v->addLayout(top);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("Pageframe1"));
  pages_->addTab(buildList(), QStringLiteral("전체자료"));
  pages_->addTab(buildSettings(), QStringLiteral("환경설정"));
  pages_->addTab(buildLog(), QStringLiteral("통화기록"));
  pages_->addTab(buildSearch(), QStringLiteral("자료찾기/코드관리"));
  pages_->addTab(buildManual(), QStringLiteral("수동걸기"));
  for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setObjectName(QStringLiteral("Page%1").arg(i + 1));
  v->addWidget(pages_);
  buildInfo();
  buildChooser();

  noticeLabel_ = new QLabel(this);
  noticeLabel_->setStyleSheet(QStringLiteral("background: #ffffe0; border: 1px solid gray; padding: 6px;"));
  noticeLabel_->hide();
  noticeTimer_.setSingleShot(true);
  connect(&noticeTimer_, &QTimer::timeout, noticeLabel_, &QLabel::hide);

  applyBackground();
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  connect(pages_, &QTabWidget::currentChanged, this, [this](int i) { activatePage(i); });
  activatePage(0);
}

PhonebookWindow::~PhonebookWindow() {
  delete dialer_;
  dialer_ = nullptr;
}

QPushButton* PhonebookWindow::button(const QString& objectName) const {
  for (QPushButton* b : buttons_)
    if (b->objectName() == objectName) return b;
  return nullptr;
}

QString PhonebookWindow::listTitle() const { return title_->text(); }

// ---------------------------------------------------------------- list page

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
  grid_->setModel(model_);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { sortList(c == 0 ? QStringLiteral("T_Name") : QStringLiteral("T_COMPANY")); });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && model_->currentRow() != i.row()) model_->setCurrentRow(i.row());
    refreshEntry();
  });
  connect(grid_, &QTableView::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex i = grid_->indexAt(p);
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
    box->setBinding({[this] { return &book_->book(); }, QString::fromLatin1(d.field)});
    box->setEntryColour(frame::kWhite);
    const QString f = QString::fromLatin1(d.field);
    if (f == "NAME" || f == "COMPANY" || f == "ADDRESS" || f == "COMMENT") box->setKorean(true);
    if (f == "ZIPCODE") box->setToolTip(QStringLiteral("우측을 Click하면 우편번호부가 작동됩니다."));
    if (f == "NAME") box->setToolTip(QStringLiteral("추가 하려면 오른쪽 마우스를 클릭하세요"));
    // Typing into an empty book starts an entry, which takes what was typed
    // when the box is left.
    connect(box, &QLineEdit::textEdited, this, [this, box] {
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
      form->addWidget(vms_, r++, 1);
    }
  }
  memo_ = new MemoBox([this] { return &book_->book(); }, QStringLiteral("COMMENT"), page);
  memo_->setObjectName(QStringLiteral("comment"));
  memo_->startEntry = [this] { startEntry(); };
  form->addWidget(new QLabel(QStringLiteral("메모"), page), r, 0);
  form->addWidget(memo_, r, 1);
  g->addLayout(form, 1, 1, 8, 2);

  auto* cons = new QHBoxLayout;
  for (const Consonant& c : consonants()) {
    auto* b = makeButton(c.jamo, QStringLiteral("cons_") + c.jamo, page, buttons_);
    b->setFixedWidth(28);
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

  book_->book().setOrder("T_Name");
  book_->book().goTop();
  refreshList();
  return page;
}

void PhonebookWindow::refreshList() {
  model_->reload();
  const int row = model_->currentRow();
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
  const int keep = phones.eof() ? 0 : phones.recno();
  for (phones.goTop(); !phones.eof(); phones.skip()) callbacks_->addItem(trimmedOf(phones, "PHONE"));
  if (keep) phones.go(keep);
  if (const int at = callbacks_->findText(chosen); at >= 0) callbacks_->setCurrentIndex(at);
}

void PhonebookWindow::refreshEntry() {
  for (frame::InputBox* b : boxes_) b->refresh();
  memo_->refresh();
  QSignalBlocker b(vms_);
  vms_->setChecked(!book_->book().eof() && book_->book().get("PAGERVMS").toInt() == 1);
}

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
  seekConsonant(book_->book(), jamo);
  refreshList();
  grid_->setFocus();
}

void PhonebookWindow::jumpLetter(const QString& letter) {
  seekLetter(book_->book(), letter);
  refreshList();
  grid_->setFocus();
}

void PhonebookWindow::copyEntry() {
  xb::WorkArea& w = book_->book();
  if (w.eof()) return;
  if (!ui::yesNo(QStringLiteral("현재 자료를 복사합니다. 진행할까요 ?"), QStringLiteral("레코드추가"))) return;
  w.appendRow(w.currentRow());
  count_->setText(countText(w.reccount()));
  refreshList();
}

bool PhonebookWindow::startEntry() {
  xb::WorkArea& w = book_->book();
  if (!w.eof()) return false;
  w.appendBlank();
  count_->setText(countText(w.reccount()));
  // The list shows the new entry; the boxes keep what is being typed.
  model_->reload();
  const int row = model_->currentRow();
  QSignalBlocker b(grid_->selectionModel());
  if (row >= 0)
    grid_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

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
  line_->close();
  startDial(dialer_->last());
}

void PhonebookWindow::showAll() {
  book_->book().clearFilter();
  title_->setText(QStringLiteral("전체자료"));
  refreshList();
  showAll_->setEnabled(false);
  grid_->setFocus();
}

// ------------------------------------------------------------ settings page

QWidget* PhonebookWindow::buildSettings() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  xb::WorkArea& c = book_->conf();
  auto group = [&](const QString& label, const QString& name, const QStringList& choices, int row) {
    auto* bg = new QButtonGroup(page);
    bg->setObjectName(name);
    g->addWidget(new QLabel(label, page), row, 0);
    auto* h = new QHBoxLayout;
    for (int i = 0; i < choices.size(); ++i) {
      auto* rb = new QRadioButton(choices[i], page);
      bg->addButton(rb, i + 1);
      h->addWidget(rb);
    }
    g->addLayout(h, row, 1);
    return bg;
  };
  auto bindGroup = [this](QButtonGroup* bg, const char* field) {
    auto show = [bg](int v) {
      if (QAbstractButton* b = bg->button(v)) {
        b->setChecked(true);
      } else if (QAbstractButton* on = bg->checkedButton()) {
        bg->setExclusive(false);
        on->setChecked(false);
        bg->setExclusive(true);
      }
    };
    auto shown = std::make_shared<int>(book_->conf().get(field).toInt());
    show(*shown);
    settingsShown_ << [this, field, shown, show] {
      *shown = book_->conf().eof() ? 0 : book_->conf().get(field).toInt();
      show(*shown);
    };
    // A click is the user's entry: written at once over the choice the page
    // showed, so that another workstation's change of another field stays,
    // and a change of this one is asked about.
    connect(bg, &QButtonGroup::idClicked, this, [this, field, shown, show](int id) {
      xb::WorkArea& c = book_->conf();
      if (c.eof()) return;
      try {
        c.enter(c.fieldPos(QString::fromLatin1(field)), id, *shown);  // unbuffered: written or thrown
      } catch (const xb::Error&) {
        ui::message(QStringLiteral("다른 작업자가 이 자료를 저장하고 있어 지금은 저장하지 못했습니다."),
                    QStringLiteral("저장 확인"), ui::Icon::Warning);
      }
      showSettings();
    });
  };

  back_ = group(QStringLiteral("화면 배색 :"), QStringLiteral("BACKOPTGRP"),
                {QStringLiteral("배경색"), QStringLiteral("배경그림")}, 0);
  bindGroup(back_, "BACK");
  swatch_ = makeButton(QString(), QStringLiteral("shpbackcolor"), page, buttons_);
  paintSwatch(swatch_, colourOf(c.get("BACKCOLOR").toString()));
  picture_ = makeButton(QString(), QStringLiteral("imgback"), page, buttons_);
  picture_->setFixedSize(80, 60);
  if (const QPixmap px(c.get("BACKIMAGE").toString().trimmed()); !px.isNull())
    picture_->setIcon(QIcon(px)), picture_->setIconSize(picture_->size());
  picture_->setEnabled(false);
  auto* h = new QHBoxLayout;
  h->addWidget(swatch_);
  h->addWidget(picture_);
  g->addLayout(h, 1, 1);
  connect(back_, &QButtonGroup::idClicked, this, [this](int id) {
    swatch_->setEnabled(id == 1);
    picture_->setEnabled(id == 2);
  });
  connect(swatch_, &QPushButton::clicked, this, [this] {
    const QColor chosen = QColorDialog::getColor(colourOf(book_->conf().get("BACKCOLOR").toString()), this);
    if (!chosen.isValid()) return;
    paintSwatch(swatch_, chosen);
    book_->conf().replace("BACKCOLOR", digitsOf(chosen));
  });
  connect(picture_, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("열기"), QString(), QStringLiteral("BMP (*.bmp)"));
    if (f.isEmpty()) return;
    picture_->setIcon(QIcon(QPixmap(f)));
    picture_->setIconSize(picture_->size());
    book_->conf().replace("BACKIMAGE", f);
  });

  auto* line = new QButtonGroup(page);
  line->setObjectName(QStringLiteral("LINEOPTGRP"));
  g->addWidget(new QLabel(QStringLiteral("외부 회선을 사용할 때 처음 누를 번호 :"), page), 2, 0);
  local_ = new QRadioButton(QStringLiteral("시내 통화"), page);
  longDistance_ = new QRadioButton(QStringLiteral("시외 통화"), page);
  line->addButton(local_, 1);
  line->addButton(longDistance_, 2);
  line1_ = new frame::InputBox(page);
  line1_->setObjectName(QStringLiteral("txtLine1"));
  line1_->setMaxLength(1);
  line1_->setBinding({[this] { return &book_->conf(); }, QStringLiteral("LINE1")});
  line2_ = new frame::InputBox(page);
  line2_->setObjectName(QStringLiteral("txtLine2"));
  line2_->setMaxLength(1);
  line2_->setBinding({[this] { return &book_->conf(); }, QStringLiteral("LINE2")});
  line1_->refresh();
  line2_->refresh();
  for (frame::InputBox* b : {line1_, line2_}) {
    connect(b, &frame::InputBox::typedIn, this, [this] { showSettings(); });
    settingsShown_ << [b] { b->refresh(); };
  }
  // Not stored: every opening starts on local calls.
  local_->setChecked(true);
  line2_->setEnabled(false);
  connect(line, &QButtonGroup::idClicked, this, [this](int id) {
    line1_->setEnabled(id == 1);
    line2_->setEnabled(id == 2);
  });
  auto* lh = new QHBoxLayout;
  lh->addWidget(local_);
  lh->addWidget(line1_);
  lh->addWidget(longDistance_);
  lh->addWidget(line2_);
  g->addLayout(lh, 2, 1);

  tone_ = group(QStringLiteral("소리 조절 :"), QStringLiteral("TONEOPTGRP"),
                {QStringLiteral("크게"), QStringLiteral("중간"), QStringLiteral("작게"), QStringLiteral("MUTE")}, 3);
  bindGroup(tone_, "TONE");
  port_ = group(QStringLiteral("통신 포트 :"), QStringLiteral("PORTNOOPTGRP"),
                {"COM1", "COM2", "COM3", "COM4", "COM5"}, 4);
  bindGroup(port_, "PORTNO");

  g->addWidget(new QLabel(QStringLiteral("소리 설정 :"), page), 5, 0);
  struct Wav {
    const char* caption;
    const char* box;
    const char* field;
  } wavs[] = {{"기        본", "txtwav1", "DEFWAV"},
              {"프로그램시작", "txtwav2", "STARTWAV"},
              {"프로그램종료", "txtwav3", "ENDWAV"},
              {"페   이   지", "txtwav4", "PAGEWAV"}};
  // The four rows in one grid: their captions in a column of their own, so
  // that the boxes and the buttons stand one under the other.
  auto* sounds = new QGridLayout;
  g->addLayout(sounds, 5, 1, int(std::size(wavs)), 1);
  int r = 5;
  for (const Wav& w : wavs) {
    auto* box = new QLineEdit(c.get(w.field).toString().trimmed(), page);
    box->setObjectName(QString::fromLatin1(w.box));
    box->setReadOnly(true);
    wavs_ << box;
    auto* open = makeButton(QStringLiteral("열기"), QStringLiteral("open_") + w.box, page, buttons_);
    auto* play = makeButton(QStringLiteral("듣기"), QStringLiteral("play_") + w.box, page, buttons_);
    connect(open, &QPushButton::clicked, this, [this, box, field = w.field] {
      const QString f =
          QFileDialog::getOpenFileName(this, QStringLiteral("열기"), QString(), QStringLiteral("WAV (*.wav)"));
      if (f.isEmpty()) return;
      box->setText(f);
      book_->conf().replace(field, f);
    });
    connect(play, &QPushButton::clicked, this, [box] { playSound(box->text()); });
    settingsShown_ << [this, box, field = w.field] {
      if (!book_->conf().eof()) box->setText(book_->conf().get(field).toString().trimmed());
    };
    const int at = r - 5;
    sounds->addWidget(new QLabel(QString::fromUtf8(w.caption), page), at, 0);
    sounds->addWidget(box, at, 1);
    sounds->addWidget(open, at, 2);
    sounds->addWidget(play, at, 3);
    ++r;
  }
  sounds->setColumnStretch(1, 1);
  settingsShown_ << [this] {
    if (!book_->conf().eof()) paintSwatch(swatch_, colourOf(book_->conf().get("BACKCOLOR").toString()));
  };
  g->setRowStretch(r, 1);
  return page;
}

void PhonebookWindow::showSettings() {
  for (const auto& show : settingsShown_) show();
}

DialSettings PhonebookWindow::dialSettings() const {
  DialSettings s;
  s.port = port_->checkedId() > 0 ? port_->checkedId() : 1;
  s.tone = tone_->checkedId() > 0 ? tone_->checkedId() : 2;
  s.lineDigit = (line1_->isEnabledTo(pages_) ? line1_->text() : line2_->text()).remove(QLatin1Char(' '));
  return s;
}

void PhonebookWindow::applyBackground() {
  xb::WorkArea& c = book_->conf();
  for (int i = 0; i < pages_->count(); ++i) {
    QWidget* p = pages_->widget(i);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    if (c.get("BACK").toInt() == 1) {
      pal.setColor(QPalette::Window, colourOf(c.get("BACKCOLOR").toString()));
    } else {
      const QPixmap px(c.get("BACKIMAGE").toString().trimmed());
      if (!px.isNull()) pal.setBrush(QPalette::Window, QBrush(px));
    }
    p->setPalette(pal);
  }
}

// ----------------------------------------------------------------- log page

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
    auto* old = logModel_;
    logModel_ = new BookModel(&book_->log(), {"NAME", "COMPANY", "OTHERTEL", "MYTEL", "VMS", "NALJA"},
                              {QStringLiteral("성  명"), QStringLiteral("상  호"), QStringLiteral("상대전화"),
                               QStringLiteral("나의전화"), QStringLiteral("VMS"), QStringLiteral("통화일시")},
                              this);
    logModel_->setReadOnly(true);
    logModel_->setTickColumn(4);
    logGrid_->setModel(logModel_);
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
  w.skip();
  if (w.eof()) w.goBottom();
  refreshLog();
  logGrid_->setFocus();
}

void PhonebookWindow::packLog() {
  QString why;
  if (!book_->packLog(&why)) ui::message(why, QStringLiteral("자료정리"), ui::Icon::Stop);
  refreshLog();
}

void PhonebookWindow::callFromLog() {
  if (book_->log().eof()) return;
  DialRequest r = requestFromLog(book_->log());
  // Logged under the entry the list page last showed, not the row's old name.
  const DialRequest entry = fromEntry();
  r.name = entry.name;
  r.company = entry.company;
  r.entryVms = entry.entryVms;
  startDial(r);
}

// -------------------------------------------------------------- search page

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

bool PhonebookWindow::eventFilter(QObject* o, QEvent* e) {
  if (search_ && o == search_->lineEdit()) {
    if (e->type() == QEvent::FocusIn) enterSearchBox();
    if (e->type() == QEvent::FocusOut) search_->setEditText(search_->currentText().trimmed());
  }
  return QWidget::eventFilter(o, e);
}

void PhonebookWindow::enterSearchBox() {
  book_->session().select(kBook);
  book_->book().clearFilter();
  search_->lineEdit()->selectAll();
}

void PhonebookWindow::setSearchOption(SearchOption o) { option_->button(int(o))->setChecked(true); }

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
    enterSearchBox();
    showAll_->setEnabled(false);
    return;
  }
  w.goTop();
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
  book_->session().current().clearFilter();
  search_->setEditText(QString());
  search_->setFocus();
  enterSearchBox();
}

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
  connect(codeGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid()) codeModel_->setCurrentRow(i.row());
  });
  codeModel_->reload();
  // The one column shows a whole number or name: as wide as its field's
  // widest value, and over the grid's whole width.
  const QString field = phones ? QStringLiteral("PHONE") : QStringLiteral("NAME");
  const int width = w.fieldPos(field) ? w.field(w.fieldPos(field)).width : 20;
  const QFontMetrics fm = codeGrid_->fontMetrics();
  const int widest = std::max(fm.horizontalAdvance(QString(width, QLatin1Char('0'))),
                              fm.horizontalAdvance(QString(width / 2, QChar(0xAC00))));
  codeGrid_->setColumnWidth(0, std::max(widest + 12, codeGrid_->horizontalHeader()->sectionSizeHint(0)));
  codeGrid_->horizontalHeader()->setStretchLastSection(true);
}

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
  w->skip();
  if (w->eof()) w->goBottom();
  codeModel_->reload();
}

// -------------------------------------------------------------- manual page

QWidget* PhonebookWindow::buildManual() {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  auto* pad = new QGridLayout;
  display_ = new QLineEdit(page);
  display_->setObjectName(QStringLiteral("txtDisplay"));
  display_->setEnabled(false);
  pad->addWidget(display_, 0, 0, 1, 3);
  const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
  for (int i = 0; i < 12; ++i) {
    const QString k = QString::fromLatin1(keys[i]);
    const QString name = k == "*" ? QStringLiteral("cmdButtonA") : k == "#" ? QStringLiteral("cmdButtonS")
                                                                           : QStringLiteral("cmdButton") + k;
    auto* b = makeButton(k.at(0).isDigit() ? QStringLiteral("&") + k : k, name, page, buttons_);
    connect(b, &QPushButton::clicked, this, [this, k] { keypad(k); });
    pad->addWidget(b, 1 + i / 3, i % 3);
  }
  auto* clear = makeButton(QStringLiteral("Clear"), QStringLiteral("Command10"), page, buttons_);
  clear->setToolTip(QStringLiteral("초기화"));
  connect(clear, &QPushButton::clicked, display_, &QLineEdit::clear);
  auto* call = makeButton(QStringLiteral("전화걸기"), QStringLiteral("cmdCall"), page, buttons_);
  connect(call, &QPushButton::clicked, this, [this] { callDisplay(); });
  pad->addWidget(clear, 5, 0);
  pad->addWidget(call, 5, 1, 1, 2);
  pad->setRowStretch(6, 1);
  h->addLayout(pad);

  QStringList names;
  xb::WorkArea& b = book_->book();
  for (int rec : b.liveRecnos()) names << text::rtrim(b.valueAt(rec, b.fieldPos("NAME") - 1).toString());
  names.sort();

  for (int g = 1; g <= 3; ++g) {
    auto* col = new QVBoxLayout;
    xb::WorkArea& t = book_->group(g);
    auto* title = new QLabel(t.get("GR_CODE").toString().trimmed(), page);
    title->setObjectName(g == 1 ? QStringLiteral("grLabel1") : QStringLiteral("GRLABEL%1").arg(g));
    title->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(title, &QLabel::customContextMenuRequested, this, [this, g] { openGroupList(g); });
    groupTitle_[g - 1] = title;
    col->addWidget(title);
    for (int k = 1; k <= 12; ++k) {
      auto* sb = new SpeedButton(t.get(QStringLiteral("NAME%1").arg(k)).toString().trimmed(), page);
      sb->setObjectName(QStringLiteral("GR%1CMD%2").arg(g).arg(k));
      sb->setMouseTracking(true);
      sb->hovered = [this, g, k] { hoverSpeed(g, k); };
      sb->rightClicked = [this, g, k] { openNameEditors(g, k); };
      connect(sb, &QPushButton::clicked, this, [this, g, k] { clickSpeed(g, k); });
      speed_[g - 1][k - 1] = sb;
      col->addWidget(sb);
    }
    col->addStretch();
    h->addLayout(col);
    auto* text = new QLineEdit(page);
    text->setObjectName(QStringLiteral("TXTCAP%1").arg(g));
    text->hide();
    connect(text, &QLineEdit::editingFinished, this, [this, g] {
      if (capText_[g - 1]->isVisible()) validateName(g);
    });
    capText_[g - 1] = text;
    auto* combo = new QComboBox(page);
    combo->setObjectName(QStringLiteral("TXTCMDCAP%1").arg(g));
    combo->setEditable(true);
    combo->addItems(names);
    combo->hide();
    connect(combo, &QComboBox::activated, this, [this, g, combo](int i) { chooseName(g, combo->itemText(i)); });
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, g, combo] {
      if (combo->isVisible() && combo->lineEdit()->isModified()) chooseName(g, combo->currentText());
    });
    capCombo_[g - 1] = combo;
  }
  groupList_ = new QComboBox(page);
  groupList_->setObjectName(QStringLiteral("CBOGR1"));
  groupList_->hide();
  connect(groupList_, &QComboBox::activated, this, [this](int i) { pickGroup(groupList_->itemText(i)); });
  return page;
}

void PhonebookWindow::keypad(const QString& key) {
  if (key == QLatin1String("*") || key == QLatin1String("#")) return;  // no action of their own
  display_->setText(display_->text() + key);
}

void PhonebookWindow::callDisplay() {
  // Logged under the entry the list page last showed.
  DialRequest r = fromEntry();
  r.number = display_->text().trimmed();
  r.kind = Kind::Telephone;
  startDial(r);
}

void PhonebookWindow::hoverSpeed(int group, int k) {
  SpeedButton* b = speed_[group - 1][k - 1];
  b->setToolTip(speedTooltip(book_->book(), b->text()));
  refreshList();
}

void PhonebookWindow::clickSpeed(int group, int k) {
  SpeedButton* b = speed_[group - 1][k - 1];
  display_->setText(tooltipNumber(b->toolTip()));
  DialRequest r;
  // The entry the tooltip found is the one dialled, and the one logged.
  if (!b->text().trimmed().isEmpty() && b->toolTip().startsWith(QStringLiteral("전화번호")) &&
      !book_->book().eof())
    r = fromEntry();
  r.number = display_->text().trimmed();
  r.kind = Kind::Telephone;
  startDial(r);
}

void PhonebookWindow::openNameEditors(int group, int k) {
  SpeedButton* b = speed_[group - 1][k - 1];
  capButton_[group - 1] = k;
  QLineEdit* t = capText_[group - 1];
  QComboBox* c = capCombo_[group - 1];
  t->setGeometry(b->geometry());
  t->setText(b->text());
  // The list as wide as its longest name, beside the button: on its right,
  // or on its left where the right would run past the page.
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const int w = std::max(b->width(), c->sizeHint().width());
  QRect at(b->geometry().topRight() + QPoint(1, 0), QSize(w, b->height()));
  if (QWidget* page = b->parentWidget(); page && at.right() > page->width() - 1) at.moveRight(b->x() - 1);
  c->setGeometry(at);
  c->view()->setMinimumWidth(w);
  c->setEditText(b->text());
  t->show();
  c->show();
  t->raise();
  c->raise();
}

QString PhonebookWindow::groupCaption(int group) const {
  const QString title = groupTitle_[group - 1]->text().trimmed();
  return title.isEmpty() ? QStringLiteral("수동걸기 그룹 %1").arg(group) : title;
}

void PhonebookWindow::setGroupName(int group, int k, const QString& name) {
  // The person's entry over the name the button showed; the button then
  // bears, and dials, what the file holds.
  SpeedButton* b = speed_[group - 1][k - 1];
  xb::WorkArea& t = book_->group(group);
  const QString field = QStringLiteral("NAME%1").arg(k);
  if (!t.eof()) frame::enterValues(*b, t, frame::placedCaption(groupCaption(group), k), {{field, name, b->text()}});
  b->setText(t.eof() ? QString() : t.get(field).toString().trimmed());
}

void PhonebookWindow::hideNameEditors(int group) {
  // The list left as it hides is no choice of the name it shows.
  const QSignalBlocker quiet(capCombo_[group - 1]);
  capText_[group - 1]->hide();
  capCombo_[group - 1]->hide();
}

void PhonebookWindow::validateName(int group) {
  const int k = capButton_[group - 1];
  if (k == 0) return;
  const QString typed = capText_[group - 1]->text().trimmed();
  if (findByName(book_->book(), typed)) {
    setGroupName(group, k, typed);
    hideNameEditors(group);
    refreshList();
    return;
  }
  if (ui::yesNo(QStringLiteral("등록된 이름이 아닙나다\n등록 하시겠습니까"), QStringLiteral("확인"))) {
    xb::WorkArea& w = book_->book();
    w.appendBlank();
    // The name typed is the person's entry on the new, blank row.
    frame::enterValues(*capText_[group - 1], w, groupCaption(group), {{"NAME", typed, QString()}});
    notice(QStringLiteral("전화번호를 등록하셔야 합니다."), 2000);
    hideNameEditors(group);
    refreshList();
  } else {
    notice(QStringLiteral("등록이 취소 되었습니다"), 2000);
  }
}

void PhonebookWindow::chooseName(int group, const QString& name) {
  const int k = capButton_[group - 1];
  if (k == 0) return;
  // The name the list shows as it opens (the button's own, accepted as the
  // list takes the focus) is no choice: the list stays open for one.
  if (name.trimmed() == speed_[group - 1][k - 1]->text().trimmed()) return;
  setGroupName(group, k, name.trimmed());
  hideNameEditors(group);
}

void PhonebookWindow::openGroupList(int group) {
  groupListFor_ = group;
  groupList_->clear();
  xb::WorkArea& g = book_->area(kGroups);
  for (int rec : g.liveRecnos()) groupList_->addItem(g.valueAt(rec, 0).toString().trimmed());
  groupList_->setCurrentText(groupTitle_[group - 1]->text());
  groupList_->setGeometry(groupTitle_[group - 1]->geometry());
  groupList_->show();
  groupList_->raise();
  groupList_->setFocus();
}

void PhonebookWindow::pickGroup(const QString& name) {
  if (groupListFor_ == 0) return;
  const QString n = name.trimmed();
  QLabel* title = groupTitle_[groupListFor_ - 1];
  xb::WorkArea& t = book_->group(groupListFor_);
  if (!t.eof()) {
    // Named as the page shows it: the title itself, or its place on the page.
    const QString shown = title->text().trimmed();
    frame::enterValues(*title, t,
                       shown.isEmpty() ? frame::placedCaption(QStringLiteral("수동걸기"), groupListFor_) : shown,
                       {{QStringLiteral("GR_CODE"), n, title->text()}});
  }
  title->setText(t.eof() ? QString() : t.get("GR_CODE").toString().trimmed());
  groupList_->hide();
  groupList_->clear();
  groupListFor_ = 0;
}

// ---------------------------------------------------- dial dialog, chooser

void PhonebookWindow::buildInfo() {
  info_ = new QFrame(this);
  info_->setObjectName(QStringLiteral("info"));
  info_->setFrameShape(QFrame::Box);
  info_->setAutoFillBackground(true);
  info_->setFocusPolicy(Qt::StrongFocus);
  auto* v = new QVBoxLayout(info_);
  v->addWidget(new QLabel(QStringLiteral("아래번호로 전화를 하고 있습니다."), info_));
  infoNumber_ = new QLabel(info_);
  infoNumber_->setObjectName(QStringLiteral("infoLabel2"));
  v->addWidget(infoNumber_);
  v->addWidget(new QLabel(QStringLiteral("호출받을 전화번호 입니다."), info_));
  infoCallback_ = new QLabel(info_);
  infoCallback_->setObjectName(QStringLiteral("infoLabel4"));
  v->addWidget(infoCallback_);
  infoVms_ = new QCheckBox(QStringLiteral("VMS"), info_);
  infoVms_->setObjectName(QStringLiteral("Check1"));
  infoVms_->setEnabled(false);
  v->addWidget(infoVms_);
  auto* kinds = new QHBoxLayout;
  infoKind_ = new QButtonGroup(info_);
  infoKind_->setObjectName(QStringLiteral("OptionGroup1"));
  const char* k[] = {"전  화", "핸드폰", "호출기"};
  for (int i = 0; i < 3; ++i) {
    auto* rb = new QRadioButton(QString::fromUtf8(k[i]), info_);
    rb->setEnabled(false);
    infoKind_->addButton(rb, i + 1);
    kinds->addWidget(rb);
  }
  v->addLayout(kinds);
  v->addWidget(new QLabel(QStringLiteral("수화기를 들고 확인버튼을 누르세요."), info_));
  infoMessage_ = new QLabel(info_);
  infoMessage_->setObjectName(QStringLiteral("infoMessage"));
  infoMessage_->hide();
  v->addWidget(infoMessage_);
  auto* h = new QHBoxLayout;
  auto* cancel = makeButton(QStringLiteral("취 소"), QStringLiteral("infoCancel"), info_, buttons_);
  auto* ok = makeButton(QStringLiteral("확 인"), QStringLiteral("infoConfirm"), info_, buttons_);
  connect(cancel, &QPushButton::clicked, this, [this] { confirmDial(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirmDial(); });
  h->addWidget(cancel);
  h->addWidget(ok);
  v->addLayout(h);
  info_->adjustSize();
  info_->move(rect().center() - info_->rect().center());
  info_->hide();
  info_->setEnabled(false);
}

void PhonebookWindow::buildChooser() {
  chooser_ = new QFrame(this);
  chooser_->setObjectName(QStringLiteral("cntTelNo"));
  chooser_->setFrameShape(QFrame::Box);
  chooser_->setAutoFillBackground(true);
  chooser_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chooser_, &QWidget::customContextMenuRequested, this, [this] { cancelChooser(); });
  auto* v = new QVBoxLayout(chooser_);
  v->addWidget(new QLabel(QStringLiteral("전화번호선택"), chooser_));
  v->addWidget(new QLabel(QStringLiteral("원하시는 번호를 선택 하세요"), chooser_));
  chooserList_ = new QListWidget(chooser_);
  chooserList_->setObjectName(QStringLiteral("lstTel"));
  chooserList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chooserList_, &QWidget::customContextMenuRequested, this, [this] { cancelChooser(); });
  connect(chooserList_, &QListWidget::itemDoubleClicked, this, [this] { chooseFromChooser(); });
  v->addWidget(chooserList_);
  auto* h = new QHBoxLayout;
  auto* pick = makeButton(QStringLiteral("전화번호선택"), QStringLiteral("cmdChoose"), chooser_, buttons_);
  auto* no = makeButton(QStringLiteral("전화걸기취소"), QStringLiteral("cmdChooseCancel"), chooser_, buttons_);
  connect(pick, &QPushButton::clicked, this, [this] { chooseFromChooser(); });
  connect(no, &QPushButton::clicked, this, [this] { cancelChooser(); });
  h->addWidget(pick);
  h->addWidget(no);
  v->addLayout(h);
  chooser_->adjustSize();
  chooser_->move(rect().center() - chooser_->rect().center());
  chooser_->hide();  // behind the pages
}

void PhonebookWindow::chooseFromChooser() {
  QListWidgetItem* item = chooserList_->currentItem();
  chooser_->hide();
  if (!item) return;
  DialRequest r = chooserFrom_;
  r.number = cleanChosen(item->text());
  r.callback.clear();
  r.vms = 0;
  r.kind = Kind::Telephone;
  startDial(r);
}

void PhonebookWindow::cancelChooser() { chooser_->hide(); }

void PhonebookWindow::setDialButtonsShown(bool on) {
  dialButtons_->setVisible(on);
  dialButtons_->setEnabled(on);
}

void PhonebookWindow::startDial(const DialRequest& r) {
  if (dialer_->busy()) return;
  setDialButtonsShown(false);
  infoNumber_->setText(r.number.trimmed());
  infoCallback_->setText(r.callback.trimmed());
  infoVms_->setChecked(r.vms == 1);
  if (QAbstractButton* b = infoKind_->button(int(r.kind))) b->setChecked(true);
  infoMessage_->hide();
  info_->adjustSize();
  info_->move(rect().center() - info_->rect().center());
  // While the dial runs the window takes no input but the dialog's.
  pages_->setEnabled(false);
  exit_->setEnabled(false);
  info_->show();
  info_->setEnabled(true);
  info_->raise();
  info_->setFocus();
  info_->repaint();
  dialer_->start(r, dialSettings());
}

void PhonebookWindow::dialEnded(DialOutcome o, const QString& message) {
  info_->setEnabled(false);
  info_->hide();
  pages_->setEnabled(true);
  exit_->setEnabled(true);
  setDialButtonsShown(true);
  redial_->setEnabled(true);
  refreshLog();
  if (message.isEmpty()) return;
  if (o == DialOutcome::Cancelled)
    notice(message, 2000);
  else
    ui::message(message, QStringLiteral("전화걸기"), ui::Icon::Stop);
}

void PhonebookWindow::confirmDial() {
  if (dialer_->busy()) {
    dialer_->confirm();
    refreshLog();
    return;
  }
  // Not dialling: the buttons only close the dialog.
  dialEnded(DialOutcome::Placed, QString());
}

void PhonebookWindow::keyPressEvent(QKeyEvent* e) {
  if (dialer_->busy()) {
    // During the wait only Esc counts; during the closing message any key.
    if (e->key() == Qt::Key_Escape)
      dialer_->escape();
    else
      dialer_->confirm();
    refreshLog();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void PhonebookWindow::mousePressEvent(QMouseEvent* e) {
  // A click ends the closing message, as a key does.
  if (dialer_->busy()) {
    dialer_->confirm();
    refreshLog();
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

void PhonebookWindow::notice(const QString& text, int ms) {
  notices_ << text;
  noticeLabel_->setText(text);
  noticeLabel_->adjustSize();
  noticeLabel_->move(rect().center() - noticeLabel_->rect().center());
  noticeLabel_->show();
  noticeLabel_->raise();
  noticeTimer_.start(ms);
}

// ------------------------------------------------------------ pages, exit

void PhonebookWindow::activatePage(int index) {
  playSound(book_->conf().get("PAGEWAV").toString());
  switch (index) {
    case 0:
      book_->session().select(kBook);
      count_->setText(countText(book_->book().reccount()));
      refreshList();
      grid_->setFocus();
      break;
    case 1:
      book_->session().select(kConf);
      count_->clear();
      break;
    case 2:
      book_->session().select(kLog);
      count_->setText(countText(book_->log().reccount()));
      refreshLog();
      logGrid_->setFocus();
      break;
    case 3: {
      book_->session().select(kBook);
      count_->setText(countText(book_->book().reccount()));
      const QString typed = search_->currentText();
      search_->clear();
      xb::WorkArea& b = book_->book();
      QStringList names;
      for (int rec : b.liveRecnos()) names << text::rtrim(b.valueAt(rec, b.fieldPos("NAME") - 1).toString());
      names.sort();
      search_->addItems(names);
      search_->setEditText(typed);
      break;
    }
    default: count_->clear(); break;
  }
  update();
}

void PhonebookWindow::exitBook() {
  if (!ui::yesNo(QStringLiteral("전화 번호부 관리 프로그램 1.0\n을 모두 종료하시겠습니까?"), QStringLiteral("종료 확인")))
    return;
  exiting_ = true;
  close();
}

void PhonebookWindow::closeEvent(QCloseEvent* e) {
  if (!exiting_) {
    e->ignore();  // no close box: only the exit button ends the book
    return;
  }
  if (line_->isOpen()) line_->close();
  playSound(book_->conf().get("ENDWAV").toString());
  e->accept();
}

}  // namespace phonebook
