#pragma once
// In-memory index tags. No .cdx file is kept: a work area builds a tag the
// first time it is used (an order, a seek) and keeps it current on every
// write from then on.
//
// Keys compare as the run time compares them: text keys by their CP949 bytes,
// the shorter one taken as padded with blanks (so "AB" equals "AB  "); a bare
// numeric expression sorts by value (negative numbers first); dates by DTOS;
// logicals F before T.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/xbase/store.h"

namespace xb {

struct TagDef {
  QString name;
  QString expression;
  bool descending = false;
};

enum class KeyType { Text, Number, Date, Logical };

// CP949 bytes of a text (ASCII without the codec).
QByteArray keyText(const QString& s);
// Byte-wise comparison with the shorter side padded with blanks.
int compareKeys(const QByteArray& a, const QByteArray& b);

// A key expression: field names joined by +, string and number literals,
// UPPER, STR, DTOS, LEFT, SUBSTR, ALLTRIM. LEFT and SUBSTR count bytes.
class KeyExpr {
 public:
  // Throws xb::Error naming `where` when the text does not parse or names an
  // unknown field.
  static KeyExpr parse(const QString& text, const QList<Field>& fields, const QString& where = {});
  KeyType type() const { return type_; }
  // Key bytes for a row; `value(i)` returns field i of the row.
  QByteArray key(const std::function<Value(int)>& value) const;
  // Key bytes for a value given to seek (text, number, date or logical).
  // Throws xb::Error when its type does not match the expression's.
  QByteArray keyOf(const Value& v) const;

  struct Node;

 private:
  std::shared_ptr<const Node> root_;
  KeyType type_ = KeyType::Text;
};

class Index {
 public:
  Index(const TagDef& def, const QList<Field>& fields, const QString& where = {});

  const TagDef& def() const { return def_; }
  const KeyExpr& expr() const { return expr_; }

  // Replaces all entries: recnos[i] has keys[i]. Sorts once: O(n log n).
  void build(std::vector<int> recnos, std::vector<QByteArray> keys);
  // A new index is empty and built. A discarded one holds nothing and takes
  // no edits until it is built again from the rows.
  bool built() const { return built_; }
  void discard();
  // Inserts or re-keys one record; false when its key was already that.
  bool set(int recno, const QByteArray& key);
  void remove(int recno);
  bool contains(int recno) const;

  int size() const { return int(entries_.size()); }
  int recnoAt(int pos) const { return entries_[size_t(pos)].recno; }
  const QByteArray& keyAt(int pos) const { return entries_[size_t(pos)].key; }
  // Position of a record in tag order, -1 when absent.
  int positionOf(int recno) const;
  // First position whose key, cut to the length of `search`, is not before it
  // in tag order; size() when none.
  int lowerBound(const QByteArray& search) const;
  // The key at `pos` begins with `search` (SET EXACT OFF).
  bool matches(int pos, const QByteArray& search) const;

 private:
  struct Entry {
    QByteArray key;
    int recno;
  };
  bool before(const Entry& a, const Entry& b) const;
  const QByteArray* keyFor(int recno) const;

  TagDef def_;
  KeyExpr expr_;
  std::vector<Entry> entries_;
  // Key of every record: physical records by number, pending appends (negative) aside.
  std::vector<QByteArray> physical_;
  std::vector<char> present_;
  std::vector<std::pair<int, QByteArray>> pending_;
  bool built_ = true;
};

}  // namespace xb
