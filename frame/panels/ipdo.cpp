/*
 * Builds the two acceptance panels, each a grading block beside a block of property items, and the
 * list of organic impurity grades that the fine panel holds. Tables of items drive both the boxes
 * that are created and the routes that link their events to the form's methods. A panel with an
 * earlier preset takes its behaviour from applyPreset() instead of the routes set here. Choosing a
 * grade writes it to the test record, derives the verdict from the stored row, recalculates and
 * then refreshes the form.
 */
#include "frame/panels/ipdo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <span>

#include "frame/baseform.h"
#include "frame/panels/presets.h"
#include "frame/sharedwrite.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame::panels {

namespace {

// The title spans the whole of row 0, so blocks start their own rows at 1. The grid goes back
// through the reference and belongs to the frame.
QFrame* innerFrame(QWidget* parent, const QString& title, QGridLayout*& grid) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  grid = new QGridLayout(f);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(2);
  auto* t = new QLabel(title, f);
  t->setAlignment(Qt::AlignCenter);
  grid->addWidget(t, 0, 0, 1, -1);
  return f;
}

// Column widths of the two blocks: both stand side by side left of the
// form's curve, so every column gets only the room its values need.
// Run once a block holds all its rows.
constexpr int kGradingWidths[] = {52, 56, 44, 34, 34};
// The standard's column holds the fine panel's two-line "연해야한다"; a
// wider standard left the item column too narrow for "0.08mm통과율".
constexpr int kPropertyWidths[] = {88, 48, 48, 50, 56, 44};

// Works on the widgets already in the grid, so a row added afterwards would keep its natural
// widths and could push the block wider.
void fitColumns(QGridLayout* grid, std::span<const int> widths) {
  const int n = int(widths.size());
  grid->setHorizontalSpacing(3);
  for (int c = 0; c < n; ++c) grid->setColumnMinimumWidth(c, widths[c]);
  for (int i = 0; i < grid->count(); ++i) {
    int row, col, rows, cols;
    grid->getItemPosition(i, &row, &col, &rows, &cols);
    QWidget* w = grid->itemAt(i)->widget();
    // Leaves out nested layouts, which have no widget, the title row and cells spanning several
    // columns: one column's width would squeeze them.
    if (!w || row == 0 || cols != 1 || col >= n) continue;
    // Boxes and result labels come at a fixed width; captions may be narrower.
    if (qobject_cast<InputBox*>(w) || qobject_cast<ClickLabel*>(w))
      w->setFixedWidth(widths[col]);
    else
      w->setMaximumWidth(widths[col]);
  }
}

// A heading over a column, with its unit under it.
void heading(QGridLayout* grid, int col, QLabel* top, QLabel* unit) {
  // The unit goes to row 2, so a block with units must start its values at row 3; one without
  // units can start at row 2.
  top->setAlignment(Qt::AlignCenter);
  grid->addWidget(top, 1, col);
  if (unit) {
    unit->setAlignment(Qt::AlignCenter);
    grid->addWidget(unit, 2, col);
  }
}

}  // namespace

// ---- the property items ----

namespace {
// The density, absorption, unit-mass and fines rows both panels begin with;
// only the fine panel shows the true density.
QList<PropertyItem> leadingItems(bool trueDensityShown) {
  // The values are positional: caption, shown, then member and field for trial 1, trial 2 and the
  // standard, then the average and verdict labels. A swapped pair would still compile but bind a
  // box to the wrong field.
  return {
      {"절대건조밀도", true, "절건1", "JULGUN1", "절건2", "JULGUN2", "기절건", "G_JGUN", "절건평", "절판"},
      {"표면건조밀도", true, "표건1", "PYOGUN1", "표건2", "PYOGUN2", "기표건", "G_PGUN", "표건평", "표판"},
      {"진   밀   도", trueDensityShown, "겉보기1", "GUDBOGI1", "겉보기2", "GUDBOGI2", "기겉보", "G_GGUN", "겉평", "겉판"},
      {"흡   수   율", true, "흡수1", "HUBSU1", "흡수2", "HUBSU2", "기흡수", "G_HUB", "흡평", "흡판"},
      {"단 위  질 량", true, "단위1", "DANWI1", "단위2", "DANWI2", "기단위", "G_DAN", "단위평", "단위판"},
      {"0.08mm통과율", true, "체통과1", "TONG1", "체통과2", "TONG2", "기통과", "G_TONG", "통과평", "체판"},
  };
}
}  // namespace

// Built on the first call and kept, so the returned reference stays valid. The leading rows come
// first and fix the order on screen.
const QList<PropertyItem>& coarsePropertyItems() {
  static const QList<PropertyItem> items = leadingItems(false) + QList<PropertyItem>{
      {"마   모   율", true, "마모1", "MAMO1", "마모2", "MAMO2", "기마모", "G_MA", "마모평", "마모판"},
      {"실   적   률", false, "실적율1", "SILJUK1", "실적율2", "SILJUK2", "기입형", "G_sil", "실평", "실적판"},
      {"입형판정실적률", true, "입형1", "ibpan1", "입형2", "ibpan2", "기입자", "G_IP", "입평", "입판"},
      {"점 토 덩어리", false, "점토1", "JUMTO1", "점토2", "JUMTO2", "기점토", "G_JUM", "점평", "점토판"},
      {"안   정   성", true, "안정성1", "ANJUNG1", "안정성2", "ANJUNG2", "기안정", "G_AN", "안정평", "안정판"},
      {"연 한  석 편", true, "석편1", "YUNSUK1", "석편2", "YUNSUK2", "기연석", "G_YUN", "석편평", "석편판"},
  };
  return items;
}

const QList<PropertyItem>& finePropertyItems() {
  static const QList<PropertyItem> items = leadingItems(true) + QList<PropertyItem>{
      {"안   정   성", true, "안정1", "anjung1", "안정2", "anjung2", "기안정", "G_AN", "안정평", "안정판"},
      {"점 토 함유량", true, "점토1", "jumto1", "점토2", "jumto2", "기점토", "G_Jum", "점토평", "점토판"},
      {"염 분 함유량", true, "염분1", "yum1", "염분2", "yum2", "기염분", "G_yUM", "염분평", "염분판"},
  };
  return items;
}

// The position is the stored code: row 0 is code 1, so "동일색이다" is 3. Inserting or reordering
// grades would change the meaning of codes already in the files. The trailing blanks go into the
// record with the text, and refresh() trims both sides before comparing.
const QStringList& organicGrades() {
  static const QStringList grades{"매우진하다", "진하다    ", "동일색이다", "연하다    ", "매우연하다", "측정 안함 "};
  return grades;
}

// ---- the shared blocks ----

QWidget* AcceptancePanel::buildGrading(const QString& alias, const Sieves& sieves, const QString& panMask,
                                       const QString& limitMask) {
  // Row 0 holds the title, rows 1 and 2 the headings with their units, sieve k sits in row k + 2,
  // and the sample mass and fineness follow in row n + 3.
  QGridLayout* g = nullptr;
  QFrame* f = innerFrame(this, QStringLiteral("입도시험"), g);
  heading(g, 0, addCaption(f, QStringLiteral("체크기")), nullptr);
  heading(g, 1, addCaption(f, QStringLiteral("잔류량")), addCaption(f, QStringLiteral(" (g)")));
  heading(g, 2, addCaption(f, QStringLiteral("통과율")), addCaption(f, QStringLiteral("(%)")));
  heading(g, 3, addCaption(f, kUpper, kTipLimit), addCaption(f, QStringLiteral("(%)"), kTipLimit));
  heading(g, 4, addCaption(f, kLower, kTipLimit), addCaption(f, QStringLiteral("(%)"), kTipLimit));
  const int n = int(sieves.size());
  for (int k = 1; k <= n; ++k) {
    // k counts from 1 because it is also the suffix of the members and fields: k = 1 reads
    // sieves[0], binds its mass to JR1 and its limits to SA1 and HA1, and stands in grid row 3.
    const SieveRow& s = sieves[k - 1];
    const QString row = QString::number(k);
    const int r = k + 2;
    g->addWidget(addCaption(f, s.caption, {}, s.label), r, 0);
    g->addWidget(addBox(kMass + row, f, tableBinding(alias, "JR" + row), k == n ? panMask : "99999.9", Coloured,
                        kTipGraph),
                 r, 1);
    // The passing percentage has no field of its own, unlike the mass and the limits in the same
    // row.
    g->addWidget(addBox(kPassing + row, f, {}, "999.9", Plain, kTipGraph), r, 2);
    g->addWidget(addBox(kUpper + row, f, limitBinding("SA" + row), limitMask, Coloured), r, 3);
    g->addWidget(addBox(kLower + row, f, limitBinding("HA" + row), limitMask, Coloured), r, 4);
  }
  g->addWidget(addCaption(f, kSample), n + 3, 0);
  g->addWidget(addBox(kSample, f, {}, "99999.9", Coloured), n + 3, 1);
  g->addWidget(addCaption(f, QStringLiteral("조 립 율")), n + 3, 2, 1, 2);
  g->addWidget(addCaption(f, {}, {}, kFineness), n + 3, 4);
  // The empty row below takes the spare height, so the sieve rows stay together at the top.
  g->setRowStretch(n + 4, 1);
  fitColumns(g, kGradingWidths);
  return f;
}

// Gives back the grid as well as the frame because the callers still have work to do on it: ipdo2
// adds its colour row first, and both then fit the widths and set the stretch.
QGridLayout* AcceptancePanel::buildProperties(const QString& alias, const QList<PropertyItem>& items, QWidget** frame) {
  QGridLayout* g = nullptr;
  QFrame* f = innerFrame(this, QStringLiteral("검 사 항 목 별  시 험 결 과"), g);
  const QStringList heads{"항   목", "1 회", "2 회", "평 균", "기준치", "판 정"};
  for (int c = 0; c < heads.size(); ++c) heading(g, c, addCaption(f, heads[c]), nullptr);
  int r = 2;
  for (const PropertyItem& it : items) {
    // The order must follow the headings above, since the position in this list becomes the grid
    // column.
    QList<QWidget*> row{
        addCaption(f, it.caption),
        addBox(it.trial1, f, tableBinding(alias, it.field1), {}, Coloured, kTipCalc),
        addBox(it.trial2, f, tableBinding(alias, it.field2), {}, Coloured, kTipCalc),
        addLabel(it.average, f, {}, kTipCalc),
        addBox(it.standard, f, tableBinding(alias, it.fieldStd), {}, Coloured, kTipCalc),
        addLabel(it.verdict, f, {}, kTipCalc),
    };
    for (int c = 0; c < row.size(); ++c) {
      g->addWidget(row[c], r, c);
      // A hidden item keeps its members and bindings.
      if (!it.shown) row[c]->setVisible(false);
    }
    for (QWidget* w : row)
      if (auto* l = qobject_cast<ClickLabel*>(w)) l->setFrameShape(QFrame::Panel);
    ++r;
  }
  *frame = f;
  return g;
}

// Boxes recalculate both when left and when clicked; the average and verdict labels only on a
// click. Hidden items get their routes too, as the list is not filtered by what is shown.
void AcceptancePanel::routeProperties(const QList<PropertyItem>& items) {
  const Call calc{k화면계산표시};
  for (const PropertyItem& it : items) {
    for (const QString& b : {it.trial1, it.trial2, it.standard}) {
      addRoute(b, Event::Leave, calc);
      addRoute(b, Event::Click, calc);
    }
    addRoute(it.average, Event::Click, calc);
    addRoute(it.verdict, Event::Click, calc);
  }
}

// ---- ipdo1 ----

ipdo1::ipdo1(BaseForm& form, PanelHost& host, QWidget* parent, const QString& memberName)
    : ipdo1(form, host, Library::Current, parent, memberName) {}

// The grading block keeps its width and the property block takes what is left. The items depend on
// the preset, so the same constructor serves the current panel and the earlier ones.
ipdo1::ipdo1(BaseForm& form, PanelHost& host, Library lib, QWidget* parent, const QString& memberName)
    : AcceptancePanel(form, host, QStringLiteral("ipdo1"), parent, memberName, lib) {
  const QString alias = QStringLiteral("grade25");
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  QWidget* grading = buildGrading(alias, coarseSieves("Label47", "Label35"), "9999.9", "999");
  grading->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  lay->addWidget(grading);
  QWidget* props = nullptr;
  QGridLayout* g = buildProperties(alias, coarsePropertyItems(lib), &props);
  fitColumns(g, kPropertyWidths);
  g->setRowStretch(g->rowCount(), 1);
  lay->addWidget(props, 1);

  // Returns before the routes below, so an earlier preset does not get the current panel's calls
  // on top of its own.
  if (preset()) {
    applyPreset();
    return;
  }
  // The two boxes of a sieve row start different work when left: the passing box runs ga_grade25
  // with the document number on screen, the mass box redraws the graph.
  addRoutes(kPassing, 1, kRows, Event::Leave, {QStringLiteral("ga_grade25"), true}, true);
  // Every sieve row redraws when left, rows 5 and 6 as well.
  addRoutes(kMass, 1, kRows, Event::Leave, {k골재그래프표시});
  routeProperties(coarsePropertyItems());
  commitLimitsOnLeave();
}

// ---- ipdo2 ----

ipdo2::ipdo2(BaseForm& form, PanelHost& host, QWidget* parent, const QString& memberName)
    : ipdo2(form, host, Library::Current, parent, memberName) {}

// Differs from ipdo1 in its bare property fields, the colour row with the organic impurity list,
// and members that the form can address as its own.
ipdo2::ipdo2(BaseForm& form, PanelHost& host, Library lib, QWidget* parent, const QString& memberName)
    : AcceptancePanel(form, host, QStringLiteral("ipdo2"), parent, memberName, lib) {
  const QString alias = QStringLiteral("GRADE5");
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  QWidget* grading = buildGrading(alias, fineAcceptanceSieves(), "99999.9", "999");
  grading->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  lay->addWidget(grading);
  QWidget* props = nullptr;
  // The property boxes name bare fields: the table of work area 1.
  QGridLayout* g = buildProperties({}, finePropertyItems(lib), &props);
  lay->addWidget(props, 1);
  // The colour row: "표준색보다" and the list after it across the trial and
  // average columns, the standard's two lines under "기준치".
  const int r = g->rowCount();
  const OrganicCaptions& words = organicCaptions(lib);
  g->addWidget(addCaption(props, words.lead), r, 0);
  // A panel of its own inside the property frame, with the form and host of this one. The panel is
  // named 유기불순물1, the list inside it 유기불순물.
  organic_ = new OrganicImpurity(form, host, props, QStringLiteral("유기불순물1"));
  // Named by its row, as the sentence it ends ("표준색보다 ...") does not.
  organic_->list()->setProperty("caption", words.lead.simplified());
  organic_->list()->setToolTip(QStringLiteral("여기에서 더블클릭을 할때마다 코드순 또는 가나다순 으로 표시 됩니다.!!!"));
  remember(organic_);
  auto* colour = new QHBoxLayout;
  colour->setSpacing(3);
  for (const QString& w : words.beforeList) colour->addWidget(addCaption(props, w));
  colour->addWidget(organic_, 1);
  g->addLayout(colour, r, 1, 1, 3);
  auto* std = new QVBoxLayout;
  std->setSpacing(0);
  for (const QString& w : words.standard) std->addWidget(addCaption(props, w));
  g->addLayout(std, r, 4);
  auto* verdict = addLabel(QStringLiteral("유기판"), props, {}, kTipCalc);
  verdict->setFrameShape(QFrame::Panel);
  g->addWidget(verdict, r, 5);
  // Must follow the colour row, so that its verdict label gets the width of 44 like the others in
  // column 5. The word and list layouts in that row are skipped, having no widget of their own.
  fitColumns(g, kPropertyWidths);
  g->setRowStretch(r + 1, 1);

  // Both ways out call exposeOnForm() as their last step, when the boxes and the organic list
  // exist; an exit added here needs the call as well.
  if (preset()) {
    applyPreset();
    exposeOnForm();
    return;
  }
  addRoutes(kPassing, 1, kRows, Event::Leave, {QStringLiteral("ga_grade5"), true}, true);
  // Here a click on a passing box runs the routine too, while ipdo1 runs its own only when the box
  // is left.
  addRoutes(kPassing, 1, kRows, Event::Click, {QStringLiteral("ga_grade5"), true}, true);
  addRoutes(kMass, 1, kRows, Event::Leave, {k골재그래프표시});
  addRoutes(kMass, 1, kRows, Event::Click, {k골재그래프표시});
  // 기안정 and 기염분 recalculate on a click like their sisters.
  routeProperties(finePropertyItems());
  addRoute(QStringLiteral("유기판"), Event::Click, {k화면계산표시});
  commitLimitsOnLeave();
  // The form's routines address these boxes as its own members.
  exposeOnForm();
}

// ---- 유기불순물 ----

OrganicImpurity::OrganicImpurity(BaseForm& form, PanelHost& host, QWidget* parent, const QString& memberName)
    : GradingPanel(form, host, QStringLiteral("유기불순물"), parent, memberName) {
  // The grades are also declared as the variable AYUGI, from which choose() takes the text to
  // store; the list shows organicGrades() directly, so both must keep the same order.
  QVariantList a;
  for (const QString& s : organicGrades()) a << s;
  form.rt().g().declare(QStringLiteral("AYUGI"), a);
  list_ = new QComboBox(this);
  list_->setObjectName(QStringLiteral("유기불순물"));
  list_->addItems(organicGrades());
  remember(list_);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(list_);
  refresh();
  // activated comes only from the person's choice, not from a row set in code, so refresh() cannot
  // set off a write. The index counts from 0 and the code from 1.
  connect(list_, &QComboBox::activated, this, [this](int index) { choose(index + 1); });
  connect(&form, &BaseForm::refreshed, this, &OrganicImpurity::refresh);
}

// Reads the row from work area 1 and keeps the raw values in shownText_ and shownCode_, which
// choose() later passes on as what the list showed. They are cleared first, so with no record, or
// without the YUPAN field, nothing of an earlier row remains.
void OrganicImpurity::refresh() {
  xb::WorkArea* wa = form().rt().session().area(1);
  int row = -1;
  shownText_.clear();
  shownCode_.clear();
  if (wa && !wa->eof() && wa->fieldPos(QStringLiteral("YUPAN"))) {
    shownText_ = wa->get(QStringLiteral("YUPAN"));
    if (wa->fieldPos(QStringLiteral("yu_code"))) shownCode_ = wa->get(QStringLiteral("yu_code"));
    // Compared without trailing blanks: the grade "진하다    " matches a stored "진하다". Without a
    // match, row stays -1.
    const QString v = text::rtrim(shownText_.toString());
    for (int i = 0; i < organicGrades().size(); ++i)
      if (text::rtrim(organicGrades()[i]) == v) row = i;
  }
  // A grade the list has no row for is shown as the file holds it.
  showChoice(*list_, row, shownText_, text::rtrim(shownText_.toString()));
}

// n counts from 1. The steps share `gone`: once the first step sets it, the verdict and the
// recalculation are skipped, but the form is still refreshed. They capture locals by reference, so
// they must finish before this method returns.
void OrganicImpurity::choose(int n) {
  shell::Runtime& rt = form().rt();
  vars::Registry& g = rt.g();
  bool gone = false;
  const QList<shell::Step> steps{
      // The grade's text and its row are one entry of the person's, over
      // what the list showed: asked about once, and one side's pair after.
      {QStringLiteral("YUPAN = AYUGI(n), yu_code = n"),
       [&] {
         // n - 1 turns the code back into a position: n = 3 takes the third grade. value() gives
         // an empty entry instead of failing when n is out of range.
         const QVariantList grades = g.get(QStringLiteral("AYUGI")).toList();
         // Into the test record, whichever area a commit left selected.
         xb::WorkArea& doc = form().table();
         const CellEntry e = enterValues(*list_, doc, boxCaption(*list_),
                                         {{QStringLiteral("YUPAN"), grades.value(n - 1).toString(), shownText_},
                                          {QStringLiteral("yu_code"), n, shownCode_}});
         // After a refusal, a vanished record or the end of the file there is no entry of this
         // choice to judge.
         gone = e == CellEntry::Gone || e == CellEntry::Refused || doc.eof();
       }},
      // The verdict of the row as stored, the other workstation's where it was kept.
      {QStringLiteral("pan_yugi"),
       [&] {
         if (gone) return;
         // Reads the code back from the record instead of using n, since the stored one may
         // differ. Code 2 fails and sets ptot_pan to 1; code 3 passes and leaves ptot_pan as it
         // was.
         if (form().table().get(QStringLiteral("yu_code")).toInt() < 3) {
           g.set(QStringLiteral("pan_yugi"), QStringLiteral("불합격"));
           g.set(QStringLiteral("ptot_pan"), 1);
         } else {
           g.set(QStringLiteral("pan_yugi"), QStringLiteral("합  격"));
         }
       }},
      {k화면계산표시, [&] {
         if (!gone) invokeCall({k화면계산표시}, list_->objectName());
       }},
      {QStringLiteral("refresh"), [&] { form().refreshForm(); }},
  };
  // A quit request ends here: this runs inside a slot, and Qt does not support exceptions passing
  // through its signal delivery.
  try {
    shell::runSteps(className(), steps);
  } catch (const shell::QuitRequested&) {
  }
}

}  // namespace frame::panels
