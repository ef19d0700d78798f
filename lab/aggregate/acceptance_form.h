#pragma once
// The acceptance report screens GRADE25 (coarse aggregate) and GRADE5 (fine
// aggregate): the grading test's screen with the acceptance panel in place of
// the sieve panel, the property verdicts, and the import of the other
// aggregate tests' results of the same document.
#include <QPointer>

#include "frame/panels/ipdo.h"
#include "lab/aggregate/acceptance.h"
#include "lab/aggregate/import.h"
#include "lab/aggregate/newgr25_form.h"

#include <QCheckBox>

namespace aggregate {

// The list of a source test's documents, over the whole table in physical
// order with the source's columns: the record number chosen (double click or
// "선택"), 0 when the tester closes it without a choice.
int pickSource(const ImportSource& source, xb::WorkArea& table, QWidget* parent);

// What an import brings, written into the current document of `wa` as one
// entry of the widget that started it: every value over what the screen
// showed there, one question at most, named as the box that shows the field
// another workstation changed meanwhile (else as the widget). The form shows
// the file afterwards.
frame::CellEntry enterImport(QWidget& widget, xb::WorkArea& wa, const QList<std::pair<QString, QVariant>>& values);

// The acceptance panel's row of a property (its caption, boxes and labels),
// found by the first trial's field.
const frame::panels::PropertyItem& panelRow(Report r, const Property& p);

class AcceptanceForm : public GradingTestForm {
  Q_OBJECT

 public:
  AcceptanceForm(shell::Runtime& rt, Report r, QWidget* parent);
  Report report() const { return report_; }

  void 화면계산표시() override;
  // The other tests' results of the shown document into its fields, then
  // recalculated and redrawn; `Check1` is ticked only while it runs.
  void data_load();

  QCheckBox* importBox() const { return check_; }

 protected:
  void loadStep() override;
  void unloadStep() override;
  void build() override;
  frame::panels::GradingPanel* makePanel() override;
  QRect panelRect() const override;
  bool locateDocument() override { return locateByPosition(); }

 private:
  void showAcceptance(const Acceptance& a);
  void nameGradingBoxes();
  Report report_;
  QPointer<QCheckBox> check_;
};

class Grade25Form : public AcceptanceForm {
  Q_OBJECT
 public:
  explicit Grade25Form(shell::Runtime& rt, QWidget* parent = nullptr);
};

class Grade5Form : public AcceptanceForm {
  Q_OBJECT
 public:
  explicit Grade5Form(shell::Runtime& rt, QWidget* parent = nullptr);
};

}  // namespace aggregate
