// A grading form opened while another program on the same workstation holds
// the workstation's curve table: the error box, then Yes goes on without the
// form and No ends the program, neither through a crash.
#include <gtest/gtest.h>

#include <QMainWindow>

#include "lab/aggregate/curve.h"
#include "lab/aggregate/grading.h"
#include "lab/aggregate/newgr25_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "shell/formhost.h"
#include "shell/test_plant.h"

namespace {

struct HeldCurvePlant : shell::testing::Plant {
  std::unique_ptr<xb::DbfTable> held;
  HeldCurvePlant() {
    start();
    // As the other program's open form holds it.
    held = xb::DbfTable::open(aggregate::installCurveTable(ws(), aggregate::Form::NEWGR25), xb::OpenMode::Exclusive);
  }
  // What the menu entry does, up to the form's exec; true when it opened.
  bool openFromMenu(ui::Answer answer) {
    ui::ScriptedAnswers answers([answer](const ui::Message& m) {
      if (m.buttons == ui::Buttons::YesNo) {
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
        return answer;
      }
      return ui::Answer::Ok;
    });
    QMainWindow w;
    aggregate::Newgr25Form form(*rt, &w);
    return form.openForm();
  }
};

TEST(HeldCurveTable, YesGoesOnWithoutTheFormAndLeavesNoFormBehind) {
  HeldCurvePlant p;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(p.openFromMenu(ui::Answer::Yes));
  const std::string box = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(box.find("gr_curve.dbf: 이 작업장에서 실행 중인 kvqc 가 사용 중"), std::string::npos) << box;
  // The shared dialogs and the printer find no form rather than the freed one.
  EXPECT_EQ(shell::openForm(p.g), nullptr);
}

TEST(HeldCurveTableDeathTest, NoEndsTheProgramCleanly) {
  HeldCurvePlant p;
  EXPECT_EXIT(p.openFromMenu(ui::Answer::No), ::testing::ExitedWithCode(0), "이 작업장에서 실행 중인 kvqc 가 사용 중");
}

}  // namespace
