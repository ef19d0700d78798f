#pragma once
// The material sheets of a mix document in the earlier libraries: one panel
// per material (cement, fine and coarse aggregate, chemical and mineral
// admixture), a row of boxes per product and a column per property, every
// box on field <group>_<stem><slot> of the form's table. Each leave hands the
// document to the form's recalculation; the panels compute nothing.
#include "frame/panels/panel.h"

namespace frame::panels {

struct SheetColumn {
  QString heading, stem;
  QString label;  // B's member name of the heading
};

struct MaterialSheet {
  QString className;  // the library's class name
  QString group;      // field prefix letter
  int products;
  QList<SheetColumn> columns;
  QStringList title;        // the side title, a label per syllable
  QStringList titleLabels;  // B's names of those labels
  QString firstName;        // the row-1 product-name box
  QString densityName;      // the row-1 density box (empty: none)
  QString densityStem;
  QHash<QString, int> numbers;  // tail (stem + slot) -> Embossedfield number, beyond the common ones
};

// In library order of the earlier sheets: 배합시멘, 배합잔골, 배합골재, 배합ad, 배합혼화.
const QList<MaterialSheet>& materialSheets();
const MaterialSheet* materialSheet(const QString& className);
// The member name of the box on `stem` of product `slot`.
QString materialBoxName(const MaterialSheet& s, const QString& stem, int slot);

class MaterialSheetPanel : public GradingPanel {
 public:
  // `lib` A or B; B's headings and title labels bear the library's names.
  MaterialSheetPanel(BaseForm& form, PanelHost& host, const MaterialSheet& sheet, Library lib, QWidget* parent = nullptr,
                const QString& memberName = {});
  const MaterialSheet& sheet() const { return sheet_; }

 private:
  const MaterialSheet& sheet_;
};

}  // namespace frame::panels
