#pragma once
// A test form in the main menu and in the window-less print: the menu entry
// opens it modally (maximised when asked), the print run gets it unshown.
#include <QDialog>
#include <QMainWindow>
#include <QString>
#include <memory>

#include "shell/runtime.h"
#include "shell/tool.h"

namespace frame {

template <class F>
void registerForm(shell::Runtime& rt, const QString& menu, const QString& name, const QString& caption,
                  bool maximised = false) {
  shell::Runtime* r = &rt;
  shell::registerScreen({menu, name, caption,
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

}  // namespace frame
