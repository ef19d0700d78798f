/*
 * Lays out what the sheet forms share and starts their recalculation. build() places the header,
 * the record list and the bar, then hands over to the derived form's buildSheet(), which can draw
 * with caption(), result() and buildItemRows(). A box hooked by recalcWhenChanged() runs 화면계산표시()
 * when it is left with a new text. BunmalForm's version, for one, checks currentDocument(), fills
 * labels through setLabel() and closes with commitAndRefresh().
 */
#include "lab/binder/binder_form.h"

#include <QFont>
#include <algorithm>

#include "frame/formtop.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace binder {

BinderForm::BinderForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                       Header header, QWidget* parent)
    : BaseForm(rt, name, caption, parent), title_(title), header_(header) {
  printMode = 1;
  inspectionKind = 1;
}

void BinderForm::build() {
  frame::buildFormTop(*this, title_);

  QStringList lookups{QStringLiteral("시험자")};
  if (header_ == Header::Full)
    lookups = {QStringLiteral("납품처"), QStringLiteral("규격"),   QStringLiteral("시험자"),
               QStringLiteral("채취자"), QStringLiteral("확인자"), QStringLiteral("채취장소")};
  frame::addHeaderLookups(*this, lookups);
  // The lot link stores the lot and commits; it does not recalculate.
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(425, 90, 180, 26);
  using frame::BoxDesc;
  if (header_ == Header::Full) {
    frame::addDeliveredDateBoxes(*this);
  } else {
    addBoxes({{.member = "Dpk1", .field = "tdate", .label = "공시체제조일", .at = {515, 118, 110, 24},
               .kind = BoxDesc::Date}});
  }

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 200);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 752, 1035, 40);
  buildSheet();
}

bool BinderForm::currentDocument() { return frame::onDocumentRow(*this); }

// The save comes first, so the redraw follows the commit of what the recalculation wrote to the
// row.
void BinderForm::commitAndRefresh() {
  shell::s_save(rt());
  refreshForm();
}

// `align` needs to carry only the horizontal part, since vertical centring is added here. The form
// is the label's parent and deletes it.
QLabel* BinderForm::caption(const QString& text, const QRect& at, Qt::Alignment align, bool framed) {
  auto* l = new QLabel(text, this);
  l->setGeometry(at);
  l->setAlignment(align | Qt::AlignVCenter);
  l->setWordWrap(true);
  if (framed) l->setFrameShape(QFrame::Box);
  return l;
}

QLabel* BinderForm::result(const QString& member, const QRect& at, const QString& text) {
  QLabel* l = caption(text, at, Qt::AlignCenter, true);
  // The member name travels only as the object name, so it is set before addMember() receives the
  // label.
  l->setObjectName(member);
  l->setStyleSheet(QStringLiteral("background: white"));
  addMember(l);
  return l;
}

void BinderForm::setLabel(const QString& member, const QString& text) {
  // A member without a label on this sheet is passed over silently.
  if (QLabel* l = output(member)) l->setText(text);
}

void BinderForm::recalcWhenChanged(frame::InputBox* box) {
  if (!box) return;
  // The validation of the system runs on a changed value only.
  connect(box, &frame::InputBox::entered, this, [box] { box->setProperty("enteredText", box->text()); });
  connect(box, &frame::InputBox::left, this, [this, box] {
    if (box->text() == box->property("enteredText").toString()) return;
    // The new text becomes the reference before the recalculation: entered with 2.20 and left with
    // 2.21, the box recalculates once, and a second `left` still showing 2.21 does nothing.
    box->setProperty("enteredText", box->text());
    table();
    화면계산표시();
  });
}

void BinderForm::recalcWhenChanged(const QStringList& members) {
  for (const QString& m : members) recalcWhenChanged(box(m));
}

int BinderForm::buildItemRows(const QList<ItemRow>& rows, int top, int h, bool withMean,
                              const QList<std::pair<int, QString>>& sides) {
  // Columns: side heading, group, item, three readings, mean, limit, verdict.
  const int xSide = 20, xGroup = sides.isEmpty() ? 20 : 46, xItem = 170, xRead = 300, wRead = 80, xMean = 540;
  // The mean column takes 80 pixels: with it the limit starts at 620 and the verdict at 790,
  // without it both move left to 540 and 710.
  const int xLimit = withMean ? 620 : 540, xVerdict = xLimit + 170, wVerdict = 100;
  // The heading row holds "측 정 치" over the readings' numbers: two lines of
  // text in their framed cells, however low the item rows are.
  const int line = fontMetrics().height() + 2;
  // With a line of 18 and h = 26 the heading is 36 high, split 18 and 18; with h = 40 it is 40,
  // split 22 and 18.
  const int head = std::max(h, 2 * line), upper = head - line;
  caption(QStringLiteral("검 사 항 목"), {xSide, top, xItem - xSide, head});
  caption(QStringLiteral("항 목"), {xItem, top, xRead - xItem, head});
  caption(QStringLiteral("측 정 치"), {xRead, top, 3 * wRead, upper});
  for (int i = 0; i < 3; ++i) caption(QString::number(i + 1), {xRead + i * wRead, top + upper, wRead, head - upper});
  if (withMean) caption(QStringLiteral("평 균"), {xMean, top, 80, head});
  caption(QStringLiteral("기준치"), {xLimit, top, 170, head});
  caption(QStringLiteral("판  정"), {xVerdict, top, wVerdict, head});
  int y = top + head;
  int sideRow = 0;
  for (const auto& [n, text] : sides) {
    // `sideRow` counts the rows already covered, so sides of 3 and 2 rows start at rows 0 and 3.
    // The counts are not checked against `rows`.
    caption(text, {xSide, y + sideRow * h, xGroup - xSide, n * h});
    sideRow += n;
  }
  // Group captions span their rows.
  for (int i = 0; i < rows.size(); ++i) {
    const ItemRow& r = rows[i];
    if (!r.group.isEmpty()) {
      // Rows with an empty group are counted to the one above: in five rows with groups at 0 and
      // 3, the spans are 3 and 2.
      int span = 1;
      while (i + span < rows.size() && rows[i + span].group.isEmpty()) ++span;
      // Without an item caption the group stretches over the item column, up to the readings.
      const int right = r.item.isEmpty() ? xRead : xItem;
      caption(r.group.join(QLatin1Char('\n')), {xGroup, y + i * h, right - xGroup, span * h});
    }
    const int ry = y + i * h;
    if (!r.item.isEmpty()) caption(r.item, {xItem, ry, xRead - xItem, h});
    QList<frame::BoxDesc> boxes;
    // A lone box takes the width of all three readings, 240 less a margin of 4; otherwise each
    // gets 80 less 4.
    const int w = r.members.size() == 1 ? 3 * wRead : wRead;
    for (int k = 0; k < r.members.size(); ++k)
      boxes.push_back({.member = r.members[k], .field = r.fields.value(k), .mask = r.mask,
                       .at = {xRead + k * wRead + 2, ry + 2, w - 4, h - 4}});
    addBoxes(boxes);
    // The boxes are looked up by name, so this has to follow addBoxes(). A maxLength of 0 leaves
    // the length of the box alone.
    for (const QString& m : r.members) {
      if (r.maxLength) box(m)->setMaxLength(r.maxLength);
      recalcWhenChanged(box(m));
    }
    if (!r.mean.isEmpty()) result(r.mean, {xMean, ry, 80, h});
    // A limit without a member is a plain caption, which setLabel() cannot reach later.
    if (r.limit.isEmpty())
      caption(r.limitText, {xLimit, ry, 170, h});
    else
      result(r.limit, {xLimit, ry, 170, h}, r.limitText);
    if (!r.verdict.isEmpty()) result(r.verdict, {xVerdict, ry, wVerdict, h});
  }
  return y + int(rows.size()) * h;
}

}  // namespace binder
