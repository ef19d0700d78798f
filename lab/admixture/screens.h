#pragma once
// The screens of the chemical admixture and water tests in the main menu ("시멘트·혼화제·물") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace admixture {

void registerAdmixtureScreens(shell::Runtime& rt);

}  // namespace admixture
