#pragma once
// A value the user typed into an unbound box that the screen copies into a
// field itself: judged against what the box showed, so that a box left
// unchanged never writes a stale value over another workstation's, and a
// changed one reaches the file at once, asked about where another changed it.
#include <QString>

class QWidget;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace mix {

enum class Entered { Unchanged, Written, Kept, Failed };

// Field `field` of the current row of `wa` (work area `area`) takes `v` where
// it differs from `shown`; `box` is named in the question. The value the
// field holds afterwards is put into `now` (the typed one, or the other's
// where the user kept it).
Entered enterShown(shell::Runtime& rt, int area, xb::WorkArea& wa, const QString& field, double v, double shown,
                   QWidget* box, double* now = nullptr);

}  // namespace mix
