/*
 * Lays out the sheet and, on recalculation, takes the readings from the record through susu() and
 * on to the record, the published values and the output labels. The measurement block is built
 * from tables with one column per sample, the first two for one plant and the last two for the
 * other. Field names here must agree with those susuInput() reads, since the record is the link
 * between box and calculation. Labels are found by member name, so buildSheet() and recalculate()
 * must form those names alike.
 */
#include "lab/admixture/susu_form.h"

#include "frame/sharedwrite.h"

#include <QLabel>

#include "lab/admixture/water.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace admixture {

namespace {
// W, S, Wt and B of each sample, in the order of the samples.
const char* const kInputs[4][4] = {{"sl1", "ssl1", "sl11", "ssl11"},
                                   {"sl2", "ssl2", "sl22", "ssl22"},
                                   {"water1", "water2", "water3", "water4"},
                                   {"cem1", "cem2", "cem11", "cem22"}};
// Sample 0 gets the bare stem, later ones a digit: 농도, 농도1, 농도2, 농도3. Layout and recalculation
// both build their label names here.
QString numbered(const char* stem, int i) { return QString::fromUtf8(stem) + (i ? QString::number(i) : QString()); }
}  // namespace

SusuForm::SusuForm(shell::Runtime& rt, QWidget* parent)
    : SheetForm(rt, QStringLiteral("SUSU"), QStringLiteral("회수수 농도 측정 시험"), QStringLiteral("회수수 농도측정 시험"),
                parent) {}

void SusuForm::buildSheet() {
  using frame::BoxDesc;
  lookup("시험자", 20, 90);
  lookup("채취자", 20, 118);
  lookup("채취장소", 20, 146);
  lotBox(420, 90, 210);
  addBoxes({
      {.member = "로트크기", .field = "lot", .label = "로트 크기", .at = {510, 118, 120, 24}},
      {.member = "Dpk2", .field = "tdate", .label = "시험  일자", .at = {510, 146, 120, 24}, .kind = BoxDesc::Date},
      {.member = "관리빈도", .field = "bindo", .mask = "XXXXXXXX", .label = "관리 빈도", .at = {110, 178, 100, 24}},
      {.member = "공정관리자", .field = "goman", .label = "공정관리자", .at = {330, 178, 120, 24}, .korean = true},
      {.member = "bp1", .field = "bp1", .mask = "9", .label = "B P 구 분", .at = {110, 206, 30, 24}, .onLeave = recalc},
      {.member = "bp2", .field = "bp2", .mask = "9", .at = {180, 206, 30, 24}, .onLeave = recalc},
      {.member = "time1", .field = "time1", .mask = "XX:XX", .label = "측정  시간", .at = {330, 206, 60, 24},
       .onLeave = recalc},
      {.member = "time2", .field = "time2", .mask = "XX:XX", .at = {400, 206, 60, 24}, .onLeave = recalc},
      {.member = "판정기준", .field = "gijun", .mask = "999.9", .label = "판정기준", .at = {110, 234, 80, 24},
       .onLeave = recalc},
      {.member = "판정1", .label = "판    정", .at = {330, 234, 100, 24}, .kind = BoxDesc::Output},
      {.member = "판정2", .at = {440, 234, 100, 24}, .kind = BoxDesc::Output},
  });
  unit(QStringLiteral("BP"), {143, 206, 30, 24});
  unit(QStringLiteral("BP"), {213, 206, 30, 24});

  // The measurement block: seven rows, one column per sample.
  const int top = 340, head = 26, rowH = 36, xCap = 20, wCap = 420, x0 = 440, wCol = 150;
  caption(QStringLiteral("시     험     내     역"), {xCap, top, wCap, 2 * head}, true);
  caption(QStringLiteral("측     정     치"), {x0, top, 4 * wCol, head}, true);
  // Columns pair up by plant: i = 2 gives 2 BP 1회 and i = 3 gives 2 BP 2회.
  for (int i = 0; i < 4; ++i)
    caption(QStringLiteral("%1 BP  %2회").arg(i / 2 + 1).arg(i % 2 + 1), {x0 + i * wCol, top + head, wCol, head}, true);
  const char* rows[7] = {"W : 시험 슬러지수의 질량   (g)",
                         "S : 건조후의 슬러지수 질량 (g)",
                         "Cs= 슬러지의 농도 [S/W x 100-0.2]",
                         "Wt:금일배합 최대 단위수량(kg)",
                         "B : 금일배합의 최소 단위시멘트량 (kg)",
                         "P: 슬러지 고형분율 [(Cs x Wt / 100) / B x100]",
                         "Cg: 슬러지고형분량=(Ws x Cs )/100 (kg)"};
  // Row r: an input (W, S, Wt, B) or a result (Cs, P, Cg).
  const int inputOf[7] = {0, 1, -1, 2, 3, -1, -1};
  // Parallel to inputOf: a row marked -1 there needs a name here, and an input row has none.
  const char* outputs[7] = {nullptr, nullptr, "농도", nullptr, nullptr, "고형", "고형량"};
  QList<BoxDesc> boxes;
  for (int r = 0; r < 7; ++r) {
    // Row 0 starts at 340 + 52 = 392 and each row is 36 lower, so row 2 is at 464.
    const int y = top + 2 * head + r * rowH;
    caption(QString::fromUtf8(rows[r]), {xCap, y, wCap, rowH}, false, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 4; ++i) {
      const QRect at{x0 + i * wCol + 8, y + 5, wCol - 16, rowH - 10};
      if (inputOf[r] >= 0) {
        const QString f = QString::fromLatin1(kInputs[inputOf[r]][i]);
        // W and S take one decimal, Wt and B whole numbers. The member carries the field's name.
        boxes.append({.member = f, .field = f, .mask = inputOf[r] < 2 ? "99999.9" : "99999", .at = at,
                      .onLeave = recalc});
      } else {
        boxes.append({.member = numbered(outputs[r], i), .at = at, .kind = BoxDesc::Output});
      }
    }
  }
  const int yb = top + 2 * head + 7 * rowH + 6;
  caption(QStringLiteral("특     기     사     항"), {xCap, yb, 150, 3 * 28}, true);
  for (int i = 1; i <= 3; ++i)
    boxes.append({.member = "bigo" + QString::number(i), .field = "bigo" + QString::number(i),
                  .at = {xCap + 156, yb + (i - 1) * 28 + 2, 860, 24}, .onLeave = recalc, .korean = true});
  // The boxes must exist before output() and member() look for them below.
  addBoxes(boxes);
  // Input boxes are in this list too; the test limits the alignment to those that have an output
  // label.
  for (const BoxDesc& b : boxes)
    if (QLabel* l = output(b.member)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The three lines of remarks stand under one caption: each goes by its place.
  for (int i = 1; i <= 3; ++i)
    member("bigo" + QString::number(i))->setProperty("caption", frame::placedCaption(QStringLiteral("특     기     사     항"), i));
}

void SusuForm::recalculate(xb::WorkArea& doc) {
  const SusuResult r = susu(susuInput(doc), words(rt().g(), false));
  // Of the results, only the concentrations go into the record; ratios, amounts and verdicts are
  // worked out anew each time.
  store(doc, r);
  publish(rt().g(), admixture::publicsOf(r));
  for (int i = 0; i < 4; ++i) {
    showText(numbered("농도", i), csText(r.samples[i].cs));
    // The ratio is already text from susuSample(); the other two are numbers and need formatting.
    showText(numbered("고형", i), r.samples[i].p);
    showText(numbered("고형량", i), cgText(r.samples[i].cg));
  }
  showText(QStringLiteral("판정1"), r.plants[0].verdict);
  showText(QStringLiteral("판정2"), r.plants[1].verdict);
}

// A default result is enough for the list of names, which does not depend on the values. The
// qualifier is needed because this member hides the free function.
Publics SusuForm::publicsOf() const { return admixture::publicsOf(SusuResult{}); }

}  // namespace admixture
