#include "shell/errors.h"

#include <QApplication>
#include <cstdlib>

#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/store.h"
#include "shell/overflow.h"

namespace shell {

namespace {

std::function<void()>& closeAllHook() {
  static std::function<void()> h;
  return h;
}

void defaultQuit() {
  if (closeAllHook()) closeAllHook()();
  std::exit(0);
}

QuitHandler& quitHandler() {
  static QuitHandler h = defaultQuit;
  return h;
}

// The first 40 bytes of the trimmed statement; a two-byte character cut at the
// fortieth byte keeps its first half, which shows as a replacement mark.
QString first40Bytes(const QString& statement) {
  QByteArray bytes = text::toCp949(statement.trimmed());
  return text::fromCp949(bytes.left(40));
}

}  // namespace

QString errorBoxText(const FailureInfo& f) {
  QStringList lines{
      QStringLiteral("이 상  번 호: ") + QString::number(f.number),
      QStringLiteral("이 상  내 용: ") + f.message,
      QStringLiteral("발 생  라 인: ") + first40Bytes(f.statement),
      QStringLiteral("행   번   호: ") + QString::number(f.line),
      QStringLiteral("프로그램이름: ") + f.routine,
      QString(),
      QStringLiteral("계속 하시겠습니까?"),
  };
  return lines.join(QLatin1Char('\r'));
}

FailureInfo describe(const std::exception_ptr& e, const QString& routine, const QString& statement, int line) {
  FailureInfo f{0, QString(), statement, routine, line};
  try {
    std::rethrow_exception(e);
  } catch (const Failure& x) {
    f = x.info();
    if (f.routine.isEmpty()) f.routine = routine;
    if (f.statement.isEmpty()) f.statement = statement;
    if (f.line == 0) f.line = line;
  } catch (const xb::FieldOverflow& x) {
    f.number = 39;  // numeric overflow: nothing was written
    f.message = overflowText(x);
  } catch (const xb::Error& x) {
    f.number = 1;  // file does not exist or cannot be used
    f.message = QString::fromStdString(x.what());
  } catch (const std::out_of_range& x) {
    f.number = 12;  // variable not found
    f.message = QString::fromStdString(x.what());
  } catch (const std::exception& x) {
    f.number = 1098;  // a failure the routine raised itself
    f.message = QString::fromStdString(x.what());
  } catch (...) {
    f.number = 1098;
    f.message = QStringLiteral("알 수 없는 오류");
  }
  return f;
}

bool err_chk(const FailureInfo& f) {
  ui::Message m{QStringLiteral("에러 발생"), errorBoxText(f), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes};
  if (ui::show(m) == ui::Answer::Yes) return true;
  quitProgram();
  return false;
}

QuitHandler setQuitHandler(QuitHandler h) {
  QuitHandler old = std::move(quitHandler());
  quitHandler() = h ? std::move(h) : QuitHandler(defaultQuit);
  return old;
}

void quitProgram() { quitHandler()(); }

void setCloseAll(std::function<void()> closeAll) { closeAllHook() = std::move(closeAll); }

int runSteps(const QString& routine, const QList<Step>& steps) {
  int failed = 0;
  for (int i = 0; i < steps.size(); ++i) {
    try {
      steps[i].run();
    } catch (const QuitRequested&) {
      throw;
    } catch (...) {
      ++failed;
      if (!err_chk(describe(std::current_exception(), routine, steps[i].statement, i + 1))) throw QuitRequested{};
    }
  }
  return failed;
}

}  // namespace shell
