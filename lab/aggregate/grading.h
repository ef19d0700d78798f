#pragma once
// The sieve analysis of the grading tests and of the acceptance reports'
// sieve sections, without widgets: retained masses in, passing masses,
// percentages, fineness modulus, verdict and the graph work table's rows out.
// Nothing here is stored in the document.
#include <QList>
#include <QString>
#include <array>

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

// The four sieve analyses; each report weighs the sieves of the grading test
// of its size. HAPSUNG and HAPSUN25 grade each of the two aggregates of a
// blend (sands, gravels) on the sieves of the fine and the coarse test.
enum class Form { NEWGR25, NEWGR5, GRADE25, GRADE5, HAPSUNG, HAPSUN25 };
inline bool isCoarse(Form f) { return f == Form::NEWGR25 || f == Form::GRADE25 || f == Form::HAPSUN25; }
inline bool isBlend(Form f) { return f == Form::HAPSUNG || f == Form::HAPSUN25; }
// The acceptance reports form no grading verdict: their ptot is the
// properties' verdict.
inline bool isReport(Form f) { return f == Form::GRADE25 || f == Form::GRADE5; }

// Sieves judged (the pan not counted), and the sample mass that stands in
// for a document without masses.
int sieveCount(Form f);            // 9, 7
QString formName(Form f);          // "NEWGR25", "NEWGR5", "GRADE25", "GRADE5", ...
QString curveTable(Form f);        // "GR_CURVE", "SA_CURVE"; the blends' S1 table
QList<double> installedSizes(Form f);  // mm, coarsest first
double emptySample(Form f);        // 10000, on GRADE5 500, on the blends 1000

// Limits of an aggregate kind by sieve position (index 0 is position 1), in
// percent passing; 0 and 0 means the position has no limit.
struct Limits {
  std::array<double, 20> upper{};
  std::array<double, 20> lower{};
  bool has(int k) const { return upper[k] + lower[k] > 0; }
};
// SA1.. and HA1.. of the judged sieves from the area's current row (0 at EOF
// and beyond the judged sieves: the pan has no limit).
Limits limitsOf(const xb::WorkArea& jong, Form f);
// The kind row by code, searched from the first row, as the forms find it;
// false (and EOF) when no row has the code.
bool findKind(xb::WorkArea& jong, const QString& code);

// One row of the graph work table.
struct CurveRow {
  double size = 0;  // 체크기, installed
  double upper = 0, lower = 0, passing = 0;
};

// One sieve's results and what its boxes show.
struct SieveResult {
  QString passText;    // T(k): the passing mass as 7-wide text with one decimal
  double passMass = 0;  // its value
  double passing = 0;   // J(k)
  double retained = 0;  // P(k) = 100 - J(k)
  bool shown = false;   // the boxes show the values (else 0 in every box)
};

struct Words {
  QString pass, fail;  // NEWGR25: the start-up words `good` / `nogood`
};
// The fixed words of the fine test.
Words fineWords();

struct Grading {
  double total = 0;  // sample mass, the placeholder when nothing was weighed
  QList<SieveResult> sieves;
  QList<CurveRow> curve;  // the work table after the pass, rows of size 0 gone
  int sieveRows = 0;      // rows walked (체개수 on the coarse test)
  QString fault;          // the work table holds fewer rows than sieves
  double modulusSum = 0;
  int addend = 0;         // 조립율가산수 (coarse form)
  QString fm;             // 4 wide, two decimals
  bool withinLimits = true;
  QString ptot;           // empty on the reports
  bool weighed = true;    // false: the masses add up to 0, total is the placeholder
};

// The coarse fineness modulus over the walked rows of a work table (those
// before the first of size 0): the retained percentages `retained` (by
// position) of the modulus sieves that have limits, for a 25 mm kind an
// unlimited 20 or 10 mm sieve at the retained percentage of the sieve above
// it, and the addend of the finest standard sieve the nest stands for. The
// rows' passing decide the limit test.
struct CoarseModulus {
  double sum = 0;
  int addend = 0;
  QString fm;
  bool withinLimits = true;
  int walked = 0;
};
CoarseModulus coarseModulus(Form f, const QList<CurveRow>& rows, const QList<double>& retained,
                            const Limits& limits, const QString& kindName);

// The passes of 골재그래프표시: masses are JR1.. with the pan last; `table` is
// the work table as it stands (its installed sizes). The coarse report
// needs the kind's name for its fineness modulus.
Grading grade(Form f, const QList<double>& masses, const Limits& limits, const QList<CurveRow>& table,
              const Words& words, const QString& kindName = {});

// The kind title of the printed document: the name as stored (padded to its
// width) followed by "굵은 골재" when it begins with a number, else the
// spaced-out word for sand.
QString kindTitle(const QString& storedName);

// Row captions that follow the kind's name on the coarse forms.
struct KindCaptions {
  QString row3 = QStringLiteral("25mm"), axis3 = QStringLiteral("25");  // Label75, Label19
  QString row5 = QStringLiteral("13mm"), axis5 = QStringLiteral("13");  // Label72, Label20
};
KindCaptions kindCaptions(const QString& agg);

// The publics of the form's document, declared by Load, and released by
// Unload.
void declareResults(vars::Registry& reg, Form f);
void releaseResults(vars::Registry& reg, Form f);
// t/j/p of the judged sieves, fm, UPP/LOW, jjong; ptot on the grading tests;
// AAGG on the coarse forms; 체개수 on the coarse test. Declares nothing: a
// name Load did not declare throws.
void publish(vars::Registry& reg, Form f, const Grading& g, const Limits& limits, const QString& agg,
             const QString& kindName);

}  // namespace aggregate
