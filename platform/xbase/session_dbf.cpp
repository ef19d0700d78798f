// The DBF side of sessions: the default opener and COPY STRUCTURE TO.
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"

namespace xb {

Session::Opener Session::dbfOpener() {
  return [](const QString& path, bool exclusive) -> std::shared_ptr<Store> {
    return DbfTable::open(path, exclusive ? OpenMode::Exclusive : OpenMode::Shared);
  };
}

WholeTableRead::WholeTableRead(Store& s) {
  auto* t = dynamic_cast<DbfTable*>(&s);
  if (!t || t->exclusive() || t->tableLocked()) return;
  if (!t->lockTable(kLockRetries))
    throw Error(t->path(), QStringLiteral("File is in use by another user (table lock refused)"));
  locked_ = t;
}

WholeTableRead::~WholeTableRead() {
  if (locked_) locked_->unlockTable();
}

void WorkArea::copyStructureTo(const QString& path) const {
  // The copy is a free table in the header style of its source.
  CreateOptions opt;
  if (auto* t = dynamic_cast<const DbfTable*>(store_.get())) {
    opt.visual = t->isVisual();
    opt.codePage = t->codePage();
  }
  DbfTable::create(path, store_->fields(), opt);
}

}  // namespace xb
