#pragma once
// The certificates of the two grading tests, built in code and committed as
// resources/print/NEWGR25.json and NEWGR5.json (make_layouts writes them).
#include "platform/report/layout.h"

namespace e2e {

enum class GradingLayout { Coarse, Fine };

report::Layout gradingLayout(GradingLayout kind);

}  // namespace e2e
