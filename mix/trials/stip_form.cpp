/*
 * Lays out the strength sheet and turns the current row's entries into a regression line and a W/C
 * formula. Leaving an entry box, or clicking a W/C box, calls 화면계산표시, which reads the row, has
 * stipResult compute the fit, publishes it, marks and commits the row, and then fills the labels.
 * The calculated figures are not stored with the document but worked out again at each
 * recalculation. buildSheet and the recalculation meet only through label names, so a name changed
 * in one must change in the other.
 */
#include "mix/trials/stip_form.h"

#include "mix/trials/sttest_form.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace trials {

StipForm::StipForm(shell::Runtime& rt, QWidget* parent)
    : TrialForm(rt, QStringLiteral("STIP"), QStringLiteral("물-시멘트비 시험"), QStringLiteral("물-시멘트비 공식 산출"),
                parent) {}

QString StipForm::calcBox(int line, int column) { return QStringLiteral("계산%1_%2").arg(line).arg(column); }

// openBasis ends by selecting area 1, so the form's own area is current again when loading is
// done.
void StipForm::loadStep() {
  TrialForm::loadStep();
  openBasis(QStringLiteral("STTEST"));
}

void StipForm::buildSheet() {
  using frame::BoxDesc;
  caption(QStringLiteral("공장에서 사용중인 골재에 대한 최적 S/A및 단위수량것으로 W/C비%를 다르게 \n"
                         "공시체 만들어 28일 강도값으로 회귀분석을 통하여 W/C비 공식을 산출 합니다"),
          {20, 90, 600, 44}, false);
  QList<BoxDesc> boxes;
  BoxDesc k = entry("cek", "cek", {90, 140, 70, 24});
  k.label = QStringLiteral("K강도");
  boxes << k;
  // Entry grid: W/C, 7-day x3, 28-day x3, slump, air, temperature.
  const int top = 172, h = 24;
  // Columns of 54 pixels, the W/C column wider for its caption (the row
  // numbers give it room): the grid ends left of the record list.
  const int w = 54, xs[] = {20, 60, 144, 198, 252, 306, 360, 414, 468, 522, 576};
  caption(QStringLiteral("물-시멘트비(%)"), {xs[1], top, xs[2] - xs[1], 2 * h});
  caption(QStringLiteral("7일 강도"), {xs[2], top, 3 * w, h});
  caption(QStringLiteral("28일 강도"), {xs[5], top, 3 * w, h});
  caption(QStringLiteral("측정치"), {xs[8], top, 3 * w, h});
  for (int k2 = 0; k2 < 3; ++k2) {
    caption(QStringLiteral("No. %1").arg(k2 + 1), {xs[2 + k2], top + h, w, h});
    caption(QStringLiteral("No. %1").arg(k2 + 1), {xs[5 + k2], top + h, w, h});
  }
  caption(QStringLiteral("슬럼프"), {xs[8], top + h, w, h});
  caption(QStringLiteral("공기량"), {xs[9], top + h, w, h});
  caption(QStringLiteral("온  도"), {xs[10], top + h, w, h});
  const auto recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  for (int j = 1; j <= kRows; ++j) {
    // Two heading rows stand above the entries, so row 1 starts at 172 + 2 * 24 = 220.
    const int y = top + (j + 1) * h;
    caption(QString::number(j), {xs[0], y, xs[1] - xs[0], h});
    // One pixel stays free on each side for the frame: column 2 of row 1 becomes x 145, y 221, 52
    // wide and 22 high.
    auto at = [&](int c) { return QRect(xs[c] + 1, y + 1, (c == 1 ? xs[2] - xs[1] : w) - 2, h - 2); };
    // A W/C box recalculates on a click, not when it is left.
    boxes << BoxDesc{.member = QStringLiteral("wc%1").arg(j), .field = QStringLiteral("wc%1").arg(j), .at = at(1),
                     .onClick = recalc};
    for (int s = 1; s <= 3; ++s) {
      // The 7-day strengths have no place in StipEntries. Leaving one still recalculates and
      // commits, but cannot move the fit; the same holds for slump, air and temperature.
      boxes << entry(QStringLiteral("s7%1%2").arg(j).arg(s), QStringLiteral("s7%1%2").arg(j).arg(s), at(1 + s));
      // s823 is row 2, specimen 3 at 28 days, and stands in column 4 + 3 = 7.
      boxes << entry(QStringLiteral("s8%1%2").arg(j).arg(s), QStringLiteral("s8%1%2").arg(j).arg(s), at(4 + s));
    }
    boxes << entry(QStringLiteral("sl%1").arg(j), QStringLiteral("sl%1").arg(j), at(8));
    boxes << entry(QStringLiteral("ar%1").arg(j), QStringLiteral("ar%1").arg(j), at(9));
    boxes << entry(QStringLiteral("on%1").arg(j), QStringLiteral("on%1").arg(j), at(10));
  }
  // The boxes must exist before the loop below can look them up by name.
  addBoxes(boxes);
  // The specimens "No. 1" to "No. 3" stand under both ages: a strength box
  // goes by its row, its age and its specimen.
  for (int j = 1; j <= kRows; ++j)
    for (int s = 1; s <= 3; ++s)
      for (const auto& [age, caption] : {std::pair{"s7", "7일 강도"}, {"s8", "28일 강도"}})
        if (QWidget* b = member(QStringLiteral("%1%2%3").arg(QString::fromLatin1(age)).arg(j).arg(s)))
          b->setProperty("caption", QStringLiteral("%1 %2 No. %3").arg(j).arg(QString::fromUtf8(caption)).arg(s));
  // The calculation table.
  const int ct = top + 8 * h + 12;
  const char* lines[] = {"W / C", "C/W(X)", "28강도(Y)", "X * X", "Y * Y", "X * Y"};
  caption(QStringLiteral("구 분"), {20, ct, 100, h});
  for (int c = 1; c <= 7; ++c) caption(c == 7 ? QStringLiteral("계") : QString::number(c), {120 + (c - 1) * 80, ct, 80, h});
  for (int l = 1; l <= 6; ++l) {
    caption(QString::fromUtf8(lines[l - 1]), {20, ct + l * h, 100, h});
    for (int c = 1; c <= 7; ++c)
      if (!(l == 1 && c == 7)) result(calcBox(l, c), {120 + (c - 1) * 80, ct + l * h, 80, h});
  }
  // The table is a heading and six lines high: 376 + 7 * 24 + 10 = 554.
  const int sy = ct + 7 * h + 10;
  struct S {
    const char *lead, *member;
    int x, y;
  };
  for (const S& s : {S{"S(XX)=", "SXX", 20, sy}, S{"S(XY)=", "SXY", 200, sy}, S{"S(YY)=", "SYY", 380, sy},
                     S{"b=", "B", 560, sy}, S{"r=", "R", 740, sy}}) {
    caption(QString::fromUtf8(s.lead), {s.x, s.y, 60, h}, false);
    result(QString::fromLatin1(s.member), {s.x + 60, s.y, 90, h});
  }
  // The line reads Y = b * C/W + a, so 식B takes the slope and 식A the intercept. 공식A and 공식B hold A
  // and B' of the same line solved for W/C.
  caption(QStringLiteral("Y="), {20, sy + 30, 30, h}, false);
  result(QStringLiteral("식B"), {50, sy + 30, 70, h});
  caption(QStringLiteral("C/W +"), {120, sy + 30, 50, h}, false);
  result(QStringLiteral("식A"), {170, sy + 30, 70, h});
  caption(QStringLiteral("W/C="), {300, sy + 30, 50, h}, false);
  result(QStringLiteral("공식A"), {350, sy + 30, 70, h});
  caption(QStringLiteral("/(F/K+"), {420, sy + 30, 60, h}, false);
  result(QStringLiteral("공식B"), {480, sy + 30, 80, h});
  caption(QStringLiteral(")"), {560, sy + 30, 20, h}, false);
}

namespace {
// Pads to 12 characters and trims again, so only the decimals show: 2.5 with 3 decimals becomes
// 2.500.
QString fixed(double v, int decimals) { return num::str(v, 12, decimals).trimmed(); }
}  // namespace

// Without a current document there are no entries to fit, so the method only commits and redraws.
void StipForm::화면계산표시() {
  const bool doc = currentDocument();
  if (!doc) {
    commitAndRefresh();
    return;
  }
  const QString number = chainNumber(*this);
  const StBasis b = basis() ? stBasis(*basis(), number) : StBasis{};
  // The message does not stop the calculation: the fit needs nothing from the STTEST document, and
  // b is only passed on to publishStip.
  if (!b.found) ui::message(QStringLiteral("WC근거에 같은서류번호없음"), QStringLiteral("확인하세요"));
  xb::WorkArea& t = table();
  const StipEntries e = stipEntriesOf(t);
  const StipResult r = stipResult(e);
  publishStip(rt().g(), r, b);
  {
    // The document stores only its entries and the mark of the recalculation.
    xb::StepWrites step;
    // step lives to the closing brace, so it spans both the mark and the commit.
    t.replace("use_chk", 1);
    commitAndRefresh();
  }
  // A row has three states. Unused, it shows a blank W/C and zeros; used with a mean, it shows all
  // its figures; used without a mean, it shows X and X * X but blanks wherever Y enters.
  for (int j = 0; j < kRows; ++j) {
    const StipRow& row = r.rows[j];
    const bool used = row.x != 0;
    setLabel(calcBox(1, j + 1), e.wc[j] == 0 ? QString() : num::shortest(e.wc[j]));
    setLabel(calcBox(2, j + 1), fixed(row.x, 3));
    setLabel(calcBox(3, j + 1), used && !row.y ? QString() : fixed(row.y0(), 4));
    const bool y = used && row.y;
    // Shown for a used row without strengths too, although the totals leave that row out. With W/C
    // 60 and no strength the cell reads 2.7789, yet sumXX does not contain it, so a column need
    // not add up to its total.
    setLabel(calcBox(4, j + 1), fixed(row.x * row.x, 4));
    setLabel(calcBox(5, j + 1), y ? fixed(*row.y * *row.y, 4) : (used ? QString() : fixed(0, 4)));
    setLabel(calcBox(6, j + 1), y ? fixed(row.x * *row.y, 4) : (used ? QString() : fixed(0, 4)));
  }
  // The totals come from the fit and are not added up from the cells above. The sums of products
  // show 3 decimals, their cells 4.
  setLabel(calcBox(2, 7), fixed(r.sumX, 3));
  setLabel(calcBox(3, 7), fixed(r.sumY, 4));
  setLabel(calcBox(4, 7), fixed(r.sumXX, 3));
  setLabel(calcBox(5, 7), fixed(r.sumYY, 3));
  setLabel(calcBox(6, 7), fixed(r.sumXY, 3));
  // These texts arrive already rounded and padded, and blank where the fit has no value, so they
  // are set as they are.
  const StipShown s = stipShown(r);
  setLabel("SXX", s.sxx);
  setLabel("SXY", s.sxy);
  setLabel("SYY", s.syy);
  setLabel("B", s.b);
  setLabel("R", s.r);
  // The slope appears twice, beside "b=" and in the equation, from one text so that the two cannot
  // differ.
  setLabel("식B", s.b);
  setLabel("식A", s.a);
  setLabel("공식A", s.bigA);
  setLabel("공식B", s.bj);
}

}  // namespace trials
