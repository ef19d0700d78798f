#include "lab/aggregate/acceptance.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/panels/ipdo.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace aggregate {
namespace {

TEST(AcceptanceTrials, TwoTrialRuleJudgesAndAverages) {
  struct Case {
    double t1, t2, standard;
    Bound bound;
    bool pass;
    const char* average;  // 5 wide, 2 decimals
  } cases[] = {
      // Second trial 0: the first alone decides, the second is not compared.
      {2.60, 0, 2.50, Bound::AtLeast, true, " 2.60"},
      {2.40, 0, 2.50, Bound::AtLeast, false, " 2.40"},
      {2.60, 2.40, 2.50, Bound::AtLeast, false, " 2.50"},
      {2.60, 2.55, 2.50, Bound::AtLeast, true, " 2.58"},  // 2.575, a half away from zero
      // First trial 0, second above 0: both must meet; the average shows trial 1.
      {0, 1.0, 3.0, Bound::AtMost, true, " 0.00"},
      {0, 2.6, 2.5, Bound::AtLeast, false, " 0.00"},
      // A negative second trial counts in the verdict, not in the average.
      {1.0, -1.0, 3.0, Bound::AtMost, true, " 1.00"},
      {2.6, -1.0, 2.5, Bound::AtLeast, false, " 2.60"},
      // Equal to the standard passes both ways.
      {2.50, 2.50, 2.50, Bound::AtLeast, true, " 2.50"},
      {3.00, 3.00, 3.00, Bound::AtMost, true, " 3.00"},
      // Both trials 0: a maximum passes, a minimum fails unless its standard is 0 or less.
      {0, 0, 3.0, Bound::AtMost, true, " 0.00"},
      {0, 0, 2.5, Bound::AtLeast, false, " 0.00"},
      {0, 0, 0, Bound::AtLeast, true, " 0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passes(c.t1, c.t2, c.standard, c.bound), c.pass) << c.t1 << " " << c.t2 << " " << c.standard;
    EXPECT_EQ(average(c.t1, c.t2, 5, 2), QString::fromUtf8(c.average)) << c.t1 << " " << c.t2;
  }
}

// Trials per property, all passing: densities 2.60, absorption 1.0 under 3.0, ...
QList<Trials> passing(Report r) {
  QList<Trials> v;
  for (const Property& p : properties(r))
    v << (p.bound == Bound::AtLeast ? Trials{2.60, 2.62, 2.50} : Trials{1.0, 1.2, 3.0});
  return v;
}

int indexOf(Report r, const char* trial1) {
  const QList<Property>& props = properties(r);
  for (int i = 0; i < props.size(); ++i)
    if (props[i].trial1.compare(QString::fromUtf8(trial1), Qt::CaseInsensitive) == 0) return i;
  throw std::out_of_range(trial1);
}

TEST(AcceptanceReports, OverallVerdictCountsWhatEachReportCounts) {
  struct Case {
    Report report;
    const char* failing;  // trial-1 field of the one failing property; nullptr: none
    int yuCode;
    bool documentPasses;
  } cases[] = {
      {Report::GRADE25, nullptr, 0, true},
      // Apparent density is judged but never fails the coarse report ...
      {Report::GRADE25, "GUDBOGI1", 0, true},
      // ... and does fail the fine one.
      {Report::GRADE5, "GUDBOGI1", 3, false},
      // Clay lumps counts, although its row is hidden on the coarse panel.
      {Report::GRADE25, "JUMTO1", 0, false},
      {Report::GRADE25, "YUNSUK1", 0, false},
      {Report::GRADE25, "ibpan1", 0, false},
      {Report::GRADE5, "YUM1", 3, false},
      {Report::GRADE5, nullptr, 3, true},
      // Organic impurities: never chosen, "매우진하다" and "진하다" fail.
      {Report::GRADE5, nullptr, 0, false},
      {Report::GRADE5, nullptr, 1, false},
      {Report::GRADE5, nullptr, 2, false},
      {Report::GRADE5, nullptr, 6, true},  // "측정 안함 "
  };
  for (const Case& c : cases) {
    QList<Trials> v = passing(c.report);
    int failing = -1;
    if (c.failing) {
      failing = indexOf(c.report, c.failing);
      const Bound b = properties(c.report)[failing].bound;
      v[failing].trial2 = b == Bound::AtLeast ? 2.40 : 3.5;  // trial 1 passes, trial 2 does not
    }
    const Acceptance a = judge(c.report, v, c.yuCode);
    const std::string what = reportName(c.report).toStdString() + " " + (c.failing ? c.failing : "-") + " " +
                             std::to_string(c.yuCode);
    ASSERT_EQ(a.properties.size(), properties(c.report).size());
    for (int i = 0; i < a.properties.size(); ++i)
      EXPECT_EQ(a.properties[i].verdict, i == failing ? kPropertyFail : kPropertyPass) << what << " row " << i;
    EXPECT_EQ(a.ptot, c.documentPasses ? kReportPass : kReportFail) << what;
    if (c.report == Report::GRADE5) {
      EXPECT_EQ(a.organic, organicPasses(c.yuCode) ? kPropertyPass : kPropertyFail) << what;
    }
  }
}

TEST(AcceptanceReports, AveragesKeepTheirOwnWidths) {
  QList<Trials> fine = passing(Report::GRADE5);
  fine[indexOf(Report::GRADE5, "YUM1")] = {0.0035, 0.0045, 0.02};
  fine[indexOf(Report::GRADE5, "DANWI1")] = {1.652, 1.661, 1.5};
  const Acceptance a = judge(Report::GRADE5, fine, 3);
  EXPECT_EQ(a.properties[indexOf(Report::GRADE5, "YUM1")].average, QStringLiteral("0.0040"));
  EXPECT_EQ(a.properties[indexOf(Report::GRADE5, "DANWI1")].average, QStringLiteral(" 1.657"));  // 1.6565
  // A chloride trial equal to the standard passes.
  fine[indexOf(Report::GRADE5, "YUM1")] = {0.02, 0.02, 0.02};
  EXPECT_EQ(judge(Report::GRADE5, fine, 3).ptot, kReportPass);
}

TEST(AcceptanceReports, CoarseRowCaptionsFollowTheKindName) {
  struct Case {
    const char* agg;
    const char* row13;
    const char* row25;
  } cases[] = {
      {"32mm 부순굵은골재", "15mm", "30mm"},
      {"25mm 부순굵은골재", "15mm", "25mm"},
      {"32mm 강자갈", "13mm", "25mm"},
  };
  for (const Case& c : cases) {
    const ReportCaptions k = reportCaptions(QString::fromUtf8(c.agg));
    EXPECT_EQ(k.row13, QString::fromUtf8(c.row13)) << c.agg;
    EXPECT_EQ(k.row25, QString::fromUtf8(c.row25)) << c.agg;
  }
}

struct Document {
  std::shared_ptr<xb::Cursor> rows;
  xb::WorkArea doc;
  explicit Document(Report r)
      : rows(xb::Cursor::create(reportName(r), schema::table(reportName(r)).fields)), doc(rows, reportName(r)) {
    doc.appendBlank();
  }
};

TEST(AcceptanceReports, JudgesTheStoredDocumentAndPublishesTheResults) {
  // The property fields of the table definitions are the ones judged.
  for (Report r : {Report::GRADE25, Report::GRADE5}) {
    Document d(r);
    const QList<Property>& props = properties(r);
    const QList<Trials> v = passing(r);
    for (int i = 0; i < props.size(); ++i) {
      d.doc.replace(props[i].trial1, v[i].trial1);
      d.doc.replace(props[i].trial2, v[i].trial2);
      d.doc.replace(props[i].standard, v[i].standard);
    }
    if (r == Report::GRADE5) {
      d.doc.replace("YUPAN", frame::panels::organicGrades()[2]);
      d.doc.replace("YU_CODE", 3);
    }
    // The last property's second trial fails its standard.
    d.doc.replace(props.last().trial2, 5.0);
    const Acceptance a = judge(r, d.doc);
    EXPECT_EQ(a.properties.last().verdict, kPropertyFail);
    EXPECT_EQ(a.ptot, kReportFail);

    vars::Registry g;
    EXPECT_THROW(publish(g, r, a), std::out_of_range);
    declareAcceptance(g, r);
    publish(g, r, a);
    EXPECT_EQ(g.text(props.last().verdictPublic), kPropertyFail);
    EXPECT_EQ(g.text(QStringLiteral("jul_pun")), QStringLiteral(" 2.61"));
    EXPECT_EQ(g.text(QStringLiteral("ptot")), kReportFail);
    if (r == Report::GRADE5) {
      EXPECT_EQ(g.text(QStringLiteral("PAN_yugi")), kPropertyPass);
    }
    releaseAcceptance(g, r);
    EXPECT_FALSE(g.exists(QStringLiteral("PAN_JGUN")));
  }
}

TEST(AcceptanceReports, OrganicEntriesAreTenBytesEach) {
  const QStringList e = frame::panels::organicGrades();
  ASSERT_EQ(e.size(), 6);
  // A Hangul syllable takes two bytes in the table's code page.
  for (const QString& s : e) {
    int bytes = 0;
    for (QChar ch : s) bytes += ch.unicode() > 0x7f ? 2 : 1;
    EXPECT_EQ(bytes, 10) << s.toStdString();
  }
}

struct ReportAreas {
  std::shared_ptr<xb::Cursor> docs;
  std::shared_ptr<xb::Cursor> kinds = xb::Cursor::create("JONG", schema::table("JONG").fields);
  xb::WorkArea doc;
  xb::WorkArea jong{kinds, "JONG"};
  explicit ReportAreas(Report r)
      : docs(xb::Cursor::create(reportName(r), schema::table(reportName(r)).fields)), doc(docs, reportName(r)) {
    jong.appendBlank();
    jong.replace("CODE", "0001");
    for (int k = 1; k <= 9; ++k) jong.replace(QStringLiteral("SA%1").arg(k), 100);
    for (const char* no : {"2026122601", "2026122602"}) {
      doc.appendBlank();
      doc.replace("DOCUNO", no);
      doc.replace("J_CODE", "0001");
    }
  }
};

TEST(AcceptanceReverseGrading, EveryMassInWholeGramsOnTheNamedDocument) {
  struct Case {
    Report report;
    int sieves;
  } cases[] = {{Report::GRADE25, 9}, {Report::GRADE5, 7}};
  for (const Case& c : cases) {
    ReportAreas a(c.report);
    a.doc.go(2);
    // 481 g x 4.7 % is 22.6 g: 23 g on both reports (the coarse grading test keeps 22.6).
    QList<double> typed(c.sieves, 95.3);
    const Reverse r = c.report == Report::GRADE25
                          ? ga_grade25(a.doc, a.jong, QStringLiteral("2026122601"), 481, typed)
                          : ga_grade5(a.doc, a.jong, QStringLiteral("2026122601"), 481, typed);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(a.doc.recno(), 1);
    EXPECT_EQ(a.doc.get("JR1").toDouble(), 23);
    EXPECT_EQ(a.doc.get(QStringLiteral("JR%1").arg(c.sieves + 1)).toDouble(), 458);  // the pan
    a.doc.go(2);
    EXPECT_EQ(a.doc.get("JR1").toDouble(), 0);
  }
  ReportAreas a(Report::GRADE5);
  a.doc.go(2);
  const Reverse none = ga_grade5(a.doc, a.jong, QStringLiteral("2026122699"), 481, QList<double>(7, 95.3));
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(none.message.isEmpty());
  EXPECT_EQ(a.doc.recno(), 2);
}

}  // namespace
}  // namespace aggregate
