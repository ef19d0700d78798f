/*
 * Gives the admixture and water sheets their common frame and their recalculation. build lays the
 * shared controls around the form's own buildSheet, and 화면계산표시 runs the form's recalculate on the
 * current row before the base form's step and the refresh. The small helpers place captions,
 * units, lookups and result labels for the derived forms.
 */
#include "lab/admixture/sheet_form.h"

#include <QLabel>

#include "frame/formtop.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/xbase/workarea.h"

namespace admixture {

SheetForm::SheetForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                     QWidget* parent)
    : BaseForm(rt, name, caption, parent) {
  printMode = 1;
  inspectionKind = 2;
  // Kept as a property because build runs separately and reads the title from there.
  setProperty("sheetTitle", title);
}

void SheetForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  // With no current row there is nothing to compute or write.
  if (wa->eof()) return;
  // Comes before the base step, so that step already finds the new results in the row.
  recalculate(*wa);
  BaseForm::화면계산표시();
  refreshForm();
}

void SheetForm::build() {
  frame::buildFormTop(*this, property("sheetTitle").toString(), 240, 585);

  buildSheet();

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 236);
  list->setup();
  // The buttons of the pasted frame: first is Command2, previous Command1.
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

void SheetForm::showText(const QString& member, const QString& text) {
  // A name without a label is ignored.
  if (QLabel* l = output(member)) l->setText(text);
}

QWidget* SheetForm::caption(const QString& text, const QRect& at, bool head, int align) {
  return frame::sheetCaption(this, text, at, head, align);
}

QWidget* SheetForm::unit(const QString& text, const QRect& at) { return frame::sheetUnit(this, text, at); }

void SheetForm::lookup(const char* className, int x, int y, int w) {
  auto* l = new frame::HeaderLookup(*this, *frame::lookupSpec(QString::fromUtf8(className)), this);
  l->setGeometry(x, y, w, 26);
}

void SheetForm::lotBox(int x, int y, int w) {
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(x, y, w, 26);
}

}  // namespace admixture
