/*
 * Shows a design table in a grid and carries a person's edits and new rows back to its work area.
 * While cells are displayed, the model remembers their values; when an editor opens, it fixes the
 * remembered one as the base of the entry. On commit that base goes to the shared write together
 * with the typed value, and the grid reloads afterwards through a queued call. Keys and clicks can
 * append blank rows, and the column lists for the band tables stand at the end.
 */
#include "mix/design_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>

#include "frame/cells.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/xbase/workarea.h"

namespace mix {

namespace {

// Keeps the order of the columns, so a column number means the same thing in the base model and in
// columns_.
QStringList fieldsOf(const QList<GridColumn>& columns) {
  QStringList out;
  for (const GridColumn& c : columns) out << c.field;
  return out;
}

}  // namespace

GridModel::GridModel(xb::WorkArea* area, const QList<GridColumn>& columns, DesignGrid* grid)
    : xb::TableModel(area, fieldsOf(columns), grid), grid_(grid), columns_(columns) {}

// A column without a tip falls through to the base model, as do other roles and the vertical
// header.
QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o == Qt::Horizontal && section >= 0 && section < columns_.size()) {
    if (role == Qt::DisplayRole) return columns_[section].heading;
    if (role == Qt::ToolTipRole && !columns_[section].tip.isEmpty()) return columns_[section].tip;
  }
  return xb::TableModel::headerData(section, o, role);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::ToolTipRole && index.column() < columns_.size() && !columns_[index.column()].tip.isEmpty())
    return columns_[index.column()].tip;
  if (role == Qt::DisplayRole && index.isValid()) {
    // fieldPos counts from 1 and gives 0 for a missing field, while valueAt counts from 0, hence
    // pos - 1.
    const int pos = area()->fieldPos(columns_.value(index.column()).field);
    const int recno = recnoAt(index.row());
    // Remembers the raw value behind the displayed text. The key is the record number rather than
    // the row, so the value stays with its record when rows move.
    if (pos && recno) shown_[{recno, index.column()}] = area()->valueAt(recno, pos - 1);
  }
  return xb::TableModel::data(index, role);
}

// Copies the remembered value, because a repaint while the editor is open may replace the entry in
// shown_. A cell that was never displayed leaves an invalid value, and enterCell then falls back
// to the area.
void GridModel::editing(const QModelIndex& index) {
  const int recno = recnoAt(index.row());
  const auto it = shown_.constFind({recno, index.column()});
  edited_ = {recno, index.column(), it == shown_.constEnd() ? QVariant() : *it};
}

// Without entersCells the base model does the writing; only edits in the EditRole of a valid cell
// take the entry path.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!grid_ || !grid_->entersCells || role != Qt::EditRole || !index.isValid())
    return xb::TableModel::setData(index, value, role);
  return enterCell(index, value);
}

// Returns true when the value was stored or did not change. A missing field, text that is no
// number, a lost record or an entry that was not stored gives false.
bool GridModel::enterCell(const QModelIndex& index, const QVariant& typed) {
  xb::WorkArea* wa = area();
  const int pos = wa->fieldPos(columns_.value(index.column()).field);
  if (!pos || index.row() >= rowCount()) return false;
  xb::Value v = typed;
  // A text for a number field is taken only when it is a number.
  if (frame::numberFieldType(wa->field(pos).type) && typed.typeId() == QMetaType::QString) {
    // Accepts "5.", ".5", "+5" and blanks, and refuses "1e3" or "1,000". Refused text changes
    // nothing in the area.
    static const QRegularExpression shape(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)? *$"));
    if (!shape.match(typed.toString()).hasMatch()) return false;
    v = num::val(typed.toString());
  }
  const int shownRecno = recnoAt(index.row());
  // The area is moved with the translated number, but edited_ is compared with the number the grid
  // shows, since editing() stored that one.
  const int recno = wa->currentNumber(shownRecno);
  if (wa->eof() || wa->recno() != recno) wa->go(recno);
  if (wa->eof()) return false;
  // What the cell showed: what its editor opened on, else the row as this
  // workstation holds it.
  xb::Value shown = wa->get(pos);
  // The base counts only if it belongs to this very cell; a value left from another editor must
  // not be used for the comparison.
  if (edited_.recno == shownRecno && edited_.column == index.column() && edited_.value.isValid())
    shown = edited_.value;
  // Cleared once read, so one opened editor serves as base for one entry.
  edited_ = {};
  const xb::Field& f = wa->field(pos);
  // Both sides are first fitted to the field, so typing that the field would hold as the same
  // value ends here without a write.
  if (xb::compareValues(xb::fitValue(f, v), xb::fitValue(f, shown)) == 0) return true;
  // A question's own loop takes the focus from the editor: its second
  // commit of the same typing is no entry.
  if (entering_) return false;
  entering_ = true;
  // Resets the flag on every way out; a flag left set would make the grid refuse all later entries
  // that change a value.
  const auto done = qScopeGuard([this] { entering_ = false; });
  const frame::CellEntry e =
      frame::enterValues(*grid_, *wa, grid_->cellName(index), {{wa->field(pos).name, v, shown}});
  if (e == frame::CellEntry::Gone) frame::standOnLiveDocument(*wa);
  // Skipped at end of file, where there is no record to take as the new base.
  if (!wa->eof()) wa->rebase();
  // The view is still closing the editor: the grid shows the file after,
  // keeping the cell the person moved on to.
  QMetaObject::invokeMethod(grid_, [g = QPointer<DesignGrid>(grid_)] { if (g) g->reloadKeepingCell(); },
                            Qt::QueuedConnection);
  // The reload has been queued by now whatever the outcome, so a refused entry also ends with the
  // grid reloading.
  return e == frame::CellEntry::Stored;
}

DesignGrid::DesignGrid(QWidget* parent) : QTableView(parent) {
  frame::numberCells(this);
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setDefaultSectionSize(64);
}

void DesignGrid::bind(xb::WorkArea* area, const QList<GridColumn>& columns) {
  // The view gets its new model before the old one is deleted, so it never points at a freed
  // object. setModel does not delete the previous model itself.
  GridModel* old = model_;
  model_ = area ? new GridModel(area, columns, this) : nullptr;
  setModel(model_);
  delete old;
  if (!model_) return;
  // A number column is as wide as its field's widest value ("9999.999").
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
  for (int c = 0; c < columns.size(); ++c)
    if (const int pos = area->fieldPos(columns[c].field); pos > 0) {
      const xb::Field& f = area->field(pos);
      if (f.type != xb::FieldType::Numeric && f.type != xb::FieldType::Float) continue;
      // Measures as many nines as the field is wide, eight for a width of 8. Columns are only
      // widened, never narrowed.
      const int need = fontMetrics().horizontalAdvance(QString(f.width, QLatin1Char('9'))) + margin;
      if (columnWidth(c) < need) setColumnWidth(c, need);
    }
  if (model_->rowCount() > 0) setCurrentIndex(model_->index(0, 0));
}

// A cell in the size column is named by its heading and place, since its own value is what may be
// changing. Elsewhere the size identifies the row, as in "골재 25 할증계수"; a row with a blank size
// falls back to its place.
QString DesignGrid::cellName(const QModelIndex& index) const {
  const QAbstractItemModel* m = index.model();
  if (!m) return {};
  const QString column = m->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString().simplified();
  // The row headings count records, which name nothing the person reads.
  if (index.column() == 0) return frame::placedCaption(column, index.row() + 1);
  const QString first = m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().simplified();
  const QString value = m->index(index.row(), 0).data(Qt::DisplayRole).toString().simplified();
  const QString row = value.isEmpty() ? frame::placedCaption(first, index.row() + 1) : first + QLatin1Char(' ') + value;
  return row + QLatin1Char(' ') + column;
}

void DesignGrid::reload() {
  if (model_) model_->reload();
}

void DesignGrid::reloadKeepingCell() {
  if (!model_) return;
  // Position, editor state and focus must be read before the reload, which resets them. The cell
  // is kept by record number because its row may change.
  const QModelIndex at = currentIndex();
  const int recno = at.isValid() ? model_->recnoAt(at.row()) : 0;
  const int column = at.column();
  const bool editing = state() == EditingState;
  QWidget* focus = QApplication::focusWidget();
  const bool inGrid = focus && (focus == this || isAncestorOf(focus));
  // A reset takes the open editor away: the focus waits in the grid rather
  // than going on to the window's next widget.
  if (inGrid && focus != this) setFocus(Qt::OtherFocusReason);
  model_->reload();
  const int row = recno ? model_->rowOfRecno(recno) : -1;
  // If the record is no longer in the grid, no cell is chosen for it.
  if (row < 0 || column < 0) return;
  const QModelIndex again = model_->index(row, column);
  if (currentIndex() != again) setCurrentIndex(again);
  // The one-argument edit is qualified because the override below hides it. It still ends in that
  // override, so editing() records a fresh base for the reopened editor.
  if (editing && inGrid && state() != EditingState) QAbstractItemView::edit(again);
}

void DesignGrid::appendBlank() {
  xb::WorkArea* wa = area();
  if (!wa) return;
  wa->appendBlank();
  // The model must reload before it can find the new record's row. The appended callback comes
  // last, when the new row is already current.
  model_->reload();
  const int row = model_->rowOfRecno(wa->recno());
  if (row >= 0) setCurrentIndex(model_->index(row, 0));
  if (appended) appended();
}

bool DesignGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool opened = QTableView::edit(index, trigger, event);
  // Runs only when an editor really opened, so a refused attempt leaves the earlier base alone.
  if (opened && model_ && index.isValid()) model_->editing(index);
  return opened;
}

void DesignGrid::keyPressEvent(QKeyEvent* e) {
  const QModelIndex at = currentIndex();
  // With no current cell the column is -1, which equals the default insertColumn, so Insert also
  // starts an empty grid.
  if (e->key() == Qt::Key_Insert && insertAppends && (at.column() == 0 || at.column() == insertColumn)) {
    appendBlank();
    return;
  }
  // In an empty grid both sides are -1, so Down adds the first row.
  if (e->key() == Qt::Key_Down && downAppends && model_ && at.row() == model_->rowCount() - 1) {
    appendBlank();
    return;
  }
  QTableView::keyPressEvent(e);
}

void DesignGrid::mousePressEvent(QMouseEvent* e) {
  const QModelIndex at = indexAt(e->pos());
  // The press is consumed here, so the current cell becomes the new row and not the one clicked.
  if (e->button() == Qt::RightButton && rightClickAppends && at.isValid() && at.column() == 0) {
    appendBlank();
    return;
  }
  QTableView::mousePressEvent(e);
}

}  // namespace mix

namespace mix {

// Built once and shared. The size must stay the first column of each table, because appending and
// cellName both rely on column 0.
const QList<BandGrid>& bandGrids() {
  static const QList<BandGrid> g = [] {
    const QString sizeTip = QStringLiteral("여기서 Insert 키 혹은 마우스  오른쪽을 누르면 공란이 추가 됩니다.!!!");
    const QString boundTip = QStringLiteral("해당값을 할증계수처럼 골재별,강도별로 다르게 입력 할수 있음!!!");
    // Supplies the three columns that each band table starts with. Only BDGS passes false and so
    // has no tips on its bounds.
    auto band = [&](bool tips) {
      return QList<GridColumn>{{"SIZE", "골재", sizeTip},
                               {"IHGD", "이상", tips ? boundTip : QString()},
                               {"MHGD", "미만", tips ? boundTip : QString()}};
    };
    return QList<BandGrid>{
        {"DEWCIP", 51, QStringLiteral(" W/C비공식(건축)"),
         band(true) + QList<GridColumn>{{"CC", "K강도", QStringLiteral("시멘트 강도를 입력함!!!")},
                                        {"AA", "분모", QStringLiteral("건축공식 W/C = 0.61 / (F/K + 0.34) 이면 분모에 0.34, 분자에 0.61을 입력!!!")},
                                        {"BB", "분자", {}}}},
        {"TEWCIP", 52, QStringLiteral("W/C비공식(토목)"),
         band(true) + QList<GridColumn>{{"AA", "-A", QStringLiteral("F(28일강도) = -218 + 178 C/W 이면 -A에 218 (-는 빼고), B에 178을 입력!!!")},
                                        {"BB", "BxC/W", {}}}},
        {"BDGS", 53, QStringLiteral("할증계수"), band(false) + QList<GridColumn>{{"HJGS", "할증계수", {}}}},
        {"TESLW2", 57, QStringLiteral("G1,G2,G3사용량"),
         band(true) + QList<GridColumn>{{"AA", "G1", QStringLiteral("여기는 G1,G2,G3,G4사용량을 %로 입력!!!")},
                                        {"BB", "G2", {}},
                                        {"CC", "G3", {}},
                                        {"DD", "G4", {}}}},
        {"DEAIRON", 58, QStringLiteral("공기량보정"),
         band(true) + QList<GridColumn>{{"AA", "W/SA", QStringLiteral("여기는 공기량 1%당 W및 S/A보정하는 공기량을 입력!!!")},
                                        {"BB", "체적", QStringLiteral("여기는 체적보정용 공기량을 입력함!!!")}}},
        {"DESLW2", 60, QStringLiteral("슬럼프보정"), band(true) + QList<GridColumn>{{"AA", "보정", {}}}},
        {"FLY", 56, QStringLiteral("C2,B1사용량"),
         band(true) + QList<GridColumn>{{"FLYC2", "C2", QStringLiteral("여기는 C1,C2 사용량을 %로 입력!!!")}, {"FLYC3", "C3", {}}}},
        {"TEAIRON", 59, QStringLiteral("온도보정"), band(true) + QList<GridColumn>{{"AA", "보정", {}}}},
    };
  }();
  return g;
}

}  // namespace mix
