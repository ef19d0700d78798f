/*
 * Builds the row of document buttons a form carries and does their work on the form's table: new
 * document, stepping, printing, saving and going on with the same document. Both constructors take
 * their buttons from documentBarButtons and place them with addBarButtons; the one given a Library
 * first passes them through presetBarButtons, which picks and renames them. The actions share two
 * registry values: "ddocuno", the current document number, and "현레코드위치", the current record
 * position. Stepping, printing and continuing set the position, and saveDocument goes back to it.
 */
#include "frame/buttonbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "frame/baseform.h"
#include "frame/globals.h"
#include "frame/numbering.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame {

// Forms where one document number may stand on several rows: printDocument lets a count above one
// pass for these only.
const QStringList& multiRowForms() {
  static const QStringList l{"STREP", "STREP2", "SENGSAN", "DONG",  "WCON", "GCRE",     "GCRE2",   "KANGDO", "GANG",
                             "MTRUCK", "RCHK",  "RCHK2",   "RCHK3", "AIR",  "GONGJUNG", "NHJBHAP", "MWONGA", "WSACHK"};
  return l;
}

// Forms whose bar shows Command6. The list is searched with contains(), so a name counts only when
// it is equal to an entry, case included.
const QStringList& referenceForms() {
  static const QStringList l{"NEWGR25", "NEWGR5", "GUNIT",  "NO200",  "PYO",      "PYO1", "SAND",
                             "YUNSUK",  "AGG40",  "XRSCHART", "XRSCHART1", "ADREP", "ANJUNG", "ANJUNG2",
                             "YUHAE",   "CEREPORT", "LOS",  "JUMTO",  "YUM"};
  return l;
}

namespace {

bool isGrading(const QString& fin) { return formIsAny(fin, {"GRADE", "NEWGR"}); }

// The companion row of the surface-moisture log follows its document.
void copyCompanion(BaseForm& form, const QString& from, const QString& to) {
  // Without a table in area 11 there is no companion to copy, and the new document goes on without
  // one.
  xb::Session& s = form.rt().session();
  xb::WorkArea* c = s.area(11);
  if (!c) return;
  // Where `from` has no companion row, a blank one is appended, so the new document gets its row
  // either way.
  if (goToDocument(*c, from)) {
    xb::Row r = c->currentRow();
    // The source row may carry the deletion mark; the copy must not start out deleted.
    r.deleted = false;
    c->appendRow(r);
  } else {
    c->appendBlank();
  }
  c->replace("docuno", to);
  shell::reportCommit(form.rt(), 11, c->tableUpdate(false));
  s.select(1);
}

}  // namespace

// Appends a document under the next number of today and returns that number. An empty result means
// none was made and the person has been told why, so a caller just stops.
QString addNumberedDocument(BaseForm& form) {
  const NewDocument nd = appendNewDocument(form.table(), today());
  switch (nd.outcome) {
    case NewDocument::DayFull:
      ui::message(QStringLiteral("오늘 입력한 서류가 99개입니다. 하루에 99개까지만 입력할 수 있습니다!"));
      return {};
    case NewDocument::LockRefused:
      ui::message(QStringLiteral("다른 작업자가 서류를 입력하고 있어 새 서류번호를 만들지 못했습니다. 잠시 후 다시 누르세요!"));
      return {};
    case NewDocument::Appended: break;
  }
  shell::reportCommit(form.rt(), 1, nd.commit);
  // The design-basis print dialogs leave NASATEST1, NASATEST2 ... behind.
  if (formIs(form.finame(), "NASAT")) form.rt().g().set("finame", QStringLiteral("NASATEST"));
  return nd.docuno;
}

// `libraryBar` chooses the order of the closing steps, not what is appended.
void newDocument(BaseForm& form, bool libraryBar) {
  shell::Runtime& rt = form.rt();
  xb::WorkArea& wa = form.table();
  // Read before the append moves the row: this is the number copyCompanion copies from. With no
  // row or a blank number, "ddocuno" keeps what it had.
  const QString shown = wa.eof() ? QString() : wa.get("docuno").toString().trimmed();
  if (!shown.isEmpty()) rt.g().set("ddocuno", shown);

  const QString docuno = addNumberedDocument(form);
  if (docuno.isEmpty()) return;
  const QString fin = form.finame();
  if (fin == QStringLiteral("PYO1")) copyCompanion(form, shown, docuno);

  // Finds the new row by number, and asks the form for its table again, so it does not matter
  // where the save or the list's setup left the row pointer. It therefore has to run after them.
  auto toNew = [&] { goToDocument(form.table(), docuno); };
  // Here the list takes the focus before the save and is not set up again. The other forms save
  // first, set the list up, go to the new row and only then focus the list.
  if (libraryBar || fin == QStringLiteral("PYO") || fin == QStringLiteral("PYO1")) {
    form.focusRecordList();
    shell::s_save(rt);
    toNew();
  } else {
    shell::s_save(rt);
    if (RecordList* list = form.recordList()) list->setup();
    toNew();
    form.focusRecordList();
  }
  form.refreshForm();
}

// Goes to another row and makes it current for the rest of the program. A step past either end
// comes back to the end row with a message, and the steps below still run for that row.
void navigate(BaseForm& form, Move m) {
  shell::Runtime& rt = form.rt();
  xb::WorkArea& wa = form.table();
  // The neighbours as the file holds them now (a look at its header): a
  // document another workstation appended or deleted since is seen.
  if (m == Move::Previous || m == Move::Next) wa.revalidate();
  switch (m) {
    case Move::First: wa.goTop(); break;
    case Move::Last: wa.goBottom(); break;
    case Move::Previous:
      // From the first row this sets bof(), and goTop() stands on the first row again before the
      // message shows.
      wa.skip(-1);
      if (wa.bof()) {
        wa.goTop();
        ui::message(QStringLiteral("보고 계신것이 이미 첫번째 입니다!"), form.windowTitle());
      }
      break;
    case Move::Next:
      wa.skip(1);
      // From the last row this ends at eof(), where there are no values to show; goBottom()
      // returns to the last row.
      if (wa.eof()) {
        wa.goBottom();
        ui::message(QStringLiteral("보고 계신것이 이미 마지막번째 입니다!"), form.windowTitle());
      }
      break;
  }
  // The reached document is current by number and by position before the
  // grading forms recalculate the record at that position.
  rt.g().set("ddocuno", wa.get("docuno"));
  rt.g().set(QStringLiteral("현레코드위치"), wa.recno());
  if (isGrading(form.finame())) {
    form.골재그래프표시();
    runFormStep(form, [&form] { form.화면계산표시(); });
  }
  form.focusRecordList();
  form.refreshForm();
}

// Returns false when the number stands on several rows of a form meant to have one, else what
// openDialog returned.
bool printDocument(BaseForm& form) {
  shell::Runtime& rt = form.rt();
  vars::Registry& g = rt.g();
  xb::WorkArea& wa = form.table();
  // Record numbers start at 1, so 0 can mean "past the last row".
  const int here = wa.eof() ? 0 : wa.recno();
  // With no current row the position is one past the end: 13 for a table of 12 records.
  g.set(QStringLiteral("현레코드위치"), here ? here : wa.reccount() + 1);
  const QString number = g.text("ddocuno").trimmed();
  // The number counted is the registry's, not the one in the current row.
  const int count = documentCount(wa, number);
  g.set("t_cnt", count);
  const QString fin = form.finame();
  if (count > 1 && !formIsAny(fin, multiRowForms())) {
    ui::message(QStringLiteral("서류번호") + number + QStringLiteral("가 1개 이상 입니다 확인 하세요!"));
    return false;
  }
  // The dialog opens with the table on the row that was shown, wherever the count left the
  // pointer.
  if (here) wa.go(here);
  bool opened;
  if (formIs(fin, "NASATEST"))
    opened = openDialog(QStringLiteral("인쇄_NASA"));
  else if (formIs(fin, "YNASATEST"))
    opened = openDialog(QStringLiteral("인쇄_YNASA"));
  else
    opened = openDialog(QStringLiteral("인쇄대화상자"));
  return opened;
}

// Does nothing on forms other than these.
void saveDocument(BaseForm& form) {
  if (!formIsAny(form.finame(), {"AIR", "MISUNG", "NASATEST", "RECONJU", "CONMIX"})) return;
  shell::Runtime& rt = form.rt();
  xb::WorkArea& wa = form.table();
  // Not every table has the field, and past the last row there is nothing to mark.
  if (!wa.eof() && wa.fieldPos("use_chk")) {
    // The in-use mark is the program's own, no person's value.
    xb::SystemWrites mark("in-use mark");
    wa.replace("use_chk", 0);
  }
  shell::s_save(rt);
  const int back = int(rt.g().number(QStringLiteral("현레코드위치")));
  // A position of one past the end, as printDocument stores for no row, fails this test: 13 is
  // above a count of 12, and the pointer stays put.
  if (back > 0 && back <= wa.reccount()) wa.go(back);
  // Focus only: the list's row step would recalculate and set use_chk again.
  if (RecordList* list = form.recordList()) list->setFocus(Qt::OtherFocusReason);
}

namespace {

struct LayoutRow {
  const char* keys;  // blank-separated beginnings of form names
  BarLayout layout;
};

// Forms of several rows that carry the buttons directly.
const QList<LayoutRow>& multiRowLayouts() {
  // barLayout takes the first row that matches. The third name is the continue button's.
  static const QList<LayoutRow> rows{
      {"AIR MTRUCK", {"Command7", "Command2", "Command1", false}},
      {"STREP STREP2 KANGDO DONG WCON GANG", {"Command7", "Command2", "Command1", true}},
      {"GCRE2", {"Command7", "Command1", "Command2", true}},
      {"RCHK", {"Command7", "Command2", "Command1", false}},
  };
  return rows;
}

}  // namespace

// Command1 and Command2 trade places between the library's bar and a form's own, so code that
// looks a button up by name must know which bar it has. An empty third name means no continue
// button.
BarLayout barLayout(const QString& finame, bool direct) {
  if (!direct) return {QStringLiteral("Command1"), QStringLiteral("Command2"), {}, false};
  for (const LayoutRow& r : multiRowLayouts())
    if (formIsAnyOf(finame, r.keys)) return r.layout;
  return {QStringLiteral("Command2"), QStringLiteral("Command1"), {}, false};
}

// Appends a copy of the selected area's current row, commits it and stands on it. False means the
// commit failed and was reported; with no table in the area there is nothing to do and the result
// is true.
bool yun_input(shell::Runtime& rt) {
  xb::Session& s = rt.session();
  xb::WorkArea* wa = s.area(s.selected());
  if (!wa) return true;
  // The copy is of the row as the file holds it now (with this workstation's
  // own unsaved edits of it). Past the last row it is of that position's
  // empty values: a blank row.
  if (!wa->eof()) wa->rebase();
  xb::Row copy = wa->eof() ? wa->store().blankRow() : wa->currentRow();
  copy.deleted = false;
  wa->appendRow(copy);
  // The number the copy has before the commit, used to find it afterwards.
  const int pending = wa->recno();
  vars::Registry& g = rt.g();
  if (formIsAny(g.text("finame"), {"XRSCHART"})) {
    // The chart's stamp on the copy follows from the form's document: its step.
    xb::StepWrites stamp;
    wa->goBottom();
    wa->replace("docuno", g.get("ddocuno"));
    // The date is stamped only where the table has the field and the registry holds "gd1".
    if (wa->fieldPos("tdate") && g.exists("gd1")) wa->replace("tdate", g.get("gd1"));
  }
  const xb::CommitResult r = wa->tableUpdate(false);
  // The copy took its record number with the commit.
  int here = wa->eof() ? pending : wa->recno();
  // Each pair is a number before and after the commit: if the copy was 13 and the file gave it 15,
  // `here` becomes 15.
  for (const auto& [from, to] : r.appended)
    if (from == here) here = to;
  if (here > 0 && here <= wa->reccount()) wa->go(here);
  // Set before the failure check, so the registry matches the row pointer whether or not the
  // commit went through.
  g.set(QStringLiteral("현레코드위치"), wa->eof() ? wa->reccount() + 1 : wa->recno());
  if (!r.ok) {
    shell::reportCommit(rt, s.selected(), r);
    return false;
  }
  return true;
}

void continueDocument(BaseForm& form) {
  shell::Runtime& rt = form.rt();
  // yun_input works on whichever area is selected, so the form's own must be selected first.
  rt.session().select(1);
  if (form.table().eof()) return;
  yun_input(rt);
  // The result above is not needed: a failure has been told by then, and the list and form are
  // shown anew either way.
  if (RecordList* list = form.recordList()) list->reload();
  if (barLayout(form.finame(), true).focusAfterContinuous) form.focusRecordList();
  form.refreshForm();
}

// The list's order is the order on a form's own bar. `enter` and `save` come from the
// constructors, which know the kind of bar. The actions keep a plain pointer to the form, so the
// buttons must not outlive it.
QList<BarButton> documentBarButtons(BaseForm& form, const BarLayout& layout, std::function<void()> enter,
                                    std::function<void()> save) {
  BaseForm* f = &form;
  auto redraw = [f] { f->refreshForm(); };
  return {
      {"작업", "입력", "이곳을 클릭 하면 신규 데이타가 입력 됩니다.!!!", QStyle::SP_CustomBase, std::move(enter)},
      {"결제", "결제", "이곳을 클릭 하면 결제란및 양식번호을 변경 할 수 있습니다", QStyle::SP_CustomBase,
       [redraw] {
         openDialog(QStringLiteral("결재난대화상자"));
         redraw();
       }},
      {layout.first, {}, "맨 처음 데이타로 갑니다", QStyle::SP_MediaSkipBackward, [f] { navigate(*f, Move::First); }},
      {layout.previous, {}, "지금 바로 전 데이타로 갑니다", QStyle::SP_MediaSeekBackward,
       [f] { navigate(*f, Move::Previous); }},
      {"Command3", {}, "지금 데이타의 다음 으로  갑니다", QStyle::SP_MediaSeekForward, [f] { navigate(*f, Move::Next); }},
      {"Command4", {}, "맨 마지막 데이타로 갑니다", QStyle::SP_MediaSkipForward, [f] { navigate(*f, Move::Last); }},
      {"종료", "종료", "이곳을 클릭 하면 작업을 종료 합니다", QStyle::SP_CustomBase, [f] { f->reject(); }},
      {"인쇄", "인쇄", "이곳을 클릭 하면 인쇄를 시작 합니다", QStyle::SP_CustomBase, [f] { printDocument(*f); }},
      {"정리", "삭제", "이곳을 클릭 하면 불필요한 데이타를 한꺼번에 여러개를 삭제 할수 있습니다", QStyle::SP_CustomBase,
       [redraw] {
         openDialog(QStringLiteral("삭제대화상자"));
         redraw();
       }},
      {"Command5", "저장", {}, QStyle::SP_CustomBase, std::move(save)},
      {"Command6", "참고자료", {}, QStyle::SP_CustomBase, [] { openDialog(QStringLiteral("관련규격1")); }},
  };
}

void addBarButtons(QWidget* bar, QBoxLayout* row, const QList<BarButton>& buttons) {
  QStyle* st = bar->style();
  for (const BarButton& d : buttons) {
    auto* b = new QPushButton(d.caption, bar);
    b->setObjectName(d.name);
    if (!d.tip.isEmpty()) b->setToolTip(d.tip);
    // SP_CustomBase serves as "no icon" in the button list.
    if (d.icon != QStyle::SP_CustomBase) b->setIcon(st->standardIcon(d.icon));
    b->setMinimumHeight(34);
    // With the bar as context, the connection ends when the bar is destroyed.
    QObject::connect(b, &QPushButton::clicked, bar, d.action);
    row->addWidget(b);
  }
}

ButtonBar::ButtonBar(BaseForm& form, QWidget* parent, bool direct, const QString& instance)
    : QWidget(parent) {
  setObjectName(instance);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(2);
  BaseForm* f = &form;
  // A form without a finame is laid out by its form name in capitals.
  const QString fin = form.finame().isEmpty() ? form.formName().toUpper() : form.finame();
  const BarLayout layout = barLayout(fin, direct);
  addBarButtons(this, lay,
                documentBarButtons(form, layout, [f, direct] { newDocument(*f, !direct); }, [f] { saveDocument(*f); }));
  if (!layout.continuous.isEmpty()) {
    auto* b = new QPushButton(QStringLiteral("연속입력"), this);
    b->setObjectName(layout.continuous);
    b->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
    b->setMinimumHeight(34);
    connect(b, &QPushButton::clicked, this, [f] { continueDocument(*f); });
    // Index 1 puts it right after the new-document button, though it was created last.
    lay->insertWidget(1, b);
    auto* note = new QLabel(QStringLiteral("버튼을 누르면 같은장에 계속 입력 됩니다"), this);
    note->setObjectName(QStringLiteral("연속입력안내"));
    lay->addWidget(note);
  }
  const bool chart = formIs(fin, "XRSCHART");
  // button() searches the children by name, so this must come after addBarButtons; the three names
  // are in every list documentBarButtons gives.
  button(QStringLiteral("인쇄"))->setVisible(!chart);
  button(QStringLiteral("Command5"))->setVisible(!chart);
  button(QStringLiteral("Command6"))->setVisible(referenceForms().contains(fin) && !formIs(fin, "PYOCHK"));
  form.addMember(this);
}

// The library's rows decide which buttons appear and in what order; a button without a row is left
// out. The action stays the source button's, while a library other than Current brings its own
// caption and tip and shows no icon.
QList<BarButton> presetBarButtons(const QList<BarButton>& buttons, Library lib, const QString& bar) {
  const bool analysis = bar == QStringLiteral("분석단추");
  QList<BarButton> out;
  for (const LibraryBarRow& r : libraryBarRows(lib, bar)) {
    // The earlier 분석단추 has its last-document button on Command5.
    const QString source =
        lib != Library::Current && analysis && r.name == QStringLiteral("Command5") ? QStringLiteral("Command4") : r.name;
    for (const BarButton& b : buttons) {
      if (b.name != source) continue;
      // A copy, because the name changes and one source button may serve two rows.
      BarButton c = b;
      c.name = r.name;
      if (lib != Library::Current) {
        c.caption = r.caption;
        c.tip = r.tip;
        c.icon = QStyle::SP_CustomBase;
      }
      out << c;
    }
  }
  return out;
}

// Follows the order in which the buttons were created, so it has to run after they have all been
// added.
void chainTabOrder(QWidget* bar) {
  QWidget* prev = nullptr;
  for (QPushButton* b : bar->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (prev) QWidget::setTabOrder(prev, b);
    prev = b;
  }
}

ButtonBar::ButtonBar(BaseForm& form, Library lib, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("작업버튼"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  BaseForm* f = &form;
    addBarButtons(this, lay,
                presetBarButtons(documentBarButtons(form, barLayout(form.finame(), false), [f] { newDocument(*f, true); },
                                                    [f] { saveDocument(*f); }),
                                 lib, QStringLiteral("작업버튼")));
  chainTabOrder(this);
  form.addMember(this);
}

// Null when the bar has no button of that name, as can happen on a bar cut down to a library's
// rows.
QPushButton* ButtonBar::button(const QString& name) const { return findChild<QPushButton*>(name); }

}  // namespace frame
