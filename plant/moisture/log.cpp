/*
 * Calculates the results of a daily log and, in reverse, makes up readings that lead to a typed
 * moisture or rate. readLog takes the current row into a Log, recalculate or a reverse entry
 * changes it, and logChanges or writeLog compares it with the row again. Results are formatted
 * first and then read back as numbers, so later steps use exactly the printed figures. A reverse
 * entry reads the typed value from the slot, so it must run before recalculate overwrites it.
 */
#include "plant/moisture/log.h"

#include <cmath>
#include <random>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/workarea.h"

namespace moisture {

namespace {

// A result carried on as the number its text reads back as.
double carried(const QString& text) { return num::val(text); }

// A zero divisor gives 0, so a cleared slot ends with zero results instead of infinity or NaN.
double quotient(double a, double b) { return b == 0 ? 0.0 : a / b; }

// Stops at the first character that is no digit: "8:" gives 8, while ":3" gives 0.
int leadingDigits(const QString& s) {
  int v = 0;
  for (QChar ch : s) {
    if (!ch.isDigit()) break;
    v = v * 10 + ch.digitValue();
  }
  return v;
}

QString n(const char* prefix, int slot) { return QString::fromLatin1(prefix) + QString::number(slot); }

}  // namespace

bool emptyTime(const QString& time) { return num::val(time) == 0; }

int minutesOf(const QString& time) {
  const QString t = text::alltrim(time);
  if (t.isEmpty()) return 0;
  return leadingDigits(t.left(2)) * 60 + leadingDigits(t.right(2));
}

// With b 500, c 600, w 900 and rho 2.6, D is 200.0 and E 192.31. With hon 1, P is 7.69 / 300,
// printed as 2.6; otherwise it is 7.69 / 307.69, printed as 2.5.
SandResult sandResult(double b, double c, double w, double rho, int hon) {
  SandResult s;
  s.dText = num::str(b + c - w, 6, 1);
  s.d = carried(s.dText);
  s.eText = num::str(rho == 0 ? 0.0 : num::round(b / rho, 2), 6, 2);
  s.e = carried(s.eText);
  const double p = hon == 1 ? quotient(s.d - s.e, b - s.d) * 100 : quotient(s.d - s.e, b - s.e) * 100;
  s.pText = num::str(num::round(p, 1), 4, 1);
  s.p = carried(s.pText);
  return s;
}

// With m 3030, mw 1860 and rho 2.6, n is 1860 * 2.6 / 1.6 = 3022.5 and P is 7.5 / 3022.5, printed
// as 0.2. A density of 1 makes the divisor zero, so quotient gives 0.
GravelResult gravelResult(double m, double mw, double rho) {
  GravelResult g;
  if (rho != 0) {
    g.nText = num::str(num::round(quotient(mw * rho, rho - 1), 2), 6, 1);
    g.n = carried(g.nText);
    g.pText = num::str(num::round(quotient(m - g.n, g.n) * 100, 1), 4, 1);
    g.p = carried(g.pText);
  } else {
    g.nText = num::str(0, 6, 1);
    g.pText = num::str(0, 4, 1);
  }
  return g;
}

OverlapResult overlapResult(double q, double r) {
  OverlapResult o;
  if (q != 0) {
    o.passingText = num::str(num::round(quotient(q, q + r) * 100, 1), 5, 1);
    o.passing = carried(o.passingText);
    // Taken from the rounded passing rate, so the pair adds up to 100: masses 25 and 485 give 4.9
    // and 95.1.
    o.retainedText = num::str(100 - o.passing, 5, 1);
    o.retained = carried(o.retainedText);
  } else {
    o.passingText = o.retainedText = num::str(0, 5, 1);
  }
  o.cho = num::round(q + r, 6);
  return o;
}

QList<std::pair<QString, QString>> Results::texts() const {
  QList<std::pair<QString, QString>> out;
  for (int i = 0; i < kSandSlots; ++i) {
    out.push_back({n("CDX", i + 1), sand[i].dText});
    out.push_back({n("CEX", i + 1), sand[i].eText});
    out.push_back({n("CFX", i + 1), sand[i].pText});
  }
  for (int i = 0; i < kGravelSlots; ++i) {
    out.push_back({n("CNX", i + 1), gravel[i].nText});
    out.push_back({n("CPX", i + 1), gravel[i].pText});
  }
  for (int i = 0; i < kOverlapSlots; ++i) {
    out.push_back({n("CSX", i + 1), overlap[i].passingText});
    out.push_back({n("CTX", i + 1), overlap[i].retainedText});
  }
  return out;
}

Results recalculate(Log& log) {
  // The new slot is built from the old time before it is assigned, so the time survives while the
  // readings become 0.
  for (SandSlot& s : log.sand)
    if (emptyTime(s.time)) s = SandSlot{s.time};
  for (GravelSlot& g : log.gravel)
    if (emptyTime(g.time)) g = GravelSlot{g.time};
  for (OverlapSlot& o : log.overlap)
    if (emptyTime(o.time)) o = OverlapSlot{o.time, 0, 0, 0, o.cho};

  Results res;
  for (int i = 0; i < kSandSlots; ++i) {
    SandSlot& s = log.sand[i];
    res.sand[i] = sandResult(s.bx, s.cx, s.dx, s.bi, log.hon);
    s.p = res.sand[i].p;
  }
  for (int i = 0; i < kGravelSlots; ++i) {
    GravelSlot& g = log.gravel[i];
    res.gravel[i] = gravelResult(g.bx, g.cx, g.dx);
    g.p = res.gravel[i].p;
  }
  for (int i = 0; i < kOverlapSlots; ++i) {
    OverlapSlot& o = log.overlap[i];
    res.overlap[i] = overlapResult(o.ax, o.bx);
    o.cho = res.overlap[i].cho;
    o.p = isGravelOverlap(i + 1) ? res.overlap[i].passing : res.overlap[i].retained;
  }
  return res;
}

Draw systemDraw() {
  auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
  // Copies of the returned function share one engine, so they continue a single sequence instead
  // of repeating it.
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

namespace {

Entry refusedMoisture(double p) {
  return {false, QStringLiteral("표면수 %1 % 는 -100 % 보다 커야 합니다! 측정값은 바뀌지 않았습니다.")
                     .arg(num::str(p, 7, 1).trimmed())};
}

}  // namespace

Entry reverseSand(Log& log, int slot, const Draw& r) {
  SandSlot& s = log.sand[slot - 1];
  const double p = num::round(s.p, 1);
  // At -100 the divisor 1 + p / 100 of the SSD formula is zero. The test comes before any write,
  // so a refusal leaves the slot as it was.
  if (p <= -100) return refusedMoisture(p);
  // Masses are kept to 0.1 g, as the table stores them.
  const double bx = num::round(403 + 20 * r(), 1);
  // Keeps the whole grams of the old reading and draws a new fraction from 0 to 0.5.
  const double cx = num::round(num::intPart(s.cx) + std::fabs(r() - 0.5), 1);
  const double e = s.bi == 0 ? 0.0 : num::round(bx / s.bi, 2);
  // Solves the P formula of sandResult for D. With bx 410, e 157.69, p 5 and hon 1, D is 178.19 /
  // 1.05 = 169.7, which recalculates to 5.0.
  const double d = log.hon == 1 ? num::round((bx * p / 100 + e) / (1 + p / 100), 1)
                                : num::round(p * (bx - e) / 100 + e, 1);
  s.bx = bx;
  s.cx = cx;
  // Makes b + c - w come out as d again.
  s.dx = num::round(bx + cx - d, 1);
  return {};
}

Entry reverseGravel(Log& log, int slot, const Draw& r) {
  GravelSlot& g = log.gravel[slot - 1];
  const double p = num::round(g.p, 1);
  if (p <= -100) return refusedMoisture(p);
  const double bx = num::round(3010 + 20 * r(), 1);
  // The SSD mass that gives p for bx; the next step turns it into the mass in water, the inverse
  // of n in gravelResult.
  const double nssd = bx * 100 / (p + 100);
  g.bx = bx;
  g.cx = g.dx == 0 ? 0.0 : num::round(nssd / g.dx * (g.dx - 1), 1);
  return {};
}

Entry reverseOverlap(Log& log, int slot, const Draw& r) {
  OverlapSlot& o = log.overlap[slot - 1];
  const double jp = num::round(o.p, 1);
  if (jp < 0 || jp > 100)
    return {false, QStringLiteral("통과율/잔류율 %1 % 는 0 에서 100 사이가 아닙니다! 측정값은 바뀌지 않았습니다.")
                       .arg(num::str(jp, 7, 1).trimmed())};
  double cho = 0;
  // The total mass depends on the slot: from 510 for sand, 5100 for slots 5 and 6, and 5200 for
  // slots 7 and 8.
  if (slot <= 4 || slot >= 9)
    cho = 510 + 10 * r();
  else if (slot <= 6)
    cho = 5100 + 150 * r();
  else
    cho = 5200 + 150 * r();
  cho = num::round(cho, 1);
  const double f = num::round(cho * jp / 100, 1);
  // The remainder, not a second percentage, so both masses add up to cho: 512 at 5 % gives 25.6
  // and 486.4.
  const double rest = num::round(cho - f, 1);
  o.cho = cho;
  // The typed rate is the passing one for gravel and the retained one for sand, so its share goes
  // to ax or bx accordingly.
  if (isGravelOverlap(slot)) {
    o.ax = f;
    o.bx = rest;
  } else {
    o.bx = f;
    o.ax = rest;
  }
  return {};
}

Log readLog(const xb::WorkArea& a) {
  Log log;
  auto d = [&](const QString& f) { return a.get(f).toDouble(); };
  auto t = [&](const QString& f) { return a.get(f).toString(); };
  for (int i = 1; i <= kSandSlots; ++i) {
    SandSlot& s = log.sand[i - 1];
    // The values are matched by position, so their order must follow the members of SandSlot.
    s = {t(n("time", i)), d(n("ax", i)), d(n("bx", i)), d(n("cx", i)), d(n("dx", i)),
         d(n("bi", i)), d(n("hy", i)), d(n("p", i))};
  }
  for (int i = 1; i <= kGravelSlots; ++i) {
    GravelSlot& g = log.gravel[i - 1];
    g = {t(n("gtime", i)), d(n("gax", i)), d(n("gbx", i)), d(n("gcx", i)),
         d(n("gdx", i)),   d(n("ghy", i)), d(n("gp", i))};
  }
  for (int i = 1; i <= kOverlapSlots; ++i) {
    OverlapSlot& o = log.overlap[i - 1];
    o = {t(n("jtime", i)), d(n("jax", i)), d(n("jbx", i)), d(n("jp", i)), d(n("cho", i))};
  }
  log.hon = int(d(QStringLiteral("hon")));
  return log;
}

QList<std::pair<QString, QVariant>> logChanges(const xb::WorkArea& a, const Log& log) {
  // Only what changed, so that an untouched row stays unmodified.
  QList<std::pair<QString, QVariant>> out;
  auto put = [&](const QString& f, const QVariant& v) {
    const QVariant old = a.get(f);
    // Texts are compared as texts and everything else as numbers, so a value that does not convert
    // counts as 0.
    if (v.typeId() == QMetaType::QString ? old.toString() != v.toString() : old.toDouble() != v.toDouble())
      out.push_back({f, v});
  };
  for (int i = 1; i <= kSandSlots; ++i) {
    const SandSlot& s = log.sand[i - 1];
    put(n("time", i), s.time);
    put(n("ax", i), s.ax);
    put(n("bx", i), s.bx);
    put(n("cx", i), s.cx);
    put(n("dx", i), s.dx);
    put(n("bi", i), s.bi);
    put(n("hy", i), s.hy);
    put(n("p", i), s.p);
  }
  for (int i = 1; i <= kGravelSlots; ++i) {
    const GravelSlot& g = log.gravel[i - 1];
    put(n("gtime", i), g.time);
    put(n("gax", i), g.ax);
    put(n("gbx", i), g.bx);
    put(n("gcx", i), g.cx);
    put(n("gdx", i), g.dx);
    put(n("ghy", i), g.hy);
    put(n("gp", i), g.p);
  }
  for (int i = 1; i <= kOverlapSlots; ++i) {
    const OverlapSlot& o = log.overlap[i - 1];
    put(n("jtime", i), o.time);
    put(n("jax", i), o.ax);
    put(n("jbx", i), o.bx);
    put(n("jp", i), o.p);
    put(n("cho", i), o.cho);
  }
  return out;
}

void writeLog(xb::WorkArea& a, const Log& log) {
  // The list of changes is complete before the first replace, so every comparison sees the row as
  // it was.
  for (const auto& [f, v] : logChanges(a, log)) a.replace(f, v);
}

}  // namespace moisture
