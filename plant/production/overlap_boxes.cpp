#include "plant/production/overlap_boxes.h"

namespace production {

const QList<PanelBox>& overlapPanelBoxes() {
  static const QList<PanelBox> boxes = [] {
    QList<PanelBox> out;
    // Retained: row Sj, column Gk; the box named sand first edits the field
    // named gravel first. Passing: row Gk, column Sj, the other way round.
    for (int s = 1; s <= 3; ++s)
      for (int g = 1; g <= 4; ++g) {
        const bool upper = s == 3 || g == 4;
        const QString box = QStringLiteral("S%1G%2").arg(s).arg(g);
        out << PanelBox{upper ? box : box.toLower(), QStringLiteral("G%1S%2").arg(g).arg(s)};
      }
    for (int g = 1; g <= 4; ++g)
      for (int s = 1; s <= 3; ++s) {
        const QString box = QStringLiteral("G%1S%2").arg(g).arg(s);
        out << PanelBox{g == 1 && s == 2 ? box.toLower() : box, QStringLiteral("S%1G%2").arg(s).arg(g)};
      }
    for (int s = 1; s <= 3; ++s) out << PanelBox{QStringLiteral("S%1표면수").arg(s), QStringLiteral("PS%1").arg(s)};
    for (int g = 1; g <= 4; ++g) out << PanelBox{QStringLiteral("G%1표면수").arg(g), QStringLiteral("PG%1").arg(g)};
    return out;
  }();
  return boxes;
}

}  // namespace production
