/*
 * Checks the print dialog from the pure type-and-offset arithmetic up to whole runs that end in a
 * PDF. The dialog tests share a plant with one form, two documents and a layout for format 1 only,
 * and drive the dialog by clicking its buttons. What they check lies outside the dialog too: the
 * PDF's text, the layout file on disk, the public variables and the settings row in area 40.
 */
#include "shell/printdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/report/frame.h"
#include "platform/report/layout.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/test_plant.h"

using shell::testing::Plant;

TEST(PrinterType, TogglesAndTheFooterFollows) {
  using S = shell::PrinterSettings;
  // The braces follow PrinterSettings: type, dot-matrix offset, inkjet offset, footer.
  struct Case {
    S before;
    bool dot;
    S after;
  } cases[] = {
      {{0, 0, 1000, 5000}, true, {1, 8000, 1000, 12000}},     // to dot matrix: 0 -> 8000, footer + (8000 - 1000)
      {{1, 8000, 1000, 12000}, false, {0, 8000, 1000, 5000}},  // back to inkjet: footer - 7000
      {{1, 8000, 1000, 12000}, true, {1, 8000, 1000, 12000}},  // the type it already is: nothing
      {{0, 3000, 500, 4000}, false, {0, 3000, 500, 4000}},
      {{1, 0, 0, 4000}, false, {0, 8000, 0, -4000}},           // a zero dot-matrix offset becomes 8000 on the change
  };
  for (const auto& c : cases) {
    const S got = shell::clickPrinterType(c.before, c.dot);
    EXPECT_EQ(got.type, c.after.type);
    EXPECT_EQ(got.t1, c.after.t1);
    EXPECT_EQ(got.t2, c.after.t2);
    EXPECT_EQ(got.footer, c.after.footer);
  }
  // Dot matrix, inkjet, dot matrix: the footer is back where it started.
  S s{0, 0, 1200, 3000};
  // The footer goes 3000, 9800, 3000, 9800: the first click turns the offset 0 into 8000, so each
  // change moves it by the same 6800.
  s = shell::clickPrinterType(shell::clickPrinterType(shell::clickPrinterType(s, true), false), true);
  EXPECT_EQ(s.footer, 3000 + 8000 - 1200);
}

namespace {

// Both bases are needed: prt_docu finds the FormHost by a dynamic_cast from the open form's
// object.
class PlainForm : public QDialog, public shell::FormHost {
 public:
  explicit PlainForm(shell::Runtime& rt) : rt_(rt) { setObjectName("CUNIT"); }
  // prt_docu calls this for each document just before printing it.
  void 화면계산표시() override { shell::s_save(rt_); }

 private:
  shell::Runtime& rt_;
};

// The form keeps a reference to the plant's runtime; as a member of the derived struct it is
// destroyed before the base that owns the runtime.
struct DialogPlant : Plant {
  ui::ScriptedAnswers quiet;
  std::unique_ptr<PlainForm> form;
  DialogPlant() {
    addForm("CUNIT", {{"2026122401"}, {"2026122501"}});
    start();
    form = std::make_unique<PlainForm>(*rt);
    shell::form_load(*rt, form.get());
    report::FrameGeometry geo;
    report::Layout l = report::documentFrame({QString::fromUtf8("시험 성적서")}, &geo);
    QDir().mkpath(ws() + "/PRINT");
    // Named after the form, because prt_docu looks the layout up by finame.
    l.save(ws() + "/PRINT/CUNIT.json");
    rt->session().select(1);
  }
};

}  // namespace

TEST(PrintDialog, WithoutTheSettingsTableItFailsIntoTheErrorBoxInsteadOfCrashing) {
  DialogPlant p;
  p.rt->session().close(40);  // SEO could not be opened at the start
  EXPECT_THROW(shell::PrintDialog d(*p.rt), shell::Failure);
}

TEST(PrintDialog, SendingCopyPrintsNoApprovalBoxes) {
  for (bool sending : {false, true}) {
    DialogPlant p;
    shell::PrintDialog d(*p.rt);
    d.setPdfTarget(p.dir.filePath("out.pdf"));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("인쇄"));
    EXPECT_EQ(d.몇번부터->currentText(), "2026122501");
    if (sending) d.발송용->click();
    d.Command6->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QString text = shell::testing::pdfText(p.dir.filePath("out.pdf"));
    EXPECT_TRUE(text.contains("2026122501"));
    // One comparison serves both passes: the approval label must be there for the ordinary copy
    // and absent for the sending copy.
    EXPECT_EQ(text.contains(QString::fromUtf8("담당")), !sending) << text.toStdString();
  }
}

TEST(PrintDialog, FormatWithoutLayoutRefusesToPrint) {
  DialogPlant p;
  shell::PrintDialog d(*p.rt);
  d.setPdfTarget(p.dir.filePath("out.pdf"));
  ui::ScriptedAnswers answers;
  // The list counts from 0, so index 1 is format 2, for which the plant has no layout.
  d.양식[1]->click();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("2번 양식에는 해당 인쇄양식이 없습니다!"));
  d.Command6->click();
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[1].text, QString::fromUtf8("해당양식은 인쇄가 안됩니다!"));
  EXPECT_FALSE(QFile::exists(p.dir.filePath("out.pdf")));
  d.양식[0]->click();  // format 1 has the layout again
  d.Command6->click();
  EXPECT_TRUE(QFile::exists(p.dir.filePath("out.pdf")));
}

TEST(PrintDialog, FirstOpeningMakesTheSettingsRowAndTypeClicksMoveTheFooter) {
  DialogPlant p;
  // Read before the dialog exists, so the later heights are judged against the untouched layout.
  const int footer = report::Layout::load(p.ws() + "/PRINT/CUNIT.json").footerHeight();
  shell::PrintDialog d(*p.rt);
  d.show();
  // Focus changes reach the boxes only in an active window, and the left offset below is stored on
  // leaving its box.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  EXPECT_TRUE(d.잉크젯->isChecked());
  d.도트->click();
  EXPECT_EQ(d.Text1->text(), "8000");
  // The new row's offsets are both 0, so the dot-matrix one becomes 8000 and the footer moves by
  // 8000 - 0.
  EXPECT_EQ(report::Layout::load(p.ws() + "/PRINT/CUNIT.json").footerHeight(), footer + 8000);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 8000);
  d.도트->click();  // already the type: nothing moves
  EXPECT_EQ(report::Layout::load(p.ws() + "/PRINT/CUNIT.json").footerHeight(), footer + 8000);
  d.잉크젯->click();
  EXPECT_EQ(report::Layout::load(p.ws() + "/PRINT/CUNIT.json").footerHeight(), footer);
  // Leaving the left offset stores it right-aligned in five characters.
  d.Text3->setFocus();
  d.Text3->setText("1500");
  d.Text1->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(p.g.number("HOR_MARGIN"), 1500);
  xb::WorkArea& seo = p.area(40);
  ASSERT_TRUE(seo.locate([](const xb::WorkArea& a) { return a.get("seo").toString().trimmed() == "CUNIT"; }));
  // Compared untrimmed, since the leading blank is the alignment under test.
  EXPECT_EQ(seo.get("prtmodel").toString(), " 1500");
  EXPECT_EQ(seo.get("prt_type").toInt(), 0);
}
