// Work areas over real DBF files: two sessions stand for two workstations
// sharing one data folder (the table's locks exclude each other like two
// machines even within one process).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "platform/xbase/dbf.h"
#include "platform/xbase/query.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workstation_testing.h"

namespace xb {
namespace {

Field C(const char* n, int w) { return Field{n, FieldType::Character, w, 0}; }
Field N(const char* n, int w, int d) { return Field{n, FieldType::Numeric, w, d}; }

class XbDbfSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("GORAE.DBF");
    DbfTable::create(path, {C("CODE", 4), C("GONAME", 20), N("RATE", 6, 2)});
    auto t = DbfTable::open(path);
    const char* names[] = {"한국레미콘", "가나건설", "ABC", "다우산업"};
    int i = 0;
    for (const char* n : names) {
      ++i;
      t->append(Row{{QStringLiteral("%1").arg(i, 4, 10, QChar('0')), fitValue(C("GONAME", 20), QString::fromUtf8(n)),
                     double(i) / 4},
                    false});
    }
  }
  QString onDisk(int recno, int field) {
    auto t = DbfTable::open(path);
    return t->read(recno).values[field].toString().trimmed();
  }

  QTemporaryDir dir;
  QString path;
};

TEST_F(XbDbfSession, UseAgainAndKoreanTagsOverAFile) {
  Session s;
  WorkArea& g = s.use(path, "gorae", 2);
  g.addTag({"거래처별", "goname"});
  g.setOrder("거래처별");
  std::vector<int> order;
  for (g.goTop(); !g.eof(); g.skip()) order.push_back(g.recno());
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));  // ABC, 가나, 다우, 한국
  EXPECT_TRUE(g.seek(QString::fromUtf8("다")));
  EXPECT_EQ(g.recno(), 4);

  WorkArea& g2 = s.use(path, "gorae2", 12, false, true);
  EXPECT_EQ(&g2.store(), &g.store());
  EXPECT_EQ(g2.recno(), 1);
  g2.replace("goname", QString::fromUtf8("나라"));
  EXPECT_TRUE(g.seek(QString::fromUtf8("나라")));  // the other area's tag followed
  EXPECT_EQ(g.recno(), 1);
  EXPECT_EQ(onDisk(1, 1), QString::fromUtf8("나라"));
  EXPECT_THROW(s.use(dir.filePath("NONE.DBF"), {}, 3), Error);

  // A second open of the file handed in as a store joins the same family.
  std::shared_ptr<Store> second(DbfTable::open(path));
  EXPECT_THROW(s.use(second, "g3", 13), Error);
  WorkArea& g3 = s.use(second, "g3", 13, true);
  EXPECT_EQ(&g3.store(), &g.store());
  g3.go(4);
  g3.replace("goname", QString::fromUtf8("가가"));
  EXPECT_TRUE(g.seek(QString::fromUtf8("가가")));
  EXPECT_EQ(g.recno(), 4);
  s.closeAll();
  EXPECT_FALSE(s.used(2));
}

TEST_F(XbDbfSession, CommitLeavesAnotherWorkstationsChangeUntilForced) {
  Session ws1, ws2;
  WorkArea& a = ws1.use(path, "gorae", 2);
  WorkArea& b = ws2.use(path, "gorae", 2);
  a.setBuffering(Buffering::Table);
  a.go(2);
  a.replace("rate", 9.5);
  a.go(3);
  a.replace("rate", 7.25);
  b.go(2);
  b.replace("goname", "OTHER");  // written at once, between a's read and a's commit
  b.replace("rate", 1.25);       // the field a changed too
  b.go(3);
  b.replace("goname", "THIRD");  // a field a left alone

  CommitResult r = a.tableUpdateLocked();
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.lockRefused);
  EXPECT_EQ(r.conflicts, QList<int>{2});
  EXPECT_EQ(onDisk(2, 1), "OTHER");
  EXPECT_EQ(onDisk(2, 2), "1.25");
  EXPECT_EQ(onDisk(3, 1), "THIRD");  // written beside a's change
  EXPECT_EQ(onDisk(3, 2), "7.25");
  a.go(2);
  EXPECT_DOUBLE_EQ(a.get("rate").toDouble(), 9.5);  // still buffered
  EXPECT_EQ(a.modifiedRows(), QList<int>{2});

  r = a.tableUpdateLocked(true);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(onDisk(2, 1), "OTHER");  // the other's change of a field a never touched stays
  EXPECT_EQ(onDisk(2, 2), "9.5");
  b.refresh();
  b.go(2);
  EXPECT_DOUBLE_EQ(b.get("rate").toDouble(), 9.5);
}

TEST_F(XbDbfSession, LocksHeldElsewhereStopCommitsWithoutLosingEdits) {
  Session ws1;
  WorkArea& a = ws1.use(path, "gorae", 2);
  auto other = DbfTable::open(path);  // the other workstation
  a.setBuffering(Buffering::Table);
  a.replace("rate", 1.5);
  a.appendBlank();
  a.replace("code", "0009");

  ASSERT_TRUE(other->lockTable(1));
  CommitResult r = a.tableUpdateLocked(false, 2);
  EXPECT_TRUE(r.lockRefused);
  EXPECT_EQ(other->recordCount(), 4);
  EXPECT_EQ(a.modifiedRows().size(), 2);
  other->unlockTable();

  ASSERT_TRUE(other->lockTable(1));
  r = a.tableUpdate(false);  // plain commit: neither the record nor the append gets through
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.lockFailed, QList<int>{1});
  EXPECT_EQ(r.failed, QList<int>{-1});
  EXPECT_EQ(other->recordCount(), 4);
  EXPECT_EQ(a.modifiedRows().size(), 2);
  other->unlockTable();

  ASSERT_TRUE(other->lockRecord(1, 1));
  r = a.tableUpdate(false);  // plain commit: row 1 is locked, the append goes through
  EXPECT_EQ(r.lockFailed, QList<int>{1});
  ASSERT_EQ(r.appended.size(), 1);
  EXPECT_EQ(r.appended[0].second, 5);
  other->unlockRecord(1);
  EXPECT_TRUE(a.tableUpdate().ok);
  EXPECT_EQ(onDisk(1, 2), "1.5");
  EXPECT_EQ(onDisk(5, 0), "0009");

  // Without buffering a refused record lock is an error and nothing is written.
  a.setBuffering(Buffering::None);
  a.go(1);
  ASSERT_TRUE(other->lockRecord(1, 1));
  EXPECT_THROW(a.replace("rate", 2.0), Error);
  other->unlockRecord(1);
  EXPECT_EQ(onDisk(1, 2), "1.5");
}

TEST_F(XbDbfSession, WholeTableReadsWaitForTheTableLock) {
  Session ws1;
  WorkArea& a = ws1.use(path, "gorae", 2);
  auto other = DbfTable::open(path);
  ASSERT_TRUE(other->lockTable(1));
  EXPECT_THROW(a.count(), Error);  // after the run-wide retries
  EXPECT_THROW(Query::from(a).run("q"), Error);
  other->unlockTable();
  EXPECT_EQ(a.count(), 4);
  // A table lock of our own is not taken twice, nor dropped by the read.
  ASSERT_TRUE(a.store().lockTable(1));
  EXPECT_EQ(a.count(), 4);
  EXPECT_FALSE(other->lockRecord(1, 1));
  a.store().unlockTable();
  EXPECT_TRUE(other->lockRecord(1, 1));
}

// Whether another process gets the record lock at once: 0 yes, 1 no.
int otherProcessLocks(const QString& path, int recno) {
  const pid_t pid = xb::testing::spawn([&] { return DbfTable::open(path)->lockRecord(recno, 1) ? 0 : 1; });
  return xb::testing::waitFor(pid);
}

TEST_F(XbDbfSession, ACallersRecordLockOutlivesTheEditsOfAnUnbufferedArea) {
  Session ws1;
  WorkArea& a = ws1.use(path, "gorae", 2);
  a.go(2);
  ASSERT_TRUE(a.store().lockRecord(2, 1));
  auto other = DbfTable::open(path);  // a second open file description
  a.replace("rate", 7.0);
  EXPECT_EQ(otherProcessLocks(path, 2), 1);
  EXPECT_FALSE(other->lockRecord(2, 1));
  a.replace("goname", fitValue(C("GONAME", 20), "EDITED"));
  a.replace("code", "0099");
  EXPECT_EQ(otherProcessLocks(path, 2), 1);
  EXPECT_FALSE(other->lockRecord(2, 1));
  EXPECT_EQ(otherProcessLocks(path, 3), 0);  // only that record
  EXPECT_EQ(onDisk(2, 0), "0099");
  EXPECT_EQ(onDisk(2, 2), "7");
  a.store().unlockRecord(2);
  EXPECT_EQ(otherProcessLocks(path, 2), 0);
  EXPECT_TRUE(other->lockRecord(2, 1));
  other->unlockRecord(2);

  // Counted per record: the table's own second lock needs its own unlock.
  ASSERT_TRUE(a.store().lockRecord(4, 1));
  ASSERT_TRUE(a.store().lockRecord(4, 1));
  a.store().unlockRecord(4);
  EXPECT_FALSE(other->lockRecord(4, 1));
  a.store().unlockRecord(4);
  EXPECT_TRUE(other->lockRecord(4, 1));
  other->unlockRecord(4);

  // A locked commit inside a table lock of the caller leaves it held.
  ASSERT_TRUE(a.store().lockTable(1));
  a.setBuffering(Buffering::Table);
  a.go(1);
  a.replace("rate", 3.0);
  ASSERT_TRUE(a.tableUpdateLocked().ok);
  EXPECT_FALSE(other->lockRecord(3, 1));
  a.store().unlockTable();
  EXPECT_TRUE(other->lockRecord(3, 1));
}

TEST_F(XbDbfSession, TwoProcessesCommittingOverlappingEdits) {
  Session ws1;
  WorkArea& a = ws1.use(path, "gorae", 2);
  a.setBuffering(Buffering::Table);
  a.go(1);
  a.replace("rate", 11.0);
  a.go(2);
  a.replace("rate", 12.0);

  // The other workstation edits rows 2 and 3 and commits through the locked save.
  const pid_t pid = xb::testing::spawn([this] {
    Session ws2;
    WorkArea& b = ws2.use(path, "gorae", 2);
    b.setBuffering(Buffering::Table);
    b.go(2);
    b.replace("rate", 22.0);
    b.go(3);
    b.replace("rate", 23.0);
    return b.tableUpdateLocked().ok ? 0 : 3;
  });
  ASSERT_GT(pid, 0);
  ASSERT_EQ(xb::testing::waitFor(pid), 0);

  CommitResult r = a.tableUpdateLocked();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.conflicts, QList<int>{2});
  EXPECT_EQ(onDisk(1, 2), "11");
  EXPECT_EQ(onDisk(2, 2), "22");
  EXPECT_EQ(onDisk(3, 2), "23");
  EXPECT_TRUE(a.tableUpdateLocked(true).ok);
  EXPECT_EQ(onDisk(2, 2), "12");
  EXPECT_EQ(onDisk(3, 2), "23");
}

// Another workstation's commits are seen where this one looks: on the row
// the pointer moves to (the order follows its new key), from the first edit
// of a buffered row, and by the list's look at the file (appends and edits).
TEST_F(XbDbfSession, AnotherWorkstationsCommitsAreSeenWhereThisOneLooks) {
  Session ws1, ws2;
  WorkArea& a = ws1.use(path, "gorae", 2);
  a.indexOn("goname", "거래처별");
  WorkArea& b = ws2.use(path, "gorae", 2);
  a.setBuffering(Buffering::Table);
  for (a.goTop(); !a.eof(); a.skip()) (void)a.get("goname");  // every row read and cached
  b.go(2);
  b.replace("goname", "AAA");
  b.replace("rate", 4.5);
  a.go(2);
  EXPECT_EQ(a.get("goname").toString().trimmed(), "AAA");
  EXPECT_DOUBLE_EQ(a.get("rate").toDouble(), 4.5);
  a.goTop();
  EXPECT_EQ(a.recno(), 2);  // first under its new name

  // The first edit starts from the disk: b's change of another field is kept by a plain commit.
  b.go(3);
  b.replace("rate", 7.75);
  a.go(3);
  b.replace("goname", "ZZZ");  // after a stood on the row, before a edits it
  a.replace("code", "0033");
  ASSERT_TRUE(a.tableUpdate().ok);
  EXPECT_EQ(onDisk(3, 0), "0033");
  EXPECT_EQ(onDisk(3, 1), "ZZZ");
  EXPECT_EQ(onDisk(3, 2), "7.75");

  // The list's look: a row appended and a key changed by b.
  b.appendBlank();
  b.replace("goname", "BBB");
  b.go(4);
  b.replace("goname", "가");
  a.revalidate();
  std::vector<int> order = a.visibleRecnos();
  EXPECT_EQ(order, (std::vector<int>{2, 5, 3, 4, 1}));  // AAA BBB ZZZ 가 한국
  EXPECT_TRUE(a.seek("BBB"));
}

TEST_F(XbDbfSession, OthersAppendsJoinTheTagsAfterRefresh) {
  Session ws1;
  WorkArea& a = ws1.use(path, "gorae", 2);
  a.indexOn("code", "코드별");
  auto other = DbfTable::open(path);
  other->append(Row{{"0007", fitValue(C("GONAME", 20), "NEW"), 1.0}, false});
  a.refresh();
  EXPECT_TRUE(a.seek("0007"));
  EXPECT_EQ(a.recno(), 5);
  EXPECT_EQ(a.count(), 5);
}

// A tag is built when first used. One built at once and kept current, and
// one built only after appends, edits and deletions made by this area (in its
// buffer), by another area over the table, and by another workstation, give
// the same answers; so does the GO TOP that waited for the tag.
TEST_F(XbDbfSession, TagsBuiltOnFirstUseAnswerAsTagsBuiltAtOnce) {
  struct Env {
    Session ws1, ws2;
    WorkArea* eager;
    WorkArea* lazy;
    WorkArea* sibling;
  };
  auto name = [](const char* n) { return fitValue(C("GONAME", 20), QString::fromUtf8(n)); };
  struct Case {
    const char* what;
    std::function<void(WorkArea&)> own;  // done in both areas alike
    std::function<void(Env&)> others;
  };
  const QList<Case> cases{
      {"another area appends, re-keys and deletes", nullptr,
       [&](Env& e) {
         e.sibling->appendRow(Row{{"0005", name("AAA"), 1.0}, false});
         e.sibling->go(3);  // the row the GO TOP found
         e.sibling->replace("goname", name("하늘"));
         e.sibling->go(4);
         e.sibling->deleteRecord();
       }},
      {"another workstation appends and re-keys, seen after refresh", nullptr,
       [&](Env& e) {
         WorkArea& o = e.ws2.use(path, "gorae", 2);
         o.appendRow(Row{{"0005", name("가"), 1.0}, false});
         o.appendRow(Row{{"0006", name("ZZ"), 1.0}, false});
         o.go(3);
         o.replace("goname", name("힘"));
         e.eager->refresh();
         e.lazy->refresh();
       }},
      {"another area appends many rows", nullptr,
       [&](Env& e) {
         for (int i = 0; i < 100; ++i)
           e.sibling->appendRow(Row{{QString::number(5000 + i), name(i % 2 ? "가가" : "00"), 1.0}, false});
       }},
      {"the area's own buffered appends, edits and deletions",
       [&](WorkArea& a) {
         a.setBuffering(Buffering::Table);
         a.appendRow(Row{{"0007", name("0"), 1.0}, false});
         a.appendRow(Row{{"0008", name("하하"), 1.0}, false});
         a.go(3);
         a.replace("goname", name("나"));
         a.go(1);
         a.deleteRecord();
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Env e;
    e.eager = &e.ws1.use(path, "eager", 2);
    e.lazy = &e.ws1.use(path, "lazy", 3, false, true);
    e.sibling = &e.ws1.use(path, "other", 4, false, true);
    for (WorkArea* a : {e.eager, e.lazy}) {
      a->addTag({"거래처별", "goname"});
      a->addTag({"코드별", "code"});
      a->setOrder("거래처별");
      a->goTop();
    }
    ASSERT_EQ(e.eager->recno(), 3);  // looked at: its tag is built now
    if (c.own) {
      c.own(*e.eager);
      c.own(*e.lazy);
    }
    if (c.others) c.others(e);
    if (!c.own) {
      EXPECT_EQ(e.lazy->recno(), e.eager->recno());
      EXPECT_EQ(e.lazy->eof(), e.eager->eof());
    }
    auto answers = [&](WorkArea& a) {
      QStringList out;
      for (const char* tag : {"거래처별", "코드별"}) {
        a.setOrder(tag);
        for (int r : a.visibleRecnos()) out << QString::number(r);
        for (const char* key : {"", "0", "00", "A", "가", "가가", "나", "하늘", "힘", "ZZ", "0005", "5050", "9"}) {
          const bool found = a.seek(QString::fromUtf8(key));
          out << QStringLiteral("%1:%2%3").arg(QString::fromUtf8(key)).arg(found ? "=" : "").arg(a.eof() ? 0 : a.recno());
        }
        a.setNear(true);
        a.seek(QString::fromUtf8("나"));
        out << QString::number(a.recno());
        a.setNear(false);
        a.goBottom();
        out << QString::number(a.recno());
      }
      return out;
    };
    EXPECT_EQ(answers(*e.lazy), answers(*e.eager));
    // Built late, the tag is kept current from then on like the other.
    if (!c.own) {
      e.sibling->go(1);
      e.sibling->replace("goname", name("AB"));
      e.sibling->replace("code", "0000");
      EXPECT_EQ(answers(*e.lazy), answers(*e.eager));
    }
  }
}

// A table opened again in the area that holds it is this workstation's own
// copy, whichever way it was opened; another workstation's copy still refuses
// an exclusive open, and a table already open elsewhere in the session too.
TEST_F(XbDbfSession, ReopenedInItsOwnAreaWhateverTheModeButRefusedWhereAnotherHoldsIt) {
  struct Case {
    bool first, second;  // exclusive?
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 then %2").arg(c.first).arg(c.second).toStdString());
    Session ws1;
    WorkArea& a = ws1.use(path, "gorae", 7, c.first);
    a.setBuffering(Buffering::Table);
    a.go(2);
    a.replace("rate", 8.5);  // committed by the reopening, not dropped
    WorkArea& b = ws1.use(path, "gorae", 7, c.second);
    EXPECT_EQ(b.store().exclusive(), c.second);
    EXPECT_FALSE(b.modified());
    EXPECT_EQ(b.recno(), 1);
    b.go(2);
    EXPECT_DOUBLE_EQ(b.store().readFresh(2).values[2].toDouble(), 8.5);
    // The other workstation: an exclusive hold of ours refuses it, and ours is refused by its.
    Session ws2;
    if (c.second) EXPECT_THROW(ws2.use(path, "gorae", 7, false), Error);
    else EXPECT_THROW(ws2.use(path, "gorae", 7, true), Error);
    EXPECT_THROW(ws1.use(path, "gorae", 8, c.second), Error);  // "File is in use" in another area
    ws1.closeAll();
  }
  Session ws1, ws2;
  ws2.use(path, "gorae", 7, false);
  EXPECT_THROW(ws1.use(path, "gorae", 7, true), Error);
  ws1.use(path, "gorae", 7, false);
  EXPECT_THROW(ws1.use(path, "gorae", 7, true), Error);
  EXPECT_FALSE(ws1.used(7));  // closed for the attempt, and not reopened half-way
  ws2.closeAll();
  EXPECT_NO_THROW(ws1.use(path, "gorae", 7, true));
}

TEST_F(XbDbfSession, ExclusiveWorkAndCopyStructure) {
  Session s;
  WorkArea& shared = s.use(path, "gorae", 2);
  shared.go(2);
  shared.deleteRecord();
  EXPECT_THROW(shared.pack(), Error);
  s.close(2);
  WorkArea& ex = s.use(path, "gorae", 2, true);
  ex.pack();
  EXPECT_EQ(ex.reccount(), 3);
  EXPECT_EQ(ex.count(), 3);

  const QString copy = dir.filePath("WORK.DBF");
  ex.copyStructureTo(copy);
  WorkArea& w = s.use(copy, "work", 0);
  EXPECT_EQ(w.reccount(), 0);
  EXPECT_EQ(w.fieldCount(), 3);
  EXPECT_EQ(w.field(2).width, 20);
  EXPECT_EQ(w.appendFrom(ex), 3);
  EXPECT_EQ(w.store().read(3).values[0].toString(), "0004");

  // A grouped query over the file into a cursor.
  WorkArea& q = Query::from(w).select({Column::count("n"), Column::sum("rate", "total")}).into("tot", s);
  EXPECT_DOUBLE_EQ(q.get("n").toDouble(), 3);
  EXPECT_DOUBLE_EQ(q.get("total").toDouble(), 0.25 + 0.75 + 1.0);
}

}  // namespace
}  // namespace xb

namespace xb {
namespace {

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A write into a deleted row is refused whoever deleted it and whichever way
// it is written; the file keeps its bytes and a recall still works.
TEST_F(XbDbfSession, AWriteIntoADeletedRowIsRefused) {
  enum class Deleter { ThisArea, OtherWorkstation };
  enum class Write { Replace, ReplaceRow, ReplaceFields };
  struct Case {
    const char* name;
    Buffering buffering;
    Deleter deleter;
    Write write;
  };
  const Case cases[] = {
      {"unbuffered, deleted here, replace", Buffering::None, Deleter::ThisArea, Write::Replace},
      {"unbuffered, deleted elsewhere, replace", Buffering::None, Deleter::OtherWorkstation, Write::Replace},
      {"unbuffered, deleted elsewhere, replaceRow", Buffering::None, Deleter::OtherWorkstation, Write::ReplaceRow},
      {"row buffer, deleted elsewhere, replaceFields", Buffering::Row, Deleter::OtherWorkstation, Write::ReplaceFields},
      {"table buffer, deleted here and committed, replace", Buffering::Table, Deleter::ThisArea, Write::Replace},
      {"table buffer, deleted elsewhere, replace", Buffering::Table, Deleter::OtherWorkstation, Write::Replace},
      {"table buffer, deleted elsewhere, replaceRow", Buffering::Table, Deleter::OtherWorkstation, Write::ReplaceRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path);
    SetUp();
    Session ws1, ws2;
    WorkArea& a = ws1.use(path, "gorae", 1);
    a.setBuffering(c.buffering);
    a.go(2);
    EXPECT_EQ(a.get("rate").toDouble(), 0.5);  // what the screen shows
    if (c.deleter == Deleter::ThisArea) {
      a.deleteRecord();
      if (c.buffering == Buffering::Table) { ASSERT_TRUE(a.tableUpdateLocked().ok); }
    } else {
      WorkArea& b = ws2.use(path, "gorae", 1);
      b.go(2);
      b.deleteRecord();
    }
    const QByteArray before = fileBytes(path);
    try {
      switch (c.write) {
        case Write::Replace: a.replace("rate", 4.95); break;
        case Write::ReplaceRow: a.replaceRow(Row{{QStringLiteral("0002"), QStringLiteral("NEW"), 4.95}, false}); break;
        case Write::ReplaceFields: a.replaceFields({{"rate", 4.95}, {"goname", QStringLiteral("NEW")}}); break;
      }
      ADD_FAILURE() << "written";
    } catch (const DeletedRow& e) {
      EXPECT_EQ(e.recno(), 2);
    }
    EXPECT_FALSE(a.modified());
    if (c.buffering != Buffering::None) { EXPECT_TRUE(a.tableUpdateLocked().ok); }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(a.onDisk(3).deleted);
    a.recall();
    a.replace("rate", 4.95);
    if (c.buffering != Buffering::None) { ASSERT_TRUE(a.tableUpdateLocked().ok); }
    EXPECT_EQ(onDisk(2, 2), "4.95");
    ws1.closeAll();
    ws2.closeAll();
  }
}

// Edits buffered before another workstation deleted the row: the commit
// writes nothing into the deleted row, says so, and keeps no buffer that
// would fail every later commit; forced or not.
TEST_F(XbDbfSession, ACommitOfEditsToARowDeletedElsewhereWritesNothing) {
  for (bool force : {false, true}) {
    SCOPED_TRACE(force ? "forced" : "not forced");
    QFile::remove(path);
    SetUp();
    Session ws1, ws2;
    WorkArea& a = ws1.use(path, "gorae", 1);
    a.setBuffering(Buffering::Table);
    a.go(2);
    a.replace("rate", 4.95);
    a.go(3);
    a.replace("rate", 7.0);
    WorkArea& b = ws2.use(path, "gorae", 1);
    b.go(2);
    b.deleteRecord();
    const CommitResult r = a.tableUpdateLocked(force);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.deleted, QList<int>{2});
    EXPECT_TRUE(r.conflicts.isEmpty());
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(onDisk(2, 2), "0.5");
    EXPECT_EQ(onDisk(3, 2), "7");
    EXPECT_FALSE(a.modified());
    EXPECT_TRUE(DbfTable::open(path)->isDeleted(2));
    EXPECT_TRUE(a.tableUpdateLocked().ok);
    ws1.closeAll();
    ws2.closeAll();
  }
}

// The field as the file holds it now, beside what this area's own buffered
// edit started from: what a box compares with the value it showed.
TEST_F(XbDbfSession, OnDiskGivesTheFileValueAndTheBufferedEditsStart) {
  Session ws1, ws2;
  WorkArea& a = ws1.use(path, "gorae", 1);
  a.setBuffering(Buffering::Table);
  WorkArea& b = ws2.use(path, "gorae", 1);
  a.go(1);
  b.go(1);
  EXPECT_EQ(a.get("rate").toDouble(), 0.25);
  b.replace("rate", 5.40);  // another workstation, unseen here
  DiskField d = a.onDisk(3);
  EXPECT_FALSE(d.deleted);
  EXPECT_FALSE(d.edited);
  EXPECT_EQ(d.value.toDouble(), 5.40);
  EXPECT_EQ(a.get("rate").toDouble(), 5.40);  // the row was read again
  a.replace("rate", 5.50);
  d = a.onDisk(3);
  EXPECT_TRUE(d.edited);
  EXPECT_EQ(d.editedFrom.toDouble(), 5.40);
  EXPECT_EQ(d.value.toDouble(), 5.40);
  a.goBottom();
  a.skip();
  EXPECT_TRUE(a.eof());
  EXPECT_FALSE(a.onDisk(3).deleted);
}

// A conflict names the fields both changed and the other workstation's value.
TEST_F(XbDbfSession, AConflictNamesTheFieldsBothChanged) {
  Session ws1, ws2;
  WorkArea& a = ws1.use(path, "gorae", 1);
  a.setBuffering(Buffering::Table);
  WorkArea& b = ws2.use(path, "gorae", 1);
  a.go(2);
  a.replace("rate", 2.65);
  b.go(2);
  b.replaceFields({{"rate", 2.61}, {"goname", QStringLiteral("OTHER")}});
  const CommitResult r = a.tableUpdateLocked();
  ASSERT_EQ(r.conflicts, QList<int>{2});
  ASSERT_EQ(r.clashes.size(), 1);
  EXPECT_EQ(r.clashes[0].recno, 2);
  EXPECT_EQ(r.clashes[0].field, "RATE");
  EXPECT_EQ(r.clashes[0].theirs.toDouble(), 2.61);
}

// Seeks, locates and first/last moves see rows another workstation added,
// changed or deleted, without a refresh.
TEST_F(XbDbfSession, SearchesSeeAnotherWorkstationsRows) {
  struct Case {
    const char* name;
    std::function<void(WorkArea& other)> change;
    std::function<bool(WorkArea& here)> search;
    int recno;  // where the search stands, 0 at EOF
  };
  const Case cases[] = {
      {"seek an appended code", [](WorkArea& o) { o.appendRow(o.rowWith({{"code", "0006"}})); },
       [](WorkArea& h) { return h.seek(QStringLiteral("0006")); }, 5},
      {"seek a changed code", [](WorkArea& o) { o.go(2); o.replace("code", "0009"); },
       [](WorkArea& h) { return h.seek(QStringLiteral("0009")); }, 2},
      {"seek a deleted code", [](WorkArea& o) { o.go(3); o.deleteRecord(); },
       [](WorkArea& h) { return !h.seek(QStringLiteral("0003")); }, 0},
      {"locate an appended name",
       [](WorkArea& o) { o.appendRow(o.rowWith({{"code", "0006"}, {"goname", QStringLiteral("NEW")}})); },
       [](WorkArea& h) { return h.locate([](const WorkArea& w) { return w.get("goname").toString().trimmed() == "NEW"; }); },
       5},
      {"last move onto an appended row", [](WorkArea& o) { o.appendRow(o.rowWith({{"code", "0006"}})); },
       [](WorkArea& h) { h.goBottom(); return true; }, 5},
      {"first move past a deleted row", [](WorkArea& o) { o.go(1); o.deleteRecord(); },
       [](WorkArea& h) { h.goTop(); return true; }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path);
    SetUp();
    Session ws1, ws2;
    WorkArea& a = ws1.use(path, "gorae", 1);
    a.addTag({"코드별", "code"});
    a.setOrder("코드별");
    a.goTop();
    EXPECT_FALSE(a.seek(QStringLiteral("0009")));  // the tag is built, the count known
    const pid_t pid = xb::testing::spawn([&] {
      Session other;
      WorkArea& o = other.use(path, "gorae", 1);
      c.change(o);
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
    EXPECT_TRUE(c.search(a));
    EXPECT_EQ(a.eof() ? 0 : a.recno(), c.recno);
    ws1.closeAll();
    ws2.closeAll();
  }
}

}  // namespace
}  // namespace xb

namespace xb {
namespace {

// Two workstations over the table: this one with two areas on row 1, and another.
struct Workstations {
  Session ws1, ws2;
  WorkArea& a;
  WorkArea& again;
  WorkArea& b;
  explicit Workstations(const QString& path)
      : a(ws1.use(path, "gorae", 1)), again(ws1.use(path, "gorae2", 2, false, true)), b(ws2.use(path, "gorae", 1)) {
    a.go(1);
    again.go(1);
  }
};

// A value on disk that this workstation wrote itself (through any of its
// areas over the table) is told apart from another workstation's.
TEST_F(XbDbfSession, OnDiskTellsThisWorkstationsOwnWriteFromAnothers) {
  Workstations w(path);
  WorkArea& a = w.a;
  WorkArea& again = w.again;
  WorkArea& b = w.b;
  again.replace("rate", 1.5);  // this workstation, another of its areas
  EXPECT_TRUE(a.onDisk(3).ownValue);
  b.go(1);
  b.replace("rate", 2.5);  // another workstation
  const DiskField d = a.onDisk(3);
  EXPECT_FALSE(d.ownValue);
  EXPECT_EQ(d.value.toDouble(), 2.5);
  // This workstation then writes another field of the row, buffered or not:
  // the other's value it carried along is still the other's.
  for (const Buffering mode : {Buffering::None, Buffering::Row}) {
    SCOPED_TRACE(int(mode));
    b.replace("rate", mode == Buffering::None ? 3.5 : 4.5);
    again.setBuffering(mode);
    again.go(1);
    again.replace("goname", mode == Buffering::None ? QStringLiteral("x") : QStringLiteral("y"));
    if (mode != Buffering::None) {
      ASSERT_TRUE(again.commitRow(false).ok);
    }
    EXPECT_FALSE(a.onDisk(3).ownValue);
  }
}

// A row deleted on disk by this workstation (any of its areas, buffered or
// not) is told apart from one another workstation deleted.
TEST_F(XbDbfSession, ADeletionElsewhereIsToldApartFromThisWorkstationsOwn) {
  Workstations w(path);
  WorkArea& a = w.a;
  WorkArea& b = w.b;
  w.again.deleteRecord();  // this workstation, another of its areas
  EXPECT_TRUE(a.deleted());
  EXPECT_FALSE(a.deletedElsewhere());
  a.setBuffering(Buffering::Row);
  a.go(2);
  a.deleteRecord();  // buffered, then written
  EXPECT_FALSE(a.deletedElsewhere());
  ASSERT_TRUE(a.commitRow(false).ok);
  EXPECT_FALSE(a.deletedElsewhere());
  b.go(3);
  b.deleteRecord();  // another workstation
  a.go(3);
  EXPECT_TRUE(a.deleted());
  EXPECT_TRUE(a.deletedElsewhere());
  a.go(4);
  EXPECT_FALSE(a.deletedElsewhere());
}

}  // namespace
}  // namespace xb

namespace xb {
namespace {

// Where two workstations' writes of one row meet: the guard every write passes.
class XbGuard : public XbDbfSession {
 protected:
  void TearDown() override { setClashHandler(nullptr); }
  // The other workstation: a plain table open of its own, written at once.
  void otherWrites(int recno, int field, const Value& v) {
    auto t = DbfTable::open(path);
    Row r = t->read(recno);
    r.values[field] = fitValue(t->fields()[field], v);
    t->write(recno, r);
  }
};

// A row written back whole from what was read before another's change (a
// form's recalculation, a line of boxes) keeps the other's value of every
// field this workstation did not change, buffered or not, by name or whole.
TEST_F(XbGuard, AStaleRowWrittenBackKeepsTheOthersFields) {
  struct Case {
    Buffering buffering;
    bool wholeRow;
  } cases[] = {{Buffering::None, true}, {Buffering::None, false}, {Buffering::Table, true}, {Buffering::Row, false}};
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(int(c.buffering) * 10 + c.wholeRow);
    Session ws;
    WorkArea& a = ws.use(path, "gorae", 2);
    a.setBuffering(c.buffering);
    a.go(2);
    Row shown = a.currentRow();
    otherWrites(2, 1, QStringLiteral("OTHER"));
    // The first edit reads the file: the other's value is in memory now.
    a.replace("rate", 3.5);
    shown.values[2] = 3.5;
    if (c.wholeRow)
      a.replaceRow(shown);
    else
      a.replaceFields({{"goname", shown.values[1]}, {"rate", 3.5}});
    if (c.buffering != Buffering::None) {
      EXPECT_TRUE(a.tableUpdateLocked().ok);
    }
    EXPECT_EQ(onDisk(2, 1), "OTHER");
    EXPECT_EQ(onDisk(2, 2), "3.5");
  }
}

// A field both changed is asked about; after the answer the file is read
// again, and a value stored while the question was open is asked about in
// its turn, with that value.
TEST_F(XbGuard, AClashIsAskedAgainWhenTheFileChangedWhileTheQuestionWasOpen) {
  for (Buffering b : {Buffering::None, Buffering::Table}) {
    SetUp();
    SCOPED_TRACE(int(b));
    QStringList asked;
    setClashHandler([&](const FieldClash& c) {
      asked << c.theirs.toString().trimmed();
      if (asked.size() == 1) otherWrites(2, 1, QStringLiteral("THIRD"));
      return Resolve::Mine;
    });
    Session ws;
    WorkArea& a = ws.use(path, "gorae", 2);
    a.setBuffering(b);
    a.go(2);
    const Value shown = a.get("goname");
    otherWrites(2, 1, QStringLiteral("SECOND"));
    const CommitResult r = a.enter(2, QStringLiteral("MINE"), shown);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(asked, (QStringList{"SECOND", "THIRD"}));
    EXPECT_EQ(onDisk(2, 1), "MINE");
    EXPECT_FALSE(a.modified());  // in the file at once, also under buffering

    // Theirs kept: the file keeps the other's value, nothing stays buffered.
    asked.clear();
    setClashHandler([&](const FieldClash& c) {
      asked << c.theirs.toString().trimmed();
      return Resolve::Theirs;
    });
    otherWrites(2, 1, QStringLiteral("FOURTH"));
    a.enter(2, QStringLiteral("AGAIN"), QStringLiteral("MINE"));
    EXPECT_EQ(asked, QStringList{"FOURTH"});
    EXPECT_EQ(onDisk(2, 1), "FOURTH");
    EXPECT_FALSE(a.modified());
    // Nobody else wrote: no question.
    asked.clear();
    a.enter(2, QStringLiteral("FIFTH"), QStringLiteral("FOURTH"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(onDisk(2, 1), "FIFTH");
  }
}

// A form's own step is not asked about: what it computed from an older row
// keeps the other's value and the step is marked to run again; rebased on
// the file, the step's second run writes without a question.
TEST_F(XbGuard, AStepKeepsTheOthersValueAndRunsAgainOnTheFilesRow) {
  int questions = 0;
  setClashHandler([&](const FieldClash&) {
    ++questions;
    return Resolve::Mine;
  });
  Session ws;
  WorkArea& a = ws.use(path, "gorae", 2);
  a.setBuffering(Buffering::Table);
  a.go(2);
  otherWrites(2, 2, 8.0);
  {
    StepWrites step;
    a.replace("rate", 1.5);  // a result of the older row
    EXPECT_TRUE(a.tableUpdateLocked().ok);
    EXPECT_TRUE(step.stale());
  }
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(onDisk(2, 2), "8");
  a.rebase();
  EXPECT_DOUBLE_EQ(a.get("rate").toDouble(), 8.0);
  {
    StepWrites step;
    a.replace("rate", 2.5);
    EXPECT_TRUE(a.tableUpdateLocked().ok);
    EXPECT_FALSE(step.stale());
  }
  EXPECT_EQ(onDisk(2, 2), "2.5");
  EXPECT_EQ(questions, 0);
}

// A step's write of a row that holds another workstation's change of a
// field the step did not write is stale, in every step, until that field is
// written or the row is read again; a change of this workstation's own
// (another area of its session) is not another's.
TEST_F(XbGuard, AStepOverAnotherFieldsChangeIsStaleUntilTheRowIsReadAgain) {
  for (Buffering b : {Buffering::None, Buffering::Table}) {
    SetUp();
    SCOPED_TRACE(int(b));
    Session ws;
    WorkArea& a = ws.use(path, "gorae", 2);
    a.setBuffering(b);
    a.go(2);
    otherWrites(2, 1, QStringLiteral("OTHERS"));
    a.replace("rate", 1.5);  // no step: nothing to tell
    auto stepWrites = [&](const char* field, const Value& v) {
      StepWrites step;
      a.replace(field, v);
      return step.stale();
    };
    EXPECT_TRUE(stepWrites("rate", 2.5));
    EXPECT_TRUE(stepWrites("rate", 3.5));
    // The field itself: unbuffered its write meets the other's value at once
    // and keeps it; buffered it goes over what the buffer read.
    EXPECT_EQ(stepWrites("goname", QStringLiteral("STEPS")), b == Buffering::None);
    EXPECT_FALSE(stepWrites("rate", 4.5));
    otherWrites(2, 1, QStringLiteral("AGAIN"));
    if (b == Buffering::None) {
      EXPECT_TRUE(stepWrites("rate", 5.5));
    } else {
      EXPECT_FALSE(stepWrites("rate", 5.5));  // the buffer holds what it read
      EXPECT_TRUE(a.tableUpdateLocked(true).ok);
      a.go(2);
      otherWrites(2, 1, QStringLiteral("ANEW"));
      EXPECT_TRUE(stepWrites("rate", 6.5));  // a new buffer, from the file
    }
    a.rebase();
    EXPECT_FALSE(stepWrites("rate", 7.5));
    WorkArea& own = ws.use(path, "gorae2", 3, false, true);
    own.go(2);
    own.replace("goname", QStringLiteral("OWN"));
    if (b != Buffering::None) {
      EXPECT_TRUE(a.tableUpdateLocked(true).ok);
      a.go(2);
      EXPECT_EQ(onDisk(2, 1), "OWN");
    }
    EXPECT_FALSE(stepWrites("rate", 8.5));
  }
}

// A user's entry made while a form's step runs (a grid cell left inside a
// leave step) is still the user's: asked about, and the answer holds. The
// step's own write of another field, committed with it, keeps the other's
// value without a question and marks the step to run again.
TEST_F(XbGuard, AnEntryInsideAStepIsAskedAboutAndTheStepsOwnWriteIsNot) {
  for (Buffering b : {Buffering::None, Buffering::Table})
    for (Resolve answer : {Resolve::Mine, Resolve::Theirs}) {
      SetUp();
      SCOPED_TRACE(QStringLiteral("buffering %1, answer %2").arg(int(b)).arg(int(answer)).toStdString());
      QList<int> askedAbout;
      setClashHandler([&](const FieldClash& c) {
        askedAbout << c.pos;
        return answer;
      });
      Session ws;
      WorkArea& a = ws.use(path, "gorae", 2);
      a.setBuffering(b);
      a.go(2);
      const Value shown = a.get("goname");
      otherWrites(2, 1, QStringLiteral("OTHERS"));
      otherWrites(2, 2, 8.0);
      bool stale = false;
      CommitResult r;
      {
        StepWrites step;
        if (b != Buffering::None) a.replace("rate", 1.5);  // the step's result, buffered beside the entry
        r = a.enter(2, QStringLiteral("TYPED"), shown);
        stale = step.stale();
      }
      EXPECT_EQ(askedAbout, QList<int>{2});
      EXPECT_EQ(onDisk(2, 1), answer == Resolve::Mine ? "TYPED" : "OTHERS");
      EXPECT_EQ(onDisk(2, 2), "8");
      EXPECT_FALSE(a.modified());
      if (b != Buffering::None || answer == Resolve::Theirs) {
        EXPECT_TRUE(stale);
      }
      EXPECT_TRUE(r.conflicts.isEmpty());
    }
}

// One entry that writes a pair of fields (a lookup's code and name) is asked
// about once, whichever of its fields the other workstation changed, and the
// answer holds for the pair: never one field of each side.
TEST_F(XbGuard, AnEntryOfSeveralFieldsIsAskedOnceAndStaysAPair) {
  struct Case {
    const char* what;
    bool otherCode, otherName;
    Resolve answer;
    int questions;
    const char* code;
    const char* name;
  } cases[] = {
      {"both changed, mine", true, true, Resolve::Mine, 1, "0009", "MINE"},
      {"both changed, theirs", true, true, Resolve::Theirs, 1, "0007", "OTHER"},
      {"name changed, mine", false, true, Resolve::Mine, 1, "0009", "MINE"},
      {"name changed, theirs", false, true, Resolve::Theirs, 1, "0002", "OTHER"},
      {"nothing changed", false, false, Resolve::Theirs, 0, "0009", "MINE"},
  };
  for (Buffering b : {Buffering::None, Buffering::Table})
    for (const Case& c : cases) {
      SetUp();
      SCOPED_TRACE(QStringLiteral("%1, buffering %2").arg(QString::fromUtf8(c.what)).arg(int(b)).toStdString());
      int questions = 0;
      setClashHandler([&](const FieldClash&) {
        ++questions;
        return c.answer;
      });
      Session ws;
      WorkArea& a = ws.use(path, "gorae", 2);
      a.setBuffering(b);
      a.go(2);
      const Value code = a.get("code"), name = a.get("goname");
      if (c.otherCode) otherWrites(2, 0, QStringLiteral("0007"));
      if (c.otherName) otherWrites(2, 1, QStringLiteral("OTHER"));
      const CommitResult r = a.enter({{1, QStringLiteral("0009"), code}, {2, QStringLiteral("MINE"), name}});
      EXPECT_TRUE(r.conflicts.isEmpty());
      EXPECT_EQ(questions, c.questions);
      EXPECT_EQ(onDisk(2, 0), c.code);
      EXPECT_EQ(onDisk(2, 1), c.name);
      EXPECT_FALSE(a.modified());
    }
}

// After No the file's value is what the screen shows: a step writing it back
// changes nothing, and the next entry over it is asked about nothing. A
// buffered step's other result right after the answer gives way to the
// value kept, until the row is read again.
TEST_F(XbGuard, AValueKeptAtNoIsWrittenBackAsNoChangeAndAStepsOtherResultGivesWay) {
  for (Buffering b : {Buffering::None, Buffering::Table}) {
    SetUp();
    SCOPED_TRACE(int(b));
    int questions = 0;
    setClashHandler([&](const FieldClash&) {
      ++questions;
      return Resolve::Theirs;
    });
    Session ws;
    WorkArea& a = ws.use(path, "gorae", 2);
    a.setBuffering(b);
    a.go(2);
    auto step = [&](const Value& v, bool commit) {
      StepWrites s;
      a.replace("rate", v);
      if (commit && b != Buffering::None) {
        EXPECT_TRUE(a.tableUpdateLocked().ok);
      }
      return s.stale();
    };
    otherWrites(2, 2, 8.0);
    a.enter(3, 1.5, a.get("rate"));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(onDisk(2, 2), "8");
    step(8.0, false);  // written back as it stands, left buffered
    a.enter(3, 9.0, 8.0);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(onDisk(2, 2), "9");
    // Unbuffered, the row written at the answer is the one read again.
    if (b == Buffering::None) continue;

    otherWrites(2, 2, 7.0);
    a.enter(3, 2.0, 9.0);
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(step(3.0, true));
    EXPECT_EQ(onDisk(2, 2), "7");
    // Read again (a move, a refresh), the row is the step's to compute.
    a.rebase();
    EXPECT_FALSE(step(3.0, true));
    EXPECT_EQ(onDisk(2, 2), "3");
    a.enter(2, QStringLiteral("TYPED"), a.get("goname"));
    EXPECT_EQ(onDisk(2, 1), "TYPED");
    EXPECT_EQ(questions, 2);
  }
}

// An entry that carried the other workstation's change of a result: the
// form's step writes nothing where the result comes out as this workstation
// showed it before (the person typed again the value the box showed, over
// the other's), and the row is told apart from the file, so that the step
// runs again on the row read again and its result goes over the other's.
TEST_F(XbGuard, AfterAnEntryThatBroughtInTheOthersResultTheRowIsApartUntilReadAgain) {
  for (Buffering b : {Buffering::None, Buffering::Table})
    for (Resolve answer : {Resolve::Mine, Resolve::Theirs}) {
      SetUp();
      SCOPED_TRACE(QStringLiteral("buffering %1, answer %2").arg(int(b)).arg(int(answer)).toStdString());
      setClashHandler([&](const FieldClash&) { return answer; });
      Session ws;
      WorkArea& a = ws.use(path, "gorae", 2);
      a.setBuffering(b);
      a.go(2);
      auto step = [&](const Value& v) {
        StepWrites s;
        a.replace("rate", v);
        if (b != Buffering::None) {
          EXPECT_TRUE(a.tableUpdateLocked().ok);
        }
        return s.stale() || a.othersCameIn();
      };
      EXPECT_FALSE(step(3.5));
      EXPECT_FALSE(a.othersCameIn());
      const Value shown = a.get("goname");
      otherWrites(2, 1, QStringLiteral("OTHERS"));
      otherWrites(2, 2, 8.0);
      a.enter(2, shown, shown);
      ASSERT_TRUE(step(3.5));
      EXPECT_EQ(onDisk(2, 2), "8");
      a.rebase();
      EXPECT_FALSE(step(3.5));
      EXPECT_EQ(onDisk(2, 2), "3.5");
    }
}

// Find or append sees the rows another workstation appended since the table
// was opened: one row per key, whichever came first.
TEST_F(XbGuard, FindOrAppendFindsWhatAnotherAppended) {
  for (Buffering b : {Buffering::None, Buffering::Table}) {
    SetUp();
    SCOPED_TRACE(int(b));
    Session ws;
    WorkArea& a = ws.use(path, "gorae", 2);
    a.setBuffering(b);
    a.goTop();
    auto other = DbfTable::open(path);
    other->append(Row{{QStringLiteral("0099"), fitValue(C("GONAME", 20), QStringLiteral("OUT")), 1.0}, false});
    auto is = [](const QString& code) {
      return [code](const WorkArea& w) { return w.get("code").toString().trimmed() == code; };
    };
    EXPECT_TRUE(a.findOrAppend(is("0099"), a.rowWith({{"code", "0099"}})));
    EXPECT_EQ(a.recno(), 5);
    EXPECT_FALSE(a.findOrAppend(is("0100"), a.rowWith({{"code", "0100"}})));
    EXPECT_FALSE(a.modified());  // the append is in the file at once
    EXPECT_EQ(DbfTable::open(path)->recordCount(), 6);
    Session ws2;
    WorkArea& c = ws2.use(path, "gorae", 2);
    EXPECT_TRUE(c.findOrAppend(is("0100"), c.rowWith({{"code", "0100"}})));
    EXPECT_EQ(DbfTable::open(path)->recordCount(), 6);
    // A view that hides the key's row still finds it rather than making a second.
    c.setFilter(is("0099"));
    EXPECT_TRUE(c.findOrAppend(is("0100"), c.rowWith({{"code", "0100"}})));
    EXPECT_EQ(c.recno(), 6);
    EXPECT_EQ(DbfTable::open(path)->recordCount(), 6);
  }
}

}  // namespace
}  // namespace xb
