#pragma once
// gaesan: the recomputation of one series of the standard mix table, with
// its progress written on a character grid and its problem log.
#include <QString>
#include <QStringList>
#include <functional>

namespace shell {
class Runtime;
}

namespace mix {

// The active window as the routine writes on it: lines and character
// columns, text written over what stands there.
class TextGrid {
 public:
  void put(int line, int column, const QString& text);
  QString line(int n) const { return lines_.value(n); }
  int lineCount() const { return int(lines_.size()); }
  // What stands at the place, `width` characters.
  QString at(int n, int column, int width) const { return line(n).mid(column, width); }
  void clear() {
    lines_.clear();
    if (changed) changed();
  }
  // Run after every write, so that a window showing the grid draws it at once.
  std::function<void()> changed;

 private:
  QStringList lines_;
};

// Opens the log in the program's own text window and returns when it closes.
using LogViewer = std::function<void(const QString& path)>;

struct GaesanRun {
  bool emptySeries = false;  // nothing done, nothing written
  int mixes = 0;             // rows visited
  int computed = 0;          // rows with a strength
  double lastCode = 0;
  bool problem = false;
  bool committed = true;
  QString closing;  // the closing line as shown
  QString logPath;
};

// Code as the progress and closing lines show it: 4 characters, "****" past 9999.
QString code4(double code);
// Line and column of the n-th designation of the progress list (0-based).
std::pair<int, int> progressPlace(int n);

// Recomputes the series from the start code. MDESIGN is put under table
// buffering for the run (its caller switches it back) and committed once.
// After a problem the log is opened in `viewer` (the screens pass the
// program's own text window, mix/logwindow.h) and the call returns when it
// closes.
GaesanRun gaesan(shell::Runtime& rt, const QString& series, double start, TextGrid& grid, const LogViewer& viewer);

}  // namespace mix
