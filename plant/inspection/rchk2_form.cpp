/*
 * Runs the product inspection certificate that keeps three samples in one RCHK2 row, from laying
 * out the boxes to filling the results the report prints. Leaving a limit or a sample box leads
 * through recalc to 화면계산표시, which reads the row, has computeThreeSample work out the means, dates
 * and verdicts, stores the derived fields, publishes the verdicts as global variables, saves and
 * refreshes. The three imports are another way in: they put values from other inspections or the
 * control chart into the same row, and only data_load1 itself calls the recalculation afterwards.
 * Work areas are switched on the way, so each method that leaves the document's area calls table()
 * before it goes on with the document.
 */
#include "plant/inspection/rchk2_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"

namespace inspection {

namespace {
using frame::BoxDesc;
// One handler for the onLeave and onClick of the boxes. The call goes through the base class and
// so reaches the form's own override.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }

// Sample 1's fields carry no suffix.
QString sampleField(const char* base, int k) { return QString::fromLatin1(base) + (k == 0 ? QString() : QString::number(k + 1)); }

const QString kDone = QStringLiteral("데이타 입력완료!");
}  // namespace

Rchk2Form::Rchk2Form(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("RCHK2"), QStringLiteral("제품검사 성적서"), parent) {
  printMode = 1;
  inspectionKind = 2;
}

// These names must match the ones 화면계산표시 sets, and the RCHK2 report reads them too. The result is
// 14 names: pan11 to pan13, pan21 to pan23, pan41 to pan43, pan51 to pan53, then pan3 and jpan.
QStringList Rchk2Form::resultPublics() const {
  QStringList names;
  // Item 3 is not in the loop because the 7-day strength has one verdict for the whole document,
  // pan3, with no sample digit.
  for (int item : {1, 2, 4, 5})
    for (int k = 1; k <= 3; ++k) names << QStringLiteral("pan%1%2").arg(item).arg(k);
  return names << QStringLiteral("pan3") << QStringLiteral("jpan");
}

// The base class loads first, then the other product tables are opened. Area 1 is selected last,
// so loading ends there whichever area the opening left current.
void Rchk2Form::loadStep() {
  BaseForm::loadStep();
  openProductTables(rt(), QStringLiteral("RCHK2"));
  rt().session().select(1);
}

// Everything is placed from a running y that starts under the header lookups, so moving one block
// moves those below it. The right-hand side (list, imports, shipment line) and the button bar use
// fixed positions instead and do not follow.
void Rchk2Form::build() {
  frame::buildFormTop(*this, QStringLiteral("제 품 검 사  성 적 서"));
  int y = frame::addHeaderLookups(*this, {QStringLiteral("시험자"), QStringLiteral("납품처")});
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(20, y, 300, 26);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, y + 28, 610, 26);
  y += 60;
  const auto R = recalc;
  addBoxes({
      {.member = "Dpk4", .field = "cdate", .label = "채취 일자", .at = {110, y, 110, 24}, .kind = BoxDesc::Date},
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {330, y, 100, 24}},
      {.member = "번호", .field = "gongno", .label = "시료  번호", .at = {520, y, 100, 24}},
      {.member = "Embossedfield1", .field = "ctime", .label = "시  간", .at = {110, y + 28, 60, 24}},
      {.member = "Embossedfield2", .field = "cno", .mask = "9999", .label = "차량  번호", .at = {330, y + 28, 60, 24}},
      {.member = "Embossedfield3", .field = "prd_date", .mask = "9999.99.99", .label = "제조년월일", .at = {520, y + 28, 100, 24}, .onClick = R},
      {.member = "Embossedfield5", .field = "baldate", .label = "발  송  일", .at = {110, y + 56, 60, 24}},
      {.member = "Embossedfield12", .field = "ger", .label = "수      신", .at = {330, y + 56, 200, 24}},
      {.member = "Embossedfield4", .field = "hon", .mask = "999.9", .label = "혼화재치환율", .at = {110, y + 84, 60, 24},
       .onClick = R},
  });
  y += 120;
  // The standards block's column headings; no control shows a verdict.
  {
    auto head = [this](const QString& text, int x, int yy, int w) {
      QLabel* l = addLabel(this, text, x, yy, w);
      l->setAlignment(Qt::AlignCenter);
      return l;
    };
    head(QStringLiteral("기 준"), 110, y - 4, 125);
    head(QStringLiteral("판 정"), 320, y - 4, 60);
    head(QStringLiteral("합 부"), 390, y - 4, 60);
  }
  y += 20;
  // The limits recalculate on leaving and on a click, since every verdict may depend on them; the
  // sample boxes further down do so on leaving only.
  addBoxes({
      {.member = "슬럼프1", .field = "z1", .mask = "999", .label = "슬 럼 프", .at = {110, y, 50, 24}, .onLeave = R,
       .onClick = R},
      {.member = "슬럼프오차", .field = "sh1", .mask = "999", .at = {185, y, 50, 24}, .onLeave = R, .onClick = R},
      {.member = "공기량1", .field = "z2", .mask = "99.9", .label = "공 기 량", .at = {110, y + 28, 50, 24}, .onLeave = R,
       .onClick = R},
      {.member = "공기량오차", .field = "sh2", .mask = "99.9", .at = {185, y + 28, 50, 24}, .onLeave = R, .onClick = R},
      {.member = "염화물량1", .field = "z3", .mask = "9.9999", .label = "염 화 물 량", .at = {110, y + 56, 60, 24},
       .onLeave = R, .onClick = R},
  });
  auto label = [this](const QString& text, int x, int yy, int w = 60) { return addLabel(this, text, x, yy, w); };
  label(QStringLiteral("±"), 165, y, 15);
  label(QStringLiteral("mm이내"), 240, y);
  label(QStringLiteral("±"), 165, y + 28, 15);
  label(QStringLiteral("%이내"), 240, y + 28);
  label(QStringLiteral("㎏/㎥이하"), 175, y + 56, 70);
  // This one belongs to the block above: y has grown by 120 + 20 since then, so y - 56 is the old
  // y + 84, the line of 혼화재치환율. That box ends at 110 + 60 = 170, just left of the sign.
  label(QStringLiteral("%"), 174, y - 56, 20);

  // The samples: a column each.
  int top = y + 86;
  QList<BoxDesc> samples;
  const char* slumps[] = {"슬럼1", "슬럼2", "슬럼3"};
  const char* airs[] = {"공기량", "공기량2", "공기량3"};
  const char* chlorides[] = {"염화1", "염화2", "염화3"};
  const char* temps[] = {"온도1", "온도2", "온도3"};
  label(QStringLiteral("슬럼프"), 20, top + 24);
  label(QStringLiteral("공기량"), 20, top + 52);
  label(QStringLiteral("염화물량"), 20, top + 80);
  label(QStringLiteral("온도"), 20, top + 108);
  label(QStringLiteral("mm"), 334, top + 24, 40);
  label(QStringLiteral("%"), 334, top + 52, 40);
  label(QStringLiteral("㎏/㎥"), 334, top + 80, 50);
  // Columns stand at x = 110, 190 and 270. For k = 1 the fields are sl2, air2, yum2 and ondo2,
  // while k = 0 gives the bare names.
  for (int k = 0; k < 3; ++k) {
    const int x = 110 + k * 80;
    label(QStringLiteral("%1회").arg(k + 1), x + 10, top, 40);
    samples << BoxDesc{.member = QString::fromUtf8(slumps[k]), .field = sampleField("sl", k), .mask = "999",
                       .at = {x, top + 24, 60, 24}, .onLeave = R}
            << BoxDesc{.member = QString::fromUtf8(airs[k]), .field = sampleField("air", k), .mask = "99.9",
                       .at = {x, top + 52, 60, 24}, .onLeave = R}
            << BoxDesc{.member = QString::fromUtf8(chlorides[k]), .field = sampleField("yum", k), .mask = "9.9999",
                       .at = {x, top + 80, 60, 24}, .onLeave = R}
            << BoxDesc{.member = QString::fromUtf8(temps[k]), .field = sampleField("ondo", k), .mask = "99.9",
                       .at = {x, top + 108, 60, 24}, .onLeave = R};
  }
  top += 140;
  label(QStringLiteral("압축강도"), 20, top);
  label(QStringLiteral("MPa"), 80, top, 30);
  label(QStringLiteral("7  일"), 20, top + 28);
  // Here i is the specimen, across, and the 7-day row is one for the document.
  for (int i = 1; i <= 3; ++i) {
    const QString n = QString::number(i);
    const int x = 110 + (i - 1) * 70;
    label(QStringLiteral("X %1").arg(i), x + 10, top, 40);
    samples << BoxDesc{.member = "강도7" + n, .field = "s7" + n, .mask = "999.9", .at = {x, top + 28, 60, 24},
                       .onLeave = R};
    // In the 28-day names the sample comes first and the specimen second: s2823 is sample 2,
    // specimen 3. 화면계산표시 and data_load1 build the names in the same order.
    for (int k = 1; k <= 3; ++k)
      samples << BoxDesc{.member = QStringLiteral("강도28%1%2").arg(k).arg(i), .field = QStringLiteral("s28%1%2").arg(k).arg(i),
                         .mask = "999.9", .at = {x, top + 28 + 28 * k, 60, 24}, .onLeave = R};
  }
  // The means are results: whatever is typed here, leaving the box recalculates and av28 is
  // written again from the specimens.
  for (int k = 1; k <= 3; ++k) {
    label(QStringLiteral("28 일 %1회").arg(k), 20, top + 28 + 28 * k, 80);
    samples << BoxDesc{.member = QStringLiteral("강도평균%1").arg(k), .field = QStringLiteral("av28%1").arg(k),
                       .at = {330, top + 28 + 28 * k, 60, 24}, .onLeave = R};
  }
  samples << testDateBoxes(top + 28);
  addBoxes(samples);
  // The last 28-day row ends at top + 28 + 84 + 24 = top + 136, which leaves 14 above the picker.
  addAdmixturePicker(*this, this, 20, top + 150);

  // The imports and the shipping line stand under the list: below the
  // admixture picker the button bar begins.
  const int bx = 640, yy = 520;
  // chosenSample finds this box by its member name and takes its index as the sample, so the
  // entries must stay in sample order.
  auto* which = new QComboBox(this);
  which->setObjectName(QStringLiteral("Combo1"));
  which->addItems({QStringLiteral("1회"), QStringLiteral("2회"), QStringLiteral("3회")});
  which->setGeometry(bx, yy, 60, 24);
  addMember(which);
  auto check = [this](const char* member, const QString& text, int x, int y0, int w, std::function<void()> run) {
    return addImportCheck(*this, member, text, x, y0, w, std::move(run));
  };
  // The member names matter: each import looks up its own check box by name to pass it on as the
  // place the entry comes from.
  check("Check4", QStringLiteral("중간검사데이타 불러오기"), bx + 70, yy, 170, [this] { data_load(); });
  check("Check6", QStringLiteral("제품검사1 데이타 불러오기"), bx + 245, yy, 170, [this] { data_load1(); });
  const QString tip = QStringLiteral("이곳을 클릭 하면 관리도 데이타를 불러 옵니다!!!");
  // The two chart imports share caption and tip. Check1 takes the slump, Check2 the air content.
  check("Check1", QStringLiteral("관리도에서 불러오기"), bx + 70, yy + 26, 150, [this] { chartImport(false); })->setToolTip(tip);
  check("Check2", QStringLiteral("관리도에서 불러오기"), bx + 245, yy + 26, 150, [this] { chartImport(true); })->setToolTip(tip);

  addShipmentLine(*this, yy + 60, {.labelW = 60, .plantX = bx + 70, .plantW = 90, .entryLabelX = bx + 170,
                                   .entryLabelW = 100, .entryX = bx + 270, .entryW = 130, .loadEntry = true,
                                   .takeSeries = false, .labelX = bx});

  // The list ends at 90 + 420 = 510, ten above the imports.
  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 420);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this);
  bar->setGeometry(20, 748, 1035, 40);
}

// With no table nothing happens at all. At the end of the table nothing is computed, stored or
// published, and the form is only refreshed.
void Rchk2Form::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    // z1 is not among the inputs, though the other limits are read from the row.
    ThreeSampleInput in;
    in.type = wa->get("type").toString();
    in.sh1 = wa->get("sh1").toDouble();
    in.z2 = wa->get("z2").toDouble();
    in.sh2 = wa->get("sh2").toDouble();
    in.z3 = wa->get("z3").toDouble();
    in.sh4 = wa->get("sh4").toDouble();
    in.z4 = wa->get("z4").toDouble();
    for (int i = 0; i < 3; ++i) in.s7[i] = wa->get(QStringLiteral("s7%1").arg(i + 1)).toDouble();
    for (int k = 0; k < 3; ++k) {
      SampleReading& s = in.samples[k];
      s.sl = wa->get(sampleField("sl", k)).toDouble();
      s.air = wa->get(sampleField("air", k)).toDouble();
      s.yum = wa->get(sampleField("yum", k)).toDouble();
      s.ondo = wa->get(sampleField("ondo", k)).toDouble();
      // Both digits count from 1 in the field names and from 0 in the arrays: k = 1, i = 2 reads
      // s2823 into samples[1].s28[2].
      for (int i = 0; i < 3; ++i) s.s28[i] = wa->get(QStringLiteral("s28%1%2").arg(k + 1).arg(i + 1)).toDouble();
    }
    in.cdate = wa->get("cdate").toDate();
    last_ = computeThreeSample(in);
    // The slump standard comes back as a result, so it replaces a value typed into 슬럼프1.
    putChanged(*wa, "z1", last_.z1);
    putChanged(*wa, "av7", last_.av7);
    for (int k = 0; k < 3; ++k) putChanged(*wa, QStringLiteral("av28%1").arg(k + 1), last_.av28[k]);
    putChanged(*wa, "date7", last_.date7);
    putChanged(*wa, "date28", last_.date28);
    putChanged(*wa, "g", last_.g);
    vars::Registry& g = rt().g();
    // The first digit is the item as the report prints it: 1 slump, 2 air content, 4 the 28-day
    // strength, 5 chloride. The second is the sample.
    for (int k = 0; k < 3; ++k) {
      g.set(QStringLiteral("pan1%1").arg(k + 1), last_.pan1[k]);
      g.set(QStringLiteral("pan2%1").arg(k + 1), last_.pan2[k]);
      g.set(QStringLiteral("pan4%1").arg(k + 1), last_.pan4[k]);
      g.set(QStringLiteral("pan5%1").arg(k + 1), last_.pan5[k]);
    }
    g.set("pan3", last_.pan3);
    g.set("jpan", last_.jpan);
    // Saved after all derived fields are in the row, so the stored means and dates belong to the
    // readings stored with them.
    shell::s_save(rt());
  }
  refreshForm();
}

// Counts from 0. A combo with no selection has index -1, which is clamped to sample 1, as is a
// missing combo.
int Rchk2Form::chosenSample() const {
  auto* c = qobject_cast<QComboBox*>(member(QStringLiteral("Combo1")));
  return c ? std::clamp(c->currentIndex(), 0, 2) : 0;
}

// The imports all choose their row through here, so the form's pickList applies to each of them.
bool Rchk2Form::pick(xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns) {
  return pickRow(pickList, this, wa, title, columns);
}

// Fills the chosen sample from an intermediate inspection. If the import reports failure, nothing
// is saved or announced here.
bool Rchk2Form::data_load() {
  const auto chooser = [this](auto& wa, const auto& title, const auto& columns) { return pick(wa, title, columns); };
  QWidget* at = member(QStringLiteral("Check4"));
  if (!importIntermediate(*this, at ? *at : *this, chooser, sampleField("", chosenSample()))) return false;
  shell::s_save(rt());
  ui::message(kDone, windowTitle(), ui::Icon::Information);
  refreshForm();
  return true;
}

// Copies one row of the single-sample inspection RCHK into the chosen sample. The row picked is
// the one rchk stands on when pick returns true.
bool Rchk2Form::data_load1() {
  xb::WorkArea& doc = table();
  if (doc.eof()) return false;
  xb::WorkArea& rchk = openContainerTable(rt(), schema::kTestContainer, QStringLiteral("RCHK"), kImportArea,
                                          QStringLiteral("RCHK_I"), xb::Buffering::None);
  // The key is document number, then lot number, whatever the tag's name suggests.
  rchk.indexOn(QStringLiteral("ALLTRIM(DOCUNO)+ALLTRIM(TNO)"), QStringLiteral("cdate_rchk"));
  rchk.goTop();
  const bool found =
      !rchk.eof() && pick(rchk, QStringLiteral(" >   제 품 검 사 성 적 서   < "),
                          {{"docuno", " 서류번호 ", 12}, {"tno", "로트번호", 12},    {"cdate", " 채취일자 ", 10},
                           {"g", " 규격 ", 15},        {"nap", " 현장명 ", 25},   {"lot", " 로트크기 ", 15},
                           {"air", " 공기량 ", 8},     {"sl", " 슬럼프 ", 8},     {"yum", " 염화물량 ", 10},
                           {"ondo", "온 도", 6},       {"s281", "28일강도1", 12}, {"s282", "28일강도2", 12},
                           {"s283", "28일강도3", 12}});
  table();
  if (!found || rchk.eof()) {
    tellNothingChosen(windowTitle());
    return false;
  }
  // With the third sample chosen k is 2, so s281 goes to s2831 and sl to sl3.
  const int k = chosenSample();
  QList<std::pair<QString, QVariant>> values;
  for (int i = 1; i <= 3; ++i)
    values.push_back({QStringLiteral("s28%1%2").arg(k + 1).arg(i), rchk.get(QStringLiteral("s28%1").arg(i))});
  // The slump alone among the readings is converted on the way; the others go over as they are.
  values.push_back({sampleField("sl", k), slumpFromProductRow(rchk.get("sl").toDouble())});
  values.push_back({sampleField("air", k), rchk.get("air")});
  values.push_back({sampleField("yum", k), rchk.get("yum")});
  // These fields have no sample digit. Importing into sample 2 or 3 therefore also replaces the
  // document's mix, site, lot, sampling date and 7-day strengths.
  for (const char* f : {"g", "type", "msx", "sno", "nap", "nap_code", "tno", "lot", "cdate", "s71", "s72", "s73"})
    values.push_back({QString::fromLatin1(f), rchk.get(f)});
  const QDate c = rchk.get("cdate").toDate();
  // Kept as text in the shape of the box's mask, such as 2026.03.02; an invalid date gives an
  // empty text.
  values.push_back({QStringLiteral("prd_date"), c.isValid() ? c.toString(QStringLiteral("yyyy.MM.dd")) : QString()});
  // One entry of the person's, over what the form showed.
  QWidget* at = member(QStringLiteral("Check6"));
  const frame::CellEntry e = frame::enterImport(at ? *at : *this, doc, values);
  // On Gone neither the row nor the form is touched again. Any other outcome is saved and
  // recalculated, but only Stored is announced and returned as success.
  if (e == frame::CellEntry::Gone) return false;
  shell::s_save(rt());
  if (e == frame::CellEntry::Stored) ui::message(kDone, windowTitle(), ui::Icon::Information);
  화면계산표시();
  return e == frame::CellEntry::Stored;
}

// Takes the mean of a chart row's three readings, air content or slump, into the document.
bool Rchk2Form::chartImport(bool air) {
  xb::Session& s = rt().session();
  xb::WorkArea* xbar = s.area(kChartArea);
  xb::WorkArea& doc = table();
  if (!xbar || doc.eof()) return false;
  const QDate d = doc.get("cdate").toDate();
  const char* const slump[3] = {"s1", "s2", "s3"};
  const char* const airs[3] = {"a1", "a2", "a3"};
  const char* const* fields = air ? airs : slump;
  s.select(kChartArea);
  // Only measured chart rows of the document's own sampling date are offered. Without a valid date
  // no row passes, and the import ends in the nothing-chosen message.
  xbar->setFilter([d](const xb::WorkArea& a) { return d.isValid() && a.get("tdate").toDate() == d && measuredChartRow(a); });
  xbar->goTop();
  QList<PickColumn> columns{{"docuno", "서류번호", 12}, {"tdate", "일자", 10}, {"g", "규격", 12}};
  if (air)
    columns << PickColumn{"a1", "공기량1", 10} << PickColumn{"a2", "공기량2", 10} << PickColumn{"a3", "공기량3", 10};
  else
    columns << PickColumn{"s1", "슬럼프1", 10} << PickColumn{"s2", "슬럼프2", 10} << PickColumn{"s3", "슬럼프3", 10};
  const QString title = air ? QStringLiteral(" >   관리도 공기량 데이타 [종료:Esc키]  < ")
                            : QStringLiteral(" >   관리도 슬럼프 데이타 [종료:Esc키]  < ");
  // An empty selection skips the list altogether.
  const bool onRow = !xbar->eof() && pick(*xbar, title, columns);
  // Stays empty unless a row was chosen. The readings are taken before the filter is cleared,
  // while the chosen row is still the current one.
  std::optional<double> m;
  if (onRow && !xbar->eof())
    m = chartMean(xbar->get(fields[0]).toDouble(), xbar->get(fields[1]).toDouble(), xbar->get(fields[2]).toDouble());
  // Cleared on both outcomes, before the early return, so the chart area is not left limited to
  // one date.
  xbar->clearFilter();
  table();
  if (!m) {
    tellNothingChosen(windowTitle());
    return false;
  }
  // Sample 1, whatever Combo1 shows; judged at the next recalculation. The
  // value taken is the person's entry over what the form showed.
  QWidget* tick = member(QString::fromLatin1(air ? "Check2" : "Check1"));
  const frame::CellEntry e = frame::enterImport(tick ? *tick : *this, doc, {{QString::fromLatin1(air ? "air" : "sl"), *m}});
  refreshForm();
  return e == frame::CellEntry::Stored;
}

}  // namespace inspection
