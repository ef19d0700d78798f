/*
 * Turns the masses left on a nest of sieves into percentages, a fineness modulus and a verdict,
 * and hands them to a form's document as named variables. findKind places the work area on the
 * kind's row, limitsOf reads the limits there, and grade computes the Grading, leaving the coarse
 * modulus to coarseModulus. Masses, limits, table rows and results are matched by position, so
 * their order must agree. declareResults has to run before publish, and releaseResults needs the
 * same form, because the set of names depends on it.
 */
#include "lab/aggregate/grading.h"

#include <QVariantList>
#include <cmath>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {

bool sameSize(double a, double b) { return std::abs(a - b) < 1e-6; }

// A column the table lacks reads as 0, which Limits::has treats as no limit.
double numberField(const xb::WorkArea& a, const QString& name) {
  return a.fieldPos(name) > 0 ? a.get(name).toDouble() : 0.0;
}

// The coarse form's fineness-modulus sieves of the nest.
bool modulusSieve(double size) {
  for (double s : {40.0, 20.0, 10.0, 5.0, 2.5, 1.25})
    if (sameSize(size, s)) return true;
  return false;
}

}  // namespace

int sieveCount(Form f) { return isCoarse(f) ? 9 : 7; }
QString formName(Form f) {
  switch (f) {
    case Form::NEWGR25: return QStringLiteral("NEWGR25");
    case Form::NEWGR5: return QStringLiteral("NEWGR5");
    case Form::GRADE25: return QStringLiteral("GRADE25");
    case Form::GRADE5: return QStringLiteral("GRADE5");
    case Form::HAPSUNG: return QStringLiteral("HAPSUNG");
    case Form::HAPSUN25: return QStringLiteral("HAPSUN25");
  }
  return {};
}
// The blends are tested first: HAPSUN25 also counts as coarse and would otherwise get GR_CURVE.
QString curveTable(Form f) {
  if (f == Form::HAPSUNG) return QStringLiteral("HAP_CUV");
  if (f == Form::HAPSUN25) return QStringLiteral("GHAP_CUV");
  return isCoarse(f) ? QStringLiteral("GR_CURVE") : QStringLiteral("SA_CURVE");
}
// Both lists have as many sizes as sieveCount gives, so an index here is also a sieve position.
QList<double> installedSizes(Form f) {
  if (isCoarse(f)) return {50, 40, 25, 20, 13, 10, 5, 2.5, 1.25};
  return {10, 5, 2.5, 1.25, 0.6, 0.3, 0.15};
}
// Stands in for a total of 0 so that grade never divides by zero; every sieve then shows 100 %
// passing and 0 % retained.
double emptySample(Form f) {
  if (isBlend(f)) return 1000;
  return f == Form::GRADE5 ? 500 : 10000;
}

Words fineWords() { return {QStringLiteral("합  격"), QStringLiteral("불합격")}; }

Limits limitsOf(const xb::WorkArea& jong, Form f) {
  Limits l;
  // Positions past the judged sieves keep the zeros Limits starts with.
  for (int k = 0; k < sieveCount(f); ++k) {
    l.upper[k] = numberField(jong, QStringLiteral("SA%1").arg(k + 1));
    l.lower[k] = numberField(jong, QStringLiteral("HA%1").arg(k + 1));
  }
  return l;
}

bool findKind(xb::WorkArea& jong, const QString& code) {
  const QString want = text::rtrim(code);
  // A blank code would match a row whose CODE is blank, so the area is moved past its last row
  // instead and the search is skipped.
  if (want.isEmpty()) {
    jong.goBottom();
    if (!jong.eof()) jong.skip(1);
    return false;
  }
  // Both sides lose trailing blanks, so padding does not matter, but leading blanks still do.
  return jong.locate([&](const xb::WorkArea& a) { return text::rtrim(a.get(QStringLiteral("CODE")).toString()) == want; });
}

CoarseModulus coarseModulus(Form f, const QList<CurveRow>& rows, const QList<double>& retained,
                            const Limits& limits, const QString& kindName) {
  const bool report = f == Form::GRADE25;
  // The blend of gravels names the nest's finest sieve by its limits alone.
  const bool byLimits = f == Form::HAPSUN25;
  // The report reads the first two characters as stored, while the blend strips outer blanks
  // first, so a leading blank hides the 25 from the report only.
  const bool kind25 = (report && num::val(text::left(kindName, 2)) == 25) ||
                      (byLimits && num::val(text::left(text::alltrim(kindName), 2)) == 25);
  auto retainedAt = [&](int k) { return k < retained.size() ? retained[k] : 0.0; };
  CoarseModulus m;
  // The finest flag set decides the addend. With 1.25 mm flagged and retained percentages of 0,
  // 40, 75, 98, 100 and 100 on limited sieves from 40 down to 1.25 mm, the sum is 413 and (413 +
  // 300) / 100 gives 7.13.
  bool five = false, twoFive = false, oneTwoFive = false;
  double sum = 0;
  // The table may hold more rows than the nest has sieves; retainedAt yields 0 for those.
  for (int x = 0; x < rows.size() && rows[x].size > 0; ++x, ++m.walked) {
    const CurveRow& r = rows[x];
    // The bound of 20 is the length of the limit arrays and must be tested before has indexes
    // them.
    const bool limited = x < 20 && limits.has(x);
    if (limited && modulusSieve(r.size)) sum += retainedAt(x);
    if (kind25 && !limited && x > 0 && (sameSize(r.size, 20) || sameSize(r.size, 10))) sum += retainedAt(x - 1);
    // What flags a sieve differs: limits on the blend, something passing on the report, and either
    // a passing value or limits on NEWGR25.
    const bool passes = byLimits ? limited : r.passing > 0 || (!report && r.upper + r.lower > 0);
    if (sameSize(r.size, 5) && (byLimits ? limited : r.passing > 0)) five = true;
    if (sameSize(r.size, 2.5) && passes) twoFive = true;
    if (sameSize(r.size, 1.25) && passes) oneTwoFive = true;
    // A row without limits holds 0, 0 and 0 and never fails.
    if (r.passing > r.upper || r.passing < r.lower) m.withinLimits = false;
  }
  // The standard sieves finer than the nest's finest count as wholly retained.
  m.addend = oneTwoFive ? 300 : twoFive ? 400 : five ? 500 : 400;
  m.sum = num::round(sum, 6);
  m.fm = num::str(num::round((m.sum + m.addend) / 100, 6), 4, 2);
  return m;
}

Grading grade(Form f, const QList<double>& masses, const Limits& limits, const QList<CurveRow>& table,
              const Words& words, const QString& kindName) {
  const int n = sieveCount(f);
  const bool coarse = isCoarse(f);
  // The coarse report flags the fine sieves on what passes them alone, and
  // for a 25 mm kind counts an unlimited 20 or 10 mm sieve at the retained
  // percentage of the sieve above it.
  const bool report = f == Form::GRADE25;
  Grading g;

  // Limits into the work table; a row the table lacks comes in blank (size 0)
  // and goes again with every other row of size 0.
  QList<CurveRow> rows = table;
  for (int k = 0; k < n; ++k) {
    // k grows by one, so a single append is enough to make rows[k] valid.
    if (k == rows.size()) rows.append(CurveRow{});
    rows[k].upper = limits.upper[k];
    rows[k].lower = limits.lower[k];
  }
  rows.removeIf([](const CurveRow& r) { return r.size == 0; });
  if (rows.size() < n)
    g.fault = QStringLiteral("입도 작업표 %1 에 체가 %2개뿐입니다. %3개가 있어야 합니다.")
                  .arg(curveTable(f))
                  .arg(rows.size())
                  .arg(n);

  double total = 0;
  // Runs to k == n to take in the pan, which belongs to the sample mass though it is not judged.
  for (int k = 0; k <= n && k < masses.size(); ++k) total += masses[k];
  total = num::round(total, 6);
  g.weighed = total != 0;
  g.total = total == 0 ? emptySample(f) : total;

  double before = g.total;
  for (int k = 0; k < n; ++k) {
    // With 10000 g and 520.26 g on the first sieve, 9479.74 becomes 9479.7, giving 94.8 % passing
    // and 5.2 % retained; the next sieve subtracts from 9479.7.
    SieveResult s;
    // Each step subtracts from the value as shown, to 0.1 g.
    s.passText = num::str(before - (k < masses.size() ? masses[k] : 0.0), 7, 1);
    s.passMass = num::val(s.passText);
    before = s.passMass;
    s.passing = num::round(s.passMass / g.total * 100, 1);
    s.retained = num::round(100 - s.passing, 1);
    if (coarse) {
      const bool limited = k < rows.size() ? rows[k].upper + rows[k].lower > 0 : limits.has(k);
      s.shown = limited;
      // Storing 0 for an unlimited sieve keeps it out of the limit test and the passing flags of
      // coarseModulus, which must therefore run after this loop.
      if (k < rows.size()) rows[k].passing = limited ? s.passing : 0;
    } else {
      s.shown = true;
      if (k < rows.size()) rows[k].passing = s.passing;
    }
    g.sieves.append(s);
  }

  if (coarse) {
    QList<double> retained;
    for (const SieveResult& s : g.sieves) retained << s.retained;
    const CoarseModulus m = coarseModulus(f, rows, retained, limits, kindName);
    g.sieveRows = m.walked;
    g.addend = m.addend;
    g.modulusSum = m.sum;
    g.fm = m.fm;
    g.withinLimits = m.withinLimits;
    // The verdict uses the modulus as printed: 8.004 becomes 8.00 and still passes, as both bounds
    // are inclusive.
    const double fm = num::val(g.fm);
    if (!report) g.ptot = (fm < 6 || fm > 8 || !g.withinLimits) ? words.fail : words.pass;
  } else {
    // All seven sieves count here, limited or not: 0, 4, 15, 35, 60, 82 and 95 add up to 291, a
    // modulus of 2.91.
    double sum = 0;
    for (int k = 0; k < n; ++k) {
      sum += g.sieves[k].retained;
      // A sieve without limits is not judged.
      if (limits.has(k) && (g.sieves[k].passing > limits.upper[k] || g.sieves[k].passing < limits.lower[k]))
        g.withinLimits = false;
    }
    g.sieveRows = n;
    g.modulusSum = num::round(sum, 6);
    g.fm = num::str(num::round(g.modulusSum / 100, 6), 4, 2);
    const double fm = num::val(g.fm);
    if (!isReport(f)) g.ptot = (fm < 2.3 || fm > 3.1 || !g.withinLimits) ? words.fail : words.pass;
  }
  g.curve = rows;
  return g;
}

QString kindTitle(const QString& storedName) {
  if (num::val(text::left(storedName, 2)) > 0) return storedName + QStringLiteral("굵은 골재");
  return QStringLiteral("잔        골          재");
}

KindCaptions kindCaptions(const QString& agg) {
  KindCaptions c;
  // The 32 matters only within this branch; without the first word the captions keep their 25 and
  // 13 defaults.
  if (agg.contains(QStringLiteral("부순"))) {
    c.row5 = QStringLiteral("15mm");
    c.axis5 = QStringLiteral("15");
    if (agg.contains(QStringLiteral("32"))) {
      c.row3 = QStringLiteral("30mm");
      c.axis3 = QStringLiteral("30");
    }
  }
  return c;
}

namespace {

// A layout cannot address the UPP/LOW arrays, so each element is also a
// plain public.
QStringList limitNames() {
  QStringList names;
  for (int k = 1; k <= 10; ++k) names << QStringLiteral("UPP%1").arg(k) << QStringLiteral("LOW%1").arg(k);
  return names;
}

// Shared by declaring and releasing so that the two stay in step; a name added here also needs its
// value set in publish.
QStringList resultNames(Form f) {
  QStringList names;
  for (int k = 1; k <= 10; ++k)
    names << QStringLiteral("t%1").arg(k) << QStringLiteral("j%1").arg(k) << QStringLiteral("p%1").arg(k);
  names << "fm" << "jjong" << "UPP" << "LOW";
  // The reports declare ptot with their property verdicts; the coarse report
  // counts its sieves within the drawing pass only.
  if (!isReport(f)) names << "ptot";
  if (f != Form::GRADE25) names << QStringLiteral("체개수");
  if (isCoarse(f)) names << "AAGG";
  return names;
}

}  // namespace

void declareResults(vars::Registry& reg, Form f) {
  for (const QString& name : resultNames(f)) reg.declare(name);
  // Twenty elements, the same length publish later writes.
  const QVariantList blank(20, false);
  reg.declare(QStringLiteral("UPP"), blank);
  reg.declare(QStringLiteral("LOW"), blank);
  for (const QString& name : limitNames()) reg.declare(name, 0);
  if (f != Form::GRADE25) reg.declare(QStringLiteral("체개수"), sieveCount(f));
}

void releaseResults(vars::Registry& reg, Form f) {
  for (const QString& name : resultNames(f) + limitNames()) reg.release(name);
}

void publish(vars::Registry& reg, Form f, const Grading& g, const Limits& limits, const QString& agg,
             const QString& kindName) {
  for (int k = 0; k < g.sieves.size(); ++k) {
    reg.set(QStringLiteral("t%1").arg(k + 1), g.sieves[k].passText);
    reg.set(QStringLiteral("j%1").arg(k + 1), g.sieves[k].passing);
    reg.set(QStringLiteral("p%1").arg(k + 1), g.sieves[k].retained);
  }
  reg.set(QStringLiteral("fm"), g.fm);
  if (!isReport(f)) reg.set(QStringLiteral("ptot"), g.ptot);
  reg.set(QStringLiteral("jjong"), kindTitle(kindName));
  QVariantList upp, low;
  for (int k = 0; k < 20; ++k) {
    upp << limits.upper[k];
    low << limits.lower[k];
  }
  reg.set(QStringLiteral("UPP"), upp);
  reg.set(QStringLiteral("LOW"), low);
  for (int k = 1; k <= 10; ++k) {
    reg.set(QStringLiteral("UPP%1").arg(k), limits.upper[k - 1]);
    reg.set(QStringLiteral("LOW%1").arg(k), limits.lower[k - 1]);
  }
  if (isCoarse(f)) reg.set(QStringLiteral("AAGG"), agg);
  // Only NEWGR25 replaces the count with the rows walked; the other forms that declare it keep the
  // value of sieveCount.
  if (f == Form::NEWGR25) reg.set(QStringLiteral("체개수"), g.sieveRows);
}

}  // namespace aggregate
