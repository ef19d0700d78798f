#pragma once
// The screens of the deleterious substances and washing tests in the main menu ("골재시험") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace aggregate {

void registerDeleteriousScreens(shell::Runtime& rt);

}  // namespace aggregate
