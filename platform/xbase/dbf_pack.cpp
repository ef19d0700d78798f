// PACK: the new table and memo file written beside the old ones and renamed
// over them, and an open finishing a pack that was cut off.
#include "platform/xbase/dbf.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "platform/paths/paths.h"
#include "platform/xbase/dbf_internal.h"
#include "platform/xbase/fileio.h"
#include "platform/xbase/flush.h"
#include "platform/xbase/lock.h"
#include "platform/xbase/memo.h"

namespace xb {

using namespace dbf_internal;

namespace {

// The files of a pack under way: NAME.pack beside each file it replaces, and
// the marker that says they are complete.
QString packTemp(const QString& file) { return file + QStringLiteral(".pack"); }
QString packMarker(const QString& table) { return table + QStringLiteral(".swap"); }
const char* const kMemoExts[] = {"fpt", "dbt", "dct"};

bool renameOver(const QString& from, const QString& to) {
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

std::function<void(PackStep)>& packHook() {
  static std::function<void(PackStep)> hook;
  return hook;
}

void packStep(PackStep s) {
  if (packHook()) packHook()(s);
}

}  // namespace

void setPackHook(std::function<void(PackStep)> hook) { packHook() = std::move(hook); }

// Called with the open lock held on the file now at `path`, so no pack of it
// is under way. Returns true when it renamed anything: the open starts over.
bool DbfTable::settleInterruptedPack(const QString& path, bool writable) {
  const QString marker = packMarker(path);
  if (!exists(marker)) {
    // New files without the marker: a pack that did not get that far. They
    // are only in the way (a pack writes its new files afresh), so a run
    // looks for them in the folder as it read it.
    if (writable && paths::presentAsRead(packTemp(path))) {
      for (const char* ext : kMemoExts) QFile::remove(packTemp(sibling(path, QLatin1String(ext))));
      QFile::remove(packTemp(path));
    }
    return false;
  }
  auto fault = [&](const QString& why) {
    throw Error(path, QStringLiteral("an interrupted pack cannot be finished: %1").arg(why));
  };
  // Two opens finding the marker at once: one finishes, the other starts over.
  const int fd = ::open(QFile::encodeName(marker).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    fault(sysError());
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  bool held = false;
  for (int i = 0; i < kLockRetries && !held; ++i) {
    held = FileLocks::setLock(fd, F_WRLCK, 0, 1);
    if (!held) ::usleep(1000);
  }
  if (!held) fault(QStringLiteral("another workstation is finishing it"));
  struct stat mine {}, now {};
  if (::fstat(fd, &mine) != 0 || ::stat(QFile::encodeName(marker).constData(), &now) != 0 || mine.st_ino != now.st_ino)
    return true;  // finished by the other one meanwhile
  for (const char* ext : kMemoExts) {
    const QString memo = sibling(path, QLatin1String(ext));
    if (exists(packTemp(memo)) && !renameOver(packTemp(memo), memo)) fault(sysError());
  }
  if (exists(packTemp(path)) && !renameOver(packTemp(path), path)) fault(sysError());
  const QString folder = QFileInfo(path).absolutePath();
  flushFolder(folder);
  if (::unlink(QFile::encodeName(marker).constData()) != 0) fault(sysError());
  flushFolder(folder);
  return true;
}

void DbfTable::pack() {
  requireWritable("pack");
  requireExclusive("pack");
  const QString folder = QFileInfo(path_).absolutePath();
  const QString newTable = packTemp(path_);
  const QString newMemo = memo_ ? packTemp(memo_->path()) : QString();
  const QString marker = packMarker(path_);
  int nfd = -1;
  bool marked = false;
  auto discard = [&] {
    if (nfd >= 0) ::close(nfd);
    nfd = -1;
    if (marked) {
      // The new files go only once the marker's removal is on the disk: a
      // marker found without them would finish a pack with half its files.
      ::unlink(QFile::encodeName(marker).constData());
      try {
        flushFolder(folder);
      } catch (const Error&) {
        return;  // the next open finishes the pack instead
      }
    }
    if (memo_) QFile::remove(newMemo);
    QFile::remove(newTable);
  };
  auto writeNew = [&](const QString& file, int fd, const QByteArray& a, const QByteArray& b) {
    if (!writeFd(fd, 0, a.constData(), a.size()) || !writeFd(fd, a.size(), b.constData(), b.size()))
      fail(QStringLiteral("pack: cannot write %1: %2").arg(QFileInfo(file).fileName(), sysError()));
  };
  auto flushNew = [&](const QString& file, int fd) {
    if (!flushFd(fd)) fail(QStringLiteral("pack: cannot flush %1 to the disk: %2").arg(QFileInfo(file).fileName(), sysError()));
  };

  // The new files, complete and on the disk, before any name changes: a
  // failure up to the marker leaves the table and its memo file as they were.
  int out = 0;
  try {
    // One read of every row: nobody else writes to an exclusive open.
    QByteArray head(headerLength_, '\0');
    QByteArray rows(qsizetype(count_) * recordLength_, Qt::Uninitialized);
    if (!preadAll(0, head.data(), headerLength_) || !preadAll(headerLength_, rows.data(), rows.size()))
      fail(QStringLiteral("pack: cannot read the rows"));
    std::unique_ptr<MemoImage> image;
    if (memo_) image = std::make_unique<MemoImage>(memo_->kind(), memo_->blockSize());
    char* to = rows.data();
    for (int r = 0; r < count_; ++r) {
      const char* from = rows.constData() + qsizetype(r) * recordLength_;
      if (from[0] == '*') continue;
      if (to != from) memmove(to, from, size_t(recordLength_));
      for (int i = 0; image && i < fields_.size(); ++i) {
        if (fields_[i].type != FieldType::Memo && fields_[i].type != FieldType::General) continue;
        const quint32 block = memoPointer(to, i);
        if (!block) continue;
        int type = MemoFile::Text;
        const QByteArray data = memo_->read(block, fields_[i].name, &type);
        putMemoPointer(to, i, data.isEmpty() ? 0 : image->add(data, type));
      }
      to += recordLength_;
      ++out;
    }
    rows.truncate(qsizetype(out) * recordLength_);
    rows.append(char(0x1A));
    const QDate today = QDate::currentDate();
    head[1] = char(foxVersion(version_) ? today.year() % 100 : today.year() - 1900);
    head[2] = char(today.month());
    head[3] = char(today.day());
    putLe32(head.data() + 4, quint32(out));

    struct stat st {};
    if (::fstat(fd_, &st) != 0) fail(QStringLiteral("pack: cannot read: %1").arg(sysError()));
    nfd = ::open(QFile::encodeName(newTable).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (nfd < 0) fail(QStringLiteral("pack: cannot create %1: %2").arg(QFileInfo(newTable).fileName(), sysError()));
    ::fchmod(nfd, st.st_mode & 07777);
    // Held as an exclusive open from the start: once renamed it is the table,
    // and no other workstation may open it before this open takes it up.
    if (!FileLocks::setLock(nfd, F_WRLCK, FileLocks::kOpenByte, 1))
      fail(QStringLiteral("pack: cannot lock %1: %2").arg(QFileInfo(newTable).fileName(), sysError()));
    writeNew(newTable, nfd, head, rows);
    if (image) {
      const int mfd = ::open(QFile::encodeName(newMemo).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (mfd < 0) fail(QStringLiteral("pack: cannot create %1: %2").arg(QFileInfo(newMemo).fileName(), sysError()));
      struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
      } closer{mfd};
      struct stat ms {};
      if (::stat(QFile::encodeName(memo_->path()).constData(), &ms) == 0) ::fchmod(mfd, ms.st_mode & 07777);
      writeNew(newMemo, mfd, image->bytes(), QByteArray());
      packStep(PackStep::Written);
      flushNew(newMemo, mfd);
    } else {
      packStep(PackStep::Written);
    }
    flushNew(newTable, nfd);
    packStep(PackStep::Flushed);
    const int mfd = ::open(QFile::encodeName(marker).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (mfd < 0) fail(QStringLiteral("pack: cannot create %1: %2").arg(QFileInfo(marker).fileName(), sysError()));
    marked = true;
    ::close(mfd);
    // One flush of the folder puts the new files' names and the marker on the disk together.
    flushFolder(folder);
    packStep(PackStep::Marked);
    if (memo_ && !renameOver(newMemo, memo_->path()))
      fail(QStringLiteral("pack: cannot replace the memo file: %1").arg(sysError()));
  } catch (...) {
    discard();
    dropCache();
    throw;
  }

  // From the first rename on the new files are the table: what is not done
  // here is done by the next open.
  try {
    packStep(PackStep::MemoSwapped);
    if (!renameOver(newTable, path_)) fail(QStringLiteral("pack: cannot replace the table: %1").arg(sysError()));
  } catch (...) {
    ::close(nfd);
    dropCache();
    swapFault_ = QStringLiteral("the pack did not finish; close the table and open it again");
    throw;
  }
  ::close(fd_);  // releases the old file and every lock on it
  fd_ = nfd;
  locks_ = std::make_unique<FileLocks>(fd_, false);
  count_ = out;
  lastUpdate_ = QDate::currentDate();
  dropCache();
  stamp_ = fileStamp();
  if (memo_) memo_->reopen();
  packStep(PackStep::TableSwapped);
  // Both renames on the disk before the marker goes, and its removal too:
  // a marker back after a power cut would take up the next pack's new files.
  flushFolder(folder);
  if (::unlink(QFile::encodeName(marker).constData()) != 0)
    fail(QStringLiteral("pack: cannot remove %1: %2").arg(QFileInfo(marker).fileName(), sysError()));
  flushFolder(folder);
  packStep(PackStep::Done);
}

}  // namespace xb
