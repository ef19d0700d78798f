#pragma once
// The strength certificates' judgement (STREP, STREP2, KANGDO) and the
// arithmetic of the compressive strength result sheet (CPKT), without widgets.
#include <QDate>
#include <QString>
#include <array>

namespace xb {
class WorkArea;
}
namespace vars {
class Registry;
}

namespace concrete {

// The designation `type` read back by bytes: size in bytes 1-2, strength in
// bytes 4-7, the nominal slump in the last three once trimmed.
struct Designation {
  QString agg;
  double strength = 0;  // gi_k
  double slump = 0;     // gi_sl
};
Designation readDesignation(const QString& type);

// What the tester types as the conditions of a row.
struct Limits {
  double slumpTolerance = 0;  // gi_sl1
  double air = 0, airTolerance = 0;  // gi_a, gi_a1
  double chloride = 0;        // gi_y
};

struct Sample {
  double slump = 0, air = 0, chloride = 0;  // sl, air, yum
  std::array<double, 3> day7{}, day28{};    // s71..s73, s21..s23
};

// STREP leaves two blanks in pan3, STREP2 and KANGDO leave it empty.
enum class Certificate { First, Second };

struct Verdict {
  double p1 = 0, p = 0;  // 7- and 28-day means over the strengths entered
  QString pan1, pan2, pan3, pan4, pan5;  // air, slump, 7 days, 28 days, chloride
  QString tp;   // 합격 / 불합
  QString ppa;  // 합격 / 불합격
  bool failed = false;
};

// The mean over the values above 0; 0 when there is none.
double meanOfEntered(const std::array<double, 3>& v);

// Inclusive bounds on every check; the 7-day strengths are never judged and
// a row without 28-day strengths is not judged on strength.
Verdict judge(const Designation& d, const Limits& l, const Sample& s, Certificate c);

// The date rule: issue date after 28 days when the first 28-day strength is
// there, else after 7 when the first 7-day one is, else the shipping date.
QDate issueDate(const QDate& tdate, double s21, double s71);

// A certificate row of the current record of `wa` (fields by name).
Limits limitsOf(const xb::WorkArea& wa);
Sample sampleOf(const xb::WorkArea& wa);
// Derives agg, gi_k and gi_sl from type, judges and writes ppa into the
// current row (only the fields that changed). The verdict is returned.
Verdict judgeRow(xb::WorkArea& wa, Certificate c);
// The report publics of a verdict.
const QStringList& certificatePublics();
void setPublics(vars::Registry& g, const Verdict& v);

// ---- CPKT ----

struct SheetInput {
  std::array<double, 6> loads{};   // h1..h6, N
  std::array<QString, 6> air;      // k1..k6, texts holding a number
  double diameter = 0;             // gguy1, cm
  QDate sampled;                   // cdate
};

struct Sheet {
  std::array<double, 6> kf{};     // KF1..KF6, MPa, one decimal
  double ave1 = 0, ave2 = 0;      // whole MPa, over the loads above 0
  QString h8, h9;                 // mean loads over the loads above 0, 7.1
  QString k8, k9;                 // mean air over the contents above 0, 3.1
  std::array<QString, 3> cal, cbl, ccl;  // year 5, month 2, day 2 of cdate, +7, +28
  std::array<QString, 6> labels;  // 강도1..강도6, 6.1
};

// KF = round1(h / (pi (10 d)^2 / 4)); 0 when the diameter is 0.
double cylinderStrength(double load, double diameter);
Sheet computeSheet(const SheetInput& in);
SheetInput sheetInputOf(const xb::WorkArea& wa);
const QStringList& sheetPublics();
void setPublics(vars::Registry& g, const Sheet& s);

}  // namespace concrete
