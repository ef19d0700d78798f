/*
 * Edits one design series at a time in a block of grids, each bound to the session's work area for
 * its entry in bandGrids(). Choosing a series first commits what is pending in those areas, then
 * filters each area to the series and binds its grid again. Closing commits once more, so edits
 * need no save button.
 */
#include "mix/new_pmda_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "frame/globals.h"
#include "mix/design_grid.h"
#include "mix/design_tables.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mix {

NewPmdaForm::NewPmdaForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("new_pmda"));
  setWindowTitle(QStringLiteral("설계데이타"));
  frame::text_backcol(this);
  auto* grid = new QGridLayout(this);
  series = new QComboBox(this);
  series->setObjectName(QStringLiteral("mda_Cbo"));
  for (int i = 1; i <= 20; ++i) series->addItem(QString::number(i));
  grid->addWidget(series, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("번 배합 설계 데이타 입력"), this), 0, 1);
  int n = 0;
  for (const BandGrid& b : bandGrids()) {
    auto* g = new DesignGrid(this);
    g->setObjectName(QString::fromLatin1(b.table));
    g->rightClickAppends = true;
    g->entersCells = true;
    g->appended = [this, g] {
      // A new row belongs to the series shown.
      if (xb::WorkArea* wa = g->area()) wa->replace(QStringLiteral("MSX"), shown_);
      // Reloaded only after MSX is set, because the area's filter tests that field.
      g->reload();
    };
    // Two grids stand side by side, each taking a title row and a grid row: n = 3 gives row 3,
    // column 2.
    const int row = 1 + (n / 2) * 2, col = (n % 2) * 2;
    grid->addWidget(new QLabel(b.title, this), row, col, 1, 2);
    grid->addWidget(g, row + 1, col, 1, 2);
    grids << g;
    ++n;
  }
  resize(1000, 760);
  connect(series, QOverload<int>::of(&QComboBox::activated), this, [this](int) { chooseSeries(series->currentText()); });
  vars::Registry& g = rt_.g();
  const QString msx = g.exists("msx") ? g.text("msx").trimmed() : QString();
  // A number not above 1 opens series 1; a fraction is cut, so 2.7 opens series 2.
  const QString s = num::val(msx) > 1 ? QString::number(int(num::val(msx))) : QStringLiteral("1");
  series->setCurrentText(s);
  // Called directly, since setting the text in code does not emit activated.
  chooseSeries(s);
}

void NewPmdaForm::chooseSeries(const QString& s) {
  commit();
  shown_ = s;
  for (int i = 0; i < grids.size(); ++i) {
    // Unbound before the area is looked up, so a grid without an area does not keep the former
    // series.
    grids[i]->unbind();
    xb::WorkArea* wa = rt_.session().area(bandGrids()[i].area);
    if (!wa) continue;
    // The filter holds its own copy of s, because it is used after this call has returned.
    wa->setFilter([s](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), s); });
    wa->clearOrder();
    wa->goTop();
    grids[i]->bind(wa, bandGrids()[i].columns);
  }
}

void NewPmdaForm::commit() {
  for (const BandGrid& b : bandGrids())
    if (xb::WorkArea* wa = rt_.session().area(b.area); wa && wa->modified())
      shell::reportCommit(rt_, b.area, wa->tableUpdate(false));
}

void NewPmdaForm::closeEvent(QCloseEvent* e) {
  commit();
  QDialog::closeEvent(e);
}

}  // namespace mix
