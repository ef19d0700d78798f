/*
 * Runs queries over a small cursor of lots and checks the rows, order and fields of the results.
 * lots() builds a new table of five live rows and one deleted row at each call, so the tests do
 * not share data. column() turns one result field into a list that can be compared at once.
 */
#include "platform/xbase/query.h"

#include <gtest/gtest.h>

#include "platform/xbase/session.h"

namespace xb {
namespace {

Field C(const char* n, int w) { return Field{n, FieldType::Character, w, 0}; }
Field N(const char* n, int w, int d) { return Field{n, FieldType::Numeric, w, d}; }

// Lots: code, kind, strength; row 4 is deleted.
std::shared_ptr<Cursor> lots() {
  auto t = Cursor::create("LOTS", {C("CODE", 3), C("KIND", 4), N("MPA", 5, 1)});
  const struct {
    const char* code;
    const char* kind;
    double mpa;
    bool deleted;
  } rows[] = {
      {"A", "k1", 21.0, false}, {"B", "k2", 18.5, false}, {"A", "k3", 24.0, false},
      {"A", "del", 99.0, true}, {"C", "k5", 30.0, false}, {"B", "k6", 19.5, false},
  };
  // The deleted flag is loaded with the row, which puts a deleted row between live ones. fitValue
  // brings the two texts to their field widths.
  for (const auto& r : rows)
    t->load(Row{{fitValue(C("CODE", 3), r.code), fitValue(C("KIND", 4), r.kind), r.mpa}, r.deleted});
  return t;
}

// Record numbers start at 1, field numbers at 0. Trimming drops the padding of Character fields,
// so expected values can be written short.
QStringList column(Store& c, int f) {
  QStringList out;
  for (int r = 1; r <= c.recordCount(); ++r) out << c.read(r).values[f].toString().trimmed();
  return out;
}

TEST(XbQuery, WhereSelectOrderSkipDeletedRows) {
  auto c = Query::from(lots())
               .where([](const QueryRow& r) { return r["mpa"].toDouble() > 19; })
               .select({Column::field("kind", "k"), Column::field("mpa"),
                        Column::expr(N("TWICE", 6, 1), [](const QueryRow& r) { return r["mpa"].toDouble() * 2; })})
               .orderBy({"mpa"}, true)
               .run("R");
  // Above 19 are 21.0, 24.0, 30.0 and 19.5, which sort downwards as k5, k3, k1, k6. The deleted
  // 99.0 would come first if it were read.
  EXPECT_EQ(column(*c, 0), (QStringList{"k5", "k3", "k1", "k6"}));
  EXPECT_EQ(c->fields()[0].name, "K");
  EXPECT_EQ(c->fields()[0].width, 4);
  EXPECT_DOUBLE_EQ(c->read(1).values[2].toDouble(), 60.0);
  EXPECT_FALSE(c->readWrite());
  EXPECT_THROW(c->append(c->blankRow()), Error);
}

TEST(XbQuery, GroupedFieldsTakeTheLastRowOfTheirGroup) {
  auto c = Query::from(lots())
               .select({Column::field("code"), Column::field("kind"), Column::count("n"), Column::sum("mpa", "total"),
                        Column::avg("mpa", "mean"), Column::min("mpa", "lo"), Column::max("mpa", "hi")})
               .groupBy({"code"})
               .run("G");
  ASSERT_EQ(c->recordCount(), 3);
  EXPECT_EQ(column(*c, 0), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(column(*c, 1), (QStringList{"k3", "k6", "k5"}));  // last row in scan order; deleted "del" skipped
  // Group A holds 21.0 and 24.0: total 45.0, mean 22.5. Group B holds 18.5 and 19.5: total 38.0,
  // mean 19.0.
  struct {
    int row;
    double n, total, mean, lo, hi;
  } want[] = {{1, 2, 45.0, 22.5, 21.0, 24.0}, {2, 2, 38.0, 19.0, 18.5, 19.5}, {3, 1, 30, 30, 30, 30}};
  for (const auto& w : want) {
    Row r = c->read(w.row);
    EXPECT_DOUBLE_EQ(r.values[2].toDouble(), w.n);
    EXPECT_DOUBLE_EQ(r.values[3].toDouble(), w.total);
    EXPECT_DOUBLE_EQ(r.values[4].toDouble(), w.mean);
    EXPECT_DOUBLE_EQ(r.values[5].toDouble(), w.lo);
    EXPECT_DOUBLE_EQ(r.values[6].toDouble(), w.hi);
  }
  // The total keeps the one decimal of MPA.
  EXPECT_EQ(c->fields()[3].decimals, 1);

  auto byTotal = Query::from(lots())
                     .select({Column::field("code"), Column::sum("mpa", "total")})
                     .groupBy({"code"})
                     .orderBy({"total"})
                     .run("G2");
  // The totals are 30.0, 38.0 and 45.0, so sorting by them reverses the key order in which the
  // groups come out.
  EXPECT_EQ(column(*byTotal, 0), (QStringList{"C", "B", "A"}));

  auto none = Query::from(lots())
                  .where([](const QueryRow&) { return false; })
                  .select({Column::count("n"), Column::sum("mpa")})
                  .run("G3");
  ASSERT_EQ(none->recordCount(), 1);  // an aggregate over no rows is one row
  EXPECT_DOUBLE_EQ(none->read(1).values[0].toDouble(), 0);
}

TEST(XbQuery, JoinPairsRowsOfBothSources) {
  auto kinds = Cursor::create("KINDS", {C("CODE", 3), C("NAME", 6)});
  kinds->load(Row{{"A  ", "alpha "}, false});
  kinds->load(Row{{"B  ", "beta  "}, false});
  // Deleted, so the A lots pair with alpha alone.
  kinds->load(Row{{"A  ", "again "}, true});
  auto c = Query::from(lots(), "l")
               .join(kinds, "k", [](const QueryRow& r) { return r["l.code"] == r["k.code"]; })
               .select({Column::field("l.kind"), Column::field("k.name")})
               .orderBy({"kind"})
               .run("J");
  // Five lots against two live kinds make ten pairs, of which four match. Lot k5 has code C, finds
  // no partner and drops out.
  EXPECT_EQ(column(*c, 0), (QStringList{"k1", "k2", "k3", "k6"}));
  EXPECT_EQ(column(*c, 1), (QStringList{"alpha", "beta", "alpha", "beta"}));
  EXPECT_THROW(Query::from(lots()).select({Column::field("nosuch")}).run("E"), Error);
  EXPECT_THROW(Query::from(lots()).orderBy({"nosuch"}).run("E"), Error);
}

TEST(XbQuery, IntoCursorOpensAnAreaUnderTheName) {
  // A null opener is enough, since stores are handed over directly and no path is opened.
  Session s(nullptr);
  WorkArea& src = s.use(lots(), "lots", 1);
  src.setBuffering(Buffering::Table);
  src.go(1);
  src.replace("mpa", 50.0);  // a buffered edit is what this workstation sees
  src.setFilter([](const WorkArea&) { return false; });  // filters do not apply to queries
  WorkArea& r = Query::from(src).orderBy({"mpa"}, true).into("tmp", s);
  EXPECT_EQ(s.selected(), r.number());
  EXPECT_EQ(r.number(), 2);
  EXPECT_EQ(r.alias(), "TMP");
  EXPECT_EQ(r.count(), 5);
  // k1 had 21.0 and leads only through the buffered 50.0; k5 follows with 30.0.
  EXPECT_EQ(r.get("kind").toString().trimmed(), "k1");
  // Moves the selection away, so that the next into() has to find area 2 by its alias.
  s.select(1);
  // Replaces the WorkArea behind r, so r must not be used from here on. The code is compared with
  // its padding to width 3.
  WorkArea& again = Query::from(src).where([](const QueryRow& q) { return q["code"] == "C  "; }).into("TMP", s, true);
  EXPECT_EQ(again.number(), 2);  // the same area, the old cursor closed
  EXPECT_EQ(again.count(), 1);
  again.replace("kind", "new");  // READWRITE
  EXPECT_EQ(again.get("kind").toString(), "new ");
}

}  // namespace
}  // namespace xb
