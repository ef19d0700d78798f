/*
 * Screen that recalculates the current document's load against its mix, stores the outcome and
 * redraws the period's figures and strength chart. 화면계산표시 is the hub: it reads the row and the mix
 * tables, saves the result, fills the labels, runs wc분석 over the period and refreshes the boxes.
 * loadStep opens work areas that the grids and the chart rely on, and unloadStep releases them
 * after the models. Page 2 reads a specimen register, then both plants' batches for the picked
 * row, and an import turns ticked batches into a new document. Two flags keep list moves made by
 * code from recalculating.
 */
#include "mix/trials/wsachk_form.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "frame/buttonbar.h"
#include "frame/sharedwrite.h"
#include "frame/containers.h"
#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "mix/trials/wsachk_import.h"
#include "platform/chart/chart.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace trials {

namespace {

// Work area numbers. The print rows and the chart table are opened in loadStep and closed in
// unloadStep; the mix and basis areas are just looked up by number, and the recalculation allows
// for their being absent.
constexpr int kPrintRows = 7, kChartArea = 8, kMixArea = 50, kBasisArea = 54;
const QString kGong = QStringLiteral("gong");

// The record list of page 3: a row or column the user moves to sets the
// period to its test date and recalculates; taking the focus, from the user
// or from the buttons, does neither.
class WsaListView : public frame::RecordList {
 public:
  // Holds a reference to the form's own flag, so the row handler set in buildPage3 sees what this
  // list writes to it.
  WsaListView(WsachkForm& form, bool& userMove, QWidget* parent)
      : frame::RecordList(form, parent), userMove_(userMove) {}

 protected:
  // The flag is up just for the length of the base call: a row handler that runs inside it sees a
  // user's move, one started from elsewhere sees false.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    userMove_ = true;
    frame::RecordList::currentChanged(current, previous);
    userMove_ = false;
  }
  // Goes straight to QTableView and so passes over whatever RecordList does on focus.
  void focusInEvent(QFocusEvent* e) override { QTableView::focusInEvent(e); }

 private:
  bool& userMove_;
};

// A batch list: only "C" is typed into.
class BatchModel : public xb::TableModel {
 public:
  using xb::TableModel::TableModel;
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = xb::TableModel::flags(index);
    // Column 0 is CHK because kBatchColumns lists it first; moving that entry would make another
    // field the editable one.
    if (index.column() != 0) f &= ~Qt::ItemIsEditable;
    return f;
  }
};

// One grid column. The order in an array is the order of the model's fields, so captions, fields
// and widths stay matched by index; a width of 0 hides the column but keeps it in the model.
struct GridColumn {
  const char* caption;
  const char* field;
  int width;
};

const GridColumn kRegisterColumns[] = {
    {"서류번호", "DOCUNO", 81}, {"거래처", "SAHO", 80},   {"현장", "HYUN", 100},  {"종류", "MSX", 25},
    {"코드", "SNO", 30},        {"규격", "TYPE", 75},     {"채취일", "CDATE", 70}, {"차번", "CNO", 35},
    {"기사", "NAME", 0},        {"시간", "TIME", 30},     {"스럼", "SLUMP", 30},  {"루베", "LUBE", 30},
    {"콘온도", "CONDO", 30},    {"기온", "AONDO", 30},    {"공기량", "CAIR", 30}, {"강도1", "STR281", 30},
    {"강도2", "STR282", 30},    {"강도3", "STR283", 30},  {"평균", "STR28", 30},  {"개수", "SINUM", 30},
    {"위치", "REMK", 100},      {"비고", "POSI", 110},    {"채취자", "CMAN", 80}};

const GridColumn kBatchColumns[] = {{"C", "CHK", 30},    {"일자", "DATE", 70}, {"시간", "TIME", 60},
                                    {"코드", "SNO", 60}, {"규격", "TYPE", 75}, {"차번", "CNO", 55},
                                    {"루베", "M3", 55}};

// Puts a new model into a grid and hands its ownership to `model`; a null `made` leaves the grid
// empty. The caller passes the same column array that gave the model its fields, as headings and
// widths are applied by position.
template <size_t N>
void bindGrid(QTableView* grid, std::unique_ptr<xb::TableModel>& model, std::unique_ptr<xb::TableModel> made,
              const GridColumn (&cols)[N]) {
  // The grid is detached first, since the assignment below destroys the model it was showing.
  grid->setModel(nullptr);
  model = std::move(made);
  if (!model) return;
  QStringList headings;
  for (const GridColumn& c : cols) headings << QString::fromUtf8(c.caption);
  model->setHeadings(headings);
  grid->setModel(model.get());
  frame::enterCells(*grid);
  // Widths and hiding come after setModel because the header has no sections to size before it has
  // a model.
  for (size_t i = 0; i < N; ++i) grid->setColumnWidth(int(i), cols[i].width);
  for (size_t i = 0; i < N; ++i) grid->setColumnHidden(int(i), cols[i].width == 0);
}

template <size_t N>
QStringList fieldsOf(const GridColumn (&cols)[N]) {
  QStringList f;
  for (const GridColumn& c : cols) f << QString::fromUtf8(c.field);
  return f;
}

QTableView* makeGrid(QWidget* parent, const QString& name, const QRect& at) {
  auto* g = new QTableView(parent);
  g->setObjectName(name);
  g->setGeometry(at);
  g->verticalHeader()->setDefaultSectionSize(18);
  g->verticalHeader()->hide();
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  return g;
}

QLabel* caption(QWidget* parent, const QString& text, const QRect& at, bool framed = false) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(at);
  l->setAlignment(Qt::AlignCenter);
  if (framed) l->setFrameShape(QFrame::Box);
  return l;
}

// The chart's format without data. It serves a new chart table and is the fallback wherever the
// stored bytes are empty or cannot be loaded.
chart::Chart installedChart() {
  chart::Chart c;
  c.type = chart::Type::ScatterTrend;
  c.format.title = QStringLiteral("시멘트-물비와 28일 압축강도");
  c.format.xTitle = QStringLiteral("C/W");
  c.format.yTitle = QStringLiteral("28일 강도(MPa)");
  c.format.joinPoints = false;
  return c;
}

}  // namespace

WsachkForm::WsachkForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("WSACHK"), QStringLiteral("단위수량 및 S/A분석"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

WsachkForm::~WsachkForm() {
  // The grids let go of their models before the models go.
  for (QTableView* g : {register_, batch1_, batch2_})
    if (g) g->setModel(nullptr);
}

QStringList WsachkForm::resultPublics() const {
  return {"k1",         "k2",      "k3",     "kk3",  "kk4",     "tp",      "Sibang",  "O_SIBANG", "H1_Sibang",
          "H2_SIBANG",  "H1_WB",   "H2_WB",  "a",    "SANo",    "HNo",     "JNo",     "START_DATE", "END_DATE",
          "ST_DEV",     "AVR",     "VARI",   "REC_CNT", "EF",     "F_VAL",   "ANA_PAN", "HAL1",    "HAL2"};
}

// Opens what the pages need and ends with area 1 selected, as the other methods here that move
// between areas do.
void WsachkForm::loadStep() {
  BaseForm::loadStep();
  vars::Registry& g = rt().g();
  const QVariantList eighteen(18, 0);
  // Eighteen places so that the index can be the row number 1-17, with place 0 unused. The
  // recalculation fills O_SIBANG and H2_SIBANG this way.
  for (const char* a : {"Sibang", "O_SIBANG", "H1_Sibang", "H2_SIBANG", "H1_WB", "H2_WB"}) g.declare(a, eighteen);
  g.declare(QStringLiteral("ANA_PAN"), QStringLiteral("유의하다"));
  shell::openPrintRows(rt(), QStringLiteral("WSACHK"), kPrintRows);
  // The chart table keeps its chart between openings; a new one gets the installed chart.
  xb::Session& s = rt().session();
  // An area still open from before is closed first, so that the table can be opened in it again.
  if (s.used(kChartArea)) s.close(kChartArea, true);
  xb::WorkArea& chartTable =
      s.use(schema::ensureWorkstationTable(rt().workstationFolder(), QStringLiteral("WSACHK1")),
            QStringLiteral("wsachk1"), kChartArea, true);
  // The chart lives in the first row: later runs go to the top and replace gen1 there, and at EOF
  // they store nothing. An empty table therefore gets its row here.
  if (chartTable.reccount() == 0) {
    chartTable.appendBlank();
    chartTable.replace(QStringLiteral("gen1"), installedChart().store());
  }
  for (int plant : {1, 2}) {
    const QString alias = batchListName(plant);
    if (s.used(alias)) s.close(alias, true);
    s.use(batchListPath(rt().workstationFolder(), plant), alias, 0, true);
  }
  s.select(1);
}

// Releases in the order of dependence: the grids point to the models and the models to the work
// areas, so grids are emptied, models destroyed and areas closed in that order, before the base
// class unloads.
void WsachkForm::unloadStep() {
  for (QTableView* g : {register_, batch1_, batch2_})
    if (g) g->setModel(nullptr);
  registerModel_.reset();
  batchModel1_.reset();
  batchModel2_.reset();
  xb::Session& s = rt().session();
  for (const QString& alias : {batchListName(1), batchListName(2), kGong})
    if (s.used(alias)) s.close(alias, true);
  if (s.used(kPrintRows)) s.close(kPrintRows, true);
  if (s.used(kChartArea)) s.close(kChartArea, true);
  s.select(1);
  BaseForm::unloadStep();
}

void WsachkForm::build() {
  frame::buildFormTop(*this, QStringLiteral("생산판넬 단위수량 및 S/A분석"));
  // The search field stays as typed: this form's list does not write it.
  setSearch(nullptr);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageFrame1"));
  pages_->setGeometry(10, 90, 1045, 658);
  auto* p1 = new QWidget;
  auto* p2 = new QWidget;
  auto* p3 = new QWidget;
  pages_->addTab(p1, QStringLiteral("데이타표시"));
  pages_->addTab(p2, QStringLiteral("판넬데이타"));
  pages_->addTab(p3, QStringLiteral("데이타현황"));
  buildPage1(p1);
  buildPage2(p2);
  buildPage3(p3);
  // tabBarClicked answers the mouse alone, so the setCurrentIndex calls in this form change pages
  // without recalculating or reading the register. A click beside the tabs gives -1.
  connect(pages_->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
    if (i >= 0) clickPage(i);
  });
  auto* bar = new frame::ButtonBar(*this, this, false);
  bar->setGeometry(20, 752, 1035, 40);
  // A refresh shows the stored pa* again, where a missing rate is 0; the boxes of such rows are
  // emptied after it.
  connect(this, &BaseForm::refreshed, this, [this] { blankRates(); });
}

// Collects the box descriptions in one list while placing captions and labels, then creates the
// boxes together near the end. Boxes are bound to fields by name; the computed columns are labels
// that showResult finds by object name.
void WsachkForm::buildPage1(QWidget* page) {
  using frame::BoxDesc;
  // Shared by the boxes whose entry should recalculate the load as soon as they are left.
  auto recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  QList<BoxDesc> boxes{
      {.member = "Dpk1", .field = "tdate", .label = "시험 일자", .at = {100, 8, 110, 24}, .kind = BoxDesc::Date}};

  auto* import = new QPushButton(QStringLiteral("생산자료 입력"), page);
  import->setObjectName(QStringLiteral("BatchImport"));
  import->setGeometry(220, 8, 120, 24);
  addMember(import);
  connect(import, &QPushButton::clicked, this, [this] {
    shell::runOver(QString::fromUtf8(shell::kBatchImportScreen), this);
    refreshForm();
  });

  auto* mix = new frame::MixPicker(*this, page, false, false);
  mix->setGeometry(10, 36, 330, 26);
  // A copy of the shared specification, so the changes below hold for this form's site box alone.
  frame::LookupSpec site = *frame::lookupSpec(QStringLiteral("현장명"));
  site.commit = frame::CommitMode::Plain;
  site.typable = true;
  (new frame::HeaderLookup(*this, site, page))->setGeometry(10, 64, 330, 26);
  (new frame::HeaderLookup(*this, *frame::lookupSpec(QStringLiteral("시험자")), page))->setGeometry(10, 92, 330, 26);
  (new frame::LotNumberBox(*this, page, frame::LotNumberBox::Kind::Copy))->setGeometry(10, 120, 190, 26);
  // Lot size and slump have no recalculation because they do not enter the analysis; the volume
  // scales every specified amount and does.
  boxes << BoxDesc{.member = "로트크기", .field = "lot", .label = "로트크기", .at = {280, 121, 60, 24}}
        << BoxDesc{.member = "슬럼프", .field = "sl", .mask = "99.9", .label = "SLMP", .at = {100, 150, 60, 24}}
        << BoxDesc{.member = "M3", .field = "m3", .mask = "9.99", .label = "㎥", .at = {280, 150, 60, 24},
                   .onLeave = recalc};
  caption(page, QStringLiteral("28일 강도값입력"), {10, 180, 90, 24});
  // A strength changes the mean but not the mix comparison, so leaving one of these runs
  // storeStrength instead of the recalculation.
  for (int k = 1; k <= 3; ++k)
    boxes << BoxDesc{.member = QStringLiteral("X%1").arg(k), .field = QStringLiteral("s28%1").arg(k),
                     .mask = "999.9", .at = {100 + (k - 1) * 64, 180, 60, 24},
                     .onLeave = [](frame::BaseForm& f) { static_cast<WsachkForm&>(f).storeStrength(); }};
  caption(page, QStringLiteral("28강도"), {292, 180, 48, 24});
  frame::makeFieldContainer(*this, QStringLiteral("표면수"), page)->setGeometry(10, 210, 330, 26);

  // Moisture and overlaps: the gravels' block, then the sands'.
  caption(page, QStringLiteral("골재 표면수및 입도율값 입력(%)"), {10, 242, 330, 22}, true);
  const int x0 = 110, dx = 46, h = 24;
  int y = 268;
  for (int i = 1; i <= 4; ++i) caption(page, QStringLiteral("G%1").arg(i), {x0 + (i - 1) * dx, y, 44, 20});
  y += 22;
  // Places one caption with its boxes and moves y down a line, so the order of the calls is the
  // order on the screen. Field and member share one name, and the mask 9.9 is what the length
  // limit further down looks for.
  auto row = [&](const QString& label, const QStringList& fields) {
    caption(page, label, {10, y, 98, h});
    for (int c = 0; c < fields.size(); ++c)
      boxes << BoxDesc{.member = fields[c], .field = fields[c], .mask = "9.9", .at = {x0 + c * dx, y, 44, h - 2},
                       .onLeave = recalc};
    y += h;
  };
  row(QStringLiteral("골재표면수값"), {"pg1", "pg2", "pg3", "pg4"});
  // One line per sand and one column per gravel: line j holds g1s<j> to g4s<j>, which wsaInputOf
  // reads as gs[i][j] with the gravel first.
  for (int j = 1; j <= 3; ++j)
    row((j == 1 ? QStringLiteral("잔류율값 ") : QString()) + QStringLiteral("S%1속").arg(j),
        {QStringLiteral("g1s%1").arg(j), QStringLiteral("g2s%1").arg(j), QStringLiteral("g3s%1").arg(j),
         QStringLiteral("g4s%1").arg(j)});
  y += 4;
  for (int j = 1; j <= 3; ++j) caption(page, QStringLiteral("S%1").arg(j), {x0 + (j - 1) * dx, y, 44, 20});
  y += 22;
  row(QStringLiteral("모래 표면수값"), {"ps1", "ps2", "ps3"});
  for (int i = 1; i <= 4; ++i)
    row((i == 1 ? QStringLiteral("통과율값 ") : QString()) + QStringLiteral("G%1속").arg(i),
        {QStringLiteral("s1g%1").arg(i), QStringLiteral("s2g%1").arg(i), QStringLiteral("s3g%1").arg(i)});

  // The comparison table.
  const int tx = 350, ty = 8, rh = 22;
  const struct {
    const char* caption;
    const char* tip;
    int width;
  } cols[] = {{"구분", "", 46},
              {"시방", "시방배합량", 62},
              {"계량", "슈퍼에 찍힌값", 62},
              {"실재", "실재로 투입된 재료량", 62},
              {"오차", "실 투입된 재료량과 시방배합관의 오차량", 52},
              {"차율", "실 투입된 재료량과 시방배합관의 오차율", 62},
              {"허용", "", 52}};
  // Left edges as running sums of the widths, with the table's right edge in cx[7]: 350, 396, 458,
  // 520, 582, 634, 696, 748.
  int cx[8];
  cx[0] = tx;
  for (int c = 0; c < 7; ++c) cx[c + 1] = cx[c] + cols[c].width;
  for (int c = 0; c < 7; ++c) {
    QLabel* l = caption(page, QString::fromUtf8(cols[c].caption), {cx[c], ty, cols[c].width, rh}, true);
    l->setToolTip(QString::fromUtf8(cols[c].tip));
  }
  // A label for a computed value, bound to no field. addMember registers it under the name by
  // which showResult asks for it, so both must build that name alike.
  auto result = [&](const QString& member, int c, int ry) {
    QLabel* l = caption(page, {}, {cx[c] + 1, ry + 1, cols[c].width - 2, rh - 2}, true);
    l->setObjectName(member);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("background: white"));
    addMember(l);
  };
  int ry = ty + rh;
  for (int r : kWsaRows) {
    caption(page, wsaRowLabel(r), {cx[0], ry, cols[0].width, rh}, true);
    result(cell(QStringLiteral("시방"), r), 1, ry);
    // The weighed amount is an input and recalculates on leaving. Rows 12 and up are admixtures,
    // small enough to need two decimals.
    boxes << BoxDesc{.member = cell(QStringLiteral("계량"), r), .field = QStringLiteral("su%1").arg(r),
                     .mask = r >= 12 ? QStringLiteral("99.99") : QStringLiteral("9999"),
                     .at = {cx[2] + 1, ry + 1, cols[2].width - 2, rh - 2}, .onLeave = recalc};
    result(cell(QStringLiteral("실재"), r), 3, ry);
    result(cell(QStringLiteral("오차"), r), 4, ry);
    // Bound to pa*, which each completed recalculation writes anew, so a figure typed here lasts
    // until the next one.
    boxes << BoxDesc{.member = cell(QStringLiteral("차율"), r), .field = QStringLiteral("pa%1").arg(r),
                     .at = {cx[5] + 1, ry + 1, cols[5].width - 2, rh - 2}};
    boxes << BoxDesc{.member = cell(QStringLiteral("허용"), r), .field = QStringLiteral("ar%1").arg(r),
                     .at = {cx[6] + 1, ry + 1, cols[6].width - 2, rh - 2}};
    ry += rh;
  }
  for (const char* ratio : {"W/C", "S/A"}) {
    // "W/C" becomes "WC", giving the names 시방WC and 실재WC that showResult fills; S/A goes the same
    // way.
    const QString key = QString::fromLatin1(ratio).remove(QLatin1Char('/'));
    caption(page, QString::fromLatin1(ratio), {cx[0], ry, cols[0].width, rh}, true);
    result(QStringLiteral("시방") + key, 1, ry);
    result(QStringLiteral("실재") + key, 3, ry);
    ry += rh;
  }

  // Production moisture, dilution factors, period.
  int by = ry + 10;
  caption(page, QStringLiteral("생산시적용된 S1표면수"), {tx, by, 150, 24});
  boxes << BoxDesc{.member = "pyo", .field = "pyo", .at = {tx + 154, by, 50, 24}, .onLeave = recalc}
        << BoxDesc{.member = "ipa", .field = "ipa", .at = {tx + 208, by, 50, 24}, .onLeave = recalc};
  by += 30;
  caption(page, QStringLiteral("< 혼화제 희석율 >"), {tx, by, 400, 20});
  by += 22;
  // Fifteen factors in lines of eight: k = 9 falls in column 1 of the second line. The first field
  // is hmult without a number, the next hmult1, and wsaInputOf takes the first four.
  for (int k = 0; k < 15; ++k) {
    const int c = k % 8, line = k / 8;
    const QString member = k == 0 ? QStringLiteral("표준제") : QStringLiteral("혼화제%1").arg(k);
    caption(page, k == 0 ? QStringLiteral("AD1") : QString::number(k + 1), {tx + c * 50, by + line * 46, 48, 18});
    boxes << BoxDesc{.member = member, .field = k == 0 ? QStringLiteral("hmult") : QStringLiteral("hmult%1").arg(k),
                     .at = {tx + c * 50, by + line * 46 + 18, 48, 24}, .onLeave = recalc};
  }
  by += 96;
  caption(page, QStringLiteral("인쇄범위"), {tx, by, 400, 20}, true);
  by += 24;
  // Leaving the first date just stores it; the recalculation waits for the second date, when both
  // ends of the period are known.
  boxes << BoxDesc{.member = "Text7", .label = "몇일부터", .at = {tx + 90, by, 110, 24}, .kind = BoxDesc::Date,
                   .onLeave = [](frame::BaseForm& f) {
                     f.rt().g().set(QStringLiteral("START_DATE"), f.dateBox(QStringLiteral("Text7"))->value());
                   }}
        << BoxDesc{.member = "Text22", .label = "몇일까지", .at = {tx + 290, by, 110, 24}, .kind = BoxDesc::Date,
                   .onLeave =
                       [](frame::BaseForm& f) {
                         f.rt().g().set(QStringLiteral("END_DATE"), f.dateBox(QStringLiteral("Text22"))->value());
                         f.화면계산표시();
                       },
                   .tip = "마우스를 다블클릭 하거나 엔터키를 치십시오!!!"};
  addBoxes(boxes, page);
  // A double click takes the box's date into the period and nothing else.
  for (const char* m : {"Text7", "Text22"}) {
    // The boxes exist only after addBoxes, hence the place of this loop. The filter goes on the
    // inner editor too, because a double click on the text reaches that child and not the box.
    frame::DateBox* d = dateBox(QString::fromLatin1(m));
    d->installEventFilter(this);
    if (QLineEdit* e = d->findChild<QLineEdit*>()) e->installEventFilter(this);
  }
  // Three characters hold "9.5" but not "12.5". The boxes are picked by their mask, so a new box
  // with mask 9.9 on this page gets the limit as well.
  for (frame::InputBox* b : page->findChildren<frame::InputBox*>())
    if (b->mask() == QLatin1String("9.9")) b->setMaxLength(3);

  chartBox_ = new QFrame(page);
  chartBox_->setObjectName(QStringLiteral("Oleboundcontrol1"));
  static_cast<QFrame*>(chartBox_)->setFrameShape(QFrame::Box);
  // Fills the width right of the table up to 1030: with cx[7] = 748 it starts at 758 and is 272
  // wide. showChart later puts the chart view inside this frame.
  chartBox_->setGeometry(cx[7] + 10, 8, 1030 - cx[7] - 10, 420);
  addMember(chartBox_);
}

void WsachkForm::buildPage2(QWidget* page) {
  using frame::BoxDesc;
  addBoxes({{.member = "채취일자", .label = "채취 일자", .at = {100, 8, 110, 24}, .kind = BoxDesc::Date}}, page);
  // Each change of the day reads the register again; clickPage blocks this signal when it sets the
  // day itself.
  connect(dateBox(QStringLiteral("채취일자")), &frame::DateBox::changed, this, [this] { 공시체대장읽기(); });
  caption(page, QStringLiteral("스마트폰공시체대장"), {10, 36, 200, 20});
  register_ = makeGrid(page, QStringLiteral("공시체대장"), {10, 58, 1020, 290});
  caption(page, QStringLiteral("1호기 생산데이타"), {10, 354, 200, 20});
  batch1_ = makeGrid(page, QStringLiteral("tbp21_data"), {10, 376, 505, 200});
  caption(page, QStringLiteral("2호기 생산데이타"), {525, 354, 200, 20});
  batch2_ = makeGrid(page, QStringLiteral("tbp22_data"), {525, 376, 505, 200});
  addBoxes({{.member = "데이타읽기1", .label = "1호기 데이타읽기", .at = {10, 584, 160, 30}, .kind = BoxDesc::Button,
             .onClick = [](frame::BaseForm& f) { static_cast<WsachkForm&>(f).importPlant(1); }},
            {.member = "데이타읽기2", .label = "2호기 데이타읽기", .at = {525, 584, 160, 30}, .kind = BoxDesc::Button,
             .onClick = [](frame::BaseForm& f) { static_cast<WsachkForm&>(f).importPlant(2); }}},
           page);
  // The batch lists opened in loadStep are shown at once, before a register row is picked. A list
  // that is not open leaves its grid empty.
  for (int plant : {1, 2}) {
    if (xb::WorkArea* list = batchList(plant))
      bindGrid(batchGrid(plant), plant == 1 ? batchModel1_ : batchModel2_,
               std::make_unique<BatchModel>(list, fieldsOf(kBatchColumns)), kBatchColumns);
  }
}

void WsachkForm::buildPage3(QWidget* page) {
  auto* list = new WsaListView(*this, userRowMove_, page);
  list->setGeometry(10, 8, 380, 600);
  list->setup();
  list->verticalHeader()->setDefaultSectionSize(18);
  const int widths[] = {90, 90, 90, 80};
  for (int i = 0; i < 4; ++i) list->setColumnWidth(i, widths[i]);
  list->onRowChange = [this, list] {
    // The buttons, the number box and the search give the list on page 3 the
    // focus: number and position follow, nothing is recalculated.
    if (!userRowMove_) {
      // Used up by the next call of 화면계산표시, which returns without doing anything.
      skipRecalc_ = true;
      pages_->setCurrentIndex(2);
      list->setFocus(Qt::OtherFocusReason);
      return;
    }
    // A user's move narrows the period to that one test date. At EOF the date is invalid, and wc분석
    // then takes no document.
    const QDate d = table().eof() ? QDate() : table().get("tdate").toDate();
    setPeriod(d, d);
  };
}

// Sets the opening period from the first and last rows in the table's current order, which are its
// earliest and latest dates if that order is by date. An empty table leaves both ends invalid.
void WsachkForm::initStep() {
  frame::text_backcol(this);
  xb::WorkArea& doc = table();
  QDate first, last;
  if (doc.count() > 0) {
    // Record numbers start at 1, so 0 can stand for "no position to return to".
    const int here = doc.eof() ? 0 : doc.recno();
    doc.goTop();
    first = doc.get("tdate").toDate();
    doc.goBottom();
    last = doc.get("tdate").toDate();
    if (here) doc.go(here);
  }
  setPeriod(first, last);
  // No recalculation at opening: the list is given the focus only.
  pages_->setCurrentIndex(2);
  if (recordList()) recordList()->setFocus(Qt::OtherFocusReason);
  showChart();
}

bool WsachkForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && chartView_ &&
      (watched == chartView_ || watched->parent() == chartView_)) {
    // Queued because activateChart ends in showChart, which deletes the chart view; doing so now
    // would destroy the widget whose event is still being handled.
    QMetaObject::invokeMethod(this, [this] { activateChart(); }, Qt::QueuedConnection);
    return true;
  }
  if (e->type() == QEvent::MouseButtonDblClick) {
    // The watched object is the box or its inner editor, so the parent is compared too. Only the
    // global is set, and the event then goes on to the base class.
    for (const auto& [member, name] : {std::pair{"Text7", "START_DATE"}, std::pair{"Text22", "END_DATE"}}) {
      frame::DateBox* d = dateBox(QString::fromLatin1(member));
      if (d && (watched == d || watched->parent() == d)) rt().g().set(QString::fromLatin1(name), d->value());
    }
  }
  return BaseForm::eventFilter(watched, e);
}

// Sets boxes and globals together. wc분석 takes the period from the boxes and copies it to the
// globals, so setting the globals alone would be undone by the next recalculation.
void WsachkForm::setPeriod(const QDate& from, const QDate& to) {
  if (frame::DateBox* b = dateBox(QStringLiteral("Text7"))) b->setValue(from);
  if (frame::DateBox* b = dateBox(QStringLiteral("Text22"))) b->setValue(to);
  rt().g().set(QStringLiteral("START_DATE"), from);
  rt().g().set(QStringLiteral("END_DATE"), to);
}

void WsachkForm::clickPage(int page) {
  pages_->setCurrentIndex(page);
  if (page == 0) {
    화면계산표시();
  } else if (page == 1) {
    frame::DateBox* day = dateBox(QStringLiteral("채취일자"));
    {
      // Without the blocker a changed day would read the register here and again below; the
      // explicit read also covers a day that stays the same.
      const QSignalBlocker quiet(day);
      day->setValue(dateBox(QStringLiteral("Text7"))->value());
    }
    공시체대장읽기();
    register_->setFocus(Qt::OtherFocusReason);
  }
}

void WsachkForm::plainCommit() {
  xb::WorkArea& doc = table();
  shell::reportCommit(rt(), 1, doc.tableUpdate(false));
}

// Stores the mean of the three strengths in xave and commits it, without running the mix
// comparison.
void WsachkForm::storeStrength() {
  xb::WorkArea& doc = table();
  if (doc.eof()) return;
  // The mean of the strengths as the file holds them after the entry: another
  // workstation's strength stored since this screen read the row counts.
  doc.rebase();
  // Tested again because the row may be gone once rebase has taken in the state of the file.
  if (doc.eof()) return;
  {
    // The inner block ends the step before the form is refreshed.
    xb::StepWrites step;
    doc.replace("xave", strengthMean(doc.get("s281").toDouble(), doc.get("s282").toDouble(), doc.get("s283").toDouble()));
    plainCommit();
  }
  refreshForm();
}

// Recalculates the current document. An open table with a current row is required; a load without
// volume or cement goes through `stop`, which stores nothing in the document. Otherwise the order
// matters: the result is saved before wc분석, which reads committed rows, and showResult runs before
// refreshForm, since the refresh blanks the rates by the set it fills.
void WsachkForm::화면계산표시() {
  // Good for one call: the flag is cleared here, so the next recalculation runs as usual.
  if (skipRecalc_) {
    skipRecalc_ = false;
    return;
  }
  xb::WorkArea* docArea = tableOrNull();
  if (!docArea) return;
  xb::WorkArea& doc = table();
  if (doc.eof()) return;
  rt().g().set(QStringLiteral("현레코드위치"), doc.recno());
  const WsaInput in = wsaInputOf(doc);
  auto stop = [&](WsaResult::Stop s) {
    stopped_ = true;
    // A print of this document must carry neither the rows nor the figures of the one
    // recalculated before: its page keeps only its own number.
    if (xb::WorkArea* rows = rt().session().area(kPrintRows)) {
      const QVariant number = doc.get("docuno");
      rows->zap();
      rows->appendRow(rows->rowWith({{QStringLiteral("docuno"), number}}));
    }
    for (const char* figure : {"AVR", "ST_DEV", "HAL1", "HAL2"}) rt().g().set(QString::fromLatin1(figure), 0);
    rt().session().select(1);
    ui::message(wsaStopText(s));
  };
  // The same test as in wsaRecalc, made early so that no filter is set and no mix searched for a
  // load without volume.
  if (in.m3 == 0) return stop(WsaResult::NoVolume);

  const QString seriesText = doc.get("msx").toString().trimmed();
  // A blank series counts as 1, and series are compared as numbers, not as texts.
  const double series = num::val(seriesText.isEmpty() ? QStringLiteral("1") : seriesText);
  // Holds the series by value because the filters set with it stay on the work areas after this
  // method has returned.
  auto inSeries = [series](const xb::WorkArea& wa) { return num::val(wa.get("msx").toString()) == series; };
  WsaDensity density;
  if (xb::WorkArea* md = rt().session().area(kBasisArea)) {
    md->setFilter(inSeries);
    md->goTop();
    // With no row for the series the densities are 0, which makes the volumes and the actual S/A 0
    // but does not stop the analysis.
    density = wsaDensityOf(*md);
  }
  std::optional<WsaMix> mix;
  if (xb::WorkArea* design = rt().session().area(kMixArea)) {
    design->setFilter(inSeries);
    const double code = doc.get("sno").toDouble();
    // An unknown code falls back to the first mix of the series. The mix stays empty only if the
    // area is not open or the series has no row, and wsaRecalc then stops with NoCement.
    if (!design->locate([code](const xb::WorkArea& wa) { return wa.get("code").toDouble() == code; }))
      design->goTop();
    if (!design->eof()) mix = wsaMixOf(*design);
  }
  rt().session().select(1);
  const WsaResult r = wsaRecalc(in, mix, density);
  if (r.stop != WsaResult::None) return stop(r.stop);
  stopped_ = false;

  {
    // The results of the row as the file holds it: the form's own step.
    xb::StepWrites step;
    storeWsa(doc, r);
    shell::s_save(rt());
  }
  vars::Registry& g = rt().g();
  QVariantList sibang(18, 0), actual(18, 0);
  // The mix can be read without a test here, since an empty one has already led to a stop.
  // O_SIBANG is per m3, while H2_SIBANG holds the amounts of the whole load.
  for (int k = 1; k <= 17; ++k) sibang[k] = mix->at(k);
  for (int row : kWsaRows) actual[row] = r.row(row).actual;
  g.set(QStringLiteral("O_SIBANG"), sibang);
  g.set(QStringLiteral("H2_SIBANG"), actual);
  showResult(r);
  wc분석();
  refreshForm();
}

// Fills the labels and notes in rateless_ the rows without a rate. The rates themselves are not
// written here: they reach their boxes from pa* with the refresh.
void WsachkForm::showResult(const WsaResult& r) {
  rateless_.clear();
  for (int row : kWsaRows) {
    const WsaRow& w = r.row(row);
    if (QLabel* l = output(cell(QStringLiteral("시방"), row))) l->setText(wsaAmountText(row, w.specified));
    if (QLabel* l = output(cell(QStringLiteral("실재"), row))) l->setText(wsaAmountText(row, w.actual));
    if (QLabel* l = output(cell(QStringLiteral("오차"), row))) l->setText(num::str(w.error, 10, 0).trimmed());
    if (!w.hasRate) rateless_.insert(row);
  }
  auto put = [this](const QString& m, const QString& t) {
    if (QLabel* l = output(m)) l->setText(t);
  };
  put(QStringLiteral("시방WC"), num::str(r.wc2, 10, 1).trimmed());
  put(QStringLiteral("실재WC"), num::str(r.wc1, 10, 1).trimmed());
  put(QStringLiteral("시방SA"), num::str(r.sa2, 10, 1).trimmed());
  put(QStringLiteral("실재SA"), num::str(r.sa1, 10, 2).trimmed());
}

void WsachkForm::blankRates() {
  // A material the mix does not use shows no rate (0 is stored).
  for (int row : rateless_)
    if (frame::InputBox* b = box(cell(QStringLiteral("차율"), row))) {
      // The text is emptied without signals, so that it is not taken for an entry.
      const QSignalBlocker quiet(b);
      b->setText(QString());
    }
}

// Copies the period's documents into the print rows, computes the statistics from the same
// documents and puts the data into the stored chart. Without the print rows there are no points,
// so the figures become 0 and the chart's data has no values.
void WsachkForm::wc분석() {
  vars::Registry& g = rt().g();
  const QDate from = dateBox(QStringLiteral("Text7"))->value(), to = dateBox(QStringLiteral("Text22"))->value();
  g.set(QStringLiteral("START_DATE"), from);
  g.set(QStringLiteral("END_DATE"), to);
  xb::Session& s = rt().session();
  xb::WorkArea& doc = table();
  QList<WsaPoint> points;
  if (xb::WorkArea* rows = s.area(kPrintRows)) {
    rows->zap();
    // The documents as last committed, in stored order.
    xb::Store& stored = doc.store();
    const int tdate = stored.fieldIndex(QStringLiteral("tdate")), wc1 = stored.fieldIndex(QStringLiteral("wc1")),
              xave = stored.fieldIndex(QStringLiteral("xave"));
    QList<int> to_;
    // Position in the print rows of each stored field, counted from 1, with 0 for a field they
    // lack. Position 3 is therefore values[2] below, and a 0 is skipped.
    for (const xb::Field& f : stored.fields()) to_ << rows->fieldPos(f.name);
    const int n = stored.recordCount();
    for (int r = 1; r <= n; ++r) {
      if (stored.isDeleted(r)) continue;
      const xb::Row row = stored.read(r);
      const QDate d = row.values[tdate].toDate();
      // Both ends belong to the period. An invalid date at either end, or in the document, leaves
      // the document out.
      if (!d.isValid() || !from.isValid() || !to.isValid() || d < from || d > to) continue;
      // Starts from a blank row, so print fields without a stored counterpart stay blank.
      xb::Row out = rows->store().blankRow();
      for (int i = 0; i < to_.size(); ++i)
        if (to_[i]) out.values[to_[i] - 1] = row.values[i];
      rows->appendRow(out);
      points.append({row.values[wc1].toDouble(), row.values[xave].toDouble()});
    }
    rows->goTop();
  }
  const WsaStats st = wsaStats(points);
  g.set(QStringLiteral("AVR"), st.avr);
  g.set(QStringLiteral("ST_DEV"), st.stDev);
  // A factor without a value prints blank.
  g.set(QStringLiteral("HAL1"), st.hal1.value_or(0));
  g.set(QStringLiteral("HAL2"), st.hal2.value_or(0));
  if (xb::WorkArea* ch = s.area(kChartArea)) {
    ch->goTop();
    if (!ch->eof()) {
      const QByteArray bytes = ch->get(QStringLiteral("gen1")).toByteArray();
      chart::Chart c = installedChart();
      try {
        // c is assigned only when load succeeds; if it throws, the installed chart set above
        // remains.
        if (!bytes.isEmpty()) c = chart::Chart::load(bytes);
      } catch (const std::exception&) {
        // Bytes that are no chart object give way to the installed chart.
      }
      // Only the data is replaced, which keeps titles edited earlier.
      c.data = wsaDatasheet(points);
      ch->replace(QStringLiteral("gen1"), c.store());
    }
  }
  s.select(1);
  showChart();
}

// Builds the view anew from the stored chart, so a change must be stored before this is called.
// Without a chart frame there is nothing to draw in.
void WsachkForm::showChart() {
  if (!chartBox_) return;
  chart::Chart c = installedChart();
  if (xb::WorkArea* ch = rt().session().area(kChartArea)) {
    ch->goTop();
    if (!ch->eof()) {
      const QByteArray bytes = ch->get(QStringLiteral("gen1")).toByteArray();
      try {
        if (!bytes.isEmpty()) c = chart::Chart::load(bytes);
      } catch (const std::exception&) {
      }
    }
  }
  rt().session().select(1);
  delete chartView_;
  chartView_ = chart::makeView(c, chartBox_);
  chartView_->setObjectName(QStringLiteral("chartView"));
  chartView_->setGeometry(chartBox_->rect().adjusted(1, 1, -1, -1));
  // Each new view needs its filters again. A scroll area gets its mouse events on the viewport,
  // whose parent is the view, as eventFilter expects.
  chartView_->installEventFilter(this);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(chartView_)) area->viewport()->installEventFilter(this);
  chartView_->show();
}

// A double click activates the chart: its titles are edited over the stored
// object, which keeps them through every later run (a run replaces the data only).
void WsachkForm::activateChart() {
  xb::WorkArea* ch = rt().session().area(kChartArea);
  if (!ch) return;
  ch->goTop();
  if (ch->eof()) return;
  chart::Chart c = installedChart();
  try {
    const QByteArray bytes = ch->get(QStringLiteral("gen1")).toByteArray();
    if (!bytes.isEmpty()) c = chart::Chart::load(bytes);
  } catch (const std::exception&) {
  }
  rt().session().select(1);
  // The dialog works on a local copy, so when it returns false the stored chart is unchanged.
  if (!chart::editFormat(c, this)) return;
  ch->replace(QStringLiteral("gen1"), c.store());
  showChart();
}

// Found by alias; null when the list is not open, which the callers test for.
xb::WorkArea* WsachkForm::batchList(int plant) { return rt().session().area(batchListName(plant)); }

// Reads the specimens of the chosen day and company. The old model goes before its area is closed,
// and the early returns leave the grid empty with gong closed, so that importPlant finds no
// specimen to import.
void WsachkForm::공시체대장읽기() {
  xb::Session& s = rt().session();
  bindGrid(register_, registerModel_, nullptr, kRegisterColumns);
  if (s.used(kGong)) s.close(kGong, true);
  s.select(1);
  sql::Connection* c = shell::connection(int(rt().g().number(QStringLiteral("nhnd1"))));
  if (!c) return;
  auto rows = readSpecimenRegister(*c, rt().g().text(QStringLiteral("v_법인코드")).trimmed(),
                                   dateBox(QStringLiteral("채취일자"))->value());
  if (!rows || rows->recordCount() == 0) return;
  xb::WorkArea& gong = s.use(rows, kGong, 0);
  gong.goTop();
  s.select(1);
  auto model = std::make_unique<xb::TableModel>(&gong, fieldsOf(kRegisterColumns));
  model->setReadOnly(true);
  // setModel gives the grid a new selection model, so the connection below has to be made after
  // this and again at every read.
  bindGrid(register_, registerModel_, std::move(model), kRegisterColumns);
  // Any cell moved to, another column of the same row too, reads the batches again.
  connect(register_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& now) {
            if (!now.isValid() || !registerModel_) return;
            // Moves the model's current row first, since readBatches takes the specimen from the
            // current row of gong.
            registerModel_->setCurrentRow(now.row());
            readBatches();
          });
}

// Rewrites both batch lists for the current specimen. Each grid is detached while its list changes
// and then gets a new model over the same area.
void WsachkForm::readBatches() {
  xb::Session& s = rt().session();
  xb::WorkArea* gong = s.area(kGong);
  sql::Connection* c = shell::connection(int(rt().g().number(QStringLiteral("nhnd1"))));
  for (int plant : {1, 2}) {
    xb::WorkArea* list = batchList(plant);
    if (!list) continue;
    std::unique_ptr<xb::TableModel>& model = plant == 1 ? batchModel1_ : batchModel2_;
    bindGrid(batchGrid(plant), model, nullptr, kBatchColumns);
    std::shared_ptr<xb::Cursor> rows;
    // Without a connection or a current specimen rows stays null, and the list is still rewritten
    // with that.
    if (c && gong && !gong->eof())
      rows = readPlantBatches(*c, rt().g().text(QStringLiteral("v_법인코드")).trimmed(), plant, specimenOf(*gong));
    writeBatchList(*list, rows.get());
    bindGrid(batchGrid(plant), model, std::make_unique<BatchModel>(list, fieldsOf(kBatchColumns)), kBatchColumns);
  }
  s.select(1);
}

// Turns the ticked batches of one plant and the current specimen into a new document. Both are
// checked before the document is created, so a refusal leaves no empty document behind. The mix
// comparison is left to page 1.
void WsachkForm::importPlant(int plant) {
  const QString question = QStringLiteral("%1호기 생산 데이타를 입력 합니까?").arg(plant);
  if (!ui::yesNo(question, QStringLiteral("종료 확인"), ui::Icon::Question)) return;
  xb::WorkArea* list = batchList(plant);
  xb::WorkArea* gong = rt().session().area(kGong);
  const ImportSums sums = list ? importSums(*list) : ImportSums{};
  rt().session().select(1);
  if (sums.ticked == 0 || !gong || gong->eof()) {
    ui::message(QStringLiteral("선택된 %1호기 생산 데이타가 없습니다! 새 서류를 만들지 않았습니다.").arg(plant),
                QStringLiteral("종료 확인"), ui::Icon::Information);
    return;
  }
  // An empty result means that no document was added; going on would write the import into the row
  // that is current now.
  if (frame::addNumberedDocument(*this).isEmpty()) return;
  xb::WorkArea& doc = table();
  {
    // The import fills the document it has just numbered: nobody else's yet.
    xb::SystemWrites import("import");
    writeImport(doc, sums, *gong);
  }
  rt().g().set(QStringLiteral("ddocuno"), doc.get("docuno"));
  rt().g().set(QStringLiteral("현레코드위치"), doc.recno());
  // Kept in the table at once: the recalculation on page 1 commits the rest.
  plainCommit();
  // The list is set up again after the commit, when the new document is in the table.
  if (frame::RecordList* l = recordList()) l->setup();
  rt().session().select(1);
  refreshForm();
}

}  // namespace trials
