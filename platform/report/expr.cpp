/*
 * Turns the text of a report expression into a tree and works on that tree in two ways.
 * Expr::compile runs Parser, which reads one token ahead, descends by operator precedence and
 * resolves names on the way. Expr::eval walks the tree with Eval, taking row, variables and page
 * number from the Context; a type mismatch throws Error. reach() walks the same tree with Reacher,
 * which feeds sample values through Eval to learn how wide the results can get. A tree is not
 * changed after parsing, so copies of an Expr share it.
 */
#include "platform/report/expr.h"

#include <algorithm>
#include <cmath>

#include "platform/num/date.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/store.h"

namespace report {

namespace {

// An empty date prints nothing, not the points of its picture.
QString printedDate(const QDate& d) {
  // dtoc() leaves the points of the picture with blanks between them for an empty date. The trim
  // removes only the outer blanks, so the comparison needs exactly two blanks between the points;
  // a date with figures in it never matches.
  const QString s = num::dtoc(d);
  return s.trimmed() == QLatin1String(".  .") ? QString() : s;
}

// Literal and Name are the leaves. Eq and ExactEq differ only for texts; for numbers, dates and
// logicals Eval::compare treats them alike. Element is one item of an array variable.
enum class Op {
  Literal, Name, Neg, Not, Add, Sub, Mul, Div, Eq, ExactEq, Ne, Lt, Gt, Le, Ge, And, Or, Call, Element,
};

enum class Fn {
  Alltrim, Ltrim, Rtrim, Str, Transform, Iif, Dtoc, Left, Substr, Right, Val, Round, Len, Space,
  Upper, Int, Date, Empty,
};

// One row of the function table. minArgs and maxArgs are inclusive, and parseCall enforces them,
// which is why Eval::call may index the arguments up to minArgs without looking.
struct FnInfo {
  const char* name;
  Fn fn;
  int minArgs;
  int maxArgs;
};

// Names stand in upper case because parseCall folds the written name to upper case before
// comparing. TRIM and RTRIM share one Fn. A new function needs a row here and a case in
// Eval::call; Reacher::call applies it over sample arguments unless it gets a case of its own
// there.
constexpr FnInfo kFunctions[] = {
    {"ALLTRIM", Fn::Alltrim, 1, 1}, {"LTRIM", Fn::Ltrim, 1, 1},     {"RTRIM", Fn::Rtrim, 1, 1},
    {"TRIM", Fn::Rtrim, 1, 1},      {"STR", Fn::Str, 1, 3},         {"TRANSFORM", Fn::Transform, 1, 2},
    {"IIF", Fn::Iif, 3, 3},         {"DTOC", Fn::Dtoc, 1, 1},       {"LEFT", Fn::Left, 2, 2},
    {"SUBSTR", Fn::Substr, 2, 3},   {"RIGHT", Fn::Right, 2, 2},     {"VAL", Fn::Val, 1, 1},
    {"ROUND", Fn::Round, 2, 2},     {"LEN", Fn::Len, 1, 1},         {"SPACE", Fn::Space, 1, 1},
    {"UPPER", Fn::Upper, 1, 1},     {"INT", Fn::Int, 1, 1},         {"DATE", Fn::Date, 0, 0},
    {"EMPTY", Fn::Empty, 1, 1},
};

}  // namespace

// Which members count depends on op: value for Literal, ref for Name and also for Element, fn for
// Call. args holds the operands from left to right, or the single index of an Element. Since op
// starts as Literal, a fresh node needs only its value to be a complete literal.
struct Expr::Node {
  Op op = Op::Literal;
  Value value;   // Literal
  NameRef ref;   // Name
  Fn fn = Fn::Len;
  QList<std::shared_ptr<const Node>> args;
};

namespace {

using NodeP = std::shared_ptr<const Expr::Node>;

enum class Tok { End, Number, String, Name, Logical, Punct };

// A token is the unit the parser looks at. number and logical are set only for their own kinds,
// and pos is the offset of its first character, counted from 0.
struct Token {
  Tok kind = Tok::End;
  QString text;  // punctuation / operator in upper case, name as written, string contents
  double number = 0;
  bool logical = false;
  int pos = 0;
};

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Recursive descent with one token of lookahead: tok_ is always the next token not yet used. From
// loosest to tightest the levels are OR, AND, NOT, comparison, sum, product, sign, primary. The
// text and the resolver are held by reference, so a Parser must not outlive the call that made it.
class Parser {
 public:
  Parser(const QString& text, const Resolver& resolve, QStringList* unknown)
      : s_(text), resolve_(resolve), unknown_(unknown) {
    // Loads the first token, since each parse method expects tok_ to be filled on entry. A text
    // that starts with a bad token therefore throws from the constructor.
    advance();
  }

  NodeP parseAll() {
    NodeP n = parseOr();
    // Anything left after a full expression is an error, so "1 2" fails at the 2 instead of
    // yielding 1.
    if (tok_.kind != Tok::End) fail(QStringLiteral("unexpected '%1'").arg(tok_.text));
    return n;
  }

 private:
  [[noreturn]] void fail(const QString& what) const {
    // Positions are shown from 1. advance() sets tok_.pos before it scans, so an error found while
    // scanning points at the start of the bad token.
    throw Error(QStringLiteral("expression \"%1\": %2 at %3").arg(s_, what).arg(tok_.pos + 1));
  }

  // Replaces tok_ with the next token and moves i_ past it. At the end of the text the kind stays
  // End, and further calls leave it so.
  void advance() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    tok_ = Token{};
    tok_.pos = i_;
    if (i_ >= s_.size()) return;
    const QChar c = s_[i_];
    // A point opens a number only when a digit follows: ".5" is a number, while ".T." goes on to
    // the point words below.
    if (c.isDigit() || (c == u'.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
      int j = i_;
      while (j < s_.size() && (s_[j].isDigit() || s_[j] == u'.')) ++j;
      bool ok = false;
      tok_.kind = Tok::Number;
      // The scan takes every digit and point it meets, so "1.2.3" arrives here whole and the
      // conversion rejects it as one bad number.
      tok_.number = s_.mid(i_, j - i_).toDouble(&ok);
      tok_.text = s_.mid(i_, j - i_);
      if (!ok) fail(QStringLiteral("bad number"));
      i_ = j;
      return;
    }
    if (c == u'"' || c == u'\'' || c == u'[') {
      // A text ends at the first matching closer and there is no escape. To hold one kind of quote
      // it must be enclosed in another, as in "it's" or [say "x"].
      const QChar close = c == u'[' ? u']' : c;
      const int end = s_.indexOf(close, i_ + 1);
      if (end < 0) fail(QStringLiteral("unterminated text"));
      tok_.kind = Tok::String;
      tok_.text = s_.mid(i_ + 1, end - i_ - 1);
      i_ = end + 1;
      return;
    }
    if (c == u'.') {
      // .T. .F. .Y. .N. .AND. .OR. .NOT.
      const int end = s_.indexOf(u'.', i_ + 1);
      if (end > i_) {
        // Folding to upper case makes .and. and .AND. the same. The text of the token then carries
        // no points, which is the form accept("AND") compares with.
        const QString word = s_.mid(i_ + 1, end - i_ - 1).toUpper();
        if (word == u"T" || word == u"Y" || word == u"F" || word == u"N") {
          tok_.kind = Tok::Logical;
          tok_.logical = word == u"T" || word == u"Y";
          tok_.text = s_.mid(i_, end - i_ + 1);
          i_ = end + 1;
          return;
        }
        if (word == u"AND" || word == u"OR" || word == u"NOT") {
          tok_.kind = Tok::Punct;
          tok_.text = word;
          i_ = end + 1;
          return;
        }
      }
      fail(QStringLiteral("unexpected '.'"));
    }
    if (isNameStart(c)) {
      int j = i_;
      while (j < s_.size() && isNameChar(s_[j])) ++j;
      // m.name and m->name name a variable.
      tok_.kind = Tok::Name;
      tok_.text = s_.mid(i_, j - i_);
      // "m.total" and "m->total" become one Name token with the text "total". If no name follows
      // the prefix, as in "m-1", k stays at j or the test below fails, and "m" is an ordinary
      // name.
      if (tok_.text.compare(u"m", Qt::CaseInsensitive) == 0) {
        int k = j;
        if (k < s_.size() && s_[k] == u'.') ++k;
        else if (k + 1 < s_.size() && s_[k] == u'-' && s_[k + 1] == u'>') k += 2;
        if (k > j && k < s_.size() && isNameStart(s_[k])) {
          int e = k;
          while (e < s_.size() && isNameChar(s_[e])) ++e;
          tok_.text = s_.mid(k, e - k);
          // The flag lives beside the token, not in it, and describes the last name scanned. A
          // caller must copy it before advance(), because a following name overwrites it.
          memvar_ = true;
          i_ = e;
          return;
        }
      }
      memvar_ = false;
      i_ = j;
      return;
    }
    // Pairs are tried before single characters; otherwise "<=" would come out as "<" and "=", and
    // "!=" as NOT and "=".
    static const char* const two[] = {"==", "<>", "<=", ">=", "!="};
    for (const char* t : two) {
      if (s_.mid(i_, 2) == QLatin1String(t)) {
        tok_.kind = Tok::Punct;
        tok_.text = QLatin1String(t);
        i_ += 2;
        return;
      }
    }
    if (QStringLiteral("+-*/()=<>#!,").contains(c)) {
      tok_.kind = Tok::Punct;
      tok_.text = c;
      // "!" takes the same text as .NOT., so parseNot knows only one spelling.
      if (c == u'!') tok_.text = QStringLiteral("NOT");
      ++i_;
      return;
    }
    fail(QStringLiteral("unexpected '%1'").arg(c));
  }

  // Consumes the token only on a match, so callers can try one operator after another. The kind is
  // checked too, because a quoted "(" has the same text as a real one.
  bool accept(const char* punct) {
    if (tok_.kind == Tok::Punct && tok_.text == QLatin1String(punct)) {
      advance();
      return true;
    }
    return false;
  }

  static NodeP make(Op op, QList<NodeP> args) {
    auto n = std::make_shared<Expr::Node>();
    n->op = op;
    n->args = std::move(args);
    return n;
  }

  // The loop hangs each new operand to the right of what is already built, so a chain groups from
  // the left. The other binary levels work the same way.
  NodeP parseOr() {
    NodeP l = parseAnd();
    while (accept("OR")) l = make(Op::Or, {l, parseAnd()});
    return l;
  }
  NodeP parseAnd() {
    NodeP l = parseNot();
    while (accept("AND")) l = make(Op::And, {l, parseNot()});
    return l;
  }
  // NOT binds looser than a comparison: .NOT. a = b negates the result of a = b. The recursion
  // allows it to be repeated.
  NodeP parseNot() {
    if (accept("NOT")) return make(Op::Not, {parseNot()});
    return parseCompare();
  }
  NodeP parseCompare() {
    NodeP l = parseSum();
    static const std::pair<const char*, Op> ops[] = {{"==", Op::ExactEq}, {"=", Op::Eq},  {"<>", Op::Ne},
                                                     {"#", Op::Ne},       {"!=", Op::Ne}, {"<=", Op::Le},
                                                     {">=", Op::Ge},      {"<", Op::Lt},  {">", Op::Gt}};
    // Comparisons chain from the left, so a = b = c compares the logical result of a = b with c.
    // Tokens are compared whole, so the order of the table does not matter.
    for (;;) {
      bool matched = false;
      for (const auto& [t, op] : ops) {
        if (accept(t)) {
          l = make(op, {l, parseSum()});
          matched = true;
          break;
        }
      }
      if (!matched) return l;
    }
  }
  // Grouping from the left matters for subtraction: 10-4-3 is (10-4)-3 = 3, not 9.
  NodeP parseSum() {
    NodeP l = parseProduct();
    for (;;) {
      if (accept("+")) l = make(Op::Add, {l, parseProduct()});
      else if (accept("-")) l = make(Op::Sub, {l, parseProduct()});
      else return l;
    }
  }
  NodeP parseProduct() {
    NodeP l = parseUnary();
    for (;;) {
      if (accept("*")) l = make(Op::Mul, {l, parseUnary()});
      else if (accept("/")) l = make(Op::Div, {l, parseUnary()});
      else return l;
    }
  }
  // A sign binds tighter than * and /, so -2*3 is (-2)*3. A plus leaves no node behind and so
  // makes no demand on the type of its operand.
  NodeP parseUnary() {
    if (accept("-")) return make(Op::Neg, {parseUnary()});
    if (accept("+")) return parseUnary();
    return parsePrimary();
  }
  NodeP parsePrimary() {
    auto n = std::make_shared<Expr::Node>();
    switch (tok_.kind) {
      case Tok::Number:
        n->value = tok_.number;
        advance();
        return n;
      case Tok::String:
        n->value = tok_.text;
        advance();
        return n;
      case Tok::Logical:
        n->value = tok_.logical;
        advance();
        return n;
      case Tok::Name: {
        const QString name = tok_.text;
        // Copied now because the advance() that looks for "(" may scan another name.
        const bool memvar = memvar_;
        advance();
        // Only a name without the m. prefix can open a call or an array element.
        if (!memvar && tok_.kind == Tok::Punct && tok_.text == u"(") {
          advance();
          return parseCall(name);
        }
        n->op = Op::Name;
        std::optional<NameRef> ref = resolve_ ? resolve_(name) : std::nullopt;
        if (memvar && ref && ref->kind == NameRef::Field) ref.reset();  // m. never reads a field
        if (!ref) {
          // With a list to fill, an unknown name is noted once, whatever its case, and stands in
          // as a variable so that parsing goes on and one pass finds them all. Without a list the
          // first one throws.
          if (!unknown_) throw Error(QStringLiteral("expression \"%1\": unknown name %2").arg(s_, name));
          if (!unknown_->contains(name, Qt::CaseInsensitive)) unknown_->append(name);
          ref = NameRef{NameRef::Variable, -1, name};
        }
        n->ref = *ref;
        return n;
      }
      case Tok::Punct:
        if (accept("(")) {
          NodeP inner = parseOr();
          if (!accept(")")) fail(QStringLiteral("')' expected"));
          return inner;
        }
        break;
      case Tok::End:
        fail(QStringLiteral("unexpected end"));
    }
    fail(QStringLiteral("unexpected '%1'").arg(tok_.text));
  }

  // Called with the "(" already consumed. The function table is searched first, so a function
  // hides an array variable of the same name.
  NodeP parseCall(const QString& name) {
    const QString up = name.toUpper();
    const FnInfo* info = nullptr;
    for (const FnInfo& f : kFunctions)
      if (up == QLatin1String(f.name)) info = &f;
    // An element of an array variable: NAME(n), counted from 1.
    if (!info) {
      std::optional<NameRef> ref = resolve_ ? resolve_(name) : std::nullopt;
      // Unlike a plain unknown name, an unknown function throws even when the caller collects
      // names.
      if (!ref || ref->kind != NameRef::Variable) fail(QStringLiteral("unknown function %1()").arg(name));
      auto n = std::make_shared<Expr::Node>();
      n->op = Op::Element;
      n->ref = *ref;
      // An element takes exactly one index; a comma after it fails as a missing ")".
      n->args.append(parseOr());
      if (!accept(")")) fail(QStringLiteral("')' expected"));
      return n;
    }
    QList<NodeP> args;
    if (!accept(")")) {
      do args.append(parseOr());
      while (accept(","));
      if (!accept(")")) fail(QStringLiteral("')' expected"));
    }
    if (args.size() < info->minArgs || args.size() > info->maxArgs)
      fail(QStringLiteral("%1() takes %2 to %3 arguments").arg(up).arg(info->minArgs).arg(info->maxArgs));
    auto n = std::make_shared<Expr::Node>();
    n->op = Op::Call;
    n->fn = info->fn;
    n->args = std::move(args);
    return n;
  }

  const QString& s_;
  const Resolver& resolve_;
  QStringList* unknown_;
  int i_ = 0;
  Token tok_;
  bool memvar_ = false;
};

// Evaluation ------------------------------------------------------------

enum class T { Text, Number, Date, Logical, Null, Other };

// Sorts a QVariant into the few types the language knows. All number types count as Number, an
// invalid variant is Null, and whatever else it holds, such as a byte array or a list, is Other.
T typeOf(const Value& v) {
  switch (v.typeId()) {
    case QMetaType::QString: return T::Text;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return T::Number;
    case QMetaType::QDate: return T::Date;
    case QMetaType::Bool: return T::Logical;
    case QMetaType::UnknownType: return T::Null;
    default: return T::Other;
  }
}

// Evaluates a tree by recursion and keeps no state of its own. It refers to the context and the
// text, so both must live as long as it does; the text serves only the error messages.
class Eval {
 public:
  Eval(const Context& c, const QString& text) : ctx_(c), text_(text) {}

  Value run(const Expr::Node& n) const {
    switch (n.op) {
      case Op::Literal: return n.value;
      case Op::Name: return name(n.ref);
      case Op::Neg: return -number(run(*n.args[0]), "-");
      case Op::Not: return !logical(run(*n.args[0]), ".NOT.");
      // The right side is not evaluated when the left decides, so an error there, even a wrong
      // type, does not show. Op::Or does the same.
      case Op::And: return logical(run(*n.args[0]), ".AND.") && logical(run(*n.args[1]), ".AND.");
      case Op::Or: return logical(run(*n.args[0]), ".OR.") || logical(run(*n.args[1]), ".OR.");
      case Op::Add: return add(run(*n.args[0]), run(*n.args[1]));
      case Op::Sub: return sub(run(*n.args[0]), run(*n.args[1]));
      case Op::Mul: return number(run(*n.args[0]), "*") * number(run(*n.args[1]), "*");
      case Op::Div: {
        // The divisor is evaluated and checked first, so division by zero is reported before any
        // fault in the dividend.
        const double d = number(run(*n.args[1]), "/");
        if (d == 0) fail(QStringLiteral("division by zero"));
        return number(run(*n.args[0]), "/") / d;
      }
      case Op::Eq:
      case Op::ExactEq:
      case Op::Ne:
      case Op::Lt:
      case Op::Gt:
      case Op::Le:
      case Op::Ge: return compare(n.op, run(*n.args[0]), run(*n.args[1]));
      case Op::Call: return call(n);
      case Op::Element: {
        const Value list = name(n.ref);
        // The index is checked as a double and cut to an int after that. With three items 1 to 3
        // are valid and 2.7 picks the second, while 0.5 and 3.5 are refused.
        const double at = number(run(*n.args[0]), "()");
        const QVariantList items = list.toList();
        if (list.typeId() != QMetaType::QVariantList || at < 1 || at > items.size())
          fail(QStringLiteral("%1(%2): no such element").arg(n.ref.name).arg(at));
        return normalise(items[int(at) - 1]);
      }
    }
    return {};
  }

 private:
  [[noreturn]] void fail(const QString& what) const {
    throw Error(QStringLiteral("expression \"%1\": %2").arg(text_, what));
  }

  Value name(const NameRef& r) const {
    switch (r.kind) {
      case NameRef::Field:
        // A context without a row is allowed as long as the expression reads no field; the failure
        // comes only when a field is really read.
        if (!ctx_.row || r.field < 0 || r.field >= ctx_.row->size()) fail(QStringLiteral("no row for %1").arg(r.name));
        return (*ctx_.row)[r.field];
      case NameRef::PageNumber: return double(ctx_.pageNumber);
      case NameRef::Variable:
        if (!ctx_.vars || !ctx_.vars->exists(r.name)) fail(QStringLiteral("variable %1 not found").arg(r.name));
        return normalise(ctx_.vars->get(r.name));
    }
    return {};
  }

  static Value normalise(const Value& v) {
    // Variables may hold ints or other number types; arithmetic is in doubles.
    if (typeOf(v) == T::Number && v.typeId() != QMetaType::Double) return v.toDouble();
    return v;
  }

  double number(const Value& v, const char* op) const {
    if (typeOf(v) != T::Number) fail(QStringLiteral("%1 needs a number").arg(QLatin1String(op)));
    return v.toDouble();
  }
  bool logical(const Value& v, const char* op) const {
    if (typeOf(v) != T::Logical) fail(QStringLiteral("%1 needs a logical value").arg(QLatin1String(op)));
    return v.toBool();
  }
  QString textArg(const Value& v, const char* fn) const {
    if (typeOf(v) != T::Text) fail(QStringLiteral("%1() needs a text").arg(QLatin1String(fn)));
    return v.toString();
  }
  int intArg(const Value& v, const char* fn) const {
    if (typeOf(v) != T::Number) fail(QStringLiteral("%1() needs a number").arg(QLatin1String(fn)));
    // Fractions are dropped through num::intPart before the cast, so counts and positions may be
    // given as any number.
    return int(num::intPart(v.toDouble()));
  }

  Value add(const Value& a, const Value& b) const {
    const T ta = typeOf(a), tb = typeOf(b);
    if (ta == T::Text && tb == T::Text) return a.toString() + b.toString();
    if (ta == T::Number && tb == T::Number) return a.toDouble() + b.toDouble();
    if (ta == T::Date && tb == T::Number) return addDays(a.toDate(), b.toDouble());
    if (ta == T::Number && tb == T::Date) return addDays(b.toDate(), a.toDouble());
    fail(QStringLiteral("+ of mismatched types"));
  }
  Value sub(const Value& a, const Value& b) const {
    const T ta = typeOf(a), tb = typeOf(b);
    if (ta == T::Text && tb == T::Text) {
      // xBase: the left side's trailing blanks move to the end of the result.
      const QString l = a.toString();
      const QString lt = text::rtrim(l);
      // Example: "AB  " - "C" gives "ABC  ". The two blanks cut from the left are added at the
      // end, so no length is lost.
      return lt + b.toString() + QString(l.size() - lt.size(), u' ');
    }
    if (ta == T::Number && tb == T::Number) return a.toDouble() - b.toDouble();
    if (ta == T::Date && tb == T::Number) return addDays(a.toDate(), -b.toDouble());
    if (ta == T::Date && tb == T::Date) {
      // A difference with an empty date on either side is 0 instead of an error. Otherwise it is
      // positive when the left date is the later one.
      if (a.toDate().isNull() || b.toDate().isNull()) return 0.0;
      return double(b.toDate().daysTo(a.toDate()));
    }
    fail(QStringLiteral("- of mismatched types"));
  }
  static Value addDays(const QDate& d, double days) {
    // An empty date stays empty whatever is added to it.
    if (d.isNull()) return d;
    return d.addDays(qint64(num::intPart(days)));
  }

  // Both sides must be of one type. Texts answer =, <> and == directly; everything else is reduced
  // to c, negative, zero or positive, which the second switch reads for the operator.
  Value compare(Op op, const Value& a, const Value& b) const {
    const T ta = typeOf(a), tb = typeOf(b);
    if (ta != tb) fail(QStringLiteral("comparison of mismatched types"));
    int c = 0;
    switch (ta) {
      case T::Text: {
        const QString x = a.toString(), y = b.toString();
        // `=` and `<>` follow SET EXACT OFF: the right side is a prefix.
        if (op == Op::Eq) return text::xEquals(x, y);
        if (op == Op::Ne) return !text::xEquals(x, y);
        if (op == Op::ExactEq) return text::xExactEquals(x, y);
        c = text::compare(x, y);
        break;
      }
      case T::Number: {
        const double x = a.toDouble(), y = b.toDouble();
        c = x < y ? -1 : (x > y ? 1 : 0);
        break;
      }
      case T::Date: {
        // The empty date sorts first.
        const qint64 x = a.toDate().isNull() ? LLONG_MIN : a.toDate().toJulianDay();
        const qint64 y = b.toDate().isNull() ? LLONG_MIN : b.toDate().toJulianDay();
        c = x < y ? -1 : (x > y ? 1 : 0);
        break;
      }
      // .F. sorts before .T.
      case T::Logical: c = int(a.toBool()) - int(b.toBool()); break;
      default: fail(QStringLiteral("comparison of values that cannot be compared"));
    }
    switch (op) {
      case Op::Eq:
      case Op::ExactEq: return c == 0;
      case Op::Ne: return c != 0;
      case Op::Lt: return c < 0;
      case Op::Gt: return c > 0;
      case Op::Le: return c <= 0;
      case Op::Ge: return c >= 0;
      default: return false;
    }
  }

  Value call(const Expr::Node& n) const {
    // Arguments are evaluated on demand, each time arg() is called, so a case that needs one twice
    // should keep it in a local.
    auto arg = [&](int i) { return run(*n.args[i]); };
    const int argc = n.args.size();
    switch (n.fn) {
      case Fn::Alltrim: return text::alltrim(textArg(arg(0), "ALLTRIM"));
      case Fn::Ltrim: return text::ltrim(textArg(arg(0), "LTRIM"));
      case Fn::Rtrim: return text::rtrim(textArg(arg(0), "RTRIM"));
      case Fn::Upper: return text::upper(textArg(arg(0), "UPPER"));
      case Fn::Len: return double(text::byteWidth(textArg(arg(0), "LEN")));
      case Fn::Str: {
        const double v = number(arg(0), "STR");
        // The defaults, width 10 and no decimals, are repeated in Reacher::call and must stay the
        // same in both.
        const int w = argc > 1 ? intArg(arg(1), "STR") : 10;
        const int d = argc > 2 ? intArg(arg(2), "STR") : 0;
        return num::str(v, w, d);
      }
      case Fn::Transform: {
        const Value v = arg(0);
        const QString pic = argc > 1 ? textArg(arg(1), "TRANSFORM") : QString();
        return display(v, pic.isEmpty() ? QString() : pic);
      }
      // Only the chosen branch is evaluated, so IIF(n = 0, 0, 10 / n) does not fail when n is 0.
      case Fn::Iif: return logical(arg(0), "IIF") ? arg(1) : arg(2);
      case Fn::Dtoc: {
        const Value v = arg(0);
        if (typeOf(v) != T::Date) fail(QStringLiteral("DTOC() needs a date"));
        return printedDate(v.toDate());
      }
      case Fn::Left: return text::left(textArg(arg(0), "LEFT"), std::max(0, intArg(arg(1), "LEFT")));
      case Fn::Right: return text::right(textArg(arg(0), "RIGHT"), std::max(0, intArg(arg(1), "RIGHT")));
      case Fn::Substr: {
        const QString s = textArg(arg(0), "SUBSTR");
        const int start = intArg(arg(1), "SUBSTR");
        if (argc > 2) return text::substr(s, start, std::max(0, intArg(arg(2), "SUBSTR")));
        return text::substr(s, start);
      }
      case Fn::Val: return num::val(textArg(arg(0), "VAL"));
      case Fn::Round: return num::round(number(arg(0), "ROUND"), intArg(arg(1), "ROUND"));
      case Fn::Space: {
        const int k = intArg(arg(0), "SPACE");
        // The clamp makes a negative count an empty text and keeps a huge one from allocating
        // without limit.
        return QString(std::clamp(k, 0, 65535), u' ');
      }
      case Fn::Int: return num::intPart(number(arg(0), "INT"));
      case Fn::Date: return ctx_.today.isNull() ? QDate::currentDate() : ctx_.today;
      case Fn::Empty: return isEmpty(arg(0));
    }
    return {};
  }

  const Context& ctx_;
  const QString& text_;
};

}  // namespace

// Throws for a blank text before parsing starts. The text is kept with the tree because eval() and
// reach() name it in their errors.
Expr Expr::compile(const QString& text, const Resolver& resolve, QStringList* unknown) {
  Expr e;
  e.text_ = text;
  if (text.trimmed().isEmpty()) throw Error(QStringLiteral("empty expression"));
  Parser p(text, resolve, unknown);
  e.root_ = p.parseAll();
  return e;
}

Value Expr::eval(const Context& ctx) const {
  // A default-constructed Expr has no tree; evaluating it throws, while reach() reports it as
  // unbounded.
  if (!root_) throw Error(QStringLiteral("expression not compiled"));
  return Eval(ctx, text_).run(*root_);
}

// The picture applies to texts and numbers only; dates and logicals print the same with or without
// one.
QString display(const Value& v, const QString& picture) {
  switch (typeOf(v)) {
    case T::Text: return picture.isEmpty() ? v.toString() : num::transform(v.toString(), picture);
    case T::Number: return num::transform(v.toDouble(), picture);
    case T::Date: return printedDate(v.toDate());
    case T::Logical: return v.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    case T::Null: return QString();
    case T::Other: return v.toString();
  }
  return QString();
}

bool isEmpty(const Value& v) {
  switch (typeOf(v)) {
    case T::Text: return text::alltrim(v.toString()).isEmpty();
    case T::Number: return v.toDouble() == 0;
    case T::Date: return v.toDate().isNull() || !v.toDate().isValid();
    case T::Logical: return !v.toBool();
    case T::Null: return true;
    case T::Other: return v.toByteArray().isEmpty();
  }
  return true;
}

// Reach ------------------------------------------------------------------

namespace {

// Limits the growth of the combinations in Reacher::apply: three arguments with eight values each
// already mean 512 evaluations.
constexpr int kKeep = 8;  // values kept per node, the widest first
const QDate kLatest(2099, 12, 31);

// How wide a value prints, to rank the values a node keeps.
int breadth(const Value& v) {
  switch (typeOf(v)) {
    case T::Text: return text::byteWidth(v.toString());
    case T::Number: return int(num::shortest(v.toDouble()).size());
    // Dates and logicals rank 0, behind texts and numbers that print at least one place.
    default: return 0;
  }
}

// Drops duplicates, then ranks by breadth. The sort is stable, so values of equal breadth keep
// their order and the cut at kKeep gives the same result each time.
QList<Value> widest(const QList<Value>& values) {
  QList<Value> out;
  for (const Value& v : values)
    if (!out.contains(v)) out.append(v);
  std::stable_sort(out.begin(), out.end(), [](const Value& a, const Value& b) { return breadth(a) > breadth(b); });
  if (out.size() > kKeep) out.resize(kKeep);
  return out;
}

// Texts of n bytes at their widest: figures, or Hangul syllables (two bytes
// each in CP949, a blank filling an odd byte as the field pads it).
QList<Value> textsOf(int bytes) {
  // For 5 bytes this yields "99999" and two syllables with a blank, both 5 bytes wide.
  bytes = std::clamp(bytes, 0, 65535);
  QString syllables(bytes / 2, QChar(0xD55C));
  if (bytes % 2) syllables += u' ';
  return {QString(bytes, u'9'), syllables};
}

// The largest number STR(x, w, d) prints in all its places.
double nines(int width, int decimals) {
  // Width 8 with 2 decimals leaves 8-2-1 = 5 whole places, the point taking one, so the result is
  // 100000 - 0.01 = 99999.99. At least one whole place is assumed, however small the width.
  const int whole = std::max(1, decimals > 0 ? width - decimals - 1 : width);
  return std::pow(10.0, whole) - std::pow(10.0, -std::max(0, decimals));
}

Reach open() { return Reach{{}, false}; }
Reach logicals() { return Reach{{true, false}, true}; }

// Works out the values a node can yield, from the leaves up. An unbounded operand makes most
// results unbounded; logical results and texts cut or printed to a fixed width are bounded again.
class Reacher {
 public:
  Reacher(const QList<QList<Value>>& fieldValues, const QString& text) : fields_(fieldValues), text_(text) {
    ctx_.today = kLatest;
  }

  Reach run(const Expr::Node& n) const {
    switch (n.op) {
      case Op::Literal: return Reach{{n.value}, true};
      case Op::Name:
        // The page number counts as 99, so it is given two places.
        if (n.ref.kind == NameRef::PageNumber) return Reach{{99.0}, true};
        if (n.ref.kind == NameRef::Field && n.ref.field >= 0 && n.ref.field < fields_.size() &&
            !fields_[n.ref.field].isEmpty())
          return Reach{fields_[n.ref.field], true};
        // Variables end here, and so do fields without sample values, which is how extremes()
        // marks a memo.
        return open();
      case Op::Element:
      case Op::Div: return open();  // a quotient grows past any bound as its divisor nears 0
      case Op::Not:
      case Op::And:
      case Op::Or:
      case Op::Eq:
      case Op::ExactEq:
      case Op::Ne:
      case Op::Lt:
      case Op::Gt:
      case Op::Le:
      // The operands are not visited: whatever they hold, even something unbounded, the result is
      // one of two logicals.
      case Op::Ge: return logicals();
      case Op::Neg:
      case Op::Add:
      case Op::Sub:
      case Op::Mul: return apply(n, args(n));
      case Op::Call: return call(n);
    }
    return open();
  }

 private:
  QList<Reach> args(const Expr::Node& n) const {
    QList<Reach> out;
    for (const auto& a : n.args) out.append(run(*a));
    return out;
  }

  // The node over every combination of its arguments' values, as the
  // evaluator computes it; combinations it refuses are no values.
  Reach apply(const Expr::Node& n, const QList<Reach>& in) const {
    for (const Reach& r : in)
      if (!r.bounded) return open();
    QList<Value> out;
    QList<Value> pick(in.size());
    // Recurses once per argument and sets pick[i] to each of its values in turn; when all are set,
    // the node is evaluated for that combination.
    std::function<void(int)> walk = [&](int i) {
      if (i == in.size()) {
        // The copy has literals for arguments, so Eval never looks for a row or a variable and
        // ctx_ can do without both.
        Expr::Node c;
        c.op = n.op;
        c.fn = n.fn;
        c.ref = n.ref;
        for (const Value& v : pick) {
          auto lit = std::make_shared<Expr::Node>();
          lit->value = v;
          c.args.append(lit);
        }
        try {
          out.append(Eval(ctx_, text_).run(c));
        } catch (const Error&) {
        }
        return;
      }
      for (const Value& v : in[i].values) {
        pick[i] = v;
        walk(i + 1);
      }
    };
    walk(0);
    // If every combination was refused, nothing is known about the result, so it counts as
    // unbounded.
    if (out.isEmpty()) return open();
    return Reach{widest(out), true};
  }

  Reach call(const Expr::Node& n) const {
    switch (n.fn) {
      case Fn::Iif: {
        // The condition is ignored and both branches count, since either may be printed. One
        // unbounded branch makes the whole unbounded.
        const Reach a = run(*n.args[1]), b = run(*n.args[2]);
        if (!a.bounded || !b.bounded) return open();
        return Reach{widest(a.values + b.values), true};
      }
      case Fn::Empty: return logicals();
      case Fn::Date: return Reach{{kLatest}, true};
      case Fn::Str: {
        QList<Reach> in = args(n);
        // Fills in the defaults of STR so that the code below can rely on three arguments.
        if (in.size() < 2) in.append(Reach{{10.0}, true});
        if (in.size() < 3) in.append(Reach{{0.0}, true});
        if (!in[1].bounded || !in[2].bounded) return open();
        if (in[0].bounded) return apply(n, in);
        // Whatever the value, STR prints it in its width.
        QList<Value> out;
        for (const Value& w : in[1].values)
          for (const Value& d : in[2].values) {
            if (typeOf(w) != T::Number || typeOf(d) != T::Number) continue;
            const int wi = int(num::intPart(w.toDouble())), di = int(num::intPart(d.toDouble()));
            // For STR(x, 6, 1) with x unbounded this prints 9999.9, which fills all six places.
            out.append(num::str(nines(wi, di), wi, di));
          }
        if (out.isEmpty()) return open();
        return Reach{widest(out), true};
      }
      case Fn::Left:
      case Fn::Right:
      case Fn::Substr: {
        const QList<Reach> in = args(n);
        // A bounded text is really cut, value by value. Only an unbounded one is judged by the
        // length argument, and a SUBSTR without a length then stays unbounded.
        if (in[0].bounded) return apply(n, in);
        // A cut of an unbounded text is as wide as the cut.
        const Reach& len = n.fn == Fn::Substr ? (in.size() > 2 ? in[2] : open()) : in[1];
        if (!len.bounded) return open();
        QList<Value> out;
        for (const Value& v : len.values)
          if (typeOf(v) == T::Number) out += textsOf(int(num::intPart(v.toDouble())));
        if (out.isEmpty()) return open();
        return Reach{widest(out), true};
      }
      default: return apply(n, args(n));
    }
  }

  const QList<QList<Value>>& fields_;
  const QString& text_;
  Context ctx_;
};

}  // namespace

Reach reach(const Expr& e, const QList<QList<Value>>& fieldValues) {
  if (!e.root_) return open();
  return Reacher(fieldValues, e.text()).run(*e.root_);
}

// Supplies the samples that reach() takes for a field. An empty list means that the width of the
// field says nothing about the size of its value.
QList<Value> extremes(const xb::Field& f) {
  using xb::FieldType;
  const int w = f.width, d = f.decimals;
  switch (f.type) {
    case FieldType::Character: return textsOf(w);
    case FieldType::Numeric:
    case FieldType::Float: {
      // The minus takes a place of the whole part.
      const double most = nines(w, d);
      // With width 4 and 2 decimals only one whole place is left and a minus would not fit, so
      // 9.99 stands alone. With width 8 and 2 decimals the pair is 99999.99 and -9999.99, both
      // eight places wide.
      if (w - (d > 0 ? d + 1 : 0) <= 1) return {most};
      return {most, -nines(w - 1, d)};
    }
    case FieldType::Integer: return {2147483647.0, -2147483648.0};
    case FieldType::Date: return {kLatest};
    case FieldType::Logical: return {true, false};
    default: return {};
  }
}

}  // namespace report
