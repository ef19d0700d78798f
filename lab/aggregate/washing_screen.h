#pragma once
// What the 5 mm sieve, surface moisture, correction factor screens and the
// two summary sheets share: the deleterious screens' table of boxes acting
// on a confirmed edit, with the lot box of the forms' own copies (always the
// receiving lot list, a plain commit, no recalculation).
#include "lab/aggregate/deleterious_screen.h"

namespace aggregate {

class WashingForm : public DeleteriousForm {
  Q_OBJECT

 public:
  WashingForm(shell::Runtime& rt, const QString& name, const QString& caption, QWidget* parent)
      : DeleteriousForm(rt, name, caption, true, parent) {}

 protected:
  void buildTop() override;
};

// GTP and GTP2: the frame's classes TITLE1, data_show1, 작업버튼1, 서류찾기1
// and 서류상단제목1 around the body; each recalculation commits with a plain
// table update and says what it could not write.
class SummaryForm : public WashingForm {
  Q_OBJECT

 public:
  SummaryForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
              QWidget* parent)
      : WashingForm(rt, name, caption, parent), title_(title) {}

 protected:
  void buildTop() override;
  void buildBottom() override;
  void unloadStep() override;
  void commitPlain();
  // One item row: caption, the limit (lower "~" upper, or the limit and its
  // word, or a fixed text), the result, and the verdict and date columns.
  struct Item {
    const char* caption;
    const char *lo, *loField, *loMask;
    const char *hi, *hiField, *hiMask;  // hi without a field: the word shown
    const char *res, *resField, *resMask;
    const char *date, *dateField;
    const char* verdict;
    bool textResult = false;
  };
  void itemRow(int row, const Item& item, int verdictCol, int dateCol);

 private:
  QString title_;
};

}  // namespace aggregate
