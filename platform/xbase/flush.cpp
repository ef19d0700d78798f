/*
 * Opens a path read-only just to fsync it and turns a failure into an Error that carries the
 * system's reason; files and folders share one helper.
 */
#include "platform/xbase/flush.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/xbase/store.h"

namespace xb {

namespace {

void flushPath(const QString& path, int flags, const char* what) {
  const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
  if (fd < 0 || !flushFd(fd)) {
    // Taken before close, which may overwrite errno.
    const QString why = QString::fromLocal8Bit(strerror(errno));
    if (fd >= 0) ::close(fd);
    throw Error(path, QStringLiteral("cannot flush the %1 to the disk: %2").arg(QLatin1String(what), why));
  }
  ::close(fd);
}

}  // namespace

bool flushFd(int fd) {
  while (::fsync(fd) != 0)
    if (errno != EINTR) return false;
  return true;
}

void flushFile(const QString& path) { flushPath(path, O_RDONLY, "file"); }

// An empty dir means the current folder, as open refuses an empty path.
void flushFolder(const QString& dir) { flushPath(dir.isEmpty() ? QStringLiteral(".") : dir, O_RDONLY | O_DIRECTORY, "folder"); }

}  // namespace xb
