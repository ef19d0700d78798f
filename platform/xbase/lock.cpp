#include "platform/xbase/lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

namespace xb {

namespace {
std::atomic<bool> g_ofd{true};
}

bool FileLocks::usingOfdLocks() { return g_ofd.load(); }

bool FileLocks::setLock(int fd, short type, qint64 start, qint64 len) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = off_t(start);
  fl.l_len = off_t(len);
#ifdef F_OFD_SETLK
  if (g_ofd.load()) {
    fl.l_pid = 0;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    if (errno != EINVAL) return false;
    g_ofd.store(false);  // kernel or file system without OFD locks
  }
#endif
  return ::fcntl(fd, F_SETLK, &fl) == 0;
}

short FileLocks::lockType() const { return readOnly_ ? F_RDLCK : F_WRLCK; }

bool FileLocks::attempt(qint64 start, qint64 len, int retries) {
  const int attempts = retries < 1 ? 1 : retries;
  for (int i = 0; i < attempts; ++i) {
    if (setLock(fd_, lockType(), start, len)) return true;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return false;
    if (i + 1 < attempts) ::usleep(1000);
  }
  return false;
}

void FileLocks::release(qint64 start, qint64 len) { setLock(fd_, F_UNLCK, start, len); }

bool FileLocks::lockOpen(bool exclusive) {
  return setLock(fd_, exclusive && !readOnly_ ? F_WRLCK : F_RDLCK, kOpenByte, 1);
}

bool FileLocks::lockTable(int retries) {
  if (table_ > 0) {
    ++table_;
    return true;
  }
  // The region covers the header byte and every record byte, so a table lock
  // waits for other holders of either and keeps them out while held.
  if (!attempt(kHeaderByte - kRecordSpan, kRecordSpan + 1, retries)) return false;
  table_ = 1;
  return true;
}

void FileLocks::unlockTable() {
  if (table_ <= 0 || --table_ > 0) return;
  // Give back the region except the bytes still held on their own: POSIX
  // locks do not nest, so unlocking the whole range would drop them too.
  std::vector<qint64> keep;
  if (header_ > 0) keep.push_back(kHeaderByte);
  for (const auto& rec : records_) keep.push_back(kHeaderByte - rec.first);
  std::sort(keep.begin(), keep.end());
  qint64 start = kHeaderByte - kRecordSpan;
  for (qint64 b : keep) {
    if (b > start) release(start, b - start);
    start = b + 1;
  }
  if (start <= kHeaderByte) release(start, kHeaderByte - start + 1);
}

bool FileLocks::lockRecord(int recno, int retries) {
  if (recno < 1 || recno > kRecordSpan) return false;
  auto it = records_.find(recno);
  if (it != records_.end()) {
    ++it->second;
    return true;
  }
  if (table_ == 0 && !attempt(kHeaderByte - recno, 1, retries)) return false;
  records_.emplace(recno, 1);
  return true;
}

void FileLocks::unlockRecord(int recno) {
  auto it = records_.find(recno);
  if (it == records_.end() || --it->second > 0) return;
  records_.erase(it);
  if (table_ == 0) release(kHeaderByte - recno, 1);
}

bool FileLocks::lockHeader(int retries) {
  if (header_ > 0 || table_ > 0) {
    ++header_;
    return true;
  }
  if (!attempt(kHeaderByte, 1, retries)) return false;
  header_ = 1;
  return true;
}

void FileLocks::unlockHeader() {
  if (header_ <= 0) return;
  if (--header_ == 0 && table_ == 0) release(kHeaderByte, 1);
}

}  // namespace xb
