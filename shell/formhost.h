#pragma once
// What the shared dialogs and the document printer call of the open test form
// (`form_name`). The base form of the test forms implements it.
class QObject;

namespace vars {
class Registry;
}

namespace shell {

class FormHost {
 public:
  virtual ~FormHost() = default;
  // Recomputes the current document, sets the result variables its layout
  // prints, shows them and commits work area 1.
  virtual void 화면계산표시() = 0;
  // Second pass and chart of the combined-grading forms.
  virtual void 화면계산표시1() {}
  virtual void 그래프인쇄() {}
  // Redraws the form and re-reads its record list.
  virtual void refreshForm() {}
  // The document shown was deleted elsewhere (the user has been told): the
  // form shows a live one, and what is typed next reaches none of its boxes
  // until the user enters one.
  virtual void documentGone() { refreshForm(); }
  // Print mode 2: before the rows of a document are copied for printing, the
  // form may bring what they store up to date (and commit it).
  virtual void beforePrintRows(const QString& docuno) { (void)docuno; }
  // A window-less print's FROM and TO: a form whose range is not one of
  // document numbers lists what the range names and gives the numbers back.
  virtual void takePrintRange(QString& from, QString& to) { (void)from, (void)to; }
};

// Casts a form to what the shared dialogs call of it; null for anything else.
FormHost* formHost(QObject* form);

// `form_name`, the open form. It is held guarded: once the form is destroyed
// (closed, or failed to open) it reads as none, never as its freed memory, to
// whatever reads it later (a commit taking in another workstation's field, a
// print run, a shared dialog). Nothing reads or sets it but these two.
void setOpenForm(vars::Registry& g, QObject* form);
QObject* openForm(const vars::Registry& g);

}  // namespace shell
