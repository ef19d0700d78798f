/*
 * Calculates the three water sheets along one path: an input function reads the record into a
 * struct, a calculation turns that into a result without touching the record, and publicsOf()
 * lists the result under fixed names. SUSU also stores its concentrations. Values are rounded in
 * stages and later steps often use the rounded or even the formatted value, so moving a round or a
 * str can turn a verdict.
 */
#include "lab/admixture/water.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"

namespace admixture {

namespace {
double field(const xb::WorkArea& doc, const char* name) { return reading(doc.get(QString::fromLatin1(name))); }
}  // namespace

// ---- SUSU ----

SusuSampleResult susuSample(const SusuSample& s) {
  // W = 500, S = 15, Wt = 180 and B = 300 give Cs = 3 - 0.2 = 2.80, P = 1.68 shown as 1.7, and Cg
  // = 5.04 rounded to 5.0. P and Cg build on the rounded Cs. A zero W or B gives a zero result
  // instead of a division.
  SusuSampleResult r;
  r.cs = s.w != 0 ? num::round(s.s / s.w * 100 - 0.2, 2) : 0.0;
  r.p = s.b != 0 ? num::str(r.cs * s.wt / 100 / s.b * 100, 4, 1) : QStringLiteral("0.00");
  r.cg = s.wt != 0 ? num::round(s.wt * r.cs / 100, 1) : 0.0;
  return r;
}

SusuPlant susuPlant(const SusuSampleResult& first, const SusuSampleResult& second, double gijun, const Words& w) {
  SusuPlant p;
  // A second value of 0 counts as no second sample: 2.80 and 0 give 2.80, while 2.80 and 3.20 give
  // 3.00.
  p.py = num::str(second.cs == 0 ? first.cs : (first.cs + second.cs) / 2, 6, 2);
  // The mean is over the ratios as shown, read back from their text: 1.7 and 1.8 give 1.75. A lone
  // first ratio keeps its one decimal.
  const double p1 = num::val(first.p), p2 = num::val(second.p);
  p.gop = p2 == 0 ? first.p : num::str((p1 + p2) / 2, 4, 2);
  // Like the mean concentration and ratio: a plant with one sample is judged
  // on that sample, not on half of it.
  p.meanCg = second.cg == 0 ? first.cg : (first.cg + second.cg) / 2;
  // Strictly below: a mean equal to the criterion fails, and so does an empty plant against a
  // criterion of 0.
  p.verdict = w.of(p.meanCg < gijun);
  return p;
}

SusuResult susu(const SusuInput& in, const Words& w) {
  SusuResult r;
  for (int i = 0; i < 4; ++i) r.samples[i] = susuSample(in.samples[i]);
  r.plants[0] = susuPlant(r.samples[0], r.samples[1], in.gijun, w);
  r.plants[1] = susuPlant(r.samples[2], r.samples[3], in.gijun, w);
  r.test = datePartsOf(in.tdate);
  return r;
}

SusuInput susuInput(const xb::WorkArea& doc) {
  SusuInput in;
  // One row per sample in the order W, S, Wt, B, which the initialiser below relies on. The form's
  // table holds the same names turned the other way, one row per quantity.
  const char* names[4][4] = {{"sl1", "sl2", "water1", "cem1"},
                             {"ssl1", "ssl2", "water2", "cem2"},
                             {"sl11", "sl22", "water3", "cem11"},
                             {"ssl11", "ssl22", "water4", "cem22"}};
  for (int i = 0; i < 4; ++i)
    in.samples[i] = {field(doc, names[i][0]), field(doc, names[i][1]), field(doc, names[i][2]), field(doc, names[i][3])};
  in.gijun = field(doc, "gijun");
  in.tdate = doc.get("tdate").toDate();
  return in;
}

void store(xb::WorkArea& doc, const SusuResult& r) {
  xb::StepWrites step;
  const char* cs[4] = {"sl3", "ssl3", "sl33", "ssl33"};
  // A concentration that has not changed is not written again.
  for (int i = 0; i < 4; ++i)
    if (doc.get(QString::fromLatin1(cs[i])).toDouble() != r.samples[i].cs)
      doc.replace(QString::fromLatin1(cs[i]), r.samples[i].cs);
}

Publics publicsOf(const SusuResult& r) {
  Publics p;
  const char* sam[4] = {"sam1", "sam2", "sam11", "sam22"};
  const char* go[4] = {"GO1", "GO2", "GO11", "GO22"};
  for (int i = 0; i < 4; ++i) p.append({QString::fromLatin1(sam[i]), r.samples[i].cs});
  for (int i = 0; i < 4; ++i) p.append({QString::fromLatin1(go[i]), r.samples[i].p});
  for (int i = 0; i < 4; ++i) p.append({"ss_qty" + QString::number(i + 1), r.samples[i].cg});
  p.append({"py", r.plants[0].py});
  p.append({"py1", r.plants[1].py});
  p.append({"GOP", r.plants[0].gop});
  p.append({"GOP1", r.plants[1].gop});
  p.append({"s_pan1", r.plants[0].verdict});
  p.append({"s_pan2", r.plants[1].verdict});
  addDateParts(p, "cal", r.test);
  return p;
}

QString csText(double cs) { return num::str(cs, 6, 2); }
QString cgText(double cg) { return num::str(cg, 5, 1); }

// ---- SUTEST ----

SutestResult sutest(const SutestInput& in, const Words& w) {
  SutestResult r;
  // a = 50.000 and b = 50.300 give 1.5, within the limit of 2 below.
  r.p1 = num::round((in.b - in.a) * 5, 3);
  r.p2 = num::round((in.d - in.c) * 10, 3);
  r.p3 = std::abs(in.e - in.f);
  r.p4 = std::abs(in.g - in.h);
  // Divides by three whatever the values, so 30, 30 and 0 give 20.
  auto mean = [](const std::array<double, 3>& v) { return (v[0] + v[1] + v[2]) / 3; };
  r.gi7 = mean(in.i);
  r.si7 = mean(in.j);
  r.gi28 = mean(in.k);
  r.si28 = mean(in.l);
  r.p5 = r.gi7 != 0 ? num::round(r.si7 / r.gi7 * 100, 2) : 0.0;
  r.p6 = r.gi28 != 0 ? num::round(r.si28 / r.gi28 * 100, 2) : 0.0;
  r.p7 = in.n != 0 ? num::round(in.o / in.n * 100 - 0.2, 2) : 0.0;
  // The limits themselves pass, and the ratios are compared after rounding: 89.996 has become
  // 90.00 and passes. The sludge concentration p7 is not part of the verdict.
  r.pass = r.p1 <= 2 && r.p2 <= 1 && r.p3 <= 30 && r.p4 <= 60 && r.p5 >= 90 && r.p6 >= 90 && r.p6 <= 150;
  r.t = w.of(r.pass);
  r.test = datePartsOf(in.tdate);
  r.sampled = datePartsOf(in.cdate);
  return r;
}

// A k outside 1 to 7 gives the verdict; the form asks for it with 8.
QString SutestResult::label(int k) const {
  switch (k) {
    case 1: return num::str(p1, 6, 3);
    case 2: return num::str(p2, 6, 3);
    case 3: return num::str(p3, 3, 0);
    case 4: return num::str(p4, 3, 0);
    case 5: return num::str(p5, 6, 2);
    case 6: return num::str(p6, 6, 2);
    case 7: return num::str(p7, 5, 3);
    default: return t;
  }
}

SutestInput sutestInput(const xb::WorkArea& doc) {
  SutestInput in;
  in.a = field(doc, "a");
  in.b = field(doc, "b");
  in.c = field(doc, "c");
  in.d = field(doc, "d");
  in.e = field(doc, "e");
  in.f = field(doc, "f");
  in.g = field(doc, "g");
  in.h = field(doc, "h");
  // The first specimen's field has no digit: i, i1, i2.
  auto three = [&](const char* n) {
    const QString b = QString::fromLatin1(n);
    return std::array<double, 3>{reading(doc.get(b)), reading(doc.get(b + "1")), reading(doc.get(b + "2"))};
  };
  in.i = three("i");
  in.j = three("j");
  in.k = three("k");
  in.l = three("l");
  // The sludge fields do not follow the member letters: sl is the mass before drying, sl1 the mass
  // after.
  in.n = field(doc, "sl");
  in.o = field(doc, "sl1");
  in.tdate = doc.get("tdate").toDate();
  in.cdate = doc.get("cdate").toDate();
  return in;
}

Publics publicsOf(const SutestResult& r) {
  Publics p{{"p1", r.p1}, {"p2", r.p2}, {"p3", r.p3}, {"p4", r.p4}, {"p5", r.p5}, {"p6", r.p6}, {"p7", r.p7},
            {"t", r.t},   {"GI_7", r.gi7}, {"SI_7", r.si7}, {"GI_28", r.gi28}, {"SI_28", r.si28}};
  addDateParts(p, "cal", r.test);
  addDateParts(p, "cbl", r.sampled);
  return p;
}

// ---- UWAT ----

UwatResult uwat(const UwatInput& in, const Words& w) {
  UwatResult r;
  // Rounded to whole minutes before judging, so a difference of 30.4 becomes 30 and passes.
  r.g[0] = num::str(num::round(std::abs(in.c2 - in.c1), 0), 4, 0);
  r.g[1] = num::str(num::round(std::abs(in.c4 - in.c3), 0), 4, 0);
  // 31.4 against 34.9 is 89.97, shown as 90.0, and passes. With a zero distilled strength the text
  // is left empty.
  r.g[2] = in.k1 != 0 ? num::str(num::round(in.k2 / in.k1 * 100, 1), 5, 1) : QString();
  r.g[3] = in.k3 != 0 ? num::str(num::round(in.k4 / in.k3 * 100, 1), 5, 1) : QString();
  // Judged on what the results show.
  std::array<int, 7> verdict{};  // 1 pass, 0 fail, -1 not judged
  verdict[0] = num::val(r.g[0]) <= 30;
  verdict[1] = num::val(r.g[1]) <= 60;
  verdict[2] = num::val(r.g[2]) >= 90;
  verdict[3] = num::val(r.g[3]) >= 90;
  // The mark is compared after rounding to 3 decimals, so a tiny difference in the stored number
  // does not hide it. A marked value is neither pass nor fail; otherwise a value equal to the
  // limit passes.
  auto chemical = [](double v, double mark, double limit) {
    if (num::round(v, 3) == mark) return -1;
    return v <= limit ? 1 : 0;
  };
  verdict[4] = chemical(in.pi, kNotMeasuredPi, 2);
  verdict[5] = chemical(in.cl, kNotMeasuredCl, 150);
  verdict[6] = chemical(in.yo, kNotMeasuredYo, 1);
  r.pass = true;
  // Only a 0 fails the water; a value not judged shows blanks and leaves the overall verdict
  // alone.
  for (int i = 0; i < 7; ++i) {
    r.p[i] = verdict[i] < 0 ? kBlank6 : w.of(verdict[i] == 1);
    if (verdict[i] == 0) r.pass = false;
  }
  r.jp = w.of(r.pass);
  r.test = datePartsOf(in.tdate);
  return r;
}

UwatInput uwatInput(const xb::WorkArea& doc) {
  UwatInput in;
  // Odd numbers are the distilled water, even ones the water in use.
  in.c1 = field(doc, "c1");
  in.c2 = field(doc, "c2");
  in.c3 = field(doc, "c3");
  in.c4 = field(doc, "c4");
  in.k1 = field(doc, "k1");
  in.k2 = field(doc, "k2");
  in.k3 = field(doc, "k3");
  in.k4 = field(doc, "k4");
  in.pi = field(doc, "pi");
  in.cl = field(doc, "cl");
  in.yo = field(doc, "yo");
  in.tdate = doc.get("tdate").toDate();
  return in;
}

Publics publicsOf(const UwatResult& r) {
  Publics p;
  for (int i = 0; i < 4; ++i) p.append({"v_G" + QString::number(i + 1), r.g[i]});
  for (int i = 0; i < 7; ++i) p.append({"p" + QString::number(i + 1), r.p[i]});
  p.append({"jp", r.jp});
  addDateParts(p, "cal", r.test);
  return p;
}

}  // namespace admixture
