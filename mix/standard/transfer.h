#pragma once
// 동하중용배합전송: the series' mixes copied into the series' own mix file
// MDESIGN<n> of C:\KVQC\MDBF (the workstation folder's MDBF unless drive C is
// mapped), slump in centimetres, for the batching import and the older mix
// routines that read it.
#include <QString>

namespace shell {
class Runtime;
}

namespace standard {

// The folder of the per-series files.
QString mixFileFolder(shell::Runtime& rt);

struct TransferResult {
  bool ok = false;
  int rows = 0;
  QString file;   // the per-series file
  QString error;  // what was told when not ok
};

// The series' live rows of MDESIGN through the work table t_mdesign into the
// per-series file. The new content is written beside the file and replaces
// it only when complete; a file held elsewhere or that cannot be written is
// named in a message and stays as it was; a missing one is made with
// MDESIGN's fields. With chk.txt on the search path the file is shown in a
// browse afterwards.
TransferResult transferSeries(shell::Runtime& rt, const QString& series);

}  // namespace standard
