#pragma once
// What the chart windows share of their widgets: the row list over the row
// copy and the browse window of stored chart rows.
#include <QHash>
#include <QStringList>
#include <functional>

#include "platform/xbase/store.h"

class QDialog;
class QTableView;
class QTableWidget;
class QWidget;
namespace xb {
class TableModel;
class WorkArea;
}  // namespace xb

namespace charts {

// Grid1: 번호, 시험번호, 시험일자, 규격, the three readings and the mean.
QTableWidget* makeRowGrid(QWidget* parent);
// The grid's number columns and the copy's fields they show.
QHash<int, xb::Field> rowGridNumbers(const xb::WorkArea& copy);
// The same, where the three readings are also written to the fields `into`
// of `rows`: a reading's cell takes only what both its fields hold.
QHash<int, xb::Field> rowGridNumbers(const xb::WorkArea& copy, const xb::WorkArea& rows, const QStringList& into);
// The rows of the copy; each row's record number in column 0's user data.
// Its number cells take numbers only, the readings no more than the fields
// `into` of `rows` hold where an edit is written there too. Each column is as
// wide as its heading, the widest value its field can hold and every row it
// shows.
void fillRowGrid(QTableWidget& grid, xb::WorkArea& copy, const std::function<bool(int column)>& editable,
                 const xb::WorkArea* rows = nullptr, const QStringList& into = {});
// Each column as wide as its heading, the widest value its field can hold
// and every row it shows.
void fitRowGridColumns(QTableWidget& grid, const xb::WorkArea& copy);
// The width the grid needs to show all its columns whole beside its
// vertical scroll bar.
int rowGridWidth(const QTableWidget& grid);

// " >   Xrs 관리 도 DATA       < " over `rows`, opened on the last row;
// `setup` may add to the view before it shows. `onBrowse` replaces the modal
// run (tests). Returns the record the browse was left on, 0 for none.
int browseChartRows(QWidget* parent, xb::WorkArea& rows, const std::function<void(QTableView&, xb::TableModel&)>& setup,
                    const std::function<void(QDialog&, xb::TableModel&)>& onBrowse);

}  // namespace charts
