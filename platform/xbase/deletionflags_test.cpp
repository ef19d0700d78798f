// The deletion flags a table keeps between opens: whatever another open
// changes after they were kept is seen by the next look.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/xbase/dbf.h"

using namespace xb;

namespace {

Field numberField() {
  Field f;
  f.name = QStringLiteral("N");
  f.type = FieldType::Numeric;
  f.width = 5;
  return f;
}

std::vector<char> freshFlags(const QString& p) {
  auto t = DbfTable::open(p);
  std::vector<char> out;
  for (int r = 1; r <= t->recordCount(); ++r) out.push_back(t->readFresh(r).deleted);
  return out;
}

struct Case {
  const char* name;
  std::function<void(DbfTable&)> other;
};

}  // namespace

TEST(DeletionFlags, AnotherOpensChangeAfterTheFlagsWereKeptIsSeen) {
  const Case cases[] = {
      {"deletes a row", [](DbfTable& t) { t.setDeleted(2, true); }},
      {"recalls a row", [](DbfTable& t) { t.setDeleted(3, false); }},
      {"appends a row", [](DbfTable& t) { t.append({{7.0}, false}); }},
      {"appends a deleted row", [](DbfTable& t) { t.append({{8.0}, true}); }},
      {"deletes the last row", [](DbfTable& t) { t.setDeleted(t.recordCount(), true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("t.dbf"));
    DbfTable::create(p, {numberField()});
    {
      auto w = DbfTable::open(p);
      for (int i = 1; i <= 5; ++i) w->append({{double(i)}, i == 3});
    }
    // Past the file clock's tick: the flags are kept from here on.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    auto here = DbfTable::open(p);
    const std::vector<char> kept = here->deletionFlags();
    EXPECT_EQ(kept, freshFlags(p));
    EXPECT_EQ(DbfTable::open(p)->deletionFlags(), kept);  // a second open is given them

    auto other = DbfTable::open(p);
    c.other(*other);
    EXPECT_NE(freshFlags(p), kept);
    here->revalidate();
    EXPECT_EQ(here->deletionFlags(), freshFlags(p));
    EXPECT_EQ(DbfTable::open(p)->deletionFlags(), freshFlags(p));
    // This open's own change the same.
    here->setDeleted(1, true);
    EXPECT_EQ(DbfTable::open(p)->deletionFlags(), freshFlags(p));
    EXPECT_EQ(here->deletionFlags(), freshFlags(p));
  }
}

TEST(DeletionFlags, ChangeRightAfterTheFlagsWereReadIsSeen) {
  // Flags read within the file clock's tick of the last write are not kept:
  // a write in the same tick would leave the file's times as they were.
  QTemporaryDir dir;
  const QString p = dir.filePath(QStringLiteral("t.dbf"));
  DbfTable::create(p, {numberField()});
  auto w = DbfTable::open(p);
  for (int i = 1; i <= 3; ++i) w->append({{double(i)}, false});
  auto here = DbfTable::open(p);
  EXPECT_EQ(here->deletionFlags(), (std::vector<char>{0, 0, 0}));
  w->setDeleted(2, true);
  here->revalidate();
  EXPECT_EQ(here->deletionFlags(), (std::vector<char>{0, 1, 0}));
  EXPECT_EQ(DbfTable::open(p)->deletionFlags(), (std::vector<char>{0, 1, 0}));
}
