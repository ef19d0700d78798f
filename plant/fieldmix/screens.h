#pragma once
// The field mix report screens in the main menu and for the window-less
// print run.
namespace shell {
class Runtime;
}

namespace fieldmix {

void registerFieldMixScreens(shell::Runtime& rt);

}  // namespace fieldmix
