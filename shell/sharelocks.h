#pragma once
// Whether the data folder's byte-range locks reach the file server. The Linux
// SMB (cifs, smb3) and NFS clients send fcntl locks - open-file-description
// locks too - to the server, except on a mount made to keep them on the
// client: cifs `nobrl`, NFS `nolock`, `local_lock=posix` or `local_lock=all`.
// A FUSE mount whose daemon has no lock call (gvfs, the `gio mount` of the
// network drives; sshfs) keeps them on the client as well. There two
// workstations could write one row at once; the mount table tells, and the
// user is told once at start-up.
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

struct MountEntry {
  QString mountPoint;
  QString fsType;
  QStringList options;  // the mount's and the file system's, in that order
};

// One line of /proc/self/mountinfo, or of /proc/mounts; nothing for a line
// that is neither.
std::optional<MountEntry> parseMountLine(const QString& line);
// The mount `path` lies on: the longest mount point above it, the later line
// where one point is mounted twice.
std::optional<MountEntry> mountOf(const QString& path, const QStringList& lines);

enum class LockReach {
  LocalDisk,  // a disk of this machine: every program here sees every lock
  Server,     // a network file system that sends the locks to the server
  ClientOnly, // a network mount that keeps them on this machine
  Unknown,    // a file system this check does not know
};
struct LockFinding {
  LockReach reach = LockReach::Unknown;
  QString option;  // what keeps them local: "nobrl", "nolock", "local_lock=all", "gvfs (gio mount)", ...
};
LockFinding lockFinding(const MountEntry& e);

// The box's text for a folder whose locks stay on this machine; empty otherwise.
QString shareLockWarning(const QString& folder, const LockFinding& f);

// Reads the mount table (/proc/self/mountinfo; /proc/mounts when that cannot
// be read) for `folder` - the nearest folder above it that exists - and tells
// the user when its locks stay on this machine. Returns what it found.
LockFinding checkShareLocks(const QString& folder, const QString& mountTable = QString());

}  // namespace shell
