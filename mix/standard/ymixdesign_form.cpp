/*
 * Runs the screen that computes, shows and prints the specified mix of one series. The series in
 * the combo is the key to everything: actions read it through shownSeries(), publish it as MMSX
 * and position the shared tables on it again. Leaving an entry box gathers the boxes into an
 * Entries, runs the series computation and paints the returned run back into the result cells,
 * while choosing a series only reloads saved values without computing. The two stored settings go
 * to the design data table first and are read back from it before each computation. The printing
 * actions get a fresh run and then open modeless dialogs.
 */
#include "mix/standard/ymixdesign_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/boxes.h"
#include "frame/globals.h"
#include "frame/mixbrow.h"
#include "frame/mixbrow1.h"
#include "mix/in_front.h"
#include "mix/basis/print_dialogs.h"
#include "mix/standard/charts.h"
#include "mix/standard/erp.h"
#include "mix/standard/memory.h"
#include "mix/standard/series_entry.h"
#include "mix/standard/series_print.h"
#include "mix/standard/series_tables.h"
#include "mix/standard/transfer.h"
#include "platform/num/num.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/runtime.h"

namespace standard {

namespace {

const QString kTip = QStringLiteral("첫번째 코드 번호를 입력 하고 엔터를 치세요!!");
const QString kQuestion = QStringLiteral("작업하시겠습니까? 재료량계산다시됩니다...");

// The arguments of num::str are the value, a width and a number of decimals; trimming drops the
// padding, so a W/C of 41 is shown as 41.0.
QString wcText(double v) { return num::str(v, 5, 1).trimmed(); }
QString whole(double v) { return num::str(v, 5, 0).trimmed(); }
QString oneDecimal(double v) { return num::str(v, 6, 1).trimmed(); }

// The slump rows' captions and the names of their boxes.
const char* const kSlumps[] = {"8", "12", "15", "18"};
// Builds the name of a slump cell. Block 0 gives the plain row number and block 1 puts a 1 before
// it, so stem "ss" with row 3 gives ss3 in the first table and ss13 in the second. build(),
// entries() and the display code all rely on this one scheme.
QString slumpBox(const char* stem, int block, int k) {
  return QString::fromLatin1(stem) + (block == 0 ? QString::number(k) : QStringLiteral("1%1").arg(k));
}

}  // namespace

// The order of the steps counts. The tables are opened before build(), which binds the two setting
// boxes to fields of the design data table, and the series is settled before anything is read for
// it. The mix boxes and the saved arrays are filled last, when both the widgets and the table
// positions exist.
YmixdesignForm::YmixdesignForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("ymixdesign"));
  setWindowTitle(QStringLiteral("조 회"));
  setModal(false);
  vars::Registry& g = rt_.g();
  // Load: this screen always starts on series 1, for the whole program too.
  put(g, QStringLiteral("MMSX"), QStringLiteral("1"));
  put(g, QStringLiteral("msx"), QStringLiteral("1"));
  // The ERP material codes, by an alias of their own: no other screen's table
  // in area 30 stands in for them.
  xb::Session& s = rt_.session();
  // The selected work area is remembered here and put back after the tables are opened, so the
  // opening does not change it for the code that runs next.
  const int here = s.selected();
  if (!s.used(QStringLiteral("JEPUM1"))) {
    try {
      // Area 30 is asked for only while nothing is open there; otherwise 0 is passed, so that the
      // table already held in 30 is left in place.
      s.use(schema::tablePath(rt_.dataFolder(), schema::table(QStringLiteral("JEPUM"))), QStringLiteral("JEPUM1"),
            s.used(30) ? 0 : 30, false, true);
    } catch (const std::exception&) {
      // An older data folder without JEPUM: the export says so when it runs.
    }
  }
  // The trial charts, by alias as well; tables held elsewhere are opened again
  // (and any refusal told) when the basis report needs them.
  try {
    openTrialCharts(rt_);
  } catch (const std::exception&) {
  }
  s.select(here);
  build();
  frame::text_backcol(this);
  const QString msx = g.text(QStringLiteral("msx")).trimmed();
  // On a combo that is not editable, setCurrentText() only selects an entry with the same text. If
  // the list lacks that series, the first entry stays selected, which is why MMSX is set next from
  // what the combo shows and not from msx.
  mde_Cbo_->setCurrentText(msx.isEmpty() ? QStringLiteral("1") : msx);
  put(g, QStringLiteral("MMSX"), shownSeries());
  if (xb::WorkArea* bch = area(rt_, kBchArea)) goSeries(*bch, shownSeries());
  storeMixPublics(g, nullptr);
  // The restriction has to come before goTop(): the top row is then the first mix of this series,
  // and showMix() and storeMix() both read that row.
  restrictMixes();
  if (xb::WorkArea* md = area(rt_, kMdesignArea)) md->goTop();
  showMix();
  storeMix();
  초기화();
  put(g, QStringLiteral("PRT_JONG"), 1);
}

// Covers a form that is destroyed without a close event. The child widgets are still alive in this
// body, so finish() can read the series from the combo; after a normal close it returns at once.
YmixdesignForm::~YmixdesignForm() { finish(); }

// Creates a box and registers it under its name, which must be unique because a second insert
// would replace the first. With entered set, the box selects its text on entry and reruns the
// whole computation when left; without it, the box is a shown cell and leaving it starts nothing
// unless the caller connects something.
frame::InputBox* YmixdesignForm::addBox(const QString& name, bool entered, const QString& mask) {
  auto* b = new frame::InputBox(this);
  b->setObjectName(name);
  if (!mask.isEmpty()) b->setMask(mask);
  b->setMinimumWidth(44);
  if (entered) {
    connect(b, &frame::InputBox::entered, b, [b] { b->selectAll(); });
    connect(b, &frame::InputBox::left, this, [this] { compute(); });
  }
  boxes_.insert(name, b);
  return b;
}

// Creates all widgets and connections. It must run once, after the tables are open, and before any
// method that looks up a box, label or button by name.
void YmixdesignForm::build() {
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* page = new QWidget(scroll);
  scroll->setWidget(page);
  auto* v = new QVBoxLayout(page);
  auto label = [page](const QString& t) { return new QLabel(t, page); };

  // The series and the mix.
  auto* top = new QHBoxLayout;
  mde_Cbo_ = new QComboBox(page);
  mde_Cbo_->setObjectName(QStringLiteral("mde_Cbo"));
  const QVariantList list = rt_.g().exists(QStringLiteral("aMsx")) ? rt_.g().get(QStringLiteral("aMsx")).toList()
                                                                    : QVariantList{};
  for (const QVariant& s : list) mde_Cbo_->addItem(s.toString().trimmed());
  // Without a series list the combo offers 1 to 20, so that shownSeries() has a series to give.
  if (mde_Cbo_->count() == 0)
    for (int i = 1; i <= 20; ++i) mde_Cbo_->addItem(QString::number(i));
  // Qt emits activated only for a choice made by the user, so the setCurrentText() and
  // setCurrentIndex() calls in this class do not run chooseSeries() again. It is also emitted when
  // the same entry is picked, which reloads that series from its saved values.
  connect(mde_Cbo_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseSeries(i); });
  top->addWidget(mde_Cbo_);
  top->addWidget(label(QStringLiteral("번 배합 시방배합 계산")));
  // Not created as an entered box, because leaving the code must look up a mix and not start a
  // computation.
  frame::InputBox* code = addBox(QStringLiteral("Text2"), false);
  connect(code, &frame::InputBox::entered, code, [code] { code->selectAll(); });
  connect(code, &frame::InputBox::left, this, [this] { codeLeft(); });
  frame::InputBox* type = addBox(QStringLiteral("Text5"), false);
  for (frame::InputBox* b : {code, type}) b->setToolTip(kTip);
  top->addWidget(code);
  top->addWidget(type, 1);
  v->addLayout(top);

  // The two slump tables of the 25 mm mix.
  auto* slumps = new QHBoxLayout;
  const char* const blocks[] = {"슬럼프별 S/A 동일", "슬럼프별 S/A 보정"};
  for (int block = 0; block < 2; ++block) {
    auto* gb = new QGroupBox(QString::fromUtf8(blocks[block]), page);
    auto* gl = new QGridLayout(gb);
    gl->addWidget(new QLabel(QStringLiteral("W/C"), gb), 0, 0);
    gl->addWidget(addBox(block == 0 ? QStringLiteral("wc1") : QStringLiteral("wc2"), false), 0, 1);
    const char* const heads[] = {"슬럼프", "S/A", "W", "SL", "AIR", "작업성"};
    for (int c = 0; c < 6; ++c) gl->addWidget(new QLabel(QString::fromUtf8(heads[c]), gb), 1, c);
    for (int k = 1; k <= 4; ++k) {
      gl->addWidget(new QLabel(QString::fromLatin1(kSlumps[k - 1]), gb), 1 + k, 0);
      const char* const stems[] = {"sa", "w", "ss", "ar", "wk"};
      // Columns 0 and 1 (S/A and water) are results; from column 2 on the cells are typed and
      // recompute when left. Grid rows 0 and 1 hold the W/C and the headings, so slump k = 1 lands
      // in row 2.
      for (int c = 0; c < 5; ++c) gl->addWidget(addBox(slumpBox(stems[c], block, k), c >= 2), 1 + k, 1 + c);
    }
    slumps->addWidget(gb);
  }
  v->addLayout(slumps);

  // S/A and water by W/C.
  auto* wcBlock = new QGroupBox(QStringLiteral("W/C 별 S/A 및 단위수량 결정"), page);
  auto* wl = new QGridLayout(wcBlock);
  const char* const wcRows[] = {"W/C", "S/A", "W", "SL", "AIR", "작업성"};
  const char* const wcStems[] = {"l_wc", "l_sa", "l_w", "l_s", "l_a", "l_wk"};
  for (int rr = 0; rr < 6; ++rr) {
    wl->addWidget(new QLabel(QString::fromUtf8(wcRows[rr]), wcBlock), rr, 0);
    for (int k = 1; k <= 6; ++k) {
      // Rows 0 to 2 are results and rows 3 to 5 are entries; for example rr = 3 with k = 2 creates
      // the entry l_s2.
      frame::InputBox* b = addBox(QString::fromLatin1(wcStems[rr]) + QString::number(k), rr >= 3);
      // The W/C cells are shown, yet leaving one recomputes (and sets it again).
      if (rr == 0) connect(b, &frame::InputBox::left, this, [this] { compute(); });
      wl->addWidget(b, rr, k);
    }
  }
  v->addWidget(wcBlock);

  // The correction settings.
  auto* settings = new QGroupBox(page);
  auto* sl = new QGridLayout(settings);
  auto setting = [&](const QString& name, const QString& mask) {
    frame::InputBox* b = addBox(name, true, mask);
    b->setToolTip(kTip);
    return b;
  };
  sl->addWidget(new QLabel(QStringLiteral("W/C가"), settings), 0, 0);
  sl->addWidget(setting(QStringLiteral("Text1"), QStringLiteral("99.9")), 0, 1);
  sl->addWidget(new QLabel(QStringLiteral("보다 클때 S/A"), settings), 0, 2);
  sl->addWidget(new QLabel(QStringLiteral("1% 증가시 W"), settings), 0, 3);
  sl->addWidget(setting(QStringLiteral("Text3"), QStringLiteral("99.9")), 0, 4);
  sl->addWidget(new QLabel(QStringLiteral("Kg증가"), settings), 0, 5);
  sl->addWidget(new QLabel(QStringLiteral("보다작을때S/A"), settings), 1, 2);
  sl->addWidget(new QLabel(QStringLiteral("1% 감소시 W"), settings), 1, 3);
  sl->addWidget(setting(QStringLiteral("Text6"), QStringLiteral("99.9")), 1, 4);
  sl->addWidget(new QLabel(QStringLiteral("Kg증가"), settings), 1, 5);
  // The two settings of the series' design data: each typed value is an entry
  // of its field, in the file when the box is left.
  auto stored = [&](const QString& name, const QString& mask, const QString& field, const QString& caption) {
    frame::InputBox* b = setting(name, mask);
    b->setProperty("caption", caption);
    b->setHoldsNumber(true);
    // The binding is made only if the table is open and has the field at this moment; otherwise
    // the box keeps no entry field.
    if (xb::WorkArea* md = area(rt_, kMdatArea); md && md->fieldPos(field)) b->setEntryField(md->field(md->fieldPos(field)));
    // Before the computation its leave runs.
    connect(b, &frame::InputBox::typedIn, this, [this, field] { enterSetting(field); });
    settingBoxes_.insert(field, name);
    return b;
  };
  sl->addWidget(new QLabel(QStringLiteral("슬럼프 1Cm 증가시 S/A"), settings), 2, 0, 1, 3);
  sl->addWidget(stored(QStringLiteral("Text9"), QStringLiteral("99.99"), QStringLiteral("SSJ"),
                       QStringLiteral("슬럼프 1Cm 증가시 S/A")),
                2, 3);
  sl->addWidget(new QLabel(QStringLiteral("% 증가"), settings), 2, 4);
  sl->addWidget(new QLabel(QStringLiteral("계절변화에 따른 물량보정"), settings), 3, 0, 1, 3);
  sl->addWidget(stored(QStringLiteral("Text78"), QStringLiteral("99.9"), QStringLiteral("WBBW"),
                       QStringLiteral("계절변화에 따른 물량보정")),
                3, 3);
  v->addWidget(settings);

  // The corrected water of each size's W/C series.
  auto* corrected = new QGroupBox(QStringLiteral("보정된 수량"), page);
  auto* cl = new QGridLayout(corrected);
  cl->addWidget(new QLabel(QStringLiteral("W/C"), corrected), 0, 0);
  for (int j = 1; j <= 4; ++j) cl->addWidget(addBox(QStringLiteral("b_wc%1").arg(j), false), 0, j);
  for (int i = 1; i <= 3; ++i) {
    cl->addWidget(new QLabel(sizeText(i - 1) + QStringLiteral("mm"), corrected), i, 0);
    for (int j = 1; j <= 4; ++j) cl->addWidget(addBox(QStringLiteral("b_w%1%2").arg(i).arg(j), false), i, j);
  }
  v->addWidget(corrected);

  // The W/C-strength trials of each size.
  auto* results = new QGroupBox(QStringLiteral("배합 결과"), page);
  auto* rl = new QGridLayout(results);
  rl->addWidget(new QLabel(QStringLiteral("W/C"), results), 0, 0);
  rl->addWidget(new QLabel(QStringLiteral("C/W"), results), 1, 0);
  for (int j = 1; j <= 4; ++j) {
    rl->addWidget(addBox(QStringLiteral("c_wc%1").arg(j), false), 0, j);
    rl->addWidget(addBox(QStringLiteral("c_cw%1").arg(j), false), 1, j);
  }
  const char* const pointRows[] = {"SL", "AIR", "작업성", "28일강도"};
  const char* const pointStems[] = {"c_s", "c_a", "c_wk", "c_st"};
  // Runs on through the three sizes. Each takes five grid rows, a heading and four values, so the
  // headings of 20, 25 and 40 mm stand in rows 2, 7 and 12.
  int line = 2;
  for (int i = 1; i <= 3; ++i) {
    rl->addWidget(new QLabel(sizeText(i - 1) + QStringLiteral("mm"), results), line++, 0);
    for (int rr = 0; rr < 4; ++rr, ++line) {
      rl->addWidget(new QLabel(QString::fromUtf8(pointRows[rr]), results), line, 0);
      for (int j = 1; j <= 4; ++j)
        rl->addWidget(addBox(QString::fromLatin1(pointStems[rr]) + QStringLiteral("%1%2").arg(i).arg(j), true,
                             rr == 3 ? QStringLiteral("999.9") : QString()),
                      line, j);
    }
  }
  v->addWidget(results);

  auto* lines = new QGroupBox(QStringLiteral("최소 자승법에 의한 직선식"), page);
  auto* ll = new QVBoxLayout(lines);
  // These names must equal "wc" followed by sizeText(0) to sizeText(2): showRun() and
  // clearResults() look the labels up that way and use the result directly.
  for (const char* n : {"wc20", "wc25", "wc40"}) {
    auto* l = new QLabel(lines);
    l->setObjectName(QString::fromLatin1(n));
    labels_.insert(l->objectName(), l);
    ll->addWidget(l);
  }
  v->addWidget(lines);
  auto* status = new QLabel(page);
  status->setObjectName(QStringLiteral("status"));
  status->setWordWrap(true);
  labels_.insert(status->objectName(), status);
  v->addWidget(status);

  // The buttons; those of the basis prints and the outside transfers come later.
  auto* bar = new QHBoxLayout;
  const char* const captions[] = {"계 산",      "인 쇄",     "근거인쇄",         "규격별인쇄", "조 회",
                                  "인쇄코드번호", "재료량 본사서버등록", "동하중용배합전송", "종 료"};
  for (const char* c : captions) {
    auto* b = new QPushButton(QString::fromUtf8(c), page);
    // Push buttons in a QDialog are auto-default, so Enter pressed in a box could otherwise click
    // one of them.
    b->setAutoDefault(false);
    // The caption is the key, so a lookup must give it exactly, inner spaces included.
    buttons_.insert(b->text(), b);
    bar->addWidget(b);
  }
  connect(button(QStringLiteral("계 산")), &QPushButton::clicked, this,
          [this] { ask(QStringLiteral("시방계산"), [this] { compute(); }); });
  connect(button(QStringLiteral("인 쇄")), &QPushButton::clicked, this,
          [this] { ask(QStringLiteral("재료량인쇄"), [this] { print(); }); });
  connect(button(QStringLiteral("근거인쇄")), &QPushButton::clicked, this,
          [this] { ask(QStringLiteral("재료량인쇄"), [this] { printBasis(); }); });
  connect(button(QStringLiteral("규격별인쇄")), &QPushButton::clicked, this,
          [this] { ask(QStringLiteral("재료량인쇄"), [this] { printSheet(); }); });
  connect(button(QStringLiteral("조 회")), &QPushButton::clicked, this, [this] {
    // The mix table is narrowed to the shown series and selected before the list opens, as another
    // screen may have left it on other rows.
    restrictMixes();
    frame::mixbrow1(rt_);
  });
  connect(button(QStringLiteral("인쇄코드번호")), &QPushButton::clicked, this, [this] {
    restrictMixes();
    frame::mixbrow(rt_);
  });
  connect(button(QStringLiteral("재료량 본사서버등록")), &QPushButton::clicked, this,
          [this] { 재료량본사서버등록(rt_, shownSeries()); });
  connect(button(QStringLiteral("동하중용배합전송")), &QPushButton::clicked, this,
          [this] { transferSeries(rt_, shownSeries()); });
  connect(button(QStringLiteral("종 료")), &QPushButton::clicked, this, [this] { close(); });
  v->addLayout(bar);
  resize(1065, 800);
}

QString YmixdesignForm::shownSeries() const { return mde_Cbo_->currentText().trimmed(); }
// An unknown name gives null, and so does a widget that has been destroyed, because the hash holds
// QPointers.
frame::InputBox* YmixdesignForm::box(const QString& name) const { return boxes_.value(name).data(); }
QLabel* YmixdesignForm::label(const QString& name) const { return labels_.value(name).data(); }
QPushButton* YmixdesignForm::button(const QString& caption) const { return buttons_.value(caption).data(); }

// A name without a box is passed over silently, unlike in entries(), which needs every box it
// names to exist.
void YmixdesignForm::setBox(const QString& name, const QString& text) {
  if (frame::InputBox* b = box(name)) b->setText(text);
}

// Reads the boxes as they stand: numbers go through num::val, while the slump table cells, the W/C
// columns and the workabilities stay text with their padding. Names count from 1 and arrays from
// 0.
Entries YmixdesignForm::entries() const {
  Entries e;
  auto n = [this](const QString& name) { return num::val(box(name)->text()); };
  auto t = [this](const QString& name) { return box(name)->text(); };
  e.ssj = n("Text9"), e.wbbw = n("Text78"), e.wb = n("Text1"), e.rUp = n("Text3"), e.rDown = n("Text6");
  const char* const stems[] = {"ss", "ar", "wk"};
  for (int k = 1; k <= 4; ++k)
    for (int c = 0; c < 3; ++c) {
      e.slumpRows[k - 1][c] = t(slumpBox(stems[c], 0, k));
      // The second table's three cells follow the first's in the same row: wk13 goes to
      // slumpRows[2][5].
      e.slumpRows[k - 1][3 + c] = t(slumpBox(stems[c], 1, k));
    }
  for (int k = 1; k <= 6; ++k) {
    e.wcColumns[k - 1] = {t(QStringLiteral("l_s%1").arg(k)), t(QStringLiteral("l_a%1").arg(k)),
                          t(QStringLiteral("l_wk%1").arg(k))};
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) {
      // The first digit is the size and the second the W/C point, so c_st21, the first 25 mm
      // strength, goes to points[1][0].
      const QString ij = QStringLiteral("%1%2").arg(i).arg(j);
      Point& p = e.points[i - 1][j - 1];
      p.slump = n("c_s" + ij), p.air = n("c_a" + ij), p.strength = n("c_st" + ij);
      p.workability = t("c_wk" + ij);
    }
  return e;
}

// Two decimals here against one in wbbwText(): 0.7 reads 0.70 while 3.5 reads 3.5. enterSetting()
// hands over the same functions, so a box looks alike after an entry and after a refresh.
static QString ssjText(double v) { return num::str(v, 5, 2).trimmed(); }
static QString wbbwText(double v) { return num::str(v, 4, 1).trimmed(); }

// Reads both settings from the series' design row into their boxes. Without the table or the row
// both count as 0, and the boxes show 0.00 and 0.0.
void YmixdesignForm::showSettings() {
  xb::WorkArea* md = area(rt_, kMdatArea);
  const bool row = md && goSeries(*md, shownSeries());
  if (row) md->rebase();
  const double ssj = row ? md->get("SSJ").toDouble() : 0, wbbw = row ? md->get("WBBW").toDouble() : 0;
  // What is being typed stays until the box is left.
  auto showIn = [this](const QString& name, const QString& text) {
    frame::InputBox* b = box(name);
    if (b && !(b->hasFocus() && b->pendingEdit())) b->setText(text);
  };
  showIn(QStringLiteral("Text9"), ssjText(ssj));
  showIn(QStringLiteral("Text78"), wbbwText(wbbw));
  // This is the value enterSetting() later passes on as last shown, so it must follow the file at
  // each refresh.
  settingShown_[QStringLiteral("SSJ")] = ssj;
  settingShown_[QStringLiteral("WBBW")] = wbbw;
}

// Stores one typed setting through enterSeriesValue() and keeps the returned value as the new
// last-shown one. It finds the box by its field name and does nothing if the box or the table is
// missing. A series without a design row is refused with a message.
void YmixdesignForm::enterSetting(const QString& field) {
  frame::InputBox* b = box(settingBoxes_.value(field));
  xb::WorkArea* md = area(rt_, kMdatArea);
  if (!b || !md) return;
  settingShown_[field] =
      enterSeriesValue(*b, *md, shownSeries(), field, settingShown_.value(field),
                       QStringLiteral("단위수량S/A입력에서 배합 번호를 고르면 만들어집니다."),
                       field == QStringLiteral("SSJ") ? ssjText : wbbwText);
}

// Order matters, because entries() takes the settings from the boxes and not from the table. When
// Text9 is left with 0.7, typedIn stores it first; then this runs, showSettings() puts the file's
// value back as 0.70, and that text is what the computation receives.
void YmixdesignForm::compute() {
  // The settings as the file holds them: the computation, the screen and the
  // file agree.
  showSettings();
  const QString s = shownSeries();
  put(rt_.g(), QStringLiteral("MMSX"), s);
  run_ = runSpecified(rt_, s, entries());
  showRun();
}

void YmixdesignForm::showRun() {
  if (!run_.fault.isEmpty()) {
    // A refused computation shows no results, only why.
    clearResults();
    label(QStringLiteral("status"))->setText(statusText(run_));
    return;
  }
  // Both slump tables belong to the 25 mm mix, index 1 of the sizes 20, 25 and 40, so they share
  // its one W/C.
  setBox(QStringLiteral("wc1"), run_.result.trials.tgk[1]);
  setBox(QStringLiteral("wc2"), run_.result.trials.tgk[1]);
  showArrays(run_.result.arrays);
  for (int i = 0; i < kSizeCount; ++i)
    label(QStringLiteral("wc") + sizeText(i))->setText(run_.result.captions[i]);
  label(QStringLiteral("status"))->setText(statusText(run_));
}

// Empties only what a computation fills. The typed trials and settings stay, so the person can
// correct the cause and compute again without retyping.
void YmixdesignForm::clearResults() {
  for (const char* n : {"wc1", "wc2"}) setBox(QString::fromLatin1(n), QString());
  for (int k = 1; k <= 4; ++k)
    for (const char* stem : {"sa", "w"})
      for (int block = 0; block < 2; ++block) setBox(slumpBox(stem, block, k), QString());
  for (int k = 1; k <= 6; ++k)
    for (const char* stem : {"l_wc", "l_sa", "l_w"}) setBox(QString::fromLatin1(stem) + QString::number(k), QString());
  for (int j = 1; j <= 4; ++j) {
    for (const char* stem : {"b_wc", "c_wc", "c_cw"}) setBox(QString::fromLatin1(stem) + QString::number(j), QString());
    for (int i = 1; i <= 3; ++i) setBox(QStringLiteral("b_w%1%2").arg(i).arg(j), QString());
  }
  for (int i = 0; i < kSizeCount; ++i) label(QStringLiteral("wc") + sizeText(i))->clear();
}

// The cells the computation sets; the reset fills the entries as well.
void YmixdesignForm::showArrays(const SpecArrays& a) {
  for (int k = 1; k <= 4; ++k) {
    // The first table uses one S/A for all slumps, so its four rows repeat column 5 of row 1, with
    // the water of column 1. The second shows each row's own column 5 and takes its water from
    // column 6.
    setBox(slumpBox("sa", 0, k), whole(a.BSL.num(1, 5)));
    setBox(slumpBox("w", 0, k), whole(a.BSL.num(k, 1)));
    setBox(slumpBox("sa", 1, k), whole(a.BSL.num(k, 5)));
    setBox(slumpBox("w", 1, k), whole(a.BSL.num(k, 6)));
  }
  for (int k = 1; k <= 6; ++k) {
    setBox(QStringLiteral("l_wc%1").arg(k), wcText(a.BAI.num(1, k)));
    setBox(QStringLiteral("l_sa%1").arg(k), whole(a.BAI.num(2, k)));
    if (a.BAI.num(1, k) > 0) setBox(QStringLiteral("l_w%1").arg(k), whole(a.BAI.num(3, k)));
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) {
      // One row of W/C boxes for the three sizes: it ends on 40 mm.
      setBox(QStringLiteral("b_wc%1").arg(j), wcText(a.WCB.num(i, j)));
      setBox(QStringLiteral("c_wc%1").arg(j), wcText(a.WCB.num(i, j)));
      // C/W is the inverse of the W/C percentage, shown with three decimals: a W/C of 66.0 stands
      // over 1.515, which is 100 / 66.
      setBox(QStringLiteral("c_cw%1").arg(j), num::str(a.XX.num(i, j), 5, 3).trimmed());
      setBox(QStringLiteral("b_w%1%2").arg(i).arg(j), whole(a.BWR.num(i, j)));
    }
}

// Fills the boxes from the series' saved arrays, its trial row and its design row, without
// computing. The line captions and the status label are not touched, so they keep the text of the
// last run shown. A series that was never computed shows zeros and blanks.
void YmixdesignForm::초기화() {
  const QString s = shownSeries();
  QString tgk2;
  if (xb::WorkArea* bch = area(rt_, kBchArea); bch && goSeries(*bch, s)) tgk2 = bch->get("TGK2").toString();
  showSettings();
  SpecArrays a = loadArrays(memoryFolder(rt_.dataFolder()), seriesCode(rt_, s));
  setBox(QStringLiteral("wc1"), tgk2);
  setBox(QStringLiteral("wc2"), tgk2);
  showArrays(a);
  const char* const stems[] = {"ss", "ar", "wk"};
  for (int k = 1; k <= 4; ++k)
    for (int c = 0; c < 3; ++c) {
      // Slump, air and workability are columns 2 to 4 of a row for the first table and 7 to 9 for
      // the second; ar12 is therefore row 2, column 8. Columns 1, 5 and 6 are the results
      // showArrays() has just written.
      setBox(slumpBox(stems[c], 0, k), a.BSL.text(k, 2 + c));
      setBox(slumpBox(stems[c], 1, k), a.BSL.text(k, 7 + c));
    }
  for (int k = 1; k <= 6; ++k)
    if (a.BAI.num(1, k) > 0) {
      setBox(QStringLiteral("l_s%1").arg(k), a.BAI.text(4, k));
      setBox(QStringLiteral("l_a%1").arg(k), a.BAI.text(5, k));
      setBox(QStringLiteral("l_wk%1").arg(k), a.BAI.text(6, k));
    }
  // The three elements of WWB come back as the values entries() hands over as wb, rUp and rDown,
  // so their order must stay in step with the boxes.
  setBox(QStringLiteral("Text1"), num::str(a.WWB.num(1), 4, 1).trimmed());
  setBox(QStringLiteral("Text3"), num::str(a.WWB.num(2), 4, 1).trimmed());
  setBox(QStringLiteral("Text6"), num::str(a.WWB.num(3), 4, 1).trimmed());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) {
      const QString ij = QStringLiteral("%1%2").arg(i).arg(j);
      setBox("c_s" + ij, oneDecimal(a.SLP.num(i, j)));
      setBox("c_a" + ij, oneDecimal(a.ARP.num(i, j)));
      setBox("c_wk" + ij, a.WKP.text(i, j));
      setBox("c_st" + ij, oneDecimal(a.YY.num(i, j)));
    }
}

// Called again before each use of the mix table, because the other modeless screens work on the
// same table and may have changed its rows or the selected area.
void YmixdesignForm::restrictMixes() {
  if (xb::WorkArea* md = area(rt_, kMdesignArea)) {
    restrictTo(*md, shownSeries());
    rt_.session().select(kMdesignArea);
  }
}

void YmixdesignForm::showMix() {
  xb::WorkArea* md = area(rt_, kMdesignArea);
  const bool on = md && !md->eof();
  // The code passes through qint64 because QString::number() on a double turns to exponent form
  // beyond six digits. With no current row both boxes are blanked.
  setBox(QStringLiteral("Text2"), on ? QString::number(qint64(md->get("CODE").toDouble())) : QString());
  setBox(QStringLiteral("Text5"), on ? md->get("TYPE").toString().trimmed() : QString());
}

void YmixdesignForm::storeMix() { storeMixPublics(rt_.g(), area(rt_, kMdesignArea)); }

// Makes the typed code's mix the current row. If the series has no such code, the mix list opens,
// and the row it leaves the table on is taken: in series 5, typing 77 and picking 52 puts 52 and
// its type into the boxes. This works because mixbrow() returns only once the list is closed.
void YmixdesignForm::codeLeft() {
  restrictMixes();
  xb::WorkArea* md = area(rt_, kMdesignArea);
  if (!md) return;
  const double code = num::val(box(QStringLiteral("Text2"))->text());
  if (!md->locate([code](const xb::WorkArea& a) { return a.get("CODE").toDouble() == code; })) {
    put(rt_.g(), QStringLiteral("mmsx"), shownSeries());
    frame::mixbrow(rt_);
  }
  showMix();
  storeMix();
}

void YmixdesignForm::chooseSeries(int index) {
  // A search of the combo for an absent series gives -1; the current series then stays as it is.
  if (index < 0) return;
  // Needed for callers other than the combo itself; after a click the index is already set. From
  // here on shownSeries() gives the new series.
  mde_Cbo_->setCurrentIndex(index);
  const QString s = shownSeries();
  put(rt_.g(), QStringLiteral("MMSX"), s);
  restrictMixes();
  if (xb::WorkArea* md = area(rt_, kMdesignArea)) md->goTop();
  showMix();
  storeMix();
  if (xb::WorkArea* bch = area(rt_, kBchArea)) {
    // The trial table is narrowed and positioned as well, so that it stands on the series just
    // chosen when the saved values are loaded.
    restrictTo(*bch, s);
    goSeries(*bch, s);
  }
  초기화();
}

// Asks and runs the action at once on Yes. On any other answer nothing has happened yet, so the
// variables and tables stay as they were.
void YmixdesignForm::ask(const QString& title, const std::function<void()>& yes) {
  // The question stands over this screen, whichever window was active.
  mix::standInFront(*this);
  if (ui::yesNo(kQuestion, title, ui::Icon::Question)) yes();
}

void YmixdesignForm::print() {
  // print() and printSheet() open the same dialog class; FINAME is published before it, MDESIG1
  // here and CONMIX1 there.
  put(rt_.g(), QStringLiteral("FINAME"), QStringLiteral("MDESIG1"));
  compute();
  auto* d = new SeriesPrintDialog(rt_, this);
  // The dialog is modeless and outlives this method, so it deletes itself when closed; if it is
  // still open when this screen goes, the parent deletes it.
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->show();
}

// prbogo() makes the run here in place of compute(), so the refresh of the settings and the
// publishing of MMSX are repeated before it. Its run is shown on the screen and its arrays feed
// the charts, which keeps screen and report on the same numbers.
void YmixdesignForm::printBasis() {
  showSettings();
  const QString s = shownSeries();
  put(rt_.g(), QStringLiteral("MMSX"), s);
  const BasisRun b = prbogo(rt_, s, entries());
  run_ = b.run;
  showRun();
  그래프인쇄(rt_, b.run.result.arrays);
  // The trial table is put back on the series, whatever row the steps above left it on.
  if (xb::WorkArea* bch = area(rt_, kBchArea)) goSeries(*bch, s);
  // The design print dialog prints this series' basis report, the pages that
  // read the values prbogo has just published, and closes.
  auto* d = new basis::PagesDialog(rt_, true, this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setModal(false);
  d->setPdfTarget(basisPdf_);
  // The series is captured by value: the dialog is modeless, and the combo may show another series
  // by the time printing is chosen.
  d->setPrinter([this, s](int view, const QString& pdf) {
    // A PDF name takes precedence over the chosen view. Without one, view 2 gives the preview and
    // other values go to the printer.
    const shell::PrintTarget target =
        !pdf.isEmpty() ? shell::PrintTarget::Pdf : view == 2 ? shell::PrintTarget::Preview : shell::PrintTarget::Printer;
    const int pages = printBasisPages(rt_, s, target, pdf);
    if (xb::WorkArea* bch = area(rt_, kBchArea)) goSeries(*bch, s);
    return pages;
  });
  d->show();
}

// Prepares the sheet for the mix in Text2. codeLeft() has to come before prepareSheet(), since it
// makes that mix the current row and may open the list to do so.
void YmixdesignForm::printSheet() {
  put(rt_.g(), QStringLiteral("FINAME"), QStringLiteral("CONMIX1"));
  // The code typed but not confirmed counts.
  codeLeft();
  put(rt_.g(), QStringLiteral("MMSX"), shownSeries());
  showSettings();
  const SheetRun sheet = prepareSheet(rt_, shownSeries(), entries());
  run_ = sheet.run;
  showRun();
  // The run is already on the screen at this point, so a refusal, such as a size without its line,
  // leaves the results visible; only the print dialog is not opened.
  if (!sheet.refused.isEmpty()) {
    ui::message(sheet.refused, QStringLiteral("규격별인쇄"), ui::Icon::Warning);
    return;
  }
  auto* d = new SeriesPrintDialog(rt_, this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->show();
}

// Commits the design data and trial tables once, whether the close event or the destructor gets
// here first. The flag is set before the commits, so a further call while they run returns at
// once.
void YmixdesignForm::finish() {
  if (closed_) return;
  closed_ = true;
  report::clearResourceCache();
  commitTable(rt_, kMdatArea, shownSeries(), windowTitle());
  commitTable(rt_, kBchArea, shownSeries(), windowTitle());
}

void YmixdesignForm::closeEvent(QCloseEvent* e) {
  finish();
  QDialog::closeEvent(e);
}

}  // namespace standard
