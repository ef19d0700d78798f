#pragma once
// The screens of the cement, mortar, fly ash and slag tests in the main menu ("시멘트·혼화제·물") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace binder {

void registerBinderScreens(shell::Runtime& rt);

}  // namespace binder
