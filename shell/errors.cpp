/*
 * Turns failures into Korean text, shows them in the error box and carries out the user's choice
 * to go on or quit. runSteps catches what a step throws, describe sorts it into a FailureInfo, and
 * err_chk shows it and calls the quit handler when the answer is No. EventFailures does the same
 * for failures raised while events are handled, but drops repeats until the user has done
 * something new. The quit handler, the close-all hook and the mark of a refused edit are shared by
 * the whole process, so setting one affects every caller.
 */
#include "shell/errors.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QRegularExpression>
#include <cstdlib>

#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/overflow.h"
#include "shell/runtime.h"

namespace shell {

namespace {

// Empty until setCloseAll fills it, so it is tested before it is called. Being static inside a
// function, it is built on first use, whatever the order in which other files are initialized.
std::function<void()>& closeAllHook() {
  static std::function<void()> h;
  return h;
}

// Does not return. The hook runs first because std::exit leaves the objects on the stack
// undestroyed, so whatever must be closed has to be closed before it.
void defaultQuit() {
  if (closeAllHook()) closeAllHook()();
  std::exit(0);
}

// Holds defaultQuit until setQuitHandler replaces it, and is not left empty, so quitProgram calls
// it without a test.
QuitHandler& quitHandler() {
  static QuitHandler h = defaultQuit;
  return h;
}

// The first 40 bytes of the trimmed statement; a two-byte character cut at the
// fortieth byte keeps its first half, which shows as a replacement mark.
QString first40Bytes(const QString& statement) {
  // The cut is made in CP949, where a Latin letter takes one byte and a Hangul syllable two: 40
  // bytes hold 40 letters or 20 syllables.
  QByteArray bytes = text::toCp949(statement.trimmed());
  return text::fromCp949(bytes.left(40));
}

// The data layer's failures and their Korean words, tried in order; a
// capture (%1, %2) carries over the number or name it holds.
struct Wording {
  // In kWordings this is a regular expression for the whole message, so a literal bracket or dot
  // must be escaped. In kSystemWordings it is plain text compared as it stands.
  const char* pattern;
  const char* korean;
};
// The first match wins, so a special case stands before the general one: the printer with the
// empty name comes before printer "(.*)", which would match it too. The numbers in the Korean text
// follow the captures and not their place in the sentence, so %2 may come before %1.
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
    // The table files.
    {"cannot write: (.*)", "쓸 수 없습니다: %1"},
    {"cannot create: (.*)", "만들 수 없습니다: %1"},
    {"cannot write the new table: (.*)", "새 테이블을 쓸 수 없습니다: %1"},
    {"not a file", "파일이 아닙니다"},
    {"is open exclusively by another workstation", "다른 작업장에서 단독으로 열고 있습니다"},
    {"the file keeps being replaced while it is opened", "여는 동안 파일이 계속 바뀝니다"},
    {"truncated: (\\d+) bytes, shorter than a table header", "파일이 잘렸습니다: %1 바이트로 테이블 머리보다 짧습니다"},
    {"truncated: header length (\\d+) runs past the end of the file \\((\\d+) bytes\\)",
     "파일이 잘렸습니다: 파일 머리 길이 %1 이(가) 파일 끝(%2 바이트)을 넘습니다"},
    {"memo file (.*) is missing", "메모 파일 %1 이(가) 없습니다"},
    {"an interrupted pack cannot be finished: (.*)", "중단된 압축(PACK)을 마칠 수 없습니다: %1"},
    {"another workstation is finishing it", "다른 작업장에서 마치고 있습니다"},
    {"tables with varchar or blob fields \\(version 0x32\\) are not supported",
     "가변 길이 필드가 있는 테이블(버전 0x32)은 읽을 수 없습니다"},
    {"not a table: unknown version byte (0x[0-9a-f]+)", "테이블 파일이 아닙니다: 알 수 없는 버전 %1"},
    {"header length (\\d+) is too small", "파일 머리 길이 %1 이(가) 너무 짧습니다"},
    {"field descriptors run past the header(?: \\(no terminator\\))?", "필드 정의가 파일 머리를 넘습니다"},
    {"field (.*): unexpected null-flags field", "필드 %1: 있을 수 없는 _NullFlags 필드입니다"},
    {"field (.*) has unknown type '(.*)' \\((.*)\\)", "필드 %1 의 형식 '%2' 을(를) 알 수 없습니다"},
    {"field (\\d+) has no name", "%1 번째 필드에 이름이 없습니다"},
    {"field (.*): width (\\d+) is not valid for type (.)", "필드 %1: 너비 %2 은(는) 형식 %3 에 맞지 않습니다"},
    {"field (.*): type (.) needs a 0x30 table", "필드 %1: 형식 %2 은(는) 0x30 테이블에만 있을 수 있습니다"},
    {"the header lists no fields", "파일 머리에 필드가 없습니다"},
    {"nullable fields without room in _NullFlags", "_NullFlags 에 널 표시 자리가 모자랍니다"},
    {"record length (\\d+) in the header does not match the fields \\((\\d+)\\)",
     "파일 머리의 레코드 길이 %1 이(가) 필드의 길이(%2)와 맞지 않습니다"},
    {"header says (\\d+) records, the file holds (\\d+)", "파일 머리에는 레코드가 %1 개이나 파일에는 %2 개뿐입니다"},
    {"header says (\\d+) records", "파일 머리의 레코드 수 %1 이(가) 올바르지 않습니다"},
    {"header was changed by another program \\(header or record length differ\\)",
     "다른 프로그램이 파일 머리를 바꾸었습니다 (머리 또는 레코드 길이가 다릅니다)"},
    {"a row of (\\d+) values for (\\d+) fields", "필드 %2 개에 값이 %1 개입니다"},
    {"(.*) needs the table opened exclusively", "%1: 테이블을 단독으로 열어야 합니다"},
    {"the pack did not finish; close the table and open it again", "압축(PACK)이 끝나지 않았습니다. 테이블을 닫고 다시 여십시오"},
    {"zap: cannot truncate: (.*)", "ZAP: 파일을 비울 수 없습니다: %1"},
    {"cannot flush the table to the disk: (.*)", "테이블을 디스크에 기록할 수 없습니다: %1"},
    {"pack: cannot write (.*): (.*)", "압축(PACK): %1 을(를) 쓸 수 없습니다: %2"},
    {"pack: cannot flush (.*) to the disk: (.*)", "압축(PACK): %1 을(를) 디스크에 기록할 수 없습니다: %2"},
    {"pack: cannot read the rows", "압축(PACK): 레코드를 읽을 수 없습니다"},
    {"pack: cannot read: (.*)", "압축(PACK): 읽을 수 없습니다: %1"},
    {"pack: cannot create (.*): (.*)", "압축(PACK): %1 을(를) 만들 수 없습니다: %2"},
    {"pack: cannot lock (.*): (.*)", "압축(PACK): %1 을(를) 잠글 수 없습니다: %2"},
    {"pack: cannot replace the memo file: (.*)", "압축(PACK): 메모 파일을 바꿀 수 없습니다: %1"},
    {"pack: cannot replace the table: (.*)", "압축(PACK): 테이블을 바꿀 수 없습니다: %1"},
    {"pack: cannot remove (.*): (.*)", "압축(PACK): %1 을(를) 지울 수 없습니다: %2"},
    {"the header has no room for a container backlink", "파일 머리에 데이터베이스 연결 자리가 없습니다"},
    {"container path is too long for the backlink", "데이터베이스 경로가 너무 깁니다"},
    // The memo files.
    {"memo block size (\\d+) is not valid", "메모 블록 크기 %1 이(가) 올바르지 않습니다"},
    {"memo file is full(?: \\(next free block \\d+\\))?", "메모 파일이 가득 찼습니다"},
    {"cannot create the memo file: (.*)", "메모 파일을 만들 수 없습니다: %1"},
    {"cannot write the memo file: (.*)", "메모 파일을 쓸 수 없습니다: %1"},
    {"cannot open the memo file: (.*)", "메모 파일을 열 수 없습니다: %1"},
    {"memo file is missing", "메모 파일이 없습니다"},
    {"memo file header is truncated \\((\\d+) bytes\\)", "메모 파일 머리가 잘렸습니다 (%1 바이트)"},
    {"memo file header gives block size 0", "메모 파일 머리의 블록 크기가 0 입니다"},
    {"cannot read the memo header", "메모 파일 머리를 읽을 수 없습니다"},
    {"memo block (\\d+) of (.*) lies inside the memo header", "%2 의 메모 블록 %1 이(가) 메모 파일 머리 안에 있습니다"},
    {"memo block (\\d+) of (.*) is past the end of the memo file(?: \\((\\d+) bytes\\))?",
     "%2 의 메모 블록 %1 이(가) 메모 파일의 끝을 넘습니다"},
    {"memo of (.*) at block (\\d+) runs past the end of the memo file \\(length (\\d+)\\)",
     "%1 의 메모(블록 %2, 길이 %3)가 메모 파일의 끝을 넘습니다"},
    {"cannot read memo block (\\d+)", "메모 블록 %1 을(를) 읽을 수 없습니다"},
    {"memo file is open read-only", "메모 파일이 읽기 전용으로 열려 있습니다"},
    {"cannot flush the memo file to the disk: (.*)", "메모 파일을 디스크에 기록할 수 없습니다: %1"},
    {"cannot truncate the memo file", "메모 파일을 비울 수 없습니다"},
    // The printer and the PDF file.
    {"printer \"\" is not available", "사용할 수 있는 프린터가 없습니다 (설치된 프린터가 없거나 기본 프린터가 정해지지 않았습니다)"},
    {"printer \"(.*)\" is not available", "프린터 \"%1\" 을(를) 사용할 수 없습니다"},
    {"printer \"(.*)\" did not take the print", "프린터 \"%1\" 이(가) 인쇄를 받지 않았습니다"},
    {"printer \"(.*)\" not found", "프린터 \"%1\" 을(를) 찾을 수 없습니다"},
    {"(.*): cannot write PDF", "%1: PDF 파일을 쓸 수 없습니다"},
    {"QPainter::begin\\(\\): Returned false", "인쇄를 시작할 수 없습니다 (프린터나 PDF 파일을 쓸 수 없습니다)"},
    {"no document to print", "인쇄할 서류가 없습니다"},
    {"(.*): nothing printed", "%1: 인쇄된 것이 없습니다"},
    // What an outside database answers.
    {"(?:\\[[^\\]]*\\])?\\s*no such table: ([^ ]+)(?: .*)?", "데이터베이스에 테이블 %1 이(가) 없습니다"},
    {"print run without layout", "인쇄양식이 없습니다"},
};

// What the operating system says of a file, as it reaches the messages.
const Wording kSystemWordings[] = {
    {"Permission denied", "권한이 없습니다"},
    {"No such file or directory", "파일이나 폴더가 없습니다"},
    {"No space left on device", "디스크에 빈 공간이 없습니다"},
    {"Disk quota exceeded", "디스크 할당량을 넘었습니다"},
    {"Read-only file system", "읽기 전용 디스크입니다"},
    {"Is a directory", "폴더입니다"},
    {"Not a directory", "폴더가 아닙니다"},
    {"Input/output error", "입출력 오류입니다"},
    {"Too many open files", "열린 파일이 너무 많습니다"},
    {"Stale file handle", "네트워크 파일이 끊어졌습니다"},
    {"Resource temporarily unavailable", "잠시 사용할 수 없습니다"},
    {"Operation not permitted", "허용되지 않은 작업입니다"},
};

QString translated(const QString& message, const Wording* begin, const Wording* end, int depth);

// Returns the text unchanged when it is not one of the system's words; translated() compares the
// result with its input to learn that.
QString systemText(const QString& s) {
  for (const Wording& w : kSystemWordings)
    if (s == QString::fromUtf8(w.pattern)) return QString::fromUtf8(w.korean);
  return s;
}

// Turns "cannot open: Permission denied" into "열 수 없습니다: 권한이 없습니다": the pattern supplies the first
// half, and the captured reason is looked up among the system's words. A message that no pattern
// matches comes back as it was, so the user still sees something.
QString translated(const QString& message, const Wording* begin, const Wording* end, int depth) {
  for (const Wording* w = begin; w != end; ++w) {
    // The group makes both anchors hold for every alternative in a pattern such as "File does not
    // exist|file not found". It does not capture, so the pattern's own captures still count from
    // 1.
    const QRegularExpression re(QStringLiteral("^(?:") + QString::fromUtf8(w->pattern) + QStringLiteral(")$"));
    const QRegularExpressionMatch m = re.match(message);
    if (!m.hasMatch()) continue;
    QString out = QString::fromUtf8(w->korean);
    // A capture may itself be a message of the layer (the reason after a
    // colon) or the system's words; a name is left as it is.
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
      QString part = systemText(m.captured(i));
      // The limit allows three levels. In "cannot write the new table: cannot write: Disk quota
      // exceeded" the first level captures the second message, and that one captures the system's
      // words. A part that systemText has already changed is Korean and is not looked up again.
      if (depth < 2 && part == m.captured(i)) part = translated(part, begin, end, depth + 1);
      out.replace(QStringLiteral("%") + QString::number(i), part);
    }
    return out;
  }
  return message;
}

}  // namespace

QString userText(const QString& message) {
  return translated(message, std::begin(kWordings), std::end(kWordings), 0);
}

namespace {

// A table of this workstation's own folder is opened by this workstation's
// programs only: held there, it is held by the program running here (the
// window-less print beside the program, or the program beside the print).
QString holderWords(QString text, const QString& file) {
  // Used after the translation, since it looks for the Korean phrase. When the workstation's
  // folder cannot be had, the std::logic_error is swallowed and the text stays as it is, so
  // wording one failure does not raise another.
  QString own;
  try {
    own = rt().workstationFolder();
  } catch (const std::logic_error&) {
    return text;
  }
  // An empty name would give a root that has nothing to do with this workstation.
  if (own.isEmpty()) return text;
  // The closing slash keeps a neighbour out: with the root /data/ws1/ a file in /data/ws10 does
  // not match. cleanPath has removed any slash at the end, so there is exactly one.
  const QString root = QDir::cleanPath(QFileInfo(own).absoluteFilePath()) + QLatin1Char('/');
  if (!QDir::cleanPath(QFileInfo(file).absoluteFilePath()).startsWith(root, Qt::CaseInsensitive)) return text;
  // Only wordings that contain this phrase change; a message about a missing file, for example,
  // passes through untouched.
  return text.replace(QStringLiteral("다른 작업장에서 "), QStringLiteral("이 작업장에서 실행 중인 kvqc 가 "));
}

}  // namespace

// The file's name goes in front after the translation, because the patterns match a whole message
// and a prefix would keep many of them from matching. Other exceptions have their what() read as
// UTF-8 and looked up in the same table.
QString userText(const std::exception& e) {
  if (auto* x = dynamic_cast<const xb::Error*>(&e))
    return x->file().isEmpty() ? userText(x->message())
                               : x->file() + QStringLiteral(": ") + holderWords(userText(x->message()), x->file());
  return userText(QString::fromStdString(e.what()));
}

// Only the statement is shortened, to 40 bytes; the message is shown whole. The lines are joined
// with carriage returns, and the empty one sets the question apart.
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

// Throws the stored exception again to sort it by type, so `e` must hold one. The catch clauses
// are tried from the top and the narrower types stand first: below std::exception, an out_of_range
// would be numbered 1098 instead of 12.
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
    f.message = overflowText(x, {}, resultCaption(x));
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
    // What is thrown here need not be a std::exception and has no text to show, so a fixed one is
    // used.
    f.number = 1098;
    f.message = QStringLiteral("알 수 없는 오류");
  }
  return f;
}

// The table is named by its file without folder or ending: a path such as data/drive.dbf reads
// DRIVE.
QString damagedNumberText(const xb::DamagedNumber& d) {
  return QStringLiteral("손상된 값: 테이블 %1 의 필드 %2 (레코드 %3) 에 숫자가 아닌 값이 있어 0 으로 읽었습니다.")
      .arg(QFileInfo(d.table).completeBaseName().toUpper(), d.field.toUpper())
      .arg(d.recno);
}

// One message for each table and field while the program runs: a column damaged in 100 records is
// told once, with the record that was read first.
void tellDamagedNumbers() {
  static QSet<QString> told;
  xb::setDamagedNumberHook([](const xb::DamagedNumber& d) {
    // The path is made absolute and upper case so that one table reached by two spellings counts
    // once. The control character between the parts keeps a path and a field name from running
    // together into another pair's key.
    const QString key = QFileInfo(d.table).absoluteFilePath().toUpper() + QChar(0x1f) + d.field.toUpper();
    if (told.contains(key)) return;
    // Noted before the message is shown, so reading the same field again while the message waits
    // or is open does not queue another.
    told.insert(key);
    // The text is made now and copied into the timer's function, because `d` is a reference and
    // need not outlive this call.
    const QString text = damagedNumberText(d);
    // Read in the middle of a paint or a walk over the rows: told after it.
    if (QCoreApplication::instance())
      QTimer::singleShot(0, QCoreApplication::instance(), [text] { ui::message(text, QString(), ui::Icon::Warning); });
    else
      ui::message(text, QString(), ui::Icon::Warning);
  });
}

// True means go on. After No the quit handler runs, and false comes back only if that handler
// returns, which defaultQuit does not; a caller that gets false must stop its own work.
bool err_chk(const FailureInfo& f) {
  ui::Message m{QStringLiteral("에러 발생"), errorBoxText(f), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes};
  if (ui::show(m) == ui::Answer::Yes) return true;
  quitProgram();
  return false;
}

// Counts the events that show the user trying something again. Paints, timers and mouse moves are
// left out, since they come by themselves and would make a repeated failure look new. Input made
// while the box is open belongs to the box and is not counted.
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

// Returns true when a box was shown, whatever the answer, and false when the failure was dropped
// as a repeat. If a paint fails 50 times with the same number and message and no input comes
// between, there is one box and 49 are counted as abandoned. Only the last failure is remembered,
// so two different ones taking turns are each shown.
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
  // Clears the flag on every way out, also when err_chk throws; were it left set, sawEvent would
  // ignore all later input.
  struct Out {
    bool& b;
    ~Out() { b = false; }
  } out{inBox_};
  err_chk(f);
  // Taken after the box has closed, so the next input counts as new from that moment.
  inputsAtLast_ = inputs_;
  return true;
}

// One object for the process: the inputs seen and the failures reported must meet in the same
// counters.
EventFailures& eventFailures() {
  static EventFailures e;
  return e;
}

// Returns the handler that was in force, so a caller can put it back later. An empty one restores
// defaultQuit, because calling an empty std::function would throw.
QuitHandler setQuitHandler(QuitHandler h) {
  QuitHandler old = std::move(quitHandler());
  quitHandler() = h ? std::move(h) : QuitHandler(defaultQuit);
  return old;
}

// May return when the handler has been replaced, so code after the call must allow for that.
void quitProgram() { quitHandler()(); }

// An empty function is accepted and takes the hook away; defaultQuit then exits without closing
// anything first.
void setCloseAll(std::function<void()> closeAll) { closeAllHook() = std::move(closeAll); }

namespace {
// Set by refuseEdit and cleared by whoever asks through takeEditRefusal. Several refusals before
// one question count as one.
bool editRefused = false;
}

void refuseEdit() { editRefused = true; }

// Reading clears the mark, so a refusal is answered once and does not carry over to a later edit;
// a second call straight after gives false.
bool takeEditRefusal() {
  const bool was = editRefused;
  editRefused = false;
  return was;
}

// Runs the steps in order and goes on past a failure when the user says Yes: if the second of
// three fails, the third still runs and the result is 1. A deleted document is told but not
// counted. Answering No ends the run with QuitRequested if the quit handler returns.
int runSteps(const QString& routine, const QList<Step>& steps) {
  int failed = 0;
  for (int i = 0; i < steps.size(); ++i) {
    try {
      steps[i].run();
    } catch (const QuitRequested&) {
      // Caught ahead of the general case so that a wish to quit, from a nested runSteps for
      // example, goes up to the caller instead of being shown as an error.
      throw;
    } catch (const xb::DeletedRow&) {
      // Foreseen: the document was deleted elsewhere; nothing was stored.
      refuseEdit();
      // Has its own message in place of the error box, so the user is not asked whether to go on
      // and the next step runs.
      tellDeletedDocument();
    } catch (...) {
      // A result too wide for its field computed nothing from what was typed: the box whose leave ran it puts its row back.
      try {
        // Throws the current exception again just to test its type. The empty handler below
        // swallows every other kind, so they all reach the count and the box.
        throw;
      } catch (const xb::FieldOverflow&) {
        refuseEdit();
      } catch (...) {
      }
      ++failed;
      // With the inner try ended, current_exception() is again the one the step threw. The step's
      // place, counted from 1, stands in for the line number in the box.
      if (!err_chk(describe(std::current_exception(), routine, steps[i].statement, i + 1))) throw QuitRequested{};
    }
  }
  return failed;
}

}  // namespace shell
