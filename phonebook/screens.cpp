#include "phonebook/screens.h"

#include "frame/formmenu.h"

namespace phonebook {

void registerPhonebookScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace phonebook
