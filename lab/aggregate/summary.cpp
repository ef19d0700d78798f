/*
 * Turns the numbers of an aggregate summary sheet into pass, fail or blank texts and sets them as
 * named registry variables. A work area row is first read into a plain struct, so the judging
 * needs no table and can run on a struct filled by hand. Limits are inclusive, and the pairing of
 * a result with its limit is fixed by array index, so renumbering a field affects reading and
 * judging together.
 */
#include "lab/aggregate/summary.h"

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

QString summaryPass() { return QStringLiteral("합    격"); }
QString summaryFail() { return QStringLiteral("불 합 격"); }
QString summaryBlank() { return QString(8, QLatin1Char(' ')); }

namespace {
QString verdict(bool pass) { return pass ? summaryPass() : summaryFail(); }
}  // namespace

std::array<QString, 9> fineVerdicts(const FineSummary& s) {
  std::array<QString, 9> a;
  // Anything but exactly 1 blanks all nine texts, so the caller still gets a full row to publish.
  if (s.disp != 1) {
    a.fill(summaryBlank());
    return a;
  }
  const auto& g = s.gi;
  const auto& t = s.test;
  // Both ends pass. If the lower limit exceeds the upper one, no value can pass.
  a[0] = verdict(g[1] <= t[1] && t[1] <= g[2]);
  a[1] = verdict(t[2] >= g[3]);
  a[2] = verdict(t[3] <= g[4]);
  a[3] = verdict(t[4] >= g[5]);
  a[4] = verdict(t[5] <= g[6]);
  a[5] = verdict(t[6] <= g[7]);
  a[6] = verdict(t[7] <= g[8]);
  // Matches anywhere in the text, so 매우연하다 passes too, while an empty text fails.
  a[7] = verdict(s.test8.contains(QStringLiteral("연")));
  a[8] = verdict(t[9] <= g[9]);
  return a;
}

CoarseVerdicts coarseVerdicts(const CoarseSummary& s) {
  CoarseVerdicts v;
  v.a.fill(summaryBlank());
  const auto& g = s.gi;
  const auto& t = s.test;
  if (s.disp == 1) {
    // A fineness of 0 counts as not tested and stays blank. The items from a[2] on are judged even
    // at 0.
    if (t[1] != 0) v.a[0] = verdict(g[1] <= t[1] && t[1] <= g[2]);
    if (s.test1_2 != 0) v.a[1] = verdict(g[3] <= s.test1_2 && s.test1_2 <= g[4]);
    v.a[2] = verdict(t[2] >= g[5]);
    v.a[3] = verdict(t[3] <= g[6]);
    v.a[4] = verdict(t[4] >= g[7]);
    v.a[5] = verdict(t[5] <= g[8]);
    v.a[6] = verdict(t[6] <= g[9]);
    v.a[7] = verdict(t[7] <= g[10]);
    v.a[8] = verdict(t[8] <= g[11]);
    v.a[9] = verdict(t[9] <= g[12]);
  }
  // The printed fineness row follows the kind, whatever the switch.
  if (s.agg.startsWith(QStringLiteral("25"))) {
    v.gg = g[1];
    // Width 4 with one decimal pads the limit: 8.0 becomes " 8.0 #57".
    v.gg1 = num::str(g[2], 4, 1) + QStringLiteral(" #57");
    v.gg2 = t[1];
    v.gg3 = v.a[0];
  } else {
    v.gg = g[3];
    v.gg1 = num::str(g[4], 4, 1) + QStringLiteral(" #467");
    v.gg2 = s.test1_2;
    v.gg3 = v.a[1];
  }
  return v;
}

FineSummary fineSummary(const xb::WorkArea& doc) {
  FineSummary s;
  s.disp = numberOf(doc, "DISP");
  for (int i = 1; i <= 9; ++i) {
    s.gi[i] = numberOf(doc, QStringLiteral("GI%1").arg(i));
    // TEST8 holds words, not a number, so it is read as text below.
    if (i != 8) s.test[i] = numberOf(doc, QStringLiteral("TEST%1").arg(i));
  }
  s.test8 = doc.get("TEST8").toString();
  return s;
}

CoarseSummary coarseSummary(const xb::WorkArea& doc) {
  CoarseSummary s;
  s.disp = numberOf(doc, "DISP");
  for (int i = 1; i <= 12; ++i) s.gi[i] = numberOf(doc, QStringLiteral("GI%1").arg(i));
  for (int i = 1; i <= 9; ++i) s.test[i] = numberOf(doc, QStringLiteral("TEST%1").arg(i));
  s.test1_2 = numberOf(doc, "TEST1_2");
  s.agg = doc.get("AGG").toString();
  return s;
}

QStringList finePublics() { return {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}; }
QStringList coarsePublics() {
  // The first ten names must keep the order of CoarseVerdicts::a, because publishCoarse pairs them
  // by index.
  return {"a1", "a1_2", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "gg", "gg1", "gg2", "gg3"};
}

void publishFine(vars::Registry& g, const std::array<QString, 9>& a) {
  for (int i = 0; i < 9; ++i) g.set(QStringLiteral("a%1").arg(i + 1), a[i]);
}

void publishCoarse(vars::Registry& g, const CoarseVerdicts& v) {
  const QStringList names = coarsePublics();
  for (int i = 0; i < 10; ++i) g.set(names[i], v.a[i]);
  g.set("gg", v.gg);
  g.set("gg1", v.gg1);
  g.set("gg2", v.gg2);
  g.set("gg3", v.gg3);
}

}  // namespace aggregate
