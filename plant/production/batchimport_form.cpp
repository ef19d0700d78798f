/*
 * Opens one day's local DBF copies of batches and invoices as two work areas and shows them in two
 * grids, fetching a copy first when it is absent and the user agrees. A List ties a grid to its
 * area number and to the record numbers in display order, so a grid row leads through rows to a
 * record, and the sorts change rows, not the file. The usual path is order(), then showBatches()
 * or showInvoices(), then place(); place() needs the redrawn rows. The chosen day and the shared
 * variable qc_bp decide which batch file is loaded. makeRecord() passes the two current records on
 * and then refreshes the parent form.
 */
#include "plant/production/batchimport_form.h"

#include <QTimer>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/baseform.h"
#include "frame/cells.h"
#include "frame/mixbrow.h"
#include "frame/numbering.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/xbase/writekinds.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace production {

using namespace batchimport;

namespace {

const QString kSortTip = QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다.");
const QString kAddTip = QStringLiteral("추가 하려면 오른쪽 마우스를 클릭하세요");

// Invoice columns after "번호": field and header.
struct InvoiceColumn {
  const char* field;
  const char* header;
};
// Entry c is drawn in Grid3 column c + 1, and sortInvoices() goes back with column - 1. Adding,
// removing or moving an entry also affects the 12 and 11 in showInvoices() and the limit of 9 in
// sortInvoices().
const InvoiceColumn kInvoiceColumns[] = {
    {"DATE", "일자"},   {"TIME", "시 간"}, {"CHEK_CONT", "비 고"}, {"BCODE", "코 드"},
    {"CNO", "차번호"},  {"LUBE", "루 베"}, {"NAME", "기사명"},     {"BNO", "B N O"},
    {"BHAP", "규 격"},  {"SAHO", "거 래 처"}, {"HYUN", "현 장 명"}};

QTableWidget* grid(QWidget* parent, const char* name) {
  auto* g = new QTableWidget(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(20);
  return g;
}

// Gives the text by field type. An invalid date becomes empty text, and types without a case of
// their own are formatted as numbers with the field's width and decimals. The date pattern is the
// one the cell edit handler parses, so the two must change together.
QString cellText(const xb::Field& f, const xb::Value& v) {
  switch (f.type) {
    case xb::FieldType::Date: return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyy.MM.dd")) : QString();
    case xb::FieldType::Character:
    case xb::FieldType::Memo: return v.toString();
    case xb::FieldType::Logical: return v.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    default: return num::str(v.toDouble(), f.width, f.decimals);
  }
}

// The mix browse over a per-series mix file, on its current row; closing
// leaves the row the user was on current.
void browseMixFile(shell::Runtime& rt, xb::WorkArea& md, QWidget* parent) {
  QStringList fields, headings;
  QList<int> widths;
  for (const frame::MixColumn& c : frame::mixbrowColumns()) {
    // A column the file does not have is left out of all three lists at once, which keeps fields,
    // headings and widths in step by index.
    if (!md.fieldPos(QString::fromUtf8(c.field))) continue;
    fields << QString::fromUtf8(c.field);
    headings << QString::fromUtf8(c.heading);
    widths << c.width;
  }
  const QString series = rt.g().exists("mmsx") ? rt.g().text("mmsx").trimmed() : QString();
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("mixbrow"));
  dlg.setWindowTitle(QStringLiteral(" >   ") + series + QStringLiteral(" 번 배합재료량 조회 CTRL+Y=배합추가, Esc키=종료 < "));
  auto* lay = new QVBoxLayout(&dlg);
  auto* view = new QTableView(&dlg);
  xb::TableModel model(&md, fields, &dlg);
  model.setHeadings(headings);
  view->setModel(&model);
  frame::numberCells(view);
  const int ch = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, widths[i] * ch + 8);
  lay->addWidget(view);
  // The starting row is set before the signal is connected, so this placement does not call
  // setCurrentRow(); later moves in the view do.
  if (model.currentRow() >= 0) view->setCurrentIndex(model.index(model.currentRow(), 0));
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
                   [&](const QModelIndex& now) { model.setCurrentRow(now.row()); });
  dlg.resize(900, 400);
  dlg.exec();
  md.commitRow();
}

// A scratch area on the form's own, apart from those start-up fills.
constexpr int kFirstScratch = 90;

}  // namespace

BatchImportForm::BatchImportForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("BatchImport"));
  setWindowTitle(QStringLiteral("생산/출하 자료 입력"));
  setModal(true);
  resize(1065, 760);
  setStyleSheet(QStringLiteral("QDialog { background: rgb(230,230,230); }"));

  Grid2 = grid(this, "Grid2");
  Grid2->setGeometry(10, 40, 110, 640);
  Grid2->setColumnCount(1);
  Grid2->setHorizontalHeaderLabels({QStringLiteral("생산일자")});
  Grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* l1 = new QLabel(QStringLiteral("생 산  현  황  자  료"), this);
  l1->setGeometry(130, 10, 400, 24);
  Grid1 = grid(this, "Grid1");
  Grid1->setGeometry(130, 40, 925, 300);
  auto* l3 = new QLabel(QStringLiteral("출  하  현  황  자  료"), this);
  l3->setGeometry(130, 345, 400, 24);
  Grid3 = grid(this, "Grid3");
  Grid3->setGeometry(130, 370, 925, 310);
  // The event filter lets the Down key add a row at the end. Editing starts by double click or the
  // edit key, which leaves the single click free for linking the lists by time.
  for (QTableWidget* g : {Grid1, Grid3}) {
    g->installEventFilter(this);
    g->setToolTip(kSortTip);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  }
  batches_.grid = Grid1;
  invoices_.grid = Grid3;

  Option1 = new QRadioButton(QStringLiteral("품질 관리실 데이타"), this);
  Option1->setObjectName(QStringLiteral("Option1"));
  Option1->setGeometry(10, 690, 160, 24);
  Option2 = new QRadioButton(QStringLiteral("생산실 생산 데이타"), this);
  Option2->setObjectName(QStringLiteral("Option2"));
  Option2->setGeometry(10, 715, 160, 24);
  // setChecked() does not emit clicked, so this neither changes qc_bp nor loads a list.
  Option1->setChecked(true);
  Option1->installEventFilter(this);
  connect(Option1, &QRadioButton::clicked, this, [this] { chooseRoom(1); });
  connect(Option2, &QRadioButton::clicked, this, [this] { chooseRoom(2); });

  auto* lbs = new QLabel(QStringLiteral("몇번 배합"), this);
  lbs->setGeometry(180, 690, 70, 24);
  Text1 = new QLineEdit(QStringLiteral("1"), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(250, 690, 40, 24);
  auto* lb2 = new QLabel(QStringLiteral("거래처코드?"), this);
  lb2->setGeometry(300, 690, 80, 24);
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(380, 690, 150, 24);
  auto* lb3 = new QLabel(QStringLiteral("거래처명?"), this);
  lb3->setGeometry(540, 690, 70, 24);
  Text3 = new QLineEdit(this);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->setGeometry(610, 690, 120, 24);
  // The search runs on Enter in either box; the button stands beside them.
  Command3 = new QPushButton(QStringLiteral("찾기"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setGeometry(735, 690, 60, 24);
  for (QLineEdit* t : {Text2, Text3}) {
    t->setToolTip(QStringLiteral("입력후 엔터를 치세요!!!"));
    text::setKoreanInput(t);
    t->installEventFilter(this);
  }
  Command2 = new QPushButton(QStringLiteral("데이타 입력"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(800, 690, 120, 30);
  Command1 = new QPushButton(QStringLiteral("종   료"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(930, 690, 120, 30);
  MSG = new QLabel(this);
  MSG->setObjectName(QStringLiteral("MSG"));
  MSG->setGeometry(180, 725, 600, 24);
  connect(Command2, &QPushButton::clicked, this, [this] { makeRecord(); });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  // A click does what Enter does in the box that holds a text, the customer's first.
  connect(Command3, &QPushButton::clicked, this, [this] {
    const bool site = Text2->text().trimmed().isEmpty() && !Text3->text().trimmed().isEmpty();
    searchInvoices(site ? QStringLiteral("HYUN") : QStringLiteral("SAHO"), site ? 2 : 1,
                   site ? Text3->text() : Text2->text());
  });

  connect(Grid2, &QTableWidget::cellClicked, this, [this](int row, int) { chooseDay(row); });
  // Columns 0 to 2 link to the other list; clicks further right only move the current row. The
  // same limit holds for Grid3, where these are the number, date and time.
  connect(Grid1, &QTableWidget::cellClicked, this, [this](int, int col) {
    if (col <= 2) l_time1();
  });
  connect(Grid3, &QTableWidget::cellClicked, this, [this](int, int col) {
    if (col <= 2) l_time();
  });
  connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortBatches(c); });
  connect(Grid3->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortInvoices(c); });
  // Edited cells write into the local copy at once.
  for (List* l : {&batches_, &invoices_})
    connect(l->grid, &QTableWidget::itemChanged, this, [this, l](QTableWidgetItem* it) {
      xb::WorkArea* wa = area(*l);
      // The role holds the 1-based field position. Cells drawn without it, such as the record
      // number and the joined SNO cell, give 0 and are ignored here.
      const int field = it->data(Qt::UserRole).toInt();
      if (!wa || field <= 0 || it->row() >= int(l->rows.size())) return;
      // enterCell() may redraw the item and so emit itemChanged again; without this guard that
      // redraw would be taken for a second entry.
      if (cellEntering_) return;
      // get() below reads the current record, so the work area has to be moved to the edited row's
      // record first.
      wa->go(l->rows[it->row()]);
      const xb::Field& f = wa->field(field);
      QVariant typed;
      if (f.type == xb::FieldType::Character)
        typed = it->text();
      else if (f.type == xb::FieldType::Date)
        typed = QDate::fromString(it->text(), QStringLiteral("yyyy.MM.dd"));
      else
        typed = num::val(it->text());
      // The person's cell: one entry over what the list showed there (the
      // copy's row as it was drawn).
      const QVariant shown = wa->get(field);
      cellEntering_ = true;
      const frame::CellEntry e =
          frame::enterCell(rt_, this, *l->grid, l->grid->model()->index(it->row(), it->column()), wa->number(), *wa,
                           field, typed, shown);
      cellEntering_ = false;
      // Refused or kept the other's: the list shows the copy as it is.
      if (e != frame::CellEntry::Stored)
        QTimer::singleShot(0, this, [this, l] { l == &batches_ ? showBatches() : showInvoices(); });
    });

  browse = [this](xb::WorkArea& md) { browseMixFile(rt_, md, this); };

  // Opening: the day list, the latest day, both lists, then the room of a WSACHK host.
  const vars::Registry& g = rt_.g();
  folders_ = folders(rt_.paths(), g.exists("sha_d") ? g.text("sha_d") : QString(),
                     g.exists("chul") ? g.text("chul") : QString());
  // The days offered come from the DBF names in the shared invoice folder, so a day that has only
  // a batch file there does not appear.
  days_ = dayList(dbfNames(folders_.shareInvoice));
  Grid2->setRowCount(int(days_.size()));
  for (int i = 0; i < days_.size(); ++i) Grid2->setItem(i, 0, new QTableWidgetItem(days_[i]));
  if (!days_.isEmpty()) {
    // The current cell must be set before the lists load, since day() reads it from Grid2. Loading
    // may already ask a question or show a message here, while the form is still being
    // constructed.
    Grid2->setCurrentCell(int(days_.size()) - 1, 0);
    grid1_ini();
    grid3_ini();
  }
  Grid2->setFocus();
  // Set after both lists have loaded, so room 2 applies to the next load of batches and to
  // makeRecord(), not to the batch list just opened.
  if (g.exists("finame") && g.text("finame").trimmed().toUpper() == QLatin1String("WSACHK"))
    rt_.g().set("qc_bp", 2);
}

// May run after reject() has already closed both areas; closeArea() skips an area number of 0, so
// the second pass does no harm.
BatchImportForm::~BatchImportForm() {
  closeArea(batches_);
  closeArea(invoices_);
}

// While a text file is being converted, Esc or the end button only raises a flag. The progress
// callback then returns false, and the form stays open because its areas and widgets are still in
// use further up the call stack.
void BatchImportForm::reject() {
  if (converting_) {
    escPressed_ = true;
    return;
  }
  closeArea(batches_);
  closeArea(invoices_);
  QDialog::reject();
}

bool BatchImportForm::eventFilter(QObject* watched, QEvent* event) {
  // Focus alone sets the room without reloading the batches; a click goes through chooseRoom(),
  // which does both.
  if (watched == Option1 && event->type() == QEvent::FocusIn) rt_.g().set("qc_bp", 1);
  if ((watched == Grid1 || watched == Grid3) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    List& l = watched == Grid1 ? batches_ : invoices_;
    // With an empty list the current row is -1 and the row count less one is also -1, so Down adds
    // the first row too. An open area is still needed.
    if (xb::WorkArea* wa = area(l); wa && l.grid->currentRow() == l.grid->rowCount() - 1) {
      // Moving below the last row adds an empty row to the local copy.
      wa->appendBlank();
      wa->commitRow();
      // The new record goes to the end of rows whatever the sort, so it appears at the bottom
      // until the next order() call places it by its key.
      l.rows.push_back(wa->recno());
      if (&l == &batches_)
        showBatches();
      else
        showInvoices();
      place(l, int(l.rows.size()) - 1);
      return true;
    }
  }
  if (watched == Text2 || watched == Text3) {
    auto* box = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn) box->setStyleSheet(QStringLiteral("background: rgb(0,255,0);"));
    if (event->type() == QEvent::FocusOut) box->setStyleSheet(QStringLiteral("background: white;"));
    if (event->type() == QEvent::KeyPress) {
      const bool site = watched == Text3;
      const auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        searchInvoices(site ? QStringLiteral("HYUN") : QStringLiteral("SAHO"), site ? 2 : 1, box->text());
        return true;
      }
      // Keys other than Enter sort by the same field the search will use and return to the first
      // row. The key is not consumed, so the box still receives it.
      if (xb::WorkArea* wa = area(invoices_)) {
        order(invoices_, wa->fieldPos(site ? QStringLiteral("TIME") : QStringLiteral("DATE")));
        showInvoices();
        place(invoices_, 0);
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Null stands for a closed list, and the callers rely on it to do nothing when no file is open.
xb::WorkArea* BatchImportForm::area(const List& l) const { return l.area ? rt_.session().area(l.area) : nullptr; }

// Without a current row in the day list the date is invalid, which the loading methods and
// makeRecord() test before going on.
QDate BatchImportForm::day() const {
  const int row = Grid2->currentRow();
  return row >= 0 && row < days_.size() ? dayOfEntry(days_[row]) : QDate();
}

bool BatchImportForm::refuseToday() {
  if (day() != frame::today()) return false;
  ui::message(QStringLiteral("금일 작업은 안됨니다. !!!\n(지난일자만 가능함)"), QStringLiteral("작업일자 확인"),
              ui::Icon::Stop);
  return true;
}

// Leaves the list in its unopened state: area 0, no rows and an empty grid. It may be called on a
// list that is already closed.
void BatchImportForm::closeArea(List& l) {
  if (l.area && rt_.session().used(l.area)) {
    try {
      rt_.session().close(l.area);
    } catch (const std::exception&) {
      // A close that throws is tried again with the flag set, so the first exception does not stop
      // the list from being reset or the window from closing.
      rt_.session().close(l.area, true);
    }
  }
  l.area = 0;
  l.rows.clear();
  if (l.grid) {
    const QSignalBlocker quiet(l.grid);
    l.grid->clear();
    l.grid->setRowCount(0);
    l.grid->setColumnCount(0);
  }
}

// Takes the first unused area number from 90 up, so with 90 in use the next file gets 91. The
// previously selected area is selected again afterwards, because code outside this form may depend
// on it.
int BatchImportForm::useLocal(const QString& path, const QString& alias) {
  int n = kFirstScratch;
  while (rt_.session().used(n)) ++n;
  const int previous = rt_.session().selected();
  rt_.session().use(path, alias, n);
  rt_.session().select(previous);
  return n;
}

void BatchImportForm::chooseDay(int row) {
  Grid2->setCurrentCell(row, 0);
  grid3_ini();
  grid1_ini();
}

void BatchImportForm::chooseRoom(int room) {
  // The room is stored first because grid1_ini() reads it from qc_bp. The invoices do not depend
  // on the room and stay as they are.
  rt_.g().set("qc_bp", room);
  grid1_ini();
}

void BatchImportForm::grid1_ini() {
  // The old list is closed before any check, so each early return below leaves an empty grid and
  // not the batches of another day.
  closeArea(batches_);
  const QDate d = day();
  if (!d.isValid() || refuseToday()) return;
  // Any value other than 2 counts as room 1. Room 1 reads a DS file fetched as a table; room 2
  // reads a DA file converted from text. Both local copies end in .DBF.
  const int room = int(rt_.g().number("qc_bp")) == 2 ? 2 : 1;
  const QString kind = room == 1 ? QStringLiteral("DBF") : QStringLiteral("DAT");
  const QString name = QStringLiteral("%1%2.DBF").arg(room == 1 ? "DS" : "DA", yymmdd(d));
  // A local copy that exists is opened as it is, so edits made in it are kept; the source is read
  // only when the copy is missing.
  const QString local = existing(folders_.localData, name);
  if (local.isEmpty()) {
    if (!ui::yesNo(QStringLiteral("QC실에 ") + dottedDay(d) + QStringLiteral("일자 생산 데이타(") + kind +
                       QStringLiteral(")가 없습니다!!\n생산실 데이타를 읽어 올까요?"),
                   QStringLiteral("종료 확인")))
      return;
    Fetch got;
    if (room == 1) {
      got = fetchBatchTable(folders_, d);
    } else {
      // Must be set before the conversion starts, since reject() looks at it to tell a stop
      // request from closing the window.
      converting_ = true;
      escPressed_ = false;
      got = fetchBatchText(folders_, d, [this](qint64 n) {
        MSG->setText(progressText(n));
        // Events are handled only when n is a multiple of 4096, such as 4096 or 8192, so a press
        // of Esc takes effect at the next such step. Without this call it would not be noticed
        // until the conversion ended.
        if (n % 4096 == 0) QApplication::processEvents();
        return !escPressed_;
      });
      converting_ = false;
    }
    if (got == Fetch::SourceMissing)
      ui::message(QStringLiteral("생산실에 ") + dottedDay(d) + QStringLiteral(" 일자 생산 데이타(") + kind +
                      QStringLiteral(")가 없습니다!!"),
                  QStringLiteral("확인"));
    else if (got == Fetch::Failed)
      ui::message(QStringLiteral("화일 열기 에라 ...."));
    return;  // the list shows at the next choice of the day
  }
  batches_.area = useLocal(local, QStringLiteral("B_DATA"));
  xb::WorkArea& wa = *area(batches_);
  // A blank series takes the box's; the local copy keeps it.
  if (const int msx = wa.fieldPos(QStringLiteral("MSX"))) {
    // The guard lives to the end of this block, so the fills in the loop are made under it while
    // later cell edits are not.
    xb::SystemWrites import("import");
    const QString box = Text1->text().trimmed();
    for (int r : wa.visibleRecnos()) {
      wa.go(r);
      // With "3" in the box, a record whose series is blank becomes "3" and one that holds "12" is
      // left alone. An empty box changes nothing. Each filled record is committed before the loop
      // moves on.
      if (wa.get(msx).toString().trimmed().isEmpty() && !box.isEmpty()) {
        wa.replace(msx, box);
        wa.commitRow();
      }
    }
  }
  // Column 0 is the number column, so a newly opened list carries the mark there until a header is
  // clicked.
  batches_.marked = 0;
  order(batches_, 2);
  showBatches();
  place(batches_, 0);
}

void BatchImportForm::grid3_ini() {
  closeArea(invoices_);
  const QDate d = day();
  if (!d.isValid() || refuseToday()) return;
  const QString name = QStringLiteral("SO%1.DBF").arg(yymmdd(d));
  QString local = existing(folders_.localInvoice, name);
  if (local.isEmpty()) {
    if (!ui::yesNo(QStringLiteral("QC실에 ") + dottedDay(d) + QStringLiteral("일자 출하 데이타가 없습니다!!\n출하실 데이타를 읽어 올까요?"),
                   QStringLiteral("종료 확인")))
      return;
    const Fetch got = fetchInvoiceTable(folders_, d);
    if (got == Fetch::SourceMissing) {
      ui::message(QStringLiteral("출하실에 ") + dottedDay(d) + QStringLiteral("일자 출하 데이타가 없습니다!!"),
                  QStringLiteral("확인"));
      return;
    }
    if (got != Fetch::Done) {
      ui::message(QStringLiteral("화일 열기 에라 ...."));
      return;
    }
    // The path was empty before the fetch and has to be looked up again. Unlike the batches,
    // fetched invoices are shown at once.
    local = existing(folders_.localInvoice, name);
  }
  invoices_.area = useLocal(local, QStringLiteral("CHUL"));
  invoices_.marked = 0;
  order(invoices_, area(invoices_)->fieldPos(QStringLiteral("DATE")));
  showInvoices();
  place(invoices_, 0);
}

// Rebuilds rows from the visible records and sorts them by the CP949 bytes of their index keys;
// equal keys keep their earlier order. A position of 0, as for a missing field, leaves the records
// unsorted. The result is a snapshot: a later edit does not move its row until this runs again.
void BatchImportForm::order(List& l, int fieldPos) {
  xb::WorkArea* wa = area(l);
  if (!wa) return;
  std::vector<int> rows = wa->visibleRecnos();
  if (fieldPos > 0) {
    const xb::Field& f = wa->field(fieldPos);
    std::vector<std::pair<QByteArray, int>> keyed;
    keyed.reserve(rows.size());
    // Field positions count from 1 but valueAt() counts columns from 0, so position 2 is read as
    // column 1.
    for (int r : rows) keyed.push_back({text::toCp949(indexKey(f, wa->valueAt(r, fieldPos - 1))), r});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
  }
  l.rows = std::move(rows);
}

void BatchImportForm::showBatches() {
  xb::WorkArea* wa = area(batches_);
  if (!wa) return;
  // Filling a cell emits itemChanged, which the edit handler would take for typing and write back
  // to the file.
  const QSignalBlocker quiet(Grid1);
  const int n = wa->fieldCount();
  Grid1->clear();
  // Grid column k shows field k, with the number in column 0. sortBatches() depends on this when
  // it passes a clicked column straight to order().
  Grid1->setColumnCount(n + 1);
  Grid1->setRowCount(int(batches_.rows.size()));
  QStringList headers{QStringLiteral("번호")};
  for (int k = 1; k <= n; ++k) headers << wa->field(k).name;
  Grid1->setHorizontalHeaderLabels(headers);
  Grid1->setColumnWidth(0, 40);
  // From column 10 on the width follows the field name at 15 pixels a letter: "MSX" gets 45, and a
  // one-letter name is raised to the minimum of 30.
  for (int k = 10; k <= n; ++k) Grid1->setColumnWidth(k, std::max(30, 15 * int(wa->field(k).name.size())));
  const int sno = wa->fieldPos(QStringLiteral("SNO")), msx = wa->fieldPos(QStringLiteral("MSX"));
  for (int i = 0; i < int(batches_.rows.size()); ++i) {
    const int r = batches_.rows[i];
    // This is the record number and not the row's place in the list, so the numbers run out of
    // order once the list is sorted.
    auto* no = new QTableWidgetItem(num::str(r, 3));
    no->setFlags(no->flags() & ~Qt::ItemIsEditable);
    Grid1->setItem(i, 0, no);
    for (int k = 1; k <= n; ++k) {
      const xb::Value v = wa->valueAt(r, k - 1);
      QString t = cellText(wa->field(k), v);
      auto* it = new QTableWidgetItem();
      // Shows the series and the number joined by a hyphen. That text is not the value of one
      // field, so the cell is read-only and carries no field position. If the file has no SNO, sno
      // is 0 and no column matches, as k starts at 1.
      if (k == sno) {
        t = (msx ? wa->valueAt(r, msx - 1).toString().trimmed() : QString()) + QStringLiteral("-") +
            num::str(v.toDouble(), 3);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
      } else {
        it->setData(Qt::UserRole, k);
      }
      it->setText(t);
      Grid1->setItem(i, k, it);
    }
  }
  // clear() has removed the headers and cells with their colours, so the mark is painted again
  // from the stored column.
  mark(batches_, batches_.marked);
}

void BatchImportForm::showInvoices() {
  xb::WorkArea* wa = area(invoices_);
  if (!wa) return;
  const QSignalBlocker quiet(Grid3);
  Grid3->clear();
  Grid3->setColumnCount(12);
  Grid3->setRowCount(int(invoices_.rows.size()));
  QStringList headers{QStringLiteral("번호")};
  for (const auto& c : kInvoiceColumns) headers << QString::fromUtf8(c.header);
  Grid3->setHorizontalHeaderLabels(headers);
  if (QTableWidgetItem* h = Grid3->horizontalHeaderItem(0)) h->setToolTip(kAddTip);
  Grid3->setColumnWidth(0, 40);
  for (int i = 0; i < int(invoices_.rows.size()); ++i) {
    const int r = invoices_.rows[i];
    auto* no = new QTableWidgetItem(num::str(r, 3));
    no->setFlags(no->flags() & ~Qt::ItemIsEditable);
    no->setToolTip(kAddTip);
    Grid3->setItem(i, 0, no);
    for (int c = 0; c < 11; ++c) {
      const QString name = QString::fromLatin1(kInvoiceColumns[c].field);
      const int pos = wa->fieldPos(name);
      auto* it = new QTableWidgetItem();
      // A field the file lacks still gets an empty item, but without a field position, so typing
      // in it is not stored.
      if (pos) {
        const xb::Value v = wa->valueAt(r, pos - 1);
        QString t = cellText(wa->field(pos), v);
        // A valid date is shown as month and day only and is read-only. An empty date, as on a
        // newly added row, falls through to the last branch and can be typed as yyyy.MM.dd.
        if (name == QLatin1String("DATE") && v.toDate().isValid()) {
          t = num::str(v.toDate().month(), 2) + QStringLiteral("-") + num::str(v.toDate().day(), 2);
          it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        } else if (name == QLatin1String("TIME")) {
          // The colon is put in for display and is not part of the stored text, so the cell is
          // read-only.
          const QString hhmm = v.toString().trimmed();
          t = text::left(hhmm, 2) + QStringLiteral(":") + text::substr(hhmm, 3);
          it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        } else {
          if (name == QLatin1String("CNO")) t = t.trimmed();
          it->setData(Qt::UserRole, pos);
        }
        it->setText(t);
      }
      Grid3->setItem(i, c + 1, it);
    }
  }
  mark(invoices_, invoices_.marked);
}

void BatchImportForm::mark(List& l, int column) {
  QTableWidget* g = l.grid;
  // Colours and fonts count as item changes too, and would otherwise set off the edit handler for
  // each painted cell.
  const QSignalBlocker quiet(g);
  auto paint = [g](int col, bool on) {
    if (col < 0 || col >= g->columnCount()) return;
    QFont f = g->font();
    f.setBold(on);
    for (int r = 0; r < g->rowCount(); ++r)
      if (QTableWidgetItem* it = g->item(r, col)) {
        it->setBackground(on ? QColor(Qt::yellow) : QColor(Qt::white));
        it->setForeground(on ? QColor(Qt::red) : QColor(Qt::black));
        it->setFont(f);
      }
    if (QTableWidgetItem* h = g->horizontalHeaderItem(col)) {
      h->setForeground(on ? QColor(Qt::red) : QColor(Qt::black));
      h->setFont(f);
    }
  };
  // The old column is cleared before the new one is painted, so marking the same column twice
  // leaves it marked.
  paint(l.marked, false);
  paint(column, true);
  l.marked = column;
}

// A position outside the list means no current row, after which batchRecno() or invoiceRecno()
// gives 0. Searches use the row count for "not found". The current column is kept, or 0 is used
// when there is none.
void BatchImportForm::place(List& l, int pos) {
  if (pos >= 0 && pos < int(l.rows.size())) {
    l.grid->setCurrentCell(pos, std::max(0, l.grid->currentColumn()));
    l.grid->scrollToItem(l.grid->item(pos, 0));
  } else {
    l.grid->clearSelection();
    l.grid->setCurrentCell(-1, -1);
  }
}

int BatchImportForm::batchRecno() const {
  const int r = Grid1->currentRow();
  return r >= 0 && r < int(batches_.rows.size()) ? batches_.rows[r] : 0;
}

int BatchImportForm::invoiceRecno() const {
  const int r = Grid3->currentRow();
  return r >= 0 && r < int(invoices_.rows.size()) ? invoices_.rows[r] : 0;
}

void BatchImportForm::sortBatches(int column) {
  xb::WorkArea* wa = area(batches_);
  // Only the first eight fields sort the list; the number column, later headers and a list without
  // a current row are ignored.
  if (!wa || column < 1 || column > 8 || column > wa->fieldCount() || batchRecno() == 0) return;
  order(batches_, column);
  showBatches();
  mark(batches_, column);
  place(batches_, 0);
}

void BatchImportForm::sortInvoices(int column) {
  xb::WorkArea* wa = area(invoices_);
  // Columns 10 and 11, SAHO and HYUN, do not sort.
  if (!wa || column < 1 || column > 9 || invoiceRecno() == 0) return;
  // Taken before order() rewrites rows, since the same grid row may stand for another record
  // afterwards.
  const int keep = invoiceRecno();
  order(invoices_, wa->fieldPos(QString::fromLatin1(kInvoiceColumns[column - 1].field)));
  showInvoices();
  mark(invoices_, column);
  if (column == 1) {
    // "일자" stays on the current invoice.
    const auto it = std::find(invoices_.rows.begin(), invoices_.rows.end(), keep);
    place(invoices_, int(it - invoices_.rows.begin()));
  } else {
    place(invoices_, 0);
  }
}

// Reads the current invoice's time, sorts the batches by time and moves to the row linkPosition()
// picks. Without a current invoice the time is 0. The invoice list keeps its order.
void BatchImportForm::l_time() {
  xb::WorkArea* b = area(batches_);
  xb::WorkArea* c = area(invoices_);
  const int inv = invoiceRecno();
  if (!b || !c || b->count() == 0) return;
  const int t = inv ? invoiceTime(c->valueAt(inv, c->fieldPos(QStringLiteral("TIME")) - 1).toString()) : 0;
  const int timeField = b->fieldPos(QStringLiteral("TIME")) ? b->fieldPos(QStringLiteral("TIME")) : 2;
  order(batches_, timeField);
  showBatches();
  QList<int> times;
  // The times are gathered in the order of rows, so the index linkPosition() returns is also the
  // grid row.
  for (int r : batches_.rows) times << batchTime(b->valueAt(r, timeField - 1).toString());
  place(batches_, linkPosition(times, t));
  Grid1->setFocus();
}

void BatchImportForm::l_time1() {
  xb::WorkArea* b = area(batches_);
  xb::WorkArea* c = area(invoices_);
  if (!b || !c) return;
  const int bat = batchRecno();
  const int timeField = b->fieldPos(QStringLiteral("TIME")) ? b->fieldPos(QStringLiteral("TIME")) : 2;
  const int t = bat ? batchTime(b->valueAt(bat, timeField - 1).toString()) : 0;
  const int itime = c->fieldPos(QStringLiteral("TIME"));
  order(invoices_, itime);
  showInvoices();
  // With no invoices, or no TIME field to compare, the redrawn list is left without a link and the
  // focus does not move.
  if (c->count() == 0 || !itime) return;
  QList<int> times;
  for (int r : invoices_.rows) times << invoiceTime(c->valueAt(r, itime - 1).toString());
  place(invoices_, linkPosition(times, t));
  Grid3->setFocus();
}

void BatchImportForm::searchInvoices(const QString& field, int ord, const QString& typed) {
  xb::WorkArea* c = area(invoices_);
  if (!c) return;
  order(invoices_, c->fieldPos(ord == 1 ? QStringLiteral("DATE") : QStringLiteral("TIME")));
  showInvoices();
  const QString want = typed.trimmed();
  const int pos = c->fieldPos(field);
  // Starts as "not found". The first record in list order whose field contains the trimmed text
  // replaces it; the match is case-sensitive and may lie anywhere in the field. Blank text finds
  // nothing, and each search starts from the top, so repeating it does not step to the next match.
  int found = int(invoices_.rows.size());
  if (!want.isEmpty() && pos)
    for (int i = 0; i < int(invoices_.rows.size()); ++i)
      if (c->valueAt(invoices_.rows[i], pos - 1).toString().contains(want)) {
        found = i;
        break;
      }
  place(invoices_, found);
  Grid3->setFocus();
}

void BatchImportForm::makeRecord() {
  RecordInput in;
  in.host = rt_.g().exists("finame") ? rt_.g().text("finame").trimmed().toUpper() : QString();
  in.day = day();
  in.room = int(rt_.g().number("qc_bp")) == 2 ? 2 : 1;
  in.seriesBox = Text1->text().trimmed();
  in.browse = browse;
  xb::WorkArea* b = area(batches_);
  xb::WorkArea* c = area(invoices_);
  if (b && batchRecno()) {
    // Each area is moved to its current record before it is handed over. A list without a current
    // row leaves its input unset.
    b->go(batchRecno());
    in.batch = b;
  }
  if (c && invoiceRecno()) {
    c->go(invoiceRecno());
    in.invoice = c;
  }
  if (!in.day.isValid()) return;
  const Made m = batchimport::makeRecord(rt_, in, opening_);
  if (m == Made::BadSeries)
    ui::message(QStringLiteral("몇번 배합은 1 부터 20 까지입니다!!"), QStringLiteral("확인"));
  // The count and the host are refreshed after a failed commit as well; other results leave both
  // as they were.
  if (m == Made::Made || m == Made::CommitFailed) {
    MSG->setText(countText(opening_.count));
    if (b && batchRecno()) showBatches();  // a blank series filled in
    showOnHost();
  }
}

void BatchImportForm::showOnHost() {
  // The host stands on the new record and shows it computed, as a click on
  // it in the host's list does: its number, the search box, the results.
  auto* host = qobject_cast<frame::BaseForm*>(parentWidget());
  // Does nothing when the parent is not a BaseForm or has no table.
  if (!host || !host->tableOrNull()) return;
  xb::Session& s = rt_.session();
  // Reloading the host may select other areas, so the selection is remembered here and restored at
  // the end.
  const int selected = s.selected();
  if (frame::RecordList* list = host->recordList()) {
    list->reload();
    list->rowStep();
  } else {
    host->화면계산표시();
    host->refreshForm();
  }
  s.select(selected);
}

}  // namespace production
