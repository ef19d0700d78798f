// The sample form on screen over a fresh data folder, to look at the frame.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "frame/sample_form.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setFont(QFont(QStringLiteral("NanumGothic"), 10));
  QTemporaryDir dir;
  const QString data = dir.filePath("SEVER_DATA"), ws = dir.filePath("LKVQC");
  schema::createDataFolder(data);
  QDir().mkpath(ws);
  {
    QSettings s(dir.filePath("kvqc.ini"), QSettings::IniFormat);
    s.setValue("folders/workstation", ws);
    s.setValue("folders/share", data);
  }
  vars::Registry g;
  shell::Runtime rt(std::make_unique<shell::Installation>(dir.filePath("kvqc.ini")), &g);
  shell::setRuntime(&rt);
  shell::StartupHooks hooks;
  hooks.connect = [](shell::Runtime& r) {
    for (const char* h : {"nhnd1", "nhnd3", "nhnd4"}) r.g().set(h, 1);
  };
  hooks.showStartWindows = false;
  shell::Startup(rt, nullptr, hooks).run();
  frame::sample::createTable(data);
  frame::sample::fillDemo(rt);

  frame::sample::SampleForm form(rt);
  if (!form.openForm()) return 1;
  const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
  if (seconds > 0) QTimer::singleShot(seconds * 1000, &form, &QDialog::reject);
  form.show();
  return app.exec();
}
