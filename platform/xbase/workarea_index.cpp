// A work area's index tags: keys kept up with every write, the order, SEEK,
// and the rows read again from the file.
#include "platform/xbase/workarea.h"

namespace xb {

// ---- indexes ----

QByteArray WorkArea::keyFor(const Index& ix, int recno) const {
  // A buffered row gives its key from its unsaved values, so a seek finds an edit the store does
  // not hold yet. Other rows are read from the store, one field at a time as the expression asks
  // for it.
  auto it = buffer_.find(recno);
  if (it != buffer_.end()) {
    const Row& row = it->second.current;
    return ix.expr().key([&](int f) { return row.values.value(f); });
  }
  return ix.expr().key([&](int f) { return store_->readField(recno, f); });
}

// Says whether the key moved in the current order's tag; the other tags are updated without being
// reported. A tag not built yet is skipped, since buildTag takes the row's key when the tag is
// first needed.
bool WorkArea::rekey(int recno) const {
  bool moved = false;
  for (size_t i = 0; i < tags_.size(); ++i) {
    Index& ix = *tags_[i];
    if (ix.built() && ix.set(recno, keyFor(ix, recno)) && int(i) == order_) moved = true;
  }
  return moved;
}

// Needs order_ to be 0 or more: -1, no order, would index outside tags_. Callers check first.
const Index& WorkArea::orderTag() const {
  Index& ix = *tags_[size_t(order_)];
  if (!ix.built()) buildTag(ix);
  return ix;
}

void WorkArea::dropKey(int recno) const {
  for (auto& ix : tags_) ix->remove(recno);
}

// Takes every physical record, deleted ones too, then the pending appends: 3 records and one
// append give 1, 2, 3, -1. What is hidden is left out at the seek, not here.
void WorkArea::buildTag(Index& ix) const {
  const int phys = store_->recordCount();
  std::vector<int> recnos;
  std::vector<QByteArray> keys;
  recnos.reserve(size_t(phys) + pending_.size());
  keys.reserve(size_t(phys) + pending_.size());
  for (int r = 1; r <= phys; ++r) {
    recnos.push_back(r);
    keys.push_back(keyFor(ix, r));
  }
  for (int r : pending_) {
    recnos.push_back(r);
    keys.push_back(keyFor(ix, r));
  }
  ix.build(std::move(recnos), std::move(keys));
}

// Nothing is sorted here: the tags are only emptied, and orderTag builds the one it needs.
void WorkArea::rebuildTags() const {
  knownCount_ = store_->recordCount();
  for (auto& ix : tags_) ix->discard();
  rowsChanged();
}

void WorkArea::sync() const {
  const int n = store_->recordCount();
  if (n == knownCount_) return;
  rowsChanged();
  // Many new rows: one sort is cheaper than inserting them one by one.
  if (n < knownCount_ || n - knownCount_ > 64 + knownCount_ / 16) {
    // With 160 known rows the limit is 64 + 10 = 74: 74 new rows are keyed singly, 75 discard the
    // tags. A count that shrank also ends here, as old keys may name records that are gone.
    rebuildTags();
    return;
  }
  for (int r = knownCount_ + 1; r <= n; ++r) rekey(r);
  knownCount_ = n;
}

void WorkArea::addTag(const TagDef& tag) {
  auto ix = std::make_unique<Index>(tag, store_->fields(), store_->name());
  settle();
  sync();
  ix->discard();
  rowsChanged();
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i]->def().name.compare(tag.name, Qt::CaseInsensitive) == 0) {
      // The new tag takes the old one's slot, so order_ still points at the right tag.
      tags_[i] = std::move(ix);
      return;
    }
  }
  tags_.push_back(std::move(ix));
}

void WorkArea::indexOn(const QString& expression, const QString& tag, bool descending) {
  addTag(TagDef{tag, expression, descending});
  setOrder(tag);
  // setOrder reads an empty name as no order, so a nameless tag has to be selected by its
  // position.
  if (tag.isEmpty()) {
    for (size_t i = 0; i < tags_.size(); ++i)
      if (tags_[i]->def().name.isEmpty()) order_ = int(i);
  }
}

void WorkArea::setOrder(const QString& tag) {
  // A waiting GO TOP is settled under the old order, before order_ changes.
  settle();
  rowsChanged();
  if (tag.isEmpty()) {
    order_ = -1;
    return;
  }
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i]->def().name.compare(tag, Qt::CaseInsensitive) == 0) {
      order_ = int(i);
      return;
    }
  }
  throw Error(store_->name(), QStringLiteral("Index tag is not found: %1").arg(tag));
}

QString WorkArea::order() const { return order_ >= 0 ? tags_[size_t(order_)]->def().name : QString(); }

QStringList WorkArea::tags() const {
  QStringList out;
  for (const auto& ix : tags_)
    if (!ix->def().name.isEmpty()) out << ix->def().name;
  return out;
}

bool WorkArea::seek(const Value& key) {
  if (order_ < 0) throw Error(store_->name(), QStringLiteral("No index order set"));
  QByteArray s;
  try {
    s = tags_[size_t(order_)]->expr().keyOf(key);
  } catch (const Error& e) {
    throw Error(store_->name(), e.message());
  }
  revalidate();
  return seekKey(s);
}

bool WorkArea::seekKey(const QByteArray& s) {
  if (order_ < 0) throw Error(store_->name(), QStringLiteral("No index order set"));
  sync();
  const Index& ix = orderTag();
  for (int pos = ix.lowerBound(s); ix.matches(pos, s); ++pos) {
    int r = ix.recnoAt(pos);
    if (visible(r)) {
      moveTo(r);
      found_ = true;
      return true;
    }
  }
  found_ = false;
  // Still a miss, so false is returned even though the pointer lands on the next visible row: with
  // keys A and C, seeking B stops on C. Without such a row the area goes to EOF.
  if (near_) {
    for (int pos = ix.lowerBound(s); pos < ix.size(); ++pos) {
      if (visible(ix.recnoAt(pos))) {
        moveTo(ix.recnoAt(pos));
        return false;
      }
    }
  }
  setEof();
  return false;
}

void WorkArea::refresh() {
  // A GO TOP still waiting stands where it would have stood before.
  settle();
  settleSiblings();
  store_->refresh();
  rebuildTags();
}

void WorkArea::revalidate() {
  settle();
  settleSiblings();
  if (store_->revalidate()) rebuildTags();
}

}  // namespace xb
