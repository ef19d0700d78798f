#pragma once
// What the two batch weighing screens share: the header (mix, customer,
// people, date, volume, mixing time, dilutions), the 19-row weighing grid
// built from a table of columns, the record list, the button bar, the
// work tables beside the form's own and the recalculation of every row of a
// document before it is printed.
#include "frame/baseform.h"
#include "plant/weighing/record.h"

namespace weighing {

// One column of the weighing grid: caption, the member stem (cell k is the
// stem followed by k), the field (empty: a display cell of no field; "%1" is
// replaced by k, or by the weighed field of row k when `weighed`), the area
// the field lies in and what leaving the cell does.
struct GridColumn {
  const char* caption;
  const char* stem;
  const char* field;
  int area = 1;
  bool weighed = false;
  bool readOnly = false;
  bool recalculates = false;
  bool notFirst = false;  // row 1 (G1) has no handler
  int width = 56;
};

// Leaving a box that recalculates: the form's table, then 화면계산표시.
void recalculate(frame::BaseForm& f);

class BatchForm : public frame::BaseForm {
  Q_OBJECT

 public:
  BatchForm(shell::Runtime& rt, const QString& name, const QString& caption, QWidget* parent);

  void beforePrintRows(const QString& docuno) override;
  void refreshForm() override;

 protected:
  // The header and the parts both forms have; `dong` picks the differences.
  void buildCommon(const QString& title, bool dong);
  void buildGrid(const QList<GridColumn>& columns, int x, int y);
  // Recalculates the current record of area 1 without showing or committing;
  // true when its volume was 0.
  virtual bool recalcRecord() = 0;
  // The commit of the form's own recalculation, refusals told.
  virtual void commitRows() = 0;
  virtual QString weighedField(int k) const = 0;
  // Goes to 현레코드위치 in area 1; false when it names no row.
  bool goCurrent();
  // The correction's working arrays and the check's per-material arrays as
  // publics of `n` zeros (DONG 50, WCON 25), h_양식 1; released on unload.
  void declareArrays(int n);
  void releasePublics(const QStringList& names);
  QStringList resultPublics() const override;
  void unloadStep() override;
  void setDisplay(const QString& member, const QString& text);

  void initStep() override;

  DocumentRows documents_;
  bool twoColumnCustomers_ = false;
};

}  // namespace weighing
