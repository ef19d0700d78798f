// A row's bytes to values and back: each field type's encoding, null flags,
// memo pointers, and the writes that encode only the fields that changed.
#include "platform/xbase/dbf.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/num/date.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/dbf_internal.h"
#include "platform/xbase/fileio.h"
#include "platform/xbase/index.h"
#include "platform/xbase/memo.h"

namespace xb {

using namespace dbf_internal;

namespace {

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

}  // namespace

DamagedNumberHook setDamagedNumberHook(DamagedNumberHook hook) {
  DamagedNumberHook old = std::move(damagedNumberHook());
  damagedNumberHook() = std::move(hook);
  return old;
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

}  // namespace xb
