#pragma once
// The one place that knows every family: their screens and menus go into the
// shell's registry from here, so that no family or the shell depends on another.
namespace shell {
class Runtime;
}

namespace app {

void registerFamilies(shell::Runtime& rt);

}  // namespace app
