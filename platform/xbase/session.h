#pragma once
// A session of numbered work areas 1..32767 with aliases, as one program run
// keeps them. Tables are opened through an opener so that this layer does not
// care where a table lives; the default opener opens DBF files.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/xbase/workarea.h"

namespace xb {

inline constexpr int kMaxWorkArea = 32767;

class Session {
 public:
  // Returns the store of a table path, opened shared or exclusive; throws
  // xb::Error naming the file when it cannot be opened.
  using Opener = std::function<std::shared_ptr<Store>(const QString& path, bool exclusive)>;

  Session();
  explicit Session(Opener opener);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  static Opener dbfOpener();
  // The opener of this session; tests wrap it to see what a screen opens.
  const Opener& opener() const { return opener_; }
  void setOpener(Opener opener) { opener_ = std::move(opener); }

  // SELECT n; SELECT 0 takes the lowest free area. Returns the area selected.
  int select(int area);
  // SELECT alias; throws when no area has that alias.
  int select(const QString& alias);
  int selected() const { return selected_; }

  // USE. `area` -1 is the selected area, 0 the lowest free one; a table open
  // in that area is closed first. The alias defaults to the file's base name.
  // Without `again` a table already open in another area is refused ("File is
  // in use"); with it the new area shares that table with its own pointer,
  // filter, order and buffer. A store of a file that another area has open
  // (same path) is replaced by that area's store. The file the area itself
  // holds is this workstation's own copy: opened exclusively again, the area
  // keeps its store; a change between shared and exclusive closes the area
  // first (so the own lock does not refuse the new open), and when that open
  // is refused the area stays closed. Selects the area and returns it.
  WorkArea& use(std::shared_ptr<Store> store, const QString& alias = {}, int area = -1, bool again = false);
  WorkArea& use(const QString& path, const QString& alias = {}, int area = -1, bool exclusive = false,
                bool again = false);

  // Closing commits what is still buffered (plain commit, not forced); when
  // that fails the area stays open and CommitError says which rows.
  // `discard` reverts instead.
  void close(int area, bool discard = false);
  void close(const QString& alias, bool discard = false);
  // Closes every area it can; throws CommitError for the first area whose
  // edits could not be committed (those areas stay open).
  void closeAll(bool discard = false);

  bool used(const QString& alias) const { return areaOf(alias) != 0; }
  bool used(int area) const { return areas_.count(area) != 0; }
  int areaOf(const QString& alias) const;  // 0 when no area has it
  WorkArea* area(int n) const;             // nullptr when unused
  std::vector<int> usedAreas() const;      // in number order
  WorkArea* area(const QString& alias) const;
  // The selected area's table; throws when none is open there.
  WorkArea& current() const;
  WorkArea& operator[](const QString& alias) const;
  QString alias(int area) const;  // upper case, empty when unused

  // Areas over one store (the "again" family).
  std::vector<WorkArea*> areasOver(const Store* store) const;
  bool othersModified(const WorkArea* self) const;

 private:
  int lowestFree() const;
  void checkArea(int n) const;
  WorkArea* findTable(const QString& path, int exceptArea) const;
  static bool samePath(const QString& a, const QString& b);

  Opener opener_;
  std::map<int, std::unique_ptr<WorkArea>> areas_;
  int selected_ = 1;
};

}  // namespace xb
