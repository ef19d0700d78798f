#pragma once
// The document operations of the shared dialogs: deleting a range of
// documents and copying a lot into the document.
#include <QList>
#include <QString>
#include <utility>

#include "platform/xbase/store.h"

class QComboBox;

namespace shell {

class Runtime;

// Whole document numbers: a shorter number is a smaller one, so a bound typed
// as "2" does not reach every number beginning with 2.
int compareDocumentNumbers(const QString& a, const QString& b);
bool inDocumentRange(const QString& docuno, const QString& from, const QString& to);

// The range boxes of the delete and print dialogs: the form's document numbers
// in its order, and both ends set to the document shown; a change of the first
// end is copied into the other.
void fillRangeBoxes(Runtime& rt, QComboBox* from, QComboBox* to);

// Rows of work area 1 whose document number lies in the range, either order.
int countDocuments(Runtime& rt, const QString& from, const QString& to);

struct DeleteResult {
  int rows = 0;        // rows marked deleted in area 1
  int chartRows = 0;   // rows of area 7 (control-chart forms)
  bool saved = true;   // the locked commit wrote everything
};
// Marks the range's rows deleted in area 1 (and the chart rows of area 7 for
// XRSCHART and XRSCHART1) and commits through the locked save, which tells the
// user what could not be written.
DeleteResult deleteDocuments(Runtime& rt, const QString& from, const QString& to);

// Copies the current lot of area 6 into the current document of area 1: every
// field of the same name and type; `rno` and `docuno` never. Then sets
// 현레코드위치 and commits area 1 through s_save.
void lot_input(Runtime& rt);
// What lot_input copies: each field of area 1 with the current lot's value.
QList<std::pair<int, xb::Value>> lotValues(Runtime& rt);

}  // namespace shell
