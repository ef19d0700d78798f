// The message box as the user meets it: its buttons read in Korean and the
// one pressed is the answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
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

// A box that names no title takes the caption of the window it stands over,
// else the program's: never the executable's name Qt would give it.
TEST(MessageBox, ABoxWithoutATitleIsTitledByItsWindowOrTheProgram) {
  ui::setDefaultTitle(QStringLiteral("레미콘 품질관리 시스템"));
  QString shownTitle;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownTitle = box->windowTitle();
    box->accept();
  });
  ui::message(QStringLiteral("저장 되었습니다."));
  EXPECT_EQ(shownTitle, QStringLiteral("레미콘 품질관리 시스템"));

  QWidget form;
  form.setWindowTitle(QStringLiteral("굵은 골재입도시험"));
  // A question just answered, still the active window when the next message comes.
  QMessageBox answered(&form);
  answered.setWindowTitle(QStringLiteral("저장 확인"));
  struct Case {
    QString title;
    QWidget* active;
    QString want;
  };
  const Case cases[] = {
      {QStringLiteral("인쇄"), &form, QStringLiteral("인쇄")},
      {QString(), &form, QStringLiteral("굵은 골재입도시험")},
      {QString(), &answered, QStringLiteral("굵은 골재입도시험")},
      {QStringLiteral("  "), nullptr, QStringLiteral("레미콘 품질관리 시스템")},
  };
  for (const Case& c : cases) {
    if (c.active) {
      form.show();
      c.active->show();
      QApplication::setActiveWindow(c.active);
    } else {
      form.hide();
      QApplication::setActiveWindow(nullptr);
    }
    EXPECT_EQ(ui::titleFor({c.title, QStringLiteral("x")}), c.want) << c.want.toStdString();
  }
  ui::setDefaultTitle(QString());
}


// Without a window manager no window need be active when a message comes:
// the box still stands over the modal screen it belongs to, not where Qt
// would put a box of no window (the middle of the screen, or its corner).
TEST(MessageBox, ABoxStandsOverTheScreenItBelongsToWhenNoWindowIsActive) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog form;
  form.setWindowTitle(QStringLiteral("압축강도 시험 성적서1"));
  form.setGeometry(room.right() - 420, room.top() + 20, 400, 200);
  form.open();  // modal, as the menu opens a form
  QApplication::processEvents();
  QApplication::setActiveWindow(nullptr);
  QRect at;
  QString title;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    at = box->frameGeometry();
    title = box->windowTitle();
    box->accept();
  });
  ui::message(QStringLiteral("보고 계신것이 이미 첫번째 입니다!"));
  EXPECT_TRUE(form.frameGeometry().contains(at.center())) << at.x() << "," << at.y();
  EXPECT_EQ(title, form.windowTitle());
  // Closed, the box hands the screen the keys again.
  EXPECT_EQ(QApplication::activeWindow(), &form);
  form.close();
}

}  // namespace

// A step run again on the row read again tells what the first run told
// once; what it tells anew, and every question, still comes up.
TEST(MessageBox, AStepRunAgainTellsWhatItToldOnce) {
  ui::ScriptedAnswers seen;
  {
    ui::TellOnce once;
    ui::message(QStringLiteral("시료량 또는 잔류량을 입력 하세요!"));
    once.again();
    ui::message(QStringLiteral("시료량 또는 잔류량을 입력 하세요!"));
    ui::message(QStringLiteral("다른 말"));
    EXPECT_TRUE(ui::yesNo(QStringLiteral("바꾸시겠습니까?"), QStringLiteral("확인")));
    EXPECT_TRUE(ui::yesNo(QStringLiteral("바꾸시겠습니까?"), QStringLiteral("확인")));
  }
  // Outside the step, and in no later step, the same words are told again.
  ui::message(QStringLiteral("시료량 또는 잔류량을 입력 하세요!"));
  QStringList texts;
  for (const ui::Message& m : seen.seen()) texts << m.text;
  EXPECT_EQ(texts, (QStringList{"시료량 또는 잔류량을 입력 하세요!", "다른 말", "바꾸시겠습니까?", "바꾸시겠습니까?",
                                "시료량 또는 잔류량을 입력 하세요!"}));
}
