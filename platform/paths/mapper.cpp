/*
 * Turns the system's path texts into local paths. toLocal() brings a text to backslashes, chooses
 * a start folder by its prefix (share, drive, root or none), reduces the remaining parts and hands
 * them to lookup(), which matches them on disk ignoring case. findOnSearchPath() expands its
 * folders through rootsOf() and tries the name under them in order. The configured folders are
 * made absolute once, in the constructor; the lookups read them and change nothing.
 */
#include "platform/paths/mapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace paths {

namespace {

// An empty text counts as relative, which is how findOnSearchPath() gets the two base folders from
// rootsOf(QString()).
bool isRelative(const QString& backslashed) {
  return !backslashed.startsWith(u'\\') && !hasDrive(backslashed);
}

QString localFolder(const QString& f) { return f.isEmpty() ? f : QDir::cleanPath(QFileInfo(f).absoluteFilePath()); }

// ".." stops at the root, as Windows has it; empty and "." parts go.
QStringList normalised(const QStringList& raw) {
  QStringList out;
  for (const QString& p : raw) {
    if (p.isEmpty() || p == u".") continue;
    if (p == u"..") {
      // "a\..\..\b" gives {"b"}: the first ".." removes "a", the second finds nothing left to
      // remove.
      if (!out.isEmpty()) out.removeLast();
      continue;
    }
    out << p;
  }
  return out;
}

// The pointer leads into the map itself, so it holds only while the map is unchanged.
const QString* findIgnoringCase(const QMap<QString, QString>& map, const QString& key) {
  for (auto it = map.cbegin(); it != map.cend(); ++it)
    if (it.key().compare(key, Qt::CaseInsensitive) == 0) return &it.value();
  return nullptr;
}

// A relative text under a local folder, "..\x" included.
QString under(const QString& start, const QString& backslashed) {
  // The start folder's own parts go into the same list, so ".." can climb out of it: "/q/LKVQC"
  // with "..\x" gives "/q/x".
  return lookup(QStringLiteral("/"), normalised(windowsForm(start).split(u'\\') + backslashed.split(u'\\')));
}

}  // namespace

Config Config::fromSettings(QSettings& s) {
  Config c;
  c.workFolder = s.value(QStringLiteral("folders/workstation")).toString();
  if (c.workFolder.isEmpty()) c.workFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  c.programFolder = s.value(QStringLiteral("folders/program")).toString();
  if (c.programFolder.isEmpty()) c.programFolder = QCoreApplication::applicationDirPath();

  s.beginGroup(QStringLiteral("drives"));
  for (const QString& k : s.childKeys())
    if (k.size() == 1 && k[0].unicode() < 128 && k[0].isLetter()) c.drives[k.toUpper()] = s.value(k).toString();
  s.endGroup();

  s.beginGroup(QStringLiteral("shares"));
  for (const QString& host : s.childGroups()) {
    s.beginGroup(host);
    for (const QString& share : s.childKeys()) c.shares[host + u'\\' + share] = s.value(share).toString();
    s.endGroup();
  }
  s.endGroup();
  return c;
}

Mapper::Mapper(Config config) : config_(std::move(config)) {
  config_.workFolder = localFolder(config_.workFolder);
  config_.programFolder = localFolder(config_.programFolder);
  for (QString& f : config_.drives) f = localFolder(f);
  for (QString& f : config_.shares) f = localFolder(f);
}

QString Mapper::programDir() const { return addbs(config_.workFolder); }

Result Mapper::toLocal(const QString& text) const {
  if (text.isEmpty()) return Fault::Empty;
  if (text.contains(QChar(0))) return Fault::NulByte;
  const QString s = windowsForm(text);

  // Shares must be told first, because they would also pass the check for one leading backslash
  // below.
  if (s.startsWith(QStringLiteral("\\\\"))) {
    const QStringList raw = s.mid(2).split(u'\\');
    if (raw.size() < 2 || raw[0].isEmpty() || raw[1].isEmpty()) return Fault::NoShare;
    const QString* folder = findIgnoringCase(config_.shares, raw[0] + u'\\' + raw[1]);
    if (!folder) return Fault::UnmappedShare;
    return lookup(*folder, normalised(raw.mid(2)));
  }
  if (hasDrive(s)) {
    const QString* folder = findIgnoringCase(config_.drives, s.left(1));
    if (!folder) return Fault::UnmappedDrive;
    // "C:x" and "C:\x" give the same parts, as the empty one is dropped; both start at the drive's
    // folder.
    return lookup(*folder, normalised(s.mid(2).split(u'\\')));
  }
  if (s.startsWith(u'\\')) return lookup(QStringLiteral("/"), normalised(s.split(u'\\')));
  return under(config_.workFolder, s);
}

Result Mapper::join(const QString& folderText, const QString& name) const {
  const Result folder = toLocal(folderText);
  if (!folder) return folder;
  // Qualified because the plain name would mean this member function, which would then call
  // itself.
  return paths::join(*folder, name);
}

QStringList Mapper::rootsOf(const QString& folderText) const {
  const QString s = windowsForm(folderText);
  QStringList roots;
  if (isRelative(s)) {
    roots << under(config_.workFolder, s);
    if (!config_.programFolder.isEmpty()) roots << under(config_.programFolder, s);
  } else if (const Result r = toLocal(s)) {
    roots << *r;
  }
  return roots;
}

std::optional<QString> Mapper::findOnSearchPath(const QString& name) const {
  QStringList folders = rootsOf(QString());
  for (const QString& f : searchPath_) folders << rootsOf(f);
  // The first occurrence stays, so the order of precedence is kept.
  folders.removeDuplicates();
  for (const QString& f : folders) {
    const Result r = paths::join(f, name);
    if (r && QFileInfo::exists(*r)) return *r;
  }
  return std::nullopt;
}

}  // namespace paths
