/*
 * Holds the one process-wide Naming and the box named by the innermost WritingAt; a lookup whose
 * function is not set returns an empty string.
 */
#include "shell/naming.h"

namespace shell {

namespace {
Naming& naming() {
  static Naming n;
  return n;
}
QObject* writingNow = nullptr;
}  // namespace

// Nested objects must end in reverse order, or a stale box returns.
WritingAt::WritingAt(QObject* box) : previous_(writingNow) { writingNow = box; }
WritingAt::~WritingAt() { writingNow = previous_; }
QObject* writingAt() { return writingNow; }

Naming setNaming(Naming n) {
  Naming was = std::move(naming());
  naming() = std::move(n);
  return was;
}

QString nameAt(QObject* at) { return naming().at ? naming().at(at).simplified() : QString(); }

QString fieldName(const xb::WorkArea* area, int pos) {
  return naming().field && area && pos ? naming().field(area, pos).simplified() : QString();
}

}  // namespace shell
