/*
 * Builds the three static-load entry pages, each a grid of six scale blocks, from one table of
 * captions and scale numbers. The panel's constructor turns each table entry into a LoadBlock of
 * field and box names, and buildLoadBlock places the labels and display boxes at once but only
 * describes the entry boxes. The form then creates those entry boxes in a single call, and only
 * after that can nameLoadBlock find them and give them their captions. Errors and verdicts are not
 * worked out here; their boxes are reached by number through display().
 */
#include "plant/equipment/load_panels.h"

#include <QLabel>
#include <QLineEdit>

#include "frame/sharedwrite.h"
#include "frame/baseform.h"
#include "plant/equipment/checks.h"
#include "platform/xbase/workarea.h"

namespace equipment {

namespace {

// Family and scale together pick the record fields. The scale counts from 1 within its family, the
// family from 0.
struct Block {
  const char* caption;
  int family;  // index into scaleFamilies()
  int scale;
};

// `kind` is 0 to 2 and is not checked. The position in a page's list gives the block number 1 to
// 6, from which the numbers of the display boxes are derived, so reordering a list renumbers them.
// The third sand scale stands on the second page, the first being full with four coarse and two
// sand scales.
const QList<Block>& blocksOf(int kind) {
  static const QList<Block> pages[3] = {
      {{"골재1 [G1]", 0, 1}, {"골재2 [G2]", 0, 2}, {"골재3 [G3]", 0, 3},
       {"골재4 [G4]", 0, 4}, {"잔골재1 [S1]", 1, 1}, {"잔골재2 [S2]", 1, 2}},
      {{"시멘트1 [C1]", 2, 1}, {"시멘트2 [C2]", 2, 2}, {"시멘트3 [C3]", 2, 3},
       {"물1 [W1]", 3, 1}, {"물2 [W2]", 3, 2}, {"모 래 3 [S3]", 1, 3}},
      {{"혼화제1 [AD1]", 4, 1}, {"혼화제2 [AD2]", 4, 2}, {"혼화제3 [AD3]", 4, 3},
       {"혼화제4 [AD4]", 4, 4}, {"혼화제5 [AD5]", 4, 5}, {"혼화제6 [AD6]", 4, 6}},
  };
  return pages[kind];
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(at);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  return l;
}

}  // namespace

// Pages count from 1, while a panel's `kind` counts from 0. Any page other than 1 and 2 gives the
// third class.
QString panelClassOfPage(int page) {
  return page == 1 ? QStringLiteral("j_ha") : page == 2 ? QStringLiteral("j_ha1") : QStringLiteral("j_ha2");
}

// Six rows of 22: caption, load heading, set loads, readings, errors, verdicts. The width, 62 + 6
// * 62 + 56 = 490, must stay equal to kLoadBlockWidth, by which the panel spaces its blocks. Each
// name list of `blk` must hold six entries, as the loop indexes them unchecked.
void buildLoadBlock(QWidget* parent, QList<frame::BoxDesc>& boxes, const LoadBlock& blk, QPoint at) {
  const int wHead = 62, wStep = 62, h = 22, wTol = 56, blockW = wHead + 6 * wStep + wTol;
  const int x = at.x(), y = at.y();
  // Captures nothing, so the copies kept in the box descriptions do not depend on `blk` or the
  // parent.
  auto recalc = [](frame::BaseForm& f) {
    f.table();
    f.화면계산표시();
  };
  auto* cap = new QLabel(blk.caption, parent);
  cap->setGeometry(x, y, blockW, h);
  label(parent, QStringLiteral("하   중"), {x, y + h, wHead, h});
  label(parent, QStringLiteral("설 정"), {x, y + 2 * h, wHead, h});
  label(parent, QStringLiteral("측 정"), {x, y + 3 * h, wHead, h});
  label(parent, QStringLiteral("오 차 율"), {x, y + 4 * h, wHead, h});
  label(parent, QStringLiteral("판"), {x, y + 5 * h, wHead / 2, h});
  label(parent, QStringLiteral("정"), {x + wHead / 2, y + 5 * h, wHead - wHead / 2, h});
  const int xTol = x + wHead + 6 * wStep;
  label(parent, QStringLiteral("기준"), {xTol, y + h, wTol, h});
  label(parent, QStringLiteral("오차"), {xTol, y + 2 * h, wTol, h});
  boxes.push_back({.member = blk.memberPrefix + blk.tolerance, .field = blk.tolerance,
                   .at = {xTol + 2, y + 3 * h, wTol - 4, h}, .onLeave = recalc});
  for (int i = 0; i < 6; ++i) {
    const int xs = x + wHead + i * wStep;
    boxes.push_back({.member = blk.memberPrefix + blk.sets[i], .field = blk.sets[i],
                     .at = {xs + 1, y + 2 * h, wStep - 2, h}, .onLeave = recalc});
    boxes.push_back({.member = blk.memberPrefix + blk.readings[i], .field = blk.readings[i],
                     .at = {xs + 1, y + 3 * h, wStep - 2, h}, .onLeave = recalc});
    for (int row : {4, 5}) {
      auto* d = new QLineEdit(parent);
      d->setObjectName(row == 4 ? blk.errorBoxes[i] : blk.verdictBoxes[i]);
      d->setGeometry(xs + 1, y + row * h, wStep - 2, h);
      d->setAlignment(row == 4 ? Qt::AlignRight : Qt::AlignCenter);
    }
  }
}

// Looks among the direct children for the full member name, prefix included, and passes over a box
// it does not find. Run before the boxes exist, it would do nothing.
void nameLoadBlock(QWidget* parent, const LoadBlock& blk) {
  auto name = [&](const QString& field, const QString& caption) {
    if (QWidget* w = parent->findChild<QWidget*>(blk.memberPrefix + field, Qt::FindDirectChildrenOnly))
      w->setProperty("caption", blk.caption + QLatin1Char(' ') + caption);
  };
  name(blk.tolerance, QStringLiteral("기준 오차"));
  for (int i = 0; i < blk.sets.size(); ++i) {
    name(blk.sets[i], frame::placedCaption(QStringLiteral("설 정"), i + 1));
    name(blk.readings.value(i), frame::placedCaption(QStringLiteral("측 정"), i + 1));
  }
}

LoadPanel::LoadPanel(frame::BaseForm& form, int kind, const QString& instance, QWidget* parent)
    : QWidget(parent), class_(panelClassOfPage(kind + 1)) {
  setObjectName(instance);
  const QList<ScaleFamily>& families = scaleFamilies();
  const int blockW = kLoadBlockWidth, blockH = kLoadBlockHeight;
  QList<frame::BoxDesc> boxes;
  QList<LoadBlock> blocks;
  for (int b = 1; b <= 6; ++b) {
    const Block& src = blocksOf(kind)[b - 1];
    const ScaleFamily& fam = families[src.family];
    LoadBlock blk;
    blk.caption = QString::fromUtf8(src.caption);
    blk.memberPrefix = instance + QLatin1Char('.');
    blk.tolerance = tolField(fam, src.scale);
    for (int i = 1; i <= 6; ++i) {
      blk.sets << setField(fam, src.scale, i);
      blk.readings << readField(fam, src.scale, i);
      blk.errorBoxes << QStringLiteral("Text%1").arg(errorBox(b, i));
      blk.verdictBoxes << QStringLiteral("Text%1").arg(verdictBox(b, i));
    }
    // Two blocks to a row, filled left to right: block 4 stands at x = 6 + 502 = 508 and y = 4 +
    // 146 = 150.
    buildLoadBlock(this, boxes, blk, {6 + ((b - 1) % 2) * (blockW + 12), 4 + ((b - 1) / 2) * (blockH + 6)});
    blocks << blk;
  }
  form.addBoxes(boxes, this);
  for (const LoadBlock& blk : blocks) nameLoadBlock(this, blk);
}

// Searches this panel's own children, since the three pages use the same Text numbers. Null if
// there is no such box.
QLineEdit* LoadPanel::display(int n) const {
  return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n), Qt::FindDirectChildrenOnly);
}

}  // namespace equipment
