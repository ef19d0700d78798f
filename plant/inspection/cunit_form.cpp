/*
 * Lays out the intermediate inspection screen and works out its unit weight, temperature and load
 * results. Boxes bound to a field edit the CUNIT row; the output boxes have no field and show
 * calculated text. Leaving a measured box runs 화면계산표시, which gathers the row and its mix, hands
 * them to computeUnit and spreads the result over the row, the registry and the labels before
 * saving. The member names given in build are the keys by which the recalculation finds its
 * labels, so the two must agree.
 */
#include "plant/inspection/cunit_form.h"

#include <QComboBox>
#include <QLabel>
#include <utility>

#include "frame/sharedwrite.h"
#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "plant/inspection/common.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"

namespace inspection {

namespace {
using frame::BoxDesc;
// A plain function, so that one handler can be given to all the boxes that recalculate when left.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }
}  // namespace

CunitForm::CunitForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("CUNIT"), QStringLiteral("중간 검사 성적서"), parent) {
  printMode = 1;
  inspectionKind = 1;
}

// Every name 화면계산표시 sets in the registry appears here; keep the two in step when a result is added
// or renamed.
QStringList CunitForm::resultPublics() const {
  return {"k",  "o",   "e",   "PA1", "PA2",    "GG",   "GG1", "GG2", "GG3", "GG4",
          "WAT", "gg5", "su", "sil", "c_yong", "ocha", "p1",  "p2",  "p3",  "p4"};
}

// Places the left column from top to bottom, with y and then top carrying the position on. Moving
// one block therefore shifts the blocks after it, but not the list and the button bar, which have
// fixed places.
void CunitForm::build() {
  frame::buildFormTop(*this, QStringLiteral("중간  검사  성적서"));
  int y = frame::addHeaderLookups(*this, {QStringLiteral("납품처"), QStringLiteral("시험자")});
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(20, y, 300, 26);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, y + 28, 610, 26);
  y += 60;
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, y, 110, 24}, .kind = BoxDesc::Date},
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {330, y, 100, 24}},
      {.member = "측정슬럼프", .field = "sl", .mask = "999", .label = "측정슬럼프", .at = {110, y + 28, 60, 24}},
      {.member = "공기량", .field = "air", .mask = "99.9", .label = "공  기  량", .at = {330, y + 28, 60, 24}},
      {.member = "차량번호", .field = "cno", .mask = "9999", .label = "차량 번호", .at = {520, y + 28, 60, 24}},
  });
  auto label = [this](const QString& text, int x, int yy, int w = 90) { return addLabel(this, text, x, yy, w); };
  // The plant selector shows the document's plant.
  addShipmentLine(*this, y + 56, {.labelW = 90, .plantX = 110, .plantW = 100, .entryLabelX = 330, .entryLabelW = 110,
                                   .entryX = 440, .entryW = 150, .loadEntry = true, .takeSeries = false});

  const auto R = recalc;
  // The heading stands clear of the shipping line above it.
  int top = y + 112;
  // The shipment line starts at y + 56 and is 24 high, so it ends at y + 80. This heading starts
  // at y + 112 - 28 = y + 84, four pixels below it.
  label(QStringLiteral("단위용적질량"), 20, top - 28, 200);
  // The Output boxes carry no field: their text comes from the table of shown values in 화면계산표시,
  // looked up by these member names.
  addBoxes({
      {.member = "용기중량", .field = "y", .label = "용기질량", .at = {110, top, 80, 24}, .onLeave = R, .number = true},
      {.member = "용기시료", .field = "ys", .label = "용기+시료", .at = {110, top + 28, 80, 24}, .onLeave = R, .number = true},
      {.member = "용기체적", .field = "yvol", .mask = "999.99", .label = "용기체적", .at = {110, top + 56, 80, 24},
       .onLeave = R},
      {.member = "오차율", .field = "ee", .label = "기준치(%)", .at = {110, top + 84, 80, 24}, .onLeave = R, .number = true},
      {.member = "시료중량", .label = "시료질량", .at = {330, top, 80, 24}, .kind = BoxDesc::Output},
      {.member = "단위용적중량", .label = "단위용적질량", .at = {330, top + 28, 80, 24}, .kind = BoxDesc::Output},
      {.member = "시방중량", .label = "시방질량", .at = {330, top + 56, 80, 24}, .kind = BoxDesc::Output},
      {.member = "오차", .label = "오차율", .at = {330, top + 84, 80, 24}, .kind = BoxDesc::Output},
      {.member = "판정", .label = "판 정", .at = {520, top + 28, 80, 24}, .kind = BoxDesc::Output},
  });
  label(QStringLiteral("㎏"), 195, top, 20);
  label(QStringLiteral("kg"), 195, top + 28, 20);
  label(QStringLiteral("ℓ"), 195, top + 56, 20);
  label(QStringLiteral("%"), 195, top + 84, 20);
  label(QStringLiteral("㎏/㎥"), 415, top + 28, 40);

  // The last row above ends at top + 84 + 24 = top + 108, so the next block starts 16 pixels
  // lower.
  top += 124;
  QList<BoxDesc> temps;
  // The arrays below are read by row index. The names do not follow one pattern: the first
  // temperature is on and the second on2, while the times are time1 and time2, so an index cannot
  // simply be appended throughout.
  const char* suffix[] = {"", "2"};
  const char* lows[] = {"온도1", "온도11"};
  const char* highs[] = {"온도2", "온도22"};
  const char* verdicts[] = {"판정a", "판정b"};
  const char* lowFields[] = {"lowon", "lowon2"};
  const char* highFields[] = {"highon", "highon2"};
  const char* verdictFields[] = {"pana", "panb"};
  for (int i = 0; i < 2; ++i) {
    const int yy = top + 28 * i;
    temps << BoxDesc{.member = QStringLiteral("온도측정") + suffix[i], .field = QStringLiteral("on") + suffix[i],
                     .mask = "99.9", .label = "콘크리트 온도", .at = {110, yy, 60, 24}, .onLeave = R}
          << BoxDesc{.member = QStringLiteral("측정시간%1").arg(i + 1), .field = QStringLiteral("time%1").arg(i + 1),
                     .label = "측정시간", .at = {260, yy, 60, 24}, .onLeave = R}
          << BoxDesc{.member = QString::fromUtf8(lows[i]), .field = lowFields[i], .mask = "99.9", .label = "기준치",
                     .at = {384, yy, 50, 24}, .onLeave = R}
          << BoxDesc{.member = QString::fromUtf8(highs[i]), .field = highFields[i], .mask = "99.9",
                     .at = {474, yy, 50, 24}, .onLeave = R}
          << BoxDesc{.member = QString::fromUtf8(verdicts[i]), .field = verdictFields[i], .at = {570, yy, 60, 24},
                     .onLeave = R};
    label(QStringLiteral("이상"), 436, yy, 36);
    label(QStringLiteral("이하 ℃"), 526, yy, 42);
  }
  // The boxes must be added before the captions are set, because the loop below finds them by
  // member name.
  addBoxes(temps);
  // The two rows read alike: each box goes by its place among them, the
  // limits by the words around them and the verdict by what it judges.
  for (int i = 0; i < 2; ++i) {
    const std::pair<QString, QString> named[] = {
        {QStringLiteral("온도측정") + suffix[i], QStringLiteral("콘크리트 온도")},
        {QStringLiteral("측정시간%1").arg(i + 1), QStringLiteral("측정시간")},
        {QString::fromUtf8(lows[i]), QStringLiteral("기준치 이상")},
        {QString::fromUtf8(highs[i]), QStringLiteral("기준치 이하 ℃")},
        {QString::fromUtf8(verdicts[i]), QStringLiteral("콘크리트 온도 판 정")},
    };
    // A name that finds no widget is skipped. The index goes in as i + 1, so the rows count as 1
    // and 2.
    for (const auto& [m, caption] : named)
      if (QWidget* w = member(m)) w->setProperty("caption", frame::placedCaption(caption, i + 1));
  }

  // The two temperature rows take 28 + 24 = 52 pixels, which leaves a gap of 18.
  top += 70;
  addBoxes({
      {.member = "Embossedfield1", .field = "guk", .mask = "99.9", .label = "적  재  량", .at = {110, top, 80, 24},
       .onLeave = R},
      {.member = "적재총중량", .field = "juktot", .mask = "99,999.9", .label = "적재 총질량", .at = {110, top + 28, 80, 24},
       .onLeave = R},
      {.member = "공차중량", .field = "gong", .mask = "99,999.9", .label = "공 차 질 량", .at = {110, top + 56, 80, 24},
       .onLeave = R},
      {.member = "실중량", .label = "실   질   량", .at = {330, top, 80, 24}, .kind = BoxDesc::Output},
      {.member = "용적", .label = "차량계근에의한 용적", .at = {330, top + 28, 80, 24}, .kind = BoxDesc::Output},
      {.member = "과부족율", .label = "오   차   율", .at = {330, top + 56, 80, 24}, .kind = BoxDesc::Output},
      {.member = "판정_1", .label = "판  정", .at = {520, top + 28, 80, 24}, .kind = BoxDesc::Output},
  });
  label(QStringLiteral("㎥"), 195, top, 20);
  label(QStringLiteral("㎥"), 415, top + 28, 20);
  label(QStringLiteral("%"), 415, top + 56, 20);

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 600);
  list->setup();
  // The bar stands at a fixed height of 748, so rows added to the left column have to end above
  // it.
  auto* bar = new frame::ButtonBar(*this, this);
  bar->setGeometry(20, 748, 1035, 40);
}

// Runs when a measured box is left and when the plant is changed. It returns at once when the form
// has no table. With no current row it calculates and saves nothing, but still refreshes the form.
void CunitForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    UnitInput in;
    const QString series = wa->get("msx").toString();
    const double code = wa->get("sno").toDouble();
    // Without a matching mix, utw, water and water2 keep the values UnitInput starts with, and the
    // calculation runs all the same. A true result also means that area 50 is open, so the pointer
    // below can be used.
    if (findMix(rt(), series, code)) {
      xb::WorkArea& md = *rt().session().area(kMixArea);
      in.utw = md.get("utw").toDouble();
      in.water = md.get("water").toDouble();
      in.water2 = md.get("water2").toDouble();
    }
    xb::WorkArea& doc = table();
    // y, ys and ee go in as text, the remaining measurements as numbers. Keep that difference when
    // adding an input: UnitInput takes the two kinds separately.
    in.y = doc.get("y").toString();
    in.ys = doc.get("ys").toString();
    in.ee = doc.get("ee").toString();
    in.yvol = doc.get("yvol").toDouble();
    in.on = doc.get("on").toDouble();
    in.lowon = doc.get("lowon").toDouble();
    in.highon = doc.get("highon").toDouble();
    in.on2 = doc.get("on2").toDouble();
    in.lowon2 = doc.get("lowon2").toDouble();
    in.highon2 = doc.get("highon2").toDouble();
    in.guk = doc.get("guk").toDouble();
    in.juktot = doc.get("juktot").toDouble();
    in.gong = doc.get("gong").toDouble();
    vars::Registry& g = rt().g();
    // The verdict words come from the registry, so the results carry whatever wording good and
    // nogood hold. The result is kept in last_ after the call.
    last_ = computeUnit(in, g.text("good"), g.text("nogood"));
    {
      // The verdicts the recalculation gives: the form's step.
      xb::StepWrites step;
      // p2 judges the first temperature row and p3 the second. Each is compared before writing, so
      // a recalculation with the same verdict does not touch the field. The other two verdicts, p1
      // and p4, are not stored in the row.
      if (doc.get("pana").toString() != last_.p2) doc.replace("pana", last_.p2);
      if (doc.get("panb").toString() != last_.p3) doc.replace("panb", last_.p3);
    }
    g.set("k", last_.k);
    g.set("o", last_.o);
    g.set("su", last_.su);
    g.set("e", last_.e);
    g.set("WAT", last_.wat);
    g.set("p1", last_.p1);
    g.set("p2", last_.p2);
    g.set("p3", last_.p3);
    g.set("p4", last_.p4);
    // The registry gets sil itself, while the label below gets silText, its display form.
    g.set("sil", last_.sil);
    // Without a volume the report prints blanks, not a 0 that looks measured.
    g.set("c_yong", last_.cYong ? QVariant(*last_.cYong) : QVariant(QString()));
    g.set("ocha", last_.ocha ? QVariant(*last_.ocha) : QVariant(QString()));
    // Pairs each output box with its text. The names must match the members given in build, since
    // a name without a label is passed over silently.
    const std::pair<const char*, QString> shown[] = {
        {"시방중량", last_.su}, {"시료중량", last_.k},       {"단위용적중량", last_.o}, {"오차", last_.e},
        {"판정", last_.p1},     {"실중량", last_.silText}, {"용적", last_.yongText},   {"과부족율", last_.ochaText},
        {"판정_1", last_.p4}};
    for (const auto& [member, value] : shown)
      if (QLabel* l = output(QString::fromUtf8(member))) l->setText(value);
    // Comes after the verdicts are written, so they are saved together with the measurement that
    // changed them.
    shell::s_save(rt());
  }
  refreshForm();
}

}  // namespace inspection
