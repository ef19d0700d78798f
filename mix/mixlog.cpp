/*
 * Writes messages to a text file, making missing folders first; a message is counted even when the
 * file is closed and takes no bytes.
 */
#include "mix/mixlog.h"

#include <QDir>
#include <QFileInfo>

#include "platform/text/text.h"

namespace mix {

QByteArray logLine(const QString& text) { return text::toCp949(text) + QByteArray("\x0A\x0D", 2); }

LogFile::LogFile(const QString& path) : file_(path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  (void)file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void LogFile::line(const QString& text) {
  ++lines_;
  if (file_.isOpen()) file_.write(logLine(text));
}

}  // namespace mix
