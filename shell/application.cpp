#include "shell/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/overflow.h"
#include "platform/ui/messages.h"

namespace shell {

bool Application::notify(QObject* receiver, QEvent* event) {
  const int type = event ? int(event->type()) : 0;
  eventFailures().sawEvent(type);
  try {
    return QApplication::notify(receiver, event);
  } catch (const xb::FieldOverflow& e) {
    // Foreseen: a number too wide for its field was refused, nothing stored;
    // a result computed from what was typed is named beside the box.
    tellOverflow(e, overflowCaption(receiver), resultCaption(e));
    return false;
  } catch (const xb::DeletedRow&) {
    // Foreseen: an edit of a deleted document was refused, nothing stored.
    tellDeletedDocument();
    return false;
  } catch (...) {
    const QString where = receiver ? receiver->objectName() : QString();
    eventFailures().failed(describe(std::current_exception(), where.isEmpty() ? QStringLiteral("화면") : where,
                                    QString::fromLatin1(receiver ? receiver->metaObject()->className() : ""), 0),
                           type);
    return false;
  }
}

bool installKorean() {
  QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
  static QTranslator* qt = nullptr;
  if (qt) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  for (const QString& dir : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("/usr/share/qt6/translations")}) {
    if (t->load(QStringLiteral("qtbase_ko"), dir)) {
      QCoreApplication::installTranslator(t);
      qt = t;
      return true;
    }
  }
  delete t;
  return false;
}

}  // namespace shell
