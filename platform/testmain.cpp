#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

// A test binary may make the program's own application object instead (one
// that tells the user what a handler raised), by defining this.
__attribute__((weak)) QApplication* makeTestApplication(int& argc, char** argv) {
  return new QApplication(argc, argv);
}

// The offscreen platform a binary's tests are registered with (its folder's
// TEST_PLATFORM, e.g. a screen of the plant's size).
__attribute__((weak)) const char* kvqcTestPlatform() { return "offscreen"; }

// One QApplication for every test binary, on the offscreen platform, so that
// screen tests and codec tests find Qt initialised the same way. A plain
// offscreen asked for by hand means the binary's own, as CTest runs it.
int main(int argc, char** argv) {
  const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", asked.isEmpty() || asked == "offscreen" ? QByteArray(kvqcTestPlatform()) : asked);
  // Texts are read and written the same way whatever the shell's locale.
  qputenv("LC_ALL", "C.UTF-8");
  // Every write of a shared table's row is an entry, a step or a system
  // write; a plain one is a programming error that stops the test at once,
  // naming its caller. The programs a test starts inherit the switch.
  if (qgetenv("KVQC_WRITE_KINDS").isEmpty()) qputenv("KVQC_WRITE_KINDS", "fail");
  std::unique_ptr<QApplication> app(makeTestApplication(argc, argv));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
