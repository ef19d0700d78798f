/*
 * Builds the YUM grid of two titration runs and five ion-electrode readings, and shows their
 * means. The inputs take recalc() as their action, and 화면계산표시 computes from the record, publishes
 * the result and sets the two mean labels before commitAndRefresh(). The labels are found by the
 * names buildBody gives them, so a renamed label must change in both methods.
 */
#include "lab/aggregate/yum_form.h"

#include <QGridLayout>

#include "platform/vars/vars.h"
#include "shell/runtime.h"

namespace aggregate {

YumForm::YumForm(shell::Runtime& rt, QWidget* parent)
    : DeleteriousForm(rt, QStringLiteral("YUM"), QStringLiteral("잔골재 염화물 함유량 시험"), true, parent) {}

void YumForm::buildBody() {
  int c = 0;
  // One syllable per grid row, 1 to 6, makes a vertical caption beside the six titration rows.
  for (const char* s : {"질", "산", "은", "적", "정", "법"}) text(1 + c++, 0, QString::fromUtf8(s));
  text(0, 1, QStringLiteral("항        목"), 1, true);
  text(0, 2, QStringLiteral("측정치1"), 1, true);
  text(0, 3, QStringLiteral("측정치2"), 1, true);
  text(0, 4, QStringLiteral("평  균"), 1, true);
  text(0, 5, QStringLiteral("질산은 용액구분"), 1, true);
  text(1, 5, QStringLiteral("0.1 N 질산은 용액"));
  struct Row {
    const char *caption, *m1, *f1, *m2, *f2, *mask;
  } rows[] = {{" 1.시료의 절대건조질량", "절건무게1", "wtest1", "절건무게2", "wtest2", "999.9"},
              {" 2.시료에 가한 물량", "가한물량1", "ctest1", "가한물량2", "ctest2", "999.9"},
              {" 3.적정을 위해 취한 물량", "적정물량1", "dtest1", "적정물량2", "dtest2", "999.9"},
              {" 4.시험에 사용된 질산은용액소비량", "질산은소비량1", "atest1", "질산은소비량2", "atest2", ""},
              {" 5.바탕시험에 사용된 질산은용액소비량", "바탕질산은소비1", "btest1", "바탕질산은소비2", "btest2", ""},
              {" 6.염화물량", "염화물량1", "yumave1", "염화물량2", "yumave2", "9.9999"}};
  // Both runs share a row's caption and mask, the first run in column 2 and the second in column
  // 3.
  for (int i = 0; i < 6; ++i) {
    const Row& r = rows[i];
    text(i + 1, 1, QString::fromUtf8(r.caption));
    input(QString::fromUtf8(r.m1), QString::fromUtf8(r.f1), i + 1, 2, QString::fromUtf8(r.mask), recalc());
    input(QString::fromUtf8(r.m2), QString::fromUtf8(r.f2), i + 1, 3, QString::fromUtf8(r.mask), recalc());
  }
  resultLabel("평균6", 6, 4);
  text(7, 1, QStringLiteral("기준 (%)"));
  input("Embossedfield3", "kijun", 7, 2, QStringLiteral("9.999"), recalc());

  text(8, 1, QStringLiteral("이온전극 측정시험"), 1, true);
  text(8, 2, QStringLiteral("구   분"), 1, true);
  text(8, 3, QStringLiteral("측정시간"), 1, true);
  text(8, 4, QStringLiteral("측 정 자"), 1, true);
  text(8, 5, QStringLiteral("측정값(%)"), 1, true);
  // k builds both the box and the field names, so reading 3 is ti3, cm3 and ion3 on grid row 11;
  // the readings fill rows 9 to 13 and their mean follows in row 14.
  for (int k = 1; k <= 5; ++k) {
    const QString n = QString::number(k);
    text(8 + k, 2, QStringLiteral("%1  회").arg(k));
    input("시간" + n, "ti" + n, 8 + k, 3, QStringLiteral("99:99"), recalc());
    input("측정자" + n, "cm" + n, 8 + k, 4, QStringLiteral("XXXXXX"), recalc(), {}, true);
    input("측정값" + n, "ion" + n, 8 + k, 5, {}, recalc());
  }
  text(14, 2, QStringLiteral("평  균"));
  resultLabel("측정값평균", 14, 5);
  text(9, 1, QStringLiteral("시험기기명"));
  input("기기명", "gigi", 10, 1, QStringLiteral("XXXXXXXXXX"), recalc(), {}, true);
  finishTable(30, 120, 22);
  // The captions of the titration rows need their room.
  for (int r = 1; r <= 8; ++r)
    if (QLayoutItem* it = grid()->itemAtPosition(r, 1); it && it->widget()) it->widget()->setFixedWidth(260);
}

void YumForm::화면계산표시() {
  if (hasDocument()) {
    const ChlorideResult r = recalcChloride(table());
    publishChloride(rt().g(), r, good(), nogood());
    // p counts from 0, so p[5] is the sixth text and belongs to 평균6; the ion mean follows it at
    // p[6].
    setLabel("평균6", r.p[5]);
    setLabel("측정값평균", r.p[6]);
  }
  commitAndRefresh();
}

}  // namespace aggregate
