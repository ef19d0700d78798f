#include "platform/vars/vars.h"

#include <stdexcept>

namespace vars {

namespace {
QString key(const QString& name) { return name.trimmed().toLower(); }
}  // namespace

void Registry::declare(const QString& name, const QVariant& value) {
  const QString k = key(name);
  values_.insert(k, value);
  if (!spelling_.contains(k)) spelling_.insert(k, name.trimmed());
}

void Registry::set(const QString& name, const QVariant& value) {
  auto it = values_.find(key(name));
  if (it == values_.end()) throw std::out_of_range("변수 없음: " + name.toStdString());
  *it = value;
}

bool Registry::exists(const QString& name) const { return values_.contains(key(name)); }

QVariant Registry::get(const QString& name) const {
  auto it = values_.constFind(key(name));
  if (it == values_.constEnd()) throw std::out_of_range("변수 없음: " + name.toStdString());
  return *it;
}

QString Registry::text(const QString& name) const { return get(name).toString(); }
double Registry::number(const QString& name) const { return get(name).toDouble(); }
bool Registry::flag(const QString& name) const { return get(name).toBool(); }

void Registry::release(const QString& name) {
  values_.remove(key(name));
  spelling_.remove(key(name));
}

void Registry::clear() {
  values_.clear();
  spelling_.clear();
}

QStringList Registry::names() const {
  QStringList out;
  for (auto it = spelling_.cbegin(); it != spelling_.cend(); ++it) out << it.value();
  out.sort();
  return out;
}

Registry& global() {
  static Registry r;
  return r;
}

}  // namespace vars
