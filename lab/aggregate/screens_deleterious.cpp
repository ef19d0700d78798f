#include "lab/aggregate/screens_deleterious.h"

#include "frame/formmenu.h"

namespace aggregate {

void registerDeleteriousScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace aggregate
