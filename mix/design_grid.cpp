#include "mix/design_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/xbase/workarea.h"

namespace mix {

namespace {

QStringList fieldsOf(const QList<GridColumn>& columns) {
  QStringList out;
  for (const GridColumn& c : columns) out << c.field;
  return out;
}

}  // namespace

GridModel::GridModel(xb::WorkArea* area, const QList<GridColumn>& columns, QObject* parent)
    : xb::TableModel(area, fieldsOf(columns), parent), columns_(columns) {}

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
  return xb::TableModel::data(index, role);
}

DesignGrid::DesignGrid(QWidget* parent) : QTableView(parent) {
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setDefaultSectionSize(64);
}

void DesignGrid::bind(xb::WorkArea* area, const QList<GridColumn>& columns) {
  GridModel* old = model_;
  model_ = area ? new GridModel(area, columns, this) : nullptr;
  setModel(model_);
  delete old;
  if (model_ && model_->rowCount() > 0) setCurrentIndex(model_->index(0, 0));
}

void DesignGrid::reload() {
  if (model_) model_->reload();
}

void DesignGrid::appendBlank() {
  xb::WorkArea* wa = area();
  if (!wa) return;
  wa->appendBlank();
  model_->reload();
  const int row = model_->rowOfRecno(wa->recno());
  if (row >= 0) setCurrentIndex(model_->index(row, 0));
  if (appended) appended();
}

void DesignGrid::keyPressEvent(QKeyEvent* e) {
  const QModelIndex at = currentIndex();
  if (e->key() == Qt::Key_Insert && insertAppends && at.column() == 0) {
    appendBlank();
    return;
  }
  if (e->key() == Qt::Key_Down && downAppends && model_ && at.row() == model_->rowCount() - 1) {
    appendBlank();
    return;
  }
  QTableView::keyPressEvent(e);
}

void DesignGrid::mousePressEvent(QMouseEvent* e) {
  const QModelIndex at = indexAt(e->pos());
  if (e->button() == Qt::RightButton && rightClickAppends && at.isValid() && at.column() == 0) {
    appendBlank();
    return;
  }
  QTableView::mousePressEvent(e);
}

}  // namespace mix
