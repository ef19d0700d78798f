/*
 * Tells the shell which mix design screens exist: an entry ties a menu path, a key and a caption
 * to a closure that builds the window when it is called. Most input forms here run as blocking
 * dialogs on the stack, while MDESIGN lives on the heap and stays open beside them. MDESIGN also
 * carries a second closure that prints without a window.
 */
#include "mix/screens.h"

#include "frame/formmenu.h"
#include "frame/globals.h"
#include "mix/bcopy_form.h"
#include "mix/conmix_form.h"
#include "mix/mdesign_form.h"
#include "mix/mda1_form.h"
#include "mix/mda_form.h"
#include "mix/mdesign_print.h"
#include "mix/new_pmda_form.h"
#include "mix/pmda_form.h"
#include "mix/series_tools.h"
#include "shell/tool.h"

namespace mix {

void registerMixScreens(shell::Runtime& rt) {
  frame::registerForm<ConmixForm>(rt, QStringLiteral("배합설계"), QStringLiteral("CONMIX"), QStringLiteral("배합근거"));
  // The closures below outlive this call and copy this pointer, so the runtime object must live as
  // long as the registered entries can be opened.
  shell::Runtime* r = &rt;
  frame::registerDialog(QStringLiteral("b_copy"), [r](const QString&) {
    BCopyDialog d(*r);
    d.exec();
  });
  frame::registerDialog(QStringLiteral("b_copy1"), [r](const QString&) {
    BMoveDialog d(*r);
    d.exec();
  });
  // Modeless: it stays open beside the other screens.
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("MDESIGN"), QStringLiteral("시방배합설계"),
                         [r](QMainWindow* main) {
                           // show() returns at once, so the form has to be on the heap; closing it
                           // deletes it through WA_DeleteOnClose.
                           auto* f = new MdesignForm(*r, main);
                           f->setAttribute(Qt::WA_DeleteOnClose);
                           f->show();
                         },
                         nullptr,
                         [r](const QString& from, const QString& to, const QString& pdf) {
                           return printSeriesHeadless(*r, from, to, pdf);
                         }});
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("mda"), QStringLiteral("배합설계자료 입력"),
                         [r](QMainWindow* main) {
                           // exec() returns only when the dialog has closed, so an object on the
                           // stack lives long enough.
                           MdaForm f(*r, main);
                           f.exec();
                         }});
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("pmda"), QStringLiteral("단위수량S/A입력"),
                         [r](QMainWindow* main) { PmdaForm::openOver(*r, main); }});
  shell::registerScreen({QStringLiteral("배합설계"), QStringLiteral("new_pmda"), QStringLiteral("설계데이타"),
                         [r](QMainWindow* main) {
                           NewPmdaForm f(*r, main);
                           f.exec();
                         }});
  shell::registerScreen({QStringLiteral("배합설계/배합 파일"), QStringLiteral("mda1"), QStringLiteral("배합설계자료 입력(파일)"),
                         [r](QMainWindow* main) {
                           Mda1Form f(*r, main);
                           f.exec();
                         }});
  const std::pair<const char*, SeriesToolDialog::Tool> tools[] = {
      {"idong", SeriesToolDialog::Idong}, {"b_sakje", SeriesToolDialog::Sakje}, {"b_read", SeriesToolDialog::Read}};
  const char* const captions[] = {"배합이동(파일)", "배합삭제(파일)", "배합입력(C:\\TMQ)"};
  // Entry i of both arrays belongs together: index 1 gives b_sakje, Sakje and the second caption.
  // A new tool needs a row in each array and a higher bound here.
  for (int i = 0; i < 3; ++i) {
    // Copied in each turn, so that the closure keeps its own tool after the arrays are gone.
    const SeriesToolDialog::Tool tool = tools[i].second;
    shell::registerScreen({QStringLiteral("배합설계/배합 파일"), QString::fromLatin1(tools[i].first), QString::fromUtf8(captions[i]),
                           [r, tool](QMainWindow* main) {
                             SeriesToolDialog d(*r, tool, main);
                             d.exec();
                           }});
  }
}

}  // namespace mix
