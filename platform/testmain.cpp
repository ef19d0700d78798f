#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

// A test binary may make the program's own application object instead (one
// that tells the user what a handler raised), by defining this.
__attribute__((weak)) QApplication* makeTestApplication(int& argc, char** argv) {
  return new QApplication(argc, argv);
}

// One QApplication for every test binary, on the offscreen platform, so that
// screen tests and codec tests find Qt initialised the same way.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  std::unique_ptr<QApplication> app(makeTestApplication(argc, argv));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
