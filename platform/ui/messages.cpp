#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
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

Answer onScreen(const Message& m) {
  QMessageBox box(QApplication::activeWindow());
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
  // Without a window manager nobody hands the focus back when the box
  // closes: the window it came over is made active again, so that its boxes
  // get their focus events and the next one typed into is stored.
  const QPointer<QWidget> came = box.parentWidget() ? box.parentWidget()->window() : QApplication::activeModalWidget();
  struct GiveBack {
    const QPointer<QWidget>& w;
    ~GiveBack() {
      if (!w || !w->isVisible()) return;
      w->activateWindow();
      if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
    }
  } giveBack{came};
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
  // A message just answered may still be the active window: the next one
  // takes the title of the screen it came from, not the message's.
  while (w && (qobject_cast<QMessageBox*>(w) || !w->isVisible()))
    w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  if (w && !w->windowTitle().trimmed().isEmpty()) return w->windowTitle();
  return defaultTitle();
}

Answer show(const Message& m) { return handler() ? handler()(m) : onScreen(m); }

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
