#pragma once
// The screens of the fly ash and slag powder tests in the main menu ("시멘트·혼화제·물") and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace binder {

void registerAshScreens(shell::Runtime& rt);

}  // namespace binder
