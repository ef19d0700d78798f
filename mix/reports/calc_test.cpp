/*
 * Checks the arithmetic and text rules behind the reports on plain values, with no window and no
 * database. The first tests feed mix amounts to the slot, designated-item and cost functions and
 * compare numbers and printed texts. The later ones pass ERP rows and typed entries to the list,
 * field and statement builders. No state is shared between the tests, so each can run alone and in
 * any order.
 */
#include <gtest/gtest.h>

#include "mix/reports/cost.h"
#include "mix/reports/erplists.h"
#include "mix/reports/mixratio.h"
#include "mix/reports/mixread.h"
#include "shell/printer.h"

namespace mixreports {
namespace {

// Shorter initialisers leave the rest of the ten amounts at zero. A zero is passed over, so {0, 5,
// 0, 2} gives AD2 and AD4. Unused places keep the bare label "AD" with 0, and a fifth non-zero
// amount is dropped.
TEST(AdmixtureSlots, FirstFourNonZeroInOrder) {
  struct Case {
    std::array<double, 10> a;
    std::array<const char*, 4> labels;
    std::array<double, 4> q;
  };
  const Case cases[] = {
      {{0, 5, 0, 2}, {"AD2", "AD4", "AD", "AD"}, {5, 2, 0, 0}},
      {{1, 2, 3, 4, 5, 6}, {"AD1", "AD2", "AD3", "AD4"}, {1, 2, 3, 4}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5}, {"AD10", "AD", "AD", "AD"}, {0.5, 0, 0, 0}},
      {{}, {"AD", "AD", "AD", "AD"}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto s = admixtureSlots(c.a);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s[k].label, QString::fromLatin1(c.labels[k])) << k;
      EXPECT_DOUBLE_EQ(s[k].quantity, c.q[k]) << k;
    }
  }
}

// Both ratios are total water over total cement times 100: 170 / 340 gives 50 in the first row.
// They differ in when they are computed. With the first cement at 0, sangwc stays 0 while sangwc1
// is 170 / 300. With only the fifth cement at 400 neither is computed, though sangce1 still
// reports 400.
TEST(DesignatedItems, TheTwoGuardsDiffer) {
  struct Case {
    std::array<double, 2> w;
    std::array<double, 5> c;
    double sangwc, sangwc1, sangce, sangce1;
    bool wcComputed, wc1Computed;
  };
  const Case cases[] = {
      {{150, 20}, {300, 40, 0, 0, 0}, 50, 50, 300, 340, true, true},
      {{150, 20}, {0, 300, 0, 0, 0}, 0, 170.0 / 300 * 100, 0, 300, false, true},
      {{150, 20}, {0, 0, 0, 0, 400}, 0, 0, 0, 400, false, false},
      {{150, 0}, {200, 0, 0, 0, 100}, 50, 50, 200, 300, true, true},
  };
  for (const Case& c : cases) {
    MixValues m;
    m.w = c.w;
    m.c = c.c;
    m.utw = 2300;
    const Designated d = designatedItems(m);
    EXPECT_DOUBLE_EQ(d.uwet, 2300);
    EXPECT_DOUBLE_EQ(d.sangwc, c.sangwc);
    EXPECT_DOUBLE_EQ(d.sangwc1, c.sangwc1);
    EXPECT_DOUBLE_EQ(d.sangce, c.sangce);
    EXPECT_DOUBLE_EQ(d.sangce1, c.sangce1);
    EXPECT_EQ(d.sangwcComputed, c.wcComputed);
    EXPECT_EQ(d.sangwc1Computed, c.wc1Computed);
  }
  MixValues b2;
  b2.c = {300, 20, 10, 50, 0};
  EXPECT_DOUBLE_EQ(cementLimit(b2), 330);  // B2 (cement4) is not counted
}

TEST(MixCost, QuantitiesArePricedAsTheirTexts) {
  std::array<double, kCostMaterials> q{}, p{};
  std::array<double, 6> unit{1600, 0, 0, 0, 0, 0};
  q[0] = 800.0, p[0] = 15000;   // 800 x 15,000 / 1600
  q[1] = 812.34, p[1] = 1000;   // unit mass 0: no cost
  q[6] = 812.36, p[6] = 1;      // priced as 812.4
  q[10] = 1.234, p[10] = 1000;  // priced as 1.23
  q[11] = 1.6;
  // The unit masses cover only indexes 0 to 5, so materials 6, 10 and 11 are priced without a
  // division.
  const CostResult r = mixCost(q, p, unit);
  EXPECT_EQ(r.quantity[1], " 812.3");
  EXPECT_EQ(r.quantity[6], " 812.4");
  EXPECT_EQ(r.quantity[10], " 1.23");
  EXPECT_EQ(r.quantity[11], " 1.60");
  EXPECT_EQ(r.cost[0], "  7,500");
  EXPECT_EQ(r.cost[1], "");
  EXPECT_EQ(r.cost[6], "    812");
  EXPECT_EQ(r.cost[10], "  1,230");
  EXPECT_EQ(r.cost[11], "      0");  // cements and admixtures always have a text
  // The total adds 812.4 where the cost text shows 812, because rounding for the picture does not
  // reach the sum.
  EXPECT_DOUBLE_EQ(r.total, 7500 + 812.4 + 1230);

  // 846.4 won, and a missing mix: all zeros.
  std::array<double, kCostMaterials> one{}, price{};
  one[7] = 846.4, price[7] = 1;
  EXPECT_EQ(mixCost(one, price, {}).cost[7], "    846");
  // Unit masses of 1 take the aggregates past the zero check, so here the zeros come from the
  // quantities.
  const CostResult none = mixCost({}, price, {1, 1, 1, 1, 1, 1});
  EXPECT_EQ(none.quantity[0], "   0.0");
  EXPECT_EQ(none.quantity[14], " 0.00");
  EXPECT_DOUBLE_EQ(none.total, 0);
}

TEST(MixCost, PrintRowsFillPagesOfSix) {
  // Seven rows need five blank ones to reach 12, while six fill a page exactly and get none.
  for (auto [rows, expected] : {std::pair{7, 12}, {6, 6}, {2, 6}, {13, 18}})
    EXPECT_EQ(rows + shell::paddingRows(rows, shell::rowsPerPage("MWONGA", 1)), expected) << rows;
}

TEST(ErpLists, MaterialListFiltersAndDeduplicates) {
  const QString raw = kRawMaterial;
  const QList<ErpMaterial> rows{
      {"P2", "둘째공장", "M200", "모래", "", raw},
      {"P1", "첫째공장", "M300", "자갈", "25mm", raw},
      {"P1", "첫째공장", "r12", "재생", "", raw},
      {"P1", "첫째공장", "R12A", "재생", "", raw},
      {"P1", "첫째공장", "M100", "시멘트", "", QStringLiteral("제품")},
      {"P1 ", "다른이름", "M100", "시멘트", "1종", QStringLiteral(" 원부재료 ")},
      {"P1", "첫째공장", "M100", "시멘트", "2종", raw},
  };
  // The plant and the material type are compared trimmed, so " P1" finds "P1 " and " 원부재료 " counts
  // as raw material. The other plant, the product row and the codes r12 and R12A, in either case,
  // drop out.
  const QList<ListedMaterial> l = materialList(rows, QStringLiteral(" P1"));
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].code, "M100");  // "P1 " sorts after "P1": the plant's trimmed rows stay apart
  EXPECT_EQ(l[1].code, "M300");
  EXPECT_EQ(l[1].spec, "25mm");
  EXPECT_EQ(l[2].code, "M100");
  EXPECT_EQ(l[2].spec, "1종");

  // "P1 " with its other name counts apart from "P1", hence three plants from seven rows.
  const QList<Plant> plants = plantList(rows);
  ASSERT_EQ(plants.size(), 3);
  EXPECT_EQ(plants[0].code, "P1");
  EXPECT_EQ(plants[0].name, "첫째공장");

  // Sorted by code; of the two B rows the first name stays.
  const QList<AdmixtureType> types = typeList({{"B", "나"}, {"A", "가"}, {"B", "다"}});
  ASSERT_EQ(types.size(), 2);
  EXPECT_EQ(types[0].code, "A");
  EXPECT_EQ(types[1].name, "나");
}

TEST(ErpLists, JepumHasItsEightyEightFields) {
  QStringList f = jepumFields();
  EXPECT_EQ(f.size(), 88);
  // removeDuplicates returns how many entries it took out, so 0 proves the names distinct.
  EXPECT_EQ(f.removeDuplicates(), 0);
  for (const char* name : {"com_code", "g1_code", "c3_spec", "w2_name", "a10_code", "a1_gcode", "a10_gname"})
    EXPECT_TRUE(f.contains(QString::fromLatin1(name))) << name;
  EXPECT_EQ(QString::fromLatin1(jepumSlots()[9].caption), "B1");
  // M1 is listed and the blank S1 is passed over, which leaves X9 alone to report.
  EXPECT_EQ(codesNotListed({{"G1", "M1"}, {"S1", " "}, {"C1", "X9"}}, {{"M1", "", ""}}), QStringList{"X9"});
}

TEST(MixRatio, UpperBoundAndNumbers) {
  const std::pair<const char*, const char*> bounds[] = {
      {"0150", "0250"}, {"", "0100"}, {"abc", "0100"}, {"5", "0105"}, {"9950", "9999"}, {"12x", "0112"}};
  // The bound is the leading number plus 100, padded to four digits and capped: "12x" gives 0112,
  // and 9950 stops at 9999 because 10050 would need five digits.
  for (auto [typed, bound] : bounds) EXPECT_EQ(upperBound(QString::fromLatin1(typed)), bound) << typed;
  double v = 0;
  EXPECT_TRUE(readNumber(" 12.5 ", &v));
  EXPECT_DOUBLE_EQ(v, 12.5);
  for (const char* bad : {"", "1,2", "abc", "1e3", "12a"}) EXPECT_FALSE(readNumber(QString::fromLatin1(bad), &v)) << bad;
  EXPECT_EQ(ksShown("0"), "KS");
  // Only "0" means KS; a blank counts as 비KS like any other value.
  for (const char* other : {"1", "", "2"}) EXPECT_EQ(ksShown(QString::fromLatin1(other)), "비KS");
}

TEST(MixRatio, StatementsLeaveOutBlankFieldsAndAlwaysSendKs) {
  // A QHash has no order, so the column order expected below must come from the builder. The
  // blanks in SPECCODE are sent by an insert but left out by an update, where they would overwrite
  // the stored text.
  QHash<QString, QString> e{{"MIXCODE", "0101"}, {"SPECCODE", "   "}, {"WC", "45.5"}, {"SA", ""}, {"KS", "KS"}};
  const RatioStatement ins = insertStatement(e);
  EXPECT_EQ(ins.sql, "INSERT INTO MIXRATIO (\"MIXCODE\", \"SPECCODE\", \"WC\", \"KS\") VALUES (?, ?, ?, ?)");
  EXPECT_EQ(ins.params, (QVariantList{"0101", "   ", 45.5, "0"}));
  const RatioStatement up = updateStatement(e);
  EXPECT_EQ(up.sql, "UPDATE MIXRATIO SET \"WC\" = ?, \"KS\" = ? WHERE MIXCODE = ?");
  EXPECT_EQ(up.params, (QVariantList{45.5, "0", "0101"}));
  const RatioStatement onlyKs = updateStatement({{"MIXCODE", "0101"}});
  // With no KS entry the statement still sets KS, to "1".
  EXPECT_EQ(onlyKs.sql, "UPDATE MIXRATIO SET \"KS\" = ? WHERE MIXCODE = ?");
  EXPECT_EQ(onlyKs.params, (QVariantList{"1", "0101"}));
  const RatioStatement bad = insertStatement({{"MIXCODE", "0101"}, {"C3", "x"}});
  // The refusal carries the caption B1 of field C3, the name to show to a user.
  EXPECT_EQ(bad.notNumber, "B1");
  EXPECT_EQ(ratioHeadings().size(), 29);
}

}  // namespace
}  // namespace mixreports
