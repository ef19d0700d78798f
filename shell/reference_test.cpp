/*
 * Checks the reference texts and the web link against a temporary workstation, with message boxes
 * answered by script and the URL opener replaced by a recorder. Each text test builds a TextPlant,
 * which installs the shipped files first, then opens the windows through the public functions and
 * reads their box. Handlers exchanged for a test are put back at its end, since they are shared by
 * the whole process.
 */
#include "shell/reference.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

struct TextPlant : Plant {
  TextPlant() { shell::installReferenceTexts(ws()); }
  // Writes CP949 because readReferenceText decodes the bytes as such; UTF-8 here would come back
  // as broken Korean.
  void write(const QString& name, const QString& body) {
    QFile f(QDir(ws()).filePath("TDBF/" + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text::toCp949(body));
  }
};

// Finds the box by the object name textDialog gives it. d must not be null.
QString shown(QDialog* d) { return d->findChild<QPlainTextEdit*>("text")->toPlainText(); }

TEST(Reference, FileForEachForm) {
  struct Case {
    const char* finame;
    const char* file;
  };
  // Covers borrowed texts (PYO1, NEWGR5), names that stand for themselves (PYO, NEWGR25) and the
  // change to upper case (gtp).
  for (const Case& c : {Case{"PYO1", "PYO.txt"}, Case{"PYO", "PYO.txt"}, Case{"NEWGR5", "NEWGR25.txt"},
                        Case{"NEWGR25", "NEWGR25.txt"}, Case{"XRSCHART1", "XRSCHART.txt"}, Case{"ANJUNG2", "ANJUNG.txt"},
                        Case{"gtp", "GTP.txt"}})
    EXPECT_EQ(shell::referenceFileFor(c.finame), c.file) << c.finame;
}

// A form without a reference text of its own (every form on a fresh
// installation) is told so in a plain box; the program goes on.
TEST(Reference, FormTextIsShownAndAMissingOneIsAPlainMessage) {
  TextPlant p;
  p.write("PYO.txt", QStringLiteral("표면수율 시험 참고\r\n둘째 줄"));
  p.g.declare("finame", "PYO1");
  {
    // Lives only in this block, so its empty list speaks for the successful showing alone; the
    // missing text gets a fresh script below.
    ui::ScriptedAnswers answers;
    std::unique_ptr<QDialog> d(shell::make관련규격1(*p.rt, nullptr));
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("참고자료"));
    EXPECT_TRUE(shown(d.get()).startsWith(QString::fromUtf8("표면수율 시험 참고")));
    EXPECT_TRUE(d->findChild<QPlainTextEdit*>("text")->isReadOnly());
    EXPECT_TRUE(answers.seen().isEmpty());
  }
  bool quit = false;
  shell::QuitHandler old = shell::setQuitHandler([&quit] { quit = true; });
  p.g.set("finame", "GTP");
  // Any box is answered No, and the checks below require a plain OK message, no question whether
  // to go on, and no quit.
  ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
  std::unique_ptr<QDialog> d(shell::make관련규격1(*p.rt, nullptr));
  ASSERT_EQ(answers.seen().size(), 1);
  const ui::Message& m = answers.seen()[0];
  EXPECT_EQ(m.title, QString::fromUtf8("참고자료"));
  EXPECT_EQ(m.buttons, ui::Buttons::Ok);
  EXPECT_TRUE(m.text.startsWith(QString::fromUtf8("이 서식의 참고자료가 없습니다."))) << m.text.toStdString();
  EXPECT_TRUE(m.text.contains("GTP.txt"));
  EXPECT_FALSE(m.text.contains(QString::fromUtf8("계속 하시겠습니까?")));
  EXPECT_FALSE(quit);
  // Told there is none, no empty window opens after the message.
  EXPECT_EQ(d, nullptr);
  int windows = 0;
  // open관련규격1 would block in exec if it wrongly opened a window. The timer then closes the window
  // and counts it, so the mistake shows as a failed check and not as a hanging test.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&windows] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ++windows;
      w->close();
    }
  });
  closer.start(20);
  shell::open관련규격1(nullptr);
  closer.stop();
  EXPECT_EQ(windows, 0);
  // One message came from make관련규격1 above, the second from open관련규격1.
  ASSERT_EQ(answers.seen().size(), 2);

  // A topic whose text was removed: the same plain word, the box left empty.
  QFile::remove(QDir(p.ws()).filePath(QString::fromUtf8("TDBF/용어정의.txt")));
  std::unique_ptr<QDialog> topics(shell::make관련규격(*p.rt, nullptr));
  for (QPushButton* b : topics->findChildren<QPushButton*>())
    if (b->text() == QString::fromUtf8("용어정의")) b->click();
  ASSERT_EQ(answers.seen().size(), 3);
  EXPECT_TRUE(answers.seen()[2].text.startsWith(QString::fromUtf8("이 항목의 참고자료가 없습니다.")));
  // showFile clears the box before it looks for the file, so a missing topic leaves it empty; the
  // topic window itself stays.
  EXPECT_TRUE(shown(topics.get()).isEmpty());
  EXPECT_FALSE(quit);
  shell::setQuitHandler(std::move(old));
}

TEST(Reference, TopicScreenStartsEmptyAndEachButtonShowsItsShippedText) {
  TextPlant p;
  ui::ScriptedAnswers answers;
  std::unique_ptr<QDialog> d(shell::make관련규격(*p.rt, nullptr));
  EXPECT_TRUE(shown(d.get()).isEmpty());
  QStringList captions;
  // findChildren lists the buttons in the order they were created, which is that of topics(); the
  // indexes in the cases below rely on it.
  for (QPushButton* b : d->findChildren<QPushButton*>()) captions << b->text();
  EXPECT_EQ(captions, (QStringList{"관련규격", "용어정의", "시료채취법", "품질시험기준", "혼화제란?"}));
  struct Case {
    int button;
    const char* starts;
  };
  const auto buttons = d->findChildren<QPushButton*>();
  // One button twice, then the others out of order: each click must put its own text at the start
  // of the box, whatever stood there before.
  for (const Case& c : {Case{1, "용어 정의"}, Case{1, "용어 정의"}, Case{4, "콘크리트 혼화제란?"}, Case{0, "레디믹스트"},
                        Case{2, "시료 채취 방법"}, Case{3, "품질 시험 기준"}}) {
    buttons[c.button]->click();
    EXPECT_TRUE(shown(d.get()).startsWith(QString::fromUtf8(c.starts))) << shown(d.get()).left(20).toStdString();
  }
  EXPECT_TRUE(answers.seen().isEmpty());
  // The workstation's copy is what is shown, and it is CP949 on disk.
  QFile f(QDir(p.ws()).filePath("TDBF/용어정의.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Compares raw bytes, so a file stored in another encoding fails even if it would look right on
  // screen.
  EXPECT_TRUE(f.readAll().startsWith(text::toCp949(QStringLiteral("용어 정의"))));
}

TEST(Reference, IntnetOpensPlainWebAddressesOnly) {
  QList<QUrl> opened;
  // Records the address and reports success, so no browser starts during the test.
  shell::UrlOpener old = shell::setUrlOpener([&](const QUrl& u) {
    opened << u;
    return true;
  });
  struct Case {
    const char* domain;
    const char* address;  // "" when nothing may open
  };
  for (const Case& c : {Case{"tolvik.co.kr", "http://www.tolvik.co.kr/"}, Case{" kr.tolvik.com ", "http://kr.tolvik.com/"},
                        Case{"krmaker.com", "http://krmaker.com/"}, Case{"evil.com/x?y", ""},
                        Case{"javascript:alert(1)", ""}, Case{"a b.com", ""}, Case{"", ""},
                        Case{"x.com@evil.com", ""}}) {
    // Emptied for each case, so the size check counts the opens of this domain alone.
    opened.clear();
    shell::intnet(c.domain);
    if (*c.address) {
      ASSERT_EQ(opened.size(), 1) << c.domain;
      EXPECT_EQ(opened[0].toString(), c.address);
    } else {
      EXPECT_TRUE(opened.isEmpty()) << c.domain;
    }
  }
  // Calls ShellExec directly, past intnetAddress, to test its own scheme check.
  EXPECT_FALSE(shell::ShellExec(QUrl("file:///etc/passwd")));
  // The recorder refers to the local list opened, so it must not stay installed after the test
  // returns.
  shell::setUrlOpener(old);
}

}  // namespace
