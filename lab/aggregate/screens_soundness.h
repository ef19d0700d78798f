#pragma once
// The screens of the soundness and abrasion tests in the main menu ("골재시험") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace aggregate {

void registerSoundnessScreens(shell::Runtime& rt);

}  // namespace aggregate
