/*
 * Decides whether a write to a row of a shared table goes on as it is or is handed back as an
 * entry. Scope objects mark the kind of write in state shared by the whole process: constructors
 * set it, destructors take it back, so scopes must end in reverse order. writeAllowed reads that
 * state first and turns to the guard mode only for a write that no scope covers. In Report mode
 * the caller's line goes into a locked list that plainWrites copies out.
 */
#include "platform/xbase/writekinds.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace xb {

namespace {
int stepDepth = 0;
bool stepStale = false;
// Holds the caller's pointer, not a copy, so the text must outlive the scope; a string literal
// does.
const char* systemWhat = nullptr;
int entryDepth = 0;

bool judgeTests = false;
bool modeRead = false;
GuardMode mode = GuardMode::Plant;


std::mutex recordedLock;
QStringList& recorded() {
  static QStringList r;
  return r;
}
QSet<QString>& seen() {
  static QSet<QString> s;
  return s;
}

// The caller's file from the project's top folder on, as a reader finds it.
QString projectPath(const char* file) {
  QString f = QString::fromUtf8(file);
  static const char* tops[] = {"app/", "frame/", "lab/", "mix/", "plant/", "platform/", "shell/", "tools/", "e2e/",
                               "phonebook/", "bench/"};
  // Takes the last place of each folder name, then the leftmost of those: in
  // "/src/shell/app/x.cpp", app/ is at 11 and shell/ at 5, giving "shell/app/x.cpp". With no match
  // the path stays whole.
  int best = -1;
  for (const char* t : tops) {
    const QString top = QString::fromLatin1(t);
    int i = f.startsWith(top) ? 0 : f.lastIndexOf(QLatin1Char('/') + top);
    if (i > 0) ++i;
    if (i >= 0 && (best < 0 || i < best)) best = i;
  }
  return best > 0 ? f.mid(best) : f;
}

QString callerName(const std::source_location& at) {
  return QStringLiteral("%1 (%2:%3)")
      .arg(QString::fromUtf8(at.function_name()), projectPath(at.file_name()))
      .arg(at.line());
}

void record(const QString& line) {
  std::lock_guard<std::mutex> g(recordedLock);
  // A write repeated in a loop gives one line, in the list and in the log, until clearPlainWrites.
  if (seen().contains(line)) return;
  seen().insert(line);
  recorded().push_back(line);
  const QByteArray log = qgetenv("KVQC_WRITE_KINDS_LOG");
  if (log.isEmpty()) return;
  QFile f(QString::fromLocal8Bit(log));
  if (f.open(QIODevice::Append | QIODevice::Text)) f.write(line.toUtf8() + '\n');
}
}  // namespace

ClashHandler& clashHandler() {
  static ClashHandler h;
  return h;
}
void setClashHandler(ClashHandler h) { clashHandler() = std::move(h); }
bool hasClashHandler() { return bool(clashHandler()); }

StepWrites::StepWrites() : outer_(stepDepth == 0) {
  // Only the outermost step clears the mark, so a clash in a nested step still reaches the outer
  // one. The destructor leaves it set, and staleNow can be asked after the step has ended.
  if (outer_) stepStale = false;
  ++stepDepth;
}
StepWrites::~StepWrites() { --stepDepth; }
bool StepWrites::active() { return stepDepth > 0; }
bool StepWrites::stale() const { return stepStale; }
bool StepWrites::staleNow() { return stepStale; }
void StepWrites::markStale() {
  if (stepDepth > 0) stepStale = true;
}

SystemWrites::SystemWrites(const char* what) : was_(systemWhat) {
  if (!systemWhat) systemWhat = what;
}
SystemWrites::~SystemWrites() { systemWhat = was_; }
bool SystemWrites::active() { return systemWhat != nullptr; }
const char* SystemWrites::what() { return systemWhat; }

EntryWrites::EntryWrites() { ++entryDepth; }
EntryWrites::~EntryWrites() { --entryDepth; }
bool EntryWrites::active() { return entryDepth > 0; }

WriteKind currentWriteKind() {
  if (entryDepth > 0) return WriteKind::Entry;
  if (stepDepth > 0) return WriteKind::Step;
  if (systemWhat) return WriteKind::System;
  return WriteKind::Plain;
}

GuardMode guardModeFromEnvironment() {
  // Case and outer spaces don't matter; any other value, such as "off", gives Plant.
  const QByteArray v = qgetenv("KVQC_WRITE_KINDS").trimmed().toLower();
  if (v == "fail") return GuardMode::Fail;
  if (v == "report") return GuardMode::Report;
  return GuardMode::Plant;
}

GuardMode guardMode() {
  if (!modeRead) {
    mode = guardModeFromEnvironment();
    modeRead = true;
  }
  return mode;
}
void setGuardMode(GuardMode m) {
  mode = m;
  // Counts as read, so the environment can't replace a mode set before the first guardMode call.
  modeRead = true;
}

void judgeTestSources(bool on) { judgeTests = on; }

bool testSource(const char* file) {
  const QString f = QString::fromUtf8(file);
  const QString base = f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
  for (const char* end : {"_test.cpp", "_testing.h", "_fixture.h", "_plant.h"})
    if (base.endsWith(QLatin1String(end))) return true;
  return base.startsWith(QLatin1String("test_")) && base.endsWith(QLatin1String(".h"));
}

QStringList plainWrites() {
  std::lock_guard<std::mutex> g(recordedLock);
  return recorded();
}
void clearPlainWrites() {
  std::lock_guard<std::mutex> g(recordedLock);
  recorded().clear();
  // Must be emptied with the list, or a line met earlier would not be recorded again.
  seen().clear();
}

bool writeAllowed(const Store& store, int recno, const std::source_location& at) {
  if (recno <= 0 || store.exclusive()) return true;
  if (currentWriteKind() != WriteKind::Plain) return true;
  if (!judgeTests && testSource(at.file_name())) return true;
  const QString line = QStringLiteral("%1: %2").arg(QFileInfo(store.name()).fileName(), callerName(at));
  switch (guardMode()) {
    case GuardMode::Fail:
      std::fprintf(stderr, "plain write of a shared table's row, of no kind: %s\n", line.toUtf8().constData());
      std::fflush(stderr);
      std::abort();
    case GuardMode::Report:
      record(line);
      return true;
    case GuardMode::Plant:
      qWarning("plain write of a shared table's row, taken as an entry: %s", line.toUtf8().constData());
      return false;
  }
  return true;
}

}  // namespace xb
