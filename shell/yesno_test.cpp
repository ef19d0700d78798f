/*
 * Checks the prompt in two stages: first the pure layout and item text, then the widget driven by
 * simulated keys and clicks. The widget tests send input after show() but before exec(), so they
 * rely on the prompt keeping a result already decided and exec() returning it.
 */
#include "shell/yesno.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(YesNo, LayoutOnTheEightyColumnScreen) {
  // A message of 29 bytes and two items of 6 bytes.
  const QString msg = QString::fromUtf8("[ 자료를 저장 하시겠습니까? ]");
  // Widths count two bytes for a Hangul syllable or the marker and one for a space, not UTF-8's
  // three, so the 12 bytes split into two items of 6.
  auto l = shell::yesnoLayout(msg, QString::fromUtf8("2,6,▶ 예 ▶아니"));
  ASSERT_EQ(l.items, (QStringList{QString::fromUtf8("▶ 예 "), QString::fromUtf8("▶아니")}));
  EXPECT_EQ(l.x1, 23);  // (80 - 29) / 2 - 2
  EXPECT_EQ(l.x2, 54);
  EXPECT_EQ(l.gap, 5);  // (29 - 12) / 3
  EXPECT_EQ(l.firstOffset, 8);  // (29 + 4 - (11 * 2 - 5)) / 2
  EXPECT_EQ(l.itemColumn(0), 31);
  EXPECT_EQ(l.itemColumn(1), 42);
}

TEST(YesNo, MarkerShowsOnlyOnTheHighlightedItem) {
  const QString item = QString::fromUtf8("▶ 예 ");  // marker (2 bytes) + " 예 " (4 bytes)
  EXPECT_EQ(shell::yesnoItemText(item, 6, true), item);
  EXPECT_EQ(shell::yesnoItemText(item, 6, false), QString::fromUtf8("  예  "));
}

TEST(YesNo, KeysMoveWrapAcceptAndCancel) {
  struct Case {
    QList<Qt::Key> keys;
    int initial;
    int want;
  } cases[] = {
      {{Qt::Key_Return}, 1, 1},
      {{Qt::Key_Right, Qt::Key_Return}, 1, 2},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, 1, 1},  // wraps at the end
      {{Qt::Key_Left, Qt::Key_Return}, 1, 3},                                 // and at the start
      {{Qt::Key_A, Qt::Key_Return}, 2, 2},                                    // other keys only beep
      {{Qt::Key_Escape}, 2, 0},
  };
  QWidget main;
  main.resize(800, 500);
  for (const auto& c : cases) {
    shell::YesNoPrompt p(&main, QString::fromUtf8("[ 무엇을 하시겠습니까? 골라 주세요 ]"), "3,4,가나다라마바", c.initial);
    p.show();
    for (Qt::Key k : c.keys) QTest::keyClick(&p, k);
    EXPECT_EQ(p.exec(), c.want);
  }
}

TEST(YesNo, LeftClickOnAnItemAcceptsItRightButtonCancels) {
  QWidget main;
  main.resize(800, 500);
  const QString msg = QString::fromUtf8("[ 무엇을 하시겠습니까? 골라 주세요 ]");
  shell::YesNoPrompt p(&main, msg, "3,4,가나다라마바", 1);
  p.show();
  const auto l = shell::yesnoLayout(msg, "3,4,가나다라마바");
  const QSize c = p.cell();
  // The message is 36 bytes, giving x1 = 20, a first offset of 8 and a gap of 6. Item 3 starts at
  // column 20 + 8 + 2 * 10 = 48, and the click lands one cell further in.
  QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint((l.itemColumn(2) + 1) * c.width() + 1, 14 * c.height() + 1));
  EXPECT_EQ(p.exec(), 3);

  shell::YesNoPrompt q(&main, msg, "3,4,가나다라마바", 2);
  q.show();
  // The point is away from the items, and 0 rather than the initial 2 shows that the highlight is
  // ignored.
  QTest::mouseClick(&q, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(q.exec(), 0);
}
