#pragma once
// The combined grading of two aggregates S1 and S2 (sands on HAPSUNG, gravels
// on HAPSUN25), without widgets: each aggregate graded as on the grading
// tests, the blend by its ratio, its fineness modulus, the one verdict, the
// three work tables' rows and the results the report reads.
#include <QList>
#include <QString>

#include "lab/aggregate/grading.h"

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

// The zero-total message of every pass.
QString noMassesMessage();

// The result names of one form. S2 and the blend swap their names between
// the twins, so a report reads its own form's names.
struct BlendNames {
  QString s2Passing, s2Retained;        // hapsung jj, pp; hapsun25 jt, pt
  QString blendPassing, blendRetained;  // hapsung jt, pt; hapsun25 jj, pp
};
BlendNames blendNames(Form f);

struct Blend {
  QList<double> passing;   // B(k) = ROUND(J1 * BI / 100 + J2 * BI1 / 100, 1)
  QList<double> retained;  // 100 - B(k); both 0 at the unlimited HAPSUN25 sieves
  QString fm;              // FM2, 4 wide, two decimals
  bool withinLimits = true;
  QString ptot;            // "합  격" / "불합격"
  QList<CurveRow> curve;   // the blend's work table after the pass
  int sieveRows = 0;       // rows of the blend table walked
};

// `s1`, `s2`: the percentages passing of the latest passes, by position;
// `table`: the blend's work table as it stands.
Blend blendGrading(Form f, const QList<double>& s1, const QList<double>& s2, double bi, double bi1,
                   const Limits& limits, const QList<CurveRow>& table, const QString& kindName);

// Percentages passing of a grading, as the blend reads them.
QList<double> passingOf(const Grading& g);

// One document graded whole: S1, S2 and the blend.
struct BlendDocument {
  Grading s1, s2;
  Blend blend;
  Limits limits;
  QString agg, kindName;
};

// The passes on the record `doc` stands on, its kind found in `jong`; the
// three work tables (S1, S2, blend) get their rows. Commits nothing.
BlendDocument blendPasses(Form f, xb::WorkArea& doc, xb::WorkArea& jong, xb::WorkArea& curve1, xb::WorkArea& curve2,
                          xb::WorkArea& curve3, vars::Registry& reg);
// 그래프인쇄: each work table's datasheet into its first row's chart.
void storeBlendDatasheets(Form f, const QString& agg, xb::WorkArea& curve1, xb::WorkArea& curve2,
                          xb::WorkArea& curve3);

// The work tables of the form in the workstation folder, S1, S2, blend (and
// on HAPSUN25 the spare Ghap_cuv0 last).
QStringList blendCurveTables(Form f);

void declareBlendResults(vars::Registry& reg, Form f);
void releaseBlendResults(vars::Registry& reg, Form f);
void publishS1(vars::Registry& reg, Form f, const Grading& g);
void publishS2(vars::Registry& reg, Form f, const Grading& g);
// The blend, the limits, JJong, and on HAPSUN25 AAGG and 체개수.
void publishBlend(vars::Registry& reg, Form f, const Blend& b, const Limits& limits, const QString& agg,
                  const QString& kindName);

}  // namespace aggregate
