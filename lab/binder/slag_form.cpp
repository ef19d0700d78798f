/*
 * Builds the ten-row SLAG sheet, where results are typed rather than derived, and refreshes its
 * criteria, means and verdicts. slagInspection does the judging from the current row, and the only
 * field replaced here is the kind. Box and label names set in buildSheet are used again by the
 * recalculation, so they must agree.
 */
#include "lab/binder/slag_form.h"

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/runtime.h"

namespace binder {

SlagForm::SlagForm(shell::Runtime& rt, QWidget* parent)
    : AshForm(rt, QStringLiteral("SLAG"), QStringLiteral("고로슬래그 미분말 검사성적서"),
              QStringLiteral("고로슬래그 미분말 검사성적서"), Header::Full, parent) {}

void SlagForm::buildSheet() {
  struct Item {
    const char* group;
    int span;
    const char* caption;
    const char* boxes;
    const char* mask;
    const char* limit;  // member of the criterion label
  };
  // Row order is shared with slagItemStems, slagStartCaptions10 and the means and verdicts of
  // slagInspection, all joined by index. An item moved here alone would get another item's field
  // and limit.
  const Item items[] = {
      {"", 1, "  밀          도", "비중", "9.999", "밀도"},
      {"", 1, " 비표면적  (㎠/g)", "표면", "99999.9", "표면"},
      {"활\n성\n도\n지\n수", 3, "재 령 7 일", "재령7", "9999.99", "재령7"},
      {"", 1, "재 령 28 일", "재령28", "9999.99", "재령28"},
      {"", 1, "재 령 91 일", "재령91", "9999.99", "재령91"},
      {"", 1, "플로우값 비 (%)", "플로우", "9999.99", "플로우"},
      {"", 1, "산화마그네슘(Mgo)(%)", "마그", "9999.99", "마그"},
      {"", 1, "삼산화황(So3)(%)", "삼산화", "9999.99", "삼산화"},
      {"", 1, "강 열 감 량 (%)", "감열감량", "9999.99", "감열감량"},
      {"", 1, "염 화 물 이 온 ", "염화물", "99.9999", "염화물"},
  };
  const QStringList stems = slagItemStems(), start = slagStartCaptions10();
  QList<SheetRow> rows;
  QStringList boxes;
  for (int i = 0; i < 10; ++i) {
    const Item& it = items[i];
    SheetRow r{QString::fromUtf8(it.group), it.span, QString::fromUtf8(it.caption)};
    for (int rep = 1; rep <= 3; ++rep) {
      // In the fourth row, box 재령281 is repetition 1 and is bound to field st281.
      r.members << QString::fromUtf8(it.boxes) + QString::number(rep);
      r.fields << stems[i] + QString::number(rep);
    }
    r.mask = QString::fromLatin1(it.mask);
    r.mean = QStringLiteral("평균%1").arg(i + 1);
    r.limit = QString::fromUtf8(it.limit);
    r.limitText = start[i];
    r.verdict = QStringLiteral("판정%1").arg(i + 1);
    boxes << r.members << r.mean;
    rows << r;
  }
  const int bottom = buildSheetRows(rows, kSheetTop + 34, 32, 3);
  recalcOnChange(boxes);
  caption(QStringLiteral("구분"), {20, kSheetTop + 4, 60, 26});
  addBoxes({{.member = "구분", .field = "gubun", .mask = "9", .at = {85, kSheetTop + 4, 40, 26}}});
  caption(QStringLiteral("(1=1종,2=2종,3=3종)"), {130, kSheetTop + 4, 160, 26}, Qt::AlignLeft, false);
  // A kind outside 1..3 is no refusal: the recalculation puts 1 back.
  recalcOnChange({QStringLiteral("구분")});
  caption(QStringLiteral("시험방법 : KS F 2563"), {20, bottom + 6, 300, 24}, Qt::AlignLeft, false);
}

void SlagForm::화면계산표시() {
  // Without a document the labels and means are left as they are.
  if (!currentDocument()) return;
  xb::WorkArea& wa = table();
  const SlagInspection r = slagInspection(rowFields(wa));
  // The report already holds kind 1 and its limits, so it needs no second run after this write.
  if (r.kindReplaced) {
    // A kind outside 1..3 is put back to 1 by the recalculation.
    xb::StepWrites step;
    wa.replace("gubun", r.kind);
  }
  const Words w = verdictWords();
  publish(rt().g(), r, w);
  const QStringList labels = slagCriterionLabels();
  // These five follow the kind: the surface first, then the three ages and the flow.
  for (int i = 0; i < 5; ++i) setLabel(labels[i], r.captions[i]);
  // Kind 3 writes the density minimum; it stays until the form is opened again.
  if (r.kind == 3) setLabel(QStringLiteral("밀도"), QStringLiteral("2.80"));
  for (int i = 1; i <= 10; ++i) {
    setMeanBox(QStringLiteral("평균%1").arg(i), r.shownMean(i));
    // An item without results gets a verdict too: a mean of 0 fails a minimum such as 95 and
    // passes a maximum such as 3.0.
    setLabel(QStringLiteral("판정%1").arg(i), w.of(r.passed[i - 1]));
  }
  commitAndRefresh();
}

}  // namespace binder
