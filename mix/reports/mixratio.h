#pragma once
// The batching plant's mix-ratio table MIXRATIO as the mix-ratio screen
// edits it: its columns with their entry controls, the list window's bounds
// and the statements built from the entry fields (values always bound).
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

namespace mixreports {

struct RatioColumn {
  const char* column;   // MIXRATIO column
  const char* caption;  // list heading
  const char* control;  // entry control's name
  const char* label;    // entry control's label
  bool number;
  int limit;            // text columns: entry limit; 0 none
};
// The 28 columns from MIXCODE on, in table order (the plant column is never written).
const QList<RatioColumn>& ratioColumns();
// The 29 list headings, the plant column first.
QStringList ratioHeadings();

// KS as stored: "0" for "KS", "1" for anything else.
inline QString ksCode(const QString& shown) { return shown == QLatin1String("KS") ? QStringLiteral("0") : QStringLiteral("1"); }
inline QString ksShown(const QString& stored) { return stored == QLatin1String("0") ? QStringLiteral("KS") : QStringLiteral("비KS"); }

// The list window's upper bound: the typed code's leading digits plus 100 in
// four digits with leading zeros, at most 9999.
QString upperBound(const QString& typed);

// A number typed into an entry field; false when the text is not one.
bool readNumber(const QString& text, double* value);

struct RatioStatement {
  QString sql;
  QVariantList params;
  QString notNumber;  // label of the first numeric field that holds no number: nothing may be sent
};
// `entries`: column -> the entry field's text (HONHWA1/2: the chosen name;
// KS: the shown entry). Insert: columns whose text is not empty; update:
// columns whose trimmed text is not empty, MIXCODE left out. KS always.
RatioStatement insertStatement(const QHash<QString, QString>& entries);
RatioStatement updateStatement(const QHash<QString, QString>& entries);

}  // namespace mixreports
