/*
 * Screen for costing a concrete mix per cubic metre, one table row at a time. loadStep prepares
 * the print rows and the current row, build lays out boxes bound to table fields, and leaving a
 * mass or price box runs 화면계산표시. That method looks up the row's mix, combines its quantities with
 * the typed prices and unit masses, writes the results back to the row and publishes them for the
 * report. The last accepted result stays in last_. Screen order, stored field numbers and
 * published lists all follow the index order of costMaterials().
 */
#include "frame/formtop.h"
#include "mix/reports/mwonga_form.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "mix/reports/reportform.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mixreports {

using frame::BoxDesc;

namespace {

constexpr int kPrintArea = 7;

// A plain function rather than a capturing lambda, so the same handler can serve as both onLeave
// and onClick of the boxes; the virtual call reaches the form's own override.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }

// These names serve as box name and as table field, and their order is the order of the unit array
// handed to mixCost, so reordering them changes which mass goes with which aggregate.
const char* const kUnitMasses[] = {"ug1", "ug2", "ug3", "us1", "us2", "us3"};

}  // namespace

MwongaForm::MwongaForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("MWONGA"), QStringLiteral("배합원가"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

// The same four names that 화면계산표시 declares after a calculation; a result added there for the
// report belongs in this list too.
QStringList MwongaForm::resultPublics() const {
  return {QStringLiteral("SSI"), QStringLiteral("DAN"), QStringLiteral("SAN"), QStringLiteral("T_WONGA")};
}

// The base step comes first because the code below works on the form's table; area 1 is selected
// again once the print rows have been opened in their own area.
void MwongaForm::loadStep() {
  BaseForm::loadStep();
  shell::openPrintRows(rt(), QStringLiteral("MWONGA"), kPrintArea);
  rt().session().select(1);
  // A row of no series is a row of series 1.
  xb::WorkArea& wa = table();
  // eof() is tested first, so an empty table is neither read nor written. A series of blanks
  // counts as empty because of the trim.
  if (!wa.eof() && wa.get("msx").toString().trimmed().isEmpty()) wa.replace("msx", QStringLiteral("1"));
}

// Controls are placed at fixed coordinates, and the boxes are collected in one list that addBoxes
// turns into widgets near the end; whatever needs the finished captions has to come after that
// call.
void MwongaForm::build() {
  auto* strip = new frame::TitleStrip(*this, this);
  strip->setGeometry(10, 6, 1045, 44);
  frame::titleLabel(this, QStringLiteral("배 합 원 가 계 산"), {260, 10, 545, 36});
  auto* search = new frame::DocSearch(*this, this);
  search->setGeometry(640, 58, 415, 26);

  auto* mixPicker = new frame::MixPicker(*this, this, false, false);
  mixPicker->setGeometry(20, 58, 610, 26);
  const auto R = recalc;
  QList<BoxDesc> boxes{
      {.member = "Dpk1", .field = "jdate", .label = "작성일자", .at = {110, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "작성자", .field = "jman", .label = "작성자", .at = {300, 90, 100, 24}, .korean = true},
      {.member = "시멘트강도", .field = "kkgd", .label = "시멘트강도(K=MPa)", .at = {140, 118, 84, 24}},
      {.member = "골재종류", .field = "kindg", .label = "골재종류(쇄석/자연석)", .at = {420, 118, 100, 24},
       .korean = true},
  };
  const char* massCaptions[] = {"골재 1", "골재 2", "골재 3", "모 래 1", "모 래 2", "모래 3"};
  auto* massHead = new QLabel(QStringLiteral("골       재\n단 위 질 량"), this);
  massHead->setGeometry(20, 150, 80, 40);
  // Six boxes in one line, 92 apart: the first stands at x 160, the sixth at 160 + 5 * 92 = 620.
  // Leaving one recalculates the row.
  for (int i = 0; i < 6; ++i)
    boxes << BoxDesc{.member = QString::fromLatin1(kUnitMasses[i]), .field = QString::fromLatin1(kUnitMasses[i]),
                     .mask = "9,999", .label = QString::fromUtf8(massCaptions[i]), .at = {160 + i * 92, 160, 40, 24},
                     .onLeave = R};
  const char* syllables[] = {"원", "재", "료", "단", "가"};
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(QString::fromUtf8(syllables[i]), this);
    l->setGeometry(20, 200 + i * 22, 20, 22);
  }
  const auto& mats = costMaterials();
  for (int i = 0; i < kCostMaterials; ++i) {
    BoxDesc d{.member = QString::fromLatin1(mats[i].priceField), .field = QString::fromLatin1(mats[i].priceField),
              .mask = "999,999", .label = QString::fromUtf8(mats[i].priceCaption),
              .at = {150 + (i % 5) * 180, 200 + (i / 5) * 30, 60, 24}, .onLeave = R};
    // A click into a price box recalculates, but for AD5's.
    if (i != kCostMaterials - 1) d.onClick = R;
    boxes << d;
  }
  // One column per material with its heading, quantity and cost above each other. Fields are
  // numbered from 1, so index 3 makes s4 and san4 at x 296. These boxes have no handler, since the
  // calculation fills their fields.
  for (int i = 0; i < kCostMaterials; ++i) {
    auto* head = new QLabel(QString::fromLatin1(mats[i].head), this);
    head->setAlignment(Qt::AlignCenter);
    head->setGeometry(110 + i * 62, 300, 60, 20);
    boxes << BoxDesc{.member = QStringLiteral("s%1").arg(i + 1), .field = QStringLiteral("s%1").arg(i + 1),
                     .at = {110 + i * 62, 322, 60, 22}}
          << BoxDesc{.member = QStringLiteral("san%1").arg(i + 1), .field = QStringLiteral("san%1").arg(i + 1),
                     .at = {110 + i * 62, 346, 60, 22}};
  }
  auto* qCap = new QLabel(QStringLiteral("재료량<Kg/㎥>"), this);
  qCap->setGeometry(10, 322, 98, 22);
  auto* cCap = new QLabel(QStringLiteral("단가<원/㎥>"), this);
  cCap->setGeometry(10, 346, 98, 22);
  // This box names no field, so a refresh from the table cannot fill it; 화면계산표시 sets its text by
  // hand.
  boxes << BoxDesc{.member = "원가", .mask = "999,999", .label = "원가/m3", .at = {110, 380, 80, 24}, .readOnly = true};
  addBoxes(boxes);

  // Works on caption labels that already exist, hence after addBoxes.
  fitCaptions(*this);
  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(20, 420, 1035, 320);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 900, 40);
  auto* more = new QPushButton(QStringLiteral("연속입력"), this);
  more->setObjectName(QStringLiteral("연속입력"));
  more->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
  more->setGeometry(925, 748, 130, 40);
  addMember(more);
  connect(more, &QPushButton::clicked, this, [this] { continueRows(); });
  auto* hint = new QLabel(QStringLiteral("버튼을 누르면 같은장에 계속 입력 됩니다"), this);
  hint->setGeometry(700, 390, 355, 22);
}

// Reads everything it needs, calculates, checks the widths, and only then writes. A refused cost
// therefore leaves the row, last_ and the four published results as they were.
void MwongaForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  // With no current row there is nothing to price: the form is redrawn, and last_ and the
  // published values keep their earlier contents.
  if (wa->eof()) {
    refreshForm();
    return;
  }
  vars::Registry& g = rt().g();
  const QString series = wa->get("msx").toString();
  g.declare(QStringLiteral("MMSX"), series);
  // The mix is read afresh at each calculation, so a changed series or code takes effect at once.
  // With no matching mix the values are all zero and the calculation still runs through.
  const MixValues m = findMix(rt(), series, wa->get("sno").toDouble());
  // findMix works in area 50, so the form's own table is called up again before its fields are
  // read.
  table();
  std::array<double, kCostMaterials> prices{};
  std::array<double, 6> unit{};
  const auto& mats = costMaterials();
  for (int i = 0; i < kCostMaterials; ++i) prices[i] = wa->get(QString::fromLatin1(mats[i].priceField)).toDouble();
  for (int i = 0; i < 6; ++i) unit[i] = wa->get(QString::fromLatin1(kUnitMasses[i])).toDouble();
  const CostResult cost = mixCost(costQuantities(m), prices, unit);
  // A cost its picture cannot draw is refused, not stored as asterisks.
  if (const int wide = cost.tooWide(); wide >= 0)
    throw xb::FieldOverflow(wa->alias(), xb::Field{QStringLiteral("SAN%1").arg(wide + 1), xb::FieldType::Numeric, 6},
                            cost.costValue[size_t(wide)]);
  // Reached only when no cost is too wide; last_ thus holds a result whose costs fit their fields.
  last_ = cost;
  // The quantities and costs of the mix: the form's own step.
  xb::StepWrites step;
  // The three lists run parallel: position i is the quantity, unit price and cost of the same
  // material, whose fields carry the number i + 1.
  QVariantList ssi, dan, san;
  for (int i = 0; i < kCostMaterials; ++i) {
    wa->replace(QStringLiteral("s%1").arg(i + 1), last_.quantity[i]);
    wa->replace(QStringLiteral("san%1").arg(i + 1), last_.cost[i]);
    ssi << last_.quantity[i];
    dan << prices[i];
    san << last_.cost[i];
  }
  wa->replace("t_wonga", last_.total);
  g.declare(QStringLiteral("SSI"), ssi);
  g.declare(QStringLiteral("DAN"), dan);
  g.declare(QStringLiteral("SAN"), san);
  g.declare(QStringLiteral("T_WONGA"), last_.total);
  // The base calculation runs after the row and the published values are filled, and still within
  // the life of step.
  BaseForm::화면계산표시();
  table();
  refreshForm();
  // Set after refreshForm so that the total just calculated is what remains on show.
  if (frame::InputBox* b = box(QStringLiteral("원가"))) b->setText(num::transform(last_.total, QStringLiteral("999,999")));
}

// The new row is made first; the list then takes the focus and the form is redrawn from the row
// now current.
void MwongaForm::continueRows() {
  frame::continueDocument(*this);
  focusRecordList();
  refreshForm();
}

}  // namespace mixreports
