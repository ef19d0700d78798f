// The print reaching a real printer: a CUPS scheduler of the test's own (its
// folder, its socket; nothing of the machine's scheduler is used) with two
// queues of the PDF printer cups-pdf. The print dialog's "인 쇄" goes to the
// default queue, and after 프린터설정's choice to the other; each page that
// comes out of a queue is the page the window-less print writes.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/report/frame.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/formhost.h"
#include "shell/headless.h"
#include "shell/printdialog.h"
#include "shell/printersetup.h"
#include "shell/tool.h"
#include "shell/test_plant.h"

using shell::testing::Plant;

namespace {

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kLpadmin = "/usr/sbin/lpadmin";
const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

QString run(const QString& program, const QStringList& args, int* rc = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  p.waitForFinished(30000);
  if (rc) *rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAll());
}

// libcups keeps the server it first read; a test of this binary before this
// one may already have asked the machine's.
void pointLibcupsAt(const QByteArray& server) {
  if (void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD)) {
    using SetServer = void (*)(const char*);
    if (auto set = reinterpret_cast<SetServer>(dlsym(lib, "cupsSetServer"))) set(server.isEmpty() ? nullptr : server.constData());
    dlclose(lib);
  }
}

// A scheduler in a folder of its own, listening on its own socket only, with
// cups-pdf queues whose PDFs go into folders of their own.
class CupsPdf {
 public:
  // Empty when it runs; else why not.
  QString start() {
    for (const char* f : {kCupsd, kLpadmin, kBackend, kPpd})
      if (!QFileInfo::exists(QString::fromLatin1(f)))
        return QStringLiteral("CUPS or its PDF printer is not installed (packages cups, printer-driver-cups-pdf: %1 missing)")
            .arg(QString::fromLatin1(f));
    // The backend is the root's alone, and so is its queue settings folder.
    if (geteuid() != 0) return QStringLiteral("cups-pdf prints only under a scheduler run by root");
    if (!dir_.isValid()) return QStringLiteral("no temporary folder");
    const QString d = dir_.path();
    // The filters run as the scheduler's user lp, who must reach the job files.
    ::chmod(QFile::encodeName(d).constData(), 0755);
    for (const char* sub : {"conf", "spool", "cache", "state", "log"}) QDir().mkpath(d + '/' + sub);
    QDir().mkpath(d + "/tmp");
    ::chmod(QFile::encodeName(d + "/tmp").constData(), 01777);
    socket_ = d + "/cups.sock";
    write(d + "/conf/cupsd.conf", QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\n"
                                                 "BrowseLocalProtocols none\nDefaultAuthType None\nErrorPolicy abort-job\n"
                                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                      .arg(socket_));
    write(d + "/conf/cups-files.conf",
          QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\nTempDir %1/tmp\n"
                         "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                         "Printcap %1/printcap\n")
              .arg(d));
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(QString::fromLatin1(kCupsd),
                 {"-f", "-c", d + "/conf/cupsd.conf", "-s", d + "/conf/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000)) return QStringLiteral("cupsd did not start");
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(socket_) && t.elapsed() < 15000 && cupsd_.state() == QProcess::Running) QTest::qWait(50);
    if (!QFileInfo::exists(socket_))
      return QStringLiteral("cupsd did not listen: ") + QString::fromUtf8(cupsd_.readAll()) + errorLog();
    // Qt's print support asks libcups, which takes its server from CUPS_SERVER;
    // LPDEST and PRINTER would name a default printer of their own.
    for (const char* v : {"CUPS_SERVER", "LPDEST", "PRINTER"}) saved_.append({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
    qputenv("CUPS_SERVER", QFile::encodeName(socket_));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    pointLibcupsAt(QFile::encodeName(socket_));
    return {};
  }

  // A queue of the PDF printer; its PDFs go to the folder returned.
  QString addQueue(const QString& name, bool makeDefault) {
    const QString tag = QStringLiteral("kvqc-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(name);
    const QString out = dir_.path() + "/out-" + name;
    QDir().mkpath(out);
    const QString conf = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(tag);
    write(conf, QStringLiteral("Out %1\nAnonDirName %1\nSpool %2/cups-pdf-spool\nLog %2/log\nLogType 3\n")
                    .arg(out, dir_.path()));
    confs_ << conf;
    int rc = 0;
    const QString said = run(QString::fromLatin1(kLpadmin),
                             {"-h", socket_, "-p", name, "-E", "-v", "cups-pdf:/" + tag, "-P", QString::fromLatin1(kPpd)}, &rc);
    EXPECT_EQ(rc, 0) << said.toStdString();
    if (makeDefault) {
      run(QString::fromLatin1(kLpadmin), {"-h", socket_, "-d", name}, &rc);
      EXPECT_EQ(rc, 0);
    }
    return out;
  }

  // The PDFs a queue's folder holds once every job has left the scheduler,
  // waited for up to `ms`.
  QStringList pdfsWhenDone(const QString& out, int atLeast, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    QStringList pdfs;
    for (;;) {
      pdfs = QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name);
      const QString pending = run("/usr/bin/lpstat", {"-h", socket_, "-o"});
      if ((pdfs.size() >= atLeast && pending.trimmed().isEmpty()) || t.elapsed() >= ms) break;
      QTest::qWait(100);
    }
    for (QString& f : pdfs) f = out + '/' + f;
    return pdfs;
  }

  QString errorLog() const {
    QFile f(dir_.path() + "/log/error_log");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(3000)) : QString();
  }

  ~CupsPdf() {
    if (cupsd_.state() != QProcess::NotRunning) {
      cupsd_.terminate();
      if (!cupsd_.waitForFinished(10000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(5000);
      }
    }
    for (const QString& c : confs_) QFile::remove(c);
    for (const auto& s : saved_) {
      if (s.set)
        qputenv(s.name, s.value);
      else
        qunsetenv(s.name);
    }
    pointLibcupsAt(qgetenv("CUPS_SERVER"));
  }

 private:
  static void write(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text.toUtf8());
  }

  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  QTemporaryDir dir_;
  QProcess cupsd_;
  QString socket_;
  QStringList confs_;
  QList<Saved> saved_;
};

// A page as it comes out: the page count and size pdfinfo reads, and each
// page drawn in grey at 100 dpi. The PDF printer's Ghostscript step keeps the
// glyphs but drops what they stand for, so the page is compared as it looks.
struct Pages {
  int count = 0;
  QSizeF size;
  QList<QImage> images;
};

Pages pagesOf(const QString& pdf, const QString& scratch) {
  Pages p;
  const QString info = run("/usr/bin/pdfinfo", {pdf});
  const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  if (pages.hasMatch()) p.count = pages.captured(1).toInt();
  const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
  if (size.hasMatch()) p.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  const QString prefix = scratch + '/' + QFileInfo(pdf).completeBaseName();
  run("/usr/bin/pdftoppm", {"-r", "100", "-gray", "-png", pdf, prefix});
  const QFileInfo base(prefix);
  for (const QString& f : QDir(base.path()).entryList({base.fileName() + "-*.png"}, QDir::Files, QDir::Name))
    p.images << QImage(base.path() + '/' + f).convertToFormat(QImage::Format_Grayscale8);
  return p;
}

// Pixels of ink (darker than mid grey).
int ink(const QImage& im) {
  int n = 0;
  for (int y = 0; y < im.height(); ++y) {
    const uchar* row = im.constScanLine(y);
    for (int x = 0; x < im.width(); ++x) n += row[x] < 128;
  }
  return n;
}

// The share of pixels where one page has ink and the other none.
double apart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1;
  int differ = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar *ra = a.constScanLine(y), *rb = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) differ += std::abs(int(ra[x]) - int(rb[x])) > 96;
  }
  return double(differ) / (a.width() * a.height());
}

void expectSamePage(const QString& printed, const QString& windowless, const QString& scratch) {
  SCOPED_TRACE(printed.toStdString());
  const Pages got = pagesOf(printed, scratch), want = pagesOf(windowless, scratch);
  ASSERT_GT(want.count, 0);
  EXPECT_EQ(got.count, want.count);
  EXPECT_NEAR(got.size.width(), want.size.width(), 1.5);
  EXPECT_NEAR(got.size.height(), want.size.height(), 1.5);
  ASSERT_EQ(got.images.size(), want.images.size());
  for (int i = 0; i < got.images.size(); ++i) {
    const int wantInk = ink(want.images[i]);
    ASSERT_GT(wantInk, 200) << "the window-less page is blank";
    EXPECT_NEAR(ink(got.images[i]), wantInk, wantInk * 0.05) << "page " << i + 1;
    EXPECT_LT(apart(got.images[i], want.images[i]), 0.005) << "page " << i + 1;
  }
}

shell::Runtime* formRuntime = nullptr;

class Form : public QDialog, public shell::FormHost {
 public:
  explicit Form(shell::Runtime& rt) : rt_(rt) {
    setObjectName("CUNIT");
    shell::form_load(rt_, this);
  }
  void 화면계산표시() override { shell::s_save(rt_); }

 private:
  shell::Runtime& rt_;
};

// The plant the prints are made on: the same rows and layout each time.
void furnish(Plant& p) {
  p.addForm("CUNIT", {{"2026122401", QString::fromUtf8("굵은골재")}, {"2026122501", QString::fromUtf8("잔골재")}});
  QDir().mkpath(p.ws() + "/PRINT");
  report::documentFrame({QString::fromUtf8("시험 성적서")}).save(p.ws() + "/PRINT/CUNIT.json");
}

// Answers the modal window that comes up over `over` with `act`, as a person
// would; any other window that comes up instead is closed and failed.
void whenModal(QWidget* over, std::function<void(shell::PrinterSetupDialog*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, over, act] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!w || w == over) return;
    timer->stop();
    timer->deleteLater();
    if (auto* s = qobject_cast<shell::PrinterSetupDialog*>(w)) {
      act(s);
      return;
    }
    ADD_FAILURE() << "프린터설정 opened \"" << w->windowTitle().toStdString() << "\", where no printer is chosen";
    w->reject();
  });
  timer->start(20);
}

}  // namespace

TEST(PrintToPrinter, TheDialogsPrintAndTheChosenPrinterPutTheWindowLessPageThroughCups) {
  CupsPdf cups;
  if (const QString why = cups.start(); !why.isEmpty()) GTEST_SKIP() << "Not printed to a printer: " << why.toStdString();
  const QString outA = cups.addQueue("kvqc-a", true);
  const QString outB = cups.addQueue("kvqc-b", false);
  ASSERT_EQ(QPrinterInfo::defaultPrinterName(), "kvqc-a") << cups.errorLog().toStdString();
  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains("kvqc-b"));
  QTemporaryDir scratch;

  // The window-less print of the document.
  QString windowless;
  {
    Plant p;
    furnish(p);
    formRuntime = p.rt.get();
    shell::registerScreen({QString::fromUtf8("콘크리트시험"), "CUNIT", "cunit", [](QMainWindow*) {},
                           [](QWidget*) -> QDialog* { return new Form(*formRuntime); }});
    windowless = scratch.filePath("windowless.pdf");
    ASSERT_EQ(shell::runHeadlessPrint(*p.rt, {"CUNIT", "2026122501", "2026122501", windowless, {}}), 0);
  }


  Plant p;
  furnish(p);
  p.start();
  Form form(*p.rt);
  p.rt->session().select(1);
  // Another test of this binary may have made the program's printer before
  // this scheduler was up, when there was no printer to default to.
  if (report::programPrinter().printerName().isEmpty())
    report::programPrinter().setPrinterName(QPrinterInfo::defaultPrinterName());
  ASSERT_EQ(report::programPrinter().printerName(), "kvqc-a");
  ui::ScriptedAnswers answers;

  // 인 쇄 with the printer the program starts with: the system's default.
  {
    shell::PrintDialog d(*p.rt);
    d.몇번부터->setCurrentText("2026122501");
    d.몇번까지->setCurrentText("2026122501");
    d.Command6->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  const QStringList fromA = cups.pdfsWhenDone(outA, 1);
  ASSERT_EQ(fromA.size(), 1) << cups.errorLog().toStdString();
  expectSamePage(fromA[0], windowless, scratch.path());

  // 프린터설정 chooses the other queue, and 인 쇄 prints there from now on.
  {
    shell::PrintDialog d(*p.rt);
    d.show();
    QString offered;
    whenModal(&d, [&](shell::PrinterSetupDialog* s) {
      EXPECT_EQ(s->windowTitle(), QString::fromUtf8("프린터설정"));
      offered = s->프린터->currentText();
      s->프린터->setCurrentIndex(s->프린터->findText("kvqc-b"));
      s->확인->click();
    });
    d.Command9->click();
    EXPECT_EQ(offered, "kvqc-a");  // the printer in force is the one offered
    EXPECT_EQ(report::programPrinter().printerName(), "kvqc-b");
    d.몇번부터->setCurrentText("2026122501");
    d.몇번까지->setCurrentText("2026122501");
    d.Command6->click();
  }
  const QStringList fromB = cups.pdfsWhenDone(outB, 1);
  ASSERT_EQ(fromB.size(), 1) << cups.errorLog().toStdString();
  expectSamePage(fromB[0], windowless, scratch.path());
  EXPECT_EQ(cups.pdfsWhenDone(outA, 1, 0).size(), 1);  // nothing more went to the first
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "box: " << m.text.toStdString();
}
