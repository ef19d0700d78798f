/*
 * Runs the window where one mix series is calculated, printed, browsed, deleted, tidied or
 * exported. Four buttons only arm an action; picking a series in the combo then carries it out,
 * and a calculation also waits for Enter in the start-code box. The series shown decides the
 * filter on the work areas and what the switches and rule boxes display. Registry publics pass the
 * order, the start code and the print range on to the other routines, so they are put before those
 * routines are called. Switches and rules remember the value last shown, which a later entry is
 * written against.
 */
#include "mix/mdesign_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "frame/boxes.h"
#include "frame/globals.h"
#include "frame/mixbrow.h"
#include "mix/design_tables.h"
#include "mix/logwindow.h"
#include "mix/maintenance.h"
#include "mix/mdesign_print.h"
#include "mix/shown_entry.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "frame/sharedwrite.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace mix {

namespace {

// Position k ties together this box, ruleFields()[k] and shownRules_[k]. Changing the order in one
// list alone would store a typed rule under another field.
const char* const kRuleBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text9"};

// Sets a public that exists and declares one that does not, so callers need not know whether an
// earlier screen left it behind.
void put(vars::Registry& g, const QString& name, const QVariant& v) {
  if (g.exists(name))
    g.set(name, v);
  else
    g.declare(name, v);
}

// Shared heading of the yes/no questions for deleting, tidying and the 40mm registration.
QString title() { return QStringLiteral("종료 확인"); }

// The button that reports a right click (엑셀인쇄 opens the last export).
class RightClickButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  // While this is empty, a right press is handled like that of a plain push button.
  std::function<void()> onRight;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The handled right press ends here; passed on, the base class would ignore the event and it
    // would travel up to the parent widget.
    if (e->button() == Qt::RightButton && onRight) {
      onRight();
      return;
    }
    QPushButton::mousePressEvent(e);
  }
};

// The filter keeps its own copy of s because it is evaluated long after this call returns. Series
// are matched with sameSeries(), not by plain text, so a stored " 1" belongs to series 1 while
// "10" does not.
void filterTo(xb::WorkArea& wa, const QString& s) {
  wa.setFilter([s](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), s); });
}

}  // namespace

// The first three fields serve the line for a W/C above its limit, the next three the line for a
// W/C below it, and the last the slump line. In each group of three the order is limit, S/A step,
// water step.
const QStringList& ruleFields() {
  static const QStringList f{"WC1", "SA1", "WA1", "WC2", "SA2", "WA2", "SLSA"};
  return f;
}

// The publics are put first, then the controls are built, then opening() fills them. opening()
// reads the order publics and looks boxes up by name, so it can run only after both.
MdesignForm::MdesignForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("mdesign"));
  setWindowTitle(QStringLiteral("시방배합설계"));
  setModal(false);
  setWindowModality(Qt::NonModal);
  // The three hooks are plain function members, so a caller can replace them after construction,
  // for instance to keep a viewer or an outside program from opening.
  logViewer = [](const QString& path) { showLogWindow(path); };
  openFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
  printPreparation = [this](MdesignForm& f) {
    // A false result ends the print request before any dialog is created.
    if (!preparePrint(rt_, f.shownSeries())) return;
    auto* d = new SibangDialog(rt_, &f);
    // The dialog is shown without blocking and no pointer to it is kept, so it deletes itself on
    // closing; if still open when this form is destroyed, it goes as its child.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
  };
  // Load: the publics of the screen.
  vars::Registry& g = rt_.g();
  // Overwrites a value left from before, unlike the two order publics below, which are declared
  // only when absent.
  auto declare = [&g](const char* name, const QVariant& v) {
    put(g, QString::fromUtf8(name), v);
  };
  declare("but_chk", 1);
  // An existing order choice is left alone here because opening() first sorts by it; opening()
  // then ends by setting code order, 1 and 0.
  if (!g.exists(QStringLiteral("코드순"))) g.declare(QStringLiteral("코드순"), 1);
  if (!g.exists(QStringLiteral("규격순"))) g.declare(QStringLiteral("규격순"), 0);
  declare("START", 0);
  declare("START_CODE", 0);
  declare("LAST_CODE", 0);
  declare("CCHWC", 0);
  declare("finame", QStringLiteral("MDESIGN"));
  build();
  opening();
}

// Covers a form destroyed without being closed; after a close, unload() returns at once.
MdesignForm::~MdesignForm() { unload(); }

// The object name doubles as the lookup key for box(), so each name may be used for one control
// only.
void MdesignForm::add(QWidget* w, const QString& name) {
  w->setObjectName(name);
  members_.insert(name, w);
}

// Gives null for an unknown name and for a control that is not an input box. Callers here use the
// result unchecked, so the names they pass must match those given in build().
frame::InputBox* MdesignForm::box(const QString& name) const {
  return qobject_cast<frame::InputBox*>(members_.value(name).data());
}

QString MdesignForm::shownSeries() const { return mde_Cbo_->currentText(); }

// The handlers hang on activated and clicked, which setCurrentIndex() and setChecked() do not
// emit. That lets opening() and showSwitches() set the controls without starting an action or
// writing to a table.
void MdesignForm::build() {
  // The recomputation's progress and closing lines (14 to 35) are written on
  // the window itself, below its controls, and drawn as they are written.
  resize(1000, cellRect(36, 0, 0).top() + 8);
  // repaint() draws immediately; update() would only queue the drawing until the event loop runs
  // again, and the progress lines would not appear as they are written.
  grid_.changed = [this] { repaint(); };
  auto label = [this](const QString& text, int x, int y, int w = 160) {
    auto* l = new QLabel(text, this);
    l->setGeometry(x, y, w, 22);
    return l;
  };
  mde_Cbo_ = new QComboBox(this);
  add(mde_Cbo_, QStringLiteral("mde_Cbo"));
  mde_Cbo_->setGeometry(20, 20, 60, 24);
  for (int i = 1; i <= 20; ++i) mde_Cbo_->addItem(QString::number(i));
  connect(mde_Cbo_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseSeries(i); });
  label(QStringLiteral("번 배합 시방배합 계산"), 86, 20);

  label(QStringLiteral("첫번째 시작코드번호"), 20, 56);
  auto* start = new frame::InputBox(this);
  add(start, QStringLiteral("start"));
  start->setMask(QStringLiteral("99999"));
  start->setToolTip(QStringLiteral("첫번째 코드 번호를 입력 하고 엔터를 치세요!!"));
  start->setGeometry(180, 56, 80, 24);
  connect(start, &QLineEdit::returnPressed, this, [this] { startEntered(); });

  auto button = [this](const QString& name, const QString& caption, int x, int y, int w = 100) {
    auto* b = new QPushButton(caption, this);
    add(b, name);
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in the start box would
    // also press one of them.
    b->setAutoDefault(false);
    b->setGeometry(x, y, w, 30);
    return b;
  };
  // This button and the next three do no work themselves; the number passed is the case that
  // chooseSeries() will run.
  connect(button(QStringLiteral("계산"), QStringLiteral("계 산"), 20, 96), &QPushButton::clicked, this, [this] { arm(1); });
  connect(button(QStringLiteral("인쇄"), QStringLiteral("인 쇄"), 125, 96), &QPushButton::clicked, this, [this] { arm(2); });
  connect(button(QStringLiteral("조회"), QStringLiteral("조 회"), 230, 96), &QPushButton::clicked, this, [this] { arm(3); });
  connect(button(QStringLiteral("Command4"), QStringLiteral("배합삭제"), 335, 96), &QPushButton::clicked, this,
          [this] { arm(4); });
  connect(button(QStringLiteral("Command7"), QStringLiteral("배합정리"), 20, 136), &QPushButton::clicked, this,
          [this] { tidy(); });
  connect(button(QStringLiteral("Command6"), QStringLiteral("40mm등록"), 125, 136), &QPushButton::clicked, this,
          [this] { register40mm(); });
  auto* excel = new RightClickButton(QStringLiteral("엑셀인쇄"), this);
  add(excel, QStringLiteral("Command8"));
  // Made outside the helper above, so the auto-default setting has to be repeated.
  excel->setAutoDefault(false);
  excel->setGeometry(230, 136, 100, 30);
  excel->onRight = [this] { openLastSheet(); };
  connect(excel, &QPushButton::clicked, this, [this] { exportSheet(); });
  connect(button(QStringLiteral("Command2"), QStringLiteral("배합복사"), 335, 136), &QPushButton::clicked, this,
          [] { frame::openDialog(QStringLiteral("b_copy")); });
  connect(button(QStringLiteral("Command3"), QStringLiteral("배합이동"), 440, 136), &QPushButton::clicked, this,
          [] { frame::openDialog(QStringLiteral("b_copy1")); });
  label(QStringLiteral("삭제"), 440, 100, 40)->setObjectName(QStringLiteral("Label_삭제"));

  code_ = new QCheckBox(QStringLiteral("코드순"), this);
  add(code_, QStringLiteral("코드순"));
  code_->setGeometry(20, 180, 90, 24);
  spec_ = new QCheckBox(QStringLiteral("규격순"), this);
  add(spec_, QStringLiteral("규격순"));
  spec_->setGeometry(115, 180, 90, 24);
  connect(code_, &QCheckBox::clicked, this, [this](bool on) { codeOrderClicked(on); });
  connect(spec_, &QCheckBox::clicked, this, [this](bool on) { specOrderClicked(on); });
  building_ = new QCheckBox(QStringLiteral("건축공식"), this);
  add(building_, QStringLiteral("건축사용검사"));
  building_->setToolTip(QStringLiteral("건축공식을 사용 하려면 이곳을 선택 하십시요!!"));
  building_->setGeometry(230, 180, 100, 24);
  civil_ = new QCheckBox(QStringLiteral("토목공식"), this);
  add(civil_, QStringLiteral("토목사용검사"));
  civil_->setToolTip(QStringLiteral("토목공식을 사용 하려면 이곳을 선택 하십시요!!"));
  civil_->setGeometry(335, 180, 100, 24);
  connect(building_, &QCheckBox::clicked, this, [this](bool on) { buildingClicked(on); });
  connect(civil_, &QCheckBox::clicked, this, [this](bool on) { civilClicked(on); });

  label(QStringLiteral("인쇄시작코드번호"), 20, 216, 120);
  auto* from = new frame::InputBox(this);
  add(from, QStringLiteral("시작코드"));
  from->setMask(QStringLiteral("99999"));
  from->setGeometry(140, 216, 70, 24);
  label(QStringLiteral("부터"), 214, 216, 40);
  auto* to = new frame::InputBox(this);
  add(to, QStringLiteral("종료코드"));
  to->setMask(QStringLiteral("99999"));
  to->setGeometry(254, 216, 70, 24);
  label(QStringLiteral("까지"), 328, 216, 40);
  // Leaving either box stores both ends of the range.
  connect(from, &frame::InputBox::left, this, [this] { rangeLeft(); });
  connect(to, &frame::InputBox::left, this, [this] { rangeLeft(); });

  // The W/C and S/A rule in three lines of text.
  auto rule = [this](int k, int x, int y, const QString& mask) {
    auto* b = new frame::InputBox(this);
    add(b, QString::fromLatin1(kRuleBoxes[k]));
    b->setMask(mask);
    b->setGeometry(x, y, 50, 24);
    // k is captured by value, since the connection outlives the call to this helper.
    connect(b, &frame::InputBox::left, this, [this, k] { ruleLeft(k); });
  };
  const int r1 = 260, r2 = 290, r3 = 320;
  label(QStringLiteral("W/C비가"), 20, r1, 60);
  rule(0, 80, r1, QStringLiteral("99.9"));
  label(QStringLiteral("%"), 132, r1, 14);
  label(QStringLiteral("보다 클때 S/A"), 148, r1, 90);
  rule(1, 240, r1, QStringLiteral("99.9"));
  label(QStringLiteral("% 증가시 단위수량"), 292, r1, 120);
  rule(2, 414, r1, QStringLiteral("99.9"));
  label(QStringLiteral("Kg 증가"), 466, r1, 60);
  label(QStringLiteral("W/C비가"), 20, r2, 60);
  rule(3, 80, r2, QStringLiteral("99.9"));
  label(QStringLiteral("%"), 132, r2, 14);
  label(QStringLiteral("보다작을때S/A"), 148, r2, 90);
  rule(4, 240, r2, QStringLiteral("99.9"));
  label(QStringLiteral("% 감소시 단위수량"), 292, r2, 120);
  rule(5, 414, r2, QStringLiteral("99.9"));
  label(QStringLiteral("Kg 증가"), 466, r2, 60);
  label(QStringLiteral("슬럼프 1Cm 증가시 S/A"), 20, r3, 150);
  rule(6, 172, r3, QStringLiteral("99.99"));
  label(QStringLiteral("% 증가"), 224, r3, 60);

  auto* options = new QButtonGroup(this);
  const char* const optionText[] = {"설계조건", "기준값", "설계데이타"};
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(optionText[i]), this);
    add(o, QStringLiteral("Optiongroup1_%1").arg(i + 1));
    o->setGeometry(560 + 110 * i, 20, 105, 24);
    // Ids run from 1 to 3 and index the screen list in option(). idClicked also fires for a button
    // already checked, so the preselected first option can still open its screen.
    options->addButton(o, i + 1);
    if (i == 0) o->setChecked(true);
  }
  connect(options, &QButtonGroup::idClicked, this, [this](int id) { option(id); });

  connect(button(QStringLiteral("Command5"), QStringLiteral("도움말"), 560, 56), &QPushButton::clicked, this,
          [this] { toggleHelp(); });
  connect(button(QStringLiteral("Command1"), QStringLiteral("종 료"), 665, 56), &QPushButton::clicked, this,
          [this] { close(); });
  const char* const pictures[] = {"시방계산방법.jpg", "삭제정리.jpg", "인쇄.jpg"};
  for (int i = 0; i < 3; ++i) {
    auto* p = new QLabel(this);
    add(p, QStringLiteral("Image%1").arg(i + 1));
    p->setPixmap(QPixmap(QStringLiteral(":/bmpico/") + QString::fromUtf8(pictures[i])));
    p->setScaledContents(true);
    p->setGeometry(560 + 145 * i, 100, 140, 300);
    // Hidden explicitly, as children otherwise appear with the form; toggleHelp() reads this same
    // state.
    p->hide();
    help_ << p;
  }
}

void MdesignForm::opening() {
  vars::Registry& g = rt_.g();
  // The series list.
  const QString msx = g.exists("msx") ? g.text("msx").trimmed() : QString();
  // An msx of "3" shows series 3; empty, "0" or "1" shows series 1. A number outside the list,
  // such as 25, is not found below and falls back to the first entry, again series 1.
  const QString shown = num::val(msx) > 1 ? QString::number(int(num::val(msx))) : QStringLiteral("1");
  const int at = mde_Cbo_->findText(shown);
  mde_Cbo_->setCurrentIndex(at < 0 ? 0 : at);
  put(g, QStringLiteral("MMSX"), shownSeries());
  db_mix(rt_, shownSeries());
  BTN_CHK = 1;
  if (xb::WorkArea* md = rt_.session().area(kMixArea)) {
    putOrder();
    md->goTop();
    // An empty series gives 0 for both ends of the range instead of reading a field past the end.
    const double first = md->eof() ? 0 : md->get("CODE").toDouble();
    md->goBottom();
    const double last = md->eof() ? 0 : md->get("CODE").toDouble();
    // The look at the last code moved the record pointer, so it is brought back to the first
    // record, the one START names.
    md->goTop();
    box("시작코드")->setText(num::str(first, 5).trimmed());
    box("start")->setText(num::str(first, 5).trimmed());
    box("종료코드")->setText(num::str(last, 5).trimmed());
    put(g, "START_CODE", first);
    put(g, "START", first);
    put(g, "LAST_CODE", last);
  }
  showRules(shownSeries());
  // The form itself.
  frame::text_backcol(this);
  code_->setChecked(true);
  spec_->setChecked(false);
  put(g, QStringLiteral("코드순"), 1);
  put(g, QStringLiteral("규격순"), 0);
  showSwitches(shownSeries());
  // With but_chk also 1 from the constructor, the screen starts armed for calculation: a series
  // can be picked, or Enter pressed in the start box, without pressing a button first.
  BTN_CHK = 1;
}

// Reads the public, not the tick boxes, so callers must put 코드순 before calling. Any value other
// than 1 sorts by specification.
void MdesignForm::putOrder() {
  xb::WorkArea* md = rt_.session().area(kMixArea);
  if (!md) return;
  const bool byCode = rt_.g().number(QStringLiteral("코드순")) == 1;
  md->setOrder(byCode ? QStringLiteral("코드순") : QStringLiteral("규격순"));
}

// GUN in area 51 alone decides both ticks: 1 ticks the building formula, and any other value or a
// missing row ticks the civil one. TOM in area 52 is only remembered for the next write.
void MdesignForm::showSwitches(const QString& s) {
  xb::WorkArea* de = rt_.session().area(51);
  if (!de) return;
  filterTo(*de, s);
  de->clearOrder();
  de->goTop();
  const bool building = !de->eof() && de->get("GUN").toDouble() == 1;
  building_->setChecked(building);
  civil_->setChecked(!building);
  // What the ticks stand for, as the file held it: the base of the next tick.
  shownSwitches_[0] = de->eof() ? QVariant() : de->get("GUN");
  xb::WorkArea* to = rt_.session().area(52);
  if (to) {
    filterTo(*to, s);
    to->clearOrder();
    to->goTop();
  }
  // An invalid value marks that no row was shown; writeSwitches() then takes the row's current
  // value as its base.
  shownSwitches_[1] = !to || to->eof() ? QVariant() : to->get("TOM");
}

void MdesignForm::showRules(const QString& s) {
  xb::WorkArea* w = rt_.session().area(kWcsaArea);
  if (w) {
    filterTo(*w, s);
    w->clearOrder();
    w->goTop();
  }
  for (int k = 0; k < 7; ++k) {
    // Without the area or a row for the series, the rules show as 0; no row is created until a
    // changed rule is left.
    const double v = (w && !w->eof()) ? w->get(ruleFields()[k]).toDouble() : 0;
    // Remembered even when the box keeps a pending edit, so ruleLeft() compares the typed number
    // with the row as last read.
    shownRules_[k] = v;
    frame::InputBox* b = box(QString::fromLatin1(kRuleBoxes[k]));
    // A box being typed into keeps what was typed until it is left.
    if (!b->pendingEdit()) b->setText(num::str(v, k == 6 ? 5 : 4, k == 6 ? 2 : 1).trimmed());
  }
}

// Actions are 1 calculate, 2 print, 3 browse and 4 delete. Nothing happens to the records until a
// series is picked.
void MdesignForm::arm(int action) {
  ui::message(QStringLiteral("확인을 누르면 커서가 상단콤보박스로 갑니다!\r그때 작업을 원하는 배합종류를 선택 하세요!"));
  // Translates the action into the public but_chk; entry 0 only fills the place. Arming 4, for
  // example, leaves BTN_CHK at 4 and but_chk at 2, and since startEntered() calculates only on 1,
  // Enter cannot start a calculation then.
  static const int butChk[] = {0, 1, 2, 3, 2};
  BTN_CHK = action;
  put(rt_.g(), "but_chk", butChk[action]);
  mde_Cbo_->setFocus(Qt::OtherFocusReason);
}

// Publishes the series, reloads its mix records, refreshes start code, switches and rules, and
// only then runs the armed action, so the action meets the new series. BTN_CHK is not reset:
// picking another series repeats the action until a different button is pressed.
void MdesignForm::chooseSeries(int index) {
  vars::Registry& g = rt_.g();
  mde_Cbo_->setCurrentIndex(index);
  const QString s = shownSeries();
  put(g, QStringLiteral("MMSX"), s);
  put(g, QStringLiteral("msx1"), s);
  db_mix(rt_, s);
  xb::WorkArea& md = shell::usedArea(rt_, kMixArea, QStringLiteral("mdesign"));
  putOrder();
  // Moves only when the pointer stands past the end; otherwise the start code comes from the
  // record that is current.
  if (md.eof()) md.goTop();
  const double code = md.eof() ? 0 : md.get("CODE").toDouble();
  put(g, "START", code);
  box("start")->setText(num::str(code, 5).trimmed());
  showSwitches(s);
  showRules(s);
  switch (BTN_CHK) {
    case 1:
      ui::message(QStringLiteral("확인을 누르면 커서가 첫번째 시작코드입력난으로\r갑니다.그때 첫번째 배합코드번호를 입력하고 엔터를 "
                                 "\r치면 계산이 됩니다! 에러메세지가 뜨면 해당값을 확인하세요"));
      // The calculation itself begins in startEntered(), once Enter is pressed there.
      box("start")->setFocus(Qt::OtherFocusReason);
      break;
    case 2:
      filterTo(md, s);
      if (printPreparation) printPreparation(*this);
      break;
    case 3:
      filterTo(md, s);
      rt_.session().select(kMixArea);
      put(g, QStringLiteral("mmsx"), s);
      frame::mixbrow(rt_);
      break;
    case 4:
      if (ui::yesNo(s + QStringLiteral("번 배합을 모두 삭제 합니까?"), title(), ui::Icon::Question)) {
        filterTo(md, s);
        rt_.session().select(kMixArea);
        // The record numbers are gathered once, before the first deletion, and each is visited by
        // number, so the loop does not depend on how deleting affects the filtered view.
        for (int r : md.visibleRecnos()) {
          md.go(r);
          md.deleteRecord();
        }
        shell::reportCommit(rt_, kMixArea, md.tableUpdate(false));
        md.goTop();
      }
      break;
    default:
      break;
  }
  update();
}

void MdesignForm::startEntered() {
  vars::Registry& g = rt_.g();
  const double start = box("start")->number();
  // Stored before the test below, so the typed code is kept even when Enter merely moves to the
  // next control.
  put(g, "START", start);
  if (g.number("but_chk") != 1) {
    focusNextChild();
    return;
  }
  xb::WorkArea& md = shell::usedArea(rt_, kMixArea, QStringLiteral("mdesign"));
  // Table buffering can hold changes to many records, where row buffering holds one; it is
  // switched on for the calculation and row buffering restored afterwards.
  md.setBuffering(xb::Buffering::Table);
  gaesan(rt_, shownSeries(), start, grid_, logViewer);
  md.setBuffering(xb::Buffering::Row);
}

// On puts 코드순 1 and 규격순 0, off puts 0 and 1, so exactly one of the publics is 1. They must be put
// before putOrder(), which reads them.
void MdesignForm::codeOrderClicked(bool on) {
  vars::Registry& g = rt_.g();
  spec_->setChecked(false);
  put(g, QStringLiteral("코드순"), on ? 1 : 0);
  put(g, QStringLiteral("규격순"), on ? 0 : 1);
  putOrder();
  if (xb::WorkArea* md = rt_.session().area(kMixArea)) {
    md->goTop();
    // Another order brings another record to the top, so the start code is taken again. The print
    // range boxes keep their values.
    const double code = md->eof() ? 0 : md->get("CODE").toDouble();
    put(g, "START", code);
    box("start")->setText(num::str(code, 5).trimmed());
  }
}

// Mirror of codeOrderClicked(): on puts 규격순 1 and 코드순 0, off the reverse.
void MdesignForm::specOrderClicked(bool on) {
  vars::Registry& g = rt_.g();
  code_->setChecked(false);
  put(g, QStringLiteral("코드순"), on ? 0 : 1);
  put(g, QStringLiteral("규격순"), on ? 1 : 0);
  putOrder();
  if (xb::WorkArea* md = rt_.session().area(kMixArea)) {
    md->goTop();
    const double code = md->eof() ? 0 : md->get("CODE").toDouble();
    put(g, "START", code);
    box("start")->setText(num::str(code, 5).trimmed());
  }
}

// Works in two passes: the first makes sure every open switch table has a row for the series, the
// second writes. Checking both before writing either keeps GUN from being changed when TOM has no
// row to go with it.
void MdesignForm::writeSwitches(const QString& s, bool building, QWidget* clicked) {
  // The tick is the person's entry of both switches, each over what the
  // ticks showed, the question naming the tick clicked.
  QWidget* ticked = clicked ? clicked : building ? static_cast<QWidget*>(building_) : civil_;
  // The order matches shownSwitches_: index 0 is GUN, index 1 is TOM.
  const std::pair<int, const char*> sides[] = {{51, "GUN"}, {52, "TOM"}};
  // A series without its switch rows has nowhere to keep the tick: told,
  // and the ticks show the file again.
  for (const auto& [area, field] : sides) {
    xb::WorkArea* wa = rt_.session().area(area);
    if (!wa) continue;
    filterTo(*wa, s);
    wa->clearOrder();
    wa->goTop();
    if (!wa->eof()) continue;
    // An area without an alias is named in the message by the base name of its file.
    QString table = wa->alias().toUpper();
    if (table.isEmpty()) table = QFileInfo(wa->store().name()).baseName().toUpper();
    ui::message(QStringLiteral("'%1' 난의 값을 저장할 곳이 없습니다!! %2에 이 서류의 자료가 없습니다.")
                    .arg(frame::choiceCaption(*ticked), table),
                windowTitle(), ui::Icon::Warning);
    // The click has already changed the ticks, so they are read back from the tables.
    showSwitches(s);
    return;
  }
  for (int k = 0; k < 2; ++k) {
    const auto& [area, field] = sides[k];
    xb::WorkArea* wa = rt_.session().area(area);
    if (!wa) continue;
    filterTo(*wa, s);
    wa->clearOrder();
    wa->goTop();
    if (wa->eof()) continue;
    // The two fields receive opposite values: for building, GUN gets 1 and TOM 0; for civil, GUN
    // gets 0 and TOM 1.
    const bool one = (area == 51) == building;
    const QString f = QString::fromLatin1(field);
    const QVariant shown = shownSwitches_[k].isValid() ? shownSwitches_[k] : wa->get(f);
    frame::enterValues(*ticked, *wa, frame::choiceCaption(*ticked), {{f, one ? 1 : 0, shown}});
    // Read back from the row, so the next tick is judged against what the row holds after this
    // entry.
    shownSwitches_[k] = wa->get(f);
  }
}

void MdesignForm::buildingClicked(bool on) {
  civil_->setChecked(!on);
  writeSwitches(shownSeries(), on, building_);
}

// writeSwitches() expects the state of the building formula, hence the negated value: ticking
// civil passes false.
void MdesignForm::civilClicked(bool on) {
  building_->setChecked(!on);
  writeSwitches(shownSeries(), !on, civil_);
}

// Stores one rule when its box is left: compare with the value shown, find or append the series
// row, enter the value, then show all seven rules again.
void MdesignForm::ruleLeft(int k) {
  xb::WorkArea* w = rt_.session().area(kWcsaArea);
  if (!w) return;
  const QString s = shownSeries();
  frame::InputBox* b = box(QString::fromLatin1(kRuleBoxes[k]));
  // Both numbers are fitted to the field before comparing, so a difference the field cannot hold
  // does not count as a change.
  const double v = b->number();
  // Left unchanged: nothing to write over what another may have stored.
  if (xb::compareValues(xb::fitValue(w->field(w->fieldPos(ruleFields()[k])), v),
                        xb::fitValue(w->field(w->fieldPos(ruleFields()[k])), shownRules_[k])) == 0)
    return;
  filterTo(*w, s);
  w->clearOrder();
  try {
    // One WCSA row per series, whichever workstation wrote the first rule.
    w->findOrAppend([s](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), s); },
                    w->rowWith({{QStringLiteral("MSX"), s}}));
  } catch (const xb::Error&) {
    ui::message(QStringLiteral("다른 작업자가 시방배합표를 사용하고 있어 지금은 저장하지 못했습니다.\r"
                               "입력한 값은 화면에 그대로 남아 있습니다."),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
    // Returns before showRules(), which leaves the typed text and the remembered value as they
    // were.
    return;
  }
  // The row found or appended above must be current here. The value shown goes along as the base
  // of the entry, beside the new one.
  enterShown(rt_, kWcsaArea, *w, ruleFields()[k], v, shownRules_[k], b);
  w->rebase();
  showRules(s);
}

void MdesignForm::rangeLeft() {
  put(rt_.g(), "START_CODE", box("시작코드")->number());
  put(rt_.g(), "LAST_CODE", box("종료코드")->number());
}

// A refused lock ends the work before any reload. Otherwise the records are loaded again and the
// order set after that, and the completion message appears only if something was written.
void MdesignForm::tidy() {
  const QString s = shownSeries();
  if (!ui::yesNo(s + QStringLiteral("번 배합중 중복 규격을 삭제 합니다!"), title(), ui::Icon::Question)) return;
  const Rewrite r = tidySeries(rt_, s);
  if (r.lockRefused) {
    ui::message(QStringLiteral("다른 작업자가 시방배합표를 사용하고 있어 중복 규격을 삭제하지 못했습니다."),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
    return;
  }
  db_mix(rt_, s);
  putOrder();
  update();
  if (r.written) ui::message(QStringLiteral("중복 규격을 삭제 완료!"));
}

void MdesignForm::register40mm() {
  const QString s = shownSeries();
  if (!ui::yesNo(s + QStringLiteral("번 배합 40미리 규격을 25미리 규격과 동일하게 등록 합니다!"), title(),
                 ui::Icon::Question))
    return;
  const Rewrite r = register40(rt_, s);
  if (r.lockRefused) {
    ui::message(QStringLiteral("다른 작업자가 시방배합표를 사용하고 있어 40미리 규격을 등록하지 못했습니다."),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
    return;
  }
  if (r.written) ui::message(QStringLiteral("작업 완료!"));
  db_mix(rt_, s);
  putOrder();
  update();
}

void MdesignForm::exportSheet() {
  QString error;
  // The series is taken from the list position, where index 0 is series 1, so the list must stay
  // an unbroken run from 1.
  if (!exportSeries(rt_, mde_Cbo_->currentIndex() + 1, exportFile(rt_), &error))
    ui::message(error, QStringLiteral("엑셀인쇄"), ui::Icon::Warning);
}

void MdesignForm::openLastSheet() {
  // The same path exportSheet() writes to, so the latest export is the one opened.
  const QString path = exportFile(rt_);
  if (!QFileInfo::exists(path)) {
    ui::message(QStringLiteral("엑셀로 내보낸 파일이 없습니다. 먼저 엑셀인쇄를 하십시요."), QStringLiteral("엑셀인쇄"),
                ui::Icon::Warning);
    return;
  }
  if (openFile) openFile(path);
}

void MdesignForm::option(int n) {
  // The empty first entry fills index 0, because the button ids begin at 1; option 1 opens "mda".
  static const char* const screens[] = {"", "mda", "pmda", "new_pmda"};
  const QString name = QString::fromLatin1(screens[n]);
  if (const shell::ScreenEntry* e = shell::findScreen(name)) {
    // A registered screen without an open function does nothing; openDialog() is tried only for
    // names that are not registered.
    if (e->open) e->open(nullptr);
  } else {
    frame::openDialog(name);
  }
}

void MdesignForm::toggleHelp() {
  // The first picture decides for all. isHidden() reports the picture's own explicit state, so it
  // does not depend on whether the form itself is on screen.
  const bool show = help_.first()->isHidden();
  for (QLabel* p : help_) p->setVisible(show);
}

// Runs from closeEvent() and again from the destructor. The flag keeps the second call from
// releasing publics that a newly opened form may have declared in the meantime.
void MdesignForm::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  vars::Registry& g = rt_.g();
  for (const char* p : {"but_chk", "START", "START_CODE", "LAST_CODE", "CCHWC"}) g.release(QString::fromLatin1(p));
  for (const QString& p : designPublics()) g.release(p);
  for (const QString& p : printPublics()) g.release(p);
}

void MdesignForm::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter p(this);
  QFont font(QStringLiteral("NanumGothicCoding"));
  font.setPixelSize(kCellHeight - 3);
  p.setFont(font);
  p.setPen(Qt::black);
  // drawText() takes the baseline as its y position, so the ascent is added to the top of the
  // cell.
  const int ascent = p.fontMetrics().ascent();
  for (int n = kFirstLine; n < grid_.lineCount(); ++n) {
    const QString l = grid_.line(n);
    // Leading blanks become a horizontal offset: a line with four of them is drawn from column 4.
    // A line of blanks alone is not drawn.
    qsizetype first = 0;
    while (first < l.size() && l[first] == u' ') ++first;
    if (first < l.size()) p.drawText(cellRect(n, int(first), 0).left(), cellRect(n, 0, 0).top() + ascent, l.mid(first));
  }
}

void MdesignForm::closeEvent(QCloseEvent* e) {
  unload();
  QDialog::closeEvent(e);
}

}  // namespace mix
