#pragma once
// The screens of the W/C and S/A trial chain (SATEST, STTEST, STIP) and the production analysis (WSACHK) in the main menu ("배합설계") and for the window-less print run.
namespace shell {
class Runtime;
}

namespace trials {

void registerTrialsScreens(shell::Runtime& rt);

}  // namespace trials
