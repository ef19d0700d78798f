/*
 * Registers the two aggregate sieve test forms with the shell, each with one callback that runs it
 * modally and another that hands back an opened dialog. Both callbacks keep a pointer to the
 * runtime, so it must outlive the registrations.
 */
#include "tests/aggregate/screens.h"

#include <QMainWindow>
#include <memory>

#include "shell/runtime.h"
#include "shell/tool.h"
#include "tests/aggregate/newgr25_form.h"
#include "tests/aggregate/newgr5_form.h"

namespace aggregate {

namespace {
template <class F>
void add(shell::Runtime& rt, const QString& name, const QString& caption) {
  shell::Runtime* r = &rt;
  shell::registerScreen({QStringLiteral("골재시험"), name, caption,
                         [r](QMainWindow* main) {
                           F form(*r, main);
                           if (form.openForm()) form.exec();
                         },
                         [r](QWidget* parent) -> QDialog* {
                           // The unique_ptr deletes the form when openForm() fails; on success
                           // release() gives it up, so this callback no longer deletes it.
                           auto form = std::make_unique<F>(*r, parent);
                           if (!form->openForm()) return nullptr;
                           return form.release();
                         }});
}
}  // namespace

void registerAggregateScreens(shell::Runtime& rt) {
  add<Newgr25Form>(rt, QStringLiteral("NEWGR25"), QStringLiteral("굵은 골재입도시험"));
  add<Newgr5Form>(rt, QStringLiteral("NEWGR5"), QStringLiteral("잔골재입도시험"));
}

}  // namespace aggregate
