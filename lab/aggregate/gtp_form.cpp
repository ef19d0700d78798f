/*
 * Builds a sheet of nine test items and judges them on each recalculation. The pass derives nine
 * verdict texts from the current row, publishes them as program variables, commits, and then
 * writes them into the labels. The publics are declared ahead of the base load step, so whatever
 * that step starts finds them in place.
 */
#include "lab/aggregate/gtp_form.h"

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace aggregate {

GtpForm::GtpForm(shell::Runtime& rt, QWidget* parent)
    : SummaryForm(rt, QStringLiteral("GTP"), QStringLiteral("Quorlan"), QStringLiteral("잔골재 시험 성과표"), parent) {
  inspectionKind = 1;
}

void GtpForm::loadStep() {
  for (const QString& p : finePublics()) rt().g().declare(p, 0);
  SummaryForm::loadStep();
}

void GtpForm::buildBody() {
  text(0, 0, QStringLiteral("검   사   항   목"), 1, true);
  text(0, 1, QStringLiteral("기준치"), 3, true);
  text(0, 4, QStringLiteral("측정치"), 1, true);
  text(0, 5, QStringLiteral("검사일자"), 1, true);
  text(0, 6, QStringLiteral("판 정"), 1, true);
  const Item items[] = {
      {"조     립     율", "기준치1", "gi1", nullptr, "조립기준치2", "gi2", nullptr, "조립측정치", "test1", nullptr},
      {"밀           도   ", "비중기준치", "gi3", nullptr, "이상", nullptr, nullptr, "비중측정치", "test2", nullptr},
      {"  흡    수    율   (%)", "흡수율기준치", "gi4", nullptr, "이하", nullptr, nullptr, "흡수율측정치", "test3", nullptr},
      {"단위용적질량    (㎏/ℓ)", "단위용적기준치", "gi5", nullptr, "이상", nullptr, nullptr, "단위용적측정치", "test4",
       nullptr},
      {"점 토 덩 어 리     (%)", "점토기준치", "gi6", nullptr, "이하", nullptr, nullptr, "점토측정치", "test5", nullptr},
      {"씻기시험(#200통과) (%)", "씻기시험기준치", "gi7", nullptr, "이하", nullptr, nullptr, "씻기시험측정치", "test6",
       nullptr},
      {"안     정     성   (%)", "안전성기준치", "gi8", nullptr, "이하", nullptr, nullptr, "안전성측정치", "test7", nullptr},
      {"유  기  불  순  물 (%)", nullptr, nullptr, nullptr, "표준색보다 연할것", nullptr, nullptr, "유기불순물측정치",
       "test8", nullptr},
      {"염 화 물  함 유 량 (%)", "염화물함유기준치", "gi9", nullptr, "이하", nullptr, nullptr, "염화물함유측정치", "test9",
       nullptr},
  };
  for (int i = 0; i < 9; ++i) {
    Item it = items[i];
    // Item keeps bare char pointers, so these byte arrays must stay alive until itemRow returns.
    // For i = 0 they hold 검사일자1, date1 and 판정1.
    const QByteArray date = QStringLiteral("검사일자%1").arg(i + 1).toUtf8(), field = "date" + QByteArray::number(i + 1),
                     verdict = QStringLiteral("판정%1").arg(i + 1).toUtf8();
    it.date = date.constData();
    it.dateField = field.constData();
    it.verdict = verdict.constData();
    // The eighth item, i = 7, has a colour comparison in place of a numeric limit, so its result
    // is text.
    it.textResult = i == 7;
    itemRow(i + 1, it, 6, 5);
  }
  text(11, 0, QStringLiteral("합부표시 1, 미표시 0"));
  input("합부표시", "disp", 11, 1, QStringLiteral("9"), recalc());
  finishTable(220, 100);
}

void GtpForm::화면계산표시() {
  std::array<QString, 9> a;
  const bool doc = hasDocument();
  if (doc) {
    a = fineVerdicts(fineSummary(table()));
    publishFine(rt().g(), a);
    // Set before commitPlain so that the mark is in the row when it is committed.
    table().replace("USE_CHK", 1);
  }
  commitPlain();
  if (!doc) return;
  for (int i = 0; i < 9; ++i) setLabel(QStringLiteral("판정%1").arg(i + 1), a[i]);
}

}  // namespace aggregate
