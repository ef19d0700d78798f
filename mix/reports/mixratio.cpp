/*
 * Describes the columns of MIXRATIO once and derives from that list both the list headings and the
 * INSERT and UPDATE statements. A statement is built by walking the columns, taking each entry's
 * text, checking numbers with readNumber and collecting column names and bound values side by
 * side. A text that is no number doesn't stop the build but is reported in notNumber, so callers
 * must look there before sending anything.
 */
#include "mix/reports/mixratio.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/sql/connection.h"

namespace mixreports {

const QList<RatioColumn>& ratioColumns() {
  // The order here sets the order of headings and bound values. Labels may differ from column
  // names: a bad number in C3 is reported as B1.
  static const QList<RatioColumn> c{
      {"MIXCODE", "배합비코드", "배합비코드", "배합비코드", false, 4},
      {"SPECCODE", "규격코드", "규격코드", "규격 코드", false, 9},
      {"HONKIND", "혼화제종류", "혼화제종류", "혼화제종류", false, 1},
      {"SEQNO", "일련번호", "일련번호", "일련번호", false, 1},
      {"WC", "WC", "WC", "WC", true, 0},
      {"SA", "SA", "SA", "SA", true, 0},
      {"W1", "W1", "W1", "W1", true, 0},
      {"W2", "W2", "W2", "W2", true, 0},
      {"W3", "W3", "W3", "W3", true, 0},
      {"C1", "C1", "C1", "C1", true, 0},
      {"C2", "C2", "C2", "C2", true, 0},
      {"C3", "C3", "C3", "B1", true, 0},
      {"C4", "C4", "C4", "B2", true, 0},
      {"G1", "G1", "G1", "G1", true, 0},
      {"G2", "G2", "G2", "G2", true, 0},
      {"G3", "G3", "G3", "G3", true, 0},
      {"G4", "G4", "G4", "G4", true, 0},
      {"S1", "S1", "S1", "S1", true, 0},
      {"S2", "S2", "S2", "S2", true, 0},
      {"S3", "S3", "S3", "S3", true, 0},
      {"HONHWA1", "혼화제1", "혼화제1", "혼화제1", false, 0},
      {"HONHWA2", "혼화제2", "혼화제2", "혼화제2", false, 0},
      {"AD1", "AD1", "AD1", "AD1", true, 0},
      {"AD2", "AD2", "AD2", "AD2", true, 0},
      {"AIR1", "AIR1", "AIR1", "AIR1", true, 0},
      {"AIR2", "AIR2", "AIR2", "AIR2", true, 0},
      {"KS", "KS구분", "KS", "KS 구분", false, 0},
      {"FILLER", "비고", "비고", "비고", false, 30},
  };
  return c;
}

QStringList ratioHeadings() {
  // The extra heading in front shifts the rest by one, so ratioColumns()[i] stands under heading i
  // + 1.
  QStringList h{QStringLiteral("공장구분")};
  for (const RatioColumn& c : ratioColumns()) h << QString::fromUtf8(c.caption);
  return h;
}

QString upperBound(const QString& typed) {
  int digits = 0;
  while (digits < typed.size() && typed[digits].isDigit() && typed[digits].unicode() < 128) ++digits;
  // Four characters hold the typed code; more digits than that never make a code.
  const double n = digits ? typed.left(std::min(digits, 9)).toDouble() : 0;
  // "0150" gives "0250", "12A3" counts only the 12 and gives "0112", "9950" stops at "9999", and
  // text without leading digits gives "0100".
  const int bound = int(std::min(n + 100, 9999.0));
  return QStringLiteral("%1").arg(bound, 4, 10, QLatin1Char('0'));
}

bool readNumber(const QString& text, double* value) {
  // Accepts "12.", ".5" and "-3", but not an empty text, "1e3" or "1,000". On a mismatch the
  // caller's value is left untouched.
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
  const QString t = text.trimmed();
  if (!number.match(t).hasMatch()) return false;
  if (value) *value = t.toDouble();
  return true;
}

namespace {

RatioStatement build(const QHash<QString, QString>& entries, bool update) {
  RatioStatement s;
  QStringList cols;
  for (const RatioColumn& c : ratioColumns()) {
    const QString col = QString::fromLatin1(c.column);
    if (col == QLatin1String("KS")) {
      cols << col;
      // KS is written whatever was entered, a missing entry becoming "1". This also guarantees
      // that neither statement ends up with an empty column list.
      s.params << ksCode(entries.value(col));
      continue;
    }
    if (update && col == QLatin1String("MIXCODE")) continue;
    const QString text = entries.value(col);
    // An emptied field is left out of an update, so the stored value stays. An insert skips only
    // truly empty text, so blanks in a numeric field are reported as no number.
    if (update ? text.trimmed().isEmpty() : text.isEmpty()) continue;
    if (c.number) {
      double v = 0;
      if (!readNumber(text, &v)) {
        if (s.notNumber.isEmpty()) s.notNumber = QString::fromUtf8(c.label);
        continue;
      }
      s.params << v;
    } else {
      s.params << text;
    }
    // Reached only once a value has been bound, which keeps names and parameters paired.
    cols << col;
  }
  if (update) {
    QStringList sets;
    for (const QString& c : cols) sets << sql::quoteIdentifier(c) + QStringLiteral(" = ?");
    s.sql = QStringLiteral("UPDATE MIXRATIO SET ") + sets.join(QStringLiteral(", ")) +
            QStringLiteral(" WHERE MIXCODE = ?");
    // Must be bound last, since the WHERE placeholder follows those of the SET list.
    s.params << entries.value(QStringLiteral("MIXCODE"));
  } else {
    QStringList quoted, marks;
    for (const QString& c : cols) {
      quoted << sql::quoteIdentifier(c);
      marks << QStringLiteral("?");
    }
    s.sql = QStringLiteral("INSERT INTO MIXRATIO (") + quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
            marks.join(QStringLiteral(", ")) + u')';
  }
  return s;
}

}  // namespace

RatioStatement insertStatement(const QHash<QString, QString>& entries) { return build(entries, false); }
RatioStatement updateStatement(const QHash<QString, QString>& entries) { return build(entries, true); }

}  // namespace mixreports
