/*
 * Drives both dialogs on a started plant with three documents and checks what they leave in the
 * tables. Approval edits are verified by running gul() again and reading the public variables it
 * sets, or by printing to a PDF and searching its text. The approval tests first wait for an
 * active window, since their edits depend on real focus changes. Messages are caught by
 * ScriptedAnswers, which also supplies the Yes or No.
 */
#include "shell/shareddialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/printdialog.h"
#include "platform/report/frame.h"
#include <QDir>
#include "shell/test_plant.h"

using shell::testing::Plant;

namespace {

// A started plant with the form DONG open on three documents.
struct OpenForm : Plant {
  QDialog form;
  // As a member it exists before the constructor body runs, so it is in place for start() and
  // form_load. A test that needs to inspect messages makes its own, later one.
  ui::ScriptedAnswers quiet;
  OpenForm() {
    addForm("DONG", {{"2026122401"}, {"2026122501"}, {"2026122601"}});
    start();
    form.setObjectName("DONG");
    shell::form_load(*rt, &form);
    rt->session().select(1);
  }
};

// clearFocus() sends a focus-out only to a widget that has the focus, so setFocus() must come
// first and the window must be active. That focus-out is what writes the box.
void typeAndLeave(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->setText(text);
  box->clearFocus();
  QApplication::processEvents();
}

}  // namespace

TEST(DeleteDialog, AsksWithTheCountThenDeletes) {
  // Each answer gets a fresh plant. The range 2026122401 to 2026122501 covers two of the three
  // documents, so Yes leaves 1 and No leaves 3.
  for (bool yes : {false, true}) {
    OpenForm f;
    shell::DeleteDialog d(*f.rt);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("삭제"));
    EXPECT_EQ(d.몇번부터->currentText(), "2026122601");  // the document shown
    d.몇번부터->setCurrentText("2026122401");
    EXPECT_EQ(d.몇번까지->currentText(), "2026122401");  // copied into the other end
    // The upper end is set last because changing 몇번부터 has just overwritten it.
    d.몇번까지->setCurrentText("2026122501");
    ui::ScriptedAnswers answers([&](const ui::Message&) { return yes ? ui::Answer::Yes : ui::Answer::No; });
    d.Command2->click();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8("2건")));
    EXPECT_EQ(f.area(1).count(), yes ? 1 : 3);
    // After No the dialog is still open; result() merely has its initial 0, which equals Rejected.
    EXPECT_EQ(d.result(), yes ? QDialog::Accepted : QDialog::Rejected);
  }
}

TEST(DeleteDialog, NothingInTheRangeIsSaid) {
  OpenForm f;
  shell::DeleteDialog d(*f.rt);
  // As plain text 2026122401 would sort between "2" and "3", so the empty result expected here
  // also pins that the range is not matched that way.
  d.몇번부터->setCurrentText("2");
  d.몇번까지->setCurrentText("3");
  ui::ScriptedAnswers answers;
  d.Command2->click();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("삭제할 서류가 없습니다."));
  EXPECT_EQ(f.area(1).count(), 3);
}

TEST(ApprovalDialog, EditsReachTheNextApprovalSetUp) {
  OpenForm f;
  {
    shell::ApprovalDialog d(*f.rt);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("결재난및서류번호"));
    EXPECT_EQ(d.결재[0]->text(), QString::fromUtf8("담  당"));
    EXPECT_EQ(d.결재칸수->text(), "3");
    typeAndLeave(d.결재[0], QString::fromUtf8("시험자"));
    typeAndLeave(d.결재칸수, "2");
    typeAndLeave(d.양식번호, "KS-F-2402");
    typeAndLeave(d.결재[1], QString::fromUtf8("팀  장"));
    d.Command3->click();  // 취소 undoes nothing
  }
  // Closing must hand area 1 back to the form, although the edits went to area 40.
  EXPECT_EQ(f.rt->session().selected(), 1);
  shell::gul(*f.rt);
  EXPECT_EQ(f.g.number(QString::fromUtf8("결재칸수")), 2);
  // With a count of 2 the first title comes back as 결재22 and the second as 결재21: the last digit
  // runs backwards.
  EXPECT_EQ(f.g.text(QString::fromUtf8("결재22")).trimmed(), QString::fromUtf8("시험자"));
  EXPECT_EQ(f.g.text(QString::fromUtf8("결재21")).trimmed(), QString::fromUtf8("팀  장"));
  EXPECT_EQ(f.g.text("yang1").trimmed(), "KS-F-2402");
}

// Esc while typing in a box closes the dialog as its buttons do: what was
// typed is written first.
TEST(ApprovalDialog, EscWhileTypingKeepsWhatWasTyped) {
  OpenForm f;
  {
    shell::ApprovalDialog d(*f.rt);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.양식번호->setFocus();
    QApplication::processEvents();
    // Taking the focus selected the whole text, so the first key replaces it. The box is never
    // left before Esc, which leaves the writing to done().
    for (char c : std::string("KS-F-2405")) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
  }
  shell::gul(*f.rt);
  EXPECT_EQ(f.g.text("yang1").trimmed(), "KS-F-2405");
}

TEST(ApprovalDialog, CountOutsideOneToFiveIsRefused) {
  OpenForm f;
  shell::ApprovalDialog d(*f.rt);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  ui::ScriptedAnswers answers;
  // The refusal gives one message, puts 3 back in the box and, as the second gul() shows, leaves
  // the stored count alone.
  typeAndLeave(d.결재칸수, "7");
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(d.결재칸수->text(), "3");
  shell::gul(*f.rt);
  EXPECT_EQ(f.g.number(QString::fromUtf8("결재칸수")), 3);
}

TEST(ApprovalDialog, EditedTitlesAndCountArePrinted) {
  OpenForm f;
  QDir().mkpath(f.ws() + "/PRINT");
  report::documentFrame({QString::fromUtf8("동하중 시험")}).save(f.ws() + "/PRINT/DONG.json");
  {
    shell::ApprovalDialog d(*f.rt);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    typeAndLeave(d.결재[0], QString::fromUtf8("품질과장"));
    typeAndLeave(d.결재[1], QString::fromUtf8("공장장"));
    typeAndLeave(d.결재칸수, "2");
    d.Command2->click();
  }
  shell::PrintDialog print(*f.rt);
  // The target has to be set before Command6 is clicked, as the text is read back from that file.
  print.setPdfTarget(f.dir.filePath("approval.pdf"));
  print.Command6->click();
  const QString text = shell::testing::pdfText(f.dir.filePath("approval.pdf"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("품질과장"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("공장장")));
  EXPECT_FALSE(text.contains(QString::fromUtf8("실장")));  // the third box is gone
}
