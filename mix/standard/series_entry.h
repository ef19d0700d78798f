#pragma once
// A box of a series screen that shows a field of the series' MDAT row
// without being bound to it: what the person typed is an entry over what
// the box showed, in the file when the box is left.
#include <QString>

#include "platform/xbase/store.h"

namespace frame {
class InputBox;
}
namespace xb {
class WorkArea;
}

namespace standard {

// Enters the box's number into `field` of the series' row of `wa` over
// `shown`, and shows what the file then holds there (`shownText` formats it;
// the box's shortest number when empty). A series without its row refuses
// naming the box, and where the row is made (`whereMade`); the box then shows
// `shown` again and keeps the focus. Returns the value the file holds, or
// `shown` when nothing could be written.
double enterSeriesValue(frame::InputBox& box, xb::WorkArea& wa, const QString& series, const QString& field,
                        const xb::Value& shown, const QString& whereMade,
                        QString (*shownText)(double) = nullptr);

}  // namespace standard
