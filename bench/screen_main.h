#pragma once
// The main of the benchmarks that open screens: an offscreen application,
// every box answered at once, and the benchmark's own fixtures dropped
// before the application goes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

#include "platform/ui/messages.h"

namespace bench {

inline int runScreenBenchmarks(int argc, char** argv, const std::function<void()>& dropFixtures) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::ScriptedAnswers quiet;  // no box waits for a click
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  dropFixtures();
  return 0;
}

}  // namespace bench
