#pragma once
// The property half of the two acceptance reports, without widgets: trials
// and standards in, averages, verdicts and the document's verdict out. Only
// trials, standards and the organic-impurity choice are stored; everything
// here is recomputed at every recalculation.
#include <QList>
#include <QString>
#include <QStringList>

#include "lab/aggregate/reverse.h"

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

enum class Report { GRADE25, GRADE5 };

QString reportName(Report r);  // "GRADE25", "GRADE5"
// The report's own sieve analysis.
Form gradingForm(Report r);  // GRADE25, GRADE5

// Fixed words of the reports (not the start-up words).
inline const QString kPropertyPass = QStringLiteral("합   격");
inline const QString kPropertyFail = QStringLiteral("불합격");
inline const QString kReportPass = QStringLiteral("합    격");
inline const QString kReportFail = QStringLiteral("불 합 격");

enum class Bound { AtLeast, AtMost };

struct Property {
  QString trial1, trial2, standard;  // field names
  Bound bound;
  int width, decimals;               // of the average's text
  QString verdictPublic, averagePublic;
  bool counts = true;                // enters the document's verdict
};
// Properties in their order on the report (GRADE25: 11, GRADE5: 9; the
// organic impurities of GRADE5 are judged apart).
const QList<Property>& properties(Report r);

// A trial meets the standard at the bound; equality passes both ways.
bool meets(double trial, double standard, Bound b);
// Judged on both trials unless the second is 0.
bool passes(double trial1, double trial2, double standard, Bound b);
// The mean when both trials are above 0, else trial 1, as right-aligned
// text of the given width.
QString average(double trial1, double trial2, int width, int decimals);

// Positions 1 and 2, and 0 (never chosen), fail.
bool organicPasses(int yuCode);

struct Trials {
  double trial1 = 0, trial2 = 0, standard = 0;
};

struct PropertyResult {
  QString verdict;  // kPropertyPass / kPropertyFail
  QString average;
  bool failed = false;  // the failure flag as it enters the sum
};

struct Acceptance {
  QList<PropertyResult> properties;  // in properties(r) order
  QString organic;                   // GRADE5 only: PAN_yugi
  int failures = 0;
  QString ptot;
};

// `values` in properties(r) order; `yuCode` is read on GRADE5 only.
Acceptance judge(Report r, const QList<Trials>& values, int yuCode = 0);
// The same from the area's current row.
Acceptance judge(Report r, const xb::WorkArea& doc);
QList<Trials> trialsOf(Report r, const xb::WorkArea& doc);

// The row captions of the coarse report's 13 mm and 25 mm sieve rows
// (Label35, Label47) by the kind name.
struct ReportCaptions {
  QString row13, row25;
};
ReportCaptions reportCaptions(const QString& agg);

// The verdict and average publics (PAN_*, *_pun, ptot), declared by Load and
// released by Unload; publish() declares nothing.
QStringList resultPublics(Report r);
void declareAcceptance(vars::Registry& reg, Report r);
void releaseAcceptance(vars::Registry& reg, Report r);
void publish(vars::Registry& reg, Report r, const Acceptance& a);

// ga_grade25 / ga_grade5: reverse grading on the report's document
// (reverseOnDocument), every mass in whole grams.
Reverse ga_grade25(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                   const QList<double>& typed);
Reverse ga_grade5(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                  const QList<double>& typed);

}  // namespace aggregate
