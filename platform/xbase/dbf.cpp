#include "platform/xbase/dbf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>

#include "platform/num/date.h"
#include "platform/num/num.h"
#include "platform/paths/files.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/xbase/fileio.h"
#include "platform/xbase/flush.h"
#include "platform/xbase/index.h"
#include "platform/xbase/lock.h"
#include "platform/xbase/memo.h"

namespace xb {

namespace {

constexpr int kBacklinkSize = 263;
constexpr int kCacheBytes = 256 * 1024;  // per cached block of records
constexpr size_t kCacheBlocks = 64;

bool knownVersion(quint8 v) { return v == 0x03 || v == 0x30 || v == 0x31 || v == 0x83 || v == 0x8B || v == 0xF5; }
bool visualVersion(quint8 v) { return v == 0x30 || v == 0x31; }
// Writers of 0x30 and 0xF5 tables count the header year from 2000, dBase ones from 1900.
bool foxVersion(quint8 v) { return v == 0x30 || v == 0x31 || v == 0xF5; }

bool isAscii(const char* p, int n) {
  for (int i = 0; i < n; ++i)
    if (uchar(p[i]) >= 0x80) return false;
  return true;
}

QString decodeText(const char* p, int n) {
  // CP949 is ASCII below 0x80, and a blank is never the second byte of a
  // character: only the text before the padding needs the codec.
  int e = n;
  while (e > 0 && p[e - 1] == ' ') --e;
  if (isAscii(p, e)) return QString::fromLatin1(p, n);
  QString s = text::fromCp949(QByteArrayView(p, e));
  if (e < n) s.resize(s.size() + (n - e), QLatin1Char(' '));
  return s;
}

// The number in a numeric field's bytes; `ok` false, and 0, when they hold
// something else than blanks and a number.
double parseNumber(const char* p, int n, bool* ok) {
  *ok = true;
  int i = 0;
  while (i < n && (p[i] == ' ' || p[i] == '\0')) ++i;
  if (i < n && p[i] == '+') ++i;
  int e = n;
  while (e > i && (p[e - 1] == ' ' || p[e - 1] == '\0')) --e;
  if (i >= e) return 0.0;
  double v = 0.0;
  auto r = std::from_chars(p + i, p + e, v);
  if (r.ec != std::errc()) {
    *ok = false;
    return 0.0;  // asterisks of an overflow, or garbage
  }
  if (r.ptr != p + e) {
    *ok = false;
    return 0.0;
  }
  return v;
}

DamagedNumberHook& damagedNumberHook() {
  static DamagedNumberHook h;
  return h;
}

QDate parseDate(const char* p) {
  int y = 0, m = 0, d = 0;
  for (int i = 0; i < 8; ++i)
    if (p[i] < '0' || p[i] > '9') return {};
  y = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
  m = (p[4] - '0') * 10 + (p[5] - '0');
  d = (p[6] - '0') * 10 + (p[7] - '0');
  return QDate(y, m, d);
}

QString sysError() { return QString::fromLocal8Bit(strerror(errno)); }

int fixedWidth(FieldType t, bool visual) {
  switch (t) {
    case FieldType::Date: return 8;
    case FieldType::Logical: return 1;
    case FieldType::Integer: return 4;
    case FieldType::Currency:
    case FieldType::DateTime:
    case FieldType::Double: return 8;
    case FieldType::Memo:
    case FieldType::General: return visual ? 4 : 10;
    default: return 0;
  }
}

bool knownType(char c) { return QByteArray("CNFDLMIYTBG").contains(c); }

// A sibling file with another extension, found case-insensitively as files
// copied from the share keep whatever case they had; a new one takes the
// case of the table's own extension.
QString sibling(const QString& path, const QString& ext) {
  const QFileInfo fi(path);
  const bool upper = fi.suffix() == fi.suffix().toUpper() && fi.suffix() != fi.suffix().toLower();
  const QString want = fi.completeBaseName() + QLatin1Char('.') + (upper ? ext.toUpper() : ext.toLower());
  const QString hit = paths::entryIn(fi.path(), want);
  return fi.dir().filePath(hit.isEmpty() ? want : hit);
}

// The files of a pack under way: NAME.pack beside each file it replaces, and
// the marker that says they are complete.
QString packTemp(const QString& file) { return file + QStringLiteral(".pack"); }
QString packMarker(const QString& table) { return table + QStringLiteral(".swap"); }
const char* const kMemoExts[] = {"fpt", "dbt", "dct"};

bool exists(const QString& path) { return paths::statFile(path); }

bool renameOver(const QString& from, const QString& to) {
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A table path as the folder spells it: a name written in another case
// finds the file or folder that is there instead of missing it.
QString onDisk(const QString& path) {
  if (exists(path)) return path;
  const QString found = paths::resolve(path);
  return exists(found) || exists(QFileInfo(found).path()) ? found : path;
}

// Opens a table's file as the folder spells it, without a look before the
// open: only a name that is not there as written (written in another case,
// or one a run's kept listing still held) is looked for in its folder, read
// again. `path` becomes the name opened, or the one to tell as missing.
int openOnDisk(QString& path, int flags) {
  int fd = paths::openFile(path, flags);
  if (fd >= 0 || errno != ENOENT) return fd;
  paths::forgetFolder(QFileInfo(path).path());
  const QString found = paths::resolve(path);
  if (found != path) {
    fd = paths::openFile(found, flags);
    if (fd >= 0 || errno != ENOENT) {
      path = found;
      return fd;
    }
  }
  // Missing: told under the folder's spelling where the folder is there.
  if (exists(QFileInfo(found).path())) path = found;
  errno = ENOENT;
  return -1;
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

DamagedNumberHook setDamagedNumberHook(DamagedNumberHook hook) {
  DamagedNumberHook old = std::move(damagedNumberHook());
  damagedNumberHook() = std::move(hook);
  return old;
}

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

std::unique_ptr<DbfTable> DbfTable::open(const QString& given, OpenMode mode) {
  QString path = given;
  std::unique_ptr<DbfTable> t;
  const bool ro = mode == OpenMode::ReadOnly;
  for (int round = 0;; ++round) {
    t.reset(new DbfTable);
    t->mode_ = mode;
    t->fd_ = round == 0 ? openOnDisk(path, ro ? O_RDONLY : O_RDWR) : paths::openFile(path, ro ? O_RDONLY : O_RDWR);
    t->path_ = path;
    if (t->fd_ < 0) t->fail(errno == ENOENT ? QStringLiteral("file not found") : QStringLiteral("cannot open: %1").arg(sysError()));
    struct stat st {};
    if (::fstat(t->fd_, &st) != 0) t->fail(QStringLiteral("cannot read: %1").arg(sysError()));
    if (!S_ISREG(st.st_mode)) t->fail(QStringLiteral("not a file"));
    // The open lock comes before anything is read: a pack under way holds the
    // file at this name exclusively, the old one and then the new one.
    t->locks_ = std::make_unique<FileLocks>(t->fd_, ro);
    if (!t->locks_->lockOpen(mode == OpenMode::Exclusive))
      t->fail(mode == OpenMode::Exclusive ? QStringLiteral("is in use by another workstation; cannot open it exclusively")
                                          : QStringLiteral("is open exclusively by another workstation"));
    if (round >= 8) t->fail(QStringLiteral("the file keeps being replaced while it is opened"));
    if (settleInterruptedPack(path, !ro)) continue;
    // A pack that ended between our open and our lock renamed another file here.
    struct stat now {};
    if (!paths::statFile(path, &now) || now.st_ino != st.st_ino || now.st_dev != st.st_dev) continue;
    break;
  }
  // The header is read before the size is taken: appends write the row
  // before the count, so the size then covers every row the header lists.
  // The size the file system keeps is asked again only when it is short of
  // them (another workstation appended since the file system last looked).
  QByteArray head(32, '\0');
  const qint64 got = ::pread(t->fd_, head.data(), 32, 0);
  if (got < 0) t->fail(QStringLiteral("cannot read: %1").arg(sysError()));
  KeptAttributes kept;
  const bool keptKnown = keptAttributes(t->fd_, &kept);
  qint64 size = kept.size;
  const auto* h = reinterpret_cast<const uchar*>(head.constData());
  if (!keptKnown || got < 12 || qint64(le16(h + 8)) + qint64(le32(h + 4)) * le16(h + 10) > size) {
    struct stat st {};
    if (::fstat(t->fd_, &st) != 0) t->fail(QStringLiteral("cannot read: %1").arg(sysError()));
    size = qint64(st.st_size);
  }
  if (got < 32 || size < 32) t->fail(QStringLiteral("truncated: %1 bytes, shorter than a table header").arg(qMax<qint64>(got, 0)));
  const int hlen = le16(reinterpret_cast<const uchar*>(head.constData()) + 8);
  if (knownVersion(quint8(head[0])) && hlen > 32) {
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
    if (t->version_ == 0x83 || t->version_ == 0x8B) {
      kind = t->version_ == 0x83 ? MemoKind::Dbt3 : MemoKind::Dbt4;
      ext = QStringLiteral("dbt");
    } else if (QFileInfo(path).suffix().compare(QLatin1String("dbc"), Qt::CaseInsensitive) == 0) {
      ext = QStringLiteral("dct");
    }
    // Opened without a look before: a memo file missing is told by its open.
    QString mp = sibling(path, ext);
    for (bool again = false; !t->memo_; again = true) {
      try {
        t->memo_ = MemoFile::open(mp, kind, !ro, mode == OpenMode::Exclusive);
      } catch (const Error& e) {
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
  t->cacheRecords_ = qMax(1, kCacheBytes / t->recordLength_);
  // As the file system keeps it, taken before the rows are read: one older
  // than the rows only makes the next look read them again.
  t->stamp_ = keptKnown && kept.size == size ? Stamp{kept.size, kept.mtimeNs, kept.ctimeNs} : t->fileStamp();
  return t;
}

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

void DbfTable::parseHeader(const QByteArray& head, qint64 fileSize) {
  const auto* h = reinterpret_cast<const uchar*>(head.constData());
  version_ = h[0];
  if (version_ == 0x32) fail(QStringLiteral("tables with varchar or blob fields (version 0x32) are not supported"));
  if (!knownVersion(version_)) fail(QStringLiteral("not a table: unknown version byte 0x%1").arg(version_, 2, 16, QLatin1Char('0')));
  visual_ = visualVersion(version_);
  const int yy = h[1];
  lastUpdate_ = QDate(yy < 80 ? 2000 + yy : 1900 + yy, h[2], h[3]);
  const quint32 count = le32(h + 4);
  headerLength_ = le16(h + 8);
  recordLength_ = le16(h + 10);
  tableFlags_ = h[28];
  codePage_ = h[29];
  if (headerLength_ < 33) fail(QStringLiteral("header length %1 is too small").arg(headerLength_));
  if (headerLength_ > fileSize)
    fail(QStringLiteral("truncated: header length %1 runs past the end of the file (%2 bytes)").arg(headerLength_).arg(fileSize));
  if (head.size() < headerLength_) fail(QStringLiteral("cannot read the header"));

  int pos = 32;
  int offset = 0;
  int nullCount = 0;
  QList<Field> fields;
  QList<FieldLayout> layout;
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
    if (f.nullable) l.nullBit = nullCount++;
    if (version_ == 0x31 && f.type == FieldType::Integer && (flags & 0x0C) == 0x0C) l.autoinc = pos;
    offset += width;
    fields.push_back(f);
    layout.push_back(l);
    pos += 32;
  }
  if (fields.isEmpty()) fail(QStringLiteral("the header lists no fields"));
  if (nullCount > 0 && (nullFlagsOffset_ < 0 || nullCount > nullFlagsWidth_ * 8))
    fail(QStringLiteral("nullable fields without room in _NullFlags"));
  if (recordLength_ != offset + 1)
    fail(QStringLiteral("record length %1 in the header does not match the fields (%2)").arg(recordLength_).arg(offset + 1));
  if (count > quint32(INT_MAX) || qint64(headerLength_) + qint64(count) * recordLength_ > fileSize)
    fail(QStringLiteral("header says %1 records, the file holds %2")
             .arg(count)
             .arg((fileSize - headerLength_) / recordLength_));
  count_ = int(count);
  if (visual_) {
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
  decoded_ = {};
}

void DbfTable::check(int recno) const {
  if (recno < 1 || recno > count_) fail(QStringLiteral("record %1 is out of range (1..%2)").arg(recno).arg(count_));
}

const char* DbfTable::recordPtr(int recno, bool fresh) {
  check(recno);
  const qint64 off = headerLength_ + qint64(recno - 1) * recordLength_;
  if (fresh) {
    scratch_.resize(recordLength_);
    if (!preadAll(off, scratch_.data(), recordLength_)) fail(QStringLiteral("record %1 lies past the end of the file").arg(recno));
    cachePut(recno, scratch_.constData());
    return scratch_.constData();
  }
  const int block = (recno - 1) / cacheRecords_;
  const qsizetype at = qsizetype((recno - 1) % cacheRecords_) * recordLength_;
  if (block == lastBlock_ && lastBuf_->size() >= at + recordLength_) return lastBuf_->constData() + at;
  auto it = cache_.find(block);
  if (it == cache_.end() || it->second.size() < at + recordLength_) {
    lastBlock_ = -1;
    if (it != cache_.end()) {
      spare_.push_back(std::move(it->second));
      cache_.erase(it);
    }
    if (cache_.size() >= kCacheBlocks) {
      spare_.push_back(std::move(cache_.begin()->second));
      cache_.erase(cache_.begin());
    }
    const int first = block * cacheRecords_ + 1;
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
  lastBuf_ = &it->second;
  return it->second.constData() + at;
}

void DbfTable::dropCache() {
  for (auto& [block, buf] : cache_)
    if (spare_.size() < kCacheBlocks) spare_.push_back(std::move(buf));
  cache_.clear();
  lastBlock_ = -1;
  lastBuf_ = nullptr;
}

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

quint32 DbfTable::memoPointer(const char* rec, int field) const {
  const char* p = rec + 1 + layout_[field].offset;
  if (fields_[field].width == 4) return le32(reinterpret_cast<const uchar*>(p));
  quint32 v = 0;
  for (int i = 0; i < fields_[field].width; ++i) {
    if (p[i] >= '0' && p[i] <= '9') v = v * 10 + quint32(p[i] - '0');
    else if (p[i] != ' ' && p[i] != '\0') return v;
  }
  return v;
}

void DbfTable::putMemoPointer(char* rec, int field, quint32 block) const {
  char* p = rec + 1 + layout_[field].offset;
  const int w = fields_[field].width;
  if (w == 4) {
    putLe32(p, block);
    return;
  }
  memset(p, ' ', size_t(w));
  if (block) {
    const QByteArray digits = QByteArray::number(block).rightJustified(w, ' ');
    memcpy(p, digits.constData(), size_t(w));
  }
}

Value DbfTable::decode(const char* rec, int i, int recno) {
  const Field& f = fields_[i];
  const FieldLayout& l = layout_[i];
  if (l.nullBit >= 0) {
    const uchar b = uchar(rec[1 + nullFlagsOffset_ + l.nullBit / 8]);
    if ((b >> (l.nullBit % 8)) & 1) return Value();
  }
  const char* p = rec + 1 + l.offset;
  const auto* u = reinterpret_cast<const uchar*>(p);
  switch (f.type) {
    case FieldType::Character:
      return f.binary ? QString::fromLatin1(p, f.width) : decodeText(p, f.width);
    case FieldType::Numeric:
    case FieldType::Float: {
      bool ok = true;
      const double v = parseNumber(p, f.width, &ok);
      if (!ok) ++damagedReads_;
      if (!ok && !quietDecode_ && damagedNumberHook()) damagedNumberHook()({path_, f.name, recno, QByteArray(p, f.width)});
      return v;
    }
    case FieldType::Date: return parseDate(p);
    case FieldType::Logical: return p[0] == 'T' || p[0] == 't' || p[0] == 'Y' || p[0] == 'y';
    case FieldType::Integer: return int(le32(u));
    case FieldType::Currency: {
      qint64 v;
      memcpy(&v, p, 8);
      return double(v) / 10000.0;
    }
    case FieldType::DateTime: {
      const quint32 jd = le32(u), ms = le32(u + 4);
      if (jd == 0) return QDateTime();
      return QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000u)));
    }
    case FieldType::Double: {
      double v;
      memcpy(&v, p, 8);
      return v;
    }
    case FieldType::Memo:
    case FieldType::General: {
      const quint32 block = memoPointer(rec, i);
      const bool bin = f.binary || f.type == FieldType::General;
      if (block == 0) return bin ? Value(QByteArray()) : Value(QString());
      const QByteArray data = memo_->read(block, f.name);
      if (bin) return data;
      return decodeText(data.constData(), int(data.size()));
    }
  }
  return {};
}

Row DbfTable::decodeRow(const char* rec, int recno) {
  Row r;
  r.deleted = rec[0] == '*';
  r.values.reserve(fields_.size());
  for (int i = 0; i < fields_.size(); ++i) r.values.push_back(decode(rec, i, recno));
  return r;
}

Row DbfTable::read(int recno) { return decodeRow(recordPtr(recno, false), recno); }

Row DbfTable::readFresh(int recno) {
  const char* rec = recordPtr(recno, true);
  if (decoded_.recno == recno && memcmp(rec, decoded_.bytes.constData(), size_t(recordLength_)) == 0) {
    Row r = decoded_.row;
    for (int i : memoFields_) r.values[i] = decode(rec, i, recno);
    return r;
  }
  const int damaged = damagedReads_;
  Row r = decodeRow(rec, recno);
  decoded_.recno = 0;
  if (damaged == damagedReads_) keepDecoded(recno, rec, r);
  return r;
}

void DbfTable::keepDecoded(int recno, const char* rec, const Row& row) {
  decoded_.recno = recno;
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

constexpr qint64 kSettledNs = 50'000'000;
std::mutex knownFlagsMutex;
std::map<std::pair<quint64, quint64>, KnownFlags> knownFlags;  // by device and inode

}  // namespace

std::vector<char> DbfTable::deletionFlags() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return Store::deletionFlags();
  const std::pair<quint64, quint64> key(quint64(st.st_dev), quint64(st.st_ino));
  const Stamp before = fileStamp();
  {
    std::lock_guard<std::mutex> g(knownFlagsMutex);
    auto it = knownFlags.find(key);
    if (it != knownFlags.end() && it->second.count == count_ && it->second.size == before.size &&
        it->second.mtimeNs == before.mtimeNs && it->second.ctimeNs == before.ctimeNs)
      return it->second.flags;
  }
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
    if (knownFlags.size() > 256) knownFlags.clear();
    knownFlags[key] = KnownFlags{before.size, before.mtimeNs, before.ctimeNs, count_, out};
  }
  return out;
}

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

void DbfTable::refresh() {
  dropCache();
  readDiskCount();
  stamp_ = fileStamp();
  staleCache_ = false;
}

DbfTable::Stamp DbfTable::fileStamp() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return {};
  return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

void DbfTable::wroteHere(const Stamp& before) {
  // A stamp that moved before this write: another workstation wrote, and the
  // cache may hold its old rows although the new stamp is this open's own.
  if (before != stamp_) staleCache_ = true;
  stamp_ = fileStamp();
}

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
  scratch_.resize(recordLength_);
  if (!preadAll(headerLength_ + qint64(recno - 1) * recordLength_, scratch_.data(), recordLength_))
    fail(QStringLiteral("record %1 lies past the end of the file").arg(recno));
  if (memcmp(cached, scratch_.constData(), size_t(recordLength_)) == 0) return false;
  cachePut(recno, scratch_.constData());
  return true;
}

QByteArray DbfTable::blankRecord() const {
  QByteArray rec(recordLength_, ' ');
  for (int i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    const bool binary = f.type == FieldType::Integer || f.type == FieldType::Currency || f.type == FieldType::DateTime ||
                        f.type == FieldType::Double || ((f.type == FieldType::Memo || f.type == FieldType::General) && f.width == 4);
    if (binary) memset(rec.data() + 1 + layout_[i].offset, 0, size_t(f.width));
  }
  if (nullFlagsOffset_ >= 0) memset(rec.data() + 1 + nullFlagsOffset_, 0, size_t(nullFlagsWidth_));
  return rec;
}

void DbfTable::encodeField(char* rec, int i, const Value& v) {
  const Field& f = fields_[i];
  char* p = rec + 1 + layout_[i].offset;
  const int w = f.width;
  switch (f.type) {
    case FieldType::Character: {
      const QString s = v.toString();
      QByteArray b = f.binary ? s.toLatin1() : keyText(s);
      // Values fitted by the work area already have the width; others are cut by the byte rule.
      if (!f.binary && b.size() != w) b = keyText(text::padr(s, w));
      memset(p, ' ', size_t(w));
      memcpy(p, b.constData(), size_t(qMin(int(b.size()), w)));
      break;
    }
    case FieldType::Numeric:
    case FieldType::Float: {
      const double d = v.toDouble();
      const QByteArray s = std::isfinite(d) ? num::str(d, w, f.decimals).toLatin1() : QByteArray(w, '*');
      memset(p, ' ', size_t(w));
      memcpy(p, s.constData(), size_t(qMin(int(s.size()), w)));
      break;
    }
    case FieldType::Date: memcpy(p, num::dtos(v.toDate()).toLatin1().constData(), 8); break;
    case FieldType::Logical: p[0] = v.toBool() ? 'T' : 'F'; break;
    case FieldType::Integer: putLe32(p, quint32(qint32(v.toLongLong()))); break;
    case FieldType::Currency: {
      const double d = num::round(v.toDouble(), 4) * 10000.0;
      const qint64 x = std::isfinite(d) && std::fabs(d) < 9.2e18 ? qint64(std::llround(d)) : 0;
      memcpy(p, &x, 8);
      break;
    }
    case FieldType::DateTime: {
      const QDateTime dt = v.toDateTime();
      if (dt.isValid()) {
        putLe32(p, quint32(dt.date().toJulianDay()));
        putLe32(p + 4, quint32(dt.time().msecsSinceStartOfDay()));
      } else {
        memset(p, 0, 8);
      }
      break;
    }
    case FieldType::Double: {
      const double d = v.toDouble();
      memcpy(p, &d, 8);
      break;
    }
    case FieldType::Memo:
    case FieldType::General: break;  // see encode()
  }
}

namespace {

// The same value as a field stores it: a field written with it again would
// get the bytes it has.
bool identical(const Value& a, const Value& b) {
  if (a.isValid() != b.isValid()) return false;
  if (!a.isValid()) return true;
  const int t = a.typeId();
  if (t != b.typeId()) return false;
  switch (t) {
    case QMetaType::QString: {
      // A value carried over from the row read shares its text.
      const auto& x = *static_cast<const QString*>(a.constData());
      const auto& y = *static_cast<const QString*>(b.constData());
      return x.size() == y.size() && (x.constData() == y.constData() || x == y);
    }
    case QMetaType::Double: return memcmp(a.constData(), b.constData(), sizeof(double)) == 0;
    case QMetaType::Int: return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    case QMetaType::Bool: return *static_cast<const bool*>(a.constData()) == *static_cast<const bool*>(b.constData());
    case QMetaType::QDate: return *static_cast<const QDate*>(a.constData()) == *static_cast<const QDate*>(b.constData());
    case QMetaType::QDateTime: {
      const auto& x = *static_cast<const QDateTime*>(a.constData());
      const auto& y = *static_cast<const QDateTime*>(b.constData());
      return x.isValid() == y.isValid() && (!x.isValid() || (x.date() == y.date() && x.time() == y.time()));
    }
    case QMetaType::QByteArray:
      return *static_cast<const QByteArray*>(a.constData()) == *static_cast<const QByteArray*>(b.constData());
    default: return false;
  }
}

}  // namespace

void DbfTable::putField(char* rec, int i, const Value& given) {
  const bool isNull = !given.isValid();
  if (layout_[i].nullBit >= 0) {
    const int bit = layout_[i].nullBit;
    char& b = rec[1 + nullFlagsOffset_ + bit / 8];
    b = char(isNull ? (uchar(b) | (1u << (bit % 8))) : (uchar(b) & ~(1u << (bit % 8))));
  }
  encodeField(rec, i, isNull ? blankValue(fields_[i]) : given);
}

void DbfTable::putMemo(char* rec, int i, const Value& given, const char* old) {
  const Field& f = fields_[i];
  const bool isNull = !given.isValid();
  if (layout_[i].nullBit >= 0) {
    const int bit = layout_[i].nullBit;
    char& b = rec[1 + nullFlagsOffset_ + bit / 8];
    b = char(isNull ? (uchar(b) | (1u << (bit % 8))) : (uchar(b) & ~(1u << (bit % 8))));
  }
  const Value v = isNull ? blankValue(f) : given;
  const quint32 oldBlock = old ? memoPointer(old, i) : 0;
  const bool bin = f.binary || f.type == FieldType::General;
  const QByteArray bytes = isNull ? QByteArray() : bin ? v.toByteArray() : keyText(v.toString());
  quint32 block = 0;
  if (!bytes.isEmpty()) {
    bool same = false;
    if (oldBlock) {
      try {
        same = memo_->read(oldBlock, f.name) == bytes;
      } catch (const Error&) {
        same = false;  // a broken old pointer: the memo gets new blocks
      }
    }
    block = same ? oldBlock : memo_->write(oldBlock, bytes, bin ? MemoFile::Picture : MemoFile::Text, kLockRetries);
  }
  putMemoPointer(rec, i, block);
}

QByteArray DbfTable::encode(const Row& row, const char* old) {
  if (row.values.size() > fields_.size())
    fail(QStringLiteral("a row of %1 values for %2 fields").arg(row.values.size()).arg(fields_.size()));
  // Every number is checked before a memo block is written: a refused row leaves both files as they were.
  for (int i = 0; i < row.values.size(); ++i) checkFits(path_, fields_[i], row.values[i]);
  QByteArray rec = old ? QByteArray(old, recordLength_) : blankRecord();
  rec[0] = row.deleted ? '*' : ' ';
  for (int i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    const Value v = i < row.values.size() ? row.values[i] : blankValue(f);
    if (f.type == FieldType::Memo || f.type == FieldType::General) putMemo(rec.data(), i, v, old);
    else putField(rec.data(), i, v);
  }
  return rec;
}

bool DbfTable::encodeOver(int recno, const Row& row, const QByteArray& old, QByteArray& rec, std::vector<int>& changed) {
  if (row.values.size() != fields_.size()) return false;
  auto isMemo = [&](int i) { return fields_[i].type == FieldType::Memo || fields_[i].type == FieldType::General; };
  // Only the fields whose value differs from what the file holds are encoded:
  // one left as it was keeps its bytes, another program's way of writing it
  // included (a blank number stays blank, a text keeps its padding). A row
  // this open did not just read is decoded from its bytes first, so the
  // write stores the same bytes whatever this open read before.
  std::vector<bool> damaged;
  if (decoded_.recno != recno || old != decoded_.bytes) {
    damaged.assign(size_t(fields_.size()), false);
    decoded_.recno = 0;  // kept for reads only once the write is done
    decoded_.bytes = old;
    decoded_.row.values = QList<Value>(fields_.size());
    const int told = damagedReads_;
    quietDecode_ = true;
    struct Loud {
      DbfTable* t;
      int told;
      ~Loud() { t->quietDecode_ = false, t->damagedReads_ = told; }  // told when it was read, not by the write
    } loud{this, told};
    for (int i = 0; i < fields_.size(); ++i) {
      if (isMemo(i)) continue;
      const int before = damagedReads_;
      decoded_.row.values[i] = decode(old.constData(), i, recno);
      damaged[size_t(i)] = damagedReads_ != before;  // its bytes mean nothing: written as given
    }
  }
  for (int i = 0; i < fields_.size(); ++i)
    if (!isMemo(i) && ((!damaged.empty() && damaged[size_t(i)]) || !identical(row.values[i], decoded_.row.values[i])))
      changed.push_back(i);
  // As a whole encoding: every number checked before a memo block is written.
  for (int i : changed) checkFits(path_, fields_[i], row.values[i]);
  rec = old;
  rec[0] = row.deleted ? '*' : ' ';
  for (int i : changed) putField(rec.data(), i, row.values[i]);
  for (int i : memoFields_) putMemo(rec.data(), i, row.values[i], old.constData());
  return true;
}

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

bool DbfTable::lockTable(int retries) {
  if (mode_ == OpenMode::Exclusive) return true;
  return locks_->lockTable(retries);
}

void DbfTable::unlockTable() {
  if (mode_ != OpenMode::Exclusive) locks_->unlockTable();
}

bool DbfTable::lockRecord(int recno, int retries) {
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
    const quint32 block = memoPointer(rec, field);
    return block ? memo_->read(block, f.name) : QByteArray();
  }
  return QByteArray(rec + 1 + layout_[field].offset, f.width);
}

void DbfTable::setBacklink(const QString& relativeDbcPath) {
  requireWritable("backlink");
  if (!visual_ || backlinkOffset_ < 0 || headerLength_ - backlinkOffset_ < kBacklinkSize)
    fail(QStringLiteral("the header has no room for a container backlink"));
  QByteArray b = keyText(QString(relativeDbcPath).replace(QLatin1Char('/'), QLatin1Char('\\')));
  if (b.size() >= kBacklinkSize) fail(QStringLiteral("container path is too long for the backlink"));
  b.append(QByteArray(kBacklinkSize - b.size(), '\0'));
  if (!holdHeaderLock(kLockRetries)) fail(QStringLiteral("backlink: the table is locked by another workstation"));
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

void DbfTable::useLongNames(const QStringList& names) {
  for (int i = 0; i < fields_.size() && i < names.size(); ++i) {
    const QString n = names[i].trimmed().toUpper();
    if (n.size() > fields_[i].name.size() && shortFieldName(n).compare(fields_[i].name, Qt::CaseInsensitive) == 0)
      fields_[i].name = n;
  }
}

void DbfTable::create(const QString& given, const QList<Field>& input, const CreateOptions& opt) {
  const QString path = onDisk(given);
  auto bad = [&](const QString& m) { throw Error(path, m); };
  const bool visual = opt.visual;
  QList<Field> fields;
  bool memo = false;
  int nullable = 0;
  QStringList names;
  // A table of a container may carry long names (the container lists them);
  // its file holds the first 10 bytes, which must still tell the fields apart.
  const int longest = opt.containerPath.isEmpty() ? 10 : 128;
  for (Field f : input) {
    f.name = f.name.trimmed().toUpper();
    const QByteArray nb = keyText(f.name);
    if (nb.isEmpty() || nb.size() > longest)
      bad(QStringLiteral("field name '%1' must have 1 to %2 bytes").arg(f.name).arg(longest));
    f.name = shortFieldName(f.name);
    if (names.contains(f.name)) bad(QStringLiteral("field %1 is listed twice").arg(f.name));
    names << f.name;
    const char t = char(f.type);
    if (f.type == FieldType::General) bad(QStringLiteral("field %1: general fields are not written").arg(f.name));
    if (!knownType(t)) bad(QStringLiteral("field %1 has unknown type").arg(f.name));
    if (!visual && QByteArray("IYTB").contains(t)) bad(QStringLiteral("field %1: type %2 needs a 0x30 table").arg(f.name, QString(QLatin1Char(t))));
    if (!visual && (f.nullable || f.binary)) bad(QStringLiteral("field %1: null and binary flags need a 0x30 table").arg(f.name));
    const int fixed = fixedWidth(f.type, visual);
    if (fixed) f.width = fixed;
    if (f.type == FieldType::Character && (f.width < 1 || f.width > 254)) bad(QStringLiteral("field %1: width %2 is not valid").arg(f.name).arg(f.width));
    if ((f.type == FieldType::Numeric || f.type == FieldType::Float) &&
        (f.width < 1 || f.width > 20 || f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2)))
      bad(QStringLiteral("field %1: width %2 with %3 decimals is not valid").arg(f.name).arg(f.width).arg(f.decimals));
    if (f.type != FieldType::Numeric && f.type != FieldType::Float && f.type != FieldType::Double) f.decimals = 0;
    if (f.type == FieldType::Memo) memo = true;
    if (f.nullable) ++nullable;
    fields.push_back(f);
  }
  if (fields.isEmpty()) bad(QStringLiteral("a table needs at least one field"));
  const int nullWidth = nullable ? (nullable + 7) / 8 : 0;
  const int descriptors = int(fields.size()) + (nullable ? 1 : 0);
  const int headerLength = 32 + 32 * descriptors + 1 + (visual ? kBacklinkSize : 0);
  int recordLength = 1 + nullWidth;
  for (const Field& f : fields) recordLength += f.width;
  if (recordLength > 65500) bad(QStringLiteral("record length %1 is too long").arg(recordLength));

  QByteArray backlink;
  if (!opt.containerPath.isEmpty()) {
    if (!visual) bad(QStringLiteral("only 0x30 tables can belong to a container"));
    const QString rel = QFileInfo(path).absoluteDir().relativeFilePath(QFileInfo(opt.containerPath).absoluteFilePath());
    backlink = keyText(QString(rel).replace(QLatin1Char('/'), QLatin1Char('\\')));
    if (backlink.size() >= kBacklinkSize) bad(QStringLiteral("container path is too long for the backlink"));
  }

  QByteArray h(headerLength, '\0');
  const quint8 version = visual ? 0x30 : (memo ? 0xF5 : 0x03);
  const QDate today = QDate::currentDate();
  h[0] = char(version);
  h[1] = char(foxVersion(version) ? today.year() % 100 : today.year() - 1900);
  h[2] = char(today.month());
  h[3] = char(today.day());
  putLe16(h.data() + 8, quint32(headerLength));
  putLe16(h.data() + 10, quint32(recordLength));
  if (visual) h[28] = char((memo ? 0x02 : 0) | (opt.isContainer ? 0x04 : 0));
  h[29] = char(opt.codePage);
  int pos = 32;
  int offset = 1;
  auto descriptor = [&](const QByteArray& name, char type, int width, int decimals, quint8 flags) {
    char* d = h.data() + pos;
    memcpy(d, name.constData(), size_t(qMin<qsizetype>(name.size(), 10)));
    d[11] = type;
    if (visual) putLe32(d + 12, quint32(offset));
    d[16] = char(width);
    d[17] = char(decimals);
    if (visual) d[18] = char(flags);
    pos += 32;
    offset += width;
  };
  for (const Field& f : fields)
    descriptor(keyText(f.name), char(f.type), f.width, f.decimals,
               quint8((f.nullable ? 0x02 : 0) | (f.binary ? 0x04 : 0)));
  if (nullable) descriptor(QByteArrayLiteral("_NullFlags"), '0', nullWidth, 0, 0x05);
  h[pos] = 0x0D;
  if (visual) memcpy(h.data() + pos + 1, backlink.constData(), size_t(backlink.size()));
  h.append(char(0x1A));

  const QByteArray fn = QFile::encodeName(path);
  const int fd = ::open(fn.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) bad(QStringLiteral("cannot create: %1").arg(sysError()));
  // Hold the file as an exclusive open while it is rewritten.
  if (!FileLocks::setLock(fd, F_WRLCK, FileLocks::kOpenByte, 1)) {
    ::close(fd);
    bad(QStringLiteral("is in use by another workstation; cannot create it"));
  }
  const bool ok = ::ftruncate(fd, 0) == 0 && writeFd(fd, 0, h.constData(), h.size()) && flushFd(fd);
  const QString why = sysError();
  ::close(fd);
  if (!ok) bad(QStringLiteral("cannot write the new table: %1").arg(why));
  if (memo)
    MemoFile::create(sibling(path, opt.isContainer ? QStringLiteral("dct") : QStringLiteral("fpt")), MemoKind::Fpt,
                     opt.memoBlockSize);
  flushFolder(QFileInfo(path).absolutePath());
}

}  // namespace xb
