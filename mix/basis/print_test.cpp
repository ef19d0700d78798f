/*
 * Checks page names both ways: reading a number back ignores case and trailing blanks, and 0 marks
 * a name that is no page.
 */
#include "mix/basis/print.h"

#include <gtest/gtest.h>

namespace basis {
namespace {

TEST(BasisPrint, PageNames) {
  EXPECT_EQ(pageName(1), "NASATEST1");
  EXPECT_EQ(pageName(11), "NASATEST11");
  EXPECT_EQ(pageNumber("NASATEST1"), 1);
  EXPECT_EQ(pageNumber("NASATEST10"), 10);
  EXPECT_EQ(pageNumber("nasatest10 "), 10);
  EXPECT_EQ(pageNumber("NASATEST12"), 0);
  EXPECT_EQ(pageNumber("NASATEST"), 0);
  EXPECT_EQ(pageNumber("YNASATEST1"), 0);
}

}  // namespace
}  // namespace basis
