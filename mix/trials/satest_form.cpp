/*
 * Builds the SATEST entry sheet and recalculates its three trials. buildSheet() places the bound
 * entry boxes and 42 result labels; 화면계산표시() computes the trials from the current document,
 * publishes them, marks and commits the record, and then fills the labels. Both number the labels
 * as t * kGeColumns + j + 1 and name them through resultBox(), so the two loops must change
 * together.
 */
#include "mix/trials/satest_form.h"

#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace trials {

namespace {
// Row 0 holds the headings and rows 1 to 9 the trials, three rows each.
constexpr int kTop = 300, kRow = 26;
// x and width of the table's columns
constexpr int kX[] = {20, 90, 140, 200, 255, 310, 370, 430, 490, 550, 610, 670, 730, 790};
constexpr int kW[] = {70, 50, 60, 55, 55, 60, 60, 60, 60, 60, 60, 60, 60, 200};
// For example, cell(5, 4) is the W column in the first row of trial 2: x 310, y 300 + 26 * 4 =
// 404, 60 wide and 26 high.
QRect cell(int col, int row, int rows = 1) { return {kX[col], kTop + kRow * row, kW[col], kRow * rows}; }
}  // namespace

SatestForm::SatestForm(shell::Runtime& rt, QWidget* parent)
    : TrialForm(rt, QStringLiteral("SATEST"), QStringLiteral("S/A,단위수량 시험"),
                QStringLiteral("공장에서 사용하는 골재의 최적 S/A,단위수량 시험보고서"), parent) {}

// Numbers start at 1 and run on through the trials: trial 2 begins at 15, trial 3 at 29.
QString SatestForm::resultBox(int n) { return QStringLiteral("결과%1").arg(n); }

void SatestForm::buildSheet() {
  using frame::BoxDesc;
  const QColor keep = Qt::white;  // the entry boxes keep their colour
  QList<BoxDesc> boxes{{.member = "Dpk1", .field = "tdate", .label = "시험일자", .at = {120, 90, 110, 24},
                        .kind = BoxDesc::Date}};
  struct Named {
    const char *member, *field, *label;
  };
  int y = 118;
  for (const Named& n : {Named{"시멘트제조회사", "cjejo", "시멘트제조회사"}, Named{"모래산지", "sjejo", "모래산지"},
                         Named{"골재산지", "gjejo", "골재산지"}, Named{"혼화제종류", "ajejo", "혼화제종류"}}) {
    BoxDesc d = entry(n.member, n.field, {120, y, 196, 24}, false);
    d.label = QString::fromUtf8(n.label);
    d.korean = true;
    d.entry = keep;
    boxes << d;
    y += 28;
  }
  struct Mat {
    const char *field, *label, *tip;
    int x, y;
  };
  // The right column's captions are long: its boxes stand at 450.
  const Mat mats[] = {{"cbij", "시멘트밀도", "", 450, 90},
                      {"sbij", "잔골재밀도", "", 450, 118},
                      {"gbij", "굵은골재밀도", "", 450, 146},
                      {"hon", "혼화제사용량", "", 450, 174},
                      {"spyo", "시료표면수(잔골재)%", "모래표면수를 입력 합니다!!!", 450, 202},
                      {"gpyo", "시료표면수(골재)%", "자갈표면수를 입력 합니다!!!", 450, 230},
                      {"wcsa", "잔골재 조 립 율", "", 120, 236},
                      {"saw", "S/A 1% 증감에\n 따른 물 보정량 Kg", "", 120, 268}};
  // The field name serves as the member name too, which is how "saw" is found again at the end of
  // this method.
  for (const Mat& m : mats) {
    BoxDesc d = entry(QString::fromLatin1(m.field), QString::fromLatin1(m.field), {m.x, m.y, 70, 24}, true,
                      QString::fromUtf8(m.tip));
    d.label = QString::fromUtf8(m.label);
    d.entry = keep;
    boxes << d;
  }
  const char* heads[] = {"순 서", "구분", "용량", "W/C", "S/A", "W", "C", "S", "G", "AD", "SLUMP", "공기", "온도", "작업성"};
  for (int c = 0; c < 14; ++c) caption(QString::fromUtf8(heads[c]), cell(c, 0));
  for (int t = 0; t < 3; ++t) {
    // The first table row of the trial: 1, 4 or 7. The specified, corrected and batch rows are r0,
    // r0 + 1 and r0 + 2.
    const int r0 = 1 + t * 3;
    const QString s = trialSuffix(t);
    caption(QStringLiteral("No. %1\n배 치").arg(t + 1), cell(0, r0, 3));
    caption(QStringLiteral("시방"), cell(1, r0))->setToolTip(QStringLiteral("시방배합 재료량을 입력 합니다!!!"));
    caption(QStringLiteral("보정"), cell(1, r0 + 1))->setToolTip(QStringLiteral("현장배합 재료량 입니다!!!"));
    caption(QStringLiteral("배치"), cell(1, r0 + 2))->setToolTip(QStringLiteral("배치믹싱 재료량 입니다!!!"));
    // Adds an entry box whose member and field share one name, the base plus the trial's suffix.
    // The box is one pixel smaller than its cell on each side; rows = 3 lets it stand across the
    // whole trial.
    auto bound = [&](const QString& base, int col, int row, int rows, bool korean = false) {
      BoxDesc d = entry(base + s, base + s, cell(col, row, rows).adjusted(1, 1, -1, -1));
      d.entry = keep;
      d.korean = korean;
      boxes << d;
    };
    bound("su", 2, r0, 1);
    bound("mi", 2, r0 + 2, 1);
    bound("wc", 3, r0, 1);
    bound("sa", 4, r0, 1);
    bound("wa", 5, r0, 1);
    bound("sl", 10, r0, 3);
    bound("ar", 11, r0, 3);
    bound("te", 12, r0, 3);
    bound("bi", 13, r0, 3, true);
    // GE columns 1 .. 14 by (table column, row within the trial)
    const std::pair<int, int> places[] = {{5, 1}, {5, 2}, {6, 0}, {6, 1}, {6, 2}, {7, 0}, {7, 1},
                                          {7, 2}, {8, 0}, {8, 1}, {8, 2}, {9, 0}, {9, 1}, {9, 2}};
    for (int j = 0; j < kGeColumns; ++j)
      result(resultBox(t * kGeColumns + j + 1), cell(places[j].first, r0 + places[j].second));
  }
  // Below the ten table rows: 300 + 26 * 10 + 12 = 572.
  y = kTop + kRow * 10 + 12;
  for (const Named& n : {Named{"lsa", "lsa", "최적 S/A"}, Named{"lwa", "lwa", "최적단위수량"},
                         Named{"tsl", "tsl", "목표슬럼프"}}) {
    BoxDesc d = entry(n.member, n.field, {120, y, 70, 24});
    d.label = QString::fromUtf8(n.label);
    d.entry = keep;
    boxes << d;
    y += 28;
  }
  // The boxes have to exist before the code below looks them up with member().
  addBoxes(boxes);
  // The three trials' boxes stand under the same headings: each goes by its
  // trial's block ("No. 1" over "배 치"), then its row and column.
  const std::pair<const char*, const char*> named[] = {{"su", "시방 용량"}, {"mi", "배치 용량"}, {"wc", "시방 W/C"},
                                                       {"sa", "시방 S/A"},  {"wa", "시방 W"},    {"sl", "SLUMP"},
                                                       {"ar", "공기"},      {"te", "온도"},      {"bi", "작업성"}};
  for (int t = 0; t < 3; ++t)
    for (const auto& [base, name] : named)
      if (QWidget* b = member(QString::fromLatin1(base) + trialSuffix(t)))
        b->setProperty("caption", QStringLiteral("No. %1 배 치 %2").arg(t + 1).arg(QString::fromUtf8(name)));
  // The two-line caption needs two lines' height, centred on its box, above the table.
  if (QWidget* c = findChild<QWidget*>(QStringLiteral("saw_caption"))) {
    // Four pixels are added to the two text lines.
    const int need = 2 * c->fontMetrics().lineSpacing() + 4;
    const QRect box = member(QStringLiteral("saw"))->geometry();
    c->setGeometry(c->x(), box.center().y() - need / 2, c->width(), need);
  }
}

// Without a current document nothing is computed or published, but the commit and refresh still
// run and the result labels are cleared.
void SatestForm::화면계산표시() {
  std::array<SaTrialResult, 3> r;
  const bool doc = currentDocument();
  if (doc) {
    r = saTrials(table());
    publishSatest(rt().g(), r);
    // Lives to the end of this branch, so it spans both the replace and the commit.
    xb::StepWrites step;
    table().replace("use_chk", 1);
    commitAndRefresh();
  } else {
    commitAndRefresh();
  }
  // geText() blanks an invalid trial on its own, so one trial without W/C does not affect the
  // labels of the other two.
  for (int t = 0; t < 3; ++t)
    for (int j = 0; j < kGeColumns; ++j) setLabel(resultBox(t * kGeColumns + j + 1), doc ? geText(r[t], j) : QString());
}

}  // namespace trials
