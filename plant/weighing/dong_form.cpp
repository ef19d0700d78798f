#include "plant/weighing/dong_form.h"

#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace weighing {

namespace {

QStringList scalarPublics() {
  QStringList l{QStringLiteral("j_pan"), QStringLiteral("v_cnt")};
  for (int i = 1; i <= 12; ++i) l << QStringLiteral("AAR%1").arg(i);
  for (int j = 1; j <= 4; ++j) l << QStringLiteral("P_ADCHK%1").arg(j) << QStringLiteral("P_AAR%1").arg(j);
  return l;
}

void openContainerTable(shell::Runtime& rt, const QString& table, int area) {
  const xb::Container c = xb::Container::open(shell::containerFile(rt.dataFolder(), schema::kTestContainer));
  std::shared_ptr<xb::Store> store(c.openTable(table, xb::OpenMode::Shared));
  xb::WorkArea& wa = rt.session().use(store, table, area, /*again=*/true);
  wa.goTop();
}

}  // namespace

DongForm::DongForm(shell::Runtime& rt, QWidget* parent)
    : BatchForm(rt, QStringLiteral("DONG"), QStringLiteral("동하중"), parent) {}

void DongForm::loadStep() {
  vars::Registry& g = rt().g();
  declareArrays(50);
  for (const QString& p : scalarPublics()) g.declare(p, 0);
  for (int j = 1; j <= 4; ++j) g.declare(QStringLiteral("P_ADCHK%1").arg(j), QStringLiteral("AD"));
  g.declare(QStringLiteral("j_pan"), QString());
  g.declare(QStringLiteral("특별양식"), 0);
  BaseForm::loadStep();
  openTolerances(rt());
  openWorkTable(rt(), QStringLiteral("PDBF"), QStringLiteral("DONG"), kPrintRowsArea, QStringLiteral("pdong"));
  openWorkTable(rt(), QStringLiteral("PDATA"), QStringLiteral("DONG"), kShippingArea, QStringLiteral("pdata_dong")).zap();
  openContainerTable(rt(), QStringLiteral("PYO1"), kLogArea);
  openContainerTable(rt(), QStringLiteral("PYO"), kOlderLogArea);
  rt().session().select(1);
}

void DongForm::unloadStep() {
  releasePublics(scalarPublics());
  BatchForm::unloadStep();
}

void DongForm::build() {
  buildCommon(QStringLiteral("동하중  검사성적서"), true);
  buildGrid({{.caption = "설정", .stem = "설정", .field = "su%1"},
             {.caption = "계량", .stem = "계량", .field = "", .weighed = true, .recalculates = true},
             {.caption = "오차", .stem = "오차", .field = "", .readOnly = true},
             {.caption = "오차율", .stem = "오차율", .field = "", .readOnly = true},
             {.caption = "상한", .stem = "상한", .field = "ar%1", .area = kToleranceArea},
             {.caption = "하한", .stem = "하한", .field = "al%1", .area = kToleranceArea},
             {.caption = "판정", .stem = "판정", .field = "pa%1"}},
            20, 296);
  // The weighed aggregates and admixtures take the masks of their places.
  for (int k = 1; k <= 18; ++k) {
    if (k <= 7) box(QStringLiteral("계량"), k)->setMask(QStringLiteral("9999"));
    if (k >= 13) box(QStringLiteral("계량"), k)->setMask(QStringLiteral("99.99"));
  }
}

bool DongForm::recalcRecord() {
  const DongRun run = recalcDongRecord(rt());
  return run.ok && run.r.m3Replaced;
}

void DongForm::commitRows() { shell::s_save(rt()); }

void DongForm::화면계산표시() {
  if (!tableOrNull()) return;
  if (!goCurrent()) {
    BaseForm::refreshForm();
    return;
  }
  const DongRun run = recalcDongRecord(rt());
  if (run.ok && run.r.m3Replaced) ui::message(QStringLiteral("m3값이 0입니다!"), windowTitle(), ui::Icon::Information);
  commitRows();
  BaseForm::refreshForm();
  if (run.ok) showErrors(run.r);
}

void DongForm::showErrors(const DongResult& r) {
  for (int k = 1; k <= kMaterials; ++k) {
    if (!hasScreenRow(k)) continue;
    setDisplay(QStringLiteral("오차%1").arg(k), r.diff[size_t(k)]);
    setDisplay(QStringLiteral("오차율%1").arg(k), r.error[size_t(k)]);
  }
}

}  // namespace weighing
