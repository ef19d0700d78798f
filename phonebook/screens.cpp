#include "phonebook/screens.h"

#include <QMainWindow>

#include "phonebook/forms.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace phonebook {

void registerPhonebookScreens(shell::Runtime& rt) {
  (void)rt;
  // The book is no test form: the menu opens the start picture, which opens
  // the book beside the main window.
  shell::registerScreen({QStringLiteral("전화번호부"), QStringLiteral("logo"), QStringLiteral("전화번호부"),
                         [](QMainWindow* w) { openLogo(w); }});
  shell::registerScreen({QStringLiteral("전화번호부"), QStringLiteral("geturl"), QStringLiteral("Load URL to string"),
                         [](QMainWindow* w) {
                           auto* d = new GetUrlWindow(
                               shell::rt().installation().value(QStringLiteral("maker/site")), w);
                           d->setAttribute(Qt::WA_DeleteOnClose);
                           d->show();
                         }});
}

}  // namespace phonebook
