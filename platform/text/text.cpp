#include "platform/text/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace text {

QString fromCp949(QByteArrayView bytes) {
  QStringDecoder dec("CP949", QStringDecoder::Flag::Default);
  return dec.decode(bytes);
}

QByteArray toCp949(const QString& s) {
  QStringEncoder enc("CP949", QStringEncoder::Flag::Default);
  return enc.encode(s);
}

int byteWidth(const QString& s) { return int(toCp949(s).size()); }

}  // namespace text
