#pragma once
// Byte order of the on-disk headers (little-endian tables, big-endian FPT
// memos) and whole reads and writes at an offset, retried after signals.
#include <QtGlobal>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xb {

inline quint16 le16(const uchar* p) { return quint16(p[0] | p[1] << 8); }
inline quint32 le32(const uchar* p) {
  return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
inline quint32 be32(const uchar* p) {
  return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}
inline void putLe16(char* p, quint32 v) {
  p[0] = char(v);
  p[1] = char(v >> 8);
}
inline void putLe32(char* p, quint32 v) {
  p[0] = char(v);
  p[1] = char(v >> 8);
  p[2] = char(v >> 16);
  p[3] = char(v >> 24);
}
inline void putBe32(char* p, quint32 v) {
  p[0] = char(v >> 24);
  p[1] = char(v >> 16);
  p[2] = char(v >> 8);
  p[3] = char(v);
}

// False at the end of the file or on an error (errno tells which).
inline bool preadFd(int fd, qint64 off, char* buf, qint64 n) {
  while (n > 0) {
    const ssize_t r = ::pread(fd, buf, size_t(n), off_t(off));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    buf += r;
    off += r;
    n -= r;
  }
  return true;
}

inline bool writeFd(int fd, qint64 off, const char* buf, qint64 n) {
  while (n > 0) {
    const ssize_t w = ::pwrite(fd, buf, size_t(n), off_t(off));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    buf += w;
    off += w;
    n -= w;
  }
  return true;
}

// The size and change times of an open file as the file system keeps them. A
// file system that keeps attributes a while (a network share, FUSE) answers
// from what it keeps, where fstat after a read asks the server again (the
// read made the access time it keeps stale). False when it cannot tell.
struct KeptAttributes {
  qint64 size = -1;
  qint64 mtimeNs = 0;
  qint64 ctimeNs = 0;
};
inline bool keptAttributes(int fd, KeptAttributes* out) {
  struct statx sx {};
  if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_SIZE | STATX_MTIME | STATX_CTIME, &sx) != 0) return false;
  if ((sx.stx_mask & (STATX_SIZE | STATX_MTIME | STATX_CTIME)) != (STATX_SIZE | STATX_MTIME | STATX_CTIME)) return false;
  out->size = qint64(sx.stx_size);
  out->mtimeNs = qint64(sx.stx_mtime.tv_sec) * 1000000000 + sx.stx_mtime.tv_nsec;
  out->ctimeNs = qint64(sx.stx_ctime.tv_sec) * 1000000000 + sx.stx_ctime.tv_nsec;
  return true;
}

}  // namespace xb
