#pragma once
// `입도율` of the earlier libraries: the surface moisture of two sands and
// four gravels, and the 5 mm overlap between them, as the field-mix
// correction uses it. 22 boxes on the form's table; each leave recalculates.
#include "frame/panels/panel.h"

namespace frame::panels {

// One box: member name and bound field. An overlap box bears its field's
// name with the halves swapped (box G1S1 holds S1G1: the part of G1 that
// counts as S1).
struct OverlapBox {
  QString member, field;
};
const QList<OverlapBox>& overlapBoxes();

class OverlapPanel : public GradingPanel {
 public:
  // The class is the same in both earlier libraries.
  OverlapPanel(BaseForm& form, PanelHost& host, Library lib, QWidget* parent = nullptr,
               const QString& memberName = {});
};

}  // namespace frame::panels
