/*
 * Builds the wash analysis screen and keeps its record, design values and boxes in step. Readings
 * become results along two paths: a reading box's click handler previews them from the box texts
 * without writing, while 화면계산표시 finds the mix, computes from the record, stores and saves. A typed
 * error runs the other way: derive works readings and results back from the errors, enterError
 * writes them as one entry, and 화면계산표시 then recalculates. The design values pass between these
 * paths as runtime variables, so a preview uses whatever the last recalculation or derivation left
 * there.
 */
#include "lab/concrete/wash_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>

#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/invoice.h"
#include "shell/overflow.h"
#include "shell/runtime.h"

namespace concrete {

namespace {

// The texts are literals that buildScreen converts to QString; a row with a null mask gets its box
// without one.
struct Box {
  const char *member, *field, *label, *mask;
};

// The order here is the order on screen. ma is entered like the others but is not handed to
// washResults: it goes to the comparison block unchanged.
const Box kReadings[] = {
    {"시멘트비중", "m1", "시멘트밀도", "9.99"},
    {"잔골재비중", "m2", "모래밀도", "9.99"},
    {"공기량", "ma", "공기량%", "99.9"},
    {"용적", "m3", "CONC단위용적질량시험용기내용적", "9999.99"},
    {"중량", "m4", "단위용적 측정시료의 질량", "9999.999"},
    {"표건중량", "m6", "굵은골재의 표면건조상태질량", "9999.999"},
    {"씻기시료중량", "m9", "씻기분석용 콘크리트 시료질량", "999999.9"},
    {"잔골표건중량", "m10", "5mm체 잔류굵은골재표건질량", "999999.9"},
    {"몰탈수중", "m12", "몰탈 시료의 수중질량", "999999.9"},
    {"몰탈잔골수중", "m13", "몰탈 시료중 잔골재수중질량", "999999.9"},
};

// Serves twice: buildScreen draws these rows under the readings, and resultCaption looks up a
// field's caption here.
const Box kResults[] = {
    {"단위용적", "m5", "CONC의 단위용적질량", nullptr},      {"골재중량", "m7", "단위굵은골재질량", nullptr},
    {"몰탈중량", "m8", "단위 몰탈 질량", nullptr},           {"공기중중량", "m11", "몰탈 시료의 공기중 질량", nullptr},
    {"시멘트중량", "m14", "몰탈 시료중의 시멘트 질량", nullptr}, {"잔골재중량", "m15", "몰탈 시료중의 잔골재 질량", nullptr},
    {"물중량", "m16", "몰탈 시료중의 물 질량", nullptr},       {"단위시멘", "mc", "단위 시멘트량 (㎏/㎥)", nullptr},
    {"단위잔골", "ms", "단위 잔골재량 (㎏/㎥)", nullptr},      {"단위굵은", "mg", "단위 굵은골재량(㎏/㎥)", nullptr},
    {"단위수량", "mw", "단 위 수 량 (㎏/㎥)", nullptr},        {"물시멘", "mwc", "W/C (%)", nullptr},
};

// Reads the stored record, not the boxes, so an edit not yet in the record has no part in what is
// computed from this.
WashReadings readingsOf(const xb::WorkArea& wa) {
  auto n = [&wa](const char* f) { return wa.get(QString::fromLatin1(f)).toDouble(); };
  WashReadings r;
  r.m1 = n("m1"), r.m2 = n("m2"), r.m3 = n("m3"), r.m4 = n("m4"), r.m6 = n("m6");
  r.m9 = n("m9"), r.m10 = n("m10"), r.m12 = n("m12"), r.m13 = n("m13");
  return r;
}

// What the screen calls a result's field, for a result too wide for it.
QString resultCaption(const QString& field) {
  // This table is searched first, so a field shown both here and in the comparison block, such as
  // mc, is named by its caption from the results column.
  for (const Box& b : kResults)
    if (field.compare(QString::fromLatin1(b.field), Qt::CaseInsensitive) == 0) return QString::fromUtf8(b.label);
  // Fields that have a box in the comparison block but no row in kResults.
  const std::pair<const char*, const char*> block[] = {{"oc", "Ｃ 계량오차"}, {"os", "Ｓ 계량오차"}, {"og", "Ｇ 계량오차"},
                                                      {"ow", "Ｗ 계량오차"}, {"od", "단위질량 계량오차"},
                                                      {"msa", "S / A 시험결과"}};
  for (const auto& [f, c] : block)
    if (field.compare(QString::fromLatin1(f), Qt::CaseInsensitive) == 0) return QString::fromUtf8(c);
  return {};
}

// The results into the record, all or none: one too wide for its field is
// told by its caption and nothing is written.
bool store(xb::WorkArea& wa, const WashResults& o) {
  // One list serves both the check and the writes, so a field added here is covered by both.
  const std::pair<const char*, double> v[] = {
      {"m5", o.m5}, {"m7", o.m7}, {"m8", o.m8}, {"m11", o.m11}, {"m14", o.m14}, {"m15", o.m15},
      {"m16", o.m16}, {"mc", o.mc}, {"ms", o.ms}, {"mg", o.mg}, {"mw", o.mw}, {"oc", o.oc},
      {"os", o.os}, {"og", o.og}, {"ow", o.ow}, {"od", o.od}, {"msa", o.msa}, {"mwc", o.mwc}};
  for (const auto& [f, x] : v) {
    const QString name = QString::fromLatin1(f);
    // The whole list is checked before the first replace. Checking and writing in one loop would
    // leave the earlier fields changed when a later one does not fit.
    if (!wa.fits(name, x)) {
      const int pos = wa.fieldPos(name);
      shell::tellOverflow(xb::FieldOverflow(wa.store().name(), wa.field(pos), x), {}, resultCaption(name));
      return false;
    }
  }
  // Stays in scope until the return, so it spans all eighteen writes.
  xb::StepWrites step;
  for (const auto& [f, x] : v) wa.replace(QString::fromLatin1(f), x);
  return true;
}

}  // namespace

WashForm::WashForm(shell::Runtime& rt, QWidget* parent)
    : FreshForm(rt, QStringLiteral("WASH"), QStringLiteral("콘크리트 물씻기 시험성적서"),
                QStringLiteral("콘크리트 물씻기시험성적서"), parent) {}

// design() reads these variables back as texts, so a preview before the first recalculation works
// with blank design values.
void WashForm::loadStep() {
  FreshForm::loadStep();
  // The design values are texts, blank until the first recalculation.
  for (const QString& p : resultPublics()) rt().g().set(p, QString());
}

// The boxes must exist before anything looks them up: addBoxes(boxes) has to run before the loops
// at the end, which fetch boxes by member name to set texts, alignment and handlers.
void WashForm::buildScreen() {
  using frame::BoxDesc;
  lookup("납품처1", 20, 118, 610, "납  품  처");
  lookup("시험자", 20, 146);
  lookup("확인자", 20, 174);
  lookup("채취장소", 20, 202);
  lotBox(420, 146, 210);
  mixPicker(20, 230);
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, 90, 110, 24}, .kind = BoxDesc::Date},
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {510, 174, 120, 24}},
      // A plant's name runs to its field's forty bytes: the row of the test
      // date has room for it, the column beside the lookups has not.
      {.member = "생산공장", .field = "chae", .label = "생산  공장", .at = {340, 90, 290, 24}, .korean = true},
      {.member = "수신", .field = "susin", .label = "수      신", .at = {110, 260, 200, 24}, .korean = true},
  });
  unit(QStringLiteral("B/P구분"), {330, 260, 60, 24});
  plant_ = new QComboBox(this);
  plant_->setObjectName(QStringLiteral("Combo4"));
  plant_->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
  plant_->setGeometry(390, 260, 80, 24);
  // activated fires when an item is picked. The event filter also catches the person leaving the
  // box, so a choice left as it was is validated too.
  plant_->installEventFilter(this);
  addMember(plant_);
  // Qt sends activated for the person's choice and not for an index set by code, so redrawing the
  // box on refresh does not start a recalculation.
  connect(plant_, QOverload<int>::of(&QComboBox::activated), this, [this] { plantChosen(); });
  unit(QStringLiteral("출하데이타 입력"), {480, 260, 90, 24});
  shipping_ = new QComboBox(this);
  shipping_->setObjectName(QStringLiteral("Combo2"));
  shipping_->addItems({QStringLiteral("송  장 입력"), QStringLiteral("동하중 입력")});
  shipping_->setGeometry(570, 260, 110, 24);
  shipping_->installEventFilter(this);
  addMember(shipping_);
  connect(shipping_, QOverload<int>::of(&QComboBox::activated), this, [this] { shippingChosen(); });
  // The plant box shows the document's unit.
  connect(this, &frame::BaseForm::refreshed, this, [this] {
    xb::WorkArea* wa = tableOrNull();
    if (!plant_) return;
    const bool row = wa && !wa->eof();
    const xb::Value bp = row ? wa->get("bp") : xb::Value();
    // bp counts from 1 and the list from 0: bp 2 selects index 1. A row with bp 0 selects index 0,
    // while bp 5 selects nothing and passes the text 5 along. Without a row the index is -1 and
    // the text empty.
    const int n = bp.toInt();
    // A plant never set shows 1호기.
    frame::showChoice(*plant_, row && (n == 1 || n == 2) ? n - 1 : row && n == 0 ? 0 : -1, bp,
                      row && n ? QString::number(n) : QString());
  });

  // Readings and computed quantities: 19-pixel rows end above the button bar.
  const int top = 292, rowH = 22, readH = 19, lw = 230, bw = 80;
  // The heading and the 22 rows under it take 23 x 19 = 437 pixels, so this column ends at 292 +
  // 437 = 729.
  caption(QStringLiteral("항     목"), {20, top, lw, readH}, true);
  caption(QStringLiteral("측정치"), {20 + lw, top, bw + 10, readH}, true);
  QList<BoxDesc> boxes;
  int y = top + readH;
  // Captures nothing and takes the form as its argument; the cast holds because buildScreen adds
  // these boxes to a WashForm.
  const auto P = [](frame::BaseForm& f) { static_cast<WashForm&>(f).preview(); };
  for (const Box& b : kReadings) {
    caption(QString::fromUtf8(b.label), {20, y, lw, readH}, true, Qt::AlignLeft | Qt::AlignVCenter);
    boxes.append({.member = QString::fromUtf8(b.member), .field = QString::fromLatin1(b.field),
                  .mask = QString::fromLatin1(b.mask), .at = {22 + lw, y + 1, bw, readH - 2}, .onClick = P});
    y += readH;
  }
  // These boxes are bound to their fields but get no click handler, unlike the readings above.
  for (const Box& b : kResults) {
    caption(QString::fromUtf8(b.label), {20, y, lw, readH}, true, Qt::AlignLeft | Qt::AlignVCenter);
    boxes.append({.member = QString::fromUtf8(b.member), .field = QString::fromLatin1(b.field),
                  .at = {22 + lw, y + 1, bw, readH - 2}});
    y += readH;
  }

  // The comparison block.
  const int cx[6] = {360, 440, 520, 600, 680, 760};
  const int ctop = 292;
  const char* heads[5] = {"", "기준배합", "시험결과", "계량오차", "허용오차"};
  // Five columns need six edges: cx[5] just closes the last one, 760 - 680 = 80 wide.
  for (int c = 0; c < 5; ++c) caption(QString::fromUtf8(heads[c]), {cx[c], ctop, cx[c + 1] - cx[c], rowH}, true);
  // A null member means that the row has no box in that column; the loops below test for it before
  // converting or looking up a name.
  struct Line {
    const char *caption, *design, *result, *resultField, *error, *errorField, *allowed, *allowedText;
  };
  // Results such as mc and m5 appear here a second time under another member name, so preview()
  // has to set both boxes of each.
  const Line lines[] = {
      {"Ｃ", "기시멘", "결과1", "mc", "오차1", "oc", "허용시멘", "± 1"},
      {"Ｓ", "기준잔골", "결과2", "ms", "오차2", "os", "허용잔골", "± 3"},
      {"Ｇ", "기준굵은", "결과3", "mg", "오차3", "og", "허용굵은", "± 3"},
      {"Ｗ", "기준물", "결과4", "mw", "오차4", "ow", "허용물", "± 1"},
      {"혼화제", "기준혼화", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
      {"S / A", "기준SA", "결과5", "msa", nullptr, nullptr, nullptr, nullptr},
      {"공기량", nullptr, "결과6", "ma", nullptr, nullptr, nullptr, nullptr},
      {"단위질량", "기준단위", "결과7", "m5", "오차5", "od", nullptr, nullptr},
  };
  y = ctop + rowH;
  for (const Line& ln : lines) {
    caption(QString::fromUtf8(ln.caption), {cx[0], y, 80, rowH}, true);
    // The empty captions draw the cell frames, also where no box follows.
    for (int c = 1; c < 5; ++c) caption({}, {cx[c], y, 80, rowH});
    // Leaves the frame visible around the box: a cell of 80 x 22 holds a box of 76 x 20.
    auto inner = [&](int c) { return QRect{cx[c] + 2, y + 1, 76, rowH - 2}; };
    if (ln.design) boxes.append({.member = QString::fromUtf8(ln.design), .at = inner(1), .kind = BoxDesc::Output});
    if (ln.result)
      boxes.append({.member = QString::fromUtf8(ln.result), .field = QString::fromLatin1(ln.resultField), .at = inner(2)});
    // The error boxes write no field of their own: a typed error and what
    // the entry from errors derives from it are one entry (below).
    if (ln.error) boxes.append({.member = QString::fromUtf8(ln.error), .at = inner(3)});
    if (ln.allowed)
      boxes.append({.member = QString::fromUtf8(ln.allowed), .at = inner(4), .kind = BoxDesc::Output});
    y += rowH;
  }
  addBoxes(boxes);
  for (const Line& ln : lines) {
    // The allowances are fixed texts bound to no field, so setting them once here is enough.
    if (ln.allowed) showText(QString::fromUtf8(ln.allowed), QString::fromUtf8(ln.allowedText));
    if (ln.design)
      if (QLabel* l = output(QString::fromUtf8(ln.design))) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // An error typed into its box is the person's entry, with every field the
  // entry from errors derives from it: asked about once, the answer holding
  // for all of them.
  for (const Line& ln : lines) {
    if (!ln.error) continue;
    frame::InputBox* b = box(QString::fromUtf8(ln.error));
    const QString field = QString::fromLatin1(ln.errorField);
    // fieldPos is 0 for a field that the table lacks; such a box gets no entry field.
    if (xb::WorkArea* wa = tableOrNull(); wa && wa->fieldPos(field)) b->setEntryField(wa->field(wa->fieldPos(field)));
    b->setShowsField(field);
    // As the box's mask draws it after any entry: its places, and the
    // field's where the value has more, so nothing stored is hidden.
    const int maskPlaces = QString::fromUtf8(ln.error) == QStringLiteral("오차5") ? 0 : 1;
    connect(this, &frame::BaseForm::refreshed, this, [this, b, field, maskPlaces] {
      xb::WorkArea* wa = tableOrNull();
      // A refresh during an unfinished edit must not overwrite what the person is typing.
      if (!wa || wa->eof() || b->pendingEdit() || !wa->fieldPos(field)) return;
      const int pos = wa->fieldPos(field);
      const double d = wa->get(pos).toDouble();
      // Places are added until nothing stored is lost. With one mask place and a field of two
      // decimals, 1.50 shows as 1.5, but 1.25 differs from its one-place rounding and shows as
      // 1.25.
      const int most = qMax(maskPlaces, wa->field(pos).decimals);
      int shown = maskPlaces;
      while (shown < most && num::round(d, shown) != num::round(d, most)) ++shown;
      b->setText(num::str(d, 10, shown).trimmed());
    });
    connect(this, &frame::BaseForm::noDocument, this, [b] { b->setText(QString()); });
    connect(b, &frame::InputBox::entered, this, [this, b] {
      // Coming back to a box with an unfinished edit keeps the first snapshot. A new one would
      // take the typed text as the starting text, and the change would go unnoticed.
      if (b->pendingEdit()) return;
      errorOnEntry_ = b->text();
      xb::WorkArea* wa = tableOrNull();
      // One snapshot serves all the error boxes and is replaced on entering the next. It is left
      // empty without a row, which enterError recognises by its size.
      shownRow_ = wa && !wa->eof() ? wa->currentRow().values : QList<QVariant>();
    });
    connect(b, &frame::InputBox::typedIn, this, [this, b, field] {
      // Passing through the box without changing its text writes nothing and derives nothing.
      if (b->text() != errorOnEntry_) enterError(*b, field);
      // enterError may have redrawn the box, so the text to compare with next time is taken
      // afterwards.
      errorOnEntry_ = b->text();
    });
  }
}

bool WashForm::eventFilter(QObject* o, QEvent* e) {
  // Losing focus counts here just when userMove accepts the reason. The event still goes on to the
  // base class, so the focus change itself takes its normal course.
  if (e->type() == QEvent::FocusOut && (o == plant_ || o == shipping_)) {
    auto* fe = static_cast<QFocusEvent*>(e);
    if (frame::userMove(fe->reason())) {
      if (o == plant_)
        plantChosen();
      else
        shippingChosen();
    }
  }
  return FreshForm::eventFilter(o, e);
}

void WashForm::plantChosen() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof() || plant_->currentIndex() < 0) return;
  table();
  // The person's choice over what the list showed; the recalculation then
  // writes only what it computes.
  const frame::CellEntry e = frame::enterValues(*plant_, *wa, frame::boxCaption(*plant_),
                                                {{QStringLiteral("bp"), plant_->currentIndex() + 1, frame::shownChoice(*plant_)}});
  // Without a stored row or an accepted entry there is nothing to recalculate. Other outcomes go
  // on, even when the plant was not stored, whereas enterError insists on Stored.
  if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  화면계산표시();
  // 화면계산표시 returns without a refresh when there is no mix or a mortar mix, so the form is
  // refreshed here as well.
  refreshForm();
}

void WashForm::shippingChosen() {
  if (shipping_->currentIndex() != 0) return;
  shell::출하현황(rt(), this);
  shell::data_입력(rt(), this, 0);
}

// The variable names must match resultPublics(), which loadStep blanks, and those read in
// design().
void WashForm::setDesign(const WashDesign& d) {
  vars::Registry& g = rt().g();
  g.set("C1", d.c1);
  g.set("S1", d.s1);
  g.set("G1", d.g1);
  g.set("W1", d.w1);
  g.set("AAD", d.aad);
  g.set("UUTW", d.uutw);
  g.set("SSA", d.ssa);
  g.set("WWC", d.wwc);
}

WashDesign WashForm::design() const {
  const vars::Registry& g = rt().g();
  // Filled by position, so this order has to follow the order of the fields in WashDesign.
  return {g.text("C1"), g.text("S1"), g.text("G1"), g.text("W1"), g.text("AAD"), g.text("UUTW"), g.text("SSA"),
          g.text("WWC")};
}

// Works from the record in a fixed order: find the mix, publish its design values, write its code
// and the results, show the design, save, refresh. Each early return leaves the later steps
// undone.
void WashForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (wa->eof()) return;
  // No mix (the browse closed on none) computes nothing, like a mortar mix.
  if (!placeOnMix(rt(), wa->get("msx").toString(), wa->get("sno").toDouble(), true)) return;
  // placeOnMix has just succeeded, so area 50 stands on the document's mix; without that check the
  // values below would belong to some other row.
  const xb::WorkArea& md = *rt().session().area(50);
  const MixValues mix = mixValuesOf(md);
  if (isMortarMix(mix)) return;
  const WashDesign d = washDesign(mix);
  const double code = md.get("code").toDouble();
  setDesign(d);
  table();
  {
    // The mix found for the document's number is the lookup's result.
    xb::StepWrites step;
    wa->replace("sno", code);
  }
  // When a result does not fit, store() has told the person and written none of them. The design
  // boxes and s_save are then skipped, and the refresh redraws the boxes from the record.
  if (!store(*wa, washResults(readingsOf(*wa), d))) {
    refreshForm();
    return;
  }
  // The design boxes name no field, so a value from the record cannot fill them and their texts
  // are set here.
  showText("기준단위", d.uutw);
  showText("기준SA", d.ssa);
  showText("기시멘", d.c1);
  showText("기준잔골", d.s1);
  showText("기준굵은", d.g1);
  showText("기준물", d.w1);
  showText("기준혼화", d.aad);
  shell::s_save(rt());
  refreshForm();
}

namespace {


// The fields the entry from errors writes, with their values.
QList<std::pair<QString, double>> derivedFields(const WashDerived& x) {
  // Besides the results, the readings m4, m6, m12 and m13 are replaced by derived values. m1, m2,
  // m3, m9 and m10 are not in the list and keep what was measured.
  return {{"m4", x.readings.m4}, {"m5", x.results.m5}, {"m6", x.readings.m6}, {"m7", x.results.m7},
          {"m8", x.results.m8}, {"m11", x.results.m11}, {"m12", x.readings.m12}, {"m13", x.readings.m13},
          {"m14", x.results.m14}, {"m15", x.results.m15}, {"m16", x.results.m16}, {"mc", x.results.mc},
          {"ms", x.results.ms}, {"mg", x.results.mg}, {"mw", x.results.mw}, {"oc", x.results.oc},
          {"os", x.results.os}, {"og", x.results.og}, {"ow", x.results.ow}, {"od", x.results.od},
          {"msa", x.results.msa}, {"mwc", x.results.mwc}};
}

}  // namespace

std::optional<WashDerived> WashForm::derive(const std::optional<std::pair<QString, double>>& typed) {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return std::nullopt;
  table();
  if (wa->eof()) return std::nullopt;
  if (!placeOnMix(rt(), wa->get("msx").toString(), wa->get("sno").toDouble(), true)) return std::nullopt;
  // Design values come from ctrlaDesign here, while 화면계산표시 takes them from washDesign; setDesign
  // publishes these until the recalculation replaces them.
  const WashDesign d = ctrlaDesign(mixValuesOf(*rt().session().area(50)));
  setDesign(d);
  table();
  // A typed os of 2.5 gives e.os = 2.5, while oc, og and ow come from the record. The typed value
  // is not in the record yet, so it has to be passed in.
  auto error = [&](const char* f) {
    const QString name = QString::fromLatin1(f);
    return typed && typed->first.compare(name, Qt::CaseInsensitive) == 0 ? typed->second : wa->get(name).toDouble();
  };
  WashErrors e;
  e.oc = error("oc"), e.os = error("os"), e.og = error("og"), e.ow = error("ow");
  return deriveFromErrors(e, readingsOf(*wa), d);
}

void WashForm::enterError(frame::InputBox& box, const QString& field) {
  const auto x = derive(std::pair{field, box.number()});
  if (!x) return;
  xb::WorkArea& wa = table();
  QList<frame::EntryValue> entry;
  // The snapshot is used when it has one value for each field of this table. Otherwise the
  // record's present values stand in as what was shown.
  const bool shownHere = shownRow_.size() == wa.fieldCount();
  for (const auto& [f, val] : derivedFields(*x)) {
    // Positions count from 1 with 0 for an absent field, hence the skip and the pos - 1 into the
    // snapshot.
    const int pos = wa.fieldPos(f);
    if (!pos) continue;
    // Over what the screen showed as the person began typing.
    entry.push_back({f, val, shownHere ? shownRow_[pos - 1] : wa.get(pos)});
  }
  const frame::CellEntry e = frame::enterValues(box, wa, frame::boxCaption(box), entry, field);
  if (e == frame::CellEntry::Refused) {
    shell::refuseEdit();
    return;
  }
  // Kept the other's: nothing of the typed error is worked back.
  if (e != frame::CellEntry::Stored) return;
  // Runs after the entry is stored because it reads the record again: the results are recomputed
  // from the derived readings and saved.
  화면계산표시();
}

void WashForm::preview() {
  // A box that is not there counts as 0.
  auto n = [this](const char* m) {
    frame::InputBox* b = box(QString::fromUtf8(m));
    return b ? num::val(b->text()) : 0.0;
  };
  WashReadings r;
  r.m1 = n("시멘트비중"), r.m2 = n("잔골재비중"), r.m3 = n("용적"), r.m4 = n("중량"), r.m6 = n("표건중량");
  r.m9 = n("씻기시료중량"), r.m10 = n("잔골표건중량"), r.m12 = n("몰탈수중"), r.m13 = n("몰탈잔골수중");
  // Takes the design values from the runtime variables and looks up no mix, so a click moves no
  // work area.
  const WashResults o = washResults(r, design(), 1);
  // Shown only: the boxes' texts change, the record does not.
  auto show = [this](const char* m, double v, int decimals) {
    if (frame::InputBox* b = box(QString::fromUtf8(m))) b->setText(num::str(v, 10, decimals).trimmed());
  };
  show("단위용적", o.m5, 0);
  show("결과7", o.m5, 0);
  show("골재중량", o.m7, 0);
  show("몰탈중량", o.m8, 0);
  show("공기중중량", o.m11, 1);
  show("시멘트중량", o.m14, 0);
  show("잔골재중량", o.m15, 0);
  show("물중량", o.m16, 1);
  show("단위시멘", o.mc, 0);
  show("결과1", o.mc, 0);
  show("단위잔골", o.ms, 0);
  show("결과2", o.ms, 0);
  show("단위굵은", o.mg, 0);
  show("결과3", o.mg, 0);
  show("단위수량", o.mw, 0);
  show("결과4", o.mw, 0);
  show("물시멘", o.mwc, 1);
  show("결과5", o.msa, 1);
  // Air content is not computed; the reading box's own number is repeated here.
  show("결과6", n("공기량"), 1);
  show("오차1", o.oc, 1);
  show("오차2", o.os, 1);
  show("오차3", o.og, 1);
  show("오차4", o.ow, 1);
  show("오차5", o.od, 0);
}

}  // namespace concrete
