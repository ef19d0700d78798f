#include "lab/admixture/screens.h"

#include "frame/formmenu.h"

namespace admixture {

void registerAdmixtureScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace admixture
