#pragma once
// Installation settings: what differs from plant to plant and is not kept in the
// data folder. One QSettings file (INI); README lists the keys.
#include <QSettings>
#include <QString>
#include <memory>

namespace shell {

class Installation {
 public:
  // The settings file: $KVQC_SETTINGS, else kvqc.ini in the user's config folder.
  static QString defaultFile();
  explicit Installation(const QString& file = defaultFile());

  // The per-user workstation folder (the program folder of the plant's
  // installations: TDBF, config.tmq, test.txt) and the data share's folder.
  QString workstationFolder() const;
  QString shareFolder() const;

  // For this run only (the window-less print run's --data): not written to the file.
  void overrideShareFolder(const QString& folder) { shareOverride_ = folder; }
  bool shareConfigured() const { return !shareOverride_.isEmpty() || s_->contains(QStringLiteral("folders/share")); }

  QString value(const QString& key, const QString& fallback = QString()) const;
  double number(const QString& key, double fallback) const;
  QSettings& settings() { return *s_; }

 private:
  std::unique_ptr<QSettings> s_;
  QString shareOverride_;
};

}  // namespace shell
