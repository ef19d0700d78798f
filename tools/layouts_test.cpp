// The committed layouts are, byte for byte, what their builders write: a
// builder changed without regenerating, or a JSON file edited by hand, fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "tools/layouts.h"

TEST(Layouts, CommittedFilesAreTheGeneratedOnes) {
  QSet<QString> seen;
  for (const layouts::NamedLayout& n : layouts::allLayouts()) {
    SCOPED_TRACE(n.file.toStdString());
    EXPECT_FALSE(seen.contains(n.file)) << "two builders write this file";
    seen.insert(n.file);
    QFile f(QStringLiteral(KVQC_SOURCE_DIR "/resources/") + n.file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing: run kvqc_make_layouts " KVQC_SOURCE_DIR "/resources";
    EXPECT_TRUE(f.readAll() == n.layout.toJson()) << "stale: run kvqc_make_layouts " KVQC_SOURCE_DIR "/resources";
  }
  // A layout file no builder writes would be edited by hand and never checked.
  const QDir print(QStringLiteral(KVQC_SOURCE_DIR "/resources/print"));
  for (const QString& name : print.entryList({QStringLiteral("*.json")}, QDir::Files))
    EXPECT_TRUE(seen.contains(QStringLiteral("print/") + name)) << name.toStdString() << ": no builder writes it";
}
