/*
 * Records a bleeding test of fresh concrete and works out its sample masses and bleeding.
 * buildScreen binds the mix, the day's conditions, sixteen timed readings and a two-column result
 * block to the table's fields. 화면계산표시 gathers the current row with bleedingOf, passes it to
 * computeBleeding, and sends the outcome three ways: to the registry, to the table and to the
 * output labels. The save comes after those writes, so the row is stored with its computed values.
 */
#include "lab/concrete/bltest_form.h"

#include <QLabel>

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace concrete {

namespace {

// Minutes of the sixteen readings, ten apart up to 60 and thirty apart from there. Index i belongs
// to field o(i + 1), so the reading at 90 minutes, index 6, is o7. The order must stay that of the
// fields.
const int kMinutes[16] = {10, 20, 30, 40, 50, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};

// The sixteen readings are handed on as text, so a blank one still differs from a typed 0. The
// masses, the area and gi_o become numbers, where a blank gives 0.
BleedingInput bleedingOf(const xb::WorkArea& wa) {
  BleedingInput in;
  for (int i = 0; i < 16; ++i) in.o[i] = wa.get("o" + QString::number(i + 1)).toString();
  auto n = [&wa](const char* f) { return wa.get(QString::fromLatin1(f)).toDouble(); };
  in.l1 = n("l1"), in.l2 = n("l2"), in.l11 = n("l11"), in.l21 = n("l21"), in.l4 = n("l4"), in.gi_o = n("gi_o");
  return in;
}

}  // namespace

BltestForm::BltestForm(shell::Runtime& rt, QWidget* parent)
    : FreshForm(rt, QStringLiteral("BLTEST"), QStringLiteral("콘크리트 블리딩 시험"), QStringLiteral("콘크리트 블리딩 시험"),
                parent) {}

void BltestForm::buildScreen() {
  using frame::BoxDesc;
  const auto R = recalc;
  lookup("시험자", 20, 118);
  lookup("채취장소", 20, 146);
  lotBox(20, 174, 300);
  mixPicker(20, 202);
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {420, 174, 100, 24}},
      {.member = "시료", .field = "si", .label = "시    료", .at = {110, 232, 200, 24}, .korean = true},
      {.member = "Embossedfield1", .field = "so", .label = "소      속", .at = {420, 232, 200, 24}, .korean = true},
  });

  // The mix of the concrete tested and the conditions on the test day. Every
  // box is as wide as its field's widest text (ten places for the mix, eight
  // for a reading), so the mix takes two rows: the ranges and ratios with the
  // levelling time, the day's conditions beside them; then the unit masses.
  struct Cell {
    // member, field and caption must not be null. mask may be, and the box then gets an empty one.
    const char *member, *field, *caption, *mask;
    int width = 92;
  };
  QList<BoxDesc> boxes;
  // Places cells side by side from x, each with its heading above its box, and returns the right
  // edge of the last one. The boxes only go into the shared list; addBoxes at the end of
  // buildScreen creates them.
  auto row = [&](const QList<Cell>& cells, int x, int top, int headH, int boxY) {
    for (const Cell& c : cells) {
      QLabel* head = caption(QString::fromUtf8(c.caption), {x, top, c.width, headH}, true);
      head->setWordWrap(true);
      boxes.append({.member = QString::fromUtf8(c.member), .field = QString::fromLatin1(c.field),
                    .mask = c.mask ? QString::fromLatin1(c.mask) : QString(), .at = {x + 2, boxY, c.width - 4, 24},
                    .onLeave = R});
      x += c.width;
    }
    return x;
  };
  row({{"골재치수", "g1", "굵은골재 치수", nullptr},
       {"슬럼프", "g2", "슬럼프 범위", nullptr},
       {"공기량", "g3", "공기량 범위", nullptr},
       {"wc", "g4", "W/C (%)", nullptr},
       {"sa", "g5", "S/A (%)", nullptr},
       {"시간", "g13", "흙손으로 고르게 한 시간", "99", 140}},
      20, 262, 28, 292);
  caption(QStringLiteral("시험일상태"), {630, 262, 70, 54}, true);
  row({{"기온", "t1", "기 온", "99", 60},
       {"실온", "t2", "실 온", "99", 60},
       {"습도", "t3", "습 도(%)", "99", 60},
       {"수온", "t4", "수 온", "99", 60},
       {"시료온도", "t5", "시료의 온도  ℃", nullptr, 105}},
      700, 262, 28, 292);
  // Seven cells of 92 pixels starting at 20 end at 664, so the heading that spans them is 644
  // wide. Taking the edge from row keeps that heading fitted when a cell is added or widened.
  const int unitsTo = row({{"w", "g6", "W", nullptr},
                           {"c", "g7", "C", nullptr},
                           {"s", "g8", "S", nullptr},
                           {"g1", "g9", "G", nullptr},
                           {"g2", "g10", "G", nullptr},
                           {"ad1", "g11", "혼화제,AD", nullptr},
                           {"ad2", "g12", "혼화제,AD", nullptr}},
                          20, 340, 22, 364);
  caption(QStringLiteral("단  위  량  (㎏/㎥)"), {20, 322, unitsTo - 20, 18}, true);

  // The readings, eight to a band.
  const int cw0 = 100, rw = 76;
  // Band and column give one running index: band 1, column 2 is i = 10, which shows 210 minutes
  // and binds field o11.
  for (int band = 0; band < 2; ++band) {
    const int ty = 396 + band * 54;
    caption(QStringLiteral("시간(분)"), {20, ty, cw0, 24}, true);
    caption(QStringLiteral("누가량:V1"), {20, ty + 24, cw0, 26}, true);
    for (int j = 0; j < 8; ++j) {
      const int i = band * 8 + j, cx = 20 + cw0 + j * rw;
      caption(QString::number(kMinutes[i]), {cx, ty, rw, 24}, true);
      boxes.append({.member = "누가량" + QString::number(i + 1), .field = "o" + QString::number(i + 1),
                    .at = {cx + 1, ty + 25, rw - 2, 24}, .onLeave = R});
    }
    unit(QStringLiteral("분"), {20 + cw0 + 8 * rw + 4, ty, 20, 24});
  }

  // The result block, two columns.
  const int top = 506, rowH = 24, cx0 = 20, cw = 260, c1 = 280, c2 = 430;
  caption(QStringLiteral("1 회"), {c1, top, 150, rowH}, true);
  caption(QStringLiteral("2 회"), {c2, top, 150, rowH}, true);
  // Member and field for each of the two columns. A computed row has outputs in both and needs no
  // fields. A null f1 makes only the first column an output, as for V1, whose second column is
  // still an entry bound to gi_o. A null m2 leaves the second column empty, as for the area, which
  // has a single value.
  struct Row {
    const char* caption;
    const char *m1, *f1, *m2, *f2;
    bool computed;
  };
  const Row rows[] = {
      {"시료와 용기의 질량(㎏)", "시료용기중량", "l1", "Embossedfield7", "l11", false},
      {"용기의 질량       (㎏)", "용기중량", "l2", "Embossedfield6", "l21", false},
      {"시료의 질량  S    (㎏)", "시료중량", nullptr, "시료중량1", nullptr, true},
      {"용기상면면적 A    (㎠)", "용기상면면적", "l4", nullptr, nullptr, false},
      {"재료의 총질량 W   (㎏)", "재료총중량", "l5", "Embossedfield5", "l51", false},
      {"물의   총질량 W   (㎏)", "물총중량", "l6", "Embossedfield4", "l61", false},
      {"누계한 블리이딩 물의용적 (기준)", "V1", nullptr, "Embossedfield2", "gi_o", false},
      {"블리이딩 량    (㏄/㎠)", "블리딩양", nullptr, "블리딩양1", nullptr, true},
      {"블리이딩 율    ( ％  )", "블리딩율", "l8", "Embossedfield3", "l81", false},
  };
  int y = top + rowH;
  for (const Row& r : rows) {
    caption(QString::fromUtf8(r.caption), {cx0, y, cw, rowH}, true, Qt::AlignLeft | Qt::AlignVCenter);
    caption({}, {c1, y, 150, rowH});
    caption({}, {c2, y, 150, rowH});
    const QRect a{c1 + 4, y + 2, 142, rowH - 4}, b{c2 + 4, y + 2, 142, rowH - 4};
    // r.f1 is tested as well as computed because a row can mix the two: V1 is calculated on the
    // left and typed on the right.
    if (r.computed || !r.f1) {
      boxes.append({.member = QString::fromUtf8(r.m1), .at = a, .kind = BoxDesc::Output});
    } else {
      boxes.append({.member = QString::fromUtf8(r.m1), .field = QString::fromLatin1(r.f1), .at = a, .onLeave = R});
    }
    if (r.m2) {
      if (r.computed)
        boxes.append({.member = QString::fromUtf8(r.m2), .at = b, .kind = BoxDesc::Output});
      else
        boxes.append({.member = QString::fromUtf8(r.m2), .field = QString::fromLatin1(r.f2), .at = b, .onLeave = R});
    }
    y += rowH;
  }
  addBoxes(boxes);
  // output finds these labels only after addBoxes has created them. They are the five Output boxes
  // of the block, set to the right like figures.
  for (const char* m : {"시료중량", "시료중량1", "블리딩양", "블리딩양1", "V1"})
    if (QLabel* l = output(QString::fromUtf8(m))) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// With no current row there is nothing to compute, so registry, table and labels stay as they were
// and the form is only refreshed.
void BltestForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    const Bleeding b = computeBleeding(bleedingOf(*wa));
    vars::Registry& g = rt().g();
    g.set("v1", b.v1);
    g.set("ll7", b.ll7);
    g.set("ll3", b.ll3);
    {
      // The inner block limits step to the four replace calls, so it is gone before the labels are
      // filled and s_save runs. A further computed field to be stored belongs inside the block.
      xb::StepWrites step;
      wa->replace("l3", b.l3);
      wa->replace("l31", b.l31);
      wa->replace("l7", b.l7);
      wa->replace("l71", b.l71);
    }
    // The labels take the ll values, while the table received l3, l31, l7 and l71. Only the first
    // column's ll3 and ll7 also go to the registry, with v1, as resultPublics lists them.
    showText("시료중량", b.ll3);
    showText("시료중량1", b.ll31);
    showText("블리딩양", b.ll7);
    showText("블리딩양1", b.ll71);
    showText("V1", QString::number(b.v1));
    shell::s_save(rt());
  }
  refreshForm();
}

}  // namespace concrete
