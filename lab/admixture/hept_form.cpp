/*
 * Builds the entry sheet for the cylinder loads of a plain and an air-entrained concrete at three
 * ages, and shows the strengths worked out from them. buildSheet creates the boxes under names
 * made by heptMember, and recalculate makes the same names again to find the strength boxes. Loads
 * are bound to table fields; strengths have no field and are filled from the computed result. The
 * arithmetic is left to hept, whose one result is stored, published and displayed.
 */
#include "lab/admixture/hept_form.h"

#include <QLabel>

#include "frame/mixbrow.h"
#include "lab/admixture/strength.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace admixture {

namespace {
// Ages in days, reached through an index from 0 to 2. The day count goes into the member names, so
// changing one renames its boxes.
const int kAges[3] = {3, 7, 28};
}

// Both age and specimen count from 0: (true, false, 2, 0) gives AE하중281 and (false, true, 1, 0)
// gives 강도71.
QString heptMember(bool airEntrained, bool strength, int age, int specimen) {
  return QString(airEntrained ? QStringLiteral("AE") : QString()) + (strength ? QStringLiteral("강도") : QStringLiteral("하중")) +
         QString::number(kAges[age]) + QString::number(specimen + 1);
}

HeptForm::HeptForm(shell::Runtime& rt, QWidget* parent)
    : SheetForm(rt, QStringLiteral("HEPT"), QStringLiteral("혼화제 인수검사 및 압축강도 시험성과표"),
                QStringLiteral("혼화제 인수검사 및 압축강도 시험성과표"), parent) {}

void HeptForm::buildSheet() {
  using frame::BoxDesc;
  lookup("납품처", 20, 90);
  lookup("시험자", 20, 118);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 174, 600, 26);
  addBoxes({
      {.member = "로트크기", .field = "lot", .label = "로트 크기", .at = {110, 146, 110, 24}},
      {.member = "종류", .field = "jong", .label = "종   류", .at = {330, 146, 200, 24}, .korean = true},
      {.member = "Dpk1", .field = "adate", .label = "공시체제조일", .at = {110, 204, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk2", .field = "cdate", .label = "채취 일자", .at = {330, 204, 110, 24}, .kind = BoxDesc::Date},
      {.member = "공시체규격1", .field = "gu1", .label = "공시체규격", .at = {110, 232, 90, 24}},
      {.member = "규격2", .field = "gu2", .mask = "999.9", .at = {240, 232, 60, 24}},
      {.member = "수중", .field = "yangsang1", .mask = "99.9", .label = "양생수조온도", .at = {110, 260, 50, 24},
       .onLeave = recalc},
      {.member = "수중1", .field = "yangsang2", .mask = "99.9", .at = {180, 260, 40, 24}, .onLeave = recalc},
      {.member = "대기온도", .field = "ondo", .mask = "99.9", .label = "대기온도", .at = {330, 260, 50, 24},
       .onLeave = recalc, .entry = frame::kWhite},
  });
  unit(QStringLiteral("φ Ｘ"), {202, 232, 36, 24});
  unit(QStringLiteral("cm"), {302, 232, 30, 24});
  unit(QStringLiteral("±"), {162, 260, 16, 24});
  unit(QStringLiteral("℃"), {222, 260, 20, 24});
  unit(QStringLiteral("℃"), {382, 260, 20, 24});

  // The table: age, specimen, then load and strength per concrete.
  const int top = 340, head = 26, rowH = 36;
  // A concrete takes 190 + 150 = 340 across, so the second one starts at 180 + 340 = 520. A change
  // to wLoad or wStr has to move xLoad[1] as well.
  const int xAge = 20, xNo = 110, xLoad[2] = {180, 520}, wLoad = 190, wStr = 150;
  caption(QStringLiteral("재   령"), {xAge, top, 90, 2 * head}, true);
  caption(QStringLiteral("구   분"), {xNo, top, 70, 2 * head}, true);
  const char* names[2] = {"보 통  콘 크 리 트", "A E  콘 크 리 트"};
  for (int c = 0; c < 2; ++c) {
    caption(QString::fromUtf8(names[c]), {xLoad[c], top, wLoad + wStr, head}, true);
    caption(QStringLiteral("하 중 (N)"), {xLoad[c], top + head, wLoad, head}, true);
    caption(QStringLiteral("강도 (MPa)"), {xLoad[c] + wLoad, top + head, wStr, head}, true);
  }
  QList<BoxDesc> boxes;
  const char* ages[3] = {"3  일", "7  일", "28  일"};
  for (int a = 0; a < 3; ++a) {
    // Below two header rows of 26, an age takes three rows of 36, so the blocks start at 392, 500
    // and 608.
    const int y0 = top + 2 * head + a * 3 * rowH;
    caption(QString::fromUtf8(ages[a]), {xAge, y0, 90, 3 * rowH}, true);
    for (int s = 0; s < 3; ++s) {
      const int y = y0 + s * rowH;
      caption("X " + QString::number(s + 1), {xNo, y, 70, rowH});
      for (int c = 0; c < 2; ++c) {
        boxes.append({.member = heptMember(c == 1, false, a, s), .field = heptField(c ? "ah" : "ha", a, s),
                      .mask = "99999999", .at = {xLoad[c] + 6, y + 5, wLoad - 12, rowH - 10}, .onLeave = recalc});
        boxes.append({.member = heptMember(c == 1, true, a, s), .at = {xLoad[c] + wLoad + 6, y + 5, wStr - 12, rowH - 10},
                      .kind = BoxDesc::Output});
      }
    }
  }
  // The boxes must be added before the loops below, which look them up by member name.
  addBoxes(boxes);
  // The list mixes load inputs with strength outputs; the null check lets the loop pass over a
  // member that has no output label.
  for (const BoxDesc& b : boxes)
    if (QLabel* l = output(b.member)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A load goes by its age, its specimen and its concrete's column: the
  // nearest caption alone is the same at every age and in both columns.
  for (int a = 0; a < 3; ++a)
    for (int s = 0; s < 3; ++s)
      for (int c = 0; c < 2; ++c)
        member(heptMember(c == 1, false, a, s))
            ->setProperty("caption", QStringList{QString::fromUtf8(ages[a]), QStringLiteral("X %1").arg(s + 1),
                                                 QString::fromUtf8(names[c]), QStringLiteral("하 중 (N)")}
                                         .join(QLatin1Char(' ')));
}

void HeptForm::recalculate(xb::WorkArea& doc) {
  // The record, the published values and the screen are fed from this one result, so they cannot
  // differ within a run.
  const HeptResult r = hept(heptInput(doc));
  store(doc, r);
  publish(rt().g(), admixture::publicsOf(r));
  for (int a = 0; a < 3; ++a)
    for (int s = 0; s < 3; ++s) {
      showText(heptMember(false, true, a, s), strengthCaption(r.plain[a].strengths[s]));
      showText(heptMember(true, true, a, s), strengthCaption(r.airEntrained[a].strengths[s]));
    }
}

// An empty result is enough here, as the list is wanted before a document has been calculated.
Publics HeptForm::publicsOf() const { return admixture::publicsOf(HeptResult{}); }

}  // namespace admixture
