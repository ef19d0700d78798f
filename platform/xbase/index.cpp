/*
 * Turns the text of a key expression into a tree, evaluates the tree for a row into key bytes, and
 * keeps those keys in a sorted vector. Parser checks operand types while it builds the nodes, so
 * eval can pick the matching member of V without checking again. Keys of rows come from
 * KeyExpr::key and keys of sought values from KeyExpr::keyOf; both must give the same byte form,
 * or a search would miss. Index holds its keys in tag order and again by record number, and its
 * edits must change both together.
 */
#include "platform/xbase/index.h"

#include <algorithm>
#include <cstring>

#include "platform/num/date.h"
#include "platform/num/num.h"
#include "platform/text/text.h"

namespace xb {

namespace {

bool isLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Bytes [from, from+len) of a CP949 text; parts of two-byte characters cut by
// the window become blanks, so the width holds.
QByteArray byteWindow(const QByteArray& s, int from, int len) {
  QByteArray out;
  if (len <= 0) return out;
  const int end = from + len;
  int p = 0;
  const int n = int(s.size());
  // Walks from the start of the text, as a byte's value alone does not tell a lead byte from a
  // trail byte. With from 1 and len 3 over a two-byte character, "a" and another two-byte
  // character, both cut halves become blanks: " a ".
  while (p < n && p < end) {
    // A lead byte at the very end has no trail byte and counts as one.
    int w = (isLead(uchar(s[p])) && p + 1 < n) ? 2 : 1;
    int a = std::max(p, from), b = std::min(p + w, end);
    if (b > a) {
      if (a == p && b == p + w) out.append(s.constData() + p, w);
      else out.append(QByteArray(b - a, ' '));
    }
    p += w;
  }
  return out;
}

QByteArray upperBytes(QByteArray s) {
  for (int p = 0; p < s.size(); ++p) {
    unsigned char c = uchar(s[p]);
    if (isLead(c)) ++p;  // trail bytes may look like ASCII letters
    else if (c >= 'a' && c <= 'z') s[p] = char(c - 32);
  }
  return s;
}

QByteArray trimBlanks(const QByteArray& s) {
  int a = 0, b = int(s.size());
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return s.mid(a, b - a);
}

// Order-preserving bytes of a double.
QByteArray numberKey(double d) {
  if (d == 0) d = 0;  // -0 sorts with 0
  quint64 bits;
  std::memcpy(&bits, &d, 8);
  // A negative number has all its bits flipped, so a larger magnitude sorts lower; the others get
  // the sign bit set, which puts them above the negatives. 1.0 (3FF0...) becomes BFF0..., and -1.0
  // (BFF0...) becomes 400F.... The bytes go out high byte first, so memcmp ranks them as numbers.
  bits = (bits & 0x8000000000000000ULL) ? ~bits : (bits | 0x8000000000000000ULL);
  QByteArray out(8, '\0');
  for (int i = 0; i < 8; ++i) out[i] = char((bits >> (56 - 8 * i)) & 0xFF);
  return out;
}

QByteArray dateKey(const QDate& d) { return num::dtos(d).toLatin1(); }

KeyType typeOf(FieldType t) {
  switch (t) {
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
    case FieldType::Currency:
    case FieldType::Integer: return KeyType::Number;
    case FieldType::Date: return KeyType::Date;
    case FieldType::Logical: return KeyType::Logical;
    default: return KeyType::Text;
  }
}

}  // namespace

// One character beyond ASCII sends the whole text through the codec; for pure ASCII, Latin-1 gives
// the same bytes as CP949.
QByteArray keyText(const QString& s) {
  const QChar* c = s.constData();
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i)
    if (c[i].unicode() >= 0x80) return text::toCp949(s);
  return s.toLatin1();
}

int compareKeys(const QByteArray& a, const QByteArray& b) {
  const int na = int(a.size()), nb = int(b.size());
  const int n = std::min(na, nb);
  int c = n ? std::memcmp(a.constData(), b.constData(), size_t(n)) : 0;
  if (c) return c < 0 ? -1 : 1;
  // The first byte of the longer key's tail that is not a blank decides: "AB\x01" sorts before
  // "AB", and "ABC" after it. The uchar casts keep CP949 bytes above the blank where char is
  // signed.
  for (int i = n; i < na; ++i)
    if (a[i] != ' ') return uchar(a[i]) < uchar(' ') ? -1 : 1;
  for (int i = n; i < nb; ++i)
    if (b[i] != ' ') return uchar(b[i]) < uchar(' ') ? 1 : -1;
  return 0;
}

// ---- expressions ----

struct KeyExpr::Node {
  // `type` holds for every node; `field` goes with Field, `text` with Text, `number` with Number,
  // and `args` with Plus and the functions.
  enum Op { Field, Text, Number, Plus, Upper, Str, Dtos, Left, Substr, Alltrim } op;
  KeyType type = KeyType::Text;
  int field = -1;
  FieldType fieldType = FieldType::Character;
  QByteArray text;
  double number = 0;
  std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using NodeP = std::shared_ptr<const KeyExpr::Node>;
using Node = KeyExpr::Node;

// Value of a node: text keys as CP949 bytes, numbers, dates.
struct V {
  QByteArray s;
  double n = 0;
  QDate d;
  bool b = false;
};

// Recursive descent over one position, p_: sum joins terms with +, term reads a literal, a field,
// a call or a sum in parentheses, and call reads its arguments through sum again. Nodes are typed
// bottom-up, so a mismatch fails at parse time, before a row is read.
class Parser {
 public:
  Parser(const QString& t, const QList<xb::Field>& f, const QString& where)
      : t_(t), f_(f), where_(where) {}

  NodeP parseAll() {
    NodeP n = sum();
    skipWs();
    if (p_ < t_.size()) fail(QStringLiteral("unexpected '%1'").arg(t_.mid(p_)));
    return n;
  }

 private:
  [[noreturn]] void fail(const QString& what) const {
    throw Error(where_, QStringLiteral("index expression \"%1\": %2").arg(t_, what));
  }
  void skipWs() {
    while (p_ < t_.size() && t_[p_].isSpace()) ++p_;
  }
  bool eat(QChar c) {
    skipWs();
    if (p_ < t_.size() && t_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }
  void expect(QChar c) {
    if (!eat(c)) fail(QStringLiteral("'%1' expected").arg(c));
  }

  NodeP sum() {
    NodeP l = term();
    // Groups to the left: day+1+1 is (day+1)+1, a date at both steps. A number plus a date is
    // refused, since the date must come first, and logicals cannot be added.
    while (eat('+')) {
      NodeP r = term();
      auto n = std::make_shared<Node>();
      n->op = Node::Plus;
      if (l->type == KeyType::Text && r->type == KeyType::Text) n->type = KeyType::Text;
      else if (l->type == KeyType::Number && r->type == KeyType::Number) n->type = KeyType::Number;
      else if (l->type == KeyType::Date && r->type == KeyType::Number) n->type = KeyType::Date;
      else fail(QStringLiteral("operands of + do not match"));
      n->args = {l, r};
      l = n;
    }
    return l;
  }

  NodeP term() {
    skipWs();
    if (p_ >= t_.size()) fail(QStringLiteral("unexpected end"));
    QChar c = t_[p_];
    auto n = std::make_shared<Node>();
    if (c == '"' || c == '\'' || c == '[') {
      QChar close = c == '[' ? QChar(']') : c;
      // There is no escape: the first closing mark ends the string, so a quote inside it needs
      // another kind of delimiter.
      int e = int(t_.indexOf(close, p_ + 1));
      if (e < 0) fail(QStringLiteral("unterminated string"));
      n->op = Node::Text;
      n->text = keyText(t_.mid(p_ + 1, e - p_ - 1));
      p_ = e + 1;
      return n;
    }
    if (c.isDigit() || c == '.') {
      int s = p_;
      while (p_ < t_.size() && (t_[p_].isDigit() || t_[p_] == '.')) ++p_;
      bool ok = false;
      n->op = Node::Number;
      n->type = KeyType::Number;
      n->number = t_.mid(s, p_ - s).toDouble(&ok);
      if (!ok) fail(QStringLiteral("bad number"));
      return n;
    }
    if (c == '(') {
      ++p_;
      NodeP inner = sum();
      expect(')');
      return inner;
    }
    int s = p_;
    while (p_ < t_.size() && (t_[p_].isLetterOrNumber() || t_[p_] == '_')) ++p_;
    if (s == p_) fail(QStringLiteral("unexpected '%1'").arg(c));
    QString name = t_.mid(s, p_ - s);
    // alias.field: the alias is the table's own
    if (p_ < t_.size() && t_[p_] == '.' && p_ + 1 < t_.size() && t_[p_ + 1].isLetter()) {
      ++p_;
      s = p_;
      while (p_ < t_.size() && (t_[p_].isLetterOrNumber() || t_[p_] == '_')) ++p_;
      name = t_.mid(s, p_ - s);
    }
    // Tested before the fields, so a name followed by a parenthesis is a call even when a field
    // has that name.
    if (eat('(')) return call(name.toUpper());
    for (int i = 0; i < f_.size(); ++i) {
      if (f_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
        n->op = Node::Field;
        n->field = i;
        n->fieldType = f_[i].type;
        n->type = typeOf(f_[i].type);
        return n;
      }
    }
    fail(QStringLiteral("no field %1").arg(name));
  }

  NodeP call(const QString& fn) {
    std::vector<NodeP> args;
    if (!eat(')')) {
      do args.push_back(sum());
      while (eat(','));
      expect(')');
    }
    auto n = std::make_shared<Node>();
    // Checks the argument count, then each argument's type by position; optional arguments left
    // out are passed over.
    auto want = [&](size_t lo, size_t hi, std::initializer_list<KeyType> types) {
      if (args.size() < lo || args.size() > hi) fail(fn + QStringLiteral(": wrong number of arguments"));
      size_t i = 0;
      for (KeyType k : types) {
        if (i < args.size() && args[i]->type != k) fail(fn + QStringLiteral(": wrong argument type"));
        ++i;
      }
    };
    if (fn == "UPPER") {
      want(1, 1, {KeyType::Text});
      n->op = Node::Upper;
    } else if (fn == "ALLTRIM") {
      want(1, 1, {KeyType::Text});
      n->op = Node::Alltrim;
    } else if (fn == "STR") {
      want(1, 3, {KeyType::Number, KeyType::Number, KeyType::Number});
      n->op = Node::Str;
    } else if (fn == "DTOS") {
      want(1, 1, {KeyType::Date});
      n->op = Node::Dtos;
    } else if (fn == "LEFT") {
      want(2, 2, {KeyType::Text, KeyType::Number});
      n->op = Node::Left;
    } else if (fn == "SUBSTR") {
      want(2, 3, {KeyType::Text, KeyType::Number, KeyType::Number});
      n->op = Node::Substr;
    } else {
      fail(QStringLiteral("unknown function %1").arg(fn));
    }
    n->type = KeyType::Text;
    n->args = std::move(args);
    return n;
  }

  QString t_;
  const QList<xb::Field>& f_;
  QString where_;
  int p_ = 0;
};

V eval(const Node& n, const std::function<Value(int)>& get) {
  V v;
  switch (n.op) {
    case Node::Field: {
      Value x = get(n.field);
      switch (n.type) {
        case KeyType::Text:
          v.s = x.typeId() == QMetaType::QByteArray ? x.toByteArray() : keyText(x.toString());
          break;
        case KeyType::Number: v.n = x.toDouble(); break;
        case KeyType::Date: v.d = x.toDate(); break;
        case KeyType::Logical: v.b = x.toBool(); break;
      }
      break;
    }
    case Node::Text: v.s = n.text; break;
    case Node::Number: v.n = n.number; break;
    case Node::Plus: {
      // Adding to an invalid date leaves it invalid, and a fraction of a day is dropped: 1.9 adds
      // 1.
      V a = eval(*n.args[0], get), b = eval(*n.args[1], get);
      if (n.type == KeyType::Text) v.s = a.s + b.s;
      else if (n.type == KeyType::Number) v.n = a.n + b.n;
      else v.d = a.d.isValid() ? a.d.addDays(qint64(b.n)) : a.d;
      break;
    }
    case Node::Upper: v.s = upperBytes(eval(*n.args[0], get).s); break;
    case Node::Alltrim: v.s = trimBlanks(eval(*n.args[0], get).s); break;
    case Node::Str: {
      double x = eval(*n.args[0], get).n;
      // Without its optional arguments STR gives width 10 and no decimals.
      int w = n.args.size() > 1 ? int(eval(*n.args[1], get).n) : 10;
      int d = n.args.size() > 2 ? int(eval(*n.args[2], get).n) : 0;
      v.s = num::str(x, w, d).toLatin1();
      break;
    }
    case Node::Dtos: v.s = dateKey(eval(*n.args[0], get).d); break;
    case Node::Left:
      v.s = byteWindow(eval(*n.args[0], get).s, 0, int(eval(*n.args[1], get).n));
      break;
    case Node::Substr: {
      QByteArray s = eval(*n.args[0], get).s;
      // The start counts from 1, and anything lower is taken as 1. On a six-byte text, start 5
      // without a length gives from 4 and len 2; start 7 gives len 0, hence an empty text.
      int from = std::max(1, int(eval(*n.args[1], get).n)) - 1;
      int len = n.args.size() > 2 ? int(eval(*n.args[2], get).n) : int(s.size()) - from;
      v.s = byteWindow(s, from, len);
      break;
    }
  }
  return v;
}

}  // namespace

// Nodes keep positions in `fields`, not names, so the result suits only rows whose fields stand in
// that same order.
KeyExpr KeyExpr::parse(const QString& text, const QList<Field>& fields, const QString& where) {
  KeyExpr e;
  e.root_ = Parser(text, fields, where).parseAll();
  e.type_ = e.root_->type;
  return e;
}

QByteArray KeyExpr::key(const std::function<Value(int)>& value) const {
  V v = eval(*root_, value);
  switch (type_) {
    case KeyType::Text: return v.s;
    case KeyType::Number: return numberKey(v.n);
    case KeyType::Date: return dateKey(v.d);
    case KeyType::Logical: return v.b ? QByteArray("T") : QByteArray("F");
  }
  return {};
}

// Values are not converted to fit: the text "12" against a number key throws. Dates and text cross
// over, as a date key is itself DTOS text.
QByteArray KeyExpr::keyOf(const Value& v) const {
  const auto id = v.typeId();
  const bool isText = id == QMetaType::QString || id == QMetaType::QByteArray;
  const bool isNumber = id == QMetaType::Double || id == QMetaType::Int || id == QMetaType::LongLong ||
                        id == QMetaType::Float || id == QMetaType::UInt;
  switch (type_) {
    case KeyType::Text:
      if (id == QMetaType::QByteArray) return v.toByteArray();
      if (id == QMetaType::QString) return keyText(v.toString());
      if (id == QMetaType::QDate) return dateKey(v.toDate());  // a date sought on a DTOS key
      break;
    case KeyType::Number:
      if (isNumber) return numberKey(v.toDouble());
      break;
    case KeyType::Date:
      if (id == QMetaType::QDate) return dateKey(v.toDate());
      if (isText) return keyText(v.toString());  // DTOS text, possibly partial
      break;
    case KeyType::Logical:
      if (id == QMetaType::Bool) return v.toBool() ? QByteArray("T") : QByteArray("F");
      break;
  }
  throw Error(QString(), QStringLiteral("Data type mismatch: seek value does not match the index key"));
}

// ---- index ----

namespace {
// Places pending records after all physical ones, in the order -1, -2, -3: -1 maps to 2^40 + 1 and
// -2 to 2^40 + 2.
qint64 ord(int recno) { return recno > 0 ? qint64(recno) : (qint64(1) << 40) - recno; }
}  // namespace

Index::Index(const TagDef& def, const QList<Field>& fields, const QString& where)
    : def_(def), expr_(KeyExpr::parse(def.expression, fields, where)) {}

// Descending turns round the keys but not the ties, which stay in record order. The tie-break
// gives each record one definite place, which lets positionOf find it by binary search.
bool Index::before(const Entry& a, const Entry& b) const {
  int c = compareKeys(a.key, b.key);
  if (c) return def_.descending ? c > 0 : c < 0;
  return ord(a.recno) < ord(b.recno);
}

// The pointer leads into physical_ or pending_, so it must not be kept across an edit.
const QByteArray* Index::keyFor(int recno) const {
  if (recno > 0) {
    if (size_t(recno) < present_.size() && present_[size_t(recno)]) return &physical_[size_t(recno)];
    return nullptr;
  }
  for (const auto& p : pending_)
    if (p.first == recno) return &p.second;
  return nullptr;
}

void Index::discard() {
  std::vector<Entry>().swap(entries_);
  std::vector<QByteArray>().swap(physical_);
  std::vector<char>().swap(present_);
  pending_.clear();
  built_ = false;
}

// `keys` must be at least as long as `recnos`, and a record may come only once: remove takes out a
// single entry.
void Index::build(std::vector<int> recnos, std::vector<QByteArray> keys) {
  built_ = true;
  entries_.clear();
  physical_.clear();
  present_.clear();
  pending_.clear();
  entries_.reserve(recnos.size());
  int maxRec = 0;
  for (int r : recnos) maxRec = std::max(maxRec, r);
  physical_.resize(size_t(maxRec) + 1);
  present_.assign(size_t(maxRec) + 1, 0);
  for (size_t i = 0; i < recnos.size(); ++i) {
    int r = recnos[i];
    if (r > 0) {
      // Copied here because the key is moved into entries_ at the end of this pass.
      physical_[size_t(r)] = keys[i];
      present_[size_t(r)] = 1;
    } else {
      pending_.emplace_back(r, keys[i]);
    }
    entries_.push_back({std::move(keys[i]), r});
  }
  std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) { return before(a, b); });
}

// Fetches the record's key by number, then does a binary search for that key and number, so no
// scan of entries_ is needed.
int Index::positionOf(int recno) const {
  const QByteArray* k = keyFor(recno);
  if (!k) return -1;
  Entry probe{*k, recno};
  auto it = std::lower_bound(entries_.begin(), entries_.end(), probe,
                             [this](const Entry& a, const Entry& b) { return before(a, b); });
  if (it == entries_.end() || it->recno != recno) return -1;
  return int(it - entries_.begin());
}

bool Index::contains(int recno) const { return keyFor(recno) != nullptr; }

void Index::remove(int recno) {
  if (!built_) return;
  // Must come before the stored key is cleared, as positionOf looks the entry up by that key.
  int pos = positionOf(recno);
  if (pos < 0) return;
  entries_.erase(entries_.begin() + pos);
  if (recno > 0) {
    present_[size_t(recno)] = 0;
    physical_[size_t(recno)] = QByteArray();
  } else {
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](auto& p) { return p.first == recno; }),
                   pending_.end());
  }
}

bool Index::set(int recno, const QByteArray& key) {
  if (!built_) return false;
  // Compares exact bytes, not compareKeys: going from "AB" to "AB  " still replaces the key,
  // though both sort alike.
  if (const QByteArray* old = keyFor(recno); old && *old == key) return false;
  // The old entry has to go while its old key is still stored; afterwards it could not be found
  // and would stay behind as a duplicate.
  remove(recno);
  Entry e{key, recno};
  auto it = std::lower_bound(entries_.begin(), entries_.end(), e,
                             [this](const Entry& a, const Entry& b) { return before(a, b); });
  entries_.insert(it, e);
  if (recno > 0) {
    if (size_t(recno) >= present_.size()) {
      physical_.resize(size_t(recno) + 1);
      present_.resize(size_t(recno) + 1, 0);
    }
    physical_[size_t(recno)] = key;
    present_[size_t(recno)] = 1;
  } else {
    pending_.emplace_back(recno, key);
  }
  return true;
}

// Cutting keys to the length of `search` keeps their order, so the partition holds. For "AB" among
// "AA", "ABC", "ABD" and "B" the cuts are "AA", "AB", "AB" and "B", and the result is 1. An empty
// search gives 0.
int Index::lowerBound(const QByteArray& search) const {
  const int len = int(search.size());
  auto it = std::partition_point(entries_.begin(), entries_.end(), [&](const Entry& e) {
    QByteArray cut = e.key.size() > len ? e.key.left(len) : e.key;
    int c = compareKeys(cut, search);
    return def_.descending ? c > 0 : c < 0;
  });
  return int(it - entries_.begin());
}

// Tells a real hit from the next key in order at a position lowerBound gave. A key shorter than
// `search` counts as blank-padded, so "AB " matches "AB"; an empty search matches at every valid
// position.
bool Index::matches(int pos, const QByteArray& search) const {
  if (pos < 0 || pos >= size()) return false;
  const QByteArray& k = entries_[size_t(pos)].key;
  return compareKeys(k.size() > search.size() ? k.left(search.size()) : k, search) == 0;
}

}  // namespace xb
