/*
 * Gives the equipment check screens their common frame and leaves the middle to buildSheet and the
 * figures to recalculate, both supplied by the derived form. Leaving a test box runs recalc, which
 * ends in 화면계산표시: there recalculate works on the shown row first, and then the base step and a
 * refresh follow. The other methods are building blocks for buildSheet, placing captions, result
 * labels, entry boxes and lookups at fixed positions.
 */
#include "plant/equipment/equipment_form.h"

#include <QLabel>

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/runtime.h"

namespace equipment {

EquipmentForm::EquipmentForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                             QWidget* parent)
    : BaseForm(rt, name, caption, parent) {
  printMode = 1;
  inspectionKind = 2;
  // Kept as a property because build reads the title later, after construction.
  setProperty("sheetTitle", title);
}

void EquipmentForm::화면계산표시() {
  // Off a document row nothing is computed or refreshed.
  if (!frame::onDocumentRow(*this)) return;
  {
    // The sheet's results, computed from the row: the form's own step
    // wherever the recalculation is run from.
    xb::StepWrites step;
    recalculate(table());
  }
  BaseForm::화면계산표시();
  refreshForm();
}

void EquipmentForm::build() {
  frame::buildFormTop(*this, property("sheetTitle").toString(), 240, 585);
  buildSheet();
  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 236);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

QLabel* EquipmentForm::caption(const QString& text, const QRect& at, bool head) {
  auto* l = new QLabel(text, this);
  l->setGeometry(at);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  if (head) l->setStyleSheet(QStringLiteral("background: rgb(210,220,235)"));
  return l;
}

QLabel* EquipmentForm::result(const QString& member, const QRect& at) {
  QLabel* l = caption(QString(), at);
  // The name has to be set before addMember, which is handed only the label. showText later asks
  // for the label by this member name.
  l->setObjectName(member);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setStyleSheet(QStringLiteral("background: white"));
  addMember(l);
  return l;
}

void EquipmentForm::showText(const QString& member, const QString& text) {
  if (QLabel* l = output(member)) l->setText(text);
}

// className must be one that lookupSpec knows, since its result is dereferenced at once. A given
// label replaces only the first child label with visible text.
void EquipmentForm::lookup(const char* className, int x, int y, const QString& label, int w) {
  auto* l = new frame::HeaderLookup(*this, *frame::lookupSpec(QString::fromUtf8(className)), this);
  l->setGeometry(x, y, w, 26);
  if (!label.isEmpty())
    for (QLabel* c : l->findChildren<QLabel*>())
      if (!c->text().trimmed().isEmpty()) {
        c->setText(label);
        break;
      }
}

void EquipmentForm::lotBox(int x, int y, int w) {
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(x, y, w, 26);
}

// Read from the registry on each call, so the words in force at that moment are used.
QString EquipmentForm::pass() const { return rt().g().text(QStringLiteral("good")); }
QString EquipmentForm::fail() const { return rt().g().text(QStringLiteral("nogood")); }

// Lays each line out downwards and returns the y below the last: three lines of height 26 from 200
// return 278.
int EquipmentForm::testLines(int y, const TestColumns& c, const QList<TestLine>& lines) {
  QList<frame::BoxDesc> boxes;
  for (const TestLine& l : lines) {
    caption(QString::fromUtf8(l.item), {c.xItem, y, c.wItem, c.h});
    for (int k = 0; k < 2; ++k) {
      const QString m = QString::fromUtf8(l.members[k]);
      // An empty field name, not a null one, marks a computed cell; the pointer is dereferenced
      // here.
      if (*l.fields[k])
        boxes.push_back({.member = m, .field = QString::fromLatin1(l.fields[k]),
                         .mask = k == 0 ? QString::fromLatin1(l.mask) : QString(),
                         .at = {c.xCol[k] + 2, y + c.insetY, c.wCol - 4, c.h - 2 * c.insetY},
                         .onLeave = recalc});
      else
        result(m, {c.xCol[k], y, c.wCol, c.h});
    }
    if (c.xStandard >= 0) caption(QString(), {c.xStandard, y, 120, c.h});
    y += c.h;
  }
  // The boxes are gathered over all lines and added in one call, in line order and first test
  // before second.
  addBoxes(boxes);
  return y;
}

void EquipmentForm::siteHeader() {
  lookup("납품처", 20, 90, QStringLiteral("현  장  명"));
  lookup("시험자", 20, 118);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 146, 600, 26);
  lotBox(20, 174);
}

}  // namespace equipment
