#include "plant/charts/screens.h"

#include "frame/formmenu.h"
#include "plant/charts/chart_form.h"

namespace charts {

void registerChartsScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("관리도");
  frame::registerForm<XrsChartForm>(rt, menu, QStringLiteral("XRSCHART"), QStringLiteral("X - RS 관리도"));
  frame::registerForm<XrChartForm>(rt, menu, QStringLiteral("XRSCHART1"), QStringLiteral("Xbar - R 관리도"), true);
}

}  // namespace charts
