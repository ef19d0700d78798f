#include "shell/startup.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>

#include "platform/paths/files.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/ardel.h"
#include "shell/config.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/globals.h"
#include "shell/mainwindow.h"
#include "shell/migration.h"
#include "shell/placement.h"
#include "shell/reference.h"
#include "shell/sharelocks.h"
#include "shell/printer.h"
#include "shell/runtime.h"
#include "shell/startup_rules.h"
#include "shell/startwindows.h"
#include "shell/tool.h"
#include "shell/update.h"
#include "shell/drives.h"

namespace shell {

namespace {

QStringList searchPath(const QString& shaC, bool withUpdateFolders) {
  QStringList p{"PRG", "CHK", "PRINT", "FORM", "CLASS"};
  if (withUpdateFolders) p << "codeupdate" << "bmpico";
  p << shaC + QStringLiteral("\\KVCHUL\\PDATA") << shaC + QStringLiteral("\\KVCHUL\\SODBF");
  return p;
}

}  // namespace

Startup::Startup(Runtime& rt, QMainWindow* main, StartupHooks hooks) : rt_(rt), main_(main), hooks_(std::move(hooks)) {
  if (!hooks_.connect) hooks_.connect = sql_연결;
  if (!hooks_.updateCheck) hooks_.updateCheck = sampleappmain;
}

void prepareWorkstation(Runtime& rt) {
  const QString ws = rt.workstationFolder();
  // A new folder gets every table; one of an earlier version the tables added
  // since. Existing tables are never touched.
  QDir().mkpath(ws);
  schema::completeWorkstationFolder(ws);
  // A fresh configuration: every byte blank, so the data drive is the default.
  const QString config = paths::lookup(ws, {"config.tmq"});
  if (!QFileInfo::exists(config)) {
    QFile f(config);
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(40, ' '));
  }
  installReferenceTexts(ws);
  installLayouts(ws);
  // An older DRIVE's clear-text passwords: into the keyring on the first start
  // that can reach it; until then they are read as they are.
  protectDrivePasswords(rt);
}

void prepareDataFolder(const QString& dataFolder, bool createData) {
  if (createData && !paths::present(containerFile(dataFolder, QString::fromLatin1(schema::kMasterContainer)))) {
    QDir().mkpath(dataFolder);
    schema::createDataFolder(dataFolder);
  }
}

void Startup::run() {
  vars::Registry& g = rt_.g();
  // The start's own boxes (a database that cannot be reached) stand over the
  // main window, as every box after them.
  if (main_) keepMenuFree(main_);
  QString configPath;
  QList<Step> steps{
      {"SET DATE ANSI; SET CENTURY ON; SET DELETED ON; SET EXCLUSIVE OFF; SET REPROCESS TO 1000",
       [] { /* the data layer always works this way: deleted rows hidden, shared opens, 1000 lock retries */ }},
      {"CLEAR ALL; CLOSE ALL",
       [&] {
         g.clear();
         rt_.resetSession();
         paths::beginRun();
       }},
      {"DO pub_var",
       [&] {
         pub_var(g, rt_.installation());
         // The ERP export's former settings of its own join the ERP data source.
         migrateBomSettings(rt_);
       }},
      {"MD TDBF", [&] { prepareWorkstation(rt_); }},
      {"SET PATH TO PRG,CHK,PRINT,FORM,CLASS,codeupdate,bmpico",
       [&] { rt_.paths().setSearchPath(searchPath(g.text("SHA_C"), true)); }},
      {"_SCREEN.Icon = 'tmq4.ICO'", [&] { developer_ = rt_.paths().findOnSearchPath("test.txt").has_value(); }},
      {"DO checkwindow",
       [&] {
         if (!developer_ && hooks_.updateCheck) hooks_.updateCheck(rt_);
       }},
      {"ERASE update.dat",
       [&] {
         const QString f = paths::lookup(rt_.workstationFolder(), {"update.dat"});
         if (QFileInfo::exists(f)) QFile::remove(f);
       }},
      {"_SCREEN.Height = 850", [&] {
         if (main_) main_->resize(kMainWidth, kMainHeight);
       }},
      {"ON ERROR DO err_chk", [] { /* every step and handler below reports through err_chk */ }},
      {"DO Com_Ini",
       [&] {
         configPath = paths::lookup(rt_.workstationFolder(), {"config.tmq"});
         Com_Ini(g, configPath);
       }},
      {"p_dir = SYS(5) + SYS(2003) + '\\'",
       [&] {
         g.declare("p_dir", rt_.paths().programDir());
         g.declare("SHA_C", QStringLiteral("C:"));
         g.declare("path1", g.text("p_dir"));
       }},
      {"IF sha_d = 'C:' ... SEVER_DATA",
       [&] {
         g.set("sha_d", chooseDataFolder(true, g.text("sha_d"), g.text("p_dir"), rt_.installation().shareFolder()));
       }},
      {"SET PATH TO PRG,CHK,PRINT,FORM,CLASS",
       [&] { rt_.paths().setSearchPath(searchPath(g.text("SHA_C"), false)); }},
      {"sha_d = share",
       [&] {
         if (!developer_) g.set("sha_d", rt_.installation().shareFolder());
         // Before anything is written there: a share whose locks stay on
         // this machine is told once.
         checkShareLocks(rt_.dataFolder(), hooks_.mountTable);
         // What the run reads of the data folder's folders and containers is kept.
         paths::keepUnder(rt_.dataFolder());
         // The embedded default is made on the first start; a configured share
         // that cannot be reached is never replaced by an empty folder.
         const bool embedded = !rt_.installation().shareConfigured() &&
                               rt_.dataFolder() == rt_.installation().shareFolder();
         prepareDataFolder(rt_.dataFolder(), embedded);
       }},
      {"DO sql_연결", [&] { hooks_.connect(rt_); }},
      {"DO db_open", [&] { db_open(rt_); }},
      {"tform7 = ...", [&] { setRunGlobals(g, rt_.installation()); }},
      {"SELECT 40; lq1551 = ALLTRIM(prtmodel)", [&] { loadPrinterName(rt_); }},
      {"_SCREEN.Caption", [&] {
         if (main_) main_->setWindowTitle(mainCaption());
       }},
      {"DO FORM splash; DO FORM log",
       [&] {
         if (!hooks_.showStartWindows) return;
         auto* s = new SplashWindow(rt_.installation());
         s->setAttribute(Qt::WA_DeleteOnClose);
         s->show();
         auto* l = new StartPicture;
         l->setAttribute(Qt::WA_DeleteOnClose);
         l->show();
         QTimer::singleShot(4000, l, &QWidget::close);
       }},
      {"DO tool",
       [&] {
         if (!main_) return;
         registerShellScreens();
         registerScreen({QStringLiteral("도구"), QStringLiteral("data_read"), QStringLiteral("이전 자료 읽기"),
                         [this](QMainWindow* w) { openDataRead(rt_, w); }});
         registerScreen({QStringLiteral("도구"), QStringLiteral("drive"), QStringLiteral("네트워크 드라이브"),
                         [this](QMainWindow* w) { openDriveEditor(rt_, w); }});
         registerScreen({QStringLiteral("도구"), QStringLiteral("관련규격"), QStringLiteral("참고자료"),
                         [](QMainWindow* w) { open관련규격(w); }});
         // The shared tables keep the folder they were opened from until the next start.
         registerScreen({QStringLiteral("도구"), QStringLiteral("drive_연결"), QStringLiteral("네트워크 드라이브 연결"),
                         [this](QMainWindow*) { runSteps(QStringLiteral("drive_연결"), {{QStringLiteral("DO drive_연결"), [this] { drive_연결(rt_); }}}); }});
         registerScreen({QStringLiteral("도구"), QStringLiteral("data_con"), QStringLiteral("이전 자료 변환"),
                         [this](QMainWindow*) { runSteps(QStringLiteral("data_con"), {{QStringLiteral("DO data_con"), [this] { data_con(rt_); }}}); }});
         // The server's views: listed once by each script, read afresh whenever one is opened.
         for (int n : {1, 2})
           registerScreen({QStringLiteral("도구"), QStringLiteral("sql_연결%1").arg(n),
                           n == 1 ? QStringLiteral("서버 뷰 만들기(기준자료)") : QStringLiteral("서버 뷰 만들기(배합설계)"),
                           [this, n](QMainWindow*) {
                             runSteps(QStringLiteral("sql_연결%1").arg(n),
                                      {{QStringLiteral("DO sql_연결%1").arg(n), [this, n] {
                                          const QStringList v = n == 1 ? sql_연결1(rt_) : sql_연결2(rt_);
                                          ui::message(QStringLiteral("서버 뷰 %1개를 만들었습니다").arg(v.size()),
                                                      QStringLiteral("서버 뷰"));
                                        }}});
                           }});
         registerScreen({QStringLiteral("도구"), QStringLiteral("서버뷰"), QStringLiteral("서버 뷰 보기"),
                         [this](QMainWindow* w) {
                           QDialog* d = makeRemoteViews(rt_, w);
                           d->setAttribute(Qt::WA_DeleteOnClose);
                           d->exec();
                         }});
         tool(main_);
       }},
  };
  // The run, not this object: a start-up run from a temporary still closes its tables on No.
  setCloseAll([rt = &rt_] { closeEverything(*rt); });
  runSteps(QStringLiteral("menu"), steps);
}

QStringList closeEverything(Runtime& rt) {
  QStringList lost;
  xb::Session& s = rt.session();
  for (int n = 1; n <= xb::kMaxWorkArea; ++n) {
    xb::WorkArea* wa = s.area(n);
    if (!wa) continue;
    if (wa->modified()) {
      const xb::CommitResult r = wa->buffering() == xb::Buffering::None ? xb::CommitResult{} : wa->tableUpdateLocked(false);
      if (!r.ok) lost << QStringLiteral("%1: %2").arg(wa->alias(), r.message());
    }
    s.close(n, /*discard=*/true);
  }
  if (!lost.isEmpty())
    ui::message(QStringLiteral("다음 자료는 다른 작업자와 겹쳐 저장하지 못했습니다:\r") + lost.join('\r'),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
  return lost;
}

void Startup::shutdown() {
  disconnectAll(rt_);
  closeEverything(rt_);
  setCloseAll(nullptr);
  paths::endRun();
}

}  // namespace shell
