#pragma once
// Paths as the system writes them (drive letters, backslashes, shares, "..\x")
// and the checks on names that come from tables or users.
//
// Two kinds of path live side by side: texts, which keep the form the system
// stores and shows ("G:\KVCHUL\RCHUL\SODBF\"), and local paths, which the Mapper
// (mapper.h) makes from texts and which are the only thing handed to QFile.
#include <QString>

#include <optional>
#include <utility>

namespace paths {

// Why a path or a name was refused.
enum class Fault {
  Empty,          // empty name, or one that names the folder itself
  NulByte,        // a NUL would cut the name short at the file system
  Rooted,         // "\x" or "/x": leaves the folder by its root
  Drive,          // "C:..."
  Unc,            // "\\host\share..."
  ParentStep,     // a ".." part
  LinkOutside,    // a symbolic link on the way leads out of the folder
  UnmappedDrive,  // no folder is set for that drive letter
  UnmappedShare,  // no folder is set for that share
  NoShare,        // "\\host" without a share name
};

// A local path, or why there is none. Bad input from outside is a value, never
// an exception; value() on a refusal is a programming error and throws.
class [[nodiscard]] Result {
 public:
  Result(QString path) : path_(std::move(path)) {}  // NOLINT: implicit on purpose
  Result(Fault fault) : fault_(fault) {}             // NOLINT
  bool ok() const { return path_.has_value(); }
  explicit operator bool() const { return ok(); }
  const QString& value() const;
  const QString& operator*() const { return value(); }
  Fault fault() const { return fault_; }

 private:
  std::optional<QString> path_;
  Fault fault_ = Fault::Empty;
};

// A name from outside text under a local folder. Either separator; each part is
// found case-insensitively on disk (parts that do not exist yet are kept as
// given). Refused: empty names, NUL bytes, rooted names, drive letters, shares,
// any ".." part, and symbolic links that lead out of the folder.
Result join(const QString& folder, const QString& name);

// Finds `name` in `dir` ignoring case. The exact spelling wins when it exists;
// of several spellings that differ only in case the lowest in code order wins.
// Empty when there is none.
QString entryIn(const QString& dir, const QString& name);

// Local path of `base` followed by `parts`, each part matched with entryIn() as
// long as the parts exist; the first missing part and all after it are kept as
// given. `base` is used as it stands.
QString lookup(const QString& base, const QStringList& parts);

// An absolute local path with each part that exists found as lookup() finds
// it (the exact spelling first); missing parts are kept as given.
QString resolve(const QString& localPath);

// Makes the folder `localPath` names, every level that is missing made under
// the spelling an existing folder of that name has, so that no second folder
// differing only in case appears beside it. Returns the folder as it is on
// disk, or empty when a level could not be made.
QString makePath(const QString& localPath);

// --- Texts. Both separators are accepted; the result keeps the text's form. ---

// The text begins with a drive letter and a colon: "C:", "c:x", "G:\KVCHUL".
bool hasDrive(const QString& path);
// Folder of a path with its trailing separator: "C:\A\B.DBF" -> "C:\A\";
// "C:B.DBF" -> "C:"; "B.DBF" -> "".
QString folderOf(const QString& path);
// "C:\A\B.DBF" -> "B.DBF".
QString fileName(const QString& path);
// Replaces or adds the extension of the file name (with or without its dot);
// an empty extension removes it. "PRINT\NEWGR25.FRX", "frt" -> "PRINT\NEWGR25.frt".
QString forceExt(const QString& path, const QString& ext);
// Adds a separator unless the text ends with one: a backslash, or a slash when
// the text already uses slashes only. An empty text stays empty.
QString addbs(const QString& path);
// Slashes turned into backslashes, for texts that are stored or shown.
QString windowsForm(const QString& path);
// The data folder beside a program folder: "D:\APP\LKVQC\" -> "D:\APP\SEVER_DATA".
// Takes the parent folder whatever the length of the program folder's name.
QString severData(const QString& programFolder);

}  // namespace paths
