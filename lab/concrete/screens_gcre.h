#pragma once
// The screens of the cylinder register in the main menu ("콘크리트시험") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace concrete {

void registerGcreScreens(shell::Runtime& rt);

}  // namespace concrete
