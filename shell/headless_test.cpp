#include "shell/headless.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "platform/report/frame.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/test_plant.h"
#include "shell/tool.h"

using shell::testing::Plant;

TEST(PrintArgs, Parsed) {
  QString err;
  EXPECT_FALSE(shell::parsePrintArgs({"kvqc"}, &err).has_value());
  auto r = shell::parsePrintArgs({"kvqc", "--print", "newgr25", "2026122401", "2026122601", "--pdf", "o.pdf",
                                  "--data", "/d"},
                                 &err);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(err.isEmpty());
  EXPECT_EQ(r->form, "NEWGR25");
  EXPECT_EQ(r->from, "2026122401");
  EXPECT_EQ(r->to, "2026122601");
  EXPECT_EQ(r->pdf, "o.pdf");
  EXPECT_EQ(r->dataFolder, "/d");
  shell::parsePrintArgs({"kvqc", "--print", "X", "1", "2"}, &err);
  EXPECT_FALSE(err.isEmpty());  // no --pdf
}

namespace {

shell::Runtime* cunitRuntime = nullptr;

class HeadlessForm : public QDialog, public shell::FormHost {
 public:
  explicit HeadlessForm(shell::Runtime& rt) : rt_(rt) {
    setObjectName("CUNIT");
    shell::form_load(rt_, this);
  }
  void 화면계산표시() override {
    ++calls;
    shell::s_save(rt_);
  }
  static inline int calls = 0;

 private:
  shell::Runtime& rt_;
};

}  // namespace

TEST(HeadlessPrint, PrintsTheRangeIntoAPdfWithoutWindows) {
  Plant p;
  p.addForm("CUNIT", {{"2026122401"}, {"2026122501"}, {"2026122601"}});
  QDir().mkpath(p.ws() + "/PRINT");
  report::documentFrame({QString::fromUtf8("시험 성적서")}).save(p.ws() + "/PRINT/CUNIT.json");
  // The first registration of a name stays: it makes its form over the
  // runtime of the test that runs now, not of the one that registered it.
  cunitRuntime = p.rt.get();
  shell::registerScreen({QString::fromUtf8("콘크리트시험"), "CUNIT", "cunit", [](QMainWindow*) {},
                         [](QWidget*) -> QDialog* { return new HeadlessForm(*cunitRuntime); }});
  HeadlessForm::calls = 0;
  const QString pdf = p.dir.filePath("range.pdf");
  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"CUNIT", "2026122601", "2026122501", pdf, {}}), 0);
  EXPECT_EQ(HeadlessForm::calls, 2);
  const QString text = shell::testing::pdfText(pdf);
  EXPECT_TRUE(text.contains("2026122501"));
  EXPECT_TRUE(text.contains("2026122601"));
  EXPECT_FALSE(text.contains("2026122401"));

  // A range without documents fails, though the file of the run before is there.
  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"CUNIT", "2027010101", "2027010102", pdf, {}}), 1);
  EXPECT_FALSE(QFileInfo::exists(pdf));

  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"NOSUCH", "1", "2", p.dir.filePath("x.pdf"), {}}), 2);
  // A screen made only over a host form is no form to print, and the run says so.
  shell::registerScreen({QString::fromUtf8("생산관리"), "HOSTED", "hosted", nullptr,
                         [](QWidget* host) -> QDialog* { return host ? new QDialog(host) : nullptr; }});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"HOSTED", "1", "2", p.dir.filePath("h.pdf"), {}}), 2);
  EXPECT_TRUE(QString::fromStdString(::testing::internal::GetCapturedStderr()).contains("no form named HOSTED can print"));
  EXPECT_FALSE(QFileInfo::exists(p.dir.filePath("h.pdf")));

  // A form that fails to open ends the run with a failure.
  shell::registerScreen({QString::fromUtf8("콘크리트시험"), "BROKEN", "broken", [](QMainWindow*) {}, [](QWidget*) -> QDialog* {
                           throw shell::Failure({1, "BROKEN: no such table", {}, {}, 0});
                         }});
  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"BROKEN", "1", "2", p.dir.filePath("y.pdf"), {}}), 1);
  EXPECT_FALSE(QFileInfo::exists(p.dir.filePath("y.pdf")));
}

// As the test forms open: form_load has set form_name when a later load step
// fails (the workstation's curve table is held by the program running on it);
// the box's default Yes goes on and the form is gone.
TEST(HeadlessPrint, FormThatDidNotOpenEndsTheRunWithItsErrorBoxAndStatusOne) {
  Plant p;
  p.addForm("CUNIT", {{"2026122401"}, {"2026122501"}});
  QDir().mkpath(p.ws() + "/PRINT");
  report::documentFrame({QString::fromUtf8("시험 성적서")}).save(p.ws() + "/PRINT/CUNIT.json");
  shell::registerScreen({QString::fromUtf8("콘크리트시험"), "HELDCURVE", "held", [](QMainWindow*) {}, [&p](QWidget*) -> QDialog* {
                           auto form = std::make_unique<HeadlessForm>(*p.rt);
                           const int failed = shell::runSteps("HELDCURVE", {{"form_load", [] {
                             throw shell::Failure({1, "gr_curve.dbf: is in use by another workstation", {}, {}, 0});
                           }}});
                           return failed ? nullptr : form.release();
                         }});
  HeadlessForm::calls = 0;
  const QString pdf = p.dir.filePath("held.pdf");
  ::testing::internal::CaptureStderr();
  const int rc = shell::runHeadlessPrint(*p.rt, {"HELDCURVE", "2026122401", "2026122501", pdf, {}});
  const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr()).trimmed();
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(HeadlessForm::calls, 0);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  // The run ends with the box's text.
  const QString last = err.split('\n').last();
  EXPECT_TRUE(last.startsWith(QString::fromUtf8("kvqc: 에러 발생: "))) << err.toStdString();
  EXPECT_TRUE(last.contains("gr_curve.dbf: is in use by another workstation")) << err.toStdString();
  EXPECT_TRUE(last.endsWith(QString::fromUtf8("계속 하시겠습니까?"))) << err.toStdString();
  EXPECT_EQ(p.g.get("form_name").value<QObject*>(), nullptr);
}

// Every refusal of the run says why on stderr: a range of no documents, a
// range that is no number at all, a print of its own that prints nothing.
TEST(HeadlessPrint, EveryRefusalSaysWhy) {
  Plant p;
  p.addForm("CUNIT", {{"2026122401"}});
  QDir().mkpath(p.ws() + "/PRINT");
  report::documentFrame({QString::fromUtf8("시험 성적서")}).save(p.ws() + "/PRINT/CUNIT.json");
  // The first registration of a name stays: it makes its form over the
  // runtime of the test that runs now, not of the one that registered it.
  cunitRuntime = p.rt.get();
  shell::registerScreen({QString::fromUtf8("콘크리트시험"), "CUNIT", "cunit", [](QMainWindow*) {},
                         [](QWidget*) -> QDialog* { return new HeadlessForm(*cunitRuntime); }});
  shell::ScreenEntry own{QString::fromUtf8("생산관리"), "OWNPRINT", "own", nullptr, nullptr};
  own.print = [](const QString&, const QString&, const QString&) { return false; };
  shell::registerScreen(own);
  struct Case {
    const char *form, *from, *to;
  };
  for (const Case c : {Case{"CUNIT", "abc", "xyz"}, Case{"CUNIT", "2027010101", "2027010102"},
                       Case{"OWNPRINT", "1", "2"}}) {
    SCOPED_TRACE(c.form + std::string(" ") + c.from);
    const QString pdf = p.dir.filePath("refused.pdf");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {c.form, c.from, c.to, pdf, {}}), 1);
    const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(err.startsWith("kvqc: ")) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromLatin1(c.from)) && err.contains(QString::fromLatin1(c.to)))
        << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
  }
}
