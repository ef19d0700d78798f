#pragma once
// The base of every test form, `기초폼`, and the hosting contract:
// one name for the form, its table, the alias of work area 1, `finame` and
// the record list; a load step (publics, form_load), an init step (focus to
// the number field, then to the record list, whose row step recalculates the
// opening document) and an unload step (publics released, `work` 0).
//
// A form describes its boxes in a table (member name, bound field, mask,
// label, place, handlers) and reaches every box by member name, or by name
// and row number as the grading panels do ("통과율" row 1 is `통과율1`).
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <functional>
#include <utility>

#include "frame/boxes.h"
#include "shell/formhost.h"

class QLabel;
class QGridLayout;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace frame {

class BaseForm;
class RecordList;
class DocSearch;
class DocNumberField;

// One box of a form's description. Forms write these with designated
// initialisers and leave out what they do not need, which g++ would flag.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
struct BoxDesc {
  enum Kind { Text, Date, Output, Button };
  QString member;     // object name, as the system names the box
  QString field;      // bound field of area 1; empty: unbound
  QString mask;       // library mask ("999.9", "XX:XX"); empty: free entry
  QString label;      // caption shown before the box; empty: none
  QRect at;           // place in the parent (fixed layout) ...
  int row = -1, col = -1;  // ... or cell of the parent's grid (label in col, box in col+1)
  Kind kind = Text;
  std::function<void(BaseForm&)> onLeave;  // every time the focus leaves
  std::function<void(BaseForm&)> onClick;
  QColor entry = kEntryColour;
  bool korean = false;
  bool readOnly = false;
  QString tip;
  bool selects = true;  // entering selects the text (false: the caret stays where the click put it)
  bool number = false;  // a text field (or none) that holds a number: takes a number only
};

class BaseForm : public QDialog, public shell::FormHost {
  Q_OBJECT

 public:
  // Fields of the form's table its steps compute forward from a person's
  // value outside its recalculation (a test date from the casting date):
  // results, written from the row as the file holds it and asked about
  // never. A field a typed value is worked back into is no result.
  virtual QStringList stepResultFields() const { return {}; }
  BaseForm(shell::Runtime& rt, const QString& name, const QString& caption, QWidget* parent = nullptr);
  ~BaseForm() override;

  // Load step, set-up of the controls (build()), init step. False when the
  // form's table could not be opened (the error box has told the user).
  bool openForm();

  // Recompute, show and commit the current document. The base commits area 1
  // under the table lock and tells the user what could not be written.
  void 화면계산표시() override;
  // The grading curve of the current document (GRADE*, NEWGR* forms).
  virtual void 골재그래프표시() {}

  shell::Runtime& rt() const { return rt_; }
  QString formName() const { return objectName(); }
  // finame as the form's controls address it (upper case).
  QString finame() const;
  xb::WorkArea& table() const;  // area 1, selected
  xb::WorkArea* tableOrNull() const;

  // ---- boxes by description and by member name ----
  void addBoxes(const QList<BoxDesc>& boxes, QWidget* parent = nullptr);
  QWidget* member(const QString& name) const;
  QWidget* member(const QString& name, int row) const { return member(name + QString::number(row)); }
  InputBox* box(const QString& name) const;
  InputBox* box(const QString& name, int row) const { return box(name + QString::number(row)); }
  DateBox* dateBox(const QString& name) const;
  QLabel* output(const QString& name) const;
  // Writes into a box as code would: a bound box stores the value at once.
  void setBox(const QString& name, const QString& text, std::source_location at = std::source_location::current());
  void setBox(const QString& name, int row, const QString& text, std::source_location at = std::source_location::current()) {
    setBox(name + QString::number(row), text, at);
  }
  // Keeps a control reachable by its member name (controls the form builds itself).
  void addMember(QWidget* w);
  // Binding to a field of area 1.
  Binding bindingOf(const QString& field) const;

  // ---- the frame's controls ----
  void setRecordList(RecordList* list);
  RecordList* recordList() const { return list_; }
  void setSearch(DocSearch* s) { search_ = s; }
  DocSearch* search() const { return search_; }
  void setNumberField(DocNumberField* f) { number_ = f; }
  DocNumberField* numberField() const { return number_; }

  // Gives the record list the focus; its row step brings ddocuno and
  // 현레코드위치 up to date and recalculates the document.
  void focusRecordList();
  // The document's first box in tab order: shown, enabled, bound to a field
  // of area 1 and taking what is typed as it is (not the number box, nor a
  // lookup's or the mix picker's boxes, nor a result). Null when none.
  QWidget* firstBox() const;
  // The focus in the first box, its window active, so that the next keys
  // are an entry of the document shown; the record list when there is none.
  void focusFirstBox();
  // Redraws every bound box and the list from the current row. With no
  // current document the form looks as it did before any was shown: its
  // results, verdicts and captions as built, and noDocument() is emitted for
  // what draws results of its own (a grading curve).
  void refreshForm() override;
  // After a deletion elsewhere: redrawn on a live document, the focus in its first box.
  void documentGone() override;

  // Print mode and inspection kind the form declares in its load step.
  int printMode = 1;      // PRT_JONG
  int inspectionKind = 1;  // 검사종류

 signals:
  // After every redraw: controls that show more than one bound field follow.
  void refreshed();
  // Area 1 has no current document: a control that draws a document's
  // results clears them.
  void noDocument();

 protected:
  // Result publics the form's recalculation and report use.
  virtual QStringList resultPublics() const { return {}; }
  // Builds the controls: the frame's and the form's own.
  virtual void build() {}
  virtual void loadStep();
  virtual void initStep();
  virtual void unloadStep();
  // From the load step: the form does not open (the person was told why).
  void refuseOpening() { refusedOpening_ = true; }
  void done(int r) override;
  void closeEvent(QCloseEvent* e) override;
  // Completes the edit in progress before the form closes.
  void finishEdit();

 private:
  shell::Runtime& rt_;
  ClashQuestion asks_;
  QHash<QString, QPointer<QWidget>> members_;
  RecordList* list_ = nullptr;
  DocSearch* search_ = nullptr;
  DocNumberField* number_ = nullptr;
  bool unloaded_ = false;
  bool refusedOpening_ = false;
  // The captions and result boxes as built, before any document was shown.
  void keepEmptyLook();
  void showEmptyLook();
  // With no document the boxes of one refuse what is typed, with a word.
  void refuseTypingWhileEmpty();
  QObject* emptyKeys_ = nullptr;
  QList<std::pair<QPointer<QWidget>, QString>> emptyLook_;
};

using 기초폼 = BaseForm;

}  // namespace frame
