#pragma once
// The screens of the combined aggregate gradings in the main menu ("골재시험") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace aggregate {

void registerBlendScreens(shell::Runtime& rt);

}  // namespace aggregate
