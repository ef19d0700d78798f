#pragma once
// The aggregate screens in the main menu ("골재시험") and for the window-less
// print run.
namespace shell {
class Runtime;
}

namespace aggregate {

void registerAggregateScreens(shell::Runtime& rt);

}  // namespace aggregate
