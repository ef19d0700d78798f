// The masks of the frame's boxes: what a picture mask lets be typed where,
// and a number mask's digits, places and separators.
#include "frame/boxes.h"

#include <QRegularExpression>

#include "platform/text/text.h"

namespace frame {

MaskValidator::MaskValidator(const QString& mask, QObject* parent) : QValidator(parent), mask_(mask) {
  // Commas between the 9s of the whole part are the mask's separators, drawn
  // by the box, not typed as part of the number.
  static const QRegularExpression number(QStringLiteral("^9[9,]*(\\.9+)?$"));
  numeric_ = number.match(mask).hasMatch() && !mask.contains(QStringLiteral(",,")) &&
             !mask.contains(QStringLiteral(",."));
  if (numeric_) {
    const int point = mask.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? mask : mask.left(point);
    intDigits_ = int(whole.count(u'9'));
    decimals_ = point < 0 ? 0 : int(mask.size()) - point - 1;
    grouped_ = whole.contains(u',');
  }
}

QString MaskValidator::bare(const QString& typed) const {
  if (!grouped_) return typed;
  QString s = typed;
  return s.remove(u',');
}

bool MaskValidator::groupsRight(const QString& typed) const {
  // "6,000.0" or "6000.0", not "60,00.0": a comma typed stands where the
  // mask draws one.
  QString s = typed.trimmed();
  if (!s.contains(u',')) return true;
  if (!grouped_) return false;
  if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) s.remove(0, 1);
  const int point = int(s.indexOf(u'.'));
  if (point >= 0 && s.indexOf(u',', point) >= 0) return false;
  const QStringList groups = (point < 0 ? s : s.left(point)).split(u',');
  if (groups.front().isEmpty() || groups.front().size() > 3) return false;
  for (qsizetype i = 1; i < groups.size(); ++i)
    if (groups[i].size() != 3) return false;
  return true;
}

QValidator::State MaskValidator::validate(QString& input, int& pos) const {
  if (mask_.isEmpty()) return Acceptable;
  if (numeric_) {
    if (!groupsRight(input)) return Invalid;
    const QString s = bare(input).trimmed();
    if (s.isEmpty()) return Acceptable;
    static const QRegularExpression shape(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = shape.match(s);
    if (!m.hasMatch()) return Invalid;
    if (!signed_ && !m.captured(1).isEmpty()) return Invalid;
    const int whole = int(m.captured(1).size() + m.captured(2).size());
    const bool point = s.contains(QLatin1Char('.'));
    const int decimals = qMax(decimals_, fieldDecimals_);
    if (whole > intDigits_) return Invalid;
    if (point && decimals == 0) return Invalid;
    if (m.captured(3).size() > decimals) return Invalid;
    return Acceptable;
  }
  // Position by position, in CP949 bytes; a literal is put in by itself.
  QString out;
  int at = 0;  // byte position in the mask
  int newPos = pos;
  for (int i = 0; i < input.size(); ++i) {
    const QChar ch = input[i];
    if (at < mask_.size()) {
      const QChar m = mask_[at];
      if (m != u'9' && m != u'X' && ch != m) {
        out += m;
        ++at;
        if (i < pos) ++newPos;
      }
    }
    const int w = text::byteWidth(QString(ch));
    if (at + w > mask_.size()) return Invalid;
    for (int b = 0; b < w; ++b) {
      const QChar m = mask_[at + b];
      if (m == u'9') {
        if (!(ch.isDigit() || ch == u'+' || ch == u'-' || ch == u' ')) return Invalid;
      } else if (m != u'X' && ch != m) {
        return Invalid;
      }
    }
    out += ch;
    at += w;
  }
  input = out;
  pos = qMin(newPos, int(out.size()));
  return Acceptable;
}

}  // namespace frame
