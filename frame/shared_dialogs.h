#pragma once
// The shell's shared dialogs behind the frame's buttons: print, delete,
// approval boxes and the lot lists.
namespace shell {
class Runtime;
}

namespace frame {

void registerSharedDialogs(shell::Runtime& rt);

}  // namespace frame
