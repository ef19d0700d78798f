#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QDialog>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

Handler& handler() {
  static Handler h;
  return h;
}

QString& defaultTitle() {
  static QString t;
  return t;
}

QMessageBox::StandardButton toButton(Answer a) {
  switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// The window a box belongs to: the modal screen in front (the only one that
// takes input), else the active window, else the window of the focus.
// Without a window manager no window may be active at all.
QWidget* ownerWindow() {
  auto usable = [](QWidget* w) { return w && w->isVisible() ? w->window() : nullptr; };
  if (QWidget* w = usable(QApplication::activeModalWidget())) return w;
  if (QWidget* w = usable(QApplication::activeWindow())) return w;
  return usable(QApplication::focusWidget());
}

}  // namespace

void centreOver(QWidget& box, const QWidget* over) {
  QRect room;
  if (QScreen* s = over ? over->screen() : box.screen()) room = s->availableGeometry();
  const QRect target = over ? over->frameGeometry() : room;
  if (!target.isValid()) return;
  QRect r(QPoint(0, 0), box.frameGeometry().size());
  r.moveCenter(target.center());
  if (room.isValid()) {
    r.moveRight(std::min(r.right(), room.right()));
    r.moveBottom(std::min(r.bottom(), room.bottom()));
    r.moveLeft(std::max(r.left(), room.left()));
    r.moveTop(std::max(r.top(), room.top()));
  }
  box.move(r.topLeft());
}

QWidget* ownerOf(const QWidget& window) {
  if (QWidget* p = window.parentWidget()) return p->window();
  QWidget* o = ownerWindow();
  return o == &window ? nullptr : o;
}

namespace {

class Box : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    centreOver(*this, parentWidget() ? parentWidget()->window() : nullptr);
  }
};

// Without a window manager nobody hands the focus back when a modal window
// closes: the window it came over is made active again, so that its boxes
// get their focus events and the next one typed into is stored.
struct GiveBack {
  QPointer<QWidget> w;
  ~GiveBack() {
    if (!w || !w->isVisible()) return;
    w->activateWindow();
    if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
  }
};

Answer onScreen(const Message& m) {
  QWidget* over = ownerWindow();
  Box box(over);
  box.setWindowTitle(titleFor(m));
  box.setText(m.text);
  switch (m.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (m.buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // The plant reads its buttons in Korean, whatever the desktop's language.
  const std::pair<QMessageBox::StandardButton, const char*> words[] = {
      {QMessageBox::Ok, "확인"}, {QMessageBox::Yes, "예"}, {QMessageBox::No, "아니오"}, {QMessageBox::Cancel, "취소"}};
  for (const auto& [button, word] : words)
    if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(word));
  box.setDefaultButton(toButton(m.defaultAnswer));
  GiveBack giveBack{over};
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return m.buttons == Buttons::YesNo ? Answer::No : m.buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::Ok;
  }
}

}  // namespace

void setDefaultTitle(const QString& title) { defaultTitle() = title; }

QString titleFor(const Message& m) {
  if (!m.title.trimmed().isEmpty()) return m.title;
  QWidget* w = QApplication::activeWindow();
  if (!w) w = ownerWindow();
  // A message just answered may still be the active window: the next one
  // takes the title of the screen it came from, not the message's.
  while (w && (qobject_cast<QMessageBox*>(w) || !w->isVisible()))
    w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  if (w && !w->windowTitle().trimmed().isEmpty()) return w->windowTitle();
  return defaultTitle();
}

int execOver(QDialog& d) {
  GiveBack giveBack{ownerWindow()};
  return d.exec();
}

namespace {
int shown = 0;
}

namespace {
TellOnce* tellOnce = nullptr;
QList<QPair<QString, QString>> lastStepTold;
}

TellOnce::TellOnce() : previous_(tellOnce) { tellOnce = this; }
TellOnce::TellOnce(AfterLastStep)
    : previous_(tellOnce), again_(true), told_(tellOnce ? tellOnce->told_ : lastStepTold) {
  tellOnce = this;
}
TellOnce::~TellOnce() {
  tellOnce = previous_;
  // Held for the work the step posted, which runs before anything posted now.
  if (!previous_ && !again_ && !told_.isEmpty()) {
    lastStepTold = told_;
    QTimer::singleShot(0, [] { lastStepTold.clear(); });
  }
}

bool TellOnce::toldBefore(const Message& m) {
  if (!tellOnce || m.buttons != Buttons::Ok) return false;
  const QPair<QString, QString> k{m.title, m.text};
  if (tellOnce->again_) return tellOnce->told_.contains(k);
  tellOnce->told_ << k;
  return false;
}

Answer show(const Message& m) {
  // Counted also where taken as read: a caller's reading of the count asks
  // whether its step told, and it did.
  ++shown;
  if (TellOnce::toldBefore(m)) return Answer::Ok;
  return handler() ? handler()(m) : onScreen(m);
}

int shownCount() { return shown; }

void message(const QString& text, const QString& title, Icon icon) {
  show({title, text, icon, Buttons::Ok, Answer::Ok});
}

bool yesNo(const QString& text, const QString& title, Icon icon, bool defaultYes) {
  return show({title, text, icon, Buttons::YesNo, defaultYes ? Answer::Yes : Answer::No}) == Answer::Yes;
}

Handler setHandler(Handler h) {
  Handler old = std::move(handler());
  handler() = std::move(h);
  return old;
}

ScriptedAnswers::ScriptedAnswers(std::function<Answer(const Message&)> answer) : answer_(std::move(answer)) {
  previous_ = setHandler([this](const Message& m) {
    seen_.push_back(m);
    return answer_ ? answer_(m) : m.defaultAnswer;
  });
}

ScriptedAnswers::~ScriptedAnswers() { setHandler(std::move(previous_)); }

}  // namespace ui
