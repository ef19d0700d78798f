/*
 * Runs the form for one sand moisture record: it lays out the boxes, recalculates when an entry is
 * left and keeps three reference lists. Going forward, the record is read into a SandLog,
 * recalculated, written back and shown; going in reverse, a typed pair mean and error are worked
 * back into readings, which are stored first and shown after. Each list is a table widget paired
 * with a cursor, and table row n stands for cursor record n+1, so the two must be rebuilt
 * together. Imports copy the current list row into the record. Work in other table areas ends by
 * selecting area 1 again.
 */
#include "plant/moisture/pyo_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "plant/moisture/browse.h"
#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "plant/moisture/month.h"
#include "plant/moisture/panel.h"
#include "platform/num/num.h"
#include "platform/sql/connection.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace moisture {

namespace {

// The form opens and closes areas 20 and 21 itself. Area 2 it merely looks up, and importCustomer
// leaves without a change when nothing is open there.
constexpr int kFieldMixArea = 20, kDynamicLoadArea = 21, kPartnerArea = 2;
const QString kAskTitle = QStringLiteral("종료 확인");
const QColor kCurrentRow(255, 157, 255);

// nth decodes its prefix as Latin-1 and suits ASCII names such as Text4. Korean names such as 시간1
// have to go through numbered, because their UTF-8 bytes read as Latin-1 would give a different
// name and the box would not be found.
QString nth(const char* prefix, int i) { return QString::fromLatin1(prefix) + QString::number(i); }
QString numbered(const char* prefix, int i) { return QString::fromUtf8(prefix) + QString::number(i); }
QString utf8(const char* name) { return QString::fromUtf8(name); }

// The reading boxes: D, E, P1, P2 of reading i (1..8) and its stored P1.
QString dBox(int i) { return nth("Text", 3 + i); }
QString eBox(int i) { return nth("Text", 11 + i); }
QString p1Box(int i) { return nth("Text", 19 + i); }
QString p2Box(int i) { return nth("Text", 27 + i); }
// The numbers run in blocks of eight from Text4 to Text35, then jump: 36 to 39 are the pair means
// and 40 to 43 the pair errors, so the stored P1 starts at Text44. Changing one offset makes two
// blocks share a box name.
QString psBox(int i) { return nth("Text", 43 + i); }

// The label belongs to parent, which deletes it, so callers may ignore the returned pointer.
QLabel* cellLabel(QWidget* parent, const QString& text, const QRect& at, bool head = false) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(at);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(head ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

// again=true lets the table be opened in this area even if it is already open in another one. The
// area stays open until unloadStep closes it.
xb::WorkArea& openShared(shell::Runtime& rt, const char* table, const char* alias, int area) {
  const xb::Container kdbf =
      xb::Container::open(shell::containerFile(rt.dataFolder(), QString::fromLatin1(schema::kTestContainer)));
  return rt.session().use(std::shared_ptr<xb::Store>(kdbf.openTable(QString::fromLatin1(table))),
                          QString::fromLatin1(alias), area, /*again=*/true);
}

// Doubles get their shortest form here, without the fixed decimals that placed() gives the
// calculated boxes.
QString shownValue(const QVariant& v) {
  if (v.typeId() == QMetaType::Double) return num::shortest(v.toDouble());
  return listCell(v);
}

}  // namespace

// draw starts as systemDraw() but is a public member, so a caller can put in another source of
// draws before reverseEntry hands it to reverseSandPair.
PyoForm::PyoForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("PYO"), QStringLiteral("잔골재 표면수 측정일지"), parent), draw(systemDraw()) {
  printMode = 1;
  inspectionKind = 2;
}

QStringList PyoForm::resultPublics() const { return sandReportNames(); }

// The two reference tables are opened after the base step, and area 1 is selected last so that
// later code does not start on one of them.
void PyoForm::loadStep() {
  BaseForm::loadStep();
  openShared(rt(), "HJBHAP", "hjbhap", kFieldMixArea);
  openShared(rt(), "DONG", "dong", kDynamicLoadArea);
  rt().session().select(1);
}

void PyoForm::initStep() {
  // No text_backcol and no stop at the number box: the list takes the focus.
  focusRecordList();
  // All three lists are filled at the start, not just the visible page. A page whose table widget
  // does not exist is skipped, and one whose area is not open stays empty.
  for (Page p : {Panel, FieldMix, DynamicLoad}) buildList(p);
}

void PyoForm::unloadStep() {
  xb::Session& s = rt().session();
  // An area may be unused if loading stopped early, so it is tested before closing. Area 1 is
  // selected again before the base step runs.
  for (int area : {kFieldMixArea, kDynamicLoadArea})
    if (s.used(area)) s.close(area, true);
  s.select(1);
  BaseForm::unloadStep();
}

void PyoForm::build() {
  frame::buildFormTop(*this, QStringLiteral("잔골재 표면수 측정일지"));
  frame::addHeaderLookups(*this, frame::standardHeaderLookups());
  frame::addDeliveredLotBoxes(*this, /*copiedLot=*/true);
  // The pasted lot box opens the receiving lots and still recalculates on leaving.
  if (frame::InputBox* lot = box(QStringLiteral("로트번호")))
    connect(lot, &frame::InputBox::left, this, [this] { 화면계산표시(); });
  // The test and sampling dates are written when their pickers are left.
  for (const auto& [picker, field] : {std::pair{"Dpk1", "tdate"}, std::pair{"Dpk4", "cdate"}}) {
    frame::DateBox* d = dateBox(QString::fromLatin1(picker));
    if (!d) continue;
    const QString f = QString::fromLatin1(field);
    // The row's present value goes along with the new date as the value the entry was made over.
    // Without a record nothing is stored, but the box is still refreshed.
    connect(d, &frame::DateBox::left, this, [this, d, f] {
      xb::WorkArea* wa = tableOrNull();
      // The picked date is the person's entry over what the row showed.
      if (wa && !wa->eof()) frame::enterValues(*d, *wa, frame::boxCaption(*d), {{f, d->value(), wa->get(f)}});
      d->refresh();
    });
  }

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 190);
  list->setup();

  buildReadings();
  buildMeter();
  buildPages();

  auto* bar = new frame::ButtonBar(*this, this, false);
  bar->setGeometry(10, 752, 1045, 40);
}

// Each row of the grid is a caption plus a function that describes its box for reading i. Rows A,
// B and C recalculate on leaving; D, E, P1 and P2 have no field, so their values exist on screen
// alone and are set by showReading.
void PyoForm::buildReadings() {
  using frame::BoxDesc;
  const int x0 = 10, capW = 200, w = 52, h = 20;
  // The grid has to end above the pages at 552: from 288, the heading takes 40 and the nine rows
  // 180, so the error row starts at 508 and the mean row ends at 548. One more row of 20 would run
  // into the tabs.
  int y = 288;
  auto recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  cellLabel(this, QStringLiteral("   구         분"), {x0, y, capW, 2 * h}, true);
  for (int k = 0; k < kSandPairs; ++k) {
    cellLabel(this, nth("S", k + 1), {x0 + capW + 2 * k * w, y, 2 * w, h}, true);
    cellLabel(this, QStringLiteral("X1"), {x0 + capW + 2 * k * w, y + h, w, h}, true);
    cellLabel(this, QStringLiteral("X2"), {x0 + capW + (2 * k + 1) * w, y + h, w, h}, true);
  }
  y += 2 * h;
  struct Row {
    const char* caption;
    std::function<BoxDesc(int i, const QRect& at)> cell;
  };
  const QList<Row> rows{
      {"측정시간", [](int i, const QRect& at) { return BoxDesc{.member = numbered("시간", i), .field = nth("time", i), .mask = "XX:XX", .at = at}; }},
      {"A.용기+표시선 물질량(g)", [&](int i, const QRect& at) { return BoxDesc{.member = numbered("용기물", i), .field = nth("ax", i), .mask = "9999.9", .at = at, .onLeave = recalc}; }},
      {"B.시료의 질량(g)", [&](int i, const QRect& at) { return BoxDesc{.member = numbered("시료", i), .field = nth("bx", i), .mask = "9999.9", .at = at, .onLeave = recalc}; }},
      {"C.용기+표시선물+시료(g)", [&](int i, const QRect& at) { return BoxDesc{.member = numbered("용기시료", i), .field = nth("cx", i), .mask = "9999.9", .at = at, .onLeave = recalc}; }},
      {"D. Vs = A + B - C(g)", [](int i, const QRect& at) { return BoxDesc{.member = dBox(i), .at = at}; }},
      {"E. Vd = B / 밀도", [](int i, const QRect& at) { return BoxDesc{.member = eBox(i), .at = at}; }},
      {"P1=(D-E)/(B-D)x100(%)", [](int i, const QRect& at) { return BoxDesc{.member = p1Box(i), .at = at}; }},
      {"P2=(D-E)/(B-E)x100(%)", [](int i, const QRect& at) { return BoxDesc{.member = p2Box(i), .at = at}; }},
      {"P1:표  면 수 (%)", [](int i, const QRect& at) { return BoxDesc{.member = psBox(i), .field = nth("ps", i), .at = at}; }},
  };
  QList<BoxDesc> boxes;
  for (const Row& r : rows) {
    cellLabel(this, QString::fromUtf8(r.caption), {x0, y, capW, h});
    // Reading i sits in column i-1, so readings 2k-1 and 2k fall under the heading of pair k. For
    // pair 2 these are readings 3 and 4, starting at x = 10 + 200 + 104 = 314.
    for (int i = 1; i <= kSandReadings; ++i) boxes << r.cell(i, {x0 + capW + (i - 1) * w, y, w, h});
    y += h;
  }
  // A pair's error and mean span its two readings.
  cellLabel(this, QStringLiteral("P1:시험 오차 (R)"), {x0, y, capW, h});
  cellLabel(this, QStringLiteral("P1:평 균  치 (X)"), {x0, y + h, capW, h});
  for (int k = 1; k <= kSandPairs; ++k) {
    boxes << BoxDesc{.member = errorBox(k), .at = {x0 + capW + 2 * (k - 1) * w, y, 2 * w, h}};
    boxes << BoxDesc{.member = meanBox(k), .at = {x0 + capW + 2 * (k - 1) * w, y + h, 2 * w, h}};
  }
  // The boxes must be made before the loop below, since box() looks them up by name to connect
  // them.
  addBoxes(boxes, this);
  // Leaving the mean box is what starts the reverse entry; the error box has no such connection. A
  // typed error is therefore read when the mean box is left, and a recalculation before that
  // overwrites it through showPair.
  for (int k = 1; k <= kSandPairs; ++k) {
    frame::InputBox* mean = box(meanBox(k));
    connect(mean, &frame::InputBox::left, this, [this, k] { reverseEntry(k); });
  }
}

// The descriptions are collected while y moves down the block and are made into boxes in one call
// at the end. Captions are placed by hand afterwards because they do not exist before addBoxes.
void PyoForm::buildMeter() {
  using frame::BoxDesc;
  auto recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  const int x0 = 640, h = 20;
  QList<BoxDesc> boxes;
  for (int k = 1; k <= 3; ++k)
    boxes << BoxDesc{.member = nth("Text", k), .field = nth("gs", k), .mask = "9.999",
                     .label = QStringLiteral("잔골재 밀도S%1:").arg(k), .at = {x0 + 110, 288 + (k - 1) * 22, 70, h}};
  int y = 360;
  auto* head = new QLabel(QStringLiteral("J.신속표면측정기"), this);
  head->setGeometry(x0, y, 200, h);
  y += h;
  const int capW = 110, w = 70;
  cellLabel(this, QString(), {x0, y, capW, h}, true);
  cellLabel(this, QStringLiteral("오  전"), {x0 + capW, y, 2 * w, h}, true);
  cellLabel(this, QStringLiteral("오  후"), {x0 + capW + 2 * w, y, 2 * w, h}, true);
  y += h;
  cellLabel(this, QStringLiteral("측정시간"), {x0, y, capW, h});
  boxes << BoxDesc{.member = "시간9", .field = "dx1", .mask = "XX:XX", .at = {x0 + capW, y, 2 * w, h}, .onLeave = recalc};
  boxes << BoxDesc{.member = "시간10", .field = "dx2", .mask = "XX:XX", .at = {x0 + capW + 2 * w, y, 2 * w, h}, .onLeave = recalc};
  y += h;
  cellLabel(this, QStringLiteral("K.측 정 치"), {x0, y, capW, h});
  for (int k = 1; k <= 4; ++k)
    boxes << BoxDesc{.member = numbered("측정", k), .field = nth("ex", k), .mask = "999.99",
                     .at = {x0 + capW + (k - 1) * w, y, w, h}, .onLeave = recalc};
  y += h;
  cellLabel(this, QStringLiteral("L.시험오차"), {x0, y, capW, h});
  // The errors and means of the meter are outputs without a field; 화면계산표시 fills them as labels
  // through output().
  boxes << BoxDesc{.member = "오차5", .at = {x0 + capW, y, 2 * w, h}, .kind = BoxDesc::Output};
  boxes << BoxDesc{.member = "오차6", .at = {x0 + capW + 2 * w, y, 2 * w, h}, .kind = BoxDesc::Output};
  y += h;
  cellLabel(this, QStringLiteral("M.평균치"), {x0, y, capW, h});
  boxes << BoxDesc{.member = "평균5", .at = {x0 + capW, y, 2 * w, h}, .kind = BoxDesc::Output};
  boxes << BoxDesc{.member = "평균6", .at = {x0 + capW + 2 * w, y, 2 * w, h}, .kind = BoxDesc::Output};
  y += h + 8;
  boxes << BoxDesc{.member = "비고", .field = "bigo", .label = "비  고", .at = {x0 + 60, y, 355, 24}, .korean = true};
  addBoxes(boxes, this);
  for (int k = 1; k <= 3; ++k)
    if (QWidget* c = findChild<QWidget*>(nth("Text", k) + "_caption")) c->setGeometry(x0, 288 + (k - 1) * 22, 108, h);
  if (QWidget* c = findChild<QWidget*>(QStringLiteral("비고_caption"))) c->setGeometry(x0, y, 58, 24);

  auto* unitCaption = new QLabel(QStringLiteral("B/P구분"), this);
  unitCaption->setGeometry(x0 + 190, 288, 60, 24);
  unit_ = new QComboBox(this);
  unit_->setObjectName(QStringLiteral("Combo4"));
  unit_->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
  unit_->setGeometry(x0 + 252, 288, 90, 24);
  addMember(unit_);
  // activated fires when a person picks an entry, not when code sets the index, so setting the
  // combo from code does not start a recalculation.
  connect(unit_, &QComboBox::activated, this, [this](int) { 화면계산표시(); });
}

void PyoForm::buildPages() {
  pf2_ = new QTabWidget(this);
  pf2_->setObjectName(QStringLiteral("Pageframe2"));
  pf2_->setGeometry(10, 552, 1045, 196);
  addMember(pf2_);
  // Captions, headings and the loop index p all follow the order of the Page enum, because p is
  // cast to Page and indexes lists_. A new page has to take the same place in each of them.
  const QStringList captions{"판넬계량데이타", "현장배합", "동하중"};
  const QList<QStringList> heads{
      {"선택", "일자", "시간", "규격", "S1", "S2", "S3", "S4", "G1", "G2", "G3"},
      {"일자", "거래", "현장", "규격", "시간", "PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"},
      {"", "일자", "시간", "규격", "PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"}};
  for (int p = 0; p < 3; ++p) {
    auto* page = new QWidget(pf2_);
    page->setObjectName(nth("Page", p + 1));
    pf2_->addTab(page, captions[p]);
    auto* t = new QTableWidget(page);
    t->setObjectName(QStringLiteral("Grid1"));
    t->setColumnCount(int(heads[p].size()));
    t->setHorizontalHeaderLabels(heads[p]);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setGeometry(2, 2, 1035, 164);
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    // The panel page's choice column as wide as its heading "선택".
    if (p != FieldMix) t->setColumnWidth(0, p == Panel ? t->horizontalHeader()->sectionSizeHint(0) : 8);
    const Page pg = Page(p);
    const int dateColumn = p == FieldMix ? 0 : 1;
    // The position arrives in viewport coordinates, which is what indexAt expects. The clicked
    // cell is made current before importRow, since the import works on the current row and not on
    // the clicked one. Clicks outside the date column do nothing.
    connect(t, &QTableWidget::customContextMenuRequested, this, [this, t, pg, dateColumn](const QPoint& at) {
      const QModelIndex i = t->indexAt(at);
      if (!i.isValid() || i.column() != dateColumn) return;
      t->setCurrentCell(i.row(), i.column());
      importRow(pg);
    });
    // The current row painted, the others white.
    connect(t, &QTableWidget::currentCellChanged, this, [t](int row, int, int previous, int) {
      for (int r : {previous, row})
        if (r >= 0)
          for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* it = t->item(r, c)) it->setBackground(r == row ? kCurrentRow : QColor(Qt::white));
    });
    lists_[p] = t;
  }
  QTableWidget* panel = lists_[Panel];
  // Column 0 of the widget matches values[0] of the cursor row, because buildList puts CHK first.
  // The row test guards against a widget row with no record behind it.
  connect(panel, &QTableWidget::itemChanged, this, [this, panel](QTableWidgetItem* it) {
    // A tick sets chk again, never clears it.
    if (it->column() != 0 || !rows_[Panel] || it->row() >= rows_[Panel]->recordCount()) return;
    if (!it->flags().testFlag(Qt::ItemIsUserCheckable)) return;
    xb::Row row = rows_[Panel]->read(it->row() + 1);
    const bool ticked = it->checkState() == Qt::Checked, stored = row.values[0].toBool();
    // Only a change of the tick counts (painting the row changes the item too).
    if (ticked == stored) return;
    if (ticked) {
      row.values[0] = true;
      rows_[Panel]->write(it->row() + 1, row);
    } else {
      // The tick is put back with signals blocked, otherwise setting it would call this handler
      // again.
      const QSignalBlocker b(panel);
      it->setCheckState(Qt::Checked);
    }
  });
  // tabBarClicked also comes for the tab already shown, so clicking it again reloads its list. The
  // index is -1 for a click beside the tabs, and a page change made by code does not rebuild
  // anything.
  connect(pf2_->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
    if (i >= 0) buildList(Page(i));
  });
}

// columns gives the cursor field for each table column. An empty name still gets an item, so that
// the row colour covers that cell, and a field the cursor lacks is shown from an empty value.
void PyoForm::fillList(Page page, const QStringList& columns) {
  QTableWidget* t = lists_[page];
  const std::shared_ptr<xb::Cursor>& rows = rows_[page];
  {
    const QSignalBlocker quiet(t);
    t->setRowCount(0);
  }
  if (!rows) return;
  // Signals stay blocked while the items go in, so the tick handler does not run for each one.
  // They must be released before setCurrentCell, because the first row is painted by the
  // currentCellChanged handler.
  QSignalBlocker quiet(t);
  t->setRowCount(rows->recordCount());
  for (int r = 1; r <= rows->recordCount(); ++r) {
    const xb::Row row = rows->read(r);
    for (int c = 0; c < columns.size(); ++c) {
      if (columns[c].isEmpty()) {
        t->setItem(r - 1, c, new QTableWidgetItem);
        continue;
      }
      const int at = rows->fieldIndex(columns[c]);
      const QVariant v = at >= 0 ? row.values[at] : QVariant();
      auto* item = new QTableWidgetItem;
      if (columns[c] == QLatin1String("chk")) {
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(v.toBool() ? Qt::Checked : Qt::Unchecked);
      } else {
        item->setText(shownValue(v));
      }
      t->setItem(r - 1, c, item);
    }
  }
  quiet.unblock();
  // The first row current, and painted.
  if (rows->recordCount() > 0) t->setCurrentCell(0, columns.size() > 1 ? 1 : 0);
}

// The old rows are dropped first, so any failure below leaves an empty list instead of rows for
// another date. With no current record the date is null and is passed on as such.
void PyoForm::buildList(Page page) {
  QTableWidget* t = lists_[page];
  if (!t) return;
  t->setRowCount(0);
  rows_[page].reset();
  xb::WorkArea* wa = tableOrNull();
  const QDate date = wa && !wa->eof() ? wa->get(QStringLiteral("tdate")).toDate() : QDate();
  xb::Session& s = rt().session();
  const QString ws = rt().workstationFolder();
  if (page == Panel) {
    const std::shared_ptr<xb::Cursor> fetched =
        fetchPanelRows(rt(), date, unit_ ? unit_->currentIndex() + 1 : 1, QStringLiteral("tbp1_dong"));
    if (!fetched) {
      s.select(1);
      return;
    }
    // The list's own unticked chk goes first, in place of the panel's mark.
    QList<xb::Field> fields{{QStringLiteral("CHK"), xb::FieldType::Logical, 1, 0}};
    // kept holds the source positions of the fields taken over. With source fields CHK, DATE, TIME
    // it becomes 1, 2, and each new row is false followed by values 1 and 2, in step with fields.
    QList<int> kept;
    for (int i = 0; i < fetched->fields().size(); ++i)
      if (fetched->fields()[i].name.compare(QLatin1String("chk"), Qt::CaseInsensitive) != 0) {
        fields << fetched->fields()[i];
        kept << i;
      }
    auto rows = xb::Cursor::create(QStringLiteral("tbp1_data"), fields);
    for (int r = 1; r <= fetched->recordCount(); ++r) {
      if (fetched->isDeleted(r)) continue;
      const xb::Row in = fetched->read(r);
      xb::Row row;
      row.values << false;
      for (int i : kept) row.values << in.values[i];
      rows->append(row);
    }
    rows_[page] = rows;
  } else {
    const int area = page == FieldMix ? kFieldMixArea : kDynamicLoadArea;
    xb::WorkArea* src = s.area(area);
    if (src) {
      // Rows other workstations added since the form opened are listed too.
      src->refresh();
      // An error here is shown and rows_ stays null, so the page ends up empty and no work table
      // is written.
      try {
        rows_[page] = page == FieldMix ? fieldMixMonth(src->store(), date) : dynamicLoadMonth(src->store(), date);
      } catch (const xb::Error& e) {
        ui::message(e.message());
      }
    }
  }
  if (rows_[page]) {
    // A work table that cannot be written costs a message but not the list, which is filled from
    // rows_ below.
    try {
      writeWorkTable(rows_[page], ws + (page == Panel      ? QStringLiteral("/kdbf/tbp1_data.dbf")
                                        : page == FieldMix ? QStringLiteral("/kdbf/t_hjb.dbf")
                                                           : QStringLiteral("/pdbf/t_dong.dbf")));
    } catch (const xb::Error& e) {
      ui::message(e.message());
    }
  }
  s.select(1);
  // These names must match the headings in buildPages in order and number: 11, 12 and 11 columns.
  static const QStringList columns[3] = {
      {"chk", "date", "time", "type", "sms1", "sms2", "sms3", "sms4", "smg1", "smg2", "smg3"},
      {"jdate", "nap", "hjang", "type", "time", "ps1", "ps2", "ps3", "pg1", "pg2", "pg3", "pg4"},
      {"", "tdate", "ti", "type", "ps1", "ps2", "ps3", "pg1", "pg2", "pg3", "pg4"}};
  fillList(page, columns[page]);
}

void PyoForm::importRow(Page page) {
  if (page == FieldMix) importCustomer();
  else importMoisture(page);
}

// Returns false, with *row untouched, when the list has no current row or the form has no record
// to import into. The widget counts rows from 0 and the cursor from 1, hence at + 1.
bool PyoForm::currentListRow(Page page, xb::Row* row) {
  QTableWidget* t = lists_[page];
  const std::shared_ptr<xb::Cursor>& rows = rows_[page];
  const int at = t ? t->currentRow() : -1;
  if (!rows || at < 0 || at >= rows->recordCount()) return false;
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return false;
  table();
  if (wa->eof()) return false;
  *row = rows->read(at + 1);
  return true;
}

// Each sand value fills both readings of its pair: sms2 = 3.2 gives ps3 = 3.2 and ps4 = 3.2. A
// dynamic-load row sets ps1 to ps6 and leaves ps7 and ps8 as they are. A column missing from the
// cursor is entered as 0.
void PyoForm::importMoisture(Page page) {
  xb::Row row;
  if (!currentListRow(page, &row)) return;
  if (!ui::yesNo(QStringLiteral("표면수를 입력 합니까?"), kAskTitle)) return;
  xb::WorkArea* wa = &table();
  const std::shared_ptr<xb::Cursor>& rows = rows_[page];
  auto value = [&](const char* column) {
    const int i = rows->fieldIndex(QString::fromLatin1(column));
    return i >= 0 ? row.values[i].toDouble() : 0.0;
  };
  const char* const panel[] = {"sms1", "sms2", "sms3", "sms4"};
  const char* const load[] = {"ps1", "ps2", "ps3"};
  const int pairs = page == Panel ? 4 : 3;  // the dynamic-load record has no fourth sand
  // What the person chose to bring in is one entry over what the form showed.
  QList<std::pair<QString, QVariant>> values;
  for (int k = 0; k < pairs; ++k) {
    const double v = value(page == Panel ? panel[k] : load[k]);
    values.push_back({nth("ps", 2 * k + 1), v});
    values.push_back({nth("ps", 2 * k + 2), v});
  }
  frame::enterImport(lists_[page] ? static_cast<QWidget&>(*lists_[page]) : static_cast<QWidget&>(*this), *wa, values);
  table();
  refreshForm();
}

// The partner is settled before the log is touched: an existing one gives its code, otherwise a
// new one is created and committed. Each failure on the way returns with the log unchanged.
void PyoForm::importCustomer() {
  xb::Row row;
  if (!currentListRow(FieldMix, &row)) return;
  if (!ui::yesNo(QStringLiteral("현장명을 입력 합니까?"), kAskTitle)) return;
  xb::WorkArea* wa = &table();
  const std::shared_ptr<xb::Cursor>& rows = rows_[FieldMix];
  const QString customer = text::alltrim(row.values[rows->fieldIndex(QStringLiteral("nap"))].toString());
  const QString site = text::alltrim(row.values[rows->fieldIndex(QStringLiteral("hjang"))].toString());
  if (customer.isEmpty()) {
    ui::message(QStringLiteral("거래처명이 없는 현장배합입니다. 입력하지 않았습니다."));
    return;
  }
  xb::Session& s = rt().session();
  xb::WorkArea* gorae = s.area(kPartnerArea);
  if (!gorae) {
    s.select(1);
    return;
  }
  // Partners other workstations added count too, for the match and the next code.
  gorae->refresh();
  QString code;
  // partnerOf gives a record number, and 0 means no match.
  if (const int found = partnerOf(*gorae, customer)) {
    gorae->go(found);
    code = text::alltrim(gorae->get(QStringLiteral("code")).toString());
  } else {
    code = nextPartnerCode(*gorae);
    // Codes have at most four characters, so a next code of 10000 means the range is used up. The
    // test comes before appendBlank, so no blank record is left behind.
    if (code.size() > 4) {
      ui::message(QStringLiteral("거래처 코드가 9999까지 모두 쓰여 새 거래처를 만들 수 없습니다."));
      s.select(1);
      return;
    }
    gorae->appendBlank();
    gorae->replace(QStringLiteral("code"), code);
    gorae->replace(QStringLiteral("goname"), customer);
    gorae->replace(QStringLiteral("hyname"), site);
    const xb::CommitResult r = gorae->tableUpdateLocked(false);
    if (r.lockRefused) {
      // Nothing is left half-made: the new partner goes, and the log is not touched.
      gorae->tableRevert(true);
      s.select(1);
      ui::message(QStringLiteral("다른 작업자가 거래처를 저장하고 있어 새 거래처를 만들지 못했습니다. 잠시 후 다시 누르세요!"));
      return;
    }
    // The new code may go into the log only after the partner's commit is reported as good;
    // otherwise the log would name a partner that was not saved.
    if (!shell::reportCommit(rt(), kPartnerArea, r)) {
      s.select(1);
      return;
    }
  }
  s.select(1);
  // The supplier code box shows it from the record at the redraw.
  frame::enterImport(lists_[FieldMix] ? static_cast<QWidget&>(*lists_[FieldMix]) : static_cast<QWidget&>(*this), *wa, {{QStringLiteral("nap_code"), code}, {QStringLiteral("nap"), customer}});
  table();
  refreshForm();
}

namespace {

// A value with the places of its column, as the report prints it: 200.0
// beside 201.2, not 200.
QString placed(double v, int decimals) { return num::str(v, 12, decimals).trimmed(); }

}  // namespace

// i runs from 1 to 8, and E is shown with two decimals where the others have one.
void PyoForm::showReading(int i, const ReadingResult& r) {
  setBox(dBox(i), placed(r.d, 1));
  setBox(eBox(i), placed(r.e, 2));
  setBox(p1Box(i), placed(r.p1, 1));
  setBox(p2Box(i), placed(r.p2, 1));
}

void PyoForm::showPair(int pair, const PairResult& r) {
  setBox(errorBox(pair), placed(r.r, 1));
  setBox(meanBox(pair), placed(r.x, 1));
}

// Works from the stored record, not from the box texts, so an entry must already be in the record
// when this runs. Without a table or a current record it does nothing.
void PyoForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (wa->eof()) return;
  SandLog log = readSandLog(*wa);
  const SandResults r = recalculateSand(log);
  {
    // The form's own results: another's value met is kept, unasked.
    xb::StepWrites step;
    writeSandLog(*wa, log);
  }
  vars::Registry& g = rt().g();
  // Only variables that already exist are set; none is created here.
  for (const auto& [name, text] : r.texts())
    if (g.exists(name)) g.set(name, text);
  // Readings and pairs count from 1 in the box names but from 0 in the results.
  for (int i = 1; i <= kSandReadings; ++i) showReading(i, r.readings[i - 1]);
  for (int k = 1; k <= kSandPairs; ++k) showPair(k, r.pairs[k - 1]);
  if (QLabel* l = output(utf8("오차5"))) l->setText(r.lText[0]);
  if (QLabel* l = output(utf8("오차6"))) l->setText(r.lText[1]);
  if (QLabel* l = output(utf8("평균5"))) l->setText(r.mText[0]);
  if (QLabel* l = output(utf8("평균6"))) l->setText(r.mText[1]);
  BaseForm::화면계산표시();
  refreshForm();
}

// Solves the pair's two readings from the mean and error typed in its boxes, stores them and then
// shows them. Pair 3, for example, covers readings 5 and 6 and uses log.gs[0].
void PyoForm::reverseEntry(int pair) {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (wa->eof()) return;
  frame::InputBox* mean = box(meanBox(pair));
  frame::InputBox* error = box(errorBox(pair));
  if (!mean || !error) return;
  const double x = num::val(mean->text()), r = num::val(error->text());
  SandLog log = readSandLog(*wa);
  // Passing through the box leaves the masses as they are: only a changed
  // mean or error regenerates the readings.
  const SandResults now = recalculateSand(log);
  // The comparison is exact, so an untouched pair is recognised only if the calculated values
  // equal the numbers shown in the boxes.
  if (x == now.pairs[pair - 1].x && r == now.pairs[pair - 1].r) return;
  // The log is read afresh because recalculateSand was given the same object, and the reverse
  // solution should start from the stored values.
  log = readSandLog(*wa);
  // S1 and S3 are solved with gs1, S2 and S4 with gs2.
  const PairRedisplay shown = reverseSandPair(log, pair, x, r, log.gs[pair % 2 == 0 ? 1 : 0], draw);
  // The readings worked back from the mean and the error are the person's
  // entry of the box left: one question, its answer for all of them.
  const QList<std::pair<QString, QVariant>> derived = sandLogChanges(*wa, log);
  if (!derived.isEmpty()) {
    QWidget* at = x != now.pairs[pair - 1].x ? static_cast<QWidget*>(mean) : static_cast<QWidget*>(error);
    const frame::CellEntry e = frame::enterImport(*at, *wa, derived);
    table();
    // If the entry was not stored, the typed mean and error no longer fit the record, so the
    // recalculation brings the boxes back to what the record gives.
    if (e != frame::CellEntry::Stored) {
      화면계산표시();
      return;
    }
  }
  showReading(2 * pair - 1, shown.first);
  showReading(2 * pair, shown.second);
  // The stored P1 boxes take the same P1 as the calculated ones, again with one decimal.
  setBox(psBox(2 * pair - 1), placed(shown.first.p1, 1));
  setBox(psBox(2 * pair), placed(shown.second.p1, 1));
  showPair(pair, shown.pair);
  refreshForm();
}

}  // namespace moisture
