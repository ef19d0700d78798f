#include "lab/concrete/lotcylinders_form.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/cells.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/overflow.h"
#include "shell/runtime.h"

namespace concrete {

namespace {

constexpr int kLotsArea = 6, kKindArea = 4, kSiteArea = 2;
const QStringList kFields{"docuno", "gongno", "tno", "type", "lot", "nap", "cdate", "day7", "day28", "number"};
const QStringList kHeadings{"서류번호", "공시체번호", "로트번호", "규격", "출하량", "현장명", "채취일자", "7일강도", "28강도", "공시체개수"};
// What a new lot row takes from the current one.
const char* const kCarried[] = {"sa_code", "nap_code", "j_code", "m_code", "c_code", "h_code", "tno",   "agg",  "tdate",
                                "cdate",   "nap",      "ndate",  "ndate1", "lot",    "man",    "cman",  "hman", "sanji"};
const QString kAddTip = QStringLiteral("여기를 더블클릭 하거나 아래방향 화살키를 누르면 추가로 입력 할 수 있습니다!!!");

QString trimmed(const QVariant& v) { return text::alltrim(v.toString()); }

class GridModel : public xb::TableModel {
 public:
  GridModel(xb::WorkArea* area, LotCylinderForm& form, QObject* parent)
      : xb::TableModel(area, kFields, parent), form_(form) {}
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !index.isValid()) return false;
    return form_.enterCell(index.row(), index.column(), value);
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < kHeadings.size()) return kHeadings[section];
    return xb::TableModel::headerData(section, o, role);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::ToolTipRole && index.column() == 0) return kAddTip;
    const QVariant v = xb::TableModel::data(index, role);
    // What an editor opens on is what the user typed over.
    if (role == Qt::EditRole) form_.noteEdited(recnoAt(index.row()), index.column(), v);
    return v;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = xb::TableModel::flags(index);
    // Columns 2 and 3 take a drop-down choice, never a typed code.
    if (index.column() == 1 || index.column() == 2) f &= ~Qt::ItemIsEditable;
    return f;
  }

 private:
  LotCylinderForm& form_;
};

// The drop-downs of columns 2 and 3: the master rows, code and name.
class ChoiceDelegate : public QStyledItemDelegate {
 public:
  ChoiceDelegate(LotCylinderForm& form, shell::Runtime& rt, QObject* parent)
      : QStyledItemDelegate(parent), form_(form), rt_(rt) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const bool kind = index.column() == 1;
    xb::WorkArea* master = rt_.session().area(kind ? kKindArea : kSiteArea);
    auto* box = new frame::CodeList(master, kind ? "name" : "goname", parent);
    box->setObjectName(kind ? QStringLiteral("JONG") : QStringLiteral("GORAE"));
    box->setCurrentIndex(-1);
    box->installEventFilter(&form_);
    LotCylinderForm* f = &form_;
    QObject::connect(box, &QComboBox::activated, box, [f, box, kind](int i) {
      const QString code = box->itemData(i).toString();
      kind ? f->chooseKind(code) : f->chooseSite(code);
    });
    return box;
  }
  void setEditorData(QWidget*, const QModelIndex&) const override {}
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

 private:
  LotCylinderForm& form_;
  shell::Runtime& rt_;
};

}  // namespace

LotCylinderForm::LotCylinderForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("기초폼1"));
  setWindowTitle(QStringLiteral("공시체 로트"));
  setModal(true);
  resize(1065, 800);
}

xb::WorkArea& LotCylinderForm::lots() const {
  xb::WorkArea* wa = rt_.session().area(kLotsArea);
  if (!wa) throw std::logic_error("the lot list is not open");
  return *wa;
}

bool LotCylinderForm::openForm() {
  xb::WorkArea* wa = rt_.session().area(kLotsArea);
  if (!wa) {
    ui::message(QStringLiteral("로트 리스트가 열려 있지 않습니다."), windowTitle(), ui::Icon::Warning);
    return false;
  }
  rt_.g().set(QStringLiteral("R_마우스"), 1);
  auto* lay = new QVBoxLayout(this);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  model_ = new GridModel(wa, *this, grid_);
  grid_->setModel(model_);
  // The number columns are typed as number boxes are: a value their field
  // does not hold as typed is refused, never rounded.
  frame::numberCells(grid_);
  grid_->setItemDelegateForColumn(1, new ChoiceDelegate(*this, rt_, grid_));
  grid_->setItemDelegateForColumn(2, new ChoiceDelegate(*this, rt_, grid_));
  // The designation column shows a whole 12-place code.
  grid_->setColumnWidth(3, std::max(grid_->columnWidth(3), grid_->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('9'))) + 16));
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  lay->addWidget(grid_);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& at) {
    if (at.isValid()) model_->setCurrentRow(at.row());
    if (at.isValid() && (at.column() == 1 || at.column() == 2)) grid_->openPersistentEditor(at);
  });
  showCurrent();
  return true;
}

void LotCylinderForm::showCurrent() {
  // Rows another workstation wrote reset the model, and the current cell
  // with it: the person stays in the column they typed into.
  const int column = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0;
  model_->reload();
  const int row = model_->currentRow();
  if (row >= 0) grid_->setCurrentIndex(model_->index(row, column));
}

void LotCylinderForm::addLotRow() {
  xb::WorkArea& wa = lots();
  showCurrent();
  if (wa.eof()) return;
  QList<QPair<QString, xb::Value>> carried;
  for (const char* f : kCarried)
    if (wa.fieldPos(f)) carried << qMakePair(QString::fromLatin1(f), wa.get(QString::fromLatin1(f)));
  wa.appendRow(wa.rowWith(carried));
  showCurrent();
}

void LotCylinderForm::choose(int area, const QString& code, const char* nameField, const char* codeTo,
                             const char* nameTo, const char* nameTag) {
  xb::WorkArea* master = rt_.session().area(area);
  xb::WorkArea& wa = lots();
  if (!master || wa.eof()) return;
  master->setOrder(rt_.g().number(QStringLiteral("R_마우스")) == 1 ? QStringLiteral("코드별") : QString::fromUtf8(nameTag));
  const int codePos = master->fieldPos("code") - 1;
  for (int r : master->visibleRecnos())
    if (trimmed(master->valueAt(r, codePos)) == code) {
      master->go(r);
      // A pick is the user's entry: written at once over what the row showed.
      const int namePos = wa.fieldPos(QString::fromLatin1(nameTo)), codePos2 = wa.fieldPos(QString::fromLatin1(codeTo));
      // The code and its name are one entry, with one question at most.
      shell::reportCommit(rt_, kLotsArea,
                          wa.enter({{namePos, trimmed(master->get(QString::fromLatin1(nameField))), wa.get(namePos)},
                                    {codePos2, code, wa.get(codePos2)}}));
      break;
    }
  showCurrent();
}

void LotCylinderForm::chooseKind(const QString& code) { choose(kKindArea, code, "name", "j_code", "agg", "이름별"); }
void LotCylinderForm::chooseSite(const QString& code) { choose(kSiteArea, code, "goname", "nap_code", "nap", "거래처별"); }

bool LotCylinderForm::enterCell(int row, int column, const QVariant& typed) {
  xb::WorkArea& wa = lots();
  if (row < 0 || row >= model_->rowCount() || column < 0 || column >= kFields.size()) return false;
  const int pos = wa.fieldPos(kFields[column]);
  xb::Value v = typed;
  // A text for a number field is taken only when it is a number: a letter
  // never becomes a 0 over the stored value.
  if (frame::numberFieldType(wa.field(pos).type) && typed.typeId() == QMetaType::QString) {
    static const QRegularExpression shape(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)? *$"));
    if (!shape.match(typed.toString()).hasMatch()) return false;
    v = num::val(typed.toString());
  }
  const int recno = wa.currentNumber(model_->recnoAt(row));
  if (wa.eof() || wa.recno() != recno) wa.go(recno);
  if (wa.eof()) return false;
  // What the cell showed: what its editor opened on, else the row as this
  // workstation holds it.
  frame::Shown shown = frame::shownOf(&wa, pos);
  if (edited_.recno == model_->recnoAt(row) && edited_.column == column) {
    shown.value = wa.get(pos);
    if (edited_.value.isValid()) shown.value = xb::fitValue(wa.field(pos), edited_.value);
  }
  edited_ = {};
  if (xb::compareValues(xb::fitValue(wa.field(pos), v), shown.value) == 0) return true;
  // A question's own loop takes the focus from the editor: its second
  // commit of the same typing is no entry.
  if (entering_) return false;
  entering_ = true;
  struct Done {
    bool& b;
    ~Done() { b = false; }
  } done{entering_};
  const frame::CellEntry entry =
      frame::enterCell(rt_, this, *grid_, model_->index(row, column), kLotsArea, wa, pos, v, shown.value);
  if (entry == frame::CellEntry::Refused) return false;
  if (entry == frame::CellEntry::Gone) frame::standOnLiveDocument(wa);
  // The user kept the other's value: the grid shows the file's row.
  if (entry == frame::CellEntry::KeptTheirs) wa.rebase();
  // The view is still closing the editor: the grid is drawn again after.
  QMetaObject::invokeMethod(this, [this] { showCurrent(); }, Qt::QueuedConnection);
  return entry == frame::CellEntry::Stored;
}

void LotCylinderForm::noteEdited(int recno, int column, const QVariant& shown) { edited_ = {recno, column, shown}; }

void LotCylinderForm::flipOrder() {
  vars::Registry& g = rt_.g();
  g.set(QStringLiteral("R_마우스"), g.number(QStringLiteral("R_마우스")) == 1 ? 0 : 1);
}

bool LotCylinderForm::eventFilter(QObject* o, QEvent* e) {
  if (qobject_cast<QComboBox*>(o) && e->type() == QEvent::MouseButtonDblClick) {
    flipOrder();
    return false;
  }
  if (!grid_) return QDialog::eventFilter(o, e);
  const bool firstColumn = grid_->currentIndex().isValid() && grid_->currentIndex().column() == 0;
  if (o == grid_ && e->type() == QEvent::KeyPress && firstColumn) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Down arrow only: Ctrl+X, which the run time delivered as the same key
    // code, cuts text here and adds no row.
    if (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier) {
      addLotRow();
      return true;
    }
  }
  if (o == grid_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (at.isValid() && at.column() == 0) {
      grid_->setCurrentIndex(at);
      addLotRow();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void LotCylinderForm::done(int r) {
  if (!closed_) {
    closed_ = true;
    // The lot list's rows are written now; a refused commit is told and kept.
    if (xb::WorkArea* wa = rt_.session().area(kLotsArea)) shell::reportCommit(rt_, kLotsArea, wa->tableUpdateLocked(false));
    if (xb::WorkArea* doc = rt_.session().area(1)) {
      rt_.session().select(1);
      vars::Registry& g = rt_.g();
      const QString number = doc->eof() ? QString() : trimmed(doc->get("docuno"));
      g.set("ddocuno", doc->eof() ? QVariant(QString()) : doc->get("docuno"));
      for (int r2 : doc->visibleRecnos())
        if (trimmed(doc->valueAt(r2, doc->fieldPos("docuno") - 1)) == number) {
          doc->go(r2);
          break;
        }
      g.set(QStringLiteral("현레코드위치"), doc->eof() ? doc->reccount() + 1 : doc->recno());
    }
  }
  QDialog::done(r);
}

}  // namespace concrete
