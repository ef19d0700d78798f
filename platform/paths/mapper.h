#pragma once
// The system's path texts -> local paths.
//
//   "G:\KVCHUL\RCHUL\SODBF\"     drive letter -> its folder from the settings
//   "\\PLANTSRV\DATA\SEVER_DATA" share        -> its mount folder from the settings
//   "TDBF\SEO.DBF", "..\sever_data\x"         -> under the workstation folder,
//                                                which is the system's program folder
//   "/home/u/...", "\x"          rooted       -> the local file system
//
// Each name on the way is found ignoring case (TDBF/tdbf, Korean names as they
// are). Nothing is cached, so files made or renamed by another workstation are
// seen at once.
#include "platform/paths/paths.h"

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

namespace paths {

struct Config {
  // The per-user workstation folder: config.tmq, test.txt, TDBF, PRINT working
  // copies. Relative texts start here.
  QString workFolder;
  // The installed program folder, read only; searched after the workstation
  // folder when a file is looked up by bare name.
  QString programFolder;
  QMap<QString, QString> drives;  // "C" -> local folder
  QMap<QString, QString> shares;  // "host\share" -> local folder; case is ignored

  // Keys: folders/workstation (default: the AppDataLocation), folders/program
  // (default: the executable's folder), drives/<letter>, shares/<host>/<share>.
  static Config fromSettings(QSettings& settings);
};

class Mapper {
 public:
  explicit Mapper(Config config);
  explicit Mapper(QSettings& settings) : Mapper(Config::fromSettings(settings)) {}

  // The local path of a text; refused for an unmapped drive or share, an empty
  // text or a NUL byte. ".." steps stop at the root of a drive or share, as on
  // Windows. A trailing separator is dropped.
  Result toLocal(const QString& text) const;

  // join() under the folder a text names.
  Result join(const QString& folderText, const QString& name) const;

  // The workstation folder with its trailing separator: the program folder
  // `p_dir` of the system's texts.
  QString programDir() const;
  const Config& config() const { return config_; }

  // Ordered folders for files looked up by bare name; relative entries ("PRG",
  // "PRINT") lie under the workstation folder and then the installed program
  // folder. Start-up sets it twice, so it is replaced as a whole.
  void setSearchPath(const QStringList& folders) { searchPath_ = folders; }
  const QStringList& searchPath() const { return searchPath_; }
  // The workstation folder first, then the installed program folder, then each
  // folder of the search path in order: the local path of the first hit. A name
  // that would leave its folder finds nothing.
  std::optional<QString> findOnSearchPath(const QString& name) const;

 private:
  QStringList rootsOf(const QString& folderText) const;

  Config config_;
  QStringList searchPath_;
};

}  // namespace paths
