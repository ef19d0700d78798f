#pragma once
// For the tests of stored passwords: is a secret service there, and which
// files of a folder hold a text (in UTF-8, UTF-16 or CP949).
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace sql::testing {

inline bool keyringReachable() {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() && bus.interface() &&
         bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}

inline QStringList filesHolding(const QString& folder, const QString& needle) {
  QStringList out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  const QByteArray utf16(reinterpret_cast<const char*>(needle.utf16()), needle.size() * 2);
  while (it.hasNext()) {
    QFile f(it.next());
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = f.readAll();
    if (bytes.contains(needle.toUtf8()) || bytes.contains(utf16) || bytes.contains(text::toCp949(needle)))
      out << f.fileName();
  }
  return out;
}

}  // namespace sql::testing

// Skips a keyring test when no secret service is there, except under the
// dbus-run-session entry (KVQC_REQUIRE_KEYRING), where that is a failure.
#define KVQC_NEED_KEYRING()                                                                      \
  do {                                                                                           \
    if (!sql::testing::keyringReachable()) {                                                     \
      if (qEnvironmentVariableIsSet("KVQC_REQUIRE_KEYRING")) FAIL() << "no secret service on the session bus"; \
      GTEST_SKIP() << "no keyring; the dbus-run-session entry runs this";                        \
    }                                                                                            \
  } while (0)
