/*
 * Counts or deletes the rows of work area 1 whose document number lies in a range, and copies the
 * current lot of area 6 into the current document. Counting and deleting walk the live rows alike:
 * the two ends are trimmed and ordered once, then every row's number is tested against them. The
 * lot copy first gathers pairs of field position and value, then enters them as one change before
 * s_save runs. Deleting moves the record pointer and visits area 7 for chart forms, but leaves
 * area 1 selected.
 */
#include "shell/documents.h"

#include <QComboBox>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace shell {

namespace {

// N and F are both decimal numbers in memory and on the page.
bool sameKind(xb::FieldType a, xb::FieldType b) {
  auto decimal = [](xb::FieldType t) { return t == xb::FieldType::Numeric || t == xb::FieldType::Float; };
  return a == b || (decimal(a) && decimal(b));
}

// The two ends, trimmed and in order, taken once for a walk over the rows.
struct Range {
  QString a, b;
  bool contains(const QString& docuno) const {
    // With both ends empty a row with a blank number would equal them and be taken. One empty end
    // sorts first, so the range then runs from the lowest number up to the other end.
    if (a.isEmpty() && b.isEmpty()) return false;
    return compareDocumentNumbers(a, docuno) <= 0 && compareDocumentNumbers(docuno, b) <= 0;
  }
};
Range ordered(const QString& from, const QString& to) {
  QString a = text::alltrim(from), b = text::alltrim(to);
  if (compareDocumentNumbers(a, b) > 0) std::swap(a, b);
  return {a, b};
}

}  // namespace

int compareDocumentNumbers(const QString& a, const QString& b) {
  const QString x = text::alltrim(a), y = text::alltrim(b);
  const int wx = text::byteWidth(x), wy = text::byteWidth(y);
  // Width decides before text: "9" comes before "10", one byte against two, where a plain text
  // comparison would put it after.
  if (wx != wy) return wx < wy ? -1 : 1;
  return text::compare(x, y);
}

bool inDocumentRange(const QString& docuno, const QString& from, const QString& to) {
  return ordered(from, to).contains(docuno);
}

void fillRangeBoxes(Runtime& rt, QComboBox* from, QComboBox* to) {
  QString shown;
  if (xb::WorkArea* wa = rt.session().area(1)) {
    // fieldPos counts from 1, valueAt from 0.
    const int field = wa->fieldPos("docuno") - 1;
    QStringList numbers;
    for (int recno : wa->visibleRecnos()) {
      const QString d = text::alltrim(wa->valueAt(recno, field).toString());
      // Only neighbours are compared, so the rows of one document give one entry while they stand
      // together.
      if (numbers.isEmpty() || numbers.last() != d) numbers << d;
    }
    from->addItems(numbers);
    to->addItems(numbers);
    if (!wa->eof()) shown = text::alltrim(wa->get("docuno").toString());
  }
  // The link made below runs one way: the second end can be changed without moving the first.
  from->setCurrentText(shown);
  to->setCurrentText(shown);
  QObject::connect(from, &QComboBox::currentTextChanged, to, [to](const QString& t) { to->setCurrentText(t); });
}

int countDocuments(Runtime& rt, const QString& from, const QString& to) {
  xb::WorkArea& wa = usedArea(rt, 1);
  const int field = wa.fieldPos("docuno") - 1;
  const Range range = ordered(from, to);
  int n = 0;
  for (int recno : wa.liveRecnos())
    if (range.contains(wa.valueAt(recno, field).toString())) ++n;
  return n;
}

DeleteResult deleteDocuments(Runtime& rt, const QString& from, const QString& to) {
  DeleteResult res;
  xb::WorkArea& wa = usedArea(rt, 1);
  const int field = wa.fieldPos("docuno") - 1;
  // The walk moves the record pointer with go(), so the place is noted first.
  const int here = wa.recno();
  const bool atEof = wa.eof();
  const Range range = ordered(from, to);
  for (int recno : wa.liveRecnos()) {
    if (!range.contains(wa.valueAt(recno, field).toString())) continue;
    wa.go(recno);
    wa.deleteRecord();
    ++res.rows;
  }
  if (!atEof && here > 0 && here <= wa.reccount()) wa.go(here);
  rt.session().select(1);
  res.saved = reportCommit(rt, 1, wa.tableUpdateLocked(false));

  const QString fin = rt.g().text("finame");
  if ((fin == "XRSCHART" || fin == "XRSCHART1") && rt.session().used(7)) {
    xb::WorkArea& chart = *rt.session().area(7);
    const double lo = num::val(range.a), hi = num::val(range.b);
    const int cf = chart.fieldPos("docuno") - 1;
    for (int recno : chart.liveRecnos()) {
      const double v = num::val(chart.valueAt(recno, cf).toString());
      if (v < lo || v > hi) continue;
      chart.go(recno);
      chart.deleteRecord();
      ++res.chartRows;
    }
    // The commit stands left of &&, so area 7 is written even when area 1 could not be; saved
    // stays true only if both succeeded.
    res.saved = reportCommit(rt, 7, chart.tableUpdateLocked(false)) && res.saved;
    rt.session().select(1);
  }
  return res;
}

QList<std::pair<int, xb::Value>> lotValues(Runtime& rt) {
  xb::WorkArea& lot = usedArea(rt, 6);
  xb::WorkArea& doc = usedArea(rt, 1);
  QList<std::pair<int, xb::Value>> out;
  if (lot.eof() || doc.eof()) return out;
  for (int pos = 1; pos <= lot.fieldCount(); ++pos) {
    const xb::Field& f = lot.field(pos);
    const QString name = f.name.toUpper();
    // The lot's key and number never renumber the document.
    if (name == "RNO" || name == "DOCUNO") continue;
    const int target = doc.fieldPos(name);
    // Position 0 means the document has no such field.
    if (target == 0 || !sameKind(doc.field(target).type, f.type)) continue;
    out.push_back({target, lot.get(pos)});
  }
  return out;
}

void lot_input(Runtime& rt) {
  xb::WorkArea& doc = usedArea(rt, 1);
  // The lot the person chose is one entry of every field it brings, over the
  // document as this workstation holds it.
  QList<xb::WorkArea::EntryField> fields;
  for (const auto& [target, value] : lotValues(rt)) fields.push_back({target, value, doc.get(target)});
  if (!fields.isEmpty()) reportCommit(rt, 1, doc.enter(fields));
  // At the end of the table the position is one past the last row: 6 for 5 rows.
  rt.g().set(QStringLiteral("현레코드위치"), doc.eof() ? doc.reccount() + 1 : doc.recno());
  s_save(rt);
}

}  // namespace shell
