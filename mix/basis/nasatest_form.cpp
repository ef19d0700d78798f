/*
 * Runs the screen that shows, and lets a person adjust, the reasoning behind a concrete mix
 * design: conditions, formula constants, three trial batches, their strengths and a strength
 * chart. Boxes, options, arrows and chart drags change the document's row or the shared constants
 * table, and nearly all of them then run 화면계산표시. That pass reads the row and the design tables,
 * computes the mix, writes results and report variables back, redraws the chart and saves. Its
 * order matters, because later parts such as wcCalc, chartRows and placePoints read fields that
 * earlier parts have just written. Work in other areas ends by selecting area 1 again. The members
 * design_, axes_, points_, shownConstants_ and rw_ carry state from one pass to the next user
 * action.
 */
#include "mix/basis/nasatest_form.h"

#include <QButtonGroup>
#include <QChartView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QFileInfo>
#include <optional>
#include <random>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/globals.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "mix/design_tables.h"
#include "platform/chart/chart.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/xbase/dbf.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace basis {

namespace {

// Makes a framed, right-aligned label for a computed value. The parent owns it, and its object
// name is the same as the key under which build() puts it in values_, where showBox and boxText
// find it.
QLabel* valueLabel(QWidget* parent, const QString& name, const QRect& at) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(at);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

double num(const xb::WorkArea& wa, const QString& f) { return wa.get(f).toDouble(); }
QString text(const xb::WorkArea& wa, const QString& f) { return wa.get(f).toString(); }
// Forms a numbered field name: n("SL", 2) gives SL2. The batch fields count from 1, so loops over
// arrays that count from 0 pass i + 1.
QString n(const char* base, int i) { return QString::fromLatin1(base) + QString::number(i); }

using Leave = std::function<void(frame::BaseForm&)>;

// Gathers one box's description. With no handler given, onLeave stays empty and leaving the box
// starts nothing of this form's own.
frame::BoxDesc boxOf(const QString& member, const QString& field, const QString& mask, const QString& label,
                     const QRect& at, Leave leave = {}) {
  frame::BoxDesc b;
  b.member = member;
  b.field = field;
  b.mask = mask;
  b.label = label;
  b.at = at;
  b.onLeave = std::move(leave);
  return b;
}

// Looks a member up by the content of its name and gives an empty string when it has no tip, so
// build() can assign the result without a test.
const char* tipOf(const char* member) {
  static const std::pair<const char*, const char*> tips[] = {
      {"Embossedfield5", "토목공식이 입력 되어 있어야 합니다!!!"},
      {"Text18", "배합강도가 자동으로 입력 된다"},
      {"Text31", "1배치 슬럼프 변화 범위값을 입력 한다"},
      {"Text34", "3배치 슬럼프 변화 범위값을 입력 한다"}};
  for (const auto& [m, t] : tips)
    if (qstrcmp(m, member) == 0) return t;
  return "";
}

// These names serve as the boxes' object names too. They must match the members in build()'s
// constantBoxes, because the leave handler and acceptConstant look the box up by this name and an
// unmatched one would not be found.
QString constantName(Constant c) {
  switch (c) {
    case Constant::Bunja: return QStringLiteral("분자");
    case Constant::Bunmo: return QStringLiteral("분모");
    case Constant::A: return QStringLiteral("목표_A");
    case Constant::B: return QStringLiteral("목표_B");
  }
  return {};
}

// The chart sits beside the document list, not on it, at the place of the
// points' mapping frame moved by this much.
const QPointF kChartShift(163, 25);

// The chart's place in form coordinates. The view, the circle layer and placePoints all take it
// from here, so a change of the shift moves picture, circles and pick positions together.
QRect chartRect() {
  return QRectF(QPointF(ChartFrame::P1_X, ChartFrame::P1_Y) + kChartShift,
                QPointF(ChartFrame::P2_X, ChartFrame::P2_Y) + kChartShift)
      .toRect();
}

// The chart's plot rectangle within its view: a fixed one, so that the
// points are drawn, and picked, where this form computes them; the margins
// hold the axes' numbers and titles.
QRectF plotRect() {
  const QRect c = chartRect();
  // Relative to the view's own corner: 44 on the left and 8 on the right, 8 above and 36 below.
  // placePoints translates it into form coordinates before computing the points.
  return QRectF(44, 8, c.width() - 44 - 8, c.height() - 8 - 36);
}

// Circles round the points a press picks, drawn over the chart's markers.
class PointLayer : public QWidget {
 public:
  explicit PointLayer(NasatestForm* form) : QWidget(form), form_(form) {
    setObjectName(QStringLiteral("chartPoints"));
    // The layer covers the whole chart, so without this it would take the presses that the form
    // needs for picking points.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(chartRect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PlotPoints& pts = form_->chartPoints();
    // chartPoints() are in form coordinates while the painter works in the layer's own, so the
    // layer's corner is subtracted from each point.
    const QPointF origin = chartRect().topLeft();
    for (int i = 0; i < 4; ++i) {
      // The three batches are blue and the target, the fourth point, is red. Only the first three
      // change strengths when dragged, as releaseAt tests.
      p.setPen(QPen(i < 3 ? Qt::blue : Qt::red, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(pts.x[i], pts.y[i]) - origin, 5, 5);
    }
  }

 private:
  NasatestForm* form_;
};

Uniform defaultUniform() {
  // The generator sits behind a shared pointer, so copies of the returned function continue one
  // random sequence instead of each repeating the same one. The values lie from 0 up to, but not
  // including, 1.
  auto gen = std::make_shared<std::mt19937>(std::random_device{}());
  return [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); };
}

}  // namespace

NasatestForm::NasatestForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("NASATEST"), QStringLiteral("설계과정근거"), parent), uniform_(defaultUniform()) {
  inspectionKind = 2;
}

// Looks among the shown labels first and the input boxes second, the same order as showBox. An
// unknown name gives an empty text.
QString NasatestForm::boxText(const QString& name) const {
  if (const QLabel* l = values_.value(name)) return l->text();
  const frame::InputBox* b = box(name);
  return b ? b->text() : QString();
}

// Gives 2 for the civil formula, 1 for the building formula and 0 when neither is chosen. The null
// tests let it be called before build() has made the buttons.
int NasatestForm::formulaOption() const { return civil_ && civil_->isChecked() ? 2 : building_ && building_->isChecked() ? 1 : 0; }

// Writes to the label of this name or, failing that, to the input box. A name that is neither is
// passed over silently, so a misspelt one shows up only as a value that stays unchanged.
void NasatestForm::showBox(const QString& name, const QString& t) {
  if (QLabel* l = values_.value(name))
    l->setText(t);
  else if (frame::InputBox* b = box(name))
    b->setText(t);
}

// Creates the controls and ties each to its step. Input boxes are collected in one list and added
// together, while computed values become labels in values_. The names given here are the ones the
// recalculation writes to, so renaming a member means changing both places.
void NasatestForm::build() {
  frame::buildFormTop(*this, QStringLiteral("콘크리트 배합설계서"));
  picker_ = new frame::MixPicker(*this, this, false, false);
  picker_->setGeometry(20, 90, 600, 26);

  QList<frame::BoxDesc> boxes;
  // The common handler for boxes whose value enters the design. It has no test for a change,
  // unlike the handlers of the constants, the base W/C and the means.
  const Leave recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  const QList<std::tuple<const char*, const char*, const char*, const char*, bool>> conditions{
      {"Embossedfield5", "PJPC", "", "편 차", true},        {"Embossedfield4", "PYAR", "", "공 기 량", false},
      {"Embossedfield8", "SPYO", "", "잔골재표면수", true},  {"Embossedfield9", "GPYO", "", "굵은골재표면수", true},
      {"Embossedfield12", "PYOWA", "999.9", "목표W", true}, {"Embossedfield13", "GIWA", "999.9", "기준W", true},
      {"Embossedfield16", "PYOSA", "99.9", "목표SA", true}, {"Embossedfield17", "GISA", "99.9", "기준SA", true},
      {"Embossedfield18", "CHWC", "99.9", "목표WC", true},  {"Text18", "MOSTR", "", "목표강도", true},
      {"Text31", "BO", "", "1배치 슬럼프오차범위", false},  {"Text34", "LWA", "", "3배치 슬럼프오차범위", false},
  };
  int y = 122;
  // The last value says whether leaving the box recalculates. The boxes of PYAR, BO and LWA do
  // not: their values wait for the next pass, and BO and LWA are read only when that pass
  // generates batches.
  for (const auto& [member, field, mask, label, re] : conditions) {
    frame::BoxDesc b = boxOf(QString::fromLatin1(member), QString::fromLatin1(field), QString::fromLatin1(mask),
                             QString::fromUtf8(label), QRect(134, y, 60, 20), re ? recalc : Leave{});
    b.tip = QString::fromUtf8(tipOf(member));
    boxes << b;
    y += 22;
  }
  // The regression's boxes; the adjusted W/C only changes the text's last line.
  boxes << boxOf(QStringLiteral("Text30"), QStringLiteral("CHWC"), QStringLiteral("99.9"), QStringLiteral("W/C(목표)="),
                 QRect(710, 520, 60, 20));
  // TSL is read by wcCalc alone, so redoing the strength fit is enough here and the whole design
  // need not be recalculated.
  boxes << boxOf(QStringLiteral("Text32"), QStringLiteral("TSL"), {}, QStringLiteral("W/C(조정)="), QRect(532, 544, 60, 20),
                 [](frame::BaseForm& f) { static_cast<NasatestForm&>(f).wcCalc(); });
  boxes << boxOf(QStringLiteral("Text33"), QStringLiteral("GV"), QStringLiteral("99.9"), QStringLiteral("W/C오차범위="),
                 QRect(710, 544, 60, 20), recalc);
  // The document's texts and the design conditions no formula of this form
  // reads; accepting most of them recalculates all the same.
  const QList<std::tuple<const char*, const char*, const char*, const char*, bool>> more{
      {"수신", "TNO", "", "시험 번호", true},          {"Embossedfield1", "SJEJO", "", "모래산지", false},
      {"Embossedfield2", "GJEJO", "", "골재산지", false}, {"Embossedfield3", "AJEJO", "", "혼화제종류", false},
      {"Embossedfield6", "SHUB", "", "잔골재흡수율", true}, {"Embossedfield7", "GHUB", "", "굵은골재흡수율", true},
      {"Embossedfield10", "MOSLMP", "", "목표슬럼프", true}, {"Embossedfield11", "WCSA", "", "잔골재조립율", true},
  };
  // Four boxes to a row, 250 apart. Entry 5 has column 1 and row 1, so it lands at x = 350, y =
  // 724.
  for (int i = 0; i < more.size(); ++i) {
    const auto& [member, field, mask, label, re] = more[i];
    frame::BoxDesc b = boxOf(QString::fromUtf8(member), QString::fromLatin1(field), QString::fromLatin1(mask),
                             QString::fromUtf8(label), QRect(100 + (i % 4) * 250, 700 + (i / 4) * 24, i <= 3 ? 120 : 60, 20),
                             re ? recalc : Leave{});
    // Positions 1 to 3 are the origin and admixture texts. This test, like the one for the wider
    // boxes, goes by position, so a new entry at the front of the list would shift both.
    b.korean = i >= 1 && i <= 3;
    boxes << b;
  }
  // The batch table: a caption column, then one column per batch.
  auto caption = [this](const QString& t, const QRect& at, Qt::Alignment a = Qt::AlignRight | Qt::AlignVCenter) {
    auto* l = new QLabel(t, this);
    l->setGeometry(at);
    l->setAlignment(a);
    return l;
  };
  // Takes the batch number from 1: the columns start at 330, 435 and 540.
  const auto colX = [](int i) { return 330 + (i - 1) * 105; };
  caption(QStringLiteral("구분"), {200, 122, 56, 20}, Qt::AlignCenter);
  caption(QStringLiteral("순 서"), {260, 122, 66, 20}, Qt::AlignCenter);
  caption(QStringLiteral("용량"), {200, 144, 56, 42}, Qt::AlignCenter);
  const char* rowCaptions[] = {"설계", "배치", "W/C", "S/A", "W", "슬럼프", "AIR", "작업성"};
  for (int r = 0; r < 8; ++r) caption(QString::fromUtf8(rowCaptions[r]), {260, 144 + r * 22, 66, 20});
  for (int i = 1; i <= 3; ++i) {
    caption(QStringLiteral("No. %1").arg(i), {colX(i), 122, 100, 20}, Qt::AlignCenter);
    caption(QStringLiteral("%1 배치 28일 강도").arg(i), {colX(i), 320, 100, 20}, Qt::AlignCenter);
  }
  // Rows 설계, 배치, 슬럼프 and AIR are typed; W/C, S/A, W and 작업성 shown.
  for (int i = 1; i <= 3; ++i) {
    const QList<std::pair<QString, QString>> col{{QStringLiteral("설계%1").arg(i), n("SU", i)},
                                                  {QStringLiteral("배치%1").arg(i), n("MI", i)},
                                                  {QStringLiteral("슬럼프%1").arg(i), n("SL", i)},
                                                  {QStringLiteral("공기%1").arg(i), n("AR", i)}};
    // The captions stand at 144 + 22r. These are rows 0, 1, 5 and 6; the rows between them and the
    // last one, at 188, 210, 232 and 298, are left for the value labels made further down.
    const int rows[] = {144, 166, 254, 276};
    for (int r = 0; r < 4; ++r) boxes << boxOf(col[r].first, col[r].second, {}, {}, QRect(colX(i), rows[r], 100, 20));
    // Both the box name and the field follow from batch i and specimen j: batch 2, specimen 1 is
    // Text58, since 54 + 3 + 1 = 58, and is bound to S21.
    for (int j = 1; j <= 3; ++j) {
      // A typed strength is kept; the recalculation shows the new mean.
      boxes << boxOf(QStringLiteral("Text%1").arg(54 + (i - 1) * 3 + j), QStringLiteral("S%1%2").arg(i).arg(j), {}, {},
                     QRect(colX(i), 320 + j * 22, 100, 20), recalc);
    }
  }
  // The formula lines; accepting a constant or the base W/C re-solves the formula.
  caption(QStringLiteral("[건축:]W/C="), {10, 520, 80, 20});
  // Together with the boxes and labels placed between them, the captions spell out the two
  // formulas. The upper row reads W/C = 분자 / (배합강도 / k강도 + 분모), the lower one F = 목표_A + 목표_B ×
  // C/W.
  caption(QStringLiteral("/ ("), {144, 520, 18, 20}, Qt::AlignCenter);
  caption(QStringLiteral("/"), {216, 520, 10, 20}, Qt::AlignCenter);
  caption(QStringLiteral("+"), {280, 520, 12, 20}, Qt::AlignCenter);
  caption(QStringLiteral(")"), {346, 520, 10, 20}, Qt::AlignCenter);
  caption(QStringLiteral("[토목: F]="), {10, 544, 80, 20});
  caption(QStringLiteral("+"), {144, 544, 12, 20}, Qt::AlignCenter);
  caption(QStringLiteral("× C/W"), {210, 544, 44, 20}, Qt::AlignLeft | Qt::AlignVCenter);
  const std::tuple<const char*, Constant, QRect> constantBoxes[] = {{"분자", Constant::Bunja, {92, 520, 50, 20}},
                                                                    {"분모", Constant::Bunmo, {294, 520, 50, 20}},
                                                                    {"목표_A", Constant::A, {92, 544, 50, 20}},
                                                                    {"목표_B", Constant::B, {158, 544, 50, 20}}};
  for (const auto& [member, which, at] : constantBoxes) {
    // These boxes have no field of the document: the recalculation fills them from the constants
    // table, and acceptConstant writes them back there.
    boxes << boxOf(QString::fromUtf8(member), {}, {}, {}, at, [which](frame::BaseForm& f) {
      auto& form = static_cast<NasatestForm&>(f);
      frame::InputBox* box = form.findChild<frame::InputBox*>(constantName(which));
      // acceptConstant reads the displayed texts of the boxes. Without this test, merely passing
      // through a box would solve the pair again from the displayed figures and store it.
      if (box && box->isModified()) form.acceptConstant(which);
    });
  }
  boxes << boxOf(QStringLiteral("기준wc"), QStringLiteral("GIWC"), QStringLiteral("99.9"), QStringLiteral("기준WC"),
                 QRect(270, 496, 60, 20), [](frame::BaseForm& f) {
                   auto& form = static_cast<NasatestForm&>(f);
                   frame::InputBox* box = form.box(QStringLiteral("기준wc"));
                   // The base W/C is not used directly as an input of the design. Accepting it
                   // solves a formula constant instead, so a box left unchanged must not start
                   // that.
                   if (box && box->isModified()) form.acceptBaseWc();
                 });
  // A batch's mean, typed: leaving its box scatters the batch around it.
  for (int i = 1; i <= 3; ++i) {
    frame::BoxDesc b = boxOf(QStringLiteral("평균%1").arg(i), {}, QStringLiteral("9999.99"), {},
                             QRect(330 + (i - 1) * 105, 408, 84, 22), [i](frame::BaseForm& f) {
                               auto& form = static_cast<NasatestForm&>(f);
                               frame::InputBox* box = form.box(QStringLiteral("평균%1").arg(i));
                               // Direction 0 adds nothing to the box's number, so stepMean
                               // scatters the batch around exactly the mean that was typed.
                               if (box && box->isModified()) form.stepMean(i, 0);
                             });
    b.tip = QStringLiteral("역삼각형을 아래위로 클릭하면 그만큼씩 평균값이 변한다");
    boxes << b;
  }
  addBoxes(boxes);

  // Shown values.
  const std::pair<const char*, QRect> shown[] = {{"배합강도", {164, 520, 50, 20}}, {"k강도", {228, 520, 50, 20}},
                                                 {"하한", {62, 568, 60, 20}},      {"상한", {182, 568, 60, 20}},
                                                 {"Text28", {532, 496, 84, 20}},   {"Text29", {632, 496, 84, 20}},
                                                 {"wc", {532, 520, 60, 20}}};
  for (const auto& [member, at] : shown) values_.insert(QString::fromUtf8(member), valueLabel(this, QString::fromUtf8(member), at));
  caption(QStringLiteral("WC하한"), {10, 568, 50, 20});
  caption(QStringLiteral("WC상한"), {130, 568, 50, 20});
  caption(QStringLiteral("F(실 제 값)="), {440, 496, 88, 20});
  caption(QStringLiteral("+"), {618, 496, 12, 20}, Qt::AlignCenter);
  caption(QStringLiteral("C/W"), {718, 496, 30, 20}, Qt::AlignLeft | Qt::AlignVCenter);
  caption(QStringLiteral("W/C(실제)="), {440, 520, 88, 20});
  const char* note[] = {"W/C(목표)값과 W/C(실제)값이 같아", "지도록 강도값을 조정하고 만일 소", "수점값을 맞추기 어려울 때는 조정",
                        "값에다 목표값을 입력한다"};
  for (int k = 0; k < 4; ++k)
    caption(QString::fromUtf8(note[k]), {440, 594 + k * 17, 340, 17}, Qt::AlignLeft | Qt::AlignVCenter);
  const char* batchBoxes[3][4] = {{"Text1", "Text2", "Text3", "Text8"},
                                  {"Text19", "Text20", "Text21", "Text26"},
                                  {"Text37", "Text38", "Text39", "Text44"}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      const QString nm = QString::fromLatin1(batchBoxes[i][j]);
      // The first three labels, W/C, S/A and W, follow one another from 188. The fourth, the
      // workability, drops to 298 because the typed slump and air rows lie between.
      values_.insert(nm, valueLabel(this, nm, {colX(i + 1), (j < 3 ? 188 + j * 22 : 298), 100, 20}));
    }
  // The mix quantities, two rows of caption and box.
  const char* mixBoxes[][2] = {{"W1", "Text4"},  {"W2", "Text5"},  {"C1", "Text6"},  {"C2", "Text7"},  {"C3", "Text9"},
                               {"C4", "Text23"}, {"S1", "Text10"}, {"S2", "Text11"}, {"S3", "Text22"}, {"G1", "Text12"},
                               {"G2", "Text15"}, {"G3", "Text14"}, {"G4", "Text17"}, {"A1", "Text13"}, {"A2", "Text16"}};
  for (int k = 0; k < 15; ++k) {
    // Eight pairs to a row: k = 9 falls in column 1 of the second row, at x = 102, y = 464.
    const int x = 10 + (k % 8) * 92, yy = 440 + (k / 8) * 24;
    caption(QString::fromLatin1(mixBoxes[k][0]), {x, yy, 24, 20});
    const QString nm = QString::fromLatin1(mixBoxes[k][1]);
    values_.insert(nm, valueLabel(this, nm, {x + 26, yy, 60, 20}));
  }
  for (QLabel* l : std::as_const(values_)) addMember(l);

  // 기준배치: the reference batch, which no computed value depends on.
  referenceBatch_ = new QComboBox(this);
  referenceBatch_->setObjectName(QStringLiteral("Combo1"));
  // The list counts from 0 and TE1 from 1, so the third entry is stored as 3. The order of the
  // entries is therefore part of the stored data.
  referenceBatch_->addItems({QStringLiteral("1배치"), QStringLiteral("2배치"), QStringLiteral("3배치")});
  referenceBatch_->setGeometry(532, 568, 80, 22);
  auto* referenceCaption = new QLabel(QStringLiteral("기준배치"), this);
  referenceCaption->setGeometry(440, 568, 88, 20);
  referenceCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A pick is a person's entry of TE1 over what the list showed (another
  // workstation's change of it asked about); an empty TE1 shows the first batch.
  frame::bindChoice(*this, *referenceBatch_, QStringLiteral("TE1"), [](int i) { return QVariant(i + 1); },
                    [this] { frame::runFormStep(*this, [this] { 화면계산표시(); }); }, 0);
  addMember(referenceBatch_);

  // 공식
  building_ = new QRadioButton(QStringLiteral("건축공식"), this);
  building_->setObjectName(QStringLiteral("공식1"));
  building_->setGeometry(10, 496, 90, 20);
  civil_ = new QRadioButton(QStringLiteral("토목공식"), this);
  civil_->setObjectName(QStringLiteral("공식2"));
  civil_->setGeometry(100, 496, 90, 20);
  auto* group = new QButtonGroup(this);
  group->addButton(building_, 1);
  group->addButton(civil_, 2);
  // The clicked signal comes from a person's click and not from setChecked. The recalculation can
  // therefore set these buttons to the formula it used without calling chooseFormula and starting
  // itself again.
  connect(building_, &QRadioButton::clicked, this, [this] { chooseFormula(1); });
  connect(civil_, &QRadioButton::clicked, this, [this] { chooseFormula(2); });

  // The means' arrows: a click moves the batch's mean by the unit.
  for (int i = 0; i < 3; ++i)
    for (int up : {1, -1}) {
      auto* a = new QToolButton(this);
      a->setObjectName(QStringLiteral("평균%1%2").arg(i + 1).arg(up > 0 ? QStringLiteral("위") : QStringLiteral("아래")));
      a->setArrowType(up > 0 ? Qt::UpArrow : Qt::DownArrow);
      a->setToolTip(QStringLiteral("역삼각형을 아래위로 클릭하면 그만큼씩 평균값이 변한다"));
      // Clicking an arrow does not take the keyboard focus, so it does not by itself cause the box
      // being edited to be left.
      a->setFocusPolicy(Qt::NoFocus);
      // Two arrows 11 high share the 22 of the mean's box and stand directly at its right edge,
      // which is 84 from the column's start.
      a->setGeometry(330 + i * 105 + 84, up > 0 ? 408 : 419, 16, 11);
      connect(a, &QToolButton::clicked, this, [this, i, up] { stepMean(i + 1, up); });
    }
  const char* unitCaptions[] = {"1.0단위", "0.5단위", "0.05단위"};
  for (int i = 0; i < 3; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(unitCaptions[i]), this);
    c->setObjectName(QStringLiteral("단위%1").arg(i + 1));
    c->setGeometry(124 + i * 82, 600, 80, 20);
    // The three check boxes behave as one choice through setUnit, which clears the other two; they
    // are in no button group.
    connect(c, &QCheckBox::clicked, this, [this, i] { setUnit(i + 1); });
    units_[i] = c;
  }
  units_[0]->setChecked(true);
  auto* unitCaption = new QLabel(QStringLiteral("28일강도 조정단위"), this);
  unitCaption->setGeometry(10, 600, 110, 20);
  auto* generatedNote = new QLabel(QStringLiteral("목표값을 입력하면 자동생성 됩니다"), this);
  generatedNote->setGeometry(10, 624, 300, 20);
  generateBox_ = new QCheckBox(QStringLiteral("각 배치의 슬럼프,공기량 생성"), this);
  generateBox_->setObjectName(QStringLiteral("Check2"));
  generateBox_->setGeometry(10, 648, 240, 20);
  connect(generateBox_, &QCheckBox::clicked, this, [this] { generate(); });

  auto* list = new frame::RecordList(*this, this);
  // Wide enough for its three columns and the scroll bar.
  list->setGeometry(760, 90, 295, 300);
  list->setup();
  // The framework's bar with this form's names: first Command7, previous
  // Command6, next Command5, last Command4, 저장 Command8; 참고자료 (Command9)
  // stays hidden.
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("작업버튼"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  QList<frame::BarButton> buttons = frame::documentBarButtons(
      *this, {QStringLiteral("Command7"), QStringLiteral("Command6"), {}, false},
      [this] { frame::newDocument(*this, true); }, [this] { frame::saveDocument(*this); });
  // The renaming has to come before addBarButtons, because the lookup of Command9 after it
  // searches for the new name.
  for (frame::BarButton& b : buttons) {
    if (b.name == QStringLiteral("Command3"))
      b.name = QStringLiteral("Command5");
    else if (b.caption == QStringLiteral("저장"))
      b.name = QStringLiteral("Command8");
    else if (b.caption == QStringLiteral("참고자료"))
      b.name = QStringLiteral("Command9");
  }
  frame::addBarButtons(bar, row, buttons);
  if (auto* reference = bar->findChild<QWidget*>(QStringLiteral("Command9"))) reference->hide();
  bar->setGeometry(20, 748, 1035, 40);
  addMember(bar);

  // Design data: the mix tables' own screens; the next recalculation reads
  // what they changed.
  const char* const dataCaptions[] = {"설계조건입력", "설계기준값입력", "설계데이타입력"};
  auto* dataGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(dataCaptions[i]), this);
    o->setObjectName(QStringLiteral("Optiongroup1_%1").arg(i + 1));
    o->setGeometry(10 + i * 115, 672, 112, 20);
    dataGroup->addButton(o, i + 1);
    // The options pass 1 to 3 and the separate button below passes 0, the index openDesignData
    // uses for its table of screens.
    connect(o, &QRadioButton::clicked, this, [this, i] { openDesignData(i + 1); });
  }
  auto* dataButton = new QPushButton(QStringLiteral("설계조건입력"), this);
  dataButton->setObjectName(QStringLiteral("Command1"));
  dataButton->setGeometry(300, 646, 110, 24);
  connect(dataButton, &QPushButton::clicked, this, [this] { openDesignData(0); });

}

namespace {
// Declared ahead for loadStep. The unnamed namespace blocks of one source file are the same
// namespace, so this is the function defined further down.
void openWorkstationRows(shell::Runtime& r, const QString& name, const QString& alias, int area, int rows);
}  // namespace

// Opens what the form works on, in a fixed order: the chart table first, because failing to get it
// refuses the form before the base class has loaded anything; then the base step, the default
// variables, the shared constants and the companion tables. Failing to open the constants or the
// companions only shows a message and the form continues without them.
void NasatestForm::loadStep() {
  shell::Runtime& r = rt();
  // The chart rows are rewritten in place and need the file alone: while
  // another screen of this workstation holds it, the form does not open.
  try {
    openWorkstationRows(r, QStringLiteral("GRAPHWC"), QStringLiteral("GRAPHWC"), kChartArea, 10);
  } catch (const xb::Error& e) {
    // Held by this program's own screen: the system's words alone; held by
    // another program, the file's name (never its whole path) and who holds it.
    QString told = shell::userText(e);
    // The error's text holds the path as it was opened, so replacing it with the bare name keeps
    // the folder out of the message.
    if (!e.file().isEmpty()) told.replace(e.file(), QFileInfo(e.file()).fileName());
    if (e.message() == QLatin1String("File is in use")) told = shell::userText(e.message());
    ui::message(told, windowTitle(), ui::Icon::Warning);
    // The return that follows skips BaseForm::loadStep and everything after it, so a refused form
    // has declared no variables and opened no constants table.
    refuseOpening();
    return;
  }
  BaseForm::loadStep();
  r.g().declare(QStringLiteral("FT1"), 1.34);
  r.g().declare(QStringLiteral("FT2"), 3.5);
  r.g().declare(QStringLiteral("FT3"), 2.33);
  r.g().declare(QStringLiteral("NMM"), 1);
  // These pages come from format 1's folder whatever another dialog chose.
  r.g().declare(QStringLiteral("인쇄양식"), 1);
  r.g().declare(QStringLiteral("NPRT_VIEW"), 1);
  try {
    const xb::Container c = xb::Container::open(shell::containerFile(r.dataFolder(), QString::fromLatin1(schema::kTestContainer)));
    // Opened shared because all workstations keep their documents' constants in this one table. If
    // this fails, constantsRow returns null and constants() gives default values.
    r.session().use(std::shared_ptr<xb::Store>(c.openTable(QStringLiteral("NASATE1"), xb::OpenMode::Shared)),
                    QStringLiteral("NASATE1"), kConstantsArea, true);
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), windowTitle(), ui::Icon::Warning);
  }
  // This opens the chart area a second time, now after the base step. That works because
  // openWorkstationRows closes an area that is in use before opening it.
  openCompanions();
  r.session().select(1);
}

namespace {

// A workstation table of the form, made when missing, opened exclusively and
// holding at least `rows` rows (written in place, never appended by the steps).
void openWorkstationRows(shell::Runtime& r, const QString& name, const QString& alias, int area, int rows) {
  // Makes the table file if needed, reopens it in the given area, fills it up with blank rows and
  // leaves it on the first one. Rows already there are kept: a table of 4 rows asked for 10 gets 6
  // more.
  const QString path = schema::ensureWorkstationTable(r.workstationFolder(), name);
  xb::Session& s = r.session();
  // An exclusive opening would collide with this session's own hold on the same file, so the area
  // is released first.
  if (s.used(area)) s.close(area, true);
  xb::WorkArea& wa = s.use(path, alias, area, true);
  while (wa.reccount() < rows) wa.appendBlank();
  // With buffering on, the blank rows are only pending until this commit. An unbuffered table has
  // nothing to commit.
  if (wa.buffering() != xb::Buffering::None) shell::reportCommit(r, area, wa.tableUpdate(false));
  wa.goTop();
}

}  // namespace

// Both tables are opened under one try, so a failure of the first also leaves the second unopened.
// The steps that use these areas test for a missing one and skip their part.
void NasatestForm::openCompanions() {
  shell::Runtime& r = rt();
  try {
    openWorkstationRows(r, QStringLiteral("GRAPHWC"), QStringLiteral("GRAPHWC"), kChartArea, 10);
    openWorkstationRows(r, QStringLiteral("NASATEST"), QStringLiteral("NASATEST_P"), kPrintCopyArea, 1);
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), windowTitle(), ui::Icon::Warning);
  }
}

// True only while both the chart rows and the print copy are open, that is, when openCompanions
// has succeeded in full and nothing has closed them since.
bool NasatestForm::workTablesHeld() const {
  return rt().session().used(kChartArea) && rt().session().used(kPrintCopyArea);
}

void NasatestForm::unloadStep() {
  // The standard-table screen opens these areas itself.
  for (int a : {27, 28, kConstantsArea})
    if (rt().session().used(a)) rt().session().close(a);
  BaseForm::unloadStep();
}

namespace {

// The document's row of the workstation's own kdbf\nasate1 of earlier
// versions, where the constants were kept before they moved to the data folder.
std::optional<Constants> oldWorkstationRow(shell::Runtime& r, const QString& docuno) {
  // Searches the old table record by record. A missing file, a table without DOCUNO, no matching
  // record and a read error all give an empty result, so the caller needs just one fallback. The
  // docuno passed in must already be trimmed, since only the record's side is trimmed here.
  const QString path = paths::lookup(r.workstationFolder(), {QStringLiteral("kdbf"), QStringLiteral("nasate1.dbf")});
  if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
  try {
    auto t = xb::DbfTable::open(path, xb::OpenMode::ReadOnly);
    const int d = t->fieldIndex(QStringLiteral("DOCUNO"));
    if (d < 0) return std::nullopt;
    auto value = [&](const xb::Row& row, const QString& f) {
      const int i = t->fieldIndex(f);
      // A column the old table lacks counts as 0, so one absent constant does not lose the other
      // three.
      return i < 0 ? 0.0 : row.values[i].toDouble();
    };
    for (int rec = 1; rec <= t->recordCount(); ++rec) {
      const xb::Row row = t->read(rec);
      // Deleted records are passed over, and the first live record with this number wins.
      if (row.deleted || row.values[d].toString().trimmed() != docuno) continue;
      return Constants{value(row, QStringLiteral("분자")), value(row, QStringLiteral("분모")),
                       value(row, QStringLiteral("토목A")), value(row, QStringLiteral("토목B"))};
    }
  } catch (const std::exception&) {
    // An unreadable old table is as good as none.
  }
  return std::nullopt;
}

// Fills the four constants of the row the table stands on. It commits nothing; constantsRow does
// that once the key is written too.
void putConstants(xb::WorkArea& wa, const Constants& c) {
  wa.replace(QStringLiteral("분자"), c.bunja);
  wa.replace(QStringLiteral("분모"), c.bunmo);
  wa.replace(QStringLiteral("토목A"), c.a);
  wa.replace(QStringLiteral("토목B"), c.b);
}

}  // namespace

// Finds the document's row in the shared constants table, or adds one, and leaves the table
// standing on it. A new row is filled from the old workstation table if the document is there,
// otherwise from the last row, and stays blank when the table is empty. The result is null only
// when the table is not open.
xb::WorkArea* NasatestForm::constantsRow(const QString& docuno) {
  shell::Runtime& r = rt();
  xb::WorkArea* wa = r.session().area(kConstantsArea);
  if (!wa) return nullptr;
  const QString key = docuno.trimmed();
  if (wa->locate([&](const xb::WorkArea& a) { return a.get("DOCUNO").toString().trimmed() == key; })) return wa;
  const std::optional<Constants> old = oldWorkstationRow(r, key);
  // Otherwise a new document starts with the constants of the last one added.
  xb::Row last;
  bool have = false;
  // The last row has to be read before appendBlank, after which the new blank row would be the
  // last one.
  wa->goBottom();
  if (!wa->eof()) {
    last = wa->rowAt(wa->recno());
    have = true;
  }
  // The new document's constants are the program's default, as a step's.
  xb::StepWrites step;
  wa->appendBlank();
  if (old)
    putConstants(*wa, *old);
  else if (have)
    wa->replaceRow(last);
  // Written after the constants because replaceRow copies a whole row, including the other
  // document's number.
  wa->replace("DOCUNO", key);
  // Shared by every workstation: written under the table's lock.
  shell::reportCommit(r, kConstantsArea, wa->tableUpdateLocked(false));
  // Positions the table by key again after the commit, so the caller works on this document's row.
  wa->locate([&](const xb::WorkArea& a) { return a.get("DOCUNO").toString().trimmed() == key; });
  return wa;
}

// Reads the four constants, but can also write: for a document without a row, constantsRow adds
// one. Without the table the result is a default Constants.
Constants NasatestForm::constants(const QString& docuno) {
  xb::WorkArea* wa = constantsRow(docuno);
  if (!wa || wa->eof()) return {};
  Constants c;
  c.bunja = num(*wa, QStringLiteral("분자"));
  c.bunmo = num(*wa, QStringLiteral("분모"));
  c.a = num(*wa, QStringLiteral("토목A"));
  c.b = num(*wa, QStringLiteral("토목B"));
  return c;
}

// Gives each batch's mean of its three specimens, S11 to S13 for batch 1, and zeros when there is
// no document. The last argument stays 1 here, while the 평균 boxes pass the chosen unit, so the
// chart and the fit do not depend on that unit.
std::array<double, 3> NasatestForm::means() const {
  std::array<double, 3> f{};
  const xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof()) return f;
  for (int i = 1; i <= 3; ++i)
    f[i - 1] = batchMean(num(*doc, QStringLiteral("S%1%2").arg(i).arg(1)), num(*doc, QStringLiteral("S%1%2").arg(i).arg(2)),
                         num(*doc, QStringLiteral("S%1%2").arg(i).arg(3)), 1);
  return f;
}

// Called outside a step, it starts one and calls itself from inside it, so all its writes count as
// the form's own. The pass then runs from input to output: constants and design first, then trial
// batches, specified mix, report text, print copy, chart and save. Anything added must come after
// the fields it reads have been written.
void NasatestForm::화면계산표시() {
  // The recalculation is the form's step whoever asks for it.
  if (!xb::StepWrites::active()) return frame::runFormStep(*this, [this] { 화면계산표시(); });
  xb::WorkArea* doc = tableOrNull();
  if (!doc) return;
  table();
  if (doc->eof()) return;
  shell::Runtime& r = rt();
  vars::Registry& g = r.g();
  // A document without a series is calculated with series 1; chooseFormula applies the same
  // default.
  QString series = text(*doc, "MSX").trimmed();
  if (series.isEmpty()) series = QStringLiteral("1");
  mix::DesignSnapshot snap = mix::db_mix(r, series);
  const QString docuno = text(*doc, "DOCUNO");

  Gaesan2Input in;
  if (xb::WorkArea* md = r.session().area(mix::kMixArea)) {
    for (md->goTop(); !md->eof(); md->skip(1))
      in.mixes << MixRow{QString::number(num(*md, "CODE")), text(*md, "GMAX"), num(*md, "HCGD"), num(*md, "SLMP"),
                         num(*md, "WATER"), num(*md, "WATER2"), num(*md, "ADM"), num(*md, "ADM1"),
                         num(*md, "ADM2")};
  }
  // This may add a row to the constants table, and constantsRow works in another area, so area 1
  // is selected again and the document fetched anew before its fields are read.
  in.coef = constants(docuno);
  r.session().select(1);
  doc = &table();
  // SNO takes the same route from number to text as CODE above. The comparison of the two further
  // down relies on this: 3 becomes "3" on both sides.
  in.sno = QString::number(num(*doc, "SNO"));
  in.type = text(*doc, "TYPE");
  in.pjpc = num(*doc, "PJPC"), in.gisa = num(*doc, "GISA"), in.giwa = num(*doc, "GIWA"), in.chwc = num(*doc, "CHWC");
  {
    // The braces end the sink together with the calculation, before any of its messages is shown.
    mix::TableSink sink(r, series, nullptr);
    design_ = gaesan2(snap, in, sink);
  }
  for (const QString& m : design_.messages) ui::message(m, windowTitle());
  // GUN is the switch that chooseFormula turns on for option 1. When the calculation has forced
  // it, the table is brought into line, so the next pass reads the formula that was really used.
  if (design_.gunForced)
    if (xb::WorkArea* dew = r.session().area(mix::bandArea(mix::Band::DEWCIP))) {
      dew->goTop();
      if (!dew->eof()) dew->replace("GUN", 1);
    }
  if (design_.formulaOption == 1 && building_) building_->setChecked(true);
  if (design_.formulaOption == 2 && civil_) civil_->setChecked(true);
  // Remembered for chooseFormula, which must state what the options showed when the person picked
  // another one.
  shownFormula_ = design_.formulaOption;
  r.session().select(1);
  doc = &table();
  doc->replace("GU", design_.gu);
  doc->replace("TYPE", design_.type);
  // MOSLMP and WCSA also have input boxes, but both are results here: each pass replaces what was
  // typed there with the design's slump and the tables' ssfm.
  doc->replace("MOSLMP", design_.d.slump);
  doc->replace("WCSA", snap.basics.ssfm);
  showBox(QStringLiteral("배합강도"), fmt(design_.fcr.fcr, 6, 2));
  showBox(QStringLiteral("k강도"), fmt(design_.kkgd1, 6, 1));
  // The unformatted constants are kept beside the formatted texts. acceptConstant hands them over
  // as the values that were showing before the person's entry.
  shownConstants_[size_t(Constant::A)] = in.coef.a, shownConstants_[size_t(Constant::B)] = in.coef.b;
  shownConstants_[size_t(Constant::Bunja)] = in.coef.bunja, shownConstants_[size_t(Constant::Bunmo)] = in.coef.bunmo;
  showBox(QStringLiteral("분자"), fmt(in.coef.bunja, 6, 2));
  showBox(QStringLiteral("분모"), fmt(in.coef.bunmo, 6, 2));
  showBox(QStringLiteral("목표_A"), fmt(in.coef.a, 6, 1));
  showBox(QStringLiteral("목표_B"), fmt(in.coef.b, 6, 1));

  const double wcp = design_.wcp;
  const TrialWc tw = trialWc(wcp);
  // GIWC is written from the computed W/C on each pass. A typed base W/C therefore takes effect
  // through acceptBaseWc, which solves a constant for it, and not by standing in this field.
  doc->replace("GIWC", tw.giwc);
  doc->replace("WC1", tw.wc1);
  doc->replace("WC2", tw.wc2);
  doc->replace("WC3", tw.wc3);
  showBox(QStringLiteral("기준wc"), fmt(tw.giwc, 5, 1));
  showBox(QStringLiteral("하한"), tw.lower);
  showBox(QStringLiteral("상한"), tw.upper);
  const double air = num(*doc, "PYAR");
  const mix::Basics& bs = snap.basics;

  TrialBatches t;
  // The batches start from what the document holds, so without generation the typed slump, air and
  // volumes go through the pass and are written back unchanged.
  for (int i = 0; i < 3; ++i) {
    t.sl[i] = num(*doc, n("SL", i + 1)), t.ar[i] = num(*doc, n("AR", i + 1)), t.wa[i] = num(*doc, n("WA", i + 1));
    t.sa[i] = num(*doc, n("SA", i + 1)), t.mi[i] = num(*doc, n("MI", i + 1));
  }
  std::array<double, 3> su{};
  for (int i = 0; i < 3; ++i) su[i] = num(*doc, n("SU", i + 1));
  t.wc = {tw.wc1, tw.wc2, tw.wc3};
  // The workability texts are fixed by position and do not depend on the batches' numbers.
  t.bi = {QStringLiteral("불량"), QStringLiteral("불량"), QStringLiteral("양호")};
  t.pyar = air;
  doc->replace("NUMBER", 2);
  g.declare(QStringLiteral("X_P"), 2);
  // True only during generate(). Slump, air, S/A, water and the 설계 values are then replaced by
  // random ones, while the 배치 values in mi stay as typed.
  if (dataM_) {
    GenerationInput gi{design_.d.slump, num(*doc, "BO"), num(*doc, "LWA"), air, design_.cor.prsa, design_.cor.prwa,
                       num(*doc, "PYOSA"), num(*doc, "PYOWA"), design_.vvv, design_.jjan, design_.sss, design_.aair};
    const Generated gen = generateBatches(gi, uniform_);
    t.sl = gen.sl, t.ar = gen.ar, t.sa = gen.sa, t.wa = gen.wa, su = gen.su;
  }
  const double spyo = num(*doc, "SPYO"), gpyo = num(*doc, "GPYO");
  const char* boxesOf[3][4] = {{"Text1", "Text2", "Text3", "Text8"},
                               {"Text19", "Text20", "Text21", "Text26"},
                               {"Text37", "Text38", "Text39", "Text44"}};
  for (int i = 0; i < 3; ++i) {
    const int k = i + 1;
    doc->replace(n("WA", k), t.wa[i]);
    doc->replace(n("SA", k), t.sa[i]);
    doc->replace(n("SL", k), t.sl[i]);
    doc->replace(n("AR", k), t.ar[i]);
    doc->replace(n("SU", k), su[i]);
    doc->replace(n("BI", k), t.bi[i]);
    showBox(QString::fromLatin1(boxesOf[i][0]), fmt(t.wc[i], 4, 1));
    showBox(QString::fromLatin1(boxesOf[i][1]), fmt(t.sa[i], 4, 1));
    showBox(QString::fromLatin1(boxesOf[i][2]), fmt(t.wa[i], 3));
    showBox(QString::fromLatin1(boxesOf[i][3]), t.bi[i]);
    // Computes the quantities of one batch from its own water, W/C, S/A and volumes, with the
    // densities and surface moisture common to all three. The results go to the fields numbered k,
    // so the third round fills SCE3 to BWA3.
    const Batch b = trialBatch({t.wa[i], t.wc[i], su[i], t.sa[i], design_.ccbij, bs.ssbijuN[0], design_.gbiju, bs.aadq[0],
                                spyo, gpyo, t.mi[i]});
    doc->replace(n("SCE", k), b.c), doc->replace(n("SSD", k), b.s), doc->replace(n("SGR", k), b.g);
    doc->replace(n("SAD", k), b.a), doc->replace(n("SWA", k), b.wWet);
    doc->replace(n("BCE", k), b.bCement), doc->replace(n("BSD", k), b.bSand), doc->replace(n("BGR", k), b.bGravel);
    doc->replace(n("BAD", k), b.bAdmixGrams), doc->replace(n("BWA", k), b.bWater);
  }

  SpecifiedInput si;
  // The specified mix takes its water from the third batch and its W/C from the target CHWC. MOWA
  // and MOWC below record these same two values.
  si.wa3 = t.wa[2], si.chwc = in.chwc, si.pyosa = num(*doc, "PYOSA"), si.pyowa = num(*doc, "PYOWA"), si.vvv = design_.vvv;
  si.hhsy = design_.hhsy;
  // The first cement density is the one the design worked out; the other three come straight from
  // the tables.
  si.ccbij = {design_.ccbij, bs.ccbij[1], bs.ccbij[2], bs.ccbij[3]};
  si.ssbiju = design_.ssbiju, si.ssbijuN = bs.ssbijuN, si.ssNpro = bs.ssNpro, si.gbiju = design_.gbiju;
  si.ccsy = design_.ccsy;
  si.aadq = {bs.aadq[0], bs.aadq[1], bs.aadq[2], bs.aadq[3]};
  si.mmult = {bs.mmult[0], bs.mmult[1], bs.mmult[2], bs.mmult[3]};
  si.ww2 = bs.ww2;
  specified_ = specifiedMix(si);
  doc->replace("MOCE", specified_.b);
  doc->replace("MOWA", t.wa[2]);
  doc->replace("MOWC", in.chwc);
  // The order must match mixBoxes below item by item. The third value, fcem, goes to Text6, which
  // build() captions C1.
  const double mixValues[] = {specified_.inw1,   specified_.inw2,   specified_.fcem,   specified_.fly1,
                              specified_.fly2,   specified_.fly3,   specified_.ins[0], specified_.ins[1],
                              specified_.ins[2], specified_.ing[0], specified_.ing[1], specified_.ing[2],
                              specified_.ing[3], specified_.ina[0], specified_.ina[1]};
  const char* mixBoxes[] = {"Text4",  "Text5",  "Text6",  "Text7",  "Text9",  "Text23", "Text10", "Text11",
                            "Text22", "Text12", "Text15", "Text14", "Text17", "Text13", "Text16"};
  for (int i = 0; i < 15; ++i) showBox(QString::fromLatin1(mixBoxes[i]), ::num::shortest(mixValues[i]));
  // The names are not a plain count: PRT5061, PRT5091, PRT5141 and PRT5142 are inserted lines. The
  // seventh text thus goes to PRT5061 and the eighth to PRT507, in the same order as the
  // expressions of page 10.
  static const char* const page5[] = {"PRT501", "PRT502", "PRT503", "PRT504",  "PRT505",  "PRT506",
                                      "PRT5061", "PRT507", "PRT508", "PRT509",  "PRT5091", "PRT510",
                                      "PRT511", "PRT512", "PRT513", "PRT514",  "PRT5141", "PRT5142",
                                      "PRT515", "PRT516", "PRT517", "PRT518",  "PRT519"};
  for (int i = 0; i < specified_.page5.size() && i < 23; ++i) lines_[QString::fromLatin1(page5[i])] = specified_.page5[i];

  // Report text.
  ReportInput ri;
  // Stays -1 when no mix has the document's SNO, and the aggregate size, strength and admixture
  // values of the report then keep their defaults. If several match, the last one counts.
  int mixAt = -1;
  for (int i = 0; i < in.mixes.size(); ++i)
    if (in.mixes[i].code == in.sno) mixAt = i;
  if (mixAt >= 0) {
    const MixRow& m = in.mixes[mixAt];
    ri.gmax = m.gmax, ri.hc = m.hcgd, ri.adm = m.adm, ri.adm1 = m.adm1, ri.adm2 = m.adm2;
  }
  ri.tno = text(*doc, "TNO"), ri.pjpc = in.pjpc, ri.gisa = in.gisa, ri.giwa = in.giwa, ri.wcsa = bs.ssfm;
  ri.ssdate = bs.ssdate, ri.ssMan = bs.ssMan;
  ri.bgado = design_.fcr.fcr, ri.hjs = design_.hjs, ri.aaod = design_.aaod, ri.wcp = wcp;
  // With both switches on, the report text follows the civil formula, since the building one needs
  // TOM to be off.
  ri.building = design_.ggun == 1 && design_.ttom != 1;
  ri.bbja = design_.bbja, ri.bbmo = design_.bbmo, ri.kkgd1 = design_.kkgd1, ri.bunja = design_.bunja, ri.bunmo = design_.bunmo;
  ri.sslmp = design_.d.slump, ri.vv = bs.vv, ri.ssbijuN = bs.ssbijuN, ri.ssNpro = bs.ssNpro;
  ri.ggjong = {bs.ggjong[0], bs.ggjong[1]}, ri.ggbiju = {bs.ggbiju[0], bs.ggbiju[1]};
  ri.ccbij = si.ccbij, ri.hhsy = design_.hhsy, ri.aadq = {bs.aadq[0], bs.aadq[1], bs.aadq[2]}, ri.ssfm = bs.ssfm;
  const Corrections& c = design_.cor;
  ri.ppfm = design_.ppfm, ri.mmfm = design_.mmfm, ri.safm = c.safm, ri.ppsl = design_.ppsl, ri.sssj = design_.sssj;
  ri.sasl = c.sasl, ri.sso = design_.sso, ri.ppwc = design_.ppwc, ri.mmul = design_.mmul, ri.sawc = c.sawc;
  ri.aair1 = design_.aair1, ri.prsair = c.prsair, ri.saar = c.saar, ri.nnc1 = design_.nnc1, ri.ssc1 = design_.ssc1;
  ri.kkc1 = design_.kkc1, ri.pwa = in.giwa, ri.sss = design_.sss, ri.wasl = c.wasl, ri.pysa = c.pysa;
  ri.jjan = design_.jjan, ri.wasa = c.wasa, ri.aair = design_.aair, ri.prwair = c.prsair, ri.waar = c.waar;
  ri.nnc = design_.nnc, ri.ssc = design_.ssc, ri.kkc = design_.kkc;
  const ReportStrength rs = sections1to5(ri, lines_);
  // The strength found by the report text becomes MOSTR. chartRows, placePoints and wcCalc read
  // that field, so they have to run after this line.
  doc->replace("MOSTR", rs.bgado);
  const Densities dn{design_.ccbij, design_.vvv, design_.ssbiju, design_.gbiju, bs.aadq[0]};
  const BatchFactors bf{wcp, design_.d.slump, design_.sss, design_.aair, design_.aair1, design_.jjan};
  section6(t, bf, dn, lines_);
  std::array<double, 3> gusl{};
  for (int i = 0; i < 3; ++i) gusl[i] = num(*doc, n("GUSL", i + 1));
  // The stored slumps GUSL go in and are written back only during generation, so an ordinary
  // recalculation leaves the printed slumps as they were.
  const auto spec = section7(t, bf, dn, 2, gusl, dataM_, uniform_, lines_);
  for (int i = 0; i < 3; ++i) {
    const int k = i + 1;
    doc->replace(n("GUWC", k), spec[i].wc), doc->replace(n("GUSA", k), spec[i].sa);
    doc->replace(n("GUWA", k), spec[i].wa), doc->replace(n("GUCE", k), spec[i].cement);
    if (dataM_) doc->replace(n("GUSL", k), spec[i].slump);
  }
  // Copies the GU fields written in the loop above, so it must not be moved before that loop.
  writePrintCopy();
  r.session().select(1);
  doc = &table();
  // Each line becomes a variable named after its key, and the report pages find their texts
  // through those names.
  for (auto it = lines_.begin(); it != lines_.end(); ++it) g.declare(it.key(), it.value());

  // The series of the series box is the program's current one after every pass.
  g.set(QStringLiteral("msx"), g.exists(QStringLiteral("MMSX")) ? g.text(QStringLiteral("MMSX")) : series);

  // Relies on WC1 to WC3 and MOSTR being in the document already. It places the points on the axes
  // of the chart still showing; they are placed again once the new axes are known.
  chartRows();
  const auto f = means();
  const std::array<double, 3> w{tw.wc1, tw.wc2, tw.wc3};
  sheet_ = chartDatasheet(w, f, in.chwc, rs.bgado);
  wcCalc();
  // The chart object: strength against W/C, trend line through the batches,
  // the guide path at the target with its label.
  {
    chart::Chart ch;
    ch.type = chart::Type::ScatterTrend;
    ch.data = sheet_;
    const ChartAxes ax = chartAxes(w, f, rs.bgado);
    ch.format.joinPoints = true;
    ch.format.legend = false;
    ch.format.xMin = ax.minX, ch.format.xMax = ax.maxX, ch.format.xMajor = 2, ch.format.xMinor = 1;
    ch.format.yMin = ax.minY, ch.format.yMax = ax.maxY, ch.format.yMajor = 2, ch.format.yMinor = 1;
    ch.format.labelSeries = 1;
    ch.format.xTitle = QStringLiteral("W/C (%)");
    ch.format.yTitle = QStringLiteral("압축강도 (N/mm²)");
    // The chart travels as stored text, once in WC_CHART, the expression of the chart on page 9,
    // and once in GEN1 of the first chart row.
    chartObject_ = QString::fromUtf8(ch.store());
    g.declare(QStringLiteral("WC_CHART"), chartObject_);
    if (xb::WorkArea* rows = r.session().area(kChartArea)) {
      rows->goTop();
      if (!rows->eof()) {
        rows->replace("GEN1", chartObject_);
        if (rows->buffering() != xb::Buffering::None) shell::reportCommit(r, kChartArea, rows->tableUpdate(false));
      }
      r.session().select(1);
    }
    // The view is rebuilt on every pass. On the first one the pointer is expected to be null, for
    // which delete does nothing.
    delete chartView_;
    chartView_ = chart::makeView(ch, this);
    chartView_->setObjectName(QStringLiteral("Oleboundcontrol1"));
    chartView_->setGeometry(chartRect());
    if (auto* view = qobject_cast<QChartView*>(chartView_)) {
      view->setFrameShape(QFrame::NoFrame);
      view->chart()->setMargins(QMargins());
      // Left to itself, the chart would size its plot area to fit its labels. Fixing it to
      // plotRect() keeps the markers under the circles that placePoints computes.
      view->chart()->setPlotArea(plotRect());
    }
    axes_ = ax;
    // The second placing in this pass: axes_ now describes the new picture, and points left on the
    // old axes would miss its markers.
    placePoints();
    // Presses go through to the form, which picks the points.
    chartView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    chartView_->show();
    if (!pointLayer_) pointLayer_ = new PointLayer(this);
    // The new view is a younger child and lies above the layer, so the layer is raised again or
    // the circles would be covered.
    pointLayer_->raise();
    pointLayer_->show();
  }
  g.declare(QStringLiteral("목표_wc"), in.chwc);
  g.declare(QStringLiteral("목표_강도"), rs.bgado);
  const double scale = rw_ == 0 ? 1 : rw_ == 1 ? 0.1 : 0.01;
  (void)scale;
  // A mean being typed is left alone, so that a recalculation started from elsewhere does not
  // overwrite it. The other boxes show the mean computed with the chosen unit rw_.
  for (int i = 0; i < 3; ++i)
    if (frame::InputBox* mean = box(QStringLiteral("평균%1").arg(i + 1)); mean && !mean->pendingEdit())
      mean->setText(QString::number(batchMean(num(*doc, QStringLiteral("S%1%2").arg(i + 1).arg(1)),
                                              num(*doc, QStringLiteral("S%1%2").arg(i + 1).arg(2)),
                                              num(*doc, QStringLiteral("S%1%2").arg(i + 1).arg(3)), rw_),
                                    'f', 2));
  refreshForm();
  r.session().select(1);
  // The document goes through the locked save; a refusal is told.
  shell::s_save(r);
  update();
  if (pointLayer_) pointLayer_->update();
}

// Fits the strength line through the three batches, using the document's WC fields and the
// specimens' means, and publishes it in labels and report variables. It reads everything from the
// row, so it can run at the end of a recalculation or alone when the adjusted W/C changes.
void NasatestForm::wcCalc() {
  xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof()) return;
  vars::Registry& g = rt().g();
  const std::array<double, 3> w{num(*doc, "WC1"), num(*doc, "WC2"), num(*doc, "WC3")};
  fit_ = fitStrengthLine(w, means(), num(*doc, "MOSTR"), num(*doc, "TSL"));
  showBox(QStringLiteral("Text28"), fit_.A);
  showBox(QStringLiteral("Text29"), fit_.B);
  showBox(QStringLiteral("wc"), fit_.wcBox);
  g.declare(QStringLiteral("기준설명"), basisExplanation());
  g.declare(QStringLiteral("nn"), fit_.nn);
  // The pages print the two texts line by line.
  const QStringList nnLines = fit_.nn.split(QLatin1Char('\r')), gjLines = basisExplanation().split(QLatin1Char('\r'));
  // value(i) gives an empty text past the end, so a shorter explanation clears the lines of a
  // longer earlier one. The counts 10 and 12 match the NNL and GJL lines of page 9, and lines
  // beyond them are not declared.
  for (int i = 0; i < 10; ++i) g.declare(QStringLiteral("NNL%1").arg(i + 1), nnLines.value(i));
  for (int i = 0; i < 12; ++i) g.declare(QStringLiteral("GJL%1").arg(i + 1), gjLines.value(i));
}

// Writes the four chart points, places them on the form and notes the end values in the document.
// The recalculation calls it, and so does releaseAt after a drag, where no full recalculation
// follows.
void NasatestForm::chartRows() {
  xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof()) return;
  const auto f = means();
  const std::array<double, 3> w{num(*doc, "WC1"), num(*doc, "WC2"), num(*doc, "WC3")};
  placePoints();
  // The chart rows: batches 1 to 3 and the target, rewritten in place.
  if (xb::WorkArea* rows = rt().session().area(kChartArea)) {
    const double rr[] = {f[0], f[1], f[2], num(*doc, "MOSTR")};
    const double wc[] = {w[0], w[1], w[2], num(*doc, "CHWC")};
    rows->goTop();
    // Stops early if the table has fewer than four rows, because rows are never added here. The
    // rows after the fourth are left as they are.
    for (int i = 0; i < 4 && !rows->eof(); ++i, rows->skip(1)) {
      rows->replace("RR", rr[i]);
      rows->replace("WC", wc[i]);
    }
    if (rows->buffering() != xb::Buffering::None) shell::reportCommit(rt(), kChartArea, rows->tableUpdate(false));
    rows->goTop();
    rt().session().select(1);
  }
  // The end values go by batch number, the first batch giving the MAX fields and the third the MIN
  // fields; the numbers are not compared.
  doc->replace("MAX_STR", f[0]);
  doc->replace("MIN_STR", f[2]);
  doc->replace("MAX_WC", w[0]);
  doc->replace("MIN_WC", w[2]);
}

// Computes where the three batches and the target lie on the form. chartPoints() gives the result
// to the circle layer, and presses are picked against the same points, so drawing and picking
// agree.
void NasatestForm::placePoints() {
  xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof()) return;
  const auto f = means();
  const std::array<double, 3> w{num(*doc, "WC1"), num(*doc, "WC2"), num(*doc, "WC3")};
  frame_ = chartFrame(w, f, num(*doc, "MOSTR"), num(*doc, "CHWC"));
  // The points on the axes of the picture shown: a drag moves its point
  // there before the next recalculation redraws the chart.
  const ChartAxes ax = axes_ ? *axes_ : chartAxes(w, f, num(*doc, "MOSTR"));
  // Moved from view to form coordinates, because mouse positions arrive in those.
  const QRectF plot = plotRect().translated(chartRect().topLeft());
  points_ = plotPoints(plot.left(), plot.top(), plot.width(), plot.height(), ax, w, f, num(*doc, "MOSTR"),
                       num(*doc, "CHWC"));
}

// Runs one recalculation with generation switched on. Both flag and check box are reset
// afterwards; a flag left on would let every later pass replace the typed batches with random
// ones.
void NasatestForm::generate() {
  if (generateBox_) generateBox_->setChecked(true);
  dataM_ = true;
  frame::runFormStep(*this, [this] { 화면계산표시(); });
  dataM_ = false;
  // Ready for the next generation.
  if (generateBox_) generateBox_->setChecked(false);
}

// Sets the two formula switches as opposites and recalculates. The buttons are not read back here:
// the pass itself marks the formula it ended up using.
void NasatestForm::chooseFormula(int option) {
  xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof()) return;
  shell::Runtime& r = rt();
  QString series = text(*doc, "MSX").trimmed();
  if (series.isEmpty()) series = QStringLiteral("1");
  mix::db_mix(r, series);
  // The pick is the person's entry of both switches, over what the options
  // showed (the formula of the last recalculation), named as the option.
  QWidget* picked = option == 1 ? static_cast<QWidget*>(building_) : civil_;
  const std::pair<mix::Band, const char*> flags[] = {{mix::Band::DEWCIP, "GUN"}, {mix::Band::TEWCIP, "TOM"}};
  for (const auto& [band, field] : flags) {
    const int area = mix::bandArea(band);
    xb::WorkArea* wa = r.session().area(area);
    if (!wa || !picked) continue;
    wa->goTop();
    if (wa->eof()) continue;
    const bool dew = band == mix::Band::DEWCIP;
    // Option 1 gives GUN = 1 and TOM = 0. For option 2 the comparison is false for GUN and true
    // for TOM, so the values swap.
    const bool on = dew == (option == 1);
    const QString f = QString::fromLatin1(field);
    // Before any recalculation shownFormula_ is 0 and the options have shown no formula, so the
    // table's own value stands as the one shown.
    const QVariant shown = shownFormula_ == 0 ? wa->get(f) : QVariant(dew == (shownFormula_ == 1) ? 1 : 0);
    frame::enterValues(*picked, *wa, frame::choiceCaption(*picked), {{f, on ? 1 : 0, shown}});
  }
  r.session().select(1);
  frame::runFormStep(*this, [this] { 화면계산표시(); });
}

// Takes one typed constant, solves its partner so that the formula gives the base W/C, stores the
// pair and recalculates. Strength and K are those of the last pass: MOSTR comes from the document
// and K from its label.
void NasatestForm::acceptConstant(Constant accepted) {
  xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof()) return;
  shell::Runtime& r = rt();
  table();
  // An empty base W/C takes the W/C last computed, and keeps it.
  double w = num(*doc, "GIWC");
  if (w == 0) {
    w = design_.wcp;
    xb::StepWrites computed;
    doc->replace("GIWC", w);
  }
  const double f = num(*doc, "MOSTR");
  const double k = readNum(boxText(QStringLiteral("k강도")));
  // All four constants come from the boxes' texts, so the typed one is already among them even
  // though the table still has the former value.
  Constants c{readNum(boxText(QStringLiteral("분자"))), readNum(boxText(QStringLiteral("분모"))),
              readNum(boxText(QStringLiteral("목표_A"))), readNum(boxText(QStringLiteral("목표_B")))};
  // Without a W/C, or a K for the building pair, there is nothing to solve:
  // the typed constant is kept as it is.
  const bool building = accepted == Constant::Bunja || accepted == Constant::Bunmo;
  if (w > 0 && (!building || k != 0)) c = solveConstant(accepted, c, w, f, k);
  const QString docuno = text(*doc, "DOCUNO");
  // constantsRow may add the document's row here. Without the table nothing is stored, and the
  // recalculation below shows the constants it can get.
  if (xb::WorkArea* wa = constantsRow(docuno); wa && !wa->eof()) {
    // The typed constant and the one solved from it are one entry of the
    // box, over what the pair's boxes showed.
    frame::InputBox* typed = box(constantName(accepted));
    QWidget* at = typed ? static_cast<QWidget*>(typed) : this;
    const QString name = typed ? frame::boxCaption(*typed) : QString();
    const auto shownOf = [this](Constant k) { return QVariant(shownConstants_[size_t(k)]); };
    // Only the pair that was touched is written, so typing a building constant leaves the civil
    // constants in the table alone.
    if (building)
      frame::enterValues(*at, *wa, name,
                         {{QStringLiteral("분자"), c.bunja, shownOf(Constant::Bunja)},
                          {QStringLiteral("분모"), c.bunmo, shownOf(Constant::Bunmo)}});
    else
      frame::enterValues(*at, *wa, name,
                         {{QStringLiteral("토목A"), c.a, shownOf(Constant::A)},
                          {QStringLiteral("토목B"), c.b, shownOf(Constant::B)}});
  }
  r.session().select(1);
  frame::runFormStep(*this, [this] { 화면계산표시(); });
}

// Solves the formula in use for the new base W/C, holding 분자 or 목표_A as the accepted constant.
// acceptConstant reads the W/C from GIWC and not from the box, so the typed value must be in the
// document by then.
void NasatestForm::acceptBaseWc() {
  acceptConstant(design_.ggun == 1 ? Constant::Bunja : Constant::A);
}

void NasatestForm::openDesignData(int option) {
  // nasa_data has nothing of its own to edit: it is the design conditions' screen.
  static const char* const screens[] = {"mda", "mda", "pmda", "new_pmda"};
  // The option is an index into the four screens, so anything outside 0 to 3 is turned away before
  // the lookup.
  if (option < 0 || option > 3) return;
  const QString name = QString::fromLatin1(screens[option]);
  // A registered screen with its own way of opening takes precedence; any other is opened as a
  // dialog by name.
  if (const shell::ScreenEntry* e = shell::findScreen(name); e && e->open)
    e->open(nullptr);
  else
    frame::openDialog(name);
  rt().session().select(1);
}

// Fills the single work row from which the specified values are printed. It needs the current GU
// fields, so the recalculation calls it after section7 has delivered them.
void NasatestForm::writePrintCopy() {
  // The print's copy of the document is its work table.
  xb::SystemWrites print("print work table");
  shell::Runtime& r = rt();
  xb::WorkArea* copy = r.session().area(kPrintCopyArea);
  xb::WorkArea* doc = tableOrNull();
  if (!copy || !doc || doc->eof()) return;
  copy->goTop();
  // A copy without its row receives nothing.
  if (copy->eof()) return;
  copy->replace("DOCUNO", text(*doc, "DOCUNO"));
  for (int i = 1; i <= 3; ++i) {
    // The names change on the way: GUWC1 of the document becomes WC1 of the copy, and likewise for
    // water and S/A. GUSL keeps its name.
    copy->replace(n("WC", i), num(*doc, n("GUWC", i)));
    copy->replace(n("WA", i), num(*doc, n("GUWA", i)));
    copy->replace(n("SA", i), num(*doc, n("GUSA", i)));
    copy->replace(n("GUSL", i), num(*doc, n("GUSL", i)));
    // n("S1", i) gives S11, S12 and S13, so these are the three specimens of batch 1 and not one
    // of each batch.
    copy->replace(n("S1", i), num(*doc, n("S1", i)));
  }
  if (copy->buffering() != xb::Buffering::None) shell::reportCommit(r, kPrintCopyArea, copy->tableUpdate(false));
}

// Takes 1 to 3 and keeps 0 to 2 in rw_, the index into stepMean's steps. Clearing the other boxes
// does not emit clicked, so setUnit is not entered again.
void NasatestForm::setUnit(int unit) {
  for (int i = 0; i < 3; ++i)
    if (i != unit - 1) units_[i]->setChecked(false);
  rw_ = unit - 1;
}

// Moves a batch's mean by one unit up or down, or takes it as typed when direction is 0, and
// spreads three new specimen strengths around it. The former three are replaced, and the
// recalculation then shows the mean of the new ones.
void NasatestForm::stepMean(int batch, int direction) {
  xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof() || batch < 1 || batch > 3) return;
  const frame::InputBox* box = this->box(QStringLiteral("평균%1").arg(batch));
  if (!box) return;
  const double steps[] = {1, 0.5, 0.05};
  // A box showing 24.00 with the 0.5 unit and a downward arrow gives 24 - 0.5 = 23.5.
  const double v = box->number() + direction * steps[rw_];
  // Batch 3 keeps its first specimen at or above the mean.
  const bool down = direction < 0 && batch != 3;
  const auto st = down ? scatterDown(v, rw_, uniform_) : scatterUp(v, rw_, uniform_);
  // The batch scattered around the mean is the form's result, as when the
  // mean's box is left.
  frame::runFormStep(*this, [&] {
    table();
    // The strengths are written and the recalculation run inside one step, so 화면계산표시 finds the
    // step active and goes straight on.
    for (int j = 0; j < 3; ++j) doc->replace(QStringLiteral("S%1%2").arg(batch).arg(j + 1), st[j]);
    화면계산표시();
  });
}

// Remembers which point was hit for the release that follows: 1 to 3 are batches, and 0 means the
// press hit none.
void NasatestForm::pressAt(const QPointF& p) { rNum_ = points_.pick(p.x(), p.y()); }

// Ends a drag. A batch gets three new strengths around the height where the button was released;
// the target changes no strength. Only the chart rows and points are renewed here, so the design,
// the fit and the chart picture wait for the next recalculation.
void NasatestForm::releaseAt(const QPointF& p) {
  if (rNum_ == 0) return;
  xb::WorkArea* doc = tableOrNull();
  if (!doc || doc->eof()) return;
  // The batch scattered around the dragged mean, as from its arrows.
  frame::runFormStep(*this, [&] {
    if (rNum_ <= 3) {
      // Only the height counts. A sideways drag changes nothing, since a batch's W/C comes from
      // the design.
      const double v = points_.strengthAt(p.y());
      const auto s = scatterDrag(v, uniform_);
      table();
      for (int j = 0; j < 3; ++j) doc->replace(QStringLiteral("S%1%2").arg(rNum_).arg(j + 1), s[j]);
    }
    // Runs after the strengths are written, because it takes the new means from them and moves the
    // circle to its new place.
    chartRows();
  });
  refreshForm();
  update();
  if (pointLayer_) pointLayer_->update();
}

void NasatestForm::mousePressEvent(QMouseEvent* e) {
  // The position is in the form's coordinates, as points_ is. Presses over the chart arrive here
  // because both the view and the circle layer let them through.
  pressAt(e->position());
  BaseForm::mousePressEvent(e);
}

void NasatestForm::mouseReleaseEvent(QMouseEvent* e) {
  releaseAt(e->position());
  BaseForm::mouseReleaseEvent(e);
}

}  // namespace basis
