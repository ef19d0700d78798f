#include "shell/errors.h"

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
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

// The data layer's failures and their Korean words, tried in order; a
// capture (%1, %2) carries over the number or name it holds.
struct Wording {
  const char* pattern;
  const char* korean;
};
const Wording kWordings[] = {
    {"is in use by another workstation; cannot open it exclusively", "다른 작업장에서 사용 중이어서 단독으로 열 수 없습니다"},
    {"is in use by another workstation; cannot create it", "다른 작업장에서 사용 중이어서 만들 수 없습니다"},
    {"File is in use by another user \\(table lock refused\\)", "다른 사용자가 사용 중인 파일입니다 (테이블 잠금 거부)"},
    {"Record (\\d+) is in use by another user", "레코드 %1 을(를) 다른 사용자가 사용 중입니다"},
    {"rows locked by another user: (.*)", "다른 사용자가 잠근 레코드가 있습니다: %1"},
    {"(?:append|backlink): the table is locked by another workstation", "다른 작업장에서 테이블을 잠그고 있습니다"},
    {"the container is locked by another workstation", "다른 작업장에서 데이터베이스를 잠그고 있습니다"},
    {"memo file is locked by another workstation", "다른 작업장에서 메모 파일을 잠그고 있습니다"},
    {"File is in use", "파일이 사용 중입니다"},
    {"File must be opened exclusively", "파일을 단독으로 열어야 합니다"},
    {"File does not exist|file not found", "파일이 없습니다"},
    {"cannot open: (.*)", "열 수 없습니다: %1"},
    {"cannot read: (.*)", "읽을 수 없습니다: %1"},
    {"cannot read the header", "파일 머리를 읽을 수 없습니다"},
    {"record (-?\\d+) is out of range \\(1\\.\\.(\\d+)\\)", "레코드 %1 은(는) 범위(1..%2)를 벗어났습니다"},
    {"Record is out of range: (.*)", "레코드가 범위를 벗어났습니다: %1"},
    {"record (\\d+) lies past the end of the file", "레코드 %1 이(가) 파일 끝을 넘습니다"},
    {"End of file encountered", "파일의 끝입니다"},
    {"(.*): no current record \\(end of file\\)", "%1: 현재 레코드가 없습니다 (파일의 끝)"},
    {"(.*): the table is open read-only", "%1: 읽기 전용으로 열린 테이블입니다"},
    {"Variable '(.*)' is not found", "변수 '%1' 을(를) 찾을 수 없습니다"},
    {"Alias '(.*)' is not found", "별칭 '%1' 을(를) 찾을 수 없습니다"},
    {"SQL: column '(.*)' is not found", "SQL: 열 '%1' 을(를) 찾을 수 없습니다"},
    {"field (.*) is out of range", "필드 %1 이(가) 범위를 벗어났습니다"},
    {"No index order set", "인덱스 순서가 정해지지 않았습니다"},
    {"no table", "열린 테이블이 없습니다"},
};

}  // namespace

QString userText(const QString& message) {
  for (const Wording& w : kWordings) {
    const QRegularExpression re(QStringLiteral("^(?:") + QString::fromUtf8(w.pattern) + QStringLiteral(")$"));
    const QRegularExpressionMatch m = re.match(message);
    if (!m.hasMatch()) continue;
    QString out = QString::fromUtf8(w.korean);
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) out.replace(QStringLiteral("%") + QString::number(i), m.captured(i));
    return out;
  }
  return message;
}

QString userText(const std::exception& e) {
  if (auto* x = dynamic_cast<const xb::Error*>(&e))
    return x->file().isEmpty() ? userText(x->message()) : x->file() + QStringLiteral(": ") + userText(x->message());
  return userText(QString::fromStdString(e.what()));
}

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
    f.message = userText(x);
  } catch (const std::out_of_range& x) {
    f.number = 12;  // variable not found
    f.message = userText(x);
  } catch (const std::exception& x) {
    f.number = 1098;  // a failure the routine raised itself
    f.message = userText(x);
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

void EventFailures::sawEvent(int eventType) {
  if (inBox_) return;
  switch (eventType) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin: ++inputs_; break;
    default: break;
  }
}

bool EventFailures::failed(const FailureInfo& f, int eventType) {
  // Whichever event and control raise it again (the view, then its
  // viewport's paint), it is the same failure.
  Q_UNUSED(eventType);
  const QString key = QString::number(f.number) + QChar(0x1f) + f.message;
  if (key == last_ && inputs_ == inputsAtLast_) {
    ++abandoned_;
    return false;
  }
  last_ = key;
  inBox_ = true;
  struct Out {
    bool& b;
    ~Out() { b = false; }
  } out{inBox_};
  err_chk(f);
  inputsAtLast_ = inputs_;
  return true;
}

EventFailures& eventFailures() {
  static EventFailures e;
  return e;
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
