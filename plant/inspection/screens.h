#pragma once
// The screens of the intermediate and product inspections in the main menu and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace inspection {

void registerInspectionScreens(shell::Runtime& rt);

}  // namespace inspection
