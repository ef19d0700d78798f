/*
 * Shows the trial mix plan and keeps its reference values in step with the SATEST document of the
 * same number. Leaving an entry box calls 화면계산표시, which copies the references into the table, has
 * stPlan compute the six slots, publishes them, commits and fills the plan boxes. The order
 * matters, because the plan is read from the table after the copy. chainNumber, which picks the
 * document number, serves the STIP form as well.
 */
#include "mix/trials/sttest_form.h"

#include "frame/recordlist.h"
#include "frame/sharedwrite.h"

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace trials {

// A ddocuno that is missing or only spaces falls back to the current row's docuno. With no table,
// or at its end, the result is empty.
QString chainNumber(frame::BaseForm& form) {
  const vars::Registry& g = form.rt().g();
  QString n = g.exists(QStringLiteral("ddocuno")) ? g.text(QStringLiteral("ddocuno")).trimmed() : QString();
  if (n.isEmpty() && form.tableOrNull() && !form.table().eof()) n = form.table().get("docuno").toString().trimmed();
  return n;
}

SttestForm::SttestForm(shell::Runtime& rt, QWidget* parent)
    : TrialForm(rt, QStringLiteral("STTEST"), QStringLiteral("물_시멘트비 시험"),
                QStringLiteral("물-시멘트비 산출용 혼합 시험보고서"), parent) {}

QString SttestForm::planBox(int slot, int item) { return QStringLiteral("배합%1_%2").arg(slot).arg(item); }

void SttestForm::loadStep() {
  // This form leaves the inspection kind as it finds it.
  vars::Registry& g = rt().g();
  // An invalid QVariant stands for "was not set". In that case nothing is put back after the base
  // step, and whatever that step left stays.
  const QVariant kind = g.exists(QStringLiteral("검사종류")) ? g.get(QStringLiteral("검사종류")) : QVariant();
  TrialForm::loadStep();
  if (kind.isValid()) g.set(QStringLiteral("검사종류"), kind);
  openBasis(QStringLiteral("SATEST"));
}

void SttestForm::buildSheet() {
  using frame::BoxDesc;
  QList<BoxDesc> boxes{{.member = "Dpk1", .field = "tdate", .label = "시험일자", .at = {110, 90, 110, 24},
                        .kind = BoxDesc::Date}};
  struct F {
    const char *field, *label;
    int x, y, w;
    const char* tip;
  };
  // An empty label marks the coarse-aggregate box, which shares the row caption of the
  // fine-aggregate box to its left.
  const F fields[] = {
      {"cek", "시멘트강도", 110, 118, 60, ""},      {"ggm", "골재치수", 110, 146, 60, ""},
      {"psl", "기준SL", 110, 174, 60, ""},          {"sa", "기준S/A", 110, 202, 60, ""},
      {"wa", "기준단위수량", 110, 230, 60, ""},     {"wwcsa", "S/A보정량", 110, 258, 60, ""},
      {"cbij", "시멘트밀도", 300, 90, 60, ""},      {"sbij", "잔골재밀도", 300, 118, 60, ""},
      {"gbij", "골재밀도", 300, 146, 60, ""},       {"hon", "혼화제 %", 300, 174, 60, ""},
      {"su", "용 적", 300, 202, 60, "시방배합용적을 입력 합니다!!!"},
      {"mmi", "(리터)", 300, 230, 60, "배치믹싱 용적을 입력 합니다!!!"},
      {"sfm", "조립율", 460, 118, 50, ""},          {"gfm", "", 515, 118, 50, ""},
      {"shu", "흡수율", 460, 146, 50, ""},          {"ghu", "", 515, 146, 50, ""},
      {"sym", "염화물", 460, 174, 50, ""},          {"gym", "", 515, 174, 50, ""},
      {"spy", "표면수", 460, 202, 50, ""},          {"gpy", "", 515, 202, 50, ""},
  };
  for (const F& f : fields) {
    // These boxes all recalculate on leaving, the reference S/A and unit water included, which are
    // then overwritten from SATEST.
    BoxDesc d = entry(QString::fromLatin1(f.field), QString::fromLatin1(f.field), {f.x, f.y, f.w, 24}, true,
                      QString::fromUtf8(f.tip));
    d.label = QString::fromUtf8(f.label);
    boxes << d;
  }
  caption(QStringLiteral("세골재"), {460, 90, 50, 24});
  caption(QStringLiteral("조골재"), {515, 90, 50, 24});
  caption(QStringLiteral("W/C ±5 %변동 당   %"), {175, 258, 170, 24}, false);
  // The two unit-water rules, each sentence with its own gwc box.
  const int ry = 288;
  caption(QStringLiteral("W/C비가"), {20, ry, 60, 24}, false);
  boxes << entry("gwc", "gwc", {80, ry, 50, 24});
  caption(QStringLiteral("% 보다 클때 S/A"), {130, ry, 110, 24}, false);
  boxes << entry("gsa1", "gsa1", {240, ry, 50, 24});
  caption(QStringLiteral("% 증가시 단위수량"), {290, ry, 120, 24}, false);
  boxes << entry("gwa1", "gwa1", {410, ry, 50, 24});
  caption(QStringLiteral("Kg 증가"), {460, ry, 60, 24}, false);
  caption(QStringLiteral("W/C비가"), {20, ry + 28, 60, 24}, false);
  // A second box on the field gwc. Member names must differ, hence gwc_2, while both boxes edit
  // one threshold.
  boxes << entry("gwc_2", "gwc", {80, ry + 28, 50, 24});
  caption(QStringLiteral("% 보다작을때S/A"), {130, ry + 28, 110, 24}, false);
  boxes << entry("gsa2", "gsa2", {240, ry + 28, 50, 24});
  caption(QStringLiteral("% 감소시 단위수량"), {290, ry + 28, 120, 24}, false);
  boxes << entry("gwa2", "gwa2", {410, ry + 28, 50, 24});
  caption(QStringLiteral("Kg 증가"), {460, ry + 28, 60, 24}, false);
  // Goes by field and not by member, so both threshold boxes get the mask.
  for (BoxDesc& d : boxes)
    if (d.field == "gwc") d.mask = QStringLiteral("99.9");

  caption(QStringLiteral("본 시험은 공장에서 사용하는 골재의 최적S/A및 \n단위수량을 구한 것으로 W/C가 다른 공시체를 제 \n"
                         "작하여 W/C비공식을 구하기 위한 시험이다"),
          {600, 260, 450, 80}, false);

  // The plan: a row per slot.
  const int top = 360, h = 26;
  // The two-line headings reach up into the gap above the plan.
  const int up = 8;
  caption(QStringLiteral("W/C(%)"), {20, top - up, 70, 2 * h + up});
  caption(QStringLiteral("1  루베 에\n대한재료량"), {90, top - up, 6 * 70, h + up});
  caption(QStringLiteral("시험배치에\n대한재료량"), {90 + 6 * 70, top - up, 5 * 80, h + up});
  const char* heads[] = {"S/A(%)", "W", "C", "S", "G", "AD", "W", "C", "S", "G", "AD"};
  // Six columns of 70 pixels per m3, then five of 80 per batch: item 7 starts at 90 + 420 = 510.
  auto x = [](int item) { return item <= 6 ? 90 + (item - 1) * 70 : 90 + 6 * 70 + (item - 7) * 80; };
  auto w = [](int item) { return item <= 6 ? 70 : 80; };
  for (int k = 1; k <= 11; ++k) caption(QString::fromUtf8(heads[k - 1]), {x(k), top + h, w(k), h});
  for (int i = 1; i <= kSlots; ++i) {
    // The plan has two heading rows, so slot 1 starts at 360 + 2 * 26 = 412.
    const int y = top + (i + 1) * h;
    boxes << entry(QStringLiteral("wc%1").arg(i), QStringLiteral("wc%1").arg(i), {22, y + 1, 66, h - 2});
    // Plan boxes have no field and no leave handler: they are filled by the recalculation alone
    // and are not stored through a binding.
    for (int k = 1; k <= 11; ++k)
      boxes << BoxDesc{.member = planBox(i, k), .at = {x(k) + 1, y + 1, w(k) - 2, h - 2}};
  }
  addBoxes(boxes);
  // A fine-aggregate box has its row's caption beside it: it goes by its
  // column too, as the coarse one beside it does.
  for (const auto& [box, row] : {std::pair{"sfm", "조립율"}, {"shu", "흡수율"}, {"sym", "염화물"}, {"spy", "표면수"}})
    if (QWidget* b = member(QString::fromLatin1(box))) b->setProperty("caption", QString::fromUtf8(row) + QStringLiteral(" 세골재"));
  // Nothing numbers the plan's rows: a W/C box goes by its place down the column.
  for (int i = 1; i <= kSlots; ++i)
    if (QWidget* b = member(QStringLiteral("wc%1").arg(i))) b->setProperty("caption", frame::placedCaption(QStringLiteral("W/C(%)"), i));
  // The list's reference S/A and unit water are the S/A trial's, copied
  // again as soon as a cell is left: a value typed there could never stay.
  if (frame::RecordList* list = recordList()) list->setComputedFields({QStringLiteral("sa"), QStringLiteral("wa")});
}

// Without a current document the plan keeps its empty slots and the plan boxes are cleared.
void SttestForm::화면계산표시() {
  std::array<StSlot, kSlots> plan;
  const bool doc = currentDocument();
  if (doc) {
    const QString number = chainNumber(*this);
    // basis() is null when the SATEST table could not be opened; a default SaBasis then takes its
    // place and the calculation goes on.
    const SaBasis b = basis() ? saBasis(*basis(), number) : SaBasis{};
    xb::WorkArea& t = table();
    // The copied references and the mark are the form's own step.
    xb::StepWrites step;
    const int here = t.recno();
    // The references belong to the row chainRecno finds for the number, which need not be the
    // current one. The table moves there for the three replaces; 0 means no move.
    const int first = chainRecno(t, number);
    if (first != 0 && first != here) t.go(first);
    t.replace("sa", b.lsa);
    t.replace("wa", b.lwa);
    t.replace("psl", b.tsl);
    // The plan and the use_chk mark belong to the row the user is on, so the table must be back
    // there before stPlanOf reads it.
    if (t.recno() != here) t.go(here);
    // Must follow the replaces: on the same row, the plan would otherwise be computed from the old
    // S/A and unit water.
    plan = stPlan(stPlanOf(t), b.wc0);
    publishSttest(rt().g(), plan, b);
    t.replace("use_chk", 1);
    commitAndRefresh();
  } else {
    commitAndRefresh();
  }
  for (int i = 0; i < kSlots; ++i) {
    const StSlot& s = plan[i];
    // The order must match the planBox items 1 to 11. S and G are the amounts before the moisture
    // correction; sd and gr are computed but have no box here.
    const Held* h[] = {&s.sa, &s.wa, &s.ce, &s.sandSsd, &s.gravelSsd, &s.ad, &s.mwa, &s.mce, &s.msd, &s.mgr, &s.mad};
    // The held texts are padded to their width, so they are trimmed for display. An overflow shows
    // its asterisks.
    for (int k = 0; k < 11; ++k) setBox(planBox(i + 1, k + 1), doc ? h[k]->text.trimmed() : QString());
  }
}

}  // namespace trials
