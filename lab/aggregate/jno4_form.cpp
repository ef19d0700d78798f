/*
 * Runs the JNO4 screen, where mass and percentage can each be derived from the other. Typing a
 * mass recalculates the percentages; typing a percentage goes through ctrla, which first works out
 * that column's sieved mass and then runs the same recalculation. Columns are numbered 0 to 4
 * throughout, the two fine measurements first and the three coarse aggregates after them.
 */
#include "lab/aggregate/jno4_form.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "shell/runtime.h"

namespace aggregate {

Jno4Form::Jno4Form(shell::Runtime& rt, QWidget* parent)
    : WashingForm(rt, QStringLiteral("JNO4"), QStringLiteral("5mm체 잔류량 및 통과량 시험"), parent) {
  inspectionKind = 2;
}

// Text5 is left out because it shows the mean of the fine pair and belongs to no column. The index
// is not checked, so callers keep to 0 .. 4.
QString Jno4Form::percentBox(int column) {
  static const char* boxes[] = {"Text3", "Text4", "Text6", "Text7", "Text8"};
  return QString::fromLatin1(boxes[column]);
}

void Jno4Form::buildBody() {
  const QString grams = QStringLiteral("99999.9");
  const QString item = QStringLiteral("항               목");
  text(0, 0, item, 1, true);
  text(0, 1, QStringLiteral("측   정   치 1"), 1, true);
  text(0, 2, QStringLiteral("측  정  치  2"), 1, true);
  text(1, 0, QStringLiteral("잔 골 재  질  량    (g)"));
  text(2, 0, QStringLiteral("5mm 체   잔류량    (g)"));
  text(3, 0, QStringLiteral("5mm 체   잔류율    (%)"));
  text(4, 0, QStringLiteral("평     균     치    (%)"));
  input("잔중량1", "gswt1", 1, 1, grams, recalc());
  input("잔중량2", "gswt2", 1, 2, grams, recalc(), QStringLiteral("99999.9: 2회 측정 없음"));
  input("잔류량1", "gcsw1", 2, 1, grams, recalc());
  input("잔류량2", "gcsw2", 2, 2, grams, recalc());
  result("Text3", {}, 3, 1, [this] { ctrla(0); });
  result("Text4", {}, 3, 2, [this] { ctrla(1); });
  input("Text5", {}, 4, 1, {}, recalc());

  text(6, 0, QStringLiteral("굵    은    골    재"), 4, true);
  text(7, 0, item, 1, true);
  text(7, 1, QStringLiteral("40MM 골재"), 1, true);
  text(7, 2, QStringLiteral("25MM 골재"), 1, true);
  input("Text9", "guguk", 7, 3, {}, recalc());
  text(7, 4, QStringLiteral("MM골재"), 1, true);
  text(8, 0, QStringLiteral("골재의  질량    (g)"));
  text(9, 0, QStringLiteral("5mm체 통과량    (g)"));
  text(10, 0, QStringLiteral("5mm체 통과율    (%)"));
  // The coarse fields continue the numbering of the fine ones: k = 0 binds gswt3 and gcsw3, sits
  // in grid column 1 and reports percentage column 2, which is Text6. The handler captures k by
  // value because it runs long after the loop has ended.
  for (int k = 0; k < 3; ++k) {
    const QString n = QString::number(k + 1);
    const int col = k + 1;
    input("골중량" + n, "gswt" + QString::number(k + 3), 8, col, grams, recalc());
    input("통과량" + n, "gcsw" + QString::number(k + 3), 9, col, grams, recalc());
    result(percentBox(k + 2), {}, 10, col, [this, k] { ctrla(k + 2); });
  }
  finishTable(220, 110);
}

void Jno4Form::ctrla(int column) {
  if (hasDocument()) {
    double shown[5];
    // The boxes are read before the recalculation below rewrites them; a missing box counts as 0.
    for (int i = 0; i < 5; ++i) shown[i] = box(percentBox(i)) ? num::val(box(percentBox(i))->text()) : 0;
    for (int i = 0; i < 4; ++i) rt().g().set(QStringLiteral("GG%1").arg(i + 1), shown[i]);
    // Only the column whose percentage was typed: the others keep their weighed masses.
    const FiveSieveReadings r = sieveReadings(table());
    // If the worked-back mass is not entered, the method ends without recalculating.
    if (!enterWorkedBack({{sievedField(column), sievedMass(r, column, shown[column])}})) return;
  }
  화면계산표시();
}

void Jno4Form::화면계산표시() {
  FiveSieveResult r;
  // Asked once, so that calculating before the commit and showing after it rest on the same
  // answer.
  const bool doc = hasDocument();
  if (doc) {
    r = sieveResult(sieveReadings(table()));
    publishSieve(rt().g(), r);
  }
  commitAndRefresh();
  if (!doc) return;
  // The percentage boxes have no field behind them, so their text is set here, after the refresh.
  for (int i = 0; i < 5; ++i) setBox(percentBox(i), num::str(r.v[i], 5, 1).trimmed());
  // The mean's own place: 3.0 beside 3.2, not 3.
  setBox("Text5", num::str(r.mean(), 7, 1).trimmed());
}

}  // namespace aggregate
