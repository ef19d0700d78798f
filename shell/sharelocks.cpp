/*
 * Finds the mount a folder lies on and judges from its type and options whether file locks reach
 * the server. checkShareLocks reads the mount table, climbs to a folder that exists, and passes
 * both to mountOf, which parses the lines and picks the closest mount. lockFinding classifies that
 * entry and shareLockWarning turns a client-only result into the message. Except for the table,
 * the folder lookup and the message box, the steps work on plain values.
 */
#include "shell/sharelocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "platform/ui/messages.h"

namespace shell {

namespace {

// The kernel writes a blank, tab, newline or backslash in a path as \ooo.
QString unescape(const QString& s) {
  QString out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    // For example, /mnt/my\040data gives 040 in octal, which is 32, a blank: /mnt/my data. A
    // backslash without three octal digits after it is copied as it stands.
    if (s[i] == u'\\' && i + 3 < s.size()) {
      bool ok = false;
      const int c = s.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        out += QChar(c);
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

QStringList optionList(const QString& s) { return s.split(u',', Qt::SkipEmptyParts); }

// The added slash keeps /mnt/data from claiming /mnt/database. The root needs its own case, since
// adding a slash to it would give a prefix of two slashes.
bool under(const QString& path, const QString& mountPoint) {
  if (mountPoint == QLatin1String("/")) return path.startsWith(u'/');
  return path == mountPoint || path.startsWith(mountPoint + u'/');
}

const QSet<QString>& localTypes() {
  static const QSet<QString> t{"ext2",  "ext3",    "ext4",     "xfs",   "btrfs",  "zfs",     "f2fs",    "jfs",
                               "reiserfs", "bcachefs", "tmpfs", "ramfs", "overlay", "vfat",   "exfat",   "ntfs",
                               "ntfs3", "fuseblk", "squashfs", "iso9660", "udf",  "hfsplus", "nilfs2", "erofs"};
  return t;
}

QString nearestExisting(const QString& folder) {
  // Climbs one folder at a time and stops at the root, whose path() is itself. Symbolic links are
  // then resolved, because the mount table lists real paths; if that yields nothing, the
  // unresolved path is used.
  QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  while (!QFileInfo::exists(f)) {
    const QString up = QFileInfo(f).path();
    if (up == f) break;
    f = up;
  }
  const QString canonical = QFileInfo(f).canonicalFilePath();
  return canonical.isEmpty() ? f : canonical;
}

}  // namespace

std::optional<MountEntry> parseMountLine(const QString& line) {
  // Splitting at blanks is sound because blanks inside a path are escaped. In "36 35 0:40 / /data
  // rw shared:1 - cifs srv rw,nobrl" the dash is field 7, so the point is /data, the type is field
  // 8 and the options are rw, rw, nobrl. Counting from the dash is needed because the number of
  // optional fields before it varies.
  const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
  // mountinfo: id parent dev root point options [optional...] - type source super-options
  const qsizetype dash = f.indexOf(QStringLiteral("-"));
  if (dash >= 6 && dash + 2 < f.size()) {
    MountEntry e{unescape(f[4]), f[dash + 1], optionList(f[5])};
    if (dash + 3 < f.size()) e.options += optionList(f[dash + 3]);
    return e;
  }
  // mounts: source point type options dump pass
  if (dash < 0 && f.size() >= 4) return MountEntry{unescape(f[1]), f[2], optionList(f[3])};
  return std::nullopt;
}

std::optional<MountEntry> mountOf(const QString& path, const QStringList& lines) {
  std::optional<MountEntry> best;
  for (const QString& l : lines) {
    const std::optional<MountEntry> e = parseMountLine(l);
    if (!e || !under(path, e->mountPoint)) continue;
    // Two mount points of equal length above one path are the same point, so >= lets the later
    // mount, which hides the earlier, win.
    if (!best || e->mountPoint.size() >= best->mountPoint.size()) best = e;
  }
  return best;
}

LockFinding lockFinding(const MountEntry& e) {
  const QString type = e.fsType.toLower();
  // Matches a whole option regardless of case, not a part of one.
  auto has = [&](const char* o) { return e.options.contains(QString::fromLatin1(o), Qt::CaseInsensitive); };
  if (type == QLatin1String("cifs") || type == QLatin1String("smb3") || type == QLatin1String("smbfs")) {
    if (has("nobrl")) return {LockReach::ClientOnly, QStringLiteral("nobrl")};
    return {LockReach::Server, {}};
  }
  if (type == QLatin1String("nfs") || type == QLatin1String("nfs4")) {
    if (has("nolock")) return {LockReach::ClientOnly, QStringLiteral("nolock")};
    // The program's locks are fcntl (POSIX) locks; local flock() locks do not matter.
    for (const char* o : {"local_lock=all", "local_lock=posix"})
      if (has(o)) return {LockReach::ClientOnly, QString::fromLatin1(o)};
    return {LockReach::Server, {}};
  }
  // FUSE daemons without a lock call: the kernel keeps the locks here.
  if (type == QLatin1String("fuse.gvfsd-fuse")) return {LockReach::ClientOnly, QStringLiteral("gvfs (gio mount)")};
  if (type == QLatin1String("fuse.sshfs")) return {LockReach::ClientOnly, QStringLiteral("sshfs")};
  // Types that match nothing, other FUSE mounts included, end as Unknown and raise no warning.
  if (localTypes().contains(type)) return {LockReach::LocalDisk, {}};
  return {LockReach::Unknown, {}};
}

QString shareLockWarning(const QString& folder, const LockFinding& f) {
  if (f.reach != LockReach::ClientOnly) return {};
  // The advice follows the cause: local_lock=posix asks for local_lock=none, nobrl and nolock ask
  // for a mount without that option, and gvfs or sshfs ask for another kind of mount.
  const QString remedy = f.option.startsWith(QLatin1String("local_lock"))
                             ? QStringLiteral("local_lock=none 으로")
                         : f.option == QLatin1String("nobrl") || f.option == QLatin1String("nolock")
                             ? QStringLiteral("%1 없이").arg(f.option)
                             : QStringLiteral("mount.cifs 나 NFS 로");
  // The three texts are filled in by one arg() call, so a folder name containing %2 is not itself
  // expanded.
  return QStringLiteral("자료 폴더 %1 은(는) 잠금이 파일 서버에 전해지지 않게 연결되어 있습니다 (%2).\r"
                        "다른 작업자와 같은 자료를 동시에 고쳐 한쪽의 입력이 없어질 수 있습니다.\r"
                        "관리자에게 이 폴더를 %3 다시 연결해 달라고 하세요.")
      .arg(QDir::toNativeSeparators(folder), f.option, remedy);
}

LockFinding checkShareLocks(const QString& folder, const QString& mountTable) {
  QStringList lines;
  // The first file that opens is used, and a table given by the caller replaces both system files.
  // If none opens, no mount is found and the result is Unknown, without a message.
  for (const QString& file : mountTable.isEmpty() ? QStringList{QStringLiteral("/proc/self/mountinfo"),
                                                                QStringLiteral("/proc/mounts")}
                                                  : QStringList{mountTable}) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    break;
  }
  const std::optional<MountEntry> e = mountOf(nearestExisting(folder), lines);
  if (!e) return {};
  const LockFinding found = lockFinding(*e);
  const QString text = shareLockWarning(folder, found);
  if (!text.isEmpty()) ui::message(text, QStringLiteral("공유 폴더 잠금"), ui::Icon::Warning);
  return found;
}

}  // namespace shell
