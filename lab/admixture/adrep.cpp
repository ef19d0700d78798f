/*
 * Judges an admixture by comparing reference and test concrete, and prepares the texts that show
 * the outcome. adrepInput copies the record's fields into a plain struct, adrep computes from that
 * struct alone, and store and publicsOf carry the result back to the record and out as a name and
 * value list. The percentages are formatted first and judged by reading the formatted text back,
 * so a verdict cannot disagree with the figure beside it. Set times are judged in seconds, through
 * windows coded apart from the limit table.
 */
#include "lab/admixture/adrep.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"

namespace admixture {

namespace {

// sx1 is the least water reduction and sx2 the greatest bleeding ratio, sx5 to sx7 the least
// strength ratios at 3, 7 and 28 days, all in percent. sx3 and sx4 are display texts for the set
// times; the judging uses initialSetWithin and finalSetWithin, so a changed window must be changed
// in both places.
struct LimitRow {
  int sx1, sx2;
  const char* sx3;
  const char* sx4;
  int sx5, sx6, sx7;
};

// By kind (water-reducing, AE water-reducing, high-range AE) and type
// (standard, retarding, accelerating).
const LimitRow kLimits[3][3] = {
    {{4, 100, "기준콘크리트의", "- 60  ~  + 90 ", 115, 110, 110},
     {4, 100, "+ 60  ~  +210 ", "    210 이 하 ", 105, 110, 110},
     {4, 100, "   + 30 이 하 ", "      0 이 하 ", 125, 115, 110}},
    {{10, 70, "기준콘크리트의", "- 60  ~  + 90 ", 115, 110, 110},
     {10, 70, "+ 60  ~  +210 ", "    210 이 하 ", 105, 110, 110},
     {8, 70, "   + 30 이 하 ", "      0 이 하 ", 125, 115, 110}},
    {{18, 60, "기준콘크리트의", "- 30  ~ + 120 ", 135, 125, 115},
     {18, 70, "+ 90  ~  +240 ", "    240 이 하 ", 135, 125, 115},
     {18, 60, "   + 30 이 하 ", "      0 이 하 ", 135, 125, 110}},
};

const char* const kKindNames[3] = {"감수제", "AE 감수제", "고성능 AE 감수제"};
const char* const kTypeNames[3] = {"표준형", "지연형", "촉진형"};

// Pads to three places, so 4 becomes "  4"; adrep reads the number back from this text.
QString limit(int v) { return num::str(v, 3, 0); }

// A code that reads as 0 or above 3 becomes '1'.
int codeOf(const QString& code) {
  // Returns 0 for a code out of range, so that adrep can tell it from a real 1 and replace the
  // text as well. A fraction is cut: 2.7 counts as 2.
  const double v = num::val(code);
  return v >= 1 && v <= 3 ? int(v) : 0;
}

QString blank(int w) { return QString(w, u' '); }

double seconds(const QString& minutes, const QString& secs) { return num::val(minutes) * 60 + num::val(secs); }

}  // namespace

// Both codes index the table directly after subtracting 1, so they must already be in range; adrep
// ensures this through codeOf.
AdrepLimits adrepLimits(int kind, int type) {
  const LimitRow& r = kLimits[kind - 1][type - 1];
  return {limit(r.sx1), limit(r.sx2), QString::fromUtf8(r.sx3), QString::fromUtf8(r.sx4),
          limit(r.sx5), limit(r.sx6), limit(r.sx7)};
}

// dI is test minus reference, negative when the test concrete sets earlier. The standard type
// excludes its bounds and the others include theirs: for kinds 1 and 2, 5400 s fails as standard
// while 3600 s passes as retarding.
bool initialSetWithin(int kind, int type, double dI) {
  const bool high = kind == 3;
  switch (type) {
    case 1: return high ? (-1800 < dI && dI < 7200) : (-3600 < dI && dI < 5400);
    case 2: return high ? (5400 <= dI && dI <= 14400) : (3600 <= dI && dI <= 12600);
    // Accelerating has no lower bound: setting earlier by any amount passes, and up to 30 minutes
    // later is allowed for every kind.
    default: return dI <= 1800;
  }
}

// Unlike the initial set, the retarding type has only an upper bound here, 210 or 240 minutes, so
// an earlier final set passes.
bool finalSetWithin(int kind, int type, double dF) {
  const bool high = kind == 3;
  switch (type) {
    case 1: return high ? (-1800 < dF && dF < 7200) : (-3600 < dF && dF < 5400);
    case 2: return dF <= (high ? 14400 : 12600);
    default: return dF <= 0;
  }
}

// The sign is dropped, so -630 s reads " 10:30". Rounding comes before the split into minutes and
// seconds, so 59.6 s gives 1:00 and not 0:60.
QString setTimeText(double d) {
  const long long s = std::llround(std::abs(d));
  return num::str(double(s / 60), 3, 0) + ":" + QString::number(s % 60).rightJustified(2, u'0');
}

// Compares the whole trimmed text, which is stricter than codeOf: "1.5" is refused here, though
// codeOf would read it as 1.
bool adrepCodeAccepted(const QString& typed) {
  const QString t = typed.trimmed();
  return t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3");
}

AdrepResult adrep(const AdrepInput& in, const Words& w) {
  AdrepResult r;
  // The designation the mix pick writes: strength in characters 4-7, slump 9-11.
  r.gm = text::substr(in.type, 4, 4);
  // Positions count from 1: "25-  24-150" gives "  24" for gm and "150" for s2.
  r.s2 = text::substr(in.type, 9, 3);

  int kind = codeOf(in.jo), type = codeOf(in.jo1);
  // A valid code keeps its text; one out of range is replaced, and store then writes the "1" into
  // the record.
  r.jo = kind ? in.jo : QStringLiteral("1");
  r.jo1 = type ? in.jo1 : QStringLiteral("1");
  if (!kind) kind = 1;
  if (!type) type = 1;
  r.jong = QString::fromUtf8(kKindNames[kind - 1]);
  r.jong1 = QString::fromUtf8(kTypeNames[type - 1]);
  r.limits = adrepLimits(kind, type);
  r.gi = QStringLiteral("기준 (3+/-0.5)");

  const QString secs[4] = {in.chsec1, in.chsec2, in.jhsec1, in.jhsec2};
  for (int i = 0; i < 4; ++i) r.seconds[i] = num::val(secs[i]) == 0 ? QStringLiteral("00") : secs[i];
  r.a3 = num::str(in.a1, 3, 1);
  r.b3 = num::str(in.a2, 3, 1);

  const double gs1 = num::val(in.gs1), gs2 = num::val(in.gs2);
  // 185 against 165 gives (1 - 165/185) * 100, shown as " 10.8". Without a reference the ratio
  // stays blank and gs2 itself is taken as the percentage below.
  r.k[0] = gs1 != 0 ? num::str((1 - gs2 / gs1) * 100, 5, 1) : blank(5);
  // The typed ratio bl3 stands in when either amount is 0.
  r.k[1] = num::str(in.bl1 != 0 && in.bl2 != 0 ? in.bl2 / in.bl1 * 100 : in.bl3, 5, 1);
  r.dI = seconds(in.ch2, r.seconds[1]) - seconds(in.ch1, r.seconds[0]);
  r.dF = seconds(in.jh2, r.seconds[3]) - seconds(in.jh1, r.seconds[2]);
  r.k[2] = setTimeText(r.dI);
  r.k[3] = setTimeText(r.dF);
  const double refs[3] = {num::val(in.as3), num::val(in.as7), num::val(in.as28)};
  const double tests[3] = {num::val(in.bs3), num::val(in.bs7), num::val(in.bs28)};
  for (int i = 0; i < 3; ++i) r.k[4 + i] = refs[i] != 0 ? num::str(tests[i] / refs[i] * 100, 5, 1) : blank(5);
  // Both contents carry one decimal; their difference is judged as such, so
  // that 4.7 - 1.2 is the 3.5 it shows.
  r.a12 = num::round(std::abs(in.a1 - in.a2), 1);

  const AdrepLimits& L = r.limits;
  // Judging the rounded text matters at the limit: a strength ratio of 114.96 shows as 115.0 and
  // passes a limit of 115.
  const bool reduction = gs1 != 0 ? num::val(r.k[0]) >= num::val(L.sx1) : gs2 >= num::val(L.sx1);
  const bool bleeding = num::val(r.k[1]) <= num::val(L.sx2);
  const bool initial = initialSetWithin(kind, type, r.dI), final = finalSetWithin(kind, type, r.dF);
  const QString mins[3] = {L.sx5, L.sx6, L.sx7};
  bool strengths[3];
  // False also covers a missing reference; the two loops below check refs again to keep that apart
  // from a failed strength.
  for (int i = 0; i < 3; ++i) strengths[i] = refs[i] != 0 && num::val(r.k[4 + i]) >= num::val(mins[i]);
  const bool air = r.a12 >= 2.5 && r.a12 <= 3.5;

  r.p[0] = w.of(reduction);
  r.p[1] = w.of(bleeding);
  r.p[2] = w.of(initial);
  r.p[3] = w.of(final);
  // A strength without its reference is not judged, as the overall verdict has it.
  for (int i = 0; i < 3; ++i) r.p[4 + i] = refs[i] != 0 ? w.of(strengths[i]) : kBlank6;
  r.p9 = w.of(air);
  bool all = reduction && bleeding && initial && final && air;
  for (int i = 0; i < 3; ++i) all = all && (strengths[i] || refs[i] == 0);
  r.jp = w.of(all);
  // Without a 28-day test strength the overall verdict stays blank, even if another item has
  // failed. This must come after jp and p are set, or they would overwrite the blanks.
  if (tests[2] == 0) {
    r.p[6] = kBlank6;
    r.jp = kBlank6;
    r.k[6] = blank(5);
  }

  // Mix figures of the test and the reference concrete.
  const double gravel = num::val(text::left(in.ggm, 2)) == 40 ? in.gb40 : in.gb25;
  auto wc = [](double water, double cement) { return cement != 0 ? num::str(water / cement * 100, 4, 1) : blank(4); };
  // Sand's share of the aggregate by volume, each mass divided by its density. Sand 780 at 2.60
  // and gravel 1000 at 2.65 give 300 / 677.36, or 44.3. A zero density or no aggregate at all
  // gives blanks instead of a division by zero.
  auto sa = [&](double sand, double coarse) {
    if (in.ss == 0 || gravel == 0) return blank(4);
    const double s = sand / in.ss, g = coarse / gravel;
    return s + g != 0 ? num::str(s / (s + g) * 100, 4, 1) : blank(4);
  };
  r.a5 = wc(in.wat1, in.c1);
  r.a6 = sa(in.m1, in.j1);
  r.f1 = num::str(in.wat1 + in.c1 + in.m1 + in.j1, 4, 0);
  const double wat2 = num::val(in.wat2), c2 = num::val(in.c2), m2 = num::val(in.m2), j2 = num::val(in.j2);
  r.b5 = wc(wat2, c2);
  r.b6 = sa(m2, j2);
  r.f2 = num::str(wat2 + c2 + m2 + j2, 4, 0);
  return r;
}

// jo and jo1 are trimmed because adrep hands a valid code back as it came.
AdrepInput adrepInput(const xb::WorkArea& doc) {
  auto t = [&](const char* n) { return doc.get(QString::fromLatin1(n)).toString(); };
  auto n = [&](const char* f) { return reading(doc.get(QString::fromLatin1(f))); };
  AdrepInput in;
  in.type = t("type");
  in.jo = text::alltrim(t("jo"));
  in.jo1 = text::alltrim(t("jo1"));
  in.gs1 = t("gs1");
  in.gs2 = t("gs2");
  in.bl1 = n("bl1");
  in.bl2 = n("bl2");
  in.bl3 = n("bl3");
  in.ch1 = t("ch1");
  in.chsec1 = t("chsec1");
  in.ch2 = t("ch2");
  in.chsec2 = t("chsec2");
  in.jh1 = t("jh1");
  in.jhsec1 = t("jhsec1");
  in.jh2 = t("jh2");
  in.jhsec2 = t("jhsec2");
  in.as3 = t("as3");
  in.bs3 = t("bs3");
  in.as7 = t("as7");
  in.bs7 = t("bs7");
  in.as28 = t("as28");
  in.bs28 = t("bs28");
  in.a1 = n("a1");
  in.a2 = n("a2");
  in.ss = n("ss");
  in.gb25 = n("gb25");
  in.gb40 = n("gb40");
  in.ggm = t("ggm");
  in.wat1 = n("wat1");
  in.c1 = n("c1");
  in.m1 = n("m1");
  in.j1 = n("j1");
  in.wat2 = t("wat2");
  in.c2 = t("c2");
  in.m2 = t("m2");
  in.j2 = t("j2");
  return in;
}

// Writes a field only when its text differs, ignoring trailing blanks, so recalculating an
// unchanged record replaces nothing.
void store(xb::WorkArea& doc, const AdrepResult& r) {
  xb::StepWrites step;
  auto put = [&](const char* f, const QString& v) {
    const QString name = QString::fromLatin1(f);
    if (text::rtrim(doc.get(name).toString()) != text::rtrim(v)) doc.replace(name, v);
  };
  put("jo", r.jo);
  put("jo1", r.jo1);
  put("jong", r.jong);
  put("jong1", r.jong1);
  put("gm", r.gm);
  put("s2", r.s2);
  put("chsec1", r.seconds[0]);
  put("chsec2", r.seconds[1]);
  put("jhsec1", r.seconds[2]);
  put("jhsec2", r.seconds[3]);
}

// The names do not depend on the values, so even an empty result yields the full list;
// AdrepForm::publicsOf relies on this. Arrays count from 0 and names from 1, and a12 goes out as a
// number while the rest are texts.
Publics publicsOf(const AdrepResult& r) {
  const AdrepLimits& L = r.limits;
  Publics p{{"sx1", L.sx1}, {"sx2", L.sx2}, {"sx3", L.sx3}, {"sx4", L.sx4},
            {"sx5", L.sx5}, {"sx6", L.sx6}, {"sx7", L.sx7}, {"gi", r.gi}};
  for (int i = 0; i < 7; ++i) p.append({"k" + QString::number(i + 1), r.k[i]});
  p.append({"a12", r.a12});
  for (int i = 0; i < 7; ++i) p.append({"p" + QString::number(i + 1), r.p[i]});
  p.append({"p9", r.p9});
  p.append({"jp", r.jp});
  p.append({"a3", r.a3});
  p.append({"b3", r.b3});
  p.append({"a5", r.a5});
  p.append({"a6", r.a6});
  p.append({"f1", r.f1});
  p.append({"b5", r.b5});
  p.append({"b6", r.b6});
  p.append({"f2", r.f2});
  return p;
}

}  // namespace admixture
