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
  // The specified mix screen (modeless) under its three print codes, each of
  // which prints series FROM..TO without a window.
  using SeriesPrinter = bool (*)(shell::Runtime&, const QString&, const QString&, const QString&);
  const struct {
    const char* code;
    const char* caption;
    SeriesPrinter print;
  } prints[] = {{"MDESIG1", "시방배합 계산 (표준표)", printSeriesTables},
                {"CONMIX1", "규격별 배합설계 근거 (표준표)", printSeriesSheets},
                {"YMDESIGN1", "시방배합 설계내역 (표준표)", printSeriesBasis}};
  for (const auto& p : prints) {
    const SeriesPrinter print = p.print;
    shell::registerScreen({QStringLiteral("배합설계"), QString::fromLatin1(p.code), QString::fromUtf8(p.caption),
                           [r](QMainWindow* main) {
                             auto* f = new YmixdesignForm(*r, main);
                             f->setAttribute(Qt::WA_DeleteOnClose);
                             f->show();
                           },
                           nullptr,
                           [r, print](const QString& from, const QString& to, const QString& pdf) {
                             return print(*r, from, to, pdf);
                           }});
  }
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
