/*
 * Checks the lookup from the pure choice of slots up to the write into a batch record. The first
 * tests build a Log in memory and call valuesInForce() and boxOf() directly. The later ones use
 * LookupPlant, which keeps real tables: addLog() appends logs, moistureInForce() runs with a
 * StubCaller in place of a form, and stored() reads the batch row back through a separately opened
 * table. ddocuno and finame must be set before the lookup, as it takes the date and the kind of
 * screen from them.
 */
#include "plant/moisture/lookup.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QWidget>
#include <map>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include "plant/moisture/browse.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "shell/test_plant.h"

namespace moisture {
namespace {

TEST(InForce, TheLatestTimedSlotAtOrBeforeTheMixingTime) {
  Log log;
  log.sand[0] = {"08:00", 0, 0, 0, 0, 0, 0, 4.5};
  log.sand[1] = {"13:00", 0, 0, 0, 0, 0, 0, 5.2};
  struct Case {
    const char* at;
    double value;
  };
  // 12:59 is minute 779, one short of the 13:00 slot, so the boundary itself is tested from both
  // sides.
  for (const Case c : {Case{"12:59", 4.5}, Case{"13:00", 5.2}, Case{"07:59", 0.0}, Case{"23:59", 5.2}})
    EXPECT_DOUBLE_EQ(valuesInForce(log, minutesOf(c.at)).sand[0], c.value) << c.at;

  // An empty slot between two measurements ends nothing.
  Log gap;
  // Indexes 4 to 7 belong to the second gravel. Index 5 stays blank between the two measurements.
  gap.gravel[4] = {"08:00", 0, 0, 0, 0, 0, 1.1};
  gap.gravel[6] = {"13:00", 0, 0, 0, 0, 0, 1.7};
  EXPECT_DOUBLE_EQ(valuesInForce(gap, minutesOf("14:00")).gravel[1], 1.7);
  EXPECT_DOUBLE_EQ(valuesInForce(gap, minutesOf("12:00")).gravel[1], 1.1);

  // Equal times: the later slot.
  Log same;
  // Indexes 8 to 11 belong to the third sand.
  same.sand[8] = {"09:00", 0, 0, 0, 0, 0, 0, 3.0};
  same.sand[9] = {"09:00", 0, 0, 0, 0, 0, 0, 3.4};
  EXPECT_DOUBLE_EQ(valuesInForce(same, 540).sand[2], 3.4);
  EXPECT_DOUBLE_EQ(valuesInForce(same, 539).sand[2], 0.0);
}

TEST(InForce, OverlapsPerMaterialAndTheThirtyOneFields) {
  Log log;
  log.overlap[2] = {"08:00", 0, 0, 6.5, 0};   // S2 retained
  log.overlap[3] = {"11:00", 0, 0, 7.5, 0};
  log.overlap[6] = {"08:00", 0, 0, 3.1, 0};   // G2 passing
  log.overlap[8] = {"07:00", 0, 0, 9.0, 0};   // S3 retained
  log.overlap[4] = {"08:00", 0, 0, 2.2, 0};   // G1 passing
  // At minute 690 both slots of the second sand have begun, and 11:00 (660) beats 08:00 (480),
  // hence 7.5.
  const InForce v = valuesInForce(log, minutesOf("11:30"));
  EXPECT_DOUBLE_EQ(v.retained[1], 7.5);
  EXPECT_DOUBLE_EQ(v.retained[2], 9.0);
  EXPECT_DOUBLE_EQ(v.passing[0], 2.2);
  EXPECT_DOUBLE_EQ(v.passing[1], 3.1);

  QMap<QString, double> f;
  for (const auto& [name, value] : v.fields()) f.insert(name, value);
  // The map is keyed by name, so the size also proves that no field name occurs twice.
  ASSERT_EQ(f.size(), 31);
  for (const char* k : {"g1s2", "g2s2", "g3s2", "g4s2"}) EXPECT_DOUBLE_EQ(f[k], 7.5) << k;
  for (const char* k : {"s1g2", "s2g2", "s3g2"}) EXPECT_DOUBLE_EQ(f[k], 3.1) << k;
  for (const char* k : {"s1g3", "s2g3", "s3g3", "s1g4", "s2g4", "s3g4", "pg3", "pg4"}) EXPECT_EQ(f[k], 0.0) << k;
}

TEST(InForce, BoxesByCallerKind) {
  struct Case {
    const char* finame;
    const char* field;
    const char* box;
  };
  // HJBHAP and HJBHAP1 contain none of the batch names, NHJBHAP included, so they get the report's
  // boxes and their overlap names stay unswapped.
  for (const Case c : {Case{"DONG", "pg1", "G1표면수"}, Case{"NHJBHAP", "ps3", "S3표면수"},
                       Case{"WCON", "s3g2", "g2s3"}, Case{"GONGJUNG", "g2s3", "s3g2"},
                       Case{"HJBHAP", "pg1", "표면"}, Case{"HJBHAP", "ps3", "표면6"}, Case{"HJBHAP", "g2s3", "g2s3"},
                       Case{"HJBHAP1", "s1g1", "s1g1"}})
    EXPECT_EQ(boxOf(c.finame, c.field), QString::fromUtf8(c.box)) << c.finame << " " << c.field;
}

// A batch screen that only records what it was shown.
struct StubCaller : Caller {
  // Keyed by box name: two fields sent to one box would show up as a missing entry in the size
  // check.
  std::map<QString, double> shown;
  // Starts true, so that false proves clearCheck2() was called.
  bool check2 = true;
  void show(const QString& box, double value) override { shown[box] = value; }
  void clearCheck2() override { check2 = false; }
};

// A plant with one batch row, DOCUNO 2026031503, whose other fields start blank. The table and its
// row are made before startWith() is given the table's name.
struct LookupPlant : shell::testing::Plant {
  QWidget form;
  LookupPlant() {
    QList<xb::Field> f{{"DOCUNO", xb::FieldType::Character, 10}};
    // The columns come from InForce::fields() itself, so the table has a place for each field the
    // lookup writes.
    for (const auto& [name, value] : InForce{}.fields()) f.push_back({name.toUpper(), xb::FieldType::Numeric, 6, 1});
    xb::Container::open(kdbf()).createTable("BATCH", f);
    auto t = xb::Container::open(kdbf()).openTable("BATCH");
    xb::Row row = t->blankRow();
    row.values[0] = QStringLiteral("2026031503");
    t->append(row);
    startWith(form, "BATCH");
  }
  // Keys of `values` must be lower case, because the field names are lowered before the search. A
  // key that matches no field is ignored without a failure, and fields not named keep their blank
  // value.
  void addLog(const QString& docuno, const std::map<QString, QVariant>& values) {
    auto t = xb::Container::open(kdbf()).openTable("PYO1");
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i) {
      const QString name = t->fields()[i].name.toLower();
      if (name == "docuno") row.values[i] = docuno;
      if (auto it = values.find(name); it != values.end()) row.values[i] = it->second;
    }
    t->append(row);
  }
  // Opens the table anew, so it sees what was committed and not what the session's work area
  // holds.
  double stored(const QString& field) {
    auto t = xb::Container::open(kdbf()).openTable("BATCH");
    return t->read(1).values[t->fieldIndex(field)].toDouble();
  }
};

TEST(MoistureInForce, TheBatchDaysLogIntoTheCallersRecord) {
  LookupPlant p;
  p.addLog("2026031401", {{"time1", "08:00"}, {"p1", 9.9}});
  // The slot numbers run through all materials: time1 and time2 are the first sand, gtime5 the
  // second gravel, jtime3 the second sand's overlap and jtime7 the second gravel's.
  p.addLog("2026031501", {{"time1", "08:00"}, {"p1", 4.5}, {"time2", "13:00"}, {"p2", 5.2},
                          {"gtime5", "8:30"}, {"gp5", 1.3}, {"jtime3", "08:00"}, {"jp3", 6.0},
                          {"jtime7", "08:00"}, {"jp7", 2.5}});
  // A second log of the same day, which must not be taken: the first one found counts, so 7.7
  // never appears.
  p.addLog("2026031502", {{"time1", "08:00"}, {"p1", 7.7}});
  p.g.set("ddocuno", "2026031503");

  struct Case {
    const char* finame;
    const char* sandBox;
    const char* gravelBox;
    const char* retainedBox;  // shows g2s2
  };
  // Both kinds of screen run over the same record and must differ only in the boxes. The stored
  // overlap g2s2 is 6.0 either way.
  for (const Case c : {Case{"HJBHAP", "표면4", "표면1", "g2s2"}, Case{"DONG", "S1표면수", "G2표면수", "s2g2"}}) {
    p.g.set("finame", c.finame);
    StubCaller caller;
    bool asked = false;
    // The picker would set `asked`, so a lookup that asks despite a log of the day is noticed.
    ASSERT_TRUE(moistureInForce(*p.rt, caller, minutesOf("12:59"), [&](xb::WorkArea&) { return asked = true; }));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(caller.check2);
    EXPECT_DOUBLE_EQ(caller.shown.at(QString::fromUtf8(c.sandBox)), 4.5) << c.finame;
    EXPECT_DOUBLE_EQ(caller.shown.at(QString::fromUtf8(c.gravelBox)), 1.3) << c.finame;
    EXPECT_DOUBLE_EQ(caller.shown.at(QString::fromUtf8(c.retainedBox)), 6.0) << c.finame;
    EXPECT_EQ(caller.shown.size(), 31u);
    EXPECT_EQ(p.rt->session().area(20)->alias().toLower(), "pyo1");
    EXPECT_EQ(p.rt->session().current().number(), 1);
  }
  // Committed: another reader of the table sees the values.
  EXPECT_DOUBLE_EQ(p.stored("ps1"), 4.5);
  EXPECT_DOUBLE_EQ(p.stored("pg2"), 1.3);
  for (const char* f : {"g1s2", "g2s2", "g3s2", "g4s2"}) EXPECT_DOUBLE_EQ(p.stored(f), 6.0) << f;
  for (const char* f : {"s1g2", "s2g2", "s3g2"}) EXPECT_DOUBLE_EQ(p.stored(f), 2.5) << f;
  for (const char* f : {"s1g3", "s3g4", "pg3", "pg4"}) EXPECT_EQ(p.stored(f), 0.0) << f;

  StubCaller later;
  // An empty picker is enough here because the day has a log. One minute after the case above, the
  // 13:00 slot takes over.
  ASSERT_TRUE(moistureInForce(*p.rt, later, minutesOf("13:00"), {}));
  EXPECT_DOUBLE_EQ(p.stored("ps1"), 5.2);
}

TEST(MoistureInForce, NoLogOfTheDateAsksAndAChoiceIsNeeded) {
  LookupPlant p;
  p.addLog("2026031401", {{"time1", "08:00"}, {"p1", 3.3}});
  p.addLog("2026031601", {{"time1", "08:00"}, {"p1", 6.6}});
  p.g.set("ddocuno", "2026031503");
  p.g.set("finame", "DONG");

  StubCaller closed;
  EXPECT_FALSE(moistureInForce(*p.rt, closed, 600, [](xb::WorkArea&) { return false; }));
  EXPECT_TRUE(closed.shown.empty());
  // A refused choice leaves the caller's check mark alone, unlike a completed lookup.
  EXPECT_TRUE(closed.check2);
  EXPECT_EQ(p.stored("ps1"), 0.0);
  EXPECT_EQ(p.rt->session().current().number(), 1);

  StubCaller chosen;
  // The log is read from the row the picker leaves the area on, here the last one, of the 16th.
  ASSERT_TRUE(moistureInForce(*p.rt, chosen, 600, [](xb::WorkArea& logs) {
    logs.goBottom();
    return true;
  }));
  EXPECT_DOUBLE_EQ(p.stored("ps1"), 6.6);
}

// The picker window: a row is taken only when chosen; closing it takes none.
TEST(MoistureInForce, ThePickerWindowTakesOnlyAChosenRow) {
  LookupPlant p;
  p.addLog("2026031401", {{"time1", "08:00"}, {"p1", 3.3}});
  p.addLog("2026031601", {{"time1", "08:00"}, {"p1", 6.6}});
  p.g.set("ddocuno", "2026031503");
  p.g.set("finame", "DONG");
  auto answer = [](bool choose) {
    // The timer must be queued before the lookup starts, since the dialog blocks the test. It
    // fires inside the dialog's own event loop.
    QTimer::singleShot(0, [choose] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      auto* t = d->findChild<QTableWidget*>();
      ASSERT_EQ(t->rowCount(), 2);
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8(" >  표면수 및 입도 관리 일보  < "));
      // The second row is made current in both runs, so only accept or reject decides whether it
      // is taken.
      t->setCurrentCell(1, 0);
      choose ? d->accept() : d->reject();
    });
  };
  StubCaller closed;
  answer(false);
  EXPECT_FALSE(moistureInForce(*p.rt, closed, 600, logPicker(nullptr)));
  EXPECT_TRUE(closed.shown.empty());
  StubCaller chosen;
  answer(true);
  EXPECT_TRUE(moistureInForce(*p.rt, chosen, 600, logPicker(nullptr)));
  EXPECT_DOUBLE_EQ(p.stored("ps1"), 6.6);
}

// The pickers and the panel lists show a date as every list does, never the
// raw value of its cursor or field.
TEST(LogLists, ShowADateAsTheListsDoAndAnEmptyOneBlank) {
  // A time of day is dropped from a date, text is trimmed, and a null date gives an empty text
  // whether it is a null QDate or a variant with only the type.
  const struct {
    QVariant value;
    const char* shown;
  } cases[] = {
      {QDate(2099, 3, 1), "2099.03.01"},
      {QDateTime(QDate(2099, 12, 31), QTime(23, 59)), "2099.12.31"},
      {QDate(), ""},
      {QVariant(QMetaType(QMetaType::QDate)), ""},
      {QStringLiteral(" 08:10 "), "08:10"},
  };
  for (const auto& c : cases) EXPECT_EQ(listCell(c.value), QString::fromUtf8(c.shown)) << c.value.toString().toStdString();
}

}  // namespace
}  // namespace moisture
