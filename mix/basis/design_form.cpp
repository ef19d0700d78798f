#include "mix/basis/design_form.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <deque>
#include <random>
#include <set>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/basis/design_guard.h"
#include "mix/basis/design_bar.h"
#include "mix/basis/design_chart.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"

namespace basis {

namespace {

const QString kTitle = QStringLiteral("콘크리트 배합설계");
const char* const P = "설계기준자료";
const char* const K = "배합강도결정";
const char* const M = "배합기준자료";
const char* const R = "보정조건";
const char* const G = "강도시험결과";
const char* const B = "배치시험결과";
const char* const S = "시방배합산출결과";
const char* const L = "재료시험결과";

QString u8(const char* s) { return QString::fromUtf8(s); }

Uniform defaultUniform() {
  auto gen = std::make_shared<std::mt19937>(std::random_device{}());
  return [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); };
}

bool isNumber(xb::FieldType t) {
  return t == xb::FieldType::Numeric || t == xb::FieldType::Float || t == xb::FieldType::Double ||
         t == xb::FieldType::Currency || t == xb::FieldType::Integer;
}

QString fixed(double v, int decimals) { return QString::number(num::round(v, decimals), 'f', decimals); }

// One column of a grid: the field, its heading, the decimals shown (-1: as
// stored; a text field with decimals holds a number) and the largest value typed.
struct GridCol {
  const char* field;
  const char* heading;
  int decimals = -1;
  double max = 0;
};

}  // namespace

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

namespace {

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

// What leaving a box runs.
enum class On { Nothing, RequiredStrength, Wc, Corrections, PageOneSa, Trials, FinalTrial, Chart, Specimen };

// A cell of a page's table: a caption, a box ("@key") or a memo ("#field").
struct Cell {
  const char* text;
  int rows = 1, cols = 1;
};
using Cells = std::vector<std::vector<Cell>>;

const QStringList kBlock = {QStringLiteral("sl"), QStringLiteral("sa"), QStringLiteral("w"), QStringLiteral("a")};

}  // namespace

// A box of the screen: its key, the table and field it shows (none: a box the
// computations fill), its mask, and what leaving it runs.
struct DesignForm::BoxRow {
  const char* key;
  const char* table;
  const char* field;
  const char* mask;
  On on;
};

namespace {

using Row = std::tuple<const char*, const char*, const char*, const char*, On>;

const std::vector<Row>& boxRows() {
  using O = On;
  static const std::vector<Row> rows = {
      // the header
      {"골재최대치", P, "골재최대치", "999", O::Nothing},
      {"설계기준강도", P, "설계기준강도", "", O::RequiredStrength},
      {"슬럼프", P, "슬럼프", "999", O::RequiredStrength},
      // page 1
      {"잔골재율", P, "잔골재율", "", O::PageOneSa},
      {"물시멘트비", P, "물시멘트비", "", O::Nothing},
      {"단위수량", P, "단위수량", "", O::Nothing},
      {"조립율", P, "조립율", "", O::Nothing},
      {"기준공기량", P, "기준공기량", "", O::Nothing},
      {"용적공기량", P, "용적공기량", "", O::Nothing},
      {"설계공기량", P, "설계공기량", "", O::Nothing},
      {"혼화제사용", P, "혼화제사용", "", O::Nothing},
      // page 2
      {"토목A", K, "토목A", "", O::Wc},
      {"토목B", K, "토목B", "", O::Wc},
      {"토목A#2", K, "토목A", "", O::Nothing},
      {"토목B#2", K, "토목B", "", O::Nothing},
      {"토목B#3", K, "토목B", "", O::Nothing},
      {"배합강도", K, "배합강도", "", O::Nothing},
      {"배합강도#2", K, "배합강도", "", O::Nothing},
      {"최종물비", K, "최종물비", "", O::Nothing},
      {"최종물비#2", K, "최종물비", "", O::Nothing},
      {"SE_WA_YA", K, "SE_WA_YA", "", O::Nothing},
      {"SE_WA_BO", K, "SE_WA_BO", "", O::Nothing},
      {"NO_WA_YA", K, "NO_WA_YA", "", O::Nothing},
      {"NO_WA_BO", K, "NO_WA_BO", "", O::Nothing},
      {"SE_AIR_YA", K, "SE_AIR_YA", "", O::Nothing},
      {"SE_AIR_BO", K, "SE_AIR_BO", "", O::Nothing},
      {"NO_AIR_YA", K, "NO_AIR_YA", "", O::Nothing},
      {"NO_AIR_BO", K, "NO_AIR_BO", "", O::Nothing},
      // page 3: reference, mix condition, rules, adjustments, ranges
      {"조립율#3", P, "조립율", "", O::Corrections},
      {"물시멘트비#3", P, "물시멘트비", "", O::Corrections},
      {"기준슬럼프", P, "기준슬럼프", "999", O::Corrections},
      {"기준공기량#3", P, "기준공기량", "", O::Corrections},
      {"잔골재율#3", P, "잔골재율", "", O::Corrections},
      {"잔골재조립", M, "잔골재조립", "", O::Corrections},
      {"물결합재비", M, "물결합재비", "", O::Corrections},
      {"조건슬럼프", M, "슬럼프", "999", O::Corrections},
      {"공기량", M, "공기량", "", O::Corrections},
      {"잔골재울", M, "잔골재울", "", O::Corrections},
      {"조립율변동", R, "조립율변동", "", O::Corrections},
      {"조립율SA", R, "조립율SA", "", O::Corrections},
      {"WB변동", R, "WB변동", "", O::Corrections},
      {"SA_변동", R, "SA_변동", "", O::Corrections},
      {"SLUMP_보정", R, "SLUMP_보정", "", O::Corrections},
      {"슬럼프WA", R, "슬럼프WA", "", O::Corrections},
      {"공기량변동", R, "공기량변동", "", O::Corrections},
      {"공기량변동#2", R, "공기량변동", "", O::Corrections},
      {"공기량SA", R, "공기량SA", "", O::Corrections},
      {"공기량WA", R, "공기량WA", "", O::Corrections},
      {"SPA_SA", R, "SPA_SA", "", O::Corrections},
      {"잔골재율WA", R, "잔골재율WA", "", O::Corrections},
      {"SPA_SA#2", R, "SPA_SA", "", O::Corrections},
      {"굵은골재WA", R, "굵은골재WA", "", O::Corrections},
      {"부순골재SA", R, "부순골재SA", "", O::Corrections},
      {"부순골재WA", R, "부순골재WA", "", O::Corrections},
      {"굵은골재S2", R, "굵은골재S2", "", O::Nothing},
      {"굵은골재S3", R, "굵은골재S3", "", O::Nothing},
      {"굵은골재W2", R, "굵은골재W2", "", O::Nothing},
      {"굵은골재W3", R, "굵은골재W3", "", O::Nothing},
      {"부순골재S2", R, "부순골재S2", "", O::Nothing},
      {"부순골재S3", R, "부순골재S3", "", O::Nothing},
      {"부순골재W2", R, "부순골재W2", "", O::Nothing},
      {"부순골재W3", R, "부순골재W3", "", O::Nothing},
      // page 6
      {"목표강도", K, "목표강도", "", O::Chart},
      {"변동폭", K, "변동폭", "", O::Nothing},
      {"목표WB", K, "최종물비", "", O::Chart},
      {"배치순서", G, "배치순서", "", O::Nothing},
      {"최종WB", G, "최종WB", "", O::Nothing},
      {"최종SA", G, "최종SA", "", O::FinalTrial},
      {"W", G, "W", "", O::FinalTrial},
      {"C1", G, "C1", "", O::Nothing},
      {"C2", G, "C2", "", O::Nothing},
      {"S1", G, "S1", "", O::Nothing},
      {"S2", G, "S2", "", O::Nothing},
      {"G1", G, "G1", "", O::Nothing},
      {"G2", G, "G2", "", O::Nothing},
      {"A1", G, "A1", "", O::Nothing},
      {"A2", G, "A2", "", O::Nothing},
  };
  return rows;
}

// The boxes the computations fill (page 2's −a, page 3's results, page 4's
// blocks, page 6's specimens), by what leaving them runs.
struct Unbound {
  On on;
  const char* mask;
  std::vector<const char*> keys;
};
const std::vector<Unbound> kUnbound = {
    {On::Nothing, "", {"음수a", "dFM", "wSL", "wAR", "wSA", "sumS", "sumW", "saCorr", "wCorr"}},
    {On::Corrections, "", {"dWB", "dAR"}},
    {On::Trials, "999", {"sl1", "sl2", "sl3"}},
    {On::Trials, "", {"sa1", "sa2", "sa3", "w1", "w2", "w3", "a1", "a2", "a3", "k1", "k2", "k3"}},
    {On::Nothing, "", {"t17", "t19", "t29", "t28", "t1", "t2", "t4", "t8", "t31", "t30", "t9", "t16", "t20", "t21", "t23",
                       "b3airS", "b3airW", "b3sumW"}},
    {On::Specimen, "99.999", {"강도1", "강도2", "강도3", "강도4", "강도5", "강도6", "강도7", "강도8", "강도9"}},
};

// The memos of the pages.
const std::vector<std::pair<const char*, const char*>> kMemos = {
    {P, "비고"}, {K, "전반설명1"}, {K, "WB결정1"}, {K, "WB결정2"}};

const QList<GridCol> kTrialCols = {
    {"배치순서", "배치번호", 0},  {"WC비", "물시멘트비", 2},   {"잔골재율", "잔골재율", 1},   {"단위수량", "단위수량", 1},
    {"SLUMP", "슬럼프", 0},       {"AIR", "공기량", 2},        {"배치용량", "용량", 1},       {"시멘트", "C1", 2},
    {"플라이애시", "C2", 2},      {"잔골재1", "S1", 2},        {"잔골재2", "S2", 2},          {"부순골재1", "G1", 2},
    {"부순골재2", "G2", 2},       {"혼화제1", "A1", 4},        {"혼화제2", "A2", 4},          {"PAN", "판정"}};

// The specified mix has the trial grid's headings over fields of its own.
const QList<GridCol> kSpecifiedCols = [] {
  QList<GridCol> c = kTrialCols;
  c[1].field = "물시멘트비";
  c[11].field = "굵은골재1";
  c[12].field = "굵은골재2";
  c[15].field = "PANJUNG";
  return c;
}();

const QList<GridCol> kStrengthCols = {
    {"배치순서", "배치번호", 0}, {"WB", "물시멘트비", 2},  {"잔골재율", "잔골재율", 1}, {"단위수량", "단위수량", 1},
    {"SLUMP", "슬럼프", 0},      {"AIR", "공기량", 2},     {"강도1", "1 회", 1, 99.9}, {"강도2", "2회", 1, 99.9},
    {"강도3", "3회", 1, 99.9},   {"평균", "평균", 1, 99.9}};

const QList<GridCol> kMaterialCols = {{"재료명", "재료명"}, {"종류", "종  류"}, {"밀도", "밀  도"}, {"조립율", "조립율"},
                                      {"흡수율", "흡수율(%)"}, {"사용비율", "사용비율(%)"}, {"제조사산지", "제조사(산지)"}};

const QList<GridCol> kListCols = {
    {"DOCUNO", "서류번호"}, {"골재최대치", "골재치수", 0}, {"설계기준강도", "설계강도", 1}, {"슬럼프", "슬럼프", 0}};

// The tables of the pages, row by row.
const Cells kHeader = {
    {{"구  분"}, {"골재최대치수(mm)"}, {"설계기준강도(MPa)"}, {"슬럼프(mm)"}},
    {{"배합비"}, {"@골재최대치"}, {"@설계기준강도"}, {"@슬럼프"}},
};

const Cells kPage1 = {
    {{"항  목"}, {"기준치"}, {"비   고"}},
    {{"잔 골재 율(S/A) %"}, {"@잔골재율"}, {"#비고", 8}},
    {{"물  결 합 재 비 %"}, {"@물시멘트비"}},
    {{"단 위  수 량 kg/m3"}, {"@단위수량"}},
    {{"잔 골재 조 립 율 %"}, {"@조립율"}},
    {{"기  준  공 기 량 %"}, {"@기준공기량"}},
    {{"용  적  공 기 량 %"}, {"@용적공기량"}},
    {{"설  계  공 기 량 %"}, {"@설계공기량"}},
    {{"혼화제(AD)사용량 %"}, {"@혼화제사용"}},
};

const Cells kPage2Fcr = {
    {{"#전반설명1", 1, 8}},
    {{"A. 해당강도의 경우 적용수치는   a ="}, {"@토목A"}, {", b ="}, {"@토목B"}},
    {{"#WB결정1", 1, 8}},
    {{"Fcr ="}, {"@토목A#2"}, {"+"}, {"@토목B#2"}, {"x  B /W  ="}, {"@배합강도"}, {"MPa"}},
    {{" W/B = "}, {"@토목B#3"}, {"/ ("}, {"@배합강도#2"}, {"+"}, {"@음수a"}, {") x 100 ="}, {"@최종물비"}, {"%"}},
    {{"결정  W/B = "}, {"@최종물비#2"}, {"%"}},
};

const Cells kFrost = {
    {{"구조물의 노출", 2}, {"기상조건", 1, 4}},
    {{"기상작용이 심한 경우 또는\n동결융해가 종종 반복되는 경우", 1, 2}, {"기상작용이 심하지 않은 경우\n빙점이하의 기온으로 되는 일이드문 경우", 1, 2}},
    {{"단면"}, {"얇은 경우 주(2)"}, {"보통의경우 주(3)"}, {"얇은 경우 주(2)"}, {"보통의경우 주(3)"}},
    {{"1)계속해서 또는 종종 물로\n포함되는 경우 주(1)"}, {"@SE_WA_YA"}, {"@SE_WA_BO"}, {"@NO_WA_YA"}, {"@NO_WA_BO"}},
    {{"2)계속해서 또는 종종 물로\n포함되는 경우"}, {"@SE_AIR_YA"}, {"@SE_AIR_BO"}, {"@NO_AIR_YA"}, {"@NO_AIR_BO"}},
};

const Cells kPage3 = {
    {{"항 목", 2}, {"기준배합", 2}, {"배합조건", 2}, {"", 2, 4}, {"잔골재율보정(S/A)", 1, 2}, {"단위수량보정(물)", 1, 2}},
    {{"계산"}, {"조정치"}, {"계산"}, {"조정치"}},
    {{"잔골재조립율"}, {"@조립율#3"}, {"@잔골재조립"}, {"조립율변동값"}, {"@조립율변동"}, {"x"}, {"@조립율SA"}, {"@dFM"}, {""}, {"보정하지 않음", 1, 2}},
    {{"물-결합재비"}, {"@물시멘트비#3"}, {"@물결합재비"}, {"W/B변동값"}, {"@WB변동"}, {"x"}, {"@SA_변동"}, {"@dWB"}, {""}, {"보정하지 않음", 1, 2}},
    {{"슬  럼  프"}, {"@기준슬럼프"}, {"@조건슬럼프"}, {"슬럼프변동값"}, {"@SLUMP_보정"}, {"x W x"}, {"@슬럼프WA"}, {"보정하지 않음", 1, 2}, {"@wSL"}, {""}},
    {{"공  기  량", 2}, {"@기준공기량#3", 2}, {"@공기량", 2}, {"공기량변동값"}, {"@공기량변동"}, {"x"}, {"@공기량SA"}, {"@dAR"}, {""}},
    {{"공기량변동값"}, {"@공기량변동#2"}, {"x W x"}, {"@공기량WA"}, {""}, {""}, {"@wAR"}, {""}},
    {{"잔골재율(S/A)"}, {"@잔골재율#3"}, {"@잔골재울"}, {"S/A변동값"}, {"@SPA_SA"}, {"x"}, {"@잔골재율WA"}, {"보정하지 않음", 1, 2}, {"@wSA"}, {""}},
    {{"굵은골재\n자갈 사용시", 2}, {"", 2}, {"", 2}, {"@굵은골재S2"}, {"-"}, {"@굵은골재S3"}, {"민큼작게"}, {""}, {"@SPA_SA#2", 2}, {""}, {"@굵은골재WA", 2}},
    {{"@굵은골재W2"}, {"-"}, {"@굵은골재W3"}, {"민큼작게"}, {""}, {""}},
    {{"부순잔골재\n부순잔골재사용시", 2}, {"", 2}, {"", 2}, {"@부순골재S2"}, {"-"}, {"@부순골재S3"}, {"민큼크게"}, {""}, {"@부순골재SA", 2}, {""}, {"@부순골재WA", 2}},
    {{"@부순골재W2"}, {"-"}, {"@부순골재W3"}, {"민큼크게"}, {""}, {""}},
    {{"합    계"}, {""}, {""}, {"보정치 합", 1, 4}, {"@sumS"}, {""}, {"@sumW"}, {""}},
    {{"수정 설계치"}, {""}, {""}, {"잔골재율(S/A) %:", 1, 2}, {"단위수량(w) Kg:", 1, 2}, {"@saCorr"}, {""}, {"@wCorr"}, {""}},
};

// Block b of page 4 (1 to 3): values, then the corrections to the next batch.
Cells trialBlock(int b) {
  static const char* cells[3][10] = {{"@t17", "@t19", "@k1", "@t29", "@t28", "@t1", "@t2"},
                                     {"@t4", "@t8", "@k2", "@t31", "@t30", "@t9", "@t16"},
                                     {"@t20", "@t21", "@k3", "@b3airS", "@b3airW", "@t23", "@b3sumW"}};
  static std::deque<QByteArray> keep;
  auto key = [](const char* base, int b) {
    keep.push_back(QByteArray("@") + base + QByteArray::number(b));
    return keep.back().constData();
  };
  const char* const* c = cells[b - 1];
  return {
      {{"슬럼프(mm)"}, {key("sl", b)}, {"S/A(%)"}, {key("sa", b)}},
      {{"수량(kg/m3)"}, {key("w", b)}, {"공기량(%)"}, {key("a", b)}},
      {{""}, {"S/A보정"}, {" W 보정"}},
      {{"슬럼프 보정"}, {"-"}, {c[0]}},
      {{"S/A  보정"}, {"-"}, {c[1]}},
      {{"작업성 보정"}, {c[2]}, {"-"}},
      {{"공기량 보정"}, {c[3]}, {c[4]}},
      {{"합 계"}, {c[5]}, {c[6]}},
  };
}

const Cells kPage6Boxes = {
    {{"목표강도"}, {"@목표강도"}, {"변동폭"}, {"@변동폭"}, {"목표WB"}, {"@목표WB"}, {"배치번호"}, {"@배치순서"}},
};
const Cells kFinal = {
    {{"WB(%)"}, {"SA(%)"}, {"W"}, {"C1"}, {"C2"}, {"S1"}, {"S2"}, {"G1"}, {"G2"}, {"A1"}, {"A2"}},
    {{"@최종WB"}, {"@최종SA"}, {"@W"}, {"@C1"}, {"@C2"}, {"@S1"}, {"@S2"}, {"@G1"}, {"@G2"}, {"@A1"}, {"@A2"}},
};
const Cells kSpecimens = {
    {{""}, {"1 회"}, {"2회"}, {"3회"}},
    {{"배치 1"}, {"@강도1"}, {"@강도2"}, {"@강도3"}},
    {{"배치 2"}, {"@강도4"}, {"@강도5"}, {"@강도6"}},
    {{"배치 3"}, {"@강도7"}, {"@강도8"}, {"@강도9"}},
};

QGroupBox* section(const QString& title, QWidget* parent) {
  auto* g = new QGroupBox(title, parent);
  g->setFlat(false);
  return g;
}

QTableView* makeGrid(QWidget* parent, bool appending = false) {
  QTableView* v = appending ? new AppendingView(parent) : new EntryView(parent);
  v->verticalHeader()->setDefaultSectionSize(22);
  v->horizontalHeader()->setStretchLastSection(true);
  v->horizontalHeader()->setMinimumSectionSize(56);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  return v;
}

}  // namespace

DesignForm::DesignForm(shell::Runtime& rt, Uniform u, StepsFactory steps, QWidget* parent)
    : QWidget(parent, Qt::Window), ownDb_(std::make_unique<DesignDb>(rt)), db_(ownDb_.get()) {
  init(std::move(u), std::move(steps));
}

DesignForm::DesignForm(DesignDb& db, Uniform u, StepsFactory steps, QWidget* parent)
    : QWidget(parent, Qt::Window), db_(&db) {
  init(std::move(u), std::move(steps));
}

void DesignForm::init(Uniform u, StepsFactory steps) {
  setObjectName(QStringLiteral("new_nasatest"));
  setWindowTitle(kTitle);
  db_->goLast();
  design_ = std::make_unique<Design>(*db_, u ? std::move(u) : defaultUniform());
  steps_ = steps ? steps(*design_) : std::make_unique<DesignRun>(*design_);
  build();
  // The guards' messages name a box as this screen shows it.
  setBoxNames([w = QPointer<DesignForm>(this)](const QString& key) {
    frame::InputBox* b = w ? w->box(key) : nullptr;
    return b ? QStringLiteral("'%1'").arg(frame::boxCaption(*b)) : QString();
  });
  // Init: the last document, its required strength and its fit.
  run("Init", [this] {
    steps_->배합강도결정();
    refresh();
    showRegression(steps_->회기분석(chosenWb()));
    refresh();
  });
}

DesignForm::~DesignForm() { setBoxNames({}); }

// Esc closes the screen as "종료" does; a box being typed in has been left
// before the key reaches the window, so what was typed is stored first.
void DesignForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && !e->modifiers()) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool DesignForm::run(const char* routine, const std::function<void()>& f) {
  // A step's message box or refresh moves the focus; what that fires waits for no second run.
  if (busy_) return false;
  busy_ = true;
  const auto done = qScopeGuard([this] { busy_ = false; });
  try {
    // The step's writes are its results, never a person's entry: one that
    // meets another workstation's value keeps it for now, and the step runs
    // once more on the document as the file holds it, so that what it
    // computes from the inputs on the file's rows is what the file keeps.
    bool stale = false;
    {
      xb::StepWrites step;
      f();
      stale = step.stale();
    }
    if (stale) {
      rebaseDocument();
      xb::StepWrites again;
      f();
    }
    return true;
  } catch (const std::exception& e) {
    // What failed is told; the boxes keep what was typed.
    ui::message(shell::userText(e) + QStringLiteral("\n(") + u8(routine) + QStringLiteral(")"), kTitle,
                ui::Icon::Warning);
    return false;
  }
}

void DesignForm::rebaseDocument() {
  xb::WorkArea& parent = db_->parent();
  if (parent.eof()) return;
  parent.rebase();
  for (const QString& child : designChildren()) {
    xb::WorkArea& wa = db_->table(child);
    for (int rec : db_->rows(child)) {
      wa.go(rec);
      wa.rebase();
    }
  }
  parent.go(parent.recno());  // every child back on the document's first row
}

void DesignForm::bindBox(frame::InputBox* b, const BoxRow& row) {
  b->setObjectName(u8(row.key));
  if (row.mask && *row.mask) b->setMask(u8(row.mask));
  if (row.table) {
    const QString table = u8(row.table);
    const bool focusRow = QByteArray(row.key) == "배치순서";
    b->setBinding({[this, table, focusRow]() -> xb::WorkArea* {
                     xb::WorkArea& wa = db_->table(table);
                     if (table == designParent()) return &wa;
                     if (focusRow && strengthRec_) {
                       wa.go(strengthRec_);
                       return &wa;
                     }
                     db_->first(table);  // the document's row (the first of several)
                     return &wa;
                   },
                   u8(row.field)});
    // A document made before it had its rows: the row a box is typed into
    // is made then, and takes the typed value when the box is left.
    if (table != designParent())
      connect(b, &QLineEdit::textEdited, this, [this, table] {
        if (db_->parent().eof() || db_->first(table)) return;
        db_->completeRows();
      });
  }
  b->setAlignment(Qt::AlignRight);
  const BoxRow copy = row;
  connect(b, &frame::InputBox::left, this, [this, copy] { leave(copy); });
}

void DesignForm::build() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 6);

  // The boxes of every page first, so the tables below only place them.
  auto add = [this](const BoxRow& r) {
    auto* b = new frame::InputBox(this);
    bindBox(b, r);
    boxes_.insert(u8(r.key), b);
  };
  for (const auto& [key, table, field, mask, on] : boxRows()) add({key, table, field, mask, on});
  for (const Unbound& u : kUnbound)
    for (const char* key : u.keys) add({key, nullptr, nullptr, u.mask, u.on});
  // The specimen strengths go by their batch and their test, as page 6 heads them.
  for (int i = 0; i < 9; ++i)
    if (frame::InputBox* b = boxes_.value(QStringLiteral("강도%1").arg(i + 1)))
      b->setProperty("caption", QStringLiteral("배치 %1 %2").arg(i / 3 + 1).arg(u8(kSpecimens[0][size_t(i % 3 + 1)].text)));
  for (const auto& [table, field] : kMemos) {
    const QString t = u8(table);
    auto* m = new MemoBox({[this, t]() -> xb::WorkArea* {
                             if (t != designParent()) db_->first(t);
                             return &db_->table(t);
                           },
                           u8(field)},
                          [this] { refresh(); }, this);
    m->setObjectName(u8(field));
    if (QByteArray(field) != "비고") m->setMaximumHeight(80);
    memos_.insert(u8(field), m);
  }

  auto place = [this](QWidget* parent, const Cells& cells) {
    auto* g = new QGridLayout(parent);
    g->setSpacing(2);
    std::set<std::pair<int, int>> taken;
    for (int r = 0; r < int(cells.size()); ++r) {
      int c = 0;
      for (const Cell& cell : cells[size_t(r)]) {
        while (taken.count({r, c})) ++c;
        const QString t = u8(cell.text);
        QWidget* w = nullptr;
        if (t.startsWith(u'@')) {
          w = boxes_.value(t.mid(1));
        } else if (t.startsWith(u'#')) {
          w = memos_.value(t.mid(1));
        } else {
          auto* l = new QLabel(t, parent);
          l->setFrameShape(QFrame::StyledPanel);
          l->setAlignment(Qt::AlignCenter);
          l->setWordWrap(true);
          w = l;
        }
        if (w) {
          w->setParent(parent);
          if (qobject_cast<frame::InputBox*>(w)) w->setMaximumWidth(150);
          g->addWidget(w, r, c, cell.rows, cell.cols);
        }
        for (int dr = 0; dr < cell.rows; ++dr)
          for (int dc = 0; dc < cell.cols; ++dc) taken.insert({r + dr, c + dc});
        c += cell.cols;
      }
    }
    return g;
  };

  // Header, list and bar.
  auto* head = new QHBoxLayout;
  auto* design = section(QStringLiteral("1.설계규격"), this);
  place(design, kHeader);
  head->addWidget(design, 2);
  auto* list = makeGrid(this);
  list->setObjectName(QStringLiteral("list"));
  auto* listModel = new DesignRowsModel(*db_, designParent(), kListCols, [this] { return db_->parent().liveRecnos(); },
                                        true, list);
  list->setModel(listModel);
  list->setMaximumHeight(130);
  grids_.insert(QStringLiteral("list"), list);
  models_.insert(QStringLiteral("list"), listModel);
  head->addWidget(list, 3);
  bar_ = new DesignBar(*design_,
                       {[this] { afterNewDocument(); }, [this] { return page4(); }, [this] { close(); }}, this);
  head->addWidget(bar_, 1);
  top->addLayout(head);

  pages_ = new QTabWidget(this);
  top->addWidget(pages_, 1);
  const char* titles[] = {"설계적용기준", "배합강도결정", "잔골재율및단위수량결정", "시험배치산출및시험", "시방배합산출근거",
                          "그래프작성"};
  for (int i = 0; i < 6; ++i) {
    auto* page = new PageWidget([this, i] { clickPage(i); }, pages_);
    page->setObjectName(QStringLiteral("Page%1").arg(i + 1));
    auto* v = new QVBoxLayout(page);
    auto grid = [&](const QString& key, const char* table, const QList<GridCol>& cols, bool appending) {
      QTableView* view = makeGrid(page, appending);
      view->setObjectName(key);
      const QString t = u8(table);
      auto* m = new DesignRowsModel(*db_, t, cols, [this, t] { return db_->rows(t); }, false, view);
      view->setModel(m);
      m->afterEntry = [this] { refresh(); };
      auto* cells = new EntryCells(view);
      cells->field = [m](const QModelIndex& i) -> const xb::Field* {
        const int p = m->pos(i.column());
        return p ? &m->area().field(p) : nullptr;
      };
      cells->numeric = [m, cols](const QModelIndex& i) {
        const int p = m->pos(i.column());
        return p && (isNumber(m->area().field(p).type) || cols.value(i.column()).decimals >= 0);
      };
      view->setItemDelegate(cells);
      grids_.insert(key, view);
      models_.insert(key, m);
      return view;
    };
    if (i == 0) {
      auto* s = section(QStringLiteral("2.설계적용기준"), page);
      place(s, kPage1);
      v->addWidget(s);
      auto* m = section(QStringLiteral("3.재료 시험 결과"), page);
      auto* ml = new QVBoxLayout(m);
      ml->addWidget(grid(QStringLiteral("materials"), L, kMaterialCols, true));
      v->addWidget(m, 1);
    } else if (i == 1) {
      auto* s = section(QStringLiteral("4.배합강도의 결정"), page);
      place(s, kPage2Fcr);
      v->addWidget(s);
      auto* f = section(QStringLiteral("(2)내동해성에 소요되는 물-결합재비의 결정(콘크리트표준 시방서해설 p.102의 표2.14)"), page);
      auto* fl = new QVBoxLayout(f);
      fl->addWidget(new QLabel(QStringLiteral(" p.98-104의 2.4.3항 기준"), f));
      auto* ft = new QWidget(f);
      place(ft, kFrost);
      fl->addWidget(ft);
      v->addWidget(f);
      auto* d = section(QStringLiteral("(3)  물-결합재비 결정"), page);
      place(d, {{{"#WB결정2"}}});
      v->addWidget(d, 1);
    } else if (i == 2) {
      auto* s = section(QStringLiteral("5.잔골재율및단위수량결정"), page);
      place(s, kPage3);
      v->addWidget(s);
      v->addStretch(1);
    } else if (i == 3) {
      v->addWidget(new QLabel(QStringLiteral("7.시험배합의 산출및 시험"), page));
      v->addWidget(new QLabel(QStringLiteral("7.1 제1 시험배치"), page));
      auto* blocks = new QHBoxLayout;
      const char* captions[] = {" 제1 시험배치", "제2 시험배치", "제3 시험배치"};
      for (int b = 1; b <= 3; ++b) {
        auto* g = section(u8(captions[b - 1]), page);
        place(g, trialBlock(b));
        blocks->addWidget(g);
      }
      v->addLayout(blocks);
      QTableView* t = grid(QStringLiteral("trials"), B, kTrialCols, false);
      v->addWidget(t, 1);
    } else if (i == 4) {
      v->addWidget(new QLabel(QStringLiteral("8.시방배합의 산출및 시험"), page));
      v->addWidget(grid(QStringLiteral("specified"), S, kSpecifiedCols, false), 1);
    } else {
      auto* row = new QHBoxLayout;
      auto* left = new QVBoxLayout;
      QTableView* s = grid(QStringLiteral("strength"), G, kStrengthCols, false);
      left->addWidget(s, 1);
      auto* boxesRow = new QWidget(page);
      place(boxesRow, kPage6Boxes);
      left->addWidget(boxesRow);
      auto* fin = section(QStringLiteral("최종 시방배합 재료량"), page);
      place(fin, kFinal);
      left->addWidget(fin);
      auto* specimens = section(QStringLiteral("강도"), page);
      place(specimens, kSpecimens);
      left->addWidget(specimens);
      generate_ = new QCheckBox(QStringLiteral("강도생성"), page);
      generate_->setObjectName(QStringLiteral("Check1"));
      left->addWidget(generate_);
      regression_ = new QLabel(page);
      regression_->setObjectName(QStringLiteral("msg"));
      regression_->setFrameShape(QFrame::StyledPanel);
      regression_->setMinimumHeight(90);
      regression_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      left->addWidget(regression_);
      row->addLayout(left, 1);
      chartBox_ = new QWidget(page);
      chartBox_->setObjectName(QStringLiteral("Oleboundcontrol1"));
      chartBox_->setMinimumSize(420, 360);
      auto* cl = new QVBoxLayout(chartBox_);
      cl->setContentsMargins(0, 0, 0, 0);
      row->addWidget(chartBox_, 1);
      v->addLayout(row, 1);
    }
    pages_->addTab(page, u8(titles[i]));
  }
  connect(pages_, &QTabWidget::tabBarClicked, this, [this](int i) {
    if (i >= 0) clickPage(i);
  });
  // The tick is not stored: each click, ticking or unticking, generates anew.
  connect(generate_, &QCheckBox::clicked, this, [this] {
    run("Check1.Click", [this] {
      steps_->강도생성();
      refresh();
      showRegression(steps_->그래프표시(chosenWb()));
      const chart::Chart c = steps_->엑셀();
      applyFont();
      showChart();
      if (const auto p = steps_->배치시험3_w_sa구하기(page4(), number(QStringLiteral("최종SA")), number(QStringLiteral("W"))))
        showPage4(*p);
      refresh();
    });
  });

  // The list: every move of its focus, to a row or a column, recomputes.
  connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, listModel](const QModelIndex& now) {
            if (loading_ || !now.isValid()) return;
            const int rec = listModel->recAt(now.row());
            if (!rec) return;
            run("grdList.AfterRowColChange", [this, rec] {
              db_->parent().go(rec);
              db_->docuno();
              listMoved();
            });
          });
  QTableView* strength = grids_.value(QStringLiteral("strength"));
  DesignRowsModel* sm = models_.value(QStringLiteral("strength"));
  connect(strength->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, sm](const QModelIndex& now) {
    if (loading_ || !now.isValid()) return;
    strengthRec_ = sm->recAt(now.row());
    run("grdStrength.AfterRowColChange", [this] { runFinalTrial(); });
  });
}

void DesignForm::refresh() {
  const bool was = loading_;
  loading_ = true;
  // The focus row of the strength grid stays only while it is the document's.
  if (strengthRec_) {
    const std::vector<int> rows = db_->rows(u8(G));
    if (std::find(rows.begin(), rows.end(), strengthRec_) == rows.end()) strengthRec_ = 0;
  }
  // A box under the focus too: what it holds is stored, and a step may have
  // overwritten it (a typed target strength goes back to Fcr).
  for (frame::InputBox* b : std::as_const(boxes_))
    if (b->binding().bound()) b->refresh();
  for (QWidget* m : std::as_const(memos_)) static_cast<MemoBox*>(m)->refresh();
  // −a follows the text of a in the current document.
  db_->first(u8(K));
  const xb::WorkArea& k = db_->table(u8(K));
  boxes_.value(QStringLiteral("음수a"))->setText(k.eof() ? QString() : fixed(-num::val(k.get(QStringLiteral("토목A")).toString()), 1));
  for (auto it = models_.begin(); it != models_.end(); ++it)
    if (it.value()->reload()) grids_.value(it.key())->resizeColumnsToContents();
  DesignRowsModel* lm = models_.value(QStringLiteral("list"));
  QTableView* list = grids_.value(QStringLiteral("list"));
  const int row = db_->parent().eof() ? -1 : lm->rowOf(db_->parent().recno());
  if (row >= 0 && list->currentIndex().row() != row)
    list->setCurrentIndex(lm->index(row, std::max(0, list->currentIndex().column())));
  showChart();
  loading_ = was;
}

void DesignForm::listMoved() {
  strengthRec_ = 0;
  steps_->배합강도결정();
  refresh();
  showRegression(steps_->회기분석(chosenWb()));
  refresh();
}

void DesignForm::afterNewDocument() {
  // "입력" computes nothing: the copy is shown as it was copied.
  strengthRec_ = 0;
  refresh();
  grids_.value(QStringLiteral("list"))->setFocus();
}

void DesignForm::clickPage(int i) {
  run("PageFrame1.Click", [this, i] {
    switch (i) {
      case 1: steps_->wc계산(); break;
      case 2: showPage3(steps_->보정량계산()); break;
      case 3:
        showPage4(steps_->s2계산());
        if (const auto p = steps_->배치시험3_w_sa구하기(page4(), number(QStringLiteral("최종SA")), number(QStringLiteral("W"))))
          showPage4(*p);
        break;
      case 4: steps_->시방배합산출(); break;
      case 5:
        steps_->wc계산();
        refresh();
        showRegression(steps_->그래프표시(chosenWb()));
        steps_->엑셀();
        applyFont();
        showPage4(steps_->s2계산());
        break;
      default: return;  // the first page runs nothing
    }
    refresh();
  });
}

void DesignForm::leave(const BoxRow& row) {
  if (loading_) return;
  run(row.key, [this, &row] {
    switch (row.on) {
      case On::Nothing:
        // A header value the document list shows: the list shows the file's.
        if (u8(row.table) == designParent())
          if (DesignRowsModel* lm = models_.value(QStringLiteral("list"))) lm->reload();
        return;
      case On::RequiredStrength: steps_->배합강도결정(); break;
      case On::Wc: steps_->wc계산(); break;
      case On::Corrections: showPage3(steps_->보정량계산()); break;
      case On::PageOneSa:
        // The box has stored what was typed; page 3's reference S/A shows it now.
        boxes_.value(QStringLiteral("잔골재율#3"))->refresh();
        break;
      case On::Trials: runTrials(); break;
      case On::FinalTrial: runFinalTrial(); return;
      case On::Chart:
        steps_->엑셀();
        applyFont();
        showChart();
        showRegression(steps_->그래프표시(chosenWb()));
        break;
      case On::Specimen: strengthLeft(QString::fromUtf8(row.key).mid(2).toInt() - 1); return;
    }
    refresh();
  });
}

void DesignForm::runTrials() {
  if (const auto p = steps_->배치시험데이타입력(page4())) showPage4(*p);
}

void DesignForm::runFinalTrial() {
  if (const auto p = steps_->배치시험3_w_sa구하기(page4(), number(QStringLiteral("최종SA")), number(QStringLiteral("W"))))
    showPage4(*p);
  refresh();
}

void DesignForm::strengthLeft(int i) {
  const QString key = QStringLiteral("강도%1").arg(i + 1);
  if (number(key) == 0) {
    frame::InputBox* b = boxes_.value(key);
    const QString name = b ? frame::boxCaption(*b) : QString();
    ui::message(name.isEmpty() ? QStringLiteral("0 은 안됩니다!!") : QStringLiteral("'%1': 0 은 안됩니다!!").arg(name), kTitle);
    setNumber(key, strengths_[size_t(i)], 3);
    return;
  }
  const std::array<double, 9> typed = strengthBoxes();
  const auto q = steps_->그래프재작성(typed, chosenWb());
  strengths_ = typed;
  showRegression(q);
  refresh();
}

void DesignForm::setNumber(const QString& key, double v, int decimals) {
  if (frame::InputBox* b = boxes_.value(key)) b->setText(fixed(v, decimals));
}

double DesignForm::number(const QString& key) const {
  const frame::InputBox* b = boxes_.value(key);
  return b ? num::val(b->text()) : 0;
}

double DesignForm::chosenWb() const { return number(QStringLiteral("목표WB")); }

std::array<double, 9> DesignForm::strengthBoxes() const {
  std::array<double, 9> s{};
  for (int i = 0; i < 9; ++i) s[size_t(i)] = number(QStringLiteral("강도%1").arg(i + 1));
  return s;
}

void DesignForm::showPage3(const Page3& p) {
  const std::pair<const char*, double> cells[] = {{"dFM", p.dFM},   {"dWB", p.dWB},   {"dAR", p.dAR},
                                                  {"wSL", p.wSL},   {"wAR", p.wAR},   {"wSA", p.wSA},
                                                  {"sumS", p.sumS}, {"sumW", p.sumW}, {"saCorr", p.sa},
                                                  {"wCorr", p.w}};
  for (const auto& [key, v] : cells) setNumber(u8(key), v, key == QByteArray("sumW") ? 0 : 1);
}

Page4 DesignForm::page4() const {
  Page4 p;
  for (int i = 0; i < 3; ++i) {
    p.sl[size_t(i)] = number(QStringLiteral("sl%1").arg(i + 1));
    p.sa[size_t(i)] = number(QStringLiteral("sa%1").arg(i + 1));
    p.w[size_t(i)] = number(QStringLiteral("w%1").arg(i + 1));
    p.a[size_t(i)] = number(QStringLiteral("a%1").arg(i + 1));
  }
  p.k1 = number(QStringLiteral("k1"));
  p.k2 = number(QStringLiteral("k2"));
  const std::pair<const char*, double Page4::*> cells[] = {{"t17", &Page4::t17}, {"t19", &Page4::t19}, {"t28", &Page4::t28},
                                                           {"t29", &Page4::t29}, {"t2", &Page4::t2},   {"t1", &Page4::t1},
                                                           {"t4", &Page4::t4},   {"t8", &Page4::t8},   {"t30", &Page4::t30},
                                                           {"t31", &Page4::t31}, {"t16", &Page4::t16}, {"t9", &Page4::t9}};
  for (const auto& [key, m] : cells) p.*m = number(u8(key));
  p.t20to23 = {number(QStringLiteral("t20")), number(QStringLiteral("t21")), number(QStringLiteral("k3")),
               number(QStringLiteral("t23"))};
  return p;
}

void DesignForm::showPage4(const Page4& p) {
  for (int i = 0; i < 3; ++i) {
    setNumber(QStringLiteral("sl%1").arg(i + 1), p.sl[size_t(i)], 0);
    setNumber(QStringLiteral("sa%1").arg(i + 1), p.sa[size_t(i)], 1);
    setNumber(QStringLiteral("w%1").arg(i + 1), p.w[size_t(i)], 1);
    setNumber(QStringLiteral("a%1").arg(i + 1), p.a[size_t(i)], 2);
  }
  setNumber(QStringLiteral("k1"), p.k1, 1);
  setNumber(QStringLiteral("k2"), p.k2, 1);
  const std::pair<const char*, double> cells[] = {{"t17", p.t17}, {"t19", p.t19}, {"t28", p.t28}, {"t29", p.t29},
                                                  {"t2", p.t2},   {"t1", p.t1},   {"t4", p.t4},   {"t8", p.t8},
                                                  {"t30", p.t30}, {"t31", p.t31}, {"t16", p.t16}, {"t9", p.t9}};
  for (const auto& [key, v] : cells) setNumber(u8(key), v, 1);
  // Block 3 carries no correction: four zeros, the air cells and the water total empty.
  setNumber(QStringLiteral("t20"), p.t20to23[0], 1);
  setNumber(QStringLiteral("t21"), p.t20to23[1], 1);
  setNumber(QStringLiteral("k3"), p.t20to23[2], 1);
  setNumber(QStringLiteral("t23"), p.t20to23[3], 1);
  for (const char* k : {"b3airS", "b3airW", "b3sumW"}) boxes_.value(u8(k))->clear();
}

void DesignForm::showRegression(const std::optional<Regression>& q) {
  if (!q) return;
  for (int i = 0; i < 9; ++i) setNumber(QStringLiteral("강도%1").arg(i + 1), q->strengths[size_t(i)], 3);
  strengths_ = q->strengths;
  regression_->setText(QString(q->msg).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void DesignForm::showChart() {
  xb::WorkArea& g = db_->graph();
  if (g.reccount() < 1) return;
  g.go(1);
  const QByteArray bytes = g.get(QStringLiteral("GEN1")).toByteArray();
  if (bytes.isEmpty()) return;
  chart::Chart c;
  try {
    c = chart::Chart::load(bytes);
  } catch (const std::exception&) {
    return;  // the field holds no chart: the box stays as it is
  }
  if (chartView_ && chartView_->property("chartBytes").toByteArray() == bytes) return;
  delete chartView_;
  chartView_ = chart::makeView(c, chartBox_);
  chartView_->setObjectName(QStringLiteral("chart"));
  chartView_->setProperty("chartBytes", bytes);
  chartBox_->layout()->addWidget(chartView_);
}

void DesignForm::applyFont() {
  for (QWidget* w : findChildren<QWidget*>()) {
    QFont f = w->font();
    if (f.pointSize() == kDesignFontPoints) continue;
    f.setPointSize(kDesignFontPoints);
    w->setFont(f);
  }
}

}  // namespace basis
