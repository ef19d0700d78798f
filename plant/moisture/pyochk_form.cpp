/*
 * Turns the four masses of the current record into a chart and shows it on the screen. Loading
 * opens the chart table exclusively in work area 7 and declares the global gen1 for the printed
 * layout. Leaving a mass box or the lot box runs 화면계산표시, which writes the datasheet into the chart
 * table, copies the chart to the global, lets the base class do its part and then redraws. Code
 * that touches area 7 selects area 1 again afterwards, because the record itself is worked on
 * there.
 */
#include "plant/moisture/pyochk_form.h"

#include <QFrame>
#include <QLabel>

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "plant/moisture/check.h"
#include "platform/chart/chart.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace moisture {

namespace {

constexpr int kChartArea = 7;
// The chart the printed document shows, handed to the layout.
const QString kChartPublic = QStringLiteral("gen1");

// Falls back to the installed chart when there is no work area, no row, an empty field or bytes
// that do not load, so callers have a chart to show in each of these cases. It moves the table to
// its first row.
chart::Chart chartOf(xb::WorkArea* work) {
  chart::Chart c = installedCheckChart();
  if (!work) return c;
  work->goTop();
  if (work->eof()) return c;
  const QByteArray bytes = work->get(QStringLiteral("gen1")).toByteArray();
  try {
    if (!bytes.isEmpty()) c = chart::Chart::load(bytes);
  } catch (const std::exception&) {
    // Bytes that are no chart object show the installed chart.
  }
  return c;
}

}  // namespace

PyochkForm::PyochkForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("PYOCHK"), QStringLiteral("표면수 검사"), parent) {
  printMode = 1;
  inspectionKind = 2;
}

void PyochkForm::loadStep() {
  BaseForm::loadStep();
  xb::Session& s = rt().session();
  // A table held in area 7 from before (this screen's last opening) goes first.
  if (s.used(kChartArea)) s.close(kChartArea, true);
  // Exclusive use means that a second holder of the same file makes this opening fail. The global
  // is declared only afterwards.
  s.use(installCheckTable(rt().workstationFolder()), QStringLiteral("PYOCHK1"), kChartArea, /*exclusive=*/true);
  rt().g().declare(kChartPublic, QByteArray());
  s.select(1);
}

void PyochkForm::initStep() {
  frame::text_backcol(this);
  focusRecordList();
}

void PyochkForm::unloadStep() {
  // The chart table stays open in area 7 until a table is opened there again.
  vars::Registry& g = rt().g();
  // The global is missing when loading stopped before declaring it, hence the test.
  if (g.exists(kChartPublic)) g.release(kChartPublic);
  BaseForm::unloadStep();
}

void PyochkForm::build() {
  frame::buildFormTop(*this, QStringLiteral("모 래  표 면 수 측 정"));
  // The sampling place has no caption here.
  int y = 90;
  for (const QString& cls : frame::standardHeaderLookups()) {
    // Dereferenced without a check, so each class in the standard list must have a spec. This is a
    // copy, and the captions changed below stay local to this screen.
    frame::LookupSpec spec = *frame::lookupSpec(cls);
    if (cls == QStringLiteral("채취장소")) spec.caption = QString();
    else if (spec.caption.isEmpty()) spec.caption = QStringLiteral("규      격");
    auto* l = new frame::HeaderLookup(*this, spec, this);
    l->setGeometry(20, y, 400, 26);
    y += 28;
  }
  frame::addDeliveredLotBoxes(*this, /*copiedLot=*/true);
  // A new lot rebuilds the chart too, just as a changed mass does.
  if (frame::InputBox* lot = box(QStringLiteral("로트번호")))
    connect(lot, &frame::InputBox::left, this, [this] { 화면계산표시(); });

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 190);
  list->setup();

  // The masses.
  const int x0 = 20, top = 300, capW = 170, w = 110, h = 26;
  auto cell = [this](const QString& t, const QRect& at) {
    auto* l = new QLabel(t, this);
    l->setGeometry(at);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
  };
  cell(QStringLiteral("표  면  수(%)"), {x0, top, capW, h});
  cell(QStringLiteral("[시료 + 물] 질 량   (g)"), {x0, top + h, capW, h});
  QList<frame::BoxDesc> boxes;
  // The boxes are named by percentage but the fields by position, so 표면수9 (k = 2) edits ss3.
  const int moistures[4] = {3, 6, 9, 12};
  for (int k = 0; k < 4; ++k) {
    cell(QStringLiteral("표 면 수 %1%").arg(moistures[k]), {x0 + capW + k * w, top, w, h});
    boxes << frame::BoxDesc{.member = QStringLiteral("표면수%1").arg(moistures[k]),
                            .field = QStringLiteral("ss%1").arg(k + 1),
                            .mask = "9999.99",
                            .at = {x0 + capW + k * w, top + h, w, h},
                            .onLeave = [](frame::BaseForm& f) { f.화면계산표시(); }};
  }
  addBoxes(boxes, this);
  auto* yCaption = new QLabel(QStringLiteral("시료+물의 중량  (g)"), this);
  yCaption->setGeometry(x0, top + 3 * h, 200, h);

  chartBox_ = new QFrame(this);
  chartBox_->setObjectName(QStringLiteral("Oleboundcontrol1"));
  chartBox_->setFrameShape(QFrame::Box);
  // The frame starts at 300 + 4 * 26 = 404 and is 336 high, so it ends at 740, above the button
  // bar at 752.
  chartBox_->setGeometry(x0, top + 4 * h, 1035, 740 - (top + 4 * h));
  addMember(chartBox_);

  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(10, 752, 1045, 40);
}

QString PyochkForm::chartData() const {
  xb::WorkArea* work = rt().session().area(kChartArea);
  const QString d = chartOf(work).data;
  rt().session().select(1);
  return d;
}

void PyochkForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  xb::Session& s = rt().session();
  // Without a current record nothing is stored, and the chart table keeps what it last held.
  if (!wa->eof()) {
    std::array<double, 4> masses{};
    for (int k = 0; k < 4; ++k) masses[k] = wa->get(QStringLiteral("ss%1").arg(k + 1)).toDouble();
    const QString sheet = checkDatasheet(masses);
    setUpdatesEnabled(false);
    if (xb::WorkArea* work = s.area(kChartArea)) {
      // The row is stored under the global ddocuno, not under a field of the record, so the global
      // must already name the current document.
      storeCheckChart(*work, rt().g().text(QStringLiteral("ddocuno")), sheet);
      work->goTop();
      if (!work->eof() && rt().g().exists(kChartPublic)) rt().g().set(kChartPublic, work->get(QStringLiteral("gen1")));
    }
    setUpdatesEnabled(true);
    s.select(1);
  }
  BaseForm::화면계산표시();
  // Drawn from the table and not from the masses, so it has to follow the store above.
  showChart();
  refreshForm();
  s.select(1);
}

void PyochkForm::showChart() {
  if (!chartBox_) return;
  const chart::Chart c = chartOf(rt().session().area(kChartArea));
  rt().session().select(1);
  // The view is built anew for each chart. The old one goes first, or the views would pile up
  // inside the frame.
  delete chartView_;
  chartView_ = chart::makeView(c, chartBox_);
  chartView_->setObjectName(QStringLiteral("chartView"));
  chartView_->setGeometry(chartBox_->rect().adjusted(1, 1, -1, -1));
  chartView_->show();
}

}  // namespace moisture
