#pragma once
// The mix design screen's own widgets: the model of a grid over a document's
// rows and its cells, the memo box, and a page that takes a click.
#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QScopeGuard>
#include <QWidget>
#include <cmath>
#include <functional>
#include <vector>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/basis/design_form_internal.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"

class QTableView;

namespace basis {

// The rows of one table that a grid lists: the current document's, read by
// record number, so neither the order nor the pointer of the area matters.
class DesignRowsModel : public QAbstractTableModel {
 public:
  DesignRowsModel(DesignDb& db, const QString& table, QList<GridCol> cols, std::function<std::vector<int>()> rows,
                  bool readOnly, QObject* parent)
      : QAbstractTableModel(parent), db_(db), table_(table), cols_(std::move(cols)), rows_(std::move(rows)),
        readOnly_(readOnly) {}

  int rowCount(const QModelIndex& = {}) const override { return int(recs_.size()); }
  int columnCount(const QModelIndex& = {}) const override { return int(cols_.size()); }

  int pos(int column) const { return area().fieldPos(u8(cols_[column].field)); }
  xb::WorkArea& area() const { return db_.table(table_); }
  int recAt(int row) const { return row >= 0 && row < int(recs_.size()) ? recs_[size_t(row)] : 0; }
  int rowOf(int rec) const {
    for (size_t i = 0; i < recs_.size(); ++i)
      if (recs_[i] == rec) return int(i);
    return -1;
  }

  QVariant data(const QModelIndex& i, int role) const override {
    if (role == Qt::TextAlignmentRole) {
      const int p = pos(i.column());
      const bool n = p && (isNumber(area().field(p).type) || cols_[i.column()].decimals >= 0);
      return QVariant(int(n ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const int p = pos(i.column());
    if (!p) return QString();  // a column whose field this container lacks
    const xb::Field& f = area().field(p);
    const QVariant v = area().valueAt(recAt(i.row()), p - 1);
    const int d = cols_[i.column()].decimals;
    if (isNumber(f.type)) return fixed(v.toDouble(), d >= 0 ? d : f.decimals);
    if (d >= 0) return v.toString().trimmed().isEmpty() ? QString() : fixed(num::val(v.toString()), d);
    return text::rtrim(v.toString());
  }

  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return s < cols_.size() ? u8(cols_[s].heading) : QVariant();
    return QString::number(s + 1);
  }

  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!readOnly_ && pos(i.column())) f |= Qt::ItemIsEditable;
    return f;
  }

  // A cell left after typing: the person's entry of that field over what the
  // cell showed, to the file at once, with the question where another
  // workstation changed it, named by the cell's row and column. The grids
  // show the file afterwards.
  bool setData(const QModelIndex& i, const QVariant& value, int role) override {
    if (role != Qt::EditRole || readOnly_) return false;
    const int p = pos(i.column());
    const int rec = recAt(i.row());
    if (!p || !rec) return false;
    const GridCol& c = cols_[i.column()];
    const xb::Field& f = area().field(p);
    const QString typed = value.toString().trimmed();
    QVariant stored;
    if (isNumber(f.type) || c.decimals >= 0) {
      static const QRegularExpression shape(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)?$"));
      if (value.typeId() == QMetaType::QString && !shape.match(typed).hasMatch()) return false;
      const double v = value.typeId() == QMetaType::QString ? num::val(typed) : value.toDouble();
      if (c.max > 0 && std::abs(v) > c.max) return false;
      stored = isNumber(f.type) ? QVariant(v) : QVariant(num::str(v, f.width, 1));
    } else {
      stored = value.toString();
    }
    const xb::Value shown = shownAt(rec, i.column(), p);
    if (xb::compareValues(xb::fitValue(f, stored), xb::fitValue(f, shown)) == 0) return true;
    auto* view = qobject_cast<QAbstractItemView*>(QObject::parent());
    if (!view || entering_) return false;
    // A question's own loop takes the focus from the editor: its second
    // commit of the same typing is no entry.
    entering_ = true;
    const auto done = qScopeGuard([this] { entering_ = false; });
    frame::CellEntry e = frame::CellEntry::Gone;
    try {
      area().go(rec);
      e = frame::enterValues(*view, area(), frame::cellCaption(*view, i), {{f.name, stored, shown}});
      if (!area().eof() && area().recno() == rec) area().rebase();
    } catch (const std::exception& ex) {
      // The cell keeps what is stored; the user is told what failed.
      ui::message(shell::userText(ex), kTitle, ui::Icon::Warning);
    }
    // The view is still closing the editor: the screen shows the file after.
    if (afterEntry) QMetaObject::invokeMethod(this, afterEntry, Qt::QueuedConnection);
    return e == frame::CellEntry::Stored;
  }

  // An editor opens on a cell: what the cell shows is what the person types over.
  void editing(const QModelIndex& i) {
    const int rec = recAt(i.row());
    const int p = pos(i.column());
    edited_ = {rec, i.column(), rec && p ? area().valueAt(rec, p - 1) : QVariant()};
  }
  // What the screen shows after an entry.
  std::function<void()> afterEntry;

  // Re-reads the rows; the same rows are only redrawn, so the grid keeps its
  // focus. True when the rows changed.
  bool reload() {
    const std::vector<int> now = rows_();
    if (now == recs_) {
      if (!recs_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
      return false;
    }
    beginResetModel();
    recs_ = now;
    endResetModel();
    return true;
  }

  // A new row of the table under the current document's number.
  int append() {
    const QString no = db_.docuno();
    if (no.isEmpty()) return -1;
    xb::WorkArea& wa = area();
    xb::Row row = wa.store().blankRow();
    row.values[wa.store().fieldIndex(QStringLiteral("DOCUNO"))] = no;
    wa.appendRow(row);
    const int rec = wa.recno();
    reload();
    return rowOf(rec);
  }

 private:
  // What the cell showed when its editor opened, else what it holds now.
  xb::Value shownAt(int rec, int column, int p) const {
    if (edited_.rec == rec && edited_.column == column && edited_.value.isValid()) return edited_.value;
    return area().valueAt(rec, p - 1);
  }

  DesignDb& db_;
  QString table_;
  QList<GridCol> cols_;
  std::function<std::vector<int>()> rows_;
  std::vector<int> recs_;
  bool readOnly_;
  struct Edited {
    int rec = 0;
    int column = -1;
    QVariant value;
  } edited_;
  bool entering_ = false;
};

// The grids' cells: a number cell is typed as a number box (a letter, more
// places than its field has or a number too wide for it is refused naming
// the cell, and the cell keeps the focus for the next keys); a cell not
// typed into writes nothing when it is left.
class EntryCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& i) const override {
    auto* box = new frame::InputBox(parent);
    if (const xb::Field* f = field(i)) {
      box->setCellField(*f);
      box->setHoldsNumber(numeric(i));
    }
    // Selected once its text is set; a selection deferred to the focus would
    // take the key that opened the editor away with it.
    box->setSelectsOnEntry(false);
    box->setFrame(false);
    box->setAlignment(numeric(i) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    auto* box = static_cast<frame::InputBox*>(editor);
    box->setText(i.data(Qt::DisplayRole).toString().trimmed());
    box->setModified(false);
    box->selectAll();
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& i) const override {
    auto* box = static_cast<frame::InputBox*>(editor);
    // Not typed into: what the cell showed stays the file's.
    if (!box->isModified()) return;
    const QString typed = box->text().trimmed();
    {
      frame::Refusal r = box->check(typed);
      // The whole part as the field's picture has it ("99.999"), not the
      // fewer places a wider number would be stored with.
      if (numeric(i) && r == frame::Refusal::None && !wholeFits(typed, i)) r = frame::Refusal::NotInMask;
      if (r != frame::Refusal::None) {
        QPointer<QAbstractItemView> view(qobject_cast<QAbstractItemView*>(parent()));
        const QPersistentModelIndex at(i);
        // A text too long is put right where it was typed: the editor opens
        // on it again, selected.
        const QString kept = numeric(i) ? QString() : typed;
        // The message's own loop may take the editor away: nothing of it is used after.
        if (numeric(i) || !field(i) || !view)
          box->tell(r);
        else
          // A text too long for its field, named as the grid shows the cell.
          ui::message(frame::tooLongText(frame::cellCaption(*view, i), field(i)->width), QString(), ui::Icon::Warning);
        // The person's next keys belong to the refused cell, once the view
        // has done with the key that left it (a Tab's move to the next cell).
        QTimer::singleShot(0, view, [view, at, kept] {
          if (!view || !at.isValid()) return;
          view->setCurrentIndex(at);
          view->setFocus(Qt::OtherFocusReason);
          view->edit(at);
          auto* again = qobject_cast<frame::InputBox*>(QApplication::focusWidget());
          if (kept.isEmpty() || !again || !view->isAncestorOf(again)) return;
          again->setText(kept);
          again->setModified(true);
          again->selectAll();
        });
        return;
      }
    }
    model->setData(i, typed, Qt::EditRole);
  }

  bool wholeFits(const QString& typed, const QModelIndex& i) const {
    const xb::Field* f = field(i);
    if (!f) return true;
    // A number kept as text holds one place.
    const int places = isNumber(f->type) ? f->decimals : 1;
    const double v = num::round(num::val(typed), places);
    const int digits = f->width - (places > 0 ? places + 1 : 0) - (v < 0 ? 1 : 0);
    return std::fabs(std::trunc(v)) < std::pow(10.0, std::max(0, digits));
  }

  // The field under a cell, and whether the cell holds a number.
  std::function<const xb::Field*(const QModelIndex&)> field;
  std::function<bool(const QModelIndex&)> numeric;
};

// A multi-line text box bound to a memo of the current row. What is typed is
// one entry when the box is left, over what it showed, with the question
// where another workstation changed the memo meanwhile; the screen then
// shows the file.
class MemoBox : public QPlainTextEdit {
 public:
  MemoBox(frame::Binding b, std::function<void()> afterEntry, QWidget* parent)
      : QPlainTextEdit(parent), b_(std::move(b)), afterEntry_(std::move(afterEntry)) {}
  // The text is set only when the row holds another, so the cursor stays where the user left it.
  void refresh() {
    xb::WorkArea* wa = b_.area();
    const QString t = wa && !wa->eof() && wa->fieldPos(b_.field) ? wa->get(b_.field).toString() : QString();
    // Typing not yet entered stays, over what the box showed.
    if (hasFocus() && toPlainText() != shown_) return;
    shown_ = t;
    if (t == toPlainText()) return;
    setPlainText(t);
  }

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusOutEvent(e);
    store();
  }

 private:
  void store() {
    // The question's own loop takes the focus: no second entry of the same typing.
    if (storing_) return;
    xb::WorkArea* wa = b_.area();
    const QString typed = toPlainText();
    if (!wa || wa->eof() || !wa->fieldPos(b_.field) || typed == shown_) return;
    storing_ = true;
    const auto done = qScopeGuard([this] { storing_ = false; });
    try {
      frame::enterValues(*this, *wa, frame::boxCaption(*this), {{b_.field, typed, shown_}});
    } catch (const std::exception& ex) {
      ui::message(shell::userText(ex), kTitle, ui::Icon::Warning);
    }
    if (afterEntry_) afterEntry_();
  }

  frame::Binding b_;
  std::function<void()> afterEntry_;
  QString shown_;  // what the box last showed of the file
  bool storing_ = false;
};

// A page of the frame; a click on a free spot of it is a click on the page.
class PageWidget : public QWidget {
 public:
  PageWidget(std::function<void()> clicked, QWidget* parent) : QWidget(parent), clicked_(std::move(clicked)) {}
  void mousePressEvent(QMouseEvent* e) override {
    clicked_();
    QWidget::mousePressEvent(e);
  }

 private:
  std::function<void()> clicked_;
};

// A grid over a document's rows (`appending`: the materials grid).
QTableView* makeGrid(QWidget* parent, bool appending = false);

}  // namespace basis
