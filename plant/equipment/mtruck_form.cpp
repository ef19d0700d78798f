/*
 * Records the agitator test of one truck: the slump of the first and last quarter samples is
 * entered, and the difference and verdict are worked out from them. These two results are written
 * into the record itself, because the report prints a line for each truck from its row. The form
 * also opens a second work area for the print rows when it loads, and has the rows follow when the
 * document number changes.
 */
#include "plant/equipment/mtruck_form.h"

#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "plant/equipment/checks.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace equipment {

MtruckForm::MtruckForm(shell::Runtime& rt, QWidget* parent)
    : EquipmentForm(rt, QStringLiteral("MTRUCK"), QStringLiteral("레미콘 트럭 성능검사"),
                    QStringLiteral("레미콘 트럭 성능검사"), parent) {
  printMode = 2;
}

void MtruckForm::loadStep() {
  EquipmentForm::loadStep();
  xb::Session& s = rt().session();
  // The print rows get an area of their own. Selecting area 1 afterwards makes it the current one
  // again, whichever area the opening left selected.
  shell::openPrintRows(rt(), QStringLiteral("MTRUCK"), kTruckPrintRowsArea);
  s.select(1);
}

void MtruckForm::build() {
  EquipmentForm::build();
  // Passes the old number first and the new one second, the order renumberRows is given them in.
  frame::onRenumber(*this, [this](const QString& before, const QString& after) { renumber(before, after); });
}

void MtruckForm::buildSheet() {
  using frame::BoxDesc;
  siteHeader();
  addBoxes({
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {330, 174, 110, 24}},
      {.member = "Dpk2", .field = "ndate", .label = "검사  기간", .at = {110, 202, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk3", .field = "ndate1", .label = "~", .at = {250, 202, 110, 24}, .kind = BoxDesc::Date},
  });
  const int top = 340, h = 32, xItem = 120, wItem = 330, xVal = 450, wVal = 300;
  caption(QStringLiteral("항             목"), {xItem, top, wItem, h}, true);
  caption(QStringLiteral("측      정      치"), {xVal, top, wVal, h}, true);
  struct Line {
    const char* item;
    const char* member;
    const char* field;
    const char* mask;
  };
  const Line lines[] = {
      {"차   량   번   호", "차량번호", "t", ""},
      {"슬  럼  프(1/4부분)    (mm)", "슬럼프", "s1", "999"},
      {"슬  럼  프(3/4부분)    (mm)", "슬럼프2", "s2", "999"},
      {"허   용   한   도      (mm)", "", "", ""},
      {"측   정   오   차      (mm)", "오차", "och", ""},
      {"판           정", "판정", "pan", ""},
      {"비      고", "Text1", "bigo", ""},
  };
  int y = top + h;
  QList<BoxDesc> boxes;
  for (const Line& l : lines) {
    caption(QString::fromUtf8(l.item), {xItem, y, wItem, h});
    // An empty member name marks the line without a box, the fixed limit. It has to be an empty
    // string and not null, as its first character is read.
    if (!*l.member) {
      caption(QStringLiteral("30 이하"), {xVal, y, wVal, h});
    } else {
      const bool remarks = QLatin1String(l.field) == QLatin1String("bigo");
      BoxDesc b{.member = QString::fromUtf8(l.member), .field = QString::fromLatin1(l.field),
                .mask = QString::fromLatin1(l.mask), .at = {xVal + 2, y + 2, wVal - 4, h - 4}};
      // The remarks have no part in the calculation. The error and verdict boxes do recalculate,
      // and recalculate replaces their fields with values derived from the two slumps, so text
      // typed there does not last.
      if (!remarks) b.onLeave = recalc;
      b.korean = remarks;
      boxes.push_back(b);
    }
    y += h;
  }
  addBoxes(boxes);
}

// Needs only the two slumps; a value that does not convert counts as 0. The results go to the
// record for the printed lines and to the registry as O1 and Z. MisungForm uses the name O1 too,
// for a different figure.
void MtruckForm::recalculate(xb::WorkArea& wa) {
  const TruckResult r = truck(wa.get("s1").toDouble(), wa.get("s2").toDouble());
  wa.replace("och", r.och);
  wa.replace("pan", r.pan);
  rt().g().set(QStringLiteral("O1"), r.och);
  rt().g().set(QStringLiteral("Z"), r.pan);
}

void MtruckForm::renumber(const QString& before, const QString& after) {
  frame::renumberRows(*this, before, after);
}

}  // namespace equipment
