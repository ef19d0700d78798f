#pragma once
// The tools over the per-series standard mix files MDBF\MDESIGN<n> of the
// workstation: idong (a series' mixes appended to another), b_sakje (a
// series emptied), b_read (a series copied into C:\TMQ\MDBF), their
// one-character dialogs, and the fillers of the old entry forms.
#include <QDialog>
#include <QString>

class QWidget;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace mix {

// The series a one-character box stands for: the numeric value of its
// character; a letter, a blank or 0 cancel (0).
int boxSeries(const QString& text);
// MDBF\MDESIGN<n> of the workstation, made from the standard mix table's
// mixes of the series when the workstation has none yet.
QString workingMixFile(shell::Runtime& rt, int series);

struct ToolResult {
  bool done = false;
  int rows = 0;
};
// idong: the source rows read first, then appended to the target (the same
// series as both doubles it, once).
ToolResult idong(shell::Runtime& rt, int source, int target);
// b_sakje: every row of the series' file removed.
ToolResult b_sakje(shell::Runtime& rt, int series);
// b_read: C:\TMQ\MDBF\MDESIGN<n> emptied and given the working copy's rows.
// Drive C unmapped, or the fixed file being the working copy itself: nothing
// is emptied and the user is told.
ToolResult b_read(shell::Runtime& rt, int series);

// The dialog of the three tools, titled by the tool: boxes of one character, the
// value acted on when the box is left.
class SeriesToolDialog : public QDialog {
  Q_OBJECT

 public:
  enum Tool { Idong, Sakje, Read };
  SeriesToolDialog(shell::Runtime& rt, Tool tool, QWidget* parent = nullptr);
  frame::InputBox* first = nullptr;
  frame::InputBox* second = nullptr;  // idong's target
  void firstLeft();
  void secondLeft();
  ToolResult last;

 private:
  shell::Runtime& rt_;
  Tool tool_;
};

// The fillers air_on, bdgs_fly and mixdata: band rows of the series `msx`
// into the named controls of `form` (rows 1..11 of the chosen half), the
// other half disabled; the file padded to 22 rows.
void air_on(shell::Runtime& rt, QWidget* form, int which);
void bdgs_fly(shell::Runtime& rt, QWidget* form, int which);
void mixdata(shell::Runtime& rt, QWidget* form, int which);

}  // namespace mix
