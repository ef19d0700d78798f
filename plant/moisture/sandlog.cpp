/*
 * Works out sand surface moisture from weighings. Reading and pair figures are rounded to their
 * printed text and read back, so later steps use the printed digits. recalculateSand() runs
 * forward from a log to its texts, while reverseSandPair() starts from a wanted mean, solves the
 * third weight and then runs the same forward formulas. Both store P1 in the log's ps.
 * readSandLog() and sandLogChanges() link a log with the current row of a work area.
 */
#include "plant/moisture/sandlog.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/workarea.h"

namespace moisture {

namespace {

// An exact zero divisor gives 0, so an empty reading prints zeros instead of an infinity or a NaN.
double quotient(double a, double b) { return b == 0 ? 0.0 : a / b; }

QString n(const char* prefix, int i) { return QString::fromLatin1(prefix) + QString::number(i); }

}  // namespace

ReadingResult sandReading(double a, double b, double c, double density) {
  ReadingResult r;
  // With a 700, b 500, c 1000 and density 2.60: D = 200.0, E = 500 / 2.60 = 192.31, P1 = 7.69 /
  // 300 = 2.6 %, P2 = 7.69 / 307.69 = 2.5 %.
  r.dText = num::str(a + b - c, 6, 1);
  r.d = num::val(r.dText);
  r.eText = num::str(num::round(quotient(b, density), 2), 6, 2);
  r.e = num::val(r.eText);
  r.p1Text = num::str(num::round(quotient(r.d - r.e, b - r.d) * 100, 1), 6, 1);
  r.p1 = num::val(r.p1Text);
  r.p2Text = num::str(num::round(quotient(r.d - r.e, b - r.e) * 100, 1), 6, 1);
  r.p2 = num::val(r.p2Text);
  return r;
}

PairResult sandPair(const ReadingResult& first, const ReadingResult& second) {
  PairResult p;
  // Error and mean come from the rounded P1 values; P2 takes no part.
  p.rText = num::str(std::fabs(first.p1 - second.p1), 6, 1);
  p.r = num::val(p.rText);
  p.xText = num::str(num::round((first.p1 + second.p1) / 2, 1), 6, 1);
  p.x = num::val(p.xText);
  return p;
}

SandResults recalculateSand(SandLog& log) {
  SandResults out;
  for (int i = 0; i < kSandReadings; ++i) {
    SandReading& s = log.readings[i];
    out.readings[i] = sandReading(s.a, s.b, s.c, log.gs[0]);
    s.ps = out.readings[i].p1;
  }
  // Needs the readings finished: pair k joins readings 2k and 2k + 1, so pair index 3 takes 6 and
  // 7.
  for (int k = 0; k < kSandPairs; ++k) out.pairs[k] = sandPair(out.readings[2 * k], out.readings[2 * k + 1]);
  for (int m = 0; m < 2; ++m) {
    const double e1 = log.ex[2 * m], e2 = log.ex[2 * m + 1];
    out.lText[m] = num::str(std::fabs(e1 - e2), 5, 2);
    // The mean is the absolute value of the sum, halved, as the log always printed it.
    out.mText[m] = num::str(std::fabs(e1 + e2) / 2, 5, 2);
  }
  for (int k = 0; k < 3; ++k) out.gsText[k] = num::str(log.gs[k], 5, 3);
  return out;
}

QList<std::pair<QString, QString>> SandResults::texts() const {
  QList<std::pair<QString, QString>> t;
  for (int i = 0; i < kSandReadings; ++i) {
    t.append({n("cdx", i + 1), readings[i].dText});
    t.append({n("cex", i + 1), readings[i].eText});
    t.append({n("cfx", i + 1), readings[i].p1Text});
    t.append({n("cgx", i + 1), readings[i].p2Text});
  }
  for (int k = 0; k < kSandPairs; ++k) {
    t.append({n("crr", k + 1), pairs[k].rText});
    t.append({n("cav", k + 1), pairs[k].xText});
  }
  for (int m = 0; m < 2; ++m) {
    t.append({n("clx", m + 1), lText[m]});
    t.append({n("cmx", m + 1), mText[m]});
  }
  for (int k = 0; k < 3; ++k) t.append({n("ss", k + 1), gsText[k]});
  return t;
}

QStringList sandReportNames() {
  QStringList names;
  // An empty result is run through texts(), so names and values share one order and one spelling.
  for (const auto& [name, text] : SandResults{}.texts()) names << name;
  return names;
}

PairRedisplay reverseSandPair(SandLog& log, int pair, double x, double r, double g, const Draw& draw) {
  SandReading* rd[2] = {&log.readings[2 * (pair - 1)], &log.readings[2 * (pair - 1) + 1]};
  // Only a timed reading uses a draw, so which draw the second reading gets depends on the first
  // one's time.
  for (SandReading* s : rd)
    if (!text::alltrim(s->time).isEmpty()) s->b = num::round(s->b + 30 * draw(), 1);
  const double ta = x - num::round(r / 2, 1);
  const double targets[2] = {ta, ta + r};
  for (int k = 0; k < 2; ++k) {
    SandReading& s = *rd[k];
    s.a = num::round(s.a, 1);
    s.b = num::round(s.b, 1);
    // E' passes through a six-character text: three decimals below 100, two above.
    const double e = num::val(num::str(quotient(s.b, g), 6, 3));
    const double t = targets[k];
    // P1 = (D - E) / (B - D) * 100 solved for D. With A 650, B 450, E 173.08 and target 3.9: D =
    // (17.55 + 173.08) / 1.039 = 183.5, hence C = 650 + 450 - 183.5 = 916.5.
    const double d = num::round(quotient(t * s.b / 100 + e, 1 + t / 100), 1);
    s.c = num::round(s.a + s.b - d, 1);
  }
  PairRedisplay out;
  // The shown figures are computed afresh from the rounded weights, so P1 may land slightly off
  // its target.
  out.first = sandReading(rd[0]->a, rd[0]->b, rd[0]->c, g);
  out.second = sandReading(rd[1]->a, rd[1]->b, rd[1]->c, g);
  rd[0]->ps = out.first.p1;
  rd[1]->ps = out.second.p1;
  out.pair = sandPair(out.first, out.second);
  return out;
}

SandLog readSandLog(const xb::WorkArea& a) {
  SandLog log;
  for (int i = 1; i <= kSandReadings; ++i) {
    SandReading& s = log.readings[i - 1];
    s.time = a.get(n("time", i)).toString();
    s.a = a.get(n("ax", i)).toDouble();
    s.b = a.get(n("bx", i)).toDouble();
    s.c = a.get(n("cx", i)).toDouble();
    s.ps = a.get(n("ps", i)).toDouble();
  }
  for (int k = 1; k <= 3; ++k) log.gs[k - 1] = a.get(n("gs", k)).toDouble();
  for (int k = 1; k <= 4; ++k) log.ex[k - 1] = a.get(n("ex", k)).toDouble();
  return log;
}

QList<std::pair<QString, QVariant>> sandLogChanges(const xb::WorkArea& a, const SandLog& log) {
  QList<std::pair<QString, QVariant>> out;
  for (int i = 1; i <= kSandReadings; ++i) {
    const SandReading& s = log.readings[i - 1];
    // Only what changed, so that an untouched row stays out of the buffer.
    auto put = [&](const QString& f, double v) {
      // The doubles are compared exactly, and the area must still stand on the row the log belongs
      // to.
      if (a.get(f).toDouble() != v) out.push_back({f, v});
    };
    put(n("ax", i), s.a);
    put(n("bx", i), s.b);
    put(n("cx", i), s.c);
    put(n("ps", i), s.ps);
  }
  return out;
}

void writeSandLog(xb::WorkArea& a, const SandLog& log) {
  for (const auto& [f, v] : sandLogChanges(a, log)) a.replace(f, v);
}

}  // namespace moisture
