#pragma once
// The program's public variables: declared by pub_var before anything reads
// them, set by the start-up steps and the screens.
#include "platform/vars/vars.h"

namespace shell {

class Installation;

// Declares every public variable a routine sets first and others read later,
// with the installation's plant codes, verdict words and formula factors.
void pub_var(vars::Registry& g, const Installation& inst);

// Start-up step 17: the letterhead, mix-series and print-variant variables.
void setRunGlobals(vars::Registry& g, const Installation& inst);

}  // namespace shell
