#pragma once
// What the two customer mix reports share: the mix read afresh at every
// recalculation into unbound display boxes and the report values, the
// admixture slots, and the frame's controls at the top of the screen.
#include <QStringList>

#include "frame/baseform.h"
#include "mix/reports/mixread.h"

namespace mixreports {

class MixReportForm : public frame::BaseForm {
  Q_OBJECT

 public:
  using BaseForm::BaseForm;
  const MixValues& mix() const { return mix_; }

 protected:
  // The report values of both reports (SIC up to `binders`), the slots and the flag.
  QStringList reportPublics(int binders, bool withAdmixtures) const;
  void loadStep() override;
  // The frame's controls the two reports share, at the top: title, number,
  // search, the site lookup of `siteClass`, checker, lot number, mix picker,
  // and the containers of `dates` (then the chloride box) in one row.
  void buildReportTop(const QString& siteClass, const QStringList& dates);

  // The display boxes "G1" .. "SA" in one row from (x, y).
  void addMixBoxes(const QStringList& heads, int x, int y);
  // Reads the document's mix (msx, sno of area 1's current row), fills the
  // slots and report values, shows the boxes. Area 1 stays selected.
  const MixValues& readDocumentMix(int binders, bool withAdmixtures);
  // The unbound designated boxes show these (the reports show them whole).
  void showDesignated(double uwet, double sangwc, double sangce);

 private:
  MixValues mix_;
  QStringList heads_;
};

// Captions longer than the frame's caption cell grow to the left of their box.
void fitCaptions(frame::BaseForm& form);
// The concrete temperature's row (on1 ... splus) laid out left to right from
// the left margin, with the unit "℃" after the upper temperature.
void flowTemperatureRow(frame::BaseForm& form);

// A number of the display boxes, as the mix holds it.
QString mixText(double v);

}  // namespace mixreports
