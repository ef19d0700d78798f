/*
 * Keeps numbered work areas, each a WorkArea over a store, and tracks which one is selected.
 * Opening by path ends in the use() that takes a store, which settles area number, sharing and
 * alias before the new WorkArea goes in. The session owns the WorkAreas, so references and
 * pointers it hands out end with close() or with another use() of the same area. Pending edits are
 * committed on close() unless discard is set.
 */
#include "platform/xbase/session.h"

#include <QFileInfo>

namespace xb {

Session::Session() : Session(dbfOpener()) {}

Session::Session(Opener opener) : opener_(std::move(opener)) {}

Session::~Session() = default;

void Session::checkArea(int n) const {
  if (n < 1 || n > kMaxWorkArea) throw Error(QString(), QStringLiteral("Invalid work area number: %1").arg(n));
}

int Session::lowestFree() const {
  for (int n = 1; n <= kMaxWorkArea; ++n)
    if (!areas_.count(n)) return n;
  throw Error(QString(), QStringLiteral("No free work area"));
}

int Session::select(int n) {
  // 0 stands for the lowest free area, as in use(). The chosen area may be empty; current() then
  // throws until a table is opened there.
  if (n == 0) n = lowestFree();
  checkArea(n);
  selected_ = n;
  return n;
}

int Session::select(const QString& alias) {
  int n = areaOf(alias);
  if (!n) throw Error(QString(), QStringLiteral("Alias '%1' is not found").arg(alias.toUpper()));
  selected_ = n;
  return n;
}

// 0 can mean not found because areas are numbered from 1. area(0) in turn gives null, which the
// lookups by alias rely on.
int Session::areaOf(const QString& alias) const {
  for (const auto& [n, a] : areas_)
    if (a->alias().compare(alias, Qt::CaseInsensitive) == 0) return n;
  return 0;
}

WorkArea* Session::area(int n) const {
  auto it = areas_.find(n);
  return it == areas_.end() ? nullptr : it->second.get();
}

std::vector<int> Session::usedAreas() const {
  std::vector<int> out;
  for (const auto& [n, a] : areas_) out.push_back(n);
  return out;
}

WorkArea* Session::area(const QString& alias) const { return area(areaOf(alias)); }

WorkArea& Session::current() const {
  WorkArea* a = area(selected_);
  if (!a) throw Error(QString(), QStringLiteral("No table is open in the current work area (%1)").arg(selected_));
  return *a;
}

WorkArea& Session::operator[](const QString& alias) const {
  WorkArea* a = area(alias);
  if (!a) throw Error(QString(), QStringLiteral("Alias '%1' is not found").arg(alias.toUpper()));
  return *a;
}

QString Session::alias(int n) const {
  WorkArea* a = area(n);
  return a ? a->alias() : QString();
}

// Compares store objects, not names, so it finds the areas that share this one store.
std::vector<WorkArea*> Session::areasOver(const Store* store) const {
  std::vector<WorkArea*> out;
  for (const auto& [n, a] : areas_)
    if (a->storePtr().get() == store) out.push_back(a.get());
  return out;
}

bool Session::othersModified(const WorkArea* self) const {
  for (WorkArea* a : areasOver(&self->store()))
    if (a != self && a->modified()) return true;
  return false;
}

WorkArea& Session::use(std::shared_ptr<Store> store, const QString& aliasIn, int n, bool again) {
  if (!store) throw Error(aliasIn, QStringLiteral("no table"));
  // A negative n means the selected area. The number must be settled before the checks below,
  // which let area n itself pass because its content is about to be replaced.
  if (n < 0) n = selected_;
  if (n == 0) n = lowestFree();
  checkArea(n);
  if (!again) {
    for (WorkArea* a : areasOver(store.get()))
      if (a->number() != n) throw Error(store->name(), QStringLiteral("File is in use"));
  }
  // A file already open in another area: the areas share its store, so that
  // each sees the other's writes and their tags stay current.
  if (QFileInfo(store->name()).isAbsolute() || QFileInfo::exists(store->name())) {
    if (WorkArea* open = findTable(store->name(), n)) {
      if (open->storePtr() != store) {
        if (!again) throw Error(store->name(), QStringLiteral("File is in use"));
        store = open->storePtr();
      }
    }
  }
  // The old content goes first, so that its alias is free again and a cursor can be reopened under
  // its own name. If pending edits cannot be committed, close() throws and the area stays open.
  if (areas_.count(n)) close(n);
  QString alias = aliasIn;
  // Only a derived alias is changed when it is taken, to C in area 3 or W12 in area 12. One chosen
  // by the caller is refused below.
  if (alias.isEmpty()) {
    alias = QFileInfo(store->name()).completeBaseName();
    if (alias.isEmpty()) alias = store->name();
    // A second use of a table without an alias of its own: A..J, then Wn.
    if (areaOf(alias)) alias = n <= 10 ? QString(QChar('A' + n - 1)) : QStringLiteral("W%1").arg(n);
  }
  if (int other = areaOf(alias); other && other != n)
    throw Error(store->name(), QStringLiteral("Alias name is already in use: %1").arg(alias.toUpper()));
  auto wa = std::make_unique<WorkArea>(std::move(store), alias, this, n);
  WorkArea& ref = *wa;
  areas_[n] = std::move(wa);
  selected_ = n;
  return ref;
}

// Relative paths are made absolute and case is ignored, so lots.dbf and LOTS.DBF in one directory
// count as the same file.
bool Session::samePath(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

WorkArea* Session::findTable(const QString& path, int exceptArea) const {
  for (const auto& [n, a] : areas_)
    if (n != exceptArea && samePath(a->store().name(), path)) return a.get();
  return nullptr;
}

WorkArea& Session::use(const QString& path, const QString& alias, int n, bool exclusive, bool again) {
  // With n 0 the search leaves out no area and own stays null, because no area has that number.
  const int target = n < 0 ? selected_ : n;
  if (WorkArea* open = findTable(path, target)) {
    if (!again) throw Error(path, QStringLiteral("File is in use"));
    return use(open->storePtr(), alias, n, true);
  }
  if (!opener_) throw Error(path, QStringLiteral("no way to open tables in this session"));
  WorkArea* own = area(target);
  // own matters only when the target area already holds this very file.
  if (own && !samePath(own->store().name(), path)) own = nullptr;
  if (own && exclusive && own->store().exclusive()) {
    // Held exclusively already: no other workstation can have come between.
    std::shared_ptr<Store> s = own->storePtr();
    // s keeps the store alive while use() closes the area that held it.
    s->refresh();
    return use(std::move(s), alias, n, again);
  }
  // This workstation's own lock would refuse the other kind of open.
  if (own && (exclusive || own->store().exclusive())) close(target);
  // Open before closing what the area holds, so a file that fails to open
  // leaves the area as it was.
  std::shared_ptr<Store> s = opener_(path, exclusive);
  return use(std::move(s), alias, n, again);
}

void Session::close(int n, bool discard) {
  auto it = areas_.find(n);
  if (it == areas_.end()) return;
  WorkArea& a = *it->second;
  if (a.modified()) {
    if (discard) {
      a.tableRevert();
    } else {
      CommitResult r = a.tableUpdate(false);
      // Thrown before the area is erased, so the edits are still there and the caller can close
      // again with discard.
      if (!r.ok) throw CommitError(a.store().name(), r);
    }
  }
  // Relations into this area must go before erase() destroys it.
  for (auto& [m, other] : areas_) other->dropRelationsInto(&a);
  areas_.erase(it);
}

void Session::close(const QString& alias, bool discard) {
  if (int n = areaOf(alias)) close(n, discard);
}

void Session::closeAll(bool discard) {
  // close() erases from areas_, so the numbers are copied first instead of looping over the map.
  std::vector<int> numbers;
  for (const auto& [n, a] : areas_) numbers.push_back(n);
  // One failed commit does not keep the other areas from closing. The first error is thrown at the
  // end, and the areas that failed stay open.
  std::unique_ptr<CommitError> first;
  for (int n : numbers) {
    try {
      close(n, discard);
    } catch (const CommitError& e) {
      if (!first) first = std::make_unique<CommitError>(e);
    }
  }
  if (first) throw *first;
}

}  // namespace xb
