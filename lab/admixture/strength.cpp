/*
 * Computes strengths from specimen loads for the cylinder form and the cube form. Each form takes
 * the same path: the input function reads the row into a plain struct, the calculation works on
 * that struct alone, store writes the strengths back, and publicsOf lists means and dates for the
 * certificate. Both calculations share groupOf, and the field-name helpers keep reading and
 * writing on the same names.
 */
#include "lab/admixture/strength.h"

#include <numbers>

#include "platform/num/num.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"

namespace admixture {

// Rounds each strength to two decimals before averaging, so the mean agrees with the stored
// figures. An area of 0 gives strengths of 0 instead of a division by zero.
Group groupOf(const Triple& loads, double area) {
  Group g;
  g.loads = loads;
  int loaded = 0;
  double sum = 0, loadSum = 0;
  for (int i = 0; i < 3; ++i) {
    g.strengths[i] = area > 0 ? num::round(loads[i] / area, 2) : 0.0;
    sum += g.strengths[i];
    loadSum += loads[i];
    if (loads[i] > 0) ++loaded;
  }
  // The sum takes every specimen, a negative one too; only the count skips them.
  g.meanStrength = loaded ? sum / loaded : 0.0;
  // Divides by three whatever the count of loaded specimens, unlike the mean strength.
  g.meanLoad = loadSum / 3;
  return g;
}

QString strengthCaption(double s) { return num::str(s, 4, 1); }

double cylinderArea(const QString& gu1) {
  // The size is in centimetres and the area in mm², so a leading 10 becomes a diameter of 100.
  const double d = num::val(gu1) * 10;
  return d > 0 ? std::numbers::pi * d * d / 4 : 0.0;
}

HeptResult hept(const HeptInput& in) {
  HeptResult r;
  const double area = cylinderArea(in.gu1);
  for (int a = 0; a < 3; ++a) {
    r.plain[a] = groupOf(in.plain[a], area);
    r.airEntrained[a] = groupOf(in.airEntrained[a], area);
  }
  r.cast = datePartsOf(in.adate);
  r.day3 = datePartsAfter(in.adate, 3);
  r.day7 = datePartsAfter(in.adate, 7);
  r.day28 = datePartsAfter(in.adate, 28);
  return r;
}

// Age and specimen count from 0. The first age has no age number: ha with 0, 1 gives ha2, and with
// 2, 0 gives ha3_1.
QString heptField(const char* prefix, int age, int specimen) {
  const QString p = QString::fromLatin1(prefix);
  if (age == 0) return p + QString::number(specimen + 1);
  return p + QString::number(age + 1) + "_" + QString::number(specimen + 1);
}

HeptInput heptInput(const xb::WorkArea& doc) {
  HeptInput in;
  in.gu1 = doc.get("gu1").toString();
  in.adate = doc.get("adate").toDate();
  for (int a = 0; a < 3; ++a)
    for (int s = 0; s < 3; ++s) {
      in.plain[a][s] = doc.get(heptField("ha", a, s)).toDouble();
      in.airEntrained[a][s] = doc.get(heptField("ah", a, s)).toDouble();
    }
  return in;
}

namespace {
// Skips the write when the value is the same, so recalculating an unchanged document does not
// rewrite its strengths.
void replaceIfChanged(xb::WorkArea& doc, const QString& field, const QVariant& v) {
  if (doc.get(field) != v) doc.replace(field, v);
}
}  // namespace

void store(xb::WorkArea& doc, const HeptResult& r) {
  xb::StepWrites step;
  for (int a = 0; a < 3; ++a)
    for (int s = 0; s < 3; ++s) {
      replaceIfChanged(doc, heptField("ka", a, s), r.plain[a].strengths[s]);
      replaceIfChanged(doc, heptField("ak", a, s), r.airEntrained[a].strengths[s]);
    }
  replaceIfChanged(doc, QStringLiteral("use_chk"), 1.0);
}

Publics publicsOf(const HeptResult& r) {
  Publics p;
  // The means take the numbers 4 to 6, clear of the first age's specimen fields 1 to 3.
  for (int a = 0; a < 3; ++a) p.append({"ha" + QString::number(a + 4), r.plain[a].meanLoad});
  for (int a = 0; a < 3; ++a) p.append({"ah" + QString::number(a + 4), r.airEntrained[a].meanLoad});
  for (int a = 0; a < 3; ++a) p.append({"ave" + QString::number(a + 1), r.plain[a].meanStrength});
  for (int a = 0; a < 3; ++a) p.append({"ave" + QString::number(a + 4), r.airEntrained[a].meanStrength});
  addDateParts(p, "cal", r.cast);
  addDateParts(p, "cbl", r.day3);
  addDateParts(p, "ccl", r.day7);
  addDateParts(p, "cdl", r.day28);
  return p;
}

// ---- WPT ----

// The 50 mm cube's loaded face.
constexpr double kCubeArea = 2500;

WptResult wpt(const WptInput& in) {
  WptResult r;
  // Groups 0 and 1 are ground water at 7 and 28 days, 2 and 3 distilled water. The field names and
  // publics below depend on this order.
  for (int g = 0; g < 4; ++g) r.groups[g] = groupOf(in.loads[g], kCubeArea);
  r.made = datePartsOf(in.kdate);
  r.day7 = datePartsAfter(in.kdate, 7);
  r.day28 = datePartsAfter(in.kdate, 28);
  return r;
}

QString wptField(bool distilled, bool strength, int group28, int specimen) {
  QString p = strength ? QStringLiteral("k") : QStringLiteral("h");
  if (distilled) p += QLatin1Char('a');
  // The number runs on from 7 to 28 days, 1 to 3 and then 4 to 6: distilled strength, 28 days,
  // third cube is ka6.
  return p + QString::number(group28 * 3 + specimen + 1);
}

WptInput wptInput(const xb::WorkArea& doc) {
  WptInput in;
  in.kdate = doc.get("kdate").toDate();
  for (int g = 0; g < 4; ++g)
    for (int s = 0; s < 3; ++s) in.loads[g][s] = doc.get(wptField(g >= 2, false, g % 2, s)).toDouble();
  return in;
}

void store(xb::WorkArea& doc, const WptResult& r) {
  xb::StepWrites step;
  for (int g = 0; g < 4; ++g)
    for (int s = 0; s < 3; ++s) replaceIfChanged(doc, wptField(g >= 2, true, g % 2, s), r.groups[g].strengths[s]);
}

Publics publicsOf(const WptResult& r) {
  Publics p;
  for (int g = 0; g < 4; ++g)
    for (int s = 0; s < 3; ++s) p.append({wptField(g >= 2, true, g % 2, s), r.groups[g].strengths[s]});
  for (int g = 0; g < 4; ++g) p.append({"ave" + QString::number(g + 1), r.groups[g].meanStrength});
  p.append({"h7", r.groups[0].meanLoad});
  p.append({"h8", r.groups[1].meanLoad});
  p.append({"ha7", r.groups[2].meanLoad});
  p.append({"ha8", r.groups[3].meanLoad});
  // The cbl and ccl dates are 7 and 28 days here, but 3 and 7 days in the cylinder form.
  addDateParts(p, "cal", r.made);
  addDateParts(p, "cbl", r.day7);
  addDateParts(p, "ccl", r.day28);
  return p;
}

}  // namespace admixture
