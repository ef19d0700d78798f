/*
 * Lays out the SLAG1 sheet and refreshes it after a recalculation. buildSheet names the boxes and
 * labels, and the recalculation addresses them by those same names, so both must agree. The
 * numbers come from slag1Report, which reads the current row and touches no widget. Its results
 * are then written back to the row, published to the registry and shown, before commitAndRefresh
 * ends the pass.
 */
#include "lab/binder/slag1_form.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/runtime.h"

namespace binder {

namespace {

// Result boxes of the six result rows.
const char* const kResultBoxes[] = {"비중", "재령7", "재령28", "재령91", "플로우", "감열감량"};
const char* const kAgeLabels[] = {"재령7", "재령28", "재령91", "플로우"};

// The precision of the first result field is used for all six results. fieldPos counts from 1,
// with 0 for an absent field, hence the minus one and the fallback of 4.
int resultDecimals(const xb::WorkArea& wa) {
  const int pos = wa.fieldPos(slag1ResultField(0, 1));
  return pos ? wa.fields()[pos - 1].decimals : 4;
}

}  // namespace

Slag1Form::Slag1Form(shell::Runtime& rt, QWidget* parent)
    : AshForm(rt, QStringLiteral("SLAG1"), QStringLiteral("고로슬래그 미분말 시험성적서"),
              QStringLiteral("고로슬래그 미분말 시험성적서"), Header::Full, parent) {}

void Slag1Form::buildSheet() {
  QList<SheetRow> rows;
  QStringList readingBoxes, others;
  int mean = 0;
  // Both lambdas share the mean counter, so the order of the calls below numbers 평균1 to 평균19.
  // slag1Report fills its means in the same order: the density row is fourth and shows means[3].
  // Moving a row means reordering that array as well.
  auto readingRow = [&](const QString& group, int span, const char* caption, int item) {
    SheetRow r{group, span, QString::fromUtf8(caption)};
    for (int rep = 1; rep <= 3; ++rep) {
      r.members << slag1ReadingField(item, rep);
      r.fields << slag1ReadingField(item, rep);
    }
    r.mean = QStringLiteral("평균%1").arg(++mean);
    readingBoxes << r.members;
    rows << r;
  };
  // One index picks both the box and the field: result 1, repetition 2 ties box 재령72 to field
  // ST72.
  auto resultRow = [&](const char* caption, int result, const QString& limit, const QString& text, int verdict) {
    SheetRow r{{}, 1, QString::fromUtf8(caption)};
    for (int rep = 1; rep <= 3; ++rep) {
      r.members << QString::fromUtf8(kResultBoxes[result]) + QString::number(rep);
      r.fields << slag1ResultField(result, rep);
    }
    r.mean = QStringLiteral("평균%1").arg(++mean);
    r.limit = limit;
    r.limitText = text;
    r.verdict = QStringLiteral("판정%1").arg(verdict);
    others << r.members;
    rows << r;
  };
  const QStringList start = slag1StartCaptions();
  // The span of a group's first row covers the rows below it with an empty group: 4 + 9 + 3 + 3
  // gives 19 rows.
  readingRow("밀\n도", 4, "시료의 질량 (g)", 1);
  readingRow({}, 1, "처음광유의 읽기 (cc)", 2);
  readingRow({}, 1, "시료와광유의 읽기 (cc)", 3);
  resultRow("밀        도", 0, "밀도", "2.80 이상", 1);
  readingRow("활\n성\n지\n수\n(%)", 9, "재령7일 기준압축강도", 4);
  readingRow({}, 1, "재령7일 시험압축강도", 5);
  resultRow("재령7일 활 성 지 수", 1, "재령7", start[0], 2);
  readingRow({}, 1, "재령28일 기준압축강도", 6);
  readingRow({}, 1, "재령28일 시험압축강도", 7);
  resultRow("재령28일 활 성 지 수", 2, "재령28", start[1], 3);
  readingRow({}, 1, "재령91일 기준압축강도", 8);
  readingRow({}, 1, "재령91일 시험압축강도", 9);
  resultRow("재령91일 활성지수", 3, "재령91", start[2], 4);
  readingRow("플\n로\n값\n비", 3, "기준 플로우값(%)", 10);
  readingRow({}, 1, "시험 플로우값 (%)", 11);
  resultRow("플로우 값 비 (%)", 4, "플로우", start[3], 5);
  readingRow("강\n열\n감\n량", 3, "시료의 질량 (g)", 12);
  readingRow({}, 1, "감 량 질 량 (g)", 13);
  resultRow("강 열 감 량 (%)", 5, "감열감량", "3.0 이하", 6);
  // Twenty rows end above the button bar only at 21 pixels each.
  buildSheetRows(rows, kSheetTop + 30, 21, 3);
  for (const SheetRow& r : rows) others << r.mean;
  for (const QString& m : readingBoxes) box(m)->setMaxLength(10);
  checkedEntry(readingBoxes, plainReading, kSlagReadingMessage);
  recalcOnChange(others);

  caption(QStringLiteral("구     분"), {20, kSheetTop + 2, 100, 26});
  addBoxes({{.member = "구분", .field = "gubun", .mask = "9", .at = {125, kSheetTop + 2, 40, 26}}});
  caption(QStringLiteral("(1=1종,2=2종,3=3종)"), {170, kSheetTop + 2, 160, 26}, Qt::AlignLeft, false);
  // A kind outside 1..3 is no refusal: the recalculation puts 1 back.
  recalcOnChange({QStringLiteral("구분")});
}

void Slag1Form::화면계산표시() {
  if (!currentDocument()) {
    // The same widths as in shownMean: number 4, the density, has two decimals.
    for (int i = 1; i <= 19; ++i) setMeanBox(QStringLiteral("평균%1").arg(i), num::str(0, i == 4 ? 4 : 6, i == 4 ? 2 : 1));
    return;
  }
  xb::WorkArea& wa = table();
  const Slag1Report r = slag1Report(rowFields(wa), resultDecimals(wa));
  {
    // A stored kind outside 1..3 is put back to 1 by the recalculation, as the results are.
    xb::StepWrites step;
    if (r.kindReplaced) wa.replace("gubun", r.kind);
    // The results are already rounded to the field's decimals, so what is stored is what the means
    // were taken over.
    for (int k = 0; k < 6; ++k)
      for (int rep = 0; rep < 3; ++rep) wa.replace(slag1ResultField(k, rep + 1), r.results[k][rep]);
  }
  const Words w = verdictWords();
  publish(rt().g(), r, w);
  for (int i = 0; i < 4; ++i) setLabel(QString::fromUtf8(kAgeLabels[i]), r.captions[i]);
  for (int i = 1; i <= 19; ++i) setMeanBox(QStringLiteral("평균%1").arg(i), r.shownMean(i));
  // A result with a mean of 0 has no verdict; its label is emptied so that an earlier verdict does
  // not stay.
  for (int k = 0; k < 6; ++k)
    setLabel(QStringLiteral("판정%1").arg(k + 1), r.verdicts[k] ? w.of(*r.verdicts[k]) : QString());
  commitAndRefresh();
}

}  // namespace binder
