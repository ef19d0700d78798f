#pragma once
// The ERP's material and admixture-type lists as the material-code screen
// offers them, and the one-row slot table JEPUM that the ERP export reads.
#include <QList>
#include <QString>
#include <QStringList>

namespace mixreports {

// A row of the material view as kept in SDBF\자료.
struct ErpMaterial {
  QString orgCode, orgName, code, name, spec, type;
};
struct Plant {
  QString code, name;
};
struct ListedMaterial {
  QString code, name, spec;
};
struct AdmixtureType {
  QString code, name;
};

// gongjang: one row per plant code, ascending; the first row's name.
QList<Plant> plantList(const QList<ErpMaterial>& rows);
// jepum_A: one row per type code, ascending.
QList<AdmixtureType> typeList(const QList<AdmixtureType>& rows);
// jepum_v: the raw materials of `plant` (trimmed codes equal), codes not
// beginning with r/R, one row per plant and code, ascending by plant then code.
QList<ListedMaterial> materialList(const QList<ErpMaterial>& rows, const QString& plant);

inline const QString kRawMaterial = QStringLiteral("원부재료");

// A material slot of JEPUM: field stem, caption on the screen, MDESIGN quantity.
struct JepumSlot {
  const char* slot;
  const char* caption;
  const char* mixField;
};
const QList<JepumSlot>& jepumSlots();  // the 22, g1 .. a10
// com_code, com_name, per slot <slot>_code/_name/_spec, per admixture a<k>_gcode/_gname: 88.
QStringList jepumFields();

// The stored slot codes (slot -> code) that `list` does not hold, in slot order.
QStringList codesNotListed(const QList<QPair<QString, QString>>& stored, const QList<ListedMaterial>& list);

}  // namespace mixreports
