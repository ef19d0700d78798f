// The message box as the user meets it: its buttons read in Korean and the
// one pressed is the answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/messages.h"

namespace {

TEST(MessageBox, ButtonsInKoreanAndThePressedOneAnswers) {
  const struct {
    ui::Buttons buttons;
    QStringList words;   // the captions, in the box's order
    const char* press;
    ui::Answer answer;
  } cases[] = {
      {ui::Buttons::Ok, {"확인"}, "확인", ui::Answer::Ok},
      {ui::Buttons::YesNo, {"예", "아니오"}, "아니오", ui::Answer::No},
      {ui::Buttons::YesNo, {"예", "아니오"}, "예", ui::Answer::Yes},
      {ui::Buttons::OkCancel, {"확인", "취소"}, "취소", ui::Answer::Cancel},
      {ui::Buttons::YesNoCancel, {"예", "아니오", "취소"}, "취소", ui::Answer::Cancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    QStringList shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QAbstractButton* pressed = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        shown << b->text();
        if (b->text() == QString::fromUtf8(c.press)) pressed = b;
      }
      ASSERT_NE(pressed, nullptr);
      pressed->click();
    });
    const ui::Answer a = ui::show({QStringLiteral("종료 확인"), QStringLiteral("종료 하시겠습니까?"), ui::Icon::Question,
                                   c.buttons, ui::Answer::Yes});
    EXPECT_EQ(a, c.answer);
    shown.sort();
    QStringList want = c.words;
    want.sort();
    EXPECT_EQ(shown, want);
  }
}

}  // namespace
