#pragma once
// For tests: another workstation is another process on the same folder.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace xb::testing {

// Runs fn (returning an exit status) in a child process.
template <typename Fn>
pid_t spawn(Fn fn) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int rc = 1;
    try {
      rc = fn();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "child: %s\n", e.what());
      rc = 2;
    }
    ::_exit(rc);
  }
  return pid;
}

// The child's exit status; -1 when it did not exit normally.
inline int waitFor(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace xb::testing
