#pragma once
// A grid over a design table in a work area: the columns a screen names with
// their headings and tooltips, edits written through the area. Insert (and,
// where asked, a right click) on the size column appends a blank row; moving
// down past the last row appends one too when the grid allows it.
#include <QHash>
#include <QTableView>
#include <functional>

#include "platform/xbase/model.h"

namespace mix {

struct GridColumn {
  QString field;
  QString heading;
  QString tip;
};

class DesignGrid;

class GridModel : public xb::TableModel {
  Q_OBJECT

 public:
  GridModel(xb::WorkArea* area, const QList<GridColumn>& columns, DesignGrid* grid);
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  const QList<GridColumn>& gridColumns() const { return columns_; }
  // An editor opens on the cell: what it shows there is what the person types over.
  void editing(const QModelIndex& index);

 private:
  // The person's entry of one cell, when the grid enters its cells.
  bool enterCell(const QModelIndex& index, const QVariant& typed);

  DesignGrid* grid_;
  QList<GridColumn> columns_;
  // What the cell an editor opened on showed there: the entry's base.
  struct Edited {
    int recno = 0;
    int column = -1;
    QVariant value;
  };
  Edited edited_;
  // What each cell last showed, by record and column.
  mutable QHash<QPair<int, int>, QVariant> shown_;
  bool entering_ = false;
};

class DesignGrid : public QTableView {
  Q_OBJECT

 public:
  explicit DesignGrid(QWidget* parent = nullptr);
  // Binds the grid to an area (nullptr: detached), column by column.
  void bind(xb::WorkArea* area, const QList<GridColumn>& columns);
  void unbind() { bind(nullptr, {}); }
  GridModel* gridModel() const { return model_; }
  xb::WorkArea* area() const { return model_ ? model_->area() : nullptr; }
  void reload();
  // The file's rows again, the current cell kept (its editor opened again
  // where one was open), so the keys after an entry reach the next cell.
  void reloadKeepingCell();
  // Appends a blank row at the end of the area and shows it.
  void appendBlank();

  bool insertAppends = true;       // Insert in the size column
  bool rightClickAppends = false;  // right click in the size column
  bool downAppends = true;         // moving down past the last row
  int insertColumn = -1;           // another column where Insert appends
  std::function<void()> appended;  // after a row was appended here
  // Each cell a person types into is written when it is left, as an entry of
  // its own over what the cell showed: to the file at once, with the question
  // where another workstation changed the field, named as the grid shows the
  // cell; the grid then shows the file. Off: edits go into the area's buffer.
  bool entersCells = false;
  // How a message names a cell: its row by the first column's heading and
  // value ("골재 25"), then its column's heading.
  QString cellName(const QModelIndex& index) const;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  GridModel* model_ = nullptr;
};

}  // namespace mix

namespace mix {

// The grids of the band tables: table, title and columns (size, bounds and
// the table's own values, with their tooltips).
struct BandGrid {
  const char* table;
  int area;  // the container's work area
  QString title;
  QList<GridColumn> columns;
};
const QList<BandGrid>& bandGrids();  // DEWCIP, TEWCIP, BDGS, TESLW2, DEAIRON, DESLW2, FLY, TEAIRON

}  // namespace mix
