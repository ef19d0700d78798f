/*
 * Builds the acceptance table from kRows and fills its result and verdict columns from uwat(). The
 * row order is shared with the calculation: verdict r belongs to row r, and so does result r in
 * the first four rows, so rows cannot be moved or inserted here alone. Recalculation reads the
 * record, publishes the results and sets the labels; it stores no result in the record.
 */
#include "lab/admixture/uwat_form.h"

#include <QLabel>

#include "lab/admixture/water.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace admixture {

namespace {
// One line of the table. A null distilled name marks a value with no distilled-water counterpart,
// judged against its limit alone. The limit is only the text shown; the number used for judging is
// in uwat().
struct Row {
  const char* caption;
  const char* limit;
  const char *distilled, *distilledField, *distilledMask;
  const char *used, *usedField, *usedMask;
};
// The distilled-water initial set takes three digits; both strengths of
// either water take what their fields hold, decimals included.
const Row kRows[7] = {
    {"  초       결      (분)", "  30분이내", "증류수초결", "c1", "999", "사용초결", "c2", "9999"},
    {"  종       결      (분)", "  60분이내", "증류수종결", "c3", "9999", "사용종결", "c4", "9999"},
    {"  7   일        (MPa)", "  90% 이상", "증류수7", "k1", "999.9", "사용7", "k2", "999.9"},
    {"  28  일        (MPa)", "  90% 이상", "증류수28", "k3", "999.9", "사용28", "k4", "999.9"},
    {"  현탁물질의 양", "  2 ｇ / ℓ", nullptr, nullptr, nullptr, "현탁물질", "pi", "99.9"},
    {"  C  I   값", "  150 이하", nullptr, nullptr, nullptr, "CI", "cl", "9999"},
    {"용해성증발 잔유물의 양", "  1 ｇ / ℓ", nullptr, nullptr, nullptr, "용해성잔유", "yo", "99.9"},
};
}  // namespace

UwatForm::UwatForm(shell::Runtime& rt, QWidget* parent)
    : SheetForm(rt, QStringLiteral("UWAT"), QStringLiteral("물 인수 검사일지"), QStringLiteral("물 인수 검사일지"), parent) {}

void UwatForm::buildSheet() {
  using frame::BoxDesc;
  lookup("채취장소", 20, 118);
  lookup("시험자", 20, 146);
  lotBox(420, 118, 210);
  addBoxes({
      {.member = "Dpk2", .field = "tdate", .label = "시험 일자", .at = {110, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk1", .field = "cdate", .label = "채취 일자", .at = {330, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "사용수구분", .field = "sugu", .label = "사용수구분", .at = {110, 178, 180, 24}, .onLeave = recalc,
       .korean = true},
      {.member = "채취량", .field = "lit", .mask = "999.9", .label = "시료채취량", .at = {400, 178, 60, 24}},
  });
  unit(QStringLiteral("ℓ"), {464, 178, 20, 24});

  const int top = 350, head = 30, rowH = 44;
  // Seven edges for six columns: column c runs from x[c] to x[c + 1], so the first is 280 wide and
  // the others 140.
  const int x[7] = {20, 300, 440, 580, 720, 860, 1000};
  const char* heads[6] = {"항              목", "기  준  치", "증 류 수", "사 용 수", "결   과", "판   정"};
  for (int c = 0; c < 6; ++c) caption(QString::fromUtf8(heads[c]), {x[c], top, x[c + 1] - x[c], head}, true);
  QList<BoxDesc> boxes;
  for (int r = 0; r < 7; ++r) {
    const Row& row = kRows[r];
    const int y = top + head + r * rowH;
    caption(QString::fromUtf8(row.caption), {x[0], y, x[1] - x[0], rowH}, true, Qt::AlignLeft | Qt::AlignVCenter);
    caption(QString::fromUtf8(row.limit), {x[1], y, x[2] - x[1], rowH}, false, Qt::AlignLeft | Qt::AlignVCenter);
    // Both water cells get an empty caption in every row, also where no distilled box follows.
    caption({}, {x[2], y, x[3] - x[2], rowH});
    caption({}, {x[3], y, x[4] - x[3], rowH});
    // The box is inset within its cell: row 0, column 2 gives x 450, y 388, width 120 and height
    // 28.
    auto inner = [&](int c) { return QRect{x[c] + 10, y + 8, x[c + 1] - x[c] - 20, rowH - 16}; };
    if (row.distilled)
      boxes.append({.member = QString::fromUtf8(row.distilled), .field = QString::fromLatin1(row.distilledField),
                    .mask = QString::fromLatin1(row.distilledMask), .at = inner(2), .onLeave = recalc});
    boxes.append({.member = QString::fromUtf8(row.used), .field = QString::fromLatin1(row.usedField),
                  .mask = QString::fromLatin1(row.usedMask), .at = inner(3), .onLeave = recalc});
    // Only the first four rows compare two waters and so have a computed result; the chemical rows
    // go straight from reading to verdict.
    if (r < 4) boxes.append({.member = "결과" + QString::number(r + 1), .at = inner(4), .kind = BoxDesc::Output});
    boxes.append({.member = "판정" + QString::number(r + 1), .at = inner(5), .kind = BoxDesc::Output});
  }
  // The pointers from member() are used below without a test, so the boxes must be added first.
  addBoxes(boxes);
  // A reading goes by its row and its water's column: the limit nearest
  // before it is the same for both waters and on both strength rows.
  for (const Row& row : kRows) {
    if (row.distilled)
      member(QString::fromUtf8(row.distilled))
          ->setProperty("caption", QString::fromUtf8(row.caption) + QLatin1Char(' ') + QString::fromUtf8(heads[2]));
    member(QString::fromUtf8(row.used))
        ->setProperty("caption", QString::fromUtf8(row.caption) + QLatin1Char(' ') + QString::fromUtf8(heads[3]));
  }
  for (int i = 1; i <= 7; ++i) {
    // Rows 5 to 7 have no 결과 box, hence the test on the pointer.
    if (QLabel* l = output("결과" + QString::number(i))) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (QLabel* l = output("판정" + QString::number(i))) l->setAlignment(Qt::AlignCenter);
  }
}

void UwatForm::recalculate(xb::WorkArea& doc) {
  const UwatResult r = uwat(uwatInput(doc), words(rt().g(), false));
  publish(rt().g(), admixture::publicsOf(r));
  // These texts arrive rounded and padded from uwat(), and the first four verdicts are judged on
  // the same texts.
  for (int i = 0; i < 4; ++i) showText("결과" + QString::number(i + 1), r.g[i]);
  for (int i = 0; i < 7; ++i) showText("판정" + QString::number(i + 1), r.p[i]);
}

// The list of names is the same for a default result.
Publics UwatForm::publicsOf() const { return admixture::publicsOf(UwatResult{}); }

}  // namespace admixture
