/*
 * Builds the chloride sheet and recalculates it from the row the form stands on. buildScreen ties
 * each box to a table field and hands most of them a recalculation handler, so field names are the
 * contract between screen and arithmetic. 화면계산표시 fetches the unit water through the mix, gathers
 * the readings into a ChlorideInput, lets computeChloride do the arithmetic, then writes the
 * results back to the row, sets the publics and saves. The form table is made current again after
 * the mix lookup, before its readings are taken.
 */
#include "lab/concrete/conjil_form.h"

#include <QLabel>

#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace concrete {

namespace {

// Reads five consecutive chk fields starting at `first`: 1 gives chk1 to chk5, 7 gives chk7 to
// chk11. The sixth field of each run, chk6 or chk12, is a result and is not read here.
TitrationRun runOf(const xb::WorkArea& wa, int first) {
  auto n = [&wa](int k) { return wa.get("chk" + QString::number(k)).toDouble(); };
  return {n(first), n(first + 1), n(first + 2), n(first + 3), n(first + 4)};
}

}  // namespace

double unitWaterOf(shell::Runtime& rt, const QString& msx, double sno) {
  // Area 50 is read only after placeOnMix has succeeded; otherwise its current record need not be
  // the mix asked for.
  if (!placeOnMix(rt, msx, sno, false)) return 0;
  const xb::WorkArea& md = *rt.session().area(50);
  return md.get("water").toDouble() + md.get("water2").toDouble();
}

ConjilForm::ConjilForm(shell::Runtime& rt, QWidget* parent)
    : FreshForm(rt, QStringLiteral("CONJIL"), QStringLiteral("콘크리트 염화물 실험성적서"),
                QStringLiteral("콘크리트 염화물 시험성적서"), parent) {}

void ConjilForm::buildScreen() {
  using frame::BoxDesc;
  const auto R = recalc;
  lookup("납품처1", 20, 90 + 28, 610, "현  장  명");
  lookup("시험자", 20, 146);
  lookup("채취장소", 20, 174);
  lotBox(420, 146, 210);
  mixPicker(20, 202);
  addBoxes({{.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, 90, 110, 24}, .kind = BoxDesc::Date}});

  unit(QStringLiteral("  ▣ 염화물량     1. 질 산 은  적 정 법"), {20, 236, 400, 24});
  const int top = 262, rowH = 28, lw = 400, c1 = 420, c2 = 530;
  caption(QStringLiteral("측정치1"), {c1, top, 110, rowH}, true);
  caption(QStringLiteral("측정치2"), {c2, top, 110, rowH}, true);
  struct Row {
    const char* label;
    const char *m1, *m2;
    int k;  // chk number of run 1
  };
  // The rows follow the order in which runOf reads a run, so `k` has to stay in step with it. The
  // last row, k = 6, shows the ion content that the calculation writes.
  const Row rows[] = {
      {" A:적정에 소비된 0.0141N 질산은용액       (㎖)", "질산은용액1", "질산은용액2", 1},
      {" B:바탕시험에 소비된 0.0141N 질산은 적정량(㎖)", "결정량1", "결정량2", 2},
      {" F:0.0141N 질산은 용액의 농도계수", "농도계수1", "농도계수2", 3},
      {" V:시     료     량", "시료량1", "시료량2", 4},
      {" 0.5:0.0141N 질산은 용액 1㎖의 염화물 이온량", "이온량1", "이온량2", 5},
      {" C:염 화 물  이 온 량                (㎏/㎥) ", "염화이온1", "염화이온2", 6},
  };
  QList<BoxDesc> boxes;
  int y = top + rowH;
  for (const Row& r : rows) {
    caption(QString::fromUtf8(r.label), {20, y, lw, rowH}, true, Qt::AlignLeft | Qt::AlignVCenter);
    boxes.append({.member = QString::fromUtf8(r.m1), .field = "chk" + QString::number(r.k),
                  .at = {c1 + 2, y + 2, 106, rowH - 4}, .onLeave = R});
    // Run 2 lies six fields after run 1: the 시료량 row has k = 4, so its boxes hold chk4 and chk10.
    boxes.append({.member = QString::fromUtf8(r.m2), .field = "chk" + QString::number(r.k + 6),
                  .at = {c2 + 2, y + 2, 106, rowH - 4}, .onLeave = R});
    y += rowH;
  }
  caption(QStringLiteral(" 평     균     치                    (㎏/㎥) "), {20, y, lw, rowH}, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  // The mean is an ordinary box, but its field is overwritten by each calculation that finds a
  // row, so a typed value does not outlast leaving the box.
  boxes.append({.member = "평균1", .field = "ave", .at = {c1 + 2, y + 2, 106, rowH - 4}, .onLeave = R});
  boxes.append({.member = "CI기준치", .field = "gicl", .mask = "9.9999", .label = "Cℓ 기준치",
                .at = {c2 + 80, y + 2, 80, rowH - 4}});
  y += rowH + 8;

  unit(QStringLiteral("2. 이 온  전 극 법"), {20, y, 300, 24});
  y += 26;
  caption(QStringLiteral("측정시간"), {120, y, 110, rowH}, true);
  caption(QStringLiteral("  염화물 이온량 (%)"), {230, y, 170, rowH}, true);
  caption(QStringLiteral("  염화물 이온량 (㎏/㎥) "), {400, y, 170, rowH}, true);
  const char* const times[] = {"시간1", "시간2", "시간3", "시간4"};
  const char* const readings[] = {"이온전극1", "이온전극2", "Embossedfield1", "Embossedfield2"};
  const char* const conversions[] = {"염화이온3", "염화이온4", "Embossedfield4", "Embossedfield5"};
  // `y` is advanced before a row is placed, because it still stands on the heading line: the
  // heading is at 520, the readings at 548 to 632 and the mean below them at 660.
  for (int i = 0; i < 4; ++i) {
    y += rowH;
    caption(QString::number(i + 1) + QStringLiteral("  회"), {20, y, 100, rowH}, true);
    const QString k = QString::number(i + 1);
    boxes.append({.member = QString::fromUtf8(times[i]), .field = "ti" + k, .at = {122, y + 2, 106, rowH - 4},
                  .onLeave = R});
    boxes.append({.member = QString::fromUtf8(readings[i]), .field = "cl" + k, .at = {232, y + 2, 166, rowH - 4},
                  .onLeave = R});
    // Appending the number to "cl1" gives cl11 to cl14, fields separate from the readings cl1 to
    // cl4.
    boxes.append({.member = QString::fromUtf8(conversions[i]), .field = "cl1" + k, .at = {402, y + 2, 166, rowH - 4},
                  .onLeave = R});
  }
  y += rowH;
  caption(QStringLiteral("평  균"), {20, y, 380, rowH}, true);
  boxes.append({.member = "평균2", .field = "ave1", .at = {402, y + 2, 166, rowH - 4}, .onLeave = R});
  y += rowH + 6;
  caption(QStringLiteral("단위수량"), {20, y, 100, rowH}, true);
  // Has no table field; 화면계산표시 fills it from the mix each time it calculates.
  boxes.append({.member = "단위수량", .at = {122, y + 2, 80, rowH - 4}, .kind = BoxDesc::Output});
  boxes.append({.member = "슬럼프", .field = "csl", .label = "측정슬럼프", .at = {330, y + 2, 80, rowH - 4}});
  boxes.append({.member = "기기명", .field = "gigi", .label = "시험기기명", .at = {500, y + 2, 130, rowH - 4},
                .onLeave = R, .korean = true});
  addBoxes(boxes);
  if (QLabel* l = output(QStringLiteral("단위수량"))) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// With no table nothing happens; at end of file nothing is calculated or stored, but the form is
// still refreshed.
void ConjilForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    ChlorideInput in;
    in.wat = unitWaterOf(rt(), wa->get("msx").toString(), wa->get("sno").toDouble());
    // The unit water lookup works in area 50, so the form's own table is selected again before the
    // readings are taken.
    table();
    in.run1 = runOf(*wa, 1);
    in.run2 = runOf(*wa, 7);
    // Five readings are taken and five conversions written back, although the screen has boxes for
    // four: cl5 and cl15 take part without one.
    for (int i = 0; i < 5; ++i) in.cl[i] = wa->get("cl" + QString::number(i + 1)).toDouble();
    in.gicl = wa->get("gicl").toDouble();
    const Chloride c = computeChloride(in);
    {
      // The block limits `step` to the calculated fields; it has ended before the publics are set
      // and s_save runs.
      xb::StepWrites step;
      wa->replace("chk6", c.chk6);
      wa->replace("chk12", c.chk12);
      wa->replace("ave", c.ave);
      for (int i = 0; i < 5; ++i) wa->replace("cl1" + QString::number(i + 1), c.conv[i]);
      wa->replace("ave1", c.ave1);
    }
    vars::Registry& g = rt().g();
    const QString good = g.text("good"), nogood = g.text("nogood");
    // Without a judgement both verdict publics become empty, which also clears the words left by
    // an earlier calculation.
    g.set("PA1", c.judged ? (c.pass1 ? good : nogood) : QString());
    g.set("PA2", c.judged ? (c.pass2 ? good : nogood) : QString());
    g.set("YUM1", c.yum1);
    g.set("YUM2", c.yum2);
    g.set("WAT", in.wat);
    showText("단위수량", unitWaterText(in.wat));
    shell::s_save(rt());
  }
  refreshForm();
}

}  // namespace concrete
