#pragma once
// The screens of the batch weighing records in the main menu ("생산관리") and for the window-less print run.
namespace shell {
class Runtime;
}

namespace weighing {

void registerWeighingScreens(shell::Runtime& rt);

}  // namespace weighing
