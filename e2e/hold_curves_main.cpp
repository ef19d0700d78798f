// Holds the workstation's grading curve tables as the grading forms of a
// running program do (exclusive opens), until its standard input ends.
//   kvqc_e2e_hold WORKSTATION-FOLDER
// Writes "held" on a line of its own once both are held.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "lab/aggregate/curve.h"
#include "lab/aggregate/grading.h"
#include "platform/xbase/dbf.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_e2e_hold WORKSTATION-FOLDER\n");
    return 2;
  }
  const QString ws = QString::fromLocal8Bit(argv[1]);
  std::unique_ptr<xb::DbfTable> held[2];
  try {
    int i = 0;
    for (aggregate::Form f : {aggregate::Form::NEWGR25, aggregate::Form::NEWGR5})
      held[i++] = xb::DbfTable::open(aggregate::installCurveTable(ws, f), xb::OpenMode::Exclusive);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_e2e_hold: %s\n", e.what());
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}
