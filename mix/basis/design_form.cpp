#include "mix/basis/design_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>
#include <random>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/basis/design_guard.h"
#include "mix/basis/design_chart.h"
#include "mix/basis/design_widgets.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"

namespace basis {

namespace {

Uniform defaultUniform() {
  auto gen = std::make_shared<std::mt19937>(std::random_device{}());
  return [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); };
}

}  // namespace

DesignForm::DesignForm(shell::Runtime& rt, Uniform u, StepsFactory steps, QWidget* parent)
    : QWidget(parent, Qt::Window), ownDb_(std::make_unique<DesignDb>(rt)), db_(ownDb_.get()) {
  init(std::move(u), std::move(steps));
}

DesignForm::DesignForm(DesignDb& db, Uniform u, StepsFactory steps, QWidget* parent)
    : QWidget(parent, Qt::Window), db_(&db) {
  init(std::move(u), std::move(steps));
}

void DesignForm::init(Uniform u, StepsFactory steps) {
  setObjectName(QStringLiteral("new_nasatest"));
  setWindowTitle(kTitle);
  db_->goLast();
  design_ = std::make_unique<Design>(*db_, u ? std::move(u) : defaultUniform());
  steps_ = steps ? steps(*design_) : std::make_unique<DesignRun>(*design_);
  build();
  // The guards' messages name a box as this screen shows it.
  setBoxNames([w = QPointer<DesignForm>(this)](const QString& key) {
    frame::InputBox* b = w ? w->box(key) : nullptr;
    return b ? QStringLiteral("'%1'").arg(frame::boxCaption(*b)) : QString();
  });
  // Init: the last document, its required strength and its fit.
  run("Init", [this] {
    steps_->배합강도결정();
    refresh();
    showRegression(steps_->회기분석(chosenWb()));
    refresh();
  });
}

DesignForm::~DesignForm() { setBoxNames({}); }

// Esc closes the screen as "종료" does; a box being typed in has been left
// before the key reaches the window, so what was typed is stored first.
void DesignForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && !e->modifiers()) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool DesignForm::run(const char* routine, const std::function<void()>& f) {
  // A step's message box or refresh moves the focus; what that fires waits for no second run.
  if (busy_) return false;
  busy_ = true;
  const auto done = qScopeGuard([this] { busy_ = false; });
  try {
    // The step's writes are its results, never a person's entry: one that
    // meets another workstation's value keeps it for now, and the step runs
    // once more on the document as the file holds it, so that what it
    // computes from the inputs on the file's rows is what the file keeps.
    bool stale = false;
    {
      xb::StepWrites step;
      f();
      stale = step.stale();
    }
    if (stale) {
      rebaseDocument();
      xb::StepWrites again;
      f();
    }
    return true;
  } catch (const std::exception& e) {
    // What failed is told; the boxes keep what was typed.
    ui::message(shell::userText(e) + QStringLiteral("\n(") + u8(routine) + QStringLiteral(")"), kTitle,
                ui::Icon::Warning);
    return false;
  }
}

void DesignForm::rebaseDocument() {
  xb::WorkArea& parent = db_->parent();
  if (parent.eof()) return;
  parent.rebase();
  for (const QString& child : designChildren()) {
    xb::WorkArea& wa = db_->table(child);
    for (int rec : db_->rows(child)) {
      wa.go(rec);
      wa.rebase();
    }
  }
  parent.go(parent.recno());  // every child back on the document's first row
}

void DesignForm::refresh() {
  const bool was = loading_;
  loading_ = true;
  // The focus row of the strength grid stays only while it is the document's.
  if (strengthRec_) {
    const std::vector<int> rows = db_->rows(u8(G));
    if (std::find(rows.begin(), rows.end(), strengthRec_) == rows.end()) strengthRec_ = 0;
  }
  // A box under the focus too: what it holds is stored, and a step may have
  // overwritten it (a typed target strength goes back to Fcr).
  for (frame::InputBox* b : std::as_const(boxes_))
    if (b->binding().bound()) b->refresh();
  for (QWidget* m : std::as_const(memos_)) static_cast<MemoBox*>(m)->refresh();
  // −a follows the text of a in the current document.
  db_->first(u8(K));
  const xb::WorkArea& k = db_->table(u8(K));
  boxes_.value(QStringLiteral("음수a"))->setText(k.eof() ? QString() : fixed(-num::val(k.get(QStringLiteral("토목A")).toString()), 1));
  for (auto it = models_.begin(); it != models_.end(); ++it)
    if (it.value()->reload()) grids_.value(it.key())->resizeColumnsToContents();
  DesignRowsModel* lm = models_.value(QStringLiteral("list"));
  QTableView* list = grids_.value(QStringLiteral("list"));
  const int row = db_->parent().eof() ? -1 : lm->rowOf(db_->parent().recno());
  if (row >= 0 && list->currentIndex().row() != row)
    list->setCurrentIndex(lm->index(row, std::max(0, list->currentIndex().column())));
  showChart();
  loading_ = was;
}

void DesignForm::listMoved() {
  strengthRec_ = 0;
  steps_->배합강도결정();
  refresh();
  showRegression(steps_->회기분석(chosenWb()));
  refresh();
}

void DesignForm::afterNewDocument() {
  // "입력" computes nothing: the copy is shown as it was copied.
  strengthRec_ = 0;
  refresh();
  grids_.value(QStringLiteral("list"))->setFocus();
}

void DesignForm::clickPage(int i) {
  run("PageFrame1.Click", [this, i] {
    switch (i) {
      case 1: steps_->wc계산(); break;
      case 2: showPage3(steps_->보정량계산()); break;
      case 3:
        showPage4(steps_->s2계산());
        if (const auto p = steps_->배치시험3_w_sa구하기(page4(), number(QStringLiteral("최종SA")), number(QStringLiteral("W"))))
          showPage4(*p);
        break;
      case 4: steps_->시방배합산출(); break;
      case 5:
        steps_->wc계산();
        refresh();
        showRegression(steps_->그래프표시(chosenWb()));
        steps_->엑셀();
        applyFont();
        showPage4(steps_->s2계산());
        break;
      default: return;  // the first page runs nothing
    }
    refresh();
  });
}

void DesignForm::leave(const BoxRow& row) {
  if (loading_) return;
  run(row.key, [this, &row] {
    switch (row.on) {
      case On::Nothing:
        // A header value the document list shows: the list shows the file's.
        if (u8(row.table) == designParent())
          if (DesignRowsModel* lm = models_.value(QStringLiteral("list"))) lm->reload();
        return;
      case On::RequiredStrength: steps_->배합강도결정(); break;
      case On::Wc: steps_->wc계산(); break;
      case On::Corrections: showPage3(steps_->보정량계산()); break;
      case On::PageOneSa:
        // The box has stored what was typed; page 3's reference S/A shows it now.
        boxes_.value(QStringLiteral("잔골재율#3"))->refresh();
        break;
      case On::Trials: runTrials(); break;
      case On::FinalTrial: runFinalTrial(); return;
      case On::Chart:
        steps_->엑셀();
        applyFont();
        showChart();
        showRegression(steps_->그래프표시(chosenWb()));
        break;
      case On::Specimen: strengthLeft(QString::fromUtf8(row.key).mid(2).toInt() - 1); return;
    }
    refresh();
  });
}

void DesignForm::runTrials() {
  if (const auto p = steps_->배치시험데이타입력(page4())) showPage4(*p);
}

void DesignForm::runFinalTrial() {
  if (const auto p = steps_->배치시험3_w_sa구하기(page4(), number(QStringLiteral("최종SA")), number(QStringLiteral("W"))))
    showPage4(*p);
  refresh();
}

void DesignForm::strengthLeft(int i) {
  const QString key = QStringLiteral("강도%1").arg(i + 1);
  if (number(key) == 0) {
    frame::InputBox* b = boxes_.value(key);
    const QString name = b ? frame::boxCaption(*b) : QString();
    ui::message(name.isEmpty() ? QStringLiteral("0 은 안됩니다!!") : QStringLiteral("'%1': 0 은 안됩니다!!").arg(name), kTitle);
    setNumber(key, strengths_[size_t(i)], 3);
    return;
  }
  const std::array<double, 9> typed = strengthBoxes();
  const auto q = steps_->그래프재작성(typed, chosenWb());
  strengths_ = typed;
  showRegression(q);
  refresh();
}

void DesignForm::setNumber(const QString& key, double v, int decimals) {
  if (frame::InputBox* b = boxes_.value(key)) b->setText(fixed(v, decimals));
}

double DesignForm::number(const QString& key) const {
  const frame::InputBox* b = boxes_.value(key);
  return b ? num::val(b->text()) : 0;
}

double DesignForm::chosenWb() const { return number(QStringLiteral("목표WB")); }

std::array<double, 9> DesignForm::strengthBoxes() const {
  std::array<double, 9> s{};
  for (int i = 0; i < 9; ++i) s[size_t(i)] = number(QStringLiteral("강도%1").arg(i + 1));
  return s;
}

void DesignForm::showPage3(const Page3& p) {
  const std::pair<const char*, double> cells[] = {{"dFM", p.dFM},   {"dWB", p.dWB},   {"dAR", p.dAR},
                                                  {"wSL", p.wSL},   {"wAR", p.wAR},   {"wSA", p.wSA},
                                                  {"sumS", p.sumS}, {"sumW", p.sumW}, {"saCorr", p.sa},
                                                  {"wCorr", p.w}};
  for (const auto& [key, v] : cells) setNumber(u8(key), v, key == QByteArray("sumW") ? 0 : 1);
}

Page4 DesignForm::page4() const {
  Page4 p;
  for (int i = 0; i < 3; ++i) {
    p.sl[size_t(i)] = number(QStringLiteral("sl%1").arg(i + 1));
    p.sa[size_t(i)] = number(QStringLiteral("sa%1").arg(i + 1));
    p.w[size_t(i)] = number(QStringLiteral("w%1").arg(i + 1));
    p.a[size_t(i)] = number(QStringLiteral("a%1").arg(i + 1));
  }
  p.k1 = number(QStringLiteral("k1"));
  p.k2 = number(QStringLiteral("k2"));
  const std::pair<const char*, double Page4::*> cells[] = {{"t17", &Page4::t17}, {"t19", &Page4::t19}, {"t28", &Page4::t28},
                                                           {"t29", &Page4::t29}, {"t2", &Page4::t2},   {"t1", &Page4::t1},
                                                           {"t4", &Page4::t4},   {"t8", &Page4::t8},   {"t30", &Page4::t30},
                                                           {"t31", &Page4::t31}, {"t16", &Page4::t16}, {"t9", &Page4::t9}};
  for (const auto& [key, m] : cells) p.*m = number(u8(key));
  p.t20to23 = {number(QStringLiteral("t20")), number(QStringLiteral("t21")), number(QStringLiteral("k3")),
               number(QStringLiteral("t23"))};
  return p;
}

void DesignForm::showPage4(const Page4& p) {
  for (int i = 0; i < 3; ++i) {
    setNumber(QStringLiteral("sl%1").arg(i + 1), p.sl[size_t(i)], 0);
    setNumber(QStringLiteral("sa%1").arg(i + 1), p.sa[size_t(i)], 1);
    setNumber(QStringLiteral("w%1").arg(i + 1), p.w[size_t(i)], 1);
    setNumber(QStringLiteral("a%1").arg(i + 1), p.a[size_t(i)], 2);
  }
  setNumber(QStringLiteral("k1"), p.k1, 1);
  setNumber(QStringLiteral("k2"), p.k2, 1);
  const std::pair<const char*, double> cells[] = {{"t17", p.t17}, {"t19", p.t19}, {"t28", p.t28}, {"t29", p.t29},
                                                  {"t2", p.t2},   {"t1", p.t1},   {"t4", p.t4},   {"t8", p.t8},
                                                  {"t30", p.t30}, {"t31", p.t31}, {"t16", p.t16}, {"t9", p.t9}};
  for (const auto& [key, v] : cells) setNumber(u8(key), v, 1);
  // Block 3 carries no correction: four zeros, the air cells and the water total empty.
  setNumber(QStringLiteral("t20"), p.t20to23[0], 1);
  setNumber(QStringLiteral("t21"), p.t20to23[1], 1);
  setNumber(QStringLiteral("k3"), p.t20to23[2], 1);
  setNumber(QStringLiteral("t23"), p.t20to23[3], 1);
  for (const char* k : {"b3airS", "b3airW", "b3sumW"}) boxes_.value(u8(k))->clear();
}

void DesignForm::showRegression(const std::optional<Regression>& q) {
  if (!q) return;
  for (int i = 0; i < 9; ++i) setNumber(QStringLiteral("강도%1").arg(i + 1), q->strengths[size_t(i)], 3);
  strengths_ = q->strengths;
  regression_->setText(QString(q->msg).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void DesignForm::showChart() {
  xb::WorkArea& g = db_->graph();
  if (g.reccount() < 1) return;
  g.go(1);
  const QByteArray bytes = g.get(QStringLiteral("GEN1")).toByteArray();
  if (bytes.isEmpty()) return;
  chart::Chart c;
  try {
    c = chart::Chart::load(bytes);
  } catch (const std::exception&) {
    return;  // the field holds no chart: the box stays as it is
  }
  if (chartView_ && chartView_->property("chartBytes").toByteArray() == bytes) return;
  delete chartView_;
  chartView_ = chart::makeView(c, chartBox_);
  chartView_->setObjectName(QStringLiteral("chart"));
  chartView_->setProperty("chartBytes", bytes);
  chartBox_->layout()->addWidget(chartView_);
}

void DesignForm::applyFont() {
  for (QWidget* w : findChildren<QWidget*>()) {
    QFont f = w->font();
    if (f.pointSize() == kDesignFontPoints) continue;
    f.setPointSize(kDesignFontPoints);
    w->setFont(f);
  }
}

}  // namespace basis