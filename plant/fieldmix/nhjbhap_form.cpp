/*
 * Runs the screen on which a row's field mix is shown with its batch limits. Loading declares the
 * publics with starting values, build lays out the boxes, and leaving most of them runs 화면계산표시.
 * That step reads the row, has it corrected, passes the result to batchLimits, and spreads the
 * outcome over the row, the publics and the output labels. Printing, the grading choice and the
 * moisture tick all go through the same step, while continuous entry does not. The public 현레코드위치
 * decides which record is recalculated, so it must be set before the call.
 */
#include "plant/fieldmix/nhjbhap_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVariantList>

#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/formtop.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "plant/fieldmix/hsujung.h"
#include "plant/fieldmix/moisturecheck.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace fieldmix {

namespace {

using frame::BoxDesc;

void recalc(frame::BaseForm& f) { f.화면계산표시(); }

// The materials of the screen's table, in its column order.
const QList<int>& screenMaterials() {
  // AD7 to AD10 (19 to 22) have no column here, though their texts are still computed and stored.
  // C4, number 23, stands beside the other cements.
  static const QList<int> k = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 23, 11, 12, 13, 14, 15, 16, 17, 18};
  return k;
}

QString label(int k) {
  if (k <= 4) return QStringLiteral("G%1").arg(k);
  if (k <= 7) return QStringLiteral("S%1").arg(k - 4);
  if (k <= 10) return QStringLiteral("C%1").arg(k - 7);
  // Tested before the last line, which would otherwise name it AD11.
  if (k == 23) return QStringLiteral("C4");
  if (k <= 12) return QStringLiteral("W%1").arg(k - 10);
  return QStringLiteral("AD%1").arg(k - 12);
}

// Element 0 is copied too, so a list index equals the material number: element 1 of SAN is the
// upper limit of G1.
template <class T>
QVariantList list(const ByMaterial<T>& a) {
  QVariantList l;
  for (const T& v : a) l.push_back(v);
  l.push_back(T{});  // the arrays hold 25 elements
  return l;
}

}  // namespace

NhjbhapForm::NhjbhapForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("NHJBHAP"), QStringLiteral("현장배합2"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

QStringList NhjbhapForm::resultPublics() const {
  return {"sSI", "hHJ", "aAR", "OC", "OC1", "SAN", "HA", "mm3", "ttime", "O_Sibang", "H1_Sibang"};
}

// Shared by the load and the recalculation, so both declare the same names. The row's own inputs
// (aAR, mm3, ttime) are not among them; they are published before the correction.
void NhjbhapForm::publishLimits(const BatchLimits& b) {
  vars::Registry& g = rt().g();
  g.declare(QStringLiteral("sSI"), list(b.standard));
  g.declare(QStringLiteral("hHJ"), list(b.field));
  g.declare(QStringLiteral("SAN"), list(b.upper));
  g.declare(QStringLiteral("HA"), list(b.lower));
  g.declare(QStringLiteral("OC"), list(b.over));
  g.declare(QStringLiteral("OC1"), list(b.under));
  publishSlots(g, b.publicSlots);
}

void NhjbhapForm::loadStep() {
  vars::Registry& g = rt().g();
  // The publics get their starting values before the base load step runs, so a name is already
  // declared when that step or anything after it asks for it.
  publish(g, Result{});
  BatchLimits none;
  for (int k = 1; k <= kLimitMaterials; ++k) none.standard[k] = none.field[k] = none.upper[k] = none.lower[k] = "0";
  publishLimits(none);
  g.declare(QStringLiteral("aAR"), list(ByMaterial<double>{}));
  g.declare(QStringLiteral("mm3"), 0);
  g.declare(QStringLiteral("ttime"), QString());
  g.declare(QStringLiteral("입도계산안함"), 0);
  g.declare(QStringLiteral("특별양식"), 0);
  g.declare(QStringLiteral("h_양식"), 1);
  BaseForm::loadStep();
  shell::openPrintRows(rt(), QStringLiteral("NHJBHAP"), kBatchPrintArea).zap();
  // Leaves area 1 selected at the end of the load, after the print area has been opened.
  rt().session().select(1);
}

void NhjbhapForm::build() {
  frame::buildFormTop(*this, QStringLiteral("현 장 배 합 계 산2"));
  frame::addHeaderLookups(*this, {QStringLiteral("납품처"), QStringLiteral("시험자")}, 20, 90, 400);
  auto* mix = new frame::MixPicker(*this, this);
  mix->setGeometry(20, 148, 610, 26);
  auto* basis = frame::makeFieldContainer(*this, QStringLiteral("표면수"), this);
  basis->setGeometry(330, 178, 300, 26);
  auto* mult = frame::makeFieldContainer(*this, QStringLiteral("희석율"), this);
  mult->setGeometry(20, 560, 1035, 50);

  const auto R = recalc;
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험 일자", .at = {500, 118, 110, 24}, .kind = BoxDesc::Date},
      {.member = "용량", .field = "m3", .mask = "9.99", .label = "용  량", .at = {70, 178, 44, 24}, .onLeave = R},
      {.member = "Embossedfield2", .field = "slug", .mask = "9.9", .label = "슬러지고형분율", .at = {210, 178, 34, 24},
       .onLeave = R},
      {.member = "혼합시간", .field = "time", .label = "시    간", .at = {70, 206, 50, 24}, .onLeave = R},
  });
  auto* percent = new QLabel(QStringLiteral("%"), this);
  percent->setGeometry(246, 178, 14, 24);

  // Moisture and overlaps: box SxGy edits gySx, box GySx edits sxGy.
  QList<BoxDesc> in;
  // The sand boxes are laid out with a row per sand and a column per gravel; the gravel boxes
  // further down swap the two. Member name, field name and position all come from the same x and
  // y, so they must be changed together.
  for (int x = 1; x <= 3; ++x)
    in << BoxDesc{.member = QStringLiteral("S%1표면수").arg(x), .field = QStringLiteral("ps%1").arg(x), .mask = "9.9",
                  .label = QStringLiteral("S%1").arg(x), .at = {190 + (x - 1) * 70, 206, 34, 24}, .onLeave = R};
  for (int y = 1; y <= 4; ++y)
    in << BoxDesc{.member = QStringLiteral("G%1표면수").arg(y), .field = QStringLiteral("pg%1").arg(y), .mask = "9.9",
                  .label = QStringLiteral("G%1").arg(y), .at = {420 + (y - 1) * 58, 206, 30, 24}, .onLeave = R};
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 4; ++y)
      in << BoxDesc{.member = QStringLiteral("S%1G%2").arg(x).arg(y), .field = QStringLiteral("g%1s%2").arg(y).arg(x),
                    .mask = "9.9", .at = {70 + (y - 1) * 44, 276 + (x - 1) * 26, 40, 24}, .onLeave = R};
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 3; ++x)
      in << BoxDesc{.member = QStringLiteral("G%1S%2").arg(y).arg(x), .field = QStringLiteral("s%1g%2").arg(x).arg(y),
                    .mask = "9.9", .at = {400 + (x - 1) * 44, 276 + (y - 1) * 26, 40, 24}, .onLeave = R};
  addBoxes(in);
  auto caption = [this](const QString& t, int x, int y, int w = 60) {
    auto* l = new QLabel(t, this);
    l->setGeometry(x, y, w, 22);
    return l;
  };
  caption(QStringLiteral("모래 표면수값"), 190, 230, 100);
  caption(QStringLiteral("골재표면수값"), 440, 230, 100);
  caption(QStringLiteral("잔류율값"), 20, 254);
  caption(QStringLiteral("통과율값"), 340, 254);
  for (int y = 1; y <= 4; ++y) caption(QStringLiteral("G%1").arg(y), 80 + (y - 1) * 44, 254, 30);
  for (int x = 1; x <= 3; ++x) caption(QStringLiteral("S%1속").arg(x), 20, 276 + (x - 1) * 26, 48);
  for (int x = 1; x <= 3; ++x) caption(QStringLiteral("S%1").arg(x), 410 + (x - 1) * 44, 254, 30);
  for (int y = 1; y <= 4; ++y) caption(QStringLiteral("G%1속").arg(y), 340, 276 + (y - 1) * 26, 48);

  // The material table: 구분, 시방, 현장, 오차, 상한, 하한.
  const char* rows[] = {"구분", "시방", "현장", "오차", "상한", "하한"};
  for (int r = 0; r < 6; ++r) caption(QString::fromUtf8(rows[r]), 20, 392 + r * 26, 40);
  QList<BoxDesc> table;
  int x = 62;
  for (int k : screenMaterials()) {
    QLabel* head = caption(label(k), x, 392, 48);
    head->setAlignment(Qt::AlignCenter);
    const QString n = QString::number(k);
    // Leaving a tolerance box recalculates, as the limits depend on it. The two limits have no
    // field: they are output labels, filled by the recalculation and not stored in the row.
    table << BoxDesc{.member = "시방" + n, .field = "si" + n, .at = {x, 418, 48, 24}}
          << BoxDesc{.member = "현장" + n, .field = "hj" + n, .at = {x, 444, 48, 24}}
          << BoxDesc{.member = "오차" + n, .field = "ar" + n, .at = {x, 470, 48, 24}, .onLeave = R}
          << BoxDesc{.member = "상한" + n, .at = {x, 496, 48, 24}, .kind = BoxDesc::Output}
          << BoxDesc{.member = "하한" + n, .at = {x, 522, 48, 24}, .kind = BoxDesc::Output};
    x += 50;
  }
  addBoxes(table);

  caption(QStringLiteral("입도보정여부"), 20, 620, 90);
  grading_ = new QComboBox(this);
  grading_->setObjectName(QStringLiteral("Combo3"));
  // The item order is the stored value of bp: index 0 is 0, index 1 is 1. chooseGrading and the
  // refresh below both rely on it.
  grading_->addItems({QStringLiteral("입도계산  함"), QStringLiteral("입도계산안함")});
  grading_->setGeometry(110, 620, 130, 24);
  addMember(grading_);
  // The activated signal comes only from a choice by the user, so showing a row's switch does not
  // write it back.
  connect(grading_, &QComboBox::activated, this, &NhjbhapForm::chooseGrading);
  // The switch shows the file's (a value neither item stands for as it is),
  // and takes it as the base of the next choice.
  connect(this, &frame::BaseForm::refreshed, this, [this] {
    xb::WorkArea* wa = tableOrNull();
    const bool row = wa && !wa->eof();
    const xb::Value bp = row ? wa->get("bp") : xb::Value();
    const double n = bp.toDouble();
    frame::showChoice(*grading_, !row ? -1 : n == 0 ? 0 : n == 1 ? 1 : -1, bp, row ? QString::number(n) : QString());
  });

  check2_ = new QCheckBox(QStringLiteral("표면수불러오기"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setGeometry(260, 620, 150, 24);
  addMember(check2_);
  // Only ticking acts. Unticking does nothing, so clearing the box after the import starts no
  // second one.
  connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) takeMoisture();
  });

  auto* more = new QPushButton(QStringLiteral("연속입력"), this);
  more->setObjectName(QStringLiteral("Command1"));
  more->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
  more->setGeometry(420, 616, 110, 32);
  addMember(more);
  connect(more, &QPushButton::clicked, this, &NhjbhapForm::continueRows);

  auto* rl = new frame::RecordList(*this, this);
  rl->setGeometry(640, 90, 415, 280);
  rl->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

void NhjbhapForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  vars::Registry& g = rt().g();
  // The public slots are freed before any early return, so an empty table or a failed correction
  // leaves no admixtures of an earlier row in them.
  publishSlots(g, {});
  if (wa->eof()) {
    refreshForm();
    return;
  }
  const int here = int(g.number(QStringLiteral("현레코드위치")));
  // A position outside 1..reccount is ignored and the table stays on its present row.
  if (here >= 1 && here <= wa->reccount()) wa->go(here);
  if (wa->eof()) return;
  // What follows is the form's own results, worked out from the row as the
  // file holds it.
  if (!wa->modified()) wa->rebase();
  if (wa->eof()) return;
  xb::StepWrites step;
  const double m3 = wa->get("m3").toDouble();
  // Kept for takeMoisture, which therefore uses the time as last recalculated.
  keptTime_ = wa->get("time").toString();
  g.declare(QStringLiteral("mm3"), m3);
  g.declare(QStringLiteral("ttime"), keptTime_);
  ByMaterial<double> ar{};
  for (int k = 1; k <= kLimitMaterials; ++k) ar[k] = wa->get(QStringLiteral("ar%1").arg(k)).toDouble();
  g.declare(QStringLiteral("aAR"), list(ar));
  // The stored slots are emptied first because the loop that fills them skips free ones. Without
  // this, a row going from three admixtures to two would keep the old third.
  for (int j = 1; j <= 4; ++j) {
    wa->replace(QStringLiteral("ad_chk%1").arg(j), QString());
    wa->replace(QStringLiteral("p_si%1").arg(j), QString());
    wa->replace(QStringLiteral("p_hj%1").arg(j), QString());
    wa->replace(QStringLiteral("p_ar%1").arg(j), 0);
  }
  g.declare(QStringLiteral("h_양식"), 1);
  Result r;
  // When the correction gives no result, the standard and field texts, the limits and last_ stay
  // as they were; only the slots have been emptied.
  if (!correctShown(rt(), wa->get("bp").toDouble() == 1, r, &gravelToldFor_)) {
    refreshForm();
    return;
  }
  // The multipliers are read after the correction, which may change them in the row. With a
  // standard of 3.20, a multiplier of 1.5, 2 m3 and 5 %, the field text is 4.80 and the limits are
  // 10.1 and 9.12.
  last_ = batchLimits(r, multipliersOf(*wa), wa->get("slug").toDouble(), m3, ar);
  publishLimits(last_);
  for (int k = 1; k <= kLimitMaterials; ++k) {
    wa->replace(QStringLiteral("si%1").arg(k), last_.standard[k]);
    wa->replace(QStringLiteral("hj%1").arg(k), last_.field[k]);
  }
  // Only materials with a column have labels, and a label that is not found is passed over.
  for (int k : screenMaterials()) {
    if (QLabel* l = output(QStringLiteral("상한%1").arg(k))) l->setText(last_.upper[k]);
    if (QLabel* l = output(QStringLiteral("하한%1").arg(k))) l->setText(last_.lower[k]);
  }
  for (int j = 0; j < 4; ++j) {
    const StoredSlot& s = last_.storedSlots[j];
    if (s.number.isEmpty()) continue;
    wa->replace(QStringLiteral("ad_chk%1").arg(j + 1), s.number);
    wa->replace(QStringLiteral("p_si%1").arg(j + 1), s.standard);
    wa->replace(QStringLiteral("p_hj%1").arg(j + 1), s.field);
    wa->replace(QStringLiteral("p_ar%1").arg(j + 1), s.tolerance);
  }
  // Runs after the replacements, so the base step meets the row with its new texts and slots.
  BaseForm::화면계산표시();
  refreshForm();
}

void NhjbhapForm::beforePrintRows(const QString& docuno) {
  xb::WorkArea& wa = table();
  vars::Registry& g = rt().g();
  const QVariant kept = g.get(QStringLiteral("현레코드위치"));
  // 0 stands for a table past its last row, as record numbers start at 1.
  const int at = wa.eof() ? 0 : wa.recno();
  // fieldPos counts from 1 and valueAt from 0.
  const int pos = wa.fieldPos("docuno") - 1;
  for (int rec : wa.visibleRecnos()) {
    if (text::alltrim(wa.valueAt(rec, pos).toString()) != docuno) continue;
    wa.go(rec);
    // The recalculation goes to the record this public names. Moving the table alone would not do:
    // it would be sent back to the row on screen and that one recalculated again.
    g.set(QStringLiteral("현레코드위치"), rec);
    화면계산표시();
    table();
  }
  // The public and the table position are restored separately, as they need not have been the same
  // record.
  g.set(QStringLiteral("현레코드위치"), kept);
  if (at)
    wa.go(at);
  else
    shell::pastLastRow(wa);
}

void NhjbhapForm::chooseGrading(int index) {
  // Needed when the method is called directly; after a user's choice the list already stands at
  // the index.
  if (grading_ && grading_->currentIndex() != index) grading_->setCurrentIndex(index);
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  // The person's choice over what the switch showed; the recalculation then
  // writes only what it computes.
  const frame::CellEntry e = frame::enterValues(*grading_, wa, frame::boxCaption(*grading_),
                                                {{QStringLiteral("bp"), index == 1 ? 1 : 0, frame::shownChoice(*grading_)}});
  table();
  // If the row is gone or the entry was refused, nothing is recalculated.
  if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  화면계산표시();
  refreshForm();
}

// A kept time of "0830" is passed on as 510, while "830" becomes -1 and leads to the message
// asking for the format.
void NhjbhapForm::takeMoisture() { takeMoistureAt(*this, check2_, minuteOfDay(keptTime_)); }

void NhjbhapForm::continueRows() {
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  // The copy keeps the texts of its source even if the mix has changed since: a stored "1000"
  // stays "1000" until the new row is recalculated.
  frame::yun_input(rt());
  table();
  if (frame::RecordList* l = recordList()) {
    // The list is reloaded so that it includes the new row before it takes the focus.
    l->reload();
    l->setFocus(Qt::OtherFocusReason);
  }
  refreshForm();
}

}  // namespace fieldmix
