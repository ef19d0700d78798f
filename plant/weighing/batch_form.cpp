#include "plant/weighing/batch_form.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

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
      {.member = "용량", .field = "m3", .mask = "9.99", .label = dong ? "용량" : "용   량", .at = {300, 204, 50, 24},
       .onLeave = R},
      {.member = "혼합시각", .field = "ti", .mask = "XX:XX", .label = "혼합시각", .at = {440, 204, 50, 24}},
      {.member = "차번호", .field = "cno", .label = "차 번 호", .at = {580, 204, 50, 24}},
  });
  if (dong) {
    addBoxes({{.member = "B_No", .field = "use_chk", .mask = "999", .label = "B.No", .at = {110, 232, 40, 24}}});
    auto* note = new QLabel(QStringLiteral("(배치No)"), this);
    note->setGeometry(155, 232, 60, 24);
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

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 560);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

void BatchForm::buildGrid(const QList<GridColumn>& columns, int x, int y) {
  const int h = 22;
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

}  // namespace weighing
