#pragma once
// The screens of the mix reports, mix cost and ERP material codes in the main menu ("배합설계") and for the window-less print run.
namespace shell {
class Runtime;
}

namespace mixreports {

void registerMixreportsScreens(shell::Runtime& rt);

}  // namespace mixreports
