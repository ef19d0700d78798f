// Writes the certificates of every family into the resources folder:
//   kvqc_make_layouts RESOURCES_DIR
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "tools/layouts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_make_layouts RESOURCES_DIR\n");
    return 2;
  }
  // Captions are fitted to their places with the fonts' metrics.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir res(QString::fromLocal8Bit(argv[1]));
  try {
    for (const layouts::NamedLayout& n : layouts::allLayouts()) {
        const QString path = res.filePath(n.file);
        QDir().mkpath(QFileInfo(path).path());
        n.layout.save(path);
      }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_make_layouts: %s\n", e.what());
    return 1;
  }
  return 0;
}
