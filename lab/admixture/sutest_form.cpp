/*
 * Shows the readings of a mixing water and its reference water on the left and the eight results
 * drawn from them on the right. One table drives the reading rows, another the result labels.
 * Readings reach sutest() only through the record, so renaming a field that sutestInput() reads
 * means changing both places. Results go to the published values and the labels; the one record
 * field written here is use_chk.
 */
#include "lab/admixture/sutest_form.h"

#include <QLabel>

#include "lab/admixture/water.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/runtime.h"

namespace admixture {

namespace {
// One row of the left block: its caption, its unit, the input mask shared by its boxes, and one
// box, or three for a strength measured on three specimens.
struct Reading {
  const char* caption;
  const char* unit;
  const char* mask;
  QList<std::pair<const char*, const char*>> boxes;  // member, field
};
// Built on the first call and kept, so references to its rows stay valid. The list order is the
// order on the sheet.
const QList<Reading>& readings() {
  static const QList<Reading> r{
      {" A.유리용기 + 거름종이", "  g", "9999.999", {{"중량1", "a"}}},
      {" B.유리용기 + 거름종이 + 잔분", "  g", "9999.999", {{"중량2", "b"}}},
      {" C.증발접시의 건조질량", "  g", "9999.999", {{"중량3", "c"}}},
      {" D.증발접시 + 증발건고물", "  g", "9999.999", {{"중량4", "d"}}},
      {" E.기준수의 초결시간", "  분", "999.9", {{"초결기준", "e"}}},
      {" F.시험수의 초결시간", "  분", "999.9", {{"초결시험", "f"}}},
      {" G.기준수의 종결시간", "  분", "999.9", {{"종결기준", "g"}}},
      {" H.시험수의 종결시간", "  분", "999.9", {{"종결시험", "h"}}},
      {" I.기준수의 7일 압축강도 ", "MPa", "999.9", {{"기준강도7", "i"}, {"기준강도71", "i1"}, {"기준강도72", "i2"}}},
      {" J.시험수의 7일 압축강도", "MPa", "999.9", {{"시험강도7", "j"}, {"시험강도71", "j1"}, {"시험강도72", "j2"}}},
      {" K.기준수의 28일 압축강도", "MPa", "999.9", {{"기준강도28", "k"}, {"기준강도281", "k1"}, {"기준강도282", "k2"}}},
      {" L.시험수의 28일 압축강도", "MPa", "999.9", {{"시험강도28", "l"}, {"시험강도281", "l1"}, {"시험강도282", "l2"}}},
      {" M.염소이온 (염소이온 전극법)", " PPM", "9999.9", {{"염소이온", "cl"}}},
      {" N.슬러지수의 질량", "  g", "9999.999", {{"슬러지수", "sl"}}},
      {" O.건조후의 슬러지수의 질량", "  g", "9999.999", {{"건조후슬러지수", "sl1"}}},
  };
  return r;
}
// Result labels p1..p7 and the verdict.
const char* const kResults[8] = {"현탁물질", "증발잔유", "응결초결", "응결종결", "압축7", "압축28", "슬러지수농도", "판정"};
}  // namespace

SutestForm::SutestForm(shell::Runtime& rt, QWidget* parent)
    : SheetForm(rt, QStringLiteral("SUTEST"), QStringLiteral("물검사성적서"), QStringLiteral("물 검 사 성 적 서"), parent) {}

void SutestForm::buildSheet() {
  using frame::BoxDesc;
  lookup("시험자", 20, 118);
  lookup("채취장소", 20, 146);
  lotBox(420, 118, 210);
  addBoxes({
      {.member = "Dpk2", .field = "tdate", .label = "시험 일자", .at = {110, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk1", .field = "cdate", .label = "채취 일자", .at = {330, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "사용수구분", .field = "sugu", .label = "사용수구분", .at = {110, 176, 180, 24}, .onLeave = recalc,
       .korean = true},
      {.member = "채취량", .field = "lit", .mask = "999.9", .label = "시료채취량", .at = {400, 176, 60, 24}},
  });
  unit(QStringLiteral("ℓ"), {464, 176, 20, 24});

  // Readings A to O on the left, results on the right.
  const int top = 212, rowH = 35, xCap = 20, wCap = 260, wBox = 90;
  QList<BoxDesc> boxes;
  for (int r = 0; r < readings().size(); ++r) {
    const Reading& rd = readings()[r];
    const int y = top + r * rowH;
    caption(QString::fromUtf8(rd.caption), {xCap, y, wCap, rowH}, false, Qt::AlignLeft | Qt::AlignVCenter);
    // A row's boxes stand 96 apart, so a strength row has them at x = 286, 382 and 478.
    for (int b = 0; b < rd.boxes.size(); ++b)
      boxes.append({.member = QString::fromUtf8(rd.boxes[b].first), .field = QString::fromLatin1(rd.boxes[b].second),
                    .mask = QString::fromLatin1(rd.mask), .at = {xCap + wCap + 6 + b * (wBox + 6), y + 5, wBox, rowH - 10},
                    .onLeave = recalc});
    // The unit stands behind the place of the third box, at x = 574, also in rows with one box,
    // which keeps the units in one column.
    unit(QString::fromUtf8(rd.unit), {xCap + wCap + 6 + 3 * (wBox + 6), y, 50, rowH});
  }
  const int rx = 660, ry = 346, rh = 44;
  struct Row {
    const char* caption;
    const char* sub;
    int result;
  };
  // The last number is an index into kResults. An empty caption continues the one above it, the
  // second text telling the two rows apart.
  const Row rows[8] = {{"현 탁 물 질 량", "", 0},      {"용해성증발잔유물량", "", 1}, {"응 결 시 간 차", "(초결)", 2},
                       {"", "(종결)", 3},             {"압 축 강 도 비", "(7일)", 4}, {"", "(28일)", 5},
                       {"슬러지수의 농도", "", 6},    {"종합판정", "", 7}};
  for (int i = 0; i < 8; ++i) {
    const int y = ry + i * rh;
    caption(QString::fromUtf8(rows[i].caption), {rx, y, 160, rh}, true);
    caption(QString::fromUtf8(rows[i].sub), {rx + 160, y, 70, rh});
    boxes.append({.member = QString::fromUtf8(kResults[rows[i].result]), .at = {rx + 236, y + 6, 115, rh - 12},
                  .kind = BoxDesc::Output});
  }
  unit(QStringLiteral("(%)"), {rx + 356, ry + 5 * rh, 30, rh});
  // The lookups with output() below need these boxes, so this call comes first.
  addBoxes(boxes);
  for (const char* m : kResults)
    if (QLabel* l = output(QString::fromUtf8(m))) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Has to follow the loop, which sets the verdict to the right with the others.
  if (QLabel* l = output(QStringLiteral("판정"))) l->setAlignment(Qt::AlignCenter);
}

void SutestForm::recalculate(xb::WorkArea& doc) {
  const SutestResult r = sutest(sutestInput(doc), words(rt().g(), true));
  // The flag is written only while it is not yet 1, so later recalculations skip the write. The
  // StepWrites object lives just for this one replace.
  if (doc.get("use_chk").toDouble() != 1) {
    xb::StepWrites step;
    doc.replace("use_chk", 1.0);
  }
  publish(rt().g(), admixture::publicsOf(r));
  // label() counts from 1 and kResults from 0; k = 8 is the verdict.
  for (int k = 1; k <= 8; ++k) showText(QString::fromUtf8(kResults[k - 1]), r.label(k));
}

// Default values give the same list of names as a computed result.
Publics SutestForm::publicsOf() const { return admixture::publicsOf(SutestResult{}); }

}  // namespace admixture
