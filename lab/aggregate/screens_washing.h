#pragma once
// The screens of the 5 mm sieve, surface moisture and correction factor tests and the summary sheets in the main menu ("골재시험") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace aggregate {

void registerWashingScreens(shell::Runtime& rt);

}  // namespace aggregate
