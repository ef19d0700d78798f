#pragma once
// CP949 text as the data files and printed documents count it: widths,
// positions and lengths are bytes, a Hangul syllable taking two.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace text {

// Bytes on disk -> text. Invalid or truncated byte sequences become U+FFFD.
QString fromCp949(QByteArrayView bytes);
// Text -> bytes on disk. Characters CP949 cannot hold become '?'.
QByteArray toCp949(const QString& s);

// Number of CP949 bytes the text takes.
int byteWidth(const QString& s);

}  // namespace text
