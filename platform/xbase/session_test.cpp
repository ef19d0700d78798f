#include "platform/xbase/session.h"

#include <gtest/gtest.h>

#include <QMap>

namespace xb {
namespace {

Field C(const char* n, int w) { return Field{n, FieldType::Character, w, 0}; }

std::shared_ptr<Cursor> table(const QString& name, const QStringList& codes) {
  auto t = Cursor::create(name, {C("CODE", 4)});
  for (const auto& c : codes) t->load(Row{{fitValue(C("CODE", 4), c)}, false});
  return t;
}

QString code(const WorkArea& a) { return a.get("code").toString().trimmed(); }

// Opens "tables" from a map, recording how it was asked.
struct FakeFiles {
  QMap<QString, std::shared_ptr<Cursor>> files;
  QStringList calls;
  Session::Opener opener() {
    return [this](const QString& path, bool exclusive) -> std::shared_ptr<Store> {
      calls << path + (exclusive ? " excl" : " shared");
      if (!files.contains(path)) throw Error(path, "File does not exist");
      // A fresh store over the same rows, as a new file handle would be.
      auto src = files[path];
      auto c = Cursor::create(path, src->fields());
      for (int r = 1; r <= src->recordCount(); ++r) c->load(src->read(r));
      return c;
    };
  }
};

TEST(XbSession, AreasAliasesAndSelect) {
  Session s(nullptr);
  EXPECT_EQ(s.select(0), 1);
  s.use(table("GORAE", {"A"}), "gorae", 2);
  s.use(table("MAN", {"B"}), "Man", 88);
  EXPECT_EQ(s.selected(), 88);
  EXPECT_EQ(s.alias(88), "MAN");
  EXPECT_EQ(s.areaOf("GoRaE"), 2);
  EXPECT_TRUE(s.used("man"));
  EXPECT_FALSE(s.used("jong"));
  EXPECT_EQ(s.select(0), 1);  // lowest free
  s.use(table("X", {}), "x");
  EXPECT_EQ(s.select(0), 3);
  EXPECT_EQ(s.select("gorae"), 2);
  EXPECT_EQ(code(s.current()), "A");
  EXPECT_EQ(code(s["man"]), "B");
  EXPECT_THROW(s.select("nosuch"), Error);
  EXPECT_THROW(s.select(32768), Error);
  EXPECT_THROW(s.select(-1), Error);
  s.select(5);
  EXPECT_THROW(s.current(), Error);
  EXPECT_THROW(s.use(table("Y", {}), "MAN", 7), Error);  // alias taken
  s.close("man");
  EXPECT_FALSE(s.used(88));
  s.closeAll();
  EXPECT_FALSE(s.used("gorae"));
}

TEST(XbSession, AgainSharesTheTableWithItsOwnPointerFilterOrderAndBuffer) {
  Session s(nullptr);
  auto t = table("L_CONTROL", {"C", "A", "B"});
  WorkArea& a = s.use(t, "l_control", 6);
  EXPECT_THROW(s.use(t, "lc2", 7), Error);  // "File is in use" without again
  WorkArea& b = s.use(t, "lc2", 7, true);
  a.addTag({"CODE", "code"});
  b.addTag({"CODE", "code"});
  b.setOrder("CODE");
  b.setFilter([](const WorkArea& w) { return code(w) != "A"; });
  a.go(2);
  b.goTop();
  EXPECT_EQ(a.recno(), 2);
  EXPECT_EQ(b.recno(), 3);  // B, in b's order, A filtered out
  b.setBuffering(Buffering::Table);
  b.replace("code", "Z");
  EXPECT_EQ(t->read(3).values[0].toString(), "B   ");  // b's buffer is its own
  a.go(3);
  EXPECT_EQ(code(a), "B");

  // A write through one area moves the other's tag.
  a.setOrder("CODE");
  a.go(1);
  a.replace("code", "0");
  EXPECT_TRUE(b.seek("0"));
  EXPECT_EQ(b.recno(), 1);
  a.appendBlank();
  a.replace("code", "1");
  EXPECT_TRUE(b.seek("1"));
  EXPECT_EQ(b.recno(), 4);
  // b's own buffered row keeps its buffered key.
  EXPECT_TRUE(b.seek("Z"));
  EXPECT_TRUE(b.tableUpdate().ok);
  EXPECT_TRUE(a.seek("Z"));
}

TEST(XbSession, PathsGoThroughTheOpener) {
  FakeFiles f;
  f.files["/d/GORAE.DBF"] = table("x", {"A", "B"});
  Session s(f.opener());
  WorkArea& g = s.use("/d/GORAE.DBF", {}, 2);
  EXPECT_EQ(g.alias(), "GORAE");
  EXPECT_THROW(s.use("/d/gorae.dbf", "g2", 3), Error);  // in use, again not asked
  WorkArea& g2 = s.use("/d/gorae.dbf", {}, 3, false, true);
  EXPECT_EQ(&g2.store(), &g.store());
  EXPECT_EQ(g2.alias(), "C");  // a second use without an alias of its own
  EXPECT_EQ(f.calls, QStringList{"/d/GORAE.DBF shared"});
  EXPECT_THROW(s.use("/d/GORAE.DBF", "gx", 2), Error);  // area 3 has it: again needed
  EXPECT_EQ(s.alias(2), "GORAE");
  s.close(3);
  s.use("/d/GORAE.DBF", "gx", 2);  // USE in its own area reopens it
  EXPECT_EQ(s.alias(2), "GX");
  EXPECT_EQ(f.calls.size(), 2);
  EXPECT_THROW(s.use("/d/MISSING.DBF", {}, 9, true), Error);
  EXPECT_EQ(f.calls.back(), "/d/MISSING.DBF excl");
  EXPECT_FALSE(s.used(9));
}

TEST(XbSession, ClosingCommitsBufferedEditsOrStaysOpen) {
  Session s(nullptr);
  auto t = table("T", {"A", "B"});
  WorkArea& a = s.use(t, "t", 1);
  a.setBuffering(Buffering::Table);
  a.replace("code", "X");
  s.close(1);
  EXPECT_EQ(t->read(1).values[0].toString(), "X   ");

  WorkArea& b = s.use(t, "t", 1);
  b.setBuffering(Buffering::Table);
  b.replace("code", "Y");
  t->write(1, Row{{"OTH "}, false});
  EXPECT_THROW(s.close(1), CommitError);
  EXPECT_TRUE(s.used("t"));
  EXPECT_THROW(s.closeAll(), CommitError);
  EXPECT_TRUE(s.used("t"));
  s.close(1, true);  // discard
  EXPECT_FALSE(s.used("t"));
  EXPECT_EQ(t->read(1).values[0].toString(), "OTH ");
}

}  // namespace
}  // namespace xb
