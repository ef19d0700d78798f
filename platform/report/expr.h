#pragma once
// The xBase expressions that report layouts print: names of the row's fields
// and of public variables, literals, operators and a fixed set of functions.
// Texts are measured and cut in CP949 bytes, as the run time does.
//
// An expression is parsed once, when its layout is loaded; its names are
// resolved then, so that a misspelt name is an error at load rather than an
// empty field on paper.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace vars {
class Registry;
}
namespace xb {
struct Field;
}

namespace report {

// Values: QString, double, bool, QDate; QByteArray for general fields (charts).
using Value = QVariant;

class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// What a name stands for, decided at load.
struct NameRef {
  enum Kind { Field, Variable, PageNumber } kind = Variable;
  int field = -1;  // index into the row's values
  QString name;    // variable name as written
};
// Returns the meaning of a name, or nothing when the name is unknown.
using Resolver = std::function<std::optional<NameRef>(const QString& name)>;

// What an expression reads while it is evaluated.
struct Context {
  const QList<QVariant>* row = nullptr;  // values of the row being printed, in field order
  const vars::Registry* vars = nullptr;
  int pageNumber = 0;
  QDate today;  // DATE(); the current date when null
};

struct Reach;
class Expr;
Reach reach(const Expr& e, const QList<QList<Value>>& fieldValues);

class Expr {
 public:
  Expr() = default;
  // Parses text. Throws Error for a syntax error; names the resolver does not
  // know are appended to *unknown (or thrown as an Error when unknown is null).
  static Expr compile(const QString& text, const Resolver& resolve, QStringList* unknown = nullptr);

  // Throws Error for a type mismatch or a bad argument, naming the expression.
  Value eval(const Context& ctx) const;
  const QString& text() const { return text_; }
  bool isNull() const { return !root_; }

  struct Node;

 private:
  friend Reach reach(const Expr& e, const QList<QList<Value>>& fieldValues);
  std::shared_ptr<const Node> root_;
  QString text_;
};

// The text a field item prints for a value: texts as they are, numbers as
// their shortest decimal text, dates as DTOC, logicals .T./.F.; with a
// picture, TRANSFORM(value, picture).
QString display(const Value& v, const QString& picture = QString());

// EMPTY(): blank text, zero, empty date, .F., or no value.
bool isEmpty(const Value& v);

// What an expression can yield at the edges of what it reads: each field
// takes the values `fieldValues[i]` gives (a field's extremes()), and every
// function and operator is applied to them as the evaluator applies it; an
// IIF() yields what either branch yields. `bounded` is false when a value's
// size is bounded by nothing read (a public variable, a memo, a quotient)
// and no function of fixed width (STR, LEFT, SUBSTR, RIGHT) bounds it again.
struct Reach {
  QList<Value> values;
  bool bounded = true;
};
Reach reach(const Expr& e, const QList<QList<Value>>& fieldValues);

// The values of a field that print widest: its width of figures or half
// its width of Hangul syllables, its largest and its most negative number,
// the latest date, both logicals; nothing for a memo or a general field,
// whose size no width bounds.
QList<Value> extremes(const xb::Field& f);

}  // namespace report
