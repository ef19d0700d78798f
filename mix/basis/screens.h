#pragma once
// The mix design basis screens in the main menu ("배합설계") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace basis {

void registerBasisScreens(shell::Runtime& rt);

}  // namespace basis
