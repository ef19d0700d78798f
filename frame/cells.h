#pragma once
// Grid cells are typed as the frame's boxes of their fields' kinds: over a
// number field a number box (a letter, or a number too wide for the field,
// is refused with the boxes' message), over a date field a date box (the
// three spellings taken, an impossible date refused naming the cell), over
// a text field a text box for the field's width (a longer text refused
// naming the cell, the editor kept open over what was typed). A
// refused value never reaches the grid's model, so the cell keeps what is
// stored. A cell left without a change writes nothing.
#include <QComboBox>
#include <QHash>
#include <QStyledItemDelegate>

#include "platform/xbase/store.h"

class QAbstractItemView;

namespace xb {
class WorkArea;
}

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
  // The field under a cell whatever its type, or null.
  const xb::Field* cellField(const QModelIndex& index) const;
  // The date field under a cell, or null: typed as a date box.
  const xb::Field* dateField(const QModelIndex& index) const;
  // The text field under a cell, or null: typed as a text box; a text
  // longer than the field is refused naming the cell, and the editor keeps
  // it with the focus.
  const xb::Field* textField(const QModelIndex& index) const;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void tellTooLong(const QString& name, const xb::Field& f) const;

  QHash<int, xb::Field> columns_;
  bool telling_ = false;
};

// A code cell's pick list: the master list's code and name side by side, in
// the list's current order, each item's data its code. A code is chosen,
// never typed; the grid's owner enters it.
class CodeList : public QComboBox {
  Q_OBJECT

 public:
  CodeList(const xb::WorkArea* master, const char* nameField, QWidget* parent = nullptr);
};

// Makes the view's cells over number fields number cells (the view's own
// delegate is replaced; delegates of single columns stay).
NumberCells* numberCells(QAbstractItemView* view, QHash<int, xb::Field> columns = {});

// Whether a field holds a number by its type.
bool numberFieldType(xb::FieldType t);

}  // namespace frame
