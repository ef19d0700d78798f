#include "frame/baseform.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "frame/docsearch.h"
#include "frame/globals.h"
#include "frame/recordlist.h"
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
  if (failed || !tableOrNull()) return false;
  build();
  keepEmptyLook();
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

void BaseForm::setBox(const QString& name, const QString& text) {
  setMemberText(member(name), text, objectName(), name, objectName());
}

// ---- frame ----

void BaseForm::setRecordList(RecordList* list) { list_ = list; }

void BaseForm::focusRecordList() {
  if (!list_) return;
  list_->setFocus(Qt::OtherFocusReason);
  list_->rowStep();
}

void BaseForm::documentGone() {
  refreshForm();
  if (list_ && list_->isVisible()) list_->setFocus(Qt::OtherFocusReason);
}

void BaseForm::refreshForm() {
  for (InputBox* b : findChildren<InputBox*>()) b->refresh();
  for (DateBox* b : findChildren<DateBox*>()) b->refresh();
  if (list_) list_->reload();
  emit refreshed();
  // Last, so that no recalculation of the row before it shows anything.
  if (xb::WorkArea* wa = tableOrNull(); wa && wa->eof()) {
    showEmptyLook();
    emit noDocument();
  }
  update();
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
