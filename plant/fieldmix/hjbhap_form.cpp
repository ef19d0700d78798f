/*
 * Builds the field mix report form and keeps its figures in step with the current document.
 * Leaving most input boxes, or choosing a layout, plant or admixture, ends in 화면계산표시, which
 * corrects the mix and puts the results both in the output boxes and in publics of the same names.
 * loadStep declares those publics and opens the admixture table before the controls and
 * calculations use them. queryBatches fills the batch list and keeps its cursor in lines_, from
 * which newFromBatchLine makes a new document under a table lock. Work that visits another area
 * calls table() again before it goes on with the document.
 */
#include "plant/fieldmix/hjbhap_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QTableWidget>

#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/numbering.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "plant/fieldmix/hsujung.h"
#include "plant/fieldmix/moisturecheck.h"
#include "plant/fieldmix/panelpage.h"
#include "plant/moisture/panel.h"
#include "platform/sql/connection.h"
#include "platform/text/text.h"
#include "platform/xbase/cursor.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"

namespace fieldmix {

namespace {

using frame::BoxDesc;

// Shared onLeave handler: leaving a box recalculates the whole document, not just the figure that
// was edited.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }

// The area that loadStep opens for HONHWA. Callers test the result for null and then do without
// the product list.
xb::WorkArea* admixtures(shell::Runtime& rt) { return rt.session().area(kAdmixtureArea); }

// The material columns: caption, standard box, field box (0: none).
struct Column {
  // Index into the standard and field arrays of MaterialBoxes. It is not the position on screen:
  // C4 has 23 but stands right after C3, which has 10.
  int k;
  const char* caption;
  // Numbers of the Text boxes and of the publics named like them: G1 uses Text1 and Text23.
  int standard, field;
};
// The order here is the order from left to right on the form. loadStep, build, clearMaterialBoxes
// and 화면계산표시 walk this one list, so an added entry gets its publics, boxes and figures together.
const QList<Column>& columns() {
  static const QList<Column> c = {
      {1, "G1", 1, 23},   {2, "G2", 2, 24},   {3, "G3", 3, 25},   {4, "G4", 4, 26},   {5, "S1", 5, 27},
      {6, "S2", 6, 28},   {7, "S3", 7, 29},   {8, "C1", 8, 30},   {9, "C2", 9, 31},   {10, "C3", 10, 32},
      {23, "C4", 46, 45}, {24, "C5", 47, 48}, {11, "W1", 11, 33}, {12, "W2", 12, 34}, {13, "A1", 13, 35},
      {14, "A2", 14, 36}, {15, "A3", 15, 37}, {16, "A4", 16, 38}, {17, "A5", 17, 39}, {18, "A6", 18, 40},
      {19, "A7", 19, 41}, {20, "A8", 20, 42}, {21, "A9", 21, 43}};
  return c;
}

const QString kNoServer = QStringLiteral("vexa품질 서버에 연결할 수 없습니다.");

// The batch list's columns: caption, field, width (chk hidden).
struct LineColumn {
  const char* caption;
  const char* field;
  // Width 0 hides the column. Other widths are starting values that fitLineColumns replaces.
  int width;
};
// The order matters: fitLineColumns takes column 1 to be the date.
const LineColumn kLineColumns[] = {{"선택", "chk", 0},  {"일자", "date", 70},  {"코드", "sno", 35},   {"규격", "type", 80},
                                   {"총량", "m3", 40}, {"막차시", "time", 55}, {"막차번", "cno", 35}};

// Records count from 1 while table rows count from 0, so callers pass the row plus one. A field
// the cursor lacks gives an invalid value, which shows as a blank cell.
QVariant lineValue(const std::shared_ptr<xb::Cursor>& lines, int recno, const char* field) {
  const int at = lines->fieldIndex(QString::fromLatin1(field));
  return at < 0 ? QVariant() : lines->read(recno).values[at];
}

// Accepts a date, a date with time, or text whose first ten characters are in ISO form, so a time
// after them is dropped. Other text gives an invalid date, which callers can test for.
QDate dateOf(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Each column as wide as its heading and widest line, the date column as
// wide as the widest date also while the list is empty.
void fitLineColumns(QTableWidget* list) {
  // Must run before the date column is widened, because it would shrink that column again.
  list->resizeColumnsToContents();
  // Allows for the cell's text margin on both sides plus one pixel: with a focus margin of 2 this
  // is 2 * 3 + 1 = 7.
  const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 1;
  // Measured on a sample in the yyyy.MM.dd form that queryBatches writes into the cells.
  const int date = list->fontMetrics().horizontalAdvance(QStringLiteral("2099.12.31")) + margin;
  if (list->columnWidth(1) < date) list->setColumnWidth(1, date);
}

}  // namespace

HjbhapForm::HjbhapForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("HJBHAP"), QStringLiteral("현장배합보고서1"), parent) {
  printMode = 1;
  inspectionKind = 2;
}

QStringList HjbhapForm::resultPublics() const {
  return {QStringLiteral("O_Sibang"), QStringLiteral("H1_Sibang"), QStringLiteral("입도계산안함"),
          QStringLiteral("입도보정")};
}

// The publics are declared ahead of the base step, so whatever that step or a later calculation
// reads already exists.
void HjbhapForm::loadStep() {
  vars::Registry& g = rt().g();
  g.declare(QStringLiteral("입도보정"), 0);
  g.declare(QStringLiteral("입도계산안함"), 0);
  g.declare(QStringLiteral("특별양식"), 0);
  g.declare(QStringLiteral("h_양식"), 1);
  // An empty result and empty slots give the result publics a starting state before any document
  // has been calculated.
  publish(g, Result{});
  publishSlots(g, {});
  for (const Column& c : columns())
    for (int n : {c.standard, c.field}) g.declare(QStringLiteral("Text%1").arg(n), QString());
  BaseForm::loadStep();
  const xb::Container c =
      xb::Container::open(shell::containerFile(rt().dataFolder(), schema::kMasterContainer));
  // Opened shared, so other workstations can use the product list at the same time.
  std::shared_ptr<xb::Store> store(c.openTable(QStringLiteral("HONHWA"), xb::OpenMode::Shared));
  xb::WorkArea& wa = rt().session().use(store, QStringLiteral("HONHWA"), kAdmixtureArea, true);
  shell::addSchemaTags(wa, schema::kMasterContainer, QStringLiteral("HONHWA"));
  wa.setBuffering(xb::Buffering::Table);
  wa.goTop();
  // Ends with area 1 selected again, as queryBatches does after its query.
  rt().session().select(1);
}

// Order matters here: boxes are added before they are looked up by name, and the plant box and
// batch list exist before the closing queryBatches reads them.
void HjbhapForm::build() {
  frame::buildFormTop(*this, QStringLiteral("현 장 배 합 설 계 표"));
  auto* site = new frame::HeaderLookup(*this, *frame::lookupSpec(QStringLiteral("현장명1")), this,
                                       QStringLiteral("현장명11"));
  site->setGeometry(20, 90, 610, 26);
  int y = 118;
  // Two rows of 28 pixels starting at 118 end at 174, where the mix picker begins.
  for (const char* cls : {"시험자", "확인자"}) {
    auto* l = new frame::HeaderLookup(*this, *frame::lookupSpec(QString::fromUtf8(cls)), this);
    l->setGeometry(20, y, 400, 26);
    y += 28;
  }
  auto* lot = new frame::LotNumberBox(*this, this);
  lot->setGeometry(430, 118, 200, 26);
  auto* mix = new frame::MixPicker(*this, this);
  mix->setGeometry(20, 174, 610, 26);
  auto* basis = frame::makeFieldContainer(*this, QStringLiteral("표면수"), this, QStringLiteral("표면수1"));
  basis->setGeometry(20, 204, 250, 26);
  auto* mult = frame::makeFieldContainer(*this, QStringLiteral("희석율"), this, QStringLiteral("희석율1"));
  mult->setGeometry(20, 560, 1035, 50);

  const auto R = recalc;
  // The two date boxes have no onLeave, so leaving them does not start a recalculation from here.
  // Designated initialisers have to keep the member order of BoxDesc.
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험일자", .at = {350, 204, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk2", .field = "tdate", .label = "출하일자", .at = {526, 204, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Embossedfield5", .field = "t_hh", .label = "혼합시간", .at = {90, 234, 30, 24}, .onLeave = R},
      {.member = "Embossedfield6", .field = "t_mm", .at = {125, 234, 30, 24}, .onLeave = R},
      {.member = "Embossedfield2", .field = "slug", .mask = "9.9", .label = "슬러지농도율", .at = {250, 234, 40, 24},
       .onLeave = R},
      {.member = "시방", .field = "sair", .mask = "9.9", .label = "공기량", .at = {360, 234, 40, 24}, .onLeave = R},
      {.member = "현장", .field = "hair", .mask = "9.9", .at = {405, 234, 40, 24}, .onLeave = R},
      {.member = "비고", .field = "bigo", .label = "비 고", .at = {500, 234, 130, 24}, .onLeave = R, .korean = true},
  });

  // Both dates show the one field: a date stored by either shows in the other at once.
  frame::DateBox* tested = dateBox(QStringLiteral("Dpk1"));
  frame::DateBox* shipped = dateBox(QStringLiteral("Dpk2"));
  connect(tested, &frame::DateBox::changed, shipped, &frame::DateBox::refresh);
  connect(shipped, &frame::DateBox::changed, tested, &frame::DateBox::refresh);

  // Moisture and overlaps.
  QList<BoxDesc> inputs;
  // The member names do not follow the field numbers, hence the lists: 표면 holds pg1 and 표면3 holds
  // pg4, while 표면4 holds ps1.
  const char* gravelBoxes[] = {"표면", "표면1", "표면2", "표면3"};
  const char* sandBoxes[] = {"표면4", "표면5", "표면6"};
  for (int q = 0; q < 4; ++q)
    inputs << BoxDesc{.member = gravelBoxes[q], .field = QStringLiteral("pg%1").arg(q + 1),
                      .label = QStringLiteral("G%1").arg(q + 1), .at = {60 + q * 80, 264, 40, 24}, .onLeave = R};
  for (int r = 0; r < 3; ++r)
    inputs << BoxDesc{.member = sandBoxes[r], .field = QStringLiteral("ps%1").arg(r + 1),
                      .label = QStringLiteral("S%1").arg(r + 1), .at = {400 + r * 80, 264, 40, 24}, .onLeave = R};
  for (int q = 1; q <= 4; ++q)
    for (int r = 1; r <= 3; ++r) {
      // In the third row the first three member names are lower case: q=1, r=3 gives g1s3, but
      // q=4, r=3 gives G4S3. Field names are lower case throughout.
      const QString member = (r == 3 && q < 4) ? QStringLiteral("g%1s%2").arg(q).arg(r) : QStringLiteral("G%1S%2").arg(q).arg(r);
      inputs << BoxDesc{.member = member, .field = QStringLiteral("g%1s%2").arg(q).arg(r),
                        .at = {60 + (q - 1) * 80, 294 + (r - 1) * 26, 40, 24}, .onLeave = R};
    }
  // The mirrored block, sand first in the names. Its columns are 60 pixels apart, not 80, so S1G2
  // stands at x 460, y 294.
  for (int r = 1; r <= 3; ++r)
    for (int q = 1; q <= 4; ++q) {
      const QString member = (r == 3 && q < 4) ? QStringLiteral("s%1g%2").arg(r).arg(q) : QStringLiteral("S%1G%2").arg(r).arg(q);
      inputs << BoxDesc{.member = member, .field = QStringLiteral("s%1g%2").arg(r).arg(q),
                        .at = {400 + (q - 1) * 60, 294 + (r - 1) * 26, 40, 24}, .onLeave = R};
    }
  addBoxes(inputs);
  auto* l1 = new QLabel(QStringLiteral("잔류율값"), this);
  l1->setGeometry(20, 372, 100, 20);
  auto* l2 = new QLabel(QStringLiteral("통과율값"), this);
  l2->setGeometry(340, 372, 58, 20);
  // The overlap boxes' rows are the sands; the left block's columns stand
  // under the gravels' moisture boxes, the right block's are captioned below it.
  for (int r = 1; r <= 3; ++r)
    for (int x : {20, 350}) {
      auto* row = new QLabel(QStringLiteral("S%1속").arg(r), this);
      row->setGeometry(x, 294 + (r - 1) * 26, 38, 24);
    }
  for (int q = 1; q <= 4; ++q) {
    auto* col = new QLabel(QStringLiteral("G%1").arg(q), this);
    col->setGeometry(400 + (q - 1) * 60, 372, 40, 20);
    col->setAlignment(Qt::AlignCenter);
  }

  // The material table: standard and field row.
  QList<BoxDesc> out;
  // 23 columns, 43 pixels apart, put the last at 60 + 22 * 43 = 1006. It ends at 1048, inside the
  // form's right edge of 1055, so there is no room for another at this width.
  int x = 60;
  for (const Column& c : columns()) {
    auto* cap = new QLabel(QString::fromUtf8(c.caption), this);
    cap->setGeometry(x, 400, 42, 20);
    cap->setAlignment(Qt::AlignCenter);
    // These boxes have no table field behind them; 화면계산표시 and clearMaterialBoxes set their text.
    out << BoxDesc{.member = QStringLiteral("Text%1").arg(c.standard), .at = {x, 422, 42, 22}, .kind = BoxDesc::Output}
        << BoxDesc{.member = QStringLiteral("Text%1").arg(c.field), .at = {x, 446, 42, 22}, .kind = BoxDesc::Output};
    x += 43;
  }
  addBoxes(out);
  auto* s1 = new QLabel(QStringLiteral("시방"), this);
  s1->setGeometry(20, 422, 38, 22);
  auto* s2 = new QLabel(QStringLiteral("현장"), this);
  s2->setGeometry(20, 446, 38, 22);

  layout_ = new QComboBox(this);
  layout_->setObjectName(QStringLiteral("Combo1"));
  layout_->addItems({QStringLiteral("양식1"), QStringLiteral("양식2"), QStringLiteral("양식3")});
  layout_->setGeometry(20, 480, 100, 24);
  addMember(layout_);
  // activated is sent for a person's pick, not for setCurrentIndex, so chooseLayout can move the
  // box itself without being called again. The plant and admixture boxes depend on the same.
  connect(layout_, &QComboBox::activated, this, &HjbhapForm::chooseLayout);

  plant_ = new QComboBox(this);
  plant_->setObjectName(QStringLiteral("Combo4"));
  plant_->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
  plant_->setGeometry(130, 480, 100, 24);
  addMember(plant_);
  connect(plant_, &QComboBox::activated, this, &HjbhapForm::choosePlant);

  admixture_ = new QComboBox(this);
  admixture_->setObjectName(QStringLiteral("혼화번호"));
  admixture_->setGeometry(240, 480, 200, 24);
  addMember(admixture_);
  // The trimmed code is the item's data, and the text is the code, two spaces and the name.
  // leaveAdmixtureName cuts the name back out by the length of the code, so the two must change
  // together.
  if (xb::WorkArea* hw = admixtures(rt())) {
    for (int rec : hw->visibleRecnos())
      admixture_->addItem(hw->valueAt(rec, hw->fieldPos("code") - 1).toString().trimmed() + "  " +
                              hw->valueAt(rec, hw->fieldPos("name") - 1).toString().trimmed(),
                          hw->valueAt(rec, hw->fieldPos("code") - 1).toString().trimmed());
  }
  connect(admixture_, &QComboBox::activated, this,
          [this](int i) { chooseAdmixture(admixture_->itemData(i).toString()); });
  // The list shows the document's product, none when it names none; what it
  // shows is the base of the person's next pick.
  connect(this, &frame::BaseForm::refreshed, this, [this] {
    xb::WorkArea* wa = tableOrNull();
    const bool row = wa && !wa->eof();
    const xb::Value stored = row ? wa->get("hw_code") : xb::Value();
    const QString code = stored.toString().trimmed();
    // Index -1 leaves the pick empty: with no current record, with a blank code, and with a code
    // the list does not hold. Without a record the base is an invalid value, for which
    // chooseAdmixture falls back to the stored code.
    frame::showChoice(*admixture_, code.isEmpty() ? -1 : admixture_->findData(code), row ? stored : QVariant(), code);
  });
  // Leaving this box may also rename the product in the list, so it has its own handler, which
  // ends with the recalculation itself.
  addBoxes({{.member = "혼화제", .field = "adjong", .label = "혼화제종류", .at = {530, 480, 200, 24},
             .onLeave = [](frame::BaseForm& f) { static_cast<HjbhapForm&>(f).leaveAdmixtureName(); },
             .korean = true}});

  check2_ = new QCheckBox(QStringLiteral("표면수불러오기"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setGeometry(750, 480, 150, 24);
  addMember(check2_);
  // Only ticking loads the moisture. toggled also reports changes made by code, so the test keeps
  // a later untick from starting the load again.
  connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) takeMoisture();
  });

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("Pageframe2"));
  pages_->setGeometry(20, 612, 700, 132);
  auto* page = new QWidget(pages_);
  page->setObjectName(QStringLiteral("Page1"));
  pages_->addTab(page, QStringLiteral("판넬계량데이타"));
  pyo_ = new QTableWidget(page);
  pyo_->setObjectName(QStringLiteral("pyo"));
  pyo_->setGeometry(2, 2, 560, 96);
  pyo_->setColumnCount(int(std::size(kLineColumns)));
  QStringList captions;
  for (const LineColumn& c : kLineColumns) captions << QString::fromUtf8(c.caption);
  pyo_->setHorizontalHeaderLabels(captions);
  for (int i = 0; i < int(std::size(kLineColumns)); ++i) {
    pyo_->setColumnWidth(i, kLineColumns[i].width);
    pyo_->setColumnHidden(i, kLineColumns[i].width == 0);
  }
  pyo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pyo_->setSelectionBehavior(QAbstractItemView::SelectRows);
  pyo_->setSelectionMode(QAbstractItemView::SingleSelection);
  pyo_->setStyleSheet(QStringLiteral("QTableWidget { background: white; } "
                                     "QTableWidget::item:selected { background: rgb(255,157,255); color: black; }"));
  pyo_->verticalHeader()->setDefaultSectionSize(18);
  // The user picks a batch by its columns.
  fitLineColumns(pyo_);
  addMember(pyo_);
  auto* take = new QPushButton(QStringLiteral("데이타입력"), page);
  take->setObjectName(QStringLiteral("Command1"));
  take->setGeometry(570, 30, 110, 32);
  addMember(take);
  connect(take, &QPushButton::clicked, this, &HjbhapForm::newFromBatchLine);
  // A click on the page tab or on the page itself rebuilds the list.
  connect(pages_->tabBar(), &QTabBar::tabBarClicked, this, [this](int) { queryBatches(); });

  auto* invoice = new QComboBox(this);
  // A list with one entry used as a button: activated is sent even when the entry already shown is
  // picked again.
  invoice->setObjectName(QStringLiteral("Combo2"));
  invoice->addItem(QStringLiteral("송장입력"));
  invoice->setGeometry(740, 620, 120, 24);
  addMember(invoice);
  connect(invoice, &QComboBox::activated, this, [this](int) { enterInvoice(); });

  check4_ = new QCheckBox(QStringLiteral("입도율자동계산"), this);
  check4_->setObjectName(QStringLiteral("Check4"));
  check4_->setToolTip(QStringLiteral("여기를 선택하면 특별양식으로만 인쇄 됩니다!!!"));
  check4_->setGeometry(740, 650, 160, 24);
  addMember(check4_);
  // clicked is not sent by setChecked, so the handler can tick the box again without calling
  // itself.
  connect(check4_, &QCheckBox::clicked, this, [this] { distributeOverlapsOfDocument(); });

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 300);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);

  xb::WorkArea& wa = table();
  // Plant 1 gives the first entry; any other value, or no document at all, gives the second. v_bp
  // then takes the index plus one.
  plant_->setCurrentIndex(!wa.eof() && wa.get("bp").toDouble() == 1 ? 0 : 1);
  rt().g().declare(QStringLiteral("v_bp"), plant_->currentIndex() + 1);
  plant_->setProperty("kvqcShown", wa.eof() ? QVariant() : wa.get("bp"));
  // After an entry, an answer or a move the plant box shows the file's.
  connect(this, &frame::BaseForm::refreshed, this, [this] {
    xb::WorkArea* d = tableOrNull();
    const bool row = d && !d->eof();
    const xb::Value bp = row ? d->get("bp") : xb::Value();
    // Plants 1 and 2 select entries 0 and 1, and 0 selects entry 1. Any other number, such as 3,
    // selects nothing and is passed on as text; without a record the text is empty.
    const int n = bp.toInt();
    // A plant never set shows 2호기.
    frame::showChoice(*plant_, row && (n == 1 || n == 2) ? n - 1 : row && n == 0 ? 1 : -1, bp,
                      row && n ? QString::number(n) : QString());
  });
  // Comes last because the query takes its plant from plant_ and fills pyo_.
  queryBatches();
}

// The boxes' texts are also publics of the same names, which the report
// layouts print.
void HjbhapForm::clearMaterialBoxes() {
  for (const Column& c : columns())
    for (int n : {c.standard, c.field}) {
      if (QLabel* l = output(QStringLiteral("Text%1").arg(n))) l->clear();
      rt().g().declare(QStringLiteral("Text%1").arg(n), QString());
    }
}

// Recalculates the current document and shows it. There are three early ends: no record, a
// correction that fails, and a mix without the first two materials. Each of them refreshes the
// form; only the full path goes on to the base class's step.
void HjbhapForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  vars::Registry& g = rt().g();
  // Emptied before any early return, so the slots of the document shown before cannot remain for
  // this one.
  publishSlots(g, {});
  if (wa->eof()) {
    refreshForm();
    return;
  }
  ++recalcs_;
  // The mixing time as this calculation found it. takeMoisture works from these kept values and
  // not from the fields.
  keptHour_ = wa->get("t_hh").toString();
  keptMinute_ = wa->get("t_mm").toString();
  Result r;
  // On failure last_ and the material boxes keep what the previous calculation left.
  // gravelToldFor_ belongs to the form, so its content carries over from one recalculation to the
  // next.
  if (!correctShown(rt(), wa->get("ad").toDouble() == 1, r, &gravelToldFor_)) {
    refreshForm();
    return;
  }
  // Stored ahead of the mortar test, so last_ also holds a mortar's result although its boxes are
  // blank.
  last_ = r;
  if (r.o[1] + r.o[2] == 0) {
    // A mortar: nothing of another document stays on the screen.
    clearMaterialBoxes();
    refreshForm();
    return;
  }
  const std::array<double, 10> mult = multipliersOf(*wa);
  const MaterialBoxes b = materialBoxes(r, mult, wa->get("slug").toDouble());
  // Box and public take the same text, so print and screen agree. The arrays go by k and the boxes
  // by number: for C4, standard[23] goes to Text46 and field[23] to Text45.
  for (const Column& c : columns()) {
    if (QLabel* l = output(QStringLiteral("Text%1").arg(c.standard))) l->setText(b.standard[c.k]);
    if (QLabel* l = output(QStringLiteral("Text%1").arg(c.field))) l->setText(b.field[c.k]);
    g.declare(QStringLiteral("Text%1").arg(c.standard), b.standard[c.k]);
    g.declare(QStringLiteral("Text%1").arg(c.field), b.field[c.k]);
  }
  // Replaces the empty slots published at the start.
  publishSlots(g, b.adSlots);
  BaseForm::화면계산표시();
}

// Index 0 gives h_양식 1 and 특별양식 0; indexes 1 and 2 give 2 and 3 with 특별양식 1. Moving the box when
// it differs lets code call this as well as a pick.
void HjbhapForm::chooseLayout(int index) {
  const int form = index + 1;
  rt().g().declare(QStringLiteral("특별양식"), form == 1 ? 0 : 1);
  rt().g().declare(QStringLiteral("h_양식"), form);
  if (layout_ && layout_->currentIndex() != index) layout_->setCurrentIndex(index);
  화면계산표시();
}

void HjbhapForm::choosePlant(int index) {
  xb::WorkArea& wa = table();
  if (plant_ && plant_->currentIndex() != index) plant_->setCurrentIndex(index);
  // Published even when there is no document, so the chosen plant stays known without a record to
  // store it in.
  rt().g().declare(QStringLiteral("v_bp"), index + 1);
  if (wa.eof()) return;
  // The person's choice over what the box showed; the recalculation then
  // writes only what it computes.
  const frame::CellEntry e =
      frame::enterValues(*plant_, wa, frame::boxCaption(*plant_), {{QStringLiteral("bp"), index + 1, frame::shownChoice(*plant_)}});
  table();
  // An entry that was refused, or whose record is gone, ends here without a recalculation.
  if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  화면계산표시();
  refreshForm();
}

void HjbhapForm::chooseAdmixture(const QString& code) {
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  QString name;
  // The name stays empty when the code is not in the list, and is then entered empty together with
  // the code, so the old product's name does not stay beside a new code.
  if (xb::WorkArea* hw = admixtures(rt())) {
    const QString want = code.trimmed();
    if (hw->locate([&](const xb::WorkArea& a) { return a.get("code").toString().trimmed() == want; }))
      name = hw->get("name").toString().trimmed();
  }
  table();
  // One entry of the code and its name, over what the list and the name box
  // showed: one question, and its answer keeps the pair from one side.
  frame::InputBox* nameBox = box(QStringLiteral("혼화제"));
  const QVariant shownCode = admixture_ ? frame::shownChoice(*admixture_) : QVariant();
  // A name still being edited is not what the screen showed from the file, so the stored name
  // serves as the base instead.
  const QVariant shownName = nameBox && !nameBox->pendingEdit() ? QVariant(nameBox->text()) : QVariant(wa.get("adjong"));
  QWidget& at = admixture_ ? static_cast<QWidget&>(*admixture_) : static_cast<QWidget&>(*this);
  const QString caption = nameBox ? frame::boxCaption(*nameBox) : QString();
  const frame::CellEntry e = frame::enterValues(
      at, wa, caption,
      {{QStringLiteral("hw_code"), code.trimmed(), shownCode.isValid() ? shownCode : QVariant(wa.get("hw_code"))},
       {QStringLiteral("adjong"), name, shownName}});
  table();
  if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  // Run as a form step, apart from the person's entry above, since what it writes is computed.
  frame::runFormStep(at, [this] { 화면계산표시(); });
  refreshForm();
}

// Passes a name changed in the document on to the product list, for the product the document
// refers to. With a blank or unknown code nothing is renamed, and the recalculation follows either
// way.
void HjbhapForm::leaveAdmixtureName() {
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  const QString name = wa.get("adjong").toString();
  const QString code = wa.get("hw_code").toString().trimmed();
  xb::WorkArea* hw = admixtures(rt());
  // Only the document's own product is renamed.
  if (hw && !code.isEmpty() &&
      hw->locate([&](const xb::WorkArea& a) { return a.get("code").toString().trimmed() == code; })) {
    // locate has left the area on the product's record, which enterValues below then writes. Names
    // are compared trimmed, so padding alone causes no write.
    if (hw->get("name").toString().trimmed() != name.trimmed()) {
      // The list's entry takes the name through the same entry as the
      // document's field, over what this workstation last read of it.
      frame::InputBox* nameBox = box(QStringLiteral("혼화제"));
      QWidget& at = nameBox ? static_cast<QWidget&>(*nameBox) : static_cast<QWidget&>(*this);
      // What the screen showed of the entry: its name in the pick's list.
      QVariant shown = hw->get("name");
      // The item text begins with the trimmed code: for code A01 and text "A01  Mix", cutting
      // three characters and trimming leaves "Mix".
      if (admixture_)
        if (const int i = admixture_->findData(code); i >= 0)
          shown = admixture_->itemText(i).mid(code.size()).trimmed();
      frame::enterValues(at, *hw, nameBox ? frame::boxCaption(*nameBox) : QString(),
                         {{QStringLiteral("name"), name.trimmed(), shown}});
    }
  }
  table();
  frame::runFormStep(*this, [this] { 화면계산표시(); });
}

void HjbhapForm::takeMoisture() { takeMoistureAt(*this, check2_, mixingMinutes(keptHour_, keptMinute_)); }

// Lists the batches of the document's date and of the plant shown in the box. Rows, cursor and
// failure flag are reset first, so a failed query leaves an empty list and not another day's
// batches.
void HjbhapForm::queryBatches() {
  if (!pyo_) return;
  pyo_->setRowCount(0);
  lines_.reset();
  batchQueryFailed_ = false;
  xb::WorkArea* wa = tableOrNull();
  QDate day;
  // Without a document the day stays null and is handed to the statement like that.
  if (wa && !wa->eof()) day = wa->get("tdate").toDate();
  vars::Registry& g = rt().g();
  const int unit = plant_ ? plant_->currentIndex() + 1 : 1;
  g.declare(QStringLiteral("v_date"), day);
  g.declare(QStringLiteral("v_bp"), unit);
  sql::Connection* c = g.exists("nhnd3") ? shell::connection(int(g.number("nhnd3"))) : nullptr;
  std::shared_ptr<xb::Cursor> lines;
  try {
    // A missing connection is thrown as an SQL error, so it ends in the same message and flag as a
    // failed query.
    if (!c) throw sql::Error(QString(), kNoServer);
    const BatchStatement st =
        batchListStatement(g.text(QStringLiteral("v_법인코드")), g.text(QStringLiteral("v_공장코드")), day, unit);
    lines = withSelectionMark(c->query(st.sql, st.params, QStringLiteral("tbp1_dong")), QStringLiteral("tbp1_data"));
  } catch (const sql::Error&) {
    // Lets newFromBatchLine tell an unreachable server from a day without batches.
    batchQueryFailed_ = true;
    ui::message(kNoServer);
    rt().session().select(1);
    return;
  }
  try {
    // A failure to write the work table is reported, but the list is still filled from the cursor.
    moisture::writeWorkTable(lines, rt().workstationFolder() + QStringLiteral("/kdbf/tbp1_data.dbf"));
  } catch (const xb::Error& e) {
    ui::message(e.message());
  }
  // From here row r - 1 of the table stands for record r of lines_; newFromBatchLine relies on
  // this, so the rows must not be sorted or filtered on their own.
  lines_ = lines;
  for (int r = 1; r <= lines->recordCount(); ++r) {
    pyo_->insertRow(r - 1);
    for (int k = 0; k < int(std::size(kLineColumns)); ++k) {
      const QVariant v = lineValue(lines, r, kLineColumns[k].field);
      // The raw text is the fallback: a date that cannot be read is shown as it came. Amounts get
      // two decimals, so 6 shows as 6.00.
      QString shown = text::alltrim(v.toString());
      if (QByteArray(kLineColumns[k].field) == "date" && dateOf(v).isValid())
        shown = dateOf(v).toString(QStringLiteral("yyyy.MM.dd"));
      if (QByteArray(kLineColumns[k].field) == "m3") shown = text::alltrim(num::str(v.toDouble(), 8, 2));
      pyo_->setItem(r - 1, k, new QTableWidgetItem(shown));
    }
  }
  fitLineColumns(pyo_);
  // Makes the first batch the current row, so the take button works without a click in the list.
  if (pyo_->rowCount() > 0) pyo_->selectRow(0);
  rt().session().select(1);
}

void HjbhapForm::newFromBatchLine() {
  const int at = pyo_ ? pyo_->currentRow() : -1;
  // Tested before the empty list, because a failed query leaves lines_ empty too and would give
  // the wrong message.
  if (batchQueryFailed_) {
    ui::message(kNoServer);
    return;
  }
  if (!lines_ || at < 0 || at >= lines_->recordCount()) {
    ui::message(QStringLiteral("입력할 판넬계량데이타가 없습니다."));
    return;
  }
  if (!ui::yesNo(QStringLiteral("재료량을 입력 합니까?"), QStringLiteral("종료 확인"))) return;
  const QDate day = dateOf(lineValue(lines_, at + 1, "date"));
  const double sno = num::val(lineValue(lines_, at + 1, "sno").toString());
  const QString type = text::alltrim(lineValue(lines_, at + 1, "type").toString());

  xb::WorkArea& wa = table();
  xb::Store& store = wa.store();
  // The lock covers reading the numbers, choosing the next one and storing the record. Without it
  // two workstations could read the same numbers and both create the same docuno.
  if (!store.lockTable()) {
    ui::message(QStringLiteral("다른 작업자가 서류를 입력하고 있어 새 서류번호를 만들지 못했습니다. 잠시 후 다시 누르세요!"));
    return;
  }
  QString docuno;
  xb::CommitResult commit;
  {
    // Releases the lock on every way out of the block, including the early return and an
    // exception.
    struct Unlock {
      xb::Store& s;
      ~Unlock() { s.unlockTable(); }
    } unlock{store};
    // The serial is read under the lock, other workstations' documents included.
    wa.refresh();
    // fieldPos counts from 1 and valueAt from 0, hence the minus one.
    const int pos = wa.fieldPos(QStringLiteral("docuno")) - 1;
    QList<QString> numbers;
    for (int rec : wa.liveRecnos()) numbers << wa.valueAt(rec, pos).toString();
    docuno = numberForDate(numbers, day);
    // No number is left for this day. Nothing has been appended yet, so returning leaves no
    // half-made record.
    if (docuno.isEmpty()) {
      ui::message(QStringLiteral("오늘 입력한 서류가 99개입니다. 하루에 99개까지만 입력할 수 있습니다!"));
      return;
    }
    wa.appendBlank();
    wa.replace("docuno", docuno);
    wa.replace("tdate", day);
    // Series 1 when none is set, the same default that distributeOverlapsOfDocument uses for a
    // blank msx.
    wa.replace("msx", rt().g().exists("mmsx") ? rt().g().text("mmsx") : QStringLiteral("1"));
    wa.replace("sno", sno);
    wa.replace("type", type);
    wa.replace("t_mm", QStringLiteral("00"));
    wa.replace("t_hh", QStringLiteral("00"));
    wa.replace("hon", 1);
    // Stored before the lock is released, so the next workstation to get the lock finds this
    // number already taken.
    commit = wa.tableUpdateLocked(false);
  }
  shell::reportCommit(rt(), 1, commit);
  table();
  // The new document is found by its number, not by a remembered record position.
  frame::goToDocument(wa, docuno);
  rt().g().set(QStringLiteral("현레코드위치"), wa.recno());
  rt().g().set(QStringLiteral("ddocuno"), docuno);
  화면계산표시();
  table().goBottom();
  if (frame::RecordList* l = recordList()) l->reload();
  focusRecordList();
}

void HjbhapForm::enterInvoice() {
  shell::출하현황(rt(), this);
  shell::data_입력(rt(), this, 0);
}

// Fills the overlap fields from the document's mix row, stores them and recalculates. It runs on
// every click of the box, whether that ticked or unticked it.
void HjbhapForm::distributeOverlapsOfDocument() {
  if (check4_) {
    // A click that removed the tick is turned back into a tick, and the blocker keeps this change
    // from sending signals.
    const QSignalBlocker block(check4_);
    check4_->setChecked(true);
  }
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  Document d = readDocument(wa);
  MixRow row;
  // Without this area or a matching row, row keeps its defaults and the distribution works from
  // those.
  if (xb::WorkArea* mix = rt().session().area(50)) {
    const double series = num::val(d.msx.trimmed().isEmpty() ? QStringLiteral("1") : d.msx);
    const double code = d.sno;
    for (int rec : mix->liveRecnos()) {
      mix->go(rec);
      // Series are compared as numbers, so "1" and "01" match. The first match ends the search, so
      // any later duplicate is ignored.
      if (num::val(mix->get("msx").toString()) == series && mix->get("code").toDouble() == code) {
        row = readMixRow(*mix);
        break;
      }
    }
  }
  table();
  d.ov = distributeOverlaps(d.ov, row.o);
  {
    // The tick's fill: what the form works out from the mix, a step.
    xb::StepWrites step;
    writeDocument(wa, d, true);
  }
  // Shows the overlaps just written before the recalculation starts.
  refreshForm();
  frame::runFormStep(check4_ ? static_cast<QWidget&>(*check4_) : static_cast<QWidget&>(*this), [this] { 화면계산표시(); });
}

}  // namespace fieldmix
