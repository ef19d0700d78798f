#pragma once
// The Los Angeles abrasion test (LOS) without widgets: the grading table of
// grades A to G over nine size fractions, the before-test masses generated
// within each fraction's tolerance, the loss against the document's limit,
// and the after-test mass back-computed from a typed loss.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <random>

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

inline constexpr int kFractions = 9;

struct GradeEntry {
  double mass = 0, tolerance = 0;
};
// The grading table's entry of `grade` (one letter A to G, upper case) for
// fraction 1..9; none where the grade does not use the fraction.
std::optional<GradeEntry> gradeEntry(const QString& grade, int fraction);
// The tooltip of fraction 1..9's nominal-mass box.
QString fractionTip(int fraction);
// The total tolerance of a grade; any other letter, or none, the sum of the
// nine fraction tolerances.
double totalTolerance(const QString& grade, double sumOfTolerances);

// A uniform draw in [0, 1).
using Uniform = std::function<double()>;
// A seedable source of such draws.
class SeededUniform {
 public:
  explicit SeededUniform(std::uint64_t seed) : engine_(seed) {}
  double operator()() { return dist_(engine_); }

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

struct Fractions {
  std::array<double, kFractions> nominal{}, tolerance{}, before{};
};

// A click in fraction k's nominal-mass box: the grade's entry (or 0 ± 0) for
// fraction k; fraction 1 clears 2-9, fraction 2 clears 1 and 4-9; then a
// before-test mass for every fraction with a nominal mass, at least 0.8 and
// less than 0.808 times its tolerance below or above it (one draw for the
// side of each fraction, a second for the distance of each one with a
// nominal mass), 0 for the others.
void applyGrade(const QString& grade, int fraction, Fractions& f, const Uniform& draw);

struct AbrasionResult {
  double nominalTotal = 0;    // wea10
  double toleranceTotal = 0;  // W_10
  double beforeTotal = 0;     // ggswt1
  bool judged = false;        // only a document weighed before the test
  double loss = 0;            // v_G1, one decimal; 0 when not judged
  bool pass = true;           // loss <= limit
  double kindNumber = 0;      // v_G6: the number `agg` begins with
};
AbrasionResult abrasion(const Fractions& f, const QString& grade, double after, double limit, const QString& agg);

// The after-test mass that gives `loss` percent of `total`.
double afterFromLoss(double total, double loss);

// The fractions of the current row of `doc`, and their write-back.
Fractions fractionsOf(const xb::WorkArea& doc);
void putFractions(xb::WorkArea& doc, const Fractions& f);

// The report variables the form declares; the recalculation sets six of
// them, the others stay false.
QStringList abrasionPublics();
void publishAbrasion(vars::Registry& g, const AbrasionResult& r, const QString& good, const QString& nogood);

}  // namespace aggregate
