/*
 * Builds the entry sheet for the admixture test and refreshes its result columns. One table of
 * rows drives the grid: buildSheet turns each row into input boxes for reference and test and
 * three outputs for ratio, limit and verdict. The outputs are named by a word and the row number,
 * and recalculate finds them again by those names, so the row order must match the order of the
 * results in AdrepResult. The judging itself is left to adrep; the form passes it the record,
 * stores and publishes the result, then shows it.
 */
#include "lab/admixture/adrep_form.h"

#include <QLabel>

#include "frame/boxes.h"
#include "frame/mixbrow.h"
#include "lab/admixture/adrep.h"
#include "platform/num/num.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace admixture {

namespace {
// Ties a box's name on the form to the record field it edits and to its input mask.
struct Box {
  const char* member;
  const char* field;
  const char* mask;
};
// The length of a box list decides the layout: one entry makes a single wide box, two make minutes
// and seconds with a colon between them.
struct Row {
  const char* caption;
  QList<Box> reference, test;  // one box, or minutes and seconds
  const char* limitWord;       // "이상", "이하" or none
};
// The order is binding: rows 1 to 7 take k and p at index 0 to 6, and row 8, the air content,
// takes a12 and p9. The set-time and air rows have no limit word because their limit texts state a
// range themselves.
const QList<Row>& rows() {
  static const QList<Row> r{
      {"감  수  율    (%)", {{"감수율기준", "gs1", "999"}}, {{"감수율시험", "gs2", "999"}}, "이상"},
      {"블 리 딩 량   (%)", {{"블리딩기준", "bl1", "999.99"}}, {{"블리딩시험", "bl2", "999.99"}}, "이하"},
      {"초   결   (분:초)", {{"초결기준", "ch1", "999"}, {"초결기준1", "chsec1", "99"}},
       {{"초결시험", "ch2", "999"}, {"초결시험1", "chsec2", "99"}}, nullptr},
      {"종   결   (분:초)", {{"종결기준", "jh1", "999"}, {"종결기준1", "jhsec1", "99"}},
       {{"종결시험", "jh2", "999"}, {"종결시험1", "jhsec2", "99"}}, nullptr},
      {"3일강도   ( MPa )", {{"강도기준3", "as3", ""}}, {{"강도시험3", "bs3", ""}}, "이상"},
      {"7일강도   ( MPa )", {{"강도기준7", "as7", ""}}, {{"강도시험7", "bs7", ""}}, "이상"},
      {"28일강도  ( MPa )", {{"강도기준28", "as28", ""}}, {{"강도시험28", "bs28", ""}}, "이상"},
      {"공 기 량", {{"공기량기준", "a1", "9.9"}}, {{"공기량시험", "a2", "9.9"}}, nullptr},
  };
  return r;
}
}  // namespace

AdrepForm::AdrepForm(shell::Runtime& rt, QWidget* parent)
    : SheetForm(rt, QStringLiteral("ADREP"), QStringLiteral("혼화제 인수검사"), QStringLiteral("혼화제 인수검사"), parent) {}

// Places the header boxes first and the grid below them. The order matters where box and output
// look up a widget by name: addBoxes must have run for that name before.
void AdrepForm::buildSheet() {
  using frame::BoxDesc;
  lookup("시험자", 20, 90);
  lookup("채취장소", 20, 118);
  lotBox(420, 90, 210);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 174, 600, 26);
  addBoxes({
      {.member = "로트크기", .field = "lot", .label = "로트 크기", .at = {510, 118, 120, 24}},
      {.member = "Dpk1", .field = "tdate", .label = "시험 일자", .at = {110, 146, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk2", .field = "ndate", .label = "입고 일자", .at = {330, 146, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk3", .field = "ndate1", .at = {460, 146, 110, 24}, .kind = BoxDesc::Date},
      {.member = "제조회사명", .field = "com", .label = "제조회사명", .at = {110, 204, 160, 24}, .onLeave = recalc,
       .korean = true},
      {.member = "혼화제품명", .field = "pm", .label = "혼화제품명", .at = {370, 204, 160, 24}, .onLeave = recalc,
       .korean = true},
      {.member = "혼화제규격", .field = "jo", .mask = "9", .label = "혼화제규격", .at = {110, 232, 30, 24},
       .onLeave = recalc},
      {.member = "혼화제종류", .field = "jo1", .mask = "9", .label = "혼화제종류", .at = {110, 260, 30, 24},
       .onLeave = recalc},
      {.member = "모래비중", .field = "ss", .mask = "9.99", .label = "모래 밀도", .at = {110, 290, 60, 24},
       .onLeave = recalc},
      {.member = "비중25", .field = "gb25", .mask = "9.99", .label = "25mm 밀도", .at = {280, 290, 60, 24},
       .onLeave = recalc},
      {.member = "비중40", .field = "gb40", .mask = "9.99", .label = "40mm 밀도", .at = {450, 290, 60, 24},
       .onLeave = recalc},
  });
  // An accepted code returns an empty message and anything else the refusal text. The lambda keeps
  // its own copy of word, since the rule outlives this loop.
  for (const auto& [member, word] : {std::pair{"혼화제규격", kAdrepKindMessage}, std::pair{"혼화제종류", kAdrepTypeMessage}})
    if (frame::InputBox* b = box(QString::fromUtf8(member)))
      b->setRule([word](const QString& typed) { return adrepCodeAccepted(typed) ? QString() : word; });
  // Fills the gap between the two receiving dates, where the first box ends at 440 and the second
  // starts at 460.
  unit(QStringLiteral("~"), {444, 146, 14, 24});
  unit(QStringLiteral("1=감수제, 2=AE감수제, 3=고성능AE감수제"), {146, 232, 320, 24});
  unit(QStringLiteral("1=표준형, 2=지연형, 3=촉진형"), {146, 260, 320, 24});

  const int top = 330, head = 26, rowH = 48;
  // Seven edges bound six columns: column c runs from x[c] to x[c + 1], so column 1 spans 230 to
  // 420. Moving one edge resizes both neighbours.
  const int x[7] = {20, 230, 420, 610, 740, 930, 1045};
  const char* heads[6] = {"항        목", "기준CONC", "시험CONC", "대  비", "기 준 치", "판  정"};
  for (int c = 0; c < 6; ++c) caption(QString::fromUtf8(heads[c]), {x[c], top, x[c + 1] - x[c], head}, true);
  QList<BoxDesc> boxes;
  for (int r = 0; r < rows().size(); ++r) {
    const Row& row = rows()[r];
    const int y = top + head + r * rowH;
    caption(QString::fromUtf8(row.caption), {x[0], y, x[1] - x[0], rowH}, true, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 1; c <= 5; ++c) caption({}, {x[c], y, x[c + 1] - x[c], rowH});
    // Side 0 is the reference in column 1 and side 1 the test in column 2; bx starts 10 pixels
    // inside, at 240 or 430.
    for (int side = 0; side < 2; ++side) {
      const QList<Box>& bs = side ? row.test : row.reference;
      const int bx = x[1 + side] + 10;
      if (bs.size() == 1) {
        boxes.append({.member = QString::fromUtf8(bs[0].member), .field = QString::fromLatin1(bs[0].field),
                      .mask = QString::fromLatin1(bs[0].mask), .at = {bx, y + 10, 110, rowH - 20}, .onLeave = recalc});
        if (r == 0) unit(QStringLiteral("㎏/㎥"), {bx + 114, y, 50, rowH});
      } else {
        // For the reference the minutes box covers 240 to 310, the colon starts at 314 and the
        // seconds box covers 326 to 376, inside the column's edge at 420.
        boxes.append({.member = QString::fromUtf8(bs[0].member), .field = QString::fromLatin1(bs[0].field),
                      .mask = QString::fromLatin1(bs[0].mask), .at = {bx, y + 10, 70, rowH - 20}, .onLeave = recalc});
        unit(QStringLiteral(":"), {bx + 74, y, 10, rowH});
        boxes.append({.member = QString::fromUtf8(bs[1].member), .field = QString::fromLatin1(bs[1].field),
                      .mask = QString::fromLatin1(bs[1].mask), .at = {bx + 86, y + 10, 50, rowH - 20},
                      .onLeave = recalc});
      }
    }
    const QString n = QString::number(r + 1);
    // Names count from 1, as recalculate builds them; a changed prefix must change in both
    // methods.
    boxes.append({.member = "대비" + n, .at = {x[3] + 8, y + 10, x[4] - x[3] - 16, rowH - 20}, .kind = BoxDesc::Output});
    // With a limit word the output is cut to 130 pixels, ending at 878, so the word fits from 884
    // to 924 before the edge at 930.
    boxes.append({.member = "기준" + n, .at = {x[4] + 8, y + 10, row.limitWord ? 130 : x[5] - x[4] - 16, rowH - 20},
                  .kind = BoxDesc::Output});
    if (row.limitWord) unit(QString::fromUtf8(row.limitWord), {x[4] + 144, y, 40, rowH});
    boxes.append({.member = "판정" + n, .at = {x[5] + 8, y + 10, x[6] - x[5] - 16, rowH - 20}, .kind = BoxDesc::Output});
  }
  addBoxes(boxes);
  // The outputs come from the addBoxes call above, so their alignment can only be set now.
  for (int i = 1; i <= 8; ++i) {
    if (QLabel* l = output("대비" + QString::number(i))) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (QLabel* l = output("판정" + QString::number(i))) l->setAlignment(Qt::AlignCenter);
  }
}

// Works on the record rather than on the boxes: reads it, computes, writes the normalised codes
// and names back, publishes the figures and then fills the grid.
void AdrepForm::recalculate(xb::WorkArea& doc) {
  const AdrepResult r = adrep(adrepInput(doc), words(rt().g(), false));
  store(doc, r);
  // The qualifier is needed: the member publicsOf hides the free function of that name, and the
  // member takes no argument.
  publish(rt().g(), admixture::publicsOf(r));
  // In row order, with the air content's fixed text last.
  const QString limits[8] = {r.limits.sx1, r.limits.sx2, r.limits.sx3, r.limits.sx4,
                             r.limits.sx5, r.limits.sx6, r.limits.sx7, r.gi};
  for (int i = 0; i < 8; ++i) {
    const QString n = QString::number(i + 1);
    // a12 is kept as a number in the result, so row 8 formats it here with one decimal.
    showText("대비" + n, i < 7 ? r.k[i] : num::str(r.a12, 3, 1));
    showText("기준" + n, limits[i]);
    showText("판정" + n, i < 7 ? r.p[i] : r.p9);
  }
}

// Gives the same names as a real result, with empty texts and an a12 of 0.
Publics AdrepForm::publicsOf() const { return admixture::publicsOf(AdrepResult{}); }

}  // namespace admixture
