/*
 * Runs a register in which each row's two test dates are derived from its making date and are not
 * free to edit. Leaving a box calls the recalculation, which stores the dates on the current row,
 * saves and refreshes the form, so a test date typed by hand is replaced. Before printing,
 * beforePrintRows() does the same for the rows of one document, since only a row the form has
 * stood on is recalculated otherwise. storeTestDates() serves both paths.
 */
#include "frame/formtop.h"
#include "lab/concrete/gcre2_form.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "lab/concrete/cylinders.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace concrete {

namespace {
using frame::BoxDesc;
constexpr int kRegisterPrintArea = 7;
void recalc(frame::BaseForm& f) { f.화면계산표시(); }
}  // namespace

void widenCaptions(frame::BaseForm& f, std::initializer_list<const char*> members, int left) {
  for (const char* m : members) {
    // The caption label of a box is found by its object name, the member's name followed by
    // "_caption".
    auto* c = f.findChild<QLabel*>(QString::fromUtf8(m) + QStringLiteral("_caption"));
    QWidget* box = f.member(QString::fromUtf8(m));
    if (!c || !box) continue;
    // Fills the space from left to 4 pixels before the box: with left 20 and a box at 200 the
    // caption is 176 wide.
    c->setGeometry(left, box->y(), box->x() - left - 4, box->height());
  }
}

namespace {

// The current row's test dates from its making date, written only where they differ.
void storeTestDates(xb::WorkArea& wa) {
  const TestDates d = testDates(wa.get("cdate").toDate());
  // Marks the writes below as the form's own step for as long as it is in scope, so it has to be
  // declared before the first replace.
  xb::StepWrites step;
  // Writing only a differing date keeps an up-to-date row from becoming modified.
  if (wa.get("day7").toDate() != d.day7) wa.replace("day7", d.day7);
  if (wa.get("day28").toDate() != d.day28) wa.replace("day28", d.day28);
}
}  // namespace

Gcre2Form::Gcre2Form(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("GCRE2"), QStringLiteral("공시체2"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

void Gcre2Form::loadStep() {
  BaseForm::loadStep();
  xb::Session& s = rt().session();
  // Area 7 is opened once the base class has loaded its tables; area 1 is selected again
  // afterwards, as the rest of the form works there.
  shell::openPrintRows(rt(), QStringLiteral("GCRE2"), kRegisterPrintArea);
  s.select(1);
}

void Gcre2Form::build() {
  auto* strip = new frame::TitleStrip(*this, this);
  strip->setGeometry(10, 6, 1045, 44);
  auto* title = frame::titleLabel(this, QStringLiteral(" 공 시 체  관 리 대 장 2"), {260, 10, 545, 36});
  addMember(title);

  auto* number = new frame::DocNumberField(*this, this);
  number->setGeometry(20, 58, 280, 26);
  auto* search = new frame::DocSearch(*this, this);
  search->setGeometry(640, 58, 415, 26);

  frame::LookupSpec site = *frame::lookupSpec(QStringLiteral("납품처"));
  // The caption is changed on a copy, so the shared lookup description keeps its own.
  site.caption = QStringLiteral("현 장 명");
  auto* siteBox = new frame::HeaderLookup(*this, site, this);
  siteBox->setGeometry(20, 90, 610, 26);
  frame::LookupSpec sampler = *frame::lookupSpec(QStringLiteral("채취자"));
  sampler.caption = QStringLiteral("채      취      자");
  auto* samplerBox = new frame::HeaderLookup(*this, sampler, this);
  samplerBox->setGeometry(20, 118, 610, 26);
  auto* lot = new frame::LotNumberBox(*this, this);
  lot->setGeometry(20, 146, 300, 26);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 174, 610, 26);

  const auto R = recalc;
  addBoxes({
      {.member = "공시체번호", .field = "gongno", .label = " 공시체번호(로트NO)", .at = {200, 214, 150, 24}, .onLeave = R},
      {.member = "제작일1", .field = "cdate", .label = " 제     작      일", .at = {200, 244, 120, 24},
       .kind = BoxDesc::Date, .onLeave = R},
      {.member = "Text1", .field = "day7", .label = " 7  일    강    도", .at = {200, 274, 120, 24},
       .kind = BoxDesc::Date, .onLeave = R},
      {.member = "Text2", .field = "day28", .label = " 28  일   강    도", .at = {200, 304, 120, 24},
       .kind = BoxDesc::Date, .onLeave = R},
      {.member = "공시체수량", .field = "number", .mask = "999", .label = " 공 시 체 수 량(개)", .at = {200, 334, 60, 24},
       .onLeave = R},
      {.member = "Embossedfield1", .field = "lot", .label = " 로  트  크 기 (㎥)", .at = {200, 364, 100, 24},
       .onLeave = R},
  });

  // Has to follow addBoxes(), because it looks up the boxes and captions created there.
  widenCaptions(*this, {"공시체번호", "제작일1", "Text1", "Text2", "공시체수량", "Embossedfield1"}, 20);

  auto* list = new frame::RecordList(*this, this);
  list->setObjectName(QStringLiteral("Grid1"));
  list->setGeometry(640, 90, 415, 560);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
  if (QPushButton* b = bar->button(QStringLiteral("Command2")))
    b->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
}

void Gcre2Form::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  // An empty table has no row to date, but the save and the refresh still run.
  if (!wa->eof()) {
    rt().g().set(QStringLiteral("현레코드위치"), wa->recno());
    storeTestDates(*wa);
  }
  shell::s_save(rt());
  // Refreshed last, so the boxes show the dates just stored and not what was typed.
  refreshForm();
}

void Gcre2Form::beforePrintRows(const QString& docuno) {
  xb::WorkArea& wa = table();
  // 0 stands for no current row, in which case the area is not moved back at the end.
  const int at = wa.eof() ? 0 : wa.recno();
  // fieldPos() counts from 1 and valueAt() from 0.
  const int docField = wa.fieldPos("docuno") - 1;
  bool changed = false;
  for (int r : wa.liveRecnos()) {
    // Compared through valueAt(), so rows of other documents are passed over without moving the
    // area to them.
    if (text::alltrim(wa.valueAt(r, docField).toString()) != docuno) continue;
    wa.go(r);
    const TestDates d = testDates(wa.get("cdate").toDate());
    // Rows already right do not set changed, and a document with nothing to correct causes no
    // save.
    if (wa.get("day7").toDate() == d.day7 && wa.get("day28").toDate() == d.day28) continue;
    storeTestDates(wa);
    changed = true;
  }
  // The area goes back to the row the form shows before anything is saved.
  if (at) wa.go(at);
  if (changed) shell::s_save(rt());
}

}  // namespace concrete
