/*
 * Builds the boxes, labels and captions of a grading panel, registers them by name and connects
 * their signals to calls on the host. An edit runs from a box's signal through the closure made in
 * wire() to raise(), which runs invokeCall() as a guarded step. The baselines kept per box decide
 * whether a changed-only route may fire. Limits typed over JONG take a second path:
 * enterWhenLeft() enters them box by box, and focusMoved() and hideEvent() commit what is still
 * buffered. Members have to be remembered before routes, presets or exposeOnForm() can find them.
 */
#include "frame/panels/panel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <memory>
#include <utility>

#include "frame/baseform.h"
#include "frame/panels/presets.h"
#include "frame/panels/sieves.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame::panels {

// Calls QLineEdit directly and so passes over InputBox's own focus handling. The signal must
// therefore be emitted here: the baselines and enterWhenLeft() both start from entered().
void PlainBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  emit entered();
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  if (e->button() == Qt::LeftButton) emit clicked();
}

// Two handlers share one value. Entering the box stores the field's content; typedIn comes when
// the area already holds the typed value, so the old one could no longer be read there.
void enterWhenLeft(BaseForm& form, InputBox* box) {
  // What the box showed when the person went into it: the entry's base.
  auto shown = std::make_shared<QVariant>();
  // Looked up afresh at each signal, since the binding may by then give another area or none. Null
  // stands for unbound, no area, a pointer past the last row, or a table without the field.
  auto area = [box]() -> xb::WorkArea* {
    xb::WorkArea* wa = box->binding().bound() ? box->binding().area() : nullptr;
    return wa && !wa->eof() && wa->fieldPos(box->binding().field) ? wa : nullptr;
  };
  QObject::connect(box, &InputBox::entered, box, [box, shown, area] {
    // Back from a message with keys already typed: the base stays.
    if (box->pendingEdit()) return;
    xb::WorkArea* wa = area();
    *shown = wa ? wa->get(box->binding().field) : QVariant();
  });
  QPointer<BaseForm> host(&form);
  QObject::connect(box, &InputBox::typedIn, box, [box, shown, area, host] {
    xb::WorkArea* wa = area();
    if (!wa || !host || wa == host->tableOrNull()) return;
    const QString field = box->binding().field;
    const QVariant typed = wa->get(field);
    // If no base was read on entering, the typed value serves as its own base.
    enterValues(*box, *wa, boxCaption(*box), {{field, typed, shown->isValid() ? *shown : typed}});
  });
}

// A preset's class name replaces the one passed in. The object name is the first non-empty of
// memberName, the preset's member name and the class name; it is set before addMember() so that
// the form receives the panel already named.
GradingPanel::GradingPanel(BaseForm& form, PanelHost& host, const QString& className, QWidget* parent,
                           const QString& memberName, Library lib)
    : QFrame(parent ? parent : &form),
      form_(form),
      rt_(form.rt()),
      host_(host),
      className_(className),
      lib_(lib),
      preset_(panelPreset(lib, className)) {
  if (preset_) className_ = preset_->className;
  const QString instance = !memberName.isEmpty() ? memberName : preset_ ? preset_->memberName : QString();
  setObjectName(instance.isEmpty() ? className_ : instance);
  setFrameShape(QFrame::NoFrame);
  form_.addMember(this);
  connect(qApp, &QApplication::focusChanged, this, &GradingPanel::focusMoved);
}

// Null for an unknown name and also for a widget since destroyed, because the table holds
// QPointers.
QWidget* GradingPanel::member(const QString& name) const {
  const auto it = members_.constFind(name);
  return it == members_.constEnd() ? nullptr : it.value().data();
}

void GradingPanel::setBox(const QString& name, const QString& text, std::source_location at) {
  setMemberText(member(name), text, objectName(), name, className_, at);
}

// A second widget under a known name takes over the entry but keeps the first one's place in the
// order.
void GradingPanel::remember(QWidget* w) {
  if (!members_.contains(w->objectName())) order_ << w->objectName();
  members_.insert(w->objectName(), w);
}

InputBox* GradingPanel::addBox(const QString& name, QWidget* parent, const Binding& binding, const QString& mask,
                               Colour colour, const QString& tip) {
  // The earlier libraries' boxes have no entry habit of their own.
  if (lib_ != Library::Current) colour = Plain;
  InputBox* b = colour == Plain ? new PlainBox(parent) : new InputBox(parent);
  b->setObjectName(name);
  b->setFixedWidth(66);
  b->setMask(mask);
  if (colour == Plain) b->setEntryColour(kWhite);
  if (!tip.isEmpty()) b->setToolTip(tip);
  if (binding.bound()) {
    b->setBinding(binding);
    // The earlier libraries leave a typed limit in JONG's buffer.
    if (lib_ == Library::Current) {
      enterWhenLeft(form_, b);
      // Marks the box whose limit has just been entered, so that focusMoved() does not commit the
      // same row again. Boxes over the form's own table leave no mark.
      connect(b, &InputBox::typedIn, this, [this, b] {
        if (b->binding().area() != form_.tableOrNull()) entered_ = b;
      });
    }
  }
  connect(b, &InputBox::entered, this, [this, b] { baselines_[b] = {b->number(), false}; });
  // textEdited is emitted for the user's typing but not for setText(), so a value the host writes
  // does not count as an edit.
  connect(b, &QLineEdit::textEdited, this, [this, b] { baselines_[b].edited = true; });
  remember(b);
  return b;
}

ClickLabel* GradingPanel::addLabel(const QString& name, QWidget* parent, const QString& caption, const QString& tip) {
  auto* l = new ClickLabel(caption, parent);
  l->setObjectName(name);
  l->setFixedSize(66, 22);
  if (!tip.isEmpty()) l->setToolTip(tip);
  remember(l);
  return l;
}

QLabel* GradingPanel::addCaption(QWidget* parent, const QString& text, const QString& tip, const QString& name) {
  auto* l = new QLabel(text, parent);
  if (!tip.isEmpty()) l->setToolTip(tip);
  if (!name.isEmpty()) {
    l->setObjectName(name);
    remember(l);
  }
  return l;
}

// The member must already be remembered: wire() looks it up at once, and a route to an unknown
// name is listed but connected to nothing.
void GradingPanel::addRoute(const QString& m, Event event, const Call& call, bool changedOnly, bool sharedDataOnly) {
  const Route r{m, event, call, changedOnly, sharedDataOnly};
  routes_ << r;
  wire(r);
}

void GradingPanel::addRoutes(const QString& stem, int first, int last, Event event, const Call& call,
                             bool changedOnly) {
  for (int k = first; k <= last; ++k) addRoute(stem + QString::number(k), event, call, changedOnly);
}

void GradingPanel::applyPreset() {
  if (!preset_) return;
  auto names = [](const QString& stem, int first, int last) {
    // A first of 0 means that the stem is the whole name, without a number.
    if (first == 0) return QStringList{stem};
    QStringList out;
    for (int k = first; k <= last; ++k) out << stem + QString::number(k);
    return out;
  };
  // Captions are matched by the text the panel gave them, in building order.
  const QList<QLabel*> labels = findChildren<QLabel*>();
  for (const CaptionRow& c : preset_->captions) {
    int seen = 0;
    for (QLabel* l : labels) {
      // nth counts from 0 among the plain labels with this text: with nth 1 the first match is
      // passed over and the second taken. ClickLabels are not counted.
      if (l->text() != c.from || qobject_cast<ClickLabel*>(l) || seen++ != c.nth) continue;
      if (!c.text.isEmpty()) l->setText(c.text);
      if (c.tip != Tip::Keep) l->setToolTip(tipText(c.tip));
      if (!c.name.isEmpty()) {
        // A name the panel gave it goes: the library knows the label by its own.
        if (const QString was = l->objectName(); !was.isEmpty() && members_.value(was) == l) {
          members_.remove(was);
          order_.removeAll(was);
        }
        l->setObjectName(c.name);
        remember(l);
      }
      break;
    }
  }
  for (const BindingRow& b : preset_->bindings) {
    const QStringList boxes = names(b.stem, b.first, b.last);
    for (int i = 0; i < boxes.size(); ++i)
      if (InputBox* box = this->box(boxes[i])) {
        // Box and field numbers run together: first 3 and last 5 bind boxes 3 to 5 to fields 3 to
        // 5.
        box->setBinding(tableBinding(b.alias, b.first == 0 ? b.field : b.field + QString::number(b.first + i)));
        box->refresh();
      }
  }
  for (const QString& f : preset_->frames) {
    // Empty frames and blank labels: nothing writes them.
    QFrame* frame = f.startsWith(QStringLiteral("Label")) ? new QLabel(this) : new QFrame(this);
    frame->setObjectName(f);
    frame->hide();
    remember(frame);
  }
  for (const RouteRow& r : preset_->routes)
    for (const QString& m : names(r.stem, r.first, r.last)) {
      const Route route{m, r.event, r.call, r.changedOnly, false, r.then};
      routes_ << route;
      wire(route);
    }
}

void GradingPanel::wire(const Route& r) {
  QWidget* w = member(r.member);
  auto fire = [this, r] {
    if (r.changedOnly) {
      auto* b = box(r.member);
      Baseline& base = baselines_[b];
      // Both tests are needed. A box entered at 85 and retyped as 85 is edited but equal, so
      // nothing fires; retyped as 80 it does.
      if (!base.edited || num::val(b->text()) == base.value) return;
    }
    if (r.sharedDataOnly && rt_.g().text(QStringLiteral("sha_d")).startsWith(QStringLiteral("C:"), Qt::CaseInsensitive))
      return;
    raise(r.call, r.member);
    if (!r.then.name.isEmpty()) raise(r.then, r.member);
  };
  if (auto* b = qobject_cast<InputBox*>(w)) {
    if (r.event == Event::Leave)
      connect(b, &InputBox::left, this, fire);
    else if (r.event == Event::Click)
      connect(b, &InputBox::clicked, this, fire);
    else
      // What is typed reaches the field when the box is left: the typing
      // route follows the write, once.
      connect(b, &InputBox::typedIn, this, fire);
  } else if (auto* l = qobject_cast<ClickLabel*>(w); l && r.event == Event::Click) {
    connect(l, &ClickLabel::clicked, this, fire);
  }
}

// The host's own method goes first, so it can replace the form's routine of the same name. A name
// that nobody answers throws, and raise() turns that into a message.
void GradingPanel::invokeCall(const Call& c, const QString& m) {
  shell::Runtime& rt = rt_;
  const QString doc = c.withDocument ? rt.g().text(QStringLiteral("ddocuno")) : QString();
  if (host_.invoke(c.name, doc)) return;
  if (c.name == k화면계산표시) return form_.화면계산표시();
  if (c.name == k골재그래프표시) return form_.골재그래프표시();
  // The older installation's limits hook: nothing to do where the form has none.
  if (c.name == QStringLiteral("sj_save")) return;
  throw shell::Failure({1734, QStringLiteral("%1.%2 를 찾을 수 없습니다").arg(form_.objectName(), c.name),
                        objectName() + QLatin1Char('.') + m, className_, 0});
}

void GradingPanel::raise(const Call& c, const QString& m) {
  // Reset before the call, so that a click which fired the route is not followed by a second call
  // when the box is left unchanged.
  if (auto* b = box(m)) baselines_[b] = {b->number(), false};
  try {
    shell::runSteps(className_ + QLatin1Char('.') + m, {{c.name, [&] { invokeCall(c, m); }}});
  } catch (const shell::QuitRequested&) {
    // The quit handler has run; nothing more happens here.
  }
  // What the host wrote into a focused box is its new starting point.
  for (auto it = baselines_.begin(); it != baselines_.end(); ++it)
    if (it.key()->hasFocus()) it.value() = {it.key()->number(), false};
}

// The binding holds a lookup, not an area, so a table opened later is still found. It captures the
// run rather than the panel.
Binding GradingPanel::tableBinding(const QString& alias, const QString& field) const {
  shell::Runtime* rt = &rt_;
  if (alias.isEmpty()) return {[rt] { return rt->session().area(1); }, field};
  return {[rt, alias] { return rt->session().area(alias); }, field};
}

Binding GradingPanel::limitBinding(const QString& field) const {
  shell::Runtime* rt = &rt_;
  return {[rt] { return rt->session().area(kJongArea); }, field};
}

void GradingPanel::exposeOnForm() {
  for (const QString& n : order_)
    if (QWidget* w = member(n)) form_.addMember(w);
}

// With JONG closed or unmodified this returns true at once, so callers may repeat it freely.
// Otherwise JONG is selected for the commit, and the earlier area is selected again if it is still
// in use.
bool GradingPanel::commitLimits() {
  shell::Runtime& rt = rt_;
  xb::Session& s = rt.session();
  xb::WorkArea* jong = s.area(kJongArea);
  if (!jong || !jong->modified()) return true;
  const int before = s.selected();
  s.select(kJongArea);
  const bool ok = shell::reportCommit(rt, kJongArea, jong->tableUpdateLocked(false));
  // The form's handlers and the organic-impurity list work on area 1.
  if (s.used(before)) s.select(before);
  return ok;
}

// Runs from an event handler or a slot, and exceptions must not travel through Qt's event loop.
// The result of commitLimits() can be dropped because the user has already been told.
void GradingPanel::commitLimitsStep() {
  try {
    shell::runSteps(className_, {{QStringLiteral("JONG 저장"), [this] { commitLimits(); }}});
  } catch (const shell::QuitRequested&) {
  }
}

void GradingPanel::hideEvent(QHideEvent* e) {
  QFrame::hideEvent(e);
  if (commitsLimits_) commitLimitsStep();
}

void GradingPanel::focusMoved(QWidget* old, QWidget* now) {
  // Only a move from inside the panel to a widget outside it counts; when the application loses
  // the focus, now is null and nothing is committed.
  if (!commitsLimits_ || !old || !now || !isAncestorOf(old) || isAncestorOf(now)) return;
  // A box that pops up (a message, a list) is not a move out of the panel.
  if (now->window() != window()) return;
  // The limit just typed went to the file with its row as an entry (or its
  // refusal was told): nothing of that row waits.
  if (std::exchange(entered_, nullptr) == old) return;
  // Reached when the box just left is not the marked one. After a refused entry the mark is
  // cleared on the first leave, so the next leave comes here and tries the buffered row again.
  commitLimitsStep();
}

}  // namespace frame::panels
