/*
 * Collects the description of a measurement table cell by cell and turns it into live entry boxes
 * in one step. The declaring calls only queue boxes and their handlers; finishTable creates the
 * widgets, connects them and sizes the grid, so it has to come last. From then on entering a box
 * records its text, typing marks it as edited, and leaving it chooses between a plain
 * recalculation, a worked-back percentage and the box's own action. Boxes are tied to their
 * handlers and their entry state by member name.
 */
#include "lab/aggregate/deleterious_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "lab/aggregate/deleterious.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"

namespace aggregate {

DeleteriousForm::DeleteriousForm(shell::Runtime& rt, const QString& name, const QString& caption, bool confirmedOnly,
                                 QWidget* parent)
    : PropertyForm(rt, name, caption, caption, false, parent), confirmed_(confirmedOnly) {}

// Headings get a panel frame but no object name, which is what keeps them centred when finishTable
// right-aligns named panel labels.
void DeleteriousForm::text(int row, int col, const QString& s, int span, bool heading) {
  auto* l = new QLabel(s, body());
  if (heading) {
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setStyleSheet(QStringLiteral("background: rgb(200,215,235);"));
  }
  grid()->addWidget(l, row, col, 1, span);
}

void DeleteriousForm::input(const QString& member, const QString& field, int row, int col, const QString& mask,
                            Action act, const QString& tip, bool korean) {
  // No widget exists yet; the same member name in both lists lets finishTable find the box for its
  // action.
  boxes_.push_back({.member = member, .field = field, .mask = mask, .row = row, .col = col, .korean = korean, .tip = tip});
  pending_.push_back({member, std::move(act), false});
}

void DeleteriousForm::result(const QString& member, const QString& field, int row, int col, Action typed,
                             const QString& tip) {
  boxes_.push_back({.member = member, .field = field, .row = row, .col = col, .tip = tip});
  pending_.push_back({member, std::move(typed), true});
}

void DeleteriousForm::workedBack(const QString& member, const QString& field, int trial, int row, int col,
                                 const QString& tip) {
  // The box writes no field of its own: the entry writes both.
  boxes_.push_back({.member = member, .row = row, .col = col, .tip = tip});
  // The action is left empty, so the non-empty field must steer this box to enterPercentage;
  // calling an empty std::function would throw.
  pending_.push_back({member, {}, true, field.toUpper(), trial});
}

void DeleteriousForm::connectPercentage(frame::InputBox& box, const Pending& p) {
  if (xb::WorkArea* wa = tableOrNull(); wa && wa->fieldPos(p.field)) box.setEntryField(wa->field(wa->fieldPos(p.field)));
  box.setShowsField(p.field);
  frame::InputBox* b = &box;
  const QString field = p.field, mass = QStringLiteral("GCSW%1").arg(p.trial), m = p.member;
  connect(this, &frame::BaseForm::refreshed, this, [this, b, field] {
    // A refresh must not overwrite text the person is still editing.
    if (b->pendingEdit() || !hasDocument()) return;
    xb::WorkArea& doc = table();
    if (const int pos = doc.fieldPos(field)) b->setText(b->textFor(doc.get(pos), &doc.field(pos)));
  });
  connect(this, &frame::BaseForm::noDocument, this, [b] { b->setText(QString()); });
  connect(b, &frame::InputBox::entered, this, [this, b, field, mass, m] {
    if (b->pendingEdit() || !hasDocument()) return;
    // Keeps both values as they stood on entry; enterPercentage hands them over beside the new
    // ones.
    shownOnEntry_.insert(m, {table().get(field), shownOf(mass)});
  });
}

void DeleteriousForm::enterPercentage(frame::InputBox& box, const Pending& p) {
  xb::WorkArea& doc = table();
  const QString mass = QStringLiteral("GCSW%1").arg(p.trial);
  // Worked back from the before-mass as the file holds it.
  double before = 0;
  // A missing field leaves the before-mass at 0.
  if (const int pos = doc.fieldPos(QStringLiteral("GSWT%1").arg(p.trial))) before = doc.onDisk(pos).value.toDouble();
  const double typed = box.number();
  const auto [percentShown, massShown] = shownOnEntry_.value(p.member);
  const frame::CellEntry e = frame::enterValues(
      box, doc, frame::boxCaption(box),
      {{p.field, typed, percentShown}, {mass, afterFromPercent(before, typed), massShown}}, p.field);
  if (e == frame::CellEntry::Refused) {
    shell::refuseEdit();
    return;
  }
  // Kept the other's: the screen shows the file, nothing is worked back.
  if (e != frame::CellEntry::Stored || !hasDocument()) return;
  // Reached only once both values are stored and a document is still open, so the recalculation
  // works from the new pair.
  화면계산표시();
}

void DeleteriousForm::resultLabel(const QString& member, int row, int col) {
  boxes_.push_back({.member = member, .row = row, .col = col, .kind = frame::BoxDesc::Output});
}

void DeleteriousForm::finishTable(int firstWidth, int cellWidth, int rowHeight) {
  addBoxes(boxes_, body());
  // Has to follow addBoxes, since box() can only find widgets that exist.
  for (const auto& [member, caption] : names_)
    if (QWidget* b = box(member)) b->setProperty("caption", caption.simplified());
  for (const Pending& p : pending_) {
    frame::InputBox* b = box(p.member);
    if (!b) continue;
    const QString m = p.member;
    if (!p.field.isEmpty()) connectPercentage(*b, p);
    connect(b, &frame::InputBox::entered, this, [this, b, m] {
      onEntry_.insert(m, b->text());
      edited_.remove(m);
    });
    // Qt emits textEdited for typing but not for setText, so values filled in by the program never
    // count as an edit.
    connect(b, &QLineEdit::textEdited, this, [this, m] { edited_.insert(m); });
    const Action act = p.act;
    const bool isResult = p.result;
    const Pending worked = p;
    auto run = [this, b, m, act, isResult, worked] {
      // Retyping the same text is no change: 0.25 typed over 0.25 in a result box only
      // recalculates.
      const bool typed = edited_.contains(m) && b->text() != onEntry_.value(m);
      if (confirmed_ && !edited_.contains(m)) return;
      // Cleared before the action runs, so on the confirmed screens Enter followed by leaving the
      // box does not act twice.
      edited_.remove(m);
      onEntry_.insert(m, b->text());
      if (!hasDocument()) return;
      if (isResult && !typed)
        화면계산표시();
      else if (!worked.field.isEmpty())
        enterPercentage(*b, worked);
      else
        act();
    };
    connect(b, &frame::InputBox::left, this, run);
    if (confirmed_) connect(b, &QLineEdit::returnPressed, this, run);
  }
  int columns = 0, rows = 0;
  for (int i = 0; i < grid()->count(); ++i) {
    int row, col, rs, cs;
    grid()->getItemPosition(i, &row, &col, &rs, &cs);
    columns = std::max(columns, col + cs);
    rows = std::max(rows, row + rs);
    QWidget* w = grid()->itemAt(i)->widget();
    if (!w) continue;
    w->setFixedHeight(rowHeight);
    // Cells spanning several columns keep a free width, since they would otherwise be squeezed to
    // that of one column.
    if (cs == 1) w->setFixedWidth(col == 0 ? firstWidth : cellWidth);
    if (auto* l = qobject_cast<QLabel*>(w); l && l->frameShape() == QFrame::Panel && l->objectName().size())
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Column indexes start at 0, so with 6 columns in use index 6 is an empty one; it takes the
  // spare width and the cells stay packed together.
  grid()->setColumnStretch(columns, 1);
  grid()->setRowStretch(rows, 1);
}

}  // namespace aggregate
