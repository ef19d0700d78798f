/*
 * Places the rows of a result sheet from their descriptions and ties boxes to a recalculation that
 * runs only on a real change. buildSheetRows lays out captions and boxes by pixel arithmetic; the
 * methods after it work on boxes already made, found by member name. They share the property
 * enteredText, the text a box is compared with when it is left: if it is the same, nothing runs.
 */
#include "lab/binder/ash_form.h"

#include "frame/sharedwrite.h"

#include <algorithm>

#include "shell/runtime.h"

namespace binder {

Words AshForm::verdictWords() const { return words(rt().g()); }

int AshForm::buildSheetRows(const QList<SheetRow>& rows, int top, int h, int columns) {
  const int xGroup = 20, wGroup = 40, xItem = 60, wItem = 200, xValue = 260, wValue = 92;
  // The columns after the readings shift with their number: with 3 readings the mean starts at 260
  // + 276 + 5 = 541, the limit at 626 and the verdict at 761.
  const int xMean = xValue + columns * wValue + 5, wMean = 80, xLimit = xMean + wMean + 5, wLimit = 130;
  const int xVerdict = xLimit + wLimit + 5, wVerdict = 100;
  caption(QStringLiteral("검 사 항 목"), {xGroup, top, xValue - xGroup, h});
  caption(QStringLiteral("측 정 치"), {xValue, top, columns * wValue, h});
  caption(QStringLiteral("평  균"), {xMean, top, wMean, h});
  caption(QStringLiteral("기준치"), {xLimit, top, wLimit, h});
  caption(QStringLiteral("판  정"), {xVerdict, top, wVerdict, h});
  int y = top + h;
  QString group;
  for (const SheetRow& r : rows) {
    if (!r.group.isEmpty()) caption(r.group, {xGroup, y, wGroup, r.span * h});
    // A row without a group belongs to the last one named, whose caption spans r.span rows; the
    // name is kept for the captions of repeated items below.
    if (!r.group.isEmpty()) group = r.group;
    caption(r.item, {xItem, y, wItem, h}, Qt::AlignLeft);
    QList<frame::BoxDesc> boxes;
    // fields.value(k) gives an empty field name when a row has fewer fields than members.
    for (int k = 0; k < r.members.size(); ++k)
      boxes.push_back({.member = r.members[k], .field = r.fields.value(k), .mask = r.mask,
                       .at = {xValue + k * wValue + 2, y + 2, wValue - 4, h - 4}});
    if (!r.mean.isEmpty()) boxes.push_back({.member = r.mean, .at = {xMean + 2, y + 2, wMean - 4, h - 4}});
    addBoxes(boxes);
    // An item of two groups (a sample's mass) goes by its group as well.
    if (std::count_if(rows.begin(), rows.end(), [&](const SheetRow& o) { return o.item == r.item; }) > 1)
      for (int k = 0; k < r.members.size(); ++k)
        member(r.members[k])
            ->setProperty("caption", frame::placedCaption(QStringLiteral("%1 %2 측 정 치").arg(group, r.item), k + 1));
    if (!r.mean.isEmpty()) box(r.mean)->setAlignment(Qt::AlignRight);
    if (r.limit.isEmpty())
      caption(r.limitText, {xLimit, y, wLimit, h});
    else
      result(r.limit, {xLimit, y, wLimit, h}, r.limitText);
    if (!r.verdict.isEmpty()) result(r.verdict, {xVerdict, y, wVerdict, h});
    y += h;
  }
  // The y just below the last row, where further content can start.
  return y;
}

void AshForm::onChangedLeave(frame::InputBox* b, std::function<void(const QString&)> handler) {
  if (!b) return;
  connect(b, &frame::InputBox::entered, this, [b] { b->setProperty("enteredText", b->text()); });
  connect(b, &frame::InputBox::left, this, [b, handler] {
    const QString before = b->property("enteredText").toString();
    if (b->text() == before) return;
    // Updated before the handler runs, so leaving again without an edit does not call it a second
    // time.
    b->setProperty("enteredText", b->text());
    handler(before);
  });
}

void AshForm::recalcOnChange(const QStringList& members) {
  for (const QString& m : members)
    onChangedLeave(box(m), [this](const QString&) {
      table();
      화면계산표시();
    });
}

void AshForm::checkedEntry(const QStringList& members, std::function<bool(const QString&)> accepted,
                           const QString& message) {
  for (const QString& m : members) {
    frame::InputBox* b = box(m);
    if (!b) continue;
    // Refused before anything is written: the file keeps what it held, and
    // the box the next keys.
    b->setRule([accepted, message](const QString& typed) {
      // An empty text means accepted; a refused entry is quoted, trimmed, in brackets after the
      // message.
      return accepted(typed) ? QString() : message + QStringLiteral(" (") + typed.trimmed() + QLatin1Char(')');
    });
  }
  recalcOnChange(members);
}

void AshForm::setMeanBox(const QString& member, const QString& text) {
  if (frame::InputBox* b = box(member)) {
    b->setText(text);
    // Text set by the program becomes the text to compare with, so leaving the box afterwards is
    // not taken for an edit.
    b->setProperty("enteredText", text);
  }
}

}  // namespace binder
