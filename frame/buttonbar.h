#pragma once
// The document button bar `작업버튼` and the actions behind its buttons, which
// the forms that carry the buttons directly call as well.
#include <QWidget>

class QPushButton;

namespace frame {

class BaseForm;

// "입력": a new document numbered today with the next serial, carrying every
// other field of the document shown. `libraryBar`: the bar gives the list the
// focus before it commits (as PYO and PYO1 do); the direct buttons commit,
// set the list up again and then give it the focus. Either way the new
// document is current afterwards.
void newDocument(BaseForm& form, bool libraryBar = true);

enum class Move { First, Previous, Next, Last };
void navigate(BaseForm& form, Move m);

// "인쇄": refuses a number used by more than one row (outside the forms of
// several rows per document), else opens the form's print dialog. True when
// a dialog was opened.
bool printDocument(BaseForm& form);

// "저장": clears use_chk and commits on the forms that have it; nothing elsewhere.
void saveDocument(BaseForm& form);

// Forms whose documents have several rows of one number.
const QStringList& multiRowForms();
// Forms on which "참고자료" is shown.
const QStringList& referenceForms();

class ButtonBar : public QWidget {
  Q_OBJECT

 public:
  // `direct`: the names of the forms that carry the buttons themselves
  // (first and previous swapped: Command2 first, Command1 previous).
  explicit ButtonBar(BaseForm& form, QWidget* parent = nullptr, bool direct = false);
  QPushButton* button(const QString& name) const;

 private:
  BaseForm& form_;
  bool direct_;
};

using 작업버튼 = ButtonBar;

}  // namespace frame
