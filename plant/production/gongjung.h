#pragma once
// The process control report's arithmetic: one delivered batch checked
// against its day's field mix material by material (set value for the batch
// volume, weighed value, error rate, verdict), the mixing and transport
// times and the admixture summary of the printed report. Plain values in and
// out; the screen reads and writes the GONGJUNG row around it.
#include <QString>
#include <array>

namespace production {

inline constexpr int kProcessRows = 22;  // G1-G4, S1-S3, C1-C3, W1, W2, AD1-AD10
inline constexpr int kShownRows = 18;    // rows with screen boxes (to AD6)

// Material row 1..22 as the report numbers them.
QString processRowLabel(int row);

// The set values per row (index 1..22) for the batch volume: corrected
// amounts for the aggregates, standard binders, W1 with the sludge share,
// corrected W2, admixtures times their dilution multipliers. `standard` and
// `field` are the correction's O_Sibang and H1_Sibang (1..24), `mult` the
// row's hmult, hmult1..hmult9.
std::array<double, kProcessRows + 1> setValues(const std::array<double, 25>& standard,
                                               const std::array<double, 25>& field, double m3, double slug,
                                               const std::array<double, 10>& mult);
// A row's value as its text: 6 characters whole, AD1 6 with 2 decimals,
// AD2-AD10 5 with 2 decimals.
QString setText(int row, double value);
// The weighed value taken over from a weighing record: rows 1-12 six
// characters whole, the admixtures six with two decimals.
QString weighedText(int row, double value);

struct Judgement {
  QString error;    // 4 characters, whole percent; empty without a set value
  QString verdict;  // "양호" or "불량"
  double tolerance = 0;  // the one judged by
};
// The error of a weighing judged by the tolerances shown beside the row: the
// upper one for a positive error, the lower for a negative one. The
// comparison is on the whole-number text, so 2.4 % passes 2 %; an error too
// wide for its four characters fails.
Judgement judge(const QString& set, const QString& weighed, double upper, double lower);

// Mixing time in seconds from "hh:mm:ss" texts and transport time in minutes
// from "hh:mm" texts, as 4 and 5 character texts; a time past midnight counts
// forward. Blank when either time is blank.
QString mixingSeconds(const QString& start, const QString& end);
QString transportMinutes(const QString& start, const QString& end);
// Minute of the day of an "hh:mm" text (characters 1-2 and 4-5); 0 when blank.
int minuteOf(const QString& hhmm);

// The report's four admixture slots: the admixtures 1..10 whose stored set
// value is not 0, in order.
struct Slot {
  QString number;  // "1" .. "10"; empty: free
  int row = 0;     // material row 13..22
};
std::array<Slot, 4> admixtureSlots(const std::array<QString, kProcessRows + 1>& setTexts);

}  // namespace production
