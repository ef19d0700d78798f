/*
 * Builds the two-column fineness sheet and recalculates it from the current record. buildSheet()
 * creates the boxes, collects the names of those that trigger a recalculation and hooks them
 * together at the end. 화면계산표시() then reads the row's fields, has finenessSheet() compute the
 * results and publishes them to the run's variables. Results with a field are written to the row,
 * the unbound ones straight to their boxes, and commitAndRefresh() ends the pass.
 */
#include "lab/binder/bunmal_form.h"

#include <QFont>

#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/runtime.h"

namespace binder {

BunmalForm::BunmalForm(shell::Runtime& rt, QWidget* parent)
    : BinderForm(rt, QStringLiteral("BUNMAL"), QStringLiteral("포틀랜드 시멘트 분말도"),
                 QStringLiteral("포틀랜드 시멘트의 분말도시험"), Header::Full, parent) {}

namespace {

// A row of two boxes: member and field of each (an empty field: a result
// shown, bound to nothing).
struct PairRow {
  // An empty caption draws no label, which row ④ uses to compose its own. It must not be null, as
  // its first character is read.
  const char* caption;
  const char* member1;
  const char* field1;
  const char* member2;
  const char* field2;
  const char* mask = "";
};

// The value is formatted 9 wide with 4 decimals; trimming drops the padding on the left.
QString four(double v) { return num::str(v, 9, 4).trimmed(); }

}  // namespace

// One cursor, `y`, runs through the whole layout: pairRows() and single() move it down a row at a
// time, and the code around them relies on where it stands. The order of the calls is therefore
// the order on the sheet.
void BunmalForm::buildSheet() {
  // Two columns: the bed volume on the left, the samples on the right.
  struct Column {
    int side, cap, box, width;
  };
  // These are left edges: on the left the side heading fills 20 to 50, the caption 50 to 330, and
  // the two boxes start at 330 and 440.
  const Column left{20, 50, 330, 110}, right{560, 590, 830, 110};
  const int h = 26;
  QStringList recalc;
  const QStringList plainResults{"수은무게1", "수은무게2", "수은무게3", "수은무게4", "베드부피1", "베드부피2", "오차",
                                 "시험비표면"};
  int y = kSheetTop;
  QLabel* lastCaption = nullptr;
  auto pairRows = [&](const Column& c, const PairRow* rows, int n) {
    for (int i = 0; i < n; ++i) {
      const PairRow& r = rows[i];
      if (*r.caption) lastCaption = caption(QString::fromUtf8(r.caption), {c.cap, y, c.box - c.cap, h}, Qt::AlignLeft);
      for (int k = 0; k < 2; ++k)
        addBoxes({{.member = QString::fromUtf8(k ? r.member2 : r.member1),
                   .field = QString::fromUtf8(k ? r.field2 : r.field1), .mask = QString::fromUtf8(r.mask),
                   .at = {c.box + k * c.width + 2, y + 2, c.width - 4, h - 4}}});
      // Result boxes are collected too, so a computed value that is typed over is worked out again
      // when its box is left.
      recalc << QString::fromUtf8(r.member1) << QString::fromUtf8(r.member2);
      y += h;
    }
  };
  // Unlike pairRows(), this adds nothing to `recalc`; a caller that wants the box to trigger adds
  // its name itself.
  auto single = [&](const Column& c, const QString& text, const QString& member, const QString& field,
                    const QString& mask = {}) {
    caption(text, {c.cap, y, c.box - c.cap, h}, Qt::AlignLeft);
    addBoxes({{.member = member, .field = field, .mask = mask, .at = {c.box + 2, y + 2, c.width - 4, h - 4}}});
    y += h;
  };
  // The height is the distance `y` has moved since `top`, so this is called after the last row it
  // should cover. The left one spans ten rows, 322 to 582.
  auto side = [&](const Column& c, const QString& text, int top) {
    caption(text, {c.side, top, c.cap - c.side, y - top});
  };

  caption(QStringLiteral("검  사  항  목"), {left.cap, y, left.box - left.cap, h});
  caption(QStringLiteral("측 정 치"), {left.box, y, 2 * left.width, h});
  y += h;
  const int volumeTop = y;
  const PairRow volume[] = {
      {" ① 셀 + 다공판 + 거름종이 질량", "셀1", "cell1", "셀2", "cell2"},
      {" ② 수은 + ①", "수은1", "su1", "수은2", "su2"},
      {" ③ 셀안을 전부채운 수은의 질량 (Wa)", "수은무게1", "wei1", "수은무게2", "wei2"},
      {"", "시멘1", "cime1", "시멘2", "cime2"},
      {" ⑤ 수은 + ④", "시멘수은1", "scime1", "시멘수은2", "scime2"},
      {" ⑥ 셀안에 시멘트베드를 만들고 남은 \n    공간을 채운 수은의질량 (Wb) ⑤-④ ", "수은무게3", "wei3", "수은무게4",
       "wei4"},
      {"  시멘트베드의 부피 (V) (③-⑥)/D", "베드부피1", "", "베드부피2", ""},
  };
  // The table is drawn in pieces, rows 0-2, 3-4, 5 and 6, because the ④ caption and the density
  // row have to go in between.
  pairRows(left, volume, 3);
  // ④ carries the cement mass of the calibration inside its caption.
  caption(QString(), {left.cap, y, left.box - left.cap, h});
  // The pieces lie over the empty frame just drawn. `y` has not moved, so the next pairRows() puts
  // the ④ boxes on this same row.
  caption(QStringLiteral(" ④ 시멘트("), {left.cap + 2, y, 80, h}, Qt::AlignLeft, false);
  addBoxes({{.member = "시멘질량", .field = "si_zil", .at = {left.cap + 82, y + 3, 70, h - 6}}});
  caption(QStringLiteral("g) + ①"), {left.cap + 156, y, 80, h}, Qt::AlignLeft, false);
  pairRows(left, volume + 3, 2);
  pairRows(left, volume + 5, 1);
  // The two lines of ⑥ in the height of one row.
  QFont small = lastCaption->font();
  // `lastCaption` is still ⑥ here; the pairRows() call for the bed volume moves it on, so the font
  // is changed before that.
  small.setPointSizeF(small.pointSizeF() * 0.75);
  lastCaption->setFont(small);
  single(left, QStringLiteral("수은밀도(D)"), QStringLiteral("수은밀도1"), QStringLiteral("s_mil1"),
         QStringLiteral("99.99"));
  box(QStringLiteral("수은밀도1"))->setMaxLength(5);
  pairRows(left, volume + 6, 1);
  single(left, QStringLiteral("오  차"), QStringLiteral("오차"), {});
  single(left, QStringLiteral("판  정"), QStringLiteral("종합판정"), {});
  // single() has already moved `y` past the row, hence y - h: the label sits in the second box
  // column beside 종합판정.
  result(QStringLiteral("판정4"), {left.box + left.width, y - h, left.width, h});
  recalc << QStringLiteral("수은밀도1") << QStringLiteral("오차");
  side(left, QStringLiteral("부\n피\n측\n정"), volumeTop);

  // The temperatures under the bed volume.
  y += 8;
  caption(QStringLiteral("보정시험시 온도"), {left.cap, y, 120, h}, Qt::AlignLeft, false);
  caption(QStringLiteral("시험시 온도"), {left.cap + 250, y, 100, h}, Qt::AlignLeft, false);
  addBoxes({{.member = "온도1", .field = "on1", .mask = "99.9", .at = {left.cap + 124, y + 2, 80, h - 4}},
            {.member = "온도2", .field = "on2", .mask = "999.9", .at = {left.cap + 354, y + 2, 80, h - 4}}});
  box(QStringLiteral("온도1"))->setMaxLength(4);
  box(QStringLiteral("온도2"))->setMaxLength(5);
  recalc << QStringLiteral("온도1") << QStringLiteral("온도2");

  // Standard and test sample.
  y = kSheetTop;
  // The right column starts again at the sheet's top, beside the left one.
  caption(QStringLiteral("검  사  항  목"), {right.cap, y, right.box - right.cap, h});
  caption(QStringLiteral("표준시료"), {right.box, y, right.width, h});
  caption(QStringLiteral("시험시료"), {right.box + right.width, y, right.width, h});
  y += h;
  const int massTop = y;
  const PairRow samples[] = {
      {"시 료 의  밀 도 (Pa)", "표준밀도", "pmil", "시험밀도", "smil"},
      {"시멘트 베드의 기공률 (e)", "표준기공", "pgigon", "시험기공", "sgigon"},
      {"칭량할 시료의 질량 (W)", "표준시료", "", "시험시료", "", "99.9999"},
  };
  pairRows(right, samples, 3);
  side(right, QStringLiteral("시\n료\n무\n게"), massTop);
  const int surfaceTop = y;
  const PairRow surface[] = {
      {"제2눈금과 제3눈금 사이의 낙하시간 (T)", "표준낙하", "pnak", "시험낙하", "snak"},
      {"시험할때 온도에서의 공기의 점도", "Embossedfield1", "pjum", "Embossedfield2", "sjum"},
      {"비       표        면       적", "표준비표면", "ppyo", "시험비표면", "spyo"},
  };
  pairRows(right, surface, 3);
  single(right, QStringLiteral("계 수"), QStringLiteral("계수"), QStringLiteral("gesu"));
  recalc << QStringLiteral("계수");
  side(right, QStringLiteral("분\n말\n도"), surfaceTop);

  // Hooking waits until here because the names are resolved to boxes, which must all exist by now.
  recalcWhenChanged(recalc);
  // The result boxes keep white; the masses to weigh take the entry colour.
  for (const QString& m : plainResults) box(m)->setEntryColour(frame::kWhite);
}

void BunmalForm::화면계산표시() {
  // With no current document nothing is computed, and the boxes and labels keep what they show.
  if (!currentDocument()) return;
  xb::WorkArea& wa = table();
  // The inputs come from the fields of the row, not from the texts of the boxes.
  const FinenessSheet s = finenessSheet(finenessReadings(rowFields(wa)));
  publish(rt().g(), s);
  {
    // The masses to weigh are what the sheet computes.
    xb::StepWrites step;
    wa.replace(QStringLiteral("wei1"), s.wa1);
  wa.replace(QStringLiteral("wei2"), s.wa2);
  wa.replace(QStringLiteral("wei3"), s.wb1);
  wa.replace(QStringLiteral("wei4"), s.wb2);
    wa.replace(QStringLiteral("spyo"), s.s);
  }
  // These boxes have no field behind them, so each pass has to fill them itself.
  setBox(QStringLiteral("베드부피1"), four(s.v1));
  setBox(QStringLiteral("베드부피2"), four(s.v2));
  setBox(QStringLiteral("오차"), four(s.error));
  setBox(QStringLiteral("표준시료"), four(s.ws));
  setBox(QStringLiteral("시험시료"), four(s.w));
  setBox(QStringLiteral("종합판정"), s.verdict);
  // The verdict is shown twice, in the 종합판정 box and in the label beside it; both are set together
  // to stay equal.
  setLabel(QStringLiteral("판정4"), s.verdict);
  commitAndRefresh();
}

}  // namespace binder
