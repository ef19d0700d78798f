#pragma once
// The screens of the production reports in the main menu ("생산관리") and for the window-less print run.
namespace shell {
class Runtime;
}

namespace production {

void registerProductionScreens(shell::Runtime& rt);

}  // namespace production
