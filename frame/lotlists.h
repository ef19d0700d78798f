#pragma once
// The lot lists over L_CONTROL (work area 6): `수입로트리스트검사` for the
// receiving lots and `로트리스트_검사` for the concrete sampling lots. One grid,
// editable in every column. Closing the list, by its window or by Enter on the
// grid, chooses the lot that is current, which the caller copies; Enter in a
// cell being typed into only ends that entry, and what a cell holds when the
// window closes is kept.
#include <QList>
#include <QString>

#include "frame/baseform.h"

class QTableView;

namespace xb {
class TableModel;
class WorkArea;
}

namespace frame {

struct LotColumn {
  const char* field;
  const char* heading;
  // The master list of a code column (2 GORAE, 3 MAN, 4 JONG, 5 SANJI) and the
  // lot's name field that a pick fills; 0 for typed columns.
  int master = 0;
  const char* nameField = nullptr;
};
const QList<LotColumn>& receivingLotColumns();
const QList<LotColumn>& concreteLotColumns();

// The header fields a new lot copies from the lot it is made from, and that
// the search strip's lot box copies into the document.
const QStringList& lotHeaderFields();

// A lot whose supplier (or site) is still blank: the lot table's next commit
// drops it, and it is never copied over a document's fields. At EOF: false.
bool halfEnteredLot(const xb::WorkArea& lots);
// What the user is told when the lot chosen is half entered.
QString halfEnteredLotText();

class LotList : public BaseForm {
  Q_OBJECT
 public:
  // receiving: 수입로트리스트검사; else 로트리스트_검사.
  LotList(shell::Runtime& rt, bool receiving, QWidget* parent = nullptr);

  QTableView* grid() const { return grid_; }
  xb::TableModel* model() const { return model_; }
  bool chosen() const { return chosen_; }  // closed by Enter rather than by the window

  // The gestures of the grid, also for tests.
  void addLot();                                  // double click / down arrow in the lot-number cell
  void pickCode(int column, const QString& code);  // a code chosen in a code column
  void toggleOrder();                             // double click on a code column's list
  void leaveSeries();                             // leaving "종류"
  void leaveMixNumber();                          // leaving "S.NO"
  void choose();
  void reject() override;  // the window closed: the current lot is chosen too

 protected:
  void loadStep() override;
  void build() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QList<LotColumn>& columns() const;
  xb::WorkArea& lots() const;
  int currentColumnOf(const char* field) const;
  void redraw();
  void endEntry();  // a cell being typed into keeps what it holds
  QWidget* openEditor() const;  // the editor of the cell being typed into

  bool receiving_;
  bool chosen_ = false;
  QTableView* grid_ = nullptr;
  xb::TableModel* model_ = nullptr;
};

// The concrete lot's designation from a mix row: size, strength and slump,
// the last two right-aligned in three characters ("25-240-150").
QString lotMixType(const QString& gmax, double hcgd, double slmp);

}  // namespace frame
