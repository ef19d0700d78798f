#pragma once
// Message boxes of the system. Every box goes through one handler so that tests
// (and the window-less print run) can answer them.
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Stop, Question };
enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
  QString title;
  QString text;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  Answer defaultAnswer = Answer::Ok;
};

using Handler = std::function<Answer(const Message&)>;

// Shows the box (or hands it to the installed handler) and returns the answer.
Answer show(const Message& m);
// How many boxes were shown so far: a caller that must know whether a step
// it ran told the person something (a refusal) compares two readings.
int shownCount();
// A plain box with an OK button.
void message(const QString& text, const QString& title = QString(), Icon icon = Icon::None);
// A Yes/No box; true for Yes.
bool yesNo(const QString& text, const QString& title, Icon icon = Icon::Question, bool defaultYes = true);

// Runs a dialog of the program's modally (a browse, a list); when it closes
// the window it came over is active again, as after a message box: without
// a window manager nobody hands the focus back.
int execOver(QDialog& d);

// Centres a window over `over` (the screen when null), within the screen's
// room: a window manager would place a dialog so; without one it stands
// where Qt first put it, at the screen's top left.
void centreOver(QWidget& window, const QWidget* over);
// The window a dialog or a message belongs to: its parent's window, else the
// modal screen in front, the active window or the window of the focus.
QWidget* ownerOf(const QWidget& window);

// The title of a box that names none: the caption of the window it stands
// over, else this (the program's caption). Qt's own default would be the
// executable's name.
void setDefaultTitle(const QString& title);
QString titleFor(const Message& m);

// Replaces the on-screen boxes; returns the previous handler. An empty handler
// restores the on-screen boxes.
Handler setHandler(Handler h);

// While it lives, the plain boxes (OK alone) shown are noted; after
// again(), one with the same title and text as a noted one is taken as read.
// A step the data layer runs again on the row read again so tells what it
// told the first time once.
class TellOnce {
 public:
  TellOnce();
  // A step's work posted to run just after it (the form computed again once
  // the commit has returned): again() at once, over what that step told.
  struct AfterLastStep {};
  explicit TellOnce(AfterLastStep);
  ~TellOnce();
  TellOnce(const TellOnce&) = delete;
  TellOnce& operator=(const TellOnce&) = delete;
  void again() { again_ = true; }
  // Whether the box is to be taken as read (and notes it where not).
  static bool toldBefore(const Message& m);

 private:
  TellOnce* previous_;
  bool again_ = false;
  QList<QPair<QString, QString>> told_;
};

// Records and answers boxes while it lives (tests).
class ScriptedAnswers {
 public:
  explicit ScriptedAnswers(std::function<Answer(const Message&)> answer = nullptr);
  ~ScriptedAnswers();
  const QList<Message>& seen() const { return seen_; }

 private:
  QList<Message> seen_;
  std::function<Answer(const Message&)> answer_;
  Handler previous_;
};

}  // namespace ui
