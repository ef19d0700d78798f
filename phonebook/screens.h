#pragma once
// The screens of the phone book in the main menu and for the
// window-less print run.
namespace shell {
class Runtime;
}

namespace phonebook {

void registerPhonebookScreens(shell::Runtime& rt);

}  // namespace phonebook
