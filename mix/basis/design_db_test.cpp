#include "mix/basis/design_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "mix/basis/design_fixture.h"
#include "platform/ui/messages.h"
#include "platform/paths/paths.h"
#include "platform/xbase/dbc.h"

namespace basis {
namespace {

using testing::DesignPlant;

// The serial is compared against the whole eight-digit date: 2026122603 on the 27th restarts at
// 01, and serial 99 gives an empty number rather than a third digit.
TEST(DesignNumber, SerialCountsOnOnlyWithinTheSameWholeDate) {
  struct Case {
    const char* last;
    QDate today;
    const char* next;
  } cases[] = {
      {"", {2026, 12, 26}, "2026122601"},
      {"2026122601", {2026, 12, 26}, "2026122602"},
      {"2026122602", {2026, 12, 26}, "2026122603"},
      {"2026122603", {2026, 12, 27}, "2026122701"},
      {"2025122607", {2026, 12, 26}, "2026122601"},  // same month and day, a year later
      {"2026122699", {2026, 12, 26}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(nextDesignNumber(c.last, c.today), QString::fromUtf8(c.next)) << c.last;
}

TEST(DesignDb, FreshDataFolderHasTheContainerEmptyWithItsLongFieldName) {
  DesignPlant p;
  EXPECT_TRUE(p.db.parent().eof());
  // Six Hangul syllables exceed the ten bytes a plain DBF header allows for a field name, so
  // finding it shows that the name came from the container.
  EXPECT_GT(p.db.parent().fieldPos("설계기준강도"), 0);
  EXPECT_EQ(p.db.graph().reccount(), 10);
  EXPECT_EQ(p.db.docuno(), QString());
}

TEST(DesignDb, DataFolderWithoutTheContainerGetsItEmpty) {
  // The bare plant is used because DesignPlant opens the store while it is constructed, leaving no
  // moment to remove the container first.
  shell::testing::Plant plant;
  plant.start();
  const QString dbc = schema::containerPath(plant.data(), schema::kDesignContainer);
  QFile::remove(dbc);
  QFile::remove(paths::forceExt(dbc, "dct"));
  QDir(plant.data() + "/nasatest").removeRecursively();
  DesignDb db(*plant.rt);
  EXPECT_TRUE(QFileInfo::exists(dbc));
  // The parent and its nine children.
  EXPECT_EQ(xb::Container::open(dbc).tables().size(), 10);
}

TEST(DesignDb, NewDocumentsAreNumberedByDayAndCopyEachChildOnce) {
  DesignPlant p;
  ui::ScriptedAnswers answers;
  // An empty container: a first document of today, blank, with the rows its
  // pages bind.
  EXPECT_EQ(p.db.newDocument({2026, 12, 25}), "2026122501");
  EXPECT_EQ(p.db.parent().get("설계기준강도").toDouble(), 0);
  EXPECT_EQ(p.db.rows("재료시험결과").size(), 10u);
  EXPECT_EQ(p.db.rows("보정조건").size(), 1u);
  EXPECT_EQ(p.db.rows("강도시험결과").size(), 3u);
  EXPECT_EQ(p.db.rows("물시멘트비").size(), 0u);

  // addDocument ends on the last row, which makes this document the source of the next copy; it
  // has nine materials, not the ten a blank document is given.
  const QString src = testing::addDocument(p, "2026122502");
  EXPECT_EQ(p.db.rows("재료시험결과").size(), 9u);
  QStringList made;
  for (const QDate& d : {QDate(2026, 12, 26), QDate(2026, 12, 26), QDate(2026, 12, 26), QDate(2026, 12, 27)})
    made << p.db.newDocument(d);
  EXPECT_EQ(made, (QStringList{"2026122601", "2026122602", "2026122603", "2026122701"}));
  // The new document is current, copied from the last one, child by child once.
  EXPECT_EQ(p.db.docuno(), "2026122701");
  // The value has passed through four copies, each made from the one before.
  EXPECT_EQ(p.db.parent().get("설계기준강도").toDouble(), 24.0);
  EXPECT_EQ(p.db.rows("재료시험결과").size(), 9u);
  EXPECT_EQ(p.db.rows("배치시험결과").size(), 3u);
  EXPECT_EQ(p.db.rows("물시멘트비").size(), 0u);  // the source had none
  EXPECT_EQ(p.db.rows("시방배합산출결과").size(), 0u);
  EXPECT_EQ(p.at("보정조건", 0, "공기량SA").toString().trimmed(), "-0.75");
  ASSERT_TRUE(p.db.choose(src));
  EXPECT_EQ(p.db.rows("재료시험결과").size(), 9u);
  // Ten rows of the blank first document, then nine each for the source and its four copies: 55. A
  // child copied twice would raise the total.
  EXPECT_EQ(p.db.table("재료시험결과").count(), 10 + 9 * 5);
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(DesignDb, DeleteMarksOneDocumentsRowsOfOneTable) {
  DesignPlant p;
  const QString a = testing::addDocument(p, "2026122601");
  // Adding this one makes it current, so the first must be chosen again.
  testing::addDocument(p, "2026122602");
  // Choosing a document stands every child on its first row.
  ASSERT_TRUE(p.db.choose(a));
  EXPECT_EQ(p.db.table("보정조건").get("DOCUNO").toString().trimmed(), a);
  EXPECT_EQ(p.db.table("배치시험결과").get("배치순서").toDouble(), 1);
  EXPECT_EQ(p.db.데이타삭제("재료시험결과", a), 9);
  ASSERT_TRUE(p.db.choose(a));
  EXPECT_TRUE(p.db.rows("재료시험결과").empty());
  EXPECT_EQ(p.db.rows("배치시험결과").size(), 3u);
  // The second document's rows must survive the deletion.
  p.db.goLast();
  EXPECT_EQ(p.db.rows("재료시험결과").size(), 9u);
}

TEST(DesignDb, MaterialLookupMatchesTheBeginningOfTheTrimmedNameOfThisDocument) {
  DesignPlant p;
  p.add("설계기준자료", "2026122601");
  // Leading blanks and the size suffix test both halves of the match: trimmed, then compared by
  // beginning only.
  p.add("재료시험결과", "2026122601", {{"재료명", "  굵은골재1(25mm)"}, {"밀도", 2.65}});
  p.add("재료시험결과", "2026122601", {{"재료명", "혼화제1"}, {"밀도", 0.0}, {"사용비율", 0.8}});
  p.add("설계기준자료", "2026122602");
  p.add("재료시험결과", "2026122602", {{"재료명", "시멘트"}, {"밀도", 3.15}});
  // The rows added last belong to the other document, so the lookup needs this choice first.
  ASSERT_TRUE(p.db.choose("2026122601"));
  ui::ScriptedAnswers answers;

  const auto g = p.db.재료량정보찾기("굵은골재1");
  ASSERT_TRUE(g);
  EXPECT_DOUBLE_EQ(g->density, 2.65);
  EXPECT_TRUE(answers.seen().isEmpty());

  const auto a = p.db.재료량정보찾기("혼화제1");  // found, without density: told, and still used
  ASSERT_TRUE(a);
  EXPECT_DOUBLE_EQ(a->ratio, 0.8);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, "밀도값이 없거나 재료명이 잘못 됐습니다!!");

  EXPECT_FALSE(p.db.재료량정보찾기("시멘트"));  // another document's row
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[1].text, "시멘트해당재료량 정보가 없습니다!!!");
}

}  // namespace
}  // namespace basis
