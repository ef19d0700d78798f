// The write-kind guard: a write of a shared table's row outside an entry, a
// step or a declared system write is named by its caller; at a plant it is
// taken as an entry of the fields it changes.
#include "platform/xbase/writekinds.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/xbase/cursor.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"

namespace xb {
namespace {

Field C(const char* n, int w) { return Field{n, FieldType::Character, w, 0}; }
Field N(const char* n, int w, int d) { return Field{n, FieldType::Numeric, w, d}; }

struct Guarded : ::testing::Test {
  QTemporaryDir dir;
  QString path;
  GuardMode was = guardMode();
  void SetUp() override {
    path = dir.filePath("LOTS.DBF");
    DbfTable::create(path, {C("CODE", 4), N("SL", 5, 1)});
    auto t = DbfTable::open(path);
    t->append(Row{{QStringLiteral("0001"), 0.0}, false});
    judgeTestSources(true);
    clearPlainWrites();
  }
  void TearDown() override {
    judgeTestSources(false);
    setGuardMode(was);
    setClashHandler(nullptr);
    clearPlainWrites();
  }
  double onDisk() { return DbfTable::open(path)->read(1).values[1].toDouble(); }
  // Another workstation, a process of its own, stores `sl`.
  void otherStores(double sl) {
    const QString p = path;
    const pid_t pid = testing::spawn([p, sl] {
      Session other;
      WorkArea& wa = other.use(p, "lots", 1);
      wa.go(1);
      SystemWrites tool("test peer");
      wa.replace("sl", sl);
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(testing::waitFor(pid), 0);
  }
};

// Which writes the guard names, by the kind the writer declared.
TEST_F(Guarded, APlainWriteIsNamedByItsCallerAndTheDeclaredKindsAreNot) {
  setGuardMode(GuardMode::Report);
  struct Case {
    const char* what;
    std::function<void(WorkArea&)> write;
    bool named;
  };
  const Case cases[] = {
      {"plain", [](WorkArea& wa) { wa.replace("sl", 1.0); }, true},
      {"fields", [](WorkArea& wa) { wa.replaceFields({{"sl", 2.0}}); }, true},
      {"over a base", [](WorkArea& wa) { wa.replaceOver(2, 3.0, wa.get(2)); }, true},
      {"step", [](WorkArea& wa) { StepWrites s; wa.replace("sl", 4.0); }, false},
      {"system", [](WorkArea& wa) { SystemWrites s("migration"); wa.replace("sl", 5.0); }, false},
      {"entry's own", [](WorkArea& wa) { EntryWrites e; wa.replace("sl", 6.0); }, false},
      {"entry", [](WorkArea& wa) { wa.enter(2, 7.0, wa.get(2)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearPlainWrites();
    Session s;
    WorkArea& wa = s.use(path, "lots", 1);
    wa.go(1);
    c.write(wa);
    const QStringList named = plainWrites();
    if (c.named) {
      ASSERT_EQ(named.size(), 1);
      EXPECT_TRUE(named[0].contains(QStringLiteral("writekinds_test.cpp"))) << named[0].toStdString();
      EXPECT_TRUE(named[0].contains(QStringLiteral("LOTS"), Qt::CaseInsensitive)) << named[0].toStdString();
    } else {
      EXPECT_TRUE(named.isEmpty()) << named.join(QStringLiteral("\n")).toStdString();
    }
    s.closeAll();
  }
  // A table this program alone holds is no shared table.
  clearPlainWrites();
  auto cur = Cursor::create("T", {C("CODE", 4)});
  WorkArea own(cur);
  own.appendBlank();
  own.replace("code", QStringLiteral("X"));
  EXPECT_TRUE(plainWrites().isEmpty());
  // The tests' own setup is theirs.
  judgeTestSources(false);
  Session s;
  WorkArea& wa = s.use(path, "lots", 1);
  wa.go(1);
  wa.replace("sl", 8.0);
  EXPECT_TRUE(plainWrites().isEmpty());
}

// At a plant a plain write is an entry of the field it changes: in the file
// at once under buffering, and another workstation's change asked about.
TEST_F(Guarded, AtAPlantAPlainWriteIsAnEntryOfItsField) {
  setGuardMode(GuardMode::Plant);
  for (const Resolve answer : {Resolve::Mine, Resolve::Theirs}) {
    SCOPED_TRACE(answer == Resolve::Mine ? "mine" : "theirs");
    Session s;
    WorkArea& wa = s.use(path, "lots", 1);
    wa.setBuffering(Buffering::Table);
    wa.go(1);
    int asked = 0;
    setClashHandler([&](const FieldClash&) {
      ++asked;
      return answer;
    });
    wa.replace("sl", 150.0);
    EXPECT_EQ(onDisk(), 150.0);  // not left for a commit at closing
    EXPECT_FALSE(wa.modified());
    otherStores(120.0);
    wa.replace("sl", 130.0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(onDisk(), answer == Resolve::Mine ? 130.0 : 120.0);
    // A field written back as it was read is no entry: nothing asked.
    wa.replace("code", wa.get("code"));
    EXPECT_EQ(asked, 1);
    setClashHandler(nullptr);
    s.closeAll();
    otherStores(0.0);
  }
}

// Under the test harness's "fail" a plain write stops the program at once,
// naming the caller.
TEST_F(Guarded, FailStopsAtOnceNamingTheCaller) {
  ASSERT_DEATH(
      {
        setGuardMode(GuardMode::Fail);
        Session s;
        WorkArea& wa = s.use(path, "lots", 1);
        wa.go(1);
        wa.replace("sl", 1.0);
      },
      "plain write of a shared table's row.*writekinds_test.cpp");
}

}  // namespace
}  // namespace xb
