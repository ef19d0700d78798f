#pragma once
// The document button bar `작업버튼` and the actions behind its buttons, which
// the forms that carry the buttons directly call as well.
#include <QStyle>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QPushButton;

namespace shell {
class Runtime;
}

namespace frame {

class BaseForm;
enum class Library;  // recordlist.h

// "입력": a new document numbered today with the next serial, carrying every
// other field of the document shown. `libraryBar`: the bar gives the list the
// focus before it commits (as PYO and PYO1 do); the direct buttons commit,
// set the list up again and then give it the focus. Either way the new
// document is current afterwards.
void newDocument(BaseForm& form, bool libraryBar = true);

// The numbering both bars' "입력" share: appendNewDocument on the form's
// table at today's date, copying its current row. A full day or a refused
// lock is told to the user and adds nothing (empty result); a failed commit
// is told too, and the new document stays buffered and current.
QString addNumberedDocument(BaseForm& form);

enum class Move { First, Previous, Next, Last };
void navigate(BaseForm& form, Move m);

// "인쇄": refuses a number used by more than one row (outside the forms of
// several rows per document), else opens the form's print dialog. True when
// a dialog was opened.
bool printDocument(BaseForm& form);

// "저장": clears use_chk and commits on the forms that have it; nothing elsewhere.
void saveDocument(BaseForm& form);

// `yun_input`: in the selected area, a copy of the current row (its number
// included) appended and made current, 현레코드위치 set to it and the table
// committed without the table lock. On the control charts the copy takes
// ddocuno and the chart date gd1. False when the commit failed (the error box
// has told the user; the copy stays buffered and current). Past the last row
// the new row is blank.
bool yun_input(shell::Runtime& rt);

// "연속입력" of the forms of several rows: another row of the shown document
// (yun_input on area 1), the list showing it; then the list's focus where
// the form asks for it, and a redraw.
void continueDocument(BaseForm& form);

// The names of the navigation buttons by form: the library bar has first
// Command1 and previous Command2; the forms carrying the buttons directly swap
// them; the forms of several rows carrying them directly put first on
// Command7 and the continuous entry on Command1 (GCRE2: on Command2, its
// previous on Command1).
struct BarLayout {
  QString first, previous;
  QString continuous;          // empty: no "연속입력"
  bool focusAfterContinuous = false;  // the list takes the focus after it
};
BarLayout barLayout(const QString& finame, bool direct);

// One button of the document bars.
struct BarButton {
  QString name, caption, tip;
  QStyle::StandardPixmap icon;  // SP_CustomBase: a button with a caption
  std::function<void()> action;
};
// The buttons of `작업버튼` in their order, first and previous named by
// `layout`; "입력" runs `enter` and "저장" runs `save`. The older bar
// `분석단추` takes the same buttons without "인쇄".
QList<BarButton> documentBarButtons(BaseForm& form, const BarLayout& layout, std::function<void()> enter,
                                    std::function<void()> save);
void addBarButtons(QWidget* bar, QBoxLayout* row, const QList<BarButton>& buttons);
// The buttons of `buttons` a preset's bar ("작업버튼" or "분석단추") has, in
// its order and with its captions; the tab order follows once they are added.
QList<BarButton> presetBarButtons(const QList<BarButton>& buttons, Library lib, const QString& bar);
void chainTabOrder(QWidget* bar);

// Forms whose documents have several rows of one number.
const QStringList& multiRowForms();
// Forms on which "참고자료" is shown.
const QStringList& referenceForms();

class ButtonBar : public QWidget {
  Q_OBJECT

 public:
  // `direct`: the names of the forms that carry the buttons themselves
  // (first and previous swapped: Command2 first, Command1 previous; the
  // layout of several rows on those forms, barLayout()).
  // `instance`: the member name on the form (작업버튼1 on GTP and GTP2).
  explicit ButtonBar(BaseForm& form, QWidget* parent = nullptr, bool direct = false,
                     const QString& instance = QStringLiteral("작업버튼"));
  // The bar as a library preset lays it out (libraryBarRows): the earlier
  // ones have nine buttons with arrow captions, no "저장" nor "참고자료".
  ButtonBar(BaseForm& form, Library lib, QWidget* parent = nullptr);
  QPushButton* button(const QString& name) const;
};

using 작업버튼 = ButtonBar;

}  // namespace frame
