#pragma once
// For tests: the items of a menu bar in menu order, the sections' items with
// them, each with the path of menu titles it stands under.
#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <utility>

namespace app::testing {

// ("배합설계/표준표 배합", item) for every item but separators and "종료".
inline QList<std::pair<QString, QAction*>> menuItems(QMenuBar* bar) {
  QList<std::pair<QString, QAction*>> items;
  std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
    for (QAction* a : menu->actions()) {
      if (a->menu())
        walk(a->menu(), path + QLatin1Char('/') + a->menu()->title());
      else if (!a->isSeparator())
        items.push_back({path, a});
    }
  };
  for (QAction* a : bar->actions())
    if (a->menu()) walk(a->menu(), a->menu()->title());
  return items;
}

}  // namespace app::testing
