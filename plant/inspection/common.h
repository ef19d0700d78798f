#pragma once
// What the four inspection screens share: the tables they open beside their
// own, the pick lists of the imports and the admixture picker.
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
enum class Buffering;
}  // namespace xb

namespace frame {
class BaseForm;
class HeaderLookup;
}  // namespace frame

namespace inspection {

inline constexpr int kPrintRowsArea = 7;
inline constexpr int kAdmixtureArea = 8;
inline constexpr int kChartArea = 9;
inline constexpr int kImportArea = 20;
inline constexpr int kMixArea = 50;

// A container table opened again in `area` under `alias`, with its tags.
xb::WorkArea& openContainerTable(shell::Runtime& rt, const QString& container, const QString& table, int area,
                                 const QString& alias, xb::Buffering buffering);
// The workstation's print rows PDBF\<name>, made when missing, opened
// exclusively in area 7 and emptied.
xb::WorkArea& openPrintRows(shell::Runtime& rt, const QString& name);
// A chart row an inspection may take readings from: not one the chart
// workbench generated or moved.
bool measuredChartRow(const xb::WorkArea& a);

// A column of a pick list: field, heading, width in characters.
struct PickColumn {
  const char* field;
  const char* heading;
  int width;
};

// The list window of an import, on `wa` as it stands; the row current when it
// closes is taken. Returns false when no row is current then (an empty list,
// or the pointer past the end).
using PickList = std::function<bool(xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns)>;
bool showPickList(QWidget* parent, xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns);

// What an import says when nothing was chosen.
void tellNothingChosen(const QString& caption);

// The mix row of MDESIGN (area 50) with the document's series and code; the
// area stays filtered to the series. False when there is none.
bool findMix(shell::Runtime& rt, const QString& series, double code);

// The admixture picker on HONHWA (area 8): `혼화번호` over `hw_code`, `혼화제`
// over `bigo`; a right click appends the next code.
frame::HeaderLookup* addAdmixturePicker(frame::BaseForm& form, QWidget* parent, int x, int y);
// HONHWA's products (code, name) in code order.
QList<std::pair<QString, QString>> admixtureProducts(shell::Runtime& rt);

}  // namespace inspection
