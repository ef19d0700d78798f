/*
 * Stores memos of varying length in FPT and DBT files as runs of fixed-size blocks, where block
 * number times block size is the byte offset. For an open file, reopen() takes the block size from
 * the header, and the offsets in read() and write() rest on it. write() overwrites an FPT memo in
 * place when it fits; otherwise it appends blocks and moves the next-free pointer in the first
 * four bytes, under the header lock unless the file is open exclusively. MemoImage builds the same
 * layout in memory through the shared headerOf() and recordOf().
 */
#include "platform/xbase/memo.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/paths/files.h"
#include "platform/xbase/fileio.h"
#include "platform/xbase/flush.h"
#include "platform/xbase/lock.h"
#include "platform/xbase/store.h"

namespace xb {

namespace {

constexpr int kHeaderBytes = 512;  // FPT and DBT alike

// Rounds up so that no memo block overlaps the header: block size 64 gives 8, 1024 gives 1, and 33
// gives 16, which starts at byte 528. The block size must not be 0.
quint32 firstBlockOf(int blockSize) { return quint32((kHeaderBytes + blockSize - 1) / blockSize); }

// The next-free pointer is in the first four bytes for every kind, big-endian for FPT and
// little-endian for DBT. FPT keeps the block size big-endian in bytes 6 and 7 (512 is 02 00), Dbt4
// little-endian at 20, and Dbt3 stores none.
QByteArray headerOf(MemoKind kind, int blockSize, quint32 nextFree) {
  QByteArray head(kHeaderBytes, '\0');
  if (kind == MemoKind::Fpt) {
    putBe32(head.data(), nextFree);
    head[6] = char(blockSize >> 8);
    head[7] = char(blockSize);
  } else {
    putLe32(head.data(), nextFree);
    if (kind == MemoKind::Dbt4) putLe16(head.data() + 20, quint32(blockSize));
  }
  return head;
}

// A memo as stored, not yet padded to whole blocks.
QByteArray recordOf(MemoKind kind, const QByteArray& data, int type) {
  // The stored length differs by kind: for 5 bytes of data FPT writes 5, while Dbt4 writes 13
  // because it counts its own 8-byte header. Dbt3 has no length, only the two end marks. The type
  // is kept for FPT alone.
  QByteArray rec;
  if (kind == MemoKind::Fpt) {
    rec.resize(8);
    putBe32(rec.data(), quint32(type));
    putBe32(rec.data() + 4, quint32(data.size()));
  } else if (kind == MemoKind::Dbt4) {
    rec.resize(8);
    rec[0] = char(0xFF);
    rec[1] = char(0xFF);
    rec[2] = 0x08;
    rec[3] = 0x00;
    putLe32(rec.data() + 4, quint32(data.size() + 8));
  }
  rec += data;
  if (kind == MemoKind::Dbt3) rec.append("\x1A\x1A", 2);
  return rec;
}

// The upper limit is what the two-byte size field of the header can hold. The range is checked
// before the kind, so a size of 0 throws for Dbt3 as well, although that kind then uses 512
// whatever was passed.
int validBlockSize(const QString& path, MemoKind kind, int blockSize) {
  if (blockSize < 1 || blockSize > 0xFFFF) throw Error(path, QStringLiteral("memo block size %1 is not valid").arg(blockSize));
  return kind == MemoKind::Dbt3 ? 512 : blockSize;
}

}  // namespace

// The header area is filled up to the first block boundary, so bytes_ starts as a whole number of
// blocks and add() can divide its size exactly.
MemoImage::MemoImage(MemoKind kind, int blockSize)
    : kind_(kind), blockSize_(validBlockSize(QString(), kind, blockSize)) {
  bytes_ = headerOf(kind_, blockSize_, 0);
  bytes_.resize(qsizetype(firstBlockOf(blockSize_)) * blockSize_, '\0');
}

// The old size gives the new memo's block, and padding restores the whole-block size for the next
// call. With FPT and block size 64, a first memo of 100 bytes gets block 8, takes 108 bytes padded
// to 128, and leaves block 10 free.
quint32 MemoImage::add(const QByteArray& data, int type) {
  const qint64 at = bytes_.size();
  if (at / blockSize_ > 0xFFFFFFFFLL - 1) throw Error(QString(), QStringLiteral("memo file is full"));
  bytes_ += recordOf(kind_, data, type);
  bytes_.resize((bytes_.size() + blockSize_ - 1) / blockSize_ * blockSize_, '\0');
  return quint32(at / blockSize_);
}

// Only the pointer is patched, since the rest of the header was written by the constructor. It is
// worked out from the current size, so more memos may be added and bytes() called again. The
// reference is to the image's own buffer and must not outlive it.
const QByteArray& MemoImage::bytes() {
  const QByteArray head = headerOf(kind_, blockSize_, quint32(bytes_.size() / blockSize_));
  memcpy(bytes_.data(), head.constData(), 4);
  return bytes_;
}

MemoFile::~MemoFile() {
  if (fd_ >= 0) ::close(fd_);
}

// An existing file at the path is emptied. The pointer starts at the first block after the header,
// which is 8 for block size 64.
void MemoFile::create(const QString& path, MemoKind kind, int blockSize, bool flush) {
  blockSize = validBlockSize(path, kind, blockSize);
  const QByteArray head = headerOf(kind, blockSize, firstBlockOf(blockSize));
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw Error(path, QStringLiteral("cannot create the memo file: %1").arg(QString::fromLocal8Bit(strerror(errno))));
  const bool ok = writeFd(fd, 0, head.constData(), head.size()) && (!flush || flushFd(fd));
  // The error text is taken before close(), which may change errno.
  const QString why = QString::fromLocal8Bit(strerror(errno));
  ::close(fd);
  if (!ok) throw Error(path, QStringLiteral("cannot write the memo file: %1").arg(why));
}

std::unique_ptr<MemoFile> MemoFile::open(const QString& path, MemoKind kind, bool writable, bool exclusive) {
  // The object is owned before reopen() runs, so when the header is refused the destructor closes
  // the descriptor. The mode fields must be set first because reopen() uses them.
  std::unique_ptr<MemoFile> m(new MemoFile);
  m->path_ = path;
  m->kind_ = kind;
  m->writable_ = writable;
  m->exclusive_ = exclusive;
  m->reopen();
  return m;
}

// Also does the first open for open(). The lock object is bound to one descriptor, so it is
// dropped with the old one and its lock counts start again at zero. If opening fails, fd_ is left
// negative and the destructor has nothing to close.
void MemoFile::reopen() {
  if (fd_ >= 0) ::close(fd_);
  locks_.reset();
  fd_ = paths::openFile(path_, writable_ ? O_RDWR : O_RDONLY);
  if (fd_ < 0)
    throw Error(path_, errno == ENOENT ? QStringLiteral("memo file is missing")
                                       : QStringLiteral("cannot open the memo file: %1").arg(QString::fromLocal8Bit(strerror(errno))));
  locks_ = std::make_unique<FileLocks>(fd_, !writable_);
  const qint64 size = fileSize();
  uchar head[32] = {};
  if (kind_ == MemoKind::Fpt) {
    if (size < kHeaderBytes || !preadFd(fd_, 0, reinterpret_cast<char*>(head), 8))
      throw Error(path_, QStringLiteral("memo file header is truncated (%1 bytes)").arg(size));
    blockSize_ = head[6] << 8 | head[7];
    if (blockSize_ == 0) throw Error(path_, QStringLiteral("memo file header gives block size 0"));
  } else {
    if (size < kHeaderBytes || !preadFd(fd_, 0, reinterpret_cast<char*>(head), 32))
      throw Error(path_, QStringLiteral("memo file header is truncated (%1 bytes)").arg(size));
    blockSize_ = 512;
    if (kind_ == MemoKind::Dbt4) {
      int bs = head[20] | head[21] << 8;
      // A stored size under 64 is not used; the block size then stays 512.
      if (bs >= 64) blockSize_ = bs;
    }
  }
}

qint64 MemoFile::fileSize() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return qint64(st.st_size);
}

// Rounds up to whole blocks: with block size 64, 512 bytes take 8 blocks and 513 take 9.
quint32 MemoFile::blocksFor(qint64 bytes) const { return quint32((bytes + blockSize_ - 1) / blockSize_); }

quint32 MemoFile::diskNextFree() const {
  uchar b[4] = {};
  if (!preadFd(fd_, 0, reinterpret_cast<char*>(b), 4)) throw Error(path_, QStringLiteral("cannot read the memo header"));
  return kind_ == MemoKind::Fpt ? be32(b) : le32(b);
}

QByteArray MemoFile::read(quint32 block, const QString& what, int* type) const {
  // Preset for the paths that store no type: an empty memo and both DBT kinds. Only an FPT block
  // header replaces it.
  if (type) *type = Text;
  if (block == 0) return {};
  // A memo inside the size the file system keeps is read without asking it
  // again; one that reaches past it asks (another workstation may have
  // written it since the file system last looked).
  qint64 size = -1;
  // A size of -1 means not known yet, and the file is then asked below. The DBT paths compare with
  // size directly, so they start from a fresh one.
  if (KeptAttributes kept; kind_ == MemoKind::Fpt && keptAttributes(fd_, &kept)) size = kept.size;
  const auto within = [&](qint64 end) {
    if (end > size) size = fileSize();
    return end <= size;
  };
  if (size < 0) size = fileSize();
  const qint64 off = qint64(block) * blockSize_;
    if (off < kHeaderBytes)
    throw Error(path_, QStringLiteral("memo block %1 of %2 lies inside the memo header").arg(block).arg(what));
  if (!within(off + 1))
    throw Error(path_, QStringLiteral("memo block %1 of %2 is past the end of the memo file (%3 bytes)").arg(block).arg(what).arg(size));

  if (kind_ == MemoKind::Fpt) {
    uchar h[8];
    if (!within(off + 8) || !preadFd(fd_, off, reinterpret_cast<char*>(h), 8))
      throw Error(path_, QStringLiteral("memo block %1 of %2 is past the end of the memo file").arg(block).arg(what));
    // The length comes from the file, so it is checked against the file size before a buffer of
    // that length is allocated.
    const quint32 len = be32(h + 4);
    if (type) *type = int(be32(h));
    if (!within(off + 8 + qint64(len)))
      throw Error(path_, QStringLiteral("memo of %2 at block %1 runs past the end of the memo file (length %3)")
                             .arg(block).arg(what).arg(len));
    QByteArray out(qsizetype(len), Qt::Uninitialized);
    if (len && !preadFd(fd_, off + 8, out.data(), len)) throw Error(path_, QStringLiteral("cannot read memo block %1").arg(block));
    return out;
  }

  if (kind_ == MemoKind::Dbt4) {
    uchar h[8];
    // A Dbt4 block without this signature is not an error: it falls through and is read as dBase
    // III text.
    if (off + 8 <= size && preadFd(fd_, off, reinterpret_cast<char*>(h), 8) && h[0] == 0xFF && h[1] == 0xFF &&
        h[2] == 0x08 && h[3] == 0x00) {
      const quint32 len = le32(h + 4);
      // The length includes the 8-byte header, so anything below 8 is damaged, and exactly 8 is an
      // empty memo.
      if (len < 8 || qint64(len) > size - off)
        throw Error(path_, QStringLiteral("memo of %2 at block %1 runs past the end of the memo file (length %3)")
                               .arg(block).arg(what).arg(len));
      QByteArray out(qsizetype(len - 8), Qt::Uninitialized);
      if (len > 8 && !preadFd(fd_, off + 8, out.data(), len - 8)) throw Error(path_, QStringLiteral("cannot read memo block %1").arg(block));
      return out;
    }
  }
  // dBase III: text up to the 0x1A terminator.
  QByteArray out;
  qint64 pos = off;
  char buf[512];
  // Reads in pieces of up to 512 bytes, so a memo may span many blocks. Without a terminator the
  // text runs to the end of the file.
  while (pos < size) {
    const qint64 n = qMin<qint64>(sizeof buf, size - pos);
    if (!preadFd(fd_, pos, buf, n)) break;
    const void* end = memchr(buf, 0x1A, size_t(n));
    if (end) {
      out.append(buf, qsizetype(static_cast<const char*>(end) - buf));
      return out;
    }
    out.append(buf, qsizetype(n));
    pos += n;
  }
  return out;
}

void MemoFile::pwriteAll(qint64 offset, const QByteArray& data) {
  if (!writeFd(fd_, offset, data.constData(), data.size()))
    throw Error(path_, QStringLiteral("cannot write the memo file: %1").arg(QString::fromLocal8Bit(strerror(errno))));
}

// Returns the block the caller must store in its row, which differs from oldBlock whenever the
// memo was appended. DBT memos are appended on every write.
quint32 MemoFile::write(quint32 oldBlock, const QByteArray& data, int type, int retries) {
  if (!writable_) throw Error(path_, QStringLiteral("memo file is open read-only"));
  QByteArray rec = recordOf(kind_, data, type);
  if (kind_ == MemoKind::Fpt && oldBlock != 0) {
    const qint64 off = qint64(oldBlock) * blockSize_;
    uchar h[8];
    const qint64 size = fileSize();
    if (off >= kHeaderBytes && off + 8 <= size && preadFd(fd_, off, reinterpret_cast<char*>(h), 8)) {
      // Room is counted in blocks, not bytes: with block size 64 an old memo of 100 bytes holds 2
      // blocks, so up to 120 bytes fit after the 8-byte header. Old bytes behind a shorter memo
      // stay, but the new length keeps read() away from them.
      const quint32 oldLen = be32(h + 4);
      // Only a memo that lies wholly in the file is trusted with its length.
      if (off + 8 + qint64(oldLen) <= size && blocksFor(qint64(oldLen) + 8) >= blocksFor(rec.size())) {
        pwriteAll(off, rec);
        return oldBlock;
      }
    }
  }
  // Pad to whole blocks so the next memo starts on a block boundary.
  const quint32 blocks = blocksFor(rec.size());
  rec.append(QByteArray(qsizetype(blocks) * blockSize_ - rec.size(), '\0'));

  if (!exclusive_ && !locks_->lockHeader(retries))
    throw Error(path_, QStringLiteral("memo file is locked by another workstation"));
  quint32 block = 0;
  try {
    // The pointer alone is not trusted: one left behind by a copy or a repair
    // by another program lies inside live memos, and new blocks there would
    // overwrite other rows' memos. Writing the next free block after the new
    // memo mends such a pointer.
    block = std::max({diskNextFree(), firstBlock(), blocksFor(fileSize())});
    // The sum is taken in 64 bits, because the pointer written afterwards has only 32 and would
    // wrap.
    if (quint64(block) + blocks > 0xFFFFFFFFULL)
      throw Error(path_, QStringLiteral("memo file is full (next free block %1)").arg(block));
    // The memo goes in before the pointer, so a failed write leaves the pointer as it was.
    pwriteAll(qint64(block) * blockSize_, rec);
    writeNextFree(block + blocks);
  } catch (...) {
    // Each lock needs its unlock, also when a write throws; otherwise this open would keep the
    // header byte and shut out other writers.
    if (!exclusive_) locks_->unlockHeader();
    throw;
  }
  if (!exclusive_) locks_->unlockHeader();
  return block;
}

void MemoFile::flush() {
  if (fd_ >= 0 && !flushFd(fd_))
    throw Error(path_, QStringLiteral("cannot flush the memo file to the disk: %1").arg(QString::fromLocal8Bit(strerror(errno))));
}

void MemoFile::clear() {
  if (!writable_) throw Error(path_, QStringLiteral("memo file is open read-only"));
  if (::ftruncate(fd_, kHeaderBytes) != 0) throw Error(path_, QStringLiteral("cannot truncate the memo file"));
  // Truncating keeps the header with its block size, but its pointer still names a block past the
  // new end and has to go back to the first one.
  writeNextFree(firstBlock());
}

quint32 MemoFile::firstBlock() const { return firstBlockOf(blockSize_); }

// Writes just four bytes, so the block size behind them is kept. The byte order must match
// diskNextFree().
void MemoFile::writeNextFree(quint32 block) {
  char nb[4];
  if (kind_ == MemoKind::Fpt)
    putBe32(nb, block);
  else
    putLe32(nb, block);
  pwriteAll(0, QByteArray(nb, 4));
}

}  // namespace xb
