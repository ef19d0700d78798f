#include "platform/paths/paths.h"

#include "platform/paths/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace paths {

namespace {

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
  // Most names exist as written: one status call instead of a listing. In a
  // folder whose listing the run keeps, the listing answers.
  if (!keeps(dir) && statFile(childPath(dir, name))) return name;
  return listedEntry(dir, name).name;
}

QString lookup(const QString& base, const QStringList& parts) {
  QString whole = base;
  for (const QString& p : parts) whole = childPath(whole, p);
  // Most paths exist as written: one status call instead of a walk; under a
  // folder whose listings the run keeps, the listings answer without one.
  if (!keeps(base) && statFile(whole)) return whole;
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
  for (int round = 0;; ++round) {
    QString cur = QStringLiteral("/");
    QStringList walked;
    for (const QString& p : parts) {
      walked << cur;
      const QString hit = entryIn(cur, p);
      cur = childPath(cur, hit.isEmpty() ? p : hit);
      if (hit.isEmpty() && !QDir().mkdir(cur) && !QFileInfo(cur).isDir()) return {};
    }
    // A run's kept listing may still hold a folder removed since: then the
    // folders on the way are read again and the missing levels made.
    if (!keeps(QFileInfo(cur).path()) || round > 0 || QFileInfo(cur).isDir()) return cur;
    for (const QString& w : walked) forgetFolder(w);
  }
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
  QString path;
  if (keeps(folder)) {
    // The kept listings tell which steps exist and which may be links; a
    // path of plain files and folders stays inside the folder.
    QString cur = folder;
    bool link = false;
    qsizetype i = 0;
    for (; i < parts.size(); ++i) {
      const ListedEntry e = listedEntry(cur, parts[i]);
      if (e.name.isEmpty()) break;
      link = link || e.maybeLink;
      cur = childPath(cur, e.name);
    }
    for (; i < parts.size(); ++i) cur = childPath(cur, parts[i]);
    if (!link) return cur;
    path = cur;
  } else {
    path = lookup(folder, parts);
  }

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
