#pragma once
// The program's own way to the file system: opens, status calls and folder
// listings of the data layer go through here. On a plant the data folder is
// on a file server, where every one of these waits for the network, so a run
// asks for each as seldom as the work needs, and a watch (tests, the
// benchmark) can count what it asked.
//
// A run of the program (from its start-up to its shut-down) keeps the
// listing of each folder of its data folder once read: a name is found in
// the kept listing, and a name that is not there reads the folder again,
// since another workstation may have made it since. An open of a name that
// the folder no longer holds fails as it would anyway, and its caller reads
// the folder again (forgetFolder). Other folders (the workstation's own, on
// local disk), and every folder outside a run, are read afresh at each look.
#include <QString>
#include <functional>

struct stat;

namespace paths {

enum class FileCall {
  Open,     // a file opened (or made)
  Status,   // a status call on a name: stat, lstat, a test for being there
  Listing,  // a folder's entries read
};

// Told of every call through this layer, with the local path it named.
using FileWatch = std::function<void(FileCall call, const QString& path)>;
// Installs `watch` (empty: none); returns the one that was in force.
FileWatch setFileWatch(FileWatch watch);

// open(2) of a local path, close-on-exec added, retried after signals;
// -1 with errno set when it fails.
int openFile(const QString& path, int flags, unsigned mode = 0);
// stat(2) (lstat(2) when `follow` is false); false with errno set.
bool statFile(const QString& path, struct stat* st = nullptr, bool follow = true);

// Whether a file or folder of exactly this name is there. In a folder whose
// listing the run keeps, the listing answers (a name missing from it reads
// the folder again); elsewhere a status call.
bool present(const QString& path);
// The same as the run read the folder, without reading it again for a name
// missing there.
bool presentAsRead(const QString& path);

// The start and the end of a run: what was kept is dropped. From
// keepUnder(folder) until endRun() the listings of that folder and of the
// folders below it are kept.
void beginRun();
void keepUnder(const QString& folder);
void endRun();
bool inRun();
// Whether the run keeps the listing of this folder.
bool keeps(const QString& dir);
// Changes at every beginRun() and endRun(): what another layer kept for a
// run is good while this stays the same.
quint64 runNumber();
// Drops the kept listing of one folder, so that its next look reads it.
void forgetFolder(const QString& dir);

// What the kept listings tell of one name in its folder, for the layer's
// own lookups (paths.h): the entry's spelling on disk (the exact spelling
// first; of several that differ only in case, the lowest in code order) and
// whether it is a symbolic link, or may be one (the file system did not
// say). Empty name when the folder has none such, after reading it again.
struct ListedEntry {
  QString name;
  bool maybeLink = false;
};
ListedEntry listedEntry(const QString& dir, const QString& name);

}  // namespace paths
