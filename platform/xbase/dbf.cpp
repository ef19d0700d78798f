// Opening a table, its header and read cache, reads of rows, looks at the
// file for other workstations' writes, and locks.
#include "platform/xbase/dbf.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include "platform/paths/files.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/xbase/dbf_internal.h"
#include "platform/xbase/fileio.h"
#include "platform/xbase/index.h"
#include "platform/xbase/lock.h"
#include "platform/xbase/memo.h"

namespace xb {

using namespace dbf_internal;

namespace {

// Together with kCacheBlocks this bounds the cache of one open table to about 16 MiB (64 blocks of
// 256 KiB). The record length is a 16-bit number, so a block holds several records however wide
// the row is.
constexpr int kCacheBytes = 256 * 1024;  // per cached block of records
constexpr size_t kCacheBlocks = 64;

// The version bytes parseHeader() accepts. open() reads the rest of the header only for these, so
// a new version has to be added here first.
bool knownVersion(quint8 v) { return v == 0x03 || v == 0x30 || v == 0x31 || v == 0x83 || v == 0x8B || v == 0xF5; }
// Versions whose descriptors carry a flags byte and whose header has a backlink; for the others
// parseHeader() takes the flags as 0.
bool visualVersion(quint8 v) { return v == 0x30 || v == 0x31; }

// Opens a table's file as the folder spells it, without a look before the
// open: only a name that is not there as written (written in another case,
// or one a run's kept listing still held) is looked for in its folder, read
// again. `path` becomes the name opened, or the one to tell as missing.
int openOnDisk(QString& path, int flags) {
  int fd = paths::openFile(path, flags);
  if (fd >= 0 || errno != ENOENT) return fd;
  // The listing is forgotten before resolve(), or the name would be looked up in the same old
  // listing that may have misled the caller.
  paths::forgetFolder(QFileInfo(path).path());
  const QString found = paths::resolve(path);
  if (found != path) {
    fd = paths::openFile(found, flags);
    if (fd >= 0 || errno != ENOENT) {
      // The name found is handed back even when its open failed for another reason, so that the
      // error names the file really tried.
      path = found;
      return fd;
    }
  }
  // Missing: told under the folder's spelling where the folder is there.
  if (exists(QFileInfo(found).path())) path = found;
  // The lookups above may have changed errno, and open() tells "file not found" from other
  // failures by it.
  errno = ENOENT;
  return -1;
}

}  // namespace

// The memo file and the locks go first, while the descriptor that locks_ was built on is still
// open.
DbfTable::~DbfTable() {
  memo_.reset();
  locks_.reset();
  if (fd_ >= 0) ::close(fd_);  // releases every lock of this open
}

void DbfTable::fail(const QString& message) const { throw Error(path_, message); }

bool DbfTable::preadAll(qint64 offset, char* data, qint64 size) const { return preadFd(fd_, offset, data, size); }

void DbfTable::pwriteAll(qint64 offset, const char* data, qint64 size) {
  if (!writeFd(fd_, offset, data, size)) fail(QStringLiteral("cannot write: %1").arg(sysError()));
}

// Each round opens, locks, and then looks whether the name still leads to the locked file; if not,
// the next round starts over with a new object, and the old one closes its descriptor and so gives
// up its lock. A throw at any point does the same through the unique_ptr.
std::unique_ptr<DbfTable> DbfTable::open(const QString& given, OpenMode mode) {
  QString path = given;
  std::unique_ptr<DbfTable> t;
  const bool ro = mode == OpenMode::ReadOnly;
  for (int round = 0;; ++round) {
    t.reset(new DbfTable);
    t->mode_ = mode;
    // Only the first round looks for another spelling; later rounds reuse the name it settled on.
    t->fd_ = round == 0 ? openOnDisk(path, ro ? O_RDONLY : O_RDWR) : paths::openFile(path, ro ? O_RDONLY : O_RDWR);
    t->path_ = path;
    if (t->fd_ < 0) t->fail(errno == ENOENT ? QStringLiteral("file not found") : QStringLiteral("cannot open: %1").arg(sysError()));
    struct stat st {};
    if (::fstat(t->fd_, &st) != 0) t->fail(QStringLiteral("cannot read: %1").arg(sysError()));
    // A folder can be opened for reading too, so a successful open alone does not prove there is a
    // table to read.
    if (!S_ISREG(st.st_mode)) t->fail(QStringLiteral("not a file"));
    // The open lock comes before anything is read: a pack under way holds the
    // file at this name exclusively, the old one and then the new one.
    t->locks_ = std::make_unique<FileLocks>(t->fd_, ro);
    if (!t->locks_->lockOpen(mode == OpenMode::Exclusive))
      t->fail(mode == OpenMode::Exclusive ? QStringLiteral("is in use by another workstation; cannot open it exclusively")
                                          : QStringLiteral("is open exclusively by another workstation"));
    // Bounds the loop: after eight restarts the ninth round gives up instead of chasing a file
    // that is replaced again and again.
    if (round >= 8) t->fail(QStringLiteral("the file keeps being replaced while it is opened"));
    // When this returns true the files under this name may have changed, so the descriptor just
    // locked is not to be trusted and the round is repeated.
    if (settleInterruptedPack(path, !ro)) continue;
    // A pack that ended between our open and our lock renamed another file here.
    struct stat now {};
    // Device and inode together identify the file. A name that is gone also restarts, and the next
    // round's open then reports it as missing.
    if (!paths::statFile(path, &now) || now.st_ino != st.st_ino || now.st_dev != st.st_dev) continue;
    break;
  }
  // The header is read before the size is taken: appends write the row
  // before the count, so the size then covers every row the header lists.
  // The size the file system keeps is asked again only when it is short of
  // them (another workstation appended since the file system last looked).
  QByteArray head(32, '\0');
  // A short read is no failure here: the missing bytes stay zero and the length is told as
  // truncated further down.
  const qint64 got = ::pread(t->fd_, head.data(), 32, 0);
  if (got < 0) t->fail(QStringLiteral("cannot read: %1").arg(sysError()));
  KeptAttributes kept;
  const bool keptKnown = keptAttributes(t->fd_, &kept);
  qint64 size = kept.size;
  const auto* h = reinterpret_cast<const uchar*>(head.constData());
  // Example: a 296-byte header, 100 records of 50 bytes, so 5296 bytes are needed; a kept size of
  // 5246 is one row short and fstat is asked. With fewer than 12 bytes read the sum itself means
  // nothing.
  if (!keptKnown || got < 12 || qint64(le16(h + 8)) + qint64(le32(h + 4)) * le16(h + 10) > size) {
    struct stat st {};
    if (::fstat(t->fd_, &st) != 0) t->fail(QStringLiteral("cannot read: %1").arg(sysError()));
    size = qint64(st.st_size);
  }
  if (got < 32 || size < 32) t->fail(QStringLiteral("truncated: %1 bytes, shorter than a table header").arg(qMax<qint64>(got, 0)));
  const int hlen = le16(reinterpret_cast<const uchar*>(head.constData()) + 8);
  // An unknown version or a header length of 32 or less is left as it is, since parseHeader()
  // refuses both from the first 32 bytes, with a better message.
  if (knownVersion(quint8(head[0])) && hlen > 32) {
    // Cut to the file's size, so that a header length past the end is reported by parseHeader()
    // and not as a failed read.
    head.resize(qMin<qint64>(hlen, size));  // keeps the first 32 bytes as read
    if (!t->preadAll(32, head.data() + 32, head.size() - 32)) t->fail(QStringLiteral("cannot read the header"));
  }
  t->parseHeader(head, size);

  bool needsMemo = false;
  for (const Field& f : t->fields_)
    if (f.type == FieldType::Memo || f.type == FieldType::General) needsMemo = true;
  if (needsMemo) {
    MemoKind kind = MemoKind::Fpt;
    QString ext = QStringLiteral("fpt");
    // The version byte decides first and the table's suffix second: 0x83 and 0x8B use a .dbt, a
    // .dbc keeps its memos in a .dct, and the rest use an .fpt.
    if (t->version_ == 0x83 || t->version_ == 0x8B) {
      kind = t->version_ == 0x83 ? MemoKind::Dbt3 : MemoKind::Dbt4;
      ext = QStringLiteral("dbt");
    } else if (QFileInfo(path).suffix().compare(QLatin1String("dbc"), Qt::CaseInsensitive) == 0) {
      ext = QStringLiteral("dct");
    }
    // Opened without a look before: a memo file missing is told by its open.
    QString mp = sibling(path, ext);
    // Runs at most twice: the second pass happens only when a newly read folder gives another
    // name, and a second miss ends in fail().
    for (bool again = false; !t->memo_; again = true) {
      try {
        t->memo_ = MemoFile::open(mp, kind, !ro, mode == OpenMode::Exclusive);
      } catch (const Error& e) {
        // A missing memo file is recognised by the text of the error, so this string must stay the
        // same as the one MemoFile::open() throws.
        if (e.message() != QLatin1String("memo file is missing")) throw;
        // A run's kept listing may name a memo file replaced since under another case.
        if (!again && paths::keeps(QFileInfo(path).path())) {
          paths::forgetFolder(QFileInfo(path).path());
          const QString other = sibling(path, ext);
          if (other != mp) {
            mp = other;
            continue;
          }
        }
        t->fail(QStringLiteral("memo file %1 is missing").arg(QFileInfo(mp).fileName()));
      }
    }
  }
  // parseHeader() has made sure of at least one field of width 1 or more, so the record length is
  // at least 2 and the division is sound. Records of 100 bytes give 2621 to a block.
  t->cacheRecords_ = qMax(1, kCacheBytes / t->recordLength_);
  // As the file system keeps it, taken before the rows are read: one older
  // than the rows only makes the next look read them again.
  t->stamp_ = keptKnown && kept.size == size ? Stamp{kept.size, kept.mtimeNs, kept.ctimeNs} : t->fileStamp();
  return t;
}

// Expects a new object: nullFlagsOffset_ still at -1 is how a second null-flags field is detected.
// Lengths and count are checked against the file here, so the later offset arithmetic can rely on
// them.
void DbfTable::parseHeader(const QByteArray& head, qint64 fileSize) {
  const auto* h = reinterpret_cast<const uchar*>(head.constData());
  version_ = h[0];
  if (version_ == 0x32) fail(QStringLiteral("tables with varchar or blob fields (version 0x32) are not supported"));
  if (!knownVersion(version_)) fail(QStringLiteral("not a table: unknown version byte 0x%1").arg(version_, 2, 16, QLatin1Char('0')));
  visual_ = visualVersion(version_);
  const int yy = h[1];
  // Both ways of storing the year work: 24 gives 2024, 95 gives 1995 and 124 gives 2024. An
  // impossible month or day leaves an invalid date and does not stop the open.
  lastUpdate_ = QDate(yy < 80 ? 2000 + yy : 1900 + yy, h[2], h[3]);
  const quint32 count = le32(h + 4);
  headerLength_ = le16(h + 8);
  recordLength_ = le16(h + 10);
  tableFlags_ = h[28];
  codePage_ = h[29];
  // 32 fixed bytes and the terminator are the least a header can have.
  if (headerLength_ < 33) fail(QStringLiteral("header length %1 is too small").arg(headerLength_));
  if (headerLength_ > fileSize)
    fail(QStringLiteral("truncated: header length %1 runs past the end of the file (%2 bytes)").arg(headerLength_).arg(fileSize));
  if (head.size() < headerLength_) fail(QStringLiteral("cannot read the header"));

  int pos = 32;
  int offset = 0;
  int nullCount = 0;
  QList<Field> fields;
  QList<FieldLayout> layout;
  // The position is tested before the terminator byte is read, and the full 32 bytes before the
  // descriptor is. With two fields the descriptors start at 32 and 64 and the terminator is at 96,
  // so the header length must be at least 97.
  while (true) {
    if (pos >= headerLength_) fail(QStringLiteral("field descriptors run past the header (no terminator)"));
    if (h[pos] == 0x0D) break;
    if (pos + 32 > headerLength_) fail(QStringLiteral("field descriptors run past the header"));
    const uchar* d = h + pos;
    int nameLen = 0;
    while (nameLen < 11 && d[nameLen] != 0) ++nameLen;
    const QString name = decodeText(reinterpret_cast<const char*>(d), nameLen).trimmed();
    const char type = char(d[11]);
    const int width = d[16];
    const int decimals = d[17];
    const quint8 flags = visual_ ? d[18] : 0;
    // This field takes room in the record but no entry in fields or layout, so the two lists keep
    // the same index for the same field.
    if (type == '0') {
      // _NullFlags: a system field, not shown as a field.
      if (!visual_ || nullFlagsOffset_ >= 0 || width < 1) fail(QStringLiteral("field %1: unexpected null-flags field").arg(name));
      nullFlagsOffset_ = offset;
      nullFlagsWidth_ = width;
      offset += width;
      pos += 32;
      continue;
    }
    if (!knownType(type))
      fail(QStringLiteral("field %1 has unknown type '%2' (0x%3)")
               .arg(name, QString(QLatin1Char(type >= 0x20 && type < 0x7F ? type : '?')))
               .arg(uchar(type), 2, 16, QLatin1Char('0')));
    if (name.isEmpty()) fail(QStringLiteral("field %1 has no name").arg(fields.size() + 1));
    Field f;
    f.name = name;
    f.type = FieldType(type);
    f.width = width;
    f.decimals = decimals;
    f.nullable = flags & 0x02;
    f.binary = (flags & 0x04) || f.type == FieldType::General;
    const int fixed = fixedWidth(f.type, width == 4);
    // The width in the file must suit the type, because decoding and record offsets rest on it. A
    // numeric field of width 10 with 2 decimals passes; width 2 with 2 decimals does not.
    bool widthOk = true;
    if (f.type == FieldType::Character) widthOk = width >= 1;
    else if (f.type == FieldType::Numeric || f.type == FieldType::Float) widthOk = width >= 1 && width <= 32 && decimals < width;
    else if (f.type == FieldType::Memo || f.type == FieldType::General) widthOk = width == 4 || width == 10;
    else widthOk = width == fixed;
    if (!widthOk) fail(QStringLiteral("field %1: width %2 is not valid for type %3").arg(name).arg(width).arg(QLatin1Char(type)));
    if ((f.type == FieldType::Integer || f.type == FieldType::Currency || f.type == FieldType::DateTime ||
         f.type == FieldType::Double) && !visual_)
      fail(QStringLiteral("field %1: type %2 needs a 0x30 table").arg(name, QString(QLatin1Char(type))));
    FieldLayout l;
    l.offset = offset;
    // Bits are counted over the nullable fields alone: with the first and third of three fields
    // nullable, they get bits 0 and 1 and the second keeps -1.
    if (f.nullable) l.nullBit = nullCount++;
    // Remembers where the descriptor lies in the header, not the field's place in the record.
    if (version_ == 0x31 && f.type == FieldType::Integer && (flags & 0x0C) == 0x0C) l.autoinc = pos;
    offset += width;
    fields.push_back(f);
    layout.push_back(l);
    pos += 32;
  }
  if (fields.isEmpty()) fail(QStringLiteral("the header lists no fields"));
  // Each byte of the null-flags field serves eight fields, so a ninth nullable field needs a width
  // of 2.
  if (nullCount > 0 && (nullFlagsOffset_ < 0 || nullCount > nullFlagsWidth_ * 8))
    fail(QStringLiteral("nullable fields without room in _NullFlags"));
  // The extra byte is the delete flag in front of the fields: widths 10, 8 and 4 need a record
  // length of 23.
  if (recordLength_ != offset + 1)
    fail(QStringLiteral("record length %1 in the header does not match the fields (%2)").arg(recordLength_).arg(offset + 1));
  // A file longer than the count needs is accepted, as a row is written before it is counted; a
  // shorter one is refused. The first test also makes the conversion to int below lossless.
  if (count > quint32(INT_MAX) || qint64(headerLength_) + qint64(count) * recordLength_ > fileSize)
    fail(QStringLiteral("header says %1 records, the file holds %2")
             .arg(count)
             .arg((fileSize - headerLength_) / recordLength_));
  count_ = int(count);
  if (visual_) {
    // The backlink starts right after the terminator. It ends at the first zero byte or where its
    // room in the header ends, so an unterminated one is not read past the header.
    backlinkOffset_ = pos + 1;
    const int n = qMin(kBacklinkSize, headerLength_ - backlinkOffset_);
    if (n > 0) {
      const char* b = head.constData() + backlinkOffset_;
      int len = 0;
      while (len < n && b[len] != 0) ++len;
      backlink_ = decodeText(b, len);
    }
  }
  fields_ = fields;
  layout_ = layout;
  memoFields_.clear();
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].type == FieldType::Memo || fields_[i].type == FieldType::General) memoFields_.push_back(i);
  // A row kept from before could have been decoded under another field list.
  decoded_ = {};
}

// Records count from 1, so an empty table refuses every number.
void DbfTable::check(int recno) const {
  if (recno < 1 || recno > count_) fail(QStringLiteral("record %1 is out of range (1..%2)").arg(recno).arg(count_));
}

// The pointer is borrowed. A fresh read points into scratch_, which the next fresh read or
// rereadRow() overwrites; a cached read points into a block that a later read may evict or
// dropCache() may take away.
const char* DbfTable::recordPtr(int recno, bool fresh) {
  check(recno);
  // Widened before multiplying, since large tables pass the range of int. With a 296-byte header
  // and 50-byte records, record 3 starts at 396.
  const qint64 off = headerLength_ + qint64(recno - 1) * recordLength_;
  if (fresh) {
    scratch_.resize(recordLength_);
    if (!preadAll(off, scratch_.data(), recordLength_)) fail(QStringLiteral("record %1 lies past the end of the file").arg(recno));
    // Keeps the cached block in step, so that a plain read after a fresh one does not return the
    // older row.
    cachePut(recno, scratch_.constData());
    return scratch_.constData();
  }
  // Blocks count from 0 and records from 1: with 1000 records to a block, record 1001 is block 1
  // at offset 0.
  const int block = (recno - 1) / cacheRecords_;
  const qsizetype at = qsizetype((recno - 1) % cacheRecords_) * recordLength_;
  // The size is tested because a block read when the table was shorter may end before this record;
  // such a block is read again below.
  if (block == lastBlock_ && lastBuf_->size() >= at + recordLength_) return lastBuf_->constData() + at;
  auto it = cache_.find(block);
  if (it == cache_.end() || it->second.size() < at + recordLength_) {
    // Reset before any block is erased or read, so that lastBuf_ is not followed to a buffer that
    // is gone if the read fails.
    lastBlock_ = -1;
    if (it != cache_.end()) {
      spare_.push_back(std::move(it->second));
      cache_.erase(it);
    }
    // The block with the lowest number makes room, not the one unused for longest.
    if (cache_.size() >= kCacheBlocks) {
      spare_.push_back(std::move(cache_.begin()->second));
      cache_.erase(cache_.begin());
    }
    const int first = block * cacheRecords_ + 1;
    // The last block is cut at the count: with 2500 records and 1000 to a block, block 2 starts at
    // record 2001 and holds 500.
    const int n = qMin(cacheRecords_, count_ - first + 1);
    QByteArray buf;
    if (!spare_.empty()) {
      buf = std::move(spare_.back());
      spare_.pop_back();
    }
    buf.resize(qsizetype(n) * recordLength_);
    if (!preadAll(headerLength_ + qint64(first - 1) * recordLength_, buf.data(), buf.size())) {
      spare_.push_back(std::move(buf));
      fail(QStringLiteral("record %1 lies past the end of the file").arg(recno));
    }
    it = cache_.emplace(block, std::move(buf)).first;
  }
  lastBlock_ = block;
  // Points at the map's own entry, which stays in place while other blocks come and go; only
  // erasing this block makes it invalid.
  lastBuf_ = &it->second;
  return it->second.constData() + at;
}

// Buffers go to spare_ up to the number of cache blocks and the rest are freed. Pointers handed
// out by recordPtr() into the cache must not be used after this.
void DbfTable::dropCache() {
  for (auto& [block, buf] : cache_)
    if (spare_.size() < kCacheBlocks) spare_.push_back(std::move(buf));
  cache_.clear();
  lastBlock_ = -1;
  lastBuf_ = nullptr;
}

// Brings one row of a cached block up to date; a block not cached is left for the next read. Say
// the block holds 500 rows of 50 bytes: a row at 24950 is overwritten, one at 25000 is appended,
// and one at 25050 would leave a gap, so the block is dropped.
void DbfTable::cachePut(int recno, const char* rec) {
  const int block = (recno - 1) / cacheRecords_;
  auto it = cache_.find(block);
  if (it == cache_.end()) return;
  const qsizetype at = qsizetype((recno - 1) % cacheRecords_) * recordLength_;
  QByteArray& b = it->second;
  if (b.size() >= at + recordLength_)
    memcpy(b.data() + at, rec, size_t(recordLength_));
  else if (b.size() == at)
    b.append(rec, recordLength_);
  else {
    cache_.erase(it);
    lastBlock_ = -1;
  }
}

// Served from the cache, so another workstation's change shows only after refresh(), revalidate(),
// rereadRow() or a fresh read of the row.
Row DbfTable::read(int recno) { return decodeRow(recordPtr(recno, false), recno); }

// Reads the disk every time but decodes only when the bytes differ from the row kept in decoded_;
// its memos are decoded again in either case.
Row DbfTable::readFresh(int recno) {
  const char* rec = recordPtr(recno, true);
  if (decoded_.recno == recno && memcmp(rec, decoded_.bytes.constData(), size_t(recordLength_)) == 0) {
    Row r = decoded_.row;
    for (int i : memoFields_) r.values[i] = decode(rec, i, recno);
    return r;
  }
  // A count that moved during decoding means a damaged number was met. Such a row is not kept, so
  // the next read decodes it again and tells the damage again.
  const int damaged = damagedReads_;
  Row r = decodeRow(rec, recno);
  // Record 0 does not exist, so this marks decoded_ as empty.
  decoded_.recno = 0;
  if (damaged == damagedReads_) keepDecoded(recno, rec, r);
  return r;
}

void DbfTable::keepDecoded(int recno, const char* rec, const Row& row) {
  decoded_.recno = recno;
  // A real copy of the bytes, because rec may point into a buffer that the next read overwrites.
  decoded_.bytes = QByteArray(rec, recordLength_);
  decoded_.row = row;
}

Value DbfTable::readField(int recno, int field) {
  if (field < 0 || field >= fields_.size()) fail(QStringLiteral("field %1 is out of range").arg(field));
  return decode(recordPtr(recno, false), field, recno);
}

bool DbfTable::isDeleted(int recno) { return recordPtr(recno, false)[0] == '*'; }

namespace {

struct KnownFlags {
  qint64 size = -1, mtimeNs = 0, ctimeNs = 0;
  int count = -1;
  std::vector<char> flags;
};

// 50 milliseconds. A file changed at 10.000 s and looked at by 10.030 s is not kept; at 10.060 s
// it is.
constexpr qint64 kSettledNs = 50'000'000;
// Guards knownFlags, which all tables of the process share.
std::mutex knownFlagsMutex;
std::map<std::pair<quint64, quint64>, KnownFlags> knownFlags;  // by device and inode

}  // namespace

std::vector<char> DbfTable::deletionFlags() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return Store::deletionFlags();
  // Keyed by the file and not its name, so two opens under different spellings share one entry.
  const std::pair<quint64, quint64> key(quint64(st.st_dev), quint64(st.st_ino));
  const Stamp before = fileStamp();
  {
    std::lock_guard<std::mutex> g(knownFlagsMutex);
    auto it = knownFlags.find(key);
    // The record count is compared too, because the list has to fit the rows this open knows of.
    if (it != knownFlags.end() && it->second.count == count_ && it->second.size == before.size &&
        it->second.mtimeNs == before.mtimeNs && it->second.ctimeNs == before.ctimeNs)
      return it->second.flags;
  }
  // Read without holding the mutex, so a long table does not keep other threads from their own
  // lists.
  std::vector<char> out = Store::deletionFlags();
  // Kept only when what was read is the file as it stands: no write of another
  // workstation since this open's cache was filled, none during the reading,
  // and the last change far enough back that a write in the same tick of the
  // file's clock could not leave the times as they are.
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
  const bool settled = nowNs - std::max(before.mtimeNs, before.ctimeNs) > kSettledNs;
  if (settled && !staleCache_ && stamp_ == before && fileStamp() == before) {
    std::lock_guard<std::mutex> g(knownFlagsMutex);
    // Emptying the whole map only costs reading the flags again.
    if (knownFlags.size() > 256) knownFlags.clear();
    knownFlags[key] = KnownFlags{before.size, before.mtimeNs, before.ctimeNs, count_, out};
  }
  return out;
}

// Takes the count from the disk after making sure the lengths are still those all offsets were
// worked out with. count_ is set last, so a refused header leaves the old count in force.
void DbfTable::readDiskCount() {
  uchar h[12];
  if (!preadAll(0, reinterpret_cast<char*>(h), 12)) fail(QStringLiteral("cannot read the header"));
  if (le16(h + 8) != headerLength_ || le16(h + 10) != recordLength_)
    fail(QStringLiteral("header was changed by another program (header or record length differ)"));
  const quint32 c = le32(h + 4);
  if (c > quint32(INT_MAX)) fail(QStringLiteral("header says %1 records").arg(c));
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && qint64(headerLength_) + qint64(c) * recordLength_ > qint64(st.st_size))
    fail(QStringLiteral("header says %1 records, the file holds %2").arg(c).arg((qint64(st.st_size) - headerLength_) / recordLength_));
  count_ = int(c);
}

// The cache is emptied before the stamp is taken, so rows read later are never older than the
// stamp they are judged by.
void DbfTable::refresh() {
  dropCache();
  readDiskCount();
  stamp_ = fileStamp();
  staleCache_ = false;
}

DbfTable::Stamp DbfTable::fileStamp() const {
  struct stat st {};
  // The default stamp has size -1, which no real file matches, so a failed look counts as a
  // change.
  if (::fstat(fd_, &st) != 0) return {};
  return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// The caller takes before with fileStamp() ahead of its write. Taken afterwards, this open's own
// write would pass for another workstation's and cost the cache at the next revalidate().
void DbfTable::wroteHere(const Stamp& before) {
  // A stamp that moved before this write: another workstation wrote, and the
  // cache may hold its old rows although the new stamp is this open's own.
  if (before != stamp_) staleCache_ = true;
  stamp_ = fileStamp();
}

// The count is read from the header each time, so a new count is reported even if the size and
// times seem unchanged. The cache is then kept, and recordPtr() rereads a last block that has
// become too short.
bool DbfTable::revalidate() {
  const int before = count_;
  readDiskCount();
  const Stamp now = fileStamp();
  const bool changed = staleCache_ || now != stamp_;
  if (changed) {
    dropCache();
    stamp_ = now;
    staleCache_ = false;
  }
  return changed || count_ != before;
}

bool DbfTable::rereadRow(int recno) {
  // The block the reads that follow are served from, then the row as the file has it now.
  const char* cached = recordPtr(recno, false);
  // The cached read above does not touch scratch_, so the two versions of the row lie in separate
  // buffers.
  scratch_.resize(recordLength_);
  if (!preadAll(headerLength_ + qint64(recno - 1) * recordLength_, scratch_.data(), recordLength_))
    fail(QStringLiteral("record %1 lies past the end of the file").arg(recno));
  // False means the cache already matched the file. A row whose block was loaded only just now
  // therefore normally gives false, even if it changed since the caller last saw it.
  if (memcmp(cached, scratch_.constData(), size_t(recordLength_)) == 0) return false;
  cachePut(recno, scratch_.constData());
  return true;
}

bool DbfTable::lockTable(int retries) {
  // The exclusive open lock already keeps other workstations out, so table and record locks are
  // granted without asking locks_, and the unlocks do nothing.
  if (mode_ == OpenMode::Exclusive) return true;
  return locks_->lockTable(retries);
}

void DbfTable::unlockTable() {
  if (mode_ != OpenMode::Exclusive) locks_->unlockTable();
}

bool DbfTable::lockRecord(int recno, int retries) {
  // A number below 1 is answered with false, not an error; one above count_ is passed on as it is.
  if (recno < 1) return false;
  if (mode_ == OpenMode::Exclusive) return true;
  return locks_->lockRecord(recno, retries);
}

void DbfTable::unlockRecord(int recno) {
  if (mode_ != OpenMode::Exclusive) locks_->unlockRecord(recno);
}

bool DbfTable::tableLocked() const { return mode_ == OpenMode::Exclusive || locks_->tableHeld(); }

bool DbfTable::recordLocked(int recno) const { return mode_ == OpenMode::Exclusive || locks_->recordHeld(recno); }

QString DbfTable::memoPath() const { return memo_ ? memo_->path() : QString(); }

QByteArray DbfTable::readRaw(int recno, int field) {
  if (field < 0 || field >= fields_.size()) fail(QStringLiteral("field %1 is out of range").arg(field));
  const char* rec = recordPtr(recno, false);
  const Field& f = fields_[field];
  if (f.type == FieldType::Memo || f.type == FieldType::General) {
    // Block 0 means the field has no memo and gives empty bytes. memo_ is set here, since open()
    // fails for a table with such a field and no memo file.
    const quint32 block = memoPointer(rec, field);
    return block ? memo_->read(block, f.name) : QByteArray();
  }
  // The 1 skips the delete flag, which layout offsets do not count.
  return QByteArray(rec + 1 + layout_[field].offset, f.width);
}

// Changes the header in place and the copy in memory only after the write has succeeded, so a
// failure leaves backlink() as it was.
void DbfTable::setBacklink(const QString& relativeDbcPath) {
  requireWritable("backlink");
  if (!visual_ || backlinkOffset_ < 0 || headerLength_ - backlinkOffset_ < kBacklinkSize)
    fail(QStringLiteral("the header has no room for a container backlink"));
  QByteArray b = keyText(QString(relativeDbcPath).replace(QLatin1Char('/'), QLatin1Char('\\')));
  if (b.size() >= kBacklinkSize) fail(QStringLiteral("container path is too long for the backlink"));
  // Filled with zeros to the full size, so nothing of a longer earlier path remains; the length
  // test above leaves room for at least one closing zero.
  b.append(QByteArray(kBacklinkSize - b.size(), '\0'));
  if (!holdHeaderLock(kLockRetries)) fail(QStringLiteral("backlink: the table is locked by another workstation"));
  // The header lock is released on failure too, or other workstations would stay shut out while
  // this table is open.
  try {
    pwriteAll(backlinkOffset_, b.constData(), b.size());
  } catch (...) {
    releaseHeaderLock();
    throw;
  }
  releaseHeaderLock();
  backlink_ = QString(relativeDbcPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString shortFieldName(const QString& name) { return text::rtrim(text::left(name, 10)); }

// Names are matched by position, and extra entries on either side are ignored. A field CUSTOMER_N
// takes CUSTOMER_NUMBER, while a name that is no longer than the present one or begins differently
// changes nothing.
void DbfTable::useLongNames(const QStringList& names) {
  for (int i = 0; i < fields_.size() && i < names.size(); ++i) {
    const QString n = names[i].trimmed().toUpper();
    if (n.size() > fields_[i].name.size() && shortFieldName(n).compare(fields_[i].name, Qt::CaseInsensitive) == 0)
      fields_[i].name = n;
  }
}

}  // namespace xb
