#pragma once
// The admixture rows AD7 to AD15 of the weighing screens as panels a screen
// may place: one row of boxes per admixture, bound to the per-material fields
// of the record in work area 1 (DONG, WCON, GONGJUNG) or to the tolerance
// table dong1, all generated from one table. Edits go to the host's
// 화면계산표시; some boxes first make the record's area the selected one,
// because the recalculation works on the selected table.
#include <QList>

#include "frame/panels/panel.h"

namespace frame::panels {

// What leaving a box starts.
enum class Recalc {
  None,
  OnRecord,    // select work area 1, then 화면계산표시
  InSelected,  // 화면계산표시 in whatever area is selected
};

// Which number a box's field carries for row k (admixture n = k - 12).
enum class FieldNumber { Row, Admixture, AdmixtureLess1 };

struct WeighingColumn {
  const char* stem;          // member stem; the member is stem + k
  const char* alias = "";    // "" is work area 1
  const char* field = "";    // field stem; "" is bound to nothing
  FieldNumber number = FieldNumber::Row;
  Recalc recalc = Recalc::None;
  bool coloured = false;     // focus colour and whole selection on entry
  const char* mask = "";
  QList<int> maskedRows = {};  // rows, counted from the panel's first, that take the mask; empty: every row
};

struct WeighingPanelDef {
  const char* className;
  int firstRow, lastRow;  // k: 19..22 (AD7..AD10) or 23..27 (AD11..AD15)
  QList<WeighingColumn> columns;
};

inline constexpr int kFirstExtensionRow = 19;
inline constexpr int kAdmixtureRowOffset = 12;  // admixture n sits in row 12 + n

// dong_ad, dong_ad1, gong_ad, gong_ad1, wcon_ad1.
const QList<WeighingPanelDef>& weighingPanelDefs();
const WeighingPanelDef* weighingPanelDef(const QString& className);
// The field of a column in row k; empty when unbound.
QString weighingField(const WeighingColumn& c, int row);

class WeighingPanel : public GradingPanel {
  Q_OBJECT

 public:
  WeighingPanel(BaseForm& form, PanelHost& host, const WeighingPanelDef& def, QWidget* parent = nullptr,
                const QString& memberName = {});
  const WeighingPanelDef& def() const { return def_; }

 private:
  const WeighingPanelDef& def_;
};

// A weighing panel by class name: the five admixture panels, and the two
// strength panels 강도28 and 강도7, which are the frame's field containers.
// Throws for another name.
QWidget* makeWeighingPanel(BaseForm& form, PanelHost& host, const QString& className, QWidget* parent = nullptr,
                           const QString& memberName = {});

}  // namespace frame::panels
