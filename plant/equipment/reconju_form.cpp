/*
 * Builds the sheet on which two weighed trucks are compared with their specified masses, and works
 * out the results. The sheet binds boxes to fields of the current row, and recalculate reads those
 * fields, not the boxes, passes them to delivery and sends the outcome to the registry and to the
 * result cells. The two halves meet through names: a result cell's name in the sheet must match
 * the one recalculate writes to.
 */
#include "plant/equipment/reconju_form.h"

#include <QLabel>

#include "frame/mixbrow.h"
#include "plant/equipment/checks.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace equipment {

ReconjuForm::ReconjuForm(shell::Runtime& rt, QWidget* parent)
    : EquipmentForm(rt, QStringLiteral("RECONJU"), QStringLiteral("레미콘 출하 질량 검사일지"),
                    QStringLiteral("레미콘 출하 질량 검사일지"), parent) {}

// Holds the same thirteen names that recalculate sets, so a result added there belongs here too.
QStringList ReconjuForm::resultPublics() const {
  // GIJUN1 as well: the report shows truck 2's specified mass.
  return {"sil", "sil1", "gijun", "gijun1", "bu", "bu1", "buul", "buul1", "yn1", "yn2", "cal1", "cal2", "cal3"};
}

void ReconjuForm::buildSheet() {
  using frame::BoxDesc;
  siteHeader();
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, 202, 110, 24}, .kind = BoxDesc::Date},
      {.member = "단위용적중량", .field = "yong", .label = "단위용적질량", .at = {110, 230, 100, 24},
       .onLeave = recalc},
      {.member = "Embossedfield1", .field = "ti", .mask = "XX:XX", .label = "시      간", .at = {330, 230, 70, 24},
       .onLeave = recalc},
      {.member = "비고", .field = "bigo", .label = "비   고", .at = {110, 258, 400, 24}, .korean = true},
  });
  // The columns abut: 80 + 200 gives 280, and 280 + 240 gives 520, so a changed width means moving
  // the columns after it.
  const int top = 330, h = 30, xItem = 80, wItem = 200, xCol[2] = {280, 520}, wCol = 240;
  caption(QString(), {xItem, top, wItem, h}, true);
  caption(QStringLiteral("1 회 시험"), {xCol[0], top, wCol, h}, true);
  caption(QStringLiteral("2 회 시험"), {xCol[1], top, wCol, h}, true);
  // Truck 2's masses take no mask.
  testLines(top + h, {.xItem = xItem, .wItem = wItem, .xCol = {xCol[0], xCol[1]}, .wCol = wCol, .h = h, .insetY = 2},
            {
      {"차  번  호", {"차번호", "차번호1"}, {"cno", "cno1"}, ""},
      {"적   재   량", {"적재량", "적재량1"}, {"guk", "guk1"}, ""},
      {"적재 총질량", {"적재총중량", "적재총질량1"}, {"juktot", "juktot1"}, "99,999.9"},
      {"공 차 질 량", {"공차중량", "공차질량1"}, {"gong", "gong1"}, "99,999.9"},
      {"실   질  량", {"실중량", "실중량1"}, {"", ""}, ""},
      {"기준콘크리트질량", {"기준콘크리트중량", "기준콘크리트중량1"}, {"", ""}, ""},
      {"과    부    족", {"과부족", "과부족1"}, {"", ""}, ""},
      {"과  부  족  율", {"과부족율", "과부족율1"}, {"", ""}, ""},
      {"판          정", {"판정", "판정1"}, {"", ""}, ""},
  });
}

// With 800 loaded, 540 empty, 0.5 carried and a unit mass of 500, truck 1 has 260 net against 250
// specified: 10 over, or 4.0 percent, a pass.
void ReconjuForm::recalculate(xb::WorkArea& wa) {
  // Comes before the inputs are gathered, because the date given to delivery is read back from
  // cdate.
  wa.replace("cdate", wa.get("tdate"));
  DeliveryInputs in;
  auto n = [&](const char* f) { return wa.get(f).toDouble(); };
  in.guk = n("guk"), in.guk1 = n("guk1"), in.juktot = n("juktot"), in.juktot1 = n("juktot1");
  in.gong = n("gong"), in.gong1 = n("gong1"), in.yong = n("yong");
  in.tdate = wa.get("cdate").toDate();
  const DeliveryResult r = delivery(in);
  // One word per truck serves both the registry and the sheet, so the two agree. Equal net and
  // specified masses, such as 500 and 500, give the fail word.
  const QString w1 = r.yn1 ? pass() : fail(), w2 = r.yn2 ? pass() : fail();
  vars::Registry& g = rt().g();
  g.set("sil", r.sil);
  g.set("sil1", r.sil1);
  g.set("gijun", r.gijun);
  g.set("gijun1", r.gijun1);
  g.set("bu", r.bu);
  g.set("bu1", r.bu1);
  g.set("buul", r.buul);
  g.set("buul1", r.buul1);
  g.set("yn1", w1);
  g.set("yn2", w2);
  g.set("cal1", r.cal1);
  g.set("cal2", r.cal2);
  g.set("cal3", r.cal3);
  showText("실중량", massText(r.sil));
  showText("실중량1", massText(r.sil1));
  showText("기준콘크리트중량", massText(r.gijun));
  showText("기준콘크리트중량1", massText(r.gijun1));
  showText("과부족", differenceText(r.bu));
  showText("과부족1", differenceText(r.bu1));
  showText("과부족율", percentText(r.buul));
  showText("과부족율1", percentText(r.buul1));
  showText("판정", w1);
  showText("판정1", w2);
  // Marks the row again after each recalculation, even if the save button had set it to 0.
  wa.replace("use_chk", 1);
}

}  // namespace equipment
