#pragma once
// Dates as the run time writes them: ANSI order with the century, points
// between the parts. An empty date is a null QDate.
#include <QDate>
#include <QString>

namespace num {

// "yyyy.MM.dd"; an empty (null or invalid) date gives "    .  .  ".
QString dtoc(const QDate& d);
// "yyyyMMdd"; an empty date gives eight blanks, so index keys keep their width.
QString dtos(const QDate& d);
// Reads "yyyy.MM.dd" (also '/' or '-' between the parts, one- or two-digit
// month and day, blanks around). Anything else, an impossible day or a blank
// text gives the empty date.
QDate ctod(const QString& text);

}  // namespace num
