#include "frame/cells.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QPointer>

#include "frame/boxes.h"
#include "platform/num/num.h"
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

const xb::Field* NumberCells::numberField(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  if (auto it = columns_.constFind(index.column()); it != columns_.constEnd()) return &*it;
  QModelIndex source = index;
  while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model())) source = proxy->mapToSource(source);
  const auto* table = qobject_cast<const xb::TableModel*>(source.model());
  if (!table || source.column() < 0 || source.column() >= table->columnCount()) return nullptr;
  const xb::Field& f = table->fieldAt(source.column());
  return numberFieldType(f.type) ? &f : nullptr;
}

QWidget* NumberCells::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  const xb::Field* f = numberField(index);
  if (!f) return QStyledItemDelegate::createEditor(parent, option, index);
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
  auto* box = qobject_cast<InputBox*>(editor);
  if (!box || !numberField(index)) return QStyledItemDelegate::setEditorData(editor, index);
  box->setText(index.data(Qt::DisplayRole).toString().trimmed());
  box->selectAll();
}

void NumberCells::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* box = qobject_cast<InputBox*>(editor);
  if (!box || !numberField(index)) return QStyledItemDelegate::setModelData(editor, model, index);
  const QString typed = box->text().trimmed();
  // Left as it was shown: the stored value stays as it is, places and all.
  if (typed == index.data(Qt::DisplayRole).toString().trimmed()) return;
  if (const Refusal r = box->check(typed); r != Refusal::None) {
    // Told last: the message's own loop may take the editor away.
    QPointer<QAbstractItemView> view;
    for (QWidget* w = editor->parentWidget(); w && !view; w = w->parentWidget())
      view = qobject_cast<QAbstractItemView*>(w);
    box->tell(r);
    // The next keys go to the refused cell's grid, which stands on it.
    if (view) takeFocusBack(*view);
    return;
  }
  model->setData(index, typed, Qt::EditRole);
}

NumberCells* numberCells(QAbstractItemView* view, QHash<int, xb::Field> columns) {
  auto* cells = qobject_cast<NumberCells*>(view->itemDelegate());
  if (!cells) {
    cells = new NumberCells(view);
    view->setItemDelegate(cells);
  }
  if (!columns.isEmpty()) cells->setColumns(std::move(columns));
  return cells;
}

}  // namespace frame
