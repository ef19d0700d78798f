/*
 * Feeds mount table lines to the functions that judge whether file locks on the data folder reach
 * the server, then checks that a start-up acts on the judgement. The first test works on strings
 * alone: mountOf picks the entry, lockFinding classifies it and shareLockWarning words the result.
 * The second writes a table to disk and hands its path to Startup through the hooks, so the same
 * judgement is seen as a message box.
 */
#include "shell/sharelocks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

using shell::LockReach;

// Lines as the kernel writes them, one mount each; the data folder lies on
// the last mount above it.
TEST(ShareLocks, TheMountTableTellsWhereTheDataFoldersLocksGo) {
  // The option is the text the finding should carry for the user. It is filled just for
  // ClientOnly, and need not be a mount option: a gio mount is named by a description.
  struct Case {
    const char* what;
    const char* line;
    LockReach reach;
    const char* option;
  };
  // For nfs it is the POSIX locks that count: local_lock=posix gives ClientOnly, local_lock=flock
  // still gives Server. Where nolock and local_lock=all stand together, nolock is the one
  // reported.
  const Case cases[] = {
      {"local disk", "29 1 8:2 / /srv rw,relatime shared:1 - ext4 /dev/sda2 rw", LockReach::LocalDisk, ""},
      {"cifs", "40 29 0:50 / /srv/qc rw,relatime - cifs //plantsrv/DATA rw,vers=3.1.1,cache=strict,uid=1000,soft",
       LockReach::Server, ""},
      {"cifs with nobrl",
       "40 29 0:50 / /srv/qc rw,relatime - cifs //plantsrv/DATA rw,vers=3.1.1,cache=strict,nobrl,soft",
       LockReach::ClientOnly, "nobrl"},
      {"smb3 with nobrl", "40 29 0:50 / /srv/qc rw - smb3 //plantsrv/DATA rw,nobrl", LockReach::ClientOnly, "nobrl"},
      {"nfs", "41 29 0:51 / /srv/qc rw - nfs4 plantsrv:/data rw,vers=4.2,hard,proto=tcp,local_lock=none",
       LockReach::Server, ""},
      {"nfs with nolock", "41 29 0:51 / /srv/qc rw - nfs plantsrv:/data rw,vers=3,nolock,local_lock=all",
       LockReach::ClientOnly, "nolock"},
      {"nfs with local_lock=all", "41 29 0:51 / /srv/qc rw - nfs plantsrv:/data rw,vers=3,local_lock=all",
       LockReach::ClientOnly, "local_lock=all"},
      {"nfs with local_lock=posix", "41 29 0:51 / /srv/qc rw - nfs plantsrv:/data rw,local_lock=posix",
       LockReach::ClientOnly, "local_lock=posix"},
      {"nfs with local_lock=flock", "41 29 0:51 / /srv/qc rw - nfs plantsrv:/data rw,local_lock=flock",
       LockReach::Server, ""},
      {"gio mount", "42 29 0:52 / /srv/qc rw,nosuid,nodev - fuse.gvfsd-fuse gvfsd-fuse rw,user_id=1000",
       LockReach::ClientOnly, "gvfs (gio mount)"},
      {"unknown file system", "43 29 0:53 / /srv/qc rw - 9p share rw,trans=virtio", LockReach::Unknown, ""},
      {"the /proc/mounts form", "//plantsrv/DATA /srv/qc cifs rw,relatime,vers=3.0,nobrl 0 0",
       LockReach::ClientOnly, "nobrl"},
  };
  // The root covers every absolute path, so a lookup that failed to prefer the deeper mount would
  // answer LocalDisk for the share cases.
  const QString root = "26 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A root, the case's mount, and another mount elsewhere after it.
    const QStringList table{root, QString::fromUtf8(c.line),
                            "50 29 0:60 / /srv/other rw - cifs //x/y rw,nobrl"};
    // Both / and /srv/qc lie above this path; /srv/other does not, and its nobrl would spoil the
    // Server cases if the last line simply won.
    const auto e = shell::mountOf("/srv/qc/SEVER_DATA", table);
    ASSERT_TRUE(e.has_value());
    const shell::LockFinding f = shell::lockFinding(*e);
    EXPECT_EQ(int(f.reach), int(c.reach));
    EXPECT_EQ(f.option, QString::fromUtf8(c.option));
    const QString text = shell::shareLockWarning("/srv/qc/SEVER_DATA", f);
    // An unknown file system gives no warning either, just like a local disk or a share with
    // server locks.
    EXPECT_EQ(text.isEmpty(), c.reach != LockReach::ClientOnly);
    if (!text.isEmpty()) {
      EXPECT_TRUE(text.contains("/srv/qc/SEVER_DATA")) << text.toStdString();
      EXPECT_TRUE(text.contains(f.option)) << text.toStdString();
    }
  }
  // A point written with the kernel's escapes, and one mounted twice: the later wins.
  const QStringList twice{root, "60 26 0:70 / /mnt/qc\\040data rw - cifs //a/b rw,nobrl",
                          "61 26 0:71 / /mnt/qc\\040data rw - cifs //a/b rw"};
  // The table holds \040, octal for a blank, so the mount point must be decoded before it is
  // compared with the path.
  const auto e = shell::mountOf("/mnt/qc data/x", twice);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->mountPoint, "/mnt/qc data");
  EXPECT_EQ(int(shell::lockFinding(*e).reach), int(LockReach::Server));
  // The mount point is a prefix of this text, but the next character is a blank and not a slash.
  // With no root in the table, nothing matches.
  EXPECT_FALSE(shell::mountOf("/mnt/qc database", {"60 26 0:70 / /mnt/qc rw - cifs //a/b rw,nobrl"}).has_value());
}

// At start-up the user is told once, naming the folder and the option,
// before anything is written into the data folder; a share whose locks reach
// the server says nothing.
TEST(ShareLocks, AStartOnAShareThatKeepsLocksLocalTellsOnceBeforeWriting) {
  for (const bool local : {true, false}) {
    SCOPED_TRACE(local ? "nobrl" : "plain cifs");
    shell::testing::Plant p;
    const QString table = p.dir.filePath("mountinfo");
    {
      // The block closes the file, so its buffered text is on disk before the start reads it.
      QFile f(table);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QStringLiteral("26 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                             "40 26 0:50 / %1 rw - cifs //plantsrv/DATA rw,vers=3.1.1%2\n")
                  .arg(p.dir.path(), local ? ",nobrl" : "")
                  .toUtf8());
    }
    QStringList seen;
    bool writtenBefore = false;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      // Looked at while the box is up, because a check after run() could not tell which came
      // first.
      seen << m.text;
      // The first file the start writes there is the shipping database.
      writtenBefore = writtenBefore || QFileInfo::exists(QDir(p.data()).filePath("shipping.sqlite3"));
      return ui::Answer::Ok;
    });
    shell::StartupHooks hooks;
    hooks.showStartWindows = false;
    hooks.mountTable = table;
    shell::Startup start(*p.rt, nullptr, hooks);
    start.run();
    if (local) {
      // ASSERT, since seen[0] below needs an element.
      ASSERT_EQ(seen.size(), 1);
      EXPECT_TRUE(seen[0].contains(QDir::toNativeSeparators(p.data()))) << seen[0].toStdString();
      EXPECT_TRUE(seen[0].contains("nobrl"));
      EXPECT_FALSE(writtenBefore);
    } else {
      EXPECT_TRUE(seen.isEmpty()) << seen.join(" / ").toStdString();
    }
    // run() registered a close-all callback that points at this plant's runtime; shutdown() clears
    // it before the plant goes.
    start.shutdown();
  }
}

}  // namespace
