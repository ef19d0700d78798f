#include "frame/baseform.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "frame/cells.h"
#include "frame/docsearch.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame {

BaseForm::BaseForm(shell::Runtime& rt, const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), rt_(rt) {
  setObjectName(name);
  setWindowTitle(caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);
  declareFrameGlobals(rt_.g());
}

BaseForm::~BaseForm() {
  if (!unloaded_) {
    try {
      unloadStep();
    } catch (...) {
    }
  }
}

bool BaseForm::openForm() {
  const int failed = shell::runSteps(objectName(), {{QStringLiteral("form_load"), [this] { loadStep(); }}});
  if (failed || refusedOpening_ || !tableOrNull()) return false;
  build();
  // Every grid of the form has its cells typed as the frame's boxes of their
  // fields' kinds (a date as a date box, a number as a number box), never
  // through the platform's own editors; a grid's own delegate stays.
  for (QAbstractItemView* v : findChildren<QAbstractItemView*>())
    if (!qobject_cast<QHeaderView*>(v) && v->itemDelegate() &&
        v->itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject)
      numberCells(v);
  keepEmptyLook();
  // A day picked, or a date confirmed, is in the file at once: the list shows
  // the row as the file holds it then, not only once the box is left.
  for (DateBox* d : findChildren<DateBox*>())
    connect(d, &DateBox::editingFinished, this, [this, d] {
      if (list_ && d->binding().bound() && d->binding().area() == tableOrNull()) list_->reload();
    });
  // Enter confirms a box; it must not press the first button of the form
  // (a new document) as a dialog's default button would.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  initStep();
  return true;
}

QString BaseForm::finame() const { return rt_.g().text("finame").trimmed(); }

xb::WorkArea* BaseForm::tableOrNull() const { return rt_.session().area(1); }

xb::WorkArea& BaseForm::table() const {
  xb::WorkArea* wa = tableOrNull();
  if (!wa)
    throw shell::Failure({11, QStringLiteral("1번 작업영역에 열린 테이블이 없습니다"), {}, objectName(), 0});
  rt_.session().select(1);
  return *wa;
}

Binding BaseForm::bindingOf(const QString& field) const {
  shell::Runtime* r = &rt_;
  return {[r] { return r->session().area(1); }, field};
}

void BaseForm::loadStep() {
  vars::Registry& g = rt_.g();
  for (const QString& p : resultPublics()) g.declare(p, 0);
  g.set(QStringLiteral("검사종류"), inspectionKind);
  g.set("PRT_JONG", printMode);
  shell::form_load(rt_, this);
}

void BaseForm::initStep() {
  text_backcol(this);
  if (number_) number_->setFocus(Qt::OtherFocusReason);
  focusRecordList();
}

void BaseForm::unloadStep() {
  unloaded_ = true;
  vars::Registry& g = rt_.g();
  for (const QString& p : resultPublics()) g.release(p);
  if (g.exists("work")) g.set("work", 0);
}

void BaseForm::finishEdit() {
  // Esc and the window's close box close the form without the focus leaving
  // the box being edited: leave it now, as a click on "종료" would, so its
  // leave handler stores and recalculates what was typed.
  QWidget* w = QApplication::focusWidget();
  if (!w || !isAncestorOf(w)) w = focusWidget();
  if (w && isAncestorOf(w) && (qobject_cast<InputBox*>(w) || qobject_cast<DateBox*>(w) ||
                               qobject_cast<DateBox*>(w->parentWidget())))
    w->clearFocus();
  // A value typed into a box without a leave handler of its own is still in
  // the table's buffer: it goes in before the form goes.
  xb::WorkArea* wa = tableOrNull();
  if (wa && wa->modified() && wa->alias().compare(objectName(), Qt::CaseInsensitive) == 0) shell::s_save(rt_);
}

void BaseForm::done(int r) {
  if (!unloaded_) {
    finishEdit();
    unloadStep();
  }
  QDialog::done(r);
}

void BaseForm::closeEvent(QCloseEvent* e) {
  if (!unloaded_) {
    finishEdit();
    unloadStep();
  }
  QDialog::closeEvent(e);
}

void BaseForm::화면계산표시() {
  if (!tableOrNull()) return;
  shell::s_save(rt_);
}

// ---- boxes ----

void BaseForm::addMember(QWidget* w) {
  if (w && !w->objectName().isEmpty() && !members_.contains(w->objectName())) members_.insert(w->objectName(), w);
}

void BaseForm::addBoxes(const QList<BoxDesc>& boxes, QWidget* parent) {
  if (!parent) parent = this;
  auto* grid = qobject_cast<QGridLayout*>(parent->layout());
  for (const BoxDesc& d : boxes) {
    QLabel* caption = nullptr;
    // A button carries its label itself.
    if (!d.label.isEmpty() && d.kind != BoxDesc::Button) {
      caption = new QLabel(d.label, parent);
      caption->setObjectName(d.member + QStringLiteral("_caption"));
    }
    QWidget* w = nullptr;
    switch (d.kind) {
      case BoxDesc::Text: {
        auto* b = new InputBox(parent);
        b->setMask(d.mask);
        b->setEntryColour(d.entry);
        b->setKorean(d.korean);
        b->setSelectsOnEntry(d.selects);
        b->setReadOnly(d.readOnly);
        b->setHoldsNumber(d.number);
        if (!d.field.isEmpty()) b->setBinding(bindingOf(d.field));
        if (d.onLeave) connect(b, &InputBox::left, this, [this, f = d.onLeave] { f(*this); });
        if (d.onClick) connect(b, &InputBox::clicked, this, [this, f = d.onClick] { f(*this); });
        w = b;
        break;
      }
      case BoxDesc::Date: {
        auto* b = new DateBox(parent);
        if (!d.field.isEmpty()) b->setBinding(bindingOf(d.field));
        if (d.onLeave) connect(b, &DateBox::left, this, [this, f = d.onLeave] { f(*this); });
        w = b;
        break;
      }
      case BoxDesc::Output: {
        auto* l = new QLabel(parent);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        w = l;
        break;
      }
      case BoxDesc::Button: {
        auto* b = new QPushButton(d.label, parent);
        if (d.onClick) connect(b, &QPushButton::clicked, this, [this, f = d.onClick] { f(*this); });
        w = b;
        break;
      }
    }
    w->setObjectName(d.member);
    if (!d.tip.isEmpty()) w->setToolTip(d.tip);
    if (grid && d.row >= 0) {
      if (caption) grid->addWidget(caption, d.row, d.col);
      grid->addWidget(w, d.row, caption ? d.col + 1 : d.col);
    } else if (!d.at.isNull()) {
      if (caption) {
        // As wide as its text, ending just before the box: a wider caption
        // would lie over the box or caption to its left and take its clicks.
        int w = 0;
        for (const QString& line : d.label.split(QLatin1Char('\n')))
          w = std::max(w, caption->fontMetrics().horizontalAdvance(line) + 6);
        caption->setGeometry(d.at.x() - 4 - w, d.at.y(), w, d.at.height());
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      w->setGeometry(d.at);
    }
    addMember(w);
  }
}

QWidget* BaseForm::member(const QString& name) const {
  if (auto it = members_.find(name); it != members_.end() && it.value()) return it.value();
  if (QWidget* w = findChild<QWidget*>(name)) return w;
  // A member's name is matched whatever its case, as the form's own code
  // names them (a lookup writing "s3g1" into the box S3G1).
  for (auto it = members_.cbegin(); it != members_.cend(); ++it)
    if (it.value() && it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
  return nullptr;
}

InputBox* BaseForm::box(const QString& name) const { return qobject_cast<InputBox*>(member(name)); }
DateBox* BaseForm::dateBox(const QString& name) const { return qobject_cast<DateBox*>(member(name)); }
QLabel* BaseForm::output(const QString& name) const { return qobject_cast<QLabel*>(member(name)); }

void BaseForm::setBox(const QString& name, const QString& text, std::source_location at) {
  setMemberText(member(name), text, objectName(), name, objectName(), at);
}

// ---- frame ----

void BaseForm::setRecordList(RecordList* list) { list_ = list; }

void BaseForm::focusRecordList() {
  if (!list_) return;
  list_->setFocus(Qt::OtherFocusReason);
  list_->rowStep();
}

void BaseForm::documentGone() {
  // The file as it stands now, not as the form read it: a live document
  // another workstation appended since is one to stand on.
  if (xb::WorkArea* wa = tableOrNull()) {
    wa->revalidate();
    if (standOnLiveDocument(*wa) && list_) {
      list_->reload();
      list_->rowStep();
    }
  }
  refreshForm();
  focusFirstBox();
}

QWidget* BaseForm::firstBox() const {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return nullptr;
  auto documentBox = [&](QWidget* w) -> bool {
    Binding b;
    bool readOnly = false;
    if (auto* i = qobject_cast<InputBox*>(w)) {
      b = i->binding();
      readOnly = i->isReadOnly();
    } else if (auto* d = qobject_cast<DateBox*>(w)) {
      b = d->binding();
      readOnly = d->isReadOnly();
    } else {
      return false;
    }
    if (!b.bound() || b.area() != wa || !wa->fieldPos(b.field)) return false;
    if (b.field.compare(QStringLiteral("docuno"), Qt::CaseInsensitive) == 0) return false;
    // A box closed for want of a document is still the document's first box.
    if (readOnly && !w->property("kvqcClosedAtEnd").toBool()) return false;
    // A lookup's or the mix picker's boxes pick from a list or rename its entry.
    for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
      if (qobject_cast<HeaderLookup*>(p) || qobject_cast<MixPicker*>(p)) return false;
    return w->isVisibleTo(this) && w->isEnabled();
  };
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    if (documentBox(w)) return w;
    // A date box takes the focus in its line.
    if (QWidget* p = w->parentWidget(); p && qobject_cast<DateBox*>(p) && documentBox(p)) return p;
  }
  return nullptr;
}

void BaseForm::focusFirstBox() {
  if (!isVisible()) return;
  QWidget* box = firstBox();
  if (!box) {
    if (list_ && list_->isVisible()) list_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Without a window manager nobody gives the window back after a message.
  if (!isActiveWindow()) {
    activateWindow();
    if (QApplication::activeWindow() != this) QApplication::setActiveWindow(this);
  }
  box->setFocus(Qt::OtherFocusReason);
  // The box may have had the focus already, typed on the document gone:
  // what is typed now is an entry of the one shown, replacing its text.
  if (auto* i = qobject_cast<InputBox*>(box)) i->startEntry();
  else if (auto* d = qobject_cast<DateBox*>(box)) d->startEntry();
}

void BaseForm::refreshForm() {
  for (InputBox* b : findChildren<InputBox*>()) b->refresh();
  for (DateBox* b : findChildren<DateBox*>()) b->refresh();
  if (list_) list_->reload();
  emit refreshed();
  // Last, so that no recalculation of the row before it shows anything.
  if (xb::WorkArea* wa = tableOrNull(); wa && wa->eof()) {
    showEmptyLook();
    refuseTypingWhileEmpty();
    emit noDocument();
  }
  update();
}

namespace {

const char kNoDocumentToType[] = "입력할 서류가 없습니다. 먼저 \"입력\"으로 새 서류를 만드세요.";

// Keys typed into a box of the document while the form has none: told once
// while the box keeps the focus, and taken by nobody.
class EmptyTyping : public QObject {
 public:
  explicit EmptyTyping(BaseForm& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      watched->setProperty("kvqcToldEmpty", false);
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    xb::WorkArea* wa = form_.tableOrNull();
    if (!wa || !wa->eof()) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const bool typing = k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace ||
                        (!k->text().isEmpty() && k->text().at(0).isPrint() &&
                         !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (!typing) return false;
    if (!watched->property("kvqcToldEmpty").toBool()) {
      watched->setProperty("kvqcToldEmpty", true);
      ui::message(QString::fromUtf8(kNoDocumentToType), form_.windowTitle(), ui::Icon::Information);
    }
    return true;
  }

 private:
  BaseForm& form_;
};

}  // namespace

void BaseForm::refuseTypingWhileEmpty() {
  if (!emptyKeys_) emptyKeys_ = new EmptyTyping(*this);
  xb::WorkArea* wa = tableOrNull();
  auto refuse = [this](QWidget* w) {
    if (w->property("kvqcRefusesEmpty").toBool()) return;
    w->setProperty("kvqcRefusesEmpty", true);
    w->installEventFilter(emptyKeys_);
  };
  for (QWidget* w : findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) && !(w->focusPolicy() & Qt::ClickFocus)) continue;
    Binding b;
    if (auto* i = qobject_cast<InputBox*>(w)) b = i->binding();
    else if (auto* d = qobject_cast<DateBox*>(w)) b = d->binding();
    bool ofDocument = b.bound() && b.area() == wa;
    // A lookup's and the mix picker's boxes write into the document.
    for (QWidget* p = w->parentWidget(); !ofDocument && p && p != this; p = p->parentWidget())
      ofDocument = qobject_cast<HeaderLookup*>(p) || qobject_cast<MixPicker*>(p);
    if (ofDocument || w == list_) refuse(w);
  }
}

namespace {

// A line edit that shows a result: not the editor of a bound box, a date,
// a list or a drop-down, whose text follows its own rules.
bool resultEdit(const QLineEdit* e) {
  for (const QWidget* w = e; w; w = w->parentWidget()) {
    if (auto* b = qobject_cast<const InputBox*>(w); b && b->binding().bound()) return false;
    if (qobject_cast<const DateBox*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
      return false;
    if (w->isWindow()) break;
  }
  return true;
}

}  // namespace

void BaseForm::keepEmptyLook() {
  emptyLook_.clear();
  for (QLabel* l : findChildren<QLabel*>()) emptyLook_.push_back({l, l->text()});
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (resultEdit(e)) emptyLook_.push_back({e, e->text()});
}

void BaseForm::showEmptyLook() {
  for (const auto& [w, text] : emptyLook_) {
    if (!w) continue;
    // Only a changed text is set: setting a picture label's text drops its picture.
    if (auto* l = qobject_cast<QLabel*>(w.data())) {
      if (l->text() != text) l->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w.data())) {
      // What the user typed and nothing has shown over stays.
      if (e->text() != text && !e->isModified()) e->setText(text);
    }
  }
}

}  // namespace frame
