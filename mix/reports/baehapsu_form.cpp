#include "mix/reports/baehapsu_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/panels/materials.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"

namespace mixreports {

using frame::BoxDesc;

namespace {

const QString kFlag = QStringLiteral("지정사항");

void recalc(frame::BaseForm& f) { f.화면계산표시(); }

}  // namespace

BaehapsuForm::BaehapsuForm(shell::Runtime& rt, QWidget* parent)
    : MixReportForm(rt, QStringLiteral("BAEHAPSU"), QStringLiteral("배합보고서"), parent) {
  printMode = 1;
  inspectionKind = 2;
}

QStringList BaehapsuForm::resultPublics() const { return reportPublics(5, true) << kFlag; }

void BaehapsuForm::loadStep() {
  MixReportForm::loadStep();
  rt().g().set(kFlag, 0);
}

void BaehapsuForm::build() {
  buildReportTop(QStringLiteral("현장명1"), {QStringLiteral("작성일자"), QStringLiteral("발급일자")});

  const auto R = recalc;
  struct Own {
    const char* field;
    const char* label;
    QRect at;
    bool korean, recalculates;
  };
  const Own own[] = {
      {"gmc", "공사명칭", {90, 204, 540, 22}, true, true},
      {"juso", "소 재 지", {90, 228, 540, 22}, true, true},
      {"ndate", "납품예정시간", {90, 252, 220, 22}, true, true},
      {"ydate", "배합적용기간", {410, 252, 220, 22}, true, true},
      {"cont", "치기부위", {90, 276, 220, 22}, true, true},
      {"co", "시멘트종류", {410, 276, 220, 22}, true, true},
      {"gj", "골재종류에의한구분", {150, 300, 160, 22}, true, true},
      {"h2o", "물구분", {410, 300, 220, 22}, true, true},
      {"on1", "콘크리트온도", {110, 328, 40, 22}, false, false},
      {"on2", "℃∼", {185, 328, 40, 22}, false, false},
      {"jday", "보증재령", {290, 328, 40, 22}, false, true},
      {"pyair", "공 기 량", {400, 328, 40, 22}, false, true},
      {"pyair1", "±", {460, 328, 40, 22}, false, true},
      {"splus", "슬럼프증대량", {590, 328, 40, 22}, false, true},
      {"ph", "PH", {110, 354, 84, 22}, false, true},
      {"hsusu", "회수수", {250, 354, 60, 22}, false, true},
      {"bigo", "비  고", {400, 354, 230, 46}, true, false},
  };
  QList<BoxDesc> boxes;
  for (const Own& o : own)
    boxes << BoxDesc{.member = QString::fromLatin1(o.field), .field = QString::fromLatin1(o.field),
                     .mask = QString::fromLatin1(o.field).startsWith(QLatin1String("pyair")) ? "99.9" : "",
                     .label = QString::fromUtf8(o.label), .at = o.at,
                     .onLeave = o.recalculates ? std::function<void(frame::BaseForm&)>(R) : nullptr,
                     .korean = o.korean};
  // Typed over, then replaced by the recalculation unless the flag is ticked.
  boxes << BoxDesc{.member = "단위중량", .field = "uwet", .label = "단위 질량", .at = {110, 406, 70, 22}, .onLeave = R}
        << BoxDesc{.member = "물시멘트비상한치", .field = "sangwc", .label = "W/C비 상한치", .at = {290, 406, 70, 22},
                   .onLeave = R}
        << BoxDesc{.member = "단위시멘트량한도", .field = "sangce", .label = "시멘트량한도", .at = {470, 406, 70, 22},
                   .onLeave = R}
        << BoxDesc{.member = "Dpk2", .field = "jdate", .label = "출하일자", .at = {800, 406, 110, 22},
                   .kind = BoxDesc::Date};
  addBoxes(boxes);
  keep_ = new QCheckBox(QStringLiteral("지정사항인쇄안함"), this);
  keep_->setObjectName(QStringLiteral("Check1"));
  keep_->setGeometry(550, 406, 160, 22);
  addMember(keep_);
  connect(keep_, &QCheckBox::clicked, this, [this](bool on) { setKeepDesignated(on); });

  addMixBoxes({"G1", "G2", "G3", "S1", "S2", "S3", "C1", "C2", "C3", "C4", "C5", "W1", "W2"}, 20, 434);
  addMixBoxes({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "WC", "SA"}, 20, 478);

  // The five panels in one place, one shown at a time.
  const std::pair<const char*, const char*> buttons[] = {{"시 멘 트", "배합시멘"}, {"잔 골 재", "배합잔골"},
                                                         {"굵은골재", "배합골재"}, {"혼 화 재", "배합혼화"},
                                                         {"혼 화 제", "배합ad"}};
  int x = 20;
  for (const auto& [caption, cls] : buttons) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QStringLiteral("panel_") + QString::fromUtf8(cls));
    b->setGeometry(x, 524, 90, 26);
    x += 94;
    connect(b, &QPushButton::clicked, this, [this, c = QString::fromUtf8(cls)] { showPanel(c); });
  }
  for (const frame::panels::MaterialPanelDef& d : frame::panels::materialPanelDefs()) {
    auto* p = new frame::panels::MaterialPanel(*this, d, this, QString::fromUtf8(d.className) + QStringLiteral("1"));
    p->setGeometry(20, 554, 1035, 190);
    addMember(p);
    panels_ << p;
    // No caption numbers a panel's products: a box goes by its column's
    // heading and its place down the column.
    for (const frame::panels::MaterialColumn& c : d.columns)
      for (int n = 1; n <= d.rows; ++n)
        if (frame::InputBox* b = p->box(QString::fromLatin1(c.attribute), n))
          b->setProperty("caption", frame::placedCaption(QString::fromUtf8(c.caption).simplified(), n));
    // A box whose field the document's table does not hold (the third
    // cement's density) stores nothing: what is typed there is refused.
    for (const frame::panels::MaterialColumn& c : d.columns)
      for (int n = 1; n <= d.rows; ++n)
        if (frame::InputBox* b = p->box(QString::fromLatin1(c.attribute), n))
          b->setRule([b](const QString& typed) {
            const frame::Binding& at = b->binding();
            xb::WorkArea* wa = at.bound() ? at.area() : nullptr;
            if (typed.trimmed().isEmpty() || (wa && wa->fieldPos(at.field))) return QString();
            return QStringLiteral("'%1' 난의 값은 서류에 저장할 곳이 없어 입력할 수 없습니다.").arg(frame::boxCaption(*b));
          });
  }
  showPanel(QStringLiteral("배합시멘"));

  invoice_ = new QComboBox(this);
  invoice_->setObjectName(QStringLiteral("Combo1"));
  invoice_->addItem(QStringLiteral("송장입력"));
  invoice_->setGeometry(500, 524, 130, 26);
  addMember(invoice_);
  connect(invoice_, &QComboBox::activated, this, [this] { enterInvoice(); });

  fitCaptions(*this);
  flowTemperatureRow(*this);
  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 300);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

void BaehapsuForm::showPanel(const QString& className) {
  for (frame::panels::MaterialPanel* p : panels_) p->setVisible(QString::fromUtf8(p->def().className) == className);
}

void BaehapsuForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  vars::Registry& g = rt().g();
  // The document the list, the picker or the print run named.
  const int rec = int(g.number(QStringLiteral("현레코드위치")));
  if (rec >= 1 && rec <= wa->reccount()) wa->go(rec);
  publishSlots(g, {});
  if (wa->eof() || rec < 1 || rec > wa->reccount()) {
    refreshForm();
    return;
  }
  const MixValues& m = readDocumentMix(5, true);
  // The designated items are the mix's, and the commit after them: the form's own step.
  xb::StepWrites step;
  if (g.number(kFlag) == 0) {
    const Designated d = designatedItems(m);
    wa->replace("uwet", d.uwet);
    wa->replace("sangwc", d.sangwc);
    wa->replace("sangwc1", d.sangwc1);
    wa->replace("sangce", d.sangce);
    wa->replace("sangce1", d.sangce1);
    if (d.sangwcComputed) wa->replace("sangwc_1", d.sangwc);
    if (d.sangwc1Computed) wa->replace("sangwc_2", d.sangwc1);
  }
  BaseForm::화면계산표시();  // s_save: locked, and told when it cannot write
  table();
  refreshForm();
}

void BaehapsuForm::setKeepDesignated(bool on) {
  if (keep_ && keep_->isChecked() != on) keep_->setChecked(on);
  xb::WorkArea& wa = table();
  // Before the entry: the redraw after it computes with the tick as it is now.
  rt().g().set(kFlag, on ? 1 : 0);
  if (on) {
    if (wa.eof()) {
      showDesignated(0, 0, 0);
    } else {
      // The tick is the person's entry of the five limits, over what the
      // form showed: one question at most, the form then showing the file.
      QList<std::pair<QString, QVariant>> limits;
      for (const char* f : {"uwet", "sangwc", "sangce", "sangwc1", "sangce1"}) limits.push_back({QString::fromLatin1(f), 0.0});
      frame::enterImport(keep_ ? static_cast<QWidget&>(*keep_) : *this, wa, limits);
    }
  }
  // The items unticked are the mix's, computed over the row as the file
  // holds it: the form's step, never a question of the person's.
  frame::runFormStep(keep_ ? static_cast<QWidget&>(*keep_) : *this, [this] { 화면계산표시(); });
}

void BaehapsuForm::enterInvoice() {
  shell::출하현황(rt(), this);
  shell::data_입력(rt(), this, 0);
}

void BaehapsuForm::unloadStep() {
  MixReportForm::unloadStep();
  if (xb::WorkArea* wa = tableOrNull()) shell::reportCommit(rt(), 1, wa->tableUpdate(false));
}

}  // namespace mixreports
