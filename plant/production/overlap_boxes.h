#pragma once
// The 5 mm overlap and moisture boxes of the plant's batch forms: each box is
// named by its place (row aggregate, then column aggregate) and edits the
// field the field mix correction names the other way round (box `s1g1`
// edits `G1S1`, box `G1S1` edits `S1G1`).
#include <QList>
#include <QString>

namespace production {

struct PanelBox {
  QString member, field;
};
// The 12 retained boxes (rows S1-S3, columns G1-G4), the 12 passing boxes
// (rows G1-G4, columns S1-S3), then the moisture of S1-S3 and G1-G4.
const QList<PanelBox>& overlapPanelBoxes();

}  // namespace production
