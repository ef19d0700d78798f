#pragma once
// The screens of the standard-table mix design (ymda, ypmda, yn_pmda, ymdesign) in the main menu ("배합설계") and for the window-less print run.
namespace shell {
class Runtime;
}

namespace standard {

void registerStandardScreens(shell::Runtime& rt);

}  // namespace standard
