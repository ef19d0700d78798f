// The grids of the mix design screen: a grid over a document's rows, and the
// materials grid that takes a new row below its last.
#include "mix/basis/design_widgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace basis {

namespace {

// A grid over a document's rows: the model learns what a cell showed when an
// editor opens on it.
class EntryView : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  bool edit(const QModelIndex& i, EditTrigger trigger, QEvent* event) override {
    const bool opened = QTableView::edit(i, trigger, event);
    if (opened && i.isValid())
      if (auto* m = dynamic_cast<DesignRowsModel*>(model())) m->editing(i);
    return opened;
  }
};

// The materials grid takes a new row when the user moves down from its last.
class AppendingView : public EntryView {
 public:
  using EntryView::EntryView;
  void keyPressEvent(QKeyEvent* e) override {
    auto* m = static_cast<DesignRowsModel*>(model());
    if (e->key() == Qt::Key_Down && m && (m->rowCount() == 0 || currentIndex().row() == m->rowCount() - 1)) {
      const int row = m->append();
      if (row >= 0) setCurrentIndex(m->index(row, std::max(0, currentIndex().column())));
      return;
    }
    EntryView::keyPressEvent(e);
  }
};

}  // namespace

QTableView* makeGrid(QWidget* parent, bool appending) {
  QTableView* v = appending ? new AppendingView(parent) : new EntryView(parent);
  v->verticalHeader()->setDefaultSectionSize(22);
  v->horizontalHeader()->setStretchLastSection(true);
  v->horizontalHeader()->setMinimumSectionSize(56);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  return v;
}

}  // namespace basis
