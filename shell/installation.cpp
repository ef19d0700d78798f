/*
 * Finds the program's folders and reads single settings from one INI file, opened when the object
 * is built. A folder getter takes the configured path first and otherwise falls back to a folder
 * under dataRoot(), so an empty file still gives a path. Folder results pass through cleanPath,
 * whichever source they come from.
 */
#include "shell/installation.h"

#include <QDir>
#include <QStandardPaths>

namespace shell {

namespace {
QString dataRoot() {
  QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(root).filePath(QStringLiteral("kvqc"));
}
}  // namespace

QString Installation::defaultFile() {
  const QString env = qEnvironmentVariable("KVQC_SETTINGS");
  // An empty variable counts as unset.
  if (!env.isEmpty()) return env;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("kvqc/kvqc.ini");
}

Installation::Installation(const QString& file) : s_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

// A five-letter program folder with SEVER_DATA beside it, so that the developer
// rule "drive C means SEVER_DATA beside the program folder" finds the default data.
QString Installation::workstationFolder() const {
  QString f = s_->value(QStringLiteral("folders/workstation")).toString();
  if (f.isEmpty()) f = QDir(dataRoot()).filePath(QStringLiteral("LKVQC"));
  return QDir::cleanPath(f);
}

QString Installation::shareFolder() const {
  // The override wins before the settings are even read.
  if (!shareOverride_.isEmpty()) return QDir::cleanPath(shareOverride_);
  QString f = s_->value(QStringLiteral("folders/share")).toString();
  if (f.isEmpty()) f = QDir(dataRoot()).filePath(QStringLiteral("SEVER_DATA"));
  return QDir::cleanPath(f);
}

QString Installation::value(const QString& key, const QString& fallback) const {
  return s_->value(key, fallback).toString();
}

double Installation::number(const QString& key, double fallback) const {
  bool ok = false;
  // A missing key or text such as "abc" leaves ok false and gives the fallback; a stored 0 is
  // returned as 0.
  double v = s_->value(key).toDouble(&ok);
  return ok ? v : fallback;
}

}  // namespace shell
