#include "lab/aggregate/screens.h"

#include <QMainWindow>
#include <memory>

#include "shell/runtime.h"
#include "shell/tool.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"

namespace aggregate {

namespace {
template <class F>
void add(shell::Runtime& rt, const QString& name, const QString& caption, bool maximised = false) {
  shell::Runtime* r = &rt;
  shell::registerScreen({QStringLiteral("골재시험"), name, caption,
                         [r, maximised](QMainWindow* main) {
                           F form(*r, main);
                           if (!form.openForm()) return;
                           if (maximised) form.setWindowState(form.windowState() | Qt::WindowMaximized);
                           form.exec();
                         },
                         [r](QWidget* parent) -> QDialog* {
                           auto form = std::make_unique<F>(*r, parent);
                           if (!form->openForm()) return nullptr;
                           return form.release();
                         }});
}
}  // namespace

void registerAggregateScreens(shell::Runtime& rt) {
  add<Newgr25Form>(rt, QStringLiteral("NEWGR25"), QStringLiteral("굵은 골재입도시험"));
  add<Newgr5Form>(rt, QStringLiteral("NEWGR5"), QStringLiteral("잔골재입도시험"));
  add<Grade25Form>(rt, QStringLiteral("GRADE25"), QStringLiteral("굵은 골재 인수검사 성적서"), true);
  add<Grade5Form>(rt, QStringLiteral("GRADE5"), QStringLiteral("잔 골 재 인수검사 성적서"));
}

}  // namespace aggregate
