/*
 * Lays out the cube sheet and keeps its strengths in step with the loads. The sheet has four
 * groups of three specimens, and the group number g carries both choices: g >= 2 is distilled
 * water and an odd g is 28 days. buildSheet and recalculate reach the boxes through the names
 * cubeMember makes, so both must number groups and specimens alike. A recalculation reads the
 * loads from the document, stores and publishes the result, then shows the strengths.
 */
#include "lab/admixture/wpt_form.h"

#include <QLabel>

#include "lab/admixture/strength.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace admixture {

namespace {
// 지하수71, 증류수강도283 ...: group 0..3 (groundwater 7, 28, distilled 7, 28).
QString cubeMember(int group, bool strength, int specimen) {
  // Specimens count from 0 here and from 1 in the name: group 1, load, specimen 0 gives 지하수281,
  // and group 2, strength, specimen 2 gives 증류수강도73.
  return QString(group >= 2 ? QStringLiteral("증류수") : QStringLiteral("지하수")) +
         (strength ? QStringLiteral("강도") : QString()) + (group % 2 ? QStringLiteral("28") : QStringLiteral("7")) +
         QString::number(specimen + 1);
}
}  // namespace

WptForm::WptForm(shell::Runtime& rt, QWidget* parent)
    : SheetForm(rt, QStringLiteral("WPT"), QStringLiteral("지하수 및 증류수의 압축강도 시험 성과표"),
                QStringLiteral("지하수 및 증류수의 압축강도 시험 성과표"), parent) {}

void WptForm::buildSheet() {
  using frame::BoxDesc;
  lookup("시험자", 20, 90);
  lotBox(420, 90, 210);
  addBoxes({
      {.member = "사용수구분", .field = "sugu", .label = "사용수구분", .at = {110, 122, 180, 24}, .onLeave = recalc,
       .korean = true},
      {.member = "후로우값", .field = "hu", .mask = "999", .label = "후로우값", .at = {400, 122, 60, 24}},
      {.member = "Dpk1", .field = "kdate", .label = "공시체제조일", .at = {110, 150, 110, 24}, .kind = BoxDesc::Date},
  });
  const char* fixed[3][2] = {{"공시체규격", "50mm X 50mm X 50mm"}, {"종    류", "보통 포틀랜드 1종"},
                             {"양생수조온도", "20 ± 3 ℃"}};
  for (int i = 0; i < 3; ++i) {
    unit(QString::fromUtf8(fixed[i][0]), {20, 182 + i * 28, 86, 24})->setProperty("alignment", int(Qt::AlignRight | Qt::AlignVCenter));
    unit(QString::fromUtf8(fixed[i][1]), {110, 182 + i * 28, 240, 24});
  }

  const int top = 340, head = 26, rowH = 28;
  const int xWater = 20, xAge = 200, xNo = 300, xLoad = 380, wLoad = 240, wStr = 200;
  caption(QStringLiteral("구   분"), {xWater, top, 180, 2 * head}, true);
  caption(QStringLiteral("재   령"), {xAge, top, 100, 2 * head}, true);
  caption(QString(), {xNo, top, 80, 2 * head}, true);
  caption(QStringLiteral("하 중(N)"), {xLoad, top, wLoad, 2 * head}, true);
  caption(QStringLiteral("강도(MPa)"), {xLoad + wLoad, top, wStr, 2 * head}, true);
  QList<BoxDesc> boxes;
  // A load goes by its water, its age and its specimen, which stand apart
  // on its line: the specimen's number alone repeats in every group.
  QStringList loads;
  for (int g = 0; g < 4; ++g) {
    // Groups follow each other at three rows of 28, below a heading of 52: group 0 starts at 392
    // and group 3 at 644.
    const int y0 = top + 2 * head + g * 3 * rowH;
    // The water's caption spans two groups, so it is drawn only at the first of each pair.
    if (g % 2 == 0)
      caption(g ? QStringLiteral("증     류     수") : QStringLiteral("지     하     수"), {xWater, y0, 180, 6 * rowH}, true);
    caption(g % 2 ? QStringLiteral("28 일") : QStringLiteral("7 일"), {xAge, y0, 100, 3 * rowH}, true);
    for (int s = 0; s < 3; ++s) {
      const int y = y0 + s * rowH;
      caption("X " + QString::number(s + 1), {xNo, y, 80, rowH});
      loads << QStringList{g < 2 ? QStringLiteral("지     하     수") : QStringLiteral("증     류     수"),
                           g % 2 ? QStringLiteral("28 일") : QStringLiteral("7 일"), QStringLiteral("X %1").arg(s + 1),
                           QStringLiteral("하 중(N)")}
                    .join(QLatin1Char(' '));
      // Only the load is bound to a document field. The strength beside it is output without a
      // field and gets its text from recalculate.
      boxes.append({.member = cubeMember(g, false, s), .field = wptField(g >= 2, false, g % 2, s), .mask = "99999999",
                    .at = {xLoad + 8, y + 3, wLoad - 16, rowH - 6}, .onLeave = recalc});
      boxes.append({.member = cubeMember(g, true, s), .at = {xLoad + wLoad + 8, y + 3, wStr - 16, rowH - 6},
                    .kind = BoxDesc::Output});
    }
  }
  addBoxes(boxes);
  // The boxes must have been added before they are looked up by name. The list holds loads as well
  // as strengths, hence the test for null.
  for (const BoxDesc& b : boxes)
    if (QLabel* l = output(b.member)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // loads was filled group by group, three entries each, so g * 3 + s finds the entry: group 2,
  // specimen 1 is entry 7.
  for (int g = 0; g < 4; ++g)
    for (int s = 0; s < 3; ++s) member(cubeMember(g, false, s))->setProperty("caption", loads[g * 3 + s]);
}

void WptForm::recalculate(xb::WorkArea& doc) {
  const WptResult r = wpt(wptInput(doc));
  store(doc, r);
  // The namespace is needed: inside the class the plain name finds the member function, which
  // takes no argument.
  publish(rt().g(), admixture::publicsOf(r));
  for (int g = 0; g < 4; ++g)
    for (int s = 0; s < 3; ++s) showText(cubeMember(g, true, s), strengthCaption(r.groups[g].strengths[s]));
}

// An empty result goes through the same function as a real one, so the variable names are written
// in one place only.
Publics WptForm::publicsOf() const { return admixture::publicsOf(WptResult{}); }

}  // namespace admixture
