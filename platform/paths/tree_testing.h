#pragma once
// For the path tests: readable failures and a folder tree made in a test.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace paths::testing {

inline QString u8(const char* s) { return QString::fromUtf8(s); }

// Creates files (and folders ending with "/") under a root.
inline void make(const QString& root, const QStringList& entries) {
  for (const QString& e : entries) {
    const QString p = root + u'/' + e;
    if (e.endsWith(u'/')) {
      ASSERT_TRUE(QDir().mkpath(p)) << p.toStdString();
    } else {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(p).path()));
      QFile f(p);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    }
  }
}

}  // namespace paths::testing
