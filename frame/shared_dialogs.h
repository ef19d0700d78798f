#pragma once
// The shell's shared dialogs behind the frame's buttons: print, delete,
// approval boxes, the lot lists, the reference text and the maker's site.
namespace shell {
class Runtime;
}

namespace frame {

void registerSharedDialogs(shell::Runtime& rt);

}  // namespace frame
