/*
 * Builds the main phonebook window: five tab pages, with a dial dialog and a number chooser as
 * frames of their own. startDial locks the pages and hands a request to the Dialer; keys, clicks
 * and the dialog's buttons are forwarded to it, and its `ended` callback reaches dialEnded, which
 * unlocks the window. The Dialer refers to the serial line, so the line is created first and
 * destroyed last. Changing the page selects the work area it needs and refreshes its contents.
 * Closing is refused until exitBook has the user's consent.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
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

#include "phonebook/forms.h"
#include "phonebook/phonebook_internal.h"
#include "phonebook/sound.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "shell/runtime.h"

namespace phonebook {

namespace {

// The static is created on first use and starts empty, which makes the window use a QtSerialLine.
LineFactory& lineFactory() {
  static LineFactory f;
  return f;
}

}  // namespace

// Each button is also added to the caller's list, which is where button() finds it by object name.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent, QList<QPushButton*>& all) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  all << b;
  return b;
}

// Returns the former factory so that the caller can put it back. Windows already built keep the
// line they have.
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
  // This uses labels that buildInfo() creates further down, so no dial may start before the
  // constructor has got that far.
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
  // Object names count from 1 while tab indexes count from 0: index 0 is "Page1".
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
  // Connected only after the tabs exist, because adding the first tab already emits
  // currentChanged. The first page is therefore activated by hand below.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int i) { activatePage(i); });
  activatePage(0);
}

PhonebookWindow::~PhonebookWindow() {
  // As a child object the dialler would be deleted only after the members, and its destructor
  // closes the line that line_ owns. Deleting it here keeps that line alive long enough.
  delete dialer_;
  dialer_ = nullptr;
}

QPushButton* PhonebookWindow::button(const QString& objectName) const {
  for (QPushButton* b : buttons_)
    if (b->objectName() == objectName) return b;
  // Callers must expect null when no button has that name.
  return nullptr;
}

QString PhonebookWindow::listTitle() const { return title_->text(); }

// ---------------------------------------------------- dial dialog, chooser

void PhonebookWindow::buildInfo() {
  info_ = new QFrame(this);
  info_->setObjectName(QStringLiteral("info"));
  info_->setFrameShape(QFrame::Box);
  info_->setAutoFillBackground(true);
  // Lets startDial() give the frame the focus; keys it does not handle travel up to the window's
  // keyPressEvent.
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
  // The box and the radio buttons below only display the request, so they stay disabled even while
  // the dialog is active.
  infoVms_->setEnabled(false);
  v->addWidget(infoVms_);
  auto* kinds = new QHBoxLayout;
  infoKind_ = new QButtonGroup(info_);
  infoKind_->setObjectName(QStringLiteral("OptionGroup1"));
  const char* k[] = {"전  화", "핸드폰", "호출기"};
  for (int i = 0; i < 3; ++i) {
    auto* rb = new QRadioButton(QString::fromUtf8(k[i]), info_);
    rb->setEnabled(false);
    // The ids run from 1 to 3 because startDial() looks the button up by the integer value of the
    // kind.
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
  // Both buttons do the same: they end the closing message. During the watch confirm() ignores
  // them, and Esc is the way to cancel.
  connect(cancel, &QPushButton::clicked, this, [this] { confirmDial(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirmDial(); });
  h->addWidget(cancel);
  h->addWidget(ok);
  v->addLayout(h);
  info_->adjustSize();
  info_->move(rect().center() - info_->rect().center());
  info_->hide();
  // The frame stays hidden and disabled until startDial() needs it.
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
  // The list covers part of the frame, so it needs its own handler for a right click to cancel
  // there too.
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
  // The chooser closes even when no entry is selected; in that case nothing is dialled.
  chooser_->hide();
  if (!item) return;
  // Starts from the stored request so its remaining fields carry over, then resets callback, vms
  // and kind to make it a plain telephone call.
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
  // Checked before anything is touched, so the dialog of a running dial keeps its number.
  if (dialer_->busy()) return;
  setDialButtonsShown(false);
  infoNumber_->setText(r.number.trimmed());
  infoCallback_->setText(r.callback.trimmed());
  infoVms_->setChecked(r.vms == 1);
  // A kind without a matching button leaves the selection unchanged.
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
  // Draws the dialog at once; an ordinary update would wait for the event loop, which gets its
  // turn only after the port has been opened.
  info_->repaint();
  // The result can be ignored: a start that fails has already called dialEnded() through `ended`,
  // so the window is unlocked again on return.
  dialer_->start(r, dialSettings());
}

void PhonebookWindow::dialEnded(DialOutcome o, const QString& message) {
  // Everything is unlocked before any message appears, so the window is usable again whatever the
  // outcome.
  info_->setEnabled(false);
  info_->hide();
  pages_->setEnabled(true);
  exit_->setEnabled(true);
  setDialButtonsShown(true);
  redial_->setEnabled(true);
  // The dialler writes its record before it reports the end, so the list already includes this
  // call.
  refreshLog();
  // Empty means that the user has already seen the text in the dialog, or that there was no dial.
  if (message.isEmpty()) return;
  // A cancel was the user's own wish and gets a notice that vanishes after two seconds; a failure
  // gets a message box to acknowledge.
  if (o == DialOutcome::Cancelled)
    notice(message, 2000);
  else
    ui::message(message, QStringLiteral("전화걸기"), ui::Icon::Stop);
}

void PhonebookWindow::confirmDial() {
  if (dialer_->busy()) {
    // Takes effect only while the closing message shows. It then runs through to dialEnded(),
    // which hides the dialog.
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
    // A click during the set-up or the watch is swallowed without effect, because confirm() acts
    // only on a closing message.
    dialer_->confirm();
    refreshLog();
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

void PhonebookWindow::notice(const QString& text, int ms) {
  // Texts are also kept in a list, since the label holds only the latest one.
  notices_ << text;
  noticeLabel_->setText(text);
  noticeLabel_->adjustSize();
  noticeLabel_->move(rect().center() - noticeLabel_->rect().center());
  noticeLabel_->show();
  noticeLabel_->raise();
  // Starting a running timer restarts it, so a newer notice gets its full time.
  noticeTimer_.start(ms);
}

// ------------------------------------------------------------ pages, exit

void PhonebookWindow::activatePage(int index) {
  playSound(book_->conf().get("PAGEWAV").toString());
  // The cases follow the order in which the constructor adds the tabs; moving a tab means
  // renumbering them.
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
      // clear() also wipes the edit field, so the typed text is saved first and put back once the
      // names are filled in.
      const QString typed = search_->currentText();
      search_->clear();
      xb::WorkArea& b = book_->book();
      QStringList names;
      // The minus one bridges two ways of counting: fieldPos() starts at 1 and valueAt() at 0.
      // Reading by record number covers only the live records.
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
  // Must be set before close(), because closeEvent() turns down a close without it.
  exiting_ = true;
  close();
}

void PhonebookWindow::closeEvent(QCloseEvent* e) {
  if (!exiting_) {
    e->ignore();  // no close box: only the exit button ends the book
    return;
  }
  // Gives the device back before the closing sound plays, without waiting for the window to be
  // destroyed.
  if (line_->isOpen()) line_->close();
  playSound(book_->conf().get("ENDWAV").toString());
  e->accept();
}

}  // namespace phonebook
