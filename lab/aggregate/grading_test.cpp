/*
 * Runs grade() on small worked documents and checks percentages, fineness modulus, verdict and
 * work table rows against figures that can be redone by hand. The helpers build its inputs: limits
 * by sieve position, a work table holding sizes alone, and mass lists ordered from the coarsest
 * sieve with the pan last. The last tests cover the kind captions and the result variables, which
 * must be declared before they are published and are gone after release.
 */
#include "lab/aggregate/grading.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/vars/vars.h"

namespace aggregate {
namespace {

const Words kCoarseWords{QStringLiteral("적합"), QStringLiteral("부적합")};

// Limits by position (1-based) as {position, upper, lower}.
struct L {
  int k;
  double upper, lower;
};
// Positions left out keep the default of Limits, which these tests treat as a sieve without
// limits. k starts at 1, as it is lowered by one for the index.
Limits limits(std::initializer_list<L> ls) {
  Limits out;
  for (const L& l : ls) {
    out.upper[l.k - 1] = l.upper;
    out.lower[l.k - 1] = l.lower;
  }
  return out;
}

QList<CurveRow> installed(Form f) {
  QList<CurveRow> rows;
  for (double s : installedSizes(f)) rows.append({s, 0, 0, 0});
  return rows;
}

// The lists are compared with ==, so the one-decimal values must be the very doubles the literals
// give, not merely close to them.
QList<double> passings(const Grading& g) {
  QList<double> out;
  for (const auto& s : g.sieves) out << s.passing;
  return out;
}

// A "25" coarse kind: limits at 40, 25, 13, 5 and 2.5 mm only.
const Limits kCoarse25 = limits({{2, 100, 100}, {3, 100, 95}, {5, 60, 25}, {7, 10, 0}, {8, 5, 0}});
// Nine sieves and the pan, 6500 in all. What passes a sieve is everything listed after it: for the
// third, 6500 - 250 = 6250, or 96.2 %.
const QList<double> kCoarseMasses{0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20};

TEST(CoarseGrading, WorkedDocumentPercentagesRowsAndModulus) {
  const Grading g = grade(Form::NEWGR25, kCoarseMasses, kCoarse25, installed(Form::NEWGR25), kCoarseWords);
  EXPECT_EQ(g.total, 6500);
  EXPECT_EQ(passings(g), (QList<double>{100.0, 100.0, 96.2, 73.1, 34.6, 16.2, 2.3, 0.8, 0.3}));
  // Passing masses are 7-wide texts; retained is 100 less passing.
  EXPECT_EQ(g.sieves[2].passText, QStringLiteral(" 6250.0"));
  EXPECT_EQ(g.sieves[8].passText, QStringLiteral("   20.0"));
  EXPECT_EQ(g.sieves[6].retained, 97.7);
  // Only rows with limits are shown and carry a percentage in the work table.
  const QList<bool> shown{false, true, true, false, true, false, true, true, false};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(g.sieves[k].shown, shown[k]) << k;
    EXPECT_EQ(g.curve[k].passing, shown[k] ? g.sieves[k].passing : 0.0) << k;
    EXPECT_EQ(g.curve[k].upper, kCoarse25.upper[k]);
    EXPECT_EQ(g.curve[k].lower, kCoarse25.lower[k]);
  }
  // 40, 5 and 2.5 mm count (0 + 97.7 + 99.2), 20 and 10 mm have no limits.
  EXPECT_EQ(g.modulusSum, 196.9);
  EXPECT_EQ(g.addend, 400);
  // (196.9 + 400) / 100 = 5.969, shown as 5.97 and so just under the 6.00 at which the window
  // opens.
  EXPECT_EQ(g.fm, QStringLiteral("5.97"));
  // Within every limit, and still failed on the modulus window.
  EXPECT_TRUE(g.withinLimits);
  EXPECT_EQ(g.ptot, kCoarseWords.fail);
  EXPECT_EQ(g.sieveRows, 9);
}

// The reports' sieve sections: the same passes, their own modulus rules and
// placeholder, and no grading verdict of their own.
TEST(ReportGrading, CoarseReportCountsUnlimitedSievesOfA25Kind) {
  struct Case {
    const char* kind;
    double sum;
    const char* fm;
  } cases[] = {
      {"25mm 부순골재", 266.1, "6.66"},  // 20 mm takes 3.8 (25 mm), 10 mm takes 65.4 (13 mm)
      {"40mm 굵은골재", 196.9, "5.97"},  // not a 25 mm kind: as the grading test
      {"", 196.9, "5.97"},
  };
  for (const Case& c : cases) {
    const Grading g = grade(Form::GRADE25, kCoarseMasses, kCoarse25, installed(Form::GRADE25), kCoarseWords,
                            QString::fromUtf8(c.kind));
    // For the 25 mm kind 196.9 + 3.8 + 65.4 = 266.1, and (266.1 + 400) / 100 gives 6.66.
    EXPECT_EQ(g.modulusSum, c.sum) << c.kind;
    EXPECT_EQ(g.fm, QString::fromLatin1(c.fm)) << c.kind;
    EXPECT_TRUE(g.ptot.isEmpty()) << c.kind;
  }
  // The grading test keeps its own rule whatever the kind.
  EXPECT_EQ(grade(Form::NEWGR25, kCoarseMasses, kCoarse25, installed(Form::NEWGR25), kCoarseWords,
                  QStringLiteral("25mm 부순골재"))
                .fm,
            QStringLiteral("5.97"));
}

TEST(ReportGrading, CoarseReportFlagsTheFineSievesOnWhatPassesThem) {
  // Limits at 2.5 and 1.25 mm but nothing passes 1.25 mm: the grading test
  // flags 1.25 on its limits (addend 300), the report only on passing (400).
  const Limits l = limits({{7, 30, 0}, {8, 10, 0}, {9, 5, 0}});
  // Of 10000, 1000 pass 5 mm and 10 pass 2.5 mm (0.1 %), while nothing is left for 1.25 mm, the
  // sieve on which the two forms differ.
  const QList<double> masses{0, 0, 0, 0, 0, 0, 9000, 990, 10, 0};
  EXPECT_EQ(grade(Form::NEWGR25, masses, l, installed(Form::NEWGR25), kCoarseWords).addend, 300);
  EXPECT_EQ(grade(Form::GRADE25, masses, l, installed(Form::GRADE25), kCoarseWords).addend, 400);
}

TEST(ReportGrading, EmptyFineReportWeighs500Grams) {
  struct Case {
    Form f;
    double total;
  } cases[] = {{Form::NEWGR25, 10000}, {Form::GRADE25, 10000}, {Form::NEWGR5, 10000}, {Form::GRADE5, 500}};
  for (const Case& c : cases) {
    // One mass more than there are sieves, for the pan. With nothing weighed the total takes the
    // form's placeholder, which leaves a divisor other than zero.
    const Grading g = grade(c.f, QList<double>(sieveCount(c.f) + 1, 0.0), Limits{}, installed(c.f), fineWords());
    EXPECT_EQ(g.total, c.total) << formName(c.f).toStdString();
  }
  const Grading fine = grade(Form::GRADE5, {0, 10, 60, 90, 130, 120, 60, 30}, Limits{}, installed(Form::GRADE5),
                             fineWords());
  // Retained 0 + 2 + 14 + 32 + 58 + 82 + 94 = 282, and 282 / 100 = 2.82; the fine modulus takes no
  // addend and does not need limits.
  EXPECT_EQ(fine.fm, QStringLiteral("2.82"));
  EXPECT_TRUE(fine.ptot.isEmpty());
}

TEST(CoarseGrading, AddendCountsTheStandardSievesBelowTheNest) {
  struct Case {
    const char* what;
    Limits limits;
    QList<double> masses;
    int addend;
    const char* fm;
  } cases[] = {
      {"1.25 mm with limits", limits({{7, 100, 0}, {9, 100, 0}}), {800, 0, 0, 0, 0, 0, 0, 0, 0, 200}, 300, "4.60"},
      {"2.5 mm with limits", limits({{7, 100, 0}, {8, 100, 0}}), {800, 0, 0, 0, 0, 0, 0, 0, 0, 200}, 400, "5.60"},
      {"material through 5 mm", limits({{7, 100, 0}}), {800, 0, 0, 0, 0, 0, 0, 0, 0, 200}, 500, "5.80"},
      {"nothing through 5 mm", limits({{7, 100, 0}}), {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 400, "5.00"},
      {"no limits at all", Limits{}, {800, 0, 0, 0, 0, 0, 0, 0, 0, 200}, 400, "4.00"},
  };
  // With 800 on the top sieve and 200 in the pan, every sieve retains 80 %. Limits at 5 and 1.25
  // mm give 80 + 80 + 300 = 460, hence 4.60; with 5 mm alone it is 80 + 500 = 580. Without limits
  // no sieve counts and the addend alone makes 4.00.
  for (const Case& c : cases) {
    const Grading g = grade(Form::NEWGR25, c.masses, c.limits, installed(Form::NEWGR25), kCoarseWords);
    EXPECT_EQ(g.addend, c.addend) << c.what;
    EXPECT_EQ(g.fm, QString::fromLatin1(c.fm)) << c.what;
  }
}

TEST(CoarseGrading, VerdictWindowAndLimits) {
  // Limits 100/0 at 40, 20, 10, 5 and 2.5 mm: every row within, the window decides.
  const Limits wide = limits({{2, 100, 0}, {4, 100, 0}, {6, 100, 0}, {7, 100, 0}, {8, 100, 0}});
  struct Case {
    QList<double> masses;
    const char* fm;
    bool pass;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 990, 10, 0, 0}, "5.99", false},
      {{0, 0, 0, 0, 0, 0, 1000, 0, 0, 0}, "6.00", true},
      {{0, 1, 0, 999, 0, 0, 0, 0, 0, 0}, "8.00", true},
      {{0, 10, 0, 990, 0, 0, 0, 0, 0, 0}, "8.01", false},
  };
  // The window runs from 6.00 to 8.00 with both ends included. First case: 5 mm retains 99 and 2.5
  // mm 100, so 199 + 400 gives 5.99. Third case: 0.1 + 4 * 100 + 400 = 800.1 gives 8.001, which
  // passes as 8.00, so the two-decimal figure is what is judged.
  for (const Case& c : cases) {
    const Grading g = grade(Form::NEWGR25, c.masses, wide, installed(Form::NEWGR25), kCoarseWords);
    EXPECT_EQ(g.fm, QString::fromLatin1(c.fm));
    EXPECT_EQ(g.ptot, c.pass ? kCoarseWords.pass : kCoarseWords.fail) << c.fm;
  }
  // 100/100 asks for exactly 100.0 % passing.
  const Limits exact = limits({{1, 100, 100}, {7, 100, 0}, {8, 100, 0}});
  // 5 and 2.5 mm retain 100 each, which with 400 makes a modulus of 6.00, inside the window; the
  // failure therefore comes from the top sieve's limit, missed by 0.1.
  const Grading g = grade(Form::NEWGR25, {1, 0, 0, 0, 0, 0, 999, 0, 0, 0}, exact, installed(Form::NEWGR25), kCoarseWords);
  EXPECT_EQ(g.sieves[0].passing, 99.9);
  EXPECT_FALSE(g.withinLimits);
  EXPECT_EQ(g.ptot, kCoarseWords.fail);
}

TEST(CoarseGrading, PlaceholdersForAnEmptyDocumentAndAnUnknownKind) {
  const Grading empty = grade(Form::NEWGR25, QList<double>(10, 0.0), kCoarse25, installed(Form::NEWGR25), kCoarseWords);
  // An empty document counts as 10000 with nothing retained, so the percentages come out at 100
  // without a division by zero.
  EXPECT_EQ(empty.total, 10000);
  for (const auto& s : empty.sieves) {
    EXPECT_EQ(s.passing, 100.0);
    EXPECT_EQ(s.retained, 0.0);
  }
  // No limits: nothing shown, nothing counted, the bare addend.
  const Grading unknown = grade(Form::NEWGR25, kCoarseMasses, Limits{}, installed(Form::NEWGR25), kCoarseWords);
  for (int k = 0; k < 9; ++k) {
    EXPECT_FALSE(unknown.sieves[k].shown);
    EXPECT_EQ(unknown.curve[k].passing, 0.0);
  }
  EXPECT_EQ(unknown.fm, QStringLiteral("4.00"));
  EXPECT_EQ(unknown.ptot, kCoarseWords.fail);
}

TEST(CoarseGrading, WorkTableKeepsItsInstalledRowsOnly) {
  // A blank row in the table goes; a table short of sieves is told.
  QList<CurveRow> table = installed(Form::NEWGR25);
  table.insert(4, CurveRow{});
  Grading g = grade(Form::NEWGR25, kCoarseMasses, kCoarse25, table, kCoarseWords);
  QList<double> sizes;
  for (const auto& r : g.curve) sizes << r.size;
  EXPECT_EQ(sizes, installedSizes(Form::NEWGR25));
  EXPECT_TRUE(g.fault.isEmpty());

  // The two finest rows are left out here. The curve and sieveRows shrink to the table's seven,
  // the nine sieve results do not, and fault names the table.
  table = installed(Form::NEWGR25).mid(0, 7);
  g = grade(Form::NEWGR25, kCoarseMasses, kCoarse25, table, kCoarseWords);
  EXPECT_EQ(g.curve.size(), 7);
  EXPECT_EQ(g.sieveRows, 7);
  EXPECT_TRUE(g.fault.contains(QStringLiteral("GR_CURVE"))) << g.fault.toStdString();
  EXPECT_EQ(g.sieves.size(), 9);
  EXPECT_TRUE(grade(Form::NEWGR25, kCoarseMasses, kCoarse25, installed(Form::NEWGR25), kCoarseWords).fault.isEmpty());
}

const Limits kFine = limits({{1, 100, 100}, {2, 100, 95}, {3, 100, 80}, {4, 85, 50}, {5, 60, 25}, {6, 30, 10}, {7, 10, 2}});

TEST(FineGrading, WorkedDocumentsAndRounding) {
  Grading g = grade(Form::NEWGR5, {0, 10, 60, 90, 130, 120, 60, 30}, kFine, installed(Form::NEWGR5), fineWords());
  EXPECT_EQ(g.total, 500);
  EXPECT_EQ(passings(g), (QList<double>{100.0, 98.0, 86.0, 68.0, 42.0, 18.0, 6.0}));
  EXPECT_EQ(g.fm, QStringLiteral("2.82"));
  EXPECT_EQ(g.ptot, QStringLiteral("합  격"));
  for (int k = 0; k < 7; ++k) {
    EXPECT_TRUE(g.sieves[k].shown);
    EXPECT_EQ(g.curve[k].passing, g.sieves[k].passing);
  }
  // Halves go away from zero on the decimal value: 78 / 480 is 16.25 %.
  g = grade(Form::NEWGR5, {0, 23, 63, 101, 113, 102, 57, 21}, kFine, installed(Form::NEWGR5), fineWords());
  EXPECT_EQ(passings(g), (QList<double>{100.0, 95.2, 82.1, 61.0, 37.5, 16.3, 4.4}));
  EXPECT_EQ(g.sieves[5].passText, QStringLiteral("   78.0"));
}

TEST(FineGrading, VerdictWindowAndSievesWithoutLimits) {
  struct Case {
    QList<double> masses;
    const char* fm;
    bool pass;
  } cases[] = {
      {{0, 0, 0, 0, 290, 710, 0, 0}, "2.29", false},
      {{0, 0, 0, 0, 300, 700, 0, 0}, "2.30", true},
      {{0, 0, 0, 100, 900, 0, 0, 0}, "3.10", true},
      {{0, 0, 0, 110, 890, 0, 0, 0}, "3.11", false},
  };
  // No limits anywhere: no sieve is judged, the window alone decides.
  for (const Case& c : cases) {
    // The window is 2.30 to 3.10, ends included. First case: 710 of 1000 pass the fifth sieve, so
    // it retains 29 and the two below it 100 each, and 229 / 100 = 2.29.
    const Grading g = grade(Form::NEWGR5, c.masses, Limits{}, installed(Form::NEWGR5), fineWords());
    EXPECT_EQ(g.fm, QString::fromLatin1(c.fm));
    EXPECT_EQ(g.ptot, c.pass ? QStringLiteral("합  격") : QStringLiteral("불합격")) << c.fm;
  }
  // A sieve without limits that material passes does not fail the grading...
  Limits noTop = kFine;
  // Upper and lower both 0 is how a sieve is marked as having no limits.
  noTop.upper[0] = noTop.lower[0] = 0;
  const QList<double> masses{0, 10, 60, 90, 130, 120, 60, 30};
  EXPECT_EQ(grade(Form::NEWGR5, masses, noTop, installed(Form::NEWGR5), fineWords()).ptot, QStringLiteral("합  격"));
  // ...while a limited sieve outside its limits does.
  Limits tight = kFine;
  // The fifth sieve passes 42.0 %, inside 25 to 60 but above the lowered 40; the other sieves stay
  // within their limits.
  tight.upper[4] = 40;
  const Grading g = grade(Form::NEWGR5, masses, tight, installed(Form::NEWGR5), fineWords());
  EXPECT_FALSE(g.withinLimits);
  EXPECT_EQ(g.ptot, QStringLiteral("불합격"));
}

TEST(KindTexts, TitleAndRowCaptions) {
  // The kind is padded to 40 characters, and the title keeps those blanks in front of its suffix.
  const QString stored = text::padr(QStringLiteral("25mm 부순골재"), 40);
  EXPECT_EQ(kindTitle(stored), stored + QStringLiteral("굵은 골재"));
  EXPECT_EQ(kindTitle(text::padr(QStringLiteral("잔골재"), 40)), QStringLiteral("잔        골          재"));
  EXPECT_EQ(kindTitle(QStringLiteral("00 시험용")), QStringLiteral("잔        골          재"));

  struct Case {
    const char* agg;
    const char* row3;
    const char* row5;
  } cases[] = {
      {"25mm 굵은골재", "25mm", "13mm"},
      {"25mm 부순골재", "25mm", "15mm"},
      {"32mm 부순골재", "30mm", "15mm"},
      {"32mm 강자갈", "25mm", "13mm"},
  };
  // row5 becomes 15mm for both 부순골재 kinds, row3 becomes 30mm just for the 32mm one of them. The
  // axis captions are the same texts without the unit.
  for (const Case& c : cases) {
    const KindCaptions k = kindCaptions(QString::fromUtf8(c.agg));
    EXPECT_EQ(k.row3, QString::fromUtf8(c.row3)) << c.agg;
    EXPECT_EQ(k.row5, QString::fromUtf8(c.row5)) << c.agg;
    EXPECT_EQ(k.axis3 + "mm", k.row3);
    EXPECT_EQ(k.axis5 + "mm", k.row5);
  }
}

TEST(ResultVariables, DeclaredByLoadFilledByThePassReleasedByUnload) {
  vars::Registry reg;
  // publish() fills variables that must already exist: before declareResults() it throws instead
  // of creating them.
  EXPECT_THROW(publish(reg, Form::NEWGR25, Grading{}, Limits{}, {}, {}), std::out_of_range);

  declareResults(reg, Form::NEWGR25);
  EXPECT_EQ(reg.number(QStringLiteral("체개수")), 9);
  const Grading g = grade(Form::NEWGR25, kCoarseMasses, kCoarse25, installed(Form::NEWGR25), kCoarseWords);
  publish(reg, Form::NEWGR25, g, kCoarse25, QStringLiteral("25mm 굵은골재"), QStringLiteral("25mm 굵은골재"));
  // Names count sieves from 1: t3 is the third passing mass, j3 its percentage and p7 what the
  // seventh sieve retains. UPP and LOW are lists read from 0, so value(2) is the third sieve
  // again.
  EXPECT_EQ(reg.text(QStringLiteral("t3")), QStringLiteral(" 6250.0"));
  EXPECT_EQ(reg.number(QStringLiteral("j3")), 96.2);
  EXPECT_EQ(reg.number(QStringLiteral("p7")), 97.7);
  EXPECT_EQ(reg.text(QStringLiteral("fm")), QStringLiteral("5.97"));
  EXPECT_EQ(reg.text(QStringLiteral("ptot")), kCoarseWords.fail);
  EXPECT_EQ(reg.text(QStringLiteral("AAGG")), QStringLiteral("25mm 굵은골재"));
  EXPECT_EQ(reg.get(QStringLiteral("UPP")).toList().value(2).toDouble(), 100);
  EXPECT_EQ(reg.get(QStringLiteral("LOW")).toList().value(4).toDouble(), 25);
  // The pan's row is declared and never set.
  EXPECT_EQ(reg.get(QStringLiteral("t10")), QVariant(false));

  releaseResults(reg, Form::NEWGR25);
  for (const char* name : {"t1", "fm", "ptot", "UPP", "AAGG", "jjong"}) EXPECT_FALSE(reg.exists(name)) << name;
  EXPECT_FALSE(reg.exists(QStringLiteral("체개수")));
}

}  // namespace
}  // namespace aggregate
