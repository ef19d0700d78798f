#include "plant/charts/screens.h"

#include "frame/formmenu.h"

namespace charts {

void registerChartsScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace charts
