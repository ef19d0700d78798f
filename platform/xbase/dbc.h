#pragma once
// Database containers: a .dbc is itself a 0x30 table (memo in .dct) listing
// its objects; tables are stored with paths relative to the container.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/xbase/dbf.h"

namespace xb {

// A remote view listed in a container: every column of every row of a server
// table, reached through a named connection, updates sent back when marked.
// The rows are never stored: whoever opens the view runs its query then.
struct RemoteView {
  QString name;        // as listed (lower case)
  QString connection;  // the named connection
  QString table;       // server table
  bool sendUpdates = true;
  // SELECT * FROM the table, the table's name quoted as an identifier.
  QString sql() const;
};

class Container {
 public:
  static Container create(const QString& dbcPath);  // new, empty container; refuses an existing file
  static Container open(const QString& dbcPath);    // throws xb::Error naming the file

  QString path() const { return path_; }
  QStringList tables() const;  // table names as listed
  // Case-insensitive name; resolved path of its DBF. Throws when the name is
  // unknown or the container names a table whose file is missing.
  QString tablePath(const QString& name) const;
  // Path of a table as the container stores it (relative, backslashes).
  QString storedPath(const QString& name) const;
  // Field names of a table as the container lists them (long names where a
  // field has one), in field order.
  QStringList fieldNames(const QString& name) const;
  // Lists an existing DBF (path stored relative to the container) and writes its backlink.
  // `longNames`, in field order, are listed for fields whose file name is their first 10 bytes.
  void addTable(const QString& name, const QString& dbfPath, const QStringList& longNames = {});
  // Creates a new table in the container's folder (or at dbfPath) and lists it.
  void createTable(const QString& name, const QList<Field>& fields, const QString& dbfPath = {});
  // Opens a listed table with the container's long field names.
  std::unique_ptr<DbfTable> openTable(const QString& name, OpenMode mode = OpenMode::Shared) const;

  // Remote views, in the order listed. addView replaces a view of the same
  // name and refuses the name of a listed table.
  QList<RemoteView> views() const { return views_; }
  std::optional<RemoteView> view(const QString& name) const;
  void addView(const RemoteView& v);

  // One listed table.
  struct Entry {
    int objectId = 0;
    QString name;     // as listed (lower case as the run time keeps it)
    QString stored;   // path property as stored
    QStringList fields;  // field objects' names, in the order listed
  };

 private:
  // Reads the container's list. In a run of the program, in the data folder
  // whose listings it keeps (paths/files.h), the list is kept: open() of a
  // container already read takes the kept list, and a name not in it reads
  // the container again (another workstation may have listed it since);
  // elsewhere every open() reads the file.
  void load() const;
  void reloadOnMiss() const;
  const Entry* listed(const QString& name) const;
  const Entry& find(const QString& name) const;

  QString path_;
  mutable QList<Entry> tables_;
  mutable QList<RemoteView> views_;
};

}  // namespace xb
