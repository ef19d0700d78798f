#include "frame/cells.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"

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

// The trailing blanks of a fixed-width field are no part of its text.
bool tooLong(const xb::Field& f, const QString& typed) { return text::byteWidth(text::rtrim(typed)) > f.width; }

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
  if (!f) {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // A text cell's editor is judged by the cell it stands on when a key would leave it.
    if (editor && textField(index)) editor->setProperty(kCellIndex, QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
  }
  auto* box = new InputBox(parent);
  box->setCellField(*f);
  // The editor selects its text once it is set; a selection deferred to the
  // focus would take the key that opened the editor away with it.
  box->setSelectsOnEntry(false);
  box->setFrame(false);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
  if (!box || !numberField(index)) return QStyledItemDelegate::setEditorData(editor, index);
  box->setText(index.data(Qt::DisplayRole).toString().trimmed());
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
  if (!box || !numberField(index)) {
    // Left by a click elsewhere: a text too long for its field is refused
    // and the cell keeps what is stored.
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (const xb::Field* f = textField(index); f && line && tooLong(*f, line->text())) {
      QPointer<QAbstractItemView> view = viewOf(editor);
      tellTooLong(view ? cellCaption(*view, index) : QString(), *f);
      if (view) takeFocusBack(*view);
      return;
    }
    return QStyledItemDelegate::setModelData(editor, model, index);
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
  auto* editor = qobject_cast<QLineEdit*>(object);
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
  if (!f || !tooLong(*f, editor->text())) return QStyledItemDelegate::eventFilter(object, event);
  QPointer<QLineEdit> kept(editor);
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
