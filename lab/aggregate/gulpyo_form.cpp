/*
 * Computes absorption, moisture and surface water for four sample columns, and works in both
 * directions. Forward, the masses in the row give the percentages, which are published and then
 * shown in the result boxes after the commit. Backward, a typed absorption or surface-water figure
 * is turned into dried masses for its column; once these are entered, the forward pass runs again,
 * so the boxes show what the stored masses give.
 */
#include "lab/aggregate/gulpyo_form.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "shell/runtime.h"

namespace aggregate {

GulpyoForm::GulpyoForm(shell::Runtime& rt, QWidget* parent)
    : WashingForm(rt, QStringLiteral("GULPYO"), QStringLiteral("굵은 골재표면수 시험"), parent) {
  inspectionKind = 2;
}

// The first column's name has no column digit and is in capitals: (3, 0) gives TEXT3, while (3, 2)
// gives text32.
QString GulpyoForm::resultBox(int row, int column) {
  return column == 0 ? QStringLiteral("TEXT%1").arg(row) : QStringLiteral("text%1%2").arg(row).arg(column);
}

void GulpyoForm::buildBody() {
  const QStringList heads{"항               목", "1 회", "2 회", "1 회", "2 회"};
  for (int c = 0; c < heads.size(); ++c) text(0, c, heads[c], 1, true);
  struct Mass {
    int row;
    const char *caption, *member, *base, *mask;
  };
  // Rows 3, 6 and 7 are left free for the computed percentages.
  const Mass masses[] = {{1, "(1) 표건상태의 시료 질량 (g)", "표건질량", "gswt1", ""},
                         {2, "(2) 건조후의   시료 질량 (g)", "흡수건조질량", "gcsw1", "99999.9"},
                         {4, "(4) 골재의  공기중  질량(g)", "공기중질량", "gswt2", "99999.9"},
                         {5, "(5) 건조후의  시료 질량 (g)", "함수건조질량", "gcsw2", "99999.9"}};
  for (const Mass& m : masses) {
    text(m.row, 0, QString::fromUtf8(m.caption));
    for (int k = 0; k < 4; ++k)
      input(QString::fromUtf8(m.member) + QString::number(k + 1), QString::fromLatin1(m.base) + moistureSuffix(k),
            m.row, k + 1, QString::fromLatin1(m.mask), recalc());
  }
  text(3, 0, QStringLiteral("(3) 흡수율:[(1)-(2)]/(2)x 100"));
  text(6, 0, QStringLiteral("(6) 함수율:[(4)-(5)]/(5)x 100%"));
  // By these captions, 500 g surface-dry and 490 g dried give 2.04% absorption; 510 g in air and
  // 490 g dried give 4.08% moisture, hence (4.08 - 2.04) / 1.0204, about 2.0% surface water.
  text(7, 0, QStringLiteral("(7) 표면수:[(6)-(3)]x 1/ [1+(3)/100]%"));
  text(3, 5, QStringLiteral("흡     수     율(%)"));
  text(7, 5, QStringLiteral("표  면  수  율(%)"));
  for (int k = 0; k < 4; ++k) {
    result(resultBox(1, k), {}, 3, k + 1, [this, k] { ctrla(k, true); });
    // Typing a moisture content does nothing; the next recalculation replaces it.
    input(resultBox(2, k), {}, 6, k + 1, {}, [] {});
    result(resultBox(3, k), {}, 7, k + 1, [this, k] { ctrla(k, false); });
  }
  text(8, 0, QStringLiteral("측  정  시  간"));
  input("ti1", "ti1", 8, 1, {}, recalc());
  input("ti2", "ti2", 8, 3, {}, recalc());
  finishTable(260, 110);
}

void GulpyoForm::ctrla(int column, bool absorption) {
  if (hasDocument()) {
    // Both figures come from the boxes, so the one not typed enters at its displayed precision.
    const double a = num::val(box(resultBox(1, column))->text());
    const double s = num::val(box(resultBox(3, column))->text());
    const MoistureColumn readings = moistureColumn(table(), column);
    MoistureBack b;
    // After a refusal control still reaches the forward pass below, which replaces the typed
    // figure with the one from the stored masses.
    if (!moistureBack(readings, a, s, absorption, b)) {
      ui::message(QStringLiteral("흡수율 또는 함수율이 -100 이면 계산할 수 없습니다!"), {}, ui::Icon::Warning);
    } else {
      // What the results shown give back, to tell the typed figure's own change.
      const MoistureResult r = moistureResult(readings);
      MoistureBack was;
      const bool back = moistureBack(readings, r.absorption, r.surfaceShown(), absorption, was);
      const QString sfx = moistureSuffix(column);
      // The two lists are filled in step, the same field at the same index. NAN marks a field for
      // which the shown results could not be worked back.
      Readings typed, shown;
      if (b.writesD1) {
        typed.push_back({"GCSW1" + sfx, b.d1});
        shown.push_back({"GCSW1" + sfx, back ? was.d1 : NAN});
      }
      typed.push_back({"GCSW2" + sfx, b.d2});
      shown.push_back({"GCSW2" + sfx, back ? was.d2 : NAN});
      if (!enterWorkedBack(typed, shown)) return;
    }
  }
  화면계산표시();
}

void GulpyoForm::화면계산표시() {
  std::array<MoistureResult, 4> r;
  const bool doc = hasDocument();
  if (doc) {
    for (int k = 0; k < 4; ++k) r[k] = moistureResult(moistureColumn(table(), k));
    publishMoisture(rt().g(), r);
  }
  commitAndRefresh();
  if (!doc) return;
  for (int k = 0; k < 4; ++k) {
    setBox(resultBox(1, k), num::str(r[k].absorption, 7, 2).trimmed());
    setBox(resultBox(2, k), num::str(r[k].moisture, 7, 1).trimmed());
    setBox(resultBox(3, k), num::str(r[k].surfaceShown(), 7, 1).trimmed());
  }
}

}  // namespace aggregate
