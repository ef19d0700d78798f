#pragma once
// 프린터설정 of the print dialog: the printer the reports go to and its paper,
// kept until the program ends. Qt's page set-up on this platform offers the
// paper alone, so the printer is chosen here, before it.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace shell {

class PrinterSetupDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PrinterSetupDialog(QWidget* parent = nullptr);

  QComboBox* 프린터;      // the printers of the system, the program's printer current
  QPushButton* 용지설정;  // the page set-up of the chosen printer
  QPushButton* 확인;
  QPushButton* 취소;

 private:
  void applyChoice();
};

// Opens the dialog modally; true when 확인 made its printer the program's.
bool setupPrinter(QWidget* parent);

}  // namespace shell
