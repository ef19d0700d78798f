/*
 * Grades one document's two aggregates and their blend, and hands the results to the registry and
 * to three work tables. blendPasses drives it: each aggregate goes through grade, their
 * percentages passing go by sieve position into blendGrading, and each step writes its rows back
 * to its own table. Results can be published only between declareBlendResults and
 * releaseBlendResults, which share one name list. Chart datasheets come afterwards, built from the
 * rows the passes left in the tables.
 */
#include "lab/aggregate/blend.h"

#include <QVariantList>

#include "lab/aggregate/curve.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

QString noMassesMessage() {
  return QStringLiteral("시료량 또는 잔류량을 입력 하세요! 삭제에 들어가서 이 데이타 삭제 하세요!");
}

// The same name means different things on the two forms: jj3 is S2's passing at the third sieve on
// HAPSUNG but the blend's on HAPSUN25.
BlendNames blendNames(Form f) {
  if (f == Form::HAPSUN25) return {QStringLiteral("jt"), QStringLiteral("pt"), QStringLiteral("jj"), QStringLiteral("pp")};
  return {QStringLiteral("jj"), QStringLiteral("pp"), QStringLiteral("jt"), QStringLiteral("pt")};
}

QList<double> passingOf(const Grading& g) {
  QList<double> out;
  for (const SieveResult& s : g.sieves) out << s.passing;
  return out;
}

Blend blendGrading(Form f, const QList<double>& s1, const QList<double>& s2, double bi, double bi1,
                   const Limits& limits, const QList<CurveRow>& table, const QString& kindName) {
  const int n = sieveCount(f);
  const bool coarse = isCoarse(f);
  Blend b;
  QList<CurveRow> rows = table;
  for (int k = 0; k < n; ++k) {
    // A table shorter than the sieve list gets blank rows so that every position can be indexed;
    // rows of size 0 are dropped again before the curve is returned.
    if (k == rows.size()) rows.append(CurveRow{});
    rows[k].upper = limits.upper[k];
    rows[k].lower = limits.lower[k];
  }
  for (int k = 0; k < n; ++k) {
    // The ratios are not checked to add up to 100: passings of 5 and 2 at 60 and 40 give 3 + 0.8 =
    // 3.8, but 100 and 100 at 60 and 60 give 120. value() counts a position missing from a list as
    // 0.
    double pass = num::round(s1.value(k) * bi / 100 + s2.value(k) * bi1 / 100, 1);
    // Rounding to six decimals strips the binary residue of the subtraction, so that 100 - 3.8
    // compares equal to 96.2.
    double ret = num::round(100 - pass, 6);
    if (coarse && !limits.has(k)) pass = ret = 0;
    b.passing << pass;
    b.retained << ret;
    rows[k].passing = pass;
  }
  if (coarse) {
    // Must run after the rows have their passing and before the blank ones are removed, since it
    // is handed the rows by position.
    const CoarseModulus m = coarseModulus(f, rows, b.retained, limits, kindName);
    b.fm = m.fm;
    b.withinLimits = m.withinLimits;
    b.sieveRows = m.walked;
  } else {
    double sum = 0;
    for (int k = 0; k < n; ++k) {
      sum += b.retained[k];
      // A sieve without limits is not judged.
      if (limits.has(k) && (b.passing[k] > limits.upper[k] || b.passing[k] < limits.lower[k])) b.withinLimits = false;
    }
    // Retained percentages of 0, 3, 15, 37, 67, 87 and 96.2 add up to 305.2, which gives 3.052 and
    // the text 3.05.
    b.fm = num::str(num::round(num::round(sum, 6) / 100, 6), 4, 2);
    b.sieveRows = n;
  }
  // The verdict uses the two-decimal text, not the raw sum: a sand at 3.104 reads 3.10 and is
  // still inside the window, whose bounds are included.
  const double fm = num::val(b.fm);
  const double lo = coarse ? 6 : 2.3, hi = coarse ? 8 : 3.1;
  const Words w = fineWords();
  b.ptot = (fm < lo || fm > hi || !b.withinLimits) ? w.fail : w.pass;
  rows.removeIf([](const CurveRow& r) { return r.size == 0; });
  b.curve = rows;
  return b;
}

QStringList blendCurveTables(Form f) {
  if (f == Form::HAPSUN25)
    return {QStringLiteral("GHAP_CUV"), QStringLiteral("GHAP_CUV1"), QStringLiteral("GHAP_CUV2"), QStringLiteral("GHAP_CUV0")};
  return {QStringLiteral("HAP_CUV"), QStringLiteral("HAP_CUV1"), QStringLiteral("HAP_CUV2")};
}

BlendDocument blendPasses(Form f, xb::WorkArea& doc, xb::WorkArea& jong, xb::WorkArea& curve1, xb::WorkArea& curve2,
                          xb::WorkArea& curve3, vars::Registry& reg) {
  BlendDocument d;
  d.agg = doc.get(QStringLiteral("AGG")).toString();
  // The kind must be found first, because limitsOf and the NAME read below use the record jong
  // then stands on. At end of file the name stays empty.
  findKind(jong, doc.get(QStringLiteral("J_CODE")).toString());
  d.limits = limitsOf(jong, f);
  d.kindName = jong.eof() ? QString() : jong.get(QStringLiteral("NAME")).toString();
  const Words words = fineWords();
  d.s1 = grade(f, massesOf(doc, f), d.limits, readCurve(curve1), words, d.kindName);
  writeCurve(curve1, d.s1.curve);
  d.s2 = grade(f, massesOf(doc, f, QStringLiteral("JAN")), d.limits, readCurve(curve2), words, d.kindName);
  writeCurve(curve2, d.s2.curve);
  const double bi = doc.get(QStringLiteral("BI")).toDouble(), bi1 = doc.get(QStringLiteral("BI1")).toDouble();
  // Takes the percentages of the two gradings above, so both must be finished by now.
  d.blend = blendGrading(f, passingOf(d.s1), passingOf(d.s2), bi, bi1, d.limits, readCurve(curve3), d.kindName);
  writeCurve(curve3, d.blend.curve);
  publishS1(reg, f, d.s1);
  publishS2(reg, f, d.s2);
  publishBlend(reg, f, d.blend, d.limits, d.agg, d.kindName);
  return d;
}

void storeBlendDatasheets(Form f, const QString& agg, xb::WorkArea& curve1, xb::WorkArea& curve2,
                          xb::WorkArea& curve3) {
  for (xb::WorkArea* c : {&curve1, &curve2, &curve3}) {
    storeDatasheet(*c, f, chartDatasheet(f, readCurve(*c), agg));
    c->goTop();
  }
}

namespace {

// Ten names are made per series although the forms have fewer sieves, so the highest numbers keep
// their declared values.
QStringList blendResultNames(Form f) {
  const BlendNames b = blendNames(f);
  QStringList names;
  for (int k = 1; k <= 10; ++k)
    for (const QString& p : {QStringLiteral("t"), QStringLiteral("j"), QStringLiteral("p"), QStringLiteral("tt"),
                             b.s2Passing, b.s2Retained, b.blendPassing, b.blendRetained})
      names << p + QString::number(k);
  for (int k = 1; k <= 10; ++k) names << QStringLiteral("UPP%1").arg(k) << QStringLiteral("LOW%1").arg(k);
  names << "fm" << "FM1" << "FM2" << "ptot" << "JJong" << QStringLiteral("체개수") << "UPP" << "LOW";
  if (f == Form::HAPSUN25) names << "AAGG";
  return names;
}

void publishGrading(vars::Registry& reg, const Grading& g, const QString& t, const QString& j, const QString& p) {
  for (int k = 0; k < g.sieves.size(); ++k) {
    reg.set(t + QString::number(k + 1), g.sieves[k].passText);
    reg.set(j + QString::number(k + 1), g.sieves[k].passing);
    reg.set(p + QString::number(k + 1), g.sieves[k].retained);
  }
}

}  // namespace

void declareBlendResults(vars::Registry& reg, Form f) {
  for (const QString& name : blendResultNames(f)) reg.declare(name, 0);
  // Every name was declared as the number 0; the text results are now emptied. AAGG is skipped on
  // HAPSUNG, where it is not declared.
  for (const char* text : {"fm", "FM1", "FM2", "ptot", "JJong", "AAGG"})
    if (f == Form::HAPSUN25 || QLatin1String(text) != QLatin1String("AAGG")) reg.set(QLatin1String(text), QString());
  for (int k = 1; k <= 10; ++k)
    for (const char* t : {"t", "tt"}) reg.set(QLatin1String(t) + QString::number(k), QString());
  const QVariantList blank(20, 0);
  reg.set(QStringLiteral("UPP"), blank);
  reg.set(QStringLiteral("LOW"), blank);
  reg.set(QStringLiteral("체개수"), sieveCount(f));
}

void releaseBlendResults(vars::Registry& reg, Form f) {
  for (const QString& name : blendResultNames(f)) reg.release(name);
}

void publishS1(vars::Registry& reg, Form, const Grading& g) {
  publishGrading(reg, g, QStringLiteral("t"), QStringLiteral("j"), QStringLiteral("p"));
  reg.set(QStringLiteral("fm"), g.fm);
}

void publishS2(vars::Registry& reg, Form f, const Grading& g) {
  const BlendNames b = blendNames(f);
  publishGrading(reg, g, QStringLiteral("tt"), b.s2Passing, b.s2Retained);
  reg.set(QStringLiteral("FM1"), g.fm);
}

void publishBlend(vars::Registry& reg, Form f, const Blend& b, const Limits& limits, const QString& agg,
                  const QString& kindName) {
  const BlendNames names = blendNames(f);
  for (int k = 0; k < b.passing.size(); ++k) {
    reg.set(names.blendPassing + QString::number(k + 1), b.passing[k]);
    reg.set(names.blendRetained + QString::number(k + 1), b.retained[k]);
  }
  reg.set(QStringLiteral("FM2"), b.fm);
  reg.set(QStringLiteral("ptot"), b.ptot);
  reg.set(QStringLiteral("JJong"), kindTitle(kindName));
  QVariantList upp, low;
  // The limits are read up to index 19 here, well past the form's own sieves.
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
  if (f == Form::HAPSUN25) {
    reg.set(QStringLiteral("AAGG"), agg);
    // HAPSUNG keeps the sieve count set at declaration; here it becomes the number of rows
    // coarseModulus walked.
    reg.set(QStringLiteral("체개수"), b.sieveRows);
  }
}

}  // namespace aggregate
