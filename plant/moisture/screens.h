#pragma once
// The screens of the surface moisture log in the main menu and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace moisture {

void registerMoistureScreens(shell::Runtime& rt);

}  // namespace moisture
