/*
 * Puts two mix design screens under the "배합설계" menu and registers the print dialogs beside them.
 * The first is a modal test form, with further callbacks that build it unshown and print it
 * without a window. The second is a modeless form of which one instance at most is open. The
 * lambdas keep a pointer to the runtime, so it must outlive the registered screens.
 */
#include "mix/basis/screens.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "mix/basis/design_form.h"
#include "mix/basis/nasatest_form.h"
#include "mix/basis/print.h"
#include "mix/basis/print_dialogs.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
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
                           // The unique_ptr frees the form when openForm() refuses; on success
                           // release() hands ownership to the caller.
                           auto form = std::make_unique<NasatestForm>(*r, parent);
                           if (!form->openForm()) return nullptr;
                           return form.release();
                         },
                         [r](const QString& from, const QString& to, const QString& pdf) {
                           return printHeadless(*r, from, to, pdf);
                         }});
  // The newer design document: modeless and maximised, no print of its own
  // ("인쇄" writes the workbook).
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("new_nasatest"), QStringLiteral("콘크리트 배합설계"),
                         [r](QMainWindow* main) {
                           // One screen holds the container's areas; the menu brings it forward.
                           static QPointer<DesignForm> open;
                           // The QPointer turns null when the closed form is deleted, so a later
                           // menu choice builds a new one instead of touching a dead window.
                           if (open) {
                             open->showMaximized();
                             open->raise();
                             open->activateWindow();
                             return;
                           }
                           std::unique_ptr<DesignForm> form;
                           try {
                             // The constructor may throw; open is still null then, and the next
                             // menu choice tries again.
                             form = std::make_unique<DesignForm>(*r, Uniform{}, DesignForm::StepsFactory{}, main);
                           } catch (const std::exception& e) {
                             ui::message(shell::userText(e), QStringLiteral("콘크리트 배합설계"), ui::Icon::Warning);
                             return;
                           }
                           form->setAttribute(Qt::WA_DeleteOnClose);
                           open = form.release();
                           open->showMaximized();
                         }});
}

}  // namespace basis
