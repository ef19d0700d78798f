/*
 * Shows a frameless start window with blinking labels and then hands the opened book to the main
 * window. openLogo builds the shared Book first and shows the logo only if that worked. Showing
 * the logo starts two timers; the longer one, a key or a click leads to finish, which acts once
 * and calls the callback. GetUrlWindow is a separate dialog that passes an address to
 * shell::intnet.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "phonebook/forms.h"
#include "phonebook/sound.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/reference.h"
#include "shell/runtime.h"

namespace phonebook {

namespace {
struct Blink {
  const char* text;
  QColor rest, bright;
};
// The order matters: the constructor adds one label per entry, and blink() pairs label i with
// entry i.
const Blink kBlinks[] = {{"전화", {128, 0, 128}, {255, 0, 0}},
                         {"번호부", {128, 0, 64}, {255, 0, 255}},
                         {"관리", {255, 0, 128}, {0, 255, 0}},
                         {"프로그램", {64, 128, 128}, {0, 0, 255}}};

void paintLabel(QLabel* l, const QColor& c, int points) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
  QFont f = l->font();
  f.setPointSize(points);
  f.setBold(true);
  l->setFont(f);
}

// Subtracting half the widget's own size turns the screen's centre into a top-left corner. Without
// a primary screen the widget stays where it is.
void centre(QWidget* w) {
  if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}
}  // namespace

LogoWindow::LogoWindow(std::shared_ptr<Book> book, std::function<void(std::shared_ptr<Book>)> openBook,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      book_(std::move(book)),
      openBook_(std::move(openBook)) {
  setObjectName(QStringLiteral("logo"));
  // No title bar shows it; the desktop's window list does.
  setWindowTitle(QStringLiteral("전화번호부"));
  setFixedSize(420, 260);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 240));
  setPalette(pal);
  auto* v = new QVBoxLayout(this);
  auto* tel = new QLabel(QStringLiteral("☎"), this);
  tel->setAlignment(Qt::AlignCenter);
  paintLabel(tel, QColor(0, 0, 0), 28);
  v->addWidget(tel);
  auto* row = new QHBoxLayout;
  for (const Blink& b : kBlinks) {
    auto* l = new QLabel(QString::fromUtf8(b.text), this);
    paintLabel(l, b.rest, 11);
    labels_ << l;
    row->addWidget(l);
  }
  v->addLayout(row);
  auto* maker = new QLabel(QStringLiteral("Quorlan"), this);
  maker->setAlignment(Qt::AlignRight);
  v->addWidget(maker);
  centre(this);

  connect(&blink_, &QTimer::timeout, this, [this] { blink(); });
  wait_.setSingleShot(true);
  connect(&wait_, &QTimer::timeout, this, [this] { finish(); });
  playSound(book_->conf().get("STARTWAV").toString());
}

// No phase is stored; the current text colour tells it. Labels start at rest, so the first tick
// makes them bright at 14 points and the second returns them to 11.
void LogoWindow::blink() {
  for (int i = 0; i < labels_.size(); ++i) {
    QLabel* l = labels_[i];
    const bool resting = l->palette().color(QPalette::WindowText) == kBlinks[i].rest;
    if (resting)
      paintLabel(l, kBlinks[i].bright, 14);
    else
      paintLabel(l, kBlinks[i].rest, 11);
  }
}

void LogoWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A window shown again after finish() must not restart the timers.
  if (done_) return;
  blink_.start(500);
  wait_.start(3000);
  activateWindow();
  setFocus();
}

void LogoWindow::keyPressEvent(QKeyEvent* e) {
  // Esc at once; any other key ends the wait, which opens the book as well.
  e->accept();
  finish();
}

void LogoWindow::mousePressEvent(QMouseEvent* e) {
  (void)e;
  finish();
}

void LogoWindow::finish() {
  // Timer, keys and clicks all arrive here, so the flag keeps the book from being opened twice.
  if (done_) return;
  done_ = true;
  blink_.stop();
  wait_.stop();
  close();
  // Deletion waits for the event loop, so the members used by the callback below are still alive.
  deleteLater();
  if (openBook_) openBook_(book_);
}

GetUrlWindow::GetUrlWindow(const QString& site, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("geturl"));
  setWindowTitle(QStringLiteral("Load URL to string"));
  auto* v = new QVBoxLayout(this);
  address_ = new QLineEdit(this);
  address_->setText(site);
  v->addWidget(address_);
  v->addWidget(new QLabel(QStringLiteral("홈페이지 : ") + site, this));
  auto* end = new QPushButton(QStringLiteral("종 료"), this);
  v->addWidget(end);
  connect(end, &QPushButton::clicked, this, &QDialog::close);
  // editingFinished also fires when the field loses focus. Clearing the modified flag keeps the
  // same address from being loaded again then.
  connect(address_, &QLineEdit::editingFinished, this, [this] {
    if (address_->isModified()) {
      address_->setModified(false);
      shell::intnet(address_->text());
    }
  });
  shell::intnet(site);
}

void openLogo(QWidget* parent) {
  std::shared_ptr<Book> book;
  try {
    // Opening the book can throw; the user then gets a message and no logo appears.
    book = std::make_shared<Book>(shell::rt().workstationFolder());
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), QStringLiteral("전화번호부"), ui::Icon::Stop);
    return;
  }
  auto* logo = new LogoWindow(book, [parent](std::shared_ptr<Book> b) {
    auto* w = new PhonebookWindow(std::move(b), nullptr);
    (void)parent;
    // The window has no parent, so it frees itself when closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
  });
  logo->show();
}

}  // namespace phonebook
