/*
 * Builds the sieve tables of the grading panels from constant definition records. Each concrete
 * panel class passes its `def()` record to one of two shared constructors, which lay out one grid
 * row per sieve, bind the entry boxes to table fields and end with a sample row. Boxes and routes
 * are named by a stem plus a row number counted from 1, so row k of the grid, the field and the
 * event route must agree. A panel with a preset is filled and gets no routes from these
 * constructors.
 */
#include "frame/panels/sievepanels.h"

#include <QGridLayout>

#include "frame/baseform.h"
#include "frame/panels/presets.h"

namespace frame::panels {

// ---- the grading-test panels ----

const GradingTestDef& nipdo25::def() {
  // A function-local static is built on the first call and then shared, so the reference stays
  // valid. Being a static member, `def()` can also be called while the base class is still being
  // constructed.
  static const GradingTestDef d{"nipdo25", "newgr25", coarseSieves(), "9999.9", "ga_newgr25", true};
  return d;
}

const GradingTestDef& nipdo5::def() {
  static const GradingTestDef d{"nipdo5", "newgr5", fineSieves(), "99999.9", "ga_newgr5", false};
  return d;
}

// Grid row 0 holds the title, row 1 the headings, rows 2 to n + 1 the sieves and row n + 2 the
// sample mass and fineness. The definition is read only during construction; just the row count is
// kept.
GradingTestPanel::GradingTestPanel(BaseForm& form, PanelHost& host, const GradingTestDef& d, QWidget* parent,
                                   const QString& memberName, Library lib)
    : GradingPanel(form, host, d.className, parent, memberName, lib), rows_(int(d.sieves.size())) {
  setFrameShape(QFrame::Box);
  auto* g = new QGridLayout(this);
  g->setVerticalSpacing(2);
  auto* title = addCaption(this, QStringLiteral(" < 체 가 름 통 과 율 표 > "));
  title->setAlignment(Qt::AlignCenter);
  g->addWidget(title, 0, 0, 1, -1);
  const QList<QPair<QString, QString>> heads{{"체크기", {}},       {"잔류량g", {}},         {"통과율%", {}},
                                             {"통과량g", {}},      {"잔류율%", kTipGraph},   {"상한(%)", kTipLimit},
                                             {"하한(%)", kTipLimit}};
  for (int c = 0; c < heads.size(); ++c) {
    QLabel* h = addCaption(this, heads[c].first, heads[c].second);
    h->setAlignment(Qt::AlignCenter);
    g->addWidget(h, 1, c);
  }
  const int n = rows_;
  for (int k = 1; k <= n; ++k) {
    const QString row = QString::number(k);
    // Sieve numbers start at 1 and two grid rows lie above them: k = 1 takes `sieves[0]`, field
    // JR1 and grid row 2.
    const int r = k + 1;
    g->addWidget(addCaption(this, d.sieves[k - 1].caption), r, 0);
    // The last sieve row is the pan, whose mask comes from the definition: "9999.9" in `nipdo25`,
    // "99999.9" in `nipdo5`.
    g->addWidget(addBox(kMass + row, this, tableBinding(d.alias, "JR" + row), k == n ? d.panMask : "99999.9",
                        Coloured, kTipGraph),
                 r, 1);
    // The passing and retained percentages and the passing mass get an empty binding, unlike the
    // retained mass and the two limits.
    g->addWidget(addBox(kPassing + row, this, {}, "999.9", Plain, kTipGraph), r, 2);
    g->addWidget(addBox(kPassMass + row, this, {}, {}, Plain), r, 3);
    g->addWidget(addBox(kRetained + row, this, {}, {}, Plain), r, 4);
    g->addWidget(addBox(kUpper + row, this, limitBinding("SA" + row), "999.9", Coloured), r, 5);
    g->addWidget(addBox(kLower + row, this, limitBinding("HA" + row), "999.9", Coloured), r, 6);
  }
  g->addWidget(addCaption(this, kSample), n + 2, 0);
  g->addWidget(addBox(kSample, this, {}, "99999.9", Coloured), n + 2, 1);
  g->addWidget(addCaption(this, QStringLiteral("조 립 율")), n + 2, 3);
  g->addWidget(addCaption(this, {}, {}, kFineness), n + 2, 4);
  // Spare room goes below and to the right of the rows.
  g->setRowStretch(n + 3, 1);
  g->setColumnStretch(7, 1);

  // This test follows the grid code because the boxes must exist before a preset can fill them.
  // The early return skips the routes and the limit commit, so the form exposure is repeated here.
  if (preset()) {
    applyPreset();
    exposeOnForm();
    return;
  }
  addRoutes(kPassing, 1, n, Event::Leave, {d.routine, true}, true);
  // The pan row redraws too, so that a typed pan mass shows at once.
  addRoutes(kMass, 1, n, Event::Leave, {k골재그래프표시});
  if (d.limitsHook) {
    for (int k = 1; k <= n; ++k) {
      addRoute(kUpper + QString::number(k), Event::Leave, {QStringLiteral("sj_save")}, false, true);
      addRoute(kLower + QString::number(k), Event::Leave, {QStringLiteral("sj_save")}, false, true);
    }
  }
  commitLimitsOnLeave();
  exposeOnForm();
}

// ---- the blended-grading panels ----

const BlendDef& hap::def() {
  // `hap` and `hap1` share the alias HAPSUNG and differ by field stem: row 3 binds to JR3 in one
  // and JAN3 in the other. `golhap` and `golhap1` split HAPSUN25 the same way.
  static const BlendDef d{"hap", "hap1", "HAPSUNG", "JR", fineSieves(), true, false, "화면계산표시", "GA_HAP"};
  return d;
}
const BlendDef& hap1::def() {
  static const BlendDef d{"hap1", "Hap11", "HAPSUNG", "JAN", fineSieves(), false, false, "화면계산표시1", "GA_HAP1"};
  return d;
}
const BlendDef& golhap::def() {
  static const BlendDef d{"golhap",      "Golhap1", "HAPSUN25",        "JR", coarseSieves({}, "Label22"),
                          true,          true,      "골재그래프표시", "GA_HAP"};
  return d;
}
const BlendDef& golhap1::def() {
  static const BlendDef d{"golhap1", "Golhap11", "HAPSUN25",         "JAN", coarseSieves(),
                          false,     true,       "골재그래프표시1", "GA_HAP1"};
  return d;
}

// An empty member name is replaced by the definition's own only for the current library, so `hap`
// becomes "hap1"; with another library the empty name is passed on.
BlendPanel::BlendPanel(BaseForm& form, PanelHost& host, const BlendDef& d, QWidget* parent, const QString& memberName,
                       Library lib)
    : GradingPanel(form, host, d.className, parent,
                   memberName.isEmpty() && lib == Library::Current ? d.memberName : memberName, lib),
      rows_(int(d.sieves.size())) {
  setFrameShape(QFrame::Box);
  auto* g = new QGridLayout(this);
  g->setVerticalSpacing(2);
  const QStringList heads = d.coarse ? QStringList{"잔류량", "잔류율", "통과량", "통과율"}
                                     : QStringList{"잔류량g", "잔류율%", "통과량g", "통과율%"};
  // Column 0 stays reserved when captions are off, so the boxes keep columns 1 to 4 in both panels
  // of a pair.
  if (d.captions) g->addWidget(addCaption(this, QStringLiteral("체크기")), 0, 0);
  for (int c = 0; c < heads.size(); ++c) {
    QLabel* h = addCaption(this, heads[c]);
    h->setAlignment(Qt::AlignCenter);
    g->addWidget(h, 0, c + 1);
  }
  const int n = rows_;
  for (int k = 1; k <= n; ++k) {
    const QString row = QString::number(k);
    if (d.captions) g->addWidget(addCaption(this, d.sieves[k - 1].caption, {}, d.sieves[k - 1].label), k, 0);
    const QString mask = d.coarse && k == n ? QStringLiteral("9999.9") : QStringLiteral("99999.9");
    g->addWidget(addBox(kMass + row, this, tableBinding(d.alias, d.fieldStem + row), mask, Coloured, kTipGraph), k, 1);
    g->addWidget(addBox(kRetained + row, this, {}, {}, Plain), k, 2);
    g->addWidget(addBox(kPassMass + row, this, {}, {}, Plain), k, 3);
    g->addWidget(addBox(kPassing + row, this, {}, "999.9", Plain, kTipGraph), k, 4);
  }
  g->addWidget(addCaption(this, kSample), n + 1, 0);
  g->addWidget(addBox(kSample, this, {}, "99999.9", Coloured), n + 1, 1);
  g->addWidget(addCaption(this, d.coarse ? QStringLiteral("조 립 율") : QStringLiteral("조립율")), n + 1, 2);
  g->addWidget(addCaption(this, {}, {}, kFineness), n + 1, 3);
  g->setRowStretch(n + 2, 1);
  g->setColumnStretch(5, 1);
  // Two panels and the blend stand side by side left of the curve: tight
  // cells, the masses wide enough for "1000.0" and the percentages for
  // "100.0", each in the box's own font.
  g->setContentsMargins(3, 3, 3, 3);
  g->setHorizontalSpacing(2);
  // Runs after the last `addBox`, since only boxes that already exist are found. Mass boxes are
  // matched by name prefix because a row number follows the stem; the sample box has no number and
  // is compared whole.
  for (InputBox* b : findChildren<InputBox*>()) {
    const bool mass = b->objectName().startsWith(kMass) || b->objectName().startsWith(kPassMass) ||
                      b->objectName() == kSample;
    b->setFixedWidth(mass ? 52 : 44);
  }
  // Their headings and sieve names ("잔류율%", "1.25mm") a point smaller (a
  // half point draws the same pixels), so that they stand whole over cells
  // that narrow.
  for (QLabel* l : findChildren<QLabel*>()) {
    QFont f = l->font();
    // `pointSizeF()` is -1 for a font sized in pixels, which is then left as it is; a 9 point font
    // becomes 8.
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() - 1);
    l->setFont(f);
  }

  // Placed after the sizing, so a preset panel gets the same widths and fonts as a live one.
  if (preset()) {
    applyPreset();
    return;
  }
  addRoutes(kMass, 1, n, Event::Leave, {d.massCall});
  addRoutes(kPassing, 1, n, Event::Leave, {d.gradeCall}, true);
  if (!d.coarse) addRoutes(kPassing, 1, n, Event::Click, {d.gradeCall}, true);
}

}  // namespace frame::panels
