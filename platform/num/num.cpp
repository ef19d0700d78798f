#include "platform/num/num.h"

#include "platform/text/text.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace num {

namespace {

// Decimal digits and exponent of the shortest representation: value = 0.d1d2d3... * 10^exp10.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; empty means zero
  int exp10 = 0;
};

// `significant` 0 is the shortest representation; otherwise that many digits.
Decimal toDecimal(double x, int significant = 0) {
  Decimal d;
  char buf[64];
  auto res = significant > 0
                 ? std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, significant - 1)
                 : std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string s(buf, res.ptr);
  if (!s.empty() && s[0] == '-') {
    d.negative = true;
    s.erase(0, 1);
  }
  auto e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp = std::stoi(s.substr(e + 1));
  for (char c : mant)
    if (c != '.') d.digits.push_back(c);
  // mantissa d.ddd * 10^exp == 0.dddd * 10^(exp+1)
  d.exp10 = exp + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exp10 = 0;
  return d;
}

bool isDigitPlace(QChar c) { return c == u'9' || c == u'#'; }

// Template places of a text picture; everything else is a literal.
bool isTextPlace(QChar c) {
  switch (c.unicode()) {
    case u'9': case u'#': case u'X': case u'x': case u'A': case u'a':
    case u'N': case u'n': case u'!': case u'L': case u'l': case u'Y': case u'y':
      return true;
    default:
      return false;
  }
}

struct Picture {
  QString functions;  // upper-case letters after '@'
  QString tmpl;
  bool has(char16_t f) const { return functions.contains(QChar(f)); }
};

Picture parse(const QString& picture) {
  Picture p;
  if (!picture.startsWith(u'@')) {
    p.tmpl = picture;
    return p;
  }
  const qsizetype blank = picture.indexOf(u' ');
  p.functions = picture.mid(1, blank < 0 ? -1 : blank - 1).toUpper();
  if (blank >= 0) p.tmpl = picture.mid(blank + 1);
  return p;
}

QString leftAligned(const QString& s) {
  const QString t = text::ltrim(s);
  return t + QString(s.size() - t.size(), u' ');
}

}  // namespace

QString shortest(double x) {
  char buf[400];  // the widest double in fixed notation: 309 digits, sign and point
  auto res = std::to_chars(buf, buf + sizeof buf, x == 0 ? 0.0 : x, std::chars_format::fixed);
  return QString::fromLatin1(buf, res.ptr - buf);
}

double round(double x, int decimals) {
  if (!std::isfinite(x) || x == 0.0) return x == 0.0 ? 0.0 : x;
  // The decimal value is read to 8 places past the cut (at most the 15 digits
  // a double holds faithfully) before the half is judged. A difference of
  // stored decimals carries the binary error of its operands, not of its own
  // size: (2000.0 - 1994.9) / 2000.0 x 100 = 0.25499999999999545 is read as
  // 0.255. A result of sums, differences and ratios of values with up to three
  // decimals (up to 9999.999) that is not on a half lies further from it than
  // those places, so it is never pulled onto one. A cut past the 15 digits
  // reads the shortest representation instead.
  constexpr int kPlacesPastCut = 8;
  const int magnitude = toDecimal(x, 15).exp10;
  const int significant = std::min(15, magnitude + decimals + kPlacesPastCut);
  if (significant <= 0) return 0.0;
  Decimal d = toDecimal(x, significant);
  // Number of digits kept: those before the point plus `decimals`.
  int keep = d.exp10 + decimals;
  if (keep >= 15) {
    d = toDecimal(x);
    keep = d.exp10 + decimals;
  }
  if (keep >= int(d.digits.size())) keep = int(d.digits.size());
  if (d.digits.empty()) return 0.0;
  if (keep < 0) return 0.0;
  bool up = keep < int(d.digits.size()) && d.digits[size_t(keep)] >= '5';
  std::string kept = d.digits.substr(0, size_t(keep));
  int exp10 = d.exp10;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && kept[size_t(i)] == '9') kept[size_t(i--)] = '0';
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      ++exp10;
    } else {
      ++kept[size_t(i)];
    }
  }
  if (kept.empty()) return 0.0;
  std::string txt = (d.negative ? "-0." : "0.") + kept + "e" + std::to_string(exp10);
  double out = 0;
  std::from_chars(txt.data(), txt.data() + txt.size(), out);
  return out;
}

QString str(double value, int width, int decimals) {
  if (width <= 0) return QString();
  if (!std::isfinite(value)) return QString(width, u'*');
  for (int dec = std::max(decimals, 0); dec >= 0; --dec) {
    const double r = round(value, dec);
    const QString s = QString::number(r == 0 ? 0.0 : r, 'f', dec);
    if (s.size() <= width) return s.rightJustified(width, u' ');
  }
  return QString(width, u'*');
}

double val(const QString& text) {
  std::string s;
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto ch = [&](qsizetype k) { return k < n ? text[k].unicode() : char16_t(0); };
  auto digit = [&](qsizetype k) { return ch(k) >= u'0' && ch(k) <= u'9'; };
  while (ch(i) == u' ') ++i;
  if (ch(i) == u'+' || ch(i) == u'-') s.push_back(char(ch(i++)));
  bool any = false;
  while (digit(i)) s.push_back(char(ch(i++))), any = true;
  if (ch(i) == u'.') {
    s.push_back('.');
    ++i;
    while (digit(i)) s.push_back(char(ch(i++))), any = true;
  }
  if (!any) return 0.0;
  if (ch(i) == u'e' || ch(i) == u'E') {
    qsizetype k = i + 1;
    if (ch(k) == u'+' || ch(k) == u'-') ++k;
    if (digit(k)) {
      s.push_back('e');
      for (qsizetype j = i + 1; j < k; ++j) s.push_back(char(ch(j)));
      while (digit(k)) s.push_back(char(ch(k++)));
    }
  }
  const char* b = s.data();
  if (*b == '+') ++b;
  double out = 0;
  const auto res = std::from_chars(b, s.data() + s.size(), out);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large shows as asterisks through str(); too small is zero.
    const bool neg = s[0] == '-';
    const bool tiny = s.find("e-") != std::string::npos;
    return tiny ? 0.0 : (neg ? -HUGE_VAL : HUGE_VAL);
  }
  return out == 0 ? 0.0 : out;
}

double intPart(double x) {
  const double t = std::trunc(x);
  return t == 0 ? 0.0 : t;
}

double mod(double dividend, double divisor) {
  if (divisor == 0) return dividend;
  const double r = dividend - divisor * std::floor(dividend / divisor);
  return r == 0 ? 0.0 : r;
}

double ceiling(double x) {
  const double c = std::ceil(x);
  return c == 0 ? 0.0 : c;
}

double floor(double x) {
  const double f = std::floor(x);
  return f == 0 ? 0.0 : f;
}

QString transform(double value, const QString& picture) {
  const Picture p = parse(picture);
  const QString& t = p.tmpl;
  if (t.isEmpty()) {
    if (p.has(u'Z') && round(value, 15) == 0) return QString();
    return shortest(value);
  }
  const qsizetype point = t.indexOf(u'.');
  const qsizetype intEnd = point < 0 ? t.size() : point;
  int intPlaces = 0, decPlaces = 0;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (isDigitPlace(t[i])) ++(i < intEnd ? intPlaces : decPlaces);

  const double r = std::isfinite(value) ? round(value, decPlaces) : value;
  if (p.has(u'Z') && r == 0) return QString(t.size(), u' ');
  const bool negative = r < 0;
  const QString digits = std::isfinite(r) ? QString::number(std::fabs(r), 'f', decPlaces) : QString();
  const qsizetype dot = digits.indexOf(u'.');
  QString whole = dot < 0 ? digits : digits.left(dot);
  const QString frac = dot < 0 ? QString() : digits.mid(dot + 1);
  if (whole == u"0" && intPlaces == 0) whole.clear();

  QString out = t;
  if (!std::isfinite(r) || whole.size() + (negative ? 1 : 0) > intPlaces ||
      (whole.isEmpty() && negative)) {
    for (QChar& c : out)
      if (c != u'.') c = u'*';
    return out;
  }
  // Whole part, right to left; the sign goes just before the first digit.
  qsizetype next = whole.size() - 1;
  bool signPlaced = !negative;
  for (qsizetype i = intEnd - 1; i >= 0; --i) {
    const QChar c = t[i];
    if (isDigitPlace(c)) {
      if (next >= 0) {
        out[i] = whole[next--];
      } else if (!signPlaced) {
        out[i] = u'-';
        signPlaced = true;
      } else {
        out[i] = u' ';
      }
    } else if (c == u',') {
      out[i] = next >= 0 ? u',' : u' ';
    }
  }
  // Decimal places, left to right.
  qsizetype f = 0;
  for (qsizetype i = intEnd + 1; i < t.size(); ++i)
    if (isDigitPlace(t[i])) out[i] = f < frac.size() ? frac[f++] : u'0';
  return p.has(u'B') ? leftAligned(out) : out;
}

QString transform(const QString& value, const QString& picture) {
  const Picture p = parse(picture);
  const bool upper = p.has(u'!');
  if (p.tmpl.isEmpty()) return upper ? text::upper(value) : value;
  const bool insert = p.has(u'R');
  const QString& t = p.tmpl;

  // The value as characters with their byte widths.
  QStringList chars;
  for (qsizetype i = 0; i < value.size();) {
    const qsizetype len =
        value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate() ? 2 : 1;
    chars.append(value.mid(i, len));
    i += len;
  }
  qsizetype next = 0;
  QString out;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (!isTextPlace(c)) {
      out.append(c);
      if (!insert && next < chars.size()) ++next;  // the literal takes this place of the text
      continue;
    }
    if (next >= chars.size()) {
      out.append(u' ');
      continue;
    }
    const QString ch = chars[next++];
    if (text::byteWidth(ch) == 2) {
      if (i + 1 < t.size() && isTextPlace(t[i + 1])) {
        out.append(ch);
        ++i;
      } else {
        out.append(u' ');  // half a character does not fit
      }
      continue;
    }
    out.append(upper || c == u'!' ? text::upper(ch) : ch);
  }
  return out;
}

}  // namespace num
