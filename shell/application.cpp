#include "shell/application.h"

#include "shell/errors.h"

namespace shell {

bool Application::notify(QObject* receiver, QEvent* event) {
  const int type = event ? int(event->type()) : 0;
  eventFailures().sawEvent(type);
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    const QString where = receiver ? receiver->objectName() : QString();
    eventFailures().failed(describe(std::current_exception(), where.isEmpty() ? QStringLiteral("화면") : where,
                                    QString::fromLatin1(receiver ? receiver->metaObject()->className() : ""), 0),
                           type);
    return false;
  }
}

}  // namespace shell
