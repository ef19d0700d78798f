/*
 * Checks the moisture log's arithmetic in both directions. Forward, recalculate() takes a log of
 * timed slots, clears the readings of slots without a usable time, stores each slot's rate in p
 * and returns the results with their texts. Backward, the reverse functions take the p already
 * typed in one slot and fill in drawn readings, from which a following recalculate() must arrive
 * at the same p. The draws are a parameter: fixed() makes the worked numbers repeatable,
 * systemDraw() feeds the sweep. Slot numbers handed to the reverse functions start at 1, array
 * indexes at 0.
 */
#include "plant/moisture/log.h"

#include <gtest/gtest.h>

#include <QList>

namespace moisture {
namespace {

// Draws taken in turn from a fixed list (and the last again when it runs out).
Draw fixed(QList<double> values) {
  // The lambda is not mutable, so its captures are const. Behind a shared pointer the counter can
  // still advance, and copies of the closure share one position.
  auto at = std::make_shared<int>(0);
  // The list needs at least one value, since an empty one would give index -1.
  return [values, at] { return values[std::min<int>((*at)++, values.size() - 1)]; };
}

TEST(Recalculation, SandSlotOnEachBasis) {
  struct Case {
    int hon;
    double p;
  };
  // The expected numbers fit 500 + 700 - 993 = 207.0 and 500 / 2.60 = 192.31, a difference of
  // 14.69. Basis 1 divides it by 500 - 207.0 = 293 (5.01 %), basis 2 by 500 - 192.31 = 307.69
  // (4.77 %). Basis 0, not chosen, counts as 2.
  for (const Case c : {Case{1, 5.0}, Case{2, 4.8}, Case{0, 4.8}}) {
    const SandResult s = sandResult(500.0, 700.0, 993.0, 2.60, c.hon);
    EXPECT_DOUBLE_EQ(s.d, 207.0);
    EXPECT_DOUBLE_EQ(s.e, 192.31);
    EXPECT_DOUBLE_EQ(s.p, c.p) << "hon " << c.hon;
    // The texts are padded on the left to a fixed width, so the leading blank is part of the
    // expected value.
    EXPECT_EQ(s.dText, " 207.0");
    EXPECT_EQ(s.eText, "192.31");
  }
  // No readings, or a density of 0: zeros, no failure.
  const SandResult none = sandResult(0, 0, 0, 0, 1);
  EXPECT_EQ(none.dText, "   0.0");
  EXPECT_EQ(none.eText, "  0.00");
  EXPECT_EQ(none.pText, " 0.0");
}

TEST(Recalculation, GravelCarriesTheSsdMassAtOneDecimal) {
  struct Case {
    double m, mw, rho, n, p;
  };
  // 600 * 2.60 / 1.60 = 975.0, and 15 / 975 gives 1.5 %. The second case shows that the carried
  // mass counts: 4.5 / 825.1 is 0.545 %, so 0.5, where the unrounded 825.048 would give 0.552 %
  // and so 0.6. Densities 0 and 1 have no usable quotient and give zeros.
  for (const Case c : {Case{990.0, 600.0, 2.60, 975.0, 1.5}, Case{829.6, 501.5, 2.55, 825.1, 0.5},
                       Case{990.0, 600.0, 0.0, 0.0, 0.0}, Case{990.0, 600.0, 1.0, 0.0, 0.0}}) {
    const GravelResult g = gravelResult(c.m, c.mw, c.rho);
    EXPECT_DOUBLE_EQ(g.n, c.n) << c.mw << " " << c.rho;
    EXPECT_DOUBLE_EQ(g.p, c.p) << c.mw << " " << c.rho;
  }
}

TEST(Recalculation, OverlapRatesAndTheMaterialsShare) {
  const OverlapResult o = overlapResult(20.0, 480.0);
  EXPECT_DOUBLE_EQ(o.passing, 4.0);
  EXPECT_DOUBLE_EQ(o.retained, 96.0);
  EXPECT_DOUBLE_EQ(o.cho, 500.0);
  EXPECT_EQ(o.passingText, "  4.0");
  // A first reading of 0 sets both rates to 0, not to 0 and 100, while the sum is still formed.
  const OverlapResult none = overlapResult(0.0, 480.0);
  EXPECT_DOUBLE_EQ(none.passing, 0.0);
  EXPECT_DOUBLE_EQ(none.retained, 0.0);
  EXPECT_DOUBLE_EQ(none.cho, 480.0);

  Log log;
  for (int slot : {1, 5, 9}) log.overlap[slot - 1] = {"08:00", 20.0, 480.0, 0, 0};
  recalculate(log);
  EXPECT_DOUBLE_EQ(log.overlap[0].p, 96.0);  // sand: retained
  EXPECT_DOUBLE_EQ(log.overlap[4].p, 4.0);   // gravel: passing
  EXPECT_DOUBLE_EQ(log.overlap[8].p, 96.0);
  EXPECT_DOUBLE_EQ(log.overlap[0].cho, 500.0);
}

TEST(Recalculation, EmptySlotsAreClearedTheirTimesKept) {
  // A time within the first hour of the day clears a slot just as a blank one does, although
  // minutesOf() reads "00:30" as 30.
  for (const char* time : {"", "  :  ", "00:30", "0:45"}) {
    Log log;
    log.sand[2] = {time, 4.0, 500.0, 700.0, 993.0, 2.6, 3.0, 9.9};
    log.gravel[1] = {time, 1.0, 990.0, 600.0, 2.6, 1.0, 9.9};
    log.overlap[3] = {time, 20.0, 480.0, 9.9, 500.0};
    const Results r = recalculate(log);
    EXPECT_EQ(log.sand[2].time, time);
    EXPECT_EQ(log.sand[2].bx, 0.0) << time;
    EXPECT_EQ(log.sand[2].ax, 0.0);
    EXPECT_EQ(log.sand[2].hy, 0.0);
    EXPECT_EQ(log.sand[2].p, 0.0);
    EXPECT_EQ(log.gravel[1].time, time);
    EXPECT_EQ(log.gravel[1].cx, 0.0);
    EXPECT_EQ(log.gravel[1].p, 0.0);
    EXPECT_EQ(log.overlap[3].time, time);
    EXPECT_EQ(log.overlap[3].ax, 0.0);
    EXPECT_EQ(log.overlap[3].p, 0.0);
    EXPECT_EQ(log.overlap[3].cho, 0.0);
    EXPECT_EQ(r.sand[2].pText, " 0.0");
  }
  Log kept;
  kept.sand[0] = {"8:30", 0, 500.0, 700.0, 993.0, 2.6, 0, 0};
  recalculate(kept);
  EXPECT_DOUBLE_EQ(kept.sand[0].p, 4.8);  // basis never chosen: wet
}

TEST(Recalculation, ReportTextsByName) {
  Log log;
  log.sand[0] = {"08:00", 0, 500.0, 700.0, 993.0, 2.6, 0, 0};
  const auto texts = recalculate(log).texts();
  // Twelve sand slots give three texts each, eight gravel and ten overlap slots two each: 72 in
  // all, empty slots included.
  EXPECT_EQ(texts.size(), 12 * 3 + 8 * 2 + 10 * 2);
  EXPECT_EQ(texts.first(), (std::pair<QString, QString>{"CDX1", " 207.0"}));
  EXPECT_EQ(texts.last().first, "CTX10");
}

TEST(Minutes, OfATimeText) {
  struct Case {
    const char* time;
    int minutes;
  };
  for (const Case c : {Case{"08:30", 510}, Case{"8:30", 510}, Case{"", 0}, Case{"  :  ", 0}, Case{"13:05", 785},
                       Case{"00:30", 30}, Case{" 9:00 ", 540}})
    EXPECT_EQ(minutesOf(c.time), c.minutes) << c.time;
}

TEST(ReverseEntry, SandWorkedExamples) {
  struct Case {
    int hon;
    double bi, d, dx;
  };
  // Draws 0.5 then 0.8: bx 413.0, cx 650 + 0.3.
  for (const Case c : {Case{1, 2.60, 171.0, 892.3}, Case{2, 2.60, 171.6, 891.7}, Case{1, 0.0, 19.7, 1043.6}}) {
    // With bi 2.60 and basis 1, d is 413.0 + 650.3 - 892.3 = 171.0 and e is 158.85, so 12.15 /
    // 242.0 gives 5.0 %. With bi 0 the term e drops out: 19.7 / 393.3 is again 5.0 %.
    Log log;
    log.hon = c.hon;
    log.sand[4] = {"09:00", 4.5, 401.0, 650.9, 880.0, c.bi, 3.3, 5.04};
    ASSERT_TRUE(reverseSand(log, 5, fixed({0.5, 0.8})).ok);
    const SandSlot& s = log.sand[4];
    EXPECT_DOUBLE_EQ(s.bx, 413.0);
    EXPECT_DOUBLE_EQ(s.cx, 650.3);
    EXPECT_DOUBLE_EQ(s.dx, c.dx) << "hon " << c.hon << " bi " << c.bi;
    EXPECT_DOUBLE_EQ(s.ax, 4.5);
    EXPECT_DOUBLE_EQ(s.hy, 3.3);
    EXPECT_DOUBLE_EQ(s.bi, c.bi);
    const Results r = recalculate(log);
    EXPECT_DOUBLE_EQ(r.sand[4].d, c.d);
    if (c.bi) { EXPECT_DOUBLE_EQ(r.sand[4].e, 158.85); }
    // The typed 5.04 comes back at one decimal.
    EXPECT_DOUBLE_EQ(log.sand[4].p, 5.0);
  }
}

TEST(ReverseEntry, GravelAndOverlapWorkedExamples) {
  Log log;
  log.gravel[2] = {"10:00", 1.0, 0, 0, 2.65, 2.2, 2.0};
  // The draws cover both ends of the range and a middle value, because the typed rate must not
  // depend on them.
  for (double r : {0.0, 0.37, 0.999}) {
    ASSERT_TRUE(reverseGravel(log, 3, fixed({r})).ok);
    EXPECT_DOUBLE_EQ(log.gravel[2].dx, 2.65);
    recalculate(log);
    EXPECT_DOUBLE_EQ(log.gravel[2].p, 2.0) << r;
  }
  // Without a density no cx can be derived, so the stale 500 must be replaced by 0.
  log.gravel[3] = {"10:00", 0, 0, 500, 0.0, 0, 2.0};
  ASSERT_TRUE(reverseGravel(log, 4, fixed({0.5})).ok);
  EXPECT_EQ(log.gravel[3].cx, 0.0);

  // On a sand slot p is the retained share: 8 % of 515.0 is 41.2 in bx, and the passing rest goes
  // into ax. On a gravel slot, as in slot 5 below, p is the passing share and ax takes it: 3.5 %
  // of 5100.0 is 178.5.
  log.overlap[0] = {"08:00", 0, 0, 8.0, 0};
  ASSERT_TRUE(reverseOverlap(log, 1, fixed({0.5})).ok);  // cho 515.0
  EXPECT_DOUBLE_EQ(log.overlap[0].cho, 515.0);
  EXPECT_DOUBLE_EQ(log.overlap[0].bx, 41.2);
  EXPECT_DOUBLE_EQ(log.overlap[0].ax, 473.8);
  Results r = recalculate(log);
  EXPECT_DOUBLE_EQ(r.overlap[0].passing, 92.0);
  EXPECT_DOUBLE_EQ(log.overlap[0].p, 8.0);

  log.overlap[4] = {"08:00", 0, 0, 3.5, 0};
  ASSERT_TRUE(reverseOverlap(log, 5, fixed({0.0})).ok);  // cho 5100.0
  EXPECT_DOUBLE_EQ(log.overlap[4].ax, 178.5);
  EXPECT_DOUBLE_EQ(log.overlap[4].bx, 4921.5);
  recalculate(log);
  EXPECT_DOUBLE_EQ(log.overlap[4].p, 3.5);

  // All retained on a sand: nothing passes, and both rates read 0.
  log.overlap[2] = {"08:00", 0, 0, 100.0, 0};
  ASSERT_TRUE(reverseOverlap(log, 3, fixed({0.2})).ok);
  EXPECT_EQ(log.overlap[2].ax, 0.0);
  recalculate(log);
  EXPECT_EQ(log.overlap[2].p, 0.0);
}

TEST(ReverseEntry, RefusedValuesWriteNothing) {
  struct Case {
    const char* what;
    double value;
    int family;  // 0 sand, 1 gravel, 2 overlap
  };
  for (const Case c : {Case{"sand -100", -100.0, 0}, Case{"sand below", -250.0, 0}, Case{"gravel -100", -100.0, 1},
                       Case{"rate below 0", -0.1, 2}, Case{"rate above 100", 100.1, 2}}) {
    Log log;
    log.hon = 1;
    log.sand[0] = {"08:00", 0, 410.0, 650.5, 890.0, 2.6, 0, c.value};
    log.gravel[0] = {"08:00", 0, 3015.0, 1900.0, 2.65, 0, c.value};
    log.overlap[0] = {"08:00", 30.0, 480.0, c.value, 510.0};
    // The copy is taken after the refused value is stored, so the comparisons below cover the
    // readings the reverse functions would otherwise overwrite.
    const Log before = log;
    const Entry e = c.family == 0   ? reverseSand(log, 1, fixed({0.3}))
                    : c.family == 1 ? reverseGravel(log, 1, fixed({0.3}))
                                    : reverseOverlap(log, 1, fixed({0.3}));
    EXPECT_FALSE(e.ok) << c.what;
    EXPECT_FALSE(e.message.isEmpty());
    EXPECT_EQ(log.sand[0].bx, before.sand[0].bx);
    EXPECT_EQ(log.sand[0].dx, before.sand[0].dx);
    EXPECT_EQ(log.gravel[0].bx, before.gravel[0].bx);
    EXPECT_EQ(log.gravel[0].cx, before.gravel[0].cx);
    EXPECT_EQ(log.overlap[0].ax, before.overlap[0].ax);
    EXPECT_EQ(log.overlap[0].cho, before.overlap[0].cho);
  }
  // Just above -100 is taken.
  Log log;
  log.gravel[0] = {"08:00", 0, 0, 0, 2.65, 0, -99.9};
  EXPECT_TRUE(reverseGravel(log, 1, fixed({0.3})).ok);
}

// Every one-decimal moisture 0..50 % on both bases, and every one-decimal
// rate 0..99.9, comes back after the recalculation, whatever is drawn.
TEST(ReverseEntry, TypedValuesComeBack) {
  const Draw draw = systemDraw();
  for (int tenth = 0; tenth <= 500; ++tenth) {
    // Dividing an integer count gives the double nearest each decimal, where adding 0.1 repeatedly
    // would drift.
    const double p = tenth / 10.0;
    for (int hon : {1, 2}) {
      for (double bi : {2.45, 2.60, 0.0}) {
        Log log;
        log.hon = hon;
        log.sand[0] = {"08:00", 0, 0, 650.0, 0, bi, 0, p};
        ASSERT_TRUE(reverseSand(log, 1, draw).ok);
        recalculate(log);
        ASSERT_DOUBLE_EQ(log.sand[0].p, p) << "hon " << hon << " bi " << bi;
      }
    }
    for (double gdx : {2.55, 2.65, 2.72}) {
      Log log;
      log.gravel[5] = {"08:00", 0, 0, 0, gdx, 0, p};
      ASSERT_TRUE(reverseGravel(log, 6, draw).ok);
      recalculate(log);
      ASSERT_DOUBLE_EQ(log.gravel[5].p, p) << "gdx " << gdx;
    }
  }
  // The sweep ends at 99.9 because 100 on a sand slot leaves nothing passing and reads back as 0.
  for (int tenth = 0; tenth <= 999; ++tenth) {
    const double rate = tenth / 10.0;
    for (int slot = 1; slot <= kOverlapSlots; ++slot) {
      Log log;
      log.overlap[slot - 1] = {"08:00", 0, 0, rate, 0};
      ASSERT_TRUE(reverseOverlap(log, slot, draw).ok);
      recalculate(log);
      // A gravel rate of 0 passes nothing: both rates read 0, the same value.
      ASSERT_DOUBLE_EQ(log.overlap[slot - 1].p, rate) << "slot " << slot;
    }
  }
}

}  // namespace
}  // namespace moisture
