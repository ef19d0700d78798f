/*
 * Keeps named values in a hash whose lookups all go through one normalised key, while each entry
 * remembers its first spelling for listing. Declaring creates or overwrites; setting and reading
 * demand an existing name and throw otherwise.
 */
#include "platform/vars/vars.h"

#include <stdexcept>

namespace vars {

namespace {
// A lookup that bypassed this would miss entries: " SHA_D " and "sha_d" must meet at the same key.
QString key(const QString& name) { return name.trimmed().toLower(); }
}  // namespace

void Registry::declare(const QString& name, const QVariant& value) {
  const QString k = key(name);
  auto it = entries_.find(k);
  if (it == entries_.end()) entries_.insert(k, Entry{name.trimmed(), value});
  else it->value = value;
}

void Registry::set(const QString& name, const QVariant& value) {
  auto it = entries_.find(key(name));
  if (it == entries_.end()) throw std::out_of_range("변수 없음: " + name.toStdString());
  it->value = value;
}

bool Registry::exists(const QString& name) const { return entries_.contains(key(name)); }

QVariant Registry::get(const QString& name) const {
  auto it = entries_.constFind(key(name));
  if (it == entries_.constEnd()) throw std::out_of_range("변수 없음: " + name.toStdString());
  return it->value;
}

QString Registry::text(const QString& name) const { return get(name).toString(); }
// Text that is no number reads as 0, without an error.
double Registry::number(const QString& name) const { return get(name).toDouble(); }
bool Registry::flag(const QString& name) const { return get(name).toBool(); }

void Registry::release(const QString& name) { entries_.remove(key(name)); }

void Registry::clear() { entries_.clear(); }

QStringList Registry::names() const {
  QStringList out;
  for (const Entry& e : entries_) out << e.spelling;
  // QHash iterates in no defined order; sorting makes the list repeatable.
  out.sort();
  return out;
}

Registry& global() {
  static Registry r;
  return r;
}

}  // namespace vars
