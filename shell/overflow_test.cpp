#include "shell/overflow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/xbase/store.h"

namespace shell {
namespace {

// The user is told the box or column by its caption, what it holds by its
// picture and the number as the field would show it; the table's and the
// field's own names are the program's, never the message's. A result
// computed from what was typed is named beside the box typed into.
TEST(Overflow, TheMessageNamesTheCaptionAndThePictureNeverTheTableOrField) {
  const xb::FieldOverflow lots(QStringLiteral("/data/sdbf/L_CONTROL.dbf"), {QStringLiteral("NUMBER"), xb::FieldType::Numeric, 3, 0},
                               1234);
  const xb::FieldOverflow strength(QStringLiteral("STREP2.dbf"), {QStringLiteral("S71"), xb::FieldType::Numeric, 5, 1}, 123456.5);
  const xb::FieldOverflow cost(QStringLiteral("MWONGA"), {QStringLiteral("SAN7"), xb::FieldType::Numeric, 6}, 345599654.40000004);
  const struct {
    const xb::FieldOverflow* e;
    QString caption, result;
    QString shown;
  } cases[] = {
      {&lots, QStringLiteral("공시체개수"), {},
       QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r\"공시체개수\" 칸에는 999 까지 들어갑니다 (값: 1234).\r"
                      "저장된 값은 바뀌지 않았습니다.")},
      {&strength, QStringLiteral(" 7일\n강도 "), {},
       QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r\"7일 강도\" 칸에는 999.9 까지 들어갑니다 (값: 123456.5).\r"
                      "저장된 값은 바뀌지 않았습니다.")},
      {&lots, QString(), {},
       QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r이 칸에는 999 까지 들어갑니다 (값: 1234).\r"
                      "저장된 값은 바뀌지 않았습니다.")},
      // The same caption for both: what was typed is what did not fit.
      {&lots, QStringLiteral("공시체개수"), QStringLiteral("공시체개수"),
       QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r\"공시체개수\" 칸에는 999 까지 들어갑니다 (값: 1234).\r"
                      "저장된 값은 바뀌지 않았습니다.")},
      {&cost, QStringLiteral("C1 단가"), QStringLiteral("C1 원가"),
       QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r\"C1 단가\" 칸에 입력한 값으로 계산한 \"C1 원가\" 값이 너무 큽니다.\r"
                      "\"C1 원가\" 칸에는 999999 까지 들어갑니다 (값: 345599654).\r저장된 값은 바뀌지 않았습니다.")},
      // The window-less print: the result alone.
      {&cost, QString(), QStringLiteral("C1 원가"),
       QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r계산한 \"C1 원가\" 값이 너무 큽니다.\r"
                      "\"C1 원가\" 칸에는 999999 까지 들어갑니다 (값: 345599654).\r저장된 값은 바뀌지 않았습니다.")},
  };
  for (const auto& c : cases) {
    const QString text = overflowText(*c.e, c.caption, c.result);
    EXPECT_EQ(text, c.shown);
    for (const char* internal : {"L_CONTROL", "NUMBER", "STREP2", "S71", "SAN7", "MWONGA"})
      EXPECT_FALSE(text.contains(QString::fromLatin1(internal)));
  }
}

// The caption is the heading of the list column whose cell was being typed
// into: found from the cell's editor, or from the list itself.
TEST(Overflow, TheCaptionIsTheHeadingOfTheCellBeingTyped) {
  QWidget window;
  auto* grid = new QTableWidget(2, 3, &window);
  grid->setHorizontalHeaderLabels({QStringLiteral("서류번호"), QStringLiteral("28강도"), QStringLiteral("공시체개수")});
  auto* button = new QPushButton(QStringLiteral("인쇄"), &window);
  button->move(0, 300);
  window.show();
  grid->setCurrentCell(1, 2);
  EXPECT_EQ(overflowCaption(grid), QStringLiteral("공시체개수"));
  auto* editor = new QLineEdit(grid->viewport());
  EXPECT_EQ(overflowCaption(editor), QStringLiteral("공시체개수"));
  // A button's own work is not the list's, even with the list in focus.
  grid->setFocus();
  EXPECT_EQ(overflowCaption(button), QString());
  EXPECT_EQ(overflowCaption(nullptr), QString());
}

}  // namespace
}  // namespace shell
