// Writes through an open table: rows written over and appended, deletion
// marks, the header's count and date, ZAP, and flushing to the disk.
#include "platform/xbase/dbf.h"

#include <unistd.h>

#include "platform/xbase/dbf_internal.h"
#include "platform/xbase/fileio.h"
#include "platform/xbase/flush.h"
#include "platform/xbase/lock.h"
#include "platform/xbase/memo.h"

namespace xb {

using namespace dbf_internal;

void DbfTable::requireWritable(const char* what) const {
  if (mode_ == OpenMode::ReadOnly) fail(QStringLiteral("%1: the table is open read-only").arg(QLatin1String(what)));
  if (!swapFault_.isEmpty()) fail(QStringLiteral("%1: %2").arg(QLatin1String(what), swapFault_));
}

void DbfTable::requireExclusive(const char* what) const {
  if (mode_ != OpenMode::Exclusive) fail(QStringLiteral("%1 needs the table opened exclusively").arg(QLatin1String(what)));
}

bool DbfTable::holdHeaderLock(int retries) { return mode_ == OpenMode::Exclusive || locks_->lockHeader(retries); }

void DbfTable::releaseHeaderLock() {
  if (mode_ != OpenMode::Exclusive) locks_->unlockHeader();
}

void DbfTable::writeHeaderCount(int count) {
  const QDate today = QDate::currentDate();
  char b[7];
  b[0] = char(foxVersion(version_) ? today.year() % 100 : today.year() - 1900);
  b[1] = char(today.month());
  b[2] = char(today.day());
  putLe32(b + 3, quint32(count));
  pwriteAll(1, b, 7);
  lastUpdate_ = today;
}

void DbfTable::touchDate() {
  const QDate today = QDate::currentDate();
  if (lastUpdate_ == today) return;
  // The date is kept for other programs; an edit does not fail for it.
  if (!holdHeaderLock(10)) return;
  char b[3] = {char(foxVersion(version_) ? today.year() % 100 : today.year() - 1900), char(today.month()), char(today.day())};
  const bool ok = writeFd(fd_, 1, b, 3);
  releaseHeaderLock();
  if (ok) lastUpdate_ = today;
}

void DbfTable::write(int recno, const Row& row) {
  requireWritable("write");
  const QByteArray old(recordPtr(recno, true), recordLength_);
  QByteArray rec;
  std::vector<int> changed;
  const bool over = encodeOver(recno, row, old, rec, changed);
  decoded_.recno = 0;
  if (!over) rec = encode(row, old.constData());
  const Stamp before = fileStamp();
  pwriteAll(headerLength_ + qint64(recno - 1) * recordLength_, rec.constData(), recordLength_);
  cachePut(recno, rec.constData());
  touchDate();
  wroteHere(before);
  if (!over) return;
  // The fields written, as a read would give them, for the write that follows.
  const int damaged = damagedReads_;
  for (int i : changed) decoded_.row.values[i] = decode(rec.constData(), i, recno);
  if (damaged != damagedReads_) return;
  decoded_.recno = recno;
  decoded_.bytes = rec;
  decoded_.row.deleted = row.deleted;
}

void DbfTable::setDeleted(int recno, bool deleted) {
  requireWritable("delete");
  check(recno);
  const char flag = deleted ? '*' : ' ';
  const Stamp before = fileStamp();
  pwriteAll(headerLength_ + qint64(recno - 1) * recordLength_, &flag, 1);
  const int block = (recno - 1) / cacheRecords_;
  auto it = cache_.find(block);
  const qsizetype at = qsizetype((recno - 1) % cacheRecords_) * recordLength_;
  if (it != cache_.end() && it->second.size() > at) it->second[at] = flag;
  touchDate();
  wroteHere(before);
}

int DbfTable::append(const Row& row) {
  requireWritable("append");
  const QByteArray rec = encode(row, nullptr);  // memo blocks first, so a listed row never points at nothing
  if (!holdHeaderLock(kLockRetries)) fail(QStringLiteral("append: the table is locked by another workstation"));
  int n = 0;
  QByteArray out = rec;
  const Stamp before = fileStamp();
  try {
    readDiskCount();
    // Autoincrementing integers take the next value the header holds, read
    // under the lock so two workstations never get the same one.
    for (int i = 0; i < fields_.size(); ++i) {
      const int at = layout_[i].autoinc;
      if (at < 0) continue;
      uchar d[5];
      if (!preadAll(at + 19, reinterpret_cast<char*>(d), 5)) fail(QStringLiteral("cannot read the header"));
      const quint32 next = le32(d);
      char nb[4];
      putLe32(nb, next + (d[4] ? d[4] : 1));
      putLe32(out.data() + 1 + layout_[i].offset, next);
      pwriteAll(at + 19, nb, 4);
    }
    out.append(char(0x1A));
    // The row and the end marker go before the count, so a crash leaves a
    // file that is longer than its header says, which still opens.
    pwriteAll(headerLength_ + qint64(count_) * recordLength_, out.constData(), out.size());
    n = count_ + 1;
    writeHeaderCount(n);
  } catch (...) {
    releaseHeaderLock();
    throw;
  }
  releaseHeaderLock();
  count_ = n;
  cachePut(n, out.constData());
  wroteHere(before);
  return n;
}

void DbfTable::zap() {
  requireWritable("zap");
  requireExclusive("zap");
  const char eof = 0x1A;
  pwriteAll(headerLength_, &eof, 1);
  if (::ftruncate(fd_, off_t(headerLength_ + 1)) != 0) fail(QStringLiteral("zap: cannot truncate: %1").arg(sysError()));
  writeHeaderCount(0);
  count_ = 0;
  dropCache();
  if (memo_) memo_->clear();
  flush();
  stamp_ = fileStamp();
}

void DbfTable::flush() {
  if (fd_ >= 0 && mode_ != OpenMode::ReadOnly && !flushFd(fd_))
    fail(QStringLiteral("cannot flush the table to the disk: %1").arg(sysError()));
  if (memo_ && mode_ != OpenMode::ReadOnly) memo_->flush();
}

}  // namespace xb
