/*
 * Sends opens, status calls and folder reads through functions that first tell an installed watch,
 * and keeps folder listings for the length of a run. One process-wide State behind one mutex holds
 * the watch, the run flag, the roots and the listings. beginRun() and then keepUnder() switch the
 * keeping on; lookups by name then go through keptListing() until endRun() drops everything. The
 * mutex is not recursive and is released before the disk is read or the watch is called.
 */
#include "platform/paths/files.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <mutex>

namespace paths {

namespace {

// An empty name means that nothing was found.
struct Entry {
  QString name;
  bool maybeLink = false;
};

// One folder's entries as read once: by exact name, and by the case-folded
// name the spelling that a case-insensitive look takes.
struct Listing {
  QHash<QString, bool> links;       // exact name -> may be a link
  QHash<QString, QString> folded;   // folded name -> lowest spelling in code order
};

// Every field is read and written with the mutex held. Listings are shared and const, so a caller
// can go on reading one after it has been dropped from kept.
struct State {
  std::mutex mutex;
  FileWatch watch;
  bool inRun = false;
  QStringList roots;  // the folders kept, with those below them
  quint64 run = 1;
  QHash<QString, std::shared_ptr<const Listing>> kept;
};

State& state() {
  static State s;
  return s;
}

// The watch is copied under the lock and called after its release, so it may itself call functions
// here that take the mutex. A watch that is being replaced can still get one last call.
void tell(FileCall call, const QString& path) {
  FileWatch w;
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    w = state().watch;
  }
  if (w) w(call, path);
}

// "/data/" and "/data" become one key; "/" stays as it is.
QString folderKey(const QString& dir) { return dir.size() > 1 && dir.endsWith(u'/') ? dir.chopped(1) : dir; }

// Called with the mutex held.
bool keptHere(const QString& key) {
  if (!state().inRun) return false;
  // The added slash makes the root "/data" cover "/data/a" but not "/database". The root "/"
  // already ends in one.
  for (const QString& r : state().roots)
    if (key == r || key.startsWith(r == u"/" ? r : r + u'/')) return true;
  return false;
}

// The folder's entries now; empty when it cannot be read.
std::shared_ptr<const Listing> readListing(const QString& dir) {
  tell(FileCall::Listing, dir);
  DIR* d = opendir(QFile::encodeName(dir).constData());
  if (!d) return nullptr;
  auto l = std::make_shared<Listing>();
  while (const dirent* e = readdir(d)) {
    const QString name = QFile::decodeName(e->d_name);
    if (name == u"." || name == u"..") continue;
    // A broken link is an entry too; a type the file system does not give
    // may be a link.
    l->links.insert(name, e->d_type == DT_LNK || e->d_type == DT_UNKNOWN);
    // Names that differ only in case share one folded key. Keeping the lowest, "DATA.dbf" before
    // "Data.dbf", makes the answer independent of the order in which readdir gives them.
    const QString key = name.toCaseFolded();
    auto it = l->folded.find(key);
    if (it == l->folded.end())
      l->folded.insert(key, name);
    else if (name < *it)
      *it = name;
  }
  closedir(d);
  return l;
}

std::shared_ptr<const Listing> keptListing(const QString& dir, bool again) {
  const QString key = folderKey(dir);
  if (!again) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (auto it = state().kept.constFind(key); it != state().kept.constEnd()) return *it;
  }
  // Read without the lock, so a slow folder does not hold up other threads. Two threads may read
  // the same folder at once; the later insert replaces the earlier one.
  std::shared_ptr<const Listing> l = readListing(dir);
  std::lock_guard<std::mutex> lock(state().mutex);
  // Asked only after the read, because the run may have ended meanwhile.
  if (!keptHere(key)) return l;
  // A folder that could not be read also loses its older listing, so that later looks do not
  // answer from it.
  if (l)
    state().kept.insert(key, l);
  else
    state().kept.remove(key);
  return l;
}

Entry find(const Listing& l, const QString& name) {
  if (auto it = l.links.constFind(name); it != l.links.constEnd()) return {name, *it};
  // The folded spelling is itself a key of links, which gives its link flag.
  if (auto it = l.folded.constFind(name.toCaseFolded()); it != l.folded.constEnd()) return {*it, l.links.value(*it)};
  return {};
}

}  // namespace

FileWatch setFileWatch(FileWatch watch) {
  std::lock_guard<std::mutex> lock(state().mutex);
  FileWatch old = std::move(state().watch);
  state().watch = std::move(watch);
  return old;
}

int openFile(const QString& path, int flags, unsigned mode) {
  tell(FileCall::Open, path);
  const QByteArray p = QFile::encodeName(path);
  // Only an interrupted call is repeated, and the watch has been told once however many tries it
  // takes.
  for (;;) {
    const int fd = ::open(p.constData(), flags | O_CLOEXEC, mode_t(mode));
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

bool statFile(const QString& path, struct stat* st, bool follow) {
  tell(FileCall::Status, path);
  // Lets callers that only ask for existence pass no buffer.
  struct stat own {};
  if (!st) st = &own;
  const QByteArray p = QFile::encodeName(path);
  return (follow ? ::stat(p.constData(), st) : ::lstat(p.constData(), st)) == 0;
}

bool inRun() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().inRun;
}

namespace {

bool presentIn(const QString& path, bool again) {
  const QString clean = QDir::cleanPath(path);
  const qsizetype cut = clean.lastIndexOf(u'/');
  // A bare name has no folder part and "/" has no name part, so neither can be looked up in a
  // listing.
  if (cut < 0 || cut == clean.size() - 1) return statFile(path);
  const QString dir = cut == 0 ? QStringLiteral("/") : clean.left(cut);
  if (!keeps(dir)) return statFile(path);
  const QString name = clean.mid(cut + 1);
  // The exact spelling is asked for here; a name that differs in case counts as missing, unlike in
  // listedEntry().
  if (auto l = keptListing(dir, false); l && l->links.contains(name)) return true;
  if (!again) return false;
  auto l = keptListing(dir, true);
  return l && l->links.contains(name);
}

}  // namespace

bool present(const QString& path) { return presentIn(path, true); }

bool presentAsRead(const QString& path) { return presentIn(path, false); }

ListedEntry listedEntry(const QString& dir, const QString& name) {
  // The first pass takes the kept listing if there is one, the second forces a new read. A folder
  // that could not be read the first time gets the second try too.
  for (bool again : {false, true}) {
    // A folder not kept: one fresh read is the whole look.
    if (again && !keeps(dir)) break;
    auto l = keptListing(dir, again);
    if (!l) continue;
    const Entry e = find(*l, name);
    if (!e.name.isEmpty()) return {e.name, e.maybeLink};
  }
  return {};
}

// Roots are cleared as well, so keepUnder() has to be called again after each beginRun().
void beginRun() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().kept.clear();
  state().roots.clear();
  state().inRun = true;
  ++state().run;
}

void keepUnder(const QString& folder) {
  std::lock_guard<std::mutex> lock(state().mutex);
  // Outside a run the call has no effect.
  if (!state().inRun) return;
  const QString key = folderKey(QDir::cleanPath(folder));
  if (!state().roots.contains(key)) state().roots << key;
}

void endRun() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().kept.clear();
  state().roots.clear();
  state().inRun = false;
  ++state().run;
}

// Takes the mutex itself, so code that already holds it must call keptHere() instead.
bool keeps(const QString& dir) {
  const QString key = folderKey(QDir::cleanPath(dir));
  std::lock_guard<std::mutex> lock(state().mutex);
  return keptHere(key);
}

quint64 runNumber() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().run;
}

void forgetFolder(const QString& dir) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().kept.remove(folderKey(dir));
}

}  // namespace paths
