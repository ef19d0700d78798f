#pragma once
#include <QString>

namespace shell {

// The data folder, start-up steps 10 to 14: the configuration's drive on a
// developer machine ("C:" exactly meaning SEVER_DATA beside the program folder),
// else always the plant share's folder.
QString chooseDataFolder(bool developerSwitch, const QString& configDrive, const QString& programFolder,
                         const QString& shareFolder);

}  // namespace shell
