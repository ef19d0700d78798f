#include "shell/startup_rules.h"

namespace shell {

QString chooseDataFolder(bool developerSwitch, const QString& configDrive, const QString& programFolder,
                         const QString& shareFolder) {
  if (!developerSwitch) return shareFolder;
  // The program folder ends with its separator and has a five-letter name
  // (LKVQC\): dropping six characters leaves the folder above it.
  if (configDrive == QStringLiteral("C:")) return programFolder.left(programFolder.size() - 6) + QStringLiteral("SEVER_DATA");
  return configDrive;
}

}  // namespace shell
