#pragma once
// An item model over a work area, for record lists and browse windows: rows
// in the area's order and filter (deleted rows hidden), columns by field
// list. A cell a person edits is handed to the grid's cell entry (the
// frame's entry of that field, in the file when the cell is left); this
// layer keeps no person's value in a row buffer for a later commit.
#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/xbase/workarea.h"

namespace xb {

class TableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `columns` names the fields shown, in order; empty = every field.
  explicit TableModel(WorkArea* area, const QStringList& columns = {}, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void setReadOnly(bool on) { readOnly_ = on; }
  // Where an edited cell goes: called on the cell's row (the area's pointer
  // on it) with the typed value and what the grid showed there; true when
  // the typed value is in the file. The grid's owner installs it when it
  // makes the grid's cells. Without one a cell's value is a plain write,
  // which the write-kind guard reports.
  using CellEntryFn = std::function<bool(const QModelIndex& at, const Value& typed, const Value& shown)>;
  void setCellEntry(CellEntryFn entry) { cellEntry_ = std::move(entry); }
  bool hasCellEntry() const { return bool(cellEntry_); }
  // Column captions of the list's own; columns past them show field names.
  void setHeadings(const QStringList& headings) { headings_ = headings; }
  // Re-reads the area's rows (after its order, filter or rows changed, or
  // another workstation changed the file); when the area says they cannot
  // have changed, only the shown values are redrawn.
  void reload();
  int recnoAt(int row) const;
  int rowOfRecno(int recno) const;  // -1 when not shown
  // The row the area's pointer is on, -1 at EOF or when not shown.
  int currentRow() const;
  // Moves the area's pointer to a row (a row buffer left behind is committed).
  void setCurrentRow(int row);
  // The browse window's append (Ctrl+Y): a new row carrying the values of the
  // current one; returns its row, -1 when the area's filter hides it.
  int appendCarry();
  WorkArea* area() const { return area_; }
  // The field a column shows; a view's requery gives it a new field list,
  // so it is copied where it is kept past a step of the user's.
  const Field& fieldAt(int column) const { return area_->fields()[fields_[size_t(column)]]; }

 private:
  WorkArea* area_;
  std::vector<int> fields_;  // 0-based field indexes
  void readRows();
  std::vector<int> recnos_;
  std::vector<int> rowOf_;  // row + 1 by record number; pending appends are searched
  std::vector<int> pendingRows_;  // rows shown under a pending number
  std::uint64_t version_ = 0;
  bool readOnly_ = false;
  QStringList headings_;
  CellEntryFn cellEntry_;
};

}  // namespace xb
