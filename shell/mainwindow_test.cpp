#include "shell/mainwindow.h"

#include <QMenuBar>
#include <gtest/gtest.h>

TEST(MainWindow, CaptionAndSizeAsThePlantKnowsThem) {
  shell::MainWindow w;
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("레미콘 품질관리 시스템(Marnock)"));
  EXPECT_EQ(w.size(), QSize(1150, 850));
}
