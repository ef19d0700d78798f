#pragma once
// The screens of the mix design screens in the main menu ("배합설계") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace mix {

void registerMixScreens(shell::Runtime& rt);

}  // namespace mix
