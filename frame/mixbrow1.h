#pragma once
// `mixbrow1`: the direct-entry browse of the standard-table design's mixes
// over the selected work area (MDESIGN restricted to a series by the caller).
#include <QList>

#include "frame/mixbrow.h"

namespace shell {
class Runtime;
}

namespace frame {

// Columns of the direct-entry browse; the gravel columns G1 .. G4 are named
// by the column map (chg1 .. chg4), the field here is empty.
const QList<MixColumn>& mixbrow1Columns();

// Ordered by 코드순 when the public 코드순 is 1, else by 규격순; the series
// column cannot be edited; Ctrl+Y appends a copy of the current row, in the
// file at once. A cell is in the file when it is left.
void mixbrow1(shell::Runtime& rt);

}  // namespace frame
