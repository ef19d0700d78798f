#pragma once
// The acceptance panels: `ipdo1` of the coarse-aggregate acceptance form
// (grade25) and `ipdo2` of the fine-aggregate one (GRADE5), each a grading
// block over the sieves plus a block of property tests; and the
// organic-impurity list `유기불순물` that `ipdo2` places as `유기불순물1`.
#include "frame/panels/panel.h"
#include "frame/panels/sieves.h"

class QComboBox;
class QGridLayout;

namespace frame::panels {

// One property test: two trials and a standard bound to the form's table, an
// average and a verdict label written by the form.
struct PropertyItem {
  QString caption;
  bool shown = true;
  QString trial1, field1, trial2, field2, standard, fieldStd;
  QString average, verdict;
};

const QList<PropertyItem>& coarsePropertyItems();
const QList<PropertyItem>& finePropertyItems();

// The organic-impurity grades, 10 bytes each, darkest first.
const QStringList& organicGrades();

class OrganicImpurity : public GradingPanel {
  Q_OBJECT
 public:
  OrganicImpurity(BaseForm& form, PanelHost& host, QWidget* parent, const QString& memberName = {});
  QComboBox* list() const { return list_; }
  // Row n (1 to 6) chosen: YUPAN and yu_code of the test record as one
  // entry, the verdict publics of the row as stored, then the form's
  // recalculation and a redraw.
  void choose(int n);
  // Shows the row of the current record's YUPAN.
  void refresh();

 private:
  QComboBox* list_ = nullptr;
  // The record's grade and row as the list last showed them.
  QVariant shownText_, shownCode_;
};
using 유기불순물 = OrganicImpurity;

// The two blocks the acceptance panels share.
class AcceptancePanel : public GradingPanel {
 public:
  using GradingPanel::GradingPanel;

 protected:
  // The grading block: sieve caption, retained mass bound to `JR`k of
  // `alias`, percentage passing, the kind's limits; sample mass and fineness.
  QWidget* buildGrading(const QString& alias, const Sieves& sieves, const QString& panMask,
                        const QString& limitMask);
  // The property block; returns its grid so that a panel can add rows
  // before it fits the columns.
  QGridLayout* buildProperties(const QString& alias, const QList<PropertyItem>& items, QWidget** frame);
  // Every property box recalculates the document: trials and standard on a
  // leave and a click, average and verdict on a click.
  void routeProperties(const QList<PropertyItem>& items);
};

class ipdo1 : public AcceptancePanel {
 public:
  static constexpr int kRows = 10;
  explicit ipdo1(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {});
  ipdo1(BaseForm& form, PanelHost& host, Library lib, QWidget* parent = nullptr, const QString& memberName = {});
};

class ipdo2 : public AcceptancePanel {
 public:
  static constexpr int kRows = 8;
  explicit ipdo2(BaseForm& form, PanelHost& host, QWidget* parent = nullptr, const QString& memberName = {});
  ipdo2(BaseForm& form, PanelHost& host, Library lib, QWidget* parent = nullptr, const QString& memberName = {});
  OrganicImpurity* organic() const { return organic_; }

 private:
  OrganicImpurity* organic_ = nullptr;
};

}  // namespace frame::panels
