/*
 * Reads one mix row into MixValues and derives from it what the reports print. findMix locates the
 * row by series and code and hands it to readMixRow. From the result, admixtureSlots picks the
 * admixtures that publishSlots declares as publics, and designatedItems computes the water and
 * binder figures.
 */
#include "mix/reports/mixread.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace mixreports {

namespace {

double num(const xb::WorkArea& md, const QString& name) {
  // Positions count from 1 and 0 means there is no such field, which reads as 0.0.
  const int pos = md.fieldPos(name);
  return pos ? md.get(pos).toDouble() : 0.0;
}

QString numbered(const char* stem, int i) {
  // Yields adm, adm1 to adm9, whereas the cements run cement, cement2 to cement5.
  return i == 0 ? QString::fromLatin1(stem) : QString::fromLatin1(stem) + QString::number(i);
}

}  // namespace

MixValues readMixRow(const xb::WorkArea& md, const vars::Registry& g) {
  MixValues m;
  if (md.eof()) return m;
  m.found = true;
  m.wc = num(md, "wc");
  m.sa = num(md, "sa");
  m.utw = num(md, "utw");
  static const char* const gravel[] = {"g25", "g40", "g19", "g13"};
  for (int i = 0; i < 4; ++i) {
    m.gravel[i] = num(md, QString::fromLatin1(gravel[i]));
    const QString chg = QStringLiteral("chg%1").arg(i + 1);
    const int pos = g.exists(chg) ? int(g.number(chg)) : 0;
    // A public chg1 of 7 makes g[0] read field 7, while gravel[0] keeps g25. A missing or
    // out-of-range position falls back to the gravel's own field.
    m.g[i] = pos >= 1 && pos <= md.fieldCount() ? md.get(pos).toDouble() : m.gravel[i];
  }
  m.s = {num(md, "sand"), num(md, "sand2"), num(md, "sand3")};
  for (int i = 0; i < 5; ++i) m.c[i] = num(md, i == 0 ? QStringLiteral("cement") : QStringLiteral("cement%1").arg(i + 1));
  m.w = {num(md, "water"), num(md, "water2")};
  for (int i = 0; i < 10; ++i) m.a[i] = num(md, numbered("adm", i));
  return m;
}

MixValues findMix(shell::Runtime& rt, const QString& series, double code) {
  xb::Session& s = rt.session();
  const int selected = s.selected();
  xb::WorkArea* md = s.area(kMixArea);
  MixValues m;
  if (md) {
    const double want = num::val(series);
    const int f = md->fieldPos("msx");
    // Series are compared as numbers, so "07" matches "7". The captures are by value because the
    // filter stays on the area after this call returns.
    md->setFilter([f, want](const xb::WorkArea& a) { return num::val(a.get(f).toString()) == want; });
    if (md->locate([code](const xb::WorkArea& a) { return a.get("code").toDouble() == code; }))
      m = readMixRow(*md, rt.g());
  }
  s.select(selected);
  return m;
}

std::array<AdSlot, 4> admixtureSlots(const std::array<double, 10>& a) {
  std::array<AdSlot, 4> out;
  size_t k = 0;
  // Order is kept and zeros are skipped: 1.2 in a[1] and 0.5 in a[3] fill the first two slots as
  // AD2 and AD4. A fifth non-zero quantity is dropped.
  for (int i = 0; i < 10 && k < out.size(); ++i)
    if (a[i] != 0) out[k++] = {QStringLiteral("AD%1").arg(i + 1), a[i]};
  return out;
}

void publishSlots(vars::Registry& g, const std::array<AdSlot, 4>& filled) {
  for (int k = 0; k < 4; ++k) {
    g.declare(QStringLiteral("P_AT%1").arg(k + 1), filled[k].label);
    g.declare(QStringLiteral("P_AD%1").arg(k + 1), filled[k].quantity);
  }
}

Designated designatedItems(const MixValues& m) {
  Designated d;
  const double binder = m.c[0] + m.c[1] + m.c[2] + m.c[3] + m.c[4];
  const double water = m.w[0] + m.w[1];
  d.uwet = m.utw;
  // Only C1 guards the limit, so a mix of other binders alone has none; the
  // binder limit needs one of C1..C4. Both divide by every binder.
  if (m.c[0] != 0) {
    // Water 175 with C1 300 and C2 50 gives 175 / 350 * 100 = 50; sangce is then 300 and sangce1
    // 350.
    d.sangwc = water / binder * 100;
    d.sangwcComputed = true;
  }
  if (m.c[0] + m.c[1] + m.c[2] + m.c[3] != 0 && binder != 0) {
    d.sangwc1 = water / binder * 100;
    d.sangwc1Computed = true;
  }
  d.sangce = m.c[0];
  d.sangce1 = binder;
  return d;
}

}  // namespace mixreports
