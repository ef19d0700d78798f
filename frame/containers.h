#pragma once
// The field containers of the class library: a caption, one input (or a
// short row of inputs) bound to a field of the form's table, with the
// frame's focus behaviour; a few recalculate or commit when left, and
// `표면수` chooses the surface-water correction basis.
#include <QStringList>
#include <QWidget>

class QComboBox;

namespace frame {

class BaseForm;
class InputBox;
class DateBox;

struct ContainerInput {
  QString member;  // member name inside the container
  QString field;   // bound field; empty: unbound
  QString mask;    // library mask; empty: free entry
  QString label;   // caption of this input in a row of inputs; empty: none
};

struct ContainerDef {
  enum Kind { Text, Date, Surface, TestNumber } kind = Text;
  enum Event { None, Recalculate, WriteDate, WriteDateCommit } event = None;
  QString className;
  QStringList captions;  // caption, then the unit (or the text after the input)
  QList<ContainerInput> inputs;
  bool korean = false;
  bool disabled = false;
};

// The tool tip of the test-number box `시험번호`, which the search strip's
// number box shares.
inline const QString kTestNumberTip =
    QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!. 입력후 저장 버튼을 눌러야 저장 됩니다!!.");

// The classes in library order (the 35 of the library, then 희석율).
const QList<ContainerDef>& containerDefs();
const ContainerDef* containerDef(const QString& className);

class FieldContainer : public QWidget {
  Q_OBJECT

 public:
  // `instance`: the name the form gives it (염화물량2); the class name by default.
  FieldContainer(BaseForm& form, const ContainerDef& def, QWidget* parent = nullptr, const QString& instance = {});
  const ContainerDef& def() const { return def_; }
  InputBox* input(const QString& member) const;
  DateBox* date(const QString& member) const;
  QComboBox* basisList() const { return basis_; }  // 표면수보정

  // 표면수: the word of a basis ("표건" for 1, "습윤" otherwise).
  static QString basisWord(int hon);
  void chooseBasis(int row);  // a row of the list chosen
  void refresh();
  void clickTestNumber();

 private:
  void leave(const QString& member);
  BaseForm& form_;
  ContainerDef def_;
  QComboBox* basis_ = nullptr;
  InputBox* word_ = nullptr;
};

// Makes the container of a class; throws for an unknown class name.
FieldContainer* makeFieldContainer(BaseForm& form, const QString& className, QWidget* parent = nullptr,
                                   const QString& instance = {});

}  // namespace frame
