/*
 * Exercises data_load and documentMatches against a planted set of tables. A Fixture opens a
 * report record numbered 2026122601 in area 1, fill puts one row in the source tables, and run
 * calls the import with a callback that stands in for the user choosing from a list. The tests
 * then compare the report's fields with the values the fixture planted and look at the outcome
 * recorded per source. Order matters: changes to the source map come before fill, and report
 * fields are seeded before run, so that an overwrite or its absence can be seen.
 */
#include "lab/aggregate/import.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"
#include "lab/aggregate/test_fixture.h"

namespace aggregate {
namespace {

using shell::testing::Plant;
using How = SourceOutcome::How;

// The comparison is one-way: the source number may be longer than the report's, but not shorter.
// So 20261226011 is accepted for 2026122601, while 202612260 is not. An empty report number would
// be a prefix of everything, which is why it has cases of its own.
TEST(AcceptanceImport, MatchesTheFullNumberOrALongerOneBeginningWithIt) {
  struct Case {
    const char* source;
    const char* report;
    bool match;
  } cases[] = {
      {"2026122601", "2026122601", true},
      {" 2026122601 ", "2026122601  ", true},  // blanks around do not count
      {"20261226011", "2026122601", true},     // longer, beginning with the number
      {"202612260", "2026122601", false},      // shorter
      {"2026122602", "2026122601", false},
      {"12026122601", "2026122601", false},    // the number inside, not at the start
      {"2026122601", "", false},               // no number matches nothing
      {"", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(documentMatches(QString::fromUtf8(c.source), QString::fromUtf8(c.report)), c.match)
        << c.source << " / " << c.report;
}

// A source row: its number and, per field, the value it holds.
using aggregate::testing::Values;

using aggregate::testing::addRow;

// Every imported field of each source with a value of its own (one decimal
// fits every width), so a field copied from the wrong place shows.
Values numbered(std::initializer_list<const char*> fields, double base) {
  // The step is added before the value is stored, so base 3 with three fields gives 3.1, 3.2 and
  // 3.3. The ten density fields run from 1.1 to 2.0 and the next base in that set is 3, so the
  // ranges of two tables do not overlap. Keep that gap when adding fields.
  Values v;
  double x = base;
  for (const char* f : fields) v[QString::fromUtf8(f)] = (x += 0.1);
  return v;
}

// Holds the planted data and the open report for one test. Member order counts: the session
// reference is taken from the plant, so the plant has to be constructed first. The source map
// serves both as the data that fill writes and as the expected values that src reads back.
struct Fixture {
  Plant plant;
  xb::Session& s = plant.rt->session();
  xb::WorkArea* report = nullptr;
  QList<QString> picked;  // titles of the lists shown
  int pickRecno = 1;

  // Table name to the fields of its single row. A table erased from here before fill gets no row
  // and stays empty.
  std::map<QString, Values> sources;

  explicit Fixture(Report r) {
    const auto density = numbered({"BIJUNG1", "BIJUNG2", "BIJUNG11", "BIJUNG12", "BIJUNG21", "BIJUNG22", "HUBSU1",
                                   "HUBSU2", "GIBIJU", "GIHUB"},
                                  1);
    Values jr;
    // The masses lie far above the trial values: JR1 is 100.5 and JR10 is 1000.5, so neither a
    // swapped sieve nor a trial value landing in a mass can go unnoticed.
    for (int k = 1; k <= 10; ++k) jr[QStringLiteral("JR%1").arg(k)] = 100 * k + 0.5;
    if (r == Report::GRADE25) {
      sources = {{"AGG40", density},
                 {"GUNIT", numbered({"GUNIT1", "GUNIT2", "GIBIJU"}, 3)},
                 {"JUMTO", numbered({"JUMTO1", "JUMTO2", "JBI"}, 4)},
                 {"NO200", numbered({"NO2001", "NO2002", "GIBIJU"}, 5)},
                 {"ANJUNG", numbered({"ANJUNG", "HAPBU"}, 6)},
                 {"LOS", numbered({"LOS1", "GIBIJU"}, 7)},
                 {"YUNSUK", numbered({"YUNSUK", "YUNSUK1", "GIJUN"}, 8)},
                 {"IPTEST", numbered({"IPAN1", "IPAN2", "IPAN", "SILPAN", "IP"}, 9)},
                 {"NEWGR25", jr}};
    } else {
      // The fine report has eight masses, so the last two of the shared ten are dropped before its
      // map is built.
      jr.erase("JR9");
      jr.erase("JR10");
      sources = {{"SAND", density},
                 {"GUNIT", numbered({"GUNIT1", "GUNIT2", "GIBIJU"}, 3)},
                 {"JUMTO", numbered({"JUMTO1", "JUMTO2", "JBI"}, 4)},
                 {"NO200", numbered({"NO2001", "NO2002", "GIBIJU"}, 5)},
                 {"ANJUNG2", numbered({"ANJUNG", "HAPBU"}, 6)},
                 {"YUM", numbered({"YUMAVE1", "YUMAVE2", "KIJUN"}, 0)},
                 {"NEWGR5", jr}};
    }
    // The report takes area 1, and the coarse test later expects that area to be selected again
    // after the import has opened its sources in others.
    report = &s.use(testRecordOpener(plant.data())(reportName(r)), reportName(r), 1);
    report->appendBlank();
    report->replace("DOCUNO", "2026122601");
  }

  // One document of the report's number in every source but `missing`,
  // which holds another number only.
  void fill(const QString& missing) {
    // The other number does not begin with the report's, so that table has a row but no match, and
    // the import must ask. An argument that names no table, such as an empty one, gives every
    // source the matching number.
    for (const auto& [table, values] : sources)
      addRow(plant, table, table == missing ? QStringLiteral("2026122509") : QStringLiteral("2026122601"), values);
  }

  ImportResult run(Report r) {
    // The callback is reached only when the import needs a choice. It records the title, checks
    // that the table handed over is open in the area the source declares and holds its one row,
    // then answers with pickRecno.
    return data_load(r, s, testRecordOpener(plant.data()), *report, QStringLiteral("2026122601"),
                     [this](const ImportSource& src, xb::WorkArea& table) {
                       picked << src.title;
                       EXPECT_EQ(table.number(), src.area);
                       EXPECT_EQ(table.reccount(), 1);
                       return pickRecno;
                     });
  }

  // The lookup uses at, so a table name mistyped in an expectation throws instead of quietly
  // comparing with 0.
  double src(const char* table, const char* field) const { return sources.at(table).at(field).toDouble(); }
  double got(const char* field) const { return report->get(QString::fromUtf8(field)).toDouble(); }
};

// One expected copy from a source field to a report field. With a null field the table name is not
// looked up and serves the reader only.
struct Expect {
  const char* reportField;
  const char* table;
  const char* field;  // nullptr: 0
};

// Compares as doubles with a small tolerance and names the report field on failure, since the
// failing line is the same for the whole list.
void check(const Fixture& f, std::initializer_list<Expect> expected) {
  for (const Expect& e : expected)
    EXPECT_DOUBLE_EQ(f.got(e.reportField), e.field ? f.src(e.table, e.field) : 0.0) << e.reportField;
}

// One source, JUMTO, has no matching row, so exactly one list may be shown while the other eight
// match by number.
TEST(AcceptanceImport, CoarseReportTakesEveryTestAndPicksTheMissingOne) {
  Fixture f(Report::GRADE25);
  f.fill("JUMTO");
  // Values of the second trials that the one-result tests must set back to 0.
  for (const char* field : {"ANJUNG2", "MAMO2", "YUNSUK2"}) f.report->replace(field, 9.9);
  const ImportResult r = f.run(Report::GRADE25);

  EXPECT_EQ(f.picked, QList<QString>{QStringLiteral(" >   점 토 함 유 량 시 험  < ")});
  // The fatal form stops here if the count is wrong; the loop below would otherwise pass over an
  // empty list without checking anything.
  ASSERT_EQ(r.sources.size(), 9);
  for (const SourceOutcome& o : r.sources) {
    EXPECT_EQ(o.how, o.table == "JUMTO" ? How::Picked : How::Matched) << o.table.toStdString();
    EXPECT_EQ(o.recno, 1);
  }
  // The density test fills 12 fields, because its one GIBIJU goes to three limits, and seven
  // further tests fill 3 each: 12 + 21 = 33. The second trials set to 0 count as written.
  EXPECT_EQ(r.written.size(), 43);  // 33 trials and standards, 10 masses
  check(f, {{"PYOGUN1", "AGG40", "BIJUNG1"},   {"PYOGUN2", "AGG40", "BIJUNG2"},   {"JULGUN1", "AGG40", "BIJUNG11"},
            {"JULGUN2", "AGG40", "BIJUNG12"},  {"GUDBOGI1", "AGG40", "BIJUNG21"}, {"GUDBOGI2", "AGG40", "BIJUNG22"},
            {"HUBSU1", "AGG40", "HUBSU1"},     {"HUBSU2", "AGG40", "HUBSU2"},     {"G_JGUN", "AGG40", "GIBIJU"},
            {"G_PGUN", "AGG40", "GIBIJU"},     {"G_GGUN", "AGG40", "GIBIJU"},     {"G_HUB", "AGG40", "GIHUB"},
            {"DANWI1", "GUNIT", "GUNIT1"},     {"DANWI2", "GUNIT", "GUNIT2"},     {"G_DAN", "GUNIT", "GIBIJU"},
            {"JUMTO1", "JUMTO", "JUMTO1"},     {"JUMTO2", "JUMTO", "JUMTO2"},     {"G_JUM", "JUMTO", "JBI"},
            {"TONG1", "NO200", "NO2001"},      {"TONG2", "NO200", "NO2002"},      {"G_TONG", "NO200", "GIBIJU"},
            {"ANJUNG1", "ANJUNG", "ANJUNG"},   {"ANJUNG2", "ANJUNG", nullptr},    {"G_AN", "ANJUNG", "HAPBU"},
            {"MAMO1", "LOS", "LOS1"},          {"MAMO2", "LOS", nullptr},         {"G_MA", "LOS", "GIBIJU"},
            {"YUNSUK1", "YUNSUK", "YUNSUK"},   {"YUNSUK2", "YUNSUK", nullptr},    {"G_YUN", "YUNSUK", "GIJUN"},
            {"IBPAN1", "IPTEST", "IPAN1"},     {"IBPAN2", "IPTEST", "IPAN2"},     {"G_IP", "IPTEST", "IP"},
            {"JR1", "NEWGR25", "JR1"},         {"JR10", "NEWGR25", "JR10"}});
  // The solids percentage is not imported.
  EXPECT_EQ(f.got("SILJUK1"), 0);
  // Each source stays open in its own area; the report's area is current again.
  EXPECT_EQ(f.s.alias(27), QStringLiteral("IPTEST"));
  EXPECT_EQ(f.s.selected(), 1);
}

// Here the count is 12 for the density test plus 3 for each of five others, 27 in all, and the
// expectations below are a sample of them.
TEST(AcceptanceImport, FineReportTakesItsSevenTests) {
  Fixture f(Report::GRADE5);
  f.fill("YUM");
  f.report->replace("YU_CODE", 4);
  const ImportResult r = f.run(Report::GRADE5);
  EXPECT_EQ(f.picked, QList<QString>{QStringLiteral(" >   모 래 염 화 물 시 험     < ")});
  ASSERT_EQ(r.sources.size(), 7);
  EXPECT_EQ(r.written.size(), 35);  // 27 trials and standards, 8 masses
  check(f, {{"PYOGUN1", "SAND", "BIJUNG1"}, {"JULGUN2", "SAND", "BIJUNG12"}, {"GUDBOGI1", "SAND", "BIJUNG21"},
            {"G_HUB", "SAND", "GIHUB"},      {"DANWI2", "GUNIT", "GUNIT2"},  {"TONG2", "NO200", "NO2002"},
            {"ANJUNG1", "ANJUNG2", "ANJUNG"}, {"ANJUNG2", "ANJUNG2", nullptr}, {"G_AN", "ANJUNG2", "HAPBU"},
            {"YUM1", "YUM", "YUMAVE1"},      {"YUM2", "YUM", "YUMAVE2"},     {"G_YUM", "YUM", "KIJUN"},
            {"JR1", "NEWGR5", "JR1"},        {"JR8", "NEWGR5", "JR8"}});
  // The organic-impurity choice is the report's own.
  EXPECT_EQ(f.got("YU_CODE"), 4);
}

// Not choosing and having nothing to choose from are separate outcomes, and neither is a failure.
// In both the report keeps its earlier values, which is why the fields are seeded with 0.5 and not
// left at 0.
TEST(AcceptanceImport, AListClosedWithoutAChoiceAndAnEmptyTableLeaveTheReportAlone) {
  Fixture f(Report::GRADE25);
  // JUMTO holds another number only, YUNSUK holds nothing at all.
  f.sources.erase("YUNSUK");
  f.fill("JUMTO");
  for (const char* field : {"JUMTO1", "JUMTO2", "G_JUM", "YUNSUK1", "YUNSUK2", "G_YUN"}) f.report->replace(field, 0.5);
  f.pickRecno = 0;
  const ImportResult r = f.run(Report::GRADE25);
  // No list for an empty table: there is nothing to pick.
  EXPECT_EQ(f.picked.size(), 1);
  // Keyed by table name so that the checks do not depend on the order in which the sources are
  // reported.
  std::map<QString, How> how;
  for (const SourceOutcome& o : r.sources) how[o.table] = o.how;
  EXPECT_EQ(how["JUMTO"], How::NotChosen);
  EXPECT_EQ(how["YUNSUK"], How::Empty);
  EXPECT_EQ(how["AGG40"], How::Matched);
  // The second trials are included: the zeroing done for one-result tests such as YUNSUK must not
  // happen when no row was taken.
  for (const char* field : {"JUMTO1", "JUMTO2", "G_JUM", "YUNSUK1", "YUNSUK2", "G_YUN"})
    EXPECT_EQ(f.got(field), 0.5) << field;
  // The others are taken all the same.
  EXPECT_DOUBLE_EQ(f.got("PYOGUN1"), f.src("AGG40", "BIJUNG1"));
  EXPECT_TRUE(r.failures().isEmpty());
}

TEST(AcceptanceImport, ATableThatCannotBeOpenedIsReportedAndTheRestIsTaken) {
  Fixture f(Report::GRADE5);
  f.fill("");
  f.report->replace("TONG1", 0.5);
  // The washing test's table is gone from the folder.
  const QString dbf = schema::tablePath(f.plant.data(), schema::table("NO200"));
  // The file is removed after fill, which needs the table to add its row, and before run.
  ASSERT_TRUE(QFile::remove(dbf)) << dbf.toStdString();
  const ImportResult r = f.run(Report::GRADE5);
  // Fatal because the next line reads the first entry, which an empty list does not have.
  ASSERT_EQ(r.failures().size(), 1);
  EXPECT_TRUE(r.failures().first().contains(QStringLiteral("NO200")));
  EXPECT_EQ(f.got("TONG1"), 0.5);
  EXPECT_DOUBLE_EQ(f.got("YUM1"), f.src("YUM", "YUMAVE1"));
  // A table that fails to open must not lead to a list, and the remaining sources match by number.
  EXPECT_TRUE(f.picked.isEmpty());
}

}  // namespace
}  // namespace aggregate
