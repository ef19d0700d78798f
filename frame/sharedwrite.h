#pragma once
// Where a box's write meets another workstation's: before a bound box writes
// a field, the row is read from the file again. A row deleted meanwhile takes
// nothing (the user is told and the form stands on a live document); a field
// another workstation changed since the box showed it is written only when
// the user says so, and the form then shows the row as the file has it.
#include <QVariant>

class QWidget;

namespace xb {
class WorkArea;
}

namespace frame {

// What a box last showed of its field, and of which row.
struct Shown {
  int recno = 0;
  QVariant value;
  bool valid() const { return recno != 0; }
};

// The bound field of the current row as the box shows it now (nothing at EOF).
Shown shownOf(const xb::WorkArea* wa, int pos);

// True when the box may write field `pos` of the current row; asks or tells
// the user otherwise. `shown` becomes the file's value when the user was asked.
bool mayWrite(QWidget& box, xb::WorkArea& wa, int pos, Shown& shown);

// The pointer off a deleted row: the next row in the area's order, else the
// previous, else EOF. A live row is left alone. True when it moved.
bool standOnLiveDocument(xb::WorkArea& wa);

}  // namespace frame
