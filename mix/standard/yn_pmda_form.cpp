/*
 * Runs the two band windows, keeping each grid restricted to the series its combo shows. Showing a
 * series only filters and rebinds the grid, while choosing one first makes sure it has a row.
 * Leaving the combo or closing a window passes the table to commitTable. The work areas belong to
 * the runtime and other screens may filter them, so the filter is set again when the combo gains
 * focus.
 */
#include "mix/standard/yn_pmda_form.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/boxes.h"
#include "frame/globals.h"
#include "mix/design_grid.h"
#include "mix/standard/factors.h"
#include "mix/standard/series_tables.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/placement.h"
#include "shell/runtime.h"

namespace standard {

namespace {

const QString kAddTip = QStringLiteral("여기서 Insert 키 혹은 마우스  오른쪽을 누르면 공란이 추가 됩니다.!!!");
const QString kBandTip = QStringLiteral("해당값을 할증계수처럼 골재별,강도별로 다르게 입력 할수 있음!!!");

QList<mix::GridColumn> hgesuColumns() {
  return {{"SIZE", "골재", kAddTip}, {"HGD", "이상", {}}, {"HGD1", "미만", {}}, {"HJGS", "할증계수", {}},
          {"BDSU", "표준편차", {}}};
}

QList<mix::GridColumn> flyColumns() {
  return {{"FSIZE", "골재", kAddTip},
          {"FHGD", "이상", kBandTip},
          {"FHGD1", "미만", kBandTip},
          {"FHJGS", "C2", QStringLiteral("여기는 C1,C2 사용량을 %로 입력!!!")},
          {"FHJGS1", "B1", {}}};
}

}  // namespace

BandWindow::BandWindow(shell::Runtime& rt, bool hgesu, QWidget* parent) : QDialog(parent), rt_(rt), hgesu_(hgesu) {
  setObjectName(hgesu ? QStringLiteral("Form3") : QStringLiteral("Form4"));
  setWindowTitle(hgesu ? QStringLiteral("할증계수입력") : QStringLiteral("혼화재입력"));
  setModal(false);
  frame::text_backcol(this);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(hgesu ? QStringLiteral("할증/표준편차") : QStringLiteral("C2 ,B1사용량"), this));
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName(QStringLiteral("Combo1"));
  for (int i = 1; i <= 20; ++i) Combo1_->addItem(QString::number(i));
  Combo1_->installEventFilter(this);
  v->addWidget(Combo1_);
  grid_ = new mix::DesignGrid(this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->insertAppends = true;
  grid_->rightClickAppends = true;
  grid_->downAppends = false;
  grid_->appended = [this] { rowAppended(); };
  grid_->entersCells = true;
  v->addWidget(grid_);
  // activated fires only on a user's pick, so the setCurrentIndex calls here and in chooseSeries
  // neither add a row nor recurse.
  connect(Combo1_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseSeries(i); });

  vars::Registry& g = rt_.g();
  const QString msx = g.exists(QStringLiteral("msx")) ? g.text(QStringLiteral("msx")).trimmed() : QString();
  // Entries are the plain numbers 1 to 20, so msx is reduced to its number before the search. An
  // absent or blank msx looks for "1", and a number such as 25 is not found and falls back to the
  // first entry.
  const int at = Combo1_->findText(msx.isEmpty() ? QStringLiteral("1") : QString::number(seriesNumber(msx)));
  Combo1_->setCurrentIndex(at < 0 ? 0 : at);
  if (xb::WorkArea* wa = area(rt_, tableArea())) wa->setBuffering(xb::Buffering::Table);
  showSeries(shownSeries());
  resize(480, 360);
}

QString BandWindow::shownSeries() const { return Combo1_->currentText(); }
int BandWindow::tableArea() const { return hgesu_ ? kHgesuArea : kFlyArea; }

void BandWindow::showSeries(const QString& s) {
  // The grid lets go before the filter and record pointer change under it; without a work area it
  // stays unbound.
  grid_->unbind();
  xb::WorkArea* wa = area(rt_, tableArea());
  if (!wa) return;
  restrictTo(*wa, s);
  wa->goTop();
  grid_->bind(wa, hgesu_ ? hgesuColumns() : flyColumns());
}

void BandWindow::chooseSeries(int index) {
  if (index < 0) return;
  Combo1_->setCurrentIndex(index);
  const QString s = shownSeries();
  grid_->unbind();
  if (xb::WorkArea* wa = area(rt_, tableArea())) {
    const QString size = hgesu_ ? QStringLiteral("SIZE") : QStringLiteral("FSIZE");
    const QString lo = hgesu_ ? QStringLiteral("HGD") : QStringLiteral("FHGD");
    const QString hi = hgesu_ ? QStringLiteral("HGD1") : QStringLiteral("FHGD1");
    // A series with no row gets one for size 25 and the band 0 to 50; choosing it again adds no
    // second one.
    ensureRow(*wa, s, {{size, 25}, {lo, 0}, {hi, 50}}, {}, {}, windowTitle());
  }
  showSeries(s);
}

void BandWindow::comboLeft() {
  // The series shown at opening has only been displayed, so choosing it again gives it its row
  // before the commit.
  chooseSeries(Combo1_->currentIndex());
  commitTable(rt_, tableArea(), shownSeries(), windowTitle());
}

void BandWindow::rowAppended() {
  // The blank row takes the shown series, so the restriction shows it.
  xb::WorkArea* wa = grid_->area();
  if (!wa) return;
  // showSeries goes to the top record, so the new row's number is kept to return to it afterwards.
  const int recno = wa->recno();
  wa->replace(QStringLiteral("MSX"), QString::number(seriesNumber(shownSeries())));
  showSeries(shownSeries());
  wa->go(recno);
  grid_->reload();
}

bool BandWindow::eventFilter(QObject* o, QEvent* e) {
  // Its own drop-down list, another window or the menu taking the focus is
  // not leaving the combo: the series shown is about to be changed or kept.
  if (o == Combo1_ && e->type() == QEvent::FocusOut) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    const bool listOpen = Combo1_->view()->isVisible();
    if (!listOpen && frame::userMove(why) && why != Qt::MenuBarFocusReason)
      comboLeft();
  }
  // Another screen may have restricted the table meanwhile.
  if (o == Combo1_ && e->type() == QEvent::FocusIn) showSeries(shownSeries());
  return QDialog::eventFilter(o, e);
}

void BandWindow::closeEvent(QCloseEvent* e) {
  if (!closing_) {
    // Set before the partner is closed, which ends the mutual calls. Closing Form4 commits FLY_M1
    // and HGESU, then closes Form3, which commits HGESU, finds this flag set and does not call
    // back.
    closing_ = true;
    commitTable(rt_, tableArea(), shownSeries(), windowTitle());
    if (!hgesu_) commitTable(rt_, kHgesuArea, shownSeries(), QStringLiteral("할증계수입력"));
    if (partner_ && !partner_->closing_) partner_->close();
  }
  QDialog::closeEvent(e);
}

// QDialog::closeEvent itself calls reject on a visible dialog. By then closing_ is set, so the
// base version hides the window; calling close again there would leave it open.
void BandWindow::reject() {
  if (closing_)
    QDialog::reject();
  else
    close();
}

std::pair<BandWindow*, BandWindow*> openBandWindows(shell::Runtime& rt, QWidget* parent) {
  auto* f3 = new BandWindow(rt, true, parent);
  auto* f4 = new BandWindow(rt, false, parent);
  // Side by side, so neither hides the other.
  shell::placeInMainArea(f3, {40, 40});
  // Form3's width is read after its constructor has resized it: at 480 wide, Form4 starts at 40 +
  // 480 + 20 = 540.
  shell::placeInMainArea(f4, {40 + f3->width() + 20, 40});
  f3->setPartner(f4);
  f4->setPartner(f3);
  return {f3, f4};
}

}  // namespace standard
