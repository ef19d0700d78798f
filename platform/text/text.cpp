#include "platform/text/text.h"

#include <QStringDecoder>
#include <QWidget>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace text {

namespace {

// ICU's "CP949" is IBM-949: it reads 0x5C as the won sign (breaking every
// backslash path) and lacks the extended Hangul of the Windows code page the
// data files are written in. "windows-949" is that code page. The codec
// itself runs on tables taken from ICU once, so that bad bytes are handled
// one by one and widths stay exact.
constexpr int kLeadMin = 0x81;
constexpr int kLeadMax = 0xFE;

bool isLead(unsigned b) { return b >= kLeadMin && b <= kLeadMax; }
bool isTrail(unsigned b) {
  return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

struct Tables {
  std::vector<char16_t> decode;  // [(lead - 0x81) * 256 + trail] -> UTF-16, 0 when unmapped
  std::vector<quint16> encode;   // [UTF-16] -> lead << 8 | trail, 0 when unmapped

  Tables() : decode(size_t(kLeadMax - kLeadMin + 1) * 256, 0), encode(65536, 0) {
    QStringDecoder dec("windows-949", QStringDecoder::Flag::Stateless);
    if (!dec.isValid()) throw std::runtime_error("CP949 (windows-949) codec is not available in this Qt build");
    for (unsigned lead = kLeadMin; lead <= kLeadMax; ++lead) {
      for (unsigned trail = 0; trail < 256; ++trail) {
        if (!isTrail(trail)) continue;
        const char pair[2] = {char(lead), char(trail)};
        const QString u = dec.decode(QByteArrayView(pair, 2));
        if (u.size() != 1) continue;
        const char16_t c = u[0].unicode();
        if (c == 0xFFFD || c == 0x1A || c < 0x80 || QChar::isSurrogate(c)) continue;
        decode[(lead - kLeadMin) * 256 + trail] = c;
        if (encode[c] == 0) encode[c] = quint16(lead << 8 | trail);
      }
    }
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

// One character of a QString: a code unit, or a surrogate pair.
struct Unit {
  qsizetype pos;
  qsizetype len;
  int width;
};

// Width of the character starting at s[i]; len gets its number of code units.
inline int unitAt(const QString& s, qsizetype i, qsizetype* len, const Tables& t) {
  const char16_t c = s[i].unicode();
  *len = 1;
  if (c < 0x80) return 1;
  if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
    *len = 2;
    return 1;  // encoded as one '?'
  }
  return t.encode[c] ? 2 : 1;
}

std::vector<Unit> units(const QString& s) {
  const Tables& t = tables();
  std::vector<Unit> out;
  out.reserve(size_t(s.size()));
  for (qsizetype i = 0; i < s.size();) {
    qsizetype len;
    const int w = unitAt(s, i, &len, t);
    out.push_back({i, len, w});
    i += len;
  }
  return out;
}

// The bytes [from, to) of s (0-based), a half character at either end
// becoming a blank.
QString byteRange(const QString& s, int from, int to) {
  QString out;
  if (to <= from) return out;
  const Tables& t = tables();
  int byte = 0;
  for (qsizetype i = 0; i < s.size() && byte < to;) {
    qsizetype len;
    const int w = unitAt(s, i, &len, t);
    const int end = byte + w;
    if (byte >= from && end <= to) {
      out.append(QStringView(s).mid(i, len));
    } else if (end > from && byte < to) {
      // Only part of this character lies inside the range.
      out.append(QString(std::min(end, to) - std::max(byte, from), u' '));
    }
    byte = end;
    i += len;
  }
  return out;
}

QString fillOf(int n, QChar fill) {
  if (n <= 0) return QString();
  const int w = byteWidth(QString(fill));
  if (w == 1) return QString(n, fill);
  QString out(n / w, fill);
  if (n % w) out.append(QString(n % w, u' '));
  return out;
}

bool isBlank(QChar c) { return c == u' '; }

}  // namespace

QString fromCp949(QByteArrayView bytes) {
  const Tables& t = tables();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype n = bytes.size();
  // Never more characters than bytes: write into the buffer, cut it at the end.
  QString out(n, Qt::Uninitialized);
  char16_t* d = reinterpret_cast<char16_t*>(out.data());
  qsizetype k = 0;
  for (qsizetype i = 0; i < n;) {
    const unsigned b = p[i];
    if (b < 0x80) {
      d[k++] = char16_t(b);
      ++i;
      continue;
    }
    if (isLead(b) && i + 1 < n && isTrail(p[i + 1])) {
      const char16_t c = t.decode[(b - kLeadMin) * 256 + p[i + 1]];
      if (c) {
        d[k++] = c;
        i += 2;
        continue;
      }
      if (p[i + 1] >= 0x80) {
        // An unassigned double-byte slot: two bytes, two replacement marks.
        d[k++] = QChar::ReplacementCharacter;
        d[k++] = QChar::ReplacementCharacter;
        i += 2;
        continue;
      }
    }
    // A stray or cut lead byte, 0x80 or 0xFF; an ASCII byte after it is kept.
    d[k++] = QChar::ReplacementCharacter;
    ++i;
  }
  out.truncate(k);
  return out;
}

QByteArray toCp949(const QString& s) {
  const Tables& t = tables();
  QByteArray out;
  out.reserve(s.size() * 2);
  for (qsizetype i = 0; i < s.size();) {
    const char16_t c = s[i].unicode();
    if (c < 0x80) {
      out.append(char(c));
      ++i;
    } else if (const quint16 pair = t.encode[c]) {
      out.append(char(pair >> 8));
      out.append(char(pair & 0xFF));
      ++i;
    } else {
      out.append('?');
      const bool surrogatePair =
          QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode());
      i += surrogatePair ? 2 : 1;
    }
  }
  return out;
}

int byteWidth(const QString& s) {
  const Tables& t = tables();
  int w = 0;
  for (qsizetype i = 0; i < s.size();) {
    qsizetype len;
    w += unitAt(s, i, &len, t);
    i += len;
  }
  return w;
}

QString left(const QString& s, int n) { return byteRange(s, 0, std::max(n, 0)); }

QString right(const QString& s, int n) {
  const int w = byteWidth(s);
  return byteRange(s, std::max(w - std::max(n, 0), 0), w);
}

QString substr(const QString& s, int start) { return start < 1 ? QString() : byteRange(s, start - 1, byteWidth(s)); }

QString substr(const QString& s, int start, int length) {
  if (start < 1 || length <= 0) return QString();
  const qint64 end = qint64(start) - 1 + length;
  return byteRange(s, start - 1, int(std::min<qint64>(end, byteWidth(s))));
}

QString padr(const QString& s, int width, QChar fill) {
  const int w = byteWidth(s);
  if (w >= width) return left(s, width);
  return s + fillOf(width - w, fill);
}

QString padl(const QString& s, int width, QChar fill) {
  const int w = byteWidth(s);
  if (w >= width) return left(s, width);
  return fillOf(width - w, fill) + s;
}

QString padc(const QString& s, int width, QChar fill) {
  const int w = byteWidth(s);
  if (w >= width) return left(s, width);
  const int before = (width - w) / 2;
  return fillOf(before, fill) + s + fillOf(width - w - before, fill);
}

int at(const QString& needle, const QString& haystack, int occurrence) {
  if (needle.isEmpty() || occurrence < 1) return 0;
  const std::vector<Unit> us = units(haystack);
  int byte = 0, found = 0;
  for (const Unit& u : us) {
    if (QStringView(haystack).mid(u.pos).startsWith(needle) && ++found == occurrence) return byte + 1;
    byte += u.width;
  }
  return 0;
}

int rat(const QString& needle, const QString& haystack, int occurrence) {
  if (needle.isEmpty() || occurrence < 1) return 0;
  const std::vector<Unit> us = units(haystack);
  std::vector<int> starts(us.size());
  int byte = 0;
  for (size_t k = 0; k < us.size(); ++k) {
    starts[k] = byte;
    byte += us[k].width;
  }
  int found = 0;
  for (size_t k = us.size(); k-- > 0;) {
    if (QStringView(haystack).mid(us[k].pos).startsWith(needle) && ++found == occurrence) return starts[k] + 1;
  }
  return 0;
}

QString stuff(const QString& s, int start, int count, const QString& insert) {
  start = std::max(start, 1);
  count = std::max(count, 0);
  return left(s, start - 1) + insert + substr(s, start + count);
}

QString ltrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  return s.mid(i);
}

QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && isBlank(s[n - 1])) --n;
  return s.left(n);
}

QString alltrim(const QString& s) { return ltrim(rtrim(s)); }

QString upper(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= u'a' && c <= u'z') c = QChar(char16_t(c.unicode() - 32));
  return out;
}

QString lower(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= u'A' && c <= u'Z') c = QChar(char16_t(c.unicode() + 32));
  return out;
}

bool xEquals(const QString& a, const QString& b) { return toCp949(a).startsWith(toCp949(b)); }

bool xExactEquals(const QString& a, const QString& b) { return toCp949(a) == toCp949(b); }

bool xQueryEquals(const QString& a, const QString& b) {
  const QByteArray x = toCp949(a), y = toCp949(b);
  return x.size() <= y.size() ? y.startsWith(x) : x.startsWith(y);
}

// QByteArray compares unsigned bytes, a proper prefix first.
int compare(const QString& a, const QString& b) { return toCp949(a).compare(toCp949(b)); }

void setKoreanInput(QWidget* w) {
  if (!w) return;
  w->setAttribute(Qt::WA_InputMethodEnabled, true);
  Qt::InputMethodHints h = w->inputMethodHints();
  h &= ~(Qt::ImhPreferLatin | Qt::ImhLatinOnly | Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly |
         Qt::ImhUppercaseOnly | Qt::ImhLowercaseOnly | Qt::ImhDialableCharactersOnly | Qt::ImhEmailCharactersOnly |
         Qt::ImhUrlCharactersOnly);
  w->setInputMethodHints(h);
}

}  // namespace text
