/*
 * Lays out the mixer test sheet and turns its entries into the figures and verdict of the report.
 * The boxes are bound to fields of the record, and recalculate reads the inputs from there, hands
 * them to mixer() and sends the answers two ways: to the registry under the names the printed form
 * uses, and to the display boxes of the sheet. Three sets of names therefore have to agree: the
 * publics listed, the publics set, and the members created in buildSheet and filled in
 * recalculate.
 */
#include "plant/equipment/misung_form.h"

#include <QComboBox>
#include <QLabel>

#include "frame/mixbrow.h"
#include "frame/sharedwrite.h"
#include "plant/equipment/checks.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace equipment {

MisungForm::MisungForm(shell::Runtime& rt, QWidget* parent)
    : EquipmentForm(rt, QStringLiteral("MISUNG"), QStringLiteral("혼합성능"), QStringLiteral("혼합 성능 검사 보고서"),
                    parent) {}

// The same fifteen names that recalculate sets and the MISUNG layout prints; a new result has to
// be added in all three places.
QStringList MisungForm::resultPublics() const {
  return {"A3", "A4", "J1", "J2", "E11", "E12", "K1", "K2", "L1", "L2", "O1", "O2", "P1", "P2", "P"};
}

void MisungForm::buildSheet() {
  using frame::BoxDesc;
  lookup("시험자", 20, 90);
  // The form is the parent, so Qt deletes the picker with it; the same holds for the combo box
  // below.
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 118, 600, 26);
  lotBox(20, 146);
  // The field mixtype is bound to two boxes, Embossedfield2 and Embossedfield3, and leaving either
  // one recalculates.
  addBoxes({
      {.member = "로트크기", .field = "lot", .label = "로트크기", .at = {330, 146, 110, 24}},
      {.member = "Dpk1", .field = "tdate", .label = "시험 일자", .at = {110, 174, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Embossedfield2", .field = "mixtype", .label = "믹서형식", .at = {110, 202, 150, 24},
       .onLeave = recalc},
      {.member = "Embossedfield1", .field = "mixm3", .label = "믹서용량", .at = {370, 202, 80, 24},
       .onLeave = recalc},
      {.member = "혼합량", .field = "h", .label = "혼 합 량", .at = {110, 230, 80, 24}},
      {.member = "측정슬럼프", .field = "sl", .mask = "999", .label = "측정슬럼프", .at = {290, 230, 60, 24}},
      {.member = "비중", .field = "s", .label = "밀   도", .at = {450, 230, 80, 24}},
      {.member = "Embossedfield3", .field = "mixtype", .label = "믹서형식", .at = {110, 258, 150, 24},
       .onLeave = recalc},
  });
  caption(QStringLiteral("B/P구분"), {290, 258, 70, 24});
  unit_ = new QComboBox(this);
  unit_->setObjectName(QStringLiteral("Combo1"));
  unit_->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
  unit_->setGeometry(365, 258, 90, 24);
  addMember(unit_);
  // The list index counts from 0 but the field holds 1 or 2: the first entry is stored as 1, which
  // the report tests for to name the unit.
  frame::bindChoice(*this, *unit_, QStringLiteral("bp"), [](int i) { return QVariant(i + 1); },
                    [this] { 화면계산표시(); }, 1);

  const int top = 340, h = 26, xItem = 20, wItem = 260, xCol[2] = {280, 430}, wCol = 150, xStd = 580;
  caption(QStringLiteral("항          목"), {xItem, top, wItem, h}, true);
  caption(QStringLiteral("처음 측정치"), {xCol[0], top, wCol, h}, true);
  caption(QStringLiteral("마지막 측정치"), {xCol[1], top, wCol, h}, true);
  caption(QStringLiteral("기준치"), {xStd, top, 120, h}, true);
  // A line with field names takes entries for the two samples; one with empty field names only
  // shows results, and its member names are those recalculate writes to. The returned y is where
  // the next row goes.
  int y = testLines(top + h, {.xItem = xItem, .wItem = wItem, .xCol = {xCol[0], xCol[1]}, .wCol = wCol, .h = h,
                              .insetY = 1, .xStandard = xStd},
                    {
      {"공기량 시험용기 용적(ℓ)", {"용기용적", "용기용적1"}, {"v1", "v2"}, ""},
      {"공   기   량       (％)", {"공기중량", "공기중량1"}, {"a1", "a2"}, ""},
      {"공  기  용  적     (ℓ)", {"공기용적", "공기용적1"}, {"", ""}, ""},
      {"CONC와공기량제외용적(ℓ)", {"CA제외용적", "CA제외용적1"}, {"c1", "c2"}, ""},
      {"5MM체에 남는골재량  (㎏) 질 량", {"남은골재량", "남은골재량1"}, {"b1", "b2"}, ""},
      {"                         용 적", {"남은골재용적", "남은골재용적1"}, {"", ""}, ""},
      {"모르터의질량및 용적 (㎏) 질 량", {"몰탈중량", "몰탈중량1"}, {"", ""}, ""},
      {"                         용 적", {"몰탈용적", "몰탈용적1"}, {"", ""}, ""},
      {"모르터의단위용적질량(ℓ)", {"단위용적중량", "단위용적중량1"}, {"", ""}, ""},
      {"단위굵은 골재량     (㎏)", {"굵은골재량", "굵은골재량1"}, {"", ""}, ""},
  });
  // The two difference rows and the rows after them hold one value for both samples, so their
  // boxes span both columns, 2 * 150 = 300 wide. The limits 0.8 and 5.0 are captions only and are
  // not passed to mixer(); changing the text does not change the judgement.
  caption(QStringLiteral("단위용적 질량차     (㎏)"), {xItem, y, wItem, h});
  result(QStringLiteral("중량차"), {xCol[0], y, 2 * wCol, h});
  caption(QStringLiteral("0.8 이하"), {xStd, y, 120, h});
  y += h;
  caption(QStringLiteral("단위굵은 골재량차   (㎏)"), {xItem, y, wItem, h});
  result(QStringLiteral("골재량차"), {xCol[0], y, 2 * wCol, h});
  caption(QStringLiteral("5.0 이하"), {xStd, y, 120, h});
  y += h;
  caption(QStringLiteral("혼  합  시  간     (초)"), {xItem, y, wItem, h});
  // Target time and tolerance share the 120 wide standard column, which starts at 580: the first
  // box covers 582 to 627, the sign 628 to 646, the second box 648 to 693. Both are inputs of the
  // verdict, so leaving them recalculates.
  addBoxes({{.member = "혼합시간", .field = "t", .mask = "999", .at = {xCol[0] + 2, y + 1, 2 * wCol - 4, h - 2},
             .onLeave = recalc},
            {.member = "기준1", .field = "stt", .at = {xStd + 2, y + 1, 45, h - 2}, .onLeave = recalc},
            {.member = "기준2", .field = "st1", .mask = "99.9", .at = {xStd + 68, y + 1, 45, h - 2},
             .onLeave = recalc}});
  caption(QStringLiteral("±"), {xStd + 48, y, 18, h});
  y += h;
  caption(QStringLiteral("종합판정"), {xItem, y, wItem, h});
  result(QStringLiteral("판정"), {xCol[0], y, 2 * wCol, h})->setAlignment(Qt::AlignCenter);
}

void MisungForm::recalculate(xb::WorkArea& wa) {
  MixerInputs in;
  // Reads the record, not the text in the boxes. A value that does not convert to a number counts
  // as 0.
  auto n = [&](const char* f) { return wa.get(f).toDouble(); };
  in.v1 = n("v1"), in.v2 = n("v2"), in.a1 = n("a1"), in.a2 = n("a2"), in.c1 = n("c1"), in.c2 = n("c2");
  in.b1 = n("b1"), in.b2 = n("b2"), in.s = n("s"), in.t = n("t"), in.stt = n("stt"), in.st1 = n("st1");
  const MixerResult r = mixer(in);
  const QString verdict = r.passed ? pass() : fail();
  vars::Registry& g = rt().g();
  const QList<std::pair<const char*, QString>> publics = {
      {"A3", r.A3}, {"A4", r.A4}, {"J1", r.J1}, {"J2", r.J2}, {"E11", r.E11}, {"E12", r.E12}, {"K1", r.K1},
      {"K2", r.K2}, {"L1", r.L1}, {"L2", r.L2}, {"O1", r.O1}, {"O2", r.O2},   {"P1", r.P1},   {"P2", r.P2},
      {"P", verdict}};
  // The results are stored as text, already formatted, which is why the layout prints them without
  // a conversion.
  for (const auto& [name, value] : publics) g.set(QString::fromLatin1(name), value);
  const QList<std::pair<const char*, QString>> shown = {
      {"공기용적", r.A3},       {"공기용적1", r.A4},       {"남은골재용적", r.J1}, {"남은골재용적1", r.J2},
      {"몰탈중량", r.E11},      {"몰탈중량1", r.E12},      {"몰탈용적", r.K1},     {"몰탈용적1", r.K2},
      {"단위용적중량", r.L1},   {"단위용적중량1", r.L2},   {"굵은골재량", r.O1},   {"굵은골재량1", r.O2},
      {"중량차", r.P1},         {"골재량차", r.P2},        {"판정", verdict}};
  // Member names are Korean and need fromUtf8, unlike the plain Latin names of the publics.
  for (const auto& [member, value] : shown) showText(QString::fromUtf8(member), value);
  // Set at every recalculation, whether the mixer passed or failed.
  wa.replace("use_chk", 1);
}

}  // namespace equipment
