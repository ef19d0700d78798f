/*
 * Shows and judges one sampling of delivered concrete at a time. buildScreen lays out boxes bound
 * to the table's fields, and leaving a limit or result box calls recalc. 화면계산표시 does the judging:
 * it reads the current row into an AirRow, hands it to judgeAir, keeps the outcome in last_,
 * publishes it in the runtime's registry, shows the verdict words and saves. fillNominalSlump
 * reads its number back from that registry, so it depends on a judgement having run before.
 */
#include "lab/concrete/air_form.h"

#include <QLabel>

#include "frame/buttonbar.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace concrete {

namespace {

constexpr int kPrintArea = 7;

// Same order as the flags array in 화면계산표시, which pairs the two by index. Move a name here alone
// and a flag is published under the wrong check.
const char* const kFlags[] = {"SL_PAN", "AR_PAN", "YM_PAN", "ON_PAN", "JO_PAN"};

AirRow airRowOf(const xb::WorkArea& wa) {
  auto n = [&wa](const char* f) { return wa.get(QString::fromLatin1(f)).toDouble(); };
  AirRow r;
  r.type = wa.get("type").toString();
  r.slisa = n("slisa"), r.slmi = n("slmi"), r.airisa = n("airisa"), r.airmi = n("airmi");
  r.yumisa = n("yumisa"), r.conisa = n("conisa"), r.conmi = n("conmi");
  r.slump = n("slump"), r.air = n("air"), r.yum = n("yum"), r.ondo = n("ondo");
  return r;
}

}  // namespace

AirForm::AirForm(shell::Runtime& rt, QWidget* parent)
    : FreshForm(rt, QStringLiteral("AIR"), QStringLiteral("슬럼프, 공기량, 콘크리트온도"),
                QStringLiteral("슬럼프,공기량,콘크리트온도"), parent) {
  printMode = 2;
  inspectionKind = 1;
}

// Matches the names set in 화면계산표시 one for one: the five flags and the eight BE_ values.
QStringList AirForm::resultPublics() const {
  return {"SL_PAN",  "AR_PAN",  "YM_PAN",  "ON_PAN", "JO_PAN", "BE_SLMP", "BE_SLMP1",
          "BE_SLMP2", "BE_AIR1", "BE_AIR2", "BE_YUM", "BE_CON1", "BE_CON2"};
}

void AirForm::loadStep() {
  FreshForm::loadStep();
  xb::Session& s = rt().session();
  shell::openPrintRows(rt(), QStringLiteral("AIR"), kPrintArea);
  // Selecting area 1 comes last so that the session ends there, whatever area opening the print
  // rows left selected.
  s.select(1);
}

void AirForm::buildScreen() {
  using frame::BoxDesc;
  const auto R = recalc;
  lookup("납품처1", 20, 118, 610, "납  품  처");
  lotBox(20, 146, 300);
  mixPicker(20, 174);
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "차량번호", .field = "cno", .mask = "9999", .label = "차량  번호", .at = {110, 204, 60, 24}},
      {.member = "구분", .field = "bp", .mask = "9", .label = "구  분", .at = {260, 204, 30, 24},
       .tip = "BP종류(1호기,또는 2호기)를 입력!"},
      {.member = "측정시간", .field = "time", .mask = "99:99", .label = "측정시간", .at = {400, 204, 60, 24},
       .onLeave = R},
  });
  unit(QStringLiteral("B/P:"), {225, 204, 30, 24});
  // The caption stands before "B/P:", not over it.
  if (QWidget* c = findChild<QWidget*>(QStringLiteral("구분_caption"))) c->setGeometry(178, 204, 44, 24);

  const int top = 250, head = 30, rowH = 40;
  // Five edges bound four columns, so column c is x[c + 1] - x[c] wide: 180, 220, 100 and 110
  // pixels.
  const int x[5] = {20, 200, 420, 520, 630};
  const char* heads[4] = {"항          목", "판 정 기 준", "결 과 치", "결  과"};
  for (int c = 0; c < 4; ++c) caption(QString::fromUtf8(heads[c]), {x[c], top, x[c + 1] - x[c], head}, true);
  // The limits are either a value and its tolerance, joined by ±, or two bounds; the text in
  // between tells which. high may be null, as for chloride with its single limit, and its box is
  // then left out. after must point to a string, empty for no text, because the loop dereferences
  // it.
  struct Line {
    const char* caption;
    const char *low, *lowField, *lowMask;
    const char* between;
    const char *high, *highField, *highMask;
    const char* after;
    const char *result, *resultField, *resultMask;
    const char* verdict;
  };
  const Line lines[] = {
      {"슬 럼 프(mm)", "슬럼프이상", "slisa", "999", "±", "슬럼프미만", "slmi", "99", "", "슬럼프결과", "slump", "999",
       "SL_HAP"},
      {"공 기 량(% )", "공기량이상", "airisa", "9.9", "±", "공기량미만", "airmi", "9.9", "", "공기량결과", "air", "9.9",
       "AR_HAP"},
      {"염 화 물(kg/㎥)", "염화물이상", "yumisa", "9.999999", "이하", nullptr, nullptr, nullptr, "", "염화물결과", "yum",
       "9.999999", "YM_HAP"},
      {"콘크리트온도(℃)", "콘크리트온도이상", "conisa", "99.9", "이상", "콘크리트온도미만", "conmi", "99.9", "미만",
       "콘크리트온도", "ondo", "99.9", "ON_HAP"},
  };
  // Captions are made at once but boxes are only gathered here, so member and output can find them
  // only below the addBoxes call that follows the overall verdict.
  QList<BoxDesc> boxes;
  // The checks stand at 280, 320, 360 and 400; the y left over, 440, places the overall verdict.
  int y = top + head;
  for (const Line& ln : lines) {
    caption(QString::fromUtf8(ln.caption), {x[0], y, x[1] - x[0], rowH}, true, Qt::AlignLeft | Qt::AlignVCenter);
    caption({}, {x[1], y, x[2] - x[1], rowH});
    caption({}, {x[2], y, x[3] - x[2], rowH});
    caption({}, {x[3], y, x[4] - x[3], rowH});
    boxes.append({.member = QString::fromUtf8(ln.low), .field = QString::fromLatin1(ln.lowField),
                  .mask = QString::fromLatin1(ln.lowMask), .at = {x[1] + 6, y + 8, 70, 24}, .onLeave = R});
    unit(QString::fromUtf8(ln.between), {x[1] + 80, y + 8, 30, 24});
    if (ln.high)
      boxes.append({.member = QString::fromUtf8(ln.high), .field = QString::fromLatin1(ln.highField),
                    .mask = QString::fromLatin1(ln.highMask), .at = {x[1] + 112, y + 8, 60, 24}, .onLeave = R});
    if (*ln.after) unit(QString::fromUtf8(ln.after), {x[1] + 176, y + 8, 40, 24});
    boxes.append({.member = QString::fromUtf8(ln.result), .field = QString::fromLatin1(ln.resultField),
                  .mask = QString::fromLatin1(ln.resultMask), .at = {x[2] + 6, y + 8, 88, 24}, .onLeave = R});
    boxes.append({.member = QString::fromLatin1(ln.verdict), .at = {x[3] + 6, y + 8, 98, 24}, .kind = BoxDesc::Output});
    y += rowH;
  }
  caption(QStringLiteral("종합 판정"), {x[0], y, x[1] - x[0], rowH}, true, Qt::AlignLeft | Qt::AlignVCenter);
  caption({}, {x[1], y, x[4] - x[1], rowH});
  boxes.append({.member = "JO_HAP", .at = {x[3] + 6, y + 8, 98, 24}, .kind = BoxDesc::Output});
  addBoxes(boxes);
  // A result box goes by its row and the heading over it: the sign before it
  // on the line is the limits'.
  for (const Line& ln : lines)
    if (QWidget* b = member(QString::fromUtf8(ln.result)))
      b->setProperty("caption", QString::fromUtf8(ln.caption).simplified() + QLatin1Char(' ') +
                                    QString::fromUtf8(heads[2]).simplified());
  for (const char* v : {"SL_HAP", "AR_HAP", "YM_HAP", "ON_HAP", "JO_HAP"})
    if (QLabel* l = output(QString::fromLatin1(v))) l->setAlignment(Qt::AlignCenter);
  if (frame::InputBox* b = box(QStringLiteral("슬럼프이상")))
    connect(b, &frame::InputBox::clicked, this, [this] { fillNominalSlump(); });
}

// Past the last row nothing is judged or saved and last_ keeps the earlier judgement; the form is
// still refreshed.
void AirForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    last_ = judgeAir(airRowOf(*wa));
    vars::Registry& g = rt().g();
    g.set("BE_SLMP", last_.beSlmp);
    g.set("BE_SLMP1", last_.beSlmp1);
    g.set("BE_SLMP2", last_.beSlmp2);
    g.set("BE_AIR1", last_.beAir1);
    g.set("BE_AIR2", last_.beAir2);
    g.set("BE_YUM", last_.beYum);
    g.set("BE_CON1", last_.beCon1);
    g.set("BE_CON2", last_.beCon2);
    const int flags[] = {last_.sl, last_.ar, last_.ym, last_.on, last_.jo};
    for (int i = 0; i < 5; ++i) g.set(kFlags[i], flags[i]);
    // The wording of the verdicts comes from the registry's good and nogood texts, not from this
    // form.
    const AirWords w = airWords(last_, g.text("good"), g.text("nogood"));
    showText("SL_HAP", w.sl);
    showText("AR_HAP", w.ar);
    showText("YM_HAP", w.ym);
    showText("ON_HAP", w.on);
    showText("JO_HAP", w.jo);
    shell::s_save(rt());
  }
  refreshForm();
}

// Offers the published number without judging again, and writes no field itself.
void AirForm::fillNominalSlump() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof()) return;
  if (frame::InputBox* b = box(QStringLiteral("슬럼프이상"))) b->offerNumber(rt().g().number("BE_SLMP"));
  refreshForm();
}

}  // namespace concrete
