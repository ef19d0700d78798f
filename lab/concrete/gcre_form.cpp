/*
 * Runs a specimen register whose rows are a view of a server table, limited to a period chosen on
 * the form. Leaving most of the left-hand boxes runs the recalculation, which saves, queries the
 * period again and returns to the document remembered in ddocuno. A row change derives the test
 * dates and rebuilds the day's invoice sums, shown beside copies of two other test tables. Writes
 * go to area 1 and are committed from there, so helpers that use other areas select 1 again. A
 * person's picks from the lists go through enterAt().
 */
#include "frame/formtop.h"
#include "lab/concrete/gcre_form.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/mixbrow.h"
#include "frame/numbering.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "lab/concrete/gcre2_form.h"
#include "lab/concrete/register.h"
#include "platform/num/date.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/sql/view.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace concrete {

namespace {

using frame::BoxDesc;
constexpr int kRegisterPrintArea = 7, kPeopleArea = 3;
const QString kNoInvoices = QStringLiteral("출하 서버의 송장 자료를 읽을 수 없습니다.");
const QString kNoSchedule = QStringLiteral("출하 서버의 출하예정 자료를 읽을 수 없습니다.");
const QString kNoServer = QStringLiteral("출하 서버에 연결할 수 없습니다.");

// A plain function, so the box descriptions can name the virtual recalculation as their leave
// handler.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }
QString trimmed(const xb::Value& v) { return text::alltrim(v.toString()); }

// Opens a table of the test container in an area of its own, shared and without buffering, and
// leaves it on its first row.
xb::WorkArea& openShared(shell::Runtime& rt, const QString& table, int area, const QString& alias) {
  const xb::Container c = xb::Container::open(shell::containerFile(rt.dataFolder(), schema::kTestContainer));
  std::shared_ptr<xb::Store> store(c.openTable(table, xb::OpenMode::Shared));
  xb::WorkArea& wa = rt.session().use(store, alias, area, /*again=*/true);
  wa.setBuffering(xb::Buffering::None);
  wa.goTop();
  return wa;
}

// A read-only table model with headings of its own; a column beyond the list falls back to the
// heading of the base model.
class HeadedModel : public xb::TableModel {
 public:
  HeadedModel(xb::WorkArea* area, const QStringList& fields, QStringList headings, QObject* parent)
      : xb::TableModel(area, fields, parent), headings_(std::move(headings)) {
    setReadOnly(true);
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < headings_.size()) return headings_[section];
    return xb::TableModel::headerData(section, o, role);
  }

 private:
  QStringList headings_;
};

struct ListColumns {
  QStringList fields, headings;
};
// Fields and headings are matched by position, so both lists of a page need the same order. page
// must be 0 to 2.
const ListColumns& pageColumns(int page) {
  static const ListColumns c[3] = {
      {{"docuno", "tdate", "air", "sl", "yum", "ondo"}, {"서류번호", "검사일자 ", "공기", "슬럼", "염화", "온 도"}},
      {{"docuno", "cdate", "nap", "type"}, {"서류번호", "채취일자", "현장명", "규  격"}},
      {{"date", "nap", "msx", "bcode", "bhap", "출하량"}, {"일자", "현장", "종류", "코드", "규격", "출하"}},
  };
  return c[page];
}

void bindList(QTableView* v, xb::WorkArea* area, const ListColumns& c) {
  // setModel() does not delete the model it replaces. The old one is removed by hand, and only
  // after the view has let go of it.
  QAbstractItemModel* old = v->model();
  v->setModel(new HeadedModel(area, c.fields, c.headings, v));
  delete old;
  // The line that shows the area's current record is selected, so list and area start out on the
  // same row; an area at its end selects nothing.
  if (area && !area->eof()) {
    auto* m = static_cast<HeadedModel*>(v->model());
    for (int row = 0; row < m->rowCount(); ++row)
      if (m->recnoAt(row) == area->recno()) v->setCurrentIndex(m->index(row, 0));
  }
}

// The row of the area that the list's current line shows.
bool goToListRow(QTableView* v, xb::WorkArea& area) {
  auto* m = dynamic_cast<xb::TableModel*>(v->model());
  // Without a selected line the area stays where it is, and its own position decides the answer.
  if (!m || !v->currentIndex().isValid()) return !area.eof();
  // The line is translated into a record number, since the two need not agree once rows are
  // missing from the list.
  area.go(m->recnoAt(v->currentIndex().row()));
  return !area.eof();
}

std::shared_ptr<xb::Cursor> invoiceCursor(const QList<InvoiceSum>& sums) {
  auto c = xb::Cursor::create(QStringLiteral("t1_chul"),
                              {{"DATE", xb::FieldType::Date, 8, 0},       {"NAP", xb::FieldType::Character, 90, 0},
                               {"MSX", xb::FieldType::Character, 10, 0},  {"BCODE", xb::FieldType::Character, 10, 0},
                               {"BHAP", xb::FieldType::Character, 30, 0}, {"출하량", xb::FieldType::Numeric, 10, 2}});
  // Values are loaded by position and must follow the order of the fields declared above.
  for (const InvoiceSum& s : sums) c->load({{s.date, s.nap, s.msx, s.bcode, s.bhap, s.volume}, false});
  return c;
}

std::shared_ptr<xb::Cursor> scheduleCursor(const QList<SiteSum>& sums) {
  // A separate layout from the invoice cursor: this one splits customer and site and is filled
  // from the shipping schedule.
  auto c = xb::Cursor::create(QStringLiteral("hyun"),
                              {{"일자", xb::FieldType::Date, 8, 0},         {"납품처", xb::FieldType::Character, 40, 0},
                               {"현장명", xb::FieldType::Character, 40, 0}, {"CODE", xb::FieldType::Character, 10, 0},
                               {"TYPE", xb::FieldType::Character, 30, 0},   {"출하량", xb::FieldType::Numeric, 10, 2}});
  for (const SiteSum& s : sums) c->load({{s.date, s.customer, s.site, s.code, s.type, s.volume}, false});
  return c;
}

}  // namespace

GcreForm::GcreForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("GCRE"), QStringLiteral("공시체1"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

QStringList GcreForm::resultPublics() const { return {"start_date", "end_date", "G", "day7", "day28"}; }

void GcreForm::loadStep() {
  BaseForm::loadStep();
  vars::Registry& g = rt().g();
  // Both ends of the period are today, and they must be set before requeryPeriod(), which reads
  // them as the view's parameters.
  g.set(QStringLiteral("start_date"), frame::today());
  g.set(QStringLiteral("end_date"), frame::today());
  // 1 lists the samplers by code and 0 by name; a double click on the list switches it.
  g.set(QStringLiteral("R_마우스"), 1);
  xb::Session& s = rt().session();
  xb::WorkArea& reg = table();
  // The view was opened before the period was set: the last row remembered
  // is the last of today's.
  requeryPeriod();
  reg.goBottom();
  g.set("ddocuno", reg.get("docuno"));
  // A position one past the record count stands for no row, as in the recalculation.
  g.set(QStringLiteral("현레코드위치"), reg.eof() ? reg.reccount() + 1 : reg.recno());
  // The print rows are emptied, so nothing from an earlier print is left in them.
  shell::openPrintRows(rt(), QStringLiteral("GCRE"), kRegisterPrintArea).zap();
  openShared(rt(), QStringLiteral("RCHK"), kRegisterInspectionArea, QStringLiteral("rchk"));
  openShared(rt(), QStringLiteral("STREP2"), kRegisterStrengthArea, QStringLiteral("STREP2"));
  // An empty cursor gives page 3 an area to show until a row change builds the real sums.
  s.use(invoiceCursor({}), QStringLiteral("t1_chul"), kInvoiceSumArea, true);
  s.select(1);
}

sql::View* GcreForm::view() const {
  xb::WorkArea* wa = tableOrNull();
  // Null when the area is not open or its store is not a server view; callers check for it.
  return wa ? dynamic_cast<sql::View*>(&wa->store()) : nullptr;
}

sql::Connection* GcreForm::shipping() const {
  vars::Registry& g = rt().g();
  // The global nhnd1 holds the number of the shipping connection. Until it exists there is no
  // connection, and the callers tell the person so.
  return g.exists(QStringLiteral("nhnd1")) ? shell::connection(g.get(QStringLiteral("nhnd1")).toInt()) : nullptr;
}

void GcreForm::build() {
  auto* strip = new frame::TitleStrip(*this, this);
  strip->setGeometry(10, 6, 1045, 44);
  auto* title = frame::titleLabel(this, QStringLiteral(" 공 시 체  관 리 대 장 "), {260, 10, 545, 36});
  addMember(title);

  auto* search = new frame::DocSearch(*this, this);
  search->setGeometry(640, 58, 415, 26);
  search->box()->setPlaceholderText(QStringLiteral("(예 : 20050418 )"));

  // The period: unbound, today to start with.
  auto* periodLabel = new QLabel(QStringLiteral("조회일자"), this);
  periodLabel->setGeometry(20, 58, 70, 24);
  for (const auto& [member, x] : {std::pair{"시작일자", 95}, std::pair{"종료일자", 235}}) {
    auto* d = new frame::DateBox(this);
    // The recalculation finds the two date boxes by these names and copies them into the globals.
    d->setObjectName(QString::fromUtf8(member));
    d->setGeometry(x, 58, 115, 24);
    d->setValue(frame::today());
    addMember(d);
    // Leaving either date queries the register again for the new period.
    connect(d, &frame::DateBox::left, this, [this] { 화면계산표시(); });
  }
  auto* tilde = new QLabel(QStringLiteral("~"), this);
  tilde->setGeometry(215, 58, 15, 24);

  const auto R = recalc;
  const int c1 = 120, c2 = 420;
  // Boxes without a leave handler do not recalculate. Two boxes show the same field sinum, and
  // only the left one recalculates when it is left.
  addBoxes({
      {.member = "공시체번호", .field = "docuno", .label = "공시체  번  호", .at = {c1, 92, 120, 24}, .onLeave = R},
      {.member = "채취일", .field = "cdate", .label = "제    작   일", .at = {c1, 120, 120, 24}, .kind = BoxDesc::Date,
       .onLeave = [this](frame::BaseForm& f) {
         // The time has to be put back before the recalculation, which saves the row and queries
         // it again.
         keepMadeTime();
         f.화면계산표시();
       }},
      {.member = "day7", .field = "cdat7", .label = "7 일 강도시험일", .at = {c1, 148, 120, 24}, .kind = BoxDesc::Date,
       .onLeave = R},
      {.member = "day28", .field = "cdate28", .label = "28일 강도시험일", .at = {c1, 176, 120, 24},
       .kind = BoxDesc::Date, .onLeave = R},
      {.member = "Text1", .field = "str71", .label = "7  일    강   도", .at = {c1, 204, 50, 24}, .onLeave = R},
      {.member = "Text5", .field = "str72", .at = {c1 + 55, 204, 50, 24}, .onLeave = R},
      {.member = "Text6", .field = "str73", .at = {c1 + 110, 204, 50, 24}, .onLeave = R},
      {.member = "Text2", .field = "str281", .label = "28 일    강   도", .at = {c1, 232, 50, 24}, .onLeave = R},
      {.member = "Text3", .field = "str282", .at = {c1 + 55, 232, 50, 24}, .onLeave = R},
      {.member = "Text4", .field = "str283", .at = {c1 + 110, 232, 50, 24}, .onLeave = R},
      {.member = "공시체수량", .field = "sinum", .label = "공 시 체 수 량(개)", .at = {c1, 260, 100, 24}, .onLeave = R},
      {.member = "Embossedfield1", .field = "lot", .label = "로트크기(㎥)", .at = {c1, 288, 80, 24}, .onLeave = R},
      {.member = "채취자", .field = "cman", .label = "채 취 자", .at = {c1, 316, 120, 24}, .onLeave = R, .korean = true},
      {.member = "확인자", .field = "hman", .label = "확  인  자", .at = {c1, 344, 120, 24}, .onLeave = R, .korean = true},
      {.member = "msg", .label = "", .at = {c1, 372, 160, 24}, .onLeave = R},
      {.member = "시료개수", .field = "sinum", .label = "시료개수", .at = {c2, 92, 100, 24}},
      {.member = "거래처", .field = "saho", .label = "거 래 처", .at = {c2, 120, 200, 24}, .korean = true},
      {.member = "납품처", .field = "hyun", .label = "현 장 명", .at = {c2, 148, 200, 24}, .korean = true},
      {.member = "채취위치", .field = "posi1", .label = "채취위치", .at = {c2, 176, 200, 24}, .korean = true},
      {.member = "비고", .field = "remk", .label = "비   고", .at = {c2, 204, 200, 24}, .korean = true},
      {.member = "차번호", .field = "cno", .label = "차번호", .at = {c2, 232, 100, 24}},
      {.member = "기사명", .field = "name", .label = "기사명", .at = {c2, 260, 100, 24}, .korean = true},
      {.member = "송장시간", .field = "time", .label = "송장시간", .at = {c2, 288, 80, 24}},
      {.member = "적재루베", .field = "lube", .label = "적재루베(m3)", .at = {c2, 316, 60, 24}},
      {.member = "출하량", .field = "clube", .label = "출하량(m3)", .at = {c2, 344, 60, 24}},
      {.member = "슬럼프", .field = "slump", .label = "슬럼프(mm)", .at = {c2, 372, 60, 24}},
      {.member = "공기량", .field = "cair", .label = "공기량(%)", .at = {c2, 400, 60, 24}},
      {.member = "온도", .field = "condo", .label = "콘크,대기온도", .at = {c2, 428, 50, 24}},
      {.member = "대기온도", .field = "aondo", .at = {c2 + 55, 428, 50, 24}},
      {.member = "염화물", .field = "yum", .label = "염화물(kg/m3)", .at = {c2, 456, 60, 24}},
  });

  // The filter notes the time of making when the box gets the focus; without it keepMadeTime() has
  // nothing to restore.
  if (QWidget* made = member(QStringLiteral("채취일"))) made->installEventFilter(this);
  widenCaptions(*this, {"공시체번호", "채취일", "day7", "day28", "Text1", "Text2", "공시체수량", "Embossedfield1", "채취자", "확인자"}, 10);

  // The checker's list: the name only, under the lock; the person's code is not kept.
  auto* checkers = new QComboBox(this);
  checkers->setObjectName(QStringLiteral("Combo1"));
  checkers->setGeometry(c1 + 125, 344, 85, 24);
  addMember(checkers);
  if (xb::WorkArea* man = rt().session().area(kPeopleArea)) {
    QList<QPair<QString, QString>> people;
    for (int r : man->liveRecnos())
      people << qMakePair(trimmed(man->valueAt(r, man->fieldPos("code") - 1)), trimmed(man->valueAt(r, man->fieldPos("name") - 1)));
    // Ordered by code; people with the same code keep the order of their records.
    std::stable_sort(people.begin(), people.end(), [](const auto& a, const auto& b) { return text::compare(a.first, b.first) < 0; });
    // The line shows code and name, but only the name travels as its data, because that is what
    // gets stored.
    for (const auto& [code, name] : people) checkers->addItem(code + QStringLiteral("  ") + name, name);
  }
  checkers->setCurrentIndex(-1);
  // activated is sent only for a person's choice, so setting the index in code writes nothing.
  connect(checkers, &QComboBox::activated, this, [this, checkers](int i) {
    const QString name = checkers->itemData(i).toString();
    if (enterAt(checkers, {{QStringLiteral("hman"), name}}) && box(QStringLiteral("확인자")))
      box(QStringLiteral("확인자"))->setText(trimmed(table().get("hman")));
    refreshForm();
  });

  // The sampler's list: unbound, shown from the row only at the opening;
  // choosing stores name and code under the lock and does not recalculate.
  auto* samplers = new QComboBox(this);
  samplers->setObjectName(QStringLiteral("채취자번호"));
  samplers->setGeometry(c1 + 125, 316, 85, 24);
  samplers->installEventFilter(this);
  addMember(samplers);
  // Set before fillSamplers(), which works on this pointer, as do the event filter's comparisons.
  samplers_ = samplers;
  fillSamplers();
  // Filling leaves no line selected, so the row's own sampler code is looked up here; an unknown
  // code selects nothing.
  if (!table().eof())
    samplers->setCurrentIndex(samplers->findData(trimmed(table().get("c_code"))));
  connect(samplers, &QComboBox::activated, this, [this, samplers](int i) { chooseSampler(samplers->itemData(i).toString()); });

  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setObjectName(QStringLiteral("배합명1"));
  mix->setGeometry(640, 620, 415, 26);

  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Image2"));
  picture_->setGeometry(20, 410, 260, 200);
  picture_->setScaledContents(true);
  picture_->setFrameShape(QFrame::Box);
  addMember(picture_);

  // Pages of the copies and the invoices.
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("Pageframe1"));
  pages_->setGeometry(300, 490, 330, 250);
  const char* tabs[3] = {"제품검사데이타", "압축강도데이타", "출하현황"};
  for (int p = 0; p < 3; ++p) {
    auto* v = new QTableView;
    v->setObjectName(QStringList{"rchk", "strep2", "grid1"}[p]);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->verticalHeader()->hide();  // the columns named, no record numbers
    // Mouse presses on the cells arrive at the viewport and not at the table, so the right-click
    // copy needs the filter there.
    v->viewport()->installEventFilter(this);
    pages_->addTab(v, QString::fromUtf8(tabs[p]));
    lists_[p] = v;
  }
  connect(pages_, &QTabWidget::currentChanged, this, [this] { fillPageLists(); });
  // A click on the tab already shown re-initialises its list too.
  connect(pages_, &QTabWidget::tabBarClicked, this, [this](int i) {
    // Limited to the page already shown, because a click on another tab reaches currentChanged and
    // would fill the lists twice.
    if (i == pages_->currentIndex()) fillPageLists();
  });
  // The signals were connected after the tabs were added, so the first fill has to be asked for.
  fillPageLists();

  auto* tick = new QCheckBox(QStringLiteral("출하량입력"), this);
  tick->setObjectName(QStringLiteral("Check1"));
  tick->setGeometry(640, 660, 120, 24);
  addMember(tick);
  // Each click takes the volume over, whether it sets the tick or clears it.
  connect(tick, &QCheckBox::clicked, this, [this] { lotFromInvoices(); });
  auto* entryLabel = new QLabel(QStringLiteral("출하데이타 입력"), this);
  entryLabel->setGeometry(640, 690, 110, 24);
  auto* entry = new QComboBox(this);
  entry->setObjectName(QStringLiteral("Combo2"));
  entry->addItem(QStringLiteral("출하 입력"));
  entry->setGeometry(760, 690, 120, 24);
  addMember(entry);
  // With its single entry the box works as a button: activated is sent even when the same line is
  // chosen again.
  connect(entry, &QComboBox::activated, this, [this] { shipmentEntry(); });

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 520);
  // Connected before setup(), so that row changes coming from the list find their handler.
  list->onRowChange = [this] { rowChanged(); };
  list->setup();

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("작업버튼1"));
  bar->setGeometry(20, 748, 1035, 40);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  frame::addBarButtons(bar, row,
                       frame::documentBarButtons(*this, frame::barLayout(QStringLiteral("GCRE"), true),
                                                 [this] { addRow(); }, [] {}));
  addMember(bar);
  for (QPushButton* b : bar->findChildren<QPushButton*>())
    if (b->objectName() == QLatin1String("Command6")) b->hide();  // no reference text for GCRE
}

// Any page number outside 0 to 2 gives null.
QTableView* GcreForm::pageList(int page) const { return page >= 0 && page < 3 ? lists_[page] : nullptr; }

void GcreForm::fillPageLists() {
  xb::Session& s = rt().session();
  // All three lists are bound first, the invoice list at the row its area stands on.
  bindList(lists_[0], s.area(kRegisterInspectionArea), pageColumns(0));
  bindList(lists_[1], s.area(kRegisterStrengthArea), pageColumns(1));
  bindList(lists_[2], s.area(kInvoiceSumArea), pageColumns(2));
  for (int area : {kRegisterInspectionArea, kRegisterStrengthArea})
    if (xb::WorkArea* wa = s.area(area)) {
      // The two copies move to their last record and are bound again, so the newest line is the
      // selected one. The list index is the area less the inspection area, which requires the
      // strength area to be the next number.
      wa->goBottom();
      bindList(lists_[area - kRegisterInspectionArea], wa, pageColumns(area - kRegisterInspectionArea));
    }
  s.select(1);
}

void GcreForm::fillSamplers() {
  samplers_->clear();
  xb::WorkArea* man = rt().session().area(kPeopleArea);
  if (!man) return;
  // Any value but 0 sorts by code.
  const bool byCode = rt().g().number(QStringLiteral("R_마우스")) != 0;
  QList<QPair<QString, QString>> people;
  for (int r : man->liveRecnos())
    people << qMakePair(trimmed(man->valueAt(r, man->fieldPos("code") - 1)), trimmed(man->valueAt(r, man->fieldPos("name") - 1)));
  std::stable_sort(people.begin(), people.end(), [byCode](const auto& a, const auto& b) {
    return text::compare(byCode ? a.first : a.second, byCode ? b.first : b.second) < 0;
  });
  // Unlike the checker's list, the data of a line is the code; chooseSampler() and findData()
  // depend on that.
  for (const auto& [code, name] : people) samplers_->addItem(code + QStringLiteral("  ") + name, code);
  // Callers that want a line selected must set it after the fill.
  samplers_->setCurrentIndex(-1);
}

void GcreForm::chooseSampler(const QString& code) {
  xb::WorkArea* man = rt().session().area(kPeopleArea);
  if (!man) return;
  // Stays empty when the code is not found, and the entry then stores an empty name with the code.
  QString name;
  for (int r : man->liveRecnos())
    if (trimmed(man->valueAt(r, man->fieldPos("code") - 1)) == code) {
      name = trimmed(man->valueAt(r, man->fieldPos("name") - 1));
      break;
    }
  // Read before the entry, so that the area can be put back on this record afterwards if its
  // number is still within the table.
  const int remembered = int(rt().g().number(QStringLiteral("현레코드위치")));
  // Name and code go in as one entry, so the row does not end up with the name of one person and
  // the code of another.
  enterAt(samplers_, {{QStringLiteral("cman"), name}, {QStringLiteral("c_code"), code}});
  xb::WorkArea& wa = table();
  if (remembered >= 1 && remembered <= wa.reccount()) wa.go(remembered);
  samplers_->setCurrentIndex(samplers_->findData(code));
  refreshForm();
}

// Adds a person with the next free code and an empty name, selects them in the list and moves the
// focus to the sampler box. Returns the new code, or an empty text when the people table is not
// open.
QString GcreForm::addSampler() {
  xb::WorkArea* man = rt().session().area(kPeopleArea);
  if (!man) return {};
  double highest = 0;
  // The highest code is found by value and not by text, so 10 ranks above 9.
  for (int r : man->liveRecnos()) highest = std::max(highest, num::val(trimmed(man->valueAt(r, man->fieldPos("code") - 1))));
  const QString code = shell::nextCode(QString::number(qint64(highest)));
  man->appendBlank();
  man->replace("code", code);
  // Committed before the list is filled again. The form's own area is selected after that, since
  // the people table is a different one.
  shell::reportCommit(rt(), kPeopleArea, man->tableUpdateLocked(false));
  rt().session().select(1);
  fillSamplers();
  samplers_->setCurrentIndex(samplers_->findData(code));
  if (QWidget* b = member(QStringLiteral("채취자"))) b->setFocus(Qt::OtherFocusReason);
  return code;
}

// Handles three kinds of objects: the making date box on gaining focus, the sampler list, and the
// first two page lists. Returning true swallows the event; what is not handled goes on to the base
// form.
bool GcreForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn && o == member(QStringLiteral("채취일"))) {
    // The time of day the specimen was made, kept when only its date is corrected.
    xb::WorkArea* wa = tableOrNull();
    // Cleared first, so a time noted on an earlier row cannot be used when there is no current row
    // now.
    made_ = {};
    if (wa && !wa->eof()) made_ = {wa->recno(), wa->get("cdate").toDateTime().time()};
  }
  if (o == samplers_) {
    if (e->type() == QEvent::MouseButtonDblClick) {
      vars::Registry& g = rt().g();
      // The filling below reads this flag, so the new order shows at once; the selection is lost
      // with it.
      g.set(QStringLiteral("R_마우스"), g.number(QStringLiteral("R_마우스")) == 1 ? 0 : 1);
      fillSamplers();
      return true;
    }
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
      addSampler();
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Insert) {
        addSampler();
        return true;
      }
      // Keys that move in the list or choose from it pass through. Any other key sends the focus
      // to the sampler box and is itself dropped.
      if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        if (QWidget* b = member(QStringLiteral("채취자"))) b->setFocus(Qt::OtherFocusReason);
        return true;
      }
    }
  }
  // Pages 0 and 1 only: the invoice sums are not documents that can be copied.
  for (int p = 0; p < 2; ++p) {
    if (!lists_[p] || o != lists_[p]->viewport() || e->type() != QEvent::MouseButtonPress) continue;
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() != Qt::RightButton) continue;
    const QModelIndex at = lists_[p]->indexAt(me->position().toPoint());
    // A right click beside the lines or on another column than the document number does nothing
    // and goes no further.
    if (!at.isValid() || at.column() != 0) return true;
    // copyDocument() takes the document from the current line, so the clicked line has to become
    // current first.
    lists_[p]->setCurrentIndex(at);
    copyDocument(p == 0 ? RegisterSource::Inspection : RegisterSource::Strength);
    return true;
  }
  return BaseForm::eventFilter(o, e);
}

// Puts the noted time back on a making date whose entry reset it to midnight. A row made on 18
// April at 14:30 and corrected to the 19th arrives as the 19th at 00:00 and is stored as the 19th
// at 14:30.
void GcreForm::keepMadeTime() {
  xb::WorkArea* wa = tableOrNull();
  // The time belongs to one record only; on any other row it is not used.
  if (!wa || wa->eof() || wa->recno() != made_.recno || !made_.time.isValid()) return;
  const int pos = wa->fieldPos(QStringLiteral("cdate"));
  // A plain date field has no time to keep.
  if (!pos || wa->field(pos).type != xb::FieldType::DateTime) return;
  const QDateTime now = wa->get(pos).toDateTime();
  // A time other than midnight was given on purpose and is left alone.
  if (!now.isValid() || now.time() == made_.time || now.time() != QTime(0, 0)) return;
  wa->replace(pos, QDateTime(now.date(), made_.time));
}

// Writes the register's buffered changes and passes the outcome to reportCommit(), which takes
// area 1 by number.
void GcreForm::commitRegister() { shell::reportCommit(rt(), 1, table().tableUpdateLocked(false)); }

// Stores a pick made outside the bound boxes. True means that the row now holds a settled value,
// either the one picked or the one another workstation had stored; callers read the row to learn
// which.
bool GcreForm::enterAt(QWidget* at, const QList<QPair<QString, QVariant>>& values) {
  xb::WorkArea& wa = table();
  if (wa.eof()) return false;
  // The person's pick, each field over what the row showed there, as one entry.
  QList<frame::EntryValue> entry;
  // The third value is what the row holds before the entry, the base against which a change made
  // elsewhere can be told.
  for (const auto& [field, value] : values) entry.push_back({field, value, wa.get(field)});
  QWidget& widget = at ? *at : static_cast<QWidget&>(*this);
  // The name the person is shown comes from the chooser's caption, or from the box's when it has
  // none.
  QString name = frame::choiceCaption(widget);
  if (name.isEmpty()) name = frame::boxCaption(widget);
  const frame::CellEntry e = frame::enterValues(widget, wa, name, entry);
  return e == frame::CellEntry::Stored || e == frame::CellEntry::KeptTheirs;
}

void GcreForm::rowChanged() {
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  // What the form shows of the row is the base of its writes: a requery may
  // have put another row under the number the area last read.
  if (!wa.modified()) wa.rebase();
  // Checked again because rebasing may have left the area without a live row.
  if (wa.eof() || wa.deleted()) return;
  const TestDates d = testDates(wa.get("cdate").toDate());
  // The dates are published as globals as well as stored in the row.
  rt().g().set(QStringLiteral("day7"), d.day7);
  rt().g().set(QStringLiteral("day28"), d.day28);
  {
    // The form's own step: a date another workstation stored is kept, unasked.
    xb::StepWrites step;
    // Only replaced here and not committed; a date that already agrees does not mark the row as
    // modified.
    if (wa.get("cdat7").toDate() != d.day7) wa.replace("cdat7", d.day7);
    if (wa.get("cdate28").toDate() != d.day28) wa.replace("cdate28", d.day28);
  }
  // The sums depend on the row's making date, customer and site number, so each row change needs
  // them anew.
  buildInvoiceSummary();
  rt().session().select(1);
}

// The central step after an entry: take the period from the boxes, save, query again, find the
// remembered document, then show it. The order matters, as a query is refused while edits are
// unsaved.
void GcreForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  vars::Registry& g = rt().g();
  // Must come before requeryPeriod(), which reads the period from these globals.
  if (auto* a = dateBox(QStringLiteral("시작일자"))) g.set(QStringLiteral("start_date"), a->value());
  if (auto* b = dateBox(QStringLiteral("종료일자"))) g.set(QStringLiteral("end_date"), b->value());
  table();
  shell::s_save(rt());
  // The row shown, to tell a deletion elsewhere from a row the period no longer lists.
  const bool shown = !wa->eof() && !wa->modified();
  const xb::Row shownRow = shown ? wa->currentRow() : xb::Row{};
  const QString shownNumber = shown ? trimmed(wa->get("docuno")) : QString();
  const bool requeried = requeryPeriod();
  const QString want = trimmed(g.get("ddocuno"));
  const int numberPos = wa->fieldPos("docuno") - 1;
  const std::vector<int> listed = wa->visibleRecnos();
  // Rows may share a number: the row the form stands on stays, else the
  // first of the number.
  const int here = wa->eof() ? 0 : wa->recno();
  // The current row must both still be listed and still carry the wanted number.
  bool found = here && std::find(listed.begin(), listed.end(), here) != listed.end() &&
               trimmed(wa->valueAt(here, numberPos)) == want;
  for (int r : listed) {
    if (found) break;
    if (trimmed(wa->valueAt(r, numberPos)) == want) {
      wa->go(r);
      found = true;
    }
  }
  if (!found) {
    // Past the last row, so the form shows no document and not some other one that happens to be
    // in the period.
    wa->goBottom();
    if (!wa->eof()) wa->skip(1);
  }
  g.set(QStringLiteral("현레코드위치"), wa->eof() ? wa->reccount() + 1 : wa->recno());
  // Picture and list are brought up to the row found, before the boxes are refreshed.
  showPicture();
  if (recordList()) recordList()->reload();
  refreshForm();
  // Standing on no row because another workstation deleted the one shown is told.
  if (!found && shown && requeried && !shownNumber.isEmpty() && shownNumber == want &&
      view() && !view()->onServer(shownRow))
    shell::tellDeletedDocument(this);
}

// Runs the view again for the current period. False means that nothing was queried: no table, no
// server view or edits still waiting.
bool GcreForm::requeryPeriod() {
  xb::WorkArea* wa = tableOrNull();
  sql::View* v = view();
  // What could not be written stays listed with its edits until it can.
  if (!wa || !v || wa->modified()) return false;
  const sql::Lookup publics = shell::publicsLookup(rt());
  // The period covers its last day whole: cdate carries the time of making,
  // and is compared as a date with the first day and the day after the last
  // (a text compare of date and time would drop a row made at 00:00:00).
  v->requery([&](const QString& name) -> std::optional<QVariant> {
    const std::optional<QVariant> value = publics(name);
    // A parameter that is unknown or not a date is handed on unchanged.
    if (!value || !value->toDate().isValid()) return value;
    if (name.compare(QLatin1String("start_date"), Qt::CaseInsensitive) == 0) return QVariant(value->toDate());
    // For the single day 18 April the bounds are the 18th and the 19th, so a specimen made at
    // 23:50 is still inside.
    if (name.compare(QLatin1String("end_date"), Qt::CaseInsensitive) == 0) return QVariant(value->toDate().addDays(1));
    return value;
  });
  // The area has to take over the rows the view has just fetched.
  wa->refresh();
  return true;
}

// The document number is not used: the rows visible in the period are all brought up to date.
void GcreForm::beforePrintRows(const QString&) {
  xb::WorkArea& wa = table();
  const int at = wa.eof() ? 0 : wa.recno();
  bool changed = false;
  for (int r : wa.visibleRecnos()) {
    wa.go(r);
    const TestDates d = testDates(wa.get("cdate").toDate());
    // The test dates follow the making date: the register's own step.
    xb::StepWrites step;
    // The flag is set in the same statement as the write, so a run without corrections commits
    // nothing.
    if (wa.get("cdat7").toDate() != d.day7) wa.replace("cdat7", d.day7), changed = true;
    if (wa.get("cdate28").toDate() != d.day28) wa.replace("cdate28", d.day28), changed = true;
  }
  // Back to the form's row before the commit; 0 means that there was none.
  if (at) wa.go(at);
  if (changed) commitRegister();
}

// Reads the two texts as dates, puts them into the period boxes and queries that period. With rows
// found, both texts are replaced by the number of the first document; texts that are not dates
// stay untouched.
void GcreForm::takePrintRange(QString& from, QString& to) {
  const QDate a = num::ctod(from), b = num::ctod(to);
  frame::DateBox* start = dateBox(QStringLiteral("시작일자"));
  frame::DateBox* end = dateBox(QStringLiteral("종료일자"));
  if (!a.isValid() || !b.isValid() || !start || !end) return;
  start->setValue(a);
  end->setValue(b);
  화면계산표시();
  xb::WorkArea& wa = table();
  const std::vector<int> rows = wa.visibleRecnos();
  // A period without rows keeps the dates, which the print then names as empty.
  if (rows.empty()) return;
  // fieldPos() counts from 1 and valueAt() from 0.
  from = to = trimmed(wa.valueAt(rows.front(), wa.fieldPos("docuno") - 1));
}

void GcreForm::showPicture() {
  // Cleared before any return, so the picture of the previous row does not stay on a row without
  // one.
  picture_->clear();
  pictureShown_.clear();
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  // The file name is taken from the remark field of the row.
  const QString name = pictureFile(wa.get("remk").toString());
  if (name.isEmpty()) return;  // not a plain file name: no picture, nothing fetched
  const QString path = paths::lookup(rt().workstationFolder(), {QStringLiteral("img"), name});
  if (QFileInfo::exists(path)) {
    picture_->setPixmap(QPixmap(path));
    pictureShown_ = path;
  } else if (ftp_file) {
    // The file is not on this workstation, so the hook, when one is set, is asked for it;
    // pictureShown_ stays empty here.
    ftp_file(name, *this);
  }
}

// Adds a document numbered from today's date and the next serial, as a copy of the current row if
// there is one. Returns its number, or an empty text when none could be given.
QString GcreForm::addRow() {
  xb::WorkArea& wa = table();
  vars::Registry& g = rt().g();
  sql::Connection* c = shipping();
  const QString corporation = g.text("v_법인코드").trimmed(), plant = g.text("v_공장코드").trimmed();
  const QDate today = frame::today();
  // No value means that the server gave no answer; 0 means that the day's serials are used up. The
  // two are told apart below, and in both cases nothing is added.
  const std::optional<int> serial = c ? nextRegisterSerial(*c, corporation, today) : std::nullopt;
  if (!serial) {
    ui::message(kNoServer, QStringLiteral("입력"), ui::Icon::Warning);
    return {};
  }
  if (*serial == 0) {
    ui::message(QStringLiteral("오늘 입력한 서류가 99개입니다. 하루에 99개까지만 입력할 수 있습니다!"));
    return {};
  }
  const QString number = frame::documentNumber(today, *serial);
  // Taken before the append, which moves the area off the row being copied.
  const std::optional<xb::Row> copied = wa.eof() ? std::nullopt : std::optional<xb::Row>(wa.rowAt(wa.recno()));
  if (copied)
    wa.appendRow(xb::Row{copied->values, false});
  else
    wa.appendBlank();
  // Replaces the number that came along with the copied row.
  wa.replace("docuno", number);
  // The two codes are filled in only where the copied or blank row has none.
  if (trimmed(wa.get("법인코드")).isEmpty()) wa.replace(QStringLiteral("법인코드"), corporation);
  if (trimmed(wa.get("공장코드")).isEmpty()) wa.replace(QStringLiteral("공장코드"), plant);
  // Comes before the commit, so the row is written with its key.
  giveRowKey(wa);
  commitRegister();
  // Remembered, so the next recalculation comes back to the new document.
  g.set("ddocuno", number);
  g.set(QStringLiteral("현레코드위치"), wa.recno());
  if (recordList()) recordList()->reload();
  refreshForm();
  return number;
}

void GcreForm::reinitRegisterList() {
  vars::Registry& g = rt().g();
  // Setting the list up and the row change can overwrite the remembered number, so it is put back
  // after each of them.
  const QVariant remembered = g.get("ddocuno");
  if (recordList()) recordList()->setup();
  g.set("ddocuno", remembered);
  // The row the list stands on now is current as a row change makes it:
  // its test dates, and page 3 built for it.
  rowChanged();
  g.set("ddocuno", remembered);
  refreshForm();
}

// Copies the document on the list's current line into the register after a yes from the person.
// Returns what copyIntoRegister() reports, or 0 when there is no source row or the answer is no.
int GcreForm::copyDocument(RegisterSource s) {
  const int area = s == RegisterSource::Inspection ? kRegisterInspectionArea : kRegisterStrengthArea;
  xb::WorkArea* src = rt().session().area(area);
  QTableView* list = lists_[area - kRegisterInspectionArea];
  if (!src || !goToListRow(list, *src)) return 0;
  const QString docuno = trimmed(src->get("docuno"));
  if (!ui::yesNo(docuno + QStringLiteral("를 입력 합니까?"), QStringLiteral("종료 확인"))) return 0;
  vars::Registry& g = rt().g();
  // The source area must still stand on the chosen row; goToListRow() put it there above.
  const int n = copyIntoRegister(table(), *src, docuno, s, g.text("v_법인코드").trimmed(), g.text("v_공장코드").trimmed());
  // Committed before the list is set up again, so the copied rows are already written when it is.
  commitRegister();
  reinitRegisterList();
  return n;
}

// Sums the invoices of the making day for the current row's customer and site, and shows them on
// page 3. False only when the invoices could not be read; an empty day counts as success.
bool GcreForm::buildInvoiceSummary() {
  xb::Session& s = rt().session();
  xb::WorkArea& wa = table();
  QList<InvoiceSum> sums;
  bool ok = true;
  if (!wa.eof()) {
    sql::Connection* c = shipping();
    const QDate day = wa.get("cdate").toDate();
    const std::optional<QList<Invoice>> invoices =
        c ? dayInvoices(*c, rt().g().text("v_법인코드").trimmed(), day) : std::nullopt;
    // A missing connection and a failed query end up here alike, while a day without invoices is
    // an empty list and draws no message.
    if (!invoices) {
      ui::message(kNoInvoices, QStringLiteral("출하현황"), ui::Icon::Warning);
      ok = false;
    } else {
      sums = summariseInvoices(*invoices, wa.get("saho").toString(), num::val(wa.get("sno").toString()));
    }
  }
  // The area is replaced even after a failure, so the sums of the previous row do not stay in
  // view.
  xb::WorkArea& area = s.use(invoiceCursor(sums), QStringLiteral("t1_chul"), kInvoiceSumArea, true);
  area.goTop();
  bindList(lists_[2], &area, pageColumns(2));
  s.select(1);
  return ok;
}

void GcreForm::lotFromInvoices() {
  xb::WorkArea* sums = rt().session().area(kInvoiceSumArea);
  // The person's line in the invoice list decides which sum is used; with no line selected it is
  // the area's own row.
  if (sums) goToListRow(lists_[2], *sums);
  const double volume = sums && !sums->eof() ? sums->get(QStringLiteral("출하량")).toDouble() : 0;
  // Without a sum the volume is 0, and the lot is written from that.
  enterAt(findChild<QCheckBox*>(QStringLiteral("Check1")), {{QStringLiteral("lot"), lotText(volume)}});
  refreshForm();
}

// Takes a volume from the shipping schedule of the making day and enters it both as shipped volume
// and as lot size. The person picks the line from a dialog, or through scheduleBrowse when that
// hook is set.
void GcreForm::shipmentEntry() {
  xb::Session& s = rt().session();
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  const QDate day = wa.get("cdate").toDate();
  sql::Connection* c = shipping();
  const std::optional<QList<Scheduled>> rows =
      c ? daySchedule(*c, rt().g().text("v_법인코드").trimmed(), day) : std::nullopt;
  if (!rows) {
    // Nothing is written from a query that failed.
    ui::message(kNoSchedule, QStringLiteral("출하 입력"), ui::Icon::Warning);
    return;
  }
  // The grouped schedule goes into an area of its own, and the chosen line is read from there.
  xb::WorkArea& sums = s.use(scheduleCursor(summariseSchedule(*rows, day)), QStringLiteral("hyun"), kScheduleSumArea, true);
  sums.goTop();
  double volume = 0;
  if (sums.count() > 0) {
    if (scheduleBrowse) {
      scheduleBrowse(sums);
    } else {
      QDialog dlg(this);
      dlg.setWindowTitle(scheduleTitle(day));
      auto* lay = new QVBoxLayout(&dlg);
      auto* v = new QTableView(&dlg);
      v->setSelectionBehavior(QAbstractItemView::SelectRows);
      bindList(v, &sums,
               {{"일자", "납품처", "현장명", "code", "type", "출하량"}, {"출하일자", "납품처", "현장명", "코드", "규격명", "출하량"}});
      lay->addWidget(v);
      dlg.resize(700, 400);
      // How the dialog is closed makes no difference: the line that is current afterwards is the
      // one taken.
      dlg.exec();
      goToListRow(v, sums);
    }
    volume = sums.eof() ? 0 : sums.get(QStringLiteral("출하량")).toDouble();
  } else {
    // The volume stays 0 here, and the entry below is still made with it.
    ui::message(QStringLiteral("해당일자 출하자료가 없습니다!!!"));
  }
  s.select(1);
  // Both fields go in as a single entry, so shipped volume and lot size come from the same line.
  enterAt(findChild<QComboBox*>(QStringLiteral("Combo2")),
          {{QStringLiteral("clube"), volume}, {QStringLiteral("lot"), lotText(volume)}});
  // The form goes back to the first visible row of the remembered document; if it is not listed,
  // the area stays where it is.
  const QString want = trimmed(rt().g().get("ddocuno"));
  for (int r : wa.visibleRecnos())
    if (trimmed(wa.valueAt(r, wa.fieldPos("docuno") - 1)) == want) {
      wa.go(r);
      break;
    }
  refreshForm();
  focusRecordList();
}

}  // namespace concrete
