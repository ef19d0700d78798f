#pragma once
// The screens of the fresh concrete tests in the main menu ("콘크리트시험") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace concrete {

void registerFreshConcreteScreens(shell::Runtime& rt);

}  // namespace concrete
