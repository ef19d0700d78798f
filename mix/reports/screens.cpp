#include "mix/reports/screens.h"

#include <QMainWindow>

#include "frame/formmenu.h"
#include "mix/in_front.h"
#include "mix/reports/baehap_form.h"
#include "mix/reports/baehapsu_form.h"
#include "mix/reports/bcode_screen.h"
#include "mix/reports/mwonga_form.h"
#include "mix/reports/pmdes_screen.h"
#include "shell/tool.h"

namespace mixreports {

void registerMixreportsScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("배합설계/배합보고서·배합비");
  frame::registerForm<BaehapForm>(rt, menu, QStringLiteral("BAEHAP"), QStringLiteral("배합보고서"), true);
  frame::registerForm<BaehapsuForm>(rt, menu, QStringLiteral("BAEHAPSU"), QStringLiteral("배합보고서(재료)"));
  frame::registerForm<MwongaForm>(rt, menu, QStringLiteral("MWONGA"), QStringLiteral("배합원가"));
  shell::Runtime* r = &rt;
  // Modeless windows of their own, released when closed.
  shell::registerScreen({menu, QStringLiteral("b_code"), QStringLiteral("품명선택"), [r](QMainWindow* main) {
                           auto* w = new BcodeScreen(*r, main);
                           w->setAttribute(Qt::WA_DeleteOnClose);
                           w->show();
                           // In front before the opening tells anything, so its messages
                           // stand over it; again after, as the opening may raise the main window.
                           mix::standInFront(*w);
                           w->open();
                           mix::standInFront(*w);
                         }});
  shell::registerScreen({menu, QStringLiteral("pmdes"), QStringLiteral("배합비"), [r](QMainWindow* main) {
                           auto* w = new PmdesScreen(*r, main);
                           w->setAttribute(Qt::WA_DeleteOnClose);
                           w->showMaximized();
                           w->open();
                         }});
}

}  // namespace mixreports
