// The DBF side of sessions: the default opener and COPY STRUCTURE TO.
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"

namespace xb {

Session::Opener Session::dbfOpener() {
  return [](const QString& path, bool exclusive) -> std::shared_ptr<Store> {
    return DbfTable::open(path, exclusive ? OpenMode::Exclusive : OpenMode::Shared);
  };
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
