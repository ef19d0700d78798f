#include "platform/num/num.h"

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

Decimal toDecimal(double x) {
  Decimal d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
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

}  // namespace

double round(double x, int decimals) {
  if (!std::isfinite(x) || x == 0.0) return x;
  Decimal d = toDecimal(x);
  // Number of digits kept: those before the point plus `decimals`.
  int keep = d.exp10 + decimals;
  if (keep >= int(d.digits.size())) return x;  // already exact at this precision
  if (keep < 0) return d.negative ? -0.0 : 0.0;
  bool up = d.digits[size_t(keep)] >= '5';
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
  if (kept.empty()) return d.negative ? -0.0 : 0.0;
  std::string text = (d.negative ? "-0." : "0.") + kept + "e" + std::to_string(exp10);
  double out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

QString str(double value, int width, int decimals) {
  if (width <= 0) return QString();
  for (int dec = decimals; dec >= 0; --dec) {
    double r = round(value, dec);
    QString s = QString::number(r, 'f', dec);
    if (s == "-0" || s.startsWith("-0.") && r == 0) s.remove(0, 1);
    if (s.size() <= width) return s.rightJustified(width, ' ');
  }
  return QString(width, '*');
}

}  // namespace num
