#include "mix/standard/screens.h"

#include <QMainWindow>
#include <QMenuBar>

#include "frame/formmenu.h"
#include "mix/standard/ymda_form.h"
#include "mix/standard/series_print.h"
#include "mix/standard/ymdesign_form.h"
#include "mix/standard/ymixdesign_form.h"
#include "mix/standard/yn_pmda_form.h"
#include "mix/standard/ypmda_form.h"
#include "shell/placement.h"
#include "shell/tool.h"

namespace standard {

void registerStandardScreens(shell::Runtime& rt) {
  // The second design method in a section of its own: its screens carry the
  // captions of the first method's.
  const QString menu = QStringLiteral("배합설계/표준표 배합");
  shell::Runtime* r = &rt;
  shell::registerScreen({menu, QStringLiteral("ymda"), QStringLiteral("배합설계자료 입력"),
                         [r](QMainWindow* main) {
                           auto* f = new YmdaForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         }});
  // Modeless: it stays open beside the other design screens.
  shell::registerScreen({menu, QStringLiteral("ymdesign"), QStringLiteral("시방배합 산출조정 (30 ℓ)"),
                         [r](QMainWindow* main) {
                           auto* f = new YmdesignForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         }});
  // The specified mix screen (modeless) is ymdesign1; its two other print
  // codes are print-only entries: each code prints series FROM..TO without a
  // window, and the menu opens the screen once.
  using SeriesPrinter = bool (*)(shell::Runtime&, const QString&, const QString&, const QString&);
  const struct {
    const char* code;
    const char* caption;
    SeriesPrinter print;
    bool onMenu;
  } prints[] = {{"MDESIG1", "시방배합 계산 (표준표)", printSeriesTables, false},
                {"CONMIX1", "규격별 배합설계 근거 (표준표)", printSeriesSheets, false},
                {"YMDESIGN1", "시방배합 계산", printSeriesBasis, true}};
  for (const auto& p : prints) {
    const SeriesPrinter print = p.print;
    std::function<void(QMainWindow*)> open;
    if (p.onMenu)
      open = [r](QMainWindow* main) {
        auto* f = new YmixdesignForm(*r, main);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        // Below the main window's menu bar: the menu stays in reach while it is open.
        shell::placeBelowMenu(f, main);
      };
    shell::registerScreen({menu, QString::fromLatin1(p.code), QString::fromUtf8(p.caption), open, nullptr,
                           [r, print](const QString& from, const QString& to, const QString& pdf) {
                             return print(*r, from, to, pdf);
                           }});
  }
  shell::registerScreen({menu, QStringLiteral("ypmda"), QStringLiteral("단위수량S/A입력"),
                         [r](QMainWindow* main) {
                           auto* f = new YpmdaForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         }});
  shell::registerScreen({menu, QStringLiteral("yn_pmda"), QStringLiteral("할증계수입력"),
                         [r](QMainWindow* main) {
                           auto [f3, f4] = openBandWindows(*r, main);
                           for (BandWindow* w : {f3, f4}) {
                             w->setAttribute(Qt::WA_DeleteOnClose);
                             w->show();
                           }
                         }});
}

}  // namespace standard
