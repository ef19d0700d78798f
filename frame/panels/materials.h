#pragma once
// The material panels of the mix report: one input box per material slot
// and attribute, bound to the hosting form's field <letter>_<attribute><slot>,
// all generated from one table. Every box leaves into the host's
// 화면계산표시; the panels hold no data and check nothing.
#include <QFrame>
#include <QList>
#include <QStringList>

namespace frame {
class BaseForm;
class InputBox;
}

namespace frame::panels {

struct MaterialColumn {
  const char* attribute;  // field part: jep, jon, na, ...
  const char* caption;    // column heading, inner blanks as shown
  int boundSlots = 0;     // slots whose box is bound; 0: every slot
  const char* mask = "";    // input mask
  const char* format = "";  // display format (the field's two decimals show it)
};

struct MaterialPanelDef {
  const char* className;
  const char* letter;
  int rows;
  QStringList heading;  // one syllable a label, down the rows
  QList<MaterialColumn> columns;
};

// 배합시멘, 배합잔골, 배합골재, 배합ad, 배합혼화.
const QList<MaterialPanelDef>& materialPanelDefs();
const MaterialPanelDef* materialPanelDef(const QString& className);
// The bound fields, column by column, slot by slot.
QStringList materialPanelFields(const MaterialPanelDef& def);
// A box's member name: the field, but for the named exception (혼화제비중).
QString materialBoxName(const MaterialPanelDef& def, const MaterialColumn& c, int slot);

class MaterialPanel : public QFrame {
  Q_OBJECT

 public:
  MaterialPanel(BaseForm& form, const MaterialPanelDef& def, QWidget* parent = nullptr, const QString& member = {});
  const MaterialPanelDef& def() const { return def_; }
  // The box of an attribute and slot (counted from 1); nullptr when none.
  InputBox* box(const QString& attribute, int slot) const;
  QList<InputBox*> boxes() const { return boxes_; }

 private:
  BaseForm& form_;
  const MaterialPanelDef& def_;
  QList<InputBox*> boxes_;
};

}  // namespace frame::panels
