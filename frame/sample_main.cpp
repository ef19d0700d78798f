// The sample form on screen over a fresh data folder, to look at the frame.
#include <QApplication>
#include <cstdio>
#include <QFont>
#include <QTimer>

#include "frame/sample_form.h"
#include "frame/shared_dialogs.h"
#include "shell/test_plant.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setFont(QFont(QStringLiteral("NanumGothic"), 10));
  shell::testing::Plant plant;
  plant.start();
  frame::sample::createTable(plant.data());
  frame::sample::fillDemo(*plant.rt);
  frame::registerSharedDialogs(*plant.rt);
  // Where the table lies, for reading it back while trying the form.
  std::fprintf(stderr, "data folder: %s\n", qPrintable(plant.data()));

  frame::sample::SampleForm form(*plant.rt);
  if (!form.openForm()) return 1;
  const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
  if (seconds > 0) QTimer::singleShot(seconds * 1000, &form, &QDialog::reject);
  form.show();
  return app.exec();
}
