#include "mix/basis/screens.h"

#include <QMainWindow>
#include <memory>

#include "mix/basis/nasatest_form.h"
#include "mix/basis/print.h"
#include "mix/basis/print_dialogs.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace basis {

void registerBasisScreens(shell::Runtime& rt) {
  shell::Runtime* r = &rt;
  registerPrintDialogs(rt);
  // As a test form, with a print of its own: the eleven pages of each document.
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("NASATEST"), QStringLiteral("설계과정근거"),
                         [r](QMainWindow* main) {
                           NasatestForm form(*r, main);
                           if (!form.openForm()) return;
                           form.exec();
                         },
                         [r](QWidget* parent) -> QDialog* {
                           auto form = std::make_unique<NasatestForm>(*r, parent);
                           if (!form->openForm()) return nullptr;
                           return form.release();
                         },
                         [r](const QString& from, const QString& to, const QString& pdf) {
                           return printHeadless(*r, from, to, pdf);
                         }});
}

}  // namespace basis
