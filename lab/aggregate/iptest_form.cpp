/*
 * Builds the IPTEST screen and shows its calculated percentages and verdicts. buildBody lays out
 * the cells by name, and 화면계산표시 later finds them by those same names to fill in what recalcSolids
 * returns, so a cell renamed in one place has to be renamed in the other.
 */
#include "lab/aggregate/iptest_form.h"

#include "frame/globals.h"
#include "platform/vars/vars.h"
#include "shell/runtime.h"

namespace aggregate {

IptestForm::IptestForm(shell::Runtime& rt, QWidget* parent)
    : PropertyForm(rt, QStringLiteral("IPTEST"), QStringLiteral("골재 실적률 및 모양판정 시험성적서"),
                   QStringLiteral("골재실적율및모양판정시험성적서"), false, parent) {}

// The clearing reaches only widgets that exist at this moment, so a control created after this
// step would keep its tooltip.
void IptestForm::initStep() {
  // This form does not switch tooltips on: none of its controls shows one.
  for (QWidget* w : findChildren<QWidget*>()) w->setToolTip(QString());
  frame::text_backcol(this);
  focusRecordList();
}

void IptestForm::buildBody() {
  addTable({"항          목", "X 1", "X 2", "비        고", "기 준 치", "", "", "판  정"},
           {
               {"1. 용기의 용적(ℓ)", "Text6", "yong1", "Text7", "yong2"},
               {"2. 용기안의 시료질량(Kg)", "Text4", "syong1", "Text5", "syong2"},
               {"3. 시료의 단위 질량(Kg/ℓ)", "시료중량1", "t1", "시료중량2", "t4"},
               {"4. 시료의 표면 건조 밀도", "표비중1", "t2", "표비중2", "t5"},
               {"5. 시료의 절대 건조 밀도", "절비중1", "t3", "절비중2", "t6"},
               {"6. 실적율(%) =  1 / 2 × 100", "=실적율1", "", "=실적율2"},
               {"7. 평                 균", "=평균1", "", "", "", {},
                {{"비고1", "b1", {}, true}, {"기준1", "sil1"}, {"=Label_물결"}, {"기준2", "sil2"}, {"=판정1"}}},
               {"8. 입형판정실적율(%)=1/3×100", "=입판실적1", "", "=입판실적2"},
               {"9. 평                 균", "=평균2", "", "", "", {},
                {{"비고2", "b2", {}, true}, {"기준3", "ip"}, {}, {}, {"=판정2"}}},
           });
  // Both adjustments look the cell up by name, so they have to follow addTable.
  setBox(QStringLiteral("Label_물결"), QStringLiteral("%  ~"));
  // The upper limit, after the lower one and its "~", has no heading of its own.
  box(QStringLiteral("기준2"))->setProperty("caption", QStringLiteral("7. 평 균 기 준 치 %  ~"));
}

// Without a document nothing is calculated, but the commit and refresh still run.
void IptestForm::화면계산표시() {
  if (hasDocument()) {
    const SolidsResult r = recalcSolids(table());
    publishSolids(rt().g(), r, good(), nogood());
    // The order must follow r.q: two solids percentages and their mean, then two shape percentages
    // and their mean.
    const char* labels[6] = {"실적율1", "실적율2", "평균1", "입판실적1", "입판실적2", "평균2"};
    for (int i = 0; i < 6; ++i) setLabel(QString::fromUtf8(labels[i]), shownPercent(r.q[i]));
    setLabel(QStringLiteral("판정1"), r.passSolids ? good() : nogood());
    setLabel(QStringLiteral("판정2"), r.passShape ? good() : nogood());
  }
  commitAndRefresh();
}

}  // namespace aggregate
