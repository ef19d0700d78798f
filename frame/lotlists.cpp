/*
 * Shows the lot table open in work area 6 as an editable grid, in one of two column layouts, and
 * leaves the lot the person ended on as that area's current record. A typed cell goes through
 * LotModel and a code picked from a list through CodeDelegate to pickCode(); both end in
 * enterValues(), which is handed the new value together with the one the row showed. The grid's
 * current row and the area's record pointer are separate, so methods that act on the row the
 * person sees first move the pointer there with setCurrentRow().
 */
#include "frame/lotlists.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/cells.h"
#include "frame/mixbrow.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame {

namespace {

// Work area numbers of the master lists, reached through LotColumn::master. A column whose master
// is 0 has no list and is edited as a plain cell.
constexpr int kGorae = 2, kMan = 3, kJong = 4, kSanji = 5;

QString trimmed(const xb::Value& v) { return text::alltrim(v.toString()); }

// A code column's list: the master list's code and name side by side, in the
// list's current order. The number columns are number cells.
class CodeDelegate : public NumberCells {
 public:
  CodeDelegate(LotList& list, shell::Runtime& rt, const QList<LotColumn>& cols)
      : NumberCells(&list), list_(list), rt_(rt), cols_(cols) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    const LotColumn& c = cols_[i.column()];
    if (!c.master) return NumberCells::createEditor(parent, o, i);
    // Each opening of a code list starts from 1, so pickCode() uses code order unless
    // toggleOrder() flips the value while the list is open.
    rt_.g().set(QStringLiteral("R_마우스"), 1);
    return new CodeList(rt_.session().area(c.master), c.master == kGorae ? "goname" : "name", parent);
  }
  // A code chosen in the combo box bypasses the model's setData(): pickCode() has to store the
  // code and its name together, and a single cell write would carry only the code.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& i) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      list_.pickCode(i.column(), box->currentData().toString());
      return;
    }
    NumberCells::setModelData(editor, model, i);
  }

 private:
  LotList& list_;
  shell::Runtime& rt_;
  // Held by reference, so the list must outlive the delegate; columns() returns one of two
  // function-local statics, which do.
  const QList<LotColumn>& cols_;
};

// A cell typed and left is the person's entry of its field, in the file at
// once (the lot table is buffered for the document's own save otherwise).
class LotModel : public xb::TableModel {
 public:
  LotModel(xb::WorkArea* area, const QStringList& fields, QTableView* view)
      : xb::TableModel(area, fields, view), view_(view) {}
  // Returns false for text that is no number in a number field, and true without writing when the
  // value equals the one in the record. Otherwise the result says whether enterValues() stored it.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
    xb::WorkArea& wa = *area();
    const xb::Field f = fieldAt(index.column());
    xb::Value v = value;
    if (numberFieldType(f.type) && value.typeId() == QMetaType::QString) {
      // Takes "12", "12.", ".5" and "-3" with blanks around them, and refuses "1e3" or "12a". The
      // digits are optional, so an emptied cell passes as well.
      static const QRegularExpression shape(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)? *$"));
      if (!shape.match(value.toString()).hasMatch()) return false;
      v = num::val(value.toString());
    }
    const int recno = wa.currentNumber(recnoAt(index.row()));
    // get() below reads the current record, so the pointer must be on the edited row first; it is
    // moved only when it stands elsewhere.
    if (wa.eof() || wa.recno() != recno) wa.go(recno);
    const QVariant shown = wa.get(wa.fieldPos(f.name));
    if (xb::compareValues(xb::fitValue(f, v), xb::fitValue(f, shown)) == 0) return true;
    // Headings are spaced out for the grid; simplified() reduces each run of blanks to one, so "시
    // 간" is passed on as "시 간".
    const QString name = headerData(index.column(), Qt::Horizontal).toString().simplified();
    const CellEntry e = enterValues(*view_, wa, name, {{f.name, v, shown}});
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return e == CellEntry::Stored;
  }

 private:
  QTableView* view_;
};

}  // namespace

// The order here is the grid's column order, and a column index is used directly to look up its
// entry. An entry with a master also names the field that takes the picked entry's name: a pick in
// m_code fills man too.
const QList<LotColumn>& receivingLotColumns() {
  static const QList<LotColumn> c{
      {"tno", "로트번호"},         {"j_code", "규 격", kJong, "agg"},    {"nap_code", "납품처", kGorae, "nap"},
      {"ndate", "입고일자1"},      {"ndate1", "입고일자2"},              {"lot", "로트크기"},
      {"cdate", "채취일자"},       {"tdate", "시험일자"},                {"c_code", "채취자", kMan, "cman"},
      {"m_code", "시험자", kMan, "man"}, {"h_code", "확인자", kMan, "hman"}, {"sa_code", "채취장소", kSanji, "sanji"},
  };
  return c;
}

const QList<LotColumn>& concreteLotColumns() {
  static const QList<LotColumn> c{
      {"tno", "로트번호"}, {"j_code", "골재", kJong, "agg"}, {"nap_code", "현장명", kGorae, "nap"},
      {"msx", "종류"},     {"sno", "S.NO"},                 {"type", "규격"},
      {"lot", "출하량"},   {"cdate", "채취일자"},           {"gongno", "공시체번호"},
      {"sl", "슬럼프"},    {"yum", "염화물"},               {"air", "공기량"},
      {"s71", "7일"},      {"s72", "7일"},                  {"s73", "7일"},
      {"s21", "28일"},     {"s22", "28일"},                 {"s23", "28일"},
      {"ondo", "온 도"},   {"cno", "차량No"},               {"ctime", "시  간"},
  };
  return c;
}

// The fields addLot() carries over from the current lot to a new one. The list serves both
// layouts, so addLot() skips the names its table lacks.
const QStringList& lotHeaderFields() {
  static const QStringList f{"tno",    "agg",     "tdate",   "cdate",  "nap",    "ndate",  "ndate1",
                             "lot",    "man",     "cman",    "hman",   "sanji",  "nap_code", "sa_code",
                             "j_code", "m_code",  "c_code",  "h_code"};
  return f;
}

// False at end of file and for a table without a nap field, so only a real record with a blank
// name counts.
bool halfEnteredLot(const xb::WorkArea& lots) {
  return !lots.eof() && lots.fieldPos(QStringLiteral("nap")) && trimmed(lots.get(QStringLiteral("nap"))).isEmpty();
}

QString halfEnteredLotText() {
  return QStringLiteral("납품처(현장명)가 입력되지 않은 로트는 서류에 옮기지 않습니다.\r"
                        "로트 리스트에서 납품처를 고른 뒤 다시 선택하세요.");
}

// Only gmax is trimmed; any padding num::str() gives the two numbers stays in the text.
QString lotMixType(const QString& gmax, double hcgd, double slmp) {
  return text::alltrim(gmax) + QLatin1Char('-') + num::str(hcgd, 3, 0) + QLatin1Char('-') + num::str(slmp, 3, 0);
}

LotList::LotList(shell::Runtime& rt, bool receiving, QWidget* parent)
    : BaseForm(rt, receiving ? QStringLiteral("수입로트리스트검사") : QStringLiteral("로트리스트_검사"),
               receiving ? QStringLiteral("수입 로트 리스트") : QStringLiteral("로트 리스트"), parent),
      receiving_(receiving) {
  resize(1065, 600);
}

const QList<LotColumn>& LotList::columns() const { return receiving_ ? receivingLotColumns() : concreteLotColumns(); }

// Throws when area 6 has no table, so callers can use the reference without a null check.
xb::WorkArea& LotList::lots() const {
  xb::WorkArea* wa = rt().session().area(6);
  if (!wa) throw shell::Failure({11, QStringLiteral("6번 작업영역에 열린 테이블이 없습니다"), {}, objectName(), 0});
  return *wa;
}

// Not a test form: its table is the lot table of area 6, which stays open.
void LotList::loadStep() {
  xb::WorkArea& l = lots();
  l.setOrder(QStringLiteral("코드별"));
  // Must follow setOrder(): which lot is last depends on the order in force.
  l.goBottom();
}

void LotList::build() {
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("grid"));
  QStringList fields, headings;
  for (const LotColumn& c : columns()) {
    fields << QString::fromLatin1(c.field);
    headings << QString::fromUtf8(c.heading);
  }
  model_ = new LotModel(&lots(), fields, grid_);
  model_->setHeadings(headings);
  grid_->setModel(model_);
  grid_->setItemDelegate(new CodeDelegate(*this, rt(), columns()));
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  // Key presses arrive at the grid but mouse events at its viewport, so eventFilter() has to watch
  // both.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  auto* v = new QVBoxLayout(this);
  v->addWidget(grid_);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.column() == 0) addLot();
  });
  connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& i) {
    const QString f = QString::fromLatin1(columns()[i.column()].field);
    if (f == "msx") leaveSeries();
    if (f == "sno") leaveMixNumber();
  });
  const int row = model_->currentRow();
  if (row >= 0) grid_->setCurrentIndex(model_->index(row, 0));
}

void LotList::redraw() {
  // The place is kept by record number, since a row number may mean another lot after reload(). 0
  // stands for no record, and then no row is selected.
  const int recno = lots().eof() ? 0 : lots().recno();
  model_->reload();
  if (recno) {
    const int row = model_->rowOfRecno(recno);
    if (row >= 0) grid_->setCurrentIndex(model_->index(row, grid_->currentIndex().column() < 0 ? 0 : grid_->currentIndex().column()));
  }
}

void LotList::addLot() {
  xb::WorkArea& l = lots();
  const QModelIndex at = grid_->currentIndex();
  if (at.isValid()) model_->setCurrentRow(at.row());
  QList<QPair<QString, xb::Value>> header;
  // With no current lot there is nothing to copy, and the row is appended from an empty header.
  if (!l.eof())
    for (const QString& f : lotHeaderFields())
      if (l.fieldPos(f)) header << qMakePair(f, l.get(f));
  l.appendRow(l.rowWith(header));
  // The new lot is in the file at once, as the row the grid shows.
  if (l.buffering() != xb::Buffering::None) shell::reportCommit(rt(), 6, l.commitRow(false));
  redraw();
}

void LotList::pickCode(int column, const QString& code) {
  const LotColumn& c = columns()[column];
  xb::WorkArea* master = rt().session().area(c.master);
  xb::WorkArea& l = lots();
  const QModelIndex at = grid_->currentIndex();
  if (at.isValid()) model_->setCurrentRow(at.row());
  if (!master || l.eof()) return;
  // With 1 the master is put in code order, otherwise in name order; the site column of the
  // concrete list takes name order either way.
  const bool byCode = rt().g().number(QStringLiteral("R_마우스")) == 1;
  const bool site = !receiving_ && QString::fromLatin1(c.field) == "nap_code";
  master->setOrder(byCode && !site ? QStringLiteral("코드별")
                                   : (c.master == kGorae ? QStringLiteral("거래처별") : QStringLiteral("이름별")));
  const char* nameField = c.master == kGorae ? "goname" : "name";
  // fieldPos() counts from 1 and valueAt() from 0, hence the minus one.
  const int codeField = master->fieldPos("code") - 1;
  for (int r : master->visibleRecnos()) {
    // Codes are compared without surrounding blanks and the first match ends the search. With no
    // match nothing is stored and the grid is only redrawn.
    if (trimmed(master->valueAt(r, codeField)) != text::alltrim(code)) continue;
    // The code and its name, one entry over what the row showed.
    const QString name = QString::fromUtf8(c.heading).simplified();
    enterValues(*grid_, l, name,
                {{QString::fromLatin1(c.field), master->valueAt(r, codeField), l.get(QString::fromLatin1(c.field))},
                 {QString::fromLatin1(c.nameField), trimmed(master->valueAt(r, master->fieldPos(nameField) - 1)),
                  l.get(QString::fromLatin1(c.nameField))}});
    break;
  }
  redraw();
}

void LotList::toggleOrder() {
  vars::Registry& g = rt().g();
  g.set(QStringLiteral("R_마우스"), g.number(QStringLiteral("R_마우스")) == 1 ? 0 : 1);
}

void LotList::leaveSeries() {
  xb::WorkArea* mix = rt().session().area(50);
  if (!mix || lots().eof()) return;
  const double series = num::val(lots().get("msx").toString());
  const int f = mix->fieldPos("msx") - 1;
  // The series is captured by value because the filter stays on the mix table after this method
  // returns; it does not follow later moves among the lots. Both sides are compared as numbers,
  // not as text.
  mix->setFilter([f, series](const xb::WorkArea& a) { return num::val(a.get(f + 1).toString()) == series; });
}

void LotList::leaveMixNumber() {
  xb::WorkArea* mix = rt().session().area(50);
  xb::WorkArea& l = lots();
  if (!mix || l.eof()) return;
  // Remembered so that the pointer can be put back on this lot after the mix has been looked up or
  // chosen in mixbrow().
  const int lot = l.recno();
  const QString sno = trimmed(l.get("sno"));
  mix->goTop();
  // A blank number takes the mix goTop() lands on; a typed one is searched for by numeric value,
  // and mixbrow() opens only when neither gives a record.
  bool found = !mix->eof();
  if (!sno.isEmpty())
    found = mix->locate([&](const xb::WorkArea& a) { return num::val(a.get("code").toString()) == num::val(sno); });
  if (!found) {
    rt().g().declare("mmsx", l.get("msx").toString());
    mixbrow(rt());
  }
  // No mix to take: the lot keeps its sno and type as they are.
  if (mix->eof()) return;
  l.go(lot);
  // The mix chosen for the number typed: part of that entry, over the row
  // as it stands after it.
  const QString type = lotMixType(mix->get("gmax").toString(), mix->get("hcgd").toDouble(), mix->get("slmp").toDouble());
  enterValues(*grid_, l, QStringLiteral("S.NO"), {{QStringLiteral("sno"), mix->get("code"), l.get("sno")},
                                                 {QStringLiteral("type"), type, l.get("type")}});
  redraw();
}

QWidget* LotList::openEditor() const {
  QWidget* w = QApplication::focusWidget();
  // The viewport is not its own ancestor, so focus on the bare grid counts as no open editor.
  return w && grid_->viewport()->isAncestorOf(w) ? w : nullptr;
}

void LotList::endEntry() {
  // commitData is a protected slot of the view, so it is called by name. The direct connection
  // finishes the write before the caller goes on to read the current row or close.
  if (QWidget* editor = openEditor())
    QMetaObject::invokeMethod(grid_, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
}

void LotList::choose() {
  // The open cell is stored before the pointer is set, since storing can move the pointer and
  // redraw the grid.
  endEntry();
  const QModelIndex at = grid_->currentIndex();
  if (at.isValid()) model_->setCurrentRow(at.row());
  chosen_ = true;
  accept();
}

void LotList::reject() {
  // Leaving this way still stores the cell being typed and sets the pointer; what differs from
  // choose() is that chosen_ is not set here.
  endEntry();
  const QModelIndex at = grid_->currentIndex();
  if (at.isValid()) model_->setCurrentRow(at.row());
  BaseForm::reject();
}

bool LotList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const QModelIndex at = grid_->currentIndex();
    // Down in the first column adds a lot from whichever row is current, and the event is consumed
    // so the grid does not also move its selection.
    if (k->key() == Qt::Key_Down && at.isValid() && at.column() == 0) {
      addLot();
      return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      // The Enter that ends typing in a cell reaches the grid too: it only
      // ends the entry; the next one closes the list.
      if (!openEditor()) choose();
      return true;
    }
  }
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The view's doubleClicked signal needs a valid cell, so in an empty list this is what lets a
    // double click add the first lot.
    if (!at.isValid() && lots().eof()) {
      addLot();
      return true;
    }
  }
  return BaseForm::eventFilter(watched, event);
}

}  // namespace frame
