/*
 * Lays out the slag cement report and fills in what slagReport derives from the current record.
 * buildSheet creates the boxes and the named labels; 화면계산표시 later finds those labels by name and
 * sets limits, means and verdicts, then commits and refreshes. The names in the row table, in
 * kLimitLabels and in the report's item keys therefore have to agree.
 */
#include "lab/binder/gorocmnt_form.h"

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace binder {

namespace {
// In the order of the report's limit captions, which are matched by index.
const char* const kLimitLabels[] = {"강도3", "강도7", "강도28", "비표면", "무수황산"};
}

GorocmntForm::GorocmntForm(shell::Runtime& rt, QWidget* parent)
    : BinderForm(rt, QStringLiteral("GOROCMNT"), QStringLiteral("고로 시멘트 시험성적서"),
                 QStringLiteral("고로 시멘트 시험성적서"), Header::Full, parent) {}

void GorocmntForm::buildSheet() {
  const QString none;
  const QStringList start = slagStartCaptions();
  // Only rows with a limit label, such as 강도3, get their limit text replaced on recalculation; the
  // others keep the fixed text given here. A row with an empty first list continues the heading
  // above it, and the last row, wt, has neither limit nor verdict.
  const QList<ItemRow> rows{
      {{"응  결  시  간", "(길  모  아  침)"}, "초결 (분)", {"cho"}, {"cho"}, "XXXX", 0, none, none, "60 이상", "판정1"},
      {{}, "종결(시간)", {"jong"}, {"jong"}, "XX:XX", 0, none, none, "10 이하", "판정2"},
      {{"압  축  강  도", "(MPa)"}, "3  일", {"str31", "str32", "str33"}, {"str31", "str32", "str33"}, none, 0,
       "평균1", "강도3", start[0], "판정3"},
      {{}, "7  일", {"str71", "str72", "str73"}, {"str71", "str72", "str73"}, none, 0, "평균2", "강도7", start[1],
       "판정4"},
      {{}, "28  일", {"str281", "str282", "str283"}, {"str281", "str282", "str283"}, none, 0, "평균3", "강도28",
       start[2], "판정5"},
      {{"분 말 도  (㎠/g)"}, "비표면적", {"bipyo"}, {"bipyo"}, "999999", 0, none, "비표면", start[3], "판정6"},
      {{"안  정  도   (%)"}, "오토클레브", {"ot"}, {"ot"}, "9.9999", 0, none, none, "0.2 이하", "판정7"},
      {{"수 화 열 (cal/g)"}, " 7  일", {"suwa7"}, {"suwa7"}, none, 0, none, none, "70 이하", "판정8"},
      {{}, " 28  일", {"suwa28"}, {"suwa28"}, none, 0, none, none, "80 이하", "판정9"},
      {{"몰 탈 공 기 량 (%)"}, none, {"moltal"}, {"moltal"}, none, 0, none, none, "12 이하", "판정10"},
      {{"산화마그네슘(MgO)(%)"}, none, {"m"}, {"m"}, none, 0, none, none, "6.0 이하", "판정11"},
      {{"삼산화황        (%)"}, none, {"c"}, {"c"}, none, 0, none, "무수황산", start[4], "판정12"},
      {{"강 열 감 량     (%)"}, none, {"k"}, {"k"}, none, 0, none, none, "3.0 이하", "판정14"},
      {{"  신   선   도  <1=한도견본>"}, none, {"hn"}, {"hn"}, none, 0, none, none, "한도견본이상", "판정15"},
      {{"  고 로 슬래그 총 함유량(%)"}, none, {"vgoro"}, {"vgoro"}, none, 0, none, none, "30 - 60", "판정16"},
      {{"  질        량        <TON>"}, none, {"wt"}, {"wt"}, none, 0, none, none, none, none},
  };
  buildItemRows(rows, kSheetTop, 26, true);
  caption(QStringLiteral("종  류"), {920, kSheetTop, 60, 26});
  addBoxes({{.member = "goro", .field = "goro", .mask = "9", .at = {984, kSheetTop + 2, 60, 22}}});
  // This box is added apart from the item rows, so it's hooked up to the recalculation by itself,
  // after addBoxes has created it.
  recalcWhenChanged(box(QStringLiteral("goro")));
}

void GorocmntForm::화면계산표시() {
  if (!currentDocument()) return;
  const SlagReport r = slagReport(rowFields(table()));
  publish(rt().g(), r);
  // The report has to supply at least five captions.
  for (int i = 0; i < 5; ++i) setLabel(QString::fromUtf8(kLimitLabels[i]), r.limits.captions[i]);
  setLabel(QStringLiteral("평균1"), r.str3);
  setLabel(QStringLiteral("평균2"), r.str7);
  setLabel(QStringLiteral("평균3"), r.str28);
  // Goes by key rather than by a running count, because the sheet's verdict labels skip a number:
  // 판정12 is followed by 판정14.
  for (auto it = r.items.begin(); it != r.items.end(); ++it) setLabel(QStringLiteral("판정%1").arg(it.key()), it.value());
  commitAndRefresh();
}

}  // namespace binder
