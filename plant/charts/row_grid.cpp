/*
 * Builds and fills the eight-column row list of the chart windows and runs the browse window over
 * stored chart rows. A grid comes from makeRowGrid; fillRowGrid then sets which field each cell
 * accepts, writes the rows and finally fits the columns, after which rowGridWidth gives a useful
 * figure. Column numbers tie the parts together: 2 is the date, 4 to 6 the readings, 7 the mean.
 * The record number kept in column 0 links a grid row to its record in the copy. Filling moves the
 * copy's record pointer.
 */
#include "plant/charts/row_grid.h"

#include <QDialog>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "frame/cells.h"
#include "platform/num/num.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"

namespace charts {

namespace {
// Indexed by grid column. The headings in makeRowGrid and the cell texts in fillRowGrid follow the
// same order, so a column has to be moved in all three places.
const char* const kGridFields[] = {"NO", "DOCUNO", "TDATE", "G", "SS281", "SS282", "SS283", "XXAVE"};
}  // namespace

namespace {

// What a field can show at its widest: its figures (a text field as a code of
// at most 12), a date as the grid writes it.
QString widestValue(const xb::Field& f) {
  // The text is measured, not shown. A field of width 7 with 2 decimals gives 7 - 3 = 4 whole
  // digits, so "9999.99"; at least one whole digit is kept. Types that are neither date, text nor
  // number give an empty string and add just the margin.
  switch (f.type) {
    case xb::FieldType::Date: return QStringLiteral("2099.12.31");
    case xb::FieldType::Character: return QString(std::min(f.width, 12), QLatin1Char('9'));
    default:
      if (!frame::numberFieldType(f.type)) return QString();
      return QString(std::max(f.width - (f.decimals > 0 ? f.decimals + 1 : 0), 1), QLatin1Char('9')) +
             (f.decimals > 0 ? QStringLiteral(".") + QString(f.decimals, QLatin1Char('9')) : QString());
  }
}

}  // namespace

void fitRowGridColumns(QTableWidget& grid, const xb::WorkArea& copy) {
  const QFontMetrics cells(grid.font());
  const QFontMetrics heads(grid.horizontalHeader()->font());
  // Item views pad a cell's text by the focus frame margin plus one pixel on either side; the
  // extra 6 is slack against cut-off text.
  const int cellMargin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 6;
  const int headMargin = 2 * grid.horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &grid) + 6;
  for (int c = 0; c < grid.columnCount(); ++c) {
    int need = 0;
    if (const QTableWidgetItem* h = grid.horizontalHeaderItem(c)) need = heads.horizontalAdvance(h->text()) + headMargin;
    // fieldPos gives 0 for a field the copy lacks, and the column is then sized by its heading and
    // rows alone. The grid may have no more columns than kGridFields has names.
    if (const int pos = copy.fieldPos(QString::fromLatin1(kGridFields[c])))
      need = std::max(need, cells.horizontalAdvance(widestValue(copy.field(pos))) + cellMargin);
    for (int r = 0; r < grid.rowCount(); ++r)
      if (const QTableWidgetItem* i = grid.item(r, c)) need = std::max(need, cells.horizontalAdvance(i->text()) + cellMargin);
    // The width is set to the exact need, so a column can shrink too, and a width dragged by hand
    // lasts until the next fill.
    if (grid.columnWidth(c) != need) grid.setColumnWidth(c, need);
  }
}

QTableWidget* makeRowGrid(QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QStringLiteral("Grid1"));
  grid->setColumnCount(8);
  grid->setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("시험번호"), QStringLiteral("시험일자"),
                                   QStringLiteral(" 규 격"), QStringLiteral("데이타1"), QStringLiteral("데이타2"),
                                   QStringLiteral("데이타3"), QStringLiteral("평  균")});
  grid->verticalHeader()->setVisible(false);
  grid->verticalHeader()->setDefaultSectionSize(22);
  return grid;
}

// Keyed by grid column. Missing fields and fields that are not numbers get no entry, which is how
// callers recognise a number column.
QHash<int, xb::Field> rowGridNumbers(const xb::WorkArea& copy) {
  QHash<int, xb::Field> columns;
  for (int c = 0; c < 8; ++c)
    if (const int pos = copy.fieldPos(QString::fromLatin1(kGridFields[c])); pos && frame::numberFieldType(copy.field(pos).type))
      columns.insert(c, copy.field(pos));
  return columns;
}

namespace {

// A number field that holds only what both `shown` and `into` hold, named as
// `shown`; `shown` itself where either keeps no fixed places.
xb::Field within(const xb::Field& shown, const xb::Field& into) {
  // Whole digits and decimals are limited separately. With room for 4 and 2 on one side and 3 and
  // 1 on the other, the result has 3 whole digits and 1 decimal, width 3 + 1 + 1 = 5, so at most
  // 999.9. The point takes a place only when there are decimals.
  auto placed = [](xb::FieldType t) { return t == xb::FieldType::Numeric || t == xb::FieldType::Float; };
  if (!placed(shown.type) || !placed(into.type)) return shown;
  const xb::NumberRoom a = xb::fieldRoom(shown), b = xb::fieldRoom(into);
  const int whole = std::min(a.whole, b.whole), places = std::min(a.places, b.places);
  xb::Field f = shown;
  f.decimals = places;
  f.width = whole + (places > 0 ? places + 1 : 0);
  return f;
}

}  // namespace

QHash<int, xb::Field> rowGridNumbers(const xb::WorkArea& copy, const xb::WorkArea& rows, const QStringList& into) {
  QHash<int, xb::Field> columns = rowGridNumbers(copy);
  // Name k of `into` belongs to reading column 4 + k, and names after the third are ignored. A
  // name that `rows` lacks leaves its column as the copy defines it.
  for (int k = 0; k < 3 && k < into.size(); ++k)
    if (const int pos = rows.fieldPos(into[k]); pos && columns.contains(4 + k))
      columns[4 + k] = within(columns[4 + k], rows.field(pos));
  return columns;
}

void fillRowGrid(QTableWidget& grid, xb::WorkArea& copy, const std::function<bool(int column)>& editable,
                 const xb::WorkArea* rows, const QStringList& into) {
  QHash<int, xb::Field> cells = rows ? rowGridNumbers(copy, *rows, into) : rowGridNumbers(copy);
  // 시험일자 is typed as a date box.
  if (const int pos = copy.fieldPos(QStringLiteral("TDATE")); pos && copy.field(pos).type == xb::FieldType::Date)
    cells.insert(2, copy.field(pos));
  frame::numberCells(&grid, cells);
  const std::vector<int> recnos = copy.liveRecnos();
  // The same rows are shown again in place: a cell being pressed or opened
  // stays the cell it was (a double click still opens it).
  bool same = grid.rowCount() == int(recnos.size()) && grid.columnCount() == 8;
  // The rows count as the same only if every record number matches in order; a single added,
  // removed or moved record rebuilds the list.
  for (int row = 0; same && row < grid.rowCount(); ++row)
    same = grid.item(row, 0) && grid.item(row, 0)->data(Qt::UserRole).toInt() == recnos[size_t(row)];
  if (!same) grid.setRowCount(0);
  int row = 0;
  for (int r : recnos) {
    copy.go(r);
    if (!same) grid.insertRow(row);
    // The order must match kGridFields. An invalid date turns into an empty text, so a row without
    // a test date shows a blank cell.
    const QStringList cells = {num::shortest(copy.get("NO").toDouble()), copy.get("DOCUNO").toString().trimmed(),
                               copy.get("TDATE").toDate().toString(QStringLiteral("yyyy.MM.dd")),
                               copy.get("G").toString().trimmed(),
                               num::shortest(copy.get("SS281").toDouble()),
                               num::shortest(copy.get("SS282").toDouble()),
                               num::shortest(copy.get("SS283").toDouble()),
                               num::shortest(copy.get("XXAVE").toDouble())};
    for (int c = 0; c < cells.size(); ++c) {
      // Existing items are reused when the rows are the same. Signals are not blocked here, so a
      // changed text reaches handlers of itemChanged, and a caller that writes edits back has to
      // allow for that.
      QTableWidgetItem* item = same ? grid.item(row, c) : nullptr;
      if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, c, item);
      }
      item->setText(cells[c]);
      const Qt::ItemFlags flags = editable(c) ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable;
      if (flags != item->flags()) item->setFlags(flags);
    }
    // Set after the cells, since a new row has no item in column 0 before. The comparison at the
    // next fill reads this number.
    grid.item(row, 0)->setData(Qt::UserRole, r);
    ++row;
  }
  fitRowGridColumns(grid, copy);
}


// The row header is hidden by makeRowGrid and so is not counted. Call this after a fill, as it
// adds up the present column widths.
int rowGridWidth(const QTableWidget& grid) {
  int w = 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
  for (int c = 0; c < grid.columnCount(); ++c) w += grid.columnWidth(c);
  return w;
}

// The view and model live only as long as this call, so neither callback may keep a pointer to
// them.
int browseChartRows(QWidget* parent, xb::WorkArea& rows, const std::function<void(QTableView&, xb::TableModel&)>& setup,
                    const std::function<void(QDialog&, xb::TableModel&)>& onBrowse) {
  QDialog browse(parent);
  browse.setWindowTitle(QStringLiteral(" >   Xrs 관리 도 DATA       < "));
  browse.resize(760, 520);
  auto* view = new QTableView(&browse);
  auto* model = new xb::TableModel(&rows, {"DOCUNO", "TDATE", "G", "SS281", "SS282", "SS283"}, view);
  model->setHeadings({QStringLiteral(" 서류번호 "), QStringLiteral(" 시험일자 "), QStringLiteral(" 규 격 "),
                      QStringLiteral(" 데이타1 "), QStringLiteral(" 데이타2 "), QStringLiteral(" 데이타3 ")});
  view->setModel(model);
  frame::numberCells(view);
  const int widths[] = {12, 10, 10, 8, 8, 8};
  // Widths are given in characters, at 9 pixels each plus 10: the document number gets 12 * 9 + 10
  // = 118.
  for (int i = 0; i < 6; ++i) view->setColumnWidth(i, widths[i] * 9 + 10);
  // Runs after the widths are set, so it may change them, but before the last row is selected.
  if (setup) setup(*view, *model);
  auto* lay = new QVBoxLayout(&browse);
  lay->addWidget(view);
  rows.goBottom();
  if (model->rowCount() > 0) view->setCurrentIndex(model->index(model->rowCount() - 1, 0));
  if (onBrowse)
    onBrowse(browse, *model);
  else
    browse.exec();
  // How the dialog was closed plays no part: the current row's record is returned even after a
  // cancel. An empty list has no current row and gives 0.
  return view->currentIndex().isValid() ? model->recnoAt(view->currentIndex().row()) : 0;
}

}  // namespace charts
