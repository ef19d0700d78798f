#pragma once
// What the screen checks before a step of the mix design chain: the trial
// rows a page-4 step writes into, and the divisors that would leave a row
// or a box with nothing sensible in it.
#include <QString>
#include <functional>

#include "mix/basis/design_calc.h"

namespace basis {

// Appends the document's missing trial rows (배치순서 1 to 3); how many.
int ensureTrialRows(DesignDb& db);

// The first of the divisors of the trial-batch run that is 0, named as its
// field is; empty when the run can go. `water1`: batch 1's water as its box holds it.
QString zeroTrialDivisor(DesignDb& db, double water1);

// The fit needs three different W/B among the document's strength rows.
// Empty when it has them or when no W/B is written yet (nothing to fit);
// else the message for the user.
QString regressionRefusal(DesignDb& db);

// How the open screen names its box of a key ("잔골재율WA") in a guard's
// message, as the person reads it there; empty: no screen (the key itself).
void setBoxNames(std::function<QString(const QString& key)> names);

// The message naming a zero value.
QString zeroValueMessage(const QString& name);

}  // namespace basis
