/*
 * Keeps a form's methods in a table by name, where a later definition replaces the earlier one and
 * an unknown name is reported to the caller instead of failing.
 */
#include "frame/panels/host.h"

namespace frame::panels {

void PanelHost::define(const QString& name, Method m) {
  if (m)
    methods_.insert(name, std::move(m));
  else
    methods_.remove(name);
}

void PanelHost::define(const QString& name, std::function<void()> m) {
  if (!m) {
    methods_.remove(name);
    return;
  }
  // Wrapped to ignore the document number, so invoke() can call both kinds alike.
  methods_.insert(name, [m = std::move(m)](const QString&) { m(); });
}

bool PanelHost::invoke(const QString& name, const QString& document) const {
  const auto it = methods_.constFind(name);
  if (it == methods_.constEnd()) return false;
  it.value()(document);
  return true;
}

}  // namespace frame::panels
