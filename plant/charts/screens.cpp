/*
 * Registers the X-Rs and X-R chart screens with the shell, each with one callback that opens its
 * form and another that prints a range of documents to a PDF without a window.
 */
#include "plant/charts/screens.h"

#include <QMainWindow>

#include "plant/charts/chart_form.h"
#include "plant/charts/print_dialogs.h"
#include "plant/charts/sheet_print.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace charts {

namespace {

template <class F>
void registerChart(shell::Runtime& rt, Family family, const QString& caption) {
  // The callbacks run after this function has returned, so they keep a pointer to the runtime,
  // which has to outlive them.
  shell::Runtime* r = &rt;
  const bool maximised = variantOf(family).maximised;
  shell::registerScreen({QStringLiteral("관리도"), variantOf(family).name, caption,
                         [r, maximised](QMainWindow* main) {
                           F form(*r, main);
                           // A form that fails to open is dropped without being shown. The
                           // maximised flag is added before exec, which blocks until the form
                           // closes.
                           if (!form.openForm()) return;
                           if (maximised) form.setWindowState(form.windowState() | Qt::WindowMaximized);
                           form.exec();
                         },
                         nullptr,
                         [r, family](const QString& from, const QString& to, const QString& pdf) {
                           return printSheetsHeadless(*r, family, from, to, pdf);
                         }});
}

}  // namespace

void registerChartsScreens(shell::Runtime& rt) {
  registerSheetPrograms();
  registerChart<XrsChartForm>(rt, Family::Xrs, QStringLiteral("X - RS 관리도"));
  registerChart<XrChartForm>(rt, Family::Xr, QStringLiteral("Xbar - R 관리도"));
}

}  // namespace charts
