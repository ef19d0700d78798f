/*
 * Lets the user pick the printer that report::programPrinter() stands for and set up its paper.
 * The dialog starts on that printer, or on the system default when it has none in the list. Both
 * the paper button and 확인 go through applyChoice, which writes the selection into the shared
 * QPrinter.
 */
#include "shell/printersetup.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/report/render.h"
#include "platform/ui/messages.h"

namespace shell {

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("프린터설정"));
  setWindowTitle(QStringLiteral("프린터설정"));
  setModal(true);
  프린터 = new QComboBox(this);
  프린터->setObjectName(QStringLiteral("프린터"));
  용지설정 = new QPushButton(QStringLiteral("용지 설정"), this);
  확인 = new QPushButton(QStringLiteral("확  인"), this);
  취소 = new QPushButton(QStringLiteral("취  소"), this);
  확인->setDefault(true);

  const QStringList names = report::printerNames();
  프린터->addItems(names);
  QString current = report::programPrinter().printerName();
  if (current.isEmpty() || !names.contains(current)) current = report::defaultPrinterName();
  // indexOf gives -1 for a name not in the list, and max turns that into the first entry.
  프린터->setCurrentIndex(std::max(0, int(names.indexOf(current))));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("프린터"), this));
  row->addWidget(프린터, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {용지설정, 확인, 취소}) buttons->addWidget(b);
  auto* v = new QVBoxLayout(this);
  v->addLayout(row);
  if (names.isEmpty()) v->addWidget(new QLabel(QStringLiteral("이 컴퓨터에는 설정된 프린터가 없습니다."), this));
  v->addLayout(buttons);
  // Without printers there is nothing to choose or set up, but 확인 still closes the dialog.
  프린터->setEnabled(!names.isEmpty());
  용지설정->setEnabled(!names.isEmpty());

  // The paper belongs to the printer: the one chosen is set up, and stays chosen.
  connect(용지설정, &QPushButton::clicked, this, [this] {
    applyChoice();
    report::pageSetup(this);
  });
  connect(확인, &QPushButton::clicked, this, [this] {
    applyChoice();
    accept();
  });
  connect(취소, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty list gives an empty name, which leaves the printer as it is; so does the name already
// in force.
void PrinterSetupDialog::applyChoice() {
  const QString name = 프린터->currentText();
  QPrinter& p = report::programPrinter();
  if (!name.isEmpty() && p.printerName() != name) p.setPrinterName(name);
}

bool setupPrinter(QWidget* parent) {
  PrinterSetupDialog d(parent);
  return ui::execOver(d) == QDialog::Accepted;
}

}  // namespace shell
