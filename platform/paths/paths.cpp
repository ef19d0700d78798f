#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dirent.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace paths {

namespace {

bool isAscii(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}
bool isAscii(const char* s, size_t n) {
  return std::all_of(s, s + n, [](char c) { return static_cast<unsigned char>(c) < 128; });
}

bool isSep(QChar c) { return c == u'\\' || c == u'/'; }

qsizetype lastSep(const QString& s) {
  return std::max(s.lastIndexOf(u'\\'), s.lastIndexOf(u'/'));
}

// Start of the file name: after the last separator, or after "C:".
qsizetype nameStart(const QString& s) {
  qsizetype i = lastSep(s);
  if (i >= 0) return i + 1;
  return hasDrive(s) ? 2 : 0;
}

QString childPath(const QString& dir, const QString& name) {
  return dir.endsWith(u'/') ? dir + name : dir + u'/' + name;
}

bool inside(const QString& path, const QString& root) {
  if (path == root) return true;
  return path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

}  // namespace

const QString& Result::value() const {
  if (!path_) throw std::logic_error("paths::Result: value() of a refused path");
  return *path_;
}

QString entryIn(const QString& dir, const QString& name) {
  if (QFileInfo::exists(childPath(dir, name))) return name;
  // readdir, not QDirIterator: no stat per entry, which matters in the daily-file
  // folders with thousands of names; a broken link is an entry too. An ASCII name
  // can only match an entry of the same byte length, and ASCII entries are
  // compared as bytes before anything is decoded.
  const QByteArray ascii = isAscii(name) ? name.toLatin1() : QByteArray();
  QString best;
  DIR* d = opendir(QFile::encodeName(dir).constData());
  if (!d) return best;
  while (const dirent* e = readdir(d)) {
    const char* raw = e->d_name;
    if (!ascii.isEmpty()) {
      const size_t n = strlen(raw);
      if (n != size_t(ascii.size()) || (isAscii(raw, n) && strcasecmp(raw, ascii.constData()) != 0)) continue;
    }
    const QString entry = QFile::decodeName(raw);
    if (entry == u"." || entry == u"..") continue;
    if (entry.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || entry < best)) best = entry;
  }
  closedir(d);
  return best;
}

QString lookup(const QString& base, const QStringList& parts) {
  // Most paths exist as written: one stat instead of a walk.
  QString whole = base;
  for (const QString& p : parts) whole = childPath(whole, p);
  if (QFileInfo::exists(whole)) return whole;
  QString cur = base;
  qsizetype i = 0;
  for (; i < parts.size(); ++i) {
    const QString hit = entryIn(cur, parts[i]);
    if (hit.isEmpty()) break;
    cur = childPath(cur, hit);
  }
  for (; i < parts.size(); ++i) cur = childPath(cur, parts[i]);
  return cur;
}

QString resolve(const QString& localPath) {
  const QString clean = QDir::cleanPath(QFileInfo(localPath).absoluteFilePath());
  return lookup(QStringLiteral("/"), clean.split(u'/', Qt::SkipEmptyParts));
}

QString makePath(const QString& localPath) {
  const QStringList parts = QDir::cleanPath(QFileInfo(localPath).absoluteFilePath()).split(u'/', Qt::SkipEmptyParts);
  QString cur = QStringLiteral("/");
  for (const QString& p : parts) {
    const QString hit = entryIn(cur, p);
    cur = childPath(cur, hit.isEmpty() ? p : hit);
    if (hit.isEmpty() && !QDir().mkdir(cur) && !QFileInfo(cur).isDir()) return {};
  }
  return cur;
}

Result join(const QString& folder, const QString& name) {
  if (name.contains(QChar(0))) return Fault::NulByte;
  if (name.size() >= 2 && isSep(name[0]) && isSep(name[1])) return Fault::Unc;
  if (!name.isEmpty() && isSep(name[0])) return Fault::Rooted;
  if (hasDrive(name)) return Fault::Drive;
  QStringList parts;
  for (const QString& p : windowsForm(name).split(u'\\')) {
    if (p.isEmpty() || p == u".") continue;
    if (p == u"..") return Fault::ParentStep;
    parts << p;
  }
  if (parts.isEmpty()) return Fault::Empty;
  const QString path = lookup(folder, parts);

  // Links: every existing step must stay inside the folder as the file system
  // sees it; a broken link is judged by where it points.
  const QString root = QFileInfo(folder).canonicalFilePath();
  if (root.isEmpty()) return path;  // nothing exists below a missing folder
  QString cur = folder;
  for (const QString& p : path.mid(folder.size()).split(u'/', Qt::SkipEmptyParts)) {
    cur = childPath(cur, p);
    QFileInfo fi(cur);
    if (!fi.isSymLink() && !fi.exists()) break;
    QString real = fi.canonicalFilePath();
    if (real.isEmpty()) real = QDir::cleanPath(fi.symLinkTarget());
    if (!inside(real, root)) return Fault::LinkOutside;
  }
  return path;
}

bool hasDrive(const QString& path) {
  return path.size() >= 2 && path[1] == u':' && path[0].unicode() < 128 && path[0].isLetter();
}

QString folderOf(const QString& path) { return path.left(nameStart(path)); }

QString fileName(const QString& path) { return path.mid(nameStart(path)); }

QString forceExt(const QString& path, const QString& ext) {
  const qsizetype start = nameStart(path);
  const qsizetype dot = path.lastIndexOf(u'.');
  const QString stem = dot >= start ? path.left(dot) : path;
  const QString e = ext.startsWith(u'.') ? ext.mid(1) : ext;
  return e.isEmpty() ? stem : stem + u'.' + e;
}

QString addbs(const QString& path) {
  if (path.isEmpty() || isSep(path.back())) return path;
  const bool slashes = path.contains(u'/') && !path.contains(u'\\');
  return path + (slashes ? u'/' : u'\\');
}

QString windowsForm(const QString& path) {
  QString s = path;
  return s.replace(u'/', u'\\');
}

QString severData(const QString& programFolder) {
  QString s = programFolder;
  while (!s.isEmpty() && isSep(s.back())) s.chop(1);
  const qsizetype i = nameStart(s);
  // A drive or file-system root has no parent: the folder goes under it.
  if (i == s.size()) return addbs(programFolder) + QStringLiteral("SEVER_DATA");
  return s.left(i) + QStringLiteral("SEVER_DATA");
}

}  // namespace paths
