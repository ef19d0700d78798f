#pragma once
// What the table files' sources share: the header's version bytes, text of
// the code page, sibling files and the system's error text.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>

#include "platform/paths/files.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/xbase/store.h"

namespace xb::dbf_internal {

inline constexpr int kBacklinkSize = 263;

// Writers of 0x30 and 0xF5 tables count the header year from 2000, dBase ones from 1900.
inline bool foxVersion(quint8 v) { return v == 0x30 || v == 0x31 || v == 0xF5; }

inline bool isAscii(const char* p, int n) {
  for (int i = 0; i < n; ++i)
    if (uchar(p[i]) >= 0x80) return false;
  return true;
}

inline QString decodeText(const char* p, int n) {
  // CP949 is ASCII below 0x80, and a blank is never the second byte of a
  // character: only the text before the padding needs the codec.
  int e = n;
  while (e > 0 && p[e - 1] == ' ') --e;
  if (isAscii(p, e)) return QString::fromLatin1(p, n);
  QString s = text::fromCp949(QByteArrayView(p, e));
  if (e < n) s.resize(s.size() + (n - e), QLatin1Char(' '));
  return s;
}

inline QString sysError() { return QString::fromLocal8Bit(strerror(errno)); }

inline int fixedWidth(FieldType t, bool visual) {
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

inline bool knownType(char c) { return QByteArray("CNFDLMIYTBG").contains(c); }

// A sibling file with another extension, found case-insensitively as files
// copied from the share keep whatever case they had; a new one takes the
// case of the table's own extension.
inline QString sibling(const QString& path, const QString& ext) {
  const QFileInfo fi(path);
  const bool upper = fi.suffix() == fi.suffix().toUpper() && fi.suffix() != fi.suffix().toLower();
  const QString want = fi.completeBaseName() + QLatin1Char('.') + (upper ? ext.toUpper() : ext.toLower());
  const QString hit = paths::entryIn(fi.path(), want);
  return fi.dir().filePath(hit.isEmpty() ? want : hit);
}

inline bool exists(const QString& path) { return paths::statFile(path); }

}  // namespace xb::dbf_internal
