#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for every test binary, on the offscreen platform, so that
// screen tests and codec tests find Qt initialised the same way.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
