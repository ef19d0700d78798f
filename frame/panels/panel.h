#pragma once
#include <source_location>
// The common ground of the grading panels: members by name and row number,
// boxes bound to the form's table or to the aggregate kind's limits in JONG
// (work area 4), and the routes that hand each edit to the host by name.
//
// Two rules hold for every panel. A reverse-grading route fires only when the
// user has changed the percentage since entering the box: leaving or clicking
// an untouched box must not rewrite the weighed masses. And limits typed into a
// panel go to JONG under the table lock when the focus leaves the panel; what
// could not be written is told to the user and stays buffered.
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QStringList>

#include "frame/boxes.h"
#include "frame/panels/host.h"
#include "frame/recordlist.h"

namespace shell {
class Runtime;
}

namespace frame {
class BaseForm;
}

namespace frame::panels {

// Typing: each change the user makes to the text (the earlier libraries
// redraw while a mass is typed).
enum class Event { Leave, Click, Typing };

struct Route {
  QString member;
  Event event;
  Call call;
  bool changedOnly = false;     // only after the user changed the value
  bool sharedDataOnly = false;  // not when the data folder is on drive C:
  Call then = {};               // a second call after the first, when it ran
};

struct PanelPreset;

// A box without focus colours or selection of its own (percentages passing and
// the computed columns).
class PlainBox : public InputBox {
  Q_OBJECT
 public:
  using InputBox::InputBox;

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// A label that reports clicks (the average and verdict labels).
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

inline constexpr int kJongArea = 4;

// What is typed into a box over a table that is not the form's own (the
// kind's limits in JONG) is an entry of its own once the box is left: in the
// file at once, asked about then, naming the box. The form's own table
// takes its boxes' entries by itself.
void enterWhenLeft(BaseForm& form, InputBox* box);

class GradingPanel : public QFrame {
  Q_OBJECT

 public:
  // `memberName` is the name the form gives the panel (`hap1` for a panel of
  // class `hap`); the class name by default.
  // `lib`: the class library the form was written against; an earlier one
  // takes the class name, routes, captions and bindings of its preset rows
  // (frame class names: nipdo25, nipdo5, hap, hap1, ipdo1, ipdo2).
  GradingPanel(BaseForm& form, PanelHost& host, const QString& className, QWidget* parent,
               const QString& memberName = {}, Library lib = Library::Current);

  QString className() const { return className_; }
  Library library() const { return lib_; }
  BaseForm& form() const { return form_; }

  QWidget* member(const QString& name) const;
  QWidget* member(const QString& stem, int row) const { return member(stem + QString::number(row)); }
  InputBox* box(const QString& name) const { return qobject_cast<InputBox*>(member(name)); }
  InputBox* box(const QString& stem, int row) const { return box(stem + QString::number(row)); }
  QLabel* label(const QString& name) const { return qobject_cast<QLabel*>(member(name)); }
  // Writes as code would: a bound box stores the value at once, a label takes
  // it as its caption. Throws for a name the panel lacks.
  // `at` names the caller to the write guard, as the form's setBox does.
  void setBox(const QString& name, const QString& text, std::source_location at = std::source_location::current());
  void setBox(const QString& stem, int row, const QString& text,
              std::source_location at = std::source_location::current()) {
    setBox(stem + QString::number(row), text, at);
  }
  QStringList memberNames() const { return order_; }

  const QList<Route>& routes() const { return routes_; }
  // Commits the buffered rows of JONG under the table lock. False when
  // something was not written; the user has been told and the edits stay
  // buffered.
  bool commitLimits();

 protected:
  enum Colour { Coloured, Plain };
  InputBox* addBox(const QString& name, QWidget* parent, const Binding& binding, const QString& mask, Colour colour,
                   const QString& tip = {});
  ClickLabel* addLabel(const QString& name, QWidget* parent, const QString& caption = {}, const QString& tip = {});
  // A caption; named when the form may recaption it.
  QLabel* addCaption(QWidget* parent, const QString& text, const QString& tip = {}, const QString& name = {});
  void addRoute(const QString& member, Event event, const Call& call, bool changedOnly = false,
                bool sharedDataOnly = false);
  void addRoutes(const QString& stem, int first, int last, Event event, const Call& call, bool changedOnly = false);
  // The preset of an earlier library; null for the current one.
  const PanelPreset* preset() const { return preset_; }
  // The preset's caption, binding and route rows, once every member is built.
  void applyPreset();

  // A field of the table open under `alias`; an empty alias is work area 1.
  Binding tableBinding(const QString& alias, const QString& field) const;
  Binding limitBinding(const QString& field) const;
  // The panel edits limits: commit JONG when the focus leaves the panel.
  void commitLimitsOnLeave() { commitsLimits_ = true; }
  // Makes every member reachable as a member of the form too (the form's
  // routines address the boxes directly); the form's own members win.
  void exposeOnForm();
  void remember(QWidget* w);
  // Runs the call at once (throws what it throws); raise() is the user
  // action: failures go to the error box.
  void invokeCall(const Call& c, const QString& member);
  void raise(const Call& c, const QString& member);

 protected:
  // A form closed while the focus was still in the panel: the limits go now.
  void hideEvent(QHideEvent* e) override;

 private:
  void wire(const Route& r);
  void focusMoved(QWidget* old, QWidget* now);
  // commitLimits() as a step of its own: a failure goes to the error box.
  void commitLimitsStep();

  BaseForm& form_;
  // The run, held apart from the form: the panel's last commit may come while
  // the form is being destroyed (its children are hidden then).
  shell::Runtime& rt_;
  PanelHost& host_;
  QString className_;
  QHash<QString, QPointer<QWidget>> members_;
  QStringList order_;
  QList<Route> routes_;
  bool commitsLimits_ = false;
  // The box over JONG whose typed limit was entered as it was left.
  const InputBox* entered_ = nullptr;
  Library lib_ = Library::Current;
  const PanelPreset* preset_ = nullptr;
  struct Baseline {
    double value = 0;
    bool edited = false;
  };
  QHash<const InputBox*, Baseline> baselines_;
};

}  // namespace frame::panels
