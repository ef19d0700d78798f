/*
 * Runs the surface moisture log: lays out its sand, gravel and overlap slots, recalculates the
 * current record, and takes in values from grading tests and the batching panels. Changed readings
 * lead to 화면계산표시, which reads the row into a Log, recalculates, writes it back, publishes the
 * result texts and redraws. A changed moisture goes the other way first: reverseEntry works
 * readings back from it, stores them, then recalculates forward. Panel rows are held in rows_ and
 * copied by list position, so list and cursor must stay in step.
 */
#include "frame/formtop.h"
#include "plant/moisture/pyo1_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/buttonbar.h"
#include "plant/moisture/browse.h"
#include "frame/containers.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/sql/connection.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace moisture {

namespace {

constexpr int kCoarseArea = 28, kFineArea = 29;

// The entry fields by family, slot 1 first: Embossedfield numbers.
struct EntryRow {
  // Start of the field name; the slot number follows, so "ax" and slot 3 give ax3.
  const char* prefix;
  const char* caption;
  // Indexed by slot less one. The numbers follow no formula: the time of sand slot 5 is
  // Embossedfield129.
  QList<int> numbers;
};
// buildSlots picks these rows by position, so their order must match its captions, and the time
// row must stay first because the time handlers are tied to row 0.
const QList<EntryRow>& sandRows() {
  static const QList<EntryRow> r{
      {"time", "측정시간", {8, 2, 3, 4, 129, 125, 127, 128, 163, 159, 161, 162}},
      {"ax", "현장배합설정값", {20, 14, 15, 16, 126, 121, 122, 124, 160, 155, 156, 158}},
      {"bx", "시료무게 (g)", {32, 26, 27, 28, 123, 117, 118, 120, 157, 151, 152, 154}},
      {"cx", "물+용기  (g)", {44, 38, 39, 40, 119, 112, 114, 116, 153, 147, 148, 150}},
      {"dx", "물+용기+시료 (g)", {56, 50, 51, 52, 115, 105, 106, 108, 149, 142, 143, 145}},
      {"bi", "표건밀도", {65, 62, 63, 64, 111, 89, 90, 91, 146, 139, 140, 141}},
      {"hy", "신속측정표면수", {69, 66, 67, 68, 107, 86, 87, 88, 144, 136, 137, 138}},
  };
  return r;
}
// Slots and box numbers do not rise together: for the time, slot 3 is Embossedfield9 and slot 4 is
// Embossedfield7.
const QList<EntryRow>& gravelRows() {
  static const QList<EntryRow> r{
      {"gtime", "측정시간", {5, 6, 9, 7, 10, 11, 13, 12}},
      {"gax", "현장배합설정값", {17, 18, 21, 19, 22, 23, 25, 24}},
      {"gbx", "시료무게 (g)", {29, 30, 33, 31, 34, 35, 37, 36}},
      {"gcx", "시료수중무게 (g)", {41, 42, 45, 43, 46, 47, 49, 48}},
      {"gdx", "표건밀도", {53, 54, 57, 55, 58, 59, 61, 60}},
      {"ghy", "신속측정표면수", {70, 71, 73, 72, 74, 75, 77, 76}},
  };
  return r;
}
// Two slots for each of S1, S2, G1, G2 and S3 in that order, so slot 5 is the first of G1 and slot
// 9 the first of S3.
const QList<EntryRow>& overlapRows() {
  static const QList<EntryRow> r{
      {"jtime", "시간", {95, 96, 94, 99, 93, 104, 92, 113, 135, 133}},
      {"jax", "통과량", {78, 98, 80, 101, 82, 103, 84, 110, 134, 131}},
      {"jbx", "잔류량", {79, 97, 81, 100, 83, 102, 85, 109, 132, 130}},
  };
  return r;
}

// Display boxes: D of the sand slots, and the rate of each overlap slot that
// is not its material's own.
QString dBox(int slot) {
  // The slot is used as an index without a check, so it must lie in 1 to 12.
  static const int n[12] = {1, 2, 3, 4, 25, 26, 27, 28, 45, 46, 47, 48};
  return QStringLiteral("Text%1").arg(n[slot - 1]);
}
QString otherRateBox(int slot) {
  static const int n[10] = {17, 18, 19, 20, 33, 34, 35, 36, 41, 44};
  return QStringLiteral("Text%1").arg(n[slot - 1]);
}

QString fieldOf(const char* prefix, int slot) { return QString::fromLatin1(prefix) + QString::number(slot); }

// Puts a table of the test container in the data folder into the given work area. The caller
// closes that area again, as data_load does.
xb::WorkArea& openGrading(shell::Runtime& rt, const char* table, int area) {
  const xb::Container kdbf =
      xb::Container::open(shell::containerFile(rt.dataFolder(), QString::fromLatin1(schema::kTestContainer)));
  return rt.session().use(std::shared_ptr<xb::Store>(kdbf.openTable(QString::fromLatin1(table))),
                          QString::fromLatin1(table), area, /*again=*/true);
}

// Just the field is trimmed here, so `docuno` must come in trimmed. The search moves the record
// position; a caller that needs the old one restores it, as locateShown does.
bool locateDocument(xb::WorkArea& a, const QString& docuno) {
  return a.locate([&](const xb::WorkArea& w) { return text::alltrim(w.get(QStringLiteral("docuno")).toString()) == docuno; });
}

// Adds JR`from` to JR`to`, both ends included. Rounding to six places drops the binary residue of
// the additions, so 0.1 + 0.2 gives 0.3.
double sumOf(const xb::WorkArea& a, int from, int to) {
  double s = 0;
  for (int i = from; i <= to; ++i) s += a.get(QStringLiteral("JR%1").arg(i)).toDouble();
  return num::round(s, 6);
}

}  // namespace

Pyo1Form::Pyo1Form(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("PYO1"), QStringLiteral("표면수일지"), parent), draw(systemDraw()) {
  printMode = 1;
  inspectionKind = 2;
  // Asked by data_load when a grading test is not found under its expected number; false means
  // that no row was chosen.
  picker = [this](xb::WorkArea& a, const QString& title, const QStringList& columns) {
    return browseRows(this, a, title, columns);
  };
}

// The names are taken from an empty Results, so this list follows texts() by itself and matches
// the names 화면계산표시 publishes.
QStringList Pyo1Form::resultPublics() const {
  QStringList out;
  for (const auto& [name, text] : Results{}.texts()) out << name;
  return out;
}

// Gravel boxes run on without a table, slot 1 being Text9 and slot 8 Text16; sand and overlap
// boxes jump, sand slot 5 being Text37. The slot counts from 1 and is not checked.
QString Pyo1Form::moistureBox(Family f, int slot) {
  static const int sand[12] = {5, 6, 7, 8, 37, 38, 39, 40, 49, 50, 51, 52};
  static const int overlap[10] = {29, 30, 31, 32, 21, 22, 23, 24, 42, 43};
  switch (f) {
    case Family::Sand: return QStringLiteral("Text%1").arg(sand[slot - 1]);
    case Family::Gravel: return QStringLiteral("Text%1").arg(8 + slot);
    default: return QStringLiteral("Text%1").arg(overlap[slot - 1]);
  }
}

// For an overlap slot, jp holds the material's own rate: the passing rate of a gravel, the
// retained rate of a sand.
QString Pyo1Form::moistureField(Family f, int slot) {
  return fieldOf(f == Family::Sand ? "p" : f == Family::Gravel ? "gp" : "jp", slot);
}

void Pyo1Form::loadStep() {
  BaseForm::loadStep();
}

void Pyo1Form::initStep() {
  BaseForm::initStep();
  // Both pages are one wait on the quality database, told once.
  sql::Action action(panelTimeout(rt()));
  if (queryPanel(0)) queryPanel(1);
}

void Pyo1Form::unloadStep() {
  BaseForm::unloadStep();
  // The log and its companion stay open, shared, table-buffered, unordered.
  xb::Session& s = rt().session();
  // An area that still holds unsaved changes is left as it is, so that changing its buffering does
  // not touch them.
  for (int area : {1, 11})
    if (xb::WorkArea* a = s.area(area); a && !a->modified()) {
      a->setBuffering(xb::Buffering::Table);
      a->clearOrder();
    }
}

// Builds the page from top to bottom. Some steps look up earlier widgets by object name, such as
// the frequency box that is narrowed beside the tick box, so those must exist by then.
void Pyo1Form::build() {
  pf_ = new QTabWidget(this);
  pf_->setObjectName(QStringLiteral("pf"));
  pf_->setGeometry(4, 4, 1057, 792);
  auto* page = new QWidget(pf_);
  page->setObjectName(QStringLiteral("Page1"));
  pf_->addTab(page, QStringLiteral("표면수/입도 측정치"));
  addMember(pf_);
  // tabBarClicked also comes for the tab already open, so a click there recalculates and shows the
  // current document again.
  connect(pf_->tabBar(), &QTabBar::tabBarClicked, this, [this](int) { pageClicked(); });
  // The output labels have no field behind them, so a refresh of the bound boxes does not fill
  // them; their texts are worked out again here.
  connect(this, &frame::BaseForm::refreshed, this, &Pyo1Form::showRowResults);

  auto* strip = new frame::TitleStrip(*this, page);
  strip->setGeometry(6, 2, 1040, 40);
  auto* title = frame::titleLabel(page, QStringLiteral("표면수 및 입도관리일지"), {260, 4, 500, 34});
  addMember(title);

  // A click on the number box puts its text in ddocuno, the number that locateShown and data_load
  // go by.
  addBoxes({{.member = "서류번호", .field = "docuno", .label = "서류  번호", .at = {90, 46, 110, 24},
             .onClick = [](frame::BaseForm& f) { f.rt().g().set("ddocuno", f.box("서류번호")->text()); },
             .tip = "신규 입력은 입력단추를 눌려야만 가능 합니다!!."},
            {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {290, 46, 110, 24},
             .kind = frame::BoxDesc::Date}},
           page);
  for (const char* m : {"서류번호", "Dpk1"})
    if (QWidget* c = page->findChild<QWidget*>(QString::fromUtf8(m) + "_caption")) {
      // The caption ends two pixels before its box: for a box at 90 it runs from 18 to 88.
      const QRect r = member(QString::fromUtf8(m))->geometry();
      c->setGeometry(r.x() - 72, r.y(), 70, r.height());
    }
  int y = 74;
  for (const char* cls : {"시험자", "채취자", "채취장소"}) {
    auto* l = new frame::HeaderLookup(*this, *frame::lookupSpec(QString::fromUtf8(cls)), page,
                                      QString::fromUtf8(cls) + "1");
    l->setGeometry(20, y, 380, 26);
    y += 28;
  }
  struct Place {
    const char* cls;
    QRect at;
  };
  for (const Place& p : {Place{"공정관리자", {410, 74, 185, 26}}, Place{"관리빈도", {410, 102, 185, 26}},
                         Place{"로트크기", {410, 130, 185, 26}}, Place{"표면수", {410, 158, 330, 26}}}) {
    frame::FieldContainer* c = frame::makeFieldContainer(*this, QString::fromUtf8(p.cls), page,
                                                         QString::fromUtf8(p.cls) + "1");
    c->setGeometry(p.at);
  }
  auto* lot = new frame::LotNumberBox(*this, page);
  lot->setGeometry(560, 46, 180, 26);

  check1_ = new QCheckBox(QStringLiteral("입도시험데이타 불러오기"), page);
  check1_->setObjectName(QStringLiteral("Check1"));
  // Its whole caption ends before the document list; the frequency box
  // beside it (eight characters) gives it the room.
  const int checkWidth = check1_->sizeHint().width();
  // The right edge stays at 746, just short of the list at 750. A width of 180 puts the tick box
  // at 566 and cuts the frequency box back to 560.
  check1_->setGeometry(746 - checkWidth, 102, checkWidth, 26);
  if (QWidget* bindo = page->findChild<QWidget*>(QStringLiteral("관리빈도1"))) {
    QRect r = bindo->geometry();
    r.setRight(check1_->x() - 6);
    bindo->setGeometry(r);
  }
  addMember(check1_);
  // clicked comes from the person's click, on ticking and unticking alike, and not from setChecked
  // in code.
  connect(check1_, &QCheckBox::clicked, this, [this] { data_load(); });

  buildSlots(page);

  auto* list = new frame::RecordList(*this, page);
  list->setLibraryList(true);
  list->setGeometry(750, 46, 296, 200);
  list->setup();

  buildPanel(page);

  auto* bar = new frame::ButtonBar(*this, page, false);
  bar->setGeometry(10, 722, 1036, 40);
}

// Each block appends its box descriptions to one list, and `y` hands the bottom of a block to the
// next. The boxes are created by a single addBoxes call near the end; the handlers are connected
// after it because box() can find them just then.
void Pyo1Form::buildSlots(QWidget* page) {
  using frame::BoxDesc;
  const int x0 = 20, wCap = 120, wSlot = 50, h = 18;
  QList<BoxDesc> boxes;
  auto caption = [&](const QString& text, const QRect& at, bool head = false) {
    auto* l = new QLabel(text, page);
    l->setGeometry(at);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(head ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return l;
  };
  auto recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  auto entry = [&](const EntryRow& r, int slot, const QRect& at) {
    // time, gtime and jtime share this ending, so one test gives the clock mask to the time rows
    // of the three families.
    const bool time = QString::fromLatin1(r.prefix).endsWith(QLatin1String("time"));
    boxes.append({.member = QStringLiteral("Embossedfield%1").arg(r.numbers[slot - 1]),
                  .field = fieldOf(r.prefix, slot),
                  .mask = time ? "XX:XX" : "",
                  .at = at,
                  .onLeave = recalc});
  };
  // No leave step here: these boxes get handlers of their own below, since leaving one may have to
  // work readings back before anything is recalculated.
  auto moistureBoxAt = [&](Family f, int slot, const QRect& at) {
    boxes.append({.member = moistureBox(f, slot), .field = moistureField(f, slot), .at = at});
  };
  auto display = [&](const QString& member, const QRect& at) {
    boxes.append({.member = member, .at = at, .kind = BoxDesc::Output});
  };

  // Sands: 12 slots in three groups of four.
  int y = 190;
  caption(QString(), {x0, y, wCap, h}, true);
  for (int g = 0; g < 3; ++g)
    caption(QStringLiteral("잔골재%1").arg(g + 1), {x0 + wCap + g * 4 * wSlot, y, 4 * wSlot, h}, true);
  y += h;
  const QStringList sandCaptions{"측정시간", "현장배합설정값", "시료무게 (g)", "물+용기  (g)", "물+용기+시료 (g)",
                                 "배제된 물의양", "표건밀도", "신속측정표면수", "표면수"};
  // Nine screen rows stand against seven entry rows. Row 5 is an output, so screen rows 6 and 7
  // take entry rows 5 and 6, and row 8 is the moisture itself.
  for (int r = 0; r < sandCaptions.size(); ++r) {
    caption(sandCaptions[r], {x0, y + r * h, wCap, h});
    for (int s = 1; s <= kSandSlots; ++s) {
      const QRect at{x0 + wCap + (s - 1) * wSlot, y + r * h, wSlot, h};
      if (r < 5) entry(sandRows()[r], s, at);
      else if (r == 5) display(dBox(s), at);
      else if (r < 8) entry(sandRows()[r - 1], s, at);
      else moistureBoxAt(Family::Sand, s, at);
    }
  }
  // The rows began at 208; nine of 18 pixels end at 370, and the gap of 6 puts the gravel block at
  // 376.
  y += int(sandCaptions.size()) * h + 6;

  // Gravels: 8 slots.
  caption(QString(), {x0, y, wCap, h}, true);
  for (int g = 0; g < 2; ++g)
    caption(QStringLiteral("굵은골재%1").arg(g + 1), {x0 + wCap + g * 4 * wSlot, y, 4 * wSlot, h}, true);
  y += h;
  const QStringList gravelCaptions{"측정시간", "현장배합설정값", "시료무게 (g)", "시료수중무게 (g)",
                                   "표건밀도", "신속측정표면수", "표면수"};
  for (int r = 0; r < gravelCaptions.size(); ++r) {
    caption(gravelCaptions[r], {x0, y + r * h, wCap, h});
    for (int s = 1; s <= kGravelSlots; ++s) {
      const QRect at{x0 + wCap + (s - 1) * wSlot, y + r * h, wSlot, h};
      if (r < 6) entry(gravelRows()[r], s, at);
      else moistureBoxAt(Family::Gravel, s, at);
    }
  }
  y += int(gravelCaptions.size()) * h + 6;

  // Overlaps: 10 slots, two a material.
  auto* block = new QLabel(QStringLiteral("5mm체 통과율 및 잔류율"), page);
  block->setGeometry(x0, y, 300, h);
  y += h;
  caption(QString(), {x0, y, wCap, h}, true);
  // S3 stands last, as in the slot numbers; the material choice of the panel page has another
  // order, which overlapTarget translates.
  const char* materials[5] = {"S1", "S2", "G1", "G2", "S3"};
  for (int m = 0; m < 5; ++m) caption(QString::fromLatin1(materials[m]), {x0 + wCap + m * 2 * wSlot, y, 2 * wSlot, h}, true);
  y += h;
  const QStringList overlapCaptions{"시간", "통과량", "잔류량", "통과율", "잔류율"};
  for (int r = 0; r < overlapCaptions.size(); ++r) {
    caption(overlapCaptions[r], {x0, y + r * h, wCap, h});
    for (int s = 1; s <= kOverlapSlots; ++s) {
      const QRect at{x0 + wCap + (s - 1) * wSlot, y + r * h, wSlot, h};
      // Row 3 is the passing rate and row 4 the retained one. A gravel slot has its editable box
      // in row 3, a sand slot in row 4, and the remaining row shows an output. For slot 5, of G1,
      // that is Text21 in row 3 and Text33 in row 4.
      if (r < 3) entry(overlapRows()[r], s, at);
      else if ((r == 3) == isGravelOverlap(s)) moistureBoxAt(Family::Overlap, s, at);
      else display(otherRateBox(s), at);
    }
  }
  y += int(overlapCaptions.size()) * h + 6;
  boxes.append({.member = "Embossedfield1", .field = "bigo", .label = "비     고", .at = {x0 + wCap, y, 600, 24},
                .onLeave = recalc, .korean = true});
  addBoxes(boxes, page);
  if (QWidget* c = page->findChild<QWidget*>(QStringLiteral("Embossedfield1_caption")))
    c->setGeometry(x0, y, wCap, 24);

  for (Family f : {Family::Sand, Family::Gravel, Family::Overlap}) {
    const int n = f == Family::Sand ? kSandSlots : f == Family::Gravel ? kGravelSlots : kOverlapSlots;
    for (int s = 1; s <= n; ++s) {
      frame::InputBox* b = box(moistureBox(f, s));
      // Remembers the stored moisture on entry, for moistureLeft to compare with. One member
      // serves the boxes of all slots because each entry overwrites it before the matching leave.
      connect(b, &frame::InputBox::entered, this, [this, f, s] {
        xb::WorkArea* wa = tableOrNull();
        entered_ = wa && !wa->eof() ? wa->get(moistureField(f, s)).toDouble() : 0.0;
      });
      connect(b, &frame::InputBox::left, this, [this, f, s] { moistureLeft(f, s); });
      const EntryRow& timeRow =
          f == Family::Sand ? sandRows()[0] : f == Family::Gravel ? gravelRows()[0] : overlapRows()[0];
      frame::InputBox* time = box(QStringLiteral("Embossedfield%1").arg(timeRow.numbers[s - 1]));
      connect(time, &frame::InputBox::entered, this, [this, f, s] { timeEntered(f, s); });
    }
  }
}

// Going into a slot's time box works its readings back when they do not yield the stored moisture.
// A stored 0 counts as no moisture. The comparison is at one decimal: 4.52 held against 4.48 given
// are both 4.5 and nothing happens, while 4.6 against 4.5 goes to reverseEntry.
void Pyo1Form::timeEntered(Family f, int slot) {
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof()) return;
  if (frame::InputBox* m = box(moistureBox(f, slot))) m->refresh();
  // Readings that already give the document's moisture are the measured
  // ones: drawing them again would only lose them.
  Log log = readLog(*wa);
  // recalculate puts its results into the log it is given, so it works on a copy and `log` keeps
  // the stored moisture for the comparison.
  Log computed = log;
  recalculate(computed);
  const double held = f == Family::Sand     ? log.sand[size_t(slot - 1)].p
                      : f == Family::Gravel ? log.gravel[size_t(slot - 1)].p
                                            : log.overlap[size_t(slot - 1)].p;
  const double given = f == Family::Sand     ? computed.sand[size_t(slot - 1)].p
                       : f == Family::Gravel ? computed.gravel[size_t(slot - 1)].p
                                             : computed.overlap[size_t(slot - 1)].p;
  if (held == 0 || num::round(held, 1) == num::round(given, 1)) return;
  reverseEntry(f, slot);
}

namespace {

// Each column as wide as its heading and values; the date column as wide as
// the widest date also while the list is empty.
void fitPanelColumns(QTableWidget* list) {
  list->resizeColumnsToContents();
  // With a focus margin of 2 this is 2 * (2 + 1) + 1 = 7 pixels beyond the text.
  const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 1;
  const int date = list->fontMetrics().horizontalAdvance(QStringLiteral("2099.12.31")) + margin;
  // Column 1 is the date on both pages. It is widened when too narrow and otherwise keeps the
  // width its contents gave it.
  if (list->columnWidth(1) < date) list->setColumnWidth(1, date);
}

}  // namespace

// Builds both panel pages in one loop. The page number, 0 for moisture and 1 for overlap rates,
// later selects the list, the two choices and the fetched rows, so these arrays share one order.
void Pyo1Form::buildPanel(QWidget* page) {
  auto* unitCaption = new QLabel(QStringLiteral("BP호기 입력"), page);
  unitCaption->setGeometry(750, 252, 80, 24);
  unit_ = new QComboBox(page);
  unit_->setObjectName(QStringLiteral("Combo4"));
  unit_->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
  unit_->setGeometry(832, 252, 90, 24);
  addMember(unit_);

  pf1_ = new QTabWidget(page);
  pf1_->setObjectName(QStringLiteral("pf1"));
  pf1_->setGeometry(750, 280, 296, 436);
  addMember(pf1_);
  const QStringList pages{"표면수", "입도율"};
  // The position in these lists is the material number, counted from 1, that moistureTarget and
  // overlapTarget switch on. Moving an entry means changing those too: S1 is material 3 on the
  // first page and 1 on the second.
  const QStringList materials[2] = {{"G1표면수", "G2표면수", "S1표면수", "S2표면수", "S3표면수"},
                                    {"S1잔류율", "S2잔류율", "S3잔류율", "G1통과율", "G2통과율"}};
  const QStringList heads[2] = {{"선택", "일자", "번호", "시간", "S1표", "S2표", "S3표", "G1표", "G2표"},
                                {"선택", "일자", "번호", "시간", "S1잔", "S2잔", "S3잔", "G1입", "G2입"}};
  for (int p = 0; p < 2; ++p) {
    auto* w = new QWidget(pf1_);
    w->setObjectName(QStringLiteral("Page%1").arg(p + 1));
    pf1_->addTab(w, pages[p]);
    auto* caption = new QLabel(QStringLiteral("입력할 항목을 선택"), w);
    caption->setGeometry(4, 4, 110, 24);
    auto* c1 = new QComboBox(w);
    c1->setObjectName(QStringLiteral("Combo1"));
    c1->addItems(materials[p]);
    // Both pages start on S1, which is third in the first list and first in the second.
    c1->setCurrentIndex(p == 0 ? 2 : 0);
    c1->setGeometry(116, 4, 90, 24);
    auto* c2 = new QComboBox(w);
    c2->setObjectName(QStringLiteral("Combo2"));
    // Four tests a material for moisture and two for overlap, the same as the runs of slots in the
    // target functions; a further entry would reach into the next material's slots.
    for (int t = 1; t <= (p == 0 ? 4 : 2); ++t) c2->addItem(QStringLiteral("%1회시험").arg(t));
    c2->setGeometry(116, 30, 90, 24);
    auto* go = new QPushButton(QStringLiteral("입력"), w);
    go->setObjectName(QStringLiteral("Command1"));
    go->setGeometry(212, 4, 70, 50);
    // `p` is captured by value because the loop is long over when the button is pressed.
    connect(go, &QPushButton::clicked, this, [this, p] { copyPanel(p); });
    auto* list = new QTableWidget(w);
    list->setObjectName(QStringLiteral("pyo"));
    list->setColumnCount(9);
    list->setHorizontalHeaderLabels(heads[p]);
    // Each column as wide as its heading (and, once filled, its widest
    // value): the user picks a batch by its date and time.
    fitPanelColumns(list);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->setGeometry(4, 60, 284, 344);
    lists_[p] = list;
    combos_[p][0] = c1;
    combos_[p][1] = c2;
  }
  // A click on the open tab asks again too, which brings in a newly chosen unit or another
  // document's date. A click beside the tabs reports -1 and is passed over.
  connect(pf1_->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
    if (i >= 0) queryPanel(i);
  });
}

QTableWidget* Pyo1Form::panelList(int page) const { return lists_[page]; }
QComboBox* Pyo1Form::panelCombo(int page, int which) const { return combos_[page][which]; }

// Goes to the document numbered in ddocuno, or back to the record it came from when there is no
// such number. From the end of the file there is no record to return to, which the 0 marks.
void Pyo1Form::locateShown() {
  xb::WorkArea& wa = table();
  const QString want = text::alltrim(rt().g().text("ddocuno"));
  const int shown = wa.eof() ? 0 : wa.recno();
  if (!locateDocument(wa, want) && shown > 0) wa.go(shown);
}

void Pyo1Form::pageClicked() {
  rt().g().set("finame", QStringLiteral("PYO1"));
  if (!tableOrNull()) return;
  // Going to the top first gives locateShown a record to fall back on: an unknown number then
  // shows the first record.
  table().goTop();
  locateShown();
  화면계산표시();
  focusRecordList();
}

// The forward calculation, shared by the leave steps, data_load and reverseEntry. It stores what
// it works out, so even showing a document can change its row. Without a table or a current row it
// does nothing.
void Pyo1Form::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (wa->eof()) return;
  // The results are the form's own, worked out from the row as the file
  // holds it: another's readings stored since this one drew them count.
  if (!wa->modified()) wa->rebase();
  if (wa->eof()) return;
  Log log = readLog(*wa);
  // Gives back the display texts and also updates `log`, which is why the log is written after
  // this call.
  const Results r = recalculate(log);
  {
    // The braces end this object as soon as the log is written, so the publishing, the base step
    // and the local copy run outside it.
    xb::StepWrites step;
    writeLog(*wa, log);
  }
  vars::Registry& g = rt().g();
  // A variable that does not exist is passed over, not created.
  for (const auto& [name, text] : r.texts())
    if (g.exists(name)) g.set(name, text);
  showResults(r);
  BaseForm::화면계산표시();
  // The copy takes the current row, so it is written before locateShown can move to another. The
  // refresh comes last, to draw the row finally settled on.
  writeLocalCopy();
  rt().session().select(1);
  locateShown();
  refreshForm();
}

// Fills the labels that have no field: D of the sands, and for each overlap slot the rate that is
// not its own, retained for a gravel and passing for a sand. Slots count from 1, the result arrays
// from 0.
void Pyo1Form::showResults(const Results& r) {
  for (int s = 1; s <= kSandSlots; ++s)
    if (QLabel* l = output(dBox(s))) l->setText(r.sand[s - 1].dText.trimmed());
  for (int s = 1; s <= kOverlapSlots; ++s)
    if (QLabel* l = output(otherRateBox(s)))
      l->setText((isGravelOverlap(s) ? r.overlap[s - 1].retainedText : r.overlap[s - 1].passingText).trimmed());
}

// Works on a Log of its own that is dropped afterwards, so drawing stores nothing. It answers
// `refreshed` and so must not go through 화면계산표시, which refreshes the form itself.
void Pyo1Form::showRowResults() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof()) return;
  Log log = readLog(*wa);
  showResults(recalculate(log));
}

// Leaves a table of one row, the current one, in the workstation folder. It is created anew each
// time with the fields of the log, so a changed structure carries over.
void Pyo1Form::writeLocalCopy() {
  xb::WorkArea& wa = table();
  const QString path = paths::resolve(rt().workstationFolder() + QStringLiteral("/kdbf/pyo1.dbf"));
  try {
    paths::makePath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    xb::DbfTable::create(path, wa.fields());
    auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
    xb::Row row = wa.currentRow();
    // The copy counts as a live row even when the log's own row is marked deleted.
    row.deleted = false;
    t->append(row);
  } catch (const std::exception& e) {
    // A failed copy is told to the user but does not stop the calculation step that asked for it.
    ui::message(QStringLiteral("표면수일지 사본(kdbf\\pyo1)을 쓰지 못했습니다: %1").arg(shell::userText(e)));
  }
}

// Relies on the box having put its value in the row before `left` is sent; otherwise old and new
// would be equal and nothing would be worked back. The comparison is exact, without rounding.
void Pyo1Form::moistureLeft(Family f, int slot) {
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof()) return;
  // Passing through the box keeps the measured readings.
  if (wa->get(moistureField(f, slot)).toDouble() == entered_) return;
  reverseEntry(f, slot);
}

// Works a slot's readings back from its moisture, stores them and recalculates. It returns false
// when there is no row, when the moisture is refused, or when the readings could not be stored.
bool Pyo1Form::reverseEntry(Family f, int slot) {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return false;
  table();
  if (wa->eof()) return false;
  Log log = readLog(*wa);
  // The reverse functions change the local log, so after a refusal none of their readings has
  // reached the row.
  const Entry e = f == Family::Sand     ? reverseSand(log, slot, draw)
                  : f == Family::Gravel ? reverseGravel(log, slot, draw)
                                        : reverseOverlap(log, slot, draw);
  if (!e.ok) {
    // The refused value goes back to what the document held.
    const QString field = moistureField(f, slot);
    wa->replace(field, wa->oldValue(field));
    // A box's entry is already in the file: its leave step takes it back there.
    shell::refuseEdit();
    ui::message(e.message);
    refreshForm();
    return false;
  }
  // The readings worked back from the moisture are the person's entry with it.
  QList<std::pair<QString, QVariant>> derived = logChanges(*wa, log);
  // With no derived changes there is nothing to store, but the recalculation below still runs for
  // the new moisture.
  if (!derived.isEmpty()) {
    frame::InputBox* b = box(moistureBox(f, slot));
    const frame::CellEntry done = frame::enterImport(b ? static_cast<QWidget&>(*b) : static_cast<QWidget&>(*this), *wa, derived);
    table();
    // The forward step is left out here, so that no results are worked out from readings that were
    // not taken in.
    if (done == frame::CellEntry::Gone || done == frame::CellEntry::Refused) return false;
  }
  frame::runFormStep(*this, [this] { 화면계산표시(); });
  return true;
}

// Brings the sieve masses of the day's grading tests into the overlap slots. The masses are
// collected first, the grading tables closed, and then everything is stored as one entry, followed
// by a recalculation.
void Pyo1Form::data_load() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (wa->eof()) return;
  xb::Session& s = rt().session();
  // The first eight characters are the stem the tests share: the coarse test is the stem with 01,
  // S2 with 02 and S3 with 03. S1 uses the whole number.
  const QString day = text::left(text::alltrim(rt().g().text("ddocuno")), 8);
  const QStringList columns{"DOCUNO| 서류번호 ", "TNO| LOT번호 ", "TDATE| 검사일자 ", "NAP|납 품 처 "};
  struct Masses {
    // Tells a test to be entered from one to be left out, since masses of 0 are valid values;
    // `put` skips a test that is not taken.
    bool taken = false;
    // `q` goes to the passing field jax and `r` to the retained field jbx.
    double q = 0, r = 0;
  };
  Masses coarse, fine[3];
  try {
    xb::WorkArea& c = openGrading(rt(), "NEWGR25", kCoarseArea);
    // The picker opens just when the number is not found. If it returns false the coarse masses
    // stay untaken and their fields keep what they hold. Here JR8 to JR10 pass and JR1 to JR7 are
    // retained; for the fine tests JR3 to JR8 pass and JR1 and JR2 are retained.
    if (locateDocument(c, day + "01") || picker(c, QStringLiteral(" >    굵은골재입도시험     < "), columns))
      coarse = {true, sumOf(c, 8, 10), sumOf(c, 1, 7)};
    xb::WorkArea& fa = openGrading(rt(), "NEWGR5", kFineArea);
    // S1 is the fine test numbered as the log itself.
    if (locateDocument(fa, text::alltrim(rt().g().text("ddocuno"))) ||
        picker(fa, QStringLiteral(" >    잔골재입도시험     < "), columns))
      fine[0] = {true, sumOf(fa, 3, 8), sumOf(fa, 1, 2)};
    for (int k = 1; k < 3; ++k) {
      // Set before the search, so a missing S2 or S3 test enters zeros, while S1 and the coarse
      // test leave their fields alone when nothing is found or picked.
      fine[k].taken = true;
      if (locateDocument(fa, day + QStringLiteral("0%1").arg(k + 1))) fine[k] = {true, sumOf(fa, 3, 8), sumOf(fa, 1, 2)};
    }
  } catch (const xb::Error& e) {
    // The load goes on after this message with the masses gathered up to the error.
    ui::message(e.message());
  }
  // Reached after an error as well, so the grading areas do not stay open and the log's area is
  // selected again.
  for (int area : {kCoarseArea, kFineArea}) s.close(area);
  s.select(1);
  // The masses the person's tick brings are one entry over what the form showed.
  QList<std::pair<QString, QVariant>> values;
  auto put = [&](int slot, const Masses& m) {
    if (!m.taken) return;
    values.push_back({fieldOf("jax", slot), m.q});
    values.push_back({fieldOf("jbx", slot), m.r});
  };
  // Each test fills the first slot of its material: S1 slot 1, S2 slot 3, G1 slot 5, S3 slot 9.
  // The G2 slots, 7 and 8, get nothing.
  put(1, fine[0]);
  put(3, fine[1]);
  put(5, coarse);
  put(9, fine[2]);
  if (!values.isEmpty()) {
    QWidget& at = check1_ ? static_cast<QWidget&>(*check1_) : static_cast<QWidget&>(*this);
    const frame::CellEntry e = frame::enterImport(at, *wa, values);
    table();
    if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  }
  refreshForm();
  frame::runFormStep(*this, [this] { 화면계산표시(); });
}

// Fills one panel page for the current document's date and the chosen unit. False means that the
// rows could not be fetched, which initStep takes as the sign not to ask for the second page.
bool Pyo1Form::queryPanel(int page) {
  QTableWidget* list = lists_[page];
  if (!list) return true;
  // List and rows are emptied together before the fetch, so after a failure copyPanel finds
  // nothing left from an earlier query.
  list->setRowCount(0);
  rows_[page].reset();
  xb::WorkArea* wa = tableOrNull();
  QDate date;
  if (wa && !wa->eof()) date = wa->get(QStringLiteral("tdate")).toDate();
  const std::shared_ptr<xb::Cursor> fetched =
      fetchPanelRows(rt(), date, unit_ ? unit_->currentIndex() + 1 : 1, page == 0 ? "tbp1_dong" : "tbp1_dong1");
  if (!fetched) return false;
  const std::shared_ptr<xb::Cursor> rows = byTime(fetched, page == 0 ? "tbp1_data" : "tbp1_data1");
  // The list is filled from memory, so an error in writing the work table is told and the rows are
  // shown all the same.
  try {
    writeWorkTable(rows, rt().workstationFolder() + (page == 0 ? "/kdbf/tbp1_data.dbf" : "/kdbf/tbp1_data1.dbf"));
  } catch (const xb::Error& e) {
    ui::message(e.message());
  }
  rows_[page] = rows;
  const QStringList cols = page == 0 ? QStringList{"chk", "date", "bno", "time", "sms1", "sms2", "sms3", "smg1", "smg2"}
                                     : QStringList{"chk", "date", "bno", "time", "s1g1", "s2g2", "s3g3", "g1s1", "g2s2"};
  // byTime leaves deleted rows out, so record r stands in list row r - 1 without gaps; copyPanel
  // counts back the same way.
  for (int r = 1; r <= rows->recordCount(); ++r) {
    const xb::Row row = rows->read(r);
    list->insertRow(r - 1);
    for (int k = 0; k < cols.size(); ++k) {
      // A column missing from the result gives an empty cell and does not stop the list.
      const int at = rows->fieldIndex(cols[k]);
      const QVariant v = at >= 0 ? row.values[at] : QVariant();
      auto* item = new QTableWidgetItem;
      if (k == 0) {
        // The selection mark as a tick box; nothing reads it, so a click changes nothing.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(v.toBool() ? Qt::Checked : Qt::Unchecked);
      } else {
        item->setText(listCell(v));
      }
      list->setItem(r - 1, k, item);
    }
  }
  fitPanelColumns(list);
  return true;
}

// Copies the selected panel row into the slot named by the two choices: the time and value are
// stored as one entry, then reverseEntry works the remaining readings back from the value.
void Pyo1Form::copyPanel(int page) {
  QTableWidget* list = lists_[page];
  const std::shared_ptr<xb::Cursor>& rows = rows_[page];
  const int at = list ? list->currentRow() : -1;
  // No row chosen: nothing to copy.
  if (!rows || at < 0 || at >= rows->recordCount()) return;
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (wa->eof()) return;
  const int material = combos_[page][0]->currentIndex() + 1;
  const int test = combos_[page][1]->currentIndex() + 1;
  const PanelTarget t = page == 0 ? moistureTarget(material, test) : overlapTarget(material, test);
  const xb::Row row = rows->read(at + 1);
  const int timeAt = rows->fieldIndex(QStringLiteral("time"));
  const int valueAt = rows->fieldIndex(t.column);
  // Cut to the five characters of the XX:XX mask, so "14:20:35" becomes "14:20".
  const QString time = text::left(text::alltrim(timeAt >= 0 ? row.values[timeAt].toString() : QString()), 5);
  const double value = valueAt >= 0 ? row.values[valueAt].toDouble() : 0.0;

  Family f = Family::Sand;
  QStringList fields;
  // The panel value fills both the moisture and the hy field of a sand or gravel slot; an overlap
  // slot has just its rate jp.
  if (t.family == PanelTarget::Sand) fields = {fieldOf("time", t.slot), fieldOf("p", t.slot), fieldOf("hy", t.slot)};
  if (t.family == PanelTarget::Gravel) {
    f = Family::Gravel;
    fields = {fieldOf("gtime", t.slot), fieldOf("gp", t.slot), fieldOf("ghy", t.slot)};
  }
  if (t.family == PanelTarget::Overlap) {
    f = Family::Overlap;
    fields = {fieldOf("jtime", t.slot), fieldOf("jp", t.slot)};
  }
  // The row the person chose is one entry of its time and values, at the button.
  QList<std::pair<QString, QVariant>> values{{fields[0], time}};
  // Starts at 1 because the first field is the time, already in the list.
  for (int k = 1; k < fields.size(); ++k) values.push_back({fields[k], value});
  // Under another's lock the copy is told and left whole, for the person to
  // press again; nothing of it waits half-made in the buffer.
  const int recno = wa->recno();
  // The lock is a trial: it is given back at once, and the import that follows runs without it.
  if (!wa->store().lockRecord(recno)) {
    refreshForm();
    ui::message(QStringLiteral("다른 작업자가 표면수일지를 저장하고 있어 입력하지 못했습니다. 잠시 후 다시 누르세요!"));
    return;
  }
  wa->store().unlockRecord(recno);
  const frame::CellEntry e = frame::enterImport(*list, *wa, values);
  table();
  // Any other outcome ends the copy here, so readings are not worked back from a value that was
  // not stored.
  if (e != frame::CellEntry::Stored) return;
  if (frame::InputBox* b = box(moistureBox(f, t.slot))) b->refresh();
  // The result is not needed: a refusal has already been told by reverseEntry, and the form is
  // refreshed either way.
  reverseEntry(f, t.slot);
  refreshForm();
}

}  // namespace moisture
