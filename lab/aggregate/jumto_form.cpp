/*
 * Builds the JUMTO screen and shows the clay masses, mean and verdict that recalcClay returns.
 * Masses and limit are bound to fields of the table, whereas Text4, Text5, Text6 and the mean
 * label have none and are rewritten by each recalculation with a document.
 */
#include "lab/aggregate/jumto_form.h"

#include "platform/num/num.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace aggregate {

JumtoForm::JumtoForm(shell::Runtime& rt, QWidget* parent)
    : DeleteriousForm(rt, QStringLiteral("JUMTO"), QStringLiteral("점토덩어리 함유량 시험"), false, parent) {
  trialsInColumns(1, 2);
}

// The base class finishes its own unloading before the runtime is told that the form is gone.
void JumtoForm::unloadStep() {
  DeleteriousForm::unloadStep();
  shell::form_unload(rt());
}

void JumtoForm::buildBody() {
  const QStringList heads{"항        목", "측정치1", "측정치2", "평  균", "기 준", "합부판정", "비  고"};
  for (int c = 0; c < heads.size(); ++c) text(0, c, heads[c], 1, true);
  text(1, 0, QStringLiteral(" 1. 시험전 시료건조질량 (g)"));
  text(2, 0, QStringLiteral(" 2. 시험후 시료건조질량 (g)"));
  text(3, 0, QStringLiteral(" 3. 시료중 점토질량 1-2 (g)"));
  text(4, 0, QStringLiteral(" 4. 점토  덩어리        (%)"));
  const QString tip = QStringLiteral("이곳에 값을 넣으면 ctrl+A와 같이 계산됨");
  input("전무게1", "gswt1", 1, 1, {}, recalc());
  input("전무게2", "gswt2", 1, 2, {}, recalc(), QStringLiteral("0을 입력 하면 1회 시험값만 계산 됩니다!!!"));
  input("후무게1", "gcsw1", 2, 1, {}, recalc());
  input("후무게2", "gcsw2", 2, 2, {}, recalc());
  // The clay masses, the limit and the verdict only recalculate: a typed
  // value gives way to the computed one.
  input("Text5", {}, 3, 1, {}, recalc());
  input("Text6", {}, 3, 2, {}, recalc());
  // These two percentages in row 4 are the cells whose typed value changes a stored mass, that of
  // the portion in the same column.
  workedBack("Text1", "jumto1", 1, 4, 1);
  workedBack("Text2", "jumto2", 2, 4, 2);
  resultLabel("점토평", 4, 3);
  input("Text3", "jbi", 4, 4, {}, recalc(), tip);
  input("Text4", {}, 4, 5, {}, recalc(), tip);
  const QString ten = QStringLiteral("XXXXXXXXXX");
  input("비고1", "bigo", 1, 6, ten, recalc(), {}, true);
  input("비고2", "bigo1", 2, 6, ten, recalc(), {}, true);
  input("비고3", "bigo2", 3, 6, ten, recalc(), {}, true);
  finishTable(250, 110);
}

void JumtoForm::화면계산표시() {
  if (hasDocument()) {
    const ClayResult r = recalcClay(table());
    publishClay(rt().g(), r, good(), nogood());
    setBox("Text4", r.pass ? good() : nogood());
    // Rounding to six places before taking the shortest text removes the residue of binary
    // subtraction: a difference held as 0.30000000000000004 is shown as 0.3.
    setBox("Text5", num::shortest(num::round(r.jum1, 6)));
    setBox("Text6", num::shortest(num::round(r.jum2, 6)));
    setLabel("점토평", r.mean);
  }
  // Runs with or without a document, after the boxes have been set.
  commitAndRefresh();
}

}  // namespace aggregate
