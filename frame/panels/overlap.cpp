/*
 * Lays out the panel of surface moisture and of the shares that sands and gravels have in each
 * other, 22 boxes in three blocks. Three lists pair a member name with a table field; the
 * constructor places them by index, so their order is the layout. overlapBoxes() joins the lists,
 * and a last pass over it wires each box's leave to select work area 1 and recalculate.
 */
#include "frame/panels/overlap.h"

#include <QGridLayout>

#include "frame/baseform.h"
#include "frame/panels/sieves.h"
#include "platform/xbase/session.h"
#include "shell/runtime.h"

namespace frame::panels {

namespace {
// Must keep the order of kSands followed by kGravels, because the constructor pairs headings and
// boxes by position.
const QList<OverlapBox> kSurface{{"S1표면수", "PS1"}, {"S2표면수", "PS2"}, {"G1표면수", "PG1"},
                                 {"G2표면수", "PG2"}, {"G3표면수", "PG3"}, {"g4표면수", "PG4"}};
// Rows G1속..G4속, columns S1 S2.
const QList<OverlapBox> kPassingShares{{"G1S1", "S1G1"}, {"g1s2", "S2G1"}, {"G2S1", "S1G2"}, {"G2S2", "S2G2"},
                                       {"G3S1", "S1G3"}, {"G3S2", "S2G3"}, {"G4S1", "S1G4"}, {"G4S2", "S2G4"}};
// Rows S1속, S2속, columns G1..G4.
const QList<OverlapBox> kRetainedShares{{"s1g1", "G1S1"}, {"s1g2", "G2S1"}, {"s1g3", "G3S1"}, {"S1G4", "G4S1"},
                                        {"s2g1", "G1S2"}, {"s2g2", "G2S2"}, {"s2g3", "G3S2"}, {"S2G4", "G4S2"}};
const QStringList kSands{"S1", "S2"};
const QStringList kGravels{"G1", "G2", "G3", "G4"};
}  // namespace

// 6 + 8 + 8 entries. In the share blocks the member names row then column, the field the reverse:
// box G4S1 works on field S1G4, while box S1G4 works on G4S1. Mixing up the two names would reach
// the other block's value.
const QList<OverlapBox>& overlapBoxes() {
  static const QList<OverlapBox> all = kSurface + kPassingShares + kRetainedShares;
  return all;
}

OverlapPanel::OverlapPanel(BaseForm& form, PanelHost& host, Library lib, QWidget* parent, const QString& memberName)
    : GradingPanel(form, host, QStringLiteral("입도율"), parent, memberName, lib) {
  setFrameShape(QFrame::Box);
  auto* g = new QGridLayout(this);
  g->setVerticalSpacing(2);
  auto box = [&](const OverlapBox& b) { return addBox(b.member, this, tableBinding({}, b.field), "99.9", Plain); };
  auto centred = [&](const QString& text) {
    QLabel* l = addCaption(this, text);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };

  // Surface moisture: the six aggregates in one row.
  g->addWidget(centred(QStringLiteral("표면수")), 0, 0, 1, 6);
  const QStringList all = kSands + kGravels;
  for (int c = 0; c < all.size(); ++c) {
    g->addWidget(centred(all[c]), 1, c);
    g->addWidget(box(kSurface[c]), 2, c);
  }
  // Passing shares: per gravel, what counts as S1 and S2.
  g->addWidget(centred(QStringLiteral("통과율")), 3, 0, 1, 3);
  for (int c = 0; c < kSands.size(); ++c) g->addWidget(centred(kSands[c]), 4, c + 1);
  for (int r = 0; r < kGravels.size(); ++r) {
    g->addWidget(addCaption(this, kGravels[r] + QStringLiteral("속")), 5 + r, 0);
    // Two boxes a row: G3 and S2 give 2 * 2 + 1 = 5, the box G3S2.
    for (int c = 0; c < kSands.size(); ++c) g->addWidget(box(kPassingShares[r * 2 + c]), 5 + r, c + 1);
  }
  // Retained shares: per sand, what counts as each gravel.
  g->addWidget(centred(QStringLiteral("잔류율")), 9, 0, 1, 5);
  for (int c = 0; c < kGravels.size(); ++c) g->addWidget(centred(kGravels[c]), 10, c + 1);
  for (int r = 0; r < kSands.size(); ++r) {
    g->addWidget(addCaption(this, kSands[r] + QStringLiteral("속")), 11 + r, 0);
    // Four boxes a row: S2 and G3 give 1 * 4 + 2 = 6, the box s2g3.
    for (int c = 0; c < kGravels.size(); ++c) g->addWidget(box(kRetainedShares[r * 4 + c]), 11 + r, c + 1);
  }
  g->setRowStretch(13, 1);
  g->setColumnStretch(6, 1);

  // Runs after the layout because box() looks up boxes that must already exist; this-> is needed
  // since the local lambda box hides the method.
  for (const OverlapBox& b : overlapBoxes()) {
    // The recalculation works on the document's table.
    connect(this->box(b.member), &InputBox::left, this, [this] { this->form().rt().session().select(1); });
    addRoute(b.member, Event::Leave, {k화면계산표시});
  }
}

}  // namespace frame::panels
