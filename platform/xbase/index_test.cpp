/*
 * Checks key bytes and comparisons directly, then orders and seeks through a WorkArea over one
 * small table. The keyOf helper evaluates an expression against a row laid out like kFields. Each
 * work area test gets its own table from people(), so edits in one do not reach another. Expected
 * record numbers follow the load order there, and row 5 is deleted, so neither a walk nor a seek
 * may stop on it.
 */
#include "platform/xbase/index.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/xbase/workarea.h"

namespace xb {
namespace {

Field C(const char* n, int w) { return Field{n, FieldType::Character, w, 0}; }
Field N(const char* n, int w, int d) { return Field{n, FieldType::Numeric, w, d}; }
Field D(const char* n) { return Field{n, FieldType::Date, 8, 0}; }

const QList<Field> kFields = {C("DOCUNO", 6), C("TNO", 4), N("CODE", 5, 1), D("DAY"), C("NAME", 8)};

QByteArray keyOf(const QString& expr, const QList<Value>& row) {
  KeyExpr e = KeyExpr::parse(expr, kFields, "T.DBF");
  // `f` is a position in kFields, so a row must list its values in that order.
  return e.key([&](int f) { return row[f]; });
}

TEST(XbIndex, KeyExpressionsGiveTheRunTimesKeyBytes) {
  // CODE 3.5 shows both forms of STR: "3.50" with two decimals, and rounded to 4 without any.
  const QList<Value> row = {" 12 ab", "x   ", 3.5, QDate(2026, 3, 9), QString::fromUtf8("가a나 ")};
  struct Case {
    const char* expr;
    QByteArray key;
  } cases[] = {
      {"docuno", " 12 ab"},
      {"ALLTRIM(docuno)+ALLTRIM(tno)", "12 abx"},
      {"UPPER(docuno)", " 12 AB"},
      {"STR(code,6,2)", "  3.50"},
      {"STR(code)", "         4"},
      {"DTOS(day)", "20260309"},
      {"LEFT(docuno,3)+tno", " 12x   "},
      {"SUBSTR(docuno,2,2)", "12"},
      {"SUBSTR(docuno,5)", "ab"},
      {"t.docuno", " 12 ab"},
      {"\"K\"+tno", "Kx   "},
  };
  for (const auto& c : cases) EXPECT_EQ(keyOf(c.expr, row), c.key) << c.expr;

  // Byte-wise on CP949: a cut through a syllable leaves a blank, and UPPER
  // leaves trail bytes that look like ASCII letters alone.
  const QByteArray name = text::toCp949(QString::fromUtf8("가a나 "));
  // The name is six bytes: two, one, two and a blank. Four bytes end in the middle of the second
  // syllable.
  EXPECT_EQ(keyOf("LEFT(name,4)", row), name.left(3) + " ");
  // Bytes 2 to 4 are the back half of one syllable, "a" and the front half of the next.
  EXPECT_EQ(keyOf("SUBSTR(name,2,3)", row), " a ");
  const QString trailA = text::fromCp949(QByteArray("\x81\x61", 2));  // trail byte 'a'
  QList<Value> r2 = row;
  r2[4] = trailA + "b";
  EXPECT_EQ(keyOf("UPPER(name)", r2), QByteArray("\x81\x61", 2) + "B");
}

TEST(XbIndex, BadExpressionsNameTheTable) {
  // In turn: unknown field, wrong argument type, unknown function, missing operand, text plus
  // number, too few arguments, unclosed parenthesis and unclosed string.
  for (const char* bad : {"nosuch", "UPPER(code)", "FOO(docuno)", "docuno+", "docuno+code", "LEFT(docuno)",
                          "(docuno", "\"open"}) {
    try {
      KeyExpr::parse(bad, kFields, "T.DBF");
      ADD_FAILURE() << bad;
    } catch (const Error& e) {
      EXPECT_EQ(e.file(), "T.DBF") << bad;
    }
  }
}

TEST(XbIndex, TextKeysCompareBlankPadded) {
  EXPECT_EQ(compareKeys("AB", "AB  "), 0);
  EXPECT_EQ(compareKeys("AB  ", "AB"), 0);
  // Byte 1 is lower than the blank that pads "AB", so here the longer key comes first.
  EXPECT_LT(compareKeys(QByteArray("AB\x01", 3), "AB"), 0);
  EXPECT_GT(compareKeys("ABC", "AB"), 0);
  EXPECT_LT(compareKeys("AB", "ABC"), 0);
  EXPECT_GT(compareKeys("AB", QByteArray("AB\x01", 3)), 0);
  EXPECT_LT(compareKeys(text::toCp949(QString::fromUtf8("가")), text::toCp949(QString::fromUtf8("나"))), 0);
}

// ---- seek through a work area ----

std::shared_ptr<Cursor> people() {
  // Rows 2, 5 and 7 share a name, and rows 3 and 5 share a code and a day, which gives the tests
  // ties and a deleted duplicate.
  auto t = Cursor::create("P", {C("NAME", 8), N("CODE", 5, 0), D("DAY")});
  const struct {
    const char* name;
    double code;
    QDate day;
    bool deleted;
  } rows[] = {
      {"다라", 30, QDate(2026, 1, 3), false},   // 1
      {"가나", -5, QDate(2025, 12, 1), false},  // 2
      {"가다", 12, QDate(2026, 1, 2), false},   // 3
      {"나", 7, QDate(), false},                // 4
      {"가나", 12, QDate(2026, 1, 2), true},    // 5 deleted
      {"ABC", 0, QDate(2026, 2, 1), false},     // 6
      {"가나", 100, QDate(2026, 1, 2), false},  // 7
  };
  for (const auto& r : rows)
    t->load(Row{{fitValue(C("NAME", 8), QString::fromUtf8(r.name)), r.code, r.day}, r.deleted});
  return t;
}

std::vector<int> order(WorkArea& a) {
  std::vector<int> out;
  // Walks whatever order is set at the time, so call setOrder or clearOrder first.
  for (a.goTop(); !a.eof(); a.skip()) out.push_back(a.recno());
  return out;
}

TEST(XbIndex, TagsOrderRowsByKeyAndHideDeletedOnes) {
  WorkArea a(people());
  a.addTag({"NAME", "name"});
  a.addTag({"CODE", "code"});
  a.addTag({"CODED", "code", true});
  a.addTag({"DAY", "DTOS(day)"});
  // Lower case on purpose: tag names match whatever their case.
  a.setOrder("name");
  EXPECT_EQ(order(a), (std::vector<int>{6, 2, 7, 3, 4, 1}));  // ASCII, then CP949 order; ties in entry order
  a.setOrder("CODE");
  EXPECT_EQ(order(a), (std::vector<int>{2, 6, 4, 3, 1, 7}));  // by value, negative first
  a.setOrder("CODED");
  // The exact reverse of CODE only because the live codes all differ; equal keys would stay in
  // record order.
  EXPECT_EQ(order(a), (std::vector<int>{7, 1, 3, 4, 6, 2}));
  a.setOrder("DAY");
  // Rows 3 and 7 share a day and so follow their record numbers.
  EXPECT_EQ(order(a), (std::vector<int>{4, 2, 3, 7, 1, 6}));  // empty date first
  a.clearOrder();
  EXPECT_EQ(order(a), (std::vector<int>{1, 2, 3, 4, 6, 7}));
  EXPECT_THROW(a.setOrder("nosuch"), Error);
  EXPECT_EQ(a.tags(), (QStringList{"NAME", "CODE", "CODED", "DAY"}));
}

TEST(XbIndex, SeekFindsExactAndPartialKeysOrEndsAtEof) {
  WorkArea a(people());
  a.addTag({"NAME", "name"});
  a.addTag({"CODE", "code"});
  a.addTag({"CODED", "code", true});
  a.addTag({"DAY", "DTOS(day)"});
  struct Case {
    const char* tag;
    Value key;
    int recno;  // 0: not found
  } cases[] = {
      {"NAME", QString::fromUtf8("가나"), 2},       // first of equal keys, deleted 5 skipped
      {"NAME", QString::fromUtf8("가"), 2},         // partial key
      {"NAME", QString::fromUtf8("가다"), 3},
      {"NAME", QString::fromUtf8("가나 "), 2},      // trailing blank matches the padded key
      {"NAME", QString::fromUtf8("가나다"), 0},
      {"NAME", "AB", 6},
      {"NAME", "ab", 0},                            // no UPPER in the tag
      {"NAME", "", 6},                              // empty key: the first row
      {"NAME", QString::fromUtf8("라"), 0},         // past every key
      {"CODE", 12.0, 3},
      {"CODE", 12, 3},
      {"CODE", -5.0, 2},
      {"CODE", 13.0, 0},
      {"CODED", 12.0, 3},
      {"DAY", QDate(2026, 1, 2), 3},
      {"DAY", "202601", 3},                         // partial DTOS text
      {"DAY", QDate(2027, 1, 1), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.key.toString().toStdString());
    a.setOrder(c.tag);
    // Moves off the place the previous case left, so a stale position cannot pass for a hit.
    a.goTop();
    bool hit = a.seek(c.key);
    EXPECT_EQ(hit, c.recno != 0);
    EXPECT_EQ(a.found(), hit);
    if (c.recno) {
      EXPECT_EQ(a.recno(), c.recno);
    } else {
      EXPECT_TRUE(a.eof());
      // A miss leaves the area one past the last record.
      EXPECT_EQ(a.recno(), a.reccount() + 1);
    }
  }
  a.setOrder("CODE");
  // The text is not turned into a number to suit the key.
  EXPECT_THROW(a.seek("12"), Error);  // type mismatch
  a.clearOrder();
  EXPECT_THROW(a.seek("x"), Error);  // no order
}

TEST(XbIndex, NearSeekStandsOnTheNextGreaterKey) {
  WorkArea a(people());
  a.addTag({"NAME", "name"});
  a.setOrder("NAME");
  a.setNear(true);
  // No name begins with this key, which falls between rows 3 and 4, so the area stops on 4 while
  // seek still returns false.
  EXPECT_FALSE(a.seek(QString::fromUtf8("가라")));
  EXPECT_FALSE(a.eof());
  EXPECT_EQ(a.recno(), 4);  // 나
  EXPECT_FALSE(a.found());
  EXPECT_TRUE(a.seek(QString::fromUtf8("가다")));
  // Greater than every name, so even a near seek has no row to stop on.
  EXPECT_FALSE(a.seek(QString::fromUtf8("하")));
  EXPECT_TRUE(a.eof());
}

TEST(XbIndex, SeekHonoursTheFilterAndSkipFollowsTagOrder) {
  WorkArea a(people());
  a.addTag({"NAME", "name"});
  a.setOrder("NAME");
  // Drops rows 2 and 6, whose codes are -5 and 0; NAME order is then 7, 3, 4, 1.
  a.setFilter([](const WorkArea& w) { return w.get("code").toDouble() > 0; });
  EXPECT_TRUE(a.seek(QString::fromUtf8("가나")));
  EXPECT_EQ(a.recno(), 7);  // 2 is filtered out, 5 deleted
  a.skip();
  EXPECT_EQ(a.recno(), 3);
  a.skip(-1);
  EXPECT_EQ(a.recno(), 7);
}

TEST(XbIndex, TagsStayCurrentAfterReplaceAppendDeleteAndRecall) {
  auto t = people();
  WorkArea a(t);
  a.addTag({"NAME", "name"});
  a.setOrder("NAME");
  ASSERT_TRUE(a.seek("ABC"));
  // Moves row 6 from the first place in the tag to the last, which the final order check relies
  // on.
  a.replace("name", QString::fromUtf8("하"));
  EXPECT_FALSE(a.seek("ABC"));
  EXPECT_TRUE(a.seek(QString::fromUtf8("하")));
  EXPECT_EQ(a.recno(), 6);
  a.appendBlank();
  a.replace("name", "AAA");
  EXPECT_TRUE(a.seek("A"));
  EXPECT_EQ(a.recno(), 8);
  a.deleteRecord();
  EXPECT_FALSE(a.seek("A"));
  // The failed seek left the area at the end, so it must return to row 8 before recalling it.
  a.go(8);
  a.recall();
  EXPECT_TRUE(a.seek("A"));
  EXPECT_EQ(order(a).back(), 6);

  // Rows appended to the store elsewhere join the tag.
  t->append(Row{{"0       ", 1.0, QDate()}, false});
  // No refresh comes first: the append alone must bring the row into the tag.
  EXPECT_TRUE(a.seek("0"));
  EXPECT_EQ(a.recno(), 9);
  // Edits made elsewhere show after a refresh.
  t->write(9, Row{{"ZZ      ", 1.0, QDate()}, false});
  a.refresh();
  EXPECT_FALSE(a.seek("0"));
  EXPECT_TRUE(a.seek("ZZ"));
}

TEST(XbIndex, TemporaryIndexBecomesTheOrder) {
  WorkArea a(people());
  a.indexOn("STR(code,5)+name");
  // Without a name the index is in force, as the seek below shows, yet neither order() nor tags()
  // reports it.
  EXPECT_TRUE(a.order().isEmpty());
  EXPECT_TRUE(a.tags().isEmpty());
  // Covers just the five STR bytes of the key; row 5 has the same code but is deleted.
  EXPECT_TRUE(a.seek("   12"));
  EXPECT_EQ(a.recno(), 3);
  a.indexOn("DTOS(day)+name", "BYDAY", true);
  EXPECT_EQ(a.order(), "BYDAY");
  a.goTop();
  // Descending, so the latest day, 2026-02-01, comes first.
  EXPECT_EQ(a.recno(), 6);
}

}  // namespace
}  // namespace xb
