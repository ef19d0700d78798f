#pragma once
// Memo files beside a table: FPT (big-endian block header with type and
// length) and the older DBT of dBase III / IV tables.
#include <QByteArray>
#include <QString>
#include <memory>

namespace xb {

class FileLocks;

enum class MemoKind { Fpt, Dbt3, Dbt4 };

class MemoFile {
 public:
  enum BlockType { Picture = 0, Text = 1, Object = 2 };

  // Throws xb::Error naming the file when it is missing or its header is bad.
  static std::unique_ptr<MemoFile> open(const QString& path, MemoKind kind, bool writable, bool exclusive);
  // A new, empty memo file; the block size counts for FPT and dBase IV (a
  // dBase III memo always has 512). flush: on the disk before it returns
  // (its folder's entry is the caller's to flush).
  static void create(const QString& path, MemoKind kind, int blockSize = 64, bool flush = true);

  ~MemoFile();
  MemoFile(const MemoFile&) = delete;
  MemoFile& operator=(const MemoFile&) = delete;

  QString path() const { return path_; }
  MemoKind kind() const { return kind_; }
  int blockSize() const { return blockSize_; }

  // The memo at `block` (0 = empty). Throws xb::Error for a block or length
  // past the end of the file. `what` names the field for the message.
  QByteArray read(quint32 block, const QString& what, int* type = nullptr) const;
  // Stores data for a memo that was at oldBlock (0 = none) and returns its block:
  // in place when it fits the blocks it had, else new blocks at the end under
  // the memo lock (throws xb::Error when the lock is not had).
  quint32 write(quint32 oldBlock, const QByteArray& data, int type, int retries);
  // Empties the file (zap).
  void clear();
  // Reopens after the file was replaced (pack).
  void reopen();
  // Puts everything written on the disk; throws xb::Error when it refuses.
  void flush();

 private:
  MemoFile() = default;
  quint32 diskNextFree() const;
  void pwriteAll(qint64 offset, const QByteArray& data);
  qint64 fileSize() const;
  quint32 blocksFor(qint64 bytes) const;
  quint32 firstBlock() const;  // the first block after the header
  void writeNextFree(quint32 block);

  QString path_;
  MemoKind kind_ = MemoKind::Fpt;
  int fd_ = -1;
  bool writable_ = false;
  bool exclusive_ = false;
  int blockSize_ = 64;
  std::unique_ptr<FileLocks> locks_;
};

// A whole new memo file laid out in memory, for pack() to write in one go.
class MemoImage {
 public:
  // The block size counts as in MemoFile::create.
  MemoImage(MemoKind kind, int blockSize);
  // The block of the memo, added after the others.
  quint32 add(const QByteArray& data, int type);
  // The file: its header, with the next free block, then every memo.
  const QByteArray& bytes();

 private:
  MemoKind kind_;
  int blockSize_;
  QByteArray bytes_;
};

}  // namespace xb
