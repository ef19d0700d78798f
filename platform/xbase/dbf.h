#pragma once
// DBF tables on the shared data folder: 0x03 (dBase III, 0xF5 with an FPT memo) and 0x30
// (field flags, _NullFlags, backlink) headers, FPT memo files, CP949 text, and
// byte-range locks so several workstations can share one file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/xbase/store.h"

namespace xb {

class MemoFile;
class FileLocks;

enum class OpenMode { Shared, Exclusive, ReadOnly };

struct CreateOptions {
  bool visual = true;       // 0x30 header (field flags, integer, memo 4-byte pointers); false -> 0x03 (0xF5 with memo)
  quint8 codePage = 0x79;   // Korean 949 code page mark
  QString containerPath;    // .dbc this table belongs to (backlink); empty = free table
  int memoBlockSize = 64;   // block size of a new FPT
  bool isContainer = false; // the table is a .dbc (memo in .dct, container flag)
};

// The steps of pack(), in order. The new table and memo file are written
// beside the old ones (NAME.pack), flushed, and a marker (table NAME.swap)
// records that they are complete; then they are renamed over the old files and
// the marker goes. An open that finds a marker finishes the renames first; new
// files without a marker are leftovers and are removed.
enum class PackStep { Written, Flushed, Marked, MemoSwapped, TableSwapped, Done };
// For tests: called at each step of every pack() of this process (a test ends
// the process there, or throws to stand for a failed write). Empty: none.
void setPackHook(std::function<void(PackStep)> hook);

// A number field whose bytes are no number (garbage, the asterisks of an
// overflow) reads as 0, as it always has; the hook is told each time such a
// value is read (table file, field, record, the bytes), so that the user can
// be told that the 0 is no measurement. Empty: nobody is told.
struct DamagedNumber {
  QString table;  // the table's file
  QString field;
  int recno = 0;
  QByteArray bytes;
};
using DamagedNumberHook = std::function<void(const DamagedNumber&)>;
// Returns the hook that was in force.
DamagedNumberHook setDamagedNumberHook(DamagedNumberHook hook);

// The name a field's descriptor holds: the first 10 bytes of its name (a cut
// through a two-byte character drops that character).
QString shortFieldName(const QString& name);

class DbfTable : public Store {
 public:
  // Throws xb::Error naming the file and the fault; nothing is written to a
  // file that fails to open.
  static std::unique_ptr<DbfTable> open(const QString& path, OpenMode mode = OpenMode::Shared);
  // Writes an empty table (and its memo file when a field needs one). Refuses
  // to overwrite a file that is open elsewhere.
  static void create(const QString& path, const QList<Field>& fields, const CreateOptions& opt = {});

  ~DbfTable() override;
  DbfTable(const DbfTable&) = delete;
  DbfTable& operator=(const DbfTable&) = delete;

  QString name() const override { return path_; }
  const QList<Field>& fields() const override { return fields_; }

  int recordCount() override { return count_; }
  Row read(int recno) override;
  Value readField(int recno, int field) override;
  bool isDeleted(int recno) override;
  // Kept per file for the process while the file's size and change times stay
  // as they were when the flags were read: a list opened again over an
  // unchanged table reads no row.
  std::vector<char> deletionFlags() override;
  Row readFresh(int recno) override;
  void refresh() override;
  bool rereadRow(int recno) override;
  // The header's record count and the file's size and change times, compared
  // with what this open last saw or wrote itself.
  bool revalidate() override;

  // write() takes no lock of its own: the caller holds the record or table lock.
  // append() takes the header lock and re-reads the count from the disk.
  // A failed write, a refused lock or a bad memo raises xb::Error.
  void write(int recno, const Row& row) override;
  int append(const Row& row) override;
  void zap() override;
  // Crash-safe: a crash or a failure at any point leaves the old table and memo
  // file or the new ones, never a mix (see PackStep). A failure before the new
  // files are taken up leaves this open as it was; one during the renames
  // leaves it refusing writes, and the next open finishes the pack.
  void pack() override;
  // Puts every write of this open on the disk, the memo file's too.
  void flush();

  bool exclusive() const override { return mode_ == OpenMode::Exclusive; }
  bool lockTable(int retries = kLockRetries) override;
  void unlockTable() override;
  bool lockRecord(int recno, int retries = kLockRetries) override;
  void unlockRecord(int recno) override;

  QString path() const { return path_; }
  OpenMode mode() const { return mode_; }
  quint8 codePage() const { return codePage_; }
  bool isVisual() const { return visual_; }
  quint8 version() const { return version_; }
  QDate lastUpdate() const { return lastUpdate_; }
  // The container path as stored in the header (relative to the table), empty for a free table.
  QString backlink() const { return backlink_; }
  // Rewrites the backlink (0x30 tables only); under the header lock.
  void setBacklink(const QString& relativeDbcPath);
  // The long names a container lists for this table's fields, in field
  // order; a name is taken where the file's name is its first 10 bytes.
  void useLongNames(const QStringList& names);
  // Marks or unmarks one row as deleted without touching its fields.
  void setDeleted(int recno, bool deleted);
  bool tableLocked() const;
  bool recordLocked(int recno) const;
  // Path of the memo file, empty when the table has none.
  QString memoPath() const;
  // The stored bytes of a field: the memo's bytes for M and G, no code page applied.
  QByteArray readRaw(int recno, int field);

 private:
  struct FieldLayout {
    int offset = 0;   // in the record, after the delete flag byte
    int nullBit = -1; // bit in _NullFlags, -1 when not nullable
    int autoinc = -1; // header offset of the descriptor of an autoincrementing integer
  };

  DbfTable() = default;
  void parseHeader(const QByteArray& head, qint64 fileSize);
  [[noreturn]] void fail(const QString& message) const;
  void check(int recno) const;
  const char* recordPtr(int recno, bool fresh);
  QByteArray blankRecord() const;
  quint32 memoPointer(const char* rec, int field) const;
  void putMemoPointer(char* rec, int field, quint32 block) const;
  Value decode(const char* rec, int field, int recno);
  Row decodeRow(const char* rec, int recno);
  QByteArray encode(const Row& row, const char* old);
  void encodeField(char* rec, int field, const Value& v);
  // A field that is no memo, its null flag with it.
  void putField(char* rec, int field, const Value& v);
  void putMemo(char* rec, int field, const Value& v, const char* old);
  bool encodeOver(int recno, const Row& row, const QByteArray& old, QByteArray& rec, std::vector<int>& changed);
  void keepDecoded(int recno, const char* rec, const Row& row);
  void readDiskCount();
  void writeHeaderCount(int count);
  void pwriteAll(qint64 offset, const char* data, qint64 size);
  bool preadAll(qint64 offset, char* data, qint64 size) const;
  bool holdHeaderLock(int retries);
  void releaseHeaderLock();
  void touchDate();
  void cachePut(int recno, const char* rec);
  void requireWritable(const char* what) const;
  void requireExclusive(const char* what) const;
  static bool settleInterruptedPack(const QString& path, bool writable);

  QString path_;
  OpenMode mode_ = OpenMode::Shared;
  int fd_ = -1;
  quint8 version_ = 0;
  quint8 tableFlags_ = 0;
  quint8 codePage_ = 0;
  bool visual_ = false;
  int headerLength_ = 0;
  int recordLength_ = 0;
  int count_ = 0;
  QDate lastUpdate_;
  QString backlink_;
  QList<Field> fields_;
  QList<FieldLayout> layout_;
  int nullFlagsOffset_ = -1;
  int nullFlagsWidth_ = 0;
  int backlinkOffset_ = -1;
  std::unique_ptr<MemoFile> memo_;
  std::unique_ptr<FileLocks> locks_;
  // Read cache: whole blocks of records, keyed by block number.
  int cacheRecords_ = 0;
  std::map<int, QByteArray> cache_;
  std::vector<QByteArray> spare_;  // buffers of dropped blocks, reused to spare the allocator
  int lastBlock_ = -1;             // the block of the previous read, found without the map
  QByteArray* lastBuf_ = nullptr;
  void dropCache();
  // The file's size and change times as this open last saw them; a write of
  // this open that found them unchanged takes the new ones over.
  struct Stamp {
    qint64 size = -1;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp fileStamp() const;
  void wroteHere(const Stamp& before);
  Stamp stamp_;
  bool staleCache_ = false;  // another workstation wrote before a write of this open
  QByteArray scratch_;
  // The row this open last read fresh or wrote, decoded, with its bytes: a
  // work area's write reads a row and writes it back with a field or a few
  // changed, and the fields left as they were need neither decoding nor
  // encoding again. Memos are read again every time (a memo can change in
  // its blocks with the record's bytes as they were).
  struct Decoded {
    int recno = 0;
    QByteArray bytes;
    Row row;
  };
  Decoded decoded_;
  std::vector<int> memoFields_;
  int damagedReads_ = 0;  // a row with a damaged number is told each time it is read
  bool quietDecode_ = false;  // a write decoding the bytes it writes over tells no damage
  QString swapFault_;  // a pack that failed during its renames: no more writes through this open
};

}  // namespace xb
