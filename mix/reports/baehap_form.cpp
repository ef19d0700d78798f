#include "mix/reports/baehap_form.h"

#include <QCheckBox>
#include <QLabel>

#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mixreports {

using frame::BoxDesc;

BaehapForm::BaehapForm(shell::Runtime& rt, QWidget* parent)
    : MixReportForm(rt, QStringLiteral("BAEHAP"), QStringLiteral("배합보고서"), parent) {
  printMode = 1;
  inspectionKind = 2;
}

void BaehapForm::build() {
  buildReportTop(QStringLiteral("현장명"), {QStringLiteral("시험일자")});
  // This list keeps the search field as the user last left it.
  setSearch(nullptr);

  // The form's own boxes: stored by the next commit, no recalculation.
  struct Own {
    const char* field;
    const char* label;
    QRect at;
    bool korean;
  };
  const Own own[] = {
      {"gmc", "공사명칭", {90, 204, 540, 22}, true},      {"juso", "소 재 지", {90, 228, 540, 22}, true},
      {"ndate", "납품예정기간", {90, 252, 220, 22}, true}, {"ydate", "배합적용기간", {410, 252, 220, 22}, true},
      {"cont", "타설부위", {90, 276, 220, 22}, true},     {"co", "시멘트종류", {410, 276, 220, 22}, true},
      {"gj", "골재종류", {90, 300, 220, 22}, true},       {"ad", "혼화제종류", {410, 300, 220, 22}, true},
      {"cj", "시멘트제조사명", {110, 330, 200, 22}, true}, {"bi1", "밀도", {360, 330, 60, 22}, false},
      {"js1", "품명", {110, 356, 150, 22}, true},         {"js", "산지", {300, 356, 120, 22}, true},
      {"jbi", "절건밀도", {490, 356, 50, 22}, false},      {"jbi1", "표건밀도", {600, 356, 50, 22}, false},
      {"sfm", "조립율", {700, 356, 50, 22}, false},        {"sfm1", "", {755, 356, 50, 22}, false},
      {"gs4", "품명", {110, 382, 150, 22}, true},         {"gs2", "산지", {300, 382, 120, 22}, true},
      {"gbi2", "절건밀도", {490, 382, 50, 22}, false},     {"gbi4", "표건밀도", {600, 382, 50, 22}, false},
      {"jr2", "조립율", {700, 382, 50, 22}, false},        {"jr4", "", {755, 382, 50, 22}, false},
      {"adj1", "제품명", {130, 408, 130, 22}, true},       {"adj1_1", "종류", {300, 408, 120, 22}, true},
      {"adj2", "제품명", {490, 408, 150, 22}, true},       {"adj2_2", "종류", {690, 408, 120, 22}, true},
      {"on1", "콘크리트온도", {110, 438, 40, 22}, false},  {"on2", "℃∼", {185, 438, 40, 22}, false},
      {"jday", "보증재령", {290, 438, 40, 22}, false},     {"pyair", "공기량", {400, 438, 40, 22}, false},
      {"pyair1", "±", {460, 438, 40, 22}, false},         {"splus", "슬럼프증대량", {600, 438, 40, 22}, false},
      {"h2o", "물 구 분", {110, 464, 150, 22}, true},      {"jad", "잔골재염분", {360, 464, 84, 22}, false},
      {"bigo", "비     고", {110, 490, 520, 22}, true},
  };
  QList<BoxDesc> boxes;
  for (const Own& o : own) {
    BoxDesc d{.member = QString::fromLatin1(o.field), .field = QString::fromLatin1(o.field),
              .label = QString::fromUtf8(o.label), .at = o.at, .korean = o.korean};
    // The two air-content boxes keep the caret where the click put it.
    if (d.field.startsWith(QLatin1String("pyair"))) d.selects = false;
    boxes << d;
  }
  // The designated items: shown, never stored from the box.
  boxes << BoxDesc{.member = "단위중량", .label = "단위질량", .at = {110, 520, 70, 22}}
        << BoxDesc{.member = "물시멘트비상한치", .label = "W/C비 상한치", .at = {290, 520, 70, 22}}
        << BoxDesc{.member = "단위시멘트량한도", .label = "시멘트량한도", .at = {470, 520, 70, 22}};
  addBoxes(boxes);
  for (const auto& [row, y] : {std::pair{"잔 골 재", 356}, {"굵은 골재", 382}, {"혼 화 제", 408}}) {
    auto* l = new QLabel(QString::fromUtf8(row), this);
    l->setGeometry(20, y, 54, 22);
  }
  // The material rows repeat their captions: a box goes by its row's caption
  // too, and the two boxes under one caption by their place.
  const std::pair<const char*, QList<std::pair<const char*, const char*>>> rows[] = {
      {"잔 골 재",
       {{"js1", "품명"}, {"js", "산지"}, {"jbi", "절건밀도"}, {"jbi1", "표건밀도"},
        {"sfm", "조립율 (1번째)"}, {"sfm1", "조립율 (2번째)"}}},
      {"굵은 골재",
       {{"gs4", "품명"}, {"gs2", "산지"}, {"gbi2", "절건밀도"}, {"gbi4", "표건밀도"},
        {"jr2", "조립율 (1번째)"}, {"jr4", "조립율 (2번째)"}}},
      {"혼 화 제",
       {{"adj1", "제품명 (1번째)"}, {"adj1_1", "종류 (1번째)"}, {"adj2", "제품명 (2번째)"}, {"adj2_2", "종류 (2번째)"}}}};
  for (const auto& [row, boxesOfRow] : rows)
    for (const auto& [name, caption] : boxesOfRow)
      if (QWidget* b = member(QString::fromLatin1(name)))
        b->setProperty("caption", QString::fromUtf8(row) + QLatin1Char(' ') + QString::fromUtf8(caption));
  designated_ = new QCheckBox(QStringLiteral("지정사항"), this);
  designated_->setObjectName(QStringLiteral("지정사항"));
  designated_->setGeometry(560, 520, 90, 22);
  addMember(designated_);
  connect(designated_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) tickDesignated();
  });

  addMixBoxes({"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "B1", "B2", "W1", "W2"}, 20, 556);
  addMixBoxes({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "WC", "SA"}, 20, 604);

  fitCaptions(*this);
  flowTemperatureRow(*this);
  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 250);
  // The list's own row step: the number into its box, nothing into the search field.
  list->onRowChange = [this] {
    if (frame::DocNumberField* n = numberField()) n->box()->refresh();
  };
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

// This screen keeps its boxes' own colours (no text_backcol).
void BaehapForm::initStep() {
  if (frame::DocNumberField* n = numberField()) n->setFocus(Qt::OtherFocusReason);
  focusRecordList();
}

void BaehapForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  vars::Registry& g = rt().g();
  g.set(QStringLiteral("현레코드위치"), wa->eof() ? wa->reccount() + 1 : wa->recno());
  publishSlots(g, {});
  if (wa->eof()) {
    refreshForm();
    return;
  }
  const MixValues& m = readDocumentMix(4, false);
  const double limit = cementLimit(m);
  showDesignated(m.utw, m.wc, limit);
  {
    // The designated items are the mix's: the form's own step.
    xb::StepWrites step;
    wa->replace("uwet", m.utw);
    wa->replace("sangwc", m.wc);
    wa->replace("sangce", limit);
    wa->replace("wc", m.wc);
    wa->replace("sa", m.sa);
    wa->replace("use_chk", 1);
    // Without the table lock, but what could not be written is told.
    shell::reportCommit(rt(), 1, wa->tableUpdate(false));
  }
  table();
  if (designated_) designated_->setChecked(false);
  refreshForm();
}

void BaehapForm::tickDesignated() {
  xb::WorkArea& wa = table();
  showDesignated(0, 0, 0);
  if (wa.eof()) return;
  // The tick is the person's entry of the three limits, over what the form
  // showed: one question at most.
  QList<std::pair<QString, QVariant>> limits;
  for (const char* f : {"uwet", "sangwc", "sangce"}) limits.push_back({QString::fromLatin1(f), 0.0});
  frame::enterImport(designated_ ? static_cast<QWidget&>(*designated_) : *this, wa, limits);
}

}  // namespace mixreports
