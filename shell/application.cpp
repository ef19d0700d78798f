#include "shell/application.h"

#include "shell/errors.h"

namespace shell {

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    const QString where = receiver ? receiver->objectName() : QString();
    err_chk(describe(std::current_exception(), where.isEmpty() ? QStringLiteral("화면") : where,
                     QString::fromLatin1(receiver ? receiver->metaObject()->className() : ""), 0));
    return false;
  }
}

}  // namespace shell
