#include "plant/weighing/batch_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/numbering.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "plant/moisture/browse.h"
#include "plant/moisture/panel.h"
#include "plant/weighing/import.h"
#include "platform/sql/connection.h"
#include "platform/text/text.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbf.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace weighing {

namespace {

using frame::BoxDesc;

// The material rows of the grid: caption and index.
const QList<std::pair<const char*, int>>& gridRows() {
  static const QList<std::pair<const char*, int>> rows = {
      {"G1", 1},   {"G2", 2},   {"G3", 3},   {"G4", 4},   {"S1", 5},   {"S2", 6},   {"S3", 7},
      {"C1", 8},   {"C2", 9},   {"C3", 10},  {"W1", 11},  {"W2", 12},  {"AD1", 13}, {"AD2", 14},
      {"AD3", 15}, {"AD4", 16}, {"AD5", 17}, {"AD6", 18}, {"C4", 23}};
  return rows;
}

const QStringList& arrays() {
  static const QStringList l{"Sibang", "O_Sibang", "H1_Sibang", "H2_Sibang", "H1_WB", "H2_WB",
                             "su",     "ge",       "oc",        "er",        "pa"};
  return l;
}
const QStringList& smallArrays() {
  static const QStringList l{"SANo", "HNo", "JNo", "DANo"};
  return l;
}

}  // namespace

const QList<MoistureBox>& moistureBoxes() {
  static const QList<MoistureBox> boxes = [] {
    QList<MoistureBox> b;
    for (int i = 1; i <= 3; ++i) b << MoistureBox{QStringLiteral("S%1표면수").arg(i), QStringLiteral("ps%1").arg(i)};
    for (int k = 1; k <= 4; ++k) b << MoistureBox{QStringLiteral("G%1표면수").arg(k), QStringLiteral("pg%1").arg(k)};
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 4; ++k)
        b << MoistureBox{QStringLiteral("S%1G%2").arg(i).arg(k), QStringLiteral("g%1s%2").arg(k).arg(i)};
    for (int k = 1; k <= 4; ++k)
      for (int i = 1; i <= 3; ++i)
        b << MoistureBox{QStringLiteral("G%1S%2").arg(k).arg(i), QStringLiteral("s%1g%2").arg(i).arg(k)};
    return b;
  }();
  return boxes;
}

void recalculate(frame::BaseForm& f) {
  f.rt().session().select(1);
  f.화면계산표시();
}

BatchForm::BatchForm(shell::Runtime& rt, const QString& name, const QString& caption, QWidget* parent)
    : BaseForm(rt, name, caption, parent) {
  printMode = 2;
  inspectionKind = 2;
}

void BatchForm::buildCommon(const QString& title, bool dong) {
  dong_ = dong;
  twoColumnCustomers_ = !dong;
  frame::buildFormTop(*this, title);
  frame::addHeaderLookups(*this, {QStringLiteral("현장명"), QStringLiteral("시험자"), QStringLiteral("확인자")});
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(430, 118, 200, 26);
  const auto R = recalculate;
  addBoxes({{.member = "로트크기", .field = "lot", .label = "로트크기", .at = {530, 146, 100, 24}}});
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 174, 610, 26);
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험 일자", .at = {110, 204, 110, 24}, .kind = BoxDesc::Date},
      {.member = "용량", .field = "m3", .mask = "9.99", .label = dong ? "용량" : "용   량", .at = {276, 204, 50, 24},
       .onLeave = R},
      {.member = "혼합시각", .field = "ti", .mask = "XX:XX", .label = "혼합시각", .at = {392, 204, 50, 24}},
      // The truck number as wide as its field's twelve characters.
      {.member = "차번호", .field = "cno", .label = "차 번 호", .at = {534, 204, 98, 24}},
  });
  if (dong) {
    addBoxes({{.member = "B_No", .field = "use_chk", .mask = "999", .label = "B.No", .at = {110, 231, 40, 20}}});
    // One line above the dilution heads.
    auto* note = new QLabel(QStringLiteral("(배치No)"), this);
    note->setGeometry(155, 231, 60, 20);
  } else {
    member(QStringLiteral("차번호"))->hide();
    member(QStringLiteral("차번호_caption"))->hide();
  }

  // Dilution factors: AD1 and 2 .. 15.
  auto* group = new QLabel(QStringLiteral("< 혼화제 희석율 >"), this);
  group->setGeometry(240, 232, 150, 20);
  QList<BoxDesc> mult;
  for (int k = 0; k <= 14; ++k) {
    const int x = 20 + k * 41;
    auto* l = new QLabel(k == 0 ? QStringLiteral("AD1") : QString::number(k + 1), this);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(x, 252, 39, 16);
    mult << BoxDesc{.member = k == 0 ? QStringLiteral("표준제") : QStringLiteral("혼화제%1").arg(k),
                    .field = k == 0 ? QStringLiteral("hmult") : QStringLiteral("hmult%1").arg(k),
                    .mask = "9.99",
                    .at = {x, 268, 39, 22},
                    .onLeave = R};
  }
  addBoxes(mult);
  // Each named by the group over the row and its head, not by the nearest
  // caption on the line above (DONG's batch number note).
  for (int k = 0; k <= 14; ++k)
    if (QWidget* b = member(mult[k].member))
      b->setProperty("caption", group->text() + u' ' + (k == 0 ? QStringLiteral("AD1") : QString::number(k + 1)));

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 240);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

int BatchForm::buildMoisture(int x, int y, bool dong) {
  auto label = [this](const QString& text, int lx, int ly, int w) {
    auto* l = new QLabel(text, this);
    l->setGeometry(lx, ly, w, 20);
    return l;
  };
  const auto R = recalculate;
  const QList<MoistureBox>& boxes = moistureBoxes();
  QList<BoxDesc> d;
  auto add = [&](const MoistureBox& b, int bx, int by) {
    d << BoxDesc{.member = b.box, .field = b.field, .mask = "99.9", .at = {bx, by, 40, 20}, .onLeave = R};
  };
  label(QStringLiteral("모래 표면수값"), x, y, 90);
  for (int i = 0; i < 3; ++i) {
    label(QStringLiteral("S%1").arg(i + 1), x + 95 + i * 64, y, 22);
    add(boxes[i], x + 117 + i * 64, y);
  }
  y += 22;
  label(QStringLiteral("골재표면수값"), x, y, 90);
  for (int k = 0; k < 4; ++k) {
    label(QStringLiteral("G%1").arg(k + 1), x + 95 + k * 64, y, 22);
    add(boxes[3 + k], x + 117 + k * 64, y);
  }
  y += 26;
  label(QStringLiteral("잔류율값"), x, y, 60);
  for (int k = 0; k < 4; ++k) label(QStringLiteral("G%1").arg(k + 1), x + 70 + k * 44, y, 40)->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 3; ++i) {
    label(QStringLiteral("S%1속").arg(i + 1), x + 20, y + 22 + i * 22, 45);
    for (int k = 0; k < 4; ++k) add(boxes[7 + i * 4 + k], x + 70 + k * 44, y + 22 + i * 22);
  }
  const int px = x + 255;
  label(QStringLiteral("통과율값"), px, y, 54);
  // Three boxes as wide as "99.9", ending at the panel's right edge.
  for (int i = 0; i < 3; ++i) label(QStringLiteral("S%1").arg(i + 1), px + 55 + i * 35, y, 34)->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < 4; ++k) {
    label(QStringLiteral("G%1속").arg(k + 1), px + 10, y + 22 + k * 22, 45);
    for (int i = 0; i < 3; ++i) {
      add(boxes[19 + k * 3 + i], px + 55 + i * 35, y + 22 + k * 22);
      d.last().at.setWidth(34);
    }
  }
  addBoxes(d);
  y += 22 + 4 * 22 + 6;

  // The basis: the selector over 보정방법 and the word beside it.
  label(QStringLiteral("표면수보정"), x, y, 70);
  basis_ = new QComboBox(this);
  basis_->setObjectName(QStringLiteral("표면수보정"));
  const QVariantList items = rt().g().get(QStringLiteral("보정방법")).toList();
  for (const QVariant& v : items) basis_->addItem(v.toString());
  if (basis_->count() == 0) basis_->addItems({QStringLiteral("1"), QStringLiteral("2")});
  basis_->setGeometry(x + 72, y, 44, 22);
  addMember(basis_);
  connect(basis_, &QComboBox::activated, this, [this](int i) { chooseBasis(i); });
  addBoxes({{.member = "보정방법", .label = "", .at = {x + 120, y, 50, 22}}});
  check2_ = new QCheckBox(QStringLiteral("표면수불러오기"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setGeometry(x + 190, y, 130, 22);
  addMember(check2_);
  connect(check2_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) takeMoisture();
  });
  y += 26;

  // The batching plant and the invoice entry.
  label(dong ? QStringLiteral("B/P") : QStringLiteral("B/P구분"), x, y, 50);
  plant_ = new QComboBox(this);
  plant_->setObjectName(QStringLiteral("Combo4"));
  plant_->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
  plant_->setGeometry(x + 52, y, 80, 22);
  addMember(plant_);
  connect(plant_, &QComboBox::activated, this, [this](int i) { choosePlant(i); });
  auto* invoice = new QComboBox(this);
  invoice->setObjectName(QStringLiteral("Combo2"));
  invoice->addItem(QStringLiteral("송  장 입력"));
  invoice->setGeometry(x + 150, y, 120, 22);
  addMember(invoice);
  connect(invoice, &QComboBox::activated, this, [this] {
    shell::출하현황(rt(), this);
    shell::data_입력(rt(), this, 0);
  });
  auto* import = new QPushButton(QStringLiteral("생산자료 입력"), this);
  import->setObjectName(QStringLiteral("BatchImport"));
  import->setGeometry(x + 280, y, 110, 22);
  addMember(import);
  connect(import, &QPushButton::clicked, this, [this] {
    shell::runOver(QString::fromUtf8(shell::kBatchImportScreen), this);
    refreshForm();
  });
  return y + 26;
}

void BatchForm::buildGrid(const QList<GridColumn>& columns, int x, int y) {
  const int h = 20;
  auto* head = new QLabel(QStringLiteral("구분"), this);
  head->setGeometry(x, y, 40, h);
  int cx = x + 42;
  for (const GridColumn& c : columns) {
    auto* l = new QLabel(QString::fromUtf8(c.caption), this);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(cx, y, c.width, h);
    cx += c.width + 2;
  }
  int ry = y + h + 2;
  shell::Runtime* r = &rt();
  for (const auto& [caption, k] : gridRows()) {
    auto* l = new QLabel(QString::fromLatin1(caption), this);
    l->setGeometry(x, ry, 40, h);
    cx = x + 42;
    QList<BoxDesc> cells;
    for (const GridColumn& c : columns) {
      QString field = QString::fromLatin1(c.field);
      if (c.weighed)
        field = weighedField(k);
      else if (!field.isEmpty()) field = field.arg(k);
      BoxDesc d{.member = QString::fromUtf8(c.stem) + QString::number(k),
                .field = c.area == 1 ? field : QString(),
                .at = {cx, ry, c.width, h},
                .readOnly = c.readOnly};
      if (c.recalculates && !(c.notFirst && k == 1)) d.onLeave = recalculate;
      cells << d;
      cx += c.width + 2;
    }
    addBoxes(cells);
    for (const GridColumn& c : columns)
      if (c.area != 1)
        box(QString::fromUtf8(c.stem), k)
            ->setBinding({[r, a = c.area] { return r->session().area(a); }, QString::fromLatin1(c.field).arg(k)});
    ry += h + 1;
  }
}

void BatchForm::initStep() {
  BaseForm::initStep();
  connect(this, &BaseForm::refreshed, this, [this] { showBasis(); });
  showBasis();
  loadPanel();
  // The customer list keeps its site names; this form's drop-down shows code
  // and name. Queued on a rebuild: after the list has set its columns.
  auto* code = qobject_cast<QComboBox*>(member(QStringLiteral("납품처번호")));
  if (!twoColumnCustomers_ || !code) return;
  auto hideSites = [code] {
    if (auto* v = qobject_cast<QTableView*>(code->view())) v->setColumnHidden(2, true);
  };
  connect(code->model(), &QAbstractItemModel::rowsInserted, code, hideSites, Qt::QueuedConnection);
  connect(code->model(), &QAbstractItemModel::modelReset, code, hideSites, Qt::QueuedConnection);
  hideSites();
}

bool BatchForm::goCurrent() {
  xb::WorkArea& wa = table();
  const int at = int(rt().g().number(QStringLiteral("현레코드위치")));
  if (at >= 1 && at <= wa.reccount()) wa.go(at);
  return !wa.eof();
}

void BatchForm::declareArrays(int n) {
  vars::Registry& g = rt().g();
  auto declare = [&g](const QStringList& names, int size) {
    QVariantList zeros;
    for (int i = 0; i < size; ++i) zeros << 0.0;
    for (const QString& p : names) g.declare(p, zeros);
  };
  declare(arrays(), n);
  declare(smallArrays(), 9);
  declare({QStringLiteral("a")}, 64);
  g.declare(QStringLiteral("h_양식"), 1);
}

QStringList BatchForm::resultPublics() const { return {QStringLiteral("입도계산안함")}; }

void BatchForm::unloadStep() {
  releasePublics(arrays());
  releasePublics(smallArrays());
  releasePublics({QStringLiteral("a")});
  BaseForm::unloadStep();
}

void BatchForm::releasePublics(const QStringList& names) {
  for (const QString& p : names)
    if (rt().g().exists(p)) rt().g().release(p);
}

void BatchForm::setDisplay(const QString& name, const QString& text) {
  if (auto* b = box(name)) b->setText(text);
}

void BatchForm::beforePrintRows(const QString& docuno) {
  // Every batch row of the document, not only the one the run stands on:
  // the print copies what they store.
  xb::WorkArea& wa = table();
  const int zeros = recalcDocument(wa, documents_, docuno, [this] { return recalcRecord(); });
  if (zeros > 0) ui::message(QStringLiteral("m3값이 0입니다!"), windowTitle(), ui::Icon::Information);
  commitRows();
  table();
}

void BatchForm::refreshForm() {
  // The rows of a renumbered document are found again.
  documents_ = DocumentRows{};
  BaseForm::refreshForm();
}

void BatchForm::showBasis() {
  xb::WorkArea* wa = tableOrNull();
  const bool none = !wa || wa->eof();
  const double hon = !none ? wa->get("hon").toDouble() : 0;
  // The lists show the file's values (one neither item stands for as it is),
  // and take them as the base of the next choice.
  auto show = [&](QComboBox* box, const char* field, int blank) {
    if (!box) return;
    const xb::Value v = none ? xb::Value() : wa->get(QString::fromLatin1(field));
    const double n = v.toDouble();
    frame::showChoice(*box, none ? -1 : n == 1 ? 0 : n == 2 ? 1 : n == 0 ? blank : -1, v,
                      !none && n != 0 ? QString::number(n) : QString());
  };
  show(basis_, "hon", -1);
  // A plant never set shows 2호기.
  show(plant_, "bp", 1);
  // No document, no basis to show.
  setDisplay(QStringLiteral("보정방법"), none ? QString() : hon == 1 ? QStringLiteral("표건") : QStringLiteral("습윤"));
}

void BatchForm::chooseBasis(int i) {
  xb::WorkArea& wa = table();
  if (wa.eof() || i < 0) return;
  enterChoice(*basis_, QStringLiteral("hon"), i + 1);
}

void BatchForm::choosePlant(int i) {
  xb::WorkArea& wa = table();
  if (wa.eof() || i < 0) return;
  enterChoice(*plant_, QStringLiteral("bp"), i + 1);
}

void BatchForm::enterChoice(QComboBox& list, const QString& field, int value) {
  // The person's choice over what the list showed; the recalculation then
  // writes only what it computes.
  const frame::CellEntry e =
      frame::enterValues(list, table(), frame::boxCaption(list), {{field, value, frame::shownChoice(list)}});
  table();
  if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  recalculate(*this);
  refreshForm();
}

namespace {

// The lookup shows its values in this form's boxes, by name.
class Boxes : public moisture::Caller {
 public:
  Boxes(BatchForm& f, QCheckBox* check) : f_(f), check_(check) {}
  void show(const QString& box, double value) override {
    if (frame::InputBox* b = f_.box(box)) b->setText(num::str(value, 4, 1).trimmed());
  }
  void clearCheck2() override {
    if (check_) check_->setChecked(false);
  }
  QWidget* entryWidget() override { return check_ ? static_cast<QWidget*>(check_) : &f_; }

 private:
  BatchForm& f_;
  QCheckBox* check_;
};

}  // namespace

bool BatchForm::takeMoisture() {
  xb::WorkArea& wa = table();
  const int minutes = wa.eof() ? -1 : mixingMinutes(wa.get("ti").toString());
  if (minutes < 0) {
    // A time that is no minute of the day must not write zeros over the
    // typed moisture.
    if (check2_) check2_->setChecked(false);
    ui::message(QStringLiteral(" 혼합시간을 XX:XX 형식으로 입력해주세요 "), windowTitle(), ui::Icon::Information);
    return false;
  }
  Boxes caller(*this, check2_);
  const bool written = moisture::moistureInForce(rt(), caller, minutes, logPicker ? logPicker : moisture::logPicker(this));
  if (check2_) check2_->setChecked(false);
  // The correction computes from the row as the file holds it after the entry.
  frame::runFormStep(check2_ ? static_cast<QWidget&>(*check2_) : static_cast<QWidget&>(*this),
                     [this] { recalculate(*this); });
  return written;
}

}  // namespace weighing

namespace weighing {

namespace {

const QString kNoServer = QStringLiteral("vexa품질 서버에 연결할 수 없습니다.");

// The list's columns: heading and field.
const QList<std::pair<const char*, const char*>>& panelColumns() {
  static const QList<std::pair<const char*, const char*>> c = {{"선택", "chk"}, {"일자", "date"}, {"시간", "time"},
                                                                {"코드", "sno"},  {"규격", "type"}, {"차번", "cno"},
                                                                {"루베", "m3"}};
  return c;
}

QString shownValue(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy.MM.dd"));
  return text::alltrim(v.toString());
}

}  // namespace

void BatchForm::buildPanelPage(const QRect& at, bool dong) {
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("Pageframe2"));
  pages_->setGeometry(at);
  auto* page = new QWidget(pages_);
  page->setObjectName(QStringLiteral("판넬계량데이타"));
  panelList_ = new QTableWidget(0, int(panelColumns().size()), page);
  panelList_->setObjectName(QStringLiteral("pyo"));
  QStringList headings;
  for (const auto& c : panelColumns()) headings << QString::fromUtf8(c.first);
  panelList_->setHorizontalHeaderLabels(headings);
  panelList_->verticalHeader()->hide();
  panelList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  panelList_->setGeometry(0, 0, at.width() - 90, at.height() - 30);
  auto* run = new QPushButton(QStringLiteral("데이타입력"), page);
  run->setObjectName(QStringLiteral("Command1"));
  run->setGeometry(at.width() - 86, 4, 80, 28);
  connect(run, &QPushButton::clicked, this, [this] { importPanel(); });
  connect(panelList_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == 0 && item->checkState() == Qt::Checked) tick(item->row());
  });
  // A right click in the date column imports as the button does.
  panelList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(panelList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (panelList_->columnAt(p.x()) == 1) importPanel();
  });
  pages_->addTab(page, QStringLiteral("판넬계량데이타"));
  // A click on the page lists its batches again, and only that.
  connect(pages_, &QTabWidget::tabBarClicked, this, [this](int i) { pageClicked(i); });
  (void)dong;
}

void BatchForm::pageClicked(int index) {
  if (pages_ && pages_->widget(index) && pages_->widget(index)->objectName() == u"판넬계량데이타") loadPanel();
}

void BatchForm::loadPanel() {
  if (!panelList_) return;
  const QSignalBlocker block(panelList_);
  panelList_->setRowCount(0);
  panel_.reset();
  const QDate date = dateBox(QStringLiteral("Dpk1")) ? dateBox(QStringLiteral("Dpk1"))->value() : QDate();
  // A document of no plant of the two lists the second's batches.
  const int plant = !plant_ || plant_->currentIndex() == 0 ? 1 : 2;
  vars::Registry& g = rt().g();
  sql::Connection* c = g.exists("nhnd3") ? shell::connection(int(g.number("nhnd3"))) : nullptr;
  std::shared_ptr<xb::Cursor> rows;
  try {
    if (!c) throw sql::Error(QString(), kNoServer);
    const moisture::PanelQuery q =
        moisture::panelQuery(g.text(QStringLiteral("v_법인코드")), g.text(QStringLiteral("v_공장코드")), date, plant);
    rows = panelRows(c->query(q.sql, q.params, QStringLiteral("tbp1_dong")), dong_);
  } catch (const sql::Error&) {
    ui::message(kNoServer, windowTitle(), ui::Icon::Stop);
    return;
  }
  const QString path = rt().workstationFolder() + QStringLiteral("/kdbf/tbp1_data.dbf");
  try {
    moisture::writeWorkTable(rows, path);
    panel_ = xb::DbfTable::open(path, xb::OpenMode::Shared);
  } catch (const xb::Error& e) {
    ui::message(e.message(), windowTitle(), ui::Icon::Stop);
    return;
  }
  for (int r = 1; r <= panel_->recordCount(); ++r) {
    const xb::Row row = panel_->read(r);
    panelList_->insertRow(r - 1);
    for (int k = 0; k < panelColumns().size(); ++k) {
      auto* item = new QTableWidgetItem;
      // The server's batches as they were weighed: only the tick is the person's.
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (k == 0) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
      } else {
        const int at = panel_->fieldIndex(QString::fromLatin1(panelColumns()[k].second));
        item->setText(at >= 0 ? shownValue(row.values[at]) : QString());
      }
      panelList_->setItem(r - 1, k, item);
    }
  }
  if (panelList_->rowCount() > 0) panelList_->setCurrentCell(0, 1);
}

void BatchForm::tick(int row) {
  if (!panel_ || row < 0 || row >= panel_->recordCount()) return;
  xb::Row r = panel_->read(row + 1);
  r.values[panel_->fieldIndex(QStringLiteral("chk"))] = true;
  panel_->write(row + 1, r);
  if (QTableWidgetItem* item = panelList_->item(row, 0)) {
    const QSignalBlocker block(panelList_);
    item->setCheckState(Qt::Checked);
  }
}

bool BatchForm::importPanel() {
  const QString question = dong_ ? QStringLiteral("계량값을 입력 합니까?") : QStringLiteral("재료량을 입력 합니까?");
  if (!ui::yesNo(question, QStringLiteral("종료 확인"), ui::Icon::Question)) return false;
  xb::WorkArea& wa = table();
  const int listRow = panelList_ ? panelList_->currentRow() : -1;
  const QDate date = wa.eof() ? QDate() : wa.get("tdate").toDate();
  Imported n;
  if (panel_) n = importBatches(wa, *panel_, date.isValid() ? date : frame::today(), dong_);
  if (n.dayFull)
    ui::message(QStringLiteral("오늘 입력한 서류가 99개입니다. 하루에 99개까지만 입력할 수 있습니다!"), windowTitle(),
                ui::Icon::Warning);
  if (n.lockRefused)
    ui::message(QStringLiteral("다른 작업자가 서류를 입력하고 있어 새 서류번호를 만들지 못했습니다. 잠시 후 다시 누르세요!"),
                windowTitle(), ui::Icon::Warning);
  if (n.rows == 0) {
    if (!n.dayFull && !n.lockRefused)
      ui::message(QStringLiteral("선택한 자료가 없어 입력하지 않았습니다."), windowTitle(), ui::Icon::Information);
    return false;
  }
  shell::reportCommit(rt(), 1, n.commit);
  rt().g().set(QStringLiteral("현레코드위치"), n.firstRecno);
  rt().g().set(QStringLiteral("ddocuno"), n.docuno);
  // Every imported row gets its set values and verdicts.
  recalcDocument(wa, documents_, n.docuno, [this] { return recalcRecord(); });
  commitRows();
  table().goBottom();
  refreshForm();
  // The last document is shown as a move of the list shows one: remembered,
  // highlighted, named in the search box and recalculated, so that no result
  // of the document shown before stays beside its values.
  if (frame::RecordList* list = recordList(); list && !table().eof()) list->rowStep();
  if (dong_ && listRow >= 0 && panelList_ && listRow < panelList_->rowCount()) panelList_->setCurrentCell(listRow, 1);
  return true;
}

}  // namespace weighing
