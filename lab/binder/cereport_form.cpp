/*
 * Lays out the cement acceptance report and fills it from cementReport. buildSheet creates the
 * boxes and the named labels once; 화면계산표시 then reads the current row, publishes the report and
 * writes limits, means and verdicts into those labels. The two meet only through the label names,
 * so a name changed in one must be changed in the other.
 */
#include "lab/binder/cereport_form.h"

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace binder {

CereportForm::CereportForm(shell::Runtime& rt, QWidget* parent)
    : BinderForm(rt, QStringLiteral("CEREPORT"), QStringLiteral("시멘트 인수검사 성적서"),
                 QStringLiteral("시멘트 인수검사 성적서"), Header::Full, parent) {}

void CereportForm::buildSheet() {
  const QString none;
  // The rows stand in the order of the report's items, which ties 판정1 to 판정11 to the right
  // readings. Limits that depend on the cement's kind have a label name here and get their text
  // later; the others, such as "60 이상", are fixed words and must agree with the numbers
  // cementReport compares.
  const QList<ItemRow> rows{
      {{"  응  결  시  간", " (길  모  아  침)"}, "초결 (분)", {"응결시간초결"}, {"cho"}, none, 5, none, none, "60 이상",
       "판정1"},
      {{}, "종결(시간)", {"응결시간종결"}, {"jong"}, none, 5, none, none, "10 이하", "판정2"},
      {{"  압  축  강  도", "    (MPa)"}, "3  일", {"압축강도31", "압축강도32", "압축강도33"},
       {"str31", "str32", "str33"}, none, 0, "평균1", "압축강도3일", {}, "판정3"},
      {{}, "7  일", {"압축강도71", "압축강도72", "압축강도73"}, {"str71", "str72", "str73"}, none, 0, "평균2",
       "압축강도7일", {}, "판정4"},
      {{}, "28  일", {"압축강도281", "압축강도282", "압축강도283"}, {"str281", "str282", "str283"}, none, 0, "평균3",
       "압축강도28일", {}, "판정5"},
      {{" 분 말 도  (㎠/g)"}, "비표면적", {"분말도"}, {"bipyo"}, "999999", 0, none, "비표면적", {}, "판정6"},
      {{" 안  정  도   (%)"}, "오토클레브", {"안정도"}, {"ot"}, "9.9999", 0, none, "오토클래브", {}, "판정7"},
      {{"MgO             (%)"}, none, {"mgo"}, {"m"}, "999.99", 0, none, "엠지오", {}, "판정8"},
      {{"삼산화황"}, "SO₃", {"so31"}, {"c"}, "999.99", 0, none, "무수황산", {}, "판정9"},
      {{"르샤틀리에       mm"}, none, {"so32"}, {"a"}, "999.99", 0, none, none, "10 이하", "판정10"},
      {{"강 열 감 량     (%)"}, none, {"감열감량"}, {"k"}, "999.99", 0, none, "강열감량", "3.0 이하", "판정11"},
  };
  // The side captions span 7 and 4 rows, together the eleven rows above, so a new row means a new
  // span. The returned bottom edge places the quantity and kind line below the table.
  const int bottom = buildItemRows(rows, kSheetTop, 34, true,
                                   {{7, QStringLiteral("물\n리\n적\n성\n질")}, {4, QStringLiteral("화\n학\n성\n분")}});
  caption(QStringLiteral("  질        량        <TON>"), {20, bottom + 6, 280, 28}, Qt::AlignLeft);
  caption(QStringLiteral("구     분"), {560, bottom + 6, 100, 28});
  caption(QStringLiteral("(1=1종,2=2종,3=3종)"), {760, bottom + 6, 160, 28}, Qt::AlignLeft, false);
  addBoxes({{.member = "무게", .field = "wt", .mask = "9.99", .at = {300, bottom + 8, 80, 24}},
            {.member = "Embossedfield1", .field = "gubun", .at = {664, bottom + 8, 90, 24}}});
  recalcWhenChanged(QStringList{"무게", "Embossedfield1"});
}

void CereportForm::화면계산표시() {
  // Without a document the labels, the publics and last_ keep what they had.
  if (!currentDocument()) return;
  last_ = cementReport(rowFields(table()));
  publish(rt().g(), last_);
  const CementLimits& l = last_.limits;
  setLabel(QStringLiteral("압축강도3일"), l.cap3);
  setLabel(QStringLiteral("압축강도7일"), l.cap7);
  setLabel(QStringLiteral("압축강도28일"), l.cap28);
  setLabel(QStringLiteral("비표면적"), l.capSurface);
  setLabel(QStringLiteral("오토클래브"), l.capAutoclave);
  setLabel(QStringLiteral("무수황산"), l.capSo3);
  setLabel(QStringLiteral("엠지오"), l.capMgo);
  // The means are shown as the same texts the verdicts were compared from, so the screen cannot
  // show a rounded value that disagrees with its verdict.
  setLabel(QStringLiteral("평균1"), last_.str3);
  setLabel(QStringLiteral("평균2"), last_.str7);
  setLabel(QStringLiteral("평균3"), last_.str28);
  for (int i = 0; i < last_.items.size(); ++i) setLabel(QStringLiteral("판정%1").arg(i + 1), last_.items[i]);
  commitAndRefresh();
}

}  // namespace binder
