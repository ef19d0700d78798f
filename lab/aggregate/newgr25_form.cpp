#include "lab/aggregate/newgr25_form.h"

#include <QLabel>
#include <QMouseEvent>

#include "frame/formtop.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace aggregate {

namespace fp = frame::panels;

namespace {
// Curve publics of the read-out: declared by the init step, kept after closing.
const QStringList kReadoutPublics{"XD", "YD", "nButton", "P1_Y", "Y축한눈금크기", "Y축체한눈금크기"};
const QRect kCurveRect{660, 372, 395, 366};
QString one(double v) { return num::str(v, 7, 1).trimmed(); }
}  // namespace

GradingTestForm::GradingTestForm(shell::Runtime& rt, Form f, const QString& caption, const QString& title,
                                 QWidget* parent)
    : BaseForm(rt, aggregate::formName(f), caption, parent), kind_(f), title_(title) {
  printMode = 1;
  inspectionKind = 1;
  define(QStringLiteral("ga_") + aggregate::formName(f).toLower(), [this](const QString& doc) { reverseGrading(doc); });
  // Limits wait in JONG's buffer until the list is committed; nothing else to do.
  define(QStringLiteral("sj_save"), std::function<void()>([] {}));
}

void GradingTestForm::loadStep() {
  vars::Registry& g = rt().g();
  declareResults(g, kind_);
  g.declare(kChartPublic, QByteArray());
  BaseForm::loadStep();
  // The work table is the workstation's own and held for the screen's life;
  // a second program on the same folder is refused here.
  // A screen opened again (or another grading screen over the same table)
  // finds it still held in its area: this workstation's own copy goes first.
  if (rt().session().used(kCurveArea)) rt().session().close(kCurveArea);
  const QString path = installCurveTable(rt().workstationFolder(), kind_);
  rt().session().use(path, curveTable(kind_), kCurveArea, true);
  rt().session().select(1);
}

void GradingTestForm::initStep() {
  vars::Registry& g = rt().g();
  for (const QString& p : kReadoutPublics)
    if (!g.exists(p)) g.declare(p, 0);
  g.set("XD", 0);
  g.set("YD", 0);
  g.set("nButton", 0);
  BaseForm::initStep();
}

void GradingTestForm::unloadStep() {
  vars::Registry& g = rt().g();
  releaseResults(g, kind_);
  if (g.exists(kChartPublic)) g.release(kChartPublic);
  BaseForm::unloadStep();
  // A closed screen holds no table: the work table is free for the next
  // program on this workstation (the window-less print among them).
  if (rt().session().used(kCurveArea)) rt().session().close(kCurveArea, true);
  rt().session().select(1);
}

void GradingTestForm::build() {
  frame::buildFormTop(*this, title_);

  frame::addHeaderLookups(*this, frame::standardHeaderLookups());
  frame::addDeliveredLotBoxes(*this);

  panel_ = makePanel();
  panel_->setGeometry(panelRect());
  if (frame::InputBox* sample = panel_->box(fp::kSample))
    connect(sample, &frame::InputBox::typedIn, this, [this, sample] {
      if (!tableOrNull() || !locateDocument() || table().eof()) return;
      typedSample_.take(table().recno(), massesOf(table(), kind_), sample->number());
    });
  // The coarse test recaptions two sieve rows by kind.
  if (formName() == QStringLiteral("NEWGR25"))
    for (QLabel* l : panel_->findChildren<QLabel*>()) {
      if (l->text() == QStringLiteral("25mm") && l->objectName().isEmpty()) l->setObjectName(QStringLiteral("Label75"));
      if (l->text() == QStringLiteral("13mm") && l->objectName().isEmpty()) l->setObjectName(QStringLiteral("Label72"));
    }
  for (QLabel* l : panel_->findChildren<QLabel*>()) {
    if (l->objectName().isEmpty()) continue;
    addMember(l);
    // A sieve row recaptioned by kind is named, yet still its row's caption.
    static const QStringList recaptioned{"Label75", "Label72", "Label47", "Label35"};
    if (recaptioned.contains(l->objectName())) l->setProperty("kvqcCaption", true);
  }
  // Without a document there is no kind: its limit boxes show none and take
  // none, or a typed limit would land in whatever kind JONG last stood on.
  auto limitBoxes = [this] {
    QList<frame::InputBox*> out;
    for (int k = 1; k <= sieveCount(kind_) + 1; ++k)
      for (const QString& stem : {fp::kUpper, fp::kLower})
        if (frame::InputBox* b = panel_->box(stem, k)) out << b;
    return out;
  };
  connect(this, &frame::BaseForm::noDocument, this, [limitBoxes] {
    for (frame::InputBox* b : limitBoxes()) {
      b->setText(QString());
      b->setEnabled(false);
    }
  });
  connect(this, &frame::BaseForm::refreshed, this, [this, limitBoxes] {
    if (!tableOrNull() || table().eof()) return;
    for (frame::InputBox* b : limitBoxes()) b->setEnabled(true);
  });

  curve_ = new GradingCurve(kind_, kCurveRect, this);
  for (QLabel* l : curve_->findChildren<QLabel*>())
    if (!l->objectName().isEmpty()) addMember(l);

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 276);
  list->setup();
  // Buttons of their own on the form: first is Command2, previous Command1.
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

fp::GradingPanel* GradingTestForm::makePanel() {
  if (kind_ == Form::NEWGR25) return new fp::nipdo25(*this, *this, this);
  return new fp::nipdo5(*this, *this, this);
}

QRect GradingTestForm::panelRect() const { return {20, 296, 620, kind_ == Form::NEWGR25 ? 350 : 296}; }

void GradingTestForm::commitDocument() {
  if (refused_ || !tableOrNull()) return;
  refused_ = !shell::reportCommit(rt(), 1, table().tableUpdateLocked(false));
  rt().session().select(1);
}

bool GradingTestForm::locateByPosition() {
  xb::WorkArea& wa = table();
  const int at = int(rt().g().number(QStringLiteral("현레코드위치")));
  if (at < 1 || at > wa.reccount()) return false;
  wa.go(at);
  return true;
}

void GradingTestForm::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && curve_) {
    const QPoint at = e->position().toPoint();
    curve_->press(at);
    vars::Registry& g = rt().g();
    if (g.exists("XD")) {
      g.set("XD", at.x());
      g.set("YD", at.y());
    }
  }
  BaseForm::mousePressEvent(e);
}

void GradingTestForm::화면계산표시() {
  const Pass pass(*this);
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (wa->eof()) return;
  vars::Registry& g = rt().g();
  const QString agg = wa->get("AGG").toString();
  if (kind_ == Form::NEWGR25) {
    g.set("AAGG", agg);
    g.set("ddocuno", wa->get("DOCUNO").toString());
  }
  kindCaptions(agg);
  double sum = 0;
  const QList<double> masses = massesOf(*wa, kind_);
  for (double m : masses) sum += m;
  if (panel_) panel_->setBox(fp::kSample, one(typedSample_.shown(wa->recno(), masses, sum)));
  골재그래프표시();
  commitDocument();
  refreshForm();
}

void GradingTestForm::골재그래프표시() {
  const Pass pass(*this);
  if (!tableOrNull() || !locateDocument()) return;
  xb::Session& s = rt().session();
  xb::WorkArea* jong = s.area(fp::kJongArea);
  xb::WorkArea* work = s.area(kCurveArea);
  if (!jong || !work) return;
  last_ = drawingPass(kind_, table(), *jong, *work, rt().g());
  showResults(last_, typedSample_.shown(table().recno(), massesOf(table(), kind_), last_.total));
  commitDocument();
  const CurvePlot plot = plotCurve(kind_, last_.curve);
  if (curve_) curve_->draw(plot);
  vars::Registry& g = rt().g();
  if (g.exists("P1_Y")) {
    g.set("P1_Y", plot.origin.y());
    g.set(QStringLiteral("Y축한눈금크기"), 170);
    g.set(QStringLiteral("Y축체한눈금크기"), plot.range);
  }
  그래프인쇄();
  if (locateDocument()) commitDocument();
  // The masses another workstation stored beside the one typed here are
  // those the results were computed from: every box shows the file.
  refreshForm();
}

void GradingTestForm::그래프인쇄() {
  xb::WorkArea* work = rt().session().area(kCurveArea);
  vars::Registry& g = rt().g();
  if (!work || !g.exists(kChartPublic)) return;
  work->goTop();
  g.set(kChartPublic, work->eof() ? QByteArray() : work->get("GEN1").toByteArray());
  table();
}

void GradingTestForm::showResults(const Grading& g, double sample) {
  if (!panel_) return;
  const bool coarse = isCoarse(kind_);
  // The acceptance panels show no passing masses or retained percentages.
  auto put = [this](const QString& stem, int k, const QString& text) {
    if (panel_->member(stem, k)) panel_->setBox(stem, k, text);
  };
  for (int k = 1; k <= sieveCount(kind_) && k <= g.sieves.size(); ++k) {
    const SieveResult& r = g.sieves[k - 1];
    const bool shown = coarse ? r.shown : true;
    put(fp::kPassing, k, shown ? one(r.passing) : QStringLiteral("0"));
    put(fp::kPassMass, k, shown ? r.passText.trimmed() : QStringLiteral("0"));
    put(fp::kRetained, k, shown ? one(r.retained) : QStringLiteral("0"));
    // The limit boxes are JONG's own fields: they show what the kind holds.
    if (frame::InputBox* b = panel_->box(fp::kUpper, k)) b->refresh();
    if (frame::InputBox* b = panel_->box(fp::kLower, k)) b->refresh();
  }
  panel_->setBox(fp::kSample, one(sample));
  panel_->setBox(fp::kFineness, g.fm);
}

bool GradingTestForm::reverseGrading(const QString& document) {
  xb::WorkArea* jong = rt().session().area(fp::kJongArea);
  if (!tableOrNull() || !jong || !panel_) return false;
  QList<double> typed;
  for (int k = 1; k <= sieveCount(kind_); ++k) typed << num::val(panel_->box(fp::kPassing, k)->shown());
  const double sample = num::val(panel_->box(fp::kSample)->shown());
  const Reverse r = reverseOnDocument(kind_, table(), *jong, document, sample, typed);
  table();
  if (!r.ok) {
    // The other boxes show the document again; the refused one what was
    // typed, and it takes the next keys.
    frame::RefusedEntry typedIn;
    골재그래프표시();
    typedIn.show();
    ui::message(r.message, windowTitle(), ui::Icon::Warning);
    typedIn.takeFocus();
    return false;
  }
  for (frame::InputBox* b : panel_->findChildren<frame::InputBox*>()) b->refresh();
  골재그래프표시();
  return true;
}

// ---- NEWGR25 ----

Newgr25Form::Newgr25Form(shell::Runtime& rt, QWidget* parent)
    : GradingTestForm(rt, Form::NEWGR25, QStringLiteral("굵은 골재입도시험"), QStringLiteral("굵은골재 입도시험성적서"),
                      parent) {}

bool Newgr25Form::locateDocument() {
  xb::WorkArea& wa = table();
  const QString want = rt().g().text("ddocuno").trimmed();
  for (wa.goTop(); !wa.eof(); wa.skip(1))
    if (wa.get("DOCUNO").toString().trimmed() == want) return true;
  return false;
}

void Newgr25Form::kindCaptions(const QString& agg) {
  const KindCaptions c = aggregate::kindCaptions(agg);
  auto set = [this](const char* name, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(member(QString::fromUtf8(name)))) l->setText(text);
  };
  set("Label75", c.row3);
  set("Label19", c.axis3);
  set("Label72", c.row5);
  set("Label20", c.axis5);
}

}  // namespace aggregate
