#include "shell/headless.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "platform/report/frame.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/damage_testing.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/overflow.h"
#include "shell/runtime.h"
#include "shell/test_plant.h"
#include "shell/tool.h"

using shell::testing::Plant;

// The command line as a script gives it: paths read against the folder it was
// given in, a wrong list of words answered with the usage line.
TEST(PrintArgs, ParsedOrAnsweredWithTheUsageLine) {
  QString err;
  EXPECT_FALSE(shell::parsePrintArgs({"kvqc"}, &err).has_value());
  struct Case {
    QStringList args;
    bool usage;
    const char *form = nullptr, *from = nullptr, *to = nullptr, *pdf = nullptr, *data = nullptr;  // a usage case has none
  };
  const Case cases[] = {
      {{"kvqc", "--print", "newgr25", "2026122401", "2026122601", "--pdf", "/o/o.pdf", "--data", "/d"}, false,
       "NEWGR25", "2026122401", "2026122601", "/o/o.pdf", "/d"},
      // Relative paths are the caller's folder's.
      {{"kvqc", "--print", "CUNIT", "1", "2", "--pdf", "out/o.pdf", "--data", "../SEVER_DATA"}, false, "CUNIT", "1", "2",
       "/w/here/out/o.pdf", "/w/SEVER_DATA"},
      {{"kvqc", "--data", "d", "--print", "CUNIT", "1", "2", "--pdf", "o.pdf"}, false, "CUNIT", "1", "2",
       "/w/here/o.pdf", "/w/here/d"},
      {{"kvqc", "--print", "CUNIT", "1", "2", "--pdf", "o.pdf"}, false, "CUNIT", "1", "2", "/w/here/o.pdf", ""},
      // TO missing: "--pdf" is no document number.
      {{"kvqc", "--print", "CUNIT", "1", "--pdf", "o.pdf"}, true},
      {{"kvqc", "--print", "CUNIT", "1", "2"}, true},
      {{"kvqc", "--print", "CUNIT", "1", "2", "--pdf"}, true},
      {{"kvqc", "--print", "CUNIT", "1", "2", "--pdf", "--data", "/d"}, true},
      {{"kvqc", "--print", "CUNIT", "1", "2", "--pdf", "o.pdf", "--data"}, true},
      {{"kvqc", "--print"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    err.clear();
    const auto r = shell::parsePrintArgs(c.args, &err, "/w/here");
    ASSERT_TRUE(r.has_value());
    if (c.usage) {
      EXPECT_EQ(err, shell::printUsage());
      EXPECT_TRUE(err.startsWith(QString::fromUtf8("사용법: kvqc --print ")));
      continue;
    }
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(r->form, c.form);
    EXPECT_EQ(r->from, c.from);
    EXPECT_EQ(r->to, c.to);
    EXPECT_EQ(r->pdf, c.pdf);
    EXPECT_EQ(r->dataFolder, c.data);
  }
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
  // The form is made over the runtime of the test that runs now, whichever
  // test registered the name last.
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

  // A range without documents fails and leaves the file of the run before as it was.
  QFile before(pdf);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray printed = before.readAll();
  before.close();
  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"CUNIT", "2027010101", "2027010102", pdf, {}}), 1);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  EXPECT_EQ(before.readAll(), printed);
  before.close();

  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"NOSUCH", "1", "2", p.dir.filePath("x.pdf"), {}}), 2);
  // A screen made only over a host form is no form to print, and the run says so.
  shell::registerScreen({QString::fromUtf8("생산관리"), "HOSTED", "hosted", nullptr,
                         [](QWidget* host) -> QDialog* { return host ? new QDialog(host) : nullptr; }});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"HOSTED", "1", "2", p.dir.filePath("h.pdf"), {}}), 2);
  EXPECT_TRUE(QString::fromStdString(::testing::internal::GetCapturedStderr())
                  .contains(QString::fromUtf8("인쇄할 수 있는 서식이 아닙니다: HOSTED")));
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
  // The run ends with the box's text, its reason last and no question the
  // run has answered itself.
  const QString last = err.split('\n').last();
  EXPECT_TRUE(last.startsWith(QString::fromUtf8("kvqc: 에러 발생: "))) << err.toStdString();
  EXPECT_TRUE(last.contains(QString::fromUtf8("프로그램이름: HELDCURVE"))) << err.toStdString();
  EXPECT_TRUE(last.endsWith(QString::fromUtf8("이 상  내 용: gr_curve.dbf: is in use by another workstation")))
      << err.toStdString();
  EXPECT_FALSE(err.contains(QString::fromUtf8("계속 하시겠습니까?"))) << err.toStdString();
  EXPECT_EQ(shell::openForm(p.g), nullptr);
}

// A result the print computes that is too wide for its field stops the run:
// the message names the result as the form shows it (its box, though the
// form is not on view), what the field holds and the number, not the error
// box's number; no PDF is left.
TEST(HeadlessPrint, AResultTooWideStopsTheRunNamingTheResult) {
  Plant p;
  p.addForm("CUNIT", {{"2026122401"}});
  QDir().mkpath(p.ws() + "/PRINT");
  report::documentFrame({QString::fromUtf8("시험 성적서")}).save(p.ws() + "/PRINT/CUNIT.json");
  struct Wide : HeadlessForm {
    using HeadlessForm::HeadlessForm;
    void 화면계산표시() override {
      xb::WorkArea* wa = shell::rt().session().area(1);
      throw xb::FieldOverflow(wa->store().name(), xb::Field{"VAL", xb::FieldType::Numeric, 6, 1}, 2285000.0);
    }
  };
  cunitRuntime = p.rt.get();
  shell::registerScreen({QString::fromUtf8("콘크리트시험"), "CUNIT", "cunit", [](QMainWindow*) {},
                         [](QWidget*) -> QDialog* { return new Wide(*cunitRuntime); }});
  // The frame names a field by the box of the form made for the run.
  shell::setHiddenFieldNaming([](const xb::WorkArea* wa, int pos) {
    return wa->field(pos).name == QStringLiteral("VAL") ? QString::fromUtf8("단위용적질량") : QString();
  });
  const QString pdf = p.dir.filePath("wide.pdf");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"CUNIT", "2026122401", "2026122401", pdf, {}}), 1);
  const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
  shell::setHiddenFieldNaming(nullptr);
  EXPECT_TRUE(err.contains(QString::fromUtf8("계산한 \"단위용적질량\" 값이 너무 큽니다."))) << err.toStdString();
  EXPECT_TRUE(err.contains(QString::fromUtf8("\"단위용적질량\" 칸에는 9999.9 까지 들어갑니다 (값: 2285000.0)")))
      << err.toStdString();
  EXPECT_FALSE(err.contains(QString::fromUtf8("에러 발생"))) << err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Every refusal of the run says why on stderr: a range of no documents, a
// range that is no number at all, a print of its own that prints nothing.
TEST(HeadlessPrint, EveryRefusalSaysWhy) {
  Plant p;
  p.addForm("CUNIT", {{"2026122401"}});
  QDir().mkpath(p.ws() + "/PRINT");
  report::documentFrame({QString::fromUtf8("시험 성적서")}).save(p.ws() + "/PRINT/CUNIT.json");
  // The form is made over the runtime of the test that runs now, whichever
  // test registered the name last.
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
    // One line, naming the form and the range.
    EXPECT_EQ(err.toStdString(), QStringLiteral("kvqc: %1: %2 부터 %3 까지 인쇄할 서류가 없습니다.\n")
                                     .arg(QString::fromLatin1(c.form), QString::fromLatin1(c.from),
                                          QString::fromLatin1(c.to))
                                     .toStdString());
    EXPECT_FALSE(QFileInfo::exists(pdf));
  }
}

namespace {

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool hangul(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) return true;
  return false;
}

// A plant with three CUNIT documents that prints them, and the run of a
// command line given in the plant's folder, as a script runs it.
struct PrintPlant {
  Plant p;
  PrintPlant() {
    p.addForm("CUNIT", {{"2026122401"}, {"2026122501"}, {"2026122601"}});
    QDir().mkpath(p.ws() + "/PRINT");
    report::documentFrame({QString::fromUtf8("시험 성적서")}).save(p.ws() + "/PRINT/CUNIT.json");
    shell::registerScreen({QString::fromUtf8("콘크리트시험"), "CUNIT", "cunit", [](QMainWindow*) {},
                           [this](QWidget*) -> QDialog* { return new HeadlessForm(*p.rt); }});
  }
  QString table() { return xb::Container::open(p.kdbf()).tablePath("CUNIT"); }
  int run(const QStringList& words, QString* err) {
    QString argError;
    const auto req = shell::parsePrintArgs(QStringList{"kvqc"} + words, &argError, p.dir.path());
    ::testing::internal::CaptureStderr();
    const int rc = !argError.isEmpty() ? shell::refusePrintArgs(argError) : shell::runHeadlessPrint(*p.rt, *req);
    *err = QString::fromStdString(::testing::internal::GetCapturedStderr());
    return rc;
  }
};

}  // namespace

// Whatever stops the run, the file named by --pdf is as it was, the exit is
// not 0 and the one line says why in Korean.
TEST(HeadlessPrint, ARefusedRunLeavesTheFileAtPdfAsItWas) {
  PrintPlant pp;
  const QString keep = pp.p.dir.filePath("keep.pdf");
  QFile::remove(keep);
  {
    QFile f(keep);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 the print of yesterday\n");
  }
  QDir().mkpath(pp.p.dir.filePath("afolder.pdf"));
  const QString tableRel = QDir(pp.p.dir.path()).relativeFilePath(pp.table());
  struct Case {
    const char* what;
    QStringList words;
    QString kept;  // the file that must stay byte for byte
    int rc;
    QString says;
  };
  const QString missing = pp.p.dir.filePath("NO_SUCH_DATA");
  const Case cases[] = {
      {"unknown form", {"--print", "ABCXYZ", "1", "2", "--pdf", "keep.pdf"}, keep, 2,
       QString::fromUtf8("인쇄할 수 있는 서식이 아닙니다: ABCXYZ")},
      {"reversed range of no document", {"--print", "CUNIT", "2027010102", "2027010101", "--pdf", "keep.pdf"}, keep, 1,
       QString::fromUtf8("서류가 없습니다")},
      {"empty range", {"--print", "CUNIT", "2027010101", "2027010102", "--pdf", "keep.pdf"}, keep, 1,
       QString::fromUtf8("서류가 없습니다")},
      {"no number", {"--print", "CUNIT", "abc", "xyz", "--pdf", "keep.pdf"}, keep, 1,
       QString::fromUtf8("abc 부터 xyz 까지")},
      {"missing data folder", {"--print", "CUNIT", "2026122401", "2026122601", "--pdf", "keep.pdf", "--data", missing},
       keep, 2, QString::fromUtf8("데이터 폴더가 없습니다: ") + missing},
      {"missing relative data folder",
       {"--print", "CUNIT", "2026122401", "2026122601", "--pdf", "keep.pdf", "--data", "NO_SUCH_DATA"}, keep, 2,
       QString::fromUtf8("데이터 폴더가 없습니다: ") + missing},
      {"PDF in a missing folder", {"--print", "CUNIT", "2026122401", "2026122601", "--pdf", "nofolder/keep.pdf"}, keep,
       2, QString::fromUtf8("PDF 파일을 쓸 수 없습니다: ") + pp.p.dir.filePath("nofolder/keep.pdf")},
      {"PDF that is a folder", {"--print", "CUNIT", "2026122401", "2026122601", "--pdf", "afolder.pdf"}, keep, 2,
       QString::fromUtf8("PDF 파일을 쓸 수 없습니다: ") + pp.p.dir.filePath("afolder.pdf")},
      {"PDF that is a table", {"--print", "CUNIT", "2026122401", "2026122601", "--pdf", tableRel}, pp.table(), 2,
       QString::fromUtf8("PDF 파일이 아닌 파일은 덮어쓰지 않습니다: ") + pp.table()},
      {"TO missing", {"--print", "CUNIT", "2026122401", "--pdf", "keep.pdf"}, keep, 2, QString::fromUtf8("사용법: ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray before = bytesOf(c.kept);
    QString err;
    EXPECT_EQ(pp.run(c.words, &err), c.rc) << err.toStdString();
    EXPECT_EQ(bytesOf(c.kept), before);
    EXPECT_EQ(bytesOf(keep), QByteArray("%PDF-1.4 the print of yesterday\n"));
    EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
    for (const QString& line : err.trimmed().split('\n')) {
      EXPECT_TRUE(line.startsWith("kvqc: ")) << line.toStdString();
      EXPECT_TRUE(hangul(line)) << line.toStdString();
      EXPECT_FALSE(line.contains("QPainter")) << line.toStdString();
    }
    // No draft is left beside the target.
    const QStringList left = QDir(pp.p.dir.path()).entryList({".*.pdf"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
  }

  // The same command with a good range replaces the print of yesterday, the
  // data folder given relative to the folder the command was given in.
  QString err;
  EXPECT_EQ(pp.run({"--print", "CUNIT", "2026122401", "2026122501", "--pdf", "keep.pdf", "--data", "SEVER_DATA"}, &err),
            0)
      << err.toStdString();
  EXPECT_TRUE(shell::testing::pdfText(keep).contains("2026122501"));
  EXPECT_TRUE(QDir(pp.p.dir.path()).entryList({".*.pdf"}, QDir::Files | QDir::Hidden).isEmpty());
}

// A number field that holds no number prints as no certificate: the run
// fails naming the table, the field and the record, and writes nothing.
TEST(HeadlessPrint, ADamagedNumberInTheRangeFailsTheRun) {
  PrintPlant pp;
  xb::testing::damageField(pp.table(), 2, "VAL", "x9#");
  const QString pdf = pp.p.dir.filePath("damaged.pdf");
  QString err;
  EXPECT_EQ(pp.run({"--print", "CUNIT", "2026122401", "2026122601", "--pdf", "damaged.pdf"}, &err), 1);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  const QString last = err.trimmed().split('\n').last();
  EXPECT_TRUE(last.startsWith(QString::fromUtf8("kvqc: 손상된 값: 테이블 CUNIT 의 필드 VAL (레코드 2)"))) << err.toStdString();

  // A range without the damaged row prints.
  EXPECT_EQ(pp.run({"--print", "CUNIT", "2026122601", "2026122601", "--pdf", "damaged.pdf"}, &err), 0) << err.toStdString();
  EXPECT_TRUE(shell::testing::pdfText(pdf).contains("2026122601"));
}

// An outside database that cannot be had ends the run at its start, told in
// the system's words: the box's English caption is no part of the line.
TEST(HeadlessPrint, AServerThatCannotBeReachedIsToldInKorean) {
  PrintPlant pp;
  {
    QFile f(QDir(pp.p.data()).filePath("quality.sqlite3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  const QString pdf = pp.p.dir.filePath("server.pdf");
  QString err;
  EXPECT_EQ(pp.run({"--print", "CUNIT", "2026122401", "2026122601", "--pdf", "server.pdf"}, &err), 1);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  const QStringList lines = err.trimmed().split('\n');
  EXPECT_EQ(lines.first(), QString::fromUtf8("kvqc: vexa품질 서버에 연결할 수 없습니다.")) << err.toStdString();
  EXPECT_FALSE(err.contains("Server Connect Error")) << err.toStdString();
  for (const QString& line : lines) EXPECT_TRUE(hangul(line)) << line.toStdString();
}

// A table of the workstation's own folder is opened by this workstation's
// programs only: held there, the line says this workstation's running
// program holds it. A table of the share held elsewhere is another
// workstation's.
TEST(HeadlessPrint, ATableOfTheWorkstationsOwnFolderIsHeldByItsOwnProgram) {
  Plant p;
  p.addForm("CUNIT", {{"2026122401"}});
  const QString own = QDir(p.ws()).filePath("PDBF/HELD.DBF");
  QDir().mkpath(QFileInfo(own).path());
  const QString shared = QDir(p.data()).filePath("HELD.DBF");
  for (const QString& path : {own, shared}) xb::DbfTable::create(path, {{"DOCUNO", xb::FieldType::Character, 10}});
  const struct {
    const char* what;
    QString path;
    bool exclusive;  // how the print opens it
    const char* said;
  } cases[] = {
      {"own, opened exclusively", own, true, "HELD.DBF: 이 작업장에서 실행 중인 kvqc 가 사용 중이어서 단독으로 열 수 없습니다"},
      {"own, opened shared", own, false, "HELD.DBF: 이 작업장에서 실행 중인 kvqc 가 단독으로 열고 있습니다"},
      {"the share's", shared, true, "HELD.DBF: 다른 작업장에서 사용 중이어서 단독으로 열 수 없습니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // As the program on the workstation holds it: exclusively where the
    // print opens it shared.
    auto held = xb::DbfTable::open(c.path, c.exclusive ? xb::OpenMode::Shared : xb::OpenMode::Exclusive);
    shell::registerScreen({QString::fromUtf8("콘크리트시험"), "HELD", "held", [](QMainWindow*) {},
                           [&p, &c](QWidget*) -> QDialog* {
                             auto form = std::make_unique<HeadlessForm>(*p.rt);
                             const int failed = shell::runSteps("HELD", {{"form_load", [&p, &c] {
                               p.rt->session().use(c.path, "held", 0, c.exclusive);
                             }}});
                             return failed ? nullptr : form.release();
                           }});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(shell::runHeadlessPrint(*p.rt, {"HELD", "2026122401", "2026122401", p.dir.filePath("held.pdf"), {}}), 1);
    const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
    const QStringList lines = err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << err.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(c.said))) << err.toStdString();
  }
}

namespace {

// A document the form refuses to compute, as the weighing forms refuse an
// overlap: the box comes when the form opens on it and again when it prints.
class RefusingForm : public HeadlessForm {
 public:
  explicit RefusingForm(shell::Runtime& rt) : HeadlessForm(rt) { refuse(); }
  void 화면계산표시() override { refuse(); }
  static void refuse() { ui::message(QString::fromUtf8("중첩율 합계를 확인하십시오"), QString(), ui::Icon::Stop); }
};

}  // namespace

TEST(HeadlessPrint, ABoxMetAgainIsOneLine) {
  PrintPlant pp;
  shell::registerScreen({QString::fromUtf8("콘크리트시험"), "REFUSING", "refusing", [](QMainWindow*) {},
                         [&pp](QWidget*) -> QDialog* { return new RefusingForm(*pp.p.rt); }});
  const QString pdf = pp.p.dir.filePath("refusing.pdf");
  QString err;
  EXPECT_EQ(pp.run({"--print", "REFUSING", "2026122401", "2026122601", "--pdf", "refusing.pdf"}, &err), 1);
  EXPECT_EQ(err.toStdString(), "kvqc: 중첩율 합계를 확인하십시오\n");
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

