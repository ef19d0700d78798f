#pragma once
// What the four inspection screens share: the tables they open beside their
// own, the pick lists of the imports and the admixture picker.
#include <QList>
#include <QString>
#include <functional>

#include "shell/dataservices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QVariant;
class QWidget;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
enum class Buffering;
}  // namespace xb

namespace frame {
struct BoxDesc;
class BaseForm;
class HeaderLookup;
}  // namespace frame

namespace inspection {

inline constexpr int kPrintRowsArea = 7;
inline constexpr int kAdmixtureArea = 8;
inline constexpr int kChartArea = 9;
inline constexpr int kImportArea = 20;
inline constexpr int kMixArea = 50;

using shell::openContainerTable;
// The workstation's print rows PDBF\<name>, made when missing, opened
// exclusively in area 7 and emptied.
xb::WorkArea& openPrintRows(shell::Runtime& rt, const QString& name);
// The print rows `name`, the admixtures HONHWA (area 8, buffered) and the
// chart rows XBAR (area 9) of the product inspections.
void openProductTables(shell::Runtime& rt, const QString& name);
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

// A field written only when its value changes: an unchanged row stays unmodified.
void putChanged(xb::WorkArea& wa, const QString& field, const QVariant& v);

// The screens' plain caption and their import check boxes (a click runs `run`).
QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, int w);
QCheckBox* addImportCheck(frame::BaseForm& form, const char* member, const QString& text, int x, int y, int w,
                          std::function<void()> run);

// The B/P selector Combo4 (the row's plant, saved and recalculated at once)
// and the shipment entry Combo2 on the line at `y`.
struct ShipmentLine {
  int labelW, plantX, plantW, entryLabelX, entryLabelW, entryX, entryW;
  bool loadEntry;    // a second entry, 동하중 입력, that does nothing
  bool takeSeries;   // the mix series shown is the one the invoice takes
  int labelX = 20;
};
void addShipmentLine(frame::BaseForm& form, int y, const ShipmentLine& at);

// 7 and 28 days after the sampling date, when there is one.
void fillTestDates(frame::BaseForm& form);
// The 7- and 28-day test date boxes at (520, y) and below it; a click fills them.
QList<frame::BoxDesc> testDateBoxes(int y);
// Every row of the document `docuno` recalculated, the pointer kept.
void recalcDocument(frame::BaseForm& form, const QString& docuno, const std::function<void(xb::WorkArea&)>& recalc);

// The intermediate inspection of CUNIT for the document `number`, else the
// one chosen from the list. False when none.
bool findIntermediate(xb::WorkArea& cunit, const QString& number, const PickList& pick);
// Its slump, air, chloride and temperature into sample fields ending in
// `suffix`: one entry of the person's at `at` (the import's tick), over what
// the form showed. True when the values are in the file as brought (not
// when the user kept another workstation's, nor when the row went).
bool takeIntermediate(QWidget& at, xb::WorkArea& doc, const xb::WorkArea& cunit, const QString& suffix);
// Both on the form's row, CUNIT opened again for it; told when none was
// chosen. The same truth as takeIntermediate's; false when none was chosen.
bool importIntermediate(frame::BaseForm& form, QWidget& at, const PickList& pick, const QString& suffix);
// The list window, or `override` when one is set (the tests' choice).
bool pickRow(const PickList& override, QWidget* parent, xb::WorkArea& wa, const QString& title,
             const QList<PickColumn>& columns);

}  // namespace inspection
