#include "platform/vars/vars.h"

#include <gtest/gtest.h>

TEST(Vars, NamesAreCaseInsensitiveAndKeepTheirSpelling) {
  vars::Registry r;
  r.declare("sha_d");
  EXPECT_FALSE(r.flag("SHA_D"));  // declared, not yet set: false
  r.set("SHA_D", "G:");
  EXPECT_EQ(r.text("sha_d"), "G:");
  r.declare(QString::fromUtf8("현레코드위치"), 3);
  EXPECT_EQ(r.number(QString::fromUtf8("현레코드위치")), 3.0);
  EXPECT_EQ(r.names(), (QStringList{"sha_d", QString::fromUtf8("현레코드위치")}));
  // Declaring again resets the value and keeps the first spelling; a released
  // name is gone from the list.
  r.declare("SHA_D", "C:");
  EXPECT_EQ(r.text("sha_d"), "C:");
  r.release(QString::fromUtf8("현레코드위치"));
  EXPECT_EQ(r.names(), QStringList{"sha_d"});
}

TEST(Vars, UnknownNameFailsLikeTheRunTime) {
  vars::Registry r;
  EXPECT_THROW(r.get("nope"), std::out_of_range);
  EXPECT_THROW(r.set("nope", 1), std::out_of_range);
  r.declare("x", 1);
  r.release("X");
  EXPECT_FALSE(r.exists("x"));
}
