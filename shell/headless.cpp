#include "shell/headless.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/store.h"
#include "platform/xbase/writekinds.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/overflow.h"
#include "shell/printdialog.h"
#include "shell/runtime.h"
#include "shell/startup.h"
#include "shell/tool.h"

namespace shell {

QString printUsage() { return QStringLiteral("사용법: kvqc --print 서식 시작번호 끝번호 --pdf 파일 [--data 폴더]"); }

std::optional<PrintRequest> parsePrintArgs(const QStringList& args, QString* error, const QString& current) {
  const int at = int(args.indexOf(QStringLiteral("--print")));
  if (at < 0) return std::nullopt;
  const auto usage = [error] {
    if (error) *error = printUsage();
    return PrintRequest{};
  };
  // FORM FROM TO: three words, none of them an option (a missing TO is no "--pdf").
  if (at + 3 >= args.size()) return usage();
  for (int i = at + 1; i <= at + 3; ++i)
    if (args[i].startsWith(QStringLiteral("--")) || args[i].isEmpty()) return usage();
  PrintRequest r;
  r.form = args[at + 1].toUpper();
  r.from = args[at + 2];
  r.to = args[at + 3];
  const QDir here(current.isEmpty() ? QDir::currentPath() : current);
  // An option's value: present, and no option itself.
  const auto value = [&args](const char* option, bool* given) -> QString {
    const int i = int(args.indexOf(QLatin1String(option)));
    *given = i >= 0;
    if (i < 0 || i + 1 >= args.size() || args[i + 1].startsWith(QStringLiteral("--"))) return {};
    return args[i + 1];
  };
  bool pdfGiven = false, dataGiven = false;
  const QString pdf = value("--pdf", &pdfGiven);
  const QString data = value("--data", &dataGiven);
  if (pdf.isEmpty() || (dataGiven && data.isEmpty())) return usage();
  // Paths are the caller's: read against the folder the command was given in.
  r.pdf = QDir::cleanPath(here.absoluteFilePath(pdf));
  if (!data.isEmpty()) r.dataFolder = QDir::cleanPath(here.absoluteFilePath(data));
  return r;
}

namespace {

void say(const QString& line) { std::fprintf(stderr, "kvqc: %s\n", qPrintable(line)); }

// A box's title as its line names it. The few captions the system keeps in
// English ("Server Connect Error") are left out: the line is Korean, and the
// box's text says what happened.
QString headlessTitle(const QString& title) {
  for (const QChar c : title)
    if (c.script() == QChar::Script_Hangul) return title;
  return {};
}

// A box as one line that ends with its reason: the run answers every
// question itself, so the error box's closing question is left off and its
// 이상내용 comes last.
QString toldLine(const QString& text) {
  QStringList lines = text.split(u'\r');
  while (!lines.isEmpty() && (lines.last().trimmed().isEmpty() ||
                              lines.last().trimmed() == QStringLiteral("계속 하시겠습니까?")))
    lines.removeLast();
  for (int i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].startsWith(QStringLiteral("이 상  내 용: "))) {
      lines.move(i, int(lines.size()) - 1);
      break;
    }
  lines.removeAll(QString());
  return lines.join(u' ');
}

}  // namespace

int refusePrintArgs(const QString& error) {
  say(error);
  return 2;
}

namespace {

// A failed run that has told nothing says at least what it did not do.
int failed(bool told, const PrintRequest& req) {
  if (!told) say(QStringLiteral("%1: %2 부터 %3 까지 인쇄할 서류가 없습니다.").arg(req.form, req.from, req.to));
  return 1;
}

// The new file the run writes beside the target; removed unless it was put
// in the target's place.
class PdfDraft {
 public:
  // Empty error: the draft is ready to be written.
  explicit PdfDraft(const QString& target) : target_(target) {
    const QFileInfo t(target);
    if (t.isDir()) {
      error_ = QStringLiteral("PDF 파일을 쓸 수 없습니다: %1 (폴더입니다)").arg(target);
      return;
    }
    if (!t.absoluteDir().exists()) {
      error_ = QStringLiteral("PDF 파일을 쓸 수 없습니다: %1 (폴더 %2 이(가) 없습니다)").arg(target, t.absolutePath());
      return;
    }
    if (t.exists()) {
      // Only a PDF (or an empty file) is replaced: a mistyped path must not
      // turn a table or a document into a print.
      QFile f(target);
      if (!f.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("PDF 파일을 쓸 수 없습니다: %1 (읽을 수도 없는 파일입니다)").arg(target);
        return;
      }
      const QByteArray head = f.read(5);
      if (!head.isEmpty() && head != "%PDF-") {
        error_ = QStringLiteral("PDF 파일이 아닌 파일은 덮어쓰지 않습니다: %1").arg(target);
        return;
      }
      if (!t.isWritable()) {
        error_ = QStringLiteral("PDF 파일을 쓸 수 없습니다: %1 (쓰기가 금지된 파일입니다)").arg(target);
        return;
      }
    }
    QTemporaryFile draft(t.absoluteDir().filePath(QStringLiteral(".") + t.fileName() + QStringLiteral(".XXXXXX.pdf")));
    draft.setAutoRemove(false);
    if (!draft.open()) {
      error_ = QStringLiteral("PDF 파일을 쓸 수 없습니다: %1 (폴더에 쓸 권한이 없습니다)").arg(target);
      return;
    }
    path_ = draft.fileName();
  }
  ~PdfDraft() {
    if (!path_.isEmpty()) QFile::remove(path_);
  }
  const QString& error() const { return error_; }
  const QString& path() const { return path_; }
  bool written() const { return !path_.isEmpty() && QFileInfo(path_).size() > 0; }
  // Puts the draft in the target's place in one step; false when it could not.
  bool commit() {
    const QFileInfo t(target_);
    const QFileDevice::Permissions perms = t.exists() ? t.permissions()
                                                      : (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                         QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(path_, perms);
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  QString target_, path_, error_;
};

QtMessageHandler& previousMessages() {
  static QtMessageHandler h = nullptr;
  return h;
}

// Qt's own warnings of a device that would not open are told in our words;
// its notes on the session (no runtime folder, a window-less platform) are
// no concern of a print run; the database driver's words are told by the
// box of the database that failed, which names no server.
void quietPainterWarnings(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg)
    for (const char* noise : {"QPainter::", "QStandardPaths: ", "This plugin does not support", "QODBC"})
      if (msg.startsWith(QLatin1String(noise))) return;
  if (previousMessages()) previousMessages()(type, ctx, msg);
}

}  // namespace

void quietQtNotes() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  previousMessages() = qInstallMessageHandler(quietPainterWarnings);
}

int runHeadlessPrint(Runtime& rt, const PrintRequest& req) {
  // No person at this run: what it writes (the print's work tables, its
  // settings rows) is the command's own.
  xb::SystemWrites command("window-less print");
  if (!req.dataFolder.isEmpty() && !QFileInfo(req.dataFolder).isDir()) {
    say(QStringLiteral("데이터 폴더가 없습니다: %1").arg(req.dataFolder));
    return 2;
  }
  PdfDraft draft(req.pdf);
  if (!draft.error().isEmpty()) {
    say(draft.error());
    return 2;
  }

  bool told = false, printing = false, stopped = false;
  QStringList said;
  // Every box is written out and answered with its default. A stop box while
  // printing (a document that could not be computed or read) fails the run.
  // A box the run meets again (the document refused when the form opens, when
  // it prints and when the form is shown again) is one line.
  ui::Handler old = ui::setHandler([&](const ui::Message& m) {
    told = true;
    if (printing && m.icon == ui::Icon::Stop) stopped = true;
    // The print's own boxes bear the title "인쇄": the line names the form.
    QString title = headlessTitle(m.title);
    if (title == QStringLiteral("인쇄")) title = req.form;
    const QString line = (title.isEmpty() ? QString() : title + QStringLiteral(": ")) +
                         toldLine(m.text);
    if (!said.contains(line)) {
      said << line;
      say(line);
    }
    return m.defaultAnswer;
  });
  struct Restore {
    ui::Handler h;
    ~Restore() { ui::setHandler(std::move(h)); }
  } restore{std::move(old)};
  // No in the error box ends the run with a failure instead of the process.
  QuitHandler oldQuit = setQuitHandler([] {});
  struct RestoreQuit {
    QuitHandler h;
    ~RestoreQuit() { setQuitHandler(std::move(h)); }
  } restoreQuit{std::move(oldQuit)};
  // A damaged number read while printing fails the run: a 0 where the table
  // holds no number must not be certified.
  QStringList damaged, damagedFields;
  xb::DamagedNumberHook oldDamaged = xb::setDamagedNumberHook([&](const xb::DamagedNumber& d) {
    const QString key = QFileInfo(d.table).absoluteFilePath().toUpper() + QChar(0x1f) + d.field.toUpper();
    if (damagedFields.contains(key)) return;
    damagedFields << key;
    damaged << damagedNumberText(d);
  });
  struct RestoreDamaged {
    xb::DamagedNumberHook h;
    ~RestoreDamaged() { xb::setDamagedNumberHook(std::move(h)); }
  } restoreDamaged{std::move(oldDamaged)};
  quietQtNotes();

  if (!req.dataFolder.isEmpty()) rt.installation().overrideShareFolder(req.dataFolder);
  StartupHooks hooks;
  hooks.showStartWindows = false;
  Startup start(rt, nullptr, hooks);
  // The end of the run: the draft takes the target's place only when the
  // print wrote it and read nothing damaged.
  const auto finish = [&](bool printed) {
    start.shutdown();
    if (!damaged.isEmpty()) {
      for (const QString& line : damaged) say(line);
      return 1;
    }
    if (stopped) return 1;
    if (!printed || !draft.written()) return failed(told, req);
    if (!draft.commit()) {
      say(QStringLiteral("PDF 파일을 쓸 수 없습니다: %1").arg(req.pdf));
      return 1;
    }
    return 0;
  };
  try {
    start.run();
    // What the start-up read is told, but is no part of the print.
    for (const QString& line : damaged) say(line);
    damaged.clear();
    damagedFields.clear();
    const ScreenEntry* screen = findScreen(req.form);
    if (screen && screen->print) {
      printing = true;
      return finish(screen->print(req.from, req.to, draft.path()));
    }
    const auto noForm = [&] {
      say(QStringLiteral("인쇄할 수 있는 서식이 아닙니다: %1").arg(req.form));
      start.shutdown();
      return 2;
    };
    // A screen without a menu item of its own is made only over its host
    // form: it has nothing to print alone.
    if (!screen || !screen->create || !screen->open) return noForm();
    std::unique_ptr<QDialog> form(screen->create(nullptr));
    // The form did not open (its error box is written above): nothing to print.
    if (!form) return finish(false);
    QString from = req.from, to = req.to;
    if (FormHost* host = formHost(form.get())) host->takePrintRange(from, to);
    PrintDialog d(rt);
    d.setPdfTarget(draft.path());
    d.몇번부터->setCurrentText(from);
    d.몇번까지->setCurrentText(to);
    printing = true;
    try {
      d.Command6->click();
    } catch (const xb::FieldOverflow& e) {
      // A result too wide for its field stops the print, named as the form
      // shows it (the form is still there to name it).
      ui::message(overflowText(e, {}, resultCaption(e)), req.form, ui::Icon::Stop);
      form.reset();
      return finish(false);
    }
    form.reset();
  } catch (const QuitRequested&) {
    return finish(false);
  } catch (...) {
    // A form that cannot open or print ends the run with a failure, not an abort.
    err_chk(describe(std::current_exception(), QStringLiteral("kvqc --print"), req.form, 0));
    return finish(false);
  }
  return finish(true);
}

}  // namespace shell
