#pragma once
// The screens of the control charts (XRSCHART, XRSCHART1) in the main menu and for the window-less print run.
namespace shell {
class Runtime;
}

namespace charts {

void registerChartsScreens(shell::Runtime& rt);

}  // namespace charts
