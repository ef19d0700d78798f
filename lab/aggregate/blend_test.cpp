/*
 * Checks the blend from its arithmetic to its chart, using one pair of sands on HAPSUNG and one
 * pair of gravels on HAPSUN25. Some tests call grade and blendGrading on plain lists; others set
 * up a document, a kind list and work tables through Areas and run blendPasses or
 * reverseOnDocument on them. Both pairs are mainly blended 60 to 40, and the figures worked out on
 * the lists are expected again in the registry, the tables and the charts. A changed mass or limit
 * in the shared constants therefore moves the expectations of many tests.
 */
#include "lab/aggregate/blend.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "lab/aggregate/curve.h"
#include "lab/aggregate/grading_curve.h"
#include "lab/aggregate/reverse.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace aggregate {
namespace {

struct L {
  // Sieve position counted from 1, as in the SA and HA field names; Limits itself counts from 0.
  int k;
  double upper, lower;
};
// Sieves that are not listed keep the default of Limits, which counts as having no limit.
Limits limits(std::initializer_list<L> ls) {
  Limits out;
  for (const L& l : ls) {
    out.upper[l.k - 1] = l.upper;
    out.lower[l.k - 1] = l.lower;
  }
  return out;
}
// A fresh work table: the form's sieve sizes with the other figures at 0.
QList<CurveRow> installed(Form f) {
  QList<CurveRow> rows;
  for (double s : installedSizes(f)) rows.append({s, 0, 0, 0});
  return rows;
}

const Words kWords = fineWords();
const QString kPass = QStringLiteral("합  격"), kFail = QStringLiteral("불합격");

// The sands: S1, S2 and the kind of the worked document.
const QList<double> kSand1{0, 50, 100, 200, 300, 200, 100, 50};
// Each sand is seven sieve masses and then the pan, 1000 in total, so a mass of 10 is one percent.
const QList<double> kSand2{0, 0, 150, 250, 300, 200, 80, 20};
const Limits kSandKind = limits({{1, 100, 100}, {2, 100, 95}, {3, 100, 80}, {4, 85, 50}, {5, 60, 25}, {6, 30, 10},
                                 {7, 10, 2}});
// The gravels: a "25mm" kind with limits at 40, 25, 13, 5 and 2.5 mm only.
const QList<double> kGravel1{0, 0, 200, 1500, 2500, 2000, 3300, 300, 100, 100};
// Nine sieve masses and the pan, 10000 in total, so 100 is one percent. The 500 lies on the fourth
// sieve, which has no limits, yet it still counts towards what the finer sieves have held back: 13
// mm passes 55, not 60.
const QList<double> kGravel2{0, 0, 0, 500, 4000, 2000, 2500, 700, 200, 100};
const Limits kGravelKind = limits({{2, 100, 100}, {3, 100, 95}, {5, 60, 25}, {7, 10, 0}, {8, 5, 0}});
const QString kGravelName = QStringLiteral("25mm");

Grading sand(const QList<double>& m, const Limits& l = kSandKind) {
  return grade(Form::HAPSUNG, m, l, installed(Form::HAPSUNG), kWords);
}
// Limits and name are replaced together to stand for a kind that was not found.
Grading gravel(const QList<double>& m, const Limits& l = kGravelKind, const QString& name = kGravelName) {
  return grade(Form::HAPSUN25, m, l, installed(Form::HAPSUN25), kWords, name);
}

TEST(BlendOfSands, EachSandAndTheBlend) {
  // The retained percentages 0, 5, 15, 35, 65, 85 and 95 add up to 300, hence the modulus 3.00;
  // those of the second sand add up to 313.
  const Grading s1 = sand(kSand1);
  EXPECT_EQ(s1.total, 1000);
  EXPECT_EQ(passingOf(s1), (QList<double>{100.0, 95.0, 85.0, 65.0, 35.0, 15.0, 5.0}));
  // The text is the mass passing, seven wide: the whole 1000 at the first sieve and just the pan's
  // 50 at the seventh.
  EXPECT_EQ(s1.sieves[0].passText, QStringLiteral(" 1000.0"));
  EXPECT_EQ(s1.sieves[6].passText, QStringLiteral("   50.0"));
  EXPECT_EQ(s1.fm, QStringLiteral("3.00"));
  const Grading s2 = sand(kSand2);
  EXPECT_EQ(passingOf(s2), (QList<double>{100, 100, 85, 60, 30, 10, 2}));
  EXPECT_EQ(s2.fm, QStringLiteral("3.13"));

  // At 60 to 40 the second sieve passes 57 + 40 = 97, the fourth 39 + 24 = 63 and the seventh 3 +
  // 0.8 = 3.8.
  const Blend b = blendGrading(Form::HAPSUNG, passingOf(s1), passingOf(s2), 60, 40, kSandKind,
                               installed(Form::HAPSUNG), {});
  EXPECT_EQ(b.passing, (QList<double>{100.0, 97.0, 85.0, 63.0, 33.0, 13.0, 3.8}));
  EXPECT_EQ(b.retained[6], 96.2);
  EXPECT_EQ(b.fm, QStringLiteral("3.05"));
  EXPECT_TRUE(b.withinLimits);
  EXPECT_EQ(b.ptot, kPass);
  ASSERT_EQ(b.curve.size(), 7);
  // The returned rows carry the blend's passing beside the kind's limits for the same sieve.
  EXPECT_EQ(b.curve[3].passing, 63.0);
  EXPECT_EQ(b.curve[3].upper, 85);
  EXPECT_EQ(b.curve[3].lower, 50);
}

// The modulus window on the two-decimal text, bounds included. The sands
// have no limits here (not judged); the gravels are limited 100/0 everywhere.
TEST(BlendVerdict, ModulusWindowBoundsIncluded) {
  struct Case {
    Form f;
    QList<double> s1;
    const char* fm;
    bool pass;
  };
  // A gravel sieve without limits is blended to 0 passing and 0 retained, so the gravel moduli
  // below need limits at the sieves they count. 100 over 0 rejects no percentage from 0 to 100.
  const Limits open = limits({{1, 100, 0}, {2, 100, 0}, {3, 100, 0}, {4, 100, 0}, {5, 100, 0}, {6, 100, 0},
                              {7, 100, 0}, {8, 100, 0}, {9, 100, 0}});
  // First sand: 30 + 100 + 100 retained is 230, the lower bound itself; passing 71 instead of 70
  // takes it to 229 and out. First gravel: 100 each at 5 and 2.5 mm plus the addend 400 is 600;
  // one percent passing at 5 mm makes it 599.
  const QList<Case> cases{
      {Form::HAPSUNG, {100, 100, 100, 100, 70, 0, 0}, "2.30", true},
      {Form::HAPSUNG, {100, 100, 100, 100, 71, 0, 0}, "2.29", false},
      {Form::HAPSUNG, {100, 100, 100, 90, 0, 0, 0}, "3.10", true},
      {Form::HAPSUNG, {100, 100, 100, 89, 0, 0, 0}, "3.11", false},
      {Form::HAPSUN25, {100, 100, 100, 100, 100, 100, 0, 0, 0}, "6.00", true},
      {Form::HAPSUN25, {100, 100, 100, 0, 0, 0, 0, 0, 0}, "8.00", true},
      {Form::HAPSUN25, {100, 100, 100, 100, 100, 100, 1, 0, 0}, "5.99", false},
  };
  for (const Case& c : cases) {
    const Limits l = c.f == Form::HAPSUN25 ? open : Limits{};
    // Blending a list with itself at 100 to 0 gives the list back, so the modulus depends on that
    // list alone.
    const Blend b = blendGrading(c.f, c.s1, c.s1, 100, 0, l, installed(c.f), {});
    EXPECT_EQ(b.fm, QString::fromLatin1(c.fm)) << c.fm;
    EXPECT_EQ(b.ptot, c.pass ? kPass : kFail) << c.fm;
  }
}

TEST(BlendOfSands, UnlimitedSieveIsNotJudgedAndRatiosAreUsedAsTyped) {
  const QList<double> s1 = passingOf(sand(kSand1)), s2 = passingOf(sand(kSand2));
  // No limit at 0.15 mm: the 3.8 % passing it fails nothing.
  Limits l = kSandKind;
  // Both at 0 means no limit. Read as real bounds they would fail the blend, since 3.8 lies above
  // 0.
  l.upper[6] = l.lower[6] = 0;
  EXPECT_EQ(blendGrading(Form::HAPSUNG, s1, s2, 60, 40, l, installed(Form::HAPSUNG), {}).ptot, kPass);
  // 60 + 60: 120.0 where both pass all, above the limit.
  const Blend over = blendGrading(Form::HAPSUNG, s1, s2, 60, 60, kSandKind, installed(Form::HAPSUNG), {});
  EXPECT_EQ(over.passing[0], 120.0);
  EXPECT_FALSE(over.withinLimits);
  EXPECT_EQ(over.ptot, kFail);
}

TEST(BlendOfGravels, TwentyFiveKindModuliAndVerdict) {
  const Grading s1 = gravel(kGravel1);
  EXPECT_EQ(passingOf(s1), (QList<double>{100, 100, 98, 83, 58, 38, 5, 2, 1}));
  const QList<bool> shown{false, true, true, false, true, false, true, true, false};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(s1.sieves[k].shown, shown[k]) << k;
    // The work table shows 0 at an unlimited sieve while the grading keeps the real figure, such
    // as 83 at the fourth.
    EXPECT_EQ(s1.curve[k].passing, shown[k] ? s1.sieves[k].passing : 0.0) << k;
  }
  // 0 + 95 + 98, the 20 mm sieve at 25 mm's 2, the 10 mm at 13 mm's 42, + 400.
  EXPECT_EQ(s1.fm, QStringLiteral("6.37"));
  const Grading s2 = gravel(kGravel2);
  // Worked like S1: 0 + 90 + 97, then 0 for the 20 mm sieve, 45 for the 10 mm one, and 400 make
  // 632.
  EXPECT_EQ(s2.fm, QStringLiteral("6.32"));

  const Blend b = blendGrading(Form::HAPSUN25, passingOf(s1), passingOf(s2), 60, 40, kGravelKind,
                               installed(Form::HAPSUN25), kGravelName);
  // At 13 mm 58 and 55 give 34.8 + 22 = 56.8. The first, fourth, sixth and ninth sieves have no
  // limits and stay at 0, whatever the two gravels pass there.
  EXPECT_EQ(b.passing, (QList<double>{0, 100.0, 98.8, 0, 56.8, 0, 7.0, 2.4, 0}));
  // Not 100 - 0: an unlimited sieve is cleared on both sides.
  EXPECT_EQ(b.retained[3], 0);
  // The retained 93 and 97.6, with 1.2 and 43.2 standing in at 20 and 10 mm, and 400 add up to
  // 635.
  EXPECT_EQ(b.fm, QStringLiteral("6.35"));
  EXPECT_EQ(b.ptot, kPass);
  // Rows without limits are walked too, so the count is the full nine.
  EXPECT_EQ(b.sieveRows, 9);

  // At 50 : 50 with another S2, 13 mm passes 61.5, above 60.
  const Grading other = gravel({0, 0, 0, 500, 3000, 2500, 3000, 700, 200, 100});
  const Blend fail = blendGrading(Form::HAPSUN25, passingOf(s1), passingOf(other), 50, 50, kGravelKind,
                                  installed(Form::HAPSUN25), kGravelName);
  EXPECT_EQ(fail.passing[4], 61.5);
  // The modulus lies within 6 to 8, so the failure can come only from the 13 mm limit.
  EXPECT_GE(num::val(fail.fm), 6);
  EXPECT_LE(num::val(fail.fm), 8);
  EXPECT_EQ(fail.ptot, kFail);
}

TEST(BlendOfGravels, MissingKindShowsNothingAndFails) {
  const Grading s1 = gravel(kGravel1, Limits{}, {});
  EXPECT_EQ(s1.fm, QStringLiteral("4.00"));
  for (const SieveResult& s : s1.sieves) EXPECT_FALSE(s.shown);
  const Blend b = blendGrading(Form::HAPSUN25, passingOf(s1), passingOf(s1), 60, 40, Limits{},
                               installed(Form::HAPSUN25), {});
  EXPECT_EQ(b.passing, QList<double>(9, 0.0));
  EXPECT_EQ(b.fm, QStringLiteral("4.00"));
  // With no limits each sieve is blended to 0, leaving the addend 400 alone; 4.00 is below the
  // floor of 6, which is enough to fail.
  EXPECT_EQ(b.ptot, kFail);
}

TEST(BlendGrading, NoMassesStandsInAThousandGrams) {
  // With all masses at 0 the total is taken as 1000, so nothing divides by zero: every sieve
  // passes 100 and weighed alone tells that no sample was entered.
  const Grading s = sand(QList<double>(8, 0.0));
  EXPECT_FALSE(s.weighed);
  EXPECT_EQ(s.total, 1000);
  EXPECT_EQ(passingOf(s), QList<double>(7, 100.0));
  EXPECT_EQ(s.fm, QStringLiteral("0.00"));
  const Grading g = gravel(QList<double>(10, 0.0));
  EXPECT_FALSE(g.weighed);
  EXPECT_EQ(g.total, 1000);
  EXPECT_EQ(g.fm, QStringLiteral("4.00"));  // the addend alone
  EXPECT_TRUE(sand(kSand1).weighed);
}

TEST(BlendReverseGrading, WholeGramsAgainstWhatTheCoarserSievesHold) {
  // Retained 5 percent of 500 is 25; the third sieve has 15 percent, 75, less the 25 already held,
  // which is 50. The pan gets the last 5 percent.
  Reverse r = reverseGrading(Form::HAPSUNG, 500, {100, 95, 85, 65, 35, 15, 5}, kSandKind);
  ASSERT_TRUE(r.ok) << r.message.toStdString();
  EXPECT_EQ(r.masses, (QList<double>{0, 25, 50, 100, 150, 100, 50}));
  EXPECT_EQ(r.pan, 25);
  QList<double> back = r.masses;
  // grade expects the pan as the last mass, while the reverse result keeps it apart.
  back << r.pan;
  EXPECT_EQ(passingOf(sand(back)), (QList<double>{100, 95, 85, 65, 35, 15, 5}));

  // A total that does not divide evenly: 3.5 percent of 333 is 11.655, so 12; 17 percent is 56.61,
  // so 57 less 12 is 45. Subtracting what is already held keeps rounding errors from piling up,
  // and the masses with the pan still make 333.
  r = reverseGrading(Form::HAPSUNG, 333, {100, 96.5, 83, 61, 33.3, 12.2, 4.4}, kSandKind);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.masses, (QList<double>{0, 12, 45, 73, 92, 70, 26}));
  EXPECT_EQ(r.pan, 15);
  back = r.masses;
  back << r.pan;
  // Whole grams do not return the typed figures exactly: 12 of 333 is 3.6 percent, so 96.5 comes
  // back as 96.4.
  EXPECT_EQ(passingOf(sand(back)), (QList<double>{100.0, 96.4, 82.9, 61.0, 33.3, 12.3, 4.5}));

  r = reverseGrading(Form::HAPSUN25, 10000, {0, 100, 98, 0, 58, 0, 5, 2, 0}, kGravelKind);
  ASSERT_TRUE(r.ok);
  // The zeros typed at unlimited sieves are passed over and not read as everything retained: 13 mm
  // holds 42 percent, 4200, less the 200 at 25 mm, and 5 mm holds 9500 less 4200.
  EXPECT_EQ(r.masses, (QList<double>{0, 0, 200, 0, 4000, 0, 5300, 300, 0}));
  EXPECT_EQ(r.pan, 200);
  // Typed percentages outside 0..100 are refused.
  EXPECT_FALSE(reverseGrading(Form::HAPSUNG, 500, {100, 95, 185, 65, 35, 15, 5}, kSandKind).ok);
  // 95 after 85 lies within 0 to 100 but is refused too; it would need a mass of -50 on the fourth
  // sieve.
  EXPECT_FALSE(reverseGrading(Form::HAPSUNG, 500, {100, 95, 85, 95, 35, 15, 5}, kSandKind).ok);
}

// A document of each twin and the kind list.
struct Areas {
  // Members are initialised in the order they are declared, not as listed here, so docs and kinds
  // must stay declared ahead of the doc and jong areas built on them.
  explicit Areas(Form f)
      : f(f),
        docs(xb::Cursor::create(formName(f), schema::table(formName(f)).fields)),
        kinds(xb::Cursor::create("JONG", schema::table("JONG").fields)),
        doc{docs, formName(f)},
        jong{kinds, "JONG"} {
    jong.appendBlank();
    jong.replace("CODE", "0001");
    jong.replace("NAME", f == Form::HAPSUN25 ? kGravelName : QStringLiteral("바다모래"));
    const Limits& l = f == Form::HAPSUN25 ? kGravelKind : kSandKind;
    for (int k = 1; k <= sieveCount(f); ++k) {
      // SA holds the upper limit and HA the lower one.
      jong.replace(QStringLiteral("SA%1").arg(k), l.upper[k - 1]);
      jong.replace(QStringLiteral("HA%1").arg(k), l.lower[k - 1]);
    }
    doc.appendBlank();
    doc.replace("DOCUNO", "2026122601");
    doc.replace("J_CODE", "0001");
    doc.replace("AGG", f == Form::HAPSUN25 ? kGravelName : QStringLiteral("바다모래"));
    const QList<double>& m1 = f == Form::HAPSUN25 ? kGravel1 : kSand1;
    const QList<double>& m2 = f == Form::HAPSUN25 ? kGravel2 : kSand2;
    // Runs over the pan as well, so JR8 and JAN8 hold it for the sands, JR10 and JAN10 for the
    // gravels.
    for (int k = 0; k < m1.size(); ++k) {
      doc.replace(QStringLiteral("JR%1").arg(k + 1), m1[k]);
      doc.replace(QStringLiteral("JAN%1").arg(k + 1), m2[k]);
    }
    doc.replace("BI", 60);
    doc.replace("BI1", 40);
    // The form's three work tables, installed as the form finds them missing.
    for (int i = 0; i < 3; ++i) {
      // Takes the first three names only, in the order S1, S2, blend; the spare fourth table of
      // HAPSUN25 is not opened.
      const QString name = blendCurveTables(f)[i];
      curves[i] = std::make_unique<xb::WorkArea>(
          xb::DbfTable::open(installCurveTable(dir.path(), f, name), xb::OpenMode::Exclusive), name);
    }
  }
  Form f;
  // Declared before curves, so the tables are destroyed first and the folder is removed after
  // them.
  QTemporaryDir dir;
  std::shared_ptr<xb::Cursor> docs, kinds;
  xb::WorkArea doc, jong;
  std::unique_ptr<xb::WorkArea> curves[3];
};

TEST(BlendReverseGrading, SecondAggregateOnTheDocumentLeavesTheKindAlone) {
  Areas a(Form::HAPSUNG);
  // 100 over 90 over 100: the run drops 90 for itself only.
  a.jong.replace("SA1", 100);
  a.jong.replace("SA2", 90);
  a.jong.replace("SA3", 100);
  // JAN directs the result to the second aggregate's fields, which is why JR3 must still read 100
  // below.
  const Reverse r = reverseOnDocument(Form::HAPSUNG, a.doc, a.jong, QStringLiteral("2026122601"), 500,
                                      {100, 95, 85, 65, 35, 15, 5}, QStringLiteral("JAN"));
  ASSERT_TRUE(r.ok) << r.message.toStdString();
  // The dropped limit shows in the copy the run used, while the kind record keeps its 90.
  EXPECT_EQ(r.used.upper[1], 0);
  EXPECT_EQ(a.doc.get("JAN3").toDouble(), 50);
  EXPECT_EQ(a.doc.get("JAN8").toDouble(), 25);
  EXPECT_EQ(a.doc.get("JR3").toDouble(), 100);  // S1 untouched
  EXPECT_EQ(a.jong.get("SA1").toDouble(), 100);
  EXPECT_EQ(a.jong.get("SA2").toDouble(), 90);
  EXPECT_EQ(a.jong.get("SA3").toDouble(), 100);
}

TEST(BlendPasses, DocumentPublishesEachFormsOwnNames) {
  for (Form f : {Form::HAPSUNG, Form::HAPSUN25}) {
    // New records and tables for each form, so nothing of the first pass can satisfy the second.
    Areas a(f);
    vars::Registry reg;
    declareBlendResults(reg, f);
    const BlendDocument d = blendPasses(f, a.doc, a.jong, *a.curves[0], *a.curves[1], *a.curves[2], reg);
    const bool coarse = f == Form::HAPSUN25;
    EXPECT_EQ(reg.text("fm"), coarse ? "6.37" : "3.00");
    EXPECT_EQ(reg.text("FM1"), coarse ? "6.32" : "3.13");
    EXPECT_EQ(reg.text("FM2"), coarse ? "6.35" : "3.05");
    EXPECT_EQ(reg.text("ptot"), kPass);
    // S2's passing at the third sieve and the blend's, under the form's names.
    EXPECT_EQ(reg.get(coarse ? "jt3" : "jj3").toDouble(), coarse ? 100 : 85);
    // The two forms trade names here: 98.8 is 98 * 0.6 + 100 * 0.4, the gravel blend at 25 mm.
    EXPECT_EQ(reg.get(coarse ? "jj3" : "jt3").toDouble(), coarse ? 98.8 : 85);
    EXPECT_EQ(reg.get("j2").toDouble(), coarse ? 100 : 95);
    EXPECT_EQ(reg.text("tt2"), coarse ? "10000.0" : " 1000.0");
    // Index 2 is the blend's table and index 1 is S2's, so tables handed over in the wrong order
    // show up on the gravels as 98.8 against 100.
    EXPECT_EQ(readCurve(*a.curves[2])[2].passing, coarse ? 98.8 : 85);
    EXPECT_EQ(readCurve(*a.curves[1])[2].passing, coarse ? 100 : 85);
    EXPECT_EQ(d.blend.ptot, kPass);
    releaseBlendResults(reg, f);
    // Once released, a name can no longer be set; a publish after release throws.
    EXPECT_THROW(reg.set("FM2", 1), std::out_of_range);
  }
}

TEST(BlendChart, DatasheetCellsByteForByte) {
  Areas a(Form::HAPSUNG);
  vars::Registry reg;
  declareBlendResults(reg, Form::HAPSUNG);
  const BlendDocument d = blendPasses(Form::HAPSUNG, a.doc, a.jong, *a.curves[0], *a.curves[1], *a.curves[2], reg);
  const QString sheet = chartDatasheet(Form::HAPSUNG, d.blend.curve, d.agg);
  // Four lines: the base-10 logarithm of each sieve size, the upper limits, the lower limits and
  // the passing. Each cell is a tab and a figure five wide with one decimal; 5 mm gives 0.699,
  // printed as 0.7.
  EXPECT_EQ(sheet, QStringLiteral("\t 1.0\t 0.7\t 0.4\t 0.1\t-0.2\t-0.5\t-0.8\r\n"
                                  "\t100.0\t100.0\t100.0\t 85.0\t 60.0\t 30.0\t 10.0\r\n"
                                  "\t100.0\t 95.0\t 80.0\t 50.0\t 25.0\t 10.0\t  2.0\r\n"
                                  "\t100.0\t 97.0\t 85.0\t 63.0\t 33.0\t 13.0\t  3.8\r\n"));
  // The gravels: the log cells of all nine sieves, when all nine have limits.
  QList<CurveRow> rows = installed(Form::HAPSUN25);
  // An upper limit alone, with the lower at 0, is enough to count the sieve as limited.
  for (CurveRow& r : rows) r.upper = 100;
  const QString coarse = chartDatasheet(Form::HAPSUN25, rows, kGravelName);
  EXPECT_TRUE(coarse.startsWith(QStringLiteral("\t 1.7\t 1.6\t 1.4\t 1.3\t 1.1\t 1.0\t 0.7\t 0.4\t 0.1\r\n")))
      << coarse.toStdString();
  // Limited rows only: five cells on each line.
  const Grading g = gravel(kGravel1);
  const QStringList lines = chartDatasheet(Form::HAPSUN25, g.curve, kGravelName).split(QStringLiteral("\r\n"));
  // The four unlimited rows are left out of every line, which keeps the cells of a column
  // together.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i].count('\t'), 5) << i;
}

TEST(BlendChart, StoredInEachTablesFirstRow) {
  Areas a(Form::HAPSUN25);
  vars::Registry reg;
  declareBlendResults(reg, Form::HAPSUN25);
  const BlendDocument d = blendPasses(Form::HAPSUN25, a.doc, a.jong, *a.curves[0], *a.curves[1], *a.curves[2], reg);
  storeBlendDatasheets(Form::HAPSUN25, d.agg, *a.curves[0], *a.curves[1], *a.curves[2]);
  for (auto& c : a.curves) {
    // Each table is expected back on its first row, where the chart is stored.
    EXPECT_EQ(c->recno(), 1);
    const chart::Chart ch = chart::Chart::load(c->get("GEN1").toByteArray());
    EXPECT_EQ(ch.data, chartDatasheet(Form::HAPSUN25, readCurve(*c), d.agg));
  }
  a.curves[2]->goTop();
  // 98.8 occurs only in the blend; S1 passes 98 and S2 100 at that sieve, so this shows that the
  // third table has its own chart.
  EXPECT_TRUE(chart::Chart::load(a.curves[2]->get("GEN1").toByteArray()).data.contains(QStringLiteral(" 98.8")));
}

TEST(BlendCurve, FrameScalesAndReadOut) {
  EXPECT_EQ(curveOrigin(Form::HAPSUNG), QPoint(747, 433));
  EXPECT_EQ(curveOrigin(Form::HAPSUN25), QPoint(747, 433));
  // A failed size check leaves only this lambda, not the test, but it does stop the loop from
  // indexing past the end.
  auto near = [](const QList<double>& got, const QList<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.05) << i;
  };
  const QList<double> s1 = passingOf(sand(kSand1)), s2 = passingOf(sand(kSand2));
  const Blend b = blendGrading(Form::HAPSUNG, s1, s2, 60, 40, kSandKind, installed(Form::HAPSUNG), {});
  const CurvePlot p = plotCurve(Form::HAPSUNG, b.curve);
  // Sieves are spaced by the logarithm of their size over a width of 220: log(10 / 5) / log(10 /
  // 0.15) is 0.165, which puts 5 mm at 36.3.
  near(p.x, {0, 36.3, 72.6, 108.9, 147.4, 183.7, 220});
  // One step stands for ten percent. The expected values fit 170 spread over the range 100 - 3.8,
  // or 1.767 for one percent.
  EXPECT_NEAR(p.spacing, 17.67, 0.005);
  EXPECT_NEAR(433 + p.height, 609.7, 0.05);
  QList<double> ys;
  for (const auto& pt : p.points) ys << pt.result;
  // Measured downwards from 100 percent: 97 passing is 3 * 1.767 = 5.3, and the lowest point, 3.8,
  // lands at 170.
  near(ys, {0, 5.3, 26.5, 65.4, 118.4, 153.7, 170.0});
  // The way back: 85 below the origin is 85 / 1.767 = 48.1 percent down, leaving 51.9.
  EXPECT_EQ(readoutText(readPassing(p, 433 + 85)), QStringLiteral("통과율: 51.9%"));

  QList<CurveRow> all = installed(Form::HAPSUN25);
  for (CurveRow& r : all) r.upper = 100;
  near(plotCurve(Form::HAPSUN25, all).x, {0, 13.3, 41.3, 54.6, 80.3, 96.0, 137.3, 178.7, 220});
  // Limits at five sieves: five points, four segments.
  EXPECT_EQ(plotCurve(Form::HAPSUN25, gravel(kGravel1).curve).points.size(), 5);
  // All passing 100: no range, nothing divides by zero.
  const Blend flat = blendGrading(Form::HAPSUNG, QList<double>(7, 100), QList<double>(7, 100), 50, 50, Limits{},
                                  installed(Form::HAPSUNG), {});
  const CurvePlot f = plotCurve(Form::HAPSUNG, flat.curve);
  EXPECT_TRUE(std::isfinite(f.spacing));
  EXPECT_TRUE(std::isfinite(readPassing(f, 500)));
}

}  // namespace
}  // namespace aggregate
