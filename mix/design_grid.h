#pragma once
// A grid over a design table in a work area: the columns a screen names with
// their headings and tooltips, edits written through the area. Insert (and,
// where asked, a right click) on the size column appends a blank row; moving
// down past the last row appends one too when the grid allows it.
#include <QTableView>
#include <functional>

#include "platform/xbase/model.h"

namespace mix {

struct GridColumn {
  QString field;
  QString heading;
  QString tip;
};

class GridModel : public xb::TableModel {
  Q_OBJECT

 public:
  GridModel(xb::WorkArea* area, const QList<GridColumn>& columns, QObject* parent);
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  const QList<GridColumn>& gridColumns() const { return columns_; }

 private:
  QList<GridColumn> columns_;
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
  // Appends a blank row at the end of the area and shows it.
  void appendBlank();

  bool insertAppends = true;       // Insert in the size column
  bool rightClickAppends = false;  // right click in the size column
  bool downAppends = true;         // moving down past the last row
  int insertColumn = -1;           // another column where Insert appends
  std::function<void()> appended;  // after a row was appended here

 protected:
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
