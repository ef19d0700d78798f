#pragma once
// The problem logs of the mix calculation (TDBF\GAESAN.TXT,
// TDBF\CON_GAESAN.TXT): CP949, one message a line, each line ended by the
// bytes 0x0A 0x0D.
#include <QFile>
#include <QString>

#include "mix/engine.h"

namespace mix {

class LogFile {
 public:
  // Creates the file anew (an existing one is emptied). A file that cannot
  // be created leaves the log closed: lines are then dropped, the run goes on.
  explicit LogFile(const QString& path);
  bool isOpen() const { return file_.isOpen(); }
  void line(const QString& text);
  void close() { file_.close(); }
  int lines() const { return lines_; }

 private:
  QFile file_;
  int lines_ = 0;
};

// Bytes of one line as the log holds them.
QByteArray logLine(const QString& text);

}  // namespace mix
