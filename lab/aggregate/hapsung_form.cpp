#include "lab/aggregate/hapsung_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "frame/sharedwrite.h"
#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "lab/aggregate/curve.h"
#include "lab/aggregate/reverse.h"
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
const QStringList kReadoutPublics{"XD", "YD", "nButton", "P1_Y", "Y축한눈금크기", "Y축체한눈금크기"};
// The charts the printed document reads: row 1 of S1's, S2's and the blend's table.
const QStringList kChartPublics{"gen1", "gen2", "gen3"};
// The chart starts at its axis title, a few pixels right of the blend column.
const QRect kCurveRect{692, 395, 363, 270};
QString one(double v) { return num::str(v, 7, 1).trimmed(); }
}  // namespace

BlendForm::BlendForm(shell::Runtime& rt, Form f, const QString& caption, const QString& title, QWidget* parent)
    : BaseForm(rt, aggregate::formName(f), caption, parent), kind_(f), title_(title) {
  printMode = 1;
  inspectionKind = 1;
  // What the panels' boxes run, on leaving or clicking one.
  const auto atBox = [this](auto pass) {
    return std::function<void()>([this, pass] {
      Computation c(*this, true);
      pass(*this);
    });
  };
  define(QStringLiteral("화면계산표시"), atBox([](BlendForm& f) { f.화면계산표시(); }));
  define(QStringLiteral("화면계산표시1"), atBox([](BlendForm& f) { f.화면계산표시1(); }));
  define(QStringLiteral("골재그래프표시"), atBox([](BlendForm& f) { f.골재그래프표시(); }));
  define(QStringLiteral("골재그래프표시1"), atBox([](BlendForm& f) { f.골재그래프표시1(); }));
  define(QStringLiteral("GA_HAP"), atBox([](BlendForm& f) { f.GA_HAP(); }));
  define(QStringLiteral("GA_HAP1"), atBox([](BlendForm& f) { f.GA_HAP1(); }));
  define(QStringLiteral("sj_save"), std::function<void()>([] {}));
}

void BlendForm::loadStep() {
  vars::Registry& g = rt().g();
  declareBlendResults(g, kind_);
  for (const QString& c : kChartPublics) g.declare(c, QByteArray());
  BaseForm::loadStep();
  // The work tables are the workstation's own, held for the screen's life.
  const QStringList tables = blendCurveTables(kind_);
  for (int i = 0; i < tables.size(); ++i) {
    const int area = i < 3 ? kBlendCurveAreas[i] : kSpareCurveArea;
    // A screen opened again finds its tables still held from the last time.
    if (rt().session().used(area)) rt().session().close(area, true);
    const QString path = installCurveTable(rt().workstationFolder(), kind_, tables[i]);
    rt().session().use(path, tables[i], area, true);
  }
  rt().session().select(1);
}

void BlendForm::initStep() {
  vars::Registry& g = rt().g();
  for (const QString& p : kReadoutPublics)
    if (!g.exists(p)) g.declare(p, 0);
  g.set("XD", 0);
  g.set("YD", 0);
  g.set("nButton", 0);
  BaseForm::initStep();
}

void BlendForm::unloadStep() {
  // A box or a code list left as the form hides (the focus going with it)
  // would recalculate into the released results.
  unloaded_ = true;
  vars::Registry& g = rt().g();
  releaseBlendResults(g, kind_);
  for (const QString& c : kChartPublics)
    if (g.exists(c)) g.release(c);
  BaseForm::unloadStep();
  // A closed screen holds no table: its work tables are free again.
  const QStringList tables = blendCurveTables(kind_);
  for (int i = 0; i < tables.size(); ++i) {
    const int area = i < 3 ? kBlendCurveAreas[i] : kSpareCurveArea;
    if (rt().session().used(area)) rt().session().close(area, true);
  }
  rt().session().select(1);
}

void BlendForm::build() {
  frame::buildFormTop(*this, title_);
  const bool coarse = kind_ == Form::HAPSUN25;
  if (coarse) {
    // The gravels place the library's lookup classes as 납품처1 .. 규격1;
    // the sampler, checker, place and supplier lists commit under the lock.
    int y = 90;
    for (const QString& cls : frame::standardHeaderLookups()) {
      frame::LookupSpec spec = *frame::lookupSpec(cls);
      if (spec.caption.isEmpty()) spec.caption = QStringLiteral("규      격");
      if (cls != QStringLiteral("시험자") && cls != QStringLiteral("규격")) spec.commit = frame::CommitMode::Locked;
      auto* l = new frame::HeaderLookup(*this, spec, this, cls + QStringLiteral("1"));
      l->setGeometry(20, y, 400, 26);
      y += 28;
    }
  } else {
    frame::addHeaderLookups(*this, frame::standardHeaderLookups());
  }
  frame::addDeliveredLotBoxes(*this);
  const int n = sieveCount(kind_);
  const int h = coarse ? 296 : 248, top = 318;
  auto* heading = new QLabel(coarse ? QStringLiteral("G1,G2 잔골재 입도 시험값 입력(%)")
                                    : QStringLiteral("S1,S2 잔골재 입도 시험값 입력(%)"),
                             this);
  heading->setGeometry(10, 296, 512, 20);
  heading->setAlignment(Qt::AlignCenter);
  if (coarse) {
    s1_ = new fp::golhap(*this, *this, this);
    s2_ = new fp::golhap1(*this, *this, this);
  } else {
    s1_ = new fp::hap(*this, *this, this);
    s2_ = new fp::hap1(*this, *this, this);
  }
  // A mass stands whole in the mass columns (a kilogram of sand, ten of
  // gravel: "10000.0"), in the box's own font; a percentage column is as
  // wide as "100.0" or its heading. The second panel captions only its
  // sample row, not the sieves, and is the narrower.
  auto room = [](frame::InputBox* b, const QString& text) {
    const int frameWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    return b->fontMetrics().horizontalAdvance(text) + 2 * frameWidth + 5;  // the line edit's own side margins
  };
  for (fp::GradingPanel* p : {s1_, s2_}) {
    const int rows = static_cast<fp::BlendPanel*>(p)->rows();
    frame::InputBox* sample = p->box(fp::kSample);
    const int massWidth = std::max(52, room(sample, coarse ? QStringLiteral("10000.0") : QStringLiteral("1000.0")));
    const int percentWidth = std::max(coarse ? 40 : 47, room(sample, QStringLiteral("100.0")));
    for (int k = 1; k <= rows; ++k) {
      for (const QString& stem : {fp::kMass, fp::kPassMass}) p->box(stem, k)->setFixedWidth(massWidth);
      for (const QString& stem : {fp::kRetained, fp::kPassing}) p->box(stem, k)->setFixedWidth(percentWidth);
    }
    sample->setFixedWidth(massWidth);
  }
  for (fp::GradingPanel* p : {s1_, s2_}) {
    frame::InputBox* sample = p->box(fp::kSample);
    connect(sample, &frame::InputBox::typedIn, this, [this, p, sample] {
      if (!locateDocument()) return;
      (p == s1_ ? typedS1_ : typedS2_)
          .take(table().recno(), massesOf(table(), kind_, p == s1_ ? QStringLiteral("JR") : QStringLiteral("JAN")),
                sample->number());
    });
  }
  s1_->setGeometry(10, top, 262, h);
  s2_->setGeometry(274, top, 248, h);
  for (QLabel* l : s1_->findChildren<QLabel*>())
    if (!l->objectName().isEmpty() && l->objectName() != fp::kFineness) addMember(l);

  // The blend column and the kind's limits beside the panels, row by row.
  auto* column = new QWidget(this);
  column_ = column;
  column->setObjectName(QStringLiteral("합성"));
  const int rowH = 24, first = 21;
  // The sieves and the pan: the pan's row shows no blend and holds the
  // kind's pan limits, which take no part in the grading.
  const int below = first + (n + 1) * rowH + 4;
  column->setGeometry(524, top, 167, below + 100);
  // Cells left to right: passing, retained, upper and lower limit; each as
  // wide as its heading ("통과율%") or its values ("100").
  const int cellX[] = {0, 53, 106, 137}, cellW[] = {52, 52, 30, 30};
  const QStringList heads = coarse ? QStringList{"통과율", "잔류량", "상한", "하한"}
                                   : QStringList{"통과율%", "잔류율%", "상한", "하한"};
  for (int c = 0; c < heads.size(); ++c) {
    auto* head = new QLabel(heads[c], column);
    head->setGeometry(cellX[c], 3, cellW[c], 16);
    head->setAlignment(Qt::AlignCenter);
    if (c >= 2) head->setToolTip(QStringLiteral("통과율 기준치를 입력 합니다!!"));
  }
  shell::Runtime* r = &rt();
  for (int k = 1; k <= n + 1; ++k) {
    const int y = first + (k - 1) * rowH;
    auto add = [&](const QString& name, int c, const frame::Binding& b) {
      auto* box = new frame::InputBox(column);
      box->setObjectName(name + QString::number(k));
      box->setGeometry(cellX[c], y, cellW[c], rowH - 2);
      if (b.bound()) {
        box->setBinding(b);
        box->setMask(QStringLiteral("999"));
        // A limit typed here is the kind's own: an entry of JONG when the box
        // is left; what the passes wrote there goes under the lock after it.
        fp::enterWhenLeft(*this, box);
        connect(box, &frame::InputBox::typedIn, this, [this] { limitEntered_ = true; });
        connect(box, &frame::InputBox::left, this, [this] {
          // The typed limit went with its row, or its refusal was told.
          if (!std::exchange(limitEntered_, false)) commitLimits();
        });
      } else {
        // The blend's percentages passing show through the panels' mask.
        if (name == fp::kPassing) box->setMask(QStringLiteral("999.9"));
        box->setReadOnly(true);
        // The sand blend's retained boxes of the two finest sieves stand disabled too.
        box->setEnabled(k <= n && (coarse || name != fp::kRetained || k < 6));
      }
      addMember(box);
    };
    add(fp::kPassing, 0, {});
    add(fp::kRetained, 1, {});
    add(fp::kUpper, 2, {[r] { return r->session().area(fp::kJongArea); }, QStringLiteral("SA%1").arg(k)});
    add(fp::kLower, 3, {[r] { return r->session().area(fp::kJongArea); }, QStringLiteral("HA%1").arg(k)});
  }
  auto* ratio = new QLabel(QStringLiteral("합성비(S1:S2)"), column);
  ratio->setGeometry(0, below + 22, 167, 16);
  QList<frame::BoxDesc> boxes;
  boxes.append({.member = "BI", .field = "BI", .mask = "999", .at = {0, below + 40, 50, 22}});
  boxes.append({.member = "BI1", .field = "BI1", .mask = "999", .at = {54, below + 40, 50, 22}});
  addBoxes(boxes, column);
  auto* prompt = new QLabel(QStringLiteral("원하는 합성비율을 입력 하세요"), column);
  prompt->setWordWrap(true);
  prompt->setGeometry(0, below + 64, 167, 34);
  auto* fmCaption = new QLabel(coarse ? QStringLiteral("조 립 율") : QStringLiteral("조립율"), column);
  fmCaption->setGeometry(0, below, 50, 18);
  auto* fm = new QLabel(column);
  fm->setObjectName(fp::kFineness);
  fm->setGeometry(54, below, 100, 18);
  addMember(fm);

  curve_ = new GradingCurve(kind_, kCurveRect, this);
  // The read-out is printed on the form at its text cell, not in the chart.
  curve_->placeReadout(this, coarse ? textCell(*this, 25, 155) : textCell(*this, 24, 122));
  for (QLabel* l : curve_->findChildren<QLabel*>())
    if (!l->objectName().isEmpty()) addMember(l);

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 200);
  if (coarse) {
    // The gravels' own list: fixed columns with the 선택 mark in every row,
    // and it stays on the document the form opened on.
    list->setFixedColumns({{QStringLiteral("use_chk"), QStringLiteral("선택"), 15, true},
                           {QStringLiteral("docuno"), QStringLiteral("서류번호"), 90},
                           {QStringLiteral("agg"), QStringLiteral("규  격"), 90},
                           {QStringLiteral("nap"), QStringLiteral("납 품 처"), list->width() - 200}});
    list->onTick = [this, list] {
      if (!tableOrNull() || table().eof()) return;
      // The tick is the person's: one entry over the mark the list showed.
      const QVariant shown = table().get("USE_CHK");
      frame::enterValues(*list, table(), QStringLiteral("선택"),
                         {{QStringLiteral("USE_CHK"), shown.toInt() == 1 ? 0 : 1, shown}});
      list->reload();
    };
  }
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);

  // Without a document there is no kind: its limit boxes show none and take
  // none, or a typed limit would land in whatever kind JONG last stood on.
  connect(this, &frame::BaseForm::noDocument, this, [this] {
    for (frame::InputBox* b : limitBoxes()) {
      b->setText(QString());
      b->setEnabled(false);
    }
    // The sieve captions are back as built.
    nameBoxes();
  });
  connect(this, &frame::BaseForm::refreshed, this, [this] {
    if (!tableOrNull() || table().eof()) return;
    for (frame::InputBox* b : limitBoxes()) b->setEnabled(true);
  });
  nameBoxes();
}

QList<frame::InputBox*> BlendForm::limitBoxes() const {
  QList<frame::InputBox*> out;
  for (int k = 1; k <= sieveCount(kind_) + 1; ++k)
    for (const QString& stem : {fp::kUpper, fp::kLower})
      if (frame::InputBox* b = box(stem, k)) out << b;
  return out;
}

void BlendForm::nameBoxes() {
  // A sieve's line runs across S1, S2 and the blend column, read against S1's
  // sieve captions and each column's heading; S2 has no captions of its own.
  // The like columns of a line share their heading, so, as the frame does
  // for boxes of one line, they are told apart by their place in it.
  auto cell = [](QWidget* w, int row, int col) -> QLabel* {
    auto* g = w ? qobject_cast<QGridLayout*>(w->layout()) : nullptr;
    QLayoutItem* it = g ? g->itemAtPosition(row, col) : nullptr;
    return it ? qobject_cast<QLabel*>(it->widget()) : nullptr;
  };
  auto text = [](const QLabel* l) { return l ? l->text().simplified() : QString(); };
  struct Named {
    frame::InputBox* box;
    int line;
    QString name;
  };
  QList<Named> named;
  const int rows = static_cast<fp::BlendPanel*>(s1_)->rows();
  const QStringList stems{fp::kMass, fp::kRetained, fp::kPassMass, fp::kPassing};
  for (fp::GradingPanel* p : {s1_, s2_}) {
    for (int k = 1; k <= rows; ++k)
      for (int c = 0; c < stems.size(); ++c)
        if (frame::InputBox* b = p->box(stems[c], k))
          named.append({b, k, text(cell(s1_, k, 0)) + QLatin1Char(' ') + text(cell(p, 0, c + 1))});
    if (frame::InputBox* b = p->box(fp::kSample)) named.append({b, rows + 1, text(cell(p, rows + 1, 0))});
  }
  const QList<QLabel*> heads = column_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  for (int k = 1; k <= rows; ++k)
    for (const QString& stem : {fp::kPassing, fp::kRetained, fp::kUpper, fp::kLower}) {
      frame::InputBox* b = box(stem, k);
      if (!b || b->parentWidget() != column_) continue;
      const int mid = b->geometry().center().x();
      for (const QLabel* h : heads)
        if (h->y() < b->y() && h->x() <= mid && h->geometry().right() >= mid)
          named.append({b, k, text(cell(s1_, k, 0)) + QLatin1Char(' ') + text(h)});
    }
  for (const Named& a : named) {
    int place = 1, alike = 0;
    // One box of a kind per line in each panel and the column: their places order it.
    for (const Named& b : named) {
      if (b.box == a.box || b.line != a.line || b.name != a.name) continue;
      ++alike;
      if (b.box->parentWidget()->x() < a.box->parentWidget()->x()) ++place;
    }
    a.box->setProperty("caption", alike ? frame::placedCaption(a.name, place) : a.name);
  }
}

QPoint textCell(const QWidget& form, int row, int column) {
  const QFontMetrics m(form.font());
  const int w = form.width() > 0 ? form.width() : 1065;
  // A cell past the form's edge would hide the value: keep it inside.
  return {std::min(column * m.averageCharWidth(), w - 130), row * m.height()};
}

BlendForm::Computation::Computation(BlendForm& f, bool atBox) : f_(f), wasAtBox_(f.atBox_) {
  if (f_.computing_++ == 0) f_.zeroMet_ = false;
  f_.atBox_ = f_.atBox_ || atBox;
}

BlendForm::Computation::~Computation() {
  const bool atBox = f_.atBox_;
  f_.atBox_ = wasAtBox_;
  if (--f_.computing_ > 0) return;
  const bool tell = f_.zeroMet_ && !atBox;
  f_.zeroMet_ = false;
  if (tell) ui::message(noMassesMessage(), f_.windowTitle(), ui::Icon::Warning);
}

bool BlendForm::locateDocument() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return false;
  const QString want = rt().g().text("ddocuno").trimmed();
  for (wa->goTop(); !wa->eof(); wa->skip(1))
    if (wa->get("DOCUNO").toString().trimmed() == want) return true;
  return false;
}

void BlendForm::commitDocument() {
  if (!tableOrNull()) return;
  shell::reportCommit(rt(), 1, table().tableUpdateLocked(false));
  rt().session().select(1);
}

void BlendForm::commitLimits() {
  xb::Session& s = rt().session();
  xb::WorkArea* jong = s.area(fp::kJongArea);
  if (!jong || !jong->modified()) return;
  s.select(fp::kJongArea);
  shell::reportCommit(rt(), fp::kJongArea, jong->tableUpdateLocked(false));
  s.select(1);
}

void BlendForm::wholeDocument() {
  if (unloaded_) return;
  xb::Session& s = rt().session();
  xb::WorkArea* jong = s.area(fp::kJongArea);
  xb::WorkArea* c1 = s.area(kBlendCurveAreas[0]);
  xb::WorkArea* c2 = s.area(kBlendCurveAreas[1]);
  xb::WorkArea* c3 = s.area(kBlendCurveAreas[2]);
  if (!jong || !c1 || !c2 || !c3 || !locateDocument()) return;
  vars::Registry& g = rt().g();
  Computation computation(*this);
  last_ = blendPasses(kind_, table(), *jong, *c1, *c2, *c3, g);
  table();
  for (const Grading* a : {&last_.s1, &last_.s2})
    if (!a->weighed) zeroMet_ = true;
  if (kind_ == Form::HAPSUN25) {
    const KindCaptions c = kindCaptions(last_.agg);
    if (auto* l = qobject_cast<QLabel*>(member(QStringLiteral("Label22"))); l && l->text() != c.row5) {
      l->setText(c.row5);
      nameBoxes();
    }
    if (curve_ && curve_->tick(5)) curve_->tick(5)->setText(c.axis5);
  }
  showGrading(s1_, last_.s1);
  showGrading(s2_, last_.s2);
  showBlend();
  const CurvePlot plot = plotCurve(kind_, last_.blend.curve);
  if (curve_) curve_->draw(plot);
  if (g.exists("P1_Y")) {
    g.set("P1_Y", plot.origin.y());
    g.set(QStringLiteral("Y축한눈금크기"), 170);
    g.set(QStringLiteral("Y축체한눈금크기"), plot.range);
  }
  if (locateDocument()) commitDocument();
}

void BlendForm::showGrading(fp::GradingPanel* p, const Grading& g) {
  if (!p) return;
  for (int k = 1; k <= sieveCount(kind_) && k <= g.sieves.size(); ++k) {
    const SieveResult& r = g.sieves[k - 1];
    const bool shown = isCoarse(kind_) ? r.shown : true;
    p->setBox(fp::kPassing, k, shown ? one(r.passing) : QStringLiteral("0"));
    p->setBox(fp::kPassMass, k, shown ? r.passText.trimmed() : QStringLiteral("0"));
    p->setBox(fp::kRetained, k, shown ? one(r.retained) : QStringLiteral("0"));
  }
  for (frame::InputBox* b : p->findChildren<frame::InputBox*>())
    if (b->binding().bound()) b->refresh();
  p->setBox(fp::kSample, one(sampleOf(p, g.total)));
  p->setBox(fp::kFineness, g.fm);
}

double BlendForm::sampleOf(fp::GradingPanel* p, double computed) {
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof()) return computed;
  const bool first = p == s1_;
  return (first ? typedS1_ : typedS2_)
      .shown(wa->recno(), massesOf(*wa, kind_, first ? QStringLiteral("JR") : QStringLiteral("JAN")), computed);
}

void BlendForm::showBlend() {
  const Blend& b = last_.blend;
  for (int k = 1; k <= b.passing.size(); ++k) {
    if (auto* x = box(fp::kPassing, k)) x->setText(one(b.passing[k - 1]));
    if (auto* x = box(fp::kRetained, k)) x->setText(one(b.retained[k - 1]));
    if (auto* x = box(fp::kUpper, k)) x->refresh();
    if (auto* x = box(fp::kLower, k)) x->refresh();
  }
  if (auto* l = qobject_cast<QLabel*>(member(fp::kFineness))) l->setText(b.fm);
}

void BlendForm::shortPass(bool second) {
  if (unloaded_) return;
  Computation computation(*this);
  if (!locateDocument()) {
    // The framework's list step: the record on show is the document.
    if (!tableOrNull() || table().eof()) return;
  }
  double sum = 0;
  for (double m : massesOf(table(), kind_, second ? QStringLiteral("JAN") : QStringLiteral("JR"))) sum += m;
  if (num::round(sum, 6) == 0) {
    zeroMet_ = true;
    // The sample box still shows the placeholder of a document without
    // masses: nothing was typed to work the masses back from, and the
    // placeholder must not land in the pan as if weighed.
    fp::GradingPanel* p = second ? s2_ : s1_;
    const Grading& shown = second ? last_.s2 : last_.s1;
    if (!shown.weighed && p && num::val(p->box(fp::kSample)->shown()) == shown.total) {
      wholeDocument();
      return;
    }
    reverse(second);
    return;
  }
  fp::GradingPanel* p = second ? s2_ : s1_;
  p->setBox(fp::kSample, one(sampleOf(p, sum)));
  commitDocument();
  wholeDocument();
  refreshForm();
}

void BlendForm::화면계산표시() {
  // The list step passes the row it stands on; the passes find it by number.
  if (tableOrNull() && !table().eof()) rt().g().set("ddocuno", table().get("DOCUNO").toString());
  shortPass(false);
}
void BlendForm::화면계산표시1() { shortPass(true); }
void BlendForm::골재그래프표시() { wholeDocument(); }
void BlendForm::골재그래프표시1() { wholeDocument(); }
void BlendForm::골재그래프표시2() { wholeDocument(); }

bool BlendForm::reverse(bool second) {
  Computation computation(*this);
  fp::GradingPanel* p = second ? s2_ : s1_;
  xb::WorkArea* jong = rt().session().area(fp::kJongArea);
  if (!tableOrNull() || !jong || !p) return false;
  QList<double> typed;
  for (int k = 1; k <= sieveCount(kind_); ++k) typed << num::val(p->box(fp::kPassing, k)->shown());
  const QString prefix = second ? QStringLiteral("JAN") : QStringLiteral("JR");
  double sample = num::val(p->box(fp::kSample)->shown());
  // The sample is the row's as the file holds it (the move onto the document
  // read it again), unless the person typed one over these very masses.
  if (locateDocument()) {
    table().rebase();
    const QList<double> masses = massesOf(table(), kind_, prefix);
    double sum = 0;
    for (double m : masses) sum += m;
    sample = (second ? typedS2_ : typedS1_).shown(table().recno(), masses, sum);
  }
  const Reverse r = reverseOnDocument(kind_, table(), *jong, rt().g().text("ddocuno"), sample, typed, prefix);
  table();
  if (!r.ok) {
    frame::RefusedEntry typedIn;
    wholeDocument();
    typedIn.show();
    ui::message(r.message, windowTitle(), ui::Icon::Warning);
    typedIn.takeFocus();
    return false;
  }
  commitDocument();
  wholeDocument();
  return true;
}

bool BlendForm::GA_HAP() { return reverse(false); }
bool BlendForm::GA_HAP1() { return reverse(true); }

void BlendForm::그래프인쇄() {
  xb::Session& s = rt().session();
  xb::WorkArea* c1 = s.area(kBlendCurveAreas[0]);
  xb::WorkArea* c2 = s.area(kBlendCurveAreas[1]);
  xb::WorkArea* c3 = s.area(kBlendCurveAreas[2]);
  if (!c1 || !c2 || !c3) return;
  storeBlendDatasheets(kind_, last_.agg, *c1, *c2, *c3);
  vars::Registry& g = rt().g();
  xb::WorkArea* areas[] = {c1, c2, c3};
  for (int i = 0; i < 3; ++i)
    if (g.exists(kChartPublics[i]))
      g.set(kChartPublics[i], areas[i]->eof() ? QByteArray() : areas[i]->get("GEN1").toByteArray());
  table();
}

void BlendForm::mousePressEvent(QMouseEvent* e) {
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

HapsungForm::HapsungForm(shell::Runtime& rt, QWidget* parent)
    : BlendForm(rt, Form::HAPSUNG, QStringLiteral("잔골재 합성입도시험"), QStringLiteral("잔골재 합 성 입 도 시 험"),
                parent) {}

}  // namespace aggregate
