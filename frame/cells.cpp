#include "frame/cells.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPointer>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "shell/drives.h"

namespace frame {

bool numberFieldType(xb::FieldType t) {
  switch (t) {
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
    case xb::FieldType::Integer: return true;
    default: return false;
  }
}

NumberCells::NumberCells(QObject* parent) : QStyledItemDelegate(parent) {}

const xb::Field* NumberCells::cellField(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  if (auto it = columns_.constFind(index.column()); it != columns_.constEnd()) return &*it;
  QModelIndex source = index;
  while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model())) source = proxy->mapToSource(source);
  const auto* table = qobject_cast<const xb::TableModel*>(source.model());
  if (!table || source.column() < 0 || source.column() >= table->columnCount()) return nullptr;
  return &table->fieldAt(source.column());
}

const xb::Field* NumberCells::numberField(const QModelIndex& index) const {
  const xb::Field* f = cellField(index);
  return f && numberFieldType(f->type) ? f : nullptr;
}

const xb::Field* NumberCells::dateField(const QModelIndex& index) const {
  const xb::Field* f = cellField(index);
  return f && f->type == xb::FieldType::Date ? f : nullptr;
}

const xb::Field* NumberCells::textField(const QModelIndex& index) const {
  const xb::Field* f = cellField(index);
  return f && f->type == xb::FieldType::Character ? f : nullptr;
}

namespace {

const char kCellIndex[] = "kvqcCell";

// A grid over a work area's rows takes a date; another grid the text its
// cells show.
bool takesDates(const QModelIndex& index) {
  QModelIndex source = index;
  while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model())) source = proxy->mapToSource(source);
  return qobject_cast<const xb::TableModel*>(source.model()) != nullptr;
}

QAbstractItemView* viewOf(QWidget* editor) {
  for (QWidget* w = editor->parentWidget(); w; w = w->parentWidget())
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) return v;
  return nullptr;
}

}  // namespace

QWidget* NumberCells::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  if (dateField(index)) {
    auto* box = new DateBox(parent);
    box->setCellEditor(true);
    box->setFrame(false);
    return box;
  }
  const xb::Field* f = numberField(index);
  if (!f) f = textField(index);
  // A cell over no field the frame knows is the grid's own.
  if (!f) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* box = new InputBox(parent);
  box->setCellField(*f);
  // The editor selects its text once it is set; a selection deferred to the
  // focus would take the key that opened the editor away with it.
  box->setSelectsOnEntry(false);
  box->setFrame(false);
  if (box->numberBox()) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A text cell's editor is judged by the cell it stands on when a key would leave it.
  else box->setProperty(kCellIndex, QVariant::fromValue(QPersistentModelIndex(index)));
  return box;
}

void NumberCells::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* date = qobject_cast<DateBox*>(editor)) {
    // What the cell shows, selected: what is typed replaces it.
    date->setText(index.data(Qt::DisplayRole).toString().trimmed());
    date->setModified(false);
    date->selectAll();
    return;
  }
  auto* box = qobject_cast<InputBox*>(editor);
  if (!box || !(numberField(index) || textField(index))) return QStyledItemDelegate::setEditorData(editor, index);
  // A text's trailing blanks are the field's filling, not what was typed.
  const QString shown = index.data(Qt::DisplayRole).toString();
  box->setText(numberField(index) ? shown.trimmed() : text::rtrim(shown));
  box->setModified(false);
  box->selectAll();
}

void NumberCells::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* date = qobject_cast<DateBox*>(editor)) {
    const QString typed = date->text().trimmed();
    if (typed == index.data(Qt::DisplayRole).toString().trimmed()) return;
    const DateBox::Reading r = DateBox::read(typed);
    if (!r.ok()) {
      QPointer<QAbstractItemView> view = viewOf(editor);
      const QString name = view ? cellCaption(*view, index) : QString();
      ui::message(DateBox::noDateText(name), QString(), ui::Icon::Warning);
      if (view) takeFocusBack(*view);
      return;
    }
    if (takesDates(index))
      model->setData(index, r.empty ? QDate() : r.date, Qt::EditRole);
    else
      model->setData(index, r.empty ? QString() : r.date.toString(QStringLiteral("yyyy.MM.dd")), Qt::EditRole);
    return;
  }
  auto* box = qobject_cast<InputBox*>(editor);
  if (!box || !(numberField(index) || textField(index))) return QStyledItemDelegate::setModelData(editor, model, index);
  if (!numberField(index)) {
    const QString typed = box->text();
    // Left as it was shown: nothing is written.
    if (!box->isModified() && text::rtrim(typed) == text::rtrim(index.data(Qt::DisplayRole).toString())) return;
    // Left by a click elsewhere: a text too long for its field is refused
    // and the cell keeps what is stored.
    if (box->check(typed) != Refusal::None) {
      QPointer<QAbstractItemView> view = viewOf(editor);
      tellTooLong(view ? cellCaption(*view, index) : QString(), *textField(index));
      if (view) takeFocusBack(*view);
      return;
    }
    model->setData(index, typed, Qt::EditRole);
    return;
  }
  const QString typed = box->text().trimmed();
  // Left as it was shown: the stored value stays as it is, places and all.
  if (typed == index.data(Qt::DisplayRole).toString().trimmed()) return;
  if (const Refusal r = box->check(typed); r != Refusal::None) {
    // Told last: the message's own loop may take the editor away.
    QPointer<QAbstractItemView> view = viewOf(editor);
    box->tell(r);
    // The next keys go to the refused cell's grid, which stands on it.
    if (view) takeFocusBack(*view);
    return;
  }
  model->setData(index, typed, Qt::EditRole);
}

void NumberCells::tellTooLong(const QString& name, const xb::Field& f) const {
  ui::message(tooLongText(name, f.width), QString(), ui::Icon::Warning);
}

bool NumberCells::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<InputBox*>(object);
  const QVariant at = editor ? editor->property(kCellIndex) : QVariant();
  if (!at.isValid()) return QStyledItemDelegate::eventFilter(object, event);
  // While the refusal stands the editor keeps the typed text, open, for it
  // to be put right; the message taking the focus does not close it.
  if (telling_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) return true;
  if (event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(object, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return && key != Qt::Key_Enter)
    return QStyledItemDelegate::eventFilter(object, event);
  const QPersistentModelIndex index = at.value<QPersistentModelIndex>();
  const xb::Field* f = index.isValid() ? textField(index) : nullptr;
  // The text box judges what was typed as its field takes it.
  if (!f || editor->check(editor->text()) == Refusal::None) return QStyledItemDelegate::eventFilter(object, event);
  QPointer<InputBox> kept(editor);
  QPointer<QAbstractItemView> view = viewOf(editor);
  const QString name = view ? cellCaption(*view, index) : QString();
  telling_ = true;
  tellTooLong(name, *f);
  telling_ = false;
  if (kept) {
    takeFocusBack(*kept);
    kept->selectAll();
  }
  return true;
}

CodeList::CodeList(const xb::WorkArea* master, const char* nameField, QWidget* parent) : QComboBox(parent) {
  if (!master) return;
  const int code = master->fieldPos("code") - 1, name = master->fieldPos(nameField) - 1;
  if (code < 0 || name < 0) return;
  for (int r : master->visibleRecnos()) {
    const QString c = text::alltrim(master->valueAt(r, code).toString());
    addItem(c + QStringLiteral("  ") + text::alltrim(master->valueAt(r, name).toString()), c);
  }
}

namespace {
// The network drives' editor, in the shell below the frame, types its cells
// in the frame's boxes too.
[[maybe_unused]] const bool kDriveCells = [] {
  shell::setDriveCells([](QAbstractItemView& view, const QHash<int, xb::Field>& fields) { numberCells(&view, fields); });
  return true;
}();
}  // namespace

NumberCells* numberCells(QAbstractItemView* view, QHash<int, xb::Field> columns) {
  auto* cells = qobject_cast<NumberCells*>(view->itemDelegate());
  if (!cells) {
    cells = new NumberCells(view);
    view->setItemDelegate(cells);
  }
  if (!columns.isEmpty()) cells->setColumns(std::move(columns));
  // A cell over a work area's row is the person's entry when it is left.
  enterCells(*view);
  return cells;
}

}  // namespace frame
