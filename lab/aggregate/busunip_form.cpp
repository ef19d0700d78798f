/*
 * Builds a two-trial entry screen and keeps its computed labels current. buildBody pairs each
 * input cell's name with a document field; cells whose name starts with "=" are labels that hold
 * results. 화면계산표시 recalculates from the document, publishes the result and fills those labels by
 * name, so the names in both methods must agree.
 */
#include "lab/aggregate/busunip_form.h"

#include "frame/globals.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "shell/runtime.h"

namespace aggregate {

BusunipForm::BusunipForm(shell::Runtime& rt, QWidget* parent)
    : PropertyForm(rt, QStringLiteral("BUSUNIP"), QStringLiteral("부순모래 입형판정 실적률"),
                   QStringLiteral("부순모래 입자모양판정 실적율"), true, parent) {}

void BusunipForm::initStep() {
  frame::text_backcol(this);
  focusRecordList();
}

void BusunipForm::buildBody() {
  const QString kg = QStringLiteral("999.9999");
  addTable({"항     목", "1   회", "2   회", "평   균", "비   고"},
           {
               {" 1.용기를 채운 물의질량", "용기물무게1", "cwwt1", "용기물무게2", "cwwt2", kg},
               {" 2.용기의 질량", "용기무게1", "cwt1", "용기무게2", "cwt2", kg},
               {" 3.물의 질량", "=물무게1", "", "=물무게2"},
               {" 4.물의 온도", "물온도1", "w_on1", "물온도2", "w_on2", "99.9"},
               {" 5.물의 단위용적질량", "물단위1", "wunit1", "물단위2", "wunit2"},
               {" 6.용기의 계수", "=용기계수1", "", "=용기계수2", "", {}, {{}, {"용기계수비고", "fbi"}}},
               {" 1.용기를 포함한 시료의 질량", "시료무게1", "gcsw1", "시료무게2", "gcsw2", kg},
               {" 2.단위용적질량", "=단위중량1", "", "=단위중량2", "", {},
                {{"=단위중량평균"}, {"단위중량비고", "ubi", {}, true}}},
               {" 1.절대건조 밀도", "절건비중1", "aa2", "절건비중2", "bb2"},
               {" 2.입자모양판정 실적율", "=실적율1", "", "=실적율2", "", {}, {{"=실적평균"}, {"실적비고", "sbi", {}, true}}},
           });
}

void BusunipForm::화면계산표시() {
  if (hasDocument()) {
    const ShapeResult r = recalcShape(table(), water());
    publishShape(rt().g(), r);
    // Trial k takes index k - 1 in the result arrays and the label names that end in k.
    for (int k = 1; k <= 2; ++k) {
      const QString n = QString::number(k);
      setLabel("물무게" + n, num::str(r.water[k - 1], 6, 3));
      setLabel("용기계수" + n, num::str(r.factor[k - 1], 7, 4));
      setLabel("단위중량" + n, num::str(r.unit[k - 1], 6, 3));
      setLabel("실적율" + n, num::str(r.solids[k - 1], 4, 1));
    }
    // The indexes follow the zero-based rows of the table in buildBody: 7 is the unit mass, 9 the
    // solids percentage.
    setLabel("단위중량평균", num::str(r.means[7], 6, 3));
    setLabel("실적평균", num::str(r.means[9], 4, 1));
  }
  // Runs without a document too; only the calculation above depends on one.
  commitAndRefresh();
}

}  // namespace aggregate
