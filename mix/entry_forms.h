#pragma once
// The old entry forms air_on, bdgs and Mixdata: two halves of 11 rows of
// named boxes that their fillers load from the per-series files of the
// series `msx`; "1" and "2" run the filler for each half. Nothing is stored
// back.
#include <QDialog>

class QPushButton;

namespace shell {
class Runtime;
}

namespace mix {

class EntryForm : public QDialog {
  Q_OBJECT

 public:
  enum Kind { AirOn, Bdgs, Mixdata };
  EntryForm(shell::Runtime& rt, Kind kind, QWidget* parent = nullptr);
  QPushButton* Command1;  // the first half
  QPushButton* Command2;  // the second half
  void run(int which);

 private:
  shell::Runtime& rt_;
  Kind kind_;
};

}  // namespace mix
