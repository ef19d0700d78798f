#pragma once
// The workstation's copies of the ERP lists in SDBF (free tables, names in
// UTF-8 on disk) and the refresh that fetches them: 자료 and 혼화제 replaced
// whole from the views, gongjang, jepum_A and jepum_v rebuilt from them.
#include <QList>
#include <QString>

#include "mix/reports/erplists.h"

namespace shell {
class Runtime;
}
namespace sql {
class Connection;
}
namespace xb {
class Store;
}

namespace mixreports {

inline const QString kMaterialCopy = QStringLiteral("자료");
inline const QString kTypeCopy = QStringLiteral("혼화제");

QString sdbfFolder(shell::Runtime& rt);
// SDBF\<name>.dbf, whatever its case on disk; empty when missing.
QString localTable(shell::Runtime& rt, const QString& name);

// Replaces SDBF\<name> with every row and column of `rows`, the column names
// cut to ten characters (a name the cut makes twice keeps its first column).
// The new file is written beside the old and renamed over it.
void replaceLocalTable(shell::Runtime& rt, const QString& name, xb::Store& rows);

QList<ErpMaterial> readMaterials(shell::Runtime& rt);  // 자료; empty when missing
QList<AdmixtureType> readTypes(shell::Runtime& rt);    // 혼화제

void rebuildPlants(shell::Runtime& rt);                           // 공장
void rebuildTypes(shell::Runtime& rt);                            // 제품A
QList<ListedMaterial> rebuildMaterials(shell::Runtime& rt, const QString& plant);  // 제품

QList<Plant> readPlants(shell::Runtime& rt);                // gongjang
QList<AdmixtureType> readTypeList(shell::Runtime& rt);      // jepum_A
QList<ListedMaterial> readMaterialList(shell::Runtime& rt); // jepum_v

enum class Refresh { NoConnection, NoMaterials, Done };
// 서버연결: connects with the material-code login, tells "연결성공!", fetches
// both views and rebuilds the lists for `plant`.
Refresh serverRefresh(shell::Runtime& rt, const QString& plant);

}  // namespace mixreports
