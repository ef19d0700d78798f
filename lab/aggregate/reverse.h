#pragma once
// Reverse grading: percentages passing typed on the sieve table give the
// retained masses back. The masses are worked off the cumulative retained
// mass so rounding does not pile up; the pan takes the rest.
#include <QList>
#include <QString>

#include "lab/aggregate/grading.h"

namespace xb {
class WorkArea;
}

namespace aggregate {

struct Reverse {
  bool ok = false;
  QString message;       // why nothing was written, in the user's words
  QList<double> masses;  // JR1..JRn
  double pan = 0;
  Limits used;           // the kind's limits after the clean-up, this run only
};

// Non-increasing limits from the coarsest sieve on: where a sieve's limit
// exceeds the one before it (and that one is above 0), the one before it is
// not used. Works on a copy; the kind's own limits are never changed.
Limits cleanedLimits(const Limits& kind, int sieves);

// The computation alone. `typed` holds the percentage boxes 1..n; a sieve
// without limits keeps 0 and its box is not read. Refused, with a message,
// when a percentage read lies outside 0..100 or a mass would come out below 0.
Reverse reverseGrading(Form f, double sample, const QList<double>& typed, const Limits& kind);
// The same over `sieves` sieves, each mass rounded to `decimals` (the
// acceptance reports weigh the grading tests' sieves in whole grams).
Reverse reverseGrading(int sieves, int decimals, double sample, const QList<double>& typed, const Limits& kind);

// Decimals of the masses worked back: grams to 0.1 on the coarse test,
// whole grams on the others.
int massDecimals(Form f);
// ga_newgr25 / ga_newgr5 / ga_grade25 / ga_grade5 of form `f`: the first
// record of `doc` (from the top, in its order) whose trimmed number is
// `document`, its kind in `jong`, and, when the computation is not refused,
// JR1..JRn and the pan written into that record (buffered, as a bound box
// stores them). `jong` is only read. The caller then refreshes, commits and
// redraws.
// `prefix` names the mass fields (the blends' S2 is JAN1..).
Reverse reverseOnDocument(Form f, xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                          const QList<double>& typed, const QString& prefix = QStringLiteral("JR"));
Reverse ga_newgr25(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                   const QList<double>& typed);
Reverse ga_newgr5(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                  const QList<double>& typed);

}  // namespace aggregate
