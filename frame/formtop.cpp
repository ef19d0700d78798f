/*
 * Builds the top part that the test forms share, and carries a change of document number through a
 * form's rows. The builders create child widgets at set pixel positions with the form as parent,
 * so Qt deletes them together with the form. The date boxes are added first and their captions are
 * then looked up by name and moved. Renumbering has two halves: onRenumber watches the number box
 * and calls back with the old and new number, and renumberRows is a ready body for that callback.
 */
#include "frame/formtop.h"

#include <QFont>
#include <QLabel>
#include <memory>

#include "frame/baseform.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame {

QLabel* titleLabel(QWidget* parent, const QString& text, const QRect& at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("Label1"));
  QFont tf = label->font();
  tf.setPointSize(16);
  tf.setBold(true);
  label->setFont(tf);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(at);
  return label;
}

void buildFormTop(BaseForm& form, const QString& title, int titleLeft, int titleWidth) {
  auto* strip = new TitleStrip(form, &form);
  strip->setGeometry(10, 6, 1045, 44);
  auto* label = titleLabel(&form, title, {titleLeft, 10, titleWidth, 36});
  form.addMember(label);

  auto* number = new DocNumberField(form, &form);
  number->setGeometry(20, 58, 280, 26);
  auto* search = new DocSearch(form, &form);
  search->setGeometry(640, 58, 415, 26);
}

int addHeaderLookups(BaseForm& form, const QStringList& classes, int x, int y, int width) {
  for (const QString& cls : classes) {
    // The spec is copied so that a missing caption can be filled in for this form alone. The
    // pointer is dereferenced directly, so each class name must be one that lookupSpec knows.
    LookupSpec spec = *lookupSpec(cls);
    if (spec.caption.isEmpty()) spec.caption = QStringLiteral("규      격");
    auto* l = new HeaderLookup(form, spec, &form);
    l->setGeometry(x, y, width, 26);
    y += 28;
  }
  // The six standard lookups from y 90 return 90 + 6 * 28 = 258, the row on which
  // addDeliveredDateBoxes puts the plant.
  return y;
}

QStringList standardHeaderLookups() {
  return {QStringLiteral("납품처"), QStringLiteral("시험자"),   QStringLiteral("채취자"),
          QStringLiteral("확인자"), QStringLiteral("채취장소"), QStringLiteral("규격")};
}

void addDeliveredLotBoxes(BaseForm& form, bool copiedLot) {
  auto* lot = new LotNumberBox(form, &form, copiedLot ? LotNumberBox::Kind::Copy : LotNumberBox::Kind::Class);
  lot->setGeometry(425, 90, 180, 26);
  addDeliveredDateBoxes(form);
  for (const char* m : {"로트크기", "Dpk1", "Dpk4", "Dpk2"})
    if (QWidget* c = form.findChild<QWidget*>(QString::fromUtf8(m) + "_caption")) {
      // A box at x 505 gets its caption at 423, 78 wide, which leaves a gap of 4 pixels before the
      // box.
      const QRect r = form.member(QString::fromUtf8(m))->geometry();
      c->setGeometry(r.x() - 82, r.y(), 78, r.height());
    }
}

void addDeliveredDateBoxes(BaseForm& form) {
  form.addBoxes({
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {505, 118, 100, 24}},
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {505, 146, 100, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk4", .field = "cdate", .label = "채취 일자", .at = {505, 174, 100, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk2", .field = "ndate", .label = "입고  일자", .at = {505, 202, 100, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk3", .field = "ndate1", .at = {505, 230, 100, 24}, .kind = BoxDesc::Date},
      // A plant's name runs to its field's forty bytes: the column beside
      // the list has no room for it, the row under the lookups has.
      {.member = "생산공장", .field = "chae", .label = "생산공장", .at = {84, 258, 336, 24}, .korean = true},
  });
  // The plant's caption stands where the lookups' captions above it do.
  if (auto* c = form.findChild<QLabel*>(QStringLiteral("생산공장_caption"))) {
    c->setGeometry(20, 258, 62, 24);
    c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The period reads "ndate 부터 ndate1 까지": each word after its own box.
  addPeriodWords(form, 609, 202, 230);
  // The period's end has no caption of its own.
  if (QWidget* end = form.member(QStringLiteral("Dpk3"))) end->setProperty("caption", QStringLiteral("입고 일자 까지"));
}

void addPeriodWords(BaseForm& form, int x, int fromY, int untilY) {
  const QPair<const char*, int> words[] = {{"부터", fromY}, {"까지", untilY}};
  for (const auto& [word, y] : words) {
    auto* l = new QLabel(QString::fromUtf8(word), &form);
    l->setObjectName(QString::fromUtf8(word));
    l->setGeometry(x, y, 30, 24);
  }
}

void onRenumber(BaseForm& form, std::function<void(const QString& before, const QString& after)> renumber) {
  DocNumberField* n = form.numberField();
  if (!n) return;
  InputBox* b = n->box();
  // Held by a shared pointer because both handlers use it long after this function has returned.
  auto entered = std::make_shared<QString>();
  QObject::connect(b, &InputBox::entered, &form, [entered, b] { *entered = b->text().trimmed(); });
  QObject::connect(b, &InputBox::left, &form, [entered, b, renumber = std::move(renumber)] {
    // The remembered number moves on before the callback runs, so leaving the box again without a
    // change does not renumber a second time. A box entered empty calls nothing: a first number
    // has no rows to move.
    const QString before = *entered, after = b->text().trimmed();
    *entered = after;
    if (!before.isEmpty() && after != before) renumber(before, after);
  });
}

void renumberRows(BaseForm& form, const QString& before, const QString& after) {
  xb::WorkArea& wa = form.table();
  const bool atEnd = wa.eof();
  const int here = wa.recno();
  const int pos = wa.fieldPos("docuno") - 1;
  for (int r : wa.visibleRecnos()) {
    // Values are compared without moving the current row; go() is needed just for the rows that
    // are rewritten.
    if (text::alltrim(wa.valueAt(r, pos).toString()) != before) continue;
    wa.go(r);
    wa.replace("docuno", after);
  }
  // Back to the row that was current. At the end of the table there was none, and ddocuno then
  // takes the new number itself.
  if (!atEnd) wa.go(here);
  shell::reportCommit(form.rt(), 1, wa.tableUpdate(false));
  form.table();
  form.rt().g().set("ddocuno", wa.eof() ? QVariant(after) : wa.get("docuno"));
  if (RecordList* list = form.recordList()) list->reload();
  form.refreshForm();
}

QLabel* sheetCaption(QWidget* parent, const QString& text, const QRect& at, bool head, int align) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(at);
  l->setAlignment(align ? Qt::Alignment(align) : Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  if (head) {
    // A QLabel does not paint its Window colour unless it fills its background.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(210, 220, 235));
    l->setPalette(p);
  }
  return l;
}

QLabel* sheetUnit(QWidget* parent, const QString& text, const QRect& at) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(at);
  return l;
}

bool onDocumentRow(BaseForm& form) {
  xb::WorkArea* wa = form.tableOrNull();
  if (!wa) return false;
  // Called for its effect of selecting the form's area; the returned reference is not needed.
  form.table();
  if (wa->eof()) return false;
  form.rt().g().set(QStringLiteral("현레코드위치"), wa->recno());
  return true;
}

}  // namespace frame
