/*
 * Builds the mortar strength sheet and keeps its results in step with the nine loads. 화면계산표시
 * passes the current row to mortarSheet, publishes the outcome, stores the strengths in k1 to k9
 * and shows their captions. linkLot takes the place of the lot box's own double click, so that
 * picking a lot leaves the casting date as it was.
 */
#include "lab/binder/cmpt_form.h"

#include "frame/lookups.h"
#include "frame/sharedwrite.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace binder {

CmptForm::CmptForm(shell::Runtime& rt, QWidget* parent)
    : BinderForm(rt, QStringLiteral("CMPT"), QStringLiteral("시멘트몰탈 압축강도 시험성과표"),
                 QStringLiteral("시멘트몰탈 압축강도 시험성과표"), Header::Reduced, parent) {}

void CmptForm::buildSheet() {
  // The casting date comes from the lot's test date otherwise, and with it
  // all three test dates would move.
  if (auto* lot = findChild<frame::LotNumberBox*>()) {
    // The box's own connection has to go first: linkLot calls doubleClick itself, and with both
    // connected one double click would link the lot twice, once without keeping the date.
    disconnect(lot->box(), &frame::InputBox::doubleClicked, lot, nullptr);
    connect(lot->box(), &frame::InputBox::doubleClicked, this, [this] { linkLot(); });
  }

  caption(QStringLiteral("종"), {20, 180, 30, 24}, Qt::AlignCenter, false);
  caption(QStringLiteral("류"), {50, 180, 30, 24}, Qt::AlignCenter, false);
  caption(QStringLiteral("후 로 우  값"), {20, 208, 90, 24}, Qt::AlignLeft, false);
  caption(QStringLiteral("양생수조온도"), {20, 236, 90, 24}, Qt::AlignLeft, false);
  caption(QStringLiteral("20 ± 3 ℃"), {110, 236, 180, 24}, Qt::AlignLeft, false);
  caption(QStringLiteral("공시체  규격"), {20, 264, 90, 24}, Qt::AlignLeft, false);
  caption(QStringLiteral("50mm X 50mm X 50mm"), {110, 264, 180, 24}, Qt::AlignLeft, false);
  addBoxes({{.member = "종류", .field = "jong", .mask = QString(20, QLatin1Char('X')), .at = {110, 180, 300, 24},
             .korean = true},
            {.member = "후로우값", .field = "hu", .mask = "999", .at = {110, 208, 60, 24}}});

  const int top = kSheetTop, h = 44;
  const int xAge = 20, xCube = 140, xLoad = 260, xStrength = 460, xRemark = 620, right = 1055;
  caption(QStringLiteral("재    령"), {xAge, top, xCube - xAge, h});
  caption(QStringLiteral("구    분"), {xCube, top, xLoad - xCube, h});
  caption(QStringLiteral("하 중 (N)"), {xLoad, top, xStrength - xLoad, h});
  caption(QStringLiteral("강도( MPa )"), {xStrength, top, xRemark - xStrength, h});
  caption(QStringLiteral("비      고"), {xRemark, top, right - xRemark, h});
  const char* ages[] = {"3  일", "7  일", "28  일"};
  const char* stems[] = {"3", "7", "28"};
  QStringList boxes;
  int y = top + h, rh = 34;
  for (int a = 0; a < 3; ++a) {
    caption(QString::fromUtf8(ages[a]), {xAge, y, xCube - xAge, 3 * rh});
    for (int i = 1; i <= 3; ++i) {
      // Fields are numbered 1 to 9 straight through, while the load and strength members carry age
      // and specimen. The second cube at 7 days has a = 1 and i = 2, so n = 5: its load is field
      // h5 in the box 하중72, and its strength label is 강도72.
      const int n = a * 3 + i;
      const QString stem = QString::fromLatin1(stems[a]) + QString::number(i);
      caption(QStringLiteral("X %1").arg(i), {xCube, y, xLoad - xCube, rh});
      addBoxes({{.member = QStringLiteral("하중") + stem, .field = QStringLiteral("h%1").arg(n),
                 .at = {xLoad + 4, y + 4, xStrength - xLoad - 8, rh - 8}},
                {.member = QStringLiteral("비고%1").arg(n), .field = QStringLiteral("b%1").arg(n),
                 .at = {xRemark + 4, y + 4, right - xRemark - 8, rh - 8}, .korean = true}});
      // The age spans its three rows: the specimen's number alone would
      // name the same box at every age.
      const QString row = QString::fromUtf8(ages[a]) + QStringLiteral(" X %1 ").arg(i);
      member(QStringLiteral("하중") + stem)->setProperty("caption", row + QStringLiteral("하 중 (N)"));
      member(QStringLiteral("비고%1").arg(n))->setProperty("caption", row + QStringLiteral("비      고"));
      result(QStringLiteral("강도") + stem, {xStrength, y, xRemark - xStrength, rh});
      boxes << QStringLiteral("하중") + stem << QStringLiteral("비고%1").arg(n);
      y += rh;
    }
  }
  // The remark boxes are listed with the loads; 종류 and 후로우값 are not.
  recalcWhenChanged(boxes);
}

// Lets the normal lot link run and then puts the casting date back. The record number and date
// have to be read before the link, because afterwards the row may already hold the lot's date.
void CmptForm::linkLot() {
  auto* lot = findChild<frame::LotNumberBox*>();
  xb::WorkArea* wa = tableOrNull();
  if (!lot || !wa) return;
  table();
  const bool had = !wa->eof();
  const int recno = had ? wa->recno() : 0;
  const QVariant cast = had ? wa->get(QStringLiteral("tdate")) : QVariant();
  lot->doubleClick();
  // The work area is looked up again here instead of trusting the pointer from before the double
  // click.
  wa = tableOrNull();
  if (!had || !wa) return;
  table();
  // The old date goes back only into the record it came from. If the link ended on another record,
  // or left the date alone, there is nothing to restore.
  if (wa->eof() || wa->recno() != recno || wa->get(QStringLiteral("tdate")) == cast) return;
  // The casting date the person sees is kept over the lot's: part of the same pick.
  frame::enterValues(*lot, *wa, frame::boxCaption(*lot), {{QStringLiteral("tdate"), cast, wa->get(QStringLiteral("tdate"))}});
  commitAndRefresh();
}

void CmptForm::화면계산표시() {
  // Counted before the check for a document, so calls that find none are included in
  // recalculations().
  ++recalcs_;
  if (!currentDocument()) return;
  xb::WorkArea& wa = table();
  const MortarSheet s = mortarSheet(rowFields(wa));
  publish(rt().g(), s);
  {
    // The block ends the step once the nine strengths and use_chk are written, before the labels
    // are set and commitAndRefresh runs.
    xb::StepWrites step;
    for (int i = 0; i < 9; ++i) wa.replace(QStringLiteral("k%1").arg(i + 1), s.strengths[i]);
    wa.replace(QStringLiteral("use_chk"), 1);
  }
  const char* stems[] = {"3", "7", "28"};
  // The index is split back into age and specimen: i = 4 gives 4 / 3 = 1, the stem "7", and 4 % 3
  // + 1 = 2, so the caption goes to 강도72. The stems must be the ones buildSheet used.
  for (int i = 0; i < 9; ++i)
    setLabel(QStringLiteral("강도") + QString::fromLatin1(stems[i / 3]) + QString::number(i % 3 + 1), s.captions[i]);
  commitAndRefresh();
}

}  // namespace binder
