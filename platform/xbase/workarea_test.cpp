/*
 * Exercises a WorkArea over small Cursor tables: moving the pointer, fitting values to fields,
 * appending, buffering and committing, index seeks, locate and relations. Each test keeps the
 * shared pointer to its store beside the area, so it can compare what the area shows with what has
 * really been written. Writing through that pointer directly plays the part of another
 * workstation. Two Cursor subclasses refuse locks on demand or count the writes, for the tests
 * that depend on either.
 */
#include "platform/xbase/workarea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/text.h"
#include "platform/xbase/cursor.h"

namespace xb {
namespace {

Field C(const char* n, int w) { return Field{n, FieldType::Character, w, 0}; }
Field N(const char* n, int w, int d) { return Field{n, FieldType::Numeric, w, d}; }

// A cursor with rows of (code, qty); `deleted` lists record numbers marked deleted.
std::shared_ptr<Cursor> codes(const QStringList& cs, const QList<int>& deleted = {}) {
  auto t = Cursor::create("T", {C("CODE", 4), N("QTY", 6, 1)});
  int i = 0;
  for (const auto& c : cs) {
    Row r{{fitValue(C("CODE", 4), c), double(++i)}, false};
    // i was already raised while the row was built, so it is the 1-based record number here. QTY
    // holds the same number, which lets a filter or a check pick a record by its quantity.
    r.deleted = deleted.contains(i);
    t->load(r);
  }
  return t;
}

// Trimmed, so a blank field compares equal to "". Checks of the padding itself read the value
// directly.
QString code(const WorkArea& a) { return a.get("code").toString().trimmed(); }

// A store whose locks another workstation holds.
class LockedCursor : public Cursor {
 public:
  using Cursor::Cursor;
  bool tableFree = true;
  QList<int> lockedRecords;
  // False makes exclusive() true, which ZAP and PACK require; a test sets it to true to see them
  // refused.
  bool shared = false;
  bool lockTable(int) override { return tableFree; }
  std::function<void()> onLockRecord;  // what the other workstation does just before
  bool lockRecord(int r, int) override {
    // Runs on every attempt, a refused one included, and before the answer is given. A write made
    // here therefore lands just before the lock is held.
    if (onLockRecord) onLockRecord();
    return !lockedRecords.contains(r);
  }
  bool exclusive() const override { return !shared; }
};

// A store that counts the record writes and appends that reach it.
class CountingCursor : public Cursor {
 public:
  using Cursor::Cursor;
  // Rows put in with load() count in neither, and an append does not count as a write, so tests
  // can state exact numbers from the start.
  int writes = 0, appends = 0;
  void write(int recno, const Row& row) override {
    ++writes;
    Cursor::write(recno, row);
  }
  int append(const Row& row) override {
    ++appends;
    return Cursor::append(row);
  }
};

// ---- pointer ----

struct NavCase {
  const char* what;
  QStringList rows;
  QList<int> deleted;
  bool filterOutB;  // filter hides code "B"
  // Where goTop and goBottom must land. In an empty view both are the record count plus one, so
  // three deleted rows give 4.
  int topRecno, bottomRecno;
  bool emptyView;
  int count;
};

TEST(XbWorkArea, TopBottomAndEofOnEmptyDeletedAndFilteredTables) {
  const NavCase cases[] = {
      {"empty", {}, {}, false, 1, 1, true, 0},
      {"all deleted", {"A", "B", "C"}, {1, 2, 3}, false, 4, 4, true, 0},
      {"first and last deleted", {"A", "B", "C", "D"}, {1, 4}, false, 2, 3, false, 2},
      {"filter hides all", {"B", "B"}, {}, true, 3, 3, true, 0},
      {"filter hides ends", {"B", "A", "C", "B"}, {}, true, 2, 3, false, 2},
      {"filter and deleted", {"B", "A", "C", "A"}, {2}, true, 3, 4, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkArea a(codes(c.rows, c.deleted));
    if (c.filterOutB) a.setFilter([](const WorkArea& w) { return code(w) != "B"; });
    // reccount takes in deleted and filtered rows, count only visible ones: four rows with the
    // first and last deleted give 4 and 2.
    EXPECT_EQ(a.reccount(), c.rows.size());
    EXPECT_EQ(a.count(), c.count);
    a.goTop();
    EXPECT_EQ(a.recno(), c.topRecno);
    EXPECT_EQ(a.eof(), c.emptyView);
    // An empty view is at both ends at once, so goTop sets BOF along with EOF.
    EXPECT_EQ(a.bof(), c.emptyView);
    a.goBottom();
    EXPECT_EQ(a.recno(), c.bottomRecno);
    EXPECT_EQ(a.eof(), c.emptyView);
    if (c.emptyView) {
      EXPECT_EQ(a.recno(), a.reccount() + 1);
      EXPECT_EQ(a.get("code").toString(), "    ");  // blank at EOF
      EXPECT_THROW(a.replace("code", "X"), Error);
    }
  }
}

TEST(XbWorkArea, SkipRunsOverHiddenRowsToEofAndBof) {
  WorkArea a(codes({"A", "B", "C", "D", "E"}, {2, 5}));
  a.goTop();
  a.skip();
  EXPECT_EQ(a.recno(), 3);  // 2 is deleted
  // From record 3 only record 4 is still visible, so the move runs out and stops at 5 + 1 = 6.
  // Running out is no error; the next skip forward from EOF is.
  a.skip(5);
  EXPECT_TRUE(a.eof());
  EXPECT_EQ(a.recno(), 6);
  EXPECT_THROW(a.skip(), Error);  // past EOF
  a.skip(-1);
  EXPECT_FALSE(a.eof());
  EXPECT_EQ(a.recno(), 4);  // 5 is deleted
  // Running out backwards differs from the forward case: the pointer stays on the first visible
  // record, with BOF set, instead of going to a position outside the table.
  a.skip(-10);
  EXPECT_TRUE(a.bof());
  EXPECT_EQ(a.recno(), 1);
  EXPECT_THROW(a.skip(-1), Error);
  // Moving forward clears BOF and goes on from record 1, over deleted record 2, to 3.
  a.skip();
  EXPECT_FALSE(a.bof());
  EXPECT_EQ(a.recno(), 3);
}

TEST(XbWorkArea, GoReachesAnyRecordAndRefusesOutOfRange) {
  WorkArea a(codes({"A", "B", "C"}, {2}));
  // go takes a record number as it is and ignores visibility, so a deleted row can be reached and
  // read. The skip after it again stops only on visible rows.
  a.go(2);
  EXPECT_EQ(a.recno(), 2);
  EXPECT_TRUE(a.deleted());
  EXPECT_EQ(code(a), "B");
  a.skip();
  EXPECT_EQ(a.recno(), 3);
  EXPECT_THROW(a.go(0), Error);
  // 4 is the EOF position of a three-row table, yet go refuses it: only skipping, or a search that
  // fails, leads there.
  EXPECT_THROW(a.go(4), Error);
}

TEST(XbWorkArea, FilterStaysOnTheAreaAndFollowsEdits) {
  WorkArea a(codes({"A", "B", "A", "C"}));
  a.setFilter([](const WorkArea& w) { return code(w) == "A"; });
  EXPECT_EQ(a.recno(), 1);  // setting a filter does not move
  a.goTop();
  a.skip();
  EXPECT_EQ(a.recno(), 3);
  a.replace("code", "Z");  // row 3 leaves the filter
  // Only record 1 still passes, so a single skip from the top reaches EOF. This shows the filter
  // is tested on the row's present values and not on a list made when it was set.
  a.goTop();
  a.skip();
  EXPECT_TRUE(a.eof());
  EXPECT_EQ(a.count(), 1);
}

// ---- fields ----

TEST(XbWorkArea, FieldsByNameAndPositionFitTheirWidths) {
  auto t = Cursor::create("T", {C("NAME", 5), N("QTY", 6, 1), Field{"N", FieldType::Integer, 4, 0}});
  WorkArea a(t);
  a.appendBlank();
  EXPECT_EQ(a.fieldPos("qty"), 2);
  // An unknown name gives position 0, as positions start at 1, while field(), get() and replace()
  // throw for a field that is not there.
  EXPECT_EQ(a.fieldPos("nope"), 0);
  EXPECT_EQ(a.field(1).name, "NAME");
  EXPECT_THROW(a.field(4), Error);
  a.replace("name", QString::fromUtf8("가나다"));  // 6 bytes into 5: the third syllable would split
  EXPECT_EQ(a.get(1).toString(), QString::fromUtf8("가나 "));
  EXPECT_EQ(text::byteWidth(a.get(1).toString()), 5);
  // One decimal is kept and a half goes away from zero: 16.25 becomes 16.3. The integer field
  // below follows the same rule, 2.5 becoming 3.
  a.replace(2, 16.25);
  EXPECT_DOUBLE_EQ(a.get("QTY").toDouble(), 16.3);
  a.replace("n", 2.5);
  EXPECT_EQ(a.get("n").toInt(), 3);
  EXPECT_THROW(a.replace("nope", 1), Error);
  EXPECT_THROW(a.get("nope"), Error);
}

TEST(XbWorkArea, AppendFromCopiesByNameFittingWidthsAndDecimals) {
  auto src = Cursor::create("SRC", {C("CODE", 6), C("NAME", 10), N("QTY", 8, 3), C("EXTRA", 3)});
  src->load(Row{{"ABCDEF", QString::fromUtf8("가나다라마"), 1.2345, "xyz"}, false});
  src->load(Row{{"DEL   ", "gone      ", 9.0, "   "}, true});
  src->load(Row{{"K     ", "kim       ", 2.25, "   "}, false});
  auto dst = Cursor::create("DST", {C("CODE", 4), C("NAME", 5), N("QTY", 6, 1), C("NOTE", 2)});
  WorkArea a(dst);
  // Given a store instead of an area, appendFrom opens an area of its own on it. The deleted DEL
  // row is not visible there, so two of the three rows are copied.
  EXPECT_EQ(a.appendFrom(src), 2);
  ASSERT_EQ(dst->recordCount(), 2);
  Row r1 = dst->read(1), r2 = dst->read(2);
  EXPECT_EQ(r1.values[0].toString(), "ABCD");
  EXPECT_EQ(r1.values[1].toString(), QString::fromUtf8("가나 "));
  EXPECT_DOUBLE_EQ(r1.values[2].toDouble(), 1.2);
  EXPECT_EQ(r1.values[3].toString(), "  ");  // the source has no NOTE
  EXPECT_EQ(r2.values[0].toString(), "K   ");
  EXPECT_EQ(r2.values[1].toString(), "kim  ");
  EXPECT_DOUBLE_EQ(r2.values[2].toDouble(), 2.3);  // 2.25 half away from zero

  WorkArea s(src);
  // The condition reads the source row before it is fitted: 1.2345 fails, 9.0 belongs to the
  // deleted row, and 2.25 passes. The one copy becomes record 3.
  int n = a.appendFrom(s, [](const WorkArea& w) { return w.get("qty").toDouble() > 2; });
  EXPECT_EQ(n, 1);
  EXPECT_EQ(dst->read(3).values[0].toString(), "K   ");
}

TEST(XbWorkArea, CarryAppendCopiesTheCurrentRowBlankAppendDoesNot) {
  auto t = codes({"A", "B"});
  WorkArea a(t);
  a.go(2);
  a.appendCarry();
  EXPECT_EQ(a.recno(), 3);
  EXPECT_EQ(code(a), "B");
  EXPECT_DOUBLE_EQ(a.get("qty").toDouble(), 2.0);
  a.appendBlank();
  EXPECT_EQ(code(a), "");
  a.goBottom();
  a.skip();
  a.appendCarry();  // at EOF there is nothing to carry
  EXPECT_EQ(code(a), "");
  // Two rows loaded and three appended; the carry at EOF still adds a row, only a blank one.
  EXPECT_EQ(t->recordCount(), 5);
}

TEST(XbWorkArea, ZapAndPackNeedExclusiveUseAndRenumber) {
  auto t = std::make_shared<LockedCursor>("T", QList<Field>{C("CODE", 4)});
  for (auto c : {"A", "B", "C"}) t->load(Row{{fitValue(C("CODE", 4), c)}, false});
  WorkArea a(t);
  a.addTag({"CODE", "code"});
  a.go(2);
  a.deleteRecord();
  // Exclusive use is asked about at each call, so the same open area is refused now and accepted
  // once the flag is back.
  t->shared = true;
  EXPECT_THROW(a.pack(), Error);
  EXPECT_THROW(a.zap(), Error);
  t->shared = false;
  a.pack();
  EXPECT_EQ(t->recordCount(), 2);
  a.setOrder("CODE");
  // PACK removed record 2, so C went from 3 to 2. The seek finds it there only because the tag's
  // old keys were discarded.
  EXPECT_TRUE(a.seek("C"));
  EXPECT_EQ(a.recno(), 2);
  a.zap();
  EXPECT_EQ(a.reccount(), 0);
  EXPECT_TRUE(a.eof());
  // The order outlives ZAP: a seek in the emptied table returns false, where without an order it
  // would throw.
  EXPECT_FALSE(a.seek("A"));
}

TEST(XbWorkArea, CopyStructureGivesAnEmptyTableOfTheSameFields) {
  WorkArea a(codes({"A"}));
  // Even with a row in the source, only the field definitions are taken over, widths and decimals
  // included.
  auto c = a.copyStructure("COPY");
  EXPECT_EQ(c->recordCount(), 0);
  ASSERT_EQ(c->fields().size(), 2);
  EXPECT_EQ(c->fields()[1].width, 6);
  EXPECT_EQ(c->fields()[1].decimals, 1);
}

// ---- buffering ----

TEST(XbWorkArea, NoBufferingWritesAtOnceUnderARecordLock) {
  auto t = std::make_shared<LockedCursor>("T", QList<Field>{C("CODE", 4)});
  t->load(Row{{"A   "}, false});
  WorkArea a(t);
  a.replace("code", "B");
  EXPECT_EQ(t->read(1).values[0].toString(), "B   ");
  // With the lock on record 1 refused, the edit has to throw and leave the stored row alone.
  t->lockedRecords = {1};
  EXPECT_THROW(a.replace("code", "C"), Error);
  EXPECT_EQ(t->read(1).values[0].toString(), "B   ");

  // The row is read under the lock: a field another workstation wrote while
  // we waited for it survives our edit of another field.
  auto two = std::make_shared<LockedCursor>("T2", QList<Field>{C("CODE", 4), N("QTY", 6, 1)});
  two->load(Row{{"A   ", 1.0}, false});
  WorkArea b(two);
  (void)b.get("qty");
  two->onLockRecord = [&] {
    two->onLockRecord = nullptr;
    two->write(1, Row{{"A   ", 7.0}, false});
  };
  b.replace("code", "Z");
  EXPECT_EQ(two->read(1).values[0].toString(), "Z   ");
  EXPECT_DOUBLE_EQ(two->read(1).values[1].toDouble(), 7.0);
}

TEST(XbWorkArea, TableBufferHoldsEditsAndAppendsUntilCommit) {
  auto t = codes({"A", "B", "C"});
  WorkArea a(t);
  a.setBuffering(Buffering::Table);
  a.go(1);
  a.replace("code", "X");
  a.go(3);
  a.deleteRecord();
  a.appendBlank();
  // A buffered append has no record number yet and gets a negative one. reccount includes it, 3 +
  // 1 = 4, while the store still has 3.
  EXPECT_EQ(a.recno(), -1);
  a.replace("code", "NEW");
  EXPECT_EQ(a.reccount(), 4);
  EXPECT_EQ(t->recordCount(), 3);
  EXPECT_EQ(t->read(1).values[0].toString(), "A   ");
  EXPECT_FALSE(t->isDeleted(3));
  EXPECT_EQ(a.fieldState("code"), FieldState::AppendedChanged);
  EXPECT_EQ(a.fieldState("qty"), FieldState::AppendedUnchanged);
  // Stored records come first and the pending append last; the deletion of record 3 counts as a
  // change.
  EXPECT_EQ(a.modifiedRows(), (QList<int>{1, 3, -1}));
  a.go(1);
  EXPECT_EQ(a.fieldState("code"), FieldState::Changed);
  EXPECT_EQ(a.fieldState("qty"), FieldState::Unchanged);
  EXPECT_EQ(a.oldValue("code").toString(), "A   ");
  // Put back on the pending row so that the commit has to carry the pointer over from -1 to the
  // new record number.
  a.go(-1);

  CommitResult r = a.tableUpdate();
  EXPECT_TRUE(r.ok) << r.message().toStdString();
  // One edit, one deletion and one append make three. The pair in appended maps the pending number
  // to the stored one, -1 to 4.
  EXPECT_EQ(r.written, 3);
  ASSERT_EQ(r.appended.size(), 1);
  EXPECT_EQ(r.appended[0], qMakePair(-1, 4));
  EXPECT_EQ(a.recno(), 4);  // the pointer follows its row
  EXPECT_EQ(t->read(1).values[0].toString(), "X   ");
  EXPECT_TRUE(t->isDeleted(3));
  EXPECT_EQ(t->read(4).values[0].toString(), "NEW ");
  EXPECT_FALSE(a.modified());
}

TEST(XbWorkArea, CommitDetectsRowsChangedOnDiskAndKeepsThemBuffered) {
  auto t = codes({"A", "B", "C"});
  WorkArea a(t);
  a.setBuffering(Buffering::Table);
  a.go(1);
  a.replace("code", "X");
  a.go(2);
  a.replace("code", "Y");
  a.go(3);
  a.replace("code", "Z");
  // Another workstation: row 2 changes in the field we edited, row 3 in
  // another field. Only row 2 clashes; row 3 is written with both changes.
  t->write(2, Row{{"OTH ", 2.0}, false});
  t->write(3, Row{{"C   ", 99.0}, false});

  CommitResult r = a.tableUpdate();
  EXPECT_FALSE(r.ok);
  // A clash does not stop the commit: records 1 and 3 are written, and only record 2 is reported
  // and kept in the buffer.
  EXPECT_EQ(r.conflicts, (QList<int>{2}));
  EXPECT_EQ(r.written, 2);
  EXPECT_FALSE(r.message().isEmpty());
  EXPECT_EQ(t->read(1).values[0].toString(), "X   ");
  EXPECT_EQ(t->read(2).values[0].toString(), "OTH ");  // theirs stays
  EXPECT_EQ(t->read(3).values[0].toString(), "Z   ");
  EXPECT_DOUBLE_EQ(t->read(3).values[1].toDouble(), 99.0);  // the other's field stays beside ours
  a.go(2);
  EXPECT_EQ(code(a), "Y");  // ours is still buffered
  EXPECT_EQ(a.modifiedRows(), (QList<int>{2}));

  // True forces the clashing field, so ours replaces OTH. Without it, the commit above left theirs
  // in place.
  r = a.tableUpdate(true);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(t->read(2).values[0].toString(), "Y   ");  // both changed it: ours wins
  a.go(3);
  // The area must show the other workstation's 99 and not the 3 it had read before the commit.
  EXPECT_DOUBLE_EQ(a.get("qty").toDouble(), 99.0);
}

// A number a field cannot hold is refused at the edit, buffered or not, and
// by the appends of an import; the row and the buffer stay as they were.
TEST(XbWorkArea, NumbersTooWideAreRefusedAtTheEdit) {
  for (Buffering b : {Buffering::None, Buffering::Table}) {
    auto t = codes({"A"});
    WorkArea a(t);
    a.setBuffering(b);
    // QTY is six wide with one decimal, and 9999.9 fills all six places. 99999.4 would need seven
    // and fits only as 99999; 1234567 needs seven even without decimals.
    EXPECT_TRUE(a.fits("qty", 9999.9));
    EXPECT_TRUE(a.fits("qty", 99999.4));  // gives up its decimal, as stored
    EXPECT_FALSE(a.fits("qty", 1234567.0));
    EXPECT_FALSE(a.fits("QTY", std::nan("")));
    // Text that is too long is cut to the width, so fits() refuses numbers only.
    EXPECT_TRUE(a.fits("code", QStringLiteral("longer than four")));
    EXPECT_THROW((void)a.fits("none", 1), Error);
    EXPECT_THROW(a.replace("qty", 1234567.0), FieldOverflow);
    EXPECT_THROW(a.replaceRow(Row{{"B   ", 1e12}, false}), FieldOverflow);
    EXPECT_EQ(code(a), "A");  // the row's other field not taken either
    EXPECT_DOUBLE_EQ(a.get("qty").toDouble(), 1.0);
    EXPECT_FALSE(a.modified());
    // Six digits would fit, but the minus sign makes this seven places.
    EXPECT_THROW(a.appendRow(Row{{"C   ", -123456.0}, false}), FieldOverflow);
    auto source = Cursor::create("S", {C("CODE", 4), N("QTY", 12, 1)});
    source->load(Row{{"D   ", 5.0}, false});
    source->load(Row{{"E   ", 7654321.0}, false});
    EXPECT_THROW(a.appendFrom(source), FieldOverflow);
    a.tableRevert();
    // The import stops at E, after D was taken. Unbuffered, D is already stored and the revert
    // cannot undo it: 2 + 0. Buffered, D was only pending and is dropped: 1 + 0.
    EXPECT_EQ(t->recordCount() + int(a.modifiedRows().size()), b == Buffering::None ? 2 : 1);  // the row before it came in
  }
}

TEST(XbWorkArea, CommitOfARowNobodyElseTouchedSucceeds) {
  auto t = codes({"A", "B"});
  WorkArea a(t);
  a.setBuffering(Buffering::Table);
  a.go(1);
  a.replace("qty", 5);
  // A change on disk matters only for rows that are in the buffer, so this write must not make the
  // commit of record 1 fail.
  t->write(2, Row{{"OTH ", 2.0}, false});  // a row we did not edit
  CommitResult r = a.tableUpdate();
  EXPECT_TRUE(r.ok);
  EXPECT_DOUBLE_EQ(t->read(1).values[1].toDouble(), 5.0);
}

TEST(XbWorkArea, RevertRestoresRowsDropsAppendsAndIndexKeys) {
  auto t = codes({"B", "C"});
  WorkArea a(t);
  a.addTag({"CODE", "code"});
  a.setOrder("CODE");
  a.setBuffering(Buffering::Table);
  a.seek("B");
  a.replace("code", "Z");
  a.appendBlank();
  a.replace("code", "A");
  // The tag follows unsaved values: the keys are now A for the pending row, C, and Z for record 1,
  // so the top is a row the store does not have.
  a.goTop();
  EXPECT_EQ(code(a), "A");
  a.tableRevert();
  EXPECT_FALSE(a.modified());
  EXPECT_EQ(a.reccount(), 2);
  a.goTop();
  EXPECT_EQ(code(a), "B");
  EXPECT_TRUE(a.seek("B"));
  // The revert has to take Z and A out of the tag and put B back; a key left behind would still be
  // found here.
  EXPECT_FALSE(a.seek("Z"));
  EXPECT_FALSE(a.seek("A"));
}

TEST(XbWorkArea, RowBufferCommitsWhenThePointerLeaves) {
  auto t = codes({"A", "B", "C"});
  WorkArea a(t);
  a.setBuffering(Buffering::Row);
  a.go(1);
  a.replace("code", "X");
  EXPECT_EQ(t->read(1).values[0].toString(), "A   ");
  // Under row buffering, leaving the row commits it; nothing else in this test asks for the write.
  a.skip();
  EXPECT_EQ(t->read(1).values[0].toString(), "X   ");
  EXPECT_FALSE(a.modified());

  a.replace("code", "Y");  // row 2
  // Comes after our edit and in the same field, which makes it a clash. The move then has to fail
  // with our value still buffered.
  t->write(2, Row{{"OTH ", 2.0}, false});
  EXPECT_THROW(a.skip(), CommitError);
  EXPECT_EQ(a.recno(), 2);  // the pointer did not move
  EXPECT_EQ(code(a), "Y");
  // Tried again to read the exception's result. It fails the same way, since the row is still
  // buffered and the file still differs.
  try {
    a.goTop();
    FAIL();
  } catch (const CommitError& e) {
    EXPECT_EQ(e.result().conflicts, QList<int>{2});
  }
  EXPECT_TRUE(a.commitRow(true).ok);
  EXPECT_EQ(t->read(2).values[0].toString(), "Y   ");

  a.appendBlank();  // a new row is appended when left
  a.replace("code", "N");
  // Still three: the new row is only pending until goTop leaves it, and then it becomes record 4.
  EXPECT_EQ(t->recordCount(), 3);
  a.goTop();
  EXPECT_EQ(t->recordCount(), 4);
  EXPECT_EQ(t->read(4).values[0].toString(), "N   ");
}

TEST(XbWorkArea, LockedCommitWithTheLockRefusedWritesNothing) {
  auto t = std::make_shared<LockedCursor>("T", QList<Field>{C("CODE", 4)});
  t->load(Row{{"A   "}, false});
  WorkArea a(t);
  a.setBuffering(Buffering::Table);
  a.replace("code", "X");
  a.appendBlank();
  t->tableFree = false;
  CommitResult r = a.tableUpdateLocked(false, 3);
  // The locked commit is all or nothing at this point: refused the table lock, it writes neither
  // the edit nor the append, and both stay buffered for the second try.
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.lockRefused);
  EXPECT_EQ(t->recordCount(), 1);
  EXPECT_EQ(t->read(1).values[0].toString(), "A   ");
  EXPECT_EQ(a.modifiedRows().size(), 2);
  t->tableFree = true;
  r = a.tableUpdateLocked();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(t->recordCount(), 2);
  EXPECT_EQ(t->read(1).values[0].toString(), "X   ");
}

TEST(XbWorkArea, PlainCommitLeavesRowsWhoseRecordLockIsRefused) {
  auto t = std::make_shared<LockedCursor>("T", QList<Field>{C("CODE", 4)});
  t->load(Row{{"A   "}, false});
  t->load(Row{{"B   "}, false});
  WorkArea a(t);
  a.setBuffering(Buffering::Table);
  a.go(1);
  a.replace("code", "X");
  a.go(2);
  a.replace("code", "Y");
  // Without the table lock each record is locked for itself, so one refusal costs only that row:
  // record 1 is written, while record 2 is listed in lockFailed and stays buffered.
  t->lockedRecords = {2};
  CommitResult r = a.tableUpdate();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.lockFailed, QList<int>{2});
  EXPECT_EQ(t->read(1).values[0].toString(), "X   ");
  EXPECT_EQ(t->read(2).values[0].toString(), "B   ");
  EXPECT_EQ(a.modifiedRows(), QList<int>{2});
}

TEST(XbWorkArea, BufferingCannotChangeWithEditsPending) {
  WorkArea a(codes({"A"}));
  a.setBuffering(Buffering::Table);
  a.replace("code", "X");
  // The mode can change only when nothing is buffered. The edit has to be committed or reverted
  // first, and ZAP likewise refuses to run over it.
  EXPECT_THROW(a.setBuffering(Buffering::None), Error);
  EXPECT_THROW(a.zap(), Error);
}

// ---- locate ----

TEST(XbWorkArea, LocateAndContinueSkipHiddenRows) {
  WorkArea a(codes({"A", "B", "A", "A", "C"}, {3}));
  // QTY equals the record number here, so this hides record 4.
  a.setFilter([](const WorkArea& w) { return w.get("qty").toDouble() != 4; });
  auto isA = [](const WorkArea& w) { return code(w) == "A"; };
  EXPECT_TRUE(a.locate(isA));
  EXPECT_EQ(a.recno(), 1);
  EXPECT_FALSE(a.continueLocate());  // 3 deleted, 4 filtered out
  EXPECT_TRUE(a.eof());
  EXPECT_FALSE(a.found());
  a.clearFilter();
  // Starts from the bottom to show that locate searches from the top and not from the pointer: it
  // finds record 1, and continueLocate then goes on to 4.
  a.goBottom();
  EXPECT_TRUE(a.locate(isA));
  EXPECT_TRUE(a.continueLocate());
  EXPECT_EQ(a.recno(), 4);
}

TEST(XbWorkArea, RelationMovesTheChildToTheParentsKey) {
  auto docs = Cursor::create("DOCS", {C("DOCUNO", 4)});
  for (auto d : {"0001", "0002", "0003"}) docs->load(Row{{d}, false});
  auto rows = Cursor::create("ROWS", {C("DOCUNO", 4), N("QTY", 6, 1)});
  rows->load(Row{{"0002", 1.0}, false});
  rows->load(Row{{"0001", 2.0}, false});
  rows->load(Row{{"0002", 3.0}, false});
  WorkArea parent(docs), child(rows);
  child.addTag({"DOC", "docuno"});
  // The relation seeks the parent's key in the child's current order, so having a tag is not
  // enough: the order must be set first.
  EXPECT_THROW(parent.setRelation("docuno", &child), Error);  // the child needs an order
  child.setOrder("DOC");
  parent.setRelation("docuno", &child);
  EXPECT_EQ(child.recno(), 2);  // set at once for the current row
  parent.skip();
  // Records 1 and 3 both belong to 0002. The child stops on the first of them in its order; the
  // rest are reached by skipping in the child.
  EXPECT_EQ(child.recno(), 1);  // the first row of document 0002
  parent.skip();
  // Document 0003 has no rows. The child goes to EOF instead of staying on the rows of 0002, so a
  // caller cannot take them for this document's.
  EXPECT_TRUE(child.eof());
  EXPECT_FALSE(child.found());
  parent.goTop();
  EXPECT_EQ(child.recno(), 2);
  // Three steps from the first of three records put the parent at EOF, where its key is blank and
  // matches no child row.
  parent.skip(3);
  EXPECT_TRUE(child.eof());
  EXPECT_THROW(parent.setRelation("nosuch", &child), Error);
}

}  // namespace
}  // namespace xb

namespace xb {
namespace {

// A program that fills a row without a user between the fields writes the
// record once, fitted as each field stores it; an unknown field writes nothing.
TEST(XbWorkArea, SeveralFieldsOfARowAreWrittenOnce) {
  auto t = std::make_shared<CountingCursor>("T", QList<Field>{C("CODE", 4), N("QTY", 6, 1), C("NOTE", 3)});
  t->load({{QStringLiteral("A   "), 1.0, QStringLiteral("x  ")}, false});
  WorkArea a(t);
  a.goTop();
  a.replaceFields({{"code", QStringLiteral("ABCDEFG")}, {"QTY", 2.25}});
  // Two fields changed and one write: the values are gathered into the row before it goes to the
  // store.
  EXPECT_EQ(t->writes, 1);
  EXPECT_EQ(a.get("code").toString(), QStringLiteral("ABCD"));
  EXPECT_DOUBLE_EQ(a.get("qty").toDouble(), 2.3);
  EXPECT_EQ(a.get("note").toString(), QStringLiteral("x  "));

  // The good field stands before the unknown one, so this also shows that nothing is taken over
  // until every name has been found.
  EXPECT_THROW(a.replaceFields({{"note", QStringLiteral("yy")}, {"nothere", 1}}), Error);
  EXPECT_EQ(t->writes, 1);
  EXPECT_EQ(a.get("note").toString(), QStringLiteral("x  "));

  // Under table buffering the row waits for the commit, which writes it once.
  a.setBuffering(Buffering::Table);
  a.replaceFields({{"note", QStringLiteral("z")}, {"qty", 7}});
  EXPECT_EQ(t->writes, 1);
  EXPECT_TRUE(a.tableUpdate().ok);
  EXPECT_EQ(t->writes, 2);
  EXPECT_EQ(t->read(1).values[2].toString(), QStringLiteral("z  "));
  EXPECT_DOUBLE_EQ(t->read(1).values[1].toDouble(), 7.0);
  // The field exists, but an empty table has no current row: the area is at EOF and the write is
  // refused.
  EXPECT_THROW(WorkArea(Cursor::create("E", {C("CODE", 4)})).replaceFields({{"code", QStringLiteral("A")}}), Error);
}

TEST(XbWorkArea, RowsBuiltByNameOrWithValuesAreAppendedWhole) {
  auto t = std::make_shared<CountingCursor>("T", QList<Field>{C("CODE", 4), N("QTY", 6, 1), C("NOTE", 3)});
  WorkArea a(t);
  // Another table's row: matched by name whatever the case, fields this table
  // lacks dropped, widths and decimals of this table.
  const QList<Field> from{N("qty", 10, 3), C("OTHER", 2), C("code", 8)};
  // Values go with the names in `from` by position: 1.25 is for QTY and is stored as 1.3, zz is
  // dropped with OTHER, and LONGCODE is cut to LONG. NOTE is not given and stays blank.
  a.appendRow(a.rowByName(from, {1.25, QStringLiteral("zz"), QStringLiteral("LONGCODE")}));
  a.appendRow(a.rowWith({{"note", QStringLiteral("abcd")}, {"Qty", 4}}));
  EXPECT_EQ(t->appends, 2);
  // Each row arrives complete in its append, with no blank record written first and filled in
  // afterwards.
  EXPECT_EQ(t->writes, 0);
  const Row first = t->read(1), second = t->read(2);
  EXPECT_EQ(first.values[0].toString(), QStringLiteral("LONG"));
  EXPECT_DOUBLE_EQ(first.values[1].toDouble(), 1.3);
  EXPECT_EQ(first.values[2].toString(), QStringLiteral("   "));
  EXPECT_EQ(second.values[0].toString(), QStringLiteral("    "));
  EXPECT_DOUBLE_EQ(second.values[1].toDouble(), 4.0);
  EXPECT_EQ(second.values[2].toString(), QStringLiteral("abc"));
  // Unlike rowByName above, which dropped OTHER silently, rowWith treats an unknown name as an
  // error.
  EXPECT_THROW(a.rowWith({{"nothere", 1}}), Error);
}

}  // namespace
}  // namespace xb
