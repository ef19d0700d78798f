/*
 * Fills in the washing-test screen on top of the shared form: lays out the table, recalculates the
 * open document and shows the results. A recalculation works from the current record, publishes
 * its results as variables, fills the labels, then commits and refreshes. The refresh redraws the
 * boxes, so the two passing percentages are rewritten after it, and the refreshed signal repeats
 * that step for redraws started elsewhere.
 */
#include "lab/aggregate/no200_form.h"

#include "platform/num/num.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace aggregate {

No200Form::No200Form(shell::Runtime& rt, QWidget* parent)
    : DeleteriousForm(rt, QStringLiteral("NO200"), QStringLiteral("0.08mm체 통과량 시험"), true, parent) {
  trialsInColumns(1, 2);
}

void No200Form::unloadStep() {
  DeleteriousForm::unloadStep();
  shell::form_unload(rt());
}

void No200Form::buildBody() {
  const QStringList heads{"항        목", "측정치1", "측정치2", "평   균", "기 준", "합 부"};
  for (int c = 0; c < heads.size(); ++c) text(0, c, heads[c], 1, true);
  const char* rows[] = {" 1.씻기전의 시료건조질량(g)", " 2.씻은후의 시료건조질량(g)", " 3.손실된 시료의 질량(g)",
                        " 4.0.08mm체통과잔입자율(%)", " 1.잔재의 질량(g)", " 2.검사한 잔입자 백분율(%)"};
  for (int i = 0; i < 6; ++i) text(i + 1, 0, QString::fromUtf8(rows[i]));
  const QString grams = QStringLiteral("99999.9");
  input("전무게1", "gswt1", 1, 1, grams, recalc(), QStringLiteral("이곳에 값을 넣으면 ctrl+A와 같이 계산됨"));
  input("전무게2", "gswt2", 1, 2, grams, recalc(), QStringLiteral("0을 입력 하면 1회 시험값만 계산 됩니다!!!"));
  input("후무게1", "gcsw1", 2, 1, grams, recalc());
  input("후무게2", "gcsw2", 2, 2, grams, recalc());
  resultLabel("손실1", 3, 1);
  resultLabel("손실2", 3, 2);
  workedBack("Text1", "no2001", 1, 4, 1);
  workedBack("Text2", "no2002", 2, 4, 2);
  resultLabel("통과평균", 4, 3);
  // The limit and the verdict box only recalculate.
  input("Text3", "gibiju", 4, 4, {}, recalc());
  // No table field is named for this box: recalculating a document puts the computed verdict here,
  // over anything typed.
  input("Text4", {}, 4, 5, {}, recalc());
  input("잔재1", "jan1", 5, 1, QStringLiteral("99.9"), recalc());
  input("잔재2", "jan2", 5, 2, QStringLiteral("99.9"), recalc());
  resultLabel("잔재백분1", 6, 1);
  resultLabel("잔재백분2", 6, 2);
  resultLabel("잔재백분평", 6, 3);
  finishTable(250, 110);
  // Every redraw shows them so, also the one that ends an entry elsewhere.
  connect(this, &frame::BaseForm::refreshed, this, [this] { showPassing(); });
}

void No200Form::화면계산표시() {
  // Without a document the calculation is skipped, but the commit and refresh below still run.
  if (hasDocument()) {
    const WashingResult r = recalcWashing(table());
    publishWashing(rt().g(), r, good(), nogood());
    for (int k = 1; k <= 2; ++k) {
      const QString n = QString::number(k);
      setLabel("손실" + n, num::str(r.lost[k - 1], 4, 1));
      setLabel("잔재백분" + n, num::str(r.residue[k - 1], 4, 2));
    }
    setLabel("통과평균", r.p[3]);
    setLabel("잔재백분평", r.p[5]);
    setBox("Text4", r.pass ? good() : nogood());
  }
  commitAndRefresh();
  showPassing();
}

void No200Form::showPassing() {
  // The passing boxes show the percentages as 4/2, not the field's width,
  // where that is the value stored: a typed 12.45 is not shown as 12.5.
  if (!hasDocument()) return;
  // A box with an edit still pending is left alone, or the redraw would wipe out what the user is
  // typing.
  for (int k = 1; k <= 2; ++k)
    if (frame::InputBox* b = box(QStringLiteral("Text%1").arg(k)); b && !b->pendingEdit()) {
      const double v = numberOf(table(), QStringLiteral("NO200%1").arg(k));
      const QString narrow = num::str(v, 4, 2).trimmed();
      // 3.25 fits width 4 and is shown so. 12.45 narrows to 12.5, which differs from the value at
      // two decimals, so the wider text 12.45 is used.
      b->setText(num::val(narrow) == num::round(v, 2) ? narrow : num::str(v, 10, 2).trimmed());
    }
}

}  // namespace aggregate
