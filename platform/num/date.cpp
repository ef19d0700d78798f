/*
 * Turns dates into fixed-width texts and back. A date that cannot be printed becomes blanks of the
 * same width, which ctod() reads as the null date.
 */
#include "platform/num/date.h"

#include <QRegularExpression>

namespace num {

namespace {
// A year above 9999 would take five digits, widen the text and break the sort order of dtos()
// keys.
bool printable(const QDate& d) { return d.isValid() && d.year() >= 1 && d.year() <= 9999; }
}  // namespace

QString dtoc(const QDate& d) {
  if (!printable(d)) return QStringLiteral("    .  .  ");
  return QStringLiteral("%1.%2.%3")
      .arg(d.year(), 4, 10, QLatin1Char('0'))
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString dtos(const QDate& d) {
  if (!printable(d)) return QString(8, u' ');
  return QStringLiteral("%1%2%3")
      .arg(d.year(), 4, 10, QLatin1Char('0'))
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QDate ctod(const QString& text) {
  // The second separator must repeat the first, so "2024.01-05" gives the null date.
  static const QRegularExpression re(QStringLiteral("^ *([0-9]{4})([./-])([0-9]{1,2})\\2([0-9]{1,2}) *$"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return QDate();
  const QDate d(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
  return d.isValid() && d.year() >= 1 ? d : QDate();
}

}  // namespace num
