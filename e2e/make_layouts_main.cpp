// Writes the certificates of the grading tests and the acceptance reports
// into the resources folder:
//   kvqc_make_layouts RESOURCES_DIR
#include <QDir>
#include <cstdio>

#include "e2e/layouts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_make_layouts RESOURCES_DIR\n");
    return 2;
  }
  const QDir res(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(res.filePath("print"));
  try {
    e2e::gradingLayout(e2e::GradingLayout::Coarse).save(res.filePath("print/NEWGR25.json"));
    e2e::gradingLayout(e2e::GradingLayout::Fine).save(res.filePath("print/NEWGR5.json"));
    e2e::acceptanceLayout(e2e::GradingLayout::Coarse).save(res.filePath("print/GRADE25.json"));
    e2e::acceptanceLayout(e2e::GradingLayout::Fine).save(res.filePath("print/GRADE5.json"));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_make_layouts: %s\n", e.what());
    return 1;
  }
  return 0;
}
