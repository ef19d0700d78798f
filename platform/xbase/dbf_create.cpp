// A new empty table (and its memo file) written from a list of fields.
#include "platform/xbase/dbf.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "platform/paths/paths.h"
#include "platform/xbase/dbf_internal.h"
#include "platform/xbase/fileio.h"
#include "platform/xbase/flush.h"
#include "platform/xbase/index.h"
#include "platform/xbase/lock.h"
#include "platform/xbase/memo.h"

namespace xb {

using namespace dbf_internal;

namespace {

// A table path as the folder spells it: a name written in another case
// finds the file or folder that is there instead of missing it.
QString onDisk(const QString& path) {
  if (exists(path)) return path;
  const QString found = paths::resolve(path);
  return exists(found) || exists(QFileInfo(found).path()) ? found : path;
}

}  // namespace

// Every check on the fields, the record length and the backlink comes before the file is opened,
// so a refused list leaves a table already at that path untouched. The header is then built whole
// in memory and written under the open lock.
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
    // Duplicates are looked for after shortening, so two long names that shorten to the same text
    // are refused.
    f.name = shortFieldName(f.name);
    if (names.contains(f.name)) bad(QStringLiteral("field %1 is listed twice").arg(f.name));
    names << f.name;
    const char t = char(f.type);
    if (f.type == FieldType::General) bad(QStringLiteral("field %1: general fields are not written").arg(f.name));
    if (!knownType(t)) bad(QStringLiteral("field %1 has unknown type").arg(f.name));
    if (!visual && QByteArray("IYTB").contains(t)) bad(QStringLiteral("field %1: type %2 needs a 0x30 table").arg(f.name, QString(QLatin1Char(t))));
    if (!visual && (f.nullable || f.binary)) bad(QStringLiteral("field %1: null and binary flags need a 0x30 table").arg(f.name));
    // 0 means the caller's width stands, as for character and numeric fields; otherwise the given
    // width is overwritten, a memo's with 4 in a 0x30 table and 10 in others.
    const int fixed = fixedWidth(f.type, visual);
    if (fixed) f.width = fixed;
    if (f.type == FieldType::Character && (f.width < 1 || f.width > 254)) bad(QStringLiteral("field %1: width %2 is not valid").arg(f.name).arg(f.width));
    // Decimals need two more places, one for the point and one for a digit before it: width 4
    // takes at most 2 decimals.
    if ((f.type == FieldType::Numeric || f.type == FieldType::Float) &&
        (f.width < 1 || f.width > 20 || f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2)))
      bad(QStringLiteral("field %1: width %2 with %3 decimals is not valid").arg(f.name).arg(f.width).arg(f.decimals));
    if (f.type != FieldType::Numeric && f.type != FieldType::Float && f.type != FieldType::Double) f.decimals = 0;
    if (f.type == FieldType::Memo) memo = true;
    if (f.nullable) ++nullable;
    fields.push_back(f);
  }
  if (fields.isEmpty()) bad(QStringLiteral("a table needs at least one field"));
  // One bit for each nullable field, rounded up to bytes: 8 fields take 1 byte, 9 take 2.
  const int nullWidth = nullable ? (nullable + 7) / 8 : 0;
  const int descriptors = int(fields.size()) + (nullable ? 1 : 0);
  // Two fields in a plain table give 32 + 64 + 1 = 97 bytes. In a 0x30 table with one of them
  // nullable, the extra descriptor and the backlink make it 32 + 96 + 1 + 263 = 392.
  const int headerLength = 32 + 32 * descriptors + 1 + (visual ? kBacklinkSize : 0);
  int recordLength = 1 + nullWidth;
  for (const Field& f : fields) recordLength += f.width;
  if (recordLength > 65500) bad(QStringLiteral("record length %1 is too long").arg(recordLength));

  QByteArray backlink;
  if (!opt.containerPath.isEmpty()) {
    if (!visual) bad(QStringLiteral("only 0x30 tables can belong to a container"));
    const QString rel = QFileInfo(path).absoluteDir().relativeFilePath(QFileInfo(opt.containerPath).absoluteFilePath());
    backlink = keyText(QString(rel).replace(QLatin1Char('/'), QLatin1Char('\\')));
    // Strictly shorter than the area, so at least one zero byte ends the path.
    if (backlink.size() >= kBacklinkSize) bad(QStringLiteral("container path is too long for the backlink"));
  }

  QByteArray h(headerLength, '\0');
  const quint8 version = visual ? 0x30 : (memo ? 0xF5 : 0x03);
  const QDate today = QDate::currentDate();
  h[0] = char(version);
  // 2024 is stored as 24 in 0x30 and 0xF5 tables and as 124 in 0x03 ones. Bytes 4 to 7, the row
  // count, stay zero for an empty table.
  h[1] = char(foxVersion(version) ? today.year() % 100 : today.year() - 1900);
  h[2] = char(today.month());
  h[3] = char(today.day());
  putLe16(h.data() + 8, quint32(headerLength));
  putLe16(h.data() + 10, quint32(recordLength));
  if (visual) h[28] = char((memo ? 0x02 : 0) | (opt.isContainer ? 0x04 : 0));
  h[29] = char(opt.codePage);
  int pos = 32;
  int offset = 1;
  // Moves `pos` and `offset` on with each call, so the calls must follow the order of the fields
  // in a record. Offsets start at 1, after the deletion mark. A name is cut to 10 bytes, which
  // leaves byte 10 as its ending zero.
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
  // Comes last, so the null bits sit behind the fields' own bytes in each record.
  if (nullable) descriptor(QByteArrayLiteral("_NullFlags"), '0', nullWidth, 0, 0x05);
  h[pos] = 0x0D;
  if (visual) memcpy(h.data() + pos + 1, backlink.constData(), size_t(backlink.size()));
  // Lies past headerLength, where the first row would start: the end-of-file mark of a table
  // without rows.
  h.append(char(0x1A));

  const QByteArray fn = QFile::encodeName(path);
  // No O_TRUNC here: the old content may go only once the lock below is held, or a table in use
  // elsewhere would be emptied before the refusal.
  const int fd = ::open(fn.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) bad(QStringLiteral("cannot create: %1").arg(sysError()));
  // Hold the file as an exclusive open while it is rewritten.
  if (!FileLocks::setLock(fd, F_WRLCK, FileLocks::kOpenByte, 1)) {
    ::close(fd);
    bad(QStringLiteral("is in use by another workstation; cannot create it"));
  }
  const bool ok = ::ftruncate(fd, 0) == 0 && writeFd(fd, 0, h.constData(), h.size()) && flushFd(fd);
  // Taken before close(), which may change errno.
  const QString why = sysError();
  ::close(fd);
  if (!ok) bad(QStringLiteral("cannot write the new table: %1").arg(why));
  if (memo)
    MemoFile::create(sibling(path, opt.isContainer ? QStringLiteral("dct") : QStringLiteral("fpt")), MemoKind::Fpt,
                     opt.memoBlockSize);
  flushFolder(QFileInfo(path).absolutePath());
}

}  // namespace xb
