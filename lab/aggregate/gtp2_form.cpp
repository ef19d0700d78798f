/*
 * Lays out a summary sheet of ten item rows and refreshes its verdicts. On a recalculation the
 * open document's table is summed up and judged, the verdicts are published to the runtime's
 * variables, the table is updated, commitPlain() runs, and last the verdict labels on the sheet
 * are set.
 */
#include "lab/aggregate/gtp2_form.h"

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace aggregate {

Gtp2Form::Gtp2Form(shell::Runtime& rt, QWidget* parent)
    : SummaryForm(rt, QStringLiteral("GTP2"), QStringLiteral("Quorlan(주)"), QStringLiteral("굵은골재 시험 성과표"),
                  parent) {
  inspectionKind = 1;
}

void Gtp2Form::loadStep() {
  // Declared before the base step, so that step already finds every name with a 0.
  for (const QString& p : coarsePublics()) rt().g().declare(p, 0);
  SummaryForm::loadStep();
}

void Gtp2Form::buildBody() {
  text(0, 0, QStringLiteral("검   사   항   목"), 1, true);
  text(0, 1, QStringLiteral("기준치"), 3, true);
  text(0, 4, QStringLiteral("측정치"), 1, true);
  text(0, 5, QStringLiteral("판 정"), 1, true);
  text(0, 6, QStringLiteral("검사일자"), 1, true);
  const char* m = "9999.9";
  // A row with two typed limits fills both limit groups; a row with one puts its comparison word
  // in the second and leaves that field null. The last text names the verdict label, and those
  // names have to stay numbered in row order.
  const Item items[] = {
      {"조     립     율   25mm", "조립기준치1", "gi1", "9.99", "조립기준치2", "gi2", "9.99", "조립측정치", "test1", "9.99",
       "검사일자1", "date1", "판정1"},
      {"                   40mm", "조립기중치3", "gi3", "9.99", "조립기준치4", "gi4", "9.99", "조립측정치2", "test1_2",
       "9.99", nullptr, nullptr, "판정2"},
      {"밀            도   ", "비중기준치", "gi5", m, "이상", nullptr, nullptr, "비중측정치", "test2", "9.99", "검사일자2",
       "date2", "판정3"},
      {"  흡     수     율   (%)", "흡수율기준치", "gi6", m, "이하", nullptr, nullptr, "흡수율측정치", "test3", "9.99",
       "검사일자3", "date3", "판정4"},
      {"단위용적질량    (㎏/ℓ)", "단위용적기준치", "gi7", nullptr, "이상", nullptr, nullptr, "단위용적측정치", "test4",
       nullptr, "검사일자4", "date4", "판정5"},
      {"점 토 덩 어 리     (%)", "점토기준치", "gi8", m, "이하", nullptr, nullptr, "점토측정치", "test5", "99.9",
       "검사일자5", "date5", "판정6"},
      {"씻기시험(#200통과) (%)", "씻기시험기준치", "gi9", m, "이하", nullptr, nullptr, "씻기시험측정치", "test6", m,
       "검사일자6", "date6", "판정7"},
      {"마     모     율   (%)", "마모율기준치", "gi10", m, "이하", nullptr, nullptr, "마모율측정치", "test7", m,
       "검사일자7", "date7", "판정8"},
      {"안     정     성   (%)", "안전성기준치", "gi11", m, "이하", nullptr, nullptr, "안전성측정치", "test8", m,
       "검사일자8", "date8", "판정9"},
      {"연  한  석  편  량 (%)", "연한석편기준치", "gi12", m, "이하", nullptr, nullptr, "연한석편측정치", "test9",
       "9.9999", "검사일자9", "date9", "판정10"},
  };
  for (int i = 0; i < 10; ++i) itemRow(i + 1, items[i], 5, 6);
  text(12, 0, QStringLiteral("합부표시 1, 미표시 0"));
  input("합부표시", "disp", 12, 1, QStringLiteral("9"), recalc());
  finishTable(220, 100);
}

void Gtp2Form::화면계산표시() {
  CoarseVerdicts v;
  // Read once, so both halves agree on whether there is a document; without one commitPlain()
  // still runs and the labels are not set here.
  const bool doc = hasDocument();
  if (doc) {
    v = coarseVerdicts(coarseSummary(table()));
    publishCoarse(rt().g(), v);
    table().replace("USE_CHK", 1);
  }
  commitPlain();
  if (!doc) return;
  // v.a[0] goes to 판정1 and v.a[9] to 판정10, the names given to the rows in buildBody().
  for (int i = 0; i < 10; ++i) setLabel(QStringLiteral("판정%1").arg(i + 1), v.a[i]);
}

}  // namespace aggregate
