// Runs the GoogleTest cases of the shared windows, printer output and
// scenario harness inside one QApplication on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include "common/testing/quiet_platform.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  common::testing::QuietOffscreenWarnings();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
