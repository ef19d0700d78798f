/*
 * Runs the update check from request to hand-over against a web server on the loopback address and
 * a temporary plant. UpdateSite joins the two: it publishes a number, a package and its hash,
 * writes SampleApp.ini and configures a shell script as the helper, so a hand-over leaves a list
 * of arguments instead of an installed program. Tests change the site after it is built, create a
 * ScriptedAnswers before the check so that it collects the boxes, and then compare boxes, settings
 * and files. installUpdate is tested apart, on plain files in a temporary folder.
 */
#include "shell/update.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QElapsedTimer>
#include <QMap>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QThread>

#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// A web server on 127.0.0.1 for one test: fixed replies by path; `silent`
// accepts connections and never answers.
class LocalServer : public QObject {
 public:
  QMap<QString, QByteArray> files;
  bool silent = false;

  LocalServer() {
    // Port 0 lets the system pick a free port, which url() reads back. The server lives on the
    // test's own thread and answers only while an event loop runs, as it does inside the check's
    // wait for a reply.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path); }

 private:
  void answer(QTcpSocket* s) {
    // A request can arrive in pieces, so they are gathered per socket until the blank line that
    // ends the headers.
    QByteArray& req = pending_[s];
    req += s->readAll();
    if (!req.contains("\r\n\r\n") || silent) return;
    // The second word of the request line is the path: "GET /kvqc/version.txt HTTP/1.1" gives
    // "/kvqc/version.txt".
    const QString path = QString::fromLatin1(req.split(' ').value(1));
    const bool found = files.contains(path);
    const QByteArray body = found ? files[path] : QByteArray("not here");
    s->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
             QByteArray("Content-Length: ") + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Bytes still waiting are sent before the socket closes. The entry in pending_ goes last
    // because req refers into it.
    s->disconnectFromHost();
    pending_.remove(s);
  }
  QTcpServer server_;
  QMap<QTcpSocket*, QByteArray> pending_;
};

// The files are published under /kvqc, next to version.txt, because the check derives the package
// and hash addresses from the version address. An empty `installed` leaves Main/Version out of
// SampleApp.ini.
struct UpdateSite {
  Plant p;
  LocalServer web;
  QByteArray package = QByteArray("new program ") + QByteArray(4096, 'x');
  QString argsFile;

  UpdateSite(const QString& installed, const QByteArray& published) {
    web.files["/kvqc/version.txt"] = published;
    web.files["/kvqc/tmq1.exe"] = package;
    // Hash, two blanks, file name: the check has to take the first word only.
    web.files["/kvqc/tmq1.exe.sha256"] =
        QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() + "  tmq1.exe\n";
    QSettings ini(p.ws() + "/SampleApp.ini", QSettings::IniFormat);
    ini.setValue("Main/VersionUpdateUrl", web.url("/kvqc/version.txt"));
    if (!installed.isEmpty()) ini.setValue("Main/Version", installed);
    // Written out now, because the check opens the same file through a QSettings of its own.
    ini.sync();
    // The helper records its arguments.
    argsFile = p.dir.filePath("helper-args");
    const QString helper = p.dir.filePath("helper.sh");
    QFile h(helper);
    h.open(QIODevice::WriteOnly);
    // One argument per line, so five arguments read back as a list of five.
    h.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(argsFile).toUtf8());
    h.close();
    QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    p.set("update/Helper", helper);
    // A site that answers is never cut off by the check's timeout, however
    // busy the machine; the one that never answers sets its own.
    p.set("update/TimeoutSeconds", 10);
  }
  QString ini(const QString& key) {
    return QSettings(p.ws() + "/SampleApp.ini", QSettings::IniFormat).value(key).toString();
  }
  // The helper runs detached and cannot be waited for, so its file is polled every 20 ms. The
  // shell creates the file before the first echo, hence an empty one is not yet an answer. An
  // empty list means that nothing came within waitMs.
  QStringList helperArgs(int waitMs) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < waitMs) {
      QFile f(argsFile);
      if (f.open(QIODevice::ReadOnly)) {
        const QString s = QString::fromUtf8(f.readAll());
        if (s.endsWith('\n')) return s.trimmed().split('\n');
      }
      QThread::msleep(20);
    }
    return {};
  }
};

QStringList texts(const ui::ScriptedAnswers& a) {
  QStringList out;
  for (const auto& m : a.seen()) out << m.text;
  return out;
}

TEST(Update, NewerVersionWithMatchingHashInstallsAndHandsOverToTheHelper) {
  UpdateSite site("1.00", "1.5\r\n");
  {
    // The block closes the file, so the notice is on disk before the check reads it.
    QFile n(site.p.ws() + "/update.dat");
    n.open(QIODevice::WriteOnly);
    n.write(text::toCp949(QStringLiteral("새 기능 안내")));
  }
  ui::ScriptedAnswers answers;
  shell::sampleappmain(*site.p.rt);
  // The notice comes twice: from the check after the download, then from sampleappmain with a
  // carriage return added.
  EXPECT_EQ(texts(answers), (QStringList{"프로그램 업데이트 버젼이 있읍니다!!", "새 기능 안내", "새 기능 안내\r"}));
  EXPECT_EQ(answers.seen().last().title, "Quorlan");
  EXPECT_FALSE(QFileInfo::exists(site.p.ws() + "/update.dat"));  // shown once
  EXPECT_EQ(site.ini("Main/Version"), "1.50");
  EXPECT_EQ(site.ini("Main/LastVersionCheck"), QDate::currentDate().toString("yyyy.MM.dd"));
  const QString downloaded = site.p.ws() + "/codeupdate/tmq1.exe";
  QFile f(downloaded);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), site.package);
  const QStringList args = site.helperArgs(20000);
  ASSERT_EQ(args.size(), 5);
  EXPECT_EQ(args[0], downloaded);
  EXPECT_EQ(args[2], "/auto");
  EXPECT_EQ(args[4], "TMQ1");
}

TEST(Update, PackageNotMatchingItsHashIsRefusedAndNothingRuns) {
  UpdateSite site("1.00", "2");
  // Replaced after the constructor has published the hash of the original package, so the two no
  // longer agree.
  site.web.files["/kvqc/tmq1.exe"] = "something else";
  ui::ScriptedAnswers answers;
  shell::sampleappmain(*site.p.rt);
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_EQ(answers.seen()[1].title, "Download Error");
  EXPECT_EQ(answers.seen()[1].icon, ui::Icon::Warning);
  EXPECT_TRUE(answers.seen()[1].text.contains("SHA-256"));
  EXPECT_FALSE(QFileInfo::exists(site.p.ws() + "/codeupdate/tmq1.exe"));
  EXPECT_TRUE(site.helperArgs(300).isEmpty());
  // Stored before the download: the same number is not offered again.
  EXPECT_EQ(site.ini("Main/Version"), "2.00");
}

TEST(Update, FailedDownloadIsNotOfferedAgainUntilTheNumberChanges) {
  UpdateSite site("1.00", "2");
  // The path now gets a 404, which the check reports as a failed download; the hash is still
  // served.
  site.web.files.remove("/kvqc/tmq1.exe");
  {
    ui::ScriptedAnswers answers;
    shell::sampleappmain(*site.p.rt);
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[1].title, "Download Error");
  }
  ui::ScriptedAnswers again;
  shell::sampleappmain(*site.p.rt);
  // The first run stored "2.00", which equals the published 2, so the second returns before its
  // first box.
  EXPECT_TRUE(again.seen().isEmpty());
}

// A package comes only over https or from this machine.
TEST(Update, VerifiedTransport) {
  EXPECT_FALSE(shell::verifiedTransport(QUrl("http://updates.example.com/tmq1.exe")));
  for (const char* ok : {"https://updates.example.com/tmq1.exe", "http://127.0.0.1:8080/tmq1.exe", "http://localhost/x"})
    EXPECT_TRUE(shell::verifiedTransport(QUrl(ok))) << ok;
  // The first two name this machine or a local file and still fail, because the scheme is tested
  // before the host.
  for (const char* no : {"ftp://127.0.0.1/tmq1.exe", "file:///tmp/tmq1.exe", "http://10.0.0.1/tmq1.exe"})
    EXPECT_FALSE(shell::verifiedTransport(QUrl(no))) << no;
}

TEST(Update, EqualNumbersNoAddressAndStoredForm) {
  {
    UpdateSite site("1.50", "1.5");
    ui::ScriptedAnswers answers;
    shell::sampleappmain(*site.p.rt);
    EXPECT_TRUE(answers.seen().isEmpty());
    // The date is written although no update was due.
    EXPECT_EQ(site.ini("Main/LastVersionCheck"), QDate::currentDate().toString("yyyy.MM.dd"));
  }
  {
    Plant p;  // no SampleApp.ini: nothing happens, nothing is written
    ui::ScriptedAnswers answers;
    shell::sampleappmain(*p.rt);
    EXPECT_TRUE(answers.seen().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(p.ws() + "/SampleApp.ini"));
  }
  struct Case {
    double v;
    const char* stored;
  };
  // Five columns with two decimals: 12.345 rounds to "12.35", while 100.5 has room for one decimal
  // only and stays "100.5".
  for (const Case& c : {Case{1.5, "1.50"}, Case{12.345, "12.35"}, Case{1.234, "1.23"}, Case{0.5, "0.50"},
                        Case{100.5, "100.5"}})
    EXPECT_EQ(shell::versionText(c.v), c.stored) << c.v;
}

TEST(Update, ServerThatDoesNotAnswerLeavesTheStartGoingOn) {
  UpdateSite site("1.00", "2");
  site.web.silent = true;
  // One second instead of the site's ten: the request is given up after about 1000 ms, or 1500 ms
  // at the latest.
  site.p.set("update/TimeoutSeconds", 1);
  ui::ScriptedAnswers answers;
  site.p.start();
  ASSERT_EQ(answers.seen().size(), 1);
  // The ten-column zero stands for a number that could not be read. The check returns there, so
  // Main/Version keeps "1.00".
  EXPECT_EQ(answers.seen()[0].text, "         0");
  EXPECT_TRUE(site.p.rt->session().used(88));
  EXPECT_EQ(site.ini("Main/Version"), "1.00");
}

}  // namespace

namespace {

TEST(Update, HelperReplacesTheProgramInOneStepOrLeavesANotice) {
  QTemporaryDir dir;
  const QString program = dir.filePath("kvqc"), package = dir.filePath("tmq1.exe");
  for (const auto& [path, body] : {std::pair{program, QByteArray("old")}, std::pair{package, QByteArray("new")}}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
  }
  EXPECT_EQ(shell::installUpdate({package, program, "/auto", dir.path(), "TMQ1"}, dir.path()), 0);
  QFile f(program);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "new");
  EXPECT_TRUE(QFileInfo(program).isExecutable());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("update.dat")));

  // A program folder that is not there: nothing replaced, the reason waits in update.dat.
  const QString elsewhere = dir.filePath("gone/kvqc");
  // The folder "gone" does not exist, so the staged copy beside the program already fails and the
  // rename is not reached.
  EXPECT_NE(shell::installUpdate({package, elsewhere, "/auto", dir.path(), "TMQ1"}, dir.path()), 0);
  QFile n(dir.filePath("update.dat"));
  ASSERT_TRUE(n.open(QIODevice::ReadOnly));
  EXPECT_TRUE(text::fromCp949(n.readAll()).startsWith(QString::fromUtf8("프로그램 업데이트를 설치하지 못했습니다")));
  EXPECT_FALSE(QFileInfo::exists(elsewhere));
}

}  // namespace
