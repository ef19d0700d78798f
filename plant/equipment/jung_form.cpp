/*
 * The static-load screen: three tabs of panels showing the error and verdict of each step, with
 * the same values published as variables. recalculate grades the row through staticLoad, picks the
 * verdict words, hands each step to publishStep and writes it into the panel boxes named by the
 * family's place table. loadStep declares the arrays empty beforehand, and build sets up the
 * panels that recalculate writes to.
 */
#include "plant/equipment/jung_form.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVariantList>

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/recordlist.h"
#include "plant/equipment/checks.h"
#include "plant/equipment/load_panels.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace equipment {

// Lists both forms of each result, the array and its single elements: og and pg, then og11, pg11
// and so on. Five families and 108 steps give 10 + 216 = 226 names.
QStringList staticLoadPublics() {
  QStringList out;
  for (const ScaleFamily& f : scaleFamilies()) {
    out << f.errorArray << f.verdictArray;
    for (int j = 1; j <= f.scales; ++j)
      for (int i = 1; i <= 6; ++i) {
        const QString ji = QString::number(j) + QString::number(i);
        out << f.errorArray + ji << f.verdictArray + ji;
      }
  }
  return out;
}

// Stores a step twice. Family 0, scale 2, step 3 puts the error into row 1, column 2 of og and
// also into og23.
void publishStep(vars::Registry& g, int family, int scale, int step, const QString& error, const QString& verdict) {
  const ScaleFamily& f = scaleFamilies()[family];
  for (const auto& [array, value] : {std::pair{f.errorArray, error}, {f.verdictArray, verdict}}) {
    // toList gives a copy, so the row is changed here and the whole array written back. Missing
    // rows are added first, because the index below needs them.
    QVariantList rows = g.exists(array) ? g.get(array).toList() : QVariantList();
    while (rows.size() < f.scales) rows << QVariant(QVariantList(6, QString()));
    QVariantList row = rows[scale - 1].toList();
    while (row.size() < 6) row << QString();
    row[step - 1] = value;
    rows[scale - 1] = row;
    if (g.exists(array)) g.set(array, rows); else g.declare(array, rows);
    const QString flat = array + QString::number(scale) + QString::number(step);
    if (g.exists(flat)) g.set(flat, value); else g.declare(flat, value);
  }
}

JungForm::JungForm(shell::Runtime& rt, QWidget* parent)
    : EquipmentForm(rt, QStringLiteral("JUNG"), QStringLiteral("정하중"), QStringLiteral("정하중 검사 보고서"), parent) {
  printMode = 1;
  // Replaces the 2 set by the base constructor, which has already run.
  inspectionKind = 1;
}

void JungForm::loadStep() {
  EquipmentForm::loadStep();
  vars::Registry& g = rt().g();
  // The arrays start with their sizes, every element empty.
  for (const ScaleFamily& f : scaleFamilies())
    for (const QString& a : {f.errorArray, f.verdictArray})
      g.declare(a, QVariantList(f.scales, QVariant(QVariantList(6, QString()))));
}

void JungForm::initStep() {
  // No colouring and no number field first: straight to the list.
  focusRecordList();
}

// Replaces the shared build without calling it. The list is only 150 high and ends at 240, just
// above the tabs at 246; these end at 746, above the buttons at 752.
void JungForm::build() {
  frame::buildFormTop(*this, property("sheetTitle").toString(), 240, 585);
  lookup("시험자", 20, 90);
  addBoxes({{.member = "Dpk1", .field = "tdate", .label = "시험 일자", .at = {110, 118, 110, 24},
             .kind = frame::BoxDesc::Date}});
  auto* list = new frame::RecordList(*this, this);
  // Under the title strip and the search box.
  list->setGeometry(640, 90, 415, 150);
  list->setup();
  buildSheet();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 752, 1035, 40);
}

void JungForm::buildSheet() {
  pf_ = new QTabWidget(this);
  pf_->setObjectName(QStringLiteral("pf"));
  pf_->setGeometry(10, 246, 1045, 500);
  const char* captions[3] = {"굵은골재/잔골재", "시멘트/물", "혼화제"};
  const char* instances[3] = {"j_ha1", "J_ha11", "J_ha21"};
  // The tab order is tied to the place table: its page number less one is the index into panels_.
  for (int k = 0; k < 3; ++k) {
    auto* page = new QWidget(pf_);
    page->setObjectName(QStringLiteral("Page%1").arg(k + 1));
    panels_[k] = new LoadPanel(*this, k, QString::fromLatin1(instances[k]), page);
    panels_[k]->setGeometry(0, 0, 1040, 470);
    pf_->addTab(page, QString::fromUtf8(captions[k]));
  }
}

void JungForm::recalculate(xb::WorkArea& wa) {
  vars::Registry& g = rt().g();
  const QString good = g.text("good"), nogood = g.text("nogood"), good2 = g.text("good2"), nogood2 = g.text("nogood2");
  const QList<ScaleFamily>& families = scaleFamilies();
  // A value that does not convert to a number reads as 0, so an empty set load gives "0.00".
  for (const StepResult& s : staticLoad([&](const QString& f) { return wa.get(f).toDouble(); })) {
    const ScaleFamily& f = families[s.family];
    // Water scales take good or nogood, the others good2 or nogood2, though the grading is the
    // same.
    const QString verdict = f.water ? (s.passed ? good : nogood) : (s.passed ? good2 : nogood2);
    publishStep(g, s.family, s.scale, s.step, s.error, verdict);
    // Sand scale 3 sits on page 2, block 6, so its first step goes to box 61 and the verdict to
    // box 67. A box the panel does not have is skipped, but the step is published all the same.
    const auto [page, block] = f.place[s.scale - 1];
    if (QLineEdit* e = panels_[page - 1]->display(errorBox(block, s.step))) e->setText(s.error);
    if (QLineEdit* v = panels_[page - 1]->display(verdictBox(block, s.step))) v->setText(verdict);
  }
}

}  // namespace equipment
