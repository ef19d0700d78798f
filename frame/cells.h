#pragma once
// Grid cells over number fields are typed as number boxes: a letter, or a
// number too wide for the field, is refused with the boxes' message, and a
// refused value never reaches the grid's model, so the cell keeps what is
// stored. A cell left without a change writes nothing.
#include <QHash>
#include <QStyledItemDelegate>

#include "platform/xbase/store.h"

class QAbstractItemView;

namespace frame {

class NumberCells : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit NumberCells(QObject* parent = nullptr);
  // A grid that is no work area's list names its number columns and the
  // field each shows.
  void setColumns(QHash<int, xb::Field> columns) { columns_ = std::move(columns); }
  // The number field under a cell, or null: a list over a work area tells it
  // by the field's type, another grid by its columns.
  const xb::Field* numberField(const QModelIndex& index) const;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  QHash<int, xb::Field> columns_;
};

// Makes the view's cells over number fields number cells (the view's own
// delegate is replaced; delegates of single columns stay).
NumberCells* numberCells(QAbstractItemView* view, QHash<int, xb::Field> columns = {});

// Whether a field holds a number by its type.
bool numberFieldType(xb::FieldType t);

}  // namespace frame
