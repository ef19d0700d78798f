/*
 * Shows a work area's rows as a Qt table model. readRows() takes a snapshot of the visible record
 * numbers, and rows refer to that snapshot, while data() asks the area for the values at each
 * call. reload() compares the area's row version with the snapshot's and either resets the model
 * or only redraws. setData() checks the typed value, puts the area's pointer on the row and passes
 * the value to the installed cell entry, or writes it to the area when there is none.
 */
#include "platform/xbase/model.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/writekinds.h"

namespace xb {

namespace {

bool numberType(FieldType t) {
  return t == FieldType::Numeric || t == FieldType::Float || t == FieldType::Double || t == FieldType::Currency ||
         t == FieldType::Integer;
}

}  // namespace

TableModel::TableModel(WorkArea* area, const QStringList& columns, QObject* parent)
    : QAbstractTableModel(parent), area_(area) {
  if (columns.isEmpty()) {
    for (int i = 0; i < area_->fieldCount(); ++i) fields_.push_back(i);
  } else {
    for (const auto& c : columns) {
      // fieldPos() counts from 1 and gives 0 for an unknown name, while fields_ counts from 0.
      int p = area_->fieldPos(c);
      if (!p) throw Error(area_->store().name(), QStringLiteral("Variable '%1' is not found").arg(c.toUpper()));
      fields_.push_back(p - 1);
    }
  }
  readRows();
}

// Builds the reverse index for rowOfRecno(). It holds row + 1, so 0 can mean not shown: for
// records 2, 1, 4 the entries from index 0 are 0, 2, 1, 0, 3. Pending numbers are negative and
// cannot be an index, so their rows are listed apart.
void TableModel::readRows() {
  version_ = area_->rowsVersion();
  recnos_ = area_->visibleRecnos();
  rowOf_.clear();
  pendingRows_.clear();
  int top = 0;
  for (int r : recnos_) top = std::max(top, r);
  rowOf_.assign(size_t(top) + 1, 0);
  for (size_t i = 0; i < recnos_.size(); ++i) {
    if (recnos_[i] > 0) rowOf_[size_t(recnos_[i])] = int(i) + 1;
    else pendingRows_.push_back(int(i));
  }
}

void TableModel::reload() {
  // What other workstations committed since the list was drawn.
  area_->revalidate();
  if (area_->rowsVersion() == version_) {
    // With no rows or columns the last index would be invalid, so nothing is emitted.
    if (!recnos_.empty() && !fields_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return;
  }
  // The rows must change between the begin and end calls, as attached views drop their indexes and
  // selection around a reset.
  beginResetModel();
  readRows();
  endResetModel();
}

// A valid parent is a cell, and cells of a table have no children.
int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(recnos_.size()); }

int TableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

// A pending number is turned into the record number the row got once written. 0 stands for a row
// out of range, which setCurrentRow() relies on to do nothing.
int TableModel::recnoAt(int row) const {
  return row >= 0 && row < int(recnos_.size()) ? area_->currentNumber(recnos_[size_t(row)]) : 0;
}

int TableModel::rowOfRecno(int recno) const {
  if (recno > 0 && size_t(recno) < rowOf_.size() && rowOf_[size_t(recno)]) return rowOf_[size_t(recno)] - 1;
  // A row appended since the rows were read may have been committed meanwhile
  // (a move under row buffering, a save): it is shown under its pending number.
  for (int i : pendingRows_)
    if (recnos_[size_t(i)] == recno || area_->currentNumber(recnos_[size_t(i)]) == recno) return i;
  return -1;
}

int TableModel::currentRow() const { return area_->eof() ? -1 : rowOfRecno(area_->recno()); }

void TableModel::setCurrentRow(int row) {
  if (int r = recnoAt(row)) area_->go(r);
}

int TableModel::appendCarry() {
  area_->appendCarry();
  // The new row is not in the snapshot until the reload, so currentRow() can find it only
  // afterwards.
  reload();
  return currentRow();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(recnos_.size()) || index.column() >= int(fields_.size())) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const int f = fields_[size_t(index.column())];
  const Field& fd = area_->fields()[f];
  Value v = area_->valueAt(recnos_[size_t(index.row())], f);
  // Editors get the stored value unformatted, for example a character field with its trailing
  // blanks; the formatting below is for display only.
  if (role == Qt::EditRole || !v.isValid()) return v;
  switch (fd.type) {
    case FieldType::Character: return text::rtrim(v.toString());
    case FieldType::Numeric:
    case FieldType::Float: return num::str(v.toDouble(), fd.width, fd.decimals).trimmed();
    case FieldType::Date: {
      QDate d = v.toDate();
      return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
    }
    case FieldType::DateTime: {
      const QDateTime t = v.toDateTime();
      return t.isValid() ? t.toString(QStringLiteral("yyyy.MM.dd hh:mm")) : QString();
    }
    case FieldType::Double: return num::shortest(v.toDouble());
    default: return v;
  }
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (readOnly_ || role != Qt::EditRole || !index.isValid() || index.row() >= int(recnos_.size())) return false;
  const Field& fd = fieldAt(index.column());
  Value v = value;
  // A text for a number field is taken only when it is a number: a letter
  // never becomes a 0 over the stored value.
  if (numberType(fd.type) && value.typeId() == QMetaType::QString) {
    // The digits are optional, so a blank text passes too. "12." and ".5" match, "1e5" and "1,000"
    // do not.
    static const QRegularExpression shape(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)? *$"));
    if (!shape.match(value.toString()).hasMatch()) return false;
    v = num::val(value.toString());
  }
  const int field = fields_[size_t(index.column())];
  // What the grid showed, taken before the pointer moves (a move may read
  // the row again): the base the entry is judged against.
  const Value shown = area_->valueAt(recnos_[size_t(index.row())], field);
  // Both sides are fitted to the field first, so "1.50" typed over 1.5 counts as unchanged. It
  // reports success without moving the pointer or calling the entry.
  if (compareValues(fitValue(fd, v), fitValue(fd, shown)) == 0) return true;
  const int recno = area_->currentNumber(recnos_[size_t(index.row())]);
  // The pointer is moved only when it is elsewhere, because leaving a row commits its row buffer.
  if (area_->eof() || area_->recno() != recno) area_->go(recno);
  bool stored = true;
  if (cellEntry_)
    stored = cellEntry_(index, v, shown);
  else
    area_->replace(field + 1, v);  // no entry installed: a plain write, as the guard sees it
  // The row count is asked again, since the entry or the move may have led to a reload with fewer
  // rows.
  if (index.row() < rowCount())
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  return stored;
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Headings may be fewer than the columns; the columns after them fall back to the field name.
  if (orientation == Qt::Horizontal && section >= 0 && section < headings_.size()) return headings_[section];
  if (orientation == Qt::Horizontal)
    return section < int(fields_.size()) ? area_->fields()[fields_[size_t(section)]].name : QVariant();
  return area_->shownRecno(recnoAt(section));
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (!readOnly_ && index.isValid()) f |= Qt::ItemIsEditable;
  return f;
}

}  // namespace xb
