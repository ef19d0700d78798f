#include "shell/startup_rules.h"

#include "platform/paths/paths.h"

namespace shell {

QString chooseDataFolder(bool developerSwitch, const QString& configDrive, const QString& programFolder,
                         const QString& shareFolder) {
  if (!developerSwitch) return shareFolder;
  // Beside the program folder: the parent folder, not a cut of six characters,
  // so that a program folder whose name is not five letters long still works.
  if (configDrive == QStringLiteral("C:")) return paths::severData(programFolder);
  return configDrive;
}

}  // namespace shell
