/*
 * Judges a specimen row against its limits and computes the strength sheet, then hands the results
 * to public variables. For a certificate, judgeRow reads the designation, limits and sample from
 * the row, calls judge and writes back what changed; setPublics then passes the verdict on. For
 * the sheet the path is sheetInputOf, computeSheet and the other setPublics. judge and
 * computeSheet work on plain values only, so they need no work area.
 */
#include "lab/concrete/strength.h"

#include <cmath>
#include <numbers>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"

namespace concrete {

namespace {
const QString kPass = QStringLiteral("합격");
const QString kFail = QStringLiteral("불합격");
const QString kShortFail = QStringLiteral("불합");

// A field the table does not have reads as 0, which the means below treat as not entered.
double number(const xb::WorkArea& wa, const char* field) {
  return wa.fieldPos(QString::fromLatin1(field)) > 0 ? wa.get(QString::fromLatin1(field)).toDouble() : 0.0;
}

// The mean over the values above 0, and how many there were.
double meanAbove(const double* v, int n) {
  double sum = 0;
  int c = 0;
  for (int i = 0; i < n; ++i)
    if (v[i] > 0) {
      sum += v[i];
      ++c;
    }
  // Entries of 0 or less do not pull the mean down: 24, 0 and 27 give 25.5. With nothing entered
  // the result is 0, not a division by zero.
  return c ? sum / c : 0.0;
}

// Year, month and day as texts of widths 5, 2 and 2. An invalid date gives zeros in the same
// widths.
std::array<QString, 3> dateParts(const QDate& d) {
  if (!d.isValid()) return {num::str(0, 5, 0), num::str(0, 2, 0), num::str(0, 2, 0)};
  return {num::str(d.year(), 5, 0), num::str(d.month(), 2, 0), num::str(d.day(), 2, 0)};
}
}  // namespace

// The parts are cut by position: the first two characters, four from position 4, and the last
// three. The type must keep that layout; it is trimmed before the last cut, so padding does not
// shift the slump.
Designation readDesignation(const QString& type) {
  Designation d;
  d.agg = text::left(type, 2);
  d.strength = num::val(text::substr(type, 4, 4));
  d.slump = num::val(text::right(text::alltrim(type), 3));
  return d;
}

double meanOfEntered(const std::array<double, 3>& v) { return meanAbove(v.data(), 3); }

// Starts with everything passed and lets each check turn its own mark to failed. pan3 is not
// judged: it stays blank, two spaces wide on the first certificate and empty on the other.
Verdict judge(const Designation& d, const Limits& l, const Sample& s, Certificate c) {
  Verdict v;
  v.pan1 = v.pan2 = v.pan4 = v.pan5 = v.tp = kPass;
  v.pan3 = c == Certificate::First ? QStringLiteral("  ") : QString();
  v.p1 = meanOfEntered(s.day7);
  v.p = meanOfEntered(s.day28);
  // One failure settles the whole verdict and no later check takes it back, so the order of the
  // checks does not matter.
  auto fails = [&v](QString& pan) {
    pan = kFail;
    v.tp = kShortFail;
    v.failed = true;
  };
  // The bounds themselves pass: with 4.5 and a tolerance of 1.5, both 3.0 and 6.0 are accepted.
  if (s.air < l.air - l.airTolerance || s.air > l.air + l.airTolerance) fails(v.pan1);
  if (s.slump < d.slump - l.slumpTolerance || s.slump > d.slump + l.slumpTolerance) fails(v.pan2);
  // A mean of 0 means no 28 day result yet and is no failure. The 7 day mean is reported in p1 but
  // not judged.
  if (v.p > 0 && v.p < d.strength) fails(v.pan4);
  if (s.chloride > l.chloride) fails(v.pan5);
  v.ppa = v.failed ? kFail : kPass;
  return v;
}

// The 28 day result is asked first, so it decides when both are there. Sampled on 1 March, the
// issue date is 29 March with s21, 8 March with only s71, and otherwise 1 March itself.
QDate issueDate(const QDate& tdate, double s21, double s71) {
  if (!tdate.isValid()) return tdate;
  if (s21 != 0) return tdate.addDays(28);
  if (s71 != 0) return tdate.addDays(7);
  return tdate;
}

Limits limitsOf(const xb::WorkArea& wa) {
  // Filled by position, so this order has to follow the members of Limits.
  return {number(wa, "gi_sl1"), number(wa, "gi_a"), number(wa, "gi_a1"), number(wa, "gi_y")};
}

Sample sampleOf(const xb::WorkArea& wa) {
  Sample s;
  s.slump = number(wa, "sl");
  s.air = number(wa, "air");
  s.chloride = number(wa, "yum");
  s.day7 = {number(wa, "s71"), number(wa, "s72"), number(wa, "s73")};
  s.day28 = {number(wa, "s21"), number(wa, "s22"), number(wa, "s23")};
  return s;
}

Verdict judgeRow(xb::WorkArea& wa, Certificate c) {
  const Designation d = readDesignation(wa.get("type").toString());
  // The designation's parts and the verdict are the judgement's results.
  xb::StepWrites step;
  // Only what changed is written, so a row already right stays unbuffered.
  auto put = [&wa](const char* field, const QVariant& v) {
    const QString f = QString::fromLatin1(field);
    if (wa.fieldPos(f) <= 0) return;
    const xb::Value old = wa.get(f);
    // Numbers are compared as numbers, texts without trailing blanks, so the padding of a stored
    // field does not count as a change.
    const bool same = v.typeId() == QMetaType::Double ? old.toDouble() == v.toDouble()
                                                       : text::rtrim(old.toString()) == text::rtrim(v.toString());
    if (!same) wa.replace(f, v);
  };
  put("agg", d.agg);
  put("gi_k", d.strength);
  put("gi_sl", d.slump);
  // The designation comes from d, not from the fields just written, so a table without those
  // columns is judged all the same.
  const Verdict v = judge(d, limitsOf(wa), sampleOf(wa), c);
  put("ppa", v.ppa);
  return v;
}

const QStringList& certificatePublics() {
  static const QStringList names{"k1", "k2", "k3", "kk3", "kk4", "tp", "pan1", "pan2", "pan3", "pan4", "pan5", "p1", "p"};
  return names;
}

void setPublics(vars::Registry& g, const Verdict& v) {
  auto set = [&g](const char* n, const QVariant& x) {
    // A variable that does not exist is skipped, not created; certificatePublics lists the names.
    if (g.exists(QString::fromLatin1(n))) g.set(QString::fromLatin1(n), x);
  };
  set("tp", v.tp);
  set("pan1", v.pan1);
  set("pan2", v.pan2);
  set("pan3", v.pan3);
  set("pan4", v.pan4);
  set("pan5", v.pan5);
  set("p1", v.p1);
  set("p", v.p);
}

// ---- CPKT ----

double cylinderStrength(double load, double diameter) {
  // No diameter gives no strength and avoids dividing by zero.
  if (diameter == 0) return 0;
  // The diameter is scaled by ten before the circle's area is taken. Diameter 10 and load 188500
  // give 188500 / 7853.98, rounded to 24.0.
  const double mm = 10 * diameter;
  return num::round(load / (std::numbers::pi * mm * mm / 4), 1);
}

// Elements 0 to 2 form the first group of three and 3 to 5 the second; each mean is taken within
// its group.
Sheet computeSheet(const SheetInput& in) {
  Sheet s;
  for (int i = 0; i < 6; ++i) s.kf[i] = cylinderStrength(in.loads[i], in.diameter);
  s.h8 = num::str(meanAbove(in.loads.data(), 3), 7, 1);
  s.h9 = num::str(meanAbove(in.loads.data() + 3, 3), 7, 1);
  std::array<double, 6> air{};
  // The air contents arrive as text and are parsed first, so that blank or zero entries drop out
  // of the means.
  for (int i = 0; i < 6; ++i) air[i] = num::val(in.air[i]);
  s.k8 = num::str(meanAbove(air.data(), 3), 3, 1);
  s.k9 = num::str(meanAbove(air.data() + 3, 3), 3, 1);
  // The strengths of the loads above 0, as already rounded to one decimal.
  auto mean = [&](int from) {
    double sum = 0;
    int c = 0;
    for (int i = from; i < from + 3; ++i)
      if (in.loads[i] > 0) {
        sum += s.kf[i];
        ++c;
      }
    // The load decides what counts, not the strength. With 24.1, 24.4 and no third load the mean
    // is 48.5 / 2 = 24.25, rounded to 24.
    return c ? num::round(sum / c, 0) : 0.0;
  };
  s.ave1 = mean(0);
  s.ave2 = mean(3);
  s.cal = dateParts(in.sampled);
  s.cbl = dateParts(in.sampled.isValid() ? in.sampled.addDays(7) : QDate());
  s.ccl = dateParts(in.sampled.isValid() ? in.sampled.addDays(28) : QDate());
  for (int i = 0; i < 6; ++i) s.labels[i] = num::str(s.kf[i], 6, 1);
  return s;
}

SheetInput sheetInputOf(const xb::WorkArea& wa) {
  SheetInput in;
  for (int i = 0; i < 6; ++i) {
    const QString n = QString::number(i + 1);
    // Fields h1 to h6 and k1 to k6 fill elements 0 to 5; a missing field leaves its element as
    // SheetInput sets it up.
    if (wa.fieldPos("h" + n) > 0) in.loads[i] = wa.get("h" + n).toDouble();
    if (wa.fieldPos("k" + n) > 0) in.air[i] = wa.get("k" + n).toString();
  }
  in.diameter = number(wa, "gguy1");
  in.sampled = wa.fieldPos("cdate") > 0 ? wa.get("cdate").toDate() : QDate();
  return in;
}

const QStringList& sheetPublics() {
  static const QStringList names{"KF1",  "KF2",  "KF3",  "KF4",  "KF5",  "KF6",  "AVE1", "AVE2", "H8",
                                 "H9",   "K8",   "K9",   "CAL1", "CAL2", "CAL3", "CBL1", "CBL2", "CBL3",
                                 "CCL1", "CCL2", "CCL3"};
  return names;
}

void setPublics(vars::Registry& g, const Sheet& s) {
  auto set = [&g](const QString& n, const QVariant& x) {
    if (g.exists(n)) g.set(n, x);
  };
  // The names count from 1 and the arrays from 0, so KF1 takes kf[0]. The labels are not
  // published.
  for (int i = 0; i < 6; ++i) set(QStringLiteral("KF%1").arg(i + 1), s.kf[i]);
  set("AVE1", s.ave1);
  set("AVE2", s.ave2);
  set("H8", s.h8);
  set("H9", s.h9);
  set("K8", s.k8);
  set("K9", s.k9);
  for (int i = 0; i < 3; ++i) {
    set(QStringLiteral("CAL%1").arg(i + 1), s.cal[i]);
    set(QStringLiteral("CBL%1").arg(i + 1), s.cbl[i]);
    set(QStringLiteral("CCL%1").arg(i + 1), s.ccl[i]);
  }
}

}  // namespace concrete
