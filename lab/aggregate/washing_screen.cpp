/*
 * Lays out the shared parts of the washing and summary screens and builds the summary sheets' item
 * rows. The summary form puts its own header, search, list and button bar around the body, while
 * an item row turns one table entry into captions, boxes and a verdict label. Boxes carry the
 * recalculation as their action, and a summary commit writes the table, reports the outcome and
 * then redraws.
 */
#include "lab/aggregate/washing_screen.h"

#include <QFont>
#include <QLabel>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace aggregate {

void WashingForm::buildTop() {
  frame::buildFormTop(*this, windowTitle());
  frame::addHeaderLookups(*this, frame::standardHeaderLookups());
  frame::addDeliveredLotBoxes(*this, true);
}

// Replaces the washing header entirely, without calling it. The widgets take this form as parent,
// so Qt deletes them with it.
void SummaryForm::buildTop() {
  auto* strip = new frame::TitleStrip(*this, this, QStringLiteral("서류상단제목1"));
  strip->setGeometry(10, 6, 1045, 44);
  auto* label = frame::titleLabel(this, title_, {260, 10, 545, 36});
  addMember(label);
  auto* title = new frame::TitleHeader(*this, this, QStringLiteral("TITLE1"));
  title->setGeometry(10, 56, 620, 230);
  auto* search = new frame::DocSearch(*this, this, QStringLiteral("서류찾기1"));
  search->setGeometry(640, 58, 415, 26);
}

void SummaryForm::buildBottom() {
  auto* list = new frame::RecordList(*this, this);
  list->setLibraryList(true);
  list->setGeometry(640, 90, 415, 196);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, false, QStringLiteral("작업버튼1"));
  bar->setGeometry(20, 748, 1035, 40);
}

void SummaryForm::unloadStep() {
  WashingForm::unloadStep();
  shell::form_unload(rt());
}

// Without an open table there is nothing to commit, but the form is still refreshed.
void SummaryForm::commitPlain() {
  if (xb::WorkArea* wa = tableOrNull()) shell::reportCommit(rt(), 1, wa->tableUpdate(false));
  refreshForm();
}

// A null lo means a fixed text in place of the limit; lo without hiField means one limit followed
// by its word. The spans of 2 and 3 fill the unused columns, so the result always lands in column
// 4.
void SummaryForm::itemRow(int row, const Item& it, int verdictCol, int dateCol) {
  auto str = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
  text(row, 0, str(it.caption));
  if (it.lo) input(str(it.lo), str(it.loField), row, 1, str(it.loMask), recalc());
  if (it.lo && it.hiField) {
    text(row, 2, QStringLiteral("~"));
    input(str(it.hi), str(it.hiField), row, 3, str(it.hiMask), recalc());
  } else if (it.lo) {
    text(row, 2, str(it.hi), 2);
  } else {
    text(row, 1, str(it.hi), 3);
  }
  input(str(it.res), str(it.resField), row, 4, str(it.resMask), recalc(), {}, it.textResult);
  if (it.date) input(str(it.date), str(it.dateField), row, dateCol, {}, recalc());
  // The limit's word ("이상", "이하") stands before the result on many rows:
  // every box goes by the item and its column.
  if (it.lo) nameBox(str(it.lo), str(it.caption) + QStringLiteral(" 기준치"));
  if (it.lo && it.hiField) nameBox(str(it.hi), str(it.caption) + QStringLiteral(" 기준치 ~"));
  nameBox(str(it.res), str(it.caption) + QStringLiteral(" 측정치"));
  if (it.date) nameBox(str(it.date), str(it.caption) + QStringLiteral(" 검사일자"));
  resultLabel(str(it.verdict), row, verdictCol);
}

}  // namespace aggregate
