#pragma once
// What the two batch weighing screens share: the header (mix, customer,
// people, date, volume, mixing time, dilutions), the 19-row weighing grid
// built from a table of columns, the record list, the button bar, the
// work tables beside the form's own and the recalculation of every row of a
// document before it is printed.
#include "frame/baseform.h"
#include "plant/moisture/lookup.h"
#include "plant/weighing/record.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTableWidget;

namespace xb {
class Store;
}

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

// The moisture and overlap boxes: box name and bound field. A box names the
// material that holds the part first (box S2G1 shows g1s2: sand S2's part
// retained on 5 mm, counted as gravel G1).
struct MoistureBox {
  QString box, field;
};
const QList<MoistureBox>& moistureBoxes();

// Leaving a box that recalculates: the form's table, then 화면계산표시.
void recalculate(frame::BaseForm& f);

class BatchForm : public frame::BaseForm {
  Q_OBJECT

 public:
  BatchForm(shell::Runtime& rt, const QString& name, const QString& caption, QWidget* parent);

  void beforePrintRows(const QString& docuno) override;
  void refreshForm() override;

  // Check2 "표면수불러오기": the moisture in force at the batch's mixing time
  // from the day's log, then the recalculation. A mixing time that is no
  // minute of the day is told and nothing is written. False then.
  bool takeMoisture();
  // The basis selector 표면수보정 chose item `i` (0 "1", 1 "2").
  void chooseBasis(int i);
  // Combo4: plant 1 or 2 (index 0, 1).
  void choosePlant(int i);
  // One entry of a list's field, then the recalculation.
  void enterChoice(QComboBox& list, const QString& field, int value);
  moisture::LogPicker logPicker;  // tests replace it

  // The page "판넬계량데이타": the batches of the shown test date and of the
  // plant in Combo4 from the batching panels' records, into kdbf\tbp1_data
  // (ticks cleared). A failed query is told and leaves the list empty.
  void loadPanel();
  QTableWidget* panelList() const { return panelList_; }
  QTabWidget* pages() const { return pages_; }
  // Ticks row `row` of the list (from 0).
  void tick(int row);
  // "데이타입력": after the question, the ticked batches become the batch
  // rows of one new document of the test date, each recalculated; the last
  // document is shown. False when nothing was added.
  bool importPanel();

 protected:
  // The header and the parts both forms have; `dong` picks the differences.
  void buildCommon(const QString& title, bool dong);
  void buildGrid(const QList<GridColumn>& columns, int x, int y);
  // The moisture, overlap and basis block, Check2, the plant and the invoice
  // entry, from (x, y) in the right column; returns the y under them.
  int buildMoisture(int x, int y, bool dong);
  // The page frame Pageframe2 with the panel page, at `at`.
  void buildPanelPage(const QRect& at, bool dong);
  // A click on page `index` of Pageframe2 lists its rows again.
  virtual void pageClicked(int index);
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
  void showBasis();  // 표면수보정 and the word box from hon

  DocumentRows documents_;
  bool twoColumnCustomers_ = false;
  QCheckBox* check2_ = nullptr;
  QComboBox* basis_ = nullptr;
  QComboBox* plant_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QTableWidget* panelList_ = nullptr;
  std::shared_ptr<xb::Store> panel_;  // kdbf\tbp1_data while the page lists it
  bool dong_ = false;
  QString gravelToldFor_;  // the document last told its mix has no gravel
};

}  // namespace weighing
