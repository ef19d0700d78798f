/*
 * Supplies what the trial forms share: the common frame, access to the earlier document's table,
 * and helpers that create captions, result labels and entry boxes. A derived form fills in
 * buildSheet, opens its basis while loading, and calls basis() when it recalculates. Both basis
 * functions leave area 1 selected, since the form's own table is expected there.
 */
#include "mix/trials/trial_form.h"

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/recordlist.h"
#include "mix/trials/chain.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace trials {

TrialForm::TrialForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                     QWidget* parent)
    : BaseForm(rt, name, caption, parent), title_(title) {
  printMode = 1;
  inspectionKind = 2;
}

// buildSheet comes last, so a derived form can already ask for recordList(), as SttestForm does.
void TrialForm::build() {
  frame::buildFormTop(*this, title_);
  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 160);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, false);
  bar->setGeometry(20, 752, 1035, 40);
  buildSheet();
}

bool TrialForm::currentDocument() { return frame::onDocumentRow(*this); }

// The redraw follows whether or not the save went through.
void TrialForm::commitAndRefresh() {
  shell::s_save(rt());
  refreshForm();
}

void TrialForm::openBasis(const QString& name) {
  try {
    const xb::Container c =
        xb::Container::open(shell::containerFile(rt().dataFolder(), QString::fromLatin1(schema::kTestContainer)));
    rt().session().use(std::shared_ptr<xb::Store>(c.openTable(name, xb::OpenMode::Shared)), name, kBasisArea);
  } catch (const xb::Error&) {
    // Without the earlier table the chain reads as a missing document.
  }
  // Runs after a failure too, so area 1 is current either way.
  rt().session().select(1);
}

const xb::WorkArea* TrialForm::basis() const {
  xb::WorkArea* a = rt().session().area(kBasisArea);
  if (a) a->refresh();
  rt().session().select(1);
  return a;
}

QLabel* TrialForm::caption(const QString& text, const QRect& at, bool framed) {
  auto* l = new QLabel(text, this);
  l->setGeometry(at);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  if (framed) l->setFrameShape(QFrame::Box);
  return l;
}

// A label that starts empty. addMember registers it under its object name, by which setLabel finds
// it later.
QLabel* TrialForm::result(const QString& member, const QRect& at) {
  QLabel* l = caption({}, at, true);
  l->setObjectName(member);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setStyleSheet(QStringLiteral("background: white"));
  addMember(l);
  return l;
}

// A name without a label is passed over silently, so a misspelt one shows only as a figure that
// stays blank.
void TrialForm::setLabel(const QString& member, const QString& text) {
  if (QLabel* l = output(member)) l->setText(text);
}

frame::BoxDesc TrialForm::entry(const QString& member, const QString& field, const QRect& at, bool recalc,
                                const QString& tip) {
  frame::BoxDesc d{.member = member, .field = field, .at = at, .tip = tip};
  // The handler goes through the virtual 화면계산표시, so each form runs its own calculation.
  if (recalc) d.onLeave = [](frame::BaseForm& f) { f.화면계산표시(); };
  return d;
}

}  // namespace trials
