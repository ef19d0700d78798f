/*
 * Builds the parts of a form that several test screens share and leaves the middle to the
 * subclass. build() lays out the title, number and search, calls buildScreen() for the subclass's
 * own controls, then adds the record list and the button bar. The small helpers are what a
 * subclass calls from there to place lookups and pickers. The two free functions work on the mix
 * table in area 50: placeOnMix() puts it on a row, and mixValuesOf() then reads that row.
 */
#include "lab/concrete/fresh_screen.h"

#include <QFileInfo>
#include <QLabel>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/runtime.h"

namespace concrete {

FreshForm::FreshForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                     QWidget* parent)
    : BaseForm(rt, name, caption, parent) {
  inspectionKind = 2;
  // Kept as a property because build() runs later and reads the title from there.
  setProperty("screenTitle", title);
}

void FreshForm::build() {
  auto* strip = new frame::TitleStrip(*this, this);
  strip->setGeometry(10, 6, 1045, 44);
  auto* title = frame::titleLabel(this, property("screenTitle").toString(), {240, 10, 585, 36});
  addMember(title);

  auto* number = new frame::DocNumberField(*this, this);
  number->setGeometry(20, 58, 280, 26);
  auto* search = new frame::DocSearch(*this, this);
  search->setGeometry(640, 58, 415, 26);

  buildScreen();

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(listPlace());
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

QLabel* FreshForm::caption(const QString& text, const QRect& at, bool head, int align) {
  return frame::sheetCaption(this, text, at, head, align);
}

QLabel* FreshForm::unit(const QString& text, const QRect& at) { return frame::sheetUnit(this, text, at); }

void FreshForm::lookup(const char* className, int x, int y, int w, const char* captionText) {
  // A copy, so another caption changes this control only; className must be a name that
  // lookupSpec() knows.
  frame::LookupSpec spec = *frame::lookupSpec(QString::fromUtf8(className));
  if (captionText) spec.caption = QString::fromUtf8(captionText);
  auto* l = new frame::HeaderLookup(*this, spec, this);
  l->setGeometry(x, y, w, 26);
}

void FreshForm::lotBox(int x, int y, int w) {
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(x, y, w, 26);
}

void FreshForm::mixPicker(int x, int y, int w) {
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(x, y, w, 26);
}

void FreshForm::showText(const QString& member, const QString& text) {
  // A member without an output label is passed over.
  if (QLabel* l = output(member)) l->setText(text);
}

bool placeOnMix(shell::Runtime& rt, const QString& msx, double sno, bool browse) {
  xb::Session& s = rt.session();
  xb::WorkArea* md = s.area(50);
  if (!md) return false;
  const double want = num::val(msx);
  // The filter stays on the area after the return, so later moves in it see this series only.
  md->setFilter([want](const xb::WorkArea& a) { return num::val(a.get("msx").toString()) == want; });
  md->goTop();
  bool found = md->locate([sno](const xb::WorkArea& a) { return a.get("code").toDouble() == sno; });
  if (!found && browse) {
    // Stepping past the last row puts the area at its end, so if the browse leaves it there the
    // result is false.
    md->goBottom();
    if (!md->eof()) md->skip(1);
    rt.g().set("MMSX", msx.trimmed());
    frame::mixbrow(rt);
    found = !md->eof();
  }
  s.select(1);
  return found;
}

MixValues mixValuesOf(const xb::WorkArea& md) {
  // Holds the area by reference and reads whatever row is current at each call; the area must
  // outlive the function, and a field the table lacks reads as 0.
  return [&md](const char* f) {
    const QString name = QString::fromLatin1(f);
    return md.fieldPos(name) ? md.get(name).toDouble() : 0.0;
  };
}

}  // namespace concrete
