#pragma once
// Public variables of the run: created at start-up, visible to every routine,
// screen and report expression by name (names are case-insensitive, as the
// run time has them). Arrays are QVariantList values.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vars {

class Registry {
 public:
  // Creates the variable (or resets it) with a value; `false` is the run time's
  // value of a variable that has been declared but not yet set.
  void declare(const QString& name, const QVariant& value = false);
  // Sets an existing variable; throws std::out_of_range when it was never declared,
  // as the run time fails on an unknown variable.
  void set(const QString& name, const QVariant& value);
  bool exists(const QString& name) const;
  // Throws std::out_of_range for an unknown name.
  QVariant get(const QString& name) const;
  QString text(const QString& name) const;  // get(name).toString()
  double number(const QString& name) const;
  bool flag(const QString& name) const;
  void release(const QString& name);
  void clear();
  QStringList names() const;

 private:
  struct Entry {
    QString spelling;  // the name as first declared
    QVariant value;
  };
  QHash<QString, Entry> entries_;  // keyed by lower-case name
};

// The one registry of the running program.
Registry& global();

}  // namespace vars
