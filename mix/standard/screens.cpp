#include "mix/standard/screens.h"

#include <QMainWindow>

#include "frame/formmenu.h"
#include "mix/standard/ymda_form.h"
#include "mix/standard/series_print.h"
#include "mix/standard/ymdesign_form.h"
#include "mix/standard/ymixdesign_form.h"
#include "mix/standard/yn_pmda_form.h"
#include "mix/standard/ypmda_form.h"
#include "shell/tool.h"

namespace standard {

void registerStandardScreens(shell::Runtime& rt) {
  shell::Runtime* r = &rt;
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("ymda"), QStringLiteral("배합설계자료 입력"),
                         [r](QMainWindow* main) {
                           auto* f = new YmdaForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         }});
  // Modeless: it stays open beside the other design screens.
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("ymdesign"), QStringLiteral("시방배합 산출조정 (30 ℓ)"),
                         [r](QMainWindow* main) {
                           auto* f = new YmdesignForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         }});
  // Modeless; its print code MDESIG1 prints series FROM..TO without a window.
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("MDESIG1"), QStringLiteral("시방배합 계산 (표준표)"),
                         [r](QMainWindow* main) {
                           auto* f = new YmixdesignForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         },
                         nullptr,
                         [r](const QString& from, const QString& to, const QString& pdf) {
                           return printSeriesTables(*r, from, to, pdf);
                         }});
  // The basis sheet of a series' first mix, FROM..TO without a window.
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("CONMIX1"), QStringLiteral("규격별 배합설계 근거 (표준표)"),
                         [r](QMainWindow* main) {
                           auto* f = new YmixdesignForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         },
                         nullptr,
                         [r](const QString& from, const QString& to, const QString& pdf) {
                           return printSeriesSheets(*r, from, to, pdf);
                         }});
  // The basis report of a series, FROM..TO without a window.
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("YMDESIGN1"), QStringLiteral("시방배합 설계내역 (표준표)"),
                         [r](QMainWindow* main) {
                           auto* f = new YmixdesignForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         },
                         nullptr,
                         [r](const QString& from, const QString& to, const QString& pdf) {
                           return printSeriesBasis(*r, from, to, pdf);
                         }});
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("ypmda"), QStringLiteral("단위수량S/A입력"),
                         [r](QMainWindow* main) {
                           auto* f = new YpmdaForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         }});
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("yn_pmda"), QStringLiteral("할증계수입력"),
                         [r](QMainWindow* main) {
                           auto [f3, f4] = openBandWindows(*r, main);
                           for (BandWindow* w : {f3, f4}) {
                             w->setAttribute(Qt::WA_DeleteOnClose);
                             w->show();
                           }
                         }});
}

}  // namespace standard
