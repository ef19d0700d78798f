#pragma once
// The soundness screens: ANJUNG (coarse aggregate, five piles) here, ANJUNG2
// (fine aggregate, seven piles) in anjung2_form.h. Every reading left
// recalculates, stores the total loss and commits; a result typed into a
// result box rebuilds the readings (ctrla from the total, a share or a pile
// loss; ctrla1 from the total loss; ctrla2 from the split-particle
// percentage). A result box left without a change rebuilds nothing.
#include <QHash>

#include "lab/aggregate/property_screen.h"
#include "lab/aggregate/soundness.h"

namespace aggregate {

class SoundnessForm : public PropertyForm {
  Q_OBJECT

 public:
  SoundnessForm(shell::Runtime& rt, Soundness t, QWidget* parent);
  Soundness test() const { return test_; }

  void 화면계산표시() override;
  void ctrla();
  void ctrla1();
  void ctrla2();
  // The verdict box: ANJUNG's 판정, ANJUNG2's Embossedfield1.
  QString verdictBox() const;

 protected:
  QStringList resultPublics() const override { return soundnessPublics(test_); }
  void buildBody() override;

 private:
  // A result box: `typed` runs when its value was changed since it was
  // entered, `unchanged` otherwise (either may be empty). Typed again as
  // shown, its figure enters the readings it `carries` as the screen showed
  // them, and the form recalculates.
  void resultBox(const QString& member, const QRect& at, std::function<void()> typed,
                 std::function<void()> unchanged, const QStringList& carries = {});
  QLabel* caption(const QString& text, const QRect& at, bool head = false);
  double shown(const QString& member) const;
  // Writes the rebuilt readings, all of them or, where one does not fit its
  // field, none (the user is told); false then. Those the typed figure
  // changes from what the shown figures give, and those its box stands
  // for, are the person's entry.
  bool putAll(const Readings& values, const Readings& asShown);

  Soundness test_;
  QHash<QString, double> onEntry_;
  QStringList carrying_;  // what the box being left stands for
};

class AnjungForm : public SoundnessForm {
  Q_OBJECT
 public:
  explicit AnjungForm(shell::Runtime& rt, QWidget* parent = nullptr) : SoundnessForm(rt, Soundness::Coarse, parent) {}
};

}  // namespace aggregate
