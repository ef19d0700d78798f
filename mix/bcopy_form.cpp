/*
 * Two dialogs that write the rows of one mix series into another, with an editable grid over
 * MDESIGN below the buttons. Both read the series numbers from their combo boxes, ask for
 * confirmation and leave the work to copySeries. The grid and the copy share the MDESIGN work
 * area, so the grid is unbound before those rows are rewritten and bound again, filtered to the
 * target, afterwards.
 */
#include "mix/bcopy_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "frame/globals.h"
#include "mix/design_grid.h"
#include "mix/design_tables.h"
#include "mix/maintenance.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace mix {

namespace {

// The item text "1" to "20" is itself the series key handed to the filter and to copySeries, so
// relabelling the items would change which rows match.
QComboBox* seriesList(QWidget* parent, const QString& name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (int i = 1; i <= 20; ++i) c->addItem(QString::number(i));
  c->setCurrentIndex(0);
  return c;
}

bool askCopy() {
  return ui::yesNo(QStringLiteral("데이타 복사를 시작 합니까?"), QStringLiteral("종료 확인"), ui::Icon::Question);
}

// The filter outlives this call, so the lambda holds its own copy of s. Setting it need not move
// the record pointer; goTop() puts it on the first matching row. Without an open MDESIGN area
// nothing happens.
void filterMix(shell::Runtime& rt, const QString& s) {
  if (xb::WorkArea* md = rt.session().area(kMixArea)) {
    md->setFilter([s](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), s); });
    md->goTop();
  }
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // Push buttons in a QDialog are auto-default, so Enter could otherwise start a copy.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The order here is the column number in the grid, and callers may address cells by it: SLMP is
// column 4.
QList<GridColumn> mixGridColumns() {
  return {{"MSX", "종류", {}},    {"CODE", "코드", {}},     {"GMAX", "골재", {}},     {"HCGD", "강도", {}},
          {"SLMP", "슬럼", {}},   {"WC", " W/C% ", {}},     {"SA", " S/A% ", {}},     {"G25", " G1 ", {}},
          {"G40", " G2 ", {}},    {"G19", " G3 ", {}},      {"SAND", " S1 ", {}},     {"SAND2", " S2 ", {}},
          {"CEMENT", " C1 ", {}}, {"CEMENT2", " C2 ", {}}, {"WATER", " W1 ", {}},    {"ADM", " A1 ", {}}};
}

BCopyDialog::BCopyDialog(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("b_copy"));
  setWindowTitle(QStringLiteral("배합복사"));
  frame::text_backcol(this);
  auto* grid = new QGridLayout(this);
  Combo3 = seriesList(this, QStringLiteral("Combo3"));
  Combo1 = seriesList(this, QStringLiteral("Combo1"));
  grid->addWidget(Combo3, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("번 배합을"), this), 0, 1);
  grid->addWidget(Combo1, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("번 배합으로 복사"), this), 0, 3);
  Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("배합재료량및설계조건모두복사"));
  Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("배합설계조건만복사"));
  Command3 = button(this, QStringLiteral("Command3"), QStringLiteral("재료량만 복사"));
  grid->addWidget(Command1, 1, 0, 1, 2);
  grid->addWidget(Command2, 1, 2);
  grid->addWidget(Command3, 1, 3);
  Grid1 = new DesignGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->insertAppends = Grid1->downAppends = false;
  // A cell typed into is written when it is left, as every entry: held in the
  // buffer it would wait for a commit that closing the dialog never makes.
  Grid1->entersCells = true;
  grid->addWidget(Grid1, 2, 0, 1, 4);
  resize(900, 520);
  connect(Command1, &QPushButton::clicked, this, [this] { copy(true, true); });
  connect(Command2, &QPushButton::clicked, this, [this] { copy(true, false); });
  connect(Command3, &QPushButton::clicked, this, [this] { copy(false, true); });
  showSeries(QStringLiteral("1"));
}

// Covers a dialog destroyed without a close event. closed_ makes the order be cleared once, so a
// late destructor can't drop an order the next screen has set since.
BCopyDialog::~BCopyDialog() {
  if (!closed_) {
    closed_ = true;
    if (xb::WorkArea* md = rt_.session().area(kMixArea)) md->clearOrder();
  }
}

void BCopyDialog::closeEvent(QCloseEvent* e) {
  // MDESIGN stands in record order until the next screen sets one.
  if (!closed_) {
    closed_ = true;
    if (xb::WorkArea* md = rt_.session().area(kMixArea)) md->clearOrder();
  }
  QDialog::closeEvent(e);
}

// Also used after a copy. Unbinding comes first so that the grid is not attached while the filter
// changes beneath it.
void BCopyDialog::showSeries(const QString& s) {
  Grid1->unbind();
  filterMix(rt_, s);
  Grid1->bind(rt_.session().area(kMixArea), mixGridColumns());
}

// The flags choose the tables: MDESIGN counts as quantities, every other table in copyTables() as
// design. With design only, MDESIGN is untouched and the grid stays bound as it was.
void BCopyDialog::copy(bool design, bool quantities) {
  if (!askCopy()) return;
  const QString source = Combo3->currentText(), target = Combo1->currentText();
  if (quantities) Grid1->unbind();
  for (const CopyTable& t : copyTables()) {
    const bool isMix = t.area == kMixArea;
    if ((isMix && !quantities) || (!isMix && !design)) continue;
    // The last argument true replaces the target's rows, where the move dialog passes false to add
    // to them.
    copySeries(rt_, t, source, target, true);
  }
  if (quantities) showSeries(target);
}

BMoveDialog::BMoveDialog(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("b_copy1"));
  setWindowTitle(QStringLiteral("배합이동"));
  frame::text_backcol(this);
  auto* grid = new QGridLayout(this);
  Combo3 = seriesList(this, QStringLiteral("Combo3"));
  Combo1 = seriesList(this, QStringLiteral("Combo1"));
  grid->addWidget(Combo3, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("번 배합을"), this), 0, 1);
  grid->addWidget(Combo1, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("번 배합으로 이동"), this), 0, 3);
  Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("배합이동"));
  grid->addWidget(Command1, 1, 0, 1, 4);
  Grid1 = new DesignGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->insertAppends = Grid1->downAppends = false;
  // A cell typed into is written when it is left, as every entry: held in the
  // buffer it would wait for a commit that closing the dialog never makes.
  Grid1->entersCells = true;
  grid->addWidget(Grid1, 2, 0, 1, 4);
  resize(900, 520);
  // activated fires on a user's choice only; setting the combo box from code leaves the grid on
  // its old series.
  connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this](int) { showSeries(Combo3->currentText()); });
  connect(Command1, &QPushButton::clicked, this, [this] { move(); });
  showSeries(Combo3->currentText());
}

void BMoveDialog::showSeries(const QString& s) {
  Grid1->unbind();
  filterMix(rt_, s);
  Grid1->bind(rt_.session().area(kMixArea), mixGridColumns());
}

// Adds the source's MDESIGN rows to the target and keeps both the source and the rows already
// there, so a second press adds them again.
void BMoveDialog::move() {
  if (!askCopy()) return;
  const QString source = Combo3->currentText(), target = Combo1->currentText();
  Grid1->unbind();
  // Relies on MDESIGN being the last entry of copyTables(); a table appended after it would be
  // copied instead.
  copySeries(rt_, copyTables().last(), source, target, false);
  showSeries(target);
}

}  // namespace mix
