#pragma once
// menu: the program's start-up steps and its shut-down.
#include <QString>
#include <functional>

class QMainWindow;

namespace shell {

class Runtime;

struct StartupHooks {
  // The update check (run without the developer switch) and the outside
  // connections; both are replaced by their own routines when those exist.
  std::function<void(Runtime&)> updateCheck;
  std::function<void(Runtime&)> connect;
  bool showStartWindows = true;
  // The mount table read for the data folder's locks; empty: the kernel's.
  QString mountTable;
};

class Startup {
 public:
  Startup(Runtime& rt, QMainWindow* main, StartupHooks hooks = {});

  // Steps 1 to 21; the caller runs the event loop (step 22). A failing step
  // goes to the error box: Yes goes on with the next step.
  void run();
  // After the event loop: disconnect, commit what can be committed, close
  // every table. Edits that could not be written are told to the user.
  void shutdown();

  bool developerSwitch() const { return developer_; }

 private:
  Runtime& rt_;
  QMainWindow* main_;
  StartupHooks hooks_;
  bool developer_ = false;
};

// The first start on a machine: the workstation's own tables and
// configuration file, and the embedded default data folder, when they are not
// there yet.
void prepareWorkstation(Runtime& rt);
void prepareDataFolder(const QString& dataFolder, bool createData);

// Closes every table, committing what can be committed; returns the lines of
// what could not be written (already told to the user).
QStringList closeEverything(Runtime& rt);

}  // namespace shell
